/*
 * Drives the dialog that edits one cost-allocation row, from the opening of the row to the checks
 * before it is stored. A wrapper object at the end creates the form, ties its controls to the
 * caller's row and totals sources, and hands over the note and item before the row is opened.
 * Leaving an edit checks its code and fills in descriptions; the storing rules then fill gaps and
 * check the account again. Q_ContaContabil is shared by these steps and holds the account read
 * last, so verifica_conta_contabil has to run before its columns are relied on.
 */
#include "notes/items/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "frame/U_DURNA.h"
#include "notes/CustoContabil.h"
#include "notes/NotaPesquisas.h"
#include "notes/items/ItemObjetoCustoDetalheSQL.h"
#include "notes/items/ObjetoCustoDialogo.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

// Null until AllocationDialogOfItem creates the form, and null again once the form is freed, by
// the wrapper or by its owner.
TF_NotasEntradaDetalheItemObjetoCustoDetalhe* F_NotasEntradaDetalheItemObjetoCustoDetalhe = nullptr;

namespace {

// The dialog's height with the fleet group shown.
constexpr int kAltura = 358;

// Under this setting the exit handlers test codes with the "Cadastrado" queries instead of the
// per-user ones. Trim lets a configured value with spaces around it still match.
bool MetodoC() {
    return rtl::Trim(ValorConfig("calculo_faturamento").AsString()) == "METODO_C";
}

} // namespace

TF_NotasEntradaDetalheItemObjetoCustoDetalhe::TF_NotasEntradaDetalheItemObjetoCustoDetalhe(
    rtl::TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
    // The form resource is read first, because the lines after it use the components by pointer
    // and by name.
    ReadFormResource(*this, TF_NotasEntradaDetalheItemObjetoCustoDetalhe_Components::kResourceName,
                     TF_NotasEntradaDetalheItemObjetoCustoDetalhe_Components::Fields());
    // The query text is set once here; verifica_conta_contabil reopens it with the commitment and
    // company as parameters.
    Q_ContaContabil->SQL().SetText(CustoContabil::ContaDoCodigo());
    vcl::BindHandlers(
        *this,
        {
            {&TF_NotasEntradaDetalheItemObjetoCustoDetalhe::OnShow,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::FormShow},
            {"DBEdit3", &vcl::TDBEdit::OnExit,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores},
            {"edtKMAtual", &vcl::TDBEdit::OnExit,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores},
            {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit},
            {"DBEdit2", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit},
            {"DBEdit4", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4Exit},
            {"DBEdit1", &vcl::TDBEdit::OnKeyDown,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1KeyDown},
            {"DBEdit2", &vcl::TDBEdit::OnKeyDown,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2KeyDown},
            {"DBEdit4", &vcl::TDBEdit::OnKeyDown,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4KeyDown},
            {"b_objeto_custo", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_objeto_custoClick},
            {"b_empenho", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_empenhoClick},
            {"b_equipamento", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_equipamentoClick},
        });
    // Cleared after the base constructor and the form resource, so a click handler set by either
    // is dropped and the New button and menu item start no row from this dialog.
    B_Novo->OnClick = nullptr;
    Novo1->OnClick = nullptr;
}

// Reads the row open in the dialog. RegrasGravacao has a local function of nearly the same name
// that reads the row passed to it instead.
Variant TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Campo(const char* nome) const {
    return MainTable->FieldByName(nome)->Value();
}

// The company comes from the note's header, not from the row, so Nota must be set before any check
// or lookup runs.
Variant TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Empresa() const {
    return Nota->FieldByName("CODIGO_EMPRESA")->Value();
}

// Counts for the account last opened in Q_ContaContabil; a null count is taken as 0. Call
// verifica_conta_contabil first, or the number belongs to an earlier account.
int64_t TF_NotasEntradaDetalheItemObjetoCustoDetalhe::ObjetosDaConta() const {
    return CustoContabil::ColunaConta(*Q_ContaContabil, "possui_objeto_custo").AsInteger(0);
}

// Button, read-only flag and colour change together. DBEdit4Exit later reads the read-only flag to
// learn whether the account has locked the cost object.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::LiberaObjeto(bool livre) {
    b_objeto_custo->Enabled = livre;
    DBEdit1->ReadOnly = !livre;
    DBEdit1->Color = livre ? clWindow : clMenu;
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::FormShow(rtl::TObject* Sender) {
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    Atualiza_Valores(Sender);
    // Read at each show, and before the first use of Unificado() below. RegrasGravacao depends on
    // this value too, so until the form has been shown it would follow the non-unified path.
    plano_contas_unificado = static_cast<int>(ValorConfig("plano_contas_unificado").AsInteger(0));
    // The dialog serves every row: what the last row's account locked opens again until this row's says.
    LiberaObjeto(true);
    // A row being edited may already carry an account that fixes or forbids the cost object. A row
    // being inserted stays open until DBEdit2Exit looks at the account typed.
    if (MainTable->State() == db::dsEdit && Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    Label2->Caption = Unificado() ? TextosObjetoCustoItem::kContaContabil : TextosObjetoCustoItem::kEmpenho;
    // The note number is taken from the parameter of the rows' query, since a new row gets its own
    // number only in RegrasGravacao. The reference cast throws if MainTable is not a TQuery.
    const Variant nota = dynamic_cast<db::TQuery&>(*MainTable).ParamByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    Reopen(Q_INFORMAR_EQUIPAMENTO, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    // Only a flag of exactly 1 shows the asset panel; null counts as 0 and hides it.
    pnlbem->Visible =
        CustoContabil::ColunaConta(*Q_INFORMAR_EQUIPAMENTO, "INFORMAR_EQUIPAMENTO").AsInteger(0) == 1;
    const bool frotas = MaterialCombustivel();
    gpbFrotas->Visible = frotas;
    // Worked out from the constant and not from the current Height, so repeated shows do not
    // shrink the form further. With a group 58 high, the form is 300 without it, however often it
    // is shown.
    Height = frotas ? kAltura : kAltura - gpbFrotas->Height();
}

// Closing and opening runs the totals query again. Before LigaFontes has supplied the query there
// is nothing to refresh, and the call simply returns.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores(rtl::TObject*) {
    if (!Totais)
        return;
    Totais->Close();
    Totais->Open();
}

// The row's own material has priority, and the item's stands in while the row has none. The result
// decides whether the fleet group is shown.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::MaterialCombustivel() {
    Variant material = Campo("CODIGO_MATERIAL");
    // A new row takes the item's material only when it is stored.
    if (IsBlank(material) && Item)
        material = Item->FieldByName("CODIGO_MATERIAL")->Value();
    return CustoContabil::ExisteRegistro(ItemObjetoCustoDetalheSQL::MaterialCombustivel,
                                         {{"material", material}, {"empresa", Empresa()}});
}

// Applies the account's cost-object rule to the row: it reloads the account, may overwrite or
// clear the row's cost object, and locks or opens the edit. It changes data, so calling it is more
// than a check.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::verifica_conta_contabil(const Variant& codigo_empenho) {
    Reopen(Q_ContaContabil, {{"codigo_empenho", codigo_empenho}, {"codigo_empresa", Empresa()}});
    // The branches below assign fields, which a dataset accepts only while editing or inserting. A
    // row already in one of those states is left as it is.
    if (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert)
        MainTable->Edit();
    switch (CustoContabil::ObjetoPelaConta(*Q_ContaContabil)) {
    case CustoContabil::TObjetoPelaConta::Fixo:
        // The account's own cost object replaces whatever the row held, code and description
        // together, and is then locked against typing.
        MainTable->FieldByName("codigo_objeto_custo")
            ->SetValue(Q_ContaContabil->FieldByName("codigo_objeto_custo")->Value());
        MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(Q_ContaContabil->FieldByName("descricao")->Value());
        LiberaObjeto(false);
        break;
    case CustoContabil::TObjetoPelaConta::Livre:
        // The cost object already on the row is kept, even if it was chosen under another account;
        // RegrasGravacao tests whether it fits when the row is stored.
        LiberaObjeto(true);
        break;
    case CustoContabil::TObjetoPelaConta::Nenhum:
        MainTable->FieldByName("codigo_objeto_custo")->Clear();
        MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
        LiberaObjeto(false);
        break;
    }
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_objeto_custoClick(rtl::TObject*) {
    // A speed button takes no focus of its own. Moving the focus here makes the edit being left
    // run its exit handler, so the search uses the code just typed there.
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
    // Refreshes the account so that the count and the account code used below belong to the row's
    // present commitment.
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    // The search is narrowed by account only when there is a choice to make: a count of 0 or 1
    // gives false, a count of 2 gives true.
    const bool porConta = Unificado() && ObjetosDaConta() > 1;
    GravaEscolha(DBEdit1, MainTable->FieldByName("codigo_objeto_custo"),
                 PesquisaGlobal(CustoContabil::ObjetosCusto(!Unificado(), porConta, false, false) +
                                    ItemObjetoCustoDetalheSQL::FiltroPesquisaObjeto,
                                2, true,
                                {{"codigo_empenho", Campo("CODIGO_EMPENHO")},
                                 {"codigo_empresa", Empresa()},
                                 {"codigo_conta_contabil",
                                  CustoContabil::ColunaConta(*Q_ContaContabil, "codigo_conta_contabil")}}));
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_empenhoClick(rtl::TObject*) {
    if (DBEdit2->CanFocus())
        DBEdit2->SetFocus();
    // The chart mode selects the search text. The focus is now in DBEdit2, so the chosen code goes
    // through DBEdit2Exit when the user leaves the edit.
    GravaEscolha(DBEdit2, MainTable->FieldByName("CODIGO_EMPENHO"),
                 PesquisaGlobal(ItemObjetoCustoDetalheSQL::PesquisaEmpenho(Unificado()), 2, true,
                                {{"codigo_empresa", Empresa()}}));
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_equipamentoClick(rtl::TObject*) {
    if (DBEdit4->CanFocus())
        DBEdit4->SetFocus();
    // This search is given no company parameter, while DBEdit4Exit looks the code up with one, so
    // an asset picked here may still be refused there.
    GravaEscolha(DBEdit4, MainTable->FieldByName("CODIGO_BEM"),
                 PesquisaGlobal(ItemObjetoCustoDetalheSQL::PesquisaBem, 2, true));
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit(rtl::TObject*) {
    if (rtl::Trim(DBEdit2->Text()).empty())
        return;
    const Variant empenho = Campo("CODIGO_EMPENHO");
    if (Unificado())
        verifica_conta_contabil(empenho);
    const std::initializer_list<std::pair<const char*, Variant>> params = {{"codigo_empenho", empenho},
                                                                           {"codigo_empresa", Empresa()}};
    // Refuse aborts the handler, so the description is filled in only for a permitted code, and
    // the state checks further down run only after this one passes.
    bool permitido;
    if (MetodoC())
        permitido = CustoContabil::ExisteRegistro(ItemObjetoCustoDetalheSQL::EmpenhoCadastrado, params);
    else
        permitido =
            CustoContabil::ExisteRegistro(ItemObjetoCustoDetalheSQL::EmpenhoDoUsuario(Unificado()), params);
    // The user's grant counts also for an account with at most one cost object.
    if (!permitido)
        Refuse(TextosObjetoCustoItem::kEmpenhoNaoPermitido, mtWarning, DBEdit2);
    MainTable->FieldByName("DESCRICAO_EMPENHO")
        ->SetValue(BuscaValor("DURNA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", empenho));
    auto q = NewQuery({ItemObjetoCustoDetalheSQL::SituacaoEmpenho});
    q->ParamByName("codigo_empenho").SetValue(empenho);
    q->Open();
    if (q->IsEmpty())
        return;
    // The default of 1 makes a null flag count as active; only a stored 0 refuses. The financial
    // flag below follows the same rule.
    if (q->FieldByName("ativo")->Value().AsInteger(1) == 0)
        Refuse(TextosObjetoCustoItem::kEmpenhoDesativado, mtWarning, DBEdit2);
    if (q->FieldByName("tipo_empenho_financeiro")->Value().AsInteger(1) == 0)
        Refuse(TextosObjetoCustoItem::kEmpenhoFinanceiro, mtWarning, DBEdit2);
}

// Also called directly by DBEdit4Exit after it has put an asset's cost object in the row, so both
// ways of entering the code meet the same checks.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit(rtl::TObject*) {
    if (rtl::Trim(DBEdit1->Text()).empty())
        return;
    const Variant objeto = Campo("codigo_objeto_custo");
    const std::initializer_list<std::pair<const char*, Variant>> params = {
        {"codigo_objeto_custo", objeto},
        {"codigo_empenho", Campo("CODIGO_EMPENHO")},
        {"codigo_empresa", Empresa()}};
    // Outside METODO_C either test is enough, and the second query runs only when the first finds
    // nothing.
    bool permitido;
    if (MetodoC())
        permitido = CustoContabil::ExisteRegistro(ItemObjetoCustoDetalheSQL::ObjetoCadastrado, params);
    else
        permitido =
            CustoContabil::ExisteRegistro(ItemObjetoCustoDetalheSQL::ObjetoPrimeiroTeste(Unificado()),
                                          params) ||
            CustoContabil::ExisteRegistro(ItemObjetoCustoDetalheSQL::ObjetoSegundoTeste(Unificado()), params);
    // The user's grant counts also for an account with at most one cost object.
    if (!permitido)
        Refuse(TextosObjetoCustoItem::kObjetoNaoPermitido, mtWarning, DBEdit1);
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(BuscaValor("DURNA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", objeto));
    // A null ATIVO counts as active here as well; only 0 refuses.
    if (BuscaValor("DURNA_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", "", objeto).AsInteger(1) == 0)
        Refuse(TextosObjetoCustoItem::kObjetoInativo, mtWarning, DBEdit1);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4Exit(rtl::TObject*) {
    // An edit that cannot take the focus, being hidden or disabled, is not checked, as a refusal
    // could not send the user back to it.
    if (!DBEdit4->CanFocus() || rtl::Trim(DBEdit4->Text()).empty())
        return;
    const Variant codigo = Campo("CODIGO_BEM");
    Variant idBem(0LL);
    // A code of 0 skips the asset lookup and leaves the id at 0 for the query below.
    if (codigo.AsFloat(0) != 0) {
        auto q = NewQuery({ItemObjetoCustoDetalheSQL::BemDoGrupo});
        q->ParamByName("codigo_bem").SetValue(codigo);
        q->ParamByName("codigo_empresa").SetValue(Empresa());
        q->Open();
        if (q->IsEmpty())
            Refuse(TextosObjetoCustoItem::kBemNaoLocalizado, mtError, DBEdit4);
        // Only the exact value A passes; null or any other letter refuses the asset.
        if (q->FieldByName("ativo_inativo")->AsString() != "A")
            Refuse(TextosObjetoCustoItem::kBemInativo, mtError, DBEdit4);
        MainTable->FieldByName("DESCRICAO_BEM")->SetValue(q->FieldByName("descricao")->Value());
        idBem = q->FieldByName("id_bem")->Value();
    }
    Reopen(Q_ObjCusto, {{"ID_BEM", idBem}});
    // Read-only means the account has fixed the cost object or allows none, so the asset's cost
    // object must not replace it.
    if (DBEdit1->ReadOnly())
        return;
    const Variant objeto = CustoContabil::ColunaConta(*Q_ObjCusto, "CODIGO_OBJETO_CUSTO");
    MainTable->FieldByName("codigo_objeto_custo")->SetValue(objeto.IsNull() ? Variant(0LL) : objeto);
    // Assigning the field in code does not fire the edit's exit event, so the handler is called by
    // hand to check the code and fill in its description.
    DBEdit1Exit(DBEdit1);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    // Key is passed by reference, and setting it to 0 marks the keystroke as used so that it is
    // not processed further.
    if (TeclaPesquisa(Key, b_objeto_custo))
        Key = 0;
}

// The commitment and asset lookups answer F3 whatever their buttons' state.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key != VK_F3)
        return;
    Key = 0;
    b_empenhoClick(b_empenho);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key != VK_F3)
        return;
    Key = 0;
    b_equipamentoClick(b_equipamento);
}

// Checks read the row passed in, while verifica_conta_contabil writes to MainTable, so both must
// stand on the same row. That row must already be in edit or insert state, because fields are
// assigned here without calling Edit.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::RegrasGravacao(db::TDataSet& Linha) {
    auto campo = [&Linha](const char* nome) { return Linha.FieldByName(nome)->Value(); };
    // Treats 0 like null for the numeric keys: a stock location of 0 is replaced by the item's,
    // while 7 is kept.
    auto vazio = [](const Variant& v) { return v.IsNull() || v.AsFloat(0) == 0; };
    // A sequence number is drawn only for a row without an id, so storing an existing row again
    // keeps its id.
    if (vazio(campo("ID_OBJETO_CUSTO_ITEM_ENTRADA")))
        Linha.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
            ->SetAsFloat(ProximoSequencial("DURNA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
    // These defaults only fill gaps; a value already on the row is not replaced by the item's.
    if (Item) {
        if (IsBlank(campo("CODIGO_MATERIAL")))
            Linha.FieldByName("CODIGO_MATERIAL")->SetValue(Item->FieldByName("CODIGO_MATERIAL")->Value());
        if (vazio(campo("Codigo_Almoxarifado")))
            Linha.FieldByName("Codigo_Almoxarifado")
                ->SetValue(Item->FieldByName("CODIGO_ALMOXARIFADO")->Value());
        if (vazio(campo("SEQUENCIAL_NOTA_ENTRADA")))
            Linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
                ->SetValue(Item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    }
    if (Unificado()) {
        const Variant empenho = campo("CODIGO_EMPENHO");
        // The account is read again even if an exit handler has done so, so the tests below rest
        // on this row's commitment. It may also set or clear the cost object, which is why that
        // field is read afresh afterwards.
        verifica_conta_contabil(empenho);
        // An account with a count of 0 skips this test; from 1 upwards the row's cost object must
        // belong to the account or the row is refused.
        if (ObjetosDaConta() >= 1 &&
            !CustoContabil::ObjetoDaConta(
                campo("codigo_objeto_custo"),
                CustoContabil::ColunaConta(*Q_ContaContabil, "codigo_conta_contabil")))
            Refuse(TextosObjetoCustoItem::kObjetoDaConta, mtError, nullptr);
        // An account without a cost centre keeps no cost object: with the flag at 0 or null, a row
        // holding object 15 is stored with null.
        if (CustoContabil::ColunaConta(*Q_ContaContabil, "possui_centro_custo").AsInteger(0) == 0 &&
            !campo("codigo_objeto_custo").IsNull())
            Linha.FieldByName("codigo_objeto_custo")->Clear();
        // A blank commitment passes. Otherwise both conditions must hold, and the second is tested
        // only if the first does.
        if (!IsBlank(empenho) && !(CustoContabil::EmpenhoContaUtilizavel(empenho, Empresa()) &&
                                   CustoContabil::GrupoDespesa(empenho)))
            Refuse(TextosObjetoCustoItem::kContaInvalida, mtError, nullptr);
    }
    // An asset taken off the row leaves no asset behind.
    const Variant bem = campo("codigo_bem");
    // DBEdit4Exit finds the asset's id but does not write it to the row, so it is looked up here
    // from the code at each store.
    Linha.FieldByName("id_bem")->SetValue(
        IsBlank(bem) ? Variant() : BuscaValor("DURNA_FIS.BEM", "id_bem", "codigo_bem", "", bem));
}

namespace {

// Gives the caller the dialog through an interface while the form itself lives in the global
// pointer. Keep one instance at a time: a second would overwrite the pointer, and the first one's
// destructor would then free the second's form. The methods use the pointer untested, so they must
// not be called after the owner has freed the form.
class AllocationDialogOfItem : public IObjetoCustoDialogo {
public:
    // The owner may free the dialog first (its components go last made first): the watch forgets it then.
    explicit AllocationDialogOfItem(rtl::TComponent* owner)
        : freed_([] { F_NotasEntradaDetalheItemObjetoCustoDetalhe = nullptr; }) {
        F_NotasEntradaDetalheItemObjetoCustoDetalhe =
            NewForm<TF_NotasEntradaDetalheItemObjetoCustoDetalhe>(owner);
        freed_.Watch(F_NotasEntradaDetalheItemObjetoCustoDetalhe);
    }
    // If the owner freed the form first, the watch has already set the pointer to null and nothing
    // is freed twice.
    ~AllocationDialogOfItem() override { FreeAndNil(F_NotasEntradaDetalheItemObjetoCustoDetalhe); }
    AllocationDialogOfItem(const AllocationDialogOfItem&) = delete;
    AllocationDialogOfItem& operator=(const AllocationDialogOfItem&) = delete;

    // The two totals labels show the totals; every other data control edits the row.
    void LigaFontes(db::TDataSource* linhas, db::TDataSource* totais, db::TQuery* consultaTotais) override {
        auto* d = F_NotasEntradaDetalheItemObjetoCustoDetalhe;
        // Controls without a data field are skipped and keep the source they have.
        for (rtl::TComponent* c : d->Components())
            if (auto* a = dynamic_cast<TDataAware*>(c); a && !a->DataField().empty())
                a->DataSource =
                    a == static_cast<TDataAware*>(d->DBText5) || a == static_cast<TDataAware*>(d->DBText4)
                        ? totais
                        : linhas;
        // From here on Atualiza_Valores has a query to reopen. The query remains the caller's and
        // must outlive its use by the dialog.
        d->Totais = consultaTotais;
    }
    void Altera(db::TDataSet* nota, db::TDataSet* item, db::TSQLDataSet* linhas) override {
        auto* d = F_NotasEntradaDetalheItemObjetoCustoDetalhe;
        // Note and item are set before the row is opened, because the form's handlers take the
        // company and the default material from them.
        d->Nota = nota;
        d->Item = item;
        d->AlteraRegistro(linhas);
    }
    void RegrasGravacao(db::TDataSet& Linha) override {
        F_NotasEntradaDetalheItemObjetoCustoDetalhe->RegrasGravacao(Linha);
    }

private:
    rtl::TFreeWatch freed_;
};

} // namespace

// The caller owns the wrapper, while the form also belongs to the component passed in; either may
// be destroyed first.
std::unique_ptr<IObjetoCustoDialogo> CriaObjetoCustoDialogo(rtl::TComponent* owner) {
    return std::make_unique<AllocationDialogOfItem>(owner);
}
