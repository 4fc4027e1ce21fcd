// The printouts of the CT-e and trip tabs of both managers: freight letters with their issue log and
// second-copy rule, fuelling orders, and the documents dialog that offers both.
#include "edoc/JanelasAuxiliares.h"
#include "edoc/cte/AbaCTe.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/cte/U_ImpressosCTe.h"
#include "edoc/cte/U_ReimpressaoCartaFrete.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace TextosImpressaoCTe {
inline constexpr const char* kNenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";
inline constexpr const char* kSemDados = "Não foi Encontrado Dados para a Impressão!";
} // namespace TextosImpressaoCTe

namespace {

// The letters of the CT-e listed under a key of the IN lists. The caller has to fill that list
// first: imprimeCartaFrete uses 5 for letters already printed and 6 for new ones.
std::unique_ptr<db::TQuery> CartasFrete(int chave) {
    auto q = NewQuery({CTeSQL::CartaFrete});
    q->ParamByName("chave").SetAsInteger(chave);
    q->Open();
    return q;
}

// What a letter prints of its CT-e's drivers, notes and cargo.
DadosCartaFrete DadosDaCarta(db::TDataSet& carta, bool semCabecalho) {
    // Gathers what the letter's own row does not hold, with three queries by its ID_CTE. A query
    // without rows leaves its part empty and the letter is still printed.
    DadosCartaFrete d;
    d.semCabecalho = semCabecalho;
    const rtl::Variant id = carta.FieldByName("ID_CTE")->Value();
    auto motoristas = NewQuery({CTeSQL::MotoristasCartaFrete});
    motoristas->ParamByName("id_cte").SetValue(id);
    motoristas->Open();
    for (; !motoristas->Eof(); motoristas->Next()) {
        // A licence without an expiry prints nothing after "Validade"; converting the null would
        // print a made-up date.
        const db::TField* validade = motoristas->FieldByName("VALIDADE_CNH");
        d.motoristas.push_back(motoristas->FieldByName("NOME")->AsString() + "  CPF " +
                               motoristas->FieldByName("CPF")->AsString() + "  CNH " +
                               motoristas->FieldByName("CNH")->AsString() + " Validade " +
                               (validade->IsNull() ? std::string() : rtl::DateToStr(validade->AsDateTime())) +
                               "  PIS " + motoristas->FieldByName("PIS")->AsString());
    }
    auto notas = NewQuery({CTeSQL::NotasCartaFrete});
    notas->ParamByName("id_cte").SetValue(id);
    notas->Open();
    // Notes 12 and 13 become "12,13": the comma is put before each number except the first.
    for (; !notas->Eof(); notas->Next())
        d.notas += (d.notas.empty() ? "" : ",") + notas->FieldByName("NUMERO")->AsString();
    auto carga = NewQuery({CTeSQL::CargaCartaFrete});
    carga->ParamByName("id_cte").SetValue(id);
    carga->Open();
    // The first cargo row alone is printed, with three decimals, so 2.5 shows as two and five
    // hundred thousandths followed by the unit.
    if (!carga->IsEmpty())
        d.carga = rtl::FormatFloat("#,##0.000", carga->FieldByName("QUANTIDADE")->AsFloat()) + " " +
                  carga->FieldByName("UNIDADE")->AsString();
    return d;
}

} // namespace

// Adds one entry to the issue log under a new sequential, with the database user and the server's
// time, so the workstation's clock has no part in it. Copies without values must not come through
// here.
void AbaCTe::registrarEmissaoCartaFrete(double sequencial_carta_frete) {
    auto q = NewQuery({CTeSQL::EmissaoCartaFrete});
    q->ParamByName("id").SetAsFloat(ProximoSequencial("DURNA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"));
    q->ParamByName("id_cte_carta_frete").SetAsFloat(sequencial_carta_frete);
    q->ParamByName("usuario").SetAsString(UsuarioBanco());
    q->ParamByName("data").SetAsDateTime(DataHoraServidor());
    q->ExecSQL();
}

// A row found for the issuer means that its letters go out without a header. It reads the row on
// which Q_CTeSelecionado stands, so that query must be open and on a CT-e.
void AbaCTe::verificarCabecalhoCartaFrete() {
    auto cabecalho = NewQuery({CTeSQL::CabecalhoCartaFrete});
    cabecalho->ParamByName("emitente")
        .SetValue(Q_CTeSelecionado->FieldByName("EMITENTE_ID_ENTIDADE")->Value());
    cabecalho->Open();
    vSemCabecalhoCartaFrete = !cabecalho->IsEmpty();
}

void AbaCTe::imprimirCartasFrete(db::TDataSet& cartas, bool semValor, bool p_imprimir) {
    // Settled once before the pages are prepared: the callback below reads the member for each
    // letter, so the issuer of one CT-e decides for the whole run.
    verificarCabecalhoCartaFrete();
    const std::string& logo = logoImpressosCTe();
    const report::TPreparedReport paginas =
        prepararCartasFrete(cartas, semValor, [this, &logo](db::TDataSet& carta) {
            DadosCartaFrete d = DadosDaCarta(carta, vSemCabecalhoCartaFrete);
            d.logo = logo;
            return d;
        });
    // Without `p_imprimir` the pages open as a preview and no printer is named; with it, they go
    // to the report printer.
    report::PrintPreparedReport(paginas, {!p_imprimir, p_imprimir ? impressoraRelatorios() : std::string()});
}

// Splits the selection into new and already printed letters, logs and prints the new ones with
// values, and leaves the others to the second-copy rule in reimprimirCartaFrete.
void AbaCTe::imprimeCartaFrete(bool p_imprimir) {
    // Emptied first, or CT-e of an earlier print would join this one.
    LimpaClausulaIn(5);
    LimpaClausulaIn(6);
    habilitaBotoes(false, false);
    // Gives the buttons back on the abort below and on errors as well as at the normal end.
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    db::TDataSet& selecao = *selecionarCTe();
    if (selecao.IsEmpty()) {
        MessageDlg(TextosImpressaoCTe::kNenhumSelecionado, mtWarning, {mbOK});
        rtl::Abort();
    }
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // A CT-e of a contingency form passes whatever its situation.
        if (selecao.FieldByName("SITUACAO")->AsString() != "A" &&
            selecao.FieldByName("FORMA_EMISSAO")->Value().AsInteger(1) == 1) {
            MessageDlg("O CT-e " + selecao.FieldByName("NUMERO_DOCUMENTO")->AsString() +
                           " Não esta com situação Autorizada! Por favor Verifique.",
                       mtWarning, {mbOK});
            continue;
        }
        // A null mark counts as not printed, so the letter is treated as new and gets logged.
        InsereClausulaIn(selecao.FieldByName("IMPRESSA")->Value().AsInteger(0) == 1 ? 5 : 6,
                         selecao.FieldByName("ID_CTE")->Value());
    }
    // Kept in members and not in locals because geraNotaEntradaCartaFrete walks the same two sets
    // afterwards.
    Q_CartaFreteImpressa = CartasFrete(5);
    Q_CartaFrete = CartasFrete(6);
    db::TDataSet& novas = *Q_CartaFrete;
    if (!novas.IsEmpty()) {
        // The new letters are logged before the report is prepared, for a preview as for the
        // printer.
        for (novas.First(); !novas.Eof(); novas.Next())
            registrarEmissaoCartaFrete(novas.FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat());
        imprimirCartasFrete(novas, false, p_imprimir);
    }
    if (!Q_CartaFreteImpressa->IsEmpty())
        reimprimirCartaFrete(*Q_CartaFreteImpressa, p_imprimir);
}

// Works on the two sets that imprimeCartaFrete left behind, so it belongs after it. A set that was
// not opened is a null pointer and is passed over.
void AbaCTe::geraNotaEntradaCartaFrete() {
    auto gera = [](const rtl::Variant& id_cte) {
        auto q = NewQuery({CTeSQL::GerarNotaEntradaCartaFrete});
        q->ParamByName("id_cte").SetValue(id_cte);
        q->ExecSQL();
    };
    if (Q_CartaFrete)
        for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
            gera(Q_CartaFrete->FieldByName("ID_CTE")->Value());
    if (!Q_CartaFreteImpressa)
        return;
    // An issued letter whose incoming note exists already is left alone.
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
        if (BuscaValor("DURNA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE", "",
                       Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->Value())
                .IsNull())
            gera(Q_CartaFreteImpressa->FieldByName("ID_CTE")->Value());
}

// Decides between a copy and a second issue. When the right query finds nothing, the letters print
// without values and the user is not asked.
void AbaCTe::reimprimirCartaFrete(db::TDataSet& impressas, bool p_imprimir) {
    auto direito = NewQuery({CTeSQL::SegundaViaCartaFrete});
    direito->Open();
    if (direito->IsEmpty()) {
        // A copy, never an issue: nothing is logged.
        imprimirCartasFrete(impressas, true, p_imprimir);
        return;
    }
    std::string numeros;
    // The number is turned into a value and back to drop leading zeros: "000123" is shown as
    // "123". What numeroCartaFrete gives must be numeric, or the conversion throws.
    for (impressas.First(); !impressas.Eof(); impressas.Next())
        numeros += (numeros.empty() ? "" : ", ") +
                   rtl::FormatFloat("#0", rtl::StrToFloat(numeroCartaFrete(
                                              impressas.FieldByName("SERIE")->AsString(),
                                              impressas.FieldByName("NUMERO_DOCUMENTO")->AsString())));
    TFormRef<TF_ReimpressaoCartaFrete> pergunta =
        MakeForm<TF_ReimpressaoCartaFrete>(&contexto_.Janela(), numeros);
    // Closing the question or answering no prints nothing at all.
    if (pergunta->ShowModal() != mrYes)
        return;
    // A draft is treated like a copy: without values and without an entry in the log.
    if (pergunta->chkModoRascunho->Checked()) {
        imprimirCartasFrete(impressas, true, p_imprimir);
        return;
    }
    // A real second issue gets its own log entry per letter, and this is the one path here that
    // prints the values again.
    for (impressas.First(); !impressas.Eof(); impressas.Next())
        registrarEmissaoCartaFrete(impressas.FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat());
    imprimirCartasFrete(impressas, false, p_imprimir);
}

void AbaCTe::previewAbastecimentoViagem(bool p_imprimir) {
    try {
        // The query below takes no parameter, so the selected CT-e reach it through key 5, which
        // has to be emptied and filled beforehand.
        LimpaClausulaIn(5);
        db::TDataSet& selecao = *selecionarCTe();
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            InsereClausulaIn(5, selecao.FieldByName("ID_CTE")->Value());
    } catch (const std::exception& e) {
        // The orders of what could be selected still print; the reason stays in the log.
        exibirLog(e.what(), clRed);
    }
    auto ordens = NewQuery({CTeSQL::ViagemAbastecimento});
    ordens->Open();
    if (ordens->IsEmpty()) {
        MessageDlg(TextosImpressaoCTe::kSemDados, mtWarning, {mbOK});
        return;
    }
    // Disabled after the empty case has returned, so that return has no buttons to give back.
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    report::PrintPreparedReport(prepararOrdensAbastecimento(*ordens, logoImpressosCTe()),
                                {!p_imprimir, p_imprimir ? impressoraRelatorios() : std::string()});
}
