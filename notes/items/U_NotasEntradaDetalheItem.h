#pragma once
// The supply-item form: one item of the open note, edited in place on the note form's item row. Its
// data-aware controls are bound to the note form's item source; the form owns only its lookups, lots and
// cost allocation.
#include <map>
#include <string>

#include "forms/notes/items/U_NotasEntradaDetalheItem.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "notes/FormItemSuprimento.h"
#include "notes/itemrules/LiberacaoIBSCBS.h"
#include "notes/itemrules/TributacaoItem.h"
#include "notes/itemrules/TributacaoMonofasica.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class INotaEntrada;
class TObjetoCustoItem;
class TPesquisasItem;

class TF_NotasEntradaDetalheItem : public TF_DetailGrid2,
                                   public IFormItemSuprimento,
                                   public TF_NotasEntradaDetalheItem_Components {
public:
    TF_NotasEntradaDetalheItem(rtl::TComponent* AOwner, INotaEntrada& nota);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItem"; }

    // Tax situation, CFOP and credit codes.
    // Tax values and their release boxes.
    // DIFAL tab.

    // False at show and whenever a lot row is modified; the lot-row checks apply while it is false.
    bool ClickAdiciona = false;

    // The cost allocation tab with its row dialog, and the material, stock-location and shipment-note
    // lookups.
    TObjetoCustoItem* ObjetoCusto = nullptr;
    TPesquisasItem* Pesquisas = nullptr;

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

    // Field enabling by tax situation.
    void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                           const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                           bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                           bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                           bool atualiza_valor_cofins, bool atualiza_valor_iss,
                           bool atualiza_valor_desoneracao);
    void DBEdit37Enter(rtl::TObject* Sender);
    void DBEdit38Enter(rtl::TObject* Sender);
    void DBEdit21Enter(rtl::TObject* Sender);
    void DBEdit47Enter(rtl::TObject* Sender);
    void DBEdit52Enter(rtl::TObject* Sender);
    void DBEdit53Enter(rtl::TObject* Sender);
    void DBEdit54Enter(rtl::TObject* Sender);
    void DBEdit58Enter(rtl::TObject* Sender);
    void DBEdit59Enter(rtl::TObject* Sender);

    // Relief, DIFAL and PIS/COFINS bases.
    void btnCalculoDifalClick(rtl::TObject* Sender);
    void tbDifalShow(rtl::TObject* Sender);
    void DBEdit37Exit(rtl::TObject* Sender);

    // Release boxes and the IBS/CBS re-check.
    void chkLiberadoICMSClick(rtl::TObject* Sender);
    void chkliberadifaliqClick(rtl::TObject* Sender);
    void CkB_Libera_qBCMonoRetenClick(rtl::TObject* Sender);
    void chkLiberadoBaseIBSCBSClick(rtl::TObject* Sender);
    void btnClasTribIBSCBSClick(rtl::TObject* Sender);
    void prc_liberadoIBSCBS(rtl::TObject* Sender, bool pSetFocus, bool pRealizaValidacoes);

    // Tax situation, CFOP and credit code fields.
    void DBEdit23Enter(rtl::TObject* Sender);
    void DBEdit23Exit(rtl::TObject* Sender);
    void DBEdit22Enter(rtl::TObject* Sender);
    void DBEdit22Exit(rtl::TObject* Sender);
    void DBEdit38Exit(rtl::TObject* Sender);
    void DBEdit49Exit(rtl::TObject* Sender);
    void DBEdit50Exit(rtl::TObject* Sender);
    void DBEdit51Enter(rtl::TObject* Sender);
    void DBEdit51Exit(rtl::TObject* Sender);
    void b_STributariaClick(rtl::TObject* Sender);
    void b_cfopClick(rtl::TObject* Sender);
    void SpeedButton11Click(rtl::TObject* Sender);
    void b_base_creditoClick(rtl::TObject* Sender);
    void b_tipo_creditoClick(rtl::TObject* Sender);
    void b_sit_pis_cofinsClick(rtl::TObject* Sender);
    void configurarDief(const std::string& p_operacao, const std::string& p_localOperacao,
                        double p_valorImposto);

    // Values typed by hand.
    void DBEdit4Enter(rtl::TObject* Sender);
    void DBEdit4Exit(rtl::TObject* Sender);
    void Edt_AliquotaEstadoOrigemEnter(rtl::TObject* Sender);
    void Edt_AliquotaEstadoOrigemExit(rtl::TObject* Sender);
    void ValoresIBSCBSEnter(rtl::TObject* Sender);
    void ValoresIBSCBSExit(rtl::TObject* Sender);
    void edtIcmsDiferidoExit(rtl::TObject* Sender);

    // Single-phase fuel ICMS.
    void BEdt_qBCMonoRetenEnter(rtl::TObject* Sender);
    void BEdt_qBCMonoRetenExit(rtl::TObject* Sender);
    void BEdt_adRemICMSRetenEnter(rtl::TObject* Sender);
    void BEdt_adRemICMSRetenExit(rtl::TObject* Sender);
    // The retained-earlier, destination and value edits of the single-phase tab.
    void ValoresMonofasicosEnter(rtl::TObject* Sender);
    void ValoresMonofasicosExit(rtl::TObject* Sender);

    // Tax value edits and credit boxes.
    void DBEdit18Enter(rtl::TObject* Sender);
    void DBEdit18Exit(rtl::TObject* Sender);
    void DBEdit20Enter(rtl::TObject* Sender);
    void DBEdit20Exit(rtl::TObject* Sender);
    void DBEdit25Enter(rtl::TObject* Sender);
    void DBEdit25Exit(rtl::TObject* Sender);
    void DBEdit21Exit(rtl::TObject* Sender);
    void DBEdit47Exit(rtl::TObject* Sender);
    void DBEdit52Exit(rtl::TObject* Sender);
    void DBEdit53Exit(rtl::TObject* Sender);
    void DBEdit54Exit(rtl::TObject* Sender);
    void DBEdit58Exit(rtl::TObject* Sender);
    void DBEdit59Exit(rtl::TObject* Sender);
    void DBEdit19Enter(rtl::TObject* Sender);
    void DBEdit19Exit(rtl::TObject* Sender);
    void cbIcmsClick(rtl::TObject* Sender);                        // the six credit boxes
    void DbEdtValorAproveitamentoICMSSTExit(rtl::TObject* Sender); // both ICMS ST value edits
    void DBLCBFormatoICMSSTCloseUp(rtl::TObject* Sender);
    void DBEditbasedifExit(rtl::TObject* Sender);
    void DBEdit45Exit(rtl::TObject* Sender);
    void DBEdit5Change(rtl::TObject* Sender);
    void DBEdit5Exit(rtl::TObject* Sender);
    void DBLookupComboBox2Exit(rtl::TObject* Sender);

    // IVA tab.
    void B_RubroClick(rtl::TObject* Sender);
    void DBEditRubroKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEditRubroEnter(rtl::TObject* Sender);
    void DBEditRubroExit(rtl::TObject* Sender);
    void DBEditBaseIVAEnter(rtl::TObject* Sender);
    void DBEditBaseIVAExit(rtl::TObject* Sender);
    void DBEditAliquotaIVAEnter(rtl::TObject* Sender);
    void DBEditAliquotaIVAExit(rtl::TObject* Sender);
    void DBEditImpostoIVAExit(rtl::TObject* Sender);

    void PageControl1Change(rtl::TObject* Sender);
    void b_ModificaLoteClick(rtl::TObject* Sender);
    void DBGrid2ColExit(rtl::TObject* Sender);
    void Q_LoteValidadeBeforePost(db::TDataSet* DataSet);
    void Q_LoteValidadeAfterPost(db::TDataSet* DataSet);
    void Q_LoteValidadeAfterOpen(db::TDataSet* DataSet);
    void Q_TotalLoteAfterOpen(db::TDataSet* DataSet);
    // The material lookup's cell painter: blocked materials in red. Attach it with AnexaCorGridPesquisa,
    // which starts a new showing: each material is asked once per showing.
    void CorGridPesquisa(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol, vcl::TColumn* Column,
                         vcl::TGridDrawState State);
    void AnexaCorGridPesquisa(vcl::TDBGrid* grid, bool anexa);
    void btnTipoImpostoClick(rtl::TObject* Sender);
    void btnTipoServicoClick(rtl::TObject* Sender);
    void btnSitTribIBSCBSClick(rtl::TObject* Sender);
    void edtTipoImpostoExit(rtl::TObject* Sender);
    void PrevidenciaBaseExit(rtl::TObject* Sender);    // bases and rates
    void PrevidenciaApuradaExit(rtl::TObject* Sender); // assessed retentions
    void chkPossuiContribuicaoClick(rtl::TObject* Sender);
    void chkLiberaRetencaoPrincipalClick(rtl::TObject* Sender);
    void chkLiberaRetencaoAdicionalClick(rtl::TObject* Sender);
    void lblPrevProcessoPrincipalClick(rtl::TObject* Sender);
    void lblPrevProcessoAdicionalClick(rtl::TObject* Sender);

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
    double NumeroNota(const char* nome) const;
    rtl::Variant FornecedorNota() const;
    void BindTaxFields();
    DeducaoPisCofins DeducoesPisCofins() const;
    void EditaItem();
    void CorreRegrasReforma();
    void MostraItem(rtl::TObject* Sender);
    void ReabreUnidades();
    void FocaPrimeiroCampo();
    double ProdutoDoMaterial(const rtl::Variant& material);

    void HabilitaCamposMonofasicos(const std::string& codigo);
    void PosicionaPainelNotaRemessa();
    void CalculaDesoneracao();
    void DeduzIcmsBasePisCofins(double ValorMercadoria, double ValorDespesa, double ValorDesconto,
                                double ValorAcrescimo);
    void VerificaDiferencialItem();
    void CalculaDiferencialItem();
    void CalculaPartilhaDifal();
    void HabilitaAbaDifal();
    void HabilitaIcmsDestacado(int tipo);
    void HabilitaDesoneracao(vcl::TDBEdit* EdtAliquota, vcl::TDBEdit* EdtValor, double PossuiRegimeEspecial);
    void CalculaDiferencialAliquota();
    void LimpaLiberacoesIBSCBS(vcl::TCustomCheckBox* caixa);
    std::string OperacaoSTDiefPadrao();
    // The three situation codes of the row and the flags by name.
    void VerificaSituacaoItem(const FlagsSituacao& flags);
    // Unticks a release box, or runs its handler when it is unticked already: the handler runs once.
    void DesmarcaLiberacao(vcl::TDBCheckBox* caixa);
    bool ClicadoPeloUsuario(const rtl::TObject* caixa);
    CaixasIBSCBS CaixasReforma() const;
    EntradaIBSCBS EntradaReforma() const;
    std::string FormaCalculoDifalItem();
    // Columns read into a row of the tax formulas, and back.
    LinhaItem LeLinha() const;
    void GravaLinha(const LinhaItem& linha);
    // Writes a column only when its value changes.
    void Define(const std::string& coluna, const rtl::Variant& valor);
    void MarcaCredito(vcl::TDBCheckBox* caixa, bool marcado);

    // ---- Lots, social-security retention and the auxiliary lookups.
    void BindRetencaoLotes();
    void MostraPrevidencia();
    void GeraLotes();
    void CalculaPrevidencia();
    void TotalizaPrevidencia();
    void AbreProcessosItem(bool adicional, const std::string& campo, double item, double empresa);
    void HabilitaPrevidencia(bool Habilita);
    void LiberaRetencao(vcl::TDBCheckBox* caixa, vcl::TDBEdit* edit);
    double QuantidadeUnidadeTributavel(double material);
    bool LotesDoItem();
    std::map<std::string, bool> bloqueados_; // by material code, for the current showing
    const vcl::TDBGrid* gradeBloqueados_ = nullptr;
    rtl::Variant ultimoCodigo_; // the last painted row's material and its answer
    bool ultimoBloqueado_ = false;
    void NovaExibicaoBloqueados(const vcl::TDBGrid* grade);
    bool movendoLote_ = false;

    INotaEntrada& nota_;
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
    int V_Codigo_TipoTributacao = 0;
    int V_Diferimento = 0;
    int V_CodigoTipoReducao = 0;
    std::string V_CodigoSituacaoTributaria;
    double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;
    double aliq_IPI_Old = 0, base_ipi_old = 0, base_pis_cofins_old = 0, aliq_pis_old = 0, aliq_cofins_old = 0;
    double base_iss_old = 0, aliq_iss_old = 0;
    double Cfop_Old = 0;

    // Single-phase fuel, tax value edits and the IVA tab.
    void BindValueFields();
    void ConfiguraTributacaoMonofasica(bool produto);
    void RotulosTributacaoMonofasica(bool m);
    void CarregaAliquotasMonofasicas();
    void CalculaTributacaoMonofasica();
    bool ProdutoMonofasico();
    void AtualizaIcmsDestacado();
    // The rate and base exits: a changed value unticks the boxes; then the field enabling with the flags.
    bool SaidaValorTributo(const char* coluna, double old, std::initializer_list<vcl::TDBCheckBox*> caixas,
                           const std::function<void(FlagsSituacao&)>& flags);
    // Ticks PIS(-) and COFINS(-) by the item's PIS/COFINS situation; false when it has no row.
    bool CreditosPorSituacaoPisCofins(bool desabilita);
    bool atualizandoIcmsDestacado_ = false;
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
inline constexpr const char* kReprocessaBase =
    "Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS e Valor Imposto! "
    "Deseja reprocessar o valor destes campos? ";
inline constexpr const char* kRecalculaDifal =
    "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.";
inline constexpr const char* kSituacaoInvalida = "Informe uma situação tributária válida";
inline constexpr const char* kCfopInexistente = "CFOP inexistente !";
inline constexpr const char* kCfopDentro = "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!";
inline constexpr const char* kCfopExportacao =
    "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
inline constexpr const char* kCfopFora = "Não pode utilizar esta CFOP, pois não é Fora do Estado!";
inline constexpr const char* kCreditoCfopInicio = "É necessário parametrizar a Base de Crédito e o Tipo de "
                                                  "Crédito no cadastro de Natureza de Operação, para o "
                                                  "CFOP ";
inline constexpr const char* kCreditoCfopFim = "! Por favor, verifique!";
inline constexpr const char* kSituacaoIbsCbsNaoInformada = "A Situação Tributária não foi informada.";
inline constexpr const char* kEmpenho = "Empenho";
inline constexpr const char* kTipoImpostoNaoEncontrado = "Código tipo imposto informado não foi encontrado.\r"
                                                         " Verifique o cadastro de Tipo Imposto!";
} // namespace TextosNotasEntradaDetalheItem
