#pragma once
// The record-edit base form of the first family: a parent hands it a query whose current record it edits,
// shows it modally and saves through Grava inside a transaction. Also the pieces the edit and list base
// forms share: the rights query, the change test and the Enter handling of grids and memos.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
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

using TOnCommit = void (*)(uint8_t status);
using TOnCancel = void (*)();

class TF_DetailGrid2 : public vcl::TForm {
public:
    explicit TF_DetailGrid2(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DetailGrid2"; }

    vcl::TPopupMenu* PopupMenu1;
    vcl::TMenuItem* Novo1;
    vcl::TMenuItem* Grava1;
    vcl::TMenuItem* N1;
    vcl::TMenuItem* Sair1;
    vcl::TPopupMenu* PopupMenu2;
    vcl::TMenuItem* Adiciona1;
    vcl::TMenuItem* Modifica1;
    vcl::TMenuItem* Exclui1;
    vcl::TsiLang* siLang_F_DetailGrid2;
    vcl::TPanel* Panel_ToolBar;
    vcl::TBevel* Bevel_Panel;
    vcl::TPanel* Panel_TopToolBar;
    vcl::TToolBar* ToolBar1;
    vcl::TSpeedButton* B_Novo;
    vcl::TSpeedButton* B_Grava;
    vcl::TSpeedButton* B_Sair;

    db::TSQLDataSet* MainTable = nullptr;
    vcl::TModalResult ButtonResult = vcl::mrNone;
    vcl::TWinControl* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TOnCommit OnCommit = nullptr;
    TOnCancel OnCancel = nullptr;

    // The query is the caller's; the window edits its current record.
    void NovoRegistro(db::TSQLDataSet* MTable);
    void AlteraRegistro(db::TSQLDataSet* MTable);
    void ExcluiRegistro(db::TSQLDataSet* MTable);
    void ConsultaRegistro(db::TSQLDataSet* MTable);

    virtual void Novo();
    void Altera();
    virtual void Grava();
    void Cancela();
    void ExecutaOnExit();

    void B_NovoClick(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
    void Novo1Click(rtl::TObject* Sender);
    void Grava1Click(rtl::TObject* Sender);
    void Sair1Click(rtl::TObject* Sender);
    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormActivate(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);

    int GetSavedObjectsCount() const { return SavedObjectsCount; }

private:
    void LeDireitosDoUsuario();
    void RestauraObjetos();
    void CancelaSeEditando();

    vcl::TWinControl* CurrentComponent = nullptr;
    TSavedObjects SavedObjects = TSavedObjects(513);
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
};
