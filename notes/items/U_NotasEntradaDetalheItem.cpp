#include "notes/items/U_NotasEntradaDetalheItem.h"

#include "frame/FrameClasses.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/NotaPesquisas.h"
#include "notes/NotaEntradaContrato.h"
#include "notes/itemrules/ItemRetencaoLotes.h"
#include "notes/itemrules/ItemValores.h"
#include "notes/items/ObjetoCustoItem.h"
#include "notes/items/PesquisasItem.h"
#include "notes/items/U_ItemNotaComum.h"
#include "notes/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "platform/db/TransactionGuard.h"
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

int Inteiro(db::TQuery& q, const char* coluna) {
    return q.IsEmpty() ? 0 : static_cast<int>(q.FieldByName(coluna)->Value().AsFloat(0));
}

// verifica_situacao paints what it closes and opens.
void Abre(TWinControl* c, bool aberto) {
    c->Enabled = aberto;
    c->Color = aberto ? clWindow : clInactiveBorder;
}

// The enabling routines of the relief, DIFAL and single-phase edits paint by the resulting state.
void Habilita(TWinControl* c, bool ligado) {
    c->Enabled = ligado;
    c->Color = ligado ? clWindow : clMenu;
}

std::string Texto(const Variant& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

} // namespace

TF_NotasEntradaDetalheItem::TF_NotasEntradaDetalheItem(rtl::TComponent* AOwner, INotaEntrada& nota)
    : TF_DetailGrid2(AOwner), nota_(nota) {
    ReadFormResource(*this, kResource, TF_NotasEntradaDetalheItem_Components::Fields());
    // The ad-rem reduction reasons as stored: 9 when there is none.
    RdG_MotivoReducaoAdRem->Values->SetText("1\n2\n9");
    // Every data-aware control of the item edits the note form's item row.
    for (rtl::TComponent* c : Components())
        if (auto* d = dynamic_cast<TDataAware*>(c); d && !d->DataSource() && !d->DataField().empty())
            d->DataSource = nota.FonteItens(TTipoItemNota::Suprimento);

    vcl::BindHandlers(
        *this,
        {
            {&TF_NotasEntradaDetalheItem::OnCreate, &TF_NotasEntradaDetalheItem::FormCreate},
            {&TF_NotasEntradaDetalheItem::OnShow, &TF_NotasEntradaDetalheItem::FormShow},
            {&TF_NotasEntradaDetalheItem::OnClose, &TF_NotasEntradaDetalheItem::FormClose},
            {&TF_NotasEntradaDetalheItem::OnDestroy, &TF_NotasEntradaDetalheItem::FormDestroy},
            {"B_Grava", &vcl::TSpeedButton::OnClick, &TF_NotasEntradaDetalheItem::B_GravaClick},
            {"DBEdit10", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItem::DBEdit10Exit},
            {"DBLookupComboBox1", &vcl::TDBLookupComboBox::OnCloseUp,
             &TF_NotasEntradaDetalheItem::DBEdit10Exit},
            {"DBEdit11", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItem::DBEdit11Exit},
            {"DBEdit8", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItem::DBEdit8Exit},
            {"Edit1", &vcl::TEdit::OnExit, &TF_NotasEntradaDetalheItem::Edit1Exit},
            {"DBEdit6", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItem::DBEdit6Exit},
            {"edtNotaRemessa", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItem::edtNotaRemessaExit},
            {"edtTipoServico", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItem::edtTipoServicoExit},
            {"edtSitTribIBSCBS", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItem::edtSitTribIBSCBSExit},
            {"edtClasTribIBSCBS", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItem::edtClasTribIBSCBSExit},
            {"DBEdit12", &vcl::TDBEdit::OnEnter, &TF_NotasEntradaDetalheItem::DBEdit12Enter},
            {"DBEdit14", &vcl::TDBEdit::OnEnter, &TF_NotasEntradaDetalheItem::DBEdit14Enter},
        });
    // The form never adds an item.
    B_Novo->OnClick = nullptr;
    Novo1->OnClick = nullptr;
    for (TDBEdit* e : {DBEdit12, DBEdit14})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::DescontoMercadoriaExit, this);
    for (TDBEdit* e : {DBEdit13, DBEdit15})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::ValorItemExit, this);
    for (TDBEdit* e : {DBEdit16, DBEdit17})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::ValorTotalExit, this);
    for (TDBEdit* e : {DBEdit27, DBEdit28, DBEdit29, DBEdit30})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItem::EstoqueExit, this);
    BindTaxFields();
    BindValueFields();
    BindRetencaoLotes();
    ObjetoCusto = rtl::NewOwned<TObjetoCustoItem>(this, *this, nota);
    Pesquisas = rtl::NewOwned<TPesquisasItem>(this, *this, nota);
}

void TF_NotasEntradaDetalheItem::FormCreate(rtl::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
}

void TF_NotasEntradaDetalheItem::FormDestroy(rtl::TObject*) {
    ObjetoCusto->Libera();
}

void TF_NotasEntradaDetalheItem::AlteraItem(db::TSQLDataSet* itens) {
    nota_.RegistraRecalculoIBSCBS(std::bind_front(&TF_NotasEntradaDetalheItem::prc_liberadoIBSCBS, this));
    AlteraRegistro(itens);
}

db::TDataSet* TF_NotasEntradaDetalheItem::Nota() const {
    return nota_.Cabecalho();
}

Variant TF_NotasEntradaDetalheItem::Campo(const char* nome) const {
    return Item()->FieldByName(nome)->Value();
}

double TF_NotasEntradaDetalheItem::Numero(const char* nome) const {
    return Zero(Campo(nome));
}

// A header column the note's statement lacks reads as null, as an empty column does.
Variant TF_NotasEntradaDetalheItem::CampoNota(const char* nome) const {
    db::TDataSet* n = Nota();
    db::TField* f = n ? n->FindField(nome) : nullptr;
    return f ? f->Value() : Variant();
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
    configurarDief(Texto(Campo("OPERACAO")), Texto(Campo("TIPO_NATUREZA")), Numero("VALOR_ICMS_ST"));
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
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    if (nota_.ItensDaNota(TTipoItemNota::Suprimento)->State() == db::dsEdit)
        VerificaSituacaoItem({});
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
    if (auto* lote = dynamic_cast<db::TUpdateSQL*>(Q_LoteValidade->UpdateObject()))
        lote->ModifySQL().SetText(ModificaLoteValidade(retorno));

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

    // The release state of the tax values.
    HabilitaDesoneracao(DBEdit25, DBEdit26, nota_.FlagsNota().V_PossuiRegimeEspecial);
    for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS,
                           chkLiberadoCOFINS, chkLiberadoISS})
        chkLiberadoICMSClick(c);
    chkliberadifaliqClick(chkliberadifaliq);
    chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
    if (Editando(Item())) {
        DBEdit23Exit(nullptr);
        DBEdit38Exit(nullptr);
        DBEdit51Exit(nullptr);
    }

    HabilitaAbaDifal();
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    PosicionaPainelNotaRemessa();
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    const bool pauta = CampoNota("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger(0) == 1;
    for (TCheckBox* c : {chkBasePauta, chkBaseSTPauta}) {
        c->Visible = pauta;
        c->Enabled = false;
    }

    const bool desonerado = chkLiberadaValorDesoneracao->Checked();
    DBEdit26->Color = desonerado ? kCorLiberado : clBtnFace;
    DBEdit26->Font->Color = desonerado ? clBlack : clGray;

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
    MostraPrevidencia();
}

void TF_NotasEntradaDetalheItem::CorreRegrasReforma() {
    ValidaRegrasReforma(Campo("UF_EMPRESA").AsString(), Campo("ID_CIDADE_EMPRESA").AsString(),
                        Campo("ID_CNAE_EMPRESA").AsString(), Campo("ID_CLASSIFICACAO_FISCAL").AsString(),
                        CampoNota("DATA_EMISSAO").IsNull() ? 0 : CampoNota("DATA_EMISSAO").AsDateTime(),
                        Campo("ENTIDADE_FORNECEDOR").AsString(), nota_.FlagsNota().v_devolucao);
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
    q->ParamByName("fornecedor").SetValue(FornecedorNota());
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
    q->ParamByName("fornecedor").SetValue(FornecedorNota());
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
    bool mudou = false;
    if (Sender == DBEdit12) {
        Valor_Total_Item(Sender);
        Valor_Total(Sender);
        Valor_Unitario(Sender);
        desconto_New = Numero("PERCENTUAL_DESCONTO_ITEM");
        mudou = desconto_New != desconto_Old;
    } else {
        Valor_Total(Sender);
        Valor_Unitario(Sender);
        Valor_Unitario_Item(Sender);
        valor_total_New = Numero("VALOR_MERCADORIA");
        mudou = valor_total_New != valor_total_Old;
    }
    if (!Editando(Item()))
        return;
    if (mudou) {
        for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                               chkLiberadoPIS, chkLiberadoISS})
            DesmarcaLiberacao(c);
        if (Sender != DBEdit12) {
            chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
            LimpaLiberacoesIBSCBS(chkLiberadoBaseIBSCBS);
        }
    }
    FlagsSituacao f;
    f.pergunta = mudou;
    f.atualiza_base = !chkLiberadaBaseICMS->Checked();
    f.atualiza_valor_imposto = !chkLiberadoICMS->Checked();
    f.atualiza_base_ipi = f.atualiza_base_pis_cofins = f.atualiza_base_iss = mudou;
    f.atualiza_valor_ipi = !chkLiberadoIPI->Checked();
    f.atualiza_valor_pis = !chkLiberadoPIS->Checked();
    f.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked();
    f.atualiza_valor_iss = !chkLiberadoISS->Checked();
    VerificaSituacaoItem(f);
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

// ---- Field enabling by tax situation

LinhaItem TF_NotasEntradaDetalheItem::LeLinha() const {
    LinhaItem linha;
    for (db::TField* f : Item()->Fields())
        linha.Define(rtl::UpperCase(f->FieldName()), f->Value());
    return linha;
}

void TF_NotasEntradaDetalheItem::GravaLinha(const LinhaItem& linha) {
    // Only what changed is written, so that showing a consistent row leaves it unmodified.
    for (const std::string& coluna : linha.Gravados()) {
        db::TField* f = Item()->FindField(coluna);
        const Variant valor = linha.Valor(coluna);
        if (!f || f->Value() == valor || (f->IsNull() && valor.IsNull()))
            continue;
        EditaItem();
        f->SetValue(valor);
    }
}

void TF_NotasEntradaDetalheItem::Define(const std::string& coluna, const Variant& valor) {
    db::TField* f = Item()->FieldByName(coluna);
    if (f->Value() == valor || (f->IsNull() && valor.IsNull()))
        return;
    EditaItem();
    f->SetValue(valor);
}

// A credit box set in code writes its column, which shows in the box and is saved with the row.
void TF_NotasEntradaDetalheItem::MarcaCredito(TDBCheckBox* caixa, bool marcado) {
    Define(caixa->DataField(), Variant(marcado ? 1 : 0));
}

void TF_NotasEntradaDetalheItem::verifica_situacao(
    const std::string& situacao_icms, const std::string& situacao_ipi, const std::string& situacao_pis_cofins,
    bool pergunta, bool atualiza_base, bool atualiza_valor_imposto, bool atualiza_base_ipi,
    bool atualiza_valor_ipi, bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
    bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
    TiposSituacao tipos;
    {
        auto q = NovaConsulta({" select /*PRG #6775*/ st.codigo_tipo_tributacao tipo_tributacao_icms, ",
                               "        st.substituicao_tributaria, ",
                               "        st.codigo_tipo_reducao tipo_reducao_icms, ",
                               "        st.diferimento ", "   from DURNA_FIS.situacao_tributaria st ",
                               " where st.codigo_situacao_tributaria = :situacao_icms "});
        q->ParamByName("situacao_icms").SetAsString(situacao_icms);
        q->Open();
        tipos.T = Inteiro(*q, "tipo_tributacao_icms");
        tipos.S = Inteiro(*q, "substituicao_tributaria");
        tipos.R = Inteiro(*q, "tipo_reducao_icms");
        tipos.D = Inteiro(*q, "diferimento");
        q->Close();
        q->SQL().SetText(" select /*PRG #6775*/ cf.codigo_tipo_tributacao tipo_tributacao_ipi\n"
                         "   from DURNA_FIS.situacao_tributaria_ipi cf \n"
                         "  where cf.codigo_situacao_ipi = :situacao_ipi ");
        q->ParamByName("situacao_ipi").SetAsString(situacao_ipi);
        q->Open();
        tipos.TI = Inteiro(*q, "tipo_tributacao_ipi");
        q->Close();
        q->SQL().SetText(" SELECT stpc.codigo_tipo_tributacao \n"
                         "   FROM DURNA_FIS.situacao_tributaria_pis_cofins stpc \n"
                         "  WHERE codigo_situacao_pis_cofins = :situacao_pis_cofins ");
        q->ParamByName("situacao_pis_cofins").SetAsString(situacao_pis_cofins);
        q->Open();
        tipos.TP = Inteiro(*q, "codigo_tipo_tributacao");
    }
    V_Codigo_TipoTributacao = tipos.T;
    V_Diferimento = tipos.D;
    V_CodigoTipoReducao = tipos.R;
    V_CodigoSituacaoTributaria = situacao_icms;
    V_TributacaoMonofasica = Monofasica(situacao_icms);

    std::string tipoNatureza;
    if (!Campo("CODIGO_NATUREZA_OPERACAO").IsNull()) {
        auto q =
            NovaConsulta({"SELECT /*PRG #6775*/ TIPO_NATUREZA, NOME ", "  FROM DURNA_MAT.NATUREZA_OPERACAO",
                          " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"});
        q->ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(Numero("CODIGO_NATUREZA_OPERACAO"));
        q->Open();
        if (!q->IsEmpty())
            tipoNatureza = Texto(q->FieldByName("TIPO_NATUREZA")->Value());
    }
    Abre(DBEdit45, false);
    Abre(DBEdit37, tipoNatureza == "FE");

    HabilitaDiferimento(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), edtIcmsDiferido, tipos.D);

    FlagsSituacao flags{pergunta,
                        atualiza_base,
                        atualiza_valor_imposto,
                        atualiza_base_ipi,
                        atualiza_valor_ipi,
                        atualiza_base_pis_cofins,
                        atualiza_base_iss,
                        atualiza_valor_pis,
                        atualiza_valor_cofins,
                        atualiza_valor_iss,
                        atualiza_valor_desoneracao};
    ContextoSituacao ctx;
    ctx.situacao_icms = rtl::Trim(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    ctx.monofasica = V_TributacaoMonofasica;
    ctx.transferenciaOuRegime = nota_.FlagsNota().vnotaTransferenciaICMS == 1 || nota_.FlagsNota().V_PossuiRegimeEspecial == 1;
    ctx.aliq_New = aliq_New;
    ctx.nota = TotaisNota{Zero(CampoNota("DESCONTOS")), Zero(CampoNota("TOTAL_PRODUTOS")),
                          Zero(CampoNota("VALOR_SERVICO")), Zero(CampoNota("DESPESAS_ACESSORIAS")),
                          Zero(CampoNota("FRETE"))};
    ctx.pergunta = [] { return MessageDlg(T::kReprocessaBase, mtConfirmation, {mbYes, mbNo}) == mrYes; };
    ctx.deduzIcmsBasePisCofins = [this](LinhaItem& l, double vm, double es, double ds) {
        if (CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) == 1)
            BasesPisCofinsSemIcms(vm, es, ds, 0, DeducoesPisCofins(), l);
    };
    LinhaItem linha = LeLinha();
    const CamposSituacao campos = CalculaSituacao(tipos, flags, ctx, linha);
    GravaLinha(linha);

    Abre(DBEdit20, campos.reducaoIcms);
    if (campos.icmsTransferencia)
        for (TDBEdit* e : {DBEdit4, DBEdit18})
            Abre(e, true);
    VerificaDiferencialItem();

    Abre(GBAproveitamentoCreditoICMSST, campos.stComCredito);
    for (TDBEdit* e :
         {DbEdtBaseCalculoAproveitamentoICMSST, DbEdtAliquotaAproveitamentoICMSST,
          DbEdtAliquotaRedAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST, DBEdtANULACAO_PROPORCIONAL})
        Abre(e, campos.stComCredito);
    Abre(GBSemAproveitamentoCreditoICMSST, !campos.stComCredito);
    Abre(DBLCBFormatoICMSST, !campos.stComCredito);
    if (campos.stComCredito) {
        for (TDBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                           DbEdtAliquotaRedSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
            Abre(e, false);
    } else {
        Abre(DbEdtValorSAproveitamentoICMSST, campos.retidosAbertos);
        for (TDBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                           DbEdtAliquotaRedSAproveitamentoICMSST})
            Abre(e, campos.retidosAbertos);
        if (campos.valorRetido)
            DbEdtValorSAproveitamentoICMSST->DataField = "VALOR_ICMS_ST_RETIDO";
    }

    // The credit boxes follow their columns and their handlers run once.
    const std::pair<TDBCheckBox*, const char*> creditos[] = {{cbIcms, "CREDITA_ICMS"},
                                                             {CBICMSST, "CREDITA_ICMS_ST"},
                                                             {cbIpi, "CREDITA_IPI"},
                                                             {cbPis, "CREDITA_PIS"},
                                                             {cbCofins, "CREDITA_COFINS"}};
    for (const auto& [caixa, coluna] : creditos) {
        const bool marcado = Numero(coluna) == 1;
        const bool muda = caixa->Checked() != marcado;
        caixa->Checked = marcado;
        if (!muda && caixa->OnClick)
            caixa->OnClick(caixa);
    }
    sit_trib_Old = sit_trib_New;

    if (atualiza_valor_desoneracao && nota_.FlagsNota().V_PossuiRegimeEspecial == 1 && Editando(Item())) {
        V_Valor_ICMS = 0;
        V_Valor_Desonerado = 0;
        const double aliquota = Numero("ALIQUOTA_DESONERACAO");
        if (aliquota > 0) {
            CalculaIcmsDesonerado(V_Valor_ICMS, V_Valor_Desonerado, Numero("BASE_CALCULO_ICMS"),
                                  Numero("ICMS"), aliquota);
            Define("VALOR_ICMS_NFE", Variant(V_Valor_ICMS));
            Define("VALOR_DESONERACAO", Variant(V_Valor_Desonerado));
        } else if (Numero("VALOR_DESONERACAO") > 0) {
            Define("VALOR_DESONERACAO", Variant(0));
        }
    }
    if (V_TributacaoMonofasica)
        CalculaTributacaoMonofasica();
}

void TF_NotasEntradaDetalheItem::VerificaSituacaoItem(const FlagsSituacao& f) {
    verifica_situacao(
        Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
        Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), f.pergunta, f.atualiza_base, f.atualiza_valor_imposto,
        f.atualiza_base_ipi, f.atualiza_valor_ipi, f.atualiza_base_pis_cofins, f.atualiza_base_iss,
        f.atualiza_valor_pis, f.atualiza_valor_cofins, f.atualiza_valor_iss, f.atualiza_valor_desoneracao);
}

void TF_NotasEntradaDetalheItem::HabilitaCamposMonofasicos(const std::string& codigo) {
    const bool monofasica = CSTMonofasica(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    for (const auto& [nome, estado] :
         CamposMonofasicos(monofasica, static_cast<int>(rtl::StrToIntDef(rtl::Trim(codigo), 0)))) {
        auto* c = dynamic_cast<TWinControl*>(FindComponent(nome));
        if (!c)
            continue;
        const bool soEstado = dynamic_cast<TCustomCheckBox*>(c) || dynamic_cast<TDBRadioGroup*>(c);
        const auto* caixa =
            estado.caixa ? dynamic_cast<TCustomCheckBox*>(FindComponent(estado.caixa)) : nullptr;
        const bool liberado = caixa && caixa->Checked();
        using E = EstadoCampoMonofasico;
        switch (estado.tipo) {
        case E::Liga:
        case E::Desliga:
            if (soEstado)
                c->Enabled = estado.tipo == E::Liga;
            else
                Habilita(c, estado.tipo == E::Liga);
            break;
        case E::DesligaSemCor:
            c->Enabled = false;
            break;
        case E::Libera:
            Habilita(c, liberado);
            break;
        case E::LiberaCor:
            c->Enabled = liberado;
            c->Color = liberado ? kCorLiberado : clMenu;
            c->Font->Color = liberado ? clBlack : clGray;
            break;
        }
    }
}

void TF_NotasEntradaDetalheItem::PosicionaPainelNotaRemessa() {
    const bool remessa = nota_.FlagsNota().vRealizaApontamentoRetornoNotaRemessa == 1;
    pnlNotaSaida->Visible = remessa;
    const int direita = pnlCodigoMaterial->Left() + pnlCodigoMaterial->Width();
    if (remessa) {
        pnlNotaSaida->Left = direita;
        pnlFabricante->Left = pnlNotaSaida->Left() + pnlNotaSaida->Width();
    } else {
        pnlFabricante->Left = direita;
    }
}

void TF_NotasEntradaDetalheItem::DBEdit37Enter(rtl::TObject*) {
    aliq_icms_interno_old = Numero("ALIQUOTA_ICMS_INTERNO");
}
void TF_NotasEntradaDetalheItem::DBEdit38Enter(rtl::TObject*) {
    sitTribIPIOld = Texto(Campo("SITUACAO_TRIBUTARIA_IPI"));
}
void TF_NotasEntradaDetalheItem::DBEdit21Enter(rtl::TObject*) {
    aliq_IPI_Old = Numero("IPI");
}
void TF_NotasEntradaDetalheItem::DBEdit47Enter(rtl::TObject*) {
    base_ipi_old = Numero("BASE_CALCULO_IPI");
}
void TF_NotasEntradaDetalheItem::DBEdit52Enter(rtl::TObject*) {
    base_pis_cofins_old = Numero("BASE_CALCULO_PIS");
}
void TF_NotasEntradaDetalheItem::DBEdit53Enter(rtl::TObject*) {
    aliq_pis_old = Numero("ALIQUOTA_PERCENTUAL_PIS");
}
void TF_NotasEntradaDetalheItem::DBEdit54Enter(rtl::TObject*) {
    aliq_cofins_old = Numero("ALIQUOTA_PERCENTUAL_COFINS");
}
void TF_NotasEntradaDetalheItem::DBEdit58Enter(rtl::TObject*) {
    base_iss_old = Numero("BASE_CALCULO_ISS");
}
void TF_NotasEntradaDetalheItem::DBEdit59Enter(rtl::TObject*) {
    aliq_iss_old = Numero("ALIQUOTA_ISS");
}

// ---- Relief, DIFAL and the PIS/COFINS bases

bool PossuiBeneficioICMS(const std::string& situacao, double empresa) {
    auto q = NovaConsulta({"SELECT 1 FROM DURNA_FIS.EMPRESA_BENEFICIO_ICMS",
                           " WHERE codigo_empresa = :empresa AND codigo_situacao_tributaria = :situacao"});
    q->ParamByName("empresa").SetAsFloat(empresa);
    q->ParamByName("situacao").SetAsString(situacao);
    q->Open();
    return !q->IsEmpty();
}

std::string CodigoAjusteICMSDesonerado(const std::string& uf, double categoria) {
    auto q =
        NovaConsulta({"SELECT codigo_ajuste, id_historico_icms FROM DURNA_MAT.CATEGORIA_AJUSTES_EFD",
                      " WHERE uf = :uf AND finalidade = 'ID' AND sequencial_categoria_entrada = :categoria",
                      " FETCH FIRST 1 ROWS ONLY"});
    q->ParamByName("uf").SetAsString(uf);
    q->ParamByName("categoria").SetAsFloat(categoria);
    q->Open();
    return q->IsEmpty() ? std::string() : Texto(q->FieldByName("codigo_ajuste")->Value());
}

void TF_NotasEntradaDetalheItem::CalculaDesoneracao() {
    const std::string metodo = Texto(ValorConfig("calculo_faturamento"));
    std::string K = Texto(Campo("COD_AJUSTE_ICMS_DESONERADO"));
    if (rtl::Trim(K).empty())
        K = CodigoAjusteICMSDesonerado(Texto(CampoNota("UF_EMPRESA")),
                                       Zero(CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA")));
    EditaItem();
    Define(chkLiberadaValorDesoneracao->DataField(), Variant(0));

    EntradaDesoneracao e;
    e.metodo = metodo;
    e.A = Numero("ALIQUOTA_DESONERACAO");
    e.B = Numero("BASE_CALCULO_ICMS");
    e.VM = Numero("VALOR_MERCADORIA");
    e.RD = Numero("REDUCAO_ICMS");
    e.T = V_CodigoTipoTributacao;
    e.Df = V_Diferimento;
    e.Rt = V_CodigoTipoReducao;
    e.R = static_cast<int>(Numero("POSSUI_RESOLUCAO_ICMS_SEFAZ"));
    e.beneficio = CampoNota("EXIGE_BENEFICIO_FISCAL_ICMS").AsInteger(0) == 1 && e.A > 0 &&
                  PossuiBeneficioICMS(V_CodigoSituacaoTributaria, Zero(CampoNota("CODIGO_EMPRESA")));
    e.SUFRAMA = CampoNota("SUFRAMA");
    const Variant validade = CampoNota("DATA_VALIDADE_SUFRAMA");
    e.suframaValida = !rtl::Trim(Texto(e.SUFRAMA)).empty() &&
                      !(validade.IsNull() || CampoNota("DATA_ENTRADA").AsDateTime() > validade.AsDateTime());
    e.ORGAO_PUBLICO = static_cast<int>(CampoNota("ORGAO_PUBLICO").AsInteger(0));
    const AcaoDesoneracao acao = RegraDesoneracao(e);
    if (acao.tipo == AcaoDesoneracao::SemCalculo) {
        MessageDlg(TextosTributacaoItem::kDesoneracaoCem, mtWarning, {mbOK});
        return;
    }
    LinhaItem linha = LeLinha();
    AplicaDesoneracao(acao, K, linha);
    GravaLinha(linha);
}

DeducaoPisCofins TF_NotasEntradaDetalheItem::DeducoesPisCofins() const {
    if (Numero("POSSUI_EXCECAO_BASE_PIS_COFINS") == 1)
        return {Numero("DEDUZ_ICMS_BASE_PIS") == 1, Numero("DEDUZ_ICMS_BASE_COFINS") == 1,
                Numero("DEDUZ_FECP_BASE_PIS") == 1, Numero("DEDUZ_FECP_BASE_COFINS") == 1};
    auto q = NovaConsulta({"SELECT NVL(E.DEDUZ_ICMS_PIS,0)DEDUZ_ICMS_PIS, ",
                           "       NVL(E.DEDUZ_ICMS_COFINS,0)DEDUZ_ICMS_COFINS, ",
                           "       NVL(E.DEDUZ_FECP_BASE_PIS,0)DEDUZ_FECP_BASE_PIS,",
                           "       NVL(E.DEDUZ_FECP_BASE_COFINS,0)DEDUZ_FECP_BASE_COFINS",
                           "  FROM DURNA_FIS.EMPRESA E ", " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    q->ParamByName("CODIGO_EMPRESA").SetValue(CampoNota("CODIGO_EMPRESA"));
    q->Open();
    return {Inteiro(*q, "DEDUZ_ICMS_PIS") == 1, Inteiro(*q, "DEDUZ_ICMS_COFINS") == 1,
            Inteiro(*q, "DEDUZ_FECP_BASE_PIS") == 1, Inteiro(*q, "DEDUZ_FECP_BASE_COFINS") == 1};
}

void TF_NotasEntradaDetalheItem::DeduzIcmsBasePisCofins(double ValorMercadoria, double ValorDespesa,
                                                        double ValorDesconto, double ValorAcrescimo) {
    if (CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) != 1)
        return;
    LinhaItem linha = LeLinha();
    BasesPisCofinsSemIcms(ValorMercadoria, ValorDespesa, ValorDesconto, ValorAcrescimo, DeducoesPisCofins(),
                          linha);
    GravaLinha(linha);
}

void TF_NotasEntradaDetalheItem::VerificaDiferencialItem() {
    if (!Editando(Item()))
        return;
    for (const char* c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                          "CODIGO_SITUACAO_TRIBUTARIA"})
        if (rtl::Trim(Texto(Campo(c))).empty())
            return;
    CalculaDiferencialItem();
}

std::string TF_NotasEntradaDetalheItem::FormaCalculoDifalItem() {
    return FormaCalculoDifal(
        Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Texto(CampoNota("UF_CLIENTE_FORNECEDOR")),
        Texto(CampoNota("UF_EMPRESA")), Zero(FornecedorNota()), Numero("CODIGO_MATERIAL"),
        Zero(CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA")), Zero(CampoNota("NATUREZA_ESTABELECIMENTO")),
        Zero(CampoNota("ENQUADRAMENTO")), Numero("ID_CLASSIFICACAO_FISCAL"),
        Numero("CODIGO_NATUREZA_OPERACAO"), CampoNota("DATA_ENTRADA").AsDateTime());
}

void TF_NotasEntradaDetalheItem::CalculaDiferencialItem() {
    const std::string forma = FormaCalculoDifalItem();
    EditaItem();
    Define("FORMA_CALCULO_DIFAL", Variant(forma));
    if (Numero("VALOR_MERCADORIA") <= 0 || V_TributacaoMonofasica)
        return;
    double valor = 0, base = 0;
    CalculaDifal(forma, valor, base, Numero("BASE_CALCULO_ICMS"), Numero("DIFERENCIAL_ALIQUOTA"),
                 Numero("ALIQUOTA_ESTADO_ORIGEM"), Numero("ALIQUOTA_ICMS_INTERNO"),
                 chkliberadifaliq->Checked() ? 1 : 0, Numero("BASE_DIFERENCIAL_ALIQUOTA"));
    Define("VALOR_DIFERENCIAL_ALIQUOTA", Variant(valor));
    Define("BASE_DIFERENCIAL_ALIQUOTA", Variant(base));
}

void TF_NotasEntradaDetalheItem::CalculaDiferencialAliquota() {
    if (!Editando(Item()))
        return;
    Define("DIFERENCIAL_ALIQUOTA", Variant(DiferencaAliquotasICMS(Numero("ALIQUOTA_ICMS_INTERNO"),
                                                                  Numero("ALIQUOTA_ESTADO_ORIGEM"))));
}

void TF_NotasEntradaDetalheItem::DBEdit37Exit(rtl::TObject*) {
    aliq_icms_interno_new = Numero("ALIQUOTA_ICMS_INTERNO");
    if (aliq_icms_interno_new == aliq_icms_interno_old)
        return;
    CalculaDiferencialAliquota();
    VerificaDiferencialItem();
}

void TF_NotasEntradaDetalheItem::CalculaPartilhaDifal() {
    std::string forma = CampoNota("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger(0) == 1
                            ? Texto(Campo("FORMA_CALCULO_DIFAL"))
                            : FormaCalculoDifalItem();
    // The form used is stored on every way out.
    EditaItem();
    struct Guarda {
        TF_NotasEntradaDetalheItem& f;
        const std::string& forma;
        ~Guarda() { f.Define("FORMA_CALCULO_DIFAL", Variant(forma)); }
    } guarda{*this, forma};
    LinhaItem linha = LeLinha();
    const double Ad = Numero("DIFAL_ALIQUOTA_ICMS_DESTINO"), Ai = Numero("DIFAL_ALIQUOTA_INTERESTADUAL");
    const double Bi = Numero("BASE_CALCULO_ICMS");
    EntradaPartilhaDifal e{forma, 0, 0};
    if (Ad > 0 && Ai > 0 && Numero("VALOR_MERCADORIA") > 0) {
        const double D = DiferencaAliquotasICMS(Ad, Ai);
        e.B1 = CalculaBaseDifAliquota(forma, Bi, D, Ai, Ad, 0, 0);
        e.V = CalculaValorDifAliquota(forma, Bi, D, Ai, Ad, e.B1);
    }
    if (PartilhaDifal(e, linha) == ResultadoPartilhaDifal::SemCalculo) {
        MessageDlg(TextosTributacaoItem::kDifalCem, mtWarning, {mbOK});
        return;
    }
    GravaLinha(linha);
}

void TF_NotasEntradaDetalheItem::btnCalculoDifalClick(rtl::TObject*) {
    if (Numero("DIFAL_VALOR_ICMS_INICIO") <= 0 && Numero("DIFAL_VALOR_ICMS_DESTINO") <= 0 &&
        Numero("DIFAL_VALOR_COMBATE_POBREZA") <= 0)
        CalculaPartilhaDifal();
    else if (Application->MessageBox(T::kRecalculaDifal, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        CalculaPartilhaDifal();
    if (CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) == 1 &&
        Numero("VALOR_ICMS_DESTACADO_NFE") > 0) {
        FlagsSituacao f;
        f.atualiza_base_pis_cofins = true;
        f.atualiza_valor_pis = !chkLiberadoPIS->Checked();
        f.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked();
        VerificaSituacaoItem(f);
    }
}

void TF_NotasEntradaDetalheItem::HabilitaAbaDifal() {
    const std::string cfop = rtl::Trim(Texto(Campo("CODIGO_NATUREZA_OPERACAO")));
    const bool interestadual = !cfop.empty() && (cfop[0] == '2' || cfop[0] == '3');
    tbDifal->Enabled = interestadual;
    tbDifal->TabVisible = interestadual;
}

void TF_NotasEntradaDetalheItem::tbDifalShow(rtl::TObject*) {
    if (edtDifaBaseCalcUFTermino->CanFocus())
        edtDifaBaseCalcUFTermino->SetFocus();
}

void TF_NotasEntradaDetalheItem::HabilitaIcmsDestacado(int tipo) {
    const bool ligado = tipo != 1 && !V_TributacaoMonofasica;
    Edt_ValorIcmsDestacadoNfe->Enabled = ligado;
    Edt_ValorIcmsDestacadoNfe->ReadOnly = !ligado;
    Edt_ValorIcmsDestacadoNfe->Color = ligado ? clWindow : clMenu;
    Edt_ValorIcmsDestacadoNfe->Font->Color = ligado ? clBlack : clWindowText;
}

void TF_NotasEntradaDetalheItem::HabilitaDesoneracao(TDBEdit* EdtAliquota, TDBEdit* EdtValor,
                                                     double PossuiRegimeEspecial) {
    const bool boletim = CampoNota("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger(0) == 1;
    const bool motivo = !rtl::Trim(Texto(Campo("MOTIVO_DESONERACAO_ICMS"))).empty();
    if (boletim && (motivo || CampoNota("EXIGE_BENEFICIO_FISCAL_ICMS").AsInteger(0) == 1)) {
        EdtAliquota->Enabled = true;
        EdtValor->Enabled = chkLiberadaValorDesoneracao->Checked();
    } else {
        EdtAliquota->Enabled = PossuiRegimeEspecial == 1;
        EdtValor->Enabled = EdtAliquota->Enabled();
    }
    for (TDBEdit* e : {EdtAliquota, EdtValor})
        e->Color = e->Enabled() ? clWindow : clMenu;
    if (!boletim && !motivo && PossuiRegimeEspecial != 1 && Editando(Item())) {
        Define(EdtValor->DataField(), Variant(0));
        Define(EdtAliquota->DataField(), Variant(0));
    }
}

// ---- Release boxes and the IBS/CBS re-check

bool TF_NotasEntradaDetalheItem::ClicadoPeloUsuario(const rtl::TObject* caixa) {
    return caixa && ActiveControl() == caixa;
}

void TF_NotasEntradaDetalheItem::DesmarcaLiberacao(TDBCheckBox* caixa) {
    if (caixa->Checked())
        caixa->Checked = false; // the box runs its handler on the change
    else if (caixa->OnClick)
        caixa->OnClick(caixa);
}

namespace {

void Bloqueia(TDBEdit* e) {
    e->ReadOnly = true;
    e->Color = clBtnFace;
}

} // namespace

void TF_NotasEntradaDetalheItem::chkLiberadoICMSClick(rtl::TObject* Sender) {
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa || !Editando(nota_.ItensDaNota(TTipoItemNota::Suprimento)))
        return;
    const bool marcado = caixa->Checked();
    const std::string coluna = rtl::UpperCase(caixa->DataField());
    auto grava = [&](const std::string& c, bool v) { Define(c, Variant(v ? 1 : 0)); };
    auto foca = [](TDBEdit* e) {
        if (e->CanFocus())
            e->SetFocus();
    };
    const std::string cst = rtl::Trim(Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA")));
    FlagsSituacao f;
    if (coluna == "TRIBUTACAO_ALTERADA_MANUAL") {
        grava(coluna, marcado);
        AjustaEdicaoLiberado(DBEdit4, caixa);
        if (marcado)
            foca(DBEdit4);
        if (ClicadoPeloUsuario(caixa)) {
            if (chkLiberadoICMS->Checked())
                chkLiberadoICMS->Checked = false;
            f.atualiza_valor_imposto = true;
            f.atualiza_base = f.atualiza_base_pis_cofins = f.atualiza_valor_pis = f.atualiza_valor_cofins =
                !marcado;
            VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERADO_VALOR_ICMS_NFE") {
        grava(coluna, marcado);
        if (cst.empty()) {
            caixa->Checked = false;
            Bloqueia(DBEdit5);
            return;
        }
        ValidaCSTICMS(cst, false, DBEdit18, nota_.FlagsNota().vnotaTransferenciaICMS, DBEdit5, chkLiberadoICMS, "",
                      nota_.FlagsNota().V_PossuiRegimeEspecial);
        if (marcado) {
            foca(DBEdit5);
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_imposto = true;
            VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERADO_VALOR_IPI_NFE") {
        grava(coluna, marcado);
        const std::string ipi = rtl::Trim(Texto(Campo("SITUACAO_TRIBUTARIA_IPI")));
        if (ipi.empty()) {
            caixa->Checked = false;
            Bloqueia(DBEdit21);
            return;
        }
        ValidaCSTIPI(ipi, false, DBEdit21, DBEdit48, caixa);
        if (marcado) {
            foca(DBEdit48);
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_ipi = true;
            VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERADO_VALOR_ISS") {
        grava(coluna, marcado);
        if (Numero("BASE_CALCULO_ISS") <= 0 || Numero("ALIQUOTA_ISS") <= 0) {
            caixa->Checked = false;
            Bloqueia(DBEdit60);
            return;
        }
        AjustaLiberadoISS(DBEdit58, DBEdit59, DBEdit60, caixa);
        if (marcado) {
            foca(DBEdit60);
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_iss = true;
            VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERADO_VALOR_PIS_NFE" || coluna == "LIBERADO_VALOR_COFINS_NFE") {
        grava("LIBERADO_VALOR_PIS_NFE", chkLiberadoPIS->Checked());
        grava("LIBERADO_VALOR_COFINS_NFE", chkLiberadoCOFINS->Checked());
        const std::string pis = rtl::Trim(Texto(Campo("SITUACAO_TRIBUTARIA_PIS")));
        if (pis.empty()) {
            chkLiberadoPIS->Checked = false;
            chkLiberadoCOFINS->Checked = false;
            Bloqueia(DBEdit56);
            Bloqueia(DBEdit57);
            return;
        }
        ValidaCSTPisCofins(pis, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57, chkLiberadoPIS,
                           chkLiberadoCOFINS);
        if (marcado) {
            if (caixa == chkLiberadoPIS && DBEdit56->CanFocus())
                DBEdit56->SetFocus();
            else if (caixa == chkLiberadoCOFINS && DBEdit57->CanFocus())
                DBEdit57->SetFocus();
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_pis = caixa == chkLiberadoPIS;
            f.atualiza_valor_cofins = caixa == chkLiberadoCOFINS;
            VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERA_VALOR_DESONERACAO") {
        grava(coluna, marcado);
        AjustaEdicaoLiberado(DBEdit26, caixa);
        if (cst.empty()) {
            caixa->Checked = false;
            Bloqueia(DBEdit26);
            return;
        }
        DBEdit26->ReadOnly = false;
        if (marcado) {
            foca(DBEdit26);
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_desoneracao = true;
            VerificaSituacaoItem(f);
        }
        DBEdit26->Enabled = marcado;
        DBEdit26->Color = marcado ? kCorLiberado : clBtnFace;
        DBEdit26->Font->Color = marcado ? clBlack : clGray;
    }
}

void TF_NotasEntradaDetalheItem::chkliberadifaliqClick(rtl::TObject* Sender) {
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa || !Editando(Item()))
        return;
    if (caixa->Checked() && DBEditbasedif->CanFocus()) {
        DBEditbasedif->ReadOnly = false;
    } else {
        DBEditbasedif->ReadOnly = true;
        if (DBEditbasedif->CanFocus())
            CalculaDiferencialItem();
    }
    DBEditbasedif->Color = clBtnFace;
    AjustaEdicaoLiberado(DBEditbasedif, caixa);
}

void TF_NotasEntradaDetalheItem::CkB_Libera_qBCMonoRetenClick(rtl::TObject* Sender) {
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa || !Editando(nota_.ItensDaNota(TTipoItemNota::Suprimento)))
        return;
    const std::pair<TDBCheckBox*, TDBEdit*> governados[] = {{CkB_Libera_qBCMonoReten, BEdt_qBCMonoReten},
                                                            {CkB_LiberavICMSMonoReten, Edt_vICMSMonoReten},
                                                            {CkB_LiberaqBCMonoRet, Edt_qBCMonoRet},
                                                            {CkB_LiberavICMSMonoRet, Edt_vICMSMonoRet}};
    for (const auto& [c, edit] : governados) {
        if (c != caixa)
            continue;
        Define(c->DataField(), Variant(c->Checked() ? 1 : 0));
        if (rtl::Trim(Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA"))).empty())
            return;
        edit->Enabled = true;
        AjustaEdicaoLiberado(edit, c);
        if (c->Checked() && edit->CanFocus())
            edit->SetFocus();
    }
    if (ClicadoPeloUsuario(caixa))
        CalculaTributacaoMonofasica();
}

void TF_NotasEntradaDetalheItem::chkLiberadoBaseIBSCBSClick(rtl::TObject* Sender) {
    prc_liberadoIBSCBS(Sender, true, false);
}

CaixasIBSCBS TF_NotasEntradaDetalheItem::CaixasReforma() const {
    return CaixasIBSCBS{{chkLiberadoBaseIBSCBS, chkLiberadoDifIBSUF, chkLiberadoValorIBSUF,
                         chkLiberadoDifIBSMun, chkLiberadoValorIBSMun, chkLiberadoDifCBS,
                         chkLiberadoValorCBS},
                        {edtBaseCalculoIBSCBS, edtValorDifIBSUF, edtValorIBSUF, edtValorDifIBSMun,
                         edtValorIBSMun, edtValorDifCBS, edtValorCBS}};
}

EntradaIBSCBS TF_NotasEntradaDetalheItem::EntradaReforma() const {
    EntradaIBSCBS e;
    e.uf_empresa = Texto(Campo("UF_EMPRESA"));
    e.id_cidade_empresa = Texto(Campo("ID_CIDADE_EMPRESA"));
    e.id_cnae_empresa = Texto(Campo("ID_CNAE_EMPRESA"));
    e.id_classificacao_fiscal = Texto(Campo("ID_CLASSIFICACAO_FISCAL"));
    const Variant emissao = CampoNota("DATA_EMISSAO");
    e.data_emissao = emissao.IsNull() ? 0 : emissao.AsDateTime();
    if (nota_.FlagsNota().v_devolucao == 1 && nota_.NotaReferenciada()->Active() && !nota_.NotaReferenciada()->IsEmpty()) {
        e.data_emissao = nota_.NotaReferenciada()->FieldByName("DATA_EMISSAO")->Value().AsDateTime();
        e.devolucao = std::to_string(nota_.FlagsNota().v_devolucao);
    }
    e.entidade_fornecedor = Texto(Campo("ENTIDADE_FORNECEDOR"));
    e.valor_total = Numero("VALOR_TOTAL");
    e.valor_frete = Numero("VALOR_FRETE");
    e.despesas_acessorias = Numero("DESPESAS_ACESSORIAS");
    e.valor_desconto = Numero("VALOR_DESCONTO");
    e.valor_pis = Numero("VALOR_PIS_NFE");
    e.valor_cofins = Numero("VALOR_COFINS_NFE");
    e.valor_icms = Numero("VALOR_ICMS_NFE");
    e.valor_icms_destino = Numero("DIFAL_VALOR_ICMS_DESTINO");
    e.valor_combate_pobreza = Numero("DIFAL_VALOR_COMBATE_POBREZA");
    e.valor_icms_mono = Numero("VICMSMONORETEN");
    e.valor_iss = Numero("VALOR_ISS");
    e.modelo_documento = Texto(CampoNota("CODIGO_MODELO_DOCUMENTO"));
    auto& a = e.aliquotas;
    a.ALIQUOTA_IBS_UF = Numero("ALIQUOTA_IBS_UF");
    a.PERC_DIFERIMENTO_IBS_UF = Numero("PERC_DIFERIMENTO_IBS_UF");
    a.ALIQUOTA_REDUCAO_IBS_UF = Numero("ALIQUOTA_REDUCAO_IBS_UF");
    a.ALIQUOTA_EFETIVA_IBS_UF = Numero("ALIQUOTA_EFETIVA_IBS_UF");
    a.ALIQUOTA_IBS_MUN = Numero("ALIQUOTA_IBS_MUN");
    a.PERC_DIFERIMENTO_IBS_MUN = Numero("PERC_DIFERIMENTO_IBS_MUN");
    a.ALIQUOTA_REDUCAO_IBS_MUN = Numero("ALIQUOTA_REDUCAO_IBS_MUN");
    a.ALIQUOTA_EFETIVA_IBS_MUN = Numero("ALIQUOTA_EFETIVA_IBS_MUN");
    a.ALIQUOTA_CBS = Numero("ALIQUOTA_CBS");
    a.PERC_DIFERIMENTO_CBS = Numero("PERC_DIFERIMENTO_CBS");
    a.ALIQUOTA_REDUCAO_CBS = Numero("ALIQUOTA_REDUCAO_CBS");
    a.ALIQUOTA_EFETIVA_CBS = Numero("ALIQUOTA_EFETIVA_CBS");
    e.id_cclasstrib_ibs_cbs = Texto(Campo("ID_CCLASSTRIB_IBS_CBS"));
    e.CST_IBS_CBS = Texto(Campo("CST_IBS_CBS"));
    for (size_t i = 0; i < kValoresIBSCBS; ++i)
        e.valores[i] = Numero(ColunaValorIBSCBS(static_cast<ValorIBSCBS>(i)));
    e.VALOR_IBS = Numero("VALOR_IBS");
    return e;
}

void TF_NotasEntradaDetalheItem::prc_liberadoIBSCBS(rtl::TObject* Sender, bool pSetFocus,
                                                    bool pRealizaValidacoes) {
    if (!Editando(nota_.ItensDaNota(TTipoItemNota::Suprimento)) || !v_liberado_executar_calculo_reforma)
        return;
    LiberaIBSCBS(
        Sender, pSetFocus, pRealizaValidacoes, *Item(), CaixasReforma(), [this] { return EntradaReforma(); },
        vValidarConfiguracaoReforma);
}

void TF_NotasEntradaDetalheItem::LimpaLiberacoesIBSCBS(TCustomCheckBox* caixa) {
    ::LimpaLiberacoesIBSCBS(CaixasReforma(), caixa);
}

void TF_NotasEntradaDetalheItem::btnClasTribIBSCBSClick(rtl::TObject*) {
    if (rtl::Trim(edtSitTribIBSCBS->Text()).empty()) {
        MessageDlg(T::kSituacaoIbsCbsNaoInformada, mtInformation, {mbOK});
        return;
    }
    // The situation is bound, not spliced into the statement.
    const Variant escolha = PesquisaGlobal5(
        "select cclass_trib \"Classificação Trib.\", nome_cclass_trib \"Nome\", id_cclasstrib \"Código\"\n"
        "  from DURNA_FIS.CCLASSTRIB\n"
        " where codigo_sit_tributaria_ibscbs = :cst\n order by nome_cclass_trib ",
        1, 1, 1, {{"cst", Variant(Texto(Campo("CST_IBS_CBS")))}});
    if (escolha.IsNull())
        return;
    EditaItem();
    Define("CLASSIFICACAO_TRIB_IBSCBS", escolha);
    edtClasTribIBSCBSExit(edtClasTribIBSCBS);
}

// ---- Tax situation, CFOP, credit and PIS/COFINS code fields

bool PossuiObservacaoImposto(double tipo_imposto, double natureza_operacao, double empresa) {
    try {
        auto q = NovaConsulta({"SELECT 1 FROM DURNA_MAT.OBSERVACAO_IMPOSTO",
                               " WHERE sequencial_natureza_operacao = :natureza",
                               "   AND codigo_tipo_imposto = :tipo",
                               "   AND (codigo_empresa = :empresa OR codigo_empresa IS NULL)"});
        q->ParamByName("natureza").SetAsFloat(natureza_operacao);
        q->ParamByName("tipo").SetAsFloat(tipo_imposto);
        q->ParamByName("empresa").SetAsFloat(empresa);
        q->Open();
        return !q->IsEmpty();
    } catch (const rtl::Exception&) {
        return false;
    }
}

std::string TF_NotasEntradaDetalheItem::OperacaoSTDiefPadrao() {
    auto q = NovaConsulta({"SELECT OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM FROM DURNA_MAT.NATUREZA_OPERACAO",
                           " WHERE CODIGO_NATUREZA_OPERACAO = :cfop"});
    q->ParamByName("cfop").SetAsFloat(Numero("CODIGO_NATUREZA_OPERACAO"));
    q->Open();
    if (q->IsEmpty())
        return {};
    const bool st = Numero("VALOR_ICMS_ST") > 0 || Numero("VALOR_ICMS_ST_RETIDO") > 0;
    return Texto(q->FieldByName(st ? "OPERACAO_ST_DIEF" : "OPERACAO_ST_DIEF_SEM")->Value());
}

void TF_NotasEntradaDetalheItem::configurarDief(const std::string& p_operacao,
                                                const std::string& p_localOperacao, double p_valorImposto) {
    lkpcb_Dief->Enabled = p_localOperacao != "EI";
    if (p_localOperacao == "EI" && Editando(Item()))
        Define("OPERACAO_ST_DIEF", Variant());
    qryDief->Close();
    qryDief->ParamByName("P_OPERACAO").SetAsString(p_operacao);
    qryDief->ParamByName("P_TIPO").SetAsString(p_localOperacao);
    qryDief->ParamByName("P_VALOR").SetAsFloat(p_valorImposto);
    qryDief->Open();
}

void TF_NotasEntradaDetalheItem::DBEdit23Enter(rtl::TObject*) {
    sit_trib_Old = Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA"));
}

void TF_NotasEntradaDetalheItem::DBEdit23Exit(rtl::TObject*) {
    if (rtl::Trim(DBEdit23->Text()).empty()) {
        EditaItem();
        Define("DESCRICAO_SITUACAO_TRIBUTARIA", Variant());
        return;
    }
    VerificaTrocaSituacaoMonofasica();
    sit_trib_New = Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    const bool mudou = sit_trib_New != sit_trib_Old;
    EditaItem();
    if (mudou)
        DesmarcaLiberacao(chkLiberadoICMS);
    const std::string cst = rtl::Trim(sit_trib_New);
    if (!ValidaCSTICMS(sit_trib_New, false, DBEdit18, nota_.FlagsNota().vnotaTransferenciaICMS, DBEdit5, chkLiberadoICMS,
                       "", nota_.FlagsNota().V_PossuiRegimeEspecial)) {
        PageControl2->ActivePage = TabICMS;
        FocaControle(DBEdit23);
        rtl::Abort();
    }
    if (!cst.empty()) {
        Define("DESCRICAO_SITUACAO_TRIBUTARIA", BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "descricao",
                                                           "codigo_situacao_tributaria", "", Variant(cst)));
        V_CodigoTipoTributacao =
            static_cast<int>(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "codigo_tipo_tributacao",
                                        "codigo_situacao_tributaria", "", Variant(cst))
                                 .AsInteger(0));
    }
    if (rtl::Trim(DBEdit23->Text()).empty()) {
        MessageDlg(T::kSituacaoInvalida, mtError, {mbOK});
        FocaControle(DBEdit23);
    }
    if (mudou) {
        if (V_TributacaoMonofasica) {
            CarregaAliquotasMonofasicas();
            for (const char* c :
                 {"LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET"})
                Define(c, Variant(0));
        } else {
            for (const char* c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET",
                                  "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF",
                                  "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"})
                Define(c, Variant(0));
            Define("MOTREDADREM", Variant(9));
            RotulosTributacaoMonofasica(V_TributacaoMonofasica);
        }
    }
    HabilitaDesoneracao(DBEdit25, DBEdit26, nota_.FlagsNota().V_PossuiRegimeEspecial);
    FlagsSituacao f;
    f.atualiza_base = mudou;
    f.atualiza_valor_imposto = !chkLiberadoICMS->Checked();
    VerificaSituacaoItem(f);
    Valor_Unitario(DBEdit23);
    if (DBEdit18->CanFocus())
        DBEdit18->SetFocus();
    if (mudou)
        Define("VALOR_ICMS_DESTACADO_NFE", Variant(0));
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    if (mudou && CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) == 1) {
        FlagsSituacao p;
        p.atualiza_base_pis_cofins = true;
        p.atualiza_valor_pis = !chkLiberadoPIS->Checked();
        p.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked();
        VerificaSituacaoItem(p);
    }
    if (mudou)
        CalculaDesoneracao();
}

void TF_NotasEntradaDetalheItem::DBEdit22Enter(rtl::TObject*) {
    Cfop_Old = Numero("CODIGO_NATUREZA_OPERACAO");
}

void TF_NotasEntradaDetalheItem::DBEdit22Exit(rtl::TObject*) {
    struct Depois {
        TF_NotasEntradaDetalheItem& f;
        ~Depois() { f.HabilitaAbaDifal(); }
    } depois{*this};
    const Variant cfop = Campo("CODIGO_NATUREZA_OPERACAO");
    if (cfop.IsNull()) {
        for (TDBCheckBox* c : {cbPis, cbCofins})
            MarcaCredito(c, false);
        return;
    }
    EditaItem();
    if (!ValidaCFOPEntrada(cfop.AsFloat())) {
        Define("DESCRICAO_NATUREZA_OPERACAO", Variant());
        rtl::Abort();
    }
    auto q = NovaConsulta({"SELECT TIPO_NATUREZA, NOME, OPERACAO FROM DURNA_MAT.NATUREZA_OPERACAO",
                           " WHERE CODIGO_NATUREZA_OPERACAO = :cfop"});
    q->ParamByName("cfop").SetAsFloat(cfop.AsFloat());
    q->Open();
    auto recusa = [this](const char* texto) {
        MessageDlg(texto, mtError, {mbOK});
        FocaControle(DBEdit22);
        rtl::Abort();
    };
    if (q->IsEmpty())
        recusa(T::kCfopInexistente);
    const std::string tipo = rtl::Trim(Texto(q->FieldByName("TIPO_NATUREZA")->Value()));
    if (NumeroNota("EH_FRETE") == 0) {
        const std::string ufEmpresa = Texto(Campo("UF_EMPRESA"));
        const std::string ufFornecedor = Texto(CampoNota("UF_CLIENTE_FORNECEDOR"));
        if (ufEmpresa == ufFornecedor && tipo != "DE")
            recusa(T::kCfopDentro);
        if (ufFornecedor == "EX" && tipo != "EI")
            recusa(T::kCfopExportacao);
        if (ufEmpresa != ufFornecedor && tipo != "FE" && ufFornecedor != "EX")
            recusa(T::kCfopFora);
    }
    Define("DESCRICAO_NATUREZA_OPERACAO", q->FieldByName("NOME")->Value());
    const double empresa = Zero(CampoNota("CODIGO_EMPRESA"));
    MarcaCredito(cbPis, PossuiObservacaoImposto(3, cfop.AsFloat(), empresa));
    MarcaCredito(cbCofins, PossuiObservacaoImposto(4, cfop.AsFloat(), empresa));
    configurarDief(Texto(q->FieldByName("OPERACAO")->Value()), tipo, Numero("VALOR_ICMS_ST"));
    const std::string dief = OperacaoSTDiefPadrao();
    if (dief.empty())
        Define("OPERACAO_ST_DIEF", Variant());
    else
        Define("OPERACAO_ST_DIEF", Variant(dief));

    Reabre(Q_BaseCreditoCFOP, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
    if (Q_BaseCreditoCFOP->IsEmpty() || Q_BaseCreditoCFOP->FieldByName("CODIGO_BASE_CREDITO")->IsNull() ||
        Q_BaseCreditoCFOP->FieldByName("CODIGO_TIPO_CREDITO")->IsNull()) {
        for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                              "DESCRICAO_TIPO_CREDITO"})
            Define(c, Variant());
        MessageDlg(T::kCreditoCfopInicio + rtl::FloatToStr(cfop.AsFloat()) + T::kCreditoCfopFim, mtError,
                   {mbOK});
        rtl::Abort();
    }
    const bool mudou = cfop.AsFloat() != Cfop_Old;
    for (const auto& [codigo, descricao] : {std::pair{"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO"},
                                            std::pair{"CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"}})
        if (mudou || Campo(codigo).IsNull()) {
            Define(codigo, Q_BaseCreditoCFOP->FieldByName(codigo)->Value());
            Define(descricao, Q_BaseCreditoCFOP->FieldByName(descricao)->Value());
        }
}

void TF_NotasEntradaDetalheItem::DBEdit38Exit(rtl::TObject*) {
    sitTribIPINew = Texto(Campo("SITUACAO_TRIBUTARIA_IPI"));
    if (rtl::Trim(DBEdit38->Text()).empty()) {
        EditaItem();
        Define("DESCRICAO_SITUACAO_IPI", Variant());
        rtl::Abort();
    }
    const bool mudou = sitTribIPINew != sitTribIPIOld;
    EditaItem();
    if (mudou)
        DesmarcaLiberacao(chkLiberadoIPI);
    if (!ValidaCSTIPI(sitTribIPINew, false, DBEdit21, DBEdit48, chkLiberadoIPI)) {
        PageControl2->ActivePage = TabIPI;
        FocaControle(DBEdit38);
        rtl::Abort();
    }
    Define("DESCRICAO_SITUACAO_IPI", BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO",
                                                "CODIGO_SITUACAO_IPI", "", Variant(sitTribIPINew)));
    FlagsSituacao f;
    f.atualiza_base_ipi = mudou;
    f.atualiza_valor_ipi = !chkLiberadoIPI->Checked();
    VerificaSituacaoItem(f);
}

void TF_NotasEntradaDetalheItem::DBEdit49Exit(rtl::TObject*) {
    if (rtl::Trim(DBEdit49->Text()).empty())
        return;
    if (!ValidaBaseCreditoCFOP(DBText14, Numero("CODIGO_NATUREZA_OPERACAO"), Numero("CODIGO_BASE_CREDITO"))) {
        if (DBEdit49->CanFocus())
            DBEdit49->SetFocus();
        rtl::Abort();
    }
}

void TF_NotasEntradaDetalheItem::DBEdit50Exit(rtl::TObject*) {
    if (Campo("CODIGO_TIPO_CREDITO").IsNull()) {
        EditaItem();
        Define("DESCRICAO_TIPO_CREDITO", Variant());
        return;
    }
    if (!ValidaTipoCreditoCFOP(DBText15, Numero("CODIGO_NATUREZA_OPERACAO"), Numero("CODIGO_TIPO_CREDITO")))
        rtl::Abort();
}

void TF_NotasEntradaDetalheItem::DBEdit51Enter(rtl::TObject*) {
    sit_trib_pis_cofins_old = Texto(Campo("SITUACAO_TRIBUTARIA_PIS"));
}

void TF_NotasEntradaDetalheItem::DBEdit51Exit(rtl::TObject*) {
    EditaItem();
    if (rtl::Trim(DBEdit51->Text()).empty()) {
        Define("DESCRICAO_SITUACAO_PIS_COFINS", Variant());
        rtl::Abort();
    }
    sit_trib_pis_cofins_new = Texto(Campo("SITUACAO_TRIBUTARIA_PIS"));
    const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
    if (mudou) {
        DesmarcaLiberacao(chkLiberadoPIS);
        DesmarcaLiberacao(chkLiberadoCOFINS);
    }
    if (!ValidaCSTPisCofins(sit_trib_pis_cofins_new, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57,
                            chkLiberadoPIS, chkLiberadoCOFINS)) {
        PageControl2->ActivePage = TabPisCofins;
        FocaControle(DBEdit51);
        rtl::Abort();
    }
    Define("DESCRICAO_SITUACAO_PIS_COFINS",
           BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "Descricao", "CODIGO_SITUACAO_PIS_COFINS",
                      " OPERACAO = 'E' ", Variant(sit_trib_pis_cofins_new)));
    auto verifica = [this] {
        FlagsSituacao f;
        f.atualiza_base_pis_cofins = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
        f.atualiza_valor_pis = !chkLiberadoPIS->Checked();
        f.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked();
        VerificaSituacaoItem(f);
    };
    verifica();
    auto creditos = [this](db::TQuery& q) {
        const bool credita =
            Inteiro(q, "CODIGO_TIPO_TRIBUTACAO") == 1 && Inteiro(q, "INCIDE_CUSTO_MEDIO") == 1;
        for (TDBCheckBox* c : {cbPis, cbCofins}) {
            MarcaCredito(c, credita);
            c->Enabled = false;
        }
    };
    // Rates by the fiscal classification of the NCM and the supplier's person kind.
    bool encontrado = false;
    auto qc = NovaConsulta({"SELECT ID_CLASSIFICACAO_FISCAL FROM DURNA_FIS.CLASSIFICACAO_FISCAL",
                            " WHERE DURNA.SO_NUMERO(CODIGO_NCM) = :ncm"});
    qc->ParamByName("ncm").SetValue(Campo("NCM"));
    const Variant classificacao = PrimeiroValor(*qc);
    std::string pessoa;
    if (!classificacao.IsNull()) {
        auto q = NovaConsulta({"SELECT E.TIPO_ENTIDADE FROM DURNA_VEN.ENTIDADE E",
                               "  JOIN DURNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE",
                               " WHERE F.CODIGO_FORNECEDOR = :fornecedor"});
        q->ParamByName("fornecedor").SetValue(FornecedorNota());
        q->Open();
        if (!q->IsEmpty()) {
            encontrado = true;
            pessoa = Texto(q->FieldByName("TIPO_ENTIDADE")->Value()) == "J" ? "J" : "F";
        }
    }
    if (encontrado && mudou) {
        auto q = NovaConsulta(
            {"SELECT PC.ALIQUOTA_PIS, PC.ALIQUOTA_COFINS, ST.CODIGO_TIPO_TRIBUTACAO, ST.INCIDE_CUSTO_MEDIO",
             std::string("  FROM ") +
                 (pessoa == "J" ? "DURNA_FIS.CLASSIFICACAO_FISCAL_PC"
                                : "DURNA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA") +
                 " PC",
             "  LEFT JOIN DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ST",
             "    ON ST.CODIGO_SITUACAO_PIS_COFINS = PC.CODIGO_SITUACAO_PIS_COFINS",
             "  LEFT JOIN DURNA_FIS.NATUREZA_RECEITA_PIS_COFINS NR ON NR.ID_NATUREZA_RECEITA = "
             "PC.ID_NATUREZA_RECEITA",
             "  LEFT JOIN DURNA_FIS.OBSERVACAO_PIS_COFINS OB ON OB.ID_OBSERVACAO = PC.ID_OBSERVACAO",
             " WHERE PC.ID_CLASSIFICACAO_FISCAL = :classificacao AND PC.CODIGO_NATUREZA_OPERACAO = :cfop",
             "   AND PC.CODIGO_SITUACAO_PIS_COFINS = :cst", " ORDER BY PC.CODIGO_NATUREZA_OPERACAO"});
        q->ParamByName("classificacao").SetValue(classificacao);
        q->ParamByName("cfop").SetValue(Campo("CODIGO_NATUREZA_OPERACAO"));
        q->ParamByName("cst").SetAsString(sit_trib_pis_cofins_new);
        q->Open();
        encontrado = !q->IsEmpty();
        if (encontrado) {
            creditos(*q);
            Define("ALIQUOTA_PERCENTUAL_PIS", q->FieldByName("ALIQUOTA_PIS")->Value());
            Define("ALIQUOTA_PERCENTUAL_COFINS", q->FieldByName("ALIQUOTA_COFINS")->Value());
            verifica();
        }
    }
    if (encontrado)
        return;
    auto q = NovaConsulta(
        {"SELECT ST.CODIGO_TIPO_TRIBUTACAO, ST.INCIDE_CUSTO_MEDIO,",
         "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_PIS_NAO_CUMULATIVO",
         "            ELSE E.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,",
         "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_COFINS_NAO_CUMULATIVO",
         "            ELSE E.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT,",
         "       NVL(ST.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,",
         "       NVL(ST.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(ST.DEDUZ_ICMS_BASE_COFINS, 0) "
         "DEDUZ_ICMS_BASE_COFINS,",
         "       NVL(ST.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(ST.DEDUZ_FECP_BASE_COFINS, 0) "
         "DEDUZ_FECP_BASE_COFINS",
         "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ST",
         "  JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :empresa",
         " WHERE ST.CODIGO_SITUACAO_PIS_COFINS = :cst"});
    q->ParamByName("empresa").SetValue(CampoNota("CODIGO_EMPRESA"));
    q->ParamByName("cst").SetAsString(sit_trib_pis_cofins_new);
    q->Open();
    if (q->IsEmpty())
        return;
    creditos(*q);
    for (const char* c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                          "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
        Define(c, q->FieldByName(c)->Value());
    if (mudou) {
        Define("ALIQUOTA_PERCENTUAL_PIS", q->FieldByName("ALIQ_PIS_DEFAULT")->Value());
        Define("ALIQUOTA_PERCENTUAL_COFINS", q->FieldByName("ALIQ_COFINS_DEFAULT")->Value());
        verifica();
    }
}

// The code lookups: a pick goes into the column and the edit's exit runs, as for a typed code.
void TF_NotasEntradaDetalheItem::b_STributariaClick(rtl::TObject*) {
    FocaControle(DBEdit23);
    GravaEscolha(DBEdit23, Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA"),
                 PesquisaGlobal5("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
                                 "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA\n ORDER BY DESCRICAO",
                                 2, 1, 1));
}

void TF_NotasEntradaDetalheItem::b_cfopClick(rtl::TObject*) {
    FocaControle(DBEdit22);
    std::string filtro;
    if (NumeroNota("EH_FRETE") != 1) {
        const std::string ufEmpresa = Texto(Campo("UF_EMPRESA"));
        const std::string ufFornecedor = Texto(CampoNota("UF_CLIENTE_FORNECEDOR"));
        filtro = ufEmpresa == ufFornecedor ? "DE" : ufFornecedor == "EX" ? "EI" : "FE";
    }
    GravaEscolha(DBEdit22, Item()->FieldByName("CODIGO_NATUREZA_OPERACAO"),
                 PesquisaGlobal5("SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                                 "  FROM DURNA_MAT.NATUREZA_OPERACAO\n" +
                                     std::string(filtro.empty() ? "" : " WHERE TIPO_NATUREZA = :tipo\n") +
                                     " ORDER BY NOME",
                                 2, 1, 1, {{"tipo", Variant(filtro)}}));
}

void TF_NotasEntradaDetalheItem::SpeedButton11Click(rtl::TObject*) {
    FocaControle(DBEdit38);
    GravaEscolha(DBEdit38, Item()->FieldByName("SITUACAO_TRIBUTARIA_IPI"),
                 PesquisaGlobal5(
                     "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\"\n"
                     "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_IPI\n WHERE OPERACAO = 'E'\n ORDER BY DESCRICAO",
                     2, 1, 1));
}

void TF_NotasEntradaDetalheItem::b_base_creditoClick(rtl::TObject*) {
    FocaControle(DBEdit49);
    GravaEscolha(
        DBEdit49, Item()->FieldByName("CODIGO_BASE_CREDITO"),
        PesquisaGlobal5("SELECT B.CODIGO_CREDITO \"Código\", B.DESCRICAO \"Descrição\"\n"
                        "  FROM DURNA_FIS.BASE_CREDITO_PIS_COFINS B\n"
                        "  JOIN DURNA_FIS.BASE_CREDITO_CFOP C ON C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO\n"
                        " WHERE C.CODIGO_NATUREZA_OPERACAO = TO_NUMBER(:cfop)\n ORDER BY B.CODIGO_CREDITO",
                        1, 2, 1, {{"cfop", Variant(Texto(Campo("CODIGO_NATUREZA_OPERACAO")))}}));
}

void TF_NotasEntradaDetalheItem::b_tipo_creditoClick(rtl::TObject*) {
    FocaControle(DBEdit50);
    GravaEscolha(
        DBEdit50, Item()->FieldByName("CODIGO_TIPO_CREDITO"),
        PesquisaGlobal5("SELECT T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
                        "  FROM DURNA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
                        "  JOIN DURNA_FIS.TIPO_CREDITO_CFOP C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO\n"
                        " WHERE C.CODIGO_NATUREZA_OPERACAO = TO_NUMBER(:cfop)\n ORDER BY T.CODIGO_CREDITO",
                        1, 2, 1, {{"cfop", Variant(Texto(Campo("CODIGO_NATUREZA_OPERACAO")))}}));
}

void TF_NotasEntradaDetalheItem::b_sit_pis_cofinsClick(rtl::TObject*) {
    FocaControle(DBEdit51);
    GravaEscolha(DBEdit51, Item()->FieldByName("SITUACAO_TRIBUTARIA_PIS"),
                 PesquisaGlobal5("SELECT CODIGO_SITUACAO_PIS_COFINS \"Código\", SUBSTR(DESCRICAO, 1, 254) "
                                 "\"Descrição\"\n  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                                 " WHERE OPERACAO = 'E'\n ORDER BY CODIGO_SITUACAO_PIS_COFINS",
                                 1, 2, 1));
}

// ---- Values typed by hand

void TF_NotasEntradaDetalheItem::DBEdit4Enter(rtl::TObject*) {
    base_Old = Numero("BASE_CALCULO_ICMS");
}

void TF_NotasEntradaDetalheItem::DBEdit4Exit(rtl::TObject* Sender) {
    Valor_Unitario(Sender);
    base_New = Numero("BASE_CALCULO_ICMS");
    if (base_New != base_Old)
        DesmarcaLiberacao(chkLiberadoICMS);
    edtIcmsDiferidoExit(Sender);
    if (Numero("LIBERA_BASE_DIF_ALIQUOTA") == 0 && Editando(Item()))
        CalculaDiferencialItem();
}

void TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemEnter(rtl::TObject*) {
    aliq_estado_origem_old = Numero("ALIQUOTA_ESTADO_ORIGEM");
}

void TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemExit(rtl::TObject*) {
    aliq_estado_origem_new = Numero("ALIQUOTA_ESTADO_ORIGEM");
    if (aliq_estado_origem_new == aliq_estado_origem_old)
        return;
    CalculaDiferencialAliquota();
    VerificaDiferencialItem();
}

void TF_NotasEntradaDetalheItem::ValoresIBSCBSEnter(rtl::TObject* Sender) {
    const std::pair<TDBEdit*, double*> pares[] = {{edtBaseCalculoIBSCBS, &vBase_IBSCBS_old},
                                                  {edtValorIBSUF, &vValorIBSUF_old},
                                                  {edtValorIBSMun, &vValorIBSMun_old},
                                                  {edtValorDifIBSUF, &vDifIBSUF_old},
                                                  {edtValorDifIBSMun, &vDifIBSMun_old},
                                                  {edtValorDifCBS, &vDifCBS_old},
                                                  {edtValorCBS, &vValorCBS_old}};
    for (const auto& [edit, old] : pares)
        if (edit == Sender)
            *old = Numero(edit->DataField().c_str());
}

void TF_NotasEntradaDetalheItem::ValoresIBSCBSExit(rtl::TObject* Sender) {
    const std::pair<TDBEdit*, TDBCheckBox*> pares[] = {{edtBaseCalculoIBSCBS, chkLiberadoBaseIBSCBS},
                                                       {edtValorIBSUF, chkLiberadoValorIBSUF},
                                                       {edtValorIBSMun, chkLiberadoValorIBSMun}};
    for (const auto& [edit, caixa] : pares)
        if (edit == Sender && caixa->Checked())
            prc_liberadoIBSCBS(caixa, false, false);
}

void TF_NotasEntradaDetalheItem::edtIcmsDiferidoExit(rtl::TObject*) {
    FlagsSituacao f;
    f.atualiza_valor_imposto = !chkLiberadoICMS->Checked();
    VerificaSituacaoItem(f);
}

// ---- Single-phase fuel ICMS

bool TF_NotasEntradaDetalheItem::ProdutoMonofasico() {
    return ProdutoTributacaoMonofasica("P", ProdutoDoMaterial(Campo("CODIGO_MATERIAL"))) == 1;
}

void TF_NotasEntradaDetalheItem::ConfiguraTributacaoMonofasica(bool produto) {
    TbS_TributacaoMonofasica->TabVisible = produto;
    const std::string cst = rtl::Trim(Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA")));
    V_TributacaoMonofasica = Monofasica(cst);
    RotulosTributacaoMonofasica(V_TributacaoMonofasica);
    if (TbS_TributacaoMonofasica->TabVisible())
        HabilitaCamposMonofasicos(rtl::Copy(cst, std::max(1, rtl::Length(cst) - 1), 2));
}

void TF_NotasEntradaDetalheItem::RotulosTributacaoMonofasica(bool m) {
    namespace M = TextosTributacaoMonofasica;
    Label24->Caption = m ? M::kValorAdRem : M::kAliquota;
    Label25->Visible = !m;
    Label5->Caption = m ? M::kBaseMonofasica : M::kBaseCalculo;
    Label12->Caption = m ? M::kValorIcms : M::kValorImposto;
}

void TF_NotasEntradaDetalheItem::CarregaAliquotasMonofasicas() {
    const std::string regiao = RegiaoUFCliente(Zero(CampoNota("CODIGO_CLIENTE")));
    const std::string cst = Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    AliquotasMonofasicas a;
    if (CampoNota("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger(0) == 1) {
        auto q =
            NovaConsulta({"SELECT nvl(i.aliquota, 0) aliquota, nvl(i.adremicmsret, 0) adremicmsret,",
                          "       nvl(i.reducao, 0) reducao, nvl(i.motredadrem, 9) motredadrem,",
                          "       nvl(i.icms_diferido, 0) icms_diferido,",
                          "       nvl(i.aliquota_destino, 0) aliquota_destino,",
                          "       nvl(pr.indice_mistura, 0) indice_mistura",
                          "  FROM DURNA_VEN.ITEM_GRUPO_ICMS i, DURNA_VEN.PRODUTO pr, DURNA_MAT.MATERIAL ma",
                          " WHERE i.sequencial_grupo_icms = pr.sequencial_grupo_icms",
                          "   AND ma.codigo_material = pr.codigo_material",
                          "   AND pr.codigo_material = :codigo_material", "   AND i.destino = :destino",
                          "   AND i.codigo_situacao_tributaria = :codigo_situacao_tributaria"});
        q->ParamByName("codigo_material").SetAsString(Texto(Campo("CODIGO_MATERIAL")));
        q->ParamByName("destino").SetAsString(regiao);
        q->ParamByName("codigo_situacao_tributaria").SetAsString(cst);
        q->Open();
        if (!q->IsEmpty()) {
            auto n = [&q](const char* c) { return Zero(q->FieldByName(c)->Value()); };
            a.adRemRetencao = n("aliquota");
            a.adRemRetido = n("adremicmsret");
            a.reducao = n("reducao");
            a.aliquota = n("aliquota");
            a.motivo = static_cast<int>(n("motredadrem"));
            a.diferido = n("icms_diferido");
            a.percentualDestino = n("aliquota_destino");
            a.indiceMistura = n("indice_mistura");
        }
    } else {
        const Variant entrada = CampoNota("DATA_ENTRADA");
        DadosCombustivelANP(a.aliquota, a.indiceMistura, Numero("CODIGO_MATERIAL"),
                            entrada.IsNull() ? 0 : entrada.AsDateTime());
        a.reducao = Numero("REDUCAO_ICMS");
        a.diferido = Numero("ICMS_DIFERIDO");
        a.adRemRetido = Numero("ADREMICMSRET") > 0 ? Numero("ADREMICMSRET") : a.aliquota;
        a.motivo = Campo("MOTREDADREM").IsNull() ? 9 : static_cast<int>(Numero("MOTREDADREM"));
        a.percentualDestino = Numero("PERCENTUAL_DESTINO");
        a.adRemRetencao = Numero("ADREMICMSRETEN");
    }
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    if (Item()->State() != db::dsEdit)
        return;
    LinhaItem linha = LeLinha();
    GravaAliquotasMonofasicas(CSTMonofasica(cst), CodigoMonofasico(cst), a, linha);
    GravaLinha(linha);
}

void TF_NotasEntradaDetalheItem::CalculaTributacaoMonofasica() {
    const std::string cst = Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    if (!CSTMonofasica(cst) || Campo("CODIGO_MATERIAL").IsNull())
        return;
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    const double material = Numero("CODIGO_MATERIAL");
    const double Q = QuantidadeUnidadeTributavel(material);
    LinhaItem linha = LeLinha();
    // The fuel's code is its product's: the destination share depends on it.
    linha.Define("CODIGO_PRODUTO_ANP",
                 BuscaValor("DURNA_VEN.PRODUTO", "CODIGO_PRODUTO_ANP", "SEQUENCIAL_PRODUTO", "",
                            Variant(ProdutoDoMaterial(Variant(material)))));
    linha.Grava("BASE_DIFERENCIAL_ALIQUOTA", Variant(0));
    linha.Grava("VALOR_ICMS_DESTACADO_NFE", Variant(0));
    const LiberacoesMonofasicas l{chkLiberadaBaseICMS->Checked(),     chkLiberadoICMS->Checked(),
                                  CkB_Libera_qBCMonoReten->Checked(), CkB_LiberavICMSMonoReten->Checked(),
                                  CkB_LiberaqBCMonoRet->Checked(),    CkB_LiberavICMSMonoRet->Checked()};
    const ResultadoMonofasico r = CalculaMonofasica(CodigoMonofasico(cst), Q, l, linha);
    GravaLinha(linha);
    if (r == ResultadoMonofasico::SemRetencao)
        MessageDlg(TextosTributacaoMonofasica::kIndiceMisturaCem, mtWarning, {mbOK});
}

void TF_NotasEntradaDetalheItem::BEdt_qBCMonoRetenEnter(rtl::TObject*) {
    qBCMonoReten_Old = Numero("QBCMONORETEN");
}

void TF_NotasEntradaDetalheItem::BEdt_qBCMonoRetenExit(rtl::TObject*) {
    qBCMonoReten_New = Numero("QBCMONORETEN");
    if (qBCMonoReten_New != qBCMonoReten_Old)
        CalculaTributacaoMonofasica();
}

void TF_NotasEntradaDetalheItem::BEdt_adRemICMSRetenEnter(rtl::TObject*) {
    adRemICMSReten_Old = Numero("ADREMICMSRETEN");
}

void TF_NotasEntradaDetalheItem::BEdt_adRemICMSRetenExit(rtl::TObject*) {
    adRemICMSReten_New = Numero("ADREMICMSRETEN");
    if (adRemICMSReten_New != adRemICMSReten_Old)
        CalculaTributacaoMonofasica();
}

namespace {

struct ValorMonofasico {
    TDBEdit* edit;
    double* old;
    double* novo;
};

} // namespace

void TF_NotasEntradaDetalheItem::ValoresMonofasicosEnter(rtl::TObject* Sender) {
    for (TDBEdit* e :
         {Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_PercentualDestino, Edt_vICMSMonoReten, Edt_vICMSMonoRet}) {
        if (e != Sender)
            continue;
        const double v = Numero(e->DataField().c_str());
        if (e == Edt_qBCMonoRet)
            qBCMonoRet_Old = v;
        else if (e == Edt_adRemICMSRet)
            adRemICMSRet_Old = v;
        else if (e == Edt_PercentualDestino)
            PercentualDestino_Old = v;
        else if (e == Edt_vICMSMonoReten)
            vICMSMonoReten_Old = v;
        else
            vICMSMonoRet_Old = v;
    }
}

void TF_NotasEntradaDetalheItem::ValoresMonofasicosExit(rtl::TObject* Sender) {
    const ValorMonofasico valores[] = {
        {Edt_qBCMonoRet, &qBCMonoRet_Old, &qBCMonoRet_New},
        {Edt_adRemICMSRet, &adRemICMSRet_Old, &adRemICMSRet_New},
        {Edt_PercentualDestino, &PercentualDestino_Old, &PercentualDestino_New},
        {Edt_vICMSMonoReten, &vICMSMonoReten_Old, &vICMSMonoReten_New},
        {Edt_vICMSMonoRet, &vICMSMonoRet_Old, &vICMSMonoRet_New}};
    for (const auto& v : valores) {
        if (v.edit != Sender)
            continue;
        *v.novo = Numero(v.edit->DataField().c_str());
        // The typed values themselves are only kept.
        if (*v.novo == *v.old || v.edit == Edt_vICMSMonoReten || v.edit == Edt_vICMSMonoRet)
            return;
        if (v.edit == Edt_PercentualDestino)
            CarregaAliquotasMonofasicas();
        CalculaTributacaoMonofasica();
    }
}

// ---- Tax value edits and credit boxes

bool TF_NotasEntradaDetalheItem::SaidaValorTributo(const char* coluna, double old,
                                                   std::initializer_list<TDBCheckBox*> caixas,
                                                   const std::function<void(FlagsSituacao&)>& flags) {
    const bool mudou = Numero(coluna) != old;
    if (mudou)
        for (TDBCheckBox* c : caixas)
            DesmarcaLiberacao(c);
    FlagsSituacao f;
    flags(f);
    VerificaSituacaoItem(f);
    return mudou;
}

bool TF_NotasEntradaDetalheItem::CreditosPorSituacaoPisCofins(bool desabilita) {
    auto q = NovaConsulta({"SELECT CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO",
                           "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS",
                           " WHERE CODIGO_SITUACAO_PIS_COFINS = :situacao"});
    q->ParamByName("situacao").SetAsString(Texto(Campo("SITUACAO_TRIBUTARIA_PIS")));
    q->Open();
    if (q->IsEmpty())
        return false;
    const bool credita = Inteiro(*q, "CODIGO_TIPO_TRIBUTACAO") == 1 && Inteiro(*q, "INCIDE_CUSTO_MEDIO") == 1;
    for (TDBCheckBox* c : {cbPis, cbCofins}) {
        MarcaCredito(c, credita);
        if (desabilita)
            c->Enabled = false;
    }
    return true;
}

void TF_NotasEntradaDetalheItem::DBEdit18Enter(rtl::TObject*) {
    aliq_Old = Numero("ICMS");
}

void TF_NotasEntradaDetalheItem::DBEdit18Exit(rtl::TObject* Sender) {
    Valor_Unitario(Sender);
    aliq_New = Numero("ICMS");
    SaidaValorTributo("ICMS", aliq_Old, {chkLiberadoICMS},
                      [this](FlagsSituacao& f) { f.atualiza_valor_imposto = !chkLiberadoICMS->Checked(); });
}

void TF_NotasEntradaDetalheItem::DBEdit20Enter(rtl::TObject*) {
    aliq_red_Old = Numero("REDUCAO_ICMS");
}

void TF_NotasEntradaDetalheItem::DBEdit20Exit(rtl::TObject* Sender) {
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    aliq_red_New = Numero("REDUCAO_ICMS");
    if (!SaidaValorTributo("REDUCAO_ICMS", aliq_red_Old, {chkLiberadoICMS}, [this](FlagsSituacao& f) {
            f.atualiza_valor_imposto = !chkLiberadoICMS->Checked();
            f.atualiza_base = !chkLiberadaBaseICMS->Checked();
        }))
        return;
    CalculaDesoneracao();
    if (V_TributacaoMonofasica) {
        CarregaAliquotasMonofasicas();
        CalculaTributacaoMonofasica();
    }
}

void TF_NotasEntradaDetalheItem::DBEdit25Enter(rtl::TObject*) {
    aliq_Desoneracao_Old = Numero("ALIQUOTA_DESONERACAO");
}

void TF_NotasEntradaDetalheItem::DBEdit25Exit(rtl::TObject*) {
    aliq_Desoneracao_New = Numero("ALIQUOTA_DESONERACAO");
    if (SaidaValorTributo("ALIQUOTA_DESONERACAO", aliq_Desoneracao_Old, {chkLiberadaValorDesoneracao},
                          [this](FlagsSituacao& f) {
                              f.atualiza_valor_desoneracao = !chkLiberadaValorDesoneracao->Checked();
                          }))
        CalculaDesoneracao();
}

void TF_NotasEntradaDetalheItem::DBEdit21Exit(rtl::TObject*) {
    SaidaValorTributo("IPI", aliq_IPI_Old, {chkLiberadoIPI},
                      [this](FlagsSituacao& f) { f.atualiza_valor_ipi = !chkLiberadoIPI->Checked(); });
}

void TF_NotasEntradaDetalheItem::DBEdit47Exit(rtl::TObject*) {
    SaidaValorTributo("BASE_CALCULO_IPI", base_ipi_old, {chkLiberadoIPI},
                      [this](FlagsSituacao& f) { f.atualiza_valor_ipi = !chkLiberadoIPI->Checked(); });
}

void TF_NotasEntradaDetalheItem::DBEdit52Exit(rtl::TObject*) {
    SaidaValorTributo("BASE_CALCULO_PIS", base_pis_cofins_old, {chkLiberadoPIS, chkLiberadoCOFINS},
                      [this](FlagsSituacao& f) {
                          f.atualiza_valor_pis = !chkLiberadoPIS->Checked();
                          f.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked();
                      });
    CreditosPorSituacaoPisCofins(true);
}

void TF_NotasEntradaDetalheItem::DBEdit53Exit(rtl::TObject*) {
    SaidaValorTributo("ALIQUOTA_PERCENTUAL_PIS", aliq_pis_old, {chkLiberadoPIS},
                      [this](FlagsSituacao& f) { f.atualiza_valor_pis = !chkLiberadoPIS->Checked(); });
    CreditosPorSituacaoPisCofins(true);
}

void TF_NotasEntradaDetalheItem::DBEdit54Exit(rtl::TObject*) {
    SaidaValorTributo("ALIQUOTA_PERCENTUAL_COFINS", aliq_cofins_old, {chkLiberadoCOFINS},
                      [this](FlagsSituacao& f) { f.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked(); });
    CreditosPorSituacaoPisCofins(true);
}

void TF_NotasEntradaDetalheItem::DBEdit58Exit(rtl::TObject*) {
    SaidaValorTributo("BASE_CALCULO_ISS", base_iss_old, {chkLiberadoISS},
                      [this](FlagsSituacao& f) { f.atualiza_valor_iss = !chkLiberadoISS->Checked(); });
}

void TF_NotasEntradaDetalheItem::DBEdit59Exit(rtl::TObject*) {
    SaidaValorTributo("ALIQUOTA_ISS", aliq_iss_old, {chkLiberadoISS},
                      [this](FlagsSituacao& f) { f.atualiza_valor_iss = !chkLiberadoISS->Checked(); });
}

void TF_NotasEntradaDetalheItem::DBEdit19Enter(rtl::TObject*) {
    qtde_caixas_Old = Numero("QUANTIDADE_CAIXA");
}

void TF_NotasEntradaDetalheItem::DBEdit19Exit(rtl::TObject*) {
    qtde_caixas_New = Numero("QUANTIDADE_CAIXA");
    // A first quantity of boxes recalculates nothing.
    if (qtde_caixas_New != qtde_caixas_Old && qtde_caixas_Old > 0) {
        for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                               chkLiberadoPIS, chkLiberadoISS})
            DesmarcaLiberacao(c);
        FlagsSituacao f;
        f.pergunta = f.atualiza_base_ipi = f.atualiza_base_pis_cofins = f.atualiza_base_iss = true;
        f.atualiza_base = !chkLiberadaBaseICMS->Checked();
        f.atualiza_valor_imposto = !chkLiberadoICMS->Checked();
        f.atualiza_valor_ipi = !chkLiberadoIPI->Checked();
        f.atualiza_valor_pis = !chkLiberadoPIS->Checked();
        f.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked();
        f.atualiza_valor_iss = !chkLiberadoISS->Checked();
        VerificaSituacaoItem(f);
    }
    if (sit_trib_pis_cofins_new != sit_trib_pis_cofins_old)
        CreditosPorSituacaoPisCofins(false);
}

void TF_NotasEntradaDetalheItem::cbIcmsClick(rtl::TObject* Sender) {
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa || !Editando(nota_.ItensDaNota(TTipoItemNota::Suprimento)))
        return;
    Define(caixa->DataField(), Variant(caixa->Checked() ? 1 : 0));
    Valor_Unitario(Sender);
    if (caixa == cbPis)
        Define("ALIQUOTA_PIS", Numero("CREDITA_PIS") == 1 ? Campo("ALIQUOTA_PERCENTUAL_PIS") : Variant(0));
    else if (caixa == cbCofins)
        Define("ALIQUOTA_COFINS",
               Numero("CREDITA_COFINS") == 1 ? Campo("ALIQUOTA_PERCENTUAL_COFINS") : Variant(0));
}

void TF_NotasEntradaDetalheItem::DbEdtValorAproveitamentoICMSSTExit(rtl::TObject* Sender) {
    const double formato = Numero("FORMATO_ICMS_ST_RETIDO");
    if (formato == 1 || formato == 2)
        Define("VALOR_ICMS_ST", Campo("VALOR_ICMS_ST_RETIDO"));
    Valor_Unitario(Sender);
    DBEdit22Exit(Sender);
}

void TF_NotasEntradaDetalheItem::DBLCBFormatoICMSSTCloseUp(rtl::TObject*) {
    VerificaSituacaoItem({});
}

void TF_NotasEntradaDetalheItem::DBEditbasedifExit(rtl::TObject*) {
    CalculaDiferencialAliquota();
    VerificaDiferencialItem();
}

void TF_NotasEntradaDetalheItem::DBEdit45Exit(rtl::TObject* Sender) {
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::AtualizaIcmsDestacado() {
    if (atualizandoIcmsDestacado_ || !Editando(nota_.ItensDaNota(TTipoItemNota::Suprimento)) || V_CodigoTipoTributacao != 1 ||
        V_TributacaoMonofasica)
        return;
    // The field enabling rewrites the ICMS value's edit: that change must not come back here.
    atualizandoIcmsDestacado_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{atualizandoIcmsDestacado_};
    Define("VALOR_ICMS_DESTACADO_NFE", Campo("VALOR_ICMS_NFE"));
    FlagsSituacao f;
    f.atualiza_valor_pis = !chkLiberadoPIS->Checked();
    f.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked();
    f.atualiza_base_pis_cofins = CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) == 1;
    VerificaSituacaoItem(f);
}

void TF_NotasEntradaDetalheItem::DBEdit5Change(rtl::TObject*) {
    // Only the user's typing: the edit also changes whenever the row is shown, recalculated or posted.
    if (ActiveControl() != DBEdit5)
        return;
    AtualizaIcmsDestacado();
}

void TF_NotasEntradaDetalheItem::DBEdit5Exit(rtl::TObject* Sender) {
    Valor_Unitario(Sender);
    AtualizaIcmsDestacado();
}

void TF_NotasEntradaDetalheItem::DBLookupComboBox2Exit(rtl::TObject* Sender) {
    auto q =
        NovaConsulta({"SELECT DURNA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(",
                      "         :CODIGO_MATERIAL, :QUANTIDADE_UND, :UNIDADE_ENTRADA) QTDE", "  FROM DUAL"});
    q->ParamByName("CODIGO_MATERIAL").SetValue(Campo("CODIGO_MATERIAL"));
    q->ParamByName("QUANTIDADE_UND").SetValue(Campo("QUANTIDADE_UND"));
    q->ParamByName("UNIDADE_ENTRADA").SetValue(Campo("UNIDADE_ENTRADA"));
    q->Open();
    EditaItem();
    if (q->IsEmpty())
        Define("QUANTIDADE", Campo("QUANTIDADE_CONVERSAO"));
    else
        Define("QUANTIDADE", q->FieldByName("QTDE")->Value());
    Valor_Total_Item(Sender);
}

// ---- IVA tab

void TF_NotasEntradaDetalheItem::B_RubroClick(rtl::TObject*) {
    FocaControle(DBEditRubro);
    GravaEscolha(DBEditRubro, Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA"),
                 PesquisaGlobal5("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
                                 "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA\n ORDER BY DESCRICAO",
                                 2, 1, 1));
}

void TF_NotasEntradaDetalheItem::DBEditRubroKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    TeclaPesquisa(Key, B_Rubro);
}

void TF_NotasEntradaDetalheItem::DBEditRubroEnter(rtl::TObject*) {
    sit_trib_Old = Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA"));
}

void TF_NotasEntradaDetalheItem::DBEditRubroExit(rtl::TObject* Sender) {
    const std::string codigo = Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    if (!ValidaCSTICMS(codigo, false, DBEditAliquotaIVA, nota_.FlagsNota().vnotaTransferenciaICMS, DBEditImpostoIVA,
                       nullptr, "", nota_.FlagsNota().V_PossuiRegimeEspecial)) {
        PageControl2->ActivePage = TabIVA;
        FocaControle(DBEditRubro);
        rtl::Abort();
    }
    if (!rtl::Trim(codigo).empty()) {
        EditaItem();
        Define("DESCRICAO_SITUACAO_TRIBUTARIA",
               BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "descricao", "codigo_situacao_tributaria", "",
                          Variant(codigo)));
    }
    if (rtl::Trim(DBEditRubro->Text()).empty()) {
        MessageDlg(T::kSituacaoInvalida, mtError, {mbOK});
        FocaControle(DBEditRubro);
    }
    sit_trib_New = Texto(Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    FlagsSituacao f;
    // The first code of an empty "Rubro" recalculates nothing.
    f.atualiza_base = f.atualiza_valor_imposto = !sit_trib_Old.empty() && sit_trib_Old != sit_trib_New;
    VerificaSituacaoItem(f);
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBEditBaseIVAEnter(rtl::TObject*) {
    base_Old = Numero("BASE_CALCULO_ICMS");
}

void TF_NotasEntradaDetalheItem::DBEditBaseIVAExit(rtl::TObject* Sender) {
    Valor_Unitario(Sender);
    base_New = Numero("BASE_CALCULO_ICMS");
    FlagsSituacao f;
    f.atualiza_valor_imposto = base_Old != base_New;
    VerificaSituacaoItem(f);
}

void TF_NotasEntradaDetalheItem::DBEditAliquotaIVAEnter(rtl::TObject*) {
    aliq_Old = Numero("ICMS");
}

void TF_NotasEntradaDetalheItem::DBEditAliquotaIVAExit(rtl::TObject* Sender) {
    Valor_Unitario(Sender);
    aliq_New = Numero("ICMS");
    FlagsSituacao f;
    f.atualiza_base = f.atualiza_valor_imposto = aliq_Old != aliq_New;
    VerificaSituacaoItem(f);
}

void TF_NotasEntradaDetalheItem::DBEditImpostoIVAExit(rtl::TObject* Sender) {
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::BindValueFields() {
    using F = TF_NotasEntradaDetalheItem;
    auto liga = [this](TWinControl* c, void (F::*entra)(rtl::TObject*), void (F::*sai)(rtl::TObject*)) {
        if (entra)
            c->OnEnter = std::bind_front(entra, this);
        if (sai)
            c->OnExit = std::bind_front(sai, this);
    };
    liga(BEdt_qBCMonoReten, &F::BEdt_qBCMonoRetenEnter, &F::BEdt_qBCMonoRetenExit);
    liga(BEdt_adRemICMSReten, &F::BEdt_adRemICMSRetenEnter, &F::BEdt_adRemICMSRetenExit);
    for (TDBEdit* e :
         {Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_PercentualDestino, Edt_vICMSMonoReten, Edt_vICMSMonoRet})
        liga(e, &F::ValoresMonofasicosEnter, &F::ValoresMonofasicosExit);
    liga(DBEdit18, &F::DBEdit18Enter, &F::DBEdit18Exit);
    liga(DBEdit20, &F::DBEdit20Enter, &F::DBEdit20Exit);
    liga(DBEdit25, &F::DBEdit25Enter, &F::DBEdit25Exit);
    liga(DBEdit21, nullptr, &F::DBEdit21Exit);
    liga(DBEdit47, nullptr, &F::DBEdit47Exit);
    liga(DBEdit52, nullptr, &F::DBEdit52Exit);
    liga(DBEdit53, nullptr, &F::DBEdit53Exit);
    liga(DBEdit54, nullptr, &F::DBEdit54Exit);
    liga(DBEdit58, nullptr, &F::DBEdit58Exit);
    liga(DBEdit59, nullptr, &F::DBEdit59Exit);
    liga(DBEdit19, &F::DBEdit19Enter, &F::DBEdit19Exit);
    for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
        c->OnClick = std::bind_front(&F::cbIcmsClick, this);
    for (TDBEdit* e : {DbEdtValorAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
        liga(e, nullptr, &F::DbEdtValorAproveitamentoICMSSTExit);
    DBLCBFormatoICMSST->OnCloseUp = std::bind_front(&F::DBLCBFormatoICMSSTCloseUp, this);
    liga(DBEditbasedif, nullptr, &F::DBEditbasedifExit);
    liga(DBEdit45, nullptr, &F::DBEdit45Exit);
    DBEdit5->OnChange = std::bind_front(&F::DBEdit5Change, this);
    liga(DBEdit5, nullptr, &F::DBEdit5Exit);
    liga(DBLookupComboBox2, nullptr, &F::DBLookupComboBox2Exit);
    B_Rubro->OnClick = std::bind_front(&F::B_RubroClick, this);
    DBEditRubro->OnKeyDown = std::bind_front(&F::DBEditRubroKeyDown, this);
    liga(DBEditRubro, &F::DBEditRubroEnter, &F::DBEditRubroExit);
    liga(DBEditBaseIVA, &F::DBEditBaseIVAEnter, &F::DBEditBaseIVAExit);
    liga(DBEditAliquotaIVA, &F::DBEditAliquotaIVAEnter, &F::DBEditAliquotaIVAExit);
    liga(DBEditImpostoIVA, nullptr, &F::DBEditImpostoIVAExit);
}

void TF_NotasEntradaDetalheItem::BindTaxFields() {
    using F = TF_NotasEntradaDetalheItem;
    auto liga = [this](TWinControl* c, void (F::*entra)(rtl::TObject*), void (F::*sai)(rtl::TObject*)) {
        if (entra)
            c->OnEnter = std::bind_front(entra, this);
        if (sai)
            c->OnExit = std::bind_front(sai, this);
    };
    liga(DBEdit37, &F::DBEdit37Enter, &F::DBEdit37Exit);
    liga(DBEdit38, &F::DBEdit38Enter, &F::DBEdit38Exit);
    liga(DBEdit21, &F::DBEdit21Enter, nullptr);
    liga(DBEdit47, &F::DBEdit47Enter, nullptr);
    liga(DBEdit52, &F::DBEdit52Enter, nullptr);
    liga(DBEdit53, &F::DBEdit53Enter, nullptr);
    liga(DBEdit54, &F::DBEdit54Enter, nullptr);
    liga(DBEdit58, &F::DBEdit58Enter, nullptr);
    liga(DBEdit59, &F::DBEdit59Enter, nullptr);
    liga(DBEdit23, &F::DBEdit23Enter, &F::DBEdit23Exit);
    liga(DBEdit22, &F::DBEdit22Enter, &F::DBEdit22Exit);
    liga(DBEdit24, &F::DBEdit22Enter, &F::DBEdit22Exit);
    liga(DBEdit49, nullptr, &F::DBEdit49Exit);
    liga(DBEdit50, nullptr, &F::DBEdit50Exit);
    liga(DBEdit51, &F::DBEdit51Enter, &F::DBEdit51Exit);
    liga(DBEdit4, &F::DBEdit4Enter, &F::DBEdit4Exit);
    liga(Edt_AliquotaEstadoOrigem, &F::Edt_AliquotaEstadoOrigemEnter, &F::Edt_AliquotaEstadoOrigemExit);
    liga(edtIcmsDiferido, nullptr, &F::edtIcmsDiferidoExit);
    for (TDBEdit* e : {edtBaseCalculoIBSCBS, edtValorIBSUF, edtValorIBSMun, edtValorDifIBSUF,
                       edtValorDifIBSMun, edtValorDifCBS, edtValorCBS})
        liga(e, &F::ValoresIBSCBSEnter, &F::ValoresIBSCBSExit);
    const std::pair<TDBEdit*, TSpeedButton*> f3[] = {{DBEdit22, b_cfop},          {DBEdit24, b_cfop},
                                                     {DBEdit23, b_STributaria},   {DBEdit38, SpeedButton11},
                                                     {DBEdit49, b_base_credito},  {DBEdit50, b_tipo_credito},
                                                     {DBEdit51, b_sit_pis_cofins}};
    for (const auto& [edit, botao] : f3)
        edit->OnKeyDown = [b = botao](rtl::TObject*, WORD& Key, TShiftState) { TeclaPesquisa(Key, b); };
    b_cfop->OnClick = std::bind_front(&F::b_cfopClick, this);
    b_STributaria->OnClick = std::bind_front(&F::b_STributariaClick, this);
    SpeedButton11->OnClick = std::bind_front(&F::SpeedButton11Click, this);
    b_base_credito->OnClick = std::bind_front(&F::b_base_creditoClick, this);
    b_tipo_credito->OnClick = std::bind_front(&F::b_tipo_creditoClick, this);
    b_sit_pis_cofins->OnClick = std::bind_front(&F::b_sit_pis_cofinsClick, this);
    btnClasTribIBSCBS->OnClick = std::bind_front(&F::btnClasTribIBSCBSClick, this);
    btnCalculoDifal->OnClick = std::bind_front(&F::btnCalculoDifalClick, this);
    tbDifal->OnShow = std::bind_front(&F::tbDifalShow, this);
    for (TDBCheckBox* c : {chkLiberadoICMS, chkLiberadaBaseICMS, chkLiberadaValorDesoneracao, chkLiberadoIPI,
                           chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
        c->OnClick = std::bind_front(&F::chkLiberadoICMSClick, this);
    chkliberadifaliq->OnClick = std::bind_front(&F::chkliberadifaliqClick, this);
    for (TDBCheckBox* c :
         {CkB_Libera_qBCMonoReten, CkB_LiberavICMSMonoReten, CkB_LiberaqBCMonoRet, CkB_LiberavICMSMonoRet})
        c->OnClick = std::bind_front(&F::CkB_Libera_qBCMonoRetenClick, this);
    for (TDBCheckBox* c : CaixasReforma().caixas)
        c->OnClick = std::bind_front(&F::chkLiberadoBaseIBSCBSClick, this);

    qryDief->SQL().SetText(
        "SELECT NULL CODIGO, 'NULL' DESCRITIVO FROM DUAL WHERE :P_OPERACAO = 'E'\n"
        "UNION ALL\n"
        "SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRITIVO FROM DURNA_FIS.V_OP_ST_DIEF_ENTRADA\n"
        " WHERE :P_OPERACAO = 'E' AND TIPO = :P_TIPO\n"
        "   AND COM_VALOR = CASE WHEN :P_VALOR > 0 THEN 1 ELSE 0 END");
    Q_BaseCreditoCFOP->SQL().SetText(
        "SELECT B.CODIGO_BASE_CREDITO, PB.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
        "       T.CODIGO_TIPO_CREDITO, PT.DESCRICAO DESCRICAO_TIPO_CREDITO\n"
        "  FROM DURNA_MAT.NATUREZA_OPERACAO N\n"
        "  LEFT JOIN (SELECT CODIGO_NATUREZA_OPERACAO, MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO\n"
        "               FROM DURNA_FIS.BASE_CREDITO_CFOP GROUP BY CODIGO_NATUREZA_OPERACAO) B\n"
        "    ON B.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
        "  LEFT JOIN DURNA_FIS.BASE_CREDITO_PIS_COFINS PB ON PB.CODIGO_CREDITO = B.CODIGO_BASE_CREDITO\n"
        "  LEFT JOIN (SELECT CODIGO_NATUREZA_OPERACAO, MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO\n"
        "               FROM DURNA_FIS.TIPO_CREDITO_CFOP GROUP BY CODIGO_NATUREZA_OPERACAO) T\n"
        "    ON T.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
        "  LEFT JOIN DURNA_FIS.TIPO_CREDITO_PIS_COFINS PT ON PT.CODIGO_CREDITO = T.CODIGO_TIPO_CREDITO\n"
        " WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
        "   AND (B.CODIGO_BASE_CREDITO IS NOT NULL OR T.CODIGO_TIPO_CREDITO IS NOT NULL)");

    // A new ICMS-ST value of the row reconfigures the DIEF list before the note form's own reaction.
    db::TDataSource* fonte = nota_.FonteItens(TTipoItemNota::Suprimento);
    fonte->OnDataChange = [this, anterior = fonte->OnDataChange](rtl::TObject* Sender, db::TField* Field) {
        if (Field && rtl::SameText(Field->FieldName(), "VALOR_ICMS_ST"))
            configurarDief(Texto(Campo("OPERACAO")), Texto(Campo("TIPO_NATUREZA")),
                           Field->Value().AsFloat(0));
        if (anterior)
            anterior(Sender, Field);
    };
}

double TF_NotasEntradaDetalheItem::NumeroNota(const char* nome) const {
    return Zero(CampoNota(nome));
}

Variant TF_NotasEntradaDetalheItem::FornecedorNota() const {
    const Variant fornecedor = CampoNota("CODIGO_FORNECEDOR");
    return fornecedor.IsNull() ? CampoNota("CODIGO_CLIENTE_FORNECEDOR") : fornecedor;
}

void RegisterItemsForms(); // generated from the item forms' .dfm files

void RegisterItemsClasses() {
    RegisterItemsForms();
    RegistraFormasItemNota();
    RegistraFormItemSuprimento([](INotaEntrada& nota) -> IFormItemSuprimento* {
        F_NotasEntradaDetalheItem = rtl::NewOwned<TF_NotasEntradaDetalheItem>(&nota.FormNota(), nota);
        return F_NotasEntradaDetalheItem;
    });
}

// ---- Lots, social-security retention and the auxiliary lookups

void TF_NotasEntradaDetalheItem::BindRetencaoLotes() {
    using F = TF_NotasEntradaDetalheItem;
    BindResourceFields(*this, kResource,
                       {{"Upd_LoteValidade", Upd_LoteValidade},
                        {"Q_Bloqueado", Q_Bloqueado},
                        {"StrProcCalculaPrevidencia", StrProcCalculaPrevidencia},
                        {"DBGrid2", DBGrid2},
                        {"TabPrevidencia", TabPrevidencia},
                        {"pgcPrevidencia", pgcPrevidencia},
                        {"tbPrincipal", tbPrincipal},
                        {"tbAdicional", tbAdicional},
                        {"pnlPrevClient", pnlPrevClient},
                        {"pnlTotalPrev", pnlTotalPrev},
                        {"edtTipoImposto", edtTipoImposto},
                        {"btnTipoImposto", btnTipoImposto},
                        {"btnTipoServico", btnTipoServico},
                        {"btnSitTribIBSCBS", btnSitTribIBSCBS},
                        {"edtPrevBaseCalculo", edtPrevBaseCalculo},
                        {"edtPrincipalAliq", edtPrincipalAliq},
                        {"edtPrincipalRetApurada", edtPrincipalRetApurada},
                        {"edtPrincipalSub", edtPrincipalSub},
                        {"edt15Anos", edt15Anos},
                        {"edtAliq15Anos", edtAliq15Anos},
                        {"edt20anos", edt20anos},
                        {"edtAliq20Anos", edtAliq20Anos},
                        {"edt25Anos", edt25Anos},
                        {"edtAliq25Anos", edtAliq25Anos},
                        {"edtAdicionalApurada", edtAdicionalApurada},
                        {"chkLiberaRetencaoPrincipal", chkLiberaRetencaoPrincipal},
                        {"chkLiberaRetencaoAdicional", chkLiberaRetencaoAdicional},
                        {"lblPrevProcessoPrincipal", lblPrevProcessoPrincipal},
                        {"lblPrevProcessoAdicional", lblPrevProcessoAdicional}});
    PageControl1->OnChange = std::bind_front(&F::PageControl1Change, this);
    b_ModificaLote->OnClick = std::bind_front(&F::b_ModificaLoteClick, this);
    DBGrid2->OnColExit = std::bind_front(&F::DBGrid2ColExit, this);
    Q_LoteValidade->BeforePost = std::bind_front(&F::Q_LoteValidadeBeforePost, this);
    Q_LoteValidade->AfterPost = std::bind_front(&F::Q_LoteValidadeAfterPost, this);
    Q_LoteValidade->AfterOpen = std::bind_front(&F::Q_LoteValidadeAfterOpen, this);
    Q_TotalLote->AfterOpen = std::bind_front(&F::Q_TotalLoteAfterOpen, this);
    btnSitTribIBSCBS->OnClick = std::bind_front(&F::btnSitTribIBSCBSClick, this);
    edtTipoImposto->OnExit = std::bind_front(&F::edtTipoImpostoExit, this);
    for (TDBEdit* e : {edtPrevBaseCalculo, edtPrincipalAliq, edtPrincipalSub, edt15Anos, edtAliq15Anos,
                       edt20anos, edtAliq20Anos, edt25Anos, edtAliq25Anos})
        e->OnExit = std::bind_front(&F::PrevidenciaBaseExit, this);
    for (TDBEdit* e : {edtPrincipalRetApurada, edtAdicionalApurada})
        e->OnExit = std::bind_front(&F::PrevidenciaApuradaExit, this);
    chkPossuiContribuicao->OnClick = std::bind_front(&F::chkPossuiContribuicaoClick, this);
    chkLiberaRetencaoPrincipal->OnClick = std::bind_front(&F::chkLiberaRetencaoPrincipalClick, this);
    chkLiberaRetencaoAdicional->OnClick = std::bind_front(&F::chkLiberaRetencaoAdicionalClick, this);
}

bool TF_NotasEntradaDetalheItem::LotesDoItem() {
    const std::string situacao = CampoNota("SITUACAO").AsString();
    return Campo("UTILIZA_LOTE_VALIDADE").AsString() == "S" && CampoNota("TRANSFERENCIA").AsInteger(0) == 0 &&
           situacao != "C" && situacao != "R";
}

void TF_NotasEntradaDetalheItem::PageControl1Change(rtl::TObject*) {
    if (PageControl1->ActivePage() != TabLoteValidade)
        return;
    const Variant item = Campo("SEQUENCIAL_ITEM_ENTRADA");
    if (LotesDoItem()) {
        DBGrid2->Enabled = true;
        Reabre(Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
        if (Q_LoteValidade->IsEmpty()) {
            GeraLotes();
            Reabre(Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
            Reabre(Q_TotalLote, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
            if (!Q_LoteValidade->IsEmpty()) {
                if (DBGrid2->CanFocus())
                    DBGrid2->SetFocus();
                DBGrid2->SelectedIndex = 0;
            }
        }
    }
    auto familia = Consulta("SELECT F.LOTE_VALIDADE_COMPRA FROM DURNA_MAT.FAMILIA F"
                            "  JOIN DURNA_MAT.MATERIAL M ON M.CODIGO_FAMILIA = F.CODIGO_FAMILIA"
                            " WHERE M.CODIGO_MATERIAL = :material");
    familia->ParamByName("material").SetValue(Campo("CODIGO_MATERIAL"));
    familia->Open();
    LoteValidadeCompra = Inteiro(*familia, "LOTE_VALIDADE_COMPRA");
    for (int c : {7, 8})
        DBGrid2->Columns(c)->Visible = LoteValidadeCompra == 1;
}

// The block commits by itself: it runs only while no transaction of this connection is open, so that it
// commits the lots and nothing of the form's.
void TF_NotasEntradaDetalheItem::GeraLotes() {
    db::TCustomConnection* conexao = Q_LoteValidade->Connection();
    if (conexao && conexao->InTransaction())
        throw rtl::Exception(TextosLotes::kTransacaoAberta);
    auto gera =
        Consulta("BEGIN\n"
                 " DURNA_MAT.pkg_lote_validade.gera_lote_validade(:sequencial_item,:codigo_material);\n"
                 "  COMMIT; \n"
                 "END;");
    gera->ParamByName("sequencial_item").SetValue(Campo("SEQUENCIAL_ITEM_ENTRADA"));
    gera->ParamByName("codigo_material").SetValue(Campo("CODIGO_MATERIAL"));
    gera->ExecSQL();
}

void TF_NotasEntradaDetalheItem::b_ModificaLoteClick(rtl::TObject*) {
    ClickAdiciona = false;
    Q_LoteValidade->Edit();
}

void TF_NotasEntradaDetalheItem::DBGrid2ColExit(rtl::TObject*) {
    // Selecting a column from here runs this exit again; that one passes.
    if (movendoLote_)
        return;
    if (Q_LoteValidade->IsEmpty())
        rtl::Abort();
    const int coluna = DBGrid2->SelectedIndex();
    if (coluna == UltimaColunaLote(LoteValidadeCompra)) {
        if (Q_LoteValidade->FieldByName("CODIGO_PRODUTO")->IsNull()) {
            Q_LoteValidade->Delete();
            rtl::Abort();
        }
        if (Q_LoteValidade->State() == db::dsEdit)
            Q_LoteValidade->Post();
        movendoLote_ = true;
        rtl::ScopeExit fim([this] { movendoLote_ = false; });
        DBGrid2->SelectedIndex = 0;
        // The selection stays on the first column, not where the person was going.
        rtl::Abort();
    }
    if ((coluna == 4 || coluna == 5) && Q_LoteValidade->State() == db::dsEdit &&
        !Q_LoteValidade->FieldByName("DATA_VALIDADE")->IsNull() &&
        !Q_LoteValidade->FieldByName("QUANTIDADE")->IsNull() &&
        !Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->IsNull())
        Q_LoteValidade->Post();
}

void TF_NotasEntradaDetalheItem::Q_LoteValidadeBeforePost(db::TDataSet* DataSet) {
    const auto recusa = VerificaLote(
        DataSet->FieldByName("QUANTIDADE")->Value(), DataSet->FieldByName("DATA_VALIDADE")->Value(),
        DataSet->FieldByName("NUMERO_LOTE_FABRICA")->Value(),
        DataSet->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value(), DataHoraServidor(), ClickAdiciona);
    if (!recusa)
        return;
    MessageDlg(recusa->mensagem, mtError, {mbOK});
    if (recusa->coluna >= 0 && DBGrid2->SelectedIndex() != recusa->coluna) {
        const TNotifyEvent saida = DBGrid2->OnColExit;
        DBGrid2->OnColExit = nullptr;
        rtl::ScopeExit religa([&] { DBGrid2->OnColExit = saida; });
        DBGrid2->SelectedIndex = recusa->coluna;
    }
    rtl::Abort();
}

// The row is written and the total checked in one transaction: a total above the item's quantity undoes
// the write and leaves the row in edit with what was typed.
void TF_NotasEntradaDetalheItem::Q_LoteValidadeAfterPost(db::TDataSet* DataSet) {
    if (DataSet->FieldByName("CODIGO_PRODUTO")->IsNull()) {
        DataSet->Delete();
        rtl::Abort();
    }
    const Variant item = Campo("SEQUENCIAL_ITEM_ENTRADA");
    bool excede = false;
    {
        db::TransactionGuard tx(*Q_LoteValidade->Connection());
        Q_LoteValidade->ApplyUpdates();
        excede = Numero("QUANTIDADE_UND") < TotalLote(item);
        if (!excede)
            tx.Commit();
    }
    if (!excede) {
        Q_LoteValidade->CommitUpdates();
        return;
    }
    TotalLote(item);
    MessageDlg(TextosLotes::kLoteMaior, mtError, {mbOK});
    Q_LoteValidade->Edit();
    rtl::Abort();
}

void TF_NotasEntradaDetalheItem::Q_LoteValidadeAfterOpen(db::TDataSet* DataSet) {
    b_ModificaLote->Enabled = !DataSet->IsEmpty();
}

void TF_NotasEntradaDetalheItem::Q_TotalLoteAfterOpen(db::TDataSet* DataSet) {
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FieldByName("QUANTIDADE")))
        f->SetDisplayFormat("###,###,##0.000");
}

void TF_NotasEntradaDetalheItem::NovaExibicaoBloqueados(const TDBGrid* grade) {
    bloqueados_.clear();
    ultimoCodigo_ = Variant();
    ultimoBloqueado_ = false;
    gradeBloqueados_ = grade;
    // One prepared statement serves every material of the showing; when the showing ends the query
    // closes, so its last answer holds no read lock on the database.
    if (grade && !Q_Bloqueado->Prepared())
        Q_Bloqueado->Prepare();
    else if (!grade)
        Q_Bloqueado->Close();
}

void TF_NotasEntradaDetalheItem::AnexaCorGridPesquisa(TDBGrid* grid, bool anexa) {
    NovaExibicaoBloqueados(anexa ? grid : nullptr);
    grid->OnDrawColumnCell =
        anexa ? TDrawColumnCellEvent(std::bind_front(&TF_NotasEntradaDetalheItem::CorGridPesquisa, this))
              : nullptr;
}

void TF_NotasEntradaDetalheItem::CorGridPesquisa(rtl::TObject* Sender, const TRect& Rect, int DataCol,
                                                 TColumn* Column, TGridDrawState State) {
    auto* grade = dynamic_cast<TDBGrid*>(Sender);
    if (!grade)
        return;
    if (grade != gradeBloqueados_)
        NovaExibicaoBloqueados(grade);
    if (State.Contains(gdSelected) && grade->Focused()) {
        grade->Canvas->Font->Color = clWhite;
    } else if (db::TDataSet* linhas = grade->DataSource() ? grade->DataSource()->DataSet() : nullptr) {
        // A row paints its cells one after another: the answer for its material serves them all.
        const Variant codigo = linhas->FieldByName("Código")->Value();
        if (!(codigo == ultimoCodigo_)) {
            const std::string chave = codigo.IsNull() ? std::string() : codigo.AsString();
            auto achado = bloqueados_.find(chave);
            if (achado == bloqueados_.end()) {
                Reabre(Q_Bloqueado, {{"CODIGO_MATERIAL", codigo}});
                achado = bloqueados_.emplace(chave, Q_Bloqueado->FieldByName("BLOQUEADO")->AsString() == "B")
                             .first;
            }
            ultimoCodigo_ = codigo;
            ultimoBloqueado_ = achado->second;
        }
        if (ultimoBloqueado_)
            grade->Canvas->Font->Color = clRed;
    }
    grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

namespace {

// Tax types that retain the contribution and that the note's entry category may use.
constexpr const char* kTiposImpostoPrevidencia =
    "  FROM DURNA_FIS.TIPO_IMPOSTO T\n"
    " WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1\n"
    "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, '1') = '1'\n"
    "        OR (T.PERMITIR_TODAS_CATEGORIAS = '0'\n"
    "            AND EXISTS (SELECT 1 FROM DURNA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
    "                         WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
    "                           AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria)))";

void Foca(TWinControl* c) {
    if (c->CanFocus())
        c->SetFocus();
}

} // namespace

void TF_NotasEntradaDetalheItem::btnTipoImpostoClick(rtl::TObject*) {
    Foca(edtTipoImposto);
    const Variant escolha =
        PesquisaGlobal5(std::string("SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"\n") +
                            kTiposImpostoPrevidencia,
                        1, 2, 1, {{"categoria", CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    if (escolha.IsNull())
        return;
    EditaItem();
    GravaEscolha(edtTipoImposto, Item()->FieldByName("CODIGO_TIPO_IMPOSTO"), escolha);
}

void TF_NotasEntradaDetalheItem::btnTipoServicoClick(rtl::TObject*) {
    Foca(edtTipoServico);
    const Variant escolha = PesquisaGlobal5(
        "SELECT codigo \"Código\", descricao \"Descrição\" FROM DURNA_FIS.V_REINF_CLASSIFICACAO_SERVICOS", 1,
        2, 1);
    if (escolha.IsNull())
        return;
    EditaItem();
    GravaEscolha(edtTipoServico, Item()->FieldByName("CODIGO_TIPO_SERVICO"), escolha);
}

void TF_NotasEntradaDetalheItem::btnSitTribIBSCBSClick(rtl::TObject*) {
    Foca(edtSitTribIBSCBS);
    const Variant escolha =
        PesquisaGlobal5("SELECT DESCRICAO \"Descrição\", CODIGO_SIT_TRIBUTARIA_IBSCBS \"Código\"\n"
                        "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_IBSCBS\n ORDER BY DESCRICAO",
                        2, 1, 1);
    if (escolha.IsNull())
        return;
    EditaItem();
    GravaEscolha(edtSitTribIBSCBS, Item()->FieldByName("CST_IBS_CBS"), escolha);
}

void TF_NotasEntradaDetalheItem::edtTipoImpostoExit(rtl::TObject*) {
    EditaItem();
    const Variant codigo = Campo("CODIGO_TIPO_IMPOSTO");
    if (codigo.IsNull() || rtl::Trim(codigo.AsString()).empty()) {
        for (const char* c : {"DESCRICAO_TIPO_IMPOSTO", "PREV_BASE_CALCULO", "PREV_ALIQUOTA"})
            Item()->FieldByName(c)->Clear();
        CalculaPrevidencia();
        return;
    }
    auto tipo = Consulta(
        std::string("SELECT T.DESCRICAO, T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_PRINCIPAL,\n"
                    "       T.REINF_ALIQUOTA_15_ANOS, T.REINF_ALIQUOTA_20_ANOS,\n"
                    "       T.REINF_ALIQUOTA_25_ANOS, NVL(T.PERMITIR_ALIQUOTAS_DIVERSAS, 0) DIVERSAS\n") +
        kTiposImpostoPrevidencia + "\n   AND T.CODIGO_TIPO_IMPOSTO = :codigo");
    tipo->ParamByName("categoria").SetValue(CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    tipo->ParamByName("codigo").SetValue(codigo);
    tipo->Open();
    if (tipo->IsEmpty()) {
        Item()->FieldByName("DESCRICAO_TIPO_IMPOSTO")->Clear();
        MessageDlg(T::kTipoImpostoNaoEncontrado, mtWarning, {mbOK});
        Foca(edtTipoImposto);
        rtl::Abort();
    }
    auto coluna = [&tipo](const char* c) { return tipo->FieldByName(c)->Value(); };
    Item()->FieldByName("DESCRICAO_TIPO_IMPOSTO")->SetValue(coluna("DESCRICAO"));
    const bool cprb = BuscaValor("DURNA_MAT.fornecedor", "PREVIDENCIA_SOBRE_RECEITA_BRU", "CODIGO_FORNECEDOR",
                                 "", FornecedorNota())
                          .AsInteger(0) == 1;
    Item()
        ->FieldByName("PREV_ALIQUOTA")
        ->SetValue(coluna(cprb ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL"));
    for (const auto& [campo, origem] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PREV_ALIQUOTA_15_ANOS", "REINF_ALIQUOTA_15_ANOS"},
             {"PREV_ALIQUOTA_20_ANOS", "REINF_ALIQUOTA_20_ANOS"},
             {"PREV_ALIQUOTA_25_ANOS", "REINF_ALIQUOTA_25_ANOS"}})
        Item()->FieldByName(campo)->SetValue(coluna(origem));
    for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
                          "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
        if (Campo(c).IsNull())
            Item()->FieldByName(c)->SetAsFloat(0);
    CalculaPrevidencia();
    const bool diversas = coluna("DIVERSAS").AsInteger(0) != 0;
    for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
        e->ReadOnly = !diversas;
        e->Color = diversas ? clWindow : clBtnFace;
    }
}

void TF_NotasEntradaDetalheItem::PrevidenciaBaseExit(rtl::TObject*) {
    CalculaPrevidencia();
}

void TF_NotasEntradaDetalheItem::PrevidenciaApuradaExit(rtl::TObject*) {
    TotalizaPrevidencia();
}

void TF_NotasEntradaDetalheItem::MostraPrevidencia() {
    TotalizaPrevidencia();
    pgcPrevidencia->ActivePage = tbPrincipal;
    chkPossuiContribuicaoClick(chkPossuiContribuicao);
    chkLiberaRetencaoPrincipal->Enabled = chkPossuiContribuicao->Checked();
    chkLiberaRetencaoAdicional->Enabled = chkPossuiContribuicao->Checked();
}

void TF_NotasEntradaDetalheItem::HabilitaPrevidencia(bool Habilita) {
    using F = TF_NotasEntradaDetalheItem;
    auto liga = [this, Habilita](TControl* c, void (F::*h)(rtl::TObject*)) {
        c->OnClick = Habilita ? TNotifyEvent(std::bind_front(h, this)) : nullptr;
    };
    liga(btnTipoImposto, &F::btnTipoImpostoClick);
    liga(btnTipoServico, &F::btnTipoServicoClick);
    liga(lblPrevProcessoPrincipal, &F::lblPrevProcessoPrincipalClick);
    liga(lblPrevProcessoAdicional, &F::lblPrevProcessoAdicionalClick);
    for (rtl::TComponent* c : Components()) {
        auto* controle = dynamic_cast<TControl*>(c);
        if (!controle)
            continue;
        const TWinControl* pai = controle->Parent();
        if (pai != pnlPrevClient && pai != pnlTotalPrev && pai != tbPrincipal && pai != tbAdicional)
            continue;
        if ((dynamic_cast<TLabel*>(c) && !dynamic_cast<TDBText*>(c)) || dynamic_cast<TSpeedButton*>(c)) {
            controle->Enabled = Habilita;
        } else if (auto* edit = dynamic_cast<TDBEdit*>(c)) {
            edit->Enabled = Habilita;
            if (edit->Tag == 1)
                edit->Color = Habilita ? clWhite : clBtnFace;
            edit->ReadOnly = !Habilita;
        }
    }
}

void TF_NotasEntradaDetalheItem::chkPossuiContribuicaoClick(rtl::TObject*) {
    if (!Editando(Item()))
        return;
    const bool marcado = chkPossuiContribuicao->Checked();
    HabilitaPrevidencia(marcado);
    if (marcado && Numero("PREV_BASE_CALCULO") == 0)
        Item()
            ->FieldByName("PREV_BASE_CALCULO")
            ->SetAsFloat(BasePrevidencia(Numero("VALOR_MERCADORIA"), Numero("DESPESAS_ACESSORIAS"),
                                         Numero("DESCONTO_NOTA"), Numero("NAO_CONSIDERA_DESCONTO") != 0));
    chkLiberaRetencaoPrincipal->Enabled = marcado;
    chkLiberaRetencaoAdicional->Enabled = marcado;
}

void TF_NotasEntradaDetalheItem::LiberaRetencao(TDBCheckBox* caixa, TDBEdit* edit) {
    const bool liberada = caixa->Checked();
    edit->Enabled = liberada;
    edit->ReadOnly = !liberada;
    edit->Color = liberada ? kCorLiberado : clBtnFace;
    edit->Font->Color = liberada ? clBlack : static_cast<TColor>(0x808080);
    if (!liberada)
        CalculaPrevidencia();
}

void TF_NotasEntradaDetalheItem::chkLiberaRetencaoPrincipalClick(rtl::TObject*) {
    LiberaRetencao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
}

void TF_NotasEntradaDetalheItem::chkLiberaRetencaoAdicionalClick(rtl::TObject*) {
    LiberaRetencao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
}

void TF_NotasEntradaDetalheItem::CalculaPrevidencia() {
    rtl::ScopeExit fecha([this] { StrProcCalculaPrevidencia->Close(); });
    StrProcCalculaPrevidencia->Prepare();
    auto parametro = [this](const char* nome, double valor) {
        StrProcCalculaPrevidencia->ParamByName(nome).SetAsFloat(valor);
    };
    parametro("p_prev_base_calculo", Numero("PREV_BASE_CALCULO"));
    parametro("p_prev_aliquota", Numero("PREV_ALIQUOTA"));
    parametro("p_valor_principal", 0);
    parametro("p_prev_base_15_anos", Numero("PREV_BASE_15_ANOS"));
    parametro("p_prev_aliquota_15_anos", Numero("PREV_ALIQUOTA_15_ANOS"));
    parametro("p_prev_base_20_anos", Numero("PREV_BASE_20_ANOS"));
    parametro("p_prev_aliquota_20_anos", Numero("PREV_ALIQUOTA_20_ANOS"));
    parametro("p_prev_base_25_anos", Numero("PREV_BASE_25_ANOS"));
    parametro("p_prev_aliquota_25_anos", Numero("PREV_ALIQUOTA_25_ANOS"));
    parametro("p_valor_adicional", 0);
    StrProcCalculaPrevidencia->ExecProc();
    if (!Editando(Item()))
        return;
    if (!chkLiberaRetencaoPrincipal->Checked())
        Item()
            ->FieldByName("PREV_RETENCAO_PRINCIPAL")
            ->SetValue(StrProcCalculaPrevidencia->ParamByName("p_valor_principal").Value());
    if (!chkLiberaRetencaoAdicional->Checked())
        Item()
            ->FieldByName("PREV_RETENCAO_ADICIONAL")
            ->SetValue(StrProcCalculaPrevidencia->ParamByName("p_valor_adicional").Value());
    TotalizaPrevidencia();
}

void TF_NotasEntradaDetalheItem::TotalizaPrevidencia() {
    if (!Editando(Item()))
        return;
    const TotaisPrevidencia t =
        CalculaTotaisPrevidencia(Numero("PREV_RETENCAO_PRINCIPAL"), Numero("PREV_RETENCAO_SUBCONTRATADO"),
                                 Numero("PREV_VALOR_PROCESSO_PRINCIPAL"), Numero("PREV_RETENCAO_ADICIONAL"),
                                 Numero("PREV_VALOR_PROCESSO_ADICIONAL"));
    Item()->FieldByName("PREV_TOTAL_PRINCIPAL")->SetAsFloat(t.PREV_TOTAL_PRINCIPAL);
    Item()->FieldByName("PREV_TOTAL_ADICIONAL")->SetAsFloat(t.PREV_TOTAL_ADICIONAL);
    Item()->FieldByName("PREV_TOTAL_GERAL")->SetAsFloat(t.PREV_TOTAL_GERAL);
}

void TF_NotasEntradaDetalheItem::lblPrevProcessoPrincipalClick(rtl::TObject*) {
    AbreProcessosItem(false, "PREV_VALOR_PROCESSO_PRINCIPAL", Numero("sequencial_item_entrada"),
                      NumeroNota("CODIGO_EMPRESA"));
}

void TF_NotasEntradaDetalheItem::lblPrevProcessoAdicionalClick(rtl::TObject*) {
    AbreProcessosItem(true, "PREV_VALOR_PROCESSO_ADICIONAL", Numero("sequencial_item_entrada"),
                      NumeroNota("CODIGO_EMPRESA"));
}

// The item is saved through its own rules first; a refusal keeps the row in edit and opens nothing.
void TF_NotasEntradaDetalheItem::AbreProcessosItem(bool adicional, const std::string& campo, double item,
                                                   double empresa) {
    const std::string tipo = TipoProcesso(adicional);
    {
        rtl::ScopeExit reedita([this] { EditaItem(); });
        Grava();
    }
    TFormRef<TF_Nota_Entrada_Detalhe_Item_Processos> processos =
        MakeForm<TF_Nota_Entrada_Detalhe_Item_Processos>(Application, item, tipo, empresa);
    processos->ShowModal();
    Item()->FieldByName(campo)->SetAsFloat(processos->valorTotalDosProcessos());
    CalculaPrevidencia();
}

double TF_NotasEntradaDetalheItem::QuantidadeUnidadeTributavel(double material) {
    return QuantidadeTributavel(rtl::UpperCase(Texto(Campo("CODIGO_UNIDADE_MEDIDA"))),
                                UnidadeTributavelProduto(ProdutoDoMaterial(Variant(material))),
                                Numero("QUANTIDADE_UND"));
}
