#include "notes/items/U_NotasEntradaDetalheItem.h"

#include "frame/FrameClasses.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "notes/items/ItemValores.h"
#include "notes/items/U_ItemNotaComum.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;
namespace T = TextosNotasEntradaDetalheItem;

TF_NotasEntradaDetalheItem* F_NotasEntradaDetalheItem = nullptr;

namespace {

constexpr const char* kResource = "notes/items/U_NotasEntradaDetalheItem.dfm";

bool Editando(const db::TDataSet* d) {
    return d && (d->State() == db::dsEdit || d->State() == db::dsInsert);
}

bool Monofasica(const std::string& cst) {
    return cst == "002" || cst == "015" || cst == "053" || cst == "061";
}

double Zero(const Variant& v) {
    return v.IsNull() ? 0 : v.AsFloat();
}

void Reabre(db::TQuery* q, std::initializer_list<std::pair<const char*, Variant>> params) {
    q->Close();
    for (const auto& [nome, valor] : params)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
}

std::unique_ptr<db::TQuery> Consulta(const std::string& sql) {
    return NovaConsulta({sql});
}

} // namespace

TF_NotasEntradaDetalheItem::TF_NotasEntradaDetalheItem(rtl::TComponent* AOwner, TF_NotasEntradaDetalhe& nota)
    : TF_DetailGrid2(AOwner), nota_(nota) {
    ReadFormResource(*this, kResource,
                     {{"Q_Unidade", Q_Unidade},
                      {"Q_UndEquivalente", Q_UndEquivalente},
                      {"Q_FormatoICMSSTRetido", Q_FormatoICMSSTRetido},
                      {"Q_NF_Item", Q_NF_Item},
                      {"Q_NF_Origem", Q_NF_Origem},
                      {"Q_NF_Complementar", Q_NF_Complementar},
                      {"Q_LoteValidade", Q_LoteValidade},
                      {"Q_TotalLote", Q_TotalLote},
                      {"Q_Objeto_Custo_Empenho", Q_Objeto_Custo_Empenho},
                      {"Q_Total_Custo", Q_Total_Custo},
                      {"Q_BaseCreditoCFOP", Q_BaseCreditoCFOP},
                      {"qryDief", qryDief},
                      {"Panel1", Panel1},
                      {"Panel5", Panel5},
                      {"GroupBox1", GroupBox1},
                      {"GroupBox4", GroupBox4},
                      {"DBEdit6", DBEdit6},
                      {"b_almoxarifado", b_almoxarifado},
                      {"DBEdit8", DBEdit8},
                      {"b_fornecedor", b_fornecedor},
                      {"pnlNotaSaida", pnlNotaSaida},
                      {"pnlFabricante", pnlFabricante},
                      {"edtNotaRemessa", edtNotaRemessa},
                      {"Edit1", Edit1},
                      {"CheckBox1", CheckBox1},
                      {"PageControl1", PageControl1},
                      {"TabSheet1", TabSheet1},
                      {"TabSheet2", TabSheet2},
                      {"TabLoteValidade", TabLoteValidade},
                      {"Label45", Label45},
                      {"DBEdit19", DBEdit19},
                      {"DBEdit10", DBEdit10},
                      {"DBLookupComboBox1", DBLookupComboBox1},
                      {"DBEdit11", DBEdit11},
                      {"DBLookupComboBox2", DBLookupComboBox2},
                      {"DBEdit13", DBEdit13},
                      {"DBEdit15", DBEdit15},
                      {"DBEdit12", DBEdit12},
                      {"DBEdit14", DBEdit14},
                      {"DBEdit16", DBEdit16},
                      {"DBEdit17", DBEdit17},
                      {"DBEdit27", DBEdit27},
                      {"DBEdit28", DBEdit28},
                      {"DBEdit29", DBEdit29},
                      {"DBEdit30", DBEdit30},
                      {"Label56", Label56},
                      {"DBEdit31", DBEdit31},
                      {"cbIcms", cbIcms},
                      {"cbIpi", cbIpi},
                      {"cbPis", cbPis},
                      {"cbCofins", cbCofins},
                      {"CBICMSST", CBICMSST},
                      {"PageControl2", PageControl2},
                      {"TabICMS", TabICMS},
                      {"TabMonofasica", TabMonofasica},
                      {"TabICMSST", TabICMSST},
                      {"TabIPI", TabIPI},
                      {"TabPisCofins", TabPisCofins},
                      {"TabISS", TabISS},
                      {"TabIVA", TabIVA},
                      {"tbDifal", tbDifal},
                      {"TabIBSCBS", TabIBSCBS},
                      {"PageControl3", PageControl3},
                      {"TabIBSUF", TabIBSUF},
                      {"DBEdit22", DBEdit22},
                      {"DBEdit23", DBEdit23},
                      {"DBEdit18", DBEdit18},
                      {"DBEdit5", DBEdit5},
                      {"DBEdit20", DBEdit20},
                      {"DBEdit37", DBEdit37},
                      {"DBEdit21", DBEdit21},
                      {"DBEdit48", DBEdit48},
                      {"DBEdit53", DBEdit53},
                      {"DBEdit56", DBEdit56},
                      {"DBEdit54", DBEdit54},
                      {"DBEdit57", DBEdit57},
                      {"DBText14", DBText14},
                      {"DBText15", DBText15},
                      {"DbEdtBaseCalculoAproveitamentoICMSST", DbEdtBaseCalculoAproveitamentoICMSST},
                      {"DbEdtAliquotaAproveitamentoICMSST", DbEdtAliquotaAproveitamentoICMSST},
                      {"DbEdtValorAproveitamentoICMSST", DbEdtValorAproveitamentoICMSST},
                      {"DBLCBFormatoICMSST", DBLCBFormatoICMSST},
                      {"chkBasePauta", chkBasePauta},
                      {"chkBaseSTPauta", chkBaseSTPauta},
                      {"chkPossuiContribuicao", chkPossuiContribuicao},
                      {"RdG_MotivoReducaoAdRem", RdG_MotivoReducaoAdRem},
                      {"edtBaseCalculoIBSCBS", edtBaseCalculoIBSCBS},
                      {"chkLiberadoBaseIBSCBS", chkLiberadoBaseIBSCBS},
                      {"edtValorDifIBSUF", edtValorDifIBSUF},
                      {"chkLiberadoDifIBSUF", chkLiberadoDifIBSUF},
                      {"edtValorIBSUF", edtValorIBSUF},
                      {"chkLiberadoValorIBSUF", chkLiberadoValorIBSUF},
                      {"edtValorDifIBSMun", edtValorDifIBSMun},
                      {"chkLiberadoDifIBSMun", chkLiberadoDifIBSMun},
                      {"edtValorIBSMun", edtValorIBSMun},
                      {"chkLiberadoValorIBSMun", chkLiberadoValorIBSMun},
                      {"edtValorDifCBS", edtValorDifCBS},
                      {"chkLiberadoDifCBS", chkLiberadoDifCBS},
                      {"edtValorCBS", edtValorCBS},
                      {"chkLiberadoValorCBS", chkLiberadoValorCBS},
                      {"edtSitTribIBSCBS", edtSitTribIBSCBS},
                      {"edtClasTribIBSCBS", edtClasTribIBSCBS},
                      {"edtTipoServico", edtTipoServico},
                      {"DBGrid1", DBGrid1},
                      {"b_ModificaLote", b_ModificaLote}});
    // The ad-rem reduction reasons as stored: 9 when there is none.
    RdG_MotivoReducaoAdRem->Values->SetText("1\n2\n9");
    // Every data-aware control of the item edits the note form's item row.
    for (rtl::TComponent* c : Components())
        if (auto* d = dynamic_cast<TDataAware*>(c); d && !d->DataSource() && !d->DataField().empty())
            d->DataSource = nota.DS_Item_Entrada;

    OnCreate = std::bind_front(&TF_NotasEntradaDetalheItem::FormCreate, this);
    OnShow = std::bind_front(&TF_NotasEntradaDetalheItem::FormShow, this);
    OnClose = std::bind_front(&TF_NotasEntradaDetalheItem::FormClose, this);
    OnDestroy = std::bind_front(&TF_NotasEntradaDetalheItem::FormDestroy, this);
    B_Grava->OnClick = std::bind_front(&TF_NotasEntradaDetalheItem::B_GravaClick, this);
    // The form never adds an item.
    B_Novo->OnClick = nullptr;
    Novo1->OnClick = nullptr;
    DBEdit10->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::DBEdit10Exit, this);
    DBLookupComboBox1->OnCloseUp = std::bind_front(&TF_NotasEntradaDetalheItem::DBEdit10Exit, this);
    DBEdit11->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::DBEdit11Exit, this);
    DBEdit8->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::DBEdit8Exit, this);
    Edit1->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::Edit1Exit, this);
    DBEdit6->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::DBEdit6Exit, this);
    edtNotaRemessa->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::edtNotaRemessaExit, this);
    edtTipoServico->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::edtTipoServicoExit, this);
    edtSitTribIBSCBS->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::edtSitTribIBSCBSExit, this);
    edtClasTribIBSCBS->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::edtClasTribIBSCBSExit, this);
    DBEdit12->OnEnter = std::bind_front(&TF_NotasEntradaDetalheItem::DBEdit12Enter, this);
    DBEdit14->OnEnter = std::bind_front(&TF_NotasEntradaDetalheItem::DBEdit14Enter, this);
    for (TDBEdit* e : {DBEdit12, DBEdit14})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::DescontoMercadoriaExit, this);
    for (TDBEdit* e : {DBEdit13, DBEdit15})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::ValorItemExit, this);
    for (TDBEdit* e : {DBEdit16, DBEdit17})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::ValorTotalExit, this);
    for (TDBEdit* e : {DBEdit27, DBEdit28, DBEdit29, DBEdit30})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::EstoqueExit, this);
}

void TF_NotasEntradaDetalheItem::FormCreate(rtl::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
}

void TF_NotasEntradaDetalheItem::FormDestroy(rtl::TObject*) {}

void TF_NotasEntradaDetalheItem::AlteraItem(db::TSQLDataSet* itens) {
    AlteraRegistro(itens);
}

db::TDataSet* TF_NotasEntradaDetalheItem::Nota() const {
    return nota_.MainTable;
}

Variant TF_NotasEntradaDetalheItem::Campo(const char* nome) const {
    return Item()->FieldByName(nome)->Value();
}

double TF_NotasEntradaDetalheItem::Numero(const char* nome) const {
    return Zero(Campo(nome));
}

Variant TF_NotasEntradaDetalheItem::CampoNota(const char* nome) const {
    db::TDataSet* n = Nota();
    return n ? n->FieldByName(nome)->Value() : Variant();
}

void TF_NotasEntradaDetalheItem::EditaItem() {
    if (!Editando(Item()))
        Item()->Edit();
}

double TF_NotasEntradaDetalheItem::Redonda(int casasDecimais, double VR) {
    return ::Redonda(casasDecimais, VR);
}

double TF_NotasEntradaDetalheItem::RedondaValores(uint8_t Casas, double Vr) {
    return ::RedondaValores(Casas, Vr);
}

void TF_NotasEntradaDetalheItem::ReabreUnidades() {
    const Variant material = Campo("CODIGO_MATERIAL");
    Reabre(Q_Unidade, {{"material", material}});
    Reabre(Q_UndEquivalente, {{"CODIGO_MATERIAL", material}});
}

void TF_NotasEntradaDetalheItem::FocaPrimeiroCampo() {
    TWinControl* c = DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit10;
    if (c->CanFocus())
        c->SetFocus();
}

void TF_NotasEntradaDetalheItem::FormShow(rtl::TObject* Sender) {
    // The reform's rule check runs however the show ended.
    try {
        MostraItem(Sender);
    } catch (...) {
        v_liberado_executar_calculo_reforma = true;
        CorreRegrasReforma();
        throw;
    }
    v_liberado_executar_calculo_reforma = true;
    CorreRegrasReforma();
}

void TF_NotasEntradaDetalheItem::MostraItem(rtl::TObject* Sender) {
    v_liberado_executar_calculo_reforma = false;
    vValidarConfiguracaoReforma = true;

    const std::string cst = rtl::Trim(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    V_TributacaoMonofasica = Monofasica(cst);
    Old_SituacaoTributariaIcms_015 = cst == "015";
    TabSheet1->Enabled = true;
    PageControl1->ActivePage = TabSheet1;
    Q_FormatoICMSSTRetido->Close();
    Q_FormatoICMSSTRetido->Open();

    const bool inserindo = Item()->State() == db::dsInsert;
    DBEdit8->Enabled = true;
    if (!inserindo) {
        DBEdit6->Enabled = false;
        DBEdit6->Color = clMenu;
        b_almoxarifado->Enabled = false;
    }
    if (ValorConfig("compra_grade").AsInteger(0) != 1) {
        DBEdit8->Enabled = true;
        DBEdit8->Color = clWindow;
        b_fornecedor->Enabled = true;
        FirstTabField = DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit10;
    } else if (!inserindo) {
        DBEdit8->Enabled = false;
        DBEdit8->Color = clMenu;
        b_fornecedor->Enabled = false;
        FirstTabField = DBEdit6;
    }
    if (Campo("ALIQUOTA_ESTADO_ORIGEM").IsNull() && Numero("ALIQUOTAESTADOORIGEM") > 0) {
        EditaItem();
        Item()->FieldByName("ALIQUOTA_ESTADO_ORIGEM")->SetValue(Campo("ALIQUOTAESTADOORIGEM"));
    }
    valor_total_Old = valor_total_New = Numero("VALOR_MERCADORIA");
    desconto_Old = desconto_New = Numero("PERCENTUAL_DESCONTO_ITEM");
    qtde_caixas_Old = qtde_caixas_New = Numero("QUANTIDADE_CAIXA");
    base_Old = base_New = Numero("BASE_CALCULO_ICMS");
    aliq_Old = aliq_New = Numero("ICMS");
    aliq_red_Old = aliq_red_New = Numero("REDUCAO_ICMS");
    sit_trib_Old = sit_trib_New = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    sitTribIPIOld = sitTribIPINew = Campo("SITUACAO_TRIBUTARIA_IPI").AsString();
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = Campo("SITUACAO_TRIBUTARIA_PIS").AsString();
    aliq_Desoneracao_Old = aliq_Desoneracao_New = Numero("ALIQUOTA_DESONERACAO");
    aliq_estado_origem_old = aliq_estado_origem_new = Numero("ALIQUOTA_ESTADO_ORIGEM");
    aliq_icms_interno_old = aliq_icms_interno_new = Numero("ALIQUOTA_ICMS_INTERNO");
    vBase_IBSCBS_old = vBase_IBSCBS_new = Numero("BASE_CALCULO_IBS_CBS");
    vDifIBSUF_old = vDifIBSUF_new = Numero("VALOR_DIFERIMENTO_IBS_UF");
    vValorIBSUF_old = vValorIBSUF_new = Numero("VALOR_IBS_UF");
    vDifIBSMun_old = vDifIBSMun_new = Numero("VALOR_DIFERIMENTO_IBS_MUN");
    vValorIBSMun_old = vValorIBSMun_new = Numero("VALOR_IBS_MUN");
    vDifCBS_old = vDifCBS_new = Numero("VALOR_DIFERIMENTO_CBS");
    vValorCBS_old = vValorCBS_new = Numero("VALOR_CBS");
    V_CodigoTipoTributacao =
        cst.empty() ? -1
                    : static_cast<int>(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO",
                                                  "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(cst))
                                           .AsInteger(-1));
    qBCMonoReten_Old = qBCMonoReten_New = Numero("QBCMONORETEN");
    adRemICMSReten_Old = adRemICMSReten_New = Numero("ADREMICMSRETEN");
    vICMSMonoReten_Old = vICMSMonoReten_New = Numero("VICMSMONORETEN");
    qBCMonoRet_Old = qBCMonoRet_New = Numero("QBCMONORET");
    adRemICMSRet_Old = adRemICMSRet_New = Numero("ADREMICMSRET");
    vICMSMonoRet_Old = vICMSMonoRet_New = Numero("VICMSMONORET");
    PercentualDestino_Old = PercentualDestino_New = Numero("PERCENTUAL_DESTINO");

    TF_DetailGrid2::FormShow(Sender);

    if (rtl::Trim(Campo("UTILIZACAO").AsString()).empty()) {
        EditaItem();
        Item()->FieldByName("UTILIZACAO")->SetAsString("C");
    }
    ReabreUnidades();
    Qtde_Old = Redonda(4, Numero("QUANTIDADE_CONVERSAO"));
    Reabre(Q_Objeto_Custo_Empenho, {{"almoxarifado", Campo("CODIGO_ALMOXARIFADO")},
                                    {"material", Campo("CODIGO_MATERIAL")},
                                    {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA")}});
    Reabre(Q_Total_Custo, {{"valor_desconto", Campo("VALOR_DESCONTO_ITEM")},
                           {"MATERIAL", Campo("CODIGO_MATERIAL")},
                           {"NOTA_ENTRADA", CampoNota("SEQUENCIAL_NOTA_ENTRADA")}});
    LoteValidadeCompra = 0;

    const Variant categoria = CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA");
    const Variant objetoCusto =
        BuscaValor("DURNA_MAT.categoria_nota_entrada", "objeto_custo_item_nota_entrada",
                   "sequencial_categoria_entrada", "", categoria);
    const bool aplicacaoDireta = Campo("APLICACAO_DIRETA").AsInteger(0) == 1;
    TabSheet2->TabVisible = objetoCusto.AsInteger(0) != 0 || aplicacaoDireta;

    const std::string situacao = CampoNota("SITUACAO").AsString();
    const bool lotes = Campo("UTILIZA_LOTE_VALIDADE").AsString() == "S" &&
                       CampoNota("TRANSFERENCIA").AsInteger(0) == 0 && situacao != "C" && situacao != "R";
    TabLoteValidade->TabVisible = lotes;
    if (lotes) {
        Reabre(Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", Campo("SEQUENCIAL_ITEM_ENTRADA")}});
        Reabre(Q_TotalLote, {{"SEQUENCIAL_ITEM_ENTRADA", Campo("SEQUENCIAL_ITEM_ENTRADA")}});
    }
    ClickAdiciona = false;

    const bool caixas = BuscaValor("DURNA_MAT.categoria_nota_entrada", "utiliza_quantidade_caixa",
                                   "sequencial_categoria_entrada", "", categoria)
                            .AsInteger(0) == 1;
    Label45->Visible = caixas;
    DBEdit19->Visible = caixas;
    CheckBox1->Checked = aplicacaoDireta;

    const bool retorno = CampoNota("ORIGEM").AsString() == "R";
    for (TControl* c : std::initializer_list<TControl*>{Panel1, TabSheet1, TabSheet2, b_ModificaLote})
        c->Enabled = !retorno;

    plano_contas_unificado = static_cast<int>(ValorConfig("plano_contas_unificado").AsInteger(0));
    if (DBGrid1->ColumnCount() > 2)
        DBGrid1->Columns(2)->Title->Caption = plano_contas_unificado == 1 ? T::kContaContabil : T::kEmpenho;

    const bool paraguai = ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger(0) == 5860;
    for (TControl* c : std::initializer_list<TControl*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, DBEdit27,
                                                        DBEdit28, DBEdit29, DBEdit30})
        c->Visible = !paraguai;
    Label56->Top = paraguai ? 19 : 116;
    DBEdit31->Top = paraguai ? 15 : 113;
    GroupBox4->Height = paraguai ? 45 : 166;
    for (TTabSheet* t : {TabICMS, TabICMSST, TabIPI, TabPisCofins, TabISS})
        t->TabVisible = !paraguai;
    TabIVA->TabVisible = paraguai;
    PageControl2->ActivePage = paraguai ? TabIVA : TabICMS;

    // Material, stock location, quantities, units and totals are shown, not edited, here.
    HabilitaEdicaoControles(GroupBox1, false);
    HabilitaEdicaoControles(Panel1, false);
    HabilitaEdicaoControles(Panel5, false);

    pnlNotaSaida->Visible = nota_.vRealizaApontamentoRetornoNotaRemessa == 1;
    pnlFabricante->Left =
        pnlNotaSaida->Visible() ? pnlNotaSaida->Left() + pnlNotaSaida->Width() : pnlNotaSaida->Left();
    const bool pauta = CampoNota("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger(0) == 1;
    for (TCheckBox* c : {chkBasePauta, chkBaseSTPauta}) {
        c->Visible = pauta;
        c->Enabled = false;
    }

    TabIBSCBS->TabVisible = false;
    rtl::TDateTime inicio = 0;
    const Variant reforma = ValorConfig("INICIO_REFORMA_TRIBUTARIA");
    if (!reforma.IsNull() && rtl::TryStrToDate(rtl::Trim(reforma.AsString()), inicio) &&
        rtl::Now() >= inicio) {
        TabIBSCBS->TabVisible = true;
        PageControl3->ActivePage = TabIBSUF;
    }
    const std::pair<TDBEdit*, TDBCheckBox*> liberados[] = {{edtBaseCalculoIBSCBS, chkLiberadoBaseIBSCBS},
                                                           {edtValorDifIBSUF, chkLiberadoDifIBSUF},
                                                           {edtValorIBSUF, chkLiberadoValorIBSUF},
                                                           {edtValorDifIBSMun, chkLiberadoDifIBSMun},
                                                           {edtValorIBSMun, chkLiberadoValorIBSMun},
                                                           {edtValorDifCBS, chkLiberadoDifCBS},
                                                           {edtValorCBS, chkLiberadoValorCBS}};
    for (const auto& [edit, caixa] : liberados)
        AjustaEdicaoLiberado(edit, caixa);
}

void TF_NotasEntradaDetalheItem::CorreRegrasReforma() {
    ValidaRegrasReforma(Campo("UF_EMPRESA").AsString(), Campo("ID_CIDADE_EMPRESA").AsString(),
                        Campo("ID_CNAE_EMPRESA").AsString(), Campo("ID_CLASSIFICACAO_FISCAL").AsString(),
                        CampoNota("DATA_EMISSAO").IsNull() ? 0 : CampoNota("DATA_EMISSAO").AsDateTime(),
                        Campo("ENTIDADE_FORNECEDOR").AsString(), nota_.v_devolucao);
}

void TF_NotasEntradaDetalheItem::B_GravaClick(rtl::TObject* Sender) {
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    if (chkPossuiContribuicao->Checked() &&
        (Numero("CODIGO_TIPO_IMPOSTO") == 0 || Numero("CODIGO_TIPO_SERVICO") == 0)) {
        MessageDlg(T::kRetencaoSemTipos, mtWarning, {mbOK});
        rtl::Abort();
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

double TF_NotasEntradaDetalheItem::TotalLote(const Variant& sequencialItem) {
    Reabre(Q_TotalLote, {{"SEQUENCIAL_ITEM_ENTRADA", sequencialItem}});
    return Zero(Q_TotalLote->FieldByName("QUANTIDADE")->Value());
}

void TF_NotasEntradaDetalheItem::FormClose(rtl::TObject* Sender, TCloseAction& Action) {
    const Variant objetoCusto =
        BuscaValor("DURNA_MAT.categoria_nota_entrada", "objeto_custo_item_nota_entrada",
                   "sequencial_categoria_entrada", "", CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    try {
        if (objetoCusto.AsInteger(0) == 1 || CheckBox1->Checked())
            Verifica_Rateio();
        const std::string situacao = CampoNota("SITUACAO").AsString();
        if (Campo("UTILIZA_LOTE_VALIDADE").AsString() == "S" &&
            CampoNota("TRANSFERENCIA").AsInteger(0) == 0 && situacao != "C" && situacao != "R") {
            if (TotalLote(Campo("SEQUENCIAL_ITEM_ENTRADA")) != Numero("QUANTIDADE_UND")) {
                MessageDlg(T::kLoteDivergente, mtError, {mbOK});
                EditaItem();
                rtl::Abort();
            }
            if (Editando(Q_LoteValidade))
                Q_LoteValidade->Post();
            auto apaga = Consulta("DELETE FROM DURNA_MAT.LOTE_VALIDADE WHERE QUANTIDADE = 0"
                                  " AND SEQUENCIAL_ITEM_ENTRADA = :item");
            apaga->ParamByName("item").SetValue(Campo("SEQUENCIAL_ITEM_ENTRADA"));
            apaga->ExecSQL();
        }
    } catch (const rtl::EAbort&) {
        Action = caNone;
        return;
    }
    TF_DetailGrid2::FormClose(Sender, Action);
    V_TributacaoMonofasica = false;
}

void TF_NotasEntradaDetalheItem::Verifica_Rateio() {
    if (Numero("valor_mercadoria") == 0)
        return;
    Valor_Total(this);
    double valor = Numero("VALOR_TOTAL");
    if (Zero(CampoNota("Descontos")) > 0 &&
        Zero(CampoNota("Total_produtos")) + Zero(CampoNota("valor_servico")) > 0)
        valor -= Numero("DESCONTO_NOTA");
    valor += Numero("VALOR_FRETE") + Numero("DESPESAS_ACESSORIAS");
    const char* formato = "##,###,###,##0.00";
    const std::string item = Numero("VALOR_TOTAL") == 0 ? std::string() : rtl::FormatFloat(formato, valor);
    double rateado = 0;
    if (Q_Objeto_Custo_Empenho->Active() && !Q_Objeto_Custo_Empenho->IsEmpty()) {
        auto q = Consulta("SELECT NVL(SUM(VALOR),0) TOTAL FROM DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :nota AND CODIGO_MATERIAL = :material"
                          "   AND CODIGO_ALMOXARIFADO = :almoxarifado");
        q->ParamByName("nota").SetValue(
            Q_Objeto_Custo_Empenho->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        q->ParamByName("material").SetValue(Q_Objeto_Custo_Empenho->FieldByName("CODIGO_MATERIAL")->Value());
        q->ParamByName("almoxarifado")
            .SetValue(Q_Objeto_Custo_Empenho->FieldByName("CODIGO_ALMOXARIFADO")->Value());
        rateado = Zero(PrimeiroValor(*q));
    }
    const std::string total = rtl::FormatFloat(formato, rateado);
    if (total != item) {
        MessageDlg("O total do rateio custo ( " + total + " ) não confere com o \nvalor da nota ( " + item +
                       " ) !",
                   mtError, {mbOK});
        EditaItem();
        rtl::Abort();
    }
}

void TF_NotasEntradaDetalheItem::Valor_Total_Item(rtl::TObject*) {
    if (auto valor = ValorMercadoriaItem(Numero("quantidade_conversao"), Numero("valor_unitario_item"),
                                         Numero("percentual_desconto_item"), Numero("valor_desconto_item"))) {
        EditaItem();
        Item()->FieldByName("valor_mercadoria")->SetAsFloat(*valor);
    }
}

void TF_NotasEntradaDetalheItem::Valor_Total(rtl::TObject*) {
    EditaItem();
    Item()
        ->FieldByName("VALOR_TOTAL")
        ->SetAsFloat(Numero("VALOR_MERCADORIA") + Numero("VALOR_IPI") + Numero("VALOR_ICMS_ST"));
}

void TF_NotasEntradaDetalheItem::Valor_Unitario_Item(rtl::TObject*) {
    if (auto unitario = ValorUnitarioItemDerivado(
            Numero("VALOR_MERCADORIA"), Numero("VALOR_UNITARIO_ITEM"), Numero("PERCENTUAL_DESCONTO_ITEM"),
            Numero("VALOR_DESCONTO_ITEM"), Numero("QUANTIDADE_CONVERSAO"))) {
        EditaItem();
        Item()->FieldByName("VALOR_UNITARIO_ITEM")->SetAsFloat(*unitario);
    }
}

namespace {

CustoItemEntrada CustoDe(const db::TDataSet& d) {
    auto n = [&d](const char* c) { return Zero(d.FieldByName(c)->Value()); };
    auto i = [&d](const char* c) { return static_cast<int>(d.FieldByName(c)->Value().AsInteger(0)); };
    CustoItemEntrada r;
    r.VALOR_MERCADORIA = n("VALOR_MERCADORIA");
    r.VALOR_DESCONTO_ITEM = n("VALOR_DESCONTO_ITEM");
    r.VALOR_IPI = n("VALOR_IPI");
    r.VALOR_ICMS_ST = n("VALOR_ICMS_ST");
    r.TOTAL_PRODUTOS_NOTA = n("TOTAL_PRODUTOS_NOTA");
    r.DESCONTOS_NOTA = n("DESCONTOS_NOTA");
    r.DESPESAS_ACESSORIAS_NOTA = n("DESPESAS_ACESSORIAS_NOTA");
    r.FRETE_NOTA = n("FRETE_NOTA");
    r.PERCENTUAL_DESCONTO = n("PERCENTUAL_DESCONTO");
    r.VALOR_DESCONTO = n("VALOR_DESCONTO");
    r.PERCENTUAL_ACRESCIMO = n("PERCENTUAL_ACRESCIMO");
    r.VALOR_ACRESCIMO = n("VALOR_ACRESCIMO");
    r.IPI = n("IPI");
    r.ICMS = n("ICMS");
    r.REDUCAO_ICMS = n("REDUCAO_ICMS");
    r.CREDITA_IPI = i("CREDITA_IPI");
    r.CREDITA_ICMS = i("CREDITA_ICMS");
    r.CREDITA_PIS = i("CREDITA_PIS");
    r.CREDITA_COFINS = i("CREDITA_COFINS");
    r.CREDITA_DIFERENCIAL_ALIQUOTA = i("CREDITA_DIFERENCIAL_ALIQUOTA");
    r.VALOR_PIS_NFE = n("VALOR_PIS_NFE");
    r.VALOR_COFINS_NFE = n("VALOR_COFINS_NFE");
    r.VALOR_DIFERENCIAL_ALIQUOTA = n("VALOR_DIFERENCIAL_ALIQUOTA");
    r.QUANTIDADE_UND = n("QUANTIDADE_UND");
    return r;
}

} // namespace

void TF_NotasEntradaDetalheItem::Valor_Unitario(rtl::TObject*) {
    if (!Editando(Item()))
        return;
    const Variant sequencial = CampoNota("SEQUENCIAL_NOTA_ENTRADA");
    const int devolucao = static_cast<int>(BuscaValor("DURNA_MAT.Categoria_Nota_Entrada", "nvl(Devolucao,0)",
                                                      "Sequencial_Categoria_Entrada", "",
                                                      CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA"))
                                               .AsInteger(0));
    const NotaCadeia inicio{Zero(sequencial), Zero(CampoNota("CODIGO_EMPRESA")),
                            Zero(CampoNota(devolucao != 0 ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")),
                            devolucao};
    auto segue = [](db::TQuery* q) {
        return [q](const NotaCadeia& n) -> std::optional<NotaCadeia> {
            Reabre(q, {{"cli_for", Variant(n.cliFor)},
                       {"devolucao", Variant(n.devolucao)},
                       {"sequencial_nota_entrada", Variant(n.sequencial)},
                       {"empresa", Variant(n.empresa)}});
            if (q->IsEmpty())
                return std::nullopt;
            return NotaCadeia{Zero(q->FieldByName("sequencial_nota_entrada")->Value()),
                              Zero(q->FieldByName("codigo_empresa")->Value()),
                              Zero(q->FieldByName("cod_cli_for")->Value()),
                              static_cast<int>(q->FieldByName("devolucao")->Value().AsInteger(0))};
        };
    };
    auto soma = [&](const NotaCadeia& n, double& custo, double& quantidade) {
        if (n.sequencial == inicio.sequencial) {
            EditaItem();
            const std::pair<const char*, const char*> daNota[] = {
                {"CODIGO_EMPRESA", "CODIGO_EMPRESA"},
                {"TOTAL_PRODUTOS_NOTA", "TOTAL_PRODUTOS"},
                {"DESCONTOS_NOTA", "DESCONTOS"},
                {"DESPESAS_ACESSORIAS_NOTA", "DESPESAS_ACESSORIAS"},
                {"FRETE_NOTA", "FRETE"}};
            for (const auto& [item, nota] : daNota)
                if (db::TField* f = Item()->FindField(item))
                    f->SetValue(CampoNota(nota));
            const CustoItemEntrada c = CustoDe(*Item());
            custo += CustoItem(c);
            quantidade += c.QUANTIDADE_UND;
            return;
        }
        Reabre(Q_NF_Item, {{"sequencial_nota_entrada", Variant(n.sequencial)},
                           {"codigo_material", Campo("CODIGO_MATERIAL")}});
        if (Q_NF_Item->IsEmpty())
            return;
        const CustoItemEntrada c = CustoDe(*Q_NF_Item);
        custo += CustoItem(c);
        quantidade += c.QUANTIDADE_UND;
    };
    const double unitario = CustoMedioCadeia(inicio, segue(Q_NF_Complementar), segue(Q_NF_Origem), soma);
    EditaItem();
    Item()->FieldByName("VALOR_UNITARIO")->SetAsFloat(unitario);
}

void TF_NotasEntradaDetalheItem::DBEdit10Exit(rtl::TObject* Sender) {
    const double compra = Numero("QUANTIDADE_CONVERSAO");
    if (compra != 0 && Redonda(4, compra) != Qtde_Old) {
        auto q =
            Consulta("SELECT DURNA_MAT.f_fator_conversao_compra(:cod_material,:unidade) FATOR FROM dual");
        q->ParamByName("cod_material").SetValue(Campo("CODIGO_MATERIAL"));
        q->ParamByName("unidade").SetValue(Campo("codigo_unidade_medida"));
        Qtde_Conv = Zero(PrimeiroValor(*q)) * compra;
        EditaItem();
        Item()->FieldByName("QUANTIDADE_UND")->SetAsFloat(Qtde_Conv);
    }
    Valor_Total_Item(Sender);
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBEdit11Exit(rtl::TObject* Sender) {
    if (rtl::Frac(Qtde_Conv) > 0)
        Qtde_Conv = Numero("QUANTIDADE_UND");
    const double compra = Numero("QUANTIDADE_CONVERSAO");
    if (Redonda(4, compra) != Qtde_Old && Numero("QUANTIDADE_UND") == compra) {
        EditaItem();
        Item()->FieldByName("QUANTIDADE_UND")->SetAsFloat(Qtde_Conv);
        Valor_Unitario(Sender);
    }
    std::string tipo;
    try {
        tipo =
            BuscaValor("DURNA_MAT.material", "tipo_material", "codigo_material", "", Campo("CODIGO_MATERIAL"))
                .AsString();
    } catch (const rtl::Exception&) {
        // An unreadable kind counts as none.
    }
    if (Numero("QUANTIDADE_UND") <= 0 && tipo != "S") {
        MessageDlg(T::kQuantidadeEstoque, mtError, {mbOK});
        if (DBEdit10->CanFocus())
            DBEdit10->SetFocus();
        rtl::Abort();
    }
    Valor_Total_Item(Sender);
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBEdit8Exit(rtl::TObject*) {
    if (rtl::Trim(DBEdit8->Text()).empty() || !RegistroAlterado(Item()))
        return;
    const Variant material = Campo("CODIGO_MATERIAL");
    EditaItem();
    for (const auto& [campo, coluna] : std::initializer_list<std::pair<const char*, const char*>>{
             {"nome_material", "Nome"},
             {"UNIDADE_ENTRADA", "UNIDADE_MEDIDA"},
             {"ID_CLASSIFICACAO_FISCAL", "ID_CLASSIFICACAO_FISCAL"}})
        Item()->FieldByName(campo)->SetValue(
            BuscaValor("DURNA_MAT.Material", coluna, "Codigo_Material", "", material));
    try {
        auto q = Consulta("SELECT DURNA_MAT.F_UNIDADE_COMPRA(:nota, :material) UNIDADE FROM dual");
        q->ParamByName("nota").SetValue(CampoNota("SEQUENCIAL_NOTA_ENTRADA"));
        q->ParamByName("material").SetValue(material);
        Item()->FieldByName("codigo_unidade_medida")->SetValue(PrimeiroValor(*q));
    } catch (const rtl::Exception&) {
        // The purchase unit stays as it was.
    }
    ReabreUnidades();
    if (PageControl1->ActivePage() == TabSheet1)
        FocaPrimeiroCampo();
}

void TF_NotasEntradaDetalheItem::Edit1Exit(rtl::TObject*) {
    const std::string codigo = rtl::Trim(Edit1->Text());
    if (codigo.empty())
        return;
    auto q = Consulta("SELECT M.CODIGO_MATERIAL, M.NOME, M.UNIDADE_MEDIDA FROM DURNA_MAT.MATERIAL M"
                      "  JOIN DURNA_MAT.MATERIAL_FORNECEDOR F ON F.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                      " WHERE F.CODIGO_MATERIAL_FORNECEDOR = :codigo AND F.CODIGO_FORNECEDOR = :fornecedor");
    q->ParamByName("codigo").SetAsString(codigo);
    q->ParamByName("fornecedor").SetValue(CampoNota("CODIGO_FORNECEDOR"));
    q->Open();
    EditaItem();
    db::TField* material = Item()->FieldByName("CODIGO_MATERIAL");
    if (!q->IsEmpty()) {
        if (!material->ReadOnly()) {
            Item()->FieldByName("NOME_MATERIAL")->SetValue(q->FieldByName("NOME")->Value());
            material->SetValue(q->FieldByName("CODIGO_MATERIAL")->Value());
        }
        FocaPrimeiroCampo();
    } else {
        MessageDlg(T::kFabricanteNaoCadastrado, mtError, {mbOK});
        if (DBEdit8->CanFocus())
            DBEdit8->SetFocus();
    }
    Item()
        ->FieldByName("UNIDADE_ENTRADA")
        ->SetValue(
            BuscaValor("DURNA_MAT.Material", "UNIDADE_MEDIDA", "Codigo_Material", "", material->Value()));
    Item()->FieldByName("codigo_material_fornecedor")->SetAsString(codigo);
    try {
        auto u = Consulta("SELECT DURNA_MAT.F_UNIDADE_COMPRA(:nota, :material) UNIDADE FROM dual");
        u->ParamByName("nota").SetValue(CampoNota("SEQUENCIAL_NOTA_ENTRADA"));
        u->ParamByName("material").SetValue(material->Value());
        Item()->FieldByName("codigo_unidade_medida")->SetValue(PrimeiroValor(*u));
    } catch (const rtl::Exception&) {
        // The purchase unit stays as it was.
    }
    ReabreUnidades();
}

void TF_NotasEntradaDetalheItem::DBEdit6Exit(rtl::TObject*) {
    const Variant codigo = Campo("CODIGO_ALMOXARIFADO");
    if (Zero(codigo) == 0)
        return;
    const Variant nome = BuscaValor("DURNA_MAT.v_Almoxarifado", "Nome", "Codigo_Almoxarifado", "", codigo);
    EditaItem();
    if (nome.IsNull()) {
        MessageDlg(T::kAlmoxarifado, mtError, {mbOK});
        Item()->FieldByName("CODIGO_ALMOXARIFADO")->Clear();
        rtl::Abort();
    }
    Item()->FieldByName("nome_almoxarifado")->SetValue(nome);
}

void TF_NotasEntradaDetalheItem::edtNotaRemessaExit(rtl::TObject*) {
    EditaItem();
    if (rtl::Trim(edtNotaRemessa->Text()).empty()) {
        Item()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Clear();
        return;
    }
    auto q =
        Consulta("SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM DURNA_MAT.NOTA_SAIDA NS"
                 "  JOIN DURNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
                 "NS.SEQUENCIAL_CATEGORIA_PEDIDO"
                 "  JOIN DURNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
                 "  JOIN DURNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE"
                 " WHERE NS.NOTA_SAIDA = :nota AND NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1"
                 "   AND F.CODIGO_FORNECEDOR = :fornecedor"
                 "   AND EXISTS (SELECT 1 FROM DURNA_VEN.ITEM_SAIDA_PRODUTO IP"
                 "                 JOIN DURNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
                 "                WHERE IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
                 "                  AND P.CODIGO_MATERIAL = :material)");
    q->ParamByName("nota").SetAsString(rtl::Trim(edtNotaRemessa->Text()));
    q->ParamByName("fornecedor").SetValue(CampoNota("CODIGO_FORNECEDOR"));
    q->ParamByName("material").SetValue(Campo("CODIGO_MATERIAL"));
    const Variant saida = PrimeiroValor(*q);
    if (saida.IsNull()) {
        MessageDlg(T::kNotaRemessa, mtInformation, {mbOK});
        Item()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Clear();
        rtl::Abort();
    }
    Item()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(saida);
}

void TF_NotasEntradaDetalheItem::edtTipoServicoExit(rtl::TObject*) {
    EditaItem();
    Variant descricao;
    if (!rtl::Trim(edtTipoServico->Text()).empty())
        descricao = BuscaValor("DURNA_FIS.v_reinf_classificacao_servicos", "descricao", "codigo", "",
                               Campo("CODIGO_TIPO_SERVICO"));
    Item()->FieldByName("DESCRICAO_TIPO_SERVICO")->SetValue(descricao);
}

void TF_NotasEntradaDetalheItem::edtSitTribIBSCBSExit(rtl::TObject*) {
    if (rtl::Trim(Campo("CST_IBS_CBS").AsString()).empty())
        return;
    const Variant codigo = BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_IBSCBS", "CODIGO_SIT_TRIBUTARIA_IBSCBS",
                                      "CODIGO_SIT_TRIBUTARIA_IBSCBS", "", Campo("CST_IBS_CBS"));
    // A code not found is refused with a message, not an error report.
    if (codigo.IsNull()) {
        MessageDlg(T::kSitIbsCbsNaoEncontrada, mtError, {mbOK});
        rtl::Abort();
    }
    EditaItem();
    Item()->FieldByName("CST_IBS_CBS")->SetAsInteger(codigo.AsInteger(0));
}

void TF_NotasEntradaDetalheItem::edtClasTribIBSCBSExit(rtl::TObject*) {
    if (rtl::Trim(Campo("ID_CCLASSTRIB_IBS_CBS").AsString()).empty())
        return;
    const Variant id = BuscaValor("DURNA_FIS.cclasstrib", "id_cclasstrib", "CCLASSTRIB", "",
                                  Campo("CLASSIFICACAO_TRIB_IBSCBS"));
    if (id.IsNull()) {
        MessageDlg(T::kClassIbsCbsNaoEncontrada, mtError, {mbOK});
        rtl::Abort();
    }
    EditaItem();
    Item()->FieldByName("ID_CCLASSTRIB_IBS_CBS")->SetAsInteger(id.AsInteger(0));
}

void TF_NotasEntradaDetalheItem::DBEdit12Enter(rtl::TObject*) {
    desconto_Old = Numero("PERCENTUAL_DESCONTO_ITEM");
}

void TF_NotasEntradaDetalheItem::DBEdit14Enter(rtl::TObject*) {
    valor_total_Old = Numero("VALOR_MERCADORIA");
}

void TF_NotasEntradaDetalheItem::DescontoMercadoriaExit(rtl::TObject* Sender) {
    if (Sender == DBEdit12) {
        Valor_Total_Item(Sender);
        Valor_Total(Sender);
        Valor_Unitario(Sender);
        desconto_New = Numero("PERCENTUAL_DESCONTO_ITEM");
    } else {
        Valor_Total(Sender);
        Valor_Unitario(Sender);
        Valor_Unitario_Item(Sender);
        valor_total_New = Numero("VALOR_MERCADORIA");
    }
}

void TF_NotasEntradaDetalheItem::ValorItemExit(rtl::TObject* Sender) {
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::ValorTotalExit(rtl::TObject* Sender) {
    Valor_Total(Sender);
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::EstoqueExit(rtl::TObject* Sender) {
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::VerificaTrocaSituacaoMonofasica() {
    const std::string nova = rtl::Trim(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    const char* recusa = nullptr;
    if (V_TributacaoMonofasica && !Monofasica(nova))
        recusa = T::kMonofasicaParaOutra;
    else if (!V_TributacaoMonofasica && Monofasica(nova))
        recusa = T::kOutraParaMonofasica;
    else if (V_TributacaoMonofasica && (Old_SituacaoTributariaIcms_015 != (nova == "015")))
        recusa = T::kTroca015;
    if (!recusa)
        return;
    MessageDlg(recusa, mtInformation, {mbOK});
    FocaControle(DBEdit23);
    rtl::Abort();
}

double TF_NotasEntradaDetalheItem::ProdutoDoMaterial(const Variant& material) {
    auto q = Consulta("SELECT SEQUENCIAL_PRODUTO FROM DURNA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :material"
                      " ORDER BY SEQUENCIAL_PRODUTO FETCH FIRST 1 ROWS ONLY");
    q->ParamByName("material").SetValue(material);
    return Zero(PrimeiroValor(*q));
}

void RegisterItemsForms(); // generated from the item forms' .dfm files

void RegisterItemsClasses() {
    RegisterItemsForms();
    RegistraFormasItemNota();
    RegistraFormItemSuprimento([](TF_NotasEntradaDetalhe& nota) -> IFormItemSuprimento* {
        F_NotasEntradaDetalheItem = rtl::NewOwned<TF_NotasEntradaDetalheItem>(&nota, nota);
        return F_NotasEntradaDetalheItem;
    });
}
