#pragma once
// The supply-item form: one item of the open note, edited in place on the note form's item row. Its
// data-aware controls are bound to the note form's item source; the form owns only its lookups, lots and
// cost allocation.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "notes/FormItemSuprimento.h"
#include "notes/items/U_TributacaoEntrada.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaDetalhe;

class TF_NotasEntradaDetalheItem : public TF_DetailGrid2, public IFormItemSuprimento {
public:
    TF_NotasEntradaDetalheItem(rtl::TComponent* AOwner, TF_NotasEntradaDetalhe& nota);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItem"; }

    db::TQuery* Q_Unidade = nullptr;
    db::TQuery* Q_UndEquivalente = nullptr;
    db::TQuery* Q_FormatoICMSSTRetido = nullptr;
    db::TQuery* Q_NF_Item = nullptr;
    db::TQuery* Q_NF_Origem = nullptr;
    db::TQuery* Q_NF_Complementar = nullptr;
    db::TQuery* Q_LoteValidade = nullptr;
    db::TQuery* Q_TotalLote = nullptr;
    db::TQuery* Q_Objeto_Custo_Empenho = nullptr;
    db::TQuery* Q_Total_Custo = nullptr;
    db::TQuery* Q_BaseCreditoCFOP = nullptr;
    db::TQuery* qryDief = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TGroupBox* GroupBox4 = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr; // stock location
    vcl::TSpeedButton* b_almoxarifado = nullptr;
    vcl::TDBEdit* DBEdit8 = nullptr; // material
    vcl::TSpeedButton* b_fornecedor = nullptr;
    vcl::TPanel* pnlNotaSaida = nullptr;
    vcl::TPanel* pnlFabricante = nullptr;
    vcl::TDBEdit* edtNotaRemessa = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;
    vcl::TTabSheet* TabSheet2 = nullptr;
    vcl::TTabSheet* TabLoteValidade = nullptr;
    vcl::TLabel* Label45 = nullptr;
    vcl::TDBEdit* DBEdit19 = nullptr; // box quantity
    vcl::TDBEdit* DBEdit10 = nullptr; // purchase quantity
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    vcl::TDBEdit* DBEdit11 = nullptr; // stock quantity
    vcl::TDBLookupComboBox* DBLookupComboBox2 = nullptr;
    vcl::TDBEdit* DBEdit13 = nullptr; // unit value
    vcl::TDBEdit* DBEdit15 = nullptr; // discount value
    vcl::TDBEdit* DBEdit12 = nullptr; // discount percentage
    vcl::TDBEdit* DBEdit14 = nullptr; // merchandise value
    vcl::TDBEdit* DBEdit16 = nullptr; // IPI value
    vcl::TDBEdit* DBEdit17 = nullptr; // freight
    vcl::TDBEdit* DBEdit27 = nullptr;
    vcl::TDBEdit* DBEdit28 = nullptr;
    vcl::TDBEdit* DBEdit29 = nullptr;
    vcl::TDBEdit* DBEdit30 = nullptr;
    vcl::TLabel* Label56 = nullptr;
    vcl::TDBEdit* DBEdit31 = nullptr; // average unit cost
    vcl::TDBCheckBox* cbIcms = nullptr;
    vcl::TDBCheckBox* cbIpi = nullptr;
    vcl::TDBCheckBox* cbPis = nullptr;
    vcl::TDBCheckBox* cbCofins = nullptr;
    vcl::TDBCheckBox* CBICMSST = nullptr;
    vcl::TPageControl* PageControl2 = nullptr;
    vcl::TTabSheet* TabICMS = nullptr;
    vcl::TTabSheet* TabMonofasica = nullptr;
    vcl::TTabSheet* TabICMSST = nullptr;
    vcl::TTabSheet* TabIPI = nullptr;
    vcl::TTabSheet* TabPisCofins = nullptr;
    vcl::TTabSheet* TabISS = nullptr;
    vcl::TTabSheet* TabIVA = nullptr;
    vcl::TTabSheet* tbDifal = nullptr;
    vcl::TTabSheet* TabIBSCBS = nullptr;
    vcl::TPageControl* PageControl3 = nullptr;
    vcl::TTabSheet* TabIBSUF = nullptr;
    vcl::TDBEdit* DBEdit22 = nullptr; // CFOP
    vcl::TDBEdit* DBEdit23 = nullptr; // ICMS situation
    vcl::TDBEdit* DBEdit18 = nullptr; // ICMS rate
    vcl::TDBEdit* DBEdit5 = nullptr;  // ICMS value
    vcl::TDBEdit* DBEdit20 = nullptr; // ICMS reduction
    vcl::TDBEdit* DBEdit37 = nullptr; // internal ICMS rate
    vcl::TDBEdit* DBEdit21 = nullptr; // IPI rate
    vcl::TDBEdit* DBEdit48 = nullptr; // IPI value
    vcl::TDBEdit* DBEdit53 = nullptr; // PIS rate
    vcl::TDBEdit* DBEdit56 = nullptr; // PIS value
    vcl::TDBEdit* DBEdit54 = nullptr; // COFINS rate
    vcl::TDBEdit* DBEdit57 = nullptr; // COFINS value
    vcl::TDBText* DBText14 = nullptr; // credit base description
    vcl::TDBText* DBText15 = nullptr; // credit type description
    vcl::TDBEdit* DbEdtBaseCalculoAproveitamentoICMSST = nullptr;
    vcl::TDBEdit* DbEdtAliquotaAproveitamentoICMSST = nullptr;
    vcl::TDBEdit* DbEdtValorAproveitamentoICMSST = nullptr;
    vcl::TDBLookupComboBox* DBLCBFormatoICMSST = nullptr;
    vcl::TCheckBox* chkBasePauta = nullptr;
    vcl::TCheckBox* chkBaseSTPauta = nullptr;
    vcl::TDBCheckBox* chkPossuiContribuicao = nullptr;
    vcl::TDBRadioGroup* RdG_MotivoReducaoAdRem = nullptr;
    vcl::TDBEdit* edtBaseCalculoIBSCBS = nullptr;
    vcl::TDBCheckBox* chkLiberadoBaseIBSCBS = nullptr;
    vcl::TDBEdit* edtValorDifIBSUF = nullptr;
    vcl::TDBCheckBox* chkLiberadoDifIBSUF = nullptr;
    vcl::TDBEdit* edtValorIBSUF = nullptr;
    vcl::TDBCheckBox* chkLiberadoValorIBSUF = nullptr;
    vcl::TDBEdit* edtValorDifIBSMun = nullptr;
    vcl::TDBCheckBox* chkLiberadoDifIBSMun = nullptr;
    vcl::TDBEdit* edtValorIBSMun = nullptr;
    vcl::TDBCheckBox* chkLiberadoValorIBSMun = nullptr;
    vcl::TDBEdit* edtValorDifCBS = nullptr;
    vcl::TDBCheckBox* chkLiberadoDifCBS = nullptr;
    vcl::TDBEdit* edtValorCBS = nullptr;
    vcl::TDBCheckBox* chkLiberadoValorCBS = nullptr;
    vcl::TDBEdit* edtSitTribIBSCBS = nullptr;
    vcl::TDBEdit* edtClasTribIBSCBS = nullptr;
    vcl::TDBEdit* edtTipoServico = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr; // cost allocation
    vcl::TSpeedButton* b_ModificaLote = nullptr;

    // False at show and whenever a lot row is modified; the lot-row checks apply while it is false.
    bool ClickAdiciona = false;

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void FormDestroy(rtl::TObject* Sender);
    void Verifica_Rateio();

    double Redonda(int casasDecimais, double VR);
    double RedondaValores(uint8_t Casas, double Vr);
    void Valor_Total_Item(rtl::TObject* Sender);
    void Valor_Total(rtl::TObject* Sender);
    void Valor_Unitario_Item(rtl::TObject* Sender);
    void Valor_Unitario(rtl::TObject* Sender);

    // Field handlers.
    void DBEdit10Exit(rtl::TObject* Sender); // purchase quantity and purchase unit
    void DBEdit11Exit(rtl::TObject* Sender); // stock quantity
    void DBEdit8Exit(rtl::TObject* Sender);  // material
    void Edit1Exit(rtl::TObject* Sender);    // manufacturer's code
    void DBEdit6Exit(rtl::TObject* Sender);  // stock location
    void edtNotaRemessaExit(rtl::TObject* Sender);
    void edtTipoServicoExit(rtl::TObject* Sender);
    void edtSitTribIBSCBSExit(rtl::TObject* Sender);
    void edtClasTribIBSCBSExit(rtl::TObject* Sender);
    void DescontoMercadoriaExit(rtl::TObject* Sender); // DBEdit12, DBEdit14
    void ValorItemExit(rtl::TObject* Sender);          // DBEdit13, DBEdit15
    void ValorTotalExit(rtl::TObject* Sender);         // DBEdit16, DBEdit17
    void EstoqueExit(rtl::TObject* Sender);            // DBEdit27 to DBEdit30
    void DBEdit12Enter(rtl::TObject* Sender);
    void DBEdit14Enter(rtl::TObject* Sender);

    // Refuses an ICMS situation change across single-phase kinds; ends the action silently.
    void VerificaTrocaSituacaoMonofasica();

    // IFormItemSuprimento
    vcl::TCustomForm& Form() override { return *this; }
    void AlteraItem(db::TSQLDataSet* itens) override;
    bool AplicacaoDireta() override { return CheckBox1->Checked(); }
    void MostraCodigoFabricante(const std::string& codigo) override { Edit1->Text = codigo; }
    double TotalLote(const rtl::Variant& sequencialItem) override;

private:
    db::TSQLDataSet* Item() const { return MainTable; }
    db::TDataSet* Nota() const;
    rtl::Variant Campo(const char* nome) const;
    double Numero(const char* nome) const;
    rtl::Variant CampoNota(const char* nome) const;
    void EditaItem();
    void CorreRegrasReforma();
    void MostraItem(rtl::TObject* Sender);
    void ReabreUnidades();
    void FocaPrimeiroCampo();
    double ProdutoDoMaterial(const rtl::Variant& material);

    TF_NotasEntradaDetalhe& nota_;
    double Qtde_Old = 0;
    double Qtde_Conv = 0;
    double valor_total_Old = 0, valor_total_New = 0;
    double desconto_Old = 0, desconto_New = 0;
    double qtde_caixas_Old = 0, qtde_caixas_New = 0;
    double base_Old = 0, base_New = 0;
    double aliq_Old = 0, aliq_New = 0;
    double aliq_red_Old = 0, aliq_red_New = 0;
    std::string sit_trib_Old, sit_trib_New;
    std::string sitTribIPIOld, sitTribIPINew;
    std::string sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
    double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0;
    double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
    double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
    double vBase_IBSCBS_old = 0, vBase_IBSCBS_new = 0;
    double vDifIBSUF_old = 0, vDifIBSUF_new = 0;
    double vValorIBSUF_old = 0, vValorIBSUF_new = 0;
    double vDifIBSMun_old = 0, vDifIBSMun_new = 0;
    double vValorIBSMun_old = 0, vValorIBSMun_new = 0;
    double vDifCBS_old = 0, vDifCBS_new = 0;
    double vValorCBS_old = 0, vValorCBS_new = 0;
    double qBCMonoReten_Old = 0, qBCMonoReten_New = 0;
    double adRemICMSReten_Old = 0, adRemICMSReten_New = 0;
    double vICMSMonoReten_Old = 0, vICMSMonoReten_New = 0;
    double qBCMonoRet_Old = 0, qBCMonoRet_New = 0;
    double adRemICMSRet_Old = 0, adRemICMSRet_New = 0;
    double vICMSMonoRet_Old = 0, vICMSMonoRet_New = 0;
    double PercentualDestino_Old = 0, PercentualDestino_New = 0;
    int V_CodigoTipoTributacao = -1;
    bool V_TributacaoMonofasica = false;
    bool Old_SituacaoTributariaIcms_015 = false;
    int LoteValidadeCompra = 0;
    int plano_contas_unificado = 0;
    bool v_liberado_executar_calculo_reforma = false;
    bool vValidarConfiguracaoReforma = false;
};

extern TF_NotasEntradaDetalheItem* F_NotasEntradaDetalheItem;

// The item forms' classes and resources for the form reader, and the supply-item form for the note form.
void RegisterItemsClasses();

namespace TextosNotasEntradaDetalheItem {
inline constexpr const char* kCaption = "Detalhes Item Entrada - Suprimentos";
inline constexpr const char* kRetencaoSemTipos =
    "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!";
inline constexpr const char* kLoteDivergente = "Quantidade da Nota divergente da Quantidade do Lote!";
inline constexpr const char* kQuantidadeEstoque = "Quantidade de estoque deve ser maior que ZERO !";
inline constexpr const char* kFabricanteNaoCadastrado = "Código Material Fornecedor não Cadastrado !";
inline constexpr const char* kAlmoxarifado = "Almoxarifado não cadastrado ou inativo no Sistema !";
inline constexpr const char* kNotaRemessa = "Atenção! Nota Remessa não localizada. Por favor verifique.";
inline constexpr const char* kMonofasicaParaOutra = "Não é possível gravar! A Situação Tributária de ICMS "
                                                    "deste item é de Tributação Monofásica e não pode ser "
                                                    "modificada para outra que não seja do mesmo tipo!";
inline constexpr const char* kOutraParaMonofasica =
    "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não "
    "pode ser "
    "modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação "
    "tributária do "
    "mesmo tipo.";
inline constexpr const char* kTroca015 =
    "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.";
inline constexpr const char* kSitIbsCbsNaoEncontrada = "Situação Tributária IBS/CBS não encontrada!";
inline constexpr const char* kClassIbsCbsNaoEncontrada = "Classificação Tributária IBS/CBS não encontrada!";
inline constexpr const char* kContaContabil = "Conta Contábil";
inline constexpr const char* kEmpenho = "Empenho";
} // namespace TextosNotasEntradaDetalheItem
