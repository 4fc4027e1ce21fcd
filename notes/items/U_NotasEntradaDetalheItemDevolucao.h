#pragma once
// The customer-return item form: a product a customer gave back, with its quantity, weight, value, freight
// and insurance, its fiscal operation and PIS/COFINS credits, and its taxes recomputed from the returned
// sale's pricing. It never adds a row, and its IBS/CBS page only shows the release boxes.
#include <map>
#include <string>

#include "notes/items/DevolucaoImpostos.h"
#include "notes/items/U_ItemNotaComum.h"
#include "platform/vcl/ExtCtrls.h"

class TF_NotasEntradaDetalheItemDevolucao : public TF_ItemNotaComum {
public:
    TF_NotasEntradaDetalheItemDevolucao(rtl::TComponent* AOwner, TF_NotasEntradaDetalhe& nota);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItemDevolucao"; }

    db::TQuery* Q_BaseCreditoCFOP = nullptr;
    db::TQuery* Q_AliquotaPisCofins = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr; // product
    vcl::TSpeedButton* b_produto = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr; // quantity
    vcl::TDBEdit* DBEdit2 = nullptr; // weight
    vcl::TDBEdit* DBEdit4 = nullptr; // unit value
    vcl::TDBEdit* DBEdit7 = nullptr; // unit
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TDBEdit* DBEditCFOP = nullptr;
    vcl::TSpeedButton* btn_cfop = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr; // NCM
    vcl::TDBEdit* DBEditSeguro = nullptr;
    vcl::TDBEdit* DBEditFrete = nullptr;
    vcl::TTabSheet* tbsICMS = nullptr;
    vcl::TDBEdit* DBEdtSTributariaICMS = nullptr;
    vcl::TSpeedButton* btn_STributaria = nullptr;
    vcl::TDBEdit* DBEdtAliquotaICMS = nullptr;
    vcl::TDBEdit* DBEdtReducaoICMS = nullptr;
    vcl::TDBEdit* DBEdtBCICMS = nullptr;
    vcl::TDBEdit* DBEdtValorICMS = nullptr;
    vcl::TDBEdit* edtIcmsDiferido = nullptr;
    vcl::TTabSheet* tbsICMSST = nullptr;
    vcl::TDBEdit* DBEdtBCICMSST = nullptr;
    vcl::TDBEdit* DBEdtAliquotaICMSST = nullptr;
    vcl::TDBEdit* DBEdtReducaoICMSST = nullptr;
    vcl::TDBEdit* DBEdtValorICMSST = nullptr;
    vcl::TTabSheet* tbsIPI = nullptr;
    vcl::TDBEdit* DBEditSTributariaIPI = nullptr;
    vcl::TSpeedButton* Btn_STributariaIPI = nullptr;
    vcl::TDBEdit* DBEdtAliquotaIPI = nullptr;
    vcl::TDBEdit* DBEdtBCIPI = nullptr;
    vcl::TDBEdit* DBEdtValorImpostoIPI = nullptr;
    vcl::TTabSheet* tbsPisCofins = nullptr;
    vcl::TDBEdit* DBEdit49 = nullptr;
    vcl::TSpeedButton* b_base_credito = nullptr;
    vcl::TDBEdit* DBEdit50 = nullptr;
    vcl::TSpeedButton* b_tipo_credito = nullptr;
    vcl::TDBEdit* DBEdit51 = nullptr;
    vcl::TSpeedButton* b_sit_pis_cofins = nullptr;
    vcl::TDBEdit* DBEdit52 = nullptr;
    vcl::TDBEdit* DBEdit53 = nullptr;
    vcl::TDBEdit* DBEdit56 = nullptr;
    vcl::TDBEdit* DBEdit54 = nullptr;
    vcl::TDBEdit* DBEdit57 = nullptr;

    // Read at every show; only the line of business enters the computation.
    std::string calculoFaturamento;
    std::string ramoAtividade;
    double tabelaPauta = 0;
    double recupera_ipi = 0;

    void FormShow(rtl::TObject* Sender);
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
