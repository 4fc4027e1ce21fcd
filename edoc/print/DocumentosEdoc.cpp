// "Documentos" of both managers: the commercial documents of the ticked notes (duplicates by the
// company's line of business and the configured layout, bank slips, vouchers), or the documents window of
// the CT-e tabs; and the small lookups and the access-key menu of the same window.
#include "edoc/print/DocumentosEdoc.h"

#include "edoc/JanelasAuxiliares.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/faturamento/BoletosEdocSQL.h"
#include "edoc/faturamento/BoletosFaturamento.h"
#include "edoc/print/ImpressaoEdocSQL.h"
#include "edoc/print/ImpressaoFormulario.h"
#include "edoc/print/U_DocumentosNota.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "slips/SlipWindow.h"

using namespace vcl;
namespace IES = ImpressaoEdocSQL;
namespace TD = TextosDocumentos;

namespace {

// Runs a counting statement whose result column must be named QUANTIDADE; a null count comes back
// as 0. The parameter is bound only when a name is given, so a statement without parameters needs
// just the first argument.
int Contagem(const char* sql, const char* parametro = nullptr, const rtl::Variant& valor = rtl::Null) {
    auto q = NewQuery({sql});
    if (parametro)
        q->ParamByName(parametro).SetValue(valor);
    q->Open();
    return static_cast<int>(q->FieldByName("QUANTIDADE")->Value().AsInteger(0));
}

// The note the selection stands on; none when it is closed or empty.
rtl::Variant idDaSelecao(db::TDataSet* selecao) {
    return selecao && selecao->Active() && !selecao->IsEmpty()
               ? selecao->FieldByName("ID_NOTA_FISCAL")->Value()
               : rtl::Variant();
}

// The outgoing notes of the documents under key 8 (duplicates) or 9 (slips); how many of each.
std::pair<int, int> separarDuplicatasBoletos(db::TDataSet& documentos) {
    // Both lists are emptied first, so keys left from an earlier run cannot mix with these
    // documents.
    LimpaClausulaIn(8);
    LimpaClausulaIn(9);
    int duplicatas = 0, boletos = 0;
    // The loop leaves the dataset at its end, so a caller that reads fields afterwards has to
    // position it again.
    for (documentos.First(); !documentos.Eof(); documentos.Next()) {
        // Only "S" makes a duplicate; another value, an empty one included, goes to the slips.
        // Rows "S", "N", "S" put two notes under key 8 and one under key 9, and give {2, 1}.
        const bool duplicata = documentos.FieldByName("DUPLICATA")->AsString() == "S";
        InsereClausulaIn(duplicata ? 8 : 9, documentos.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
        ++(duplicata ? duplicatas : boletos);
    }
    return {duplicatas, boletos};
}

// The duplicates under key 8 by the configured layout: the slip window's own, a customer's routine, none;
// an unknown layout ends the run after its warning.
void imprimirDuplicatas(IImpressaoBoleto& janela, vcl::TForm& manager) {
    const std::string layout = rtl::UpperCase(ValorConfig("IMPRIME_DUPLICATA").AsString());
    if (layout == "PADRAO") {
        janela.ImprimeDuplicatas();
    } else if (const RotinaDuplicataNomeada* r = rotinaDuplicata(rtl::Trim(layout))) {
        // The routine gets the address of this local pointer, so reassigning it does not affect
        // the caller. A known name with a null routine only shows the error, and the run goes on
        // to the slips and vouchers.
        vcl::TForm* global = &manager;
        if (r->rotina)
            r->rotina(&global);
        else
            MessageDlg(TD::kDuplicataFalha, mtError, {mbOK});
    } else if (!rtl::Trim(layout).empty()) {
        MessageDlg(TD::layoutNaoHomologado(layout), mtWarning, {mbOK});
        // The abort leaves documentosNFe before slips and vouchers; the scope guards on the way
        // out empty keys 7 to 9 and enable the controls again. An empty layout does not get here:
        // it prints no duplicates and the run continues.
        rtl::Abort();
    }
}

} // namespace

TF_DocumentosNota* DocumentosEdoc::documentosNota() {
    // Created at the first request with the window as owner, then reused, so later reports reopen
    // their data on the same form.
    if (!documentosNota_)
        documentosNota_ = NewForm<TF_DocumentosNota>(&contexto_.Janela());
    return documentosNota_;
}

void DocumentosEdoc::visualizarRelatorio(report::TQuickRep& relatorio) {
    relatorio.DeviceType = "Screen";
    TFormRef<TF_Preview> preview = MakeForm<TF_Preview>(Application);
    preview->Execute(&relatorio);
}

void DocumentosEdoc::visualizarValePallet(const rtl::Variant& id_nota_fiscal) {
    try {
        // The null test comes first, so without a note the documents form is neither created nor
        // queried.
        if (!id_nota_fiscal.IsNull() && documentosNota()->reabrirValePallet(id_nota_fiscal))
            visualizarRelatorio(*documentosNota()->ValePallet);
    } catch (const rtl::EAbort&) {
        // A deliberate abort must still stop the caller; without this handler the general one
        // below would swallow it.
        throw;
    } catch (const std::exception&) {
        // The pallet voucher can be printed again from "Documentos"; it never undoes what went before.
    }
}

// The match is exact, so the caller passes the name trimmed and in upper case. A null result means
// an unknown name, which ends the run, while an entry with a null routine means a known name that
// cannot be run here. The table is static, so the returned pointer stays valid.
const RotinaDuplicataNomeada* rotinaDuplicata(const std::string& nome) {
    static const RotinaDuplicataNomeada rotinas[] = {
        {"EX_EDOC_IMPRESSAO_DUPLICATA_QUILMAVORT", nullptr},
        {"EX_EDOC_IMPRESSAO_DUPLICATA_TERVANOLI", nullptr},
        {"EX_IMPRESSAO_DUPLICATA_QUILMAVORT", nullptr},
    };
    for (const auto& r : rotinas)
        if (nome == r.nome)
            return &r;
    return nullptr;
}

const char* consultaDuplicata(const std::string& ramo, int marchant, const std::string& distribuir,
                              int representantesComissao3) {
    // The tests run in order of precedence. "SOAP" with 0 marchant orders, distribution "C" and 2
    // representatives gives the marchant text, because distribution is tested first; with another
    // distribution the same 2 give the one without titles, and 0 gives "método C".
    if (ramo != "FRIG" && ramo != "SOAP")
        return IES::Q_Impressao_Duplicata;
    if (marchant > 0 || distribuir == "C")
        return IES::Q_Duplicata_Marchant;
    return representantesComissao3 > 0 ? IES::Q_DuplicataSemTitulo : IES::Q_Impressao_Duplicata_MetodoC;
}

void DocumentosEdoc::btnDocumentosClick(rtl::TObject*) {
    const std::string remessa = documentos_.tipoRemessaContaPadrao();
    // These three types are handled entirely by the slip service and never reach the branches
    // below; of the remaining types only "SM" goes on.
    if (remessa == "PM" || remessa == "PA" || remessa == "PG") {
        documentos_.incluirBoletosPlugBoleto();
        return;
    }
    if (remessa != "SM")
        return;
    const bool pais = ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger(0) == 5860;
    auto habilitar = [this, pais](bool h) {
        if (pais)
            formulario_.habilitaControlesImpressao(h, false);
        else
            habilitaBotoes(h, false);
    };
    habilitar(false);
    // Enabling is tied to the scope, so the controls come back after an exception or an abort as
    // well as after a normal end.
    rtl::ScopeExit reabilita([&] { habilitar(true); });
    if (contexto_.abaCTeAtiva() || abaMDFeAtiva())
        documentosCTe();
    else
        documentosNFe();
}

void DocumentosEdoc::documentosCTe() {
    try {
        LimpaClausulaIn(16);
        db::TDataSet& selecao = *documentos_.selecionarCTe();
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            InsereClausulaIn(16, selecao.FieldByName("ID_CTE")->Value());
    } catch (const std::exception& e) {
        // The dialog still opens on what was written; the reason stays in the log.
        exibirLog(e.what(), clRed);
    }
    registrada(JanelasAuxiliaresEdoc().DocumentosCTe)(
        contexto_.Janela(), {[this](bool imprimir) { documentos_.imprimeCartaFrete(imprimir); },
                             [this](bool imprimir) { documentos_.previewAbastecimentoViagem(imprimir); }});
    documentos_.geraNotaEntradaCartaFrete();
}

void DocumentosEdoc::selecionarNotasDocumentos() {
    LimpaClausulaIn(7);
    db::TDataSet& selecao = *selecionarNFe();
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // For a return note ("DE") the company decides: if devolucaoEntradaBoleto refuses it, the
        // note is left out of key 7. When Nativo is set, the first test ends the condition and no
        // lookup is made.
        const rtl::Variant id = selecao.FieldByName("ID_NOTA_FISCAL")->Value();
        // The server manager keeps a return note apart unless its company slips such notes.
        if (!Nativo &&
            BuscaValor("DURNA_NFE.NOTA_FISCAL", "ORIGEM", "ID_NOTA_FISCAL", "", id).AsString() == "DE" &&
            !devolucaoEntradaBoleto(selecao.FieldByName("CODIGO_EMPRESA")->Value()))
            continue;
        InsereClausulaIn(7, id);
    }
}

void DocumentosEdoc::imprimirBoletosDocumentos(IImpressaoBoleto& janela) {
    if (documentos_.todosTitulosBaixados())
        MessageDlg(TD::kTitulosBaixados, mtWarning, {mbOK});
    else if (Nativo)
        try {
            // Starts as yes, so the third argument of GerenciarGeracaoBoleto becomes true only if
            // the alert sets the answer to mrNo. A refused alert skips the validation and
            // generates nothing.
            vcl::TModalResult resposta = mrYes;
            if (documentos_.confirmarAlertaBoleto(resposta) && documentos_.validarHomologacaoBoletosNota())
                janela.GerenciarGeracaoBoleto(opVisualizar, true, resposta == mrNo, false);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Logged instead of passed on, so the voucher and the later reports still follow a
            // failed slip generation.
            exibirLog(TD::kErroGeracaoBoleto + std::string(e.what()), clRed);
        }
    else if (documentos_.validarHomologacaoBoletosNota())
        janela.GerenciarGeracaoBoleto(opVisualizar, true, false, false);
}

void DocumentosEdoc::documentosNFe() {
    // Covers every way out, including the abort on an unknown layout, so no selection stays behind
    // under these keys.
    rtl::ScopeExit limpa([] {
        for (int chave : {7, 8, 9})
            LimpaClausulaIn(chave);
    });
    // The documents query is given no parameters here; the ticked notes are passed through key 7,
    // which therefore has to be filled before the query opens.
    selecionarNotasDocumentos();
    auto documentos = NewQuery({BoletosEdocSQL::Q_Documentos_Financeiros});
    documentos->Open();
    // Without outgoing notes there are no trade bills or slips; the vouchers and reports below still follow.
    sql_impressao_duplicata =
        consultaDuplicata(RamoAtividadeEmpresa(documentos->FieldByName("CODIGO_EMPRESA")->AsFloat()),
                          static_cast<int>(documentos->FieldByName("MARCHANT")->Value().AsInteger(0)),
                          documentos->FieldByName("DISTRIBUIR")->AsString(),
                          Contagem(IES::Q_VerificaMarchant, "sequencial_romaneio",
                                   documentos->FieldByName("SEQUENCIAL_ROMANEIO")->Value()));
    // Runs after the layout was chosen, because that choice reads the row the query opened on and
    // this call moves the cursor to the end.
    const auto [duplicatas, boletos] = separarDuplicatasBoletos(*documentos);
    // Puts the cursor back on a row: the company and origin read below come from the last
    // document.
    documentos->Last();
    db::TDataSet* autorizada = nullptr;
    {
        auto janela = CriaImpressaoBoleto(&contexto_.Janela());
        const rtl::Variant empresa = documentos->FieldByName("CODIGO_EMPRESA")->Value();
        janela->Empresa = empresa.AsFloat(0);
        janela->SetEnviaBoletoApenasSeNaoExistir(false);
        if (!Nativo && documentos->FieldByName("ORIGEM")->AsString() == "DE" &&
            devolucaoEntradaBoleto(empresa))
            janela->NotaDevolucao = 1;
        if (duplicatas > 0)
            imprimirDuplicatas(*janela, contexto_.Janela());
        // The selection is fetched again after the duplicates and checked before any slip is
        // generated; its current note then serves the voucher here and the pallet voucher at the
        // end.
        autorizada = selecionarNFe();
        documentos_.verificaSelecaoAutorizada(*autorizada);
        if (boletos > 0)
            imprimirBoletosDocumentos(*janela);
        if (documentosNota()->reabrirVoucher(idDaSelecao(autorizada)))
            visualizarRelatorio(*documentosNota()->ppVoucher);
    }
    // Emptied already here, before the remaining reports; the guard above repeats it on exit for
    // the paths that never get this far.
    for (int chave : {7, 8, 9})
        LimpaClausulaIn(chave);
    try {
        if (documentosNota()->reabrirCanhotosPendentes())
            visualizarRelatorio(*documentosNota()->ppRelatorio);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The pending-receipts list is a reminder; the documents above are printed already.
    }
    visualizarValePallet(idDaSelecao(autorizada));
}

void DocumentosEdoc::btnTermoCompromissoClick(rtl::TObject*) {
    // A missing, null or zero document number stops here, before the load-list selection is
    // touched.
    if (BuscaValor("DURNA_VEN.PARAMETROS", "ID_DOCUMENTO_TERMO_COMPROMISSO", "CODIGO_EMPRESA", "",
                   empresaAtiva())
            .AsFloat(0) <= 0) {
        MessageDlg(TD::kTermoSemDocumento, mtWarning, {mbOK});
        rtl::Abort();
    }
    // Key 1 is emptied before the ticked load lists are saved, and the query is opened only after
    // that.
    LimpaClausulaIn(1);
    documentos_.gravarSelecaoRomaneio();
    auto q = NewQuery({IES::NumerosRomaneiosSelecionados});
    q->Open();
    std::string romaneios;
    // Joins the numbers with line breaks and no trailing one: 101 and 102 become "101\n102",
    // passed on as a single string parameter.
    for (; !q->Eof(); q->Next())
        romaneios += (romaneios.empty() ? "" : "\n") + q->Fields()[0]->AsString();
    // With no load list selected the command ends silently and nothing is printed.
    if (romaneios.empty())
        return;
    const auto& imprime = registrada(JanelasAuxiliaresEdoc().ImprimeDocumento);
    db::TParams params;
    params.CreateParam(db::ftString, "SEQUENCIAL_ROMANEIO", db::ptInput).SetAsString(romaneios);
    imprime(BuscaValor("DURNA_VEN.PARAMETROS", "ID_DOCUMENTO_TERMO_COMPROMISSO", "CODIGO_EMPRESA", "",
                       empresaAtiva())
                .AsFloat(0),
            params);
}

bool DocumentosEdoc::modeloDocumentoMDFe(double id_mdfe, double& codigo_empresa, std::string& modelo) {
    auto q = NewQuery({IES::ModeloDocumentoMDFe});
    q->ParamByName("id_mdfe").SetAsFloat(id_mdfe);
    q->Open();
    // When the query finds no row, both output arguments keep the values the caller gave them, so
    // they may be used only after a true result.
    if (q->IsEmpty())
        return false;
    codigo_empresa = q->FieldByName("CODIGO_EMPRESA")->AsFloat();
    modelo = q->FieldByName("MODELO_CODIGO_DOCUMENTO")->AsString();
    return true;
}

void DocumentosEdoc::DBText4Click(rtl::TObject* Sender) {
    // The sender is handed to the menu as its popup component, which is how the copy command later
    // knows which label was clicked.
    ppChaveAcesso->Popup(dynamic_cast<rtl::TComponent*>(Sender));
}

void DocumentosEdoc::CopiarChaveAcesso1Click(rtl::TObject*) {
    // The key of the label the menu was opened on: the NF-e tab's or the incoming note's.
    if (auto* chave = dynamic_cast<TDBEdit*>(ppChaveAcesso->PopupComponent))
        Clipboard()->SetAsText(chave->Text());
}

std::string TextosDocumentos::layoutNaoHomologado(const std::string& layout) {
    return "Layout de Duplicata (" + layout +
           ") não homologado para o eDoc! Verifique os parametros de configuração do sistema.";
}
