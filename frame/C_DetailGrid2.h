#pragma once
// The record-edit base form of the first family: a parent hands it a query whose current record it edits,
// shows it modally and saves through Grava inside a transaction. Also the pieces the edit and list base
// forms share: the rights query, the change test and the Enter handling of grids and memos.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/frame/C_DetailGrid2.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/siLang.h"

// The texts the base forms show.
namespace BaseFormTexts {
inline constexpr const char* kSQLDireitos =
    "SELECT NVL(DURNA.PKG_DURNA.get_NO_INSERT,0) NO_INSERT, NVL(DURNA.PKG_DURNA.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(DURNA.PKG_DURNA.get_NO_DELETE,0) NO_DELETE from DUAL";
inline constexpr const char* kExcluir = "Deseja excluir registro?";
inline constexpr const char* kGravar = "Dados alterados. Deseja gravar o registro?";
inline constexpr const char* kSemDireitoIncluir = "Usuário sem permissão para incluir registros.";
inline constexpr const char* kSemDireitoExcluir = "Usuário sem permissão para excluir registros.";
} // namespace BaseFormTexts

// The session user's rights, each true when the action is not allowed.
struct TDireitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
// Runs the rights query on "Data_Base".
TDireitos LeDireitos();
// The same, into a form's three flags.
void CarregaDireitos(bool& NO_Insert, bool& NO_Update, bool& NO_Delete);

// Runs a focused control's exit checks now: the focus leaves it (a data-aware edit writes its field), the
// exit handler taken from it (when `takeHandler`) runs once, and the control gets the handler and the focus
// back, also after an error.
void RunExitHandlerNow(vcl::TCustomForm& form, vcl::TWinControl* control, bool takeHandler);

// The close question's test: cached updates wait to be applied, or the current record holds changes.
bool Pendente(db::TDataSet* query);

// Enter on a focused control, as the base forms' key handlers treat it.
bool IsDataGrid(const vcl::TWinControl* control);
bool IsMemo(const vcl::TWinControl* control);
// Selects the grid's next column, or its first after the last.
void GridNextColumn(vcl::TWinControl* grid);
// Enter moves to the next control; with `grade` a data grid selects its next column instead, with `memo`
// a memo keeps the key.
void TeclaEnter(vcl::TCustomForm& form, char32_t& Key, bool grade, bool memo);

// One control's state kept while the window is read-only.
struct TSavedObject {
    rtl::TComponent* SavedObject = nullptr;
    std::string SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    vcl::TNotifyEvent OnShow;
    vcl::TNotifyEvent OnEnter;
    vcl::TNotifyEvent OnExit;
    vcl::TKeyEvent OnKeyDown;
};
// Entry 0 keeps the form's show handler; the others keep controls. It grows past 512 entries when a form
// needs it.
using TSavedObjects = std::vector<TSavedObject>;
// Keeps the form's show handler and disables its buttons and menu items (but `sair` and `sair1`) and
// makes its grids read-only; `liberado` says which menu items stay enabled.
void GuardaObjetosDoForm(vcl::TCustomForm& form, TSavedObjects& saved, int& count,
                         const rtl::TComponent* sair, const rtl::TComponent* sair1,
                         const std::function<bool(vcl::TMenuItem*)>& liberado);
// Gives them back.
void RestauraObjetosDoForm(vcl::TCustomForm& form, const TSavedObjects& saved, int count);

// Hooks of the save: a form may hand in a routine that runs inside the save's transaction.
using TOnCommit = std::function<void(uint8_t status)>;
using TOnCancel = std::function<void()>;

// What both record-edit forms keep and do alike: the edited query, the rights, the commit hooks, the kept
// control states and the commands that only forward. F is the form, C the components its resource adds (the
// menus and the tool bar among them).
template <class F, class C> class TDetalheComum : public C {
public:
    db::TSQLDataSet* MainTable = nullptr;
    vcl::TModalResult ButtonResult = vcl::mrNone;
    vcl::TWinControl* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TOnCommit OnCommit = nullptr;
    TOnCancel OnCancel = nullptr;

    void Altera() { MainTable->Edit(); }
    void Cancela() {
        if (MainTable && MainTable->Active())
            MainTable->CancelUpdates();
    }

    void B_SairClick(rtl::TObject*) { Form().Close(); }
    void Novo1Click(rtl::TObject*) { this->B_Novo->Click(); }
    void Grava1Click(rtl::TObject*) { this->B_Grava->Click(); }
    void Sair1Click(rtl::TObject*) { this->B_Sair->Click(); }
    void FormKeyPress(rtl::TObject*, char32_t& Key) { TeclaEnter(Form(), Key, true, true); }

    int GetSavedObjectsCount() const { return SavedObjectsCount; }

protected:
    void LeDireitosDoUsuario() { CarregaDireitos(NO_Insert, NO_Update, NO_Delete); }
    void RestauraObjetos() { RestauraObjetosDoForm(Form(), SavedObjects, SavedObjectsCount); }
    // Shows the form modally, then cancels what the query is still editing.
    void MostraEditando() {
        rtl::ScopeExit cancela([this] { CancelaSeEditando(); });
        Form().ShowModal();
    }
    void CancelaSeEditando() {
        if (MainTable && (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert))
            MainTable->Cancel();
    }

    TSavedObjects SavedObjects = TSavedObjects(513);
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;

private:
    F& Form() { return static_cast<F&>(*this); }
};

class TF_DetailGrid2 : public vcl::TForm, public TDetalheComum<TF_DetailGrid2, TF_DetailGrid2_Components> {
public:
    explicit TF_DetailGrid2(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DetailGrid2"; }

    // The query is the caller's; the window edits its current record.
    void NovoRegistro(db::TSQLDataSet* MTable);
    void AlteraRegistro(db::TSQLDataSet* MTable);
    void ExcluiRegistro(db::TSQLDataSet* MTable);
    void ConsultaRegistro(db::TSQLDataSet* MTable);

    virtual void Novo();
    virtual void Grava();
    void ExecutaOnExit();

    void B_NovoClick(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormActivate(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);

private:
    vcl::TWinControl* CurrentComponent = nullptr;
};
