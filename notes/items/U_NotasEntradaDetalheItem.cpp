/*
 * Drives the form that edits one supply item of an entry note. The data-aware controls work
 * directly on the note form's item row, while page objects made in the constructor hold the tax,
 * lot and lookup logic and are bound to the controls' events. The show loads remembered values and
 * sets what is visible or open; leaving an amount recalculates totals and unit cost, and some
 * exits then run the tax situation check. Saving refreshes total and cost once more, and closing
 * can be refused by the cost apportionment or the lot check.
 */
#include "notes/items/U_NotasEntradaDetalheItem.h"

#include <type_traits>

#include "frame/FrameClasses.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/NotaEntradaContrato.h"
#include "notes/NotaPesquisas.h"
#include "notes/itemrules/ItemRetencaoLotes.h"
#include "notes/itemrules/ItemValores.h"
#include "notes/items/ContextoItemSuprimento.h"
#include "notes/items/ItemDifalPagina.h"
#include "notes/items/ItemIBSCBSPagina.h"
#include "notes/items/ItemIVAPagina.h"
#include "notes/items/ItemLotesPagina.h"
#include "notes/items/ItemMonofasicaPagina.h"
#include "notes/items/ItemPageHelpers.h"
#include "notes/items/ItemPrevidenciaPagina.h"
#include "notes/items/ItemSituacaoPagina.h"
#include "notes/items/ItemValoresPagina.h"
#include "notes/items/NotasEntradaDetalheItemSQL.h"
#include "notes/items/ObjetoCustoItem.h"
#include "notes/items/PesquisasItem.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using namespace item_pages;
using rtl::Variant;

TF_NotasEntradaDetalheItem* F_NotasEntradaDetalheItem = nullptr;

namespace {

// An edit's enter and exit bound to a page's handlers; nullptr leaves that event as it is.
template <class P>
void Liga(TWinControl* c, P* pagina, std::type_identity_t<void (P::*)(rtl::TObject*)> entra,
          std::type_identity_t<void (P::*)(rtl::TObject*)> sai) {
    // The handler types are non-deduced, so P comes from pagina alone and nullptr is accepted.
    // Leaving a null event untouched lets two pages share one edit: DBEdit21 takes its enter from
    // PaginaSituacao and its exit from PaginaValores, whichever call runs first.
    if (entra)
        c->OnEnter = std::bind_front(entra, pagina);
    if (sai)
        c->OnExit = std::bind_front(sai, pagina);
}

} // namespace

TF_NotasEntradaDetalheItem::TF_NotasEntradaDetalheItem(rtl::TComponent* AOwner, INotaEntrada& nota)
    : TF_DetailGrid2(AOwner), nota_(nota) {
    // Everything below works through the component fields, so the form resource has to be read
    // first. The order after that matters too: the context before the pages built on it, and the
    // pages before the bindings that point at them.
    ReadFormResource(*this, TF_NotasEntradaDetalheItem_Components::kResourceName,
                     TF_NotasEntradaDetalheItem_Components::Fields());
    // The ad-rem reduction reasons as stored: 9 when there is none.
    RdG_MotivoReducaoAdRem->Values->SetText("1\n2\n9");
    // Every data-aware control of the item edits the note form's item row.
    for (rtl::TComponent* c : Components())
        if (auto* d = dynamic_cast<TDataAware*>(c); d && !d->DataSource() && !d->DataField().empty())
            d->DataSource = nota.FonteItens(TTipoItemNota::Suprimento);

    // DBLookupComboBox1 runs the exit of DBEdit10 when its list closes, so picking a unit
    // refreshes goods value and unit cost just as leaving the quantity does. DBEdit12 and DBEdit14
    // get only their enter here; their shared exit is bound below.
    vcl::BindHandlers(
        *this, {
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
    contexto_ = std::make_unique<TContextoItemSuprimento>(*this, *this, nota);
    // The reference is this same form seen as its tax state, so the form and the pages that
    // receive it work on one set of remembered values. A value reset during the show is therefore
    // the one those pages see later.
    TEstadoTributosItem& estado = *this;
    Lotes = rtl::NewOwned<TPaginaLotesItem>(this, *contexto_);
    Previdencia = rtl::NewOwned<TPaginaPrevidenciaItem>(this, *contexto_);
    PaginaMonofasica = rtl::NewOwned<TPaginaMonofasicaItem>(this, *contexto_);
    PaginaSituacao = rtl::NewOwned<TPaginaSituacaoItem>(this, *contexto_, *this, estado);
    PaginaValores = rtl::NewOwned<TPaginaValoresItem>(this, *contexto_, *this, estado);
    PaginaIVA = rtl::NewOwned<TPaginaIVAItem>(this, *contexto_, *this, estado);
    PaginaDifal = rtl::NewOwned<TPaginaDifalItem>(this, *contexto_, *this, estado);
    PaginaIBSCBS = rtl::NewOwned<TPaginaIBSCBSItem>(this, *contexto_, *this, estado);
    ObjetoCusto = rtl::NewOwned<TObjetoCustoItem>(this, *contexto_);
    Pesquisas = rtl::NewOwned<TPesquisasItem>(this, *contexto_);
    BindTaxFields();
    BindValueFields();
    btnSitTribIBSCBS->OnClick = std::bind_front(&TPaginaIBSCBSItem::btnSitTribIBSCBSClick, PaginaIBSCBS);
    edtSitTribIBSCBS->OnExit = std::bind_front(&TPaginaIBSCBSItem::edtSitTribIBSCBSExit, PaginaIBSCBS);
    edtClasTribIBSCBS->OnExit = std::bind_front(&TPaginaIBSCBSItem::edtClasTribIBSCBSExit, PaginaIBSCBS);
}

TF_NotasEntradaDetalheItem::~TF_NotasEntradaDetalheItem() = default;

void TF_NotasEntradaDetalheItem::VerificaSituacaoItem(const FlagsSituacao& flags) {
    PaginaSituacao->VerificaSituacaoItem(flags);
}

void TF_NotasEntradaDetalheItem::DesmarcaLiberacao(TDBCheckBox* caixa) {
    PaginaValores->DesmarcaLiberacao(caixa);
}

double TF_NotasEntradaDetalheItem::TotalLote(const Variant& sequencialItem) {
    return Lotes->TotalLote(sequencialItem);
}

void TF_NotasEntradaDetalheItem::FormCreate(rtl::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
}

void TF_NotasEntradaDetalheItem::FormDestroy(rtl::TObject*) {
    ObjetoCusto->Libera();
}

void TF_NotasEntradaDetalheItem::AlteraItem(db::TSQLDataSet* itens) {
    nota_.RegistraRecalculoIBSCBS(std::bind_front(&TPaginaIBSCBSItem::prc_liberadoIBSCBS, PaginaIBSCBS));
    AlteraRegistro(itens);
}

db::TDataSet* TF_NotasEntradaDetalheItem::Nota() const {
    return nota_.Cabecalho();
}

Variant TF_NotasEntradaDetalheItem::Campo(const char* nome) const {
    return contexto_->Campo(nome);
}

double TF_NotasEntradaDetalheItem::Numero(const char* nome) const {
    return contexto_->Numero(nome);
}

Variant TF_NotasEntradaDetalheItem::CampoNota(const char* nome) const {
    return contexto_->CampoNota(nome);
}

void TF_NotasEntradaDetalheItem::EditaItem() {
    contexto_->EditaItem();
}

double TF_NotasEntradaDetalheItem::Redonda(int casasDecimais, double VR) {
    return ::Redonda(casasDecimais, VR);
}

double TF_NotasEntradaDetalheItem::RedondaValores(uint8_t Casas, double Vr) {
    return ::RedondaValores(Casas, Vr);
}

void TF_NotasEntradaDetalheItem::ReabreUnidades() {
    // Both unit lists depend on the material, so this has to run again after a change of
    // CODIGO_MATERIAL; otherwise the lists would still offer the previous material's units.
    const Variant material = Campo("CODIGO_MATERIAL");
    Reopen(Q_Unidade, {{"material", material}});
    Reopen(Q_UndEquivalente, {{"CODIGO_MATERIAL", material}});
}

void TF_NotasEntradaDetalheItem::FocaPrimeiroCampo() {
    // The box quantity comes first when it is shown, else the purchase quantity. CanFocus guards
    // the call because focusing a hidden or disabled control raises an error.
    TWinControl* c = DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit10;
    if (c->CanFocus())
        c->SetFocus();
}

void TF_NotasEntradaDetalheItem::FormShow(rtl::TObject* Sender) {
    // The reform's rule check runs however the show ended.
    try {
        // MostraItem switches v_liberado_executar_calculo_reforma off at its start, and both ways
        // out of here switch it on again before the check. The two statements stand twice because
        // an exception has to pass on to the caller after them; a change to one pair belongs in
        // the other as well.
        MostraItem(Sender);
    } catch (...) {
        v_liberado_executar_calculo_reforma = true;
        PaginaIBSCBS->CorreRegrasReforma();
        throw;
    }
    v_liberado_executar_calculo_reforma = true;
    PaginaIBSCBS->CorreRegrasReforma();
}

// The order of the steps counts. The tax situation is read first because the enabling depends on
// it, the remembered values are loaded before any field exit is run, the inherited show comes in
// the middle, and visibility and release state come last, when the row has its defaults.
void TF_NotasEntradaDetalheItem::MostraItem(rtl::TObject* Sender) {
    v_liberado_executar_calculo_reforma = false;
    vValidarConfiguracaoReforma = true;

    const std::string cst = rtl::Trim(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    // The single-phase flag must be set before HabilitaIcmsDestacado is called, since that method
    // keeps the highlighted ICMS closed while the flag is on. The code was trimmed first, so a
    // padded "015 " still matches.
    PaginaMonofasica->V_TributacaoMonofasica = Monofasica(cst);
    Old_SituacaoTributariaIcms_015 = cst == "015";
    TabSheet1->Enabled = true;
    PageControl1->ActivePage = TabSheet1;
    PaginaSituacao->configurarDief(Texto(Campo("OPERACAO")), Texto(Campo("TIPO_NATUREZA")),
                                   Numero("VALOR_ICMS_ST"));
    Q_FormatoICMSSTRetido->Close();
    Q_FormatoICMSSTRetido->Open();

    const bool inserindo = Item()->State() == db::dsInsert;
    DBEdit8->Enabled = true;
    if (!inserindo) {
        DBEdit6->Enabled = false;
        DBEdit6->Color = clMenu;
        b_almoxarifado->Enabled = false;
    }
    // Unless compra_grade is 1, the material edit is opened at this step. With 1, an existing row
    // has it locked and tabbing starts at the stock location, while a row being inserted keeps
    // just the enabling done above.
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
    // ALIQUOTAESTADOORIGEM fills ALIQUOTA_ESTADO_ORIGEM only when the latter is null and the
    // former is above zero, so a stored 0 is kept. It has to happen before aliq_estado_origem is
    // loaded, or the remembered rate would be the empty one.
    if (Campo("ALIQUOTA_ESTADO_ORIGEM").IsNull() && Numero("ALIQUOTAESTADOORIGEM") > 0) {
        EditaItem();
        Item()->FieldByName("ALIQUOTA_ESTADO_ORIGEM")->SetValue(Campo("ALIQUOTAESTADOORIGEM"));
    }
    // These hold the row's values as the user found them, as the starting point for later change
    // checks: DescontoMercadoriaExit, for one, compares New with Old to decide whether releases
    // are dropped. They are loaded before the situation check and the field exits below.
    valor_total.Reset(Numero("VALOR_MERCADORIA"));
    desconto.Reset(Numero("PERCENTUAL_DESCONTO_ITEM"));
    qtde_caixas.Reset(Numero("QUANTIDADE_CAIXA"));
    base.Reset(Numero("BASE_CALCULO_ICMS"));
    aliq.Reset(Numero("ICMS"));
    aliq_red.Reset(Numero("REDUCAO_ICMS"));
    sit_trib.Reset(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    sitTribIPI.Reset(Campo("SITUACAO_TRIBUTARIA_IPI").AsString());
    sit_trib_pis_cofins.Reset(Campo("SITUACAO_TRIBUTARIA_PIS").AsString());
    aliq_Desoneracao.Reset(Numero("ALIQUOTA_DESONERACAO"));
    aliq_estado_origem.Reset(Numero("ALIQUOTA_ESTADO_ORIGEM"));
    aliq_icms_interno.Reset(Numero("ALIQUOTA_ICMS_INTERNO"));
    vBase_IBSCBS.Reset(Numero("BASE_CALCULO_IBS_CBS"));
    vDifIBSUF.Reset(Numero("VALOR_DIFERIMENTO_IBS_UF"));
    vValorIBSUF.Reset(Numero("VALOR_IBS_UF"));
    vDifIBSMun.Reset(Numero("VALOR_DIFERIMENTO_IBS_MUN"));
    vValorIBSMun.Reset(Numero("VALOR_IBS_MUN"));
    vDifCBS.Reset(Numero("VALOR_DIFERIMENTO_CBS"));
    vValorCBS.Reset(Numero("VALOR_CBS"));
    // A blank or unknown code gives -1. HabilitaIcmsDestacado closes its field for type 1, so -1
    // leaves the field open unless the item is single-phase.
    V_CodigoTipoTributacao =
        cst.empty() ? -1
                    : static_cast<int>(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO",
                                                  "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(cst))
                                           .AsInteger(-1));
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    if (nota_.ItensDaNota(TTipoItemNota::Suprimento)->State() == db::dsEdit)
        PaginaSituacao->VerificaSituacaoItem({});
    PaginaMonofasica->GuardaValores();

    TF_DetailGrid2::FormShow(Sender);

    // A blank use becomes "C". The row is put into edit first, because assigning a field of a row
    // that is only being browsed raises an error.
    if (rtl::Trim(Campo("UTILIZACAO").AsString()).empty()) {
        EditaItem();
        Item()->FieldByName("UTILIZACAO")->SetAsString("C");
    }
    ReabreUnidades();
    // Rounded to four decimals, the same as in the exits that compare with it, so 2.00004 and 2
    // count as the same quantity and do not trigger a new conversion.
    Qtde_Old = Redonda(4, Numero("QUANTIDADE_CONVERSAO"));
    // Verifica_Rateio later takes the note, material and stock location for its total from this
    // query, so it must be opened for the current item.
    Reopen(Q_Objeto_Custo_Empenho, {{"almoxarifado", Campo("CODIGO_ALMOXARIFADO")},
                                    {"material", Campo("CODIGO_MATERIAL")},
                                    {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA")}});
    Reopen(Q_Total_Custo, {{"valor_desconto", Campo("VALOR_DESCONTO_ITEM")},
                           {"MATERIAL", Campo("CODIGO_MATERIAL")},
                           {"NOTA_ENTRADA", CampoNota("SEQUENCIAL_NOTA_ENTRADA")}});

    const Variant categoria = CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA");
    const Variant objetoCusto =
        BuscaValor("DURNA_MAT.categoria_nota_entrada", "objeto_custo_item_nota_entrada",
                   "sequencial_categoria_entrada", "", categoria);
    const bool aplicacaoDireta = Campo("APLICACAO_DIRETA").AsInteger(0) == 1;
    // Any nonzero setting of the category shows the cost page, and so does direct application. The
    // check on closing is narrower: FormClose asks for a matching apportionment when the setting
    // is exactly 1 or CheckBox1 is ticked.
    TabSheet2->TabVisible = objetoCusto.AsInteger(0) != 0 || aplicacaoDireta;

    Lotes->MostraLotes();

    const bool caixas = BuscaValor("DURNA_MAT.categoria_nota_entrada", "utiliza_quantidade_caixa",
                                   "sequencial_categoria_entrada", "", categoria)
                            .AsInteger(0) == 1;
    Label45->Visible = caixas;
    DBEdit19->Visible = caixas;
    CheckBox1->Checked = aplicacaoDireta;

    // Origin "R" locks two panels, both pages and the lot button, and the same flag picks the
    // statement used further down to update lots.
    const bool retorno = CampoNota("ORIGEM").AsString() == "R";
    for (TControl* c : std::initializer_list<TControl*>{Panel1, TabSheet1, TabSheet2, b_ModificaLote})
        c->Enabled = !retorno;

    plano_contas_unificado = static_cast<int>(ValorConfig("plano_contas_unificado").AsInteger(0));
    if (DBGrid1->ColumnCount() > 2)
        DBGrid1->Columns(2)->Title->Caption = plano_contas_unificado == 1
                                                  ? TextosNotasEntradaDetalheItem::kContaContabil
                                                  : TextosNotasEntradaDetalheItem::kEmpenho;
    if (auto* lote = dynamic_cast<db::TUpdateSQL*>(Q_LoteValidade->UpdateObject()))
        lote->ModifySQL().SetText(ModificaLoteValidade(retorno));

    // With country code 5860 the item shows the IVA tab and hides the ICMS, ICMS-ST, IPI,
    // PIS/COFINS and ISS ones, as well as the credit boxes and DBEdit27 to DBEdit30. DBEdit31 and
    // its label move up into the freed space and GroupBox4 shrinks from 166 to 45, so these
    // positions have to be changed together.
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
    // Each box's click handler is called by hand so that the edits take the state the row already
    // has, without the user clicking; skipping a box could leave its edit as the previous item had
    // it.
    for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS,
                           chkLiberadoCOFINS, chkLiberadoISS})
        PaginaValores->chkLiberadoICMSClick(c);
    PaginaValores->chkliberadifaliqClick(chkliberadifaliq);
    PaginaValores->chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
    if (IsEditing(Item())) {
        PaginaSituacao->DBEdit23Exit(nullptr);
        PaginaSituacao->DBEdit38Exit(nullptr);
        PaginaSituacao->DBEdit51Exit(nullptr);
    }

    PaginaDifal->HabilitaAbaDifal();
    // Run a second time because the tax type may have changed since the first call, through the
    // situation check or the exits just above.
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    PosicionaPainelNotaRemessa();
    PaginaMonofasica->ConfiguraTributacaoMonofasica(PaginaMonofasica->ProdutoMonofasico());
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
    // The IBS/CBS page stays hidden when the start date is missing, cannot be read or still lies
    // ahead. Now carries the time of day and the test is >=, so the page appears from midnight of
    // the start day itself.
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
    Previdencia->MostraPrevidencia();
}

void TF_NotasEntradaDetalheItem::B_GravaClick(rtl::TObject* Sender) {
    // B_Grava is a speed button and takes no focus, so the exit of the edit being typed in may not
    // have run. Both figures are worked out again here, total first, so that the saved row does
    // not keep old ones.
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    // A ticked contribution needs both a tax type and a service type; 0 in either one aborts
    // before the inherited save.
    if (chkPossuiContribuicao->Checked() &&
        (Numero("CODIGO_TIPO_IMPOSTO") == 0 || Numero("CODIGO_TIPO_SERVICO") == 0)) {
        MessageDlg(TextosNotasEntradaDetalheItem::kRetencaoSemTipos, mtWarning, {mbOK});
        rtl::Abort();
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_NotasEntradaDetalheItem::FormClose(rtl::TObject* Sender, TCloseAction& Action) {
    const Variant objetoCusto =
        BuscaValor("DURNA_MAT.categoria_nota_entrada", "objeto_custo_item_nota_entrada",
                   "sequencial_categoria_entrada", "", CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    // A check refuses the closing by aborting. The abort is caught here and turned into caNone,
    // which keeps the form open; other exceptions pass through. The inherited close and the reset
    // of the single-phase flag are reached only when no check aborts.
    try {
        if (objetoCusto.AsInteger(0) == 1 || CheckBox1->Checked())
            Verifica_Rateio();
        Lotes->ConfereAoFechar();
    } catch (const rtl::EAbort&) {
        Action = caNone;
        return;
    }
    TF_DetailGrid2::FormClose(Sender, Action);
    PaginaMonofasica->V_TributacaoMonofasica = false;
}

// Compares the item's value with what was apportioned to cost objects and aborts when they differ.
// The item's side is VALOR_TOTAL less its part of the note's discount plus freight and expenses:
// 1100 - 50 + 40 + 20 gives 1110, so 1110 must have been apportioned. An item with no goods value
// is skipped.
void TF_NotasEntradaDetalheItem::Verifica_Rateio() {
    if (Numero("valor_mercadoria") == 0)
        return;
    Valor_Total(this);
    double valor = Numero("VALOR_TOTAL");
    // The discount counts only when the note has one and its products plus services are above
    // zero; otherwise a DESCONTO_NOTA still on the row is ignored.
    if (Zero(CampoNota("Descontos")) > 0 &&
        Zero(CampoNota("Total_produtos")) + Zero(CampoNota("valor_servico")) > 0)
        valor -= Numero("DESCONTO_NOTA");
    valor += Numero("VALOR_FRETE") + Numero("DESPESAS_ACESSORIAS");
    const char* formato = "##,###,###,##0.00";
    const std::string item = Numero("VALOR_TOTAL") == 0 ? std::string() : rtl::FormatFloat(formato, valor);
    double rateado = 0;
    // With the query closed or empty the apportioned sum stays 0, so an item with a value is
    // refused.
    if (Q_Objeto_Custo_Empenho->Active() && !Q_Objeto_Custo_Empenho->IsEmpty()) {
        auto q = Consulta(NotasEntradaDetalheItemSQL::TotalObjetoCustoItem);
        q->ParamByName("nota").SetValue(
            Q_Objeto_Custo_Empenho->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        q->ParamByName("material").SetValue(Q_Objeto_Custo_Empenho->FieldByName("CODIGO_MATERIAL")->Value());
        q->ParamByName("almoxarifado")
            .SetValue(Q_Objeto_Custo_Empenho->FieldByName("CODIGO_ALMOXARIFADO")->Value());
        rateado = Zero(PrimeiroValor(*q));
    }
    // Both sides are compared as text with two decimals, so floating-point residue does not count:
    // 10.001 and 10.004 are equal here, 10.00 and 10.01 are not.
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
    // When the rule gives no result, the stored goods value stays and the row is not put into
    // edit.
    if (auto valor = ValorMercadoriaItem(Numero("quantidade_conversao"), Numero("valor_unitario_item"),
                                         Numero("percentual_desconto_item"), Numero("valor_desconto_item"))) {
        EditaItem();
        Item()->FieldByName("valor_mercadoria")->SetAsFloat(*valor);
    }
}

void TF_NotasEntradaDetalheItem::Valor_Total(rtl::TObject*) {
    EditaItem();
    // Goods plus IPI plus ICMS-ST: 1000, 100 and 50 give 1150. Freight, expenses and the note's
    // discount are left out here; Verifica_Rateio brings them in for its own comparison.
    Item()
        ->FieldByName("VALOR_TOTAL")
        ->SetAsFloat(Numero("VALOR_MERCADORIA") + Numero("VALOR_IPI") + Numero("VALOR_ICMS_ST"));
}

void TF_NotasEntradaDetalheItem::Valor_Unitario_Item(rtl::TObject*) {
    // This is the opposite way of Valor_Total_Item: the unit price is worked back from the goods
    // value after the user typed that value. Each writes what the other reads, so
    // DescontoMercadoriaExit runs one or the other, according to the edit left, never both.
    if (auto unitario = ValorUnitarioItemDerivado(
            Numero("VALOR_MERCADORIA"), Numero("VALOR_UNITARIO_ITEM"), Numero("PERCENTUAL_DESCONTO_ITEM"),
            Numero("VALOR_DESCONTO_ITEM"), Numero("QUANTIDADE_CONVERSAO"))) {
        EditaItem();
        Item()->FieldByName("VALOR_UNITARIO_ITEM")->SetAsFloat(*unitario);
    }
}

namespace {

// Serves the row being edited and the rows of Q_NF_Item alike, so both datasets must have each of
// these columns: FieldByName raises an error for a missing one. Null amounts and null credit flags
// count as 0.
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

// Finds VALOR_UNITARIO from the item and the notes linked to this one. CustoMedioCadeia gets the
// starting note, two functions that step to a complementary or an origin note, and soma, which
// adds up a note's cost and quantity. Outside an edit nothing happens, so the row is not opened
// just for this.
void TF_NotasEntradaDetalheItem::Valor_Unitario(rtl::TObject*) {
    if (!IsEditing(Item()))
        return;
    const Variant sequencial = CampoNota("SEQUENCIAL_NOTA_ENTRADA");
    const int devolucao = static_cast<int>(BuscaValor("DURNA_MAT.Categoria_Nota_Entrada", "nvl(Devolucao,0)",
                                                      "Sequencial_Categoria_Entrada", "",
                                                      CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA"))
                                               .AsInteger(0));
    // The party is the customer when the category is a return and the supplier otherwise; it goes
    // to the linked-note queries together with the return flag.
    const NotaCadeia inicio{Zero(sequencial), Zero(CampoNota("CODIGO_EMPRESA")),
                            Zero(CampoNota(devolucao != 0 ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")),
                            devolucao};
    // Builds a step function for one query: it reopens the query with the given note's keys and
    // returns the next note, or nullopt where the chain ends. The values are copied out of the
    // query, as the next step reopens it.
    auto segue = [](db::TQuery* q) {
        return [q](const NotaCadeia& n) -> std::optional<NotaCadeia> {
            Reopen(q, {{"cli_for", Variant(n.cliFor)},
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
        // The starting note uses the row on screen, not the stored one, so unsaved changes count.
        // The header's totals are copied into it first, since CustoDe reads them from the row.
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
        // Linked notes are read for the same material; a note without it adds neither cost nor
        // quantity.
        Reopen(Q_NF_Item, {{"sequencial_nota_entrada", Variant(n.sequencial)},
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
    // A new conversion is done only when the purchase quantity is nonzero and differs from the one
    // read at show. With a factor of 12, a quantity of 3 gives 36 in stock, and Qtde_Conv keeps
    // that result for DBEdit11Exit. The goods value is refreshed before the unit cost, which is
    // computed from it.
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
    // A fractional conversion gives way to the stock quantity now on the row. A whole one is kept:
    // with 3 bought and Qtde_Conv at 36, a stock quantity equal to the purchase quantity, 3, is
    // put back to 36. This applies only if the purchase quantity differs from the one read at
    // show.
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
    // The stock quantity must be above zero except for materials of kind "S". If the kind could
    // not be read it is blank, so the rule applies. The focus goes to the purchase quantity, from
    // which the stock quantity is derived, and the abort skips the recalculation below.
    if (Numero("QUANTIDADE_UND") <= 0 && tipo != "S") {
        MessageDlg(TextosNotasEntradaDetalheItem::kQuantidadeEstoque, mtError, {mbOK});
        if (DBEdit10->CanFocus())
            DBEdit10->SetFocus();
        rtl::Abort();
    }
    Valor_Total_Item(Sender);
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBEdit8Exit(rtl::TObject*) {
    // Passing through the edit on an unchanged row must not overwrite the unit or the
    // classification, so nothing is looked up then.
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
    // The code is looked up for the note's supplier. A match replaces the material only if its
    // field is writable; the two units below are then read for whatever material the row holds,
    // and the typed code is kept on the row.
    auto q = Consulta(NotasEntradaDetalheItemSQL::MaterialDoFabricante);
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
        MessageDlg(TextosNotasEntradaDetalheItem::kFabricanteNaoCadastrado, mtError, {mbOK});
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
    // Blank or 0 passes unchecked, so the user can leave the edit empty. An unknown code is
    // cleared before the abort, so the row does not keep a location that was not found.
    if (Zero(codigo) == 0)
        return;
    const Variant nome = BuscaValor("DURNA_MAT.v_Almoxarifado", "Nome", "Codigo_Almoxarifado", "", codigo);
    EditaItem();
    if (nome.IsNull()) {
        MessageDlg(TextosNotasEntradaDetalheItem::kAlmoxarifado, mtError, {mbOK});
        Item()->FieldByName("CODIGO_ALMOXARIFADO")->Clear();
        rtl::Abort();
    }
    Item()->FieldByName("nome_almoxarifado")->SetValue(nome);
}

void TF_NotasEntradaDetalheItem::edtNotaRemessaExit(rtl::TObject*) {
    EditaItem();
    // An emptied number unlinks the outgoing note. Otherwise the number is searched together with
    // the supplier and the current material; no match clears the link and aborts, so an earlier
    // link does not survive under a different number.
    if (rtl::Trim(edtNotaRemessa->Text()).empty()) {
        Item()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Clear();
        return;
    }
    auto q = Consulta(NotasEntradaDetalheItemSQL::NotaRemessa);
    q->ParamByName("nota").SetAsString(rtl::Trim(edtNotaRemessa->Text()));
    q->ParamByName("fornecedor").SetValue(FornecedorNota());
    q->ParamByName("material").SetValue(Campo("CODIGO_MATERIAL"));
    const Variant saida = PrimeiroValor(*q);
    if (saida.IsNull()) {
        MessageDlg(TextosNotasEntradaDetalheItem::kNotaRemessa, mtInformation, {mbOK});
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

void TF_NotasEntradaDetalheItem::DBEdit12Enter(rtl::TObject*) {
    // Old is taken on entering, so the exit compares with the value before this visit and not with
    // the one loaded at show. DBEdit14Enter does the same for the goods value.
    desconto.Old = Numero("PERCENTUAL_DESCONTO_ITEM");
}

void TF_NotasEntradaDetalheItem::DBEdit14Enter(rtl::TObject*) {
    valor_total.Old = Numero("VALOR_MERCADORIA");
}

void TF_NotasEntradaDetalheItem::DescontoMercadoriaExit(rtl::TObject* Sender) {
    bool mudou = false;
    // Which edit was left decides the direction. Leaving the discount rate derives the goods value
    // first and the total from it; leaving the goods value recalculates total and unit cost, then
    // works the unit price back from it.
    if (Sender == DBEdit12) {
        Valor_Total_Item(Sender);
        Valor_Total(Sender);
        Valor_Unitario(Sender);
        desconto.New = Numero("PERCENTUAL_DESCONTO_ITEM");
        mudou = desconto.New != desconto.Old;
    } else {
        Valor_Total(Sender);
        Valor_Unitario(Sender);
        Valor_Unitario_Item(Sender);
        valor_total.New = Numero("VALOR_MERCADORIA");
        mudou = valor_total.New != valor_total.Old;
    }
    if (!IsEditing(Item()))
        return;
    if (mudou) {
        // A changed amount makes the values the user released obsolete, so the boxes are unticked
        // before the flags below read them. A new goods value also refreshes the relief box's
        // state and clears the IBS/CBS releases; a new discount rate does neither.
        for (TDBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                               chkLiberadoPIS, chkLiberadoISS})
            PaginaValores->DesmarcaLiberacao(c);
        if (Sender != DBEdit12) {
            PaginaValores->chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
            PaginaIBSCBS->LimpaLiberacoesIBSCBS(chkLiberadoBaseIBSCBS);
        }
    }
    // A value is recalculated unless its box is still ticked, and the IPI, PIS/COFINS and ISS
    // bases only when the amount changed. So with nothing changed and chkLiberadoIPI ticked,
    // neither the IPI base nor its value is marked for update, but an unreleased ICMS base still
    // is.
    FlagsSituacao f;
    f.pergunta = mudou;
    f.atualiza_base = !chkLiberadaBaseICMS->Checked();
    f.atualiza_valor_imposto = !chkLiberadoICMS->Checked();
    f.atualiza_base_ipi = f.atualiza_base_pis_cofins = f.atualiza_base_iss = mudou;
    f.atualiza_valor_ipi = !chkLiberadoIPI->Checked();
    f.atualiza_valor_pis = !chkLiberadoPIS->Checked();
    f.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked();
    f.atualiza_valor_iss = !chkLiberadoISS->Checked();
    PaginaSituacao->VerificaSituacaoItem(f);
}

void TF_NotasEntradaDetalheItem::ValorItemExit(rtl::TObject* Sender) {
    // The order follows the dependencies: goods value from quantity, price and discount, then the
    // item total from the goods value, then the unit cost.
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

// ---- Field enabling by tax situation

LinhaItem TF_NotasEntradaDetalheItem::LeLinha() const {
    return contexto_->LeLinha();
}

void TF_NotasEntradaDetalheItem::GravaLinha(const LinhaItem& linha) {
    contexto_->GravaLinha(linha);
}

void TF_NotasEntradaDetalheItem::Define(const std::string& coluna, const Variant& valor) {
    contexto_->Define(coluna, valor);
}

void TF_NotasEntradaDetalheItem::PosicionaPainelNotaRemessa() {
    const bool remessa = nota_.FlagsNota().vRealizaApontamentoRetornoNotaRemessa == 1;
    pnlNotaSaida->Visible = remessa;
    // pnlFabricante starts where the last visible panel ends. With the material panel ending at
    // 110 and a dispatch panel 80 wide it starts at 190, and at 110 when that panel is hidden.
    // pnlNotaSaida is placed first because its Left is read next.
    const int direita = pnlCodigoMaterial->Left() + pnlCodigoMaterial->Width();
    if (remessa) {
        pnlNotaSaida->Left = direita;
        pnlFabricante->Left = pnlNotaSaida->Left() + pnlNotaSaida->Width();
    } else {
        pnlFabricante->Left = direita;
    }
}

// ---- Relief, DIFAL and the PIS/COFINS bases

bool PossuiBeneficioICMS(const std::string& situacao, double empresa) {
    auto q = NewQuery({NotasEntradaDetalheItemSQL::BeneficioIcms});
    q->ParamByName("empresa").SetAsFloat(empresa);
    q->ParamByName("situacao").SetAsString(situacao);
    q->Open();
    return !q->IsEmpty();
}

std::string CodigoAjusteICMSDesonerado(const std::string& uf, double categoria) {
    auto q = NewQuery({NotasEntradaDetalheItemSQL::AjusteIcmsDesonerado});
    q->ParamByName("uf").SetAsString(uf);
    q->ParamByName("categoria").SetAsFloat(categoria);
    q->Open();
    return q->IsEmpty() ? std::string() : Texto(q->FieldByName("codigo_ajuste")->Value());
}

void TF_NotasEntradaDetalheItem::CalculaDesoneracao() {
    const std::string metodo = Texto(ValorConfig("calculo_faturamento"));
    std::string K = Texto(Campo("COD_AJUSTE_ICMS_DESONERADO"));
    // The row's own adjustment code wins; only a blank one is looked up by the company's state and
    // the entry category.
    if (rtl::Trim(K).empty())
        K = CodigoAjusteICMSDesonerado(Texto(CampoNota("UF_EMPRESA")),
                                       Zero(CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA")));
    EditaItem();
    // The release box is cleared before the calculation, so the value that follows is the
    // calculated one; it stays cleared even if the rule stops with the warning below.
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
    // The registration counts as valid only with both a code and an expiry date. The entry date
    // may equal the expiry but not pass it.
    e.suframaValida = !rtl::Trim(Texto(e.SUFRAMA)).empty() &&
                      !(validade.IsNull() || CampoNota("DATA_ENTRADA").AsDateTime() > validade.AsDateTime());
    e.ORGAO_PUBLICO = static_cast<int>(CampoNota("ORGAO_PUBLICO").AsInteger(0));
    // RegraDesoneracao only decides; AplicaDesoneracao then changes the values read by LeLinha,
    // and GravaLinha writes them back. On SemCalculo the method ends before that, so this write
    // does not happen.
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
    // An item marked as an exception uses its own four flags instead of the company's. The results
    // are positional: ICMS for PIS, ICMS for COFINS, then FECP for PIS and FECP for COFINS, so
    // both returns must keep that order.
    if (Numero("POSSUI_EXCECAO_BASE_PIS_COFINS") == 1)
        return {Numero("DEDUZ_ICMS_BASE_PIS") == 1, Numero("DEDUZ_ICMS_BASE_COFINS") == 1,
                Numero("DEDUZ_FECP_BASE_PIS") == 1, Numero("DEDUZ_FECP_BASE_COFINS") == 1};
    auto q = NewQuery({NotasEntradaDetalheItemSQL::DeducoesEmpresa});
    q->ParamByName("CODIGO_EMPRESA").SetValue(CampoNota("CODIGO_EMPRESA"));
    q->Open();
    return {Inteiro(*q, "DEDUZ_ICMS_PIS") == 1, Inteiro(*q, "DEDUZ_ICMS_COFINS") == 1,
            Inteiro(*q, "DEDUZ_FECP_BASE_PIS") == 1, Inteiro(*q, "DEDUZ_FECP_BASE_COFINS") == 1};
}

void TF_NotasEntradaDetalheItem::DeduzIcmsBasePisCofins(double ValorMercadoria, double ValorDespesa,
                                                        double ValorDesconto, double ValorAcrescimo) {
    // Only a note whose LIMINAR_EXCLUIR_ICMS_BASE_PIS is 1 has its bases worked out here; for
    // others the row is neither read nor written.
    if (CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) != 1)
        return;
    LinhaItem linha = LeLinha();
    BasesPisCofinsSemIcms(ValorMercadoria, ValorDespesa, ValorDesconto, ValorAcrescimo, DeducoesPisCofins(),
                          linha);
    GravaLinha(linha);
}

void TF_NotasEntradaDetalheItem::HabilitaIcmsDestacado(int tipo) {
    const bool ligado = tipo != 1 && !PaginaMonofasica->V_TributacaoMonofasica;
    Edt_ValorIcmsDestacadoNfe->Enabled = ligado;
    Edt_ValorIcmsDestacadoNfe->ReadOnly = !ligado;
    Edt_ValorIcmsDestacadoNfe->Color = ligado ? clWindow : clMenu;
    Edt_ValorIcmsDestacadoNfe->Font->Color = ligado ? clBlack : clWindowText;
}

void TF_NotasEntradaDetalheItem::HabilitaDesoneracao(TDBEdit* EdtAliquota, TDBEdit* EdtValor,
                                                     double PossuiRegimeEspecial) {
    const bool boletim = CampoNota("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger(0) == 1;
    const bool motivo = !rtl::Trim(Texto(Campo("MOTIVO_DESONERACAO_ICMS"))).empty();
    // With the bulletin flag and either a relief reason or the benefit requirement, the rate opens
    // and the value follows its release box. In the remaining cases both open only for a special
    // regime of 1.
    if (boletim && (motivo || CampoNota("EXIGE_BENEFICIO_FISCAL_ICMS").AsInteger(0) == 1)) {
        EdtAliquota->Enabled = true;
        EdtValor->Enabled = chkLiberadaValorDesoneracao->Checked();
    } else {
        EdtAliquota->Enabled = PossuiRegimeEspecial == 1;
        EdtValor->Enabled = EdtAliquota->Enabled();
    }
    for (TDBEdit* e : {EdtAliquota, EdtValor})
        e->Color = e->Enabled() ? clWindow : clMenu;
    // When nothing entitles the item to relief, rate and value are zeroed, but only on a row
    // already in edit, so that merely viewing an item does not change it.
    if (!boletim && !motivo && PossuiRegimeEspecial != 1 && IsEditing(Item())) {
        Define(EdtValor->DataField(), Variant(0));
        Define(EdtAliquota->DataField(), Variant(0));
    }
}

// ---- Release boxes and the IBS/CBS re-check

// ---- Tax situation, CFOP, credit and PIS/COFINS code fields

// ---- IVA tab

void TF_NotasEntradaDetalheItem::BindValueFields() {
    // Some edits get a null enter here because BindTaxFields has already given them one from
    // PaginaSituacao, as with DBEdit21 and DBEdit47; passing a handler would replace it.
    Liga(DBEdit18, PaginaValores, &TPaginaValoresItem::DBEdit18Enter, &TPaginaValoresItem::DBEdit18Exit);
    Liga(DBEdit20, PaginaValores, &TPaginaValoresItem::DBEdit20Enter, &TPaginaValoresItem::DBEdit20Exit);
    Liga(DBEdit25, PaginaValores, &TPaginaValoresItem::DBEdit25Enter, &TPaginaValoresItem::DBEdit25Exit);
    Liga(DBEdit21, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit21Exit);
    Liga(DBEdit47, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit47Exit);
    Liga(DBEdit52, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit52Exit);
    Liga(DBEdit53, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit53Exit);
    Liga(DBEdit54, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit54Exit);
    Liga(DBEdit58, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit58Exit);
    Liga(DBEdit59, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit59Exit);
    Liga(DBEdit19, PaginaValores, &TPaginaValoresItem::DBEdit19Enter, &TPaginaValoresItem::DBEdit19Exit);
    for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
        c->OnClick = std::bind_front(&TPaginaValoresItem::cbIcmsClick, PaginaValores);
    for (TDBEdit* e : {DbEdtValorAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
        Liga(e, PaginaValores, nullptr, &TPaginaValoresItem::DbEdtValorAproveitamentoICMSSTExit);
    DBLCBFormatoICMSST->OnCloseUp =
        std::bind_front(&TPaginaValoresItem::DBLCBFormatoICMSSTCloseUp, PaginaValores);
    Liga(DBEditbasedif, PaginaDifal, nullptr, &TPaginaDifalItem::DBEditbasedifExit);
    Liga(DBEdit45, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit45Exit);
    DBEdit5->OnChange = std::bind_front(&TPaginaValoresItem::DBEdit5Change, PaginaValores);
    Liga(DBEdit5, PaginaValores, nullptr, &TPaginaValoresItem::DBEdit5Exit);
    Liga(DBLookupComboBox2, PaginaValores, nullptr, &TPaginaValoresItem::DBLookupComboBox2Exit);
    B_Rubro->OnClick = std::bind_front(&TPaginaIVAItem::B_RubroClick, PaginaIVA);
    DBEditRubro->OnKeyDown = std::bind_front(&TPaginaIVAItem::DBEditRubroKeyDown, PaginaIVA);
    Liga(DBEditRubro, PaginaIVA, &TPaginaIVAItem::DBEditRubroEnter, &TPaginaIVAItem::DBEditRubroExit);
    Liga(DBEditBaseIVA, PaginaIVA, &TPaginaIVAItem::DBEditBaseIVAEnter, &TPaginaIVAItem::DBEditBaseIVAExit);
    Liga(DBEditAliquotaIVA, PaginaIVA, &TPaginaIVAItem::DBEditAliquotaIVAEnter,
         &TPaginaIVAItem::DBEditAliquotaIVAExit);
    Liga(DBEditImpostoIVA, PaginaIVA, nullptr, &TPaginaIVAItem::DBEditImpostoIVAExit);
}

void TF_NotasEntradaDetalheItem::BindTaxFields() {
    Liga(DBEdit37, PaginaDifal, &TPaginaDifalItem::DBEdit37Enter, &TPaginaDifalItem::DBEdit37Exit);
    Liga(DBEdit38, PaginaSituacao, &TPaginaSituacaoItem::DBEdit38Enter, &TPaginaSituacaoItem::DBEdit38Exit);
    Liga(DBEdit21, PaginaSituacao, &TPaginaSituacaoItem::DBEdit21Enter, nullptr);
    Liga(DBEdit47, PaginaSituacao, &TPaginaSituacaoItem::DBEdit47Enter, nullptr);
    Liga(DBEdit52, PaginaSituacao, &TPaginaSituacaoItem::DBEdit52Enter, nullptr);
    Liga(DBEdit53, PaginaSituacao, &TPaginaSituacaoItem::DBEdit53Enter, nullptr);
    Liga(DBEdit54, PaginaSituacao, &TPaginaSituacaoItem::DBEdit54Enter, nullptr);
    Liga(DBEdit58, PaginaSituacao, &TPaginaSituacaoItem::DBEdit58Enter, nullptr);
    Liga(DBEdit59, PaginaSituacao, &TPaginaSituacaoItem::DBEdit59Enter, nullptr);
    Liga(DBEdit23, PaginaSituacao, &TPaginaSituacaoItem::DBEdit23Enter, &TPaginaSituacaoItem::DBEdit23Exit);
    Liga(DBEdit22, PaginaSituacao, &TPaginaSituacaoItem::DBEdit22Enter, &TPaginaSituacaoItem::DBEdit22Exit);
    Liga(DBEdit24, PaginaSituacao, &TPaginaSituacaoItem::DBEdit22Enter, &TPaginaSituacaoItem::DBEdit22Exit);
    Liga(DBEdit49, PaginaSituacao, nullptr, &TPaginaSituacaoItem::DBEdit49Exit);
    Liga(DBEdit50, PaginaSituacao, nullptr, &TPaginaSituacaoItem::DBEdit50Exit);
    Liga(DBEdit51, PaginaSituacao, &TPaginaSituacaoItem::DBEdit51Enter, &TPaginaSituacaoItem::DBEdit51Exit);
    Liga(DBEdit4, PaginaValores, &TPaginaValoresItem::DBEdit4Enter, &TPaginaValoresItem::DBEdit4Exit);
    Liga(Edt_AliquotaEstadoOrigem, PaginaDifal, &TPaginaDifalItem::Edt_AliquotaEstadoOrigemEnter,
         &TPaginaDifalItem::Edt_AliquotaEstadoOrigemExit);
    Liga(edtIcmsDiferido, PaginaValores, nullptr, &TPaginaValoresItem::edtIcmsDiferidoExit);
    for (TDBEdit* e : {edtBaseCalculoIBSCBS, edtValorIBSUF, edtValorIBSMun, edtValorDifIBSUF,
                       edtValorDifIBSMun, edtValorDifCBS, edtValorCBS})
        Liga(e, PaginaIBSCBS, &TPaginaIBSCBSItem::ValoresIBSCBSEnter, &TPaginaIBSCBSItem::ValoresIBSCBSExit);
    const std::pair<TDBEdit*, TSpeedButton*> f3[] = {{DBEdit22, b_cfop},          {DBEdit24, b_cfop},
                                                     {DBEdit23, b_STributaria},   {DBEdit38, SpeedButton11},
                                                     {DBEdit49, b_base_credito},  {DBEdit50, b_tipo_credito},
                                                     {DBEdit51, b_sit_pis_cofins}};
    // The button pointer is copied into the handler, which outlives the loop and its variables.
    for (const auto& [edit, botao] : f3)
        edit->OnKeyDown = [b = botao](rtl::TObject*, WORD& Key, TShiftState) { TeclaPesquisa(Key, b); };
    b_cfop->OnClick = std::bind_front(&TPaginaSituacaoItem::b_cfopClick, PaginaSituacao);
    b_STributaria->OnClick = std::bind_front(&TPaginaSituacaoItem::b_STributariaClick, PaginaSituacao);
    SpeedButton11->OnClick = std::bind_front(&TPaginaSituacaoItem::SpeedButton11Click, PaginaSituacao);
    b_base_credito->OnClick = std::bind_front(&TPaginaSituacaoItem::b_base_creditoClick, PaginaSituacao);
    b_tipo_credito->OnClick = std::bind_front(&TPaginaSituacaoItem::b_tipo_creditoClick, PaginaSituacao);
    b_sit_pis_cofins->OnClick = std::bind_front(&TPaginaSituacaoItem::b_sit_pis_cofinsClick, PaginaSituacao);
    btnClasTribIBSCBS->OnClick = std::bind_front(&TPaginaIBSCBSItem::btnClasTribIBSCBSClick, PaginaIBSCBS);
    btnCalculoDifal->OnClick = std::bind_front(&TPaginaDifalItem::btnCalculoDifalClick, PaginaDifal);
    tbDifal->OnShow = std::bind_front(&TPaginaDifalItem::tbDifalShow, PaginaDifal);
    for (TDBCheckBox* c : {chkLiberadoICMS, chkLiberadaBaseICMS, chkLiberadaValorDesoneracao, chkLiberadoIPI,
                           chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
        c->OnClick = std::bind_front(&TPaginaValoresItem::chkLiberadoICMSClick, PaginaValores);
    chkliberadifaliq->OnClick = std::bind_front(&TPaginaValoresItem::chkliberadifaliqClick, PaginaValores);
    for (TDBCheckBox* c :
         {CkB_Libera_qBCMonoReten, CkB_LiberavICMSMonoReten, CkB_LiberaqBCMonoRet, CkB_LiberavICMSMonoRet})
        c->OnClick = std::bind_front(&TPaginaValoresItem::CkB_Libera_qBCMonoRetenClick, PaginaValores);
    for (TDBCheckBox* c : PaginaIBSCBS->CaixasReforma().caixas)
        c->OnClick = std::bind_front(&TPaginaIBSCBSItem::chkLiberadoBaseIBSCBSClick, PaginaIBSCBS);

    qryDief->SQL().SetText(NotasEntradaDetalheItemSQL::OperacoesDief);
    Q_BaseCreditoCFOP->SQL().SetText(NotasEntradaDetalheItemSQL::BaseCreditoCFOP);

    // A new ICMS-ST value of the row reconfigures the DIEF list before the note form's own reaction.
    db::TDataSource* fonte = nota_.FonteItens(TTipoItemNota::Suprimento);
    // The handler already on the data source is captured by value, so replacing it here does not
    // lose it. Field is null when the whole row changed rather than one field, and that case goes
    // straight to the earlier handler. A null amount counts as 0.
    fonte->OnDataChange = [this, anterior = fonte->OnDataChange](rtl::TObject* Sender, db::TField* Field) {
        if (Field && rtl::SameText(Field->FieldName(), "VALOR_ICMS_ST"))
            PaginaSituacao->configurarDief(Texto(Campo("OPERACAO")), Texto(Campo("TIPO_NATUREZA")),
                                           Field->Value().AsFloat(0));
        if (anterior)
            anterior(Sender, Field);
    };
}

double TF_NotasEntradaDetalheItem::NumeroNota(const char* nome) const {
    return contexto_->NumeroNota(nome);
}

Variant TF_NotasEntradaDetalheItem::FornecedorNota() const {
    return contexto_->FornecedorNota();
}
