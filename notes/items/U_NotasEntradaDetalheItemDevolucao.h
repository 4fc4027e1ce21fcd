#pragma once
// The customer-return item form: a product a customer gave back, with its quantity, weight, value, freight
// and insurance, its fiscal operation and PIS/COFINS credits, and its taxes recomputed from the returned
// sale's pricing. It never adds a row, and its IBS/CBS page only shows the release boxes.
#include <map>
#include <string>
#include <vector>

#include "forms/notes/items/U_NotasEntradaDetalheItemDevolucao.dfm.h"
#include "notes/itemrules/DevolucaoImpostos.h"
#include "notes/items/U_ItemNotaComum.h"
#include "platform/vcl/ExtCtrls.h"

class TF_NotasEntradaDetalheItemDevolucao : public TF_ItemNotaComum,
                                            public TF_NotasEntradaDetalheItemDevolucao_Components {
public:
    TF_NotasEntradaDetalheItemDevolucao(rtl::TComponent* AOwner, INotaEntrada& nota);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItemDevolucao"; }

    // Read at every show; only the line of business enters the computation.
    std::string calculoFaturamento;
    std::string ramoAtividade;
    double tabelaPauta = 0;
    double recupera_ipi = 0;

    void FormShow(rtl::TObject* Sender);
    // Closing a row the person did not change asks nothing: the show's own recomputation is dropped.
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void Valor_Total();
    void DBEdit1Exit(rtl::TObject* Sender);
    void DBEditCFOPEnter(rtl::TObject* Sender);
    void DBEditCFOPExit(rtl::TObject* Sender);
    void DBEdit49Exit(rtl::TObject* Sender);
    void DBEdit50Exit(rtl::TObject* Sender);
    void DBEdtSTributariaICMSExit(rtl::TObject* Sender);
    void DBEditSTributariaIPIExit(rtl::TObject* Sender);
    void DBEdit51Exit(rtl::TObject* Sender);

protected:
    EntradaIBSCBS EntradasIBSCBS() override;
    // The page is shown but calculates nothing on this form.
    bool LiberaReforma() const override { return false; }

private:
    void calcula_impostos_devolucao(bool icms, bool icmsSt, bool ipi, bool pis, bool cofins);
    void verifica_situacao_devolucao(const std::string& situacao_icms, const std::string& situacao_ipi,
                                     bool atualiza, const std::string& situacao_cofins,
                                     const std::string& situacao_pis);
    void VerificaSituacoes();
    // An edit's value when it was entered, by edit.
    std::map<rtl::TObject*, std::string> entrada_;
    std::string Texto(const char* campo) const;
    double CFOP_Old = 0;
    // The row's values as the show left them.
    std::vector<std::string> mostrado_;
};

extern TF_NotasEntradaDetalheItemDevolucao* F_NotasEntradaDetalheItemDevolucao;

namespace TextosItemNota {
inline constexpr const char* kCaptionDevolucao = "Detalhes Item Entrada - Devolução";
inline constexpr const char* kProdutoInexistente = "Produto inexistente !";
inline constexpr const char* kCfopInexistente = "CFOP inexistente !";
inline constexpr const char* kDevolucaoDentro =
    "Não pode utilizar este CFOP, pois não é de Dentro do Estado!";
inline constexpr const char* kDevolucaoExterior =
    "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
inline constexpr const char* kDevolucaoFora = "Não pode utilizar este CFOP, pois não é Fora do Estado!";
inline constexpr const char* kParametrizarCredito = "É necessário parametrizar a Base de Crédito e o Tipo de "
                                                    "Crédito no cadastro de Natureza de Operação, para "
                                                    "o CFOP ";
inline constexpr const char* kParametrizarCreditoFim = "! Por favor, verifique!";
} // namespace TextosItemNota
