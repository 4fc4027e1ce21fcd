// The managers' side of the PlugBoleto slip service: which receivables take part (those of the load lists
// on the load-list tab, or those of the NF-e tab's note), the remittance type their account asks for, the
// bank numbers they lack, the batch handed to the slip-service client, and the slips fetched and printed.
#include <memory>

#include "edoc/faturamento/BoletosEdocSQL.h"
#include "edoc/faturamento/BoletosFaturamento.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace BES = BoletosEdocSQL;

namespace {

constexpr const char* kIncluindoNativo = "Integração PlugBoleto. Incluindo boletos, Aguarde...";
constexpr const char* kProcessandoNativo = "Integração PlugBoleto. Processando boletos...";
constexpr const char* kIncluindoServidor = "Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...";
// visi() adds this to the end of the text at each opening, so the designed SQL has to be put back
// before a reopening or the clause would stand there twice.
constexpr const char* kOrdem = " ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ";

std::string textoSemNossoNumero(const std::string& titulo, const std::string& erro) {
    return "O nosso número do título " + titulo + " não foi gerado: " + erro + " O boleto não foi enviado.";
}

// The queries of one run, with what their before-open handlers do; closed when the run ends.
class TConsultasPlugBoleto {
public:
    // The handlers hold `this`, so the object has to stay where it was built for as long as its
    // queries may open. The queries are only created here; each one takes its keys or parameters
    // at the moment it opens.
    explicit TConsultasPlugBoleto(const TF_eDocBase_Components& janela) : janela_(janela) {
        notas = NewQuery({BES::Q_NotasPlugBoleto});
        notas->BeforeOpen = [this](db::TDataSet* d) { Q_NotasPlugBoletoBeforeOpen(d); };
        notaSaida = NewQuery({BES::Q_NotaSaidaPlugBoleto});
        notaSaida->BeforeOpen = [this](db::TDataSet* d) { Q_NotaSaidaPlugBoletoBeforeOpen(d); };
        parametros = NewQuery({BES::Q_ParametrosPlugBoleto});
        parametros->BeforeOpen = [this](db::TDataSet*) { visi(); };
        solicita = NewQuery({BES::Q_SolicitaPlugBoleto});
        solicita->BeforeOpen = [this](db::TDataSet* d) { Q_SolicitaPlugBoletoBeforeOpen(d); };
        obsBancos = NewQuery({BES::Q_Obs_Bancos});
        obsBancos->BeforeOpen = [this](db::TDataSet* d) { Q_Obs_BancosBeforeOpen(d); };
    }

    // The source of the tab showing: the load lists' notes or the NF-e tab's note.
    void reabrirNotas() {
        // The load-list tab wins when both tabs are visible; with neither visible no source is
        // opened.
        db::TQuery* fonte = janela_.TabSheetRomaneio->TabVisible() ? notas.get()
                            : janela_.TabSheetNFe->TabVisible()    ? notaSaida.get()
                                                                   : nullptr;
        // Closed first because the before-open handler runs only on a real opening, and it is the
        // handler that takes in the window's current rows.
        if (fonte) {
            fonte->Close();
            fonte->Open();
        }
    }
    // The designed text again (the handler narrows it to the tab's block each time).
    void restaurarParametros() {
        // The opening runs visi(), which walks `notas` or `notaSaida`, so reabrirNotas() has to
        // come before this in a run.
        parametros->Close();
        parametros->SQL().SetText(BES::Q_ParametrosPlugBoleto);
        parametros->Open();
    }
    // Judges the current row of `parametros`. A lone "." counts as no number, so null, blanks and
    // " . " all give true, while "123" gives false.
    bool semNossoNumero() const {
        db::TField* numero = parametros->FieldByName("NUMERO_TITULO_BANCO");
        const std::string valor = rtl::Trim(numero->AsString());
        return numero->IsNull() || valor.empty() || valor == ".";
    }
    // The handler collects the receivables from `parametros`, so that query has to be open and
    // already narrowed to the rows whose slips are wanted.
    void reabrirSolicita() {
        solicita->Close();
        solicita->Open();
    }

    std::unique_ptr<db::TQuery> notas, notaSaida, parametros, solicita, obsBancos;
    // Only the receivables that have a bank number: no slip goes out without one.
    bool somenteNumerados = false;

private:
    void Q_NotasPlugBoletoBeforeOpen(db::TDataSet*) {
        // The key is emptied before the check below, so a closed load-list query leaves no load
        // lists of an earlier run behind. The walk uses the window's own dataset and ends past its
        // last row.
        LimpaClausulaIn(13);
        db::TDataSet& romaneios = *janela_.Q_Romaneio;
        if (!romaneios.Active())
            return;
        for (romaneios.First(); !romaneios.Eof(); romaneios.Next())
            InsereClausulaIn(13, romaneios.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    }
    void Q_NotaSaidaPlugBoletoBeforeOpen(db::TDataSet*) {
        db::TDataSet& nfe = *janela_.Q_NFe;
        // A closed or empty NF-e query gives an empty variant instead of a read from a row that
        // isn't there.
        notaSaida->ParamByName("ID_NOTA_FISCAL")
            .SetValue(nfe.Active() && !nfe.IsEmpty() ? nfe.FieldByName("ID_NOTA_FISCAL")->Value()
                                                     : rtl::Variant());
    }
    void Q_SolicitaPlugBoletoBeforeOpen(db::TDataSet*) {
        LimpaClausulaIn(12);
        for (parametros->First(); !parametros->Eof(); parametros->Next())
            InsereClausulaIn(12, parametros->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
        // The walk ends past the last row; the cursor goes back to the first so that the next
        // reader of `parametros` finds a current row.
        parametros->First();
    }
    void Q_Obs_BancosBeforeOpen(db::TDataSet*) {
        // Bank and account come from the row of `parametros` that is current when this query
        // opens; after a move to a receivable of another account it has to be reopened to follow.
        obsBancos->ParamByName("BANCO").SetValue(parametros->FieldByName("CODIGO_BANCO")->Value());
        obsBancos->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
            .SetValue(parametros->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
    }
    // Shapes the text of `parametros` just before it opens: the optional number filter, one
    // criterion for the tab showing, the order and the parameters. It changes the text in place
    // and therefore relies on restaurarParametros() having set the designed one.
    void visi() {
        const auto escolher = [this](int chave, db::TQuery& fonte, const char* campo, const char* bloco) {
            // The key is cleared even when the source is closed, so the criterion never works on
            // the rows of a previous run.
            LimpaClausulaIn(chave);
            if (fonte.Active())
                for (fonte.First(); !fonte.Eof(); fonte.Next())
                    InsereClausulaIn(chave, fonte.FieldByName(campo)->Value());
            // Both criteria go off before one goes on, so the two tabs' filters are never active
            // together: CRITERIO-01 goes with the notes in key 9, CRITERIO-00 with the receivables
            // in key 10.
            AtivaBlocosSQL(parametros.get(), {"CRITERIO-00", "CRITERIO-01"}, false);
            AtivaBlocosSQL(parametros.get(), {bloco}, true);
        };
        // Off at the first opening, so that receivables still lacking a bank number are listed and
        // can get one; incluirBoletosPlugBoleto() turns it on for the second.
        AtivaBlocosSQL(parametros.get(), {"CRITERIO-02"}, somenteNumerados);
        if (janela_.TabSheetRomaneio->TabVisible())
            escolher(9, *notas, "SEQUENCIAL_NOTA_SAIDA", "CRITERIO-01");
        else if (janela_.TabSheetNFe->TabVisible())
            escolher(10, *notaSaida, "SEQUENCIAL_TITULO_RECEBER", "CRITERIO-00");
        parametros->SQL().SetText(parametros->SQL().Text() + kOrdem);
        // Bound only when the text is final, since replacing the SQL can rebuild the parameter
        // list.
        parametros->ParamByName("OPCAO_VALOR").SetAsInteger(0);
        parametros->ParamByName("DATA_BASE").SetAsDateTime(rtl::Date());
    }

    const TF_eDocBase_Components& janela_;
};

// The keys live outside the queries and outlast them. These are the four this run fills: 9 notes,
// 10 receivables of the NF-e tab, 12 receivables whose slips are fetched, 13 load lists.
void limparChavesPlugBoleto() {
    for (int chave : {9, 10, 12, 13})
        LimpaClausulaIn(chave);
}

} // namespace

// The type is read from the account of the first receivable only, in the order of note and
// receivable. "SM" is the answer when there is no receivable, when the account has no row and when
// its type is blank.
std::string BoletosFaturamento::tipoRemessaContaPadrao() {
    TConsultasPlugBoleto consultas(*this);
    consultas.reabrirNotas();
    consultas.restaurarParametros();
    if (consultas.parametros->IsEmpty())
        return "SM";
    auto q = NewQuery({BES::TipoRemessaConta});
    q->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(consultas.parametros->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
    q->Open();
    const std::string tipo = q->IsEmpty() ? std::string() : rtl::Trim(q->Fields()[0]->AsString());
    return tipo.empty() ? "SM" : tipo;
}

// Gives back an empty text on success and the error's text on failure, so the caller can log it
// and go on with the next receivable. The commit and the rollback act on whatever transaction is
// open, even one begun by the caller, so call it with no unfinished work on this database.
std::string BoletosFaturamento::gerarNossoNumeroTitulo(int32_t sequencial_titulo_receber) {
    auto q = NewQuery({BES::GeraNossoNumero});
    db::TDatabase& banco = *q->Database();
    try {
        if (!banco.InTransaction())
            banco.StartTransaction();
        q->ParamByName("TITULO").SetAsInteger(sequencial_titulo_receber);
        q->ExecSQL();
        if (banco.InTransaction())
            banco.Commit();
        return "";
    } catch (const std::exception& e) {
        if (banco.InTransaction())
            banco.Rollback();
        return e.what();
    }
}

void BoletosFaturamento::incluirBoletosPlugBoleto() {
    TConsultasPlugBoleto consultas(*this);
    // The in-process manager clears the keys whatever happens; the server's errors leave them for a look.
    rtl::ScopeFail limpaNaFalha([this] {
        if (Nativo)
            limparChavesPlugBoleto();
    });
    // The order matters: the notes fill the source that visi() reads when `parametros` opens on
    // the next line.
    consultas.reabrirNotas();
    consultas.restaurarParametros();
    // Every receivable without a bank number gets one; one the database refuses stays out of the batch.
    db::TQuery& p = *consultas.parametros;
    for (p.First(); !p.Eof(); p.Next()) {
        // Numbers already given are kept; only null, blank or "." rows go on to the generator.
        if (!consultas.semNossoNumero())
            continue;
        db::TField* titulo = p.FieldByName("SEQUENCIAL_TITULO_RECEBER");
        const std::string erro = gerarNossoNumeroTitulo(static_cast<int32_t>(titulo->AsInteger()));
        if (!erro.empty())
            exibirLog(textoSemNossoNumero(titulo->AsString(), erro), clRed);
    }
    // The rows in memory still show the old, empty numbers. Reopening with the filter on brings in
    // those just generated and drops the receivables that were refused.
    consultas.somenteNumerados = true;
    consultas.restaurarParametros();
    // The in-process manager skips an empty batch; the server's path calls the client even with no
    // receivable.
    if (!Nativo || !consultas.parametros->IsEmpty()) {
        RichProgresso->Lines->Add(Nativo ? kIncluindoNativo : kIncluindoServidor);
        TCursorGuard ampulheta;
        ::EnviarLoteBoletosPlugBoleto(nullptr, consultas.parametros.get(), consultas.obsBancos.get(),
                                      RichProgresso);
        rtl::Sleep(150);
    }
    // The count takes in every line already in the box: the "Incluindo" line alone gives 1 and
    // skips the wait, while one more line gives 2 and waits 3.5 seconds.
    if (Nativo && RichProgresso->Lines->Count() != 1) {
        // The service files the batch before it can print it.
        RichProgresso->Lines->Add(kProcessandoNativo);
        // Lets the new line be painted before the sleep blocks the window's thread.
        Application->ProcessMessages();
        rtl::Sleep(3500);
    }
    // Opened only now, after the batch went out, and keyed on the numbered receivables left in
    // `parametros`.
    consultas.reabrirSolicita();
    db::TQuery& solicita = *consultas.solicita;
    if (!solicita.IsEmpty()) {
        auto boletos = CriaImpressaoBoleto(&contexto_.Janela());
        // The company is that of the selected notes' current row; with nothing selected the active
        // company stands in.
        db::TDataSet& selecao = *selecionarNFe();
        boletos->Empresa =
            selecao.IsEmpty() ? empresaAtiva() : selecao.FieldByName("CODIGO_EMPRESA")->AsFloat();
        boletos->SetEnviaBoletoApenasSeNaoExistir(false);
        ::GerarPDFBoletoPlugBoleto(&contexto_.Janela(), &solicita, "GESTAO_VENDAS", RichProgresso, "",
                                   "E-DOC");
        if (Nativo) {
            rtl::TStringList arquivos;
            // A receivable whose slip gives no path is passed over, and the others still go to the
            // printer in one list; with no path at all nothing is printed.
            for (solicita.First(); !solicita.Eof(); solicita.Next()) {
                const std::string caminho = rtl::Trim(
                    boletos->carregarBoleto(solicita.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat()));
                if (!caminho.empty())
                    arquivos.Add(caminho);
            }
            if (arquivos.Count() > 0)
                boletos->ImprimeBoletosGerados(arquivos);
        } else {
            // The PDF step was given this same dataset and may have moved its cursor, so it is put
            // back on the first row before the receivable is read.
            solicita.First();
            boletos->ImprimeBoletoGerado(solicita.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), true);
        }
    }
    // Reached only when nothing was raised; after an exception limpaNaFalha decides whether the
    // keys go.
    limparChavesPlugBoleto();
}
