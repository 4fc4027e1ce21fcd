/*
 * Runs a list window whose query can be filtered, sorted, printed and refreshed one row at a time.
 * FormShow stores the filter query's SQL as the base text, and Filtra hands that base to the
 * dialog instead of the current SQL, so successive filters replace one another and do not pile up.
 * The last criterion, order and extra condition stay in members and are given back to the next
 * dialog; Ordena writes to the same order member. AtualizaValueFields also starts from the base
 * text when it rereads a row.
 */
#include "frame/C_EntryGrid2.h"

#include <memory>

#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_EntryGrid2.dfm";
} // namespace

namespace {

constexpr const char* kListagemIndisponivel = "A listagem não está disponível.";

TImprimeListagem& Impressora() {
    // A local static is built on the first call, so the printer can be installed even from another
    // unit's static initialiser.
    static TImprimeListagem imprime;
    return imprime;
}

} // namespace

void SetImprimeListagem(TImprimeListagem imprime) {
    Impressora() = std::move(imprime);
}

void ImprimeListagem(const std::string& Titulo, TDBGrid* Grid, TcxGridTableView* View, bool Versao5) {
    // Calling an empty std::function throws std::bad_function_call, so this test must stay ahead
    // of the call.
    if (!Impressora()) {
        MessageDlg(kListagemIndisponivel, mtInformation, {mbOK});
        return;
    }
    Impressora()(Titulo, Grid, View, Versao5);
}

TF_EntryGrid2::TF_EntryGrid2(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource, TF_EntryGrid2_Components::Fields());
    BaseForms::BindListHandlers(*this);
}

TF_EntryGrid2::~TF_EntryGrid2() = default;

// Takes effect only when called before FormShow, which falls back to MainTable if nothing was set
// and takes the base SQL at that moment.
void TF_EntryGrid2::SetMaintableFiltro(db::TSQLDataSet* Query) {
    MainTableFiltro = Query;
}

void TF_EntryGrid2::FormShow(TObject*) {
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    if (Application)
        Application->ProcessMessages();
    CarregaDireitos(NO_Insert, NO_Update, NO_Delete);
    B_Novo->Enabled = !NO_Insert;
    // Without the update right the button is not disabled; its caption changes to offer viewing
    // instead.
    B_Altera->Caption = NO_Update ? "&Visualiza" : "&Altera";
    B_Exclui->Enabled = !NO_Delete;
    // The menu items copy the buttons, so these lines must follow the ones that apply the rights.
    Novo1->Enabled = B_Novo->Enabled;
    Altera1->Enabled = B_Altera->Enabled;
    Exclui1->Enabled = B_Exclui->Enabled;
    if (MainTable)
        MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TObject*) {
    if (MainTable)
        MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TObject*, char32_t& Key) {
    TeclaEnter(*this, Key, false, false);
}

// Returns the new SQL, or an empty string when nothing was applied. The dialog's extra condition
// reaches extraLida in both cases, so the caller decides whether to keep it.
std::string TF_EntryGrid2::Filtra(const std::string& condicaoExtra, bool oculto, std::string& extraLida) {
    TFormRef<TF_FiltroGlobal> filtro =
        MakeForm<TF_FiltroGlobal>(Application ? static_cast<TComponent*>(Application) : this);
    filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro->MemoWhere->Text = ULTIMO_CRITERIO_Filtro;
    filtro->CONDICAO_EXTRA = condicaoExtra;
    filtro->ListFieldOrderSelect->Items->SetCommaText(ULTIMO_ORDER_BY_Filtro);
    const std::string anterior = MainTableFiltro->SQL().Text();
    const std::string novo = filtro->Filtro(MainTableFiltro, oculto);
    const std::string criterio = filtro->MemoWhere->Text();
    const std::string ordem = filtro->ListFieldOrderSelect->Items->CommaText();
    extraLida = filtro->CONDICAO_EXTRA;
    // A cancelled dialog returns the query's current SQL, so it compares equal here and the
    // remembered criterion and order stay as they were.
    if (rtl::AnsiSameText(rtl::TrimRight(novo), rtl::TrimRight(anterior)))
        return "";
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    TCursorGuard hourglass;
    MainTableFiltro->Close();
    MainTableFiltro->SQL().SetText(novo);
    // Replacing the SQL text rebuilds the parameter list, so types and values are set again from
    // the copy the dialog took before the change.
    for (const TParametroFiltro& p : filtro->ParametersValues) {
        db::TParam& param = MainTableFiltro->ParamByName(p.Name);
        param.SetDataType(p.DataType);
        param.SetValue(p.Value);
    }
    MainTableFiltro->Open();
    return novo;
}

void TF_EntryGrid2::B_FiltroClick(TObject*) {
    std::string extra;
    Filtra(ULTIMA_CONDICAO_EXTRA, false, extra);
}

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) {
    std::string extra;
    // The extra condition is remembered only when the filter really changed the SQL; B_FiltroClick
    // then passes it to the visible dialog.
    if (!Filtra(Condicao, true, extra).empty())
        ULTIMA_CONDICAO_EXTRA = extra;
}

void TF_EntryGrid2::B_PrintClick(TObject*) {
    ImprimeListagemDoForm("Listagem " + Caption(), false);
}

// Does nothing here; a descendant overrides it to open its own edit window.
void TF_EntryGrid2::B_AlteraClick(TObject*) {}

void TF_EntryGrid2::B_ExcluiClick(TObject*) {}

void TF_EntryGrid2::Ordena(TColumn* Column, bool alterna) {
    if (!Column || !Column->Field())
        return;
    auto* query = dynamic_cast<db::TSQLDataSet*>(Column->Field()->DataSet());
    if (!query)
        return;
    TCursorGuard hourglass;
    const std::string campo = Column->Field()->FieldName();
    BaseForms::ReabreCom(query, SqlRewrite::SortEntry2(query->SQL().ToVector(), campo, alterna));
    // The method is static, so the list is found through the query's owner. The order is
    // remembered only for the query that the filter works on, and the next filter dialog then
    // starts with this column selected.
    if (auto* lista = dynamic_cast<TF_EntryGrid2*>(query->Owner()); lista && lista->MainTableFiltro == query)
        lista->ULTIMO_ORDER_BY_Filtro = SqlRewrite::QuotedName(campo);
}

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) {
    Ordena(Column, true);
}

void TF_EntryGrid2::CliqueTituloGrid(TObject*, TColumn* Column) {
    Ordena(Column, false);
}

// Rereads the current row from the database and copies it into MainTable without writing the row
// back. It works only with cached updates and an update object, because it relies on swapping the
// modify statement while the cache is applied.
void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    auto* update = MainTable ? dynamic_cast<db::TSQLUpdateObject*>(MainTable->UpdateObject()) : nullptr;
    if (!update || !MainTable->CachedUpdates())
        return;
    const std::string modifica = update->ModifySQL().Text();
    auto query = std::make_unique<db::TQuery>(nullptr);
    // Restores the real modify statement on every way out, including an exception from Open or
    // ApplyUpdates.
    rtl::ScopeExit restaura([&] { update->ModifySQL().SetText(modifica); });
    query->SetDatabaseName("Data_Base");
    BaseForms::SetLines(query.get(), SqlRewrite::RefreshStatement(SQL_INICIAL_Filtro, pChaveUnica));
    // Parameters other than the key are matched by position. If MainTable has two, indexes 0 and 1
    // are copied from it, and a pChaveUnica at index 2 takes the current row's key value.
    for (int i = 0; i < query->ParamCount(); ++i) {
        db::TParam& p = query->Params()[i];
        if (rtl::SameText(p.Name(), "pChaveUnica")) {
            const db::TField* chave = MainTable->FieldByName(pChaveUnica);
            p.SetDataType(chave->DataType());
            p.SetValue(chave->Value());
        } else if (i < MainTable->ParamCount()) {
            p.SetDataType(MainTable->Params()[i].DataType());
            p.SetValue(MainTable->Params()[i].Value());
        }
    }
    query->Open();
    if (!query->IsEmpty()) {
        // Applying the edited row runs ModifySQL, so this statement, which changes nothing, stands
        // in while the copied values enter the cache.
        update->ModifySQL().SetText("UPDATE DUAL SET DUMMY = DUMMY");
        MainTable->Edit();
        // Fields are paired by position up to the shorter list: with 12 and 10 fields, the first
        // 10 are copied. Both queries must therefore keep the same column order.
        for (int i = 0; i < query->FieldCount() && i < MainTable->FieldCount(); ++i)
            MainTable->Fields()[i]->SetValue(query->Fields()[i]->Value());
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
    }
}
