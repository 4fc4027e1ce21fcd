/*
 * Runs the edit window of one entry note. The constructor loads the form, gives the queries their
 * SQL and binds the handlers; LigaNotasEntrada then hands over the caller's data sources; FormShow
 * opens the note's queries and arranges the pages. Field exits complete the note row from lookups,
 * and the save and close handlers run the final steps. Nota() is the row nearly everything reads
 * and writes, so it must resolve before the window is shown. Much state is kept in the controls
 * themselves: page visibility, button state and the party field bound to DBEdit1 are read back by
 * later methods.
 */
#include "notes/U_NotasEntradaDetalhe.h"

#include "frame/U_DURNA.h"
#include "notes/CustoContabil.h"
#include "notes/NotaCabecalhoSQL.h"
#include "notes/NotaDistribuicaoCusto.h"
#include "notes/NotaPesquisas.h"
#include "notes/NotaTributosSQL.h"
#include "notes/NotaValoresDevolucao.h"
#include "notes/NotasEntradaDetalheSQL.h"
#include "notes/U_NotasEntradaDetalheOutraTributacao.h"
#include "notes/U_NotasEntradaDetalheTributacao.h"
#include "notes/U_NotasEntradaFrete.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe = nullptr;

namespace {

// Takes the controls through their common base, so a label, its edit and its button can be
// switched in one call. Entries are used unchecked and must not be null.
void Mostra(std::initializer_list<TControl*> controles, bool visivel) {
    for (TControl* c : controles)
        c->Visible = visivel;
}

// The data-aware controls of a row form edit the rows of the note form's dataset.
void LigaFonte(TCustomForm& form, db::TDataSource* fonte) {
    // The cast skips components that hold no data link. The others are pointed at this source
    // whatever source they had before, so a row form cannot mix rows of two datasets if it is
    // wired this way.
    for (rtl::TComponent* c : form.Components())
        if (auto* d = dynamic_cast<TDataAware*>(c))
            d->DataSource = fonte;
}

// A setting compared with 1 counts as off when it is null.
bool Ligado(const char* campo) {
    return ValorConfig(campo).AsInteger(0) == 1;
}

} // namespace

// The order matters: the resource has to be read first, because everything after it uses the
// component fields it fills. Helpers and row forms are then created before the handlers that store
// their pointers.
TF_NotasEntradaDetalhe::TF_NotasEntradaDetalhe(rtl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    ReadFormResource(*this, TF_NotasEntradaDetalhe_Components::kResourceName,
                     TF_NotasEntradaDetalhe_Components::Fields());
    // Q_UF and Q_UF_Destino share one statement but stay separate queries, since Valida_UF_Destino
    // opens and closes the destination list on its own while the other one stays open.
    const std::pair<db::TQuery*, const char*> statements[] = {
        {Q_Item_Entrada, NotasEntradaDetalheSQL::Item_Entrada},
        {Q_ItemNotaServico, NotasEntradaDetalheSQL::ItemNotaServico},
        {Q_ItemEspecieNota, NotasEntradaDetalheSQL::ItemEspecieNota},
        {Q_Item_Devolucao, NotasEntradaDetalheSQL::Item_Devolucao},
        {Q_ItemNFe, NotasEntradaDetalheSQL::ItemNFe},
        {Q_Grid_Tributacao, NotasEntradaDetalheSQL::Grid_Tributacao},
        {Q_Outra_Tributacao, NotasEntradaDetalheSQL::Outra_Tributacao},
        {Q_Frete_Nota, NotasEntradaDetalheSQL::Frete_Nota},
        {Q_DistribuicaoCusto, NotasEntradaDetalheSQL::DistribuicaoCusto},
        {Q_Total_Custo, NotasEntradaDetalheSQL::Total_Custo},
        {Q_validaAlteracaoDistribuicao, NotasEntradaDetalheSQL::validaAlteracaoDistribuicao},
        {Q_Ordem_Compra_Entregue, NotasEntradaDetalheSQL::Ordem_Compra_Entregue},
        {Q_Titulo_Pagar, NotasEntradaDetalheSQL::Titulo_Pagar},
        {Q_Vencimentos_Nota, NotasEntradaDetalheSQL::Vencimentos_Nota},
        {Q_Compra, NotasEntradaDetalheSQL::Compra},
        {qrNotaRef, NotasEntradaDetalheSQL::NotaRef},
        {Q_Parametros, NotasEntradaDetalheSQL::Parametros},
        {Q_UF, NotasEntradaDetalheSQL::UF},
        {Q_UF_Destino, NotasEntradaDetalheSQL::UF},
        {Q_ModalidadeFrete, NotasEntradaDetalheSQL::ModalidadeFrete},
        {qryTipoLigacao, NotasEntradaDetalheSQL::TipoLigacao},
        {qryGrupoTensao, NotasEntradaDetalheSQL::GrupoTensao},
        {Q_ContaContabil, NotasEntradaDetalheSQL::ContaContabil},
        {Q_Empenho, NotasEntradaDetalheSQL::Empenho},
    };
    for (const auto& [q, sql] : statements)
        q->SQL().SetText(sql);

    // Components are found by name, so a renamed component needs its new name here too. The state
    // handler named after the payable titles is attached to ds_vencimentos_nota, and its body does
    // test the instalment query.
    vcl::BindHandlers(
        *this,
        {
            {&TF_NotasEntradaDetalhe::OnCreate, &TF_NotasEntradaDetalhe::FormCreate},
            {&TF_NotasEntradaDetalhe::OnShow, &TF_NotasEntradaDetalhe::FormShow},
            {&TF_NotasEntradaDetalhe::OnClose, &TF_NotasEntradaDetalhe::FormClose},
            {&TF_NotasEntradaDetalhe::OnDestroy, &TF_NotasEntradaDetalhe::FormDestroy},
            {"B_Grava", &vcl::TSpeedButton::OnClick, &TF_NotasEntradaDetalhe::B_GravaClick},
            {"B_Novo", &vcl::TSpeedButton::OnClick, &TF_NotasEntradaDetalhe::B_NovoClick},
            {"PageControl1", &vcl::TPageControl::OnChange, &TF_NotasEntradaDetalhe::PageControl1Change},
            {"DBEdit28", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalhe::DBEdit28Exit},
            {"ds_vencimentos_nota", &db::TDataSource::OnStateChange,
             &TF_NotasEntradaDetalhe::DS_Titulo_PagarStateChange},
            {"DBGrid8", &vcl::TDBGrid::OnDblClick, &TF_NotasEntradaDetalhe::DBGrid8DblClick},
            {"Modifica6", &vcl::TMenuItem::OnClick, &TF_NotasEntradaDetalhe::Modifica6Click},
            {"Q_Titulo_Pagar", &db::TQuery::BeforePost, &TF_NotasEntradaDetalhe::Q_Titulo_PagarBeforePost},
        });
    LigaConferencia();
    Q_ModalidadeFrete->BeforeOpen = [this](db::TDataSet*) {
        // The version is worked out at the moment of opening, so Q_Parametros must be open by
        // then; FormShow opens it before MostraFolders reopens this list. A closed or empty
        // parameter query falls back to "3.10".
        const Variant versao = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                   ? Q_Parametros->FieldByName("VERSAO_XML_NFE")->Value()
                                   : Variant("3.10");
        Q_ModalidadeFrete->ParamByName("VERSAO_XML_NFE").SetValue(versao);
    };
    // std::bind_front copies the pointer as it is now, so the helper must exist before the
    // bindings below. The lambdas capture the form instead and read Itens only when the click
    // comes.
    Itens = rtl::NewOwned<TItensNotaEntrada>(this, *this);
    // The item grids and buttons that live on this form's pages open the item forms through the helper.
    for (TDBGrid* g : {DBGrid3, DBGrid10})
        g->OnDblClick = [this](rtl::TObject*) { Itens->b_modifica_item->Click(); };
    SpeedButton3->OnClick = std::bind_front(&TItensNotaEntrada::SpeedButton3Click, Itens);
    b_modifica_item_devolucao->OnClick =
        std::bind_front(&TItensNotaEntrada::b_modifica_item_devolucaoClick, Itens);
    // Goes through the form's own button, so the menu item and the button run the same handler.
    Itens->MenuItem4->OnClick = [this](rtl::TObject*) { b_modifica_item_devolucao->Click(); };
    Distribuicao = rtl::NewOwned<TDistribuicaoCustoNota>(this, *this);
    // Q_Item_Entrada_GradeAfterInsert, Q_Item_EntradaAfterInsert, Q_ItemNFeAfterInsert and
    // Q_ItemNFeBeforePost have no body here: nothing inserts a supply item or edits a document item, so none
    // is bound.
    vcl::BindHandlers(*this, {
                                 {"Q_Ordem_Compra_Entregue", &db::TQuery::AfterOpen,
                                  &TF_NotasEntradaDetalhe::Q_Ordem_Compra_EntregueAfterOpen},
                                 {"Q_Titulo_Pagar", &db::TQuery::AfterOpen,
                                  &TF_NotasEntradaDetalhe::Q_Titulo_PagarAfterOpen},
                             });
    // The update object carries the statements that write edited freight rows back, one each for
    // changed, new and deleted rows.
    Upd_Frete_Nota->ModifySQL().SetText(NotasEntradaDetalheSQL::ModificaFrete_Nota);
    Upd_Frete_Nota->InsertSQL().SetText(NotasEntradaDetalheSQL::InsereFrete_Nota);
    Upd_Frete_Nota->DeleteSQL().SetText(NotasEntradaDetalheSQL::ExcluiFrete_Nota);
    // Must come before the BeforePost binding below, which stores this pointer. LigaFonte then
    // ties the row form to the same source as the freight grid, so both work on one cursor.
    F_NotasEntradaFrete = NewForm<TF_NotasEntradaFrete>(this);
    LigaFonte(*F_NotasEntradaFrete, DS_Frete_Nota);
    vcl::BindHandlers(
        *this,
        {
            {"Q_Frete_Nota", &db::TQuery::AfterOpen, &TF_NotasEntradaDetalhe::Q_Frete_NotaAfterOpen},
            {"b_ModificaFrete", &vcl::TSpeedButton::OnClick, &TF_NotasEntradaDetalhe::b_ModificaFreteClick},
            {"DBGrid6", &vcl::TDBGrid::OnDblClick, &TF_NotasEntradaDetalhe::b_ModificaFreteClick},
        });
    Q_Frete_Nota->BeforePost = std::bind_front(&TF_NotasEntradaFrete::AntesDeGravar, F_NotasEntradaFrete);
    // These two menu entries only show a notice; FormShow also disables them on return notes.
    for (TMenuItem* m : {Adicionar1, Excluir1})
        m->OnClick = std::bind_front(&TF_NotasEntradaDetalhe::Indisponivel, this);

    // The main tax grid gets a modify statement only, so its rows can be changed but not added or
    // removed through this object. The other taxes get insert, modify and delete.
    upd_Grid_Tributacao->ModifySQL().SetText(NotaTributosSQL::GridModifica);
    upd_Outra_Tributacao->InsertSQL().SetText(NotaTributosSQL::OutraInsere);
    upd_Outra_Tributacao->ModifySQL().SetText(NotaTributosSQL::OutraModifica);
    upd_Outra_Tributacao->DeleteSQL().SetText(NotaTributosSQL::OutraExclui);
    F_NotasEntradaDetalheTributacao = NewForm<TF_NotasEntradaDetalheTributacao>(this);
    F_NotasEntradaDetalheOutraTributacao = NewForm<TF_NotasEntradaDetalheOutraTributacao>(this);
    LigaFonte(*F_NotasEntradaDetalheTributacao, ds_grid_tributacao);
    LigaFonte(*F_NotasEntradaDetalheOutraTributacao, DS_Outra_Tributacao);
    // Button, menu item and grid double click lead to the same handler. Disabling a button does
    // not stop the double click, so a handler that depends on the button's state has to test it
    // itself.
    vcl::BindHandlers(
        *this,
        {
            {"b_update_tributacao", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalhe::b_update_tributacaoClick},
            {"Modificar1", &vcl::TMenuItem::OnClick, &TF_NotasEntradaDetalhe::b_update_tributacaoClick},
            {"DBGrid4", &vcl::TDBGrid::OnDblClick, &TF_NotasEntradaDetalhe::b_update_tributacaoClick},
            {"b_adiciona_outros_impostos", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalhe::b_adiciona_outros_impostosClick},
            {"Adiciona5", &vcl::TMenuItem::OnClick, &TF_NotasEntradaDetalhe::b_adiciona_outros_impostosClick},
            {"b_modifica_outros_impostos", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalhe::b_modifica_outros_impostosClick},
            {"Modifica5", &vcl::TMenuItem::OnClick, &TF_NotasEntradaDetalhe::b_modifica_outros_impostosClick},
            {"DBGrid5", &vcl::TDBGrid::OnDblClick, &TF_NotasEntradaDetalhe::b_modifica_outros_impostosClick},
            {"b_del_tributacao", &vcl::TSpeedButton::OnClick, &TF_NotasEntradaDetalhe::b_del_tributacaoClick},
            {"Exclui5", &vcl::TMenuItem::OnClick, &TF_NotasEntradaDetalhe::b_del_tributacaoClick},
            {"Q_Grid_Tributacao", &db::TQuery::BeforePost,
             &TF_NotasEntradaDetalhe::Q_Grid_TributacaoBeforePost},
            {"Q_Grid_Tributacao", &db::TQuery::AfterOpen,
             &TF_NotasEntradaDetalhe::Q_Grid_TributacaoAfterOpen},
            {"Q_Outra_Tributacao", &db::TQuery::AfterOpen,
             &TF_NotasEntradaDetalhe::Q_Outra_TributacaoAfterOpen},
            {"DBEdit39", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalhe::DBEdit39Exit},
        });
    // New and posted rows of the other taxes are handled by the row form itself, so it must have
    // been created above. ReabreTributos gives it the note and the country before rows are loaded.
    Q_Outra_Tributacao->OnNewRecord = std::bind_front(&TF_NotasEntradaDetalheOutraTributacao::NovaLinha,
                                                      F_NotasEntradaDetalheOutraTributacao);
    Q_Outra_Tributacao->BeforePost = std::bind_front(&TF_NotasEntradaDetalheOutraTributacao::AntesDeGravar,
                                                     F_NotasEntradaDetalheOutraTributacao);
    LigaCamposCodigo();
}

void TF_NotasEntradaDetalhe::Indisponivel(rtl::TObject*) {
    MessageDlg(TextosDURNA::kFuncaoIndisponivel, mtInformation, {mbOK});
}

// MainTable wins when it is set; otherwise the dataset behind the source given to LigaNotasEntrada
// is used. The result is null when there is no source or its dataset is of another type. Campo
// uses it unchecked, so code that may run before the note is attached has to test for null first,
// as DS_Titulo_PagarStateChange does.
db::TSQLDataSet* TF_NotasEntradaDetalhe::Nota() const {
    if (MainTable)
        return MainTable;
    return dsNota_ ? dynamic_cast<db::TSQLDataSet*>(dsNota_->DataSet()) : nullptr;
}

// Keeps the caller's pointers without taking ownership, so the sources and datasets must outlive
// their use here. dsNota_ is set before the loop because the loop compares against it: a control
// with a field is linked when it has no source or is already on this one, and controls tied to
// other sources, such as those of the tax rows, keep them.
void TF_NotasEntradaDetalhe::LigaNotasEntrada(db::TDataSource* nota, db::TDataSource* observacoes,
                                              db::TDataSet* config, db::TDataSet* empresas,
                                              std::function<bool()> aprovacaoTituloPagar) {
    dsNota_ = nota;
    config_ = config;
    empresas_ = empresas;
    aprovacao_ = std::move(aprovacaoTituloPagar);
    // The header controls edit the note row; the observation memo its observation row. A control without
    // a field (the category name) shows what the form writes into it.
    for (rtl::TComponent* c : Components())
        if (auto* d = dynamic_cast<TDataAware*>(c);
            d && !d->DataField().empty() && (!d->DataSource() || d->DataSource() == dsNota_))
            d->DataSource = c == DBMemo1 ? observacoes : nota;
}

// Must stay in step with FonteItens, which maps the same kinds to the matching data sources. A new
// kind needs a case in both, otherwise the caller gets null.
db::TQuery* TF_NotasEntradaDetalhe::ItensDaNota(TTipoItemNota tipo) {
    switch (tipo) {
    case TTipoItemNota::Suprimento:
        return Q_Item_Entrada;
    case TTipoItemNota::Descrito:
        return Q_ItemNotaServico;
    case TTipoItemNota::Especie:
        return Q_ItemEspecieNota;
    case TTipoItemNota::Devolucao:
        return Q_Item_Devolucao;
    }
    // Reached only for a value outside the four kinds above.
    return nullptr;
}

db::TDataSource* TF_NotasEntradaDetalhe::FonteItens(TTipoItemNota tipo) {
    switch (tipo) {
    case TTipoItemNota::Suprimento:
        return DS_Item_Entrada;
    case TTipoItemNota::Descrito:
        return DS_ItemNotaServico;
    case TTipoItemNota::Especie:
        return DS_ItemEspecieNota;
    case TTipoItemNota::Devolucao:
        return DS_Item_Devolucao;
    }
    return nullptr;
}

// Returns a copy, so a caller holding it does not see later changes. Valida_UF_Destino fills
// v_devolucao and vRealizaApontamentoRetornoNotaRemessa. MostraFolders fills the other two, and
// only while the note is being edited and its category is found. Ask for the flags again after the
// category changes.
TFlagsNota TF_NotasEntradaDetalhe::FlagsNota() const {
    return {.v_devolucao = v_devolucao,
            .vnotaTransferenciaICMS = vnotaTransferenciaICMS,
            .V_PossuiRegimeEspecial = V_PossuiRegimeEspecial,
            .vRealizaApontamentoRetornoNotaRemessa = vRealizaApontamentoRetornoNotaRemessa};
}

// Gives null when no company dataset was supplied, or when it is closed or has no row, so callers
// need no test of their own before asking.
Variant TF_NotasEntradaDetalhe::EmpresaSelecionada() const {
    return empresas_ && empresas_->Active() && !empresas_->IsEmpty()
               ? empresas_->FieldByName("CODIGO_EMPRESA")->Value()
               : rtl::Null;
}

// Reads the current value from the note row, including edits not yet posted. Nota() must not be
// null here, and the field must exist in the dataset.
Variant TF_NotasEntradaDetalhe::Campo(const char* nome) const {
    return Nota()->FieldByName(nome)->Value();
}

// v_devolucao starts at 0 and keeps that value until Valida_UF_Destino finds a category row.
void TF_NotasEntradaDetalhe::FormCreate(rtl::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    v_devolucao = 0;
}

// Rebuilds the whole window for the current note, and the numbered steps depend on each other.
// Parameters open before the freight list that needs them, the pages are set from the origin
// before MostraFolders reads them back, and the edit rights come after the pages. When moving a
// step, check which controls it reads as well as which it sets.
void TF_NotasEntradaDetalhe::FormShow(rtl::TObject* Sender) {
    db::TSQLDataSet* nota = Nota();
    const Variant sequencial = Campo("SEQUENCIAL_NOTA_ENTRADA");
    const std::string origem = Campo("ORIGEM").AsString();
    const bool devolucao = Campo("DESC_ORIGEM").AsString() == "DEVOLUCAO";

    // 1 and 2
    dif_mercadoria = 0;
    ExibeChaveAcesso();
    EnableField(DBEdit48, false);
    PageControl1->ActivePage = TabSheet1;
    FirstTabField = DBEdit28;
    TF_DetailGrid2::FormShow(Sender);
    // 3 and 4
    Reopen(Q_Parametros, {{"codigo_empresa", Campo("CODIGO_EMPRESA")}});
    GERAR_ITEM_ENTRADA = static_cast<uint8_t>(ValorConfig("GERAR_ITEM_ENTRADA").AsInteger(0));
    // Set again by Q_Grid_TributacaoBeforePost, so FormClose validates the taxes only if a tax row
    // was posted during this showing.
    alterou_tributacao = false;
    // 5
    Label1->Caption =
        devolucao ? TextosNotasEntradaDetalhe::kCliente : TextosNotasEntradaDetalhe::kFornecedor;
    // The bound field name doubles as state: Paginas, DBEdit1Exit and the party search compare it
    // with "CGC_CLIENTE" to learn whether a client or a supplier is on screen.
    DBEdit1->DataField = devolucao ? "CGC_CLIENTE" : "CGC_FORNECEDOR";
    DBText1->DataField = devolucao ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR";
    if (devolucao)
        B_Sair->Enabled = true;
    // 6; the item grids read the items once, when the page rules attach them.
    DBGrid3->DataSource = nullptr;
    // AplicaPaginas attaches the grid of the visible page again, so MostraFolders has to run later
    // in this method or both grids stay empty.
    DBGrid10->DataSource = nullptr;
    // The same key goes in under both spellings, so one loop can serve five statements.
    for (db::TQuery* q :
         {Q_Ordem_Compra_Entregue, Q_Titulo_Pagar, Q_Vencimentos_Nota, Q_Item_Entrada, Q_Frete_Nota})
        Reopen(q, {{"sequencial_nota_entrada", sequencial}, {"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
    Reopen(Q_UF, {});
    Reopen(Q_ItemNFe, {{"id_nota_fiscal", Campo("ID_NOTA_FISCAL")}});
    ReabreTributos();
    Reopen(qrNotaRef, {{"sequencial_nota_entrada", sequencial}});
    // 7
    if (Ligado("Documento_Nota_Entrada")) {
        // The two edits swap places. With the setting on, DBEdit25 takes position 240 and tab
        // order 3 while DBEdit30 moves to 331 and 4. With it off, DBEdit30 takes 240 and 3 and
        // DBEdit25 is hidden.
        DBEdit25->Visible = true;
        DBEdit25->Left = 240;
        DBEdit25->TabOrder = 3;
        Label29->Left = 265;
        DBEdit30->Left = 331;
        DBEdit30->TabOrder = 4;
    } else {
        DBEdit25->Visible = false;
        DBEdit25->Left = 331;
        DBEdit25->TabOrder = 4;
        Label29->Left = 177;
        DBEdit30->Left = 240;
        DBEdit30->TabOrder = 3;
    }
    // Runs after the placement above because it may hide DBEdit30 and its label altogether,
    // whichever slot they were given.
    Mostra({DBEdit30, Label29}, Ligado("VISUALIZA_NUMERO_COMPLEMENTO"));
    // 8 and 9
    pnlEmpenho->Visible = Ligado("Utiliza_Objeto_Custo_Entrada");
    Reopen(qryTipoLigacao, {});
    Reopen(qryGrupoTensao, {});
    ConfiguraEnergiaEletrica();
    // 10 and 11
    if (nota->State() == db::dsEdit)
        numero_antigo = Campo("NOTA_ENTRADA").AsInteger(0);
    // In the VCL a disabled parent takes no input for its children, so origin R closes everything
    // on Panel3 at once, whatever the Enabled state of each control.
    Panel3->Enabled = origem != "R";
    // 12
    bool suprimento = false;
    // Three layouts start here. An ordinary note gets the supply pages and is the only case that
    // sets suprimento. A livestock origin gets one of two item pages, and a return gets TabSheet4
    // with adding and removing of other taxes switched off. This is only the starting point:
    // MostraFolders reads these pages back and applies the category's rules to them.
    if (!devolucao) {
        TabSheet4->TabVisible = false;
        b_adiciona_outros_impostos->Enabled = true;
        b_del_tributacao->Enabled = true;
        if (!LivestockOrigin(origem)) {
            TabSheet2->TabVisible = true;
            GroupBox2->Visible = true;
            PnlComplemento->Visible = true;
            PnlComplemento->Height = 67;
            TabSheet7->TabVisible = false;
            TabSheet8->TabVisible = false;
            suprimento = true;
        } else {
            TabSheet2->TabVisible = false;
            // A null or 0 shows TabSheet7 and opens Q_ItemNotaServico; a value such as 1 shows
            // TabSheet8 and opens Q_ItemEspecieNota. Only the query of the visible page is read.
            const bool especies = Campo("AUTOMATICA").AsInteger(0) != 0;
            TabSheet8->TabVisible = especies;
            TabSheet7->TabVisible = !especies;
            Reopen(especies ? Q_ItemEspecieNota : Q_ItemNotaServico,
                   {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
        }
    } else {
        TabSheet2->TabVisible = false;
        TabSheet7->TabVisible = false;
        TabSheet8->TabVisible = false;
        TabSheet4->TabVisible = true;
        b_adiciona_outros_impostos->Enabled = false;
        b_del_tributacao->Enabled = false;
        // Adiciona5 and Exclui5 are copied from their buttons again by
        // HabilitaDesabilitaTributacao. Excluir1 and Adicionar1 are not part of that copy, so
        // their state is settled here.
        for (TMenuItem* m : {Excluir1, Adicionar1, Adiciona5, Exclui5})
            m->Enabled = false;
        Reopen(Q_Item_Devolucao, {{"sequencial_nota_entrada", sequencial}});
    }
    // 13
    MostraFolders();
    // The session receives the choice made from the origin above, not the page visibility, which
    // the rules in MostraFolders may have changed since.
    SetarNotaSuprimento(suprimento);
    // 14
    auto totais = [this] {
        // Asked once per call, so both total fields get the same answer from a single query.
        const bool autorizado = usuario_autorizado_alterar_notas();
        for (TControl* c : {static_cast<TControl*>(DBEdit37), static_cast<TControl*>(DBEdit42)})
            EnableField(c, autorizado, clWhite);
    };
    auto semPropriedade = [this] {
        EnableField(DBEdit32, false);
        SpeedButton5->Enabled = false;
    };
    // Livestock notes may change the property, and the totals if the user is authorised. Origin D
    // is open until SITUACAO_NFE is "A", after which the whole panel is closed. Other notes that
    // are not returns have the property closed and the totals open without the user check. A
    // return that matches neither origin test keeps the state it already has.
    if (LivestockOrigin(origem)) {
        EnableField(DBEdit32, true, clWhite);
        SpeedButton5->Enabled = true;
        totais();
    } else if (origem == "D") {
        if (Campo("SITUACAO_NFE").AsString() != "A") {
            // The panel is opened as a whole first and then narrowed by the two helpers. In the
            // other order this call would undo the limits on the property and the totals.
            HabilitaEdicaoControles(Panel3, true);
            semPropriedade();
            GroupBox2->Visible = false;
            totais();
        } else {
            HabilitaEdicaoControles(Panel3, false);
        }
    } else if (!devolucao) {
        semPropriedade();
        EnableField(DBEdit37, true);
        EnableField(DBEdit42, true);
    }
    // 15 and 16
    Valida_UF_Destino();
    plano_contas_unificado = static_cast<int>(ValorConfig("plano_contas_unificado").AsInteger(0));
    // verifica_conta_contabil puts the note in edit mode if it is not there yet, so it is called
    // only when an edit is already open.
    if (IsEditing(MainTable) && plano_contas_unificado == 1)
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    Label52->Caption = plano_contas_unificado == 1 ? TextosNotasEntradaDetalhe::kContaContabil
                                                   : TextosNotasEntradaDetalhe::kEmpenho;
    // 17 and 18
    HabilitaDesabilitaTributacao();
    // The helper lives on between showings, so marks left by the note shown before have to be
    // cleared.
    Itens->v_AlterouQuery = false;
    Itens->v_ConfirmaAlteracao = false;
    // Q_Outra_TributacaoAfterOpen enabled the modify button if the query had rows when
    // ReabreTributos opened it. For returns this has to be overruled afterwards.
    if (TabSheet4->TabVisible()) {
        b_adiciona_outros_impostos->Enabled = false;
        b_modifica_outros_impostos->Enabled = false;
        Modifica5->Enabled = false;
    }
    // 19 and 20
    TabSheet9->TabVisible = origem == "M" && !ValorConfig("Data_Sistema_Custo_NE").IsNull();
    const bool unificado = plano_contas_unificado == 1;
    // Reads the final visibility of TabSheet2, so it must stay below MostraFolders.
    Panel19->Visible = unificado && !TabSheet2->TabVisible();
    // The columns are addressed by position: 1 carries the changing title, 4 and 5 are hidden
    // under the unified chart of accounts. Reordering the columns of DBGrid9 means changing these
    // numbers.
    DBGrid9->Columns(1)->Title->Caption =
        unificado ? TextosNotasEntradaDetalhe::kContaContabil : TextosNotasEntradaDetalhe::kEmpenho;
    DBGrid9->Columns(4)->Visible = !unificado;
    DBGrid9->Columns(5)->Visible = !unificado;
    // 21 and 22
    Reopen(Q_DistribuicaoCusto, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
    Reopen(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
    // Both start from the stored discount, with null read as 0, so Valor_Total does nothing until
    // DBEdit39Exit picks up a different value.
    new_descontos = old_descontos = Campo("DESCONTOS").AsFloat(0);
    // 23
    const bool paraguai = config_ && config_->Active() && !config_->IsEmpty() &&
                          config_->FieldByName("CODIGO_PAIS_EMPRESA")->Value().AsInteger(0) == 5860;
    PnlControleTimbrado->Visible = paraguai;
    GrIcmsIpi->Caption = paraguai ? TextosNotasEntradaDetalhe::kIva : TextosNotasEntradaDetalhe::kIcmsIpi;
    // Looks the column up by field name, so its position in the grid does not matter. The title is
    // written in both directions because the form may have shown a note under the other setting
    // before.
    for (int i = 0; i < DBGrid3->ColumnCount(); ++i)
        if (DBGrid3->Columns(i)->FieldName() == "ICMS")
            DBGrid3->Columns(i)->Title->Caption = paraguai ? TextosNotasEntradaDetalhe::kIva : "ICMS";
    // HabilitaDesabilitaTributacao has already run, so the menu item must be set here next to its
    // button.
    b_update_tributacao->Enabled = !paraguai;
    Modificar1->Enabled = !paraguai;
    // 24
    pnlReformaTributaria->Visible = false;
    rtl::TDateTime inicio = 0;
    const Variant vigor = ValorConfig("INICIO_VIGOR_REF_TRIBUTARIA");
    // The panel stays hidden if the first setting is not a readable date or the second is null.
    // Otherwise both moments must have been reached: with a start on the 1st and the other date on
    // the 10th, it is hidden on the 5th and shown from the 10th.
    if (rtl::TryStrToDate(ValorConfig("INICIO_REFORMA_TRIBUTARIA").AsString(), inicio) && !vigor.IsNull()) {
        const rtl::TDateTime agora = rtl::Now();
        pnlReformaTributaria->Visible = agora >= inicio && agora >= vigor.AsDateTime();
    }
}

// Reloads both tax grids for the note as it stands now. The freight mark is passed to each query,
// so a change of EH_FRETE needs another call before the rows match it.
void TF_NotasEntradaDetalhe::ReabreTributos() {
    const Variant sequencial = Campo("SEQUENCIAL_NOTA_ENTRADA");
    Reopen(Q_Grid_Tributacao, {{"sequencial_nota_entrada", sequencial}, {"frete", Campo("EH_FRETE")}});
    // The country is not on the note; it is looked up from the note's company through a join of
    // the company and country tables.
    const Variant pais =
        BuscaValor("DURNA_fis.pais, DURNA_fis.empresa", "pais.codigo_pais", "empresa.codigo_empresa",
                   "pais.id_pais = empresa.id_pais", Campo("CODIGO_EMPRESA"));
    // The row form serves the new and posted rows of the query opened below, so it gets its note
    // and country first.
    F_NotasEntradaDetalheOutraTributacao->Nota = Nota();
    F_NotasEntradaDetalheOutraTributacao->CodigoPais = pais;
    Reopen(Q_Outra_Tributacao,
           {{"sequencial_nota_entrada", sequencial}, {"codigo_pais", pais}, {"frete", Campo("EH_FRETE")}});
}

// Takes a snapshot of the layout from the live controls. The rules start from what is on screen,
// and whatever they leave alone can be written back unchanged by AplicaPaginas. Each group is
// represented by one control: DBEdit52 stands for the carrier controls, and its ReadOnly for the
// whole transport panel.
TPaginasNota TF_NotasEntradaDetalhe::Paginas() const {
    TPaginasNota p;
    p.TabSheet2 = TabSheet2->TabVisible();
    p.TabSheet4 = TabSheet4->TabVisible();
    p.TabSheet7 = TabSheet7->TabVisible();
    p.TabSheet8 = TabSheet8->TabVisible();
    p.TabSheet10 = TabSheet10->TabVisible();
    p.TabSheet3 = TabSheet3->TabVisible();
    p.TabSheet5 = TabSheet5->TabVisible();
    p.GroupBox2 = GroupBox2->Visible();
    p.PnlComplemento = PnlComplemento->Visible();
    p.PnlComplementoHeight = PnlComplemento->Height();
    p.PnlTransportadora = PnlTransportadora->Visible();
    p.Transportadora = DBEdit52->Visible();
    p.ModalidadeTransporte = DBEdit17->Visible();
    p.ModalidadeFrete = DBLookupComboBox3->Visible();
    p.TransporteEditavel = !DBEdit52->ReadOnly();
    p.OrdemCompraGado = DBEdit51->Visible();
    p.GrIcmsIpi = GrIcmsIpi->Visible();
    // 253 is the height AplicaPaginas sets for the tall layout. The two numbers must change
    // together, otherwise a tall box is no longer recognised.
    p.GrIcmsIpiAlto = GrIcmsIpi->Height() == 253;
    p.GrOutrosImpostos = GrOutrosImpostos->Visible();
    p.GrOutrosImpostosCliente = GrOutrosImpostos->Align() == alClient;
    p.pnlEmpenho = pnlEmpenho->Visible();
    p.ParteCliente = DBEdit1->DataField() == "CGC_CLIENTE";
    return p;
}

// Writes a snapshot back to the controls. ParteCliente is not applied here, because changing the
// party also alters the note row; MostraFolders leaves that to MostraParte.
void TF_NotasEntradaDetalhe::AplicaPaginas(const TPaginasNota& p) {
    // The supply and services grids show the same rows: only the one on a visible page reads them.
    DBGrid3->DataSource = p.TabSheet2 ? DS_Item_Entrada : nullptr;
    DBGrid10->DataSource = p.TabSheet10 ? DS_Item_Entrada : nullptr;
    TabSheet2->TabVisible = p.TabSheet2;
    TabSheet4->TabVisible = p.TabSheet4;
    TabSheet7->TabVisible = p.TabSheet7;
    TabSheet8->TabVisible = p.TabSheet8;
    TabSheet10->TabVisible = p.TabSheet10;
    TabSheet3->TabVisible = p.TabSheet3;
    TabSheet5->TabVisible = p.TabSheet5;
    GroupBox2->Visible = p.GroupBox2;
    PnlComplemento->Visible = p.PnlComplemento;
    PnlComplemento->Height = p.PnlComplementoHeight;
    PnlTransportadora->Visible = p.PnlTransportadora;
    Mostra({Label58, DBEdit52, SpeedButton10, DBText16, Label62, DBEdit55, DBEdit15}, p.Transportadora);
    Mostra({Label20, DBEdit17, b_modalidade, DBText19}, p.ModalidadeTransporte);
    Mostra({Label38, DBLookupComboBox3}, p.ModalidadeFrete);
    Mostra({Label57, DBEdit51, SpeedButton9}, p.OrdemCompraGado);
    // When the rules report no category, the editing state of the transport panel is left as it
    // was.
    if (!p.SemCategoria)
        HabilitaEdicaoControles(PnlTransportadora, p.TransporteEditavel);
    GrIcmsIpi->Visible = p.GrIcmsIpi;
    // This works in one direction only: true sets the tall height, false leaves the current one.
    // The alignment of GrOutrosImpostos below follows the same pattern.
    if (p.GrIcmsIpiAlto)
        GrIcmsIpi->Height = 253;
    GrOutrosImpostos->Visible = p.GrOutrosImpostos;
    if (p.GrOutrosImpostosCliente)
        GrOutrosImpostos->Align = alClient;
    pnlEmpenho->Visible = p.pnlEmpenho;
}

// Switches the window between client and supplier and clears the CGC field of the party no longer
// shown, so a note does not keep both. With cliente true, CGC_FORNECEDOR is emptied. Clearing
// needs an open edit, so calling this puts the note in edit mode.
void TF_NotasEntradaDetalhe::MostraParte(bool cliente) {
    Label1->Caption = cliente ? TextosNotasEntradaDetalhe::kCliente : TextosNotasEntradaDetalhe::kFornecedor;
    DBEdit1->DataField = cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR";
    DBText1->DataField = cliente ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR";
    db::TSQLDataSet* nota = Nota();
    if (!IsEditing(nota))
        nota->Edit();
    nota->FieldByName(cliente ? "CGC_FORNECEDOR" : "CGC_CLIENTE")->Clear();
}

// Lays out the pages from the note's category. It reads the category, passes it with the current
// layout to MostraFoldersRegras, applies the result to the controls and then makes the field
// changes the rules ask for. FormShow calls it after choosing the basic pages, and DBEdit28Exit
// calls it each time the category field is left.
void TF_NotasEntradaDetalhe::MostraFolders() {
    db::TSQLDataSet* nota = Nota();
    const Variant categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA");
    // Taken before anything below can open an edit, since MostraParte does so at the end. The
    // rules are told the state the note had on entry.
    const bool editando = IsEditing(nota);
    if (editando) {
        // While editing, the category must also pass this query. If it gives no row, the name is
        // blanked but the two flags keep their earlier values.
        auto q = NewQuery({NotasEntradaDetalheSQL::CategoriaPermitida});
        q->ParamByName("sequencial_categoria_entrada").SetValue(categoria);
        q->Open();
        if (q->IsEmpty()) {
            nome_categoria.clear();
        } else {
            nome_categoria = q->FieldByName("descricao")->AsString();
            vnotaTransferenciaICMS = q->FieldByName("nota_transferencia_icms")->Value().AsFloat(0);
            V_PossuiRegimeEspecial = q->FieldByName("possui_regime_especial")->Value().AsFloat(0);
        }
        DBText3->Caption = nome_categoria;
    }
    // Stays empty when the category has no row, which lets the rules tell a missing category from
    // one whose marks are all 0.
    std::optional<TCategoriaPaginas> c;
    {
        auto q = NewQuery({NotasEntradaDetalheSQL::CategoriaPaginas});
        q->ParamByName("sequencial_categoria_entrada").SetValue(categoria);
        q->Open();
        if (!q->IsEmpty()) {
            auto f = [&](const char* nome) {
                return static_cast<int>(q->FieldByName(nome)->Value().AsInteger(0));
            };
            // The values are matched by position with the members of TCategoriaPaginas. They are
            // all integers, so two swapped entries would still compile and quietly mix up the
            // rules.
            c = TCategoriaPaginas{f("servicos"),        f("frete"),
                                  f("estoque"),         f("livro_fiscal"),
                                  f("conta_debito"),    f("objeto_custo_item_nota_entrada"),
                                  f("devolucao"),       f("imprime_nota_devolucao"),
                                  f("registro_88_grf"), f("importacao"),
                                  f("nota_complemento")};
        }
    }
    const TNotaPaginas n{Campo("ORIGEM").AsString(), Campo("DESC_ORIGEM").AsString(),
                         static_cast<int>(Campo("AUTOMATICA").AsInteger(0)), editando,
                         Ligado("Utiliza_Objeto_Custo_Entrada")};
    const TPaginasNota p = MostraFoldersRegras(Paginas(), n, c);
    AplicaPaginas(p);
    // Without a category the pages are still applied, but no note field is written, the freight
    // list is not reopened and the party stays as it is.
    if (p.SemCategoria)
        return;
    // An optional value: the field is written only when the rules decided on one, and otherwise
    // keeps what the note holds.
    if (p.ImprimeNota)
        nota->FieldByName("IMPRIME_NOTA")->SetValue(*p.ImprimeNota);
    if (p.LimpaTransporte)
        for (const char* campo :
             {"CODIGO_MODALIDADE_TRANSPORTE", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "UF_PLACA",
              "DESCRICAO_MODALIDADE_TRANSP", "RAZAO_SOCIAL_TRANSPORTADORA", "PESO_LIQUIDO", "PESO_BRUTO"})
            nota->FieldByName(campo)->Clear();
    // No parameters are passed here because the query's BeforeOpen handler fills in the version.
    Reopen(Q_ModalidadeFrete, {});
    MostraParte(p.ParteCliente);
}

// FormShow sets the flag for the note being shown; FormClose and FormDestroy set it back to 0. Any
// new way of leaving the window has to clear it too, or the session keeps describing a note that
// is no longer open.
void TF_NotasEntradaDetalhe::SetarNotaSuprimento(bool v_nota_suprimento) {
    // The flag lives in the session: no commit here, which would end the caller's transaction.
    auto q =
        NewQuery({"Begin ", "  DURNA_mat.pkg_nota_entrada.set_nota_suprimento(:p_nota_suprimento);", "End;"});
    q->ParamByName("p_nota_suprimento").SetAsInteger(v_nota_suprimento ? 1 : 0);
    q->ExecSQL();
}

// Compares the trimmed database user with the authorisation query. A null answer counts as not
// authorised.
bool TF_NotasEntradaDetalhe::usuario_autorizado_alterar_notas() {
    auto q = NewQuery({NotasEntradaDetalheSQL::UsuarioAutorizado});
    q->ParamByName("usuario").SetAsString(rtl::Trim(UsuarioBanco()));
    return PrimeiroValor(*q).AsInteger(0) == 1;
}

// Besides reacting to a page change, this serves as a refresh: b_update_tributacaoClick calls it
// after a tax row was edited. The cost queries are reread every time, while purchases and taxes
// are reread only when their page is in front.
void TF_NotasEntradaDetalhe::PageControl1Change(rtl::TObject* Sender) {
    const Variant sequencial = Campo("SEQUENCIAL_NOTA_ENTRADA");
    // The sheets of the model have no show event of their own: the supply sheet's runs when it comes forward.
    if (PageControl1->ActivePage() == TabSheet2)
        TabSheet2Show(Sender);
    if (PageControl1->ActivePage() == TabSheet6)
        Reopen(Q_Compra, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
    HabilitaDesabilitaTributacao();
    Reopen(Q_DistribuicaoCusto, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
    Reopen(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
    if (PageControl1->ActivePage() == TabSheet3)
        Reopen(Q_Grid_Tributacao, {{"sequencial_nota_entrada", sequencial}, {"frete", Campo("EH_FRETE")}});
    if (TabSheet2->TabVisible()) {
        // Detaching and attaching the source makes the grid link to its rows afresh. It is limited
        // to a visible supply page because AplicaPaginas keeps DBGrid3 detached otherwise.
        DBGrid3->DataSource = nullptr;
        DBGrid3->DataSource = DS_Item_Entrada;
    }
}

void TF_NotasEntradaDetalhe::B_GravaClick(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    if (!IsEditing(nota))
        nota->Edit();
    // A speed button does not take the focus, so the field last typed in has not been left yet.
    // Moving the focus runs that field's exit and puts its text into the row before the values are
    // read below.
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
    const int64_t numero = Campo("NOTA_ENTRADA").AsInteger(0);
    if (numero != numero_antigo) {
        Usuario = UsuarioBanco();
        // Built before the save, while the old number is still known. Changing note 120 to 125
        // gives a text with "Numero Antigo da Nota: 120" and "Numero Novo da Nota: 125", followed
        // by the user and the server's date.
        Log_Durna = "(Alteração) Numero Antigo da Nota: " + std::to_string(numero_antigo) + " - " +
                    "Numero Novo da Nota: " + std::to_string(numero) + " - Usuário: " + Usuario +
                    " - Data: " + rtl::DateToStr(DataHoraServidor());
    }
    // If this raises, the lines below are skipped: the window stays open and numero_antigo keeps
    // its value, so the next attempt still sees the number as changed.
    Grava();
    // Only a save that went through is audited.
    if (numero != numero_antigo) {
        GravaLogAuditoria(Log_Durna, "update", "F_NotasEntradaDetalhe");
        numero_antigo = numero;
    }
    // Close runs FormClose, which can still refuse. The note has been saved by then, and the
    // window merely stays open.
    Close();
}

void TF_NotasEntradaDetalhe::B_NovoClick(rtl::TObject* Sender) {
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
    // In situation D no new note is started: the current one is put in edit mode and Abort ends
    // the click with its silent exception, so the lines below do not run.
    if (Campo("SITUACAO").AsString() == "D") {
        if (!IsEditing(Nota()))
            Nota()->Edit();
        rtl::Abort();
    }
    TF_DetailGrid2::B_NovoClick(Sender);
    // DS_Titulo_PagarStateChange may have disabled DBDateEdit3 for the note shown before, so it is
    // opened again for the new one.
    DBDateEdit3->Enabled = true;
    DBDateEdit5->Enabled = true;
}

// The base class goes first and may refuse by returning caNone, in which case nothing else
// happens. The tax validation comes next and then the cost apportionment check, which can refuse
// as well. The session flag is cleared last, so a window that stays open keeps its flag.
void TF_NotasEntradaDetalhe::FormClose(rtl::TObject* Sender, TCloseAction& Action) {
    // Opens the edit before the base class runs, so that it meets a note in situation D as a row
    // being edited.
    if (Campo("SITUACAO").AsString() == "D" && !IsEditing(Nota()))
        Nota()->Edit();
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone)
        return;
    // Only needed after a tax row was posted. An error raised by the procedure leaves the method
    // at once, before the apportionment check and before the flag is cleared.
    if (alterou_tributacao) {
        auto q = NewQuery(
            {"BEGIN", " DURNA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA_IMPOSTO(:SEQUENCIAL_NOTA);", "END;"});
        q->ParamByName("SEQUENCIAL_NOTA").SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA"));
        q->ExecSQL();
    }
    if (!Distribuicao->ConfereRateioCusto()) {
        Action = caNone;
        return;
    }
    // The session flag describes the open note only.
    SetarNotaSuprimento(false);
}

// Clears the flag once more for a window destroyed without a completed close. Nothing may escape
// from here, so an error is swallowed.
void TF_NotasEntradaDetalhe::FormDestroy(rtl::TObject*) {
    try {
        SetarNotaSuprimento(false);
    } catch (const std::exception&) {
        // The connection may be gone when the module unloads; the flag went with it.
    }
}

// Stepping forward and back tells the linked controls that the cursor moved. Afterwards the first
// item is current, whichever row was selected before.
void TF_NotasEntradaDetalhe::TabSheet2Show(rtl::TObject*) {
    if (!Q_Item_Entrada->Active())
        return;
    Q_Item_Entrada->Next();
    Q_Item_Entrada->First();
}

void TF_NotasEntradaDetalhe::DBGrid8DblClick(rtl::TObject*) {
    b_modifica_item_devolucao->Click();
}

void TF_NotasEntradaDetalhe::Modifica6Click(rtl::TObject*) {
    SpeedButton3->Click();
}

// The key can be typed only when IMPRIME_NOTA is exactly 0 and the model is marked electronic. A
// null IMPRIME_NOTA is read as -1, so it does not pass as 0. Call this again after changing either
// the model or IMPRIME_NOTA.
void TF_NotasEntradaDetalhe::ExibeChaveAcesso() {
    const Variant eletronico = BuscaValor("DURNA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO",
                                          "ID_MODELO_DOCUMENTO_EFD", "", Campo("ID_MODELO_DOCUMENTO_EFD"));
    const bool abre = Campo("IMPRIME_NOTA").AsInteger(-1) == 0 && eletronico.AsInteger(0) == 1;
    EnableField(DBEdit_ChaveAcessoNFe, abre);
}

// Shows the electricity panel for models 06, 28 and 29 and hides it for others, setting any
// connection or voltage code back to 0 during an edit. The model is compared as text, so "6" is
// not the same as "06".
void TF_NotasEntradaDetalhe::ConfiguraEnergiaEletrica() {
    db::TSQLDataSet* nota = Nota();
    const std::string modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    if (modelo != "06" && modelo != "28" && modelo != "29") {
        // An empty value stays empty: zeroing it would count as a change the person did not make.
        for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
            if (IsEditing(nota) && Campo(campo).AsInteger(0) != 0)
                nota->FieldByName(campo)->SetValue(0);
        pnlNotaEnergiaEletrica->Visible = false;
        return;
    }
    pnlNotaEnergiaEletrica->Visible = true;
    auto q = NewQuery({NotasEntradaDetalheSQL::ParametroMateriais});
    q->ParamByName("codigo_empresa").SetValue(Campo("CODIGO_EMPRESA"));
    q->Open();
    // The panel is already visible here; only the defaults are skipped when the company has no
    // parameters or the note is not being edited.
    if (q->IsEmpty() || !IsEditing(nota))
        return;
    // A default fills only a field that is null or 0, and only if it is itself above 0. With a
    // default of 3, a note holding 0 gets 3 while a note holding 2 keeps its 2.
    for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
        const Variant padrao = q->FieldByName(campo)->Value();
        if (Campo(campo).AsInteger(0) == 0 && padrao.AsInteger(0) > 0)
            nota->FieldByName(campo)->SetValue(padrao);
    }
}

// Rereads what the category says about returns, remittance follow-up and freight. If the category
// has no row, the follow-up mark stays at the 0 set first, while v_devolucao and the destination
// controls keep their previous state.
void TF_NotasEntradaDetalhe::Valida_UF_Destino() {
    vRealizaApontamentoRetornoNotaRemessa = 0;
    auto q = NewQuery({NotasEntradaDetalheSQL::CategoriaDestino});
    q->ParamByName("sequencial_categoria_entrada").SetValue(Campo("SEQUENCIAL_CATEGORIA_ENTRADA"));
    q->Open();
    if (q->IsEmpty())
        return;
    vRealizaApontamentoRetornoNotaRemessa =
        static_cast<int>(q->FieldByName("REALIZAR_APONTAMENTO_RET_REM")->Value().AsInteger(0));
    v_devolucao = static_cast<int>(q->FieldByName("devolucao")->Value().AsInteger(0));
    const bool frete = q->FieldByName("frete")->Value().AsInteger(0) == 1;
    Mostra({Label28, DBLookupComboBox1}, frete);
    Q_UF_Destino->Close();
    // The destination list is open only for freight categories. For others the stored UF_DESTINO
    // is removed as well, but only during an edit, so merely viewing a note does not alter it.
    if (frete) {
        Q_UF_Destino->Open();
    } else if (IsEditing(Nota())) {
        Nota()->FieldByName("UF_DESTINO")->Clear();
    }
}

// Applies the account's rule for the cost object. Fixo writes the object that belongs to the
// account, Nenhum clears it, and Livre keeps the present value and lets the user choose. The note
// is put in edit mode in all three cases. The returned query is the form's own: callers must not
// free it, and the next call reopens it with other rows.
db::TDataSet* TF_NotasEntradaDetalhe::verifica_conta_contabil(const rtl::Variant& codigo_empenho) {
    Reopen(Q_ContaContabil,
           {{"codigo_empenho", codigo_empenho}, {"codigo_empresa", Campo("CODIGO_EMPRESA")}});
    db::TSQLDataSet* nota = Nota();
    if (!IsEditing(nota))
        nota->Edit();
    const CustoContabil::TObjetoPelaConta regra = CustoContabil::ObjetoPelaConta(*Q_ContaContabil);
    if (regra == CustoContabil::TObjetoPelaConta::Fixo) {
        nota->FieldByName("CODIGO_OBJETO_CUSTO")
            ->SetValue(Q_ContaContabil->FieldByName("codigo_objeto_custo")->Value());
        nota->FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(Q_ContaContabil->FieldByName("descricao")->Value());
    } else if (regra == CustoContabil::TObjetoPelaConta::Nenhum) {
        nota->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
        nota->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    }
    // Only a free choice opens the search button and the edit; a fixed or forbidden object cannot
    // be typed over.
    const bool livre = regra == CustoContabil::TObjetoPelaConta::Livre;
    SpeedButton7->Enabled = livre;
    DBEdit47->ReadOnly = !livre;
    return Q_ContaContabil;
}

bool TF_NotasEntradaDetalhe::validar_emissao_compra() {
    return ValidarEmissaoCompra(Campo("SEQUENCIAL_CATEGORIA_ENTRADA"));
}

// Decides whether DBDateEdit3 may be changed: only when the note has no instalments and none of
// its items has moved stock. Returns and notes with SITUACAO_NFE "A" leave the control as it is.
void TF_NotasEntradaDetalhe::DS_Titulo_PagarStateChange(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    // State changes also come while datasets are being opened or closed, so the note or the
    // instalments may not be readable yet.
    if (!nota || !nota->Active() || !Q_Vencimentos_Nota->Active())
        return;
    if (Campo("DESC_ORIGEM").AsString() == "DEVOLUCAO" || Campo("SITUACAO_NFE").AsString() == "A")
        return;
    auto q = NewQuery({NotasEntradaDetalheSQL::ItemMovimentouEstoque});
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA"));
    // A null first value means that the query found no item with a stock movement.
    const bool movimentou = !PrimeiroValor(*q).IsNull();
    DBDateEdit3->Enabled = Q_Vencimentos_Nota->IsEmpty() && !movimentou;
}

// Set the buttons before calling this, because their state is simply copied over whatever the menu
// items had.
void TF_NotasEntradaDetalhe::HabilitaDesabilitaTributacao() {
    // The tax grids' menu items follow their buttons.
    Modificar1->Enabled = b_update_tributacao->Enabled();
    Adiciona5->Enabled = b_adiciona_outros_impostos->Enabled();
    Modifica5->Enabled = b_modifica_outros_impostos->Enabled();
    Exclui5->Enabled = b_del_tributacao->Enabled();
}

// Leaving the category field recalculates all that depends on it. The edit is opened first because
// MostraFolders reads the category's name and flags only during an edit. ExibeChaveAcesso comes
// last because MostraFolders may have just written the IMPRIME_NOTA value it tests.
void TF_NotasEntradaDetalhe::DBEdit28Exit(rtl::TObject*) {
    if (!IsEditing(Nota()))
        Nota()->Edit();
    MostraFolders();
    Valida_UF_Destino();
    ExibeChaveAcesso();
}

// Leads the user to the field a refused save complains about. The page is brought forward first,
// since a control on a hidden page cannot take the focus. A field name outside the four known here
// moves no focus.
void TF_NotasEntradaDetalhe::MostraRecusa(const TRecusaNota& recusa) {
    if (recusa.AbaDados)
        PageControl1->ActivePage = TabSheet1;
    TWinControl* foco = recusa.Foco == "CODIGO_MODELO_DOCUMENTO"
                            ? static_cast<TWinControl*>(DBEdtModeloDocumento)
                        : recusa.Foco == "NOTA_ENTRADA"     ? static_cast<TWinControl*>(DBEdit4)
                        : recusa.Foco == "SERIE"            ? static_cast<TWinControl*>(DBEdit7)
                        : recusa.Foco == "CHAVE_ACESSO_NFE" ? static_cast<TWinControl*>(DBEdit_ChaveAcessoNFe)
                                                            : nullptr;
    if (foco && foco->CanFocus())
        foco->SetFocus();
}

void TF_NotasEntradaDetalhe::b_update_tributacaoClick(rtl::TObject* Sender) {
    TF_NotasEntradaDetalheTributacao* f = F_NotasEntradaDetalheTributacao;
    f->nota_devolucao = TabSheet4->TabVisible() ? 1 : 0;
    // With an empty grid the cursor is at the end, so there is no row to edit.
    if (Q_Grid_Tributacao->Eof())
        return;
    // The height is measured from the panel: one placed at 120 and 200 high gives 120 + 200 + 80 =
    // 400.
    f->RadioGroup1->Enabled = false;
    f->PanelImposto->Visible = true;
    // The panel starts below the two radio groups.
    f->Height = f->PanelImposto->Top() + f->PanelImposto->Height() + 80;
    f->AlteraRegistro(Q_Grid_Tributacao);
    // Rereads the cost figures, and the tax grid too when its page is in front, since the edited
    // row may have changed them.
    PageControl1Change(Sender);
}

// Marks the note for the tax validation in FormClose and keeps the two text columns in step with
// their codes. The codes count from 1 and the lists from 0: type 3 reads index 2 and gives "PIS",
// and situation 2 gives "Isentas". A null code or one outside 1 to 4 leaves the text as it was.
void TF_NotasEntradaDetalhe::Q_Grid_TributacaoBeforePost(db::TDataSet* DataSet) {
    alterou_tributacao = true;
    static const char* const tipos[] = {"ICMS", "IPI", "PIS", "COFINS"};
    static const char* const situacoes[] = {"Tributado", "Isentas", "Outras", "Diferença"};
    const int64_t tipo = DataSet->FieldByName("CODIGO_TIPO_IMPOSTO")->Value().AsInteger(0);
    if (tipo >= 1 && tipo <= 4)
        DataSet->FieldByName("TIPO_IMPOSTO")->SetValue(Variant(tipos[tipo - 1]));
    const int64_t situacao = DataSet->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value().AsInteger(0);
    if (situacao >= 1 && situacao <= 4)
        DataSet->FieldByName("TRIBUTACAO")->SetValue(Variant(situacoes[situacao - 1]));
}

// Rates show four decimals and amounts two; a rate of 12.5 appears with 5000 after the decimal
// separator.
void TF_NotasEntradaDetalhe::Q_Grid_TributacaoAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"ALIQUOTA"}, "##,###,##0.0000");
    SetNumericFormat(DataSet, {"ALIQUOTA_ICMS_CORRESP"}, "##,###,##0.0000");
    SetNumericFormat(DataSet, {"BASE_CALCULO"}, "#,###,###,##0.00");
    SetNumericFormat(DataSet, {"IMPOSTO_CREDITADO"}, "#,###,###,##0.00");
}

void TF_NotasEntradaDetalhe::Q_Outra_TributacaoAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"BASE_CALCULO"}, "##,###,##0.00");
    SetNumericFormat(DataSet, {"IMPOSTO_CREDITADO"}, "##,###,##0.00");
    SetNumericFormat(DataSet, {"ALIQUOTA"}, "##,###,##0.0000");
    // Follows every opening of the query, so the modify button is available only when there is a
    // row. For returns FormShow switches it off again afterwards.
    b_modifica_outros_impostos->Enabled = !DataSet->IsEmpty();
    Modifica5->Enabled = b_modifica_outros_impostos->Enabled();
}

// The same handler serves the button and the menu item, so it tests whether the group of other
// taxes is on screen, which the page rules decide.
void TF_NotasEntradaDetalhe::b_adiciona_outros_impostosClick(rtl::TObject*) {
    if (GrOutrosImpostos->Visible())
        F_NotasEntradaDetalheOutraTributacao->NovoRegistro(Q_Outra_Tributacao);
}

void TF_NotasEntradaDetalhe::b_modifica_outros_impostosClick(rtl::TObject*) {
    // A double click on DBGrid5 arrives here even when the button is disabled, so the button's
    // state is tested too.
    if (GrOutrosImpostos->Visible() && b_modifica_outros_impostos->Enabled())
        F_NotasEntradaDetalheOutraTributacao->AlteraRegistro(Q_Outra_Tributacao);
}

void TF_NotasEntradaDetalhe::b_del_tributacaoClick(rtl::TObject*) {
    if (GrOutrosImpostos->Visible())
        F_NotasEntradaDetalheOutraTributacao->ExcluiRegistro(Q_Outra_Tributacao);
}

// Reads the discount from the note row, not from the edit's text, and lets Valor_Total compare it
// with old_descontos.
void TF_NotasEntradaDetalhe::DBEdit39Exit(rtl::TObject*) {
    new_descontos = Campo("DESCONTOS").AsFloat(0);
    Valor_Total();
}

// Apportions a changed discount over the items. It returns at once while an apportionment is
// already being saved, when the discount is unchanged, and when neither the old nor the new value
// is above 0. A change from 0 to 10 goes on, and so does one from 10 to 0.
void TF_NotasEntradaDetalhe::Valor_Total() {
    if (rateando_ || new_descontos == old_descontos || (new_descontos <= 0 && old_descontos <= 0))
        return;
    auto q = NewQuery({NotaTributosSQL::TributacaoManual});
    q->ParamByName("sequencial_nota_entrada").SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA"));
    q->Open();
    if (q->FieldByName("QUANTIDADE")->Value().AsInteger(0) == 0)
        return;
    // Without manually entered taxation the apportionment starts directly. With it the user is
    // asked first, and answering no puts the previous discount back into the note.
    if (q->FieldByName("MAIOR")->Value().AsInteger(0) != 1) {
        rateioValor();
    } else if (MessageDlg(TextosNotasEntradaDetalhe::kTributacaoManual, mtWarning, mbYesNo) == mrYes) {
        rateioValor();
    } else {
        db::TSQLDataSet* nota = Nota();
        if (!IsEditing(nota))
            nota->Edit();
        nota->FieldByName("DESCONTOS")->SetValue(old_descontos);
    }
    new_descontos = old_descontos;
}

void TF_NotasEntradaDetalhe::rateioValor() {
    // The re-apportionment is part of the save: if it fails, the save rolls back and keeps the discount.
    const Variant sequencial = Campo("SEQUENCIAL_NOTA_ENTRADA");
    // Keeps Valor_Total from starting a second apportionment while this one saves. The scope guard
    // resets the mark even when the save raises, so later changes are not ignored.
    rateando_ = true;
    rtl::ScopeExit fim([this] { rateando_ = false; });
    // The key is captured by value, so the step does not have to read the note again in the middle
    // of the save.
    GravaCom([sequencial] {
        auto q = NewQuery({NotaTributosSQL::GeraRateioItens});
        q->ParamByName("p_sequencial_nota_entrada").SetValue(sequencial);
        q->ExecSQL();
    });
}

// Saves the note with extra steps run from the save's OnCommit hook, after the handler that was
// installed before. Unlike B_GravaClick it leaves the note in edit mode, so the user can go on
// typing.
void TF_NotasEntradaDetalhe::GravaCom(const std::function<void()>& passos) {
    db::TSQLDataSet* nota = Nota();
    if (!IsEditing(nota))
        nota->Edit();
    const TOnCommit anterior = OnCommit;
    // Both functions are copied into the new handler, so it does not depend on the caller's
    // variables. The earlier handler must be called here, since it has been replaced for the
    // length of this save.
    OnCommit = [anterior, passos](uint8_t status) {
        if (anterior)
            anterior(status);
        passos();
    };
    {
        // The guard restores the old handler when the block ends, whether Grava succeeds or
        // raises. Otherwise the extra steps would be repeated at every later save.
        rtl::ScopeExit devolve([this, anterior] { OnCommit = anterior; });
        Grava();
    }
    if (!IsEditing(nota))
        nota->Edit();
}

// Describes each code field once: its edit, its search button, how it treats F3, and the search to
// run. Fields with a plain description lookup also name the note field to fill and the table,
// column and key to read. The shared handlers find their entry here by the sender, so a new code
// field usually needs just one more row.
void TF_NotasEntradaDetalhe::LigaCamposCodigo() {
    namespace C = NotaCabecalhoSQL;
    using E = TCampoCodigo;
    auto campo = [this](const char* nome) { return Campo(nome); };
    camposCodigo_ = {
        {DBEdit1, b_fornecedor, E::F3,
         [this] {
             // The party is decided when the search starts, not when the table is built, because
             // MostraParte can switch DBEdit1 between client and supplier.
             const bool cliente = DBEdit1->DataField() == "CGC_CLIENTE";
             return PesquisaGlobal5(cliente ? C::PesquisaCliente : C::PesquisaFornecedor, 3, 1, 1);
         }},
        {DBEdit5, b_empresa, E::F3, [] { return PesquisaGlobal(C::PesquisaEmpresa, 1, false); },
         "RAZAO_SOCIAL_EMPRESA", "DURNA_FIS.Empresa", "Razao_Social", "Codigo_Empresa"},
        {DBEdit28, b_categoria, E::F3, [] { return PesquisaGlobal(C::PesquisaCategoria, 2, false); }},
        {DBEdit32, SpeedButton5, E::F3,
         [campo] {
             // Limits the list to the entity that DBEdit1Exit stored with the supplier, so the
             // supplier should be filled in first.
             return PesquisaGlobal5(C::PesquisaPropriedade, 1, 2, 3, {{"id_entidade", campo("ID_ENTIDADE")}});
         },
         "PROPRIEDADE_RURAL", "DURNA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", false},
        {DBEdit51, SpeedButton9, E::F3,
         [campo] {
             // A null or 0 supplier searches all orders; any other code narrows the list to that
             // supplier.
             const Variant fornecedor = campo("CODIGO_FORNECEDOR");
             const bool filtra = fornecedor.AsInteger(0) != 0;
             return PesquisaGlobal5(C::PesquisaOrdemCompraGado(filtra), 1, 1, 1,
                                    {{"codigo_fornecedor", fornecedor}});
         }},
        {DBEdit52, SpeedButton10, E::F3, [] { return PesquisaGlobal5(C::PesquisaTransportadora, 1, 2, 1); },
         "RAZAO_SOCIAL_TRANSPORTADORA", "DURNA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
         "SEQUENCIAL_TRANSPORTADORA", false},
        {DBEdit17, b_modalidade, E::F3, [] { return PesquisaGlobal(C::PesquisaModalidade, 1, true); }},
        {DBEdit50, SpeedButton8, E::F3, [] { return PesquisaGlobal(C::PesquisaIndice, 2, false); },
         "DESCRICAO_INDICE", "DURNA_fin.indice", "descricao", "codigo_indice"},
        {DBEdtModeloDocumento, B_ModeloDocumento, E::F3Sempre,
         [] {
             // The code is handed on as text, because models are compared as strings such as "06".
             // A null is returned untouched, so that it is not turned into text.
             const Variant v = PesquisaGlobal(C::PesquisaModelo, 1, true);
             return v.IsNull() ? v : Variant(v.AsString());
         }},
        {DBEdit46, SpeedButton6, E::F3,
         [this, campo] {
             const bool unificado = plano_contas_unificado == 1;
             return PesquisaGlobal(C::PesquisaEmpenho(unificado), 2, false,
                                   {{"codigo_empresa", campo("CODIGO_EMPRESA")}});
         }},
        {DBEdit47, SpeedButton7, E::F3,
         [this, campo] {
             // Under the unified chart the account's row is reloaded first, since the account may
             // have changed after the query was last opened.
             const bool unificado = plano_contas_unificado == 1;
             if (unificado)
                 verifica_conta_contabil(campo("CODIGO_EMPENHO"));
             // The search is narrowed to the account only when possui_objeto_custo is above 1: a 2
             // limits the list, while a 1 or null does not. In the second case the account
             // parameter is passed as null.
             const bool porConta =
                 unificado && !Q_ContaContabil->IsEmpty() &&
                 Q_ContaContabil->FieldByName("possui_objeto_custo")->Value().AsInteger(0) > 1;
             const Variant conta =
                 porConta ? Q_ContaContabil->FieldByName("codigo_conta_contabil")->Value() : Variant();
             return PesquisaGlobal(C::PesquisaObjetoCusto(porConta), 2, false,
                                   {{"codigo_conta_contabil", conta}});
         }},
        {DBEdit19, btnCidadeOrigem, E::F3, [] { return PesquisaGlobal5(C::PesquisaCidade, 1, 2, 1); },
         "CID_ORIG_DESC", "DURNA_fin.cidade", "descricao", "id_cidade"},
        {DBEdit22, btnCidadeDestino, E::SemF3, [] { return PesquisaGlobal5(C::PesquisaCidade, 1, 2, 1); },
         "CID_DEST_DESC", "DURNA_fin.cidade", "descricao", "id_cidade"},
    };
    for (const TCampoCodigo& c : camposCodigo_) {
        c.botao->OnClick = std::bind_front(&TF_NotasEntradaDetalhe::CampoCodigoClick, this);
        c.edit->OnKeyDown = std::bind_front(&TF_NotasEntradaDetalhe::CampoCodigoKeyDown, this);
        // Only entries with a description field get the shared exit. The others either have their
        // own handler, assigned below, or keep the one they already had, as DBEdit28 does from the
        // constructor.
        if (c.descricao)
            c.edit->OnExit = std::bind_front(&TF_NotasEntradaDetalhe::CampoCodigoExit, this);
    }
    DBEdit1->OnExit = std::bind_front(&TF_NotasEntradaDetalhe::DBEdit1Exit, this);
    DBEdit17->OnExit = std::bind_front(&TF_NotasEntradaDetalhe::DBEdit17Exit, this);
    DBEdtModeloDocumento->OnExit = std::bind_front(&TF_NotasEntradaDetalhe::DBEdtModeloDocumentoExit, this);
    DBEdit46->OnExit = std::bind_front(&TF_NotasEntradaDetalhe::DBEdit46Exit, this);
    DBEdit47->OnExit = std::bind_front(&TF_NotasEntradaDetalhe::DBEdit47Exit, this);
    DBETimbrado->OnExit = std::bind_front(&TF_NotasEntradaDetalhe::DBETimbradoExit, this);
    DBMemo1->OnKeyDown = std::bind_front(&TF_NotasEntradaDetalhe::MemoKeyDown, this);
    DBMemoOBSLivro->OnKeyDown = DBMemo1->OnKeyDown;
}

// Matches either the edit or the button, so both can share the handlers. The pointer leads into
// camposCodigo_ and would become invalid if that list were rebuilt. The callers use it without a
// null test because they are bound only to controls in the table.
const TF_NotasEntradaDetalhe::TCampoCodigo* TF_NotasEntradaDetalhe::CampoCodigo(rtl::TObject* Sender) const {
    for (const TCampoCodigo& c : camposCodigo_)
        if (Sender == c.edit || Sender == c.botao)
            return &c;
    return nullptr;
}

// The focus goes to the edit first, so leaving the previous field completes before the search
// reads the note. The chosen value is then handed to GravaEscolha together with the field the edit
// is bound to.
void TF_NotasEntradaDetalhe::CampoCodigoClick(rtl::TObject* Sender) {
    const TCampoCodigo* c = CampoCodigo(Sender);
    if (c->edit->CanFocus())
        c->edit->SetFocus();
    GravaEscolha(c->edit, Nota()->FieldByName(c->edit->DataField()), c->pesquisa());
}

// SemF3 fields ignore the key. F3Sempre opens the search without further questions, and the others
// leave the decision to TeclaPesquisa. Setting Key to 0 marks it as used, so it is not processed
// again.
void TF_NotasEntradaDetalhe::CampoCodigoKeyDown(rtl::TObject* Sender, WORD& Key, TShiftState) {
    const TCampoCodigo* c = CampoCodigo(Sender);
    if (Key != VK_F3 || c->tecla == TCampoCodigo::SemF3)
        return;
    if (c->tecla == TCampoCodigo::F3Sempre) {
        Key = 0;
        CampoCodigoClick(c->botao);
    } else if (TeclaPesquisa(Key, c->botao)) {
        Key = 0;
    }
}

// Fills in the description for the code just typed. Entries whose zero mark is false, such as the
// carrier, skip the lookup for a null or 0 code and keep the present description; the others look
// up even then.
void TF_NotasEntradaDetalhe::CampoCodigoExit(rtl::TObject* Sender) {
    const TCampoCodigo* c = CampoCodigo(Sender);
    if (!IsEditing(Nota()))
        return;
    const Variant codigo = Campo(c->edit->DataField().c_str());
    if (!c->zero && (codigo.IsNull() || codigo.AsInteger(0) == 0))
        return;
    Nota()->FieldByName(c->descricao)->SetValue(BuscaValor(c->tabela, c->coluna, c->chave, "", codigo));
}

// Does not return: Abort raises the silent exception that ends the event. Callers rely on this and
// read the query's row right after the test without an else. A null edit is allowed and leaves the
// focus alone.
void TF_NotasEntradaDetalhe::RecusaCampo(const char* texto, TMsgDlgType tipo, TWinControl* edit) {
    MessageDlg(texto, tipo, {mbOK});
    if (edit && edit->CanFocus())
        edit->SetFocus();
    rtl::Abort();
}

// Finds the party by the typed CGC and fills in its code and name, both in its own fields and in
// the fields shared by client and supplier. The fields of the other party are cleared first. If
// nothing is found, the codes and names are cleared, while the typed number stays for correction.
void TF_NotasEntradaDetalhe::DBEdit1Exit(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    if (!IsEditing(nota))
        return;
    const bool cliente = DBEdit1->DataField() == "CGC_CLIENTE";
    auto limpa = [nota](std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            nota->FieldByName(c)->Clear();
    };
    auto q = NewQuery({cliente ? NotaCabecalhoSQL::Cliente : NotaCabecalhoSQL::Fornecedor});
    q->ParamByName("cgc").SetValue(Campo(cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR"));
    q->Open();
    if (cliente) {
        limpa({"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
               "CODIGO_CLIENTE_FORNECEDOR"});
        if (q->IsEmpty()) {
            limpa({"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
                   "CODIGO_CLIENTE_FORNECEDOR"});
            return;
        }
        nota->FieldByName("CODIGO_CLIENTE")->SetValue(q->FieldByName("codigo_cliente")->Value());
        // Reads back the code written on the line above, so the order of these assignments
        // matters; the name is copied the same way below.
        nota->FieldByName("CODIGO_CLIENTE_FORNECEDOR")->SetValue(Campo("CODIGO_CLIENTE"));
        nota->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(q->FieldByName("Razao_Social")->Value());
        nota->FieldByName("NOME_CLIENTE_FORNECEDOR")->SetValue(Campo("RAZAO_SOCIAL_CLIENTE"));
        return;
    }
    limpa({"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR"});
    if (q->IsEmpty()) {
        limpa({"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
               "CODIGO_CLIENTE_FORNECEDOR"});
        return;
    }
    for (const char* c : {"CODIGO_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR"})
        nota->FieldByName(c)->SetValue(q->FieldByName("codigo_fornecedor")->Value());
    for (const char* c : {"RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR"})
        nota->FieldByName(c)->SetValue(q->FieldByName("Razao_Social")->Value());
    // Stored only for suppliers; the rural property search filters by it.
    nota->FieldByName("ID_ENTIDADE")->SetValue(q->FieldByName("id_entidade")->Value());
}

void TF_NotasEntradaDetalhe::MostraPlacaVeiculo(bool Value) {
    Mostra({Label62, DBEdit55, DBEdit15}, Value);
}

void TF_NotasEntradaDetalhe::DBEdit17Exit(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    if (!nota || nota->State() != db::dsEdit)
        return;
    // An emptied field removes the transport mode and sets UTILIZA_PLACA to 0, without a lookup.
    if (DBEdit17->Text().empty()) {
        nota->FieldByName("ID_MODALIDADE_TRANSPORTE")->Clear();
        nota->FieldByName("DESCRICAO_MODALIDADE_TRANSP")->SetValue(Variant(""));
        nota->FieldByName("UTILIZA_PLACA")->SetValue(0);
        return;
    }
    auto q = NewQuery({NotaCabecalhoSQL::Modalidade});
    q->ParamByName("codigo_modalidade_transporte").SetValue(Variant(DBEdit17->Text()));
    q->Open();
    if (q->IsEmpty())
        RecusaCampo(TextosNotasEntradaDetalhe::kModalidade, mtWarning, DBEdit17);
    // A row is certain here, because RecusaCampo ends the event for an unknown code. Query and
    // note use the same field names, so one list serves both sides.
    for (const char* c : {"ID_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP", "UTILIZA_PLACA"})
        nota->FieldByName(c)->SetValue(q->FieldByName(c)->Value());
    MostraPlacaVeiculo(q->FieldByName("UTILIZA_PLACA")->Value().AsInteger(0) == 1);
}

// Completes the document model's description and id from its code, then updates the controls that
// depend on them. An unknown code is refused with the focus back on the field, while an empty one
// just clears the model.
void TF_NotasEntradaDetalhe::DBEdtModeloDocumentoExit(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    const std::string codigo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    // The model decides the access key and the electricity panel in any state.
    if (!IsEditing(nota))
        nota->Edit();
    if (!codigo.empty()) {
        auto q = NewQuery({NotaCabecalhoSQL::Modelo});
        q->ParamByName("codigo").SetValue(Variant(codigo));
        q->Open();
        if (q->IsEmpty()) {
            // Cleared before the message appears, so a refused code does not leave the id of the
            // previous model in the row.
            nota->FieldByName("DESCRICAO_MODELO_DOCUMENTO")->SetValue(Variant(""));
            nota->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Clear();
            MessageDlg(TextosNotasEntradaDetalhe::kModelo, mtWarning, {mbOK});
            // The page must be in front before its edit can take the focus.
            PageControl1->ActivePage = TabSheet1;
            if (DBEdtModeloDocumento->CanFocus())
                DBEdtModeloDocumento->SetFocus();
            rtl::Abort();
        }
        nota->FieldByName("DESCRICAO_MODELO_DOCUMENTO")->SetValue(q->FieldByName("Descricao")->Value());
        nota->FieldByName("ID_MODELO_DOCUMENTO_EFD")
            ->SetValue(q->FieldByName("id_modelo_documento_efd")->Value());
        ConfiguraEnergiaEletrica();
    } else {
        nota->FieldByName("DESCRICAO_MODELO_DOCUMENTO")->SetValue(Variant(""));
        nota->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Clear();
    }
    // Has to follow the changes above, because it looks the model up by the id just written or
    // cleared.
    ExibeChaveAcesso();
}

void TF_NotasEntradaDetalhe::DBEdit46Exit(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    if (!IsEditing(nota))
        return;
    nota->FieldByName("DESCRICAO_EMPENHO")
        ->SetValue(
            BuscaValor("DURNA_ger.Empenho", "Descricao", "Codigo_Empenho", "", Campo("CODIGO_EMPENHO")));
    // An emptied field gets its description refreshed above, but none of the checks below.
    if (DBEdit46->Text().empty())
        return;
    // Comes after the new code is in the row: the account decides whether the cost object is
    // fixed, cleared or free to choose.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    auto q = NewQuery({NotaCabecalhoSQL::Empenho});
    q->ParamByName("codigo_empenho").SetValue(Campo("CODIGO_EMPENHO"));
    q->Open();
    if (q->IsEmpty())
        return;
    // A null counts as 1 in both tests, so only an explicit 0 refuses the code.
    if (q->FieldByName("ativo")->Value().AsInteger(1) == 0)
        RecusaCampo(TextosNotasEntradaDetalhe::kEmpenhoDesativado, mtWarning, DBEdit46);
    if (q->FieldByName("tipo_empenho_financeiro")->Value().AsInteger(1) == 0)
        RecusaCampo(TextosNotasEntradaDetalhe::kEmpenhoFinanceiro, mtWarning, DBEdit46);
}

void TF_NotasEntradaDetalhe::DBEdit47Exit(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    if (!IsEditing(nota))
        return;
    nota->FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(BuscaValor("DURNA_GER.Objeto_Custo", "Descricao", "Codigo_Objeto_Custo", "",
                              Campo("CODIGO_OBJETO_CUSTO")));
    if (DBEdit47->Text().empty())
        return;
    auto q = NewQuery({NotaCabecalhoSQL::ObjetoCusto});
    q->ParamByName("codigo_objeto_custo").SetValue(Campo("CODIGO_OBJETO_CUSTO"));
    // A null result counts as 0, and either one refuses the cost object and returns the focus to
    // its field.
    if (PrimeiroValor(*q).AsInteger(0) == 0)
        RecusaCampo(TextosNotasEntradaDetalhe::kObjetoCusto, mtWarning, DBEdit47);
}

// Looks the number up together with the supplier, so the same number under another supplier does
// not match. An emptied number also clears the control id and the validity date that came from it.
void TF_NotasEntradaDetalhe::DBETimbradoExit(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    if (!IsEditing(nota))
        return;
    if (Campo("NUMERO_TIMBRADO").IsNull()) {
        nota->FieldByName("ID_CONTROLE_TIMBRADO")->Clear();
        nota->FieldByName("DATA_VALIDADE")->Clear();
        return;
    }
    auto q = NewQuery({NotaCabecalhoSQL::Timbrado});
    q->ParamByName("codigo_fornecedor").SetValue(Campo("CODIGO_FORNECEDOR"));
    q->ParamByName("numero_timbrado").SetValue(Campo("NUMERO_TIMBRADO"));
    q->Open();
    // No control is passed, so the message appears and the event ends without moving the focus.
    if (q->IsEmpty())
        RecusaCampo(TextosNotasEntradaDetalhe::kTimbrado, mtError, nullptr);
    for (const char* c : {"ID_CONTROLE_TIMBRADO", "DATA_VALIDADE"})
        nota->FieldByName(c)->SetValue(q->FieldByName(c)->Value());
}

// Tab would otherwise be typed into the memo. The key is consumed and the focus moves on to the
// next control that is a tab stop. Both memos share this handler.
void TF_NotasEntradaDetalhe::MemoKeyDown(rtl::TObject* Sender, WORD& Key, TShiftState) {
    if (Key != VK_TAB)
        return;
    Key = 0;
    SelectNext(static_cast<TWinControl*>(Sender), true, true);
}

void TF_NotasEntradaDetalhe::CalculaValores() {
    CalculaValoresDevolucao(*this);
}

void TF_NotasEntradaDetalhe::Q_Ordem_Compra_EntregueAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR_TOTAL"}, "###,###,##0.00");
}

// The amount takes its mask from MASCARA in the row that is current after opening, and the same
// mask then applies to the whole column. With no rows there is no mask to read, so that step is
// skipped.
void TF_NotasEntradaDetalhe::Q_Titulo_PagarAfterOpen(db::TDataSet* DataSet) {
    // The value shows in the title's own mask.
    if (!DataSet->IsEmpty())
        SetNumericFormat(DataSet, {"VALOR"}, DataSet->FieldByName("MASCARA")->AsString().c_str());
    for (const char* campo : {"VALOR_PAGO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
        SetNumericFormat(DataSet, {campo}, "##,###,##0.00");
}

// Also reached by a double click on DBGrid6, which a disabled button does not prevent, hence the
// test. The row form needs the note before it opens the row.
void TF_NotasEntradaDetalhe::b_ModificaFreteClick(rtl::TObject*) {
    if (!b_ModificaFrete->Enabled())
        return;
    F_NotasEntradaFrete->Nota = Nota();
    F_NotasEntradaFrete->AlteraRegistro(Q_Frete_Nota);
    // Shows the freight as it is stored after the edit. Reopening also runs Q_Frete_NotaAfterOpen,
    // which sets the button's state again from whether there are rows.
    Reopen(Q_Frete_Nota, {{"sequencial_nota_entrada", Campo("SEQUENCIAL_NOTA_ENTRADA")}});
}

void TF_NotasEntradaDetalhe::Q_Frete_NotaAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR_TOTAL"}, "###,###,##0.00");
    b_ModificaFrete->Enabled = !DataSet->IsEmpty();
}
