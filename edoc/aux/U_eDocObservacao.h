#pragma once
// The observations editor: the free observation text of the documents selected in a manager, written to
// every one of them (entry notes, exit notes, CT-e), or to the one manifest whose row the manager opened.
#include <string>
#include <vector>

#include "edoc/JanelasAuxiliares.h"
#include "forms/edoc/aux/U_eDocObservacao.dfm.h"
#include "frame/C_DetailGrid5.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"

class TF_eDocObservacao : public TF_DetailGrid5, public TF_eDocObservacao_Components {
public:
    explicit TF_eDocObservacao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_eDocObservacao"; }

    void prc_set_situacaoDocumento(const std::string& p_situacao);
    void prc_set_tipoObservacao(const std::string& p_tipoObservacao);
    void prc_set_database(db::TDatabase* p_database);
    void prc_set_dsObservacoes(db::TDataSource* p_dataSource);
    void prc_set_telaEdoc(IImplementsEdoc* p_telaEdoc);

    void FormShow(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);

    void gravaObservacoes();
    void gravarObservacaoEntrada(db::TDataSet& query);
    void gravarObservacaoSaida(db::TDataSet& query);
    void gravarObservacaoCTe(db::TDataSet& query);
    // `observacao`: the manager's observation row of kind "mdf", with its manifest's id.
    void gravarObservacaoMDFe(db::TDataSet& observacao);

private:
    // The memo's text into one column of every row of the selection, in one transaction.
    void gravar(db::TDataSet& query, const char* comando, const char* campoId, const char* pergunta);
    void gravarTexto(const char* comando, const std::vector<rtl::Variant>& ids);

    std::string _situacao;
    std::string _tipoObservacao;
    db::TDatabase* _database = nullptr;
    IImplementsEdoc* _telaEdoc = nullptr;
    db::TDataSource* _dataSource = nullptr;
};

namespace TextosObservacao {
inline constexpr const char* kVariasNFe =
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s "
    "selecionadas.\rCofirma a operação?";
inline constexpr const char* kVariasCTe =
    "Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s "
    "selecionadas.\rCofirma a operação?";
inline constexpr const char* kProblemas = "Problemas ao gravar Observações!\r";
inline constexpr const char* kSemDocumento = "Selecione uma nota para prosseguir!";
} // namespace TextosObservacao
