/*
 * Voids a range of NF-e or NFS-e numbers typed into one edit row and records the outcome. Showing
 * the form lists the company's voidings and opens a new row. The save button then checks the
 * range, sends it to the in-process manager or the document-manager server, and stores the row
 * with the returned protocol. After a save both queries are reopened, ready for the next range.
 * The document type sits in a state shared by all instances, so it has to be set before the form
 * is shown.
 */
#include "edoc/aux/U_Inutilizacao_eDoc.h"

#include "edoc/aux/InutilizacaoRegras.h"
#include "edoc/aux/InutilizacaoSQL.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "frame/U_DURNA.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {

// tipo starts at 0, so NF-e applies until a caller sets something else. Only a value equal to 1
// selects NFS-e in the tests below.
struct EstadoInutilizacaoEdoc {
    double tipo = 0;
    std::string protocolo, retorno;
};
// The function-local static is built on the first call, so the static setters work before any form
// exists. Returning a reference makes every caller write to the same object.
EstadoInutilizacaoEdoc& EstadoEdoc() {
    static EstadoInutilizacaoEdoc e;
    return e;
}

// The break goes before each line except the first, so "a" and "b" give "a\r\nb" with no trailing
// break. A null list gives an empty text.
std::string JuntaLinhas(const std::shared_ptr<rtl::TStringList>& linhas) {
    std::string texto;
    if (linhas)
        for (int i = 0; i < linhas->Count(); ++i)
            texto += (i ? "\r\n" : "") + (*linhas)[i].str();
    return texto;
}

} // namespace

// nativo is kept as a plain pointer and not deleted here, so the manager has to outlive the form.
TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(rtl::TComponent* AOwner, IGerenciadorInutilizacao* nativo)
    : TF_DetailGrid5(AOwner), nativo_(nativo) {
    // The components must be read before anything else: the lines below bind handlers by component
    // name and dereference the query fields.
    ReadFormResource(*this, TF_Inutilizacao_eDoc_Components::kResourceName,
                     TF_Inutilizacao_eDoc_Components::Fields());
    using F = TF_Inutilizacao_eDoc;
    BindHandlers(*this, {
                            {&F::OnShow, &F::FormShow},
                            {"B_Grava", &TSpeedButton::OnClick, &F::B_GravaClick},
                            {"Q_inutilizacaoEdoc", &db::TQuery::OnNewRecord, &F::Q_inutilizacaoEdocNewRecord},
                            {"cbOperacao", &TComboBox::OnKeyPress, &F::cbOperacaoKeyPress},
                            {"cbOperacao", &TComboBox::OnKeyDown, &F::cbOperacaoKeyDown},
                        });
    // The edit query has one fixed statement and gets it here. The list query's statement depends
    // on the document type, so reabrir sets it.
    Q_inutilizacaoEdoc->SQL().SetText(InutilizacaoSQL::NovaNFe);
    // The form owns the API object as a component, so api_ needs no delete.
    api_ = rtl::NewOwned<TManagerAPI>(this);
    api_->SetName("ManagerAPI");
    api_->Caption = Caption();
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) {
    EstadoEdoc().tipo = pnota_servico_eletronica;
}

double TF_Inutilizacao_eDoc::tipoInutilizacao() {
    return EstadoEdoc().tipo;
}

void TF_Inutilizacao_eDoc::setarProtocolo(const std::string& numero_protocolo) {
    EstadoEdoc().protocolo = numero_protocolo;
}

void TF_Inutilizacao_eDoc::setarRetorno(const std::string& retorno_edoc) {
    EstadoEdoc().retorno = retorno_edoc;
}

void TF_Inutilizacao_eDoc::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    reabrir();
    // SetFocus raises in the VCL when the control is hidden or disabled, hence the test.
    if (edtSerie->CanFocus())
        edtSerie->SetFocus();
}

// Runs on show and after each successful save. The type and the current company are read again
// each time, so a change of either takes effect at the next reopening.
void TF_Inutilizacao_eDoc::reabrir() {
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->SQL().SetText(tipoInutilizacao() == 1 ? InutilizacaoSQL::ListaNFSe
                                                           : InutilizacaoSQL::ListaNFe);
    Q_Inutilizacoes->ParamByName("codigo_empresa").SetValue(EmpresaAtual());
    Q_Inutilizacoes->Open();
    // The edit row is not posted in this class. gravar writes its values through a separate
    // statement, and closing here drops the buffer. Insert then fires Q_inutilizacaoEdocNewRecord,
    // which gives the new row its own id.
    Q_inutilizacaoEdoc->Close();
    Q_inutilizacaoEdoc->Open();
    Q_inutilizacaoEdoc->Insert();
}

void TF_Inutilizacao_eDoc::Q_inutilizacaoEdocNewRecord(db::TDataSet*) {
    Q_inutilizacaoEdoc->FieldByName("ID_INUTILIZACAO_NFE")
        ->SetAsFloat(ProximoSequencial("DURNA_MAT.sq_inutilizacao_nfe"));
    // Only a starting value: the user may still change the combo, so B_GravaClick writes this
    // field again before saving.
    Q_inutilizacaoEdoc->FieldByName("INDICADOR_OPERACAO")->SetAsInteger(cbOperacao->ItemIndex());
}

// Swallows typed characters. Arrows and Delete arrive as key-down events instead, so
// cbOperacaoKeyDown is needed as well to keep the keyboard from changing the choice.
void TF_Inutilizacao_eDoc::cbOperacaoKeyPress(rtl::TObject*, char32_t& Key) {
    Key = 0;
}

void TF_Inutilizacao_eDoc::cbOperacaoKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    Key = 0;
}

// Copies the edit row into the insert statement. B_GravaClick must have filled CODIGO_EMPRESA and
// INDICADOR_OPERACAO first, since both are read from the row here.
void TF_Inutilizacao_eDoc::gravar(const std::string& protocolo, const std::string& xml) {
    db::TDataSet& linha = *Q_inutilizacaoEdoc;
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(InutilizacaoSQL::GravarNFe);
    // Each parameter is the field's name in lower case, so NUMERO_INICIAL fills numero_inicial. A
    // field added to this list needs a parameter of that name in the statement.
    for (const char* campo : {"ID_INUTILIZACAO_NFE", "SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO",
                              "CODIGO_EMPRESA", "INDICADOR_OPERACAO"})
        q.ParamByName(rtl::LowerCase(campo)).SetValue(linha.FieldByName(campo)->Value());
    q.ParamByName("numero_protocolo").SetAsString(protocolo);
    q.ParamByName("xml").SetAsString(xml);
    // The transaction covers just the one statement. If it raises, neither the commit nor
    // setarProtocolo is reached, so the shared protocol always belongs to a committed row.
    db::TransactionGuard tx(*q.Database());
    q.ExecSQL();
    tx.Commit();
    setarProtocolo(protocolo);
}

// Confirms, validates, sends, stores and reopens, in that order. Each early exit leaves the typed
// row open for correction, because only reabrir replaces it.
void TF_Inutilizacao_eDoc::B_GravaClick(rtl::TObject*) {
    if (MessageDlg(TextosInutilizacao::kPergunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    // A speed button does not take the focus, so a control still being edited gets no exit event
    // from the click. This call has to stay ahead of the field reads below.
    ExecutaOnExit();
    db::TDataSet& linha = *Q_inutilizacaoEdoc;
    // An empty texto means the range was accepted. No issuer is asked for on this form, so the
    // value goes in empty with its check switched off.
    const TFalhaInutilizacao falha =
        verificarFaixa({.numeroInicial = linha.FieldByName("NUMERO_INICIAL")->Value(),
                        .numeroFinal = linha.FieldByName("NUMERO_FINAL")->Value(),
                        .serie = linha.FieldByName("SERIE")->Value(),
                        .motivo = linha.FieldByName("MOTIVO")->Value(),
                        .emitente = rtl::Variant(),
                        .exigeEmitente = false});
    if (!falha.texto.empty()) {
        MessageDlg(falha.texto, falha.tipo, {mbOK});
        return;
    }
    // The same company value goes into the row, the parameter query and the server request, so the
    // three cannot differ within one save.
    const rtl::Variant empresa = EmpresaAtual();
    linha.FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
    // The operation as it stands when the range is voided.
    linha.FieldByName("INDICADOR_OPERACAO")->SetAsInteger(cbOperacao->ItemIndex());
    // Exceptions from the lookup, the sending or the saving all end in the one message box below,
    // and reabrir is skipped.
    try {
        db::TQuery p(nullptr);
        p.SetDatabaseName("Data_Base");
        p.SQL().SetText(InutilizacaoSQL::ParametrosEmpresa);
        p.ParamByName("codigo_empresa").SetValue(empresa);
        p.Open();
        if (p.IsEmpty())
            throw rtl::Exception(TextosInutilizacao::kSemParametros + empresa.AsString() +
                                 TextosInutilizacao::kVerifique);
        const std::string ano = p.FieldByName("ANO")->AsString();
        const std::string cnpj = p.FieldByName("CNPJ")->AsString();
        const std::string serie = linha.FieldByName("SERIE")->AsString();
        const std::string inicial = linha.FieldByName("NUMERO_INICIAL")->AsString();
        const std::string ultimo = linha.FieldByName("NUMERO_FINAL")->AsString();
        const std::string motivo = linha.FieldByName("MOTIVO")->AsString();
        const bool nfse = tipoInutilizacao() == 1;
        // With tipo 0, MENSAGEIRO "M" goes to the server's nfe path and any other value to the
        // in-process manager. With tipo 1 the first test fails, so MENSAGEIRO is not even read.
        if (!nfse && p.FieldByName("MENSAGEIRO")->AsString() != "M") {
            if (!nativo_)
                throw rtl::Exception(TextosInutilizacao::kSemGerenciadorNativo);
            const TRetornoManager r = nativo_->InutilizarNFe(ano, cnpj, "55", serie, inicial, ultimo, motivo);
            MessageDlg(r.codigoRetorno + " - " + r.descricaoRetorno, mtInformation, {mbOK});
            // The manager's answer has already been shown. Any code but "102" ends here with
            // nothing stored and the row still open.
            if (r.codigoRetorno != "102")
                return;
            gravar(r.protocolo, JuntaLinhas(r.XML));
        } else {
            // The company is set before the parameters are loaded, and ServerURL is copied only
            // after the load.
            api_->codigoEmpresa = empresa.AsFloat(0);
            api_->carregarParametros(rtl::Null);
            ServerURL = api_->ServerURL;
            rtl::TStringList campos;
            campos.Add(linhaFormulario("Grupo", p.FieldByName("EDOC_GRUPO")->AsString()));
            campos.Add(linhaFormulario("CNPJ", cnpj));
            campos.Add(linhaFormulario("Ano", ano));
            campos.Add(linhaFormulario("Serie", serie));
            campos.Add(linhaFormulario("NFIni", inicial));
            campos.Add(linhaFormulario("NFFin", ultimo));
            campos.Add(linhaFormulario("Justificativa", motivo));
            const TRetornoInutilizacaoManager r = enviarInutilizacao(
                *api_, nfse ? "/ManagerAPIWeb/nfse/inutiliza" : "/ManagerAPIWeb/nfe/inutiliza", campos,
                false);
            // This route stores an empty XML, while the in-process one stores the returned lines.
            // The row is saved before the text is kept and shown, so a failed save does not
            // display the server's answer as a result.
            gravar(r.protocolo, "");
            setarRetorno(r.texto);
            MessageDlg(r.texto, mtInformation, {mbOK});
        }
        // Both routes meet here once the row is stored. The new voiding appears in the list and
        // the next one starts with a fresh id.
        reabrir();
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosInutilizacao::kProblemas) + "\n" + e.what(), mtError, {mbOK});
    }
}
