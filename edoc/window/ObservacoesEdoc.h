#pragma once
// The observations of the chosen note, trip CT-e or manifest, in the editor of the auxiliary windows, over
// the window's context.
#include <functional>
#include <string>

#include "edoc/ContextoAbaEdoc.h"
#include "platform/rtl/Variant.h"

class ObservacoesEdoc : private AbaEdoc {
public:
    // `tela` is the manager the editor is handed; `selecionarMDFe` gives the MDF-e tab's selection.
    ObservacoesEdoc(IContextoAbaEdoc& contexto, IImplementsEdoc& tela,
                    std::function<db::TDataSet*()> selecionarMDFe);

    // The observations of the chosen note, in the editor of the auxiliary windows.
    void observacoes();
    // Q_Observacoes on one document: a note, a CT-e or a manifest (the others null).
    void abrirObservacoes(const rtl::Variant& id_nota_fiscal, const rtl::Variant& id_cte,
                          const rtl::Variant& id_mdfe);
    // The editor on what Q_Observacoes holds, for a document in `situacao`.
    void mostrarObservacoes(const std::string& situacao);
    void verificaSelecaoObservacoes(db::TDataSet& query);
    // "Observações" of the trip tab: the first ticked CT-e's observations, in typing only.
    void btnObservacoesViagemClick(rtl::TObject* Sender);
    void verificaSelecaoObservacoesViagem(db::TDataSet& query);
    // "Observações" of the MDF-e tab: the complementary information of the first ticked manifest, which
    // may change only in typing.
    void btnObservacaoMDFeClick(rtl::TObject* Sender);
    void verificaSelecaoObservacaoMDFe(db::TDataSet& query);

private:
    IImplementsEdoc& tela_;
    const std::function<db::TDataSet*()> selecionarMDFe_;
};
