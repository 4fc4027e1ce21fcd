/*
 * Connects the auxiliary windows to the managers that open them. RegisterEdocAuxClasses fills two
 * tables of callbacks, one for clients and one for window openers, hands each over whole, and then
 * registers windows under names so that they can be opened alone. The openers capture nothing, so
 * they can outlive the registration call; each one creates its form when called, passes in the
 * caller's data and either runs it modally or drives it straight to a report. Some forms live in a
 * local reference, others in the form's global pointer.
 */
#include "edoc/aux/EdocAuxClasses.h"

#include "edoc/aux/ATMWebSvr.h"
#include "edoc/aux/CodigoBarras128.h"
#include "edoc/aux/ComprovanteRetencaoIva.h"
#include "edoc/aux/U_AverbacaoCTe.h"
#include "edoc/aux/U_CartaCorrecaoEletronica.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaComponente.h"
#include "edoc/aux/U_ImprimeDocumento.h"
#include "edoc/aux/U_Inutilizacao_CTe.h"
#include "edoc/aux/U_Inutilizacao_eDoc.h"
#include "edoc/aux/U_LayoutNotaFiscal.h"
#include "edoc/aux/U_RRelacaoCanhotoMotorista.h"
#include "edoc/aux/U_Rel_Expedicao.h"
#include "edoc/aux/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "edoc/aux/U_SAT.h"
#include "edoc/aux/U_eDocContingenciaEPEC.h"
#include "edoc/aux/U_eDocImpressaoDocumentos.h"
#include "edoc/aux/U_eDocObservacao.h"
#include "edoc/aux/U_eDocSetaChaveNFSe.h"
#include "edoc/aux/U_eDocValidaNumeroNota.h"
#include "edoc/aux/U_eDoc_MensagemBoleto.h"
#include "edoc/aux/WS_MDE.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_JanelaNotasEntrada.h"

namespace {

// The manager of the session company on its latest authorised stand-alone NF-e, as the stand-alone
// invoice window would open it to print the note's certificates.
void AbreCertificadoSessao() {
    const double empresa = ParametroReal(DataModule_Library->Database1->Params(), "DEFAULT COMPANY", 1);
    auto q = NewQuery({"SELECT MAX(ID_NOTA_FISCAL) FROM DURNA_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = :empresa"
                       " AND ORIGEM = 'A' AND SITUACAO = 'A'"});
    // MAX without GROUP BY gives one row even when no invoice matches, so the first field can be
    // read without an end-of-data test. Its value is then Null and the note id falls back to 0.
    q->ParamByName("empresa").SetAsFloat(empresa);
    q->Open();
    criarGerenciadorEdoc(empresa, 0)
        ->gerenciarNFe(static_cast<int32_t>(q->Fields()[0]->Value().AsInteger(0)));
}

} // namespace

void RegisterEdocAuxForms(); // generated from the auxiliary windows' .dfm files

void RegisterEdocAuxClasses() {
    RegisterCodigoBarras128();
    RegisterEdocAuxForms();
    mde::RegisterWS_MDE();
    atm::RegisterATMWebSvr();
    TClientesAuxiliaresEdoc clientes;
    clientes.EnviarAverbacaoCTe = &EnviarAverbacaoCTe;
    RegistraClientesAuxiliaresEdoc(std::move(clientes));
    RegisterSAT();
    TJanelasAuxiliaresEdoc janelas;
    // The local reference holds the form for the length of the call. ShowModal returns only when
    // the window closes, so the caller's objects passed by reference need to live just that long.
    janelas.ContingenciaEPEC = [](vcl::TForm& dono, IGerenciadorContingenciaEPEC& nativo,
                                  double codigoEmpresa) {
        vcl::TFormRef<TF_eDocContingenciaEPEC> lista(
            vcl::NewForm<TF_eDocContingenciaEPEC>(&dono, nativo, codigoEmpresa));
        lista->ShowModal();
    };
    janelas.Observacao = [](vcl::TForm& dono, const TObservacaoEdoc& observacao) {
        vcl::TFormRef<TF_eDocObservacao> editor(vcl::NewForm<TF_eDocObservacao>(&dono));
        // The editor receives its whole context through these setters before ShowModal; set later,
        // the values would arrive after the user had closed the window.
        editor->prc_set_situacaoDocumento(observacao.situacao);
        editor->prc_set_tipoObservacao(observacao.tipo);
        editor->prc_set_database(observacao.database);
        editor->prc_set_dsObservacoes(observacao.dsObservacoes);
        editor->prc_set_telaEdoc(observacao.telaEdoc);
        editor->ShowModal();
    };
    janelas.Inutilizacao = [](vcl::TForm& dono, double tipo, IGerenciadorInutilizacao* nativo) {
        vcl::TFormRef<TF_Inutilizacao_eDoc> janela(vcl::NewForm<TF_Inutilizacao_eDoc>(&dono, nativo));
        // The type is set through the class, not the instance, so it is shared by every window of
        // this class. Setting it on each call, before the window is shown, keeps the type of an
        // earlier opening from carrying over.
        TF_Inutilizacao_eDoc::setarTipoInutilizacao(tipo);
        janela->ShowModal();
    };
    janelas.InutilizacaoCTe = [](vcl::TForm& dono, double emitente) {
        // The guard is bound to the global pointer before CreateForm fills it, so its destructor
        // runs on every way out, including an exception from the constructor, from fncSetEmitente
        // or from the modal loop. The other openers that use a global form keep the same order.
        vcl::TGlobalFormRef libera(F_Inutilizacao_CTe);
        vcl::CreateForm<TF_Inutilizacao_CTe>(&dono, F_Inutilizacao_CTe);
        F_Inutilizacao_CTe->fncSetEmitente(emitente);
        F_Inutilizacao_CTe->ShowModal();
    };
    janelas.ConfirmaNumeroNota = [](vcl::TForm& dono, double numero) {
        vcl::TFormRef<TF_eDocValidaNumeroNota> dialogo(vcl::NewForm<TF_eDocValidaNumeroNota>(&dono));
        dialogo->v_numero_nota = numero;
        // Only mrOk confirms the number; closing the dialog in any other way answers false.
        return dialogo->ShowModal() == vcl::mrOk;
    };
    janelas.Certificado = [](vcl::TForm& dono, const TCertificadoEdoc& nota) {
        vcl::TFormRef<TF_Rel_Nota_Avulsa_Certificado_Inspecao> dialogo(
            vcl::NewForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(&dono));
        dialogo->DefineNota(nota);
        dialogo->ShowModal();
    };
    janelas.AlertaBoleto = [](vcl::TForm& dono) {
        vcl::TFormRef<TF_eDoc_MensagemBoleto> alerta(vcl::NewForm<TF_eDoc_MensagemBoleto>(&dono));
        alerta->ShowModal();
        // The answer comes from the form's own field, not from the modal result, and is read while
        // the local reference still holds the form.
        return alerta->RespostaTela;
    };
    janelas.ChaveNFSe = [](vcl::TForm& dono, const std::string& numero) {
        vcl::TFormRef<TF_eDocSetaChaveNFSe> dialogo(vcl::NewForm<TF_eDocSetaChaveNFSe>(&dono));
        // The number only fills the edit box beforehand; this opener returns nothing, so the
        // caller gets no key back from it.
        dialogo->edNFSe->Text = numero;
        dialogo->ShowModal();
    };
    janelas.DocumentosCTe = [](vcl::TForm& dono, const TRelatoriosCTe& relatorios) {
        vcl::TGlobalFormRef libera(F_eDocImpressaoDocumentos);
        vcl::CreateForm<TF_eDocImpressaoDocumentos>(&dono, F_eDocImpressaoDocumentos, relatorios);
        F_eDocImpressaoDocumentos->ShowModal();
    };
    janelas.ImprimeDocumento = [](double idModelo, const db::TParams& params) {
        vcl::TGlobalFormRef libera(F_ImprimeDocumento);
        vcl::Application->CreateForm(F_ImprimeDocumento);
        // Runs the model without a modal window, yet the form must exist first: the call is made
        // on it and takes its preview button as an argument.
        F_ImprimeDocumento->ImprimeDocumentoSemTela(idModelo, params, F_ImprimeDocumento->B_Visualiza);
    };
    janelas.RelacaoCanhotos = [](vcl::TForm& dono, int empresa, int romaneio, const std::string& dt_ini,
                                 const std::string& dt_fim) {
        vcl::TGlobalFormRef libera(F_RRelacaoCanhotoMotorista);
        vcl::CreateForm<TF_RRelacaoCanhotoMotorista>(&dono, F_RRelacaoCanhotoMotorista);
        // The form is not shown by this opener, so its loading step is called by hand before the
        // report is asked for.
        F_RRelacaoCanhotoMotorista->carregaFShow();
        F_RRelacaoCanhotoMotorista->VisualizaImprimeCanhoto(1, nullptr, empresa, romaneio, dt_ini, dt_fim);
    };
    janelas.RomaneioCarregamento = [](vcl::TForm& dono, int empresa, const std::string& dt_ini,
                                      const std::string& dt_fim) {
        vcl::TGlobalFormRef libera(F_Rel_Expedicao);
        vcl::CreateForm<TF_Rel_Expedicao>(&dono, F_Rel_Expedicao);
        F_Rel_Expedicao->carregaFShow(nullptr);
        // The screen's steps are replayed in the order a user would follow: load, search by
        // company and dates, select, preview. Each step works on what the one before left in the
        // form, so they cannot be swapped.
        F_Rel_Expedicao->executaPesquisa(nullptr, empresa, dt_ini, dt_fim);
        F_Rel_Expedicao->b_selecionaClick(nullptr);
        F_Rel_Expedicao->B_Visualiza->Click();
    };
    // The table is moved away here, so an opener assigned to it after this line would not reach
    // the managers.
    RegistraJanelasAuxiliaresEdoc(std::move(janelas));
    // The windows the host may open alone (notas-host --form).
    RegistraJanela("TF_Inutilizacao_CTe", F_Inutilizacao_CTe);
    RegistraJanela("TF_eDocValidaNumeroNota", F_eDocValidaNumeroNota);
    RegistraJanela("TF_eDoc_MensagemBoleto", F_eDoc_MensagemBoleto);
    RegistraJanela("TF_eDocSetaChaveNFSe", F_eDocSetaChaveNFSe);
    RegistraJanela("TF_ImprimeDocumento", F_ImprimeDocumento);
    RegistraJanela("TF_RRelacaoCanhotoMotorista", F_RRelacaoCanhotoMotorista);
    RegistraJanela("TF_Rel_Expedicao", F_Rel_Expedicao);
    RegistraJanela("TF_LayoutNotaFiscal", F_LayoutNotaFiscal);
    // The newest VAT-withholding receipt of the session's company, previewed with its layout.
    RegistraJanela("TF_LayoutNotaFiscal.ComprovanteRetencao",
                   TJanelaNotasEntrada{[](rtl::TComponent* owner) -> vcl::TCustomForm* {
                                           // Read inside the lambda, so the company is the one in
                                           // the session when the window is opened, not the one at
                                           // registration time.
                                           const double empresa = ParametroReal(
                                               DataModule_Library->Database1->Params(), "DEFAULT COMPANY", 1);
                                           // The owner is dereferenced here, so this entry must be
                                           // opened with a non-null owner.
                                           VisualizaComprovanteRetencao(*owner,
                                                                        UltimoComprovanteRetencao(empresa));
                                           // The preview has already run and there is no form to
                                           // hand back, hence the null result and the empty second
                                           // callback. The certificate entry below follows the
                                           // same pattern.
                                           return nullptr;
                                       },
                                       [] {}});
    RegistraJanela("TF_eDoc.Certificado", TJanelaNotasEntrada{[](rtl::TComponent*) -> vcl::TCustomForm* {
                                                                  AbreCertificadoSessao();
                                                                  return nullptr;
                                                              },
                                                              [] {}});
    // The flag selects the correction-letter window: true gives TF_CartaCorrecaoEletronica, false
    // TF_CartaCorrecaoEletronicaComponente. Both are wrapped in TJanelaCCe, so callers handle them
    // alike.
    RegistraJanelaCCe(true, [](rtl::TComponent* owner) {
        return TJanelaCCe(vcl::NewForm<TF_CartaCorrecaoEletronica>(owner));
    });
    RegistraJanelaCCe(false, [](rtl::TComponent* owner) {
        return TJanelaCCe(vcl::NewForm<TF_CartaCorrecaoEletronicaComponente>(owner));
    });
}

// Calls the release step of two modules only; the openers, clients and named windows registered
// above are not withdrawn here.
void ReleaseEdocAuxClasses() {
    mde::ReleaseWS_MDE();
    atm::ReleaseATMWebSvr();
}
