#include "edoc/aux/EdocAuxClasses.h"

#include "edoc/aux/U_CartaCorrecaoEletronica.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaComponente.h"
#include "edoc/aux/U_eDocContingenciaEPEC.h"
#include "edoc/aux/U_eDocObservacao.h"

void RegisterEdocAuxForms(); // generated from the auxiliary windows' .dfm files

void RegisterEdocAuxClasses() {
    RegisterEdocAuxForms();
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
    RegistraJanelasAuxiliaresEdoc(std::move(janelas));
    RegistraJanelaCCe(true, [](rtl::TComponent* owner) {
        return TJanelaCCe(vcl::NewForm<TF_CartaCorrecaoEletronica>(owner));
    });
    RegistraJanelaCCe(false, [](rtl::TComponent* owner) {
        return TJanelaCCe(vcl::NewForm<TF_CartaCorrecaoEletronicaComponente>(owner));
    });
}
