#include "edoc/aux/EdocAuxClasses.h"

#include "edoc/aux/U_CartaCorrecaoEletronica.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaComponente.h"
#include "edoc/aux/U_Inutilizacao_CTe.h"
#include "edoc/aux/U_Inutilizacao_eDoc.h"
#include "edoc/aux/U_eDocContingenciaEPEC.h"
#include "edoc/aux/U_eDocObservacao.h"
#include "edoc/aux/U_eDocSetaChaveNFSe.h"
#include "edoc/aux/U_eDocValidaNumeroNota.h"
#include "edoc/aux/U_eDoc_MensagemBoleto.h"
#include "edoc/aux/WS_MDE.h"
#include "frame/U_JanelaNotasEntrada.h"

void RegisterEdocAuxForms(); // generated from the auxiliary windows' .dfm files

void RegisterEdocAuxClasses() {
    RegisterEdocAuxForms();
    mde::RegisterWS_MDE();
    TJanelasAuxiliaresEdoc janelas;
    janelas.ContingenciaEPEC = [](vcl::TForm& dono, IGerenciadorContingenciaEPEC& nativo,
                                  double codigoEmpresa) {
        vcl::TFormRef<TF_eDocContingenciaEPEC> lista(
            vcl::NewForm<TF_eDocContingenciaEPEC>(&dono, nativo, codigoEmpresa));
        lista->ShowModal();
    };
    janelas.Observacao = [](vcl::TForm& dono, const TObservacaoEdoc& observacao) {
        vcl::TFormRef<TF_eDocObservacao> editor(vcl::NewForm<TF_eDocObservacao>(&dono));
        editor->prc_set_situacaoDocumento(observacao.situacao);
        editor->prc_set_tipoObservacao(observacao.tipo);
        editor->prc_set_database(observacao.database);
        editor->prc_set_dsObservacoes(observacao.dsObservacoes);
        editor->prc_set_telaEdoc(observacao.telaEdoc);
        editor->ShowModal();
    };
    janelas.Inutilizacao = [](vcl::TForm& dono, double tipo, IGerenciadorInutilizacao* nativo) {
        vcl::TFormRef<TF_Inutilizacao_eDoc> janela(vcl::NewForm<TF_Inutilizacao_eDoc>(&dono, nativo));
        TF_Inutilizacao_eDoc::setarTipoInutilizacao(tipo);
        janela->ShowModal();
    };
    janelas.InutilizacaoCTe = [](vcl::TForm& dono, double emitente) {
        vcl::TGlobalFormRef libera(F_Inutilizacao_CTe);
        vcl::CreateForm<TF_Inutilizacao_CTe>(&dono, F_Inutilizacao_CTe);
        F_Inutilizacao_CTe->fncSetEmitente(emitente);
        F_Inutilizacao_CTe->ShowModal();
    };
    janelas.ConfirmaNumeroNota = [](vcl::TForm& dono, double numero) {
        vcl::TFormRef<TF_eDocValidaNumeroNota> dialogo(vcl::NewForm<TF_eDocValidaNumeroNota>(&dono));
        dialogo->v_numero_nota = numero;
        return dialogo->ShowModal() == vcl::mrOk;
    };
    RegistraJanelasAuxiliaresEdoc(std::move(janelas));
    // The windows the host may open alone (notas-host --form).
    RegistraJanela("TF_Inutilizacao_CTe", F_Inutilizacao_CTe);
    RegistraJanela("TF_eDocValidaNumeroNota", F_eDocValidaNumeroNota);
    RegistraJanela("TF_eDoc_MensagemBoleto", F_eDoc_MensagemBoleto);
    RegistraJanela("TF_eDocSetaChaveNFSe", F_eDocSetaChaveNFSe);
    RegistraJanelaCCe(true, [](rtl::TComponent* owner) {
        return TJanelaCCe(vcl::NewForm<TF_CartaCorrecaoEletronica>(owner));
    });
    RegistraJanelaCCe(false, [](rtl::TComponent* owner) {
        return TJanelaCCe(vcl::NewForm<TF_CartaCorrecaoEletronicaComponente>(owner));
    });
}

void ReleaseEdocAuxClasses() {
    mde::ReleaseWS_MDE();
}
