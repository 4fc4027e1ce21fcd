/*
 * Edits, inserts, deletes or shows one record of a query that belongs to the caller. Each entry
 * method stores that query in MainTable, and the later steps work on it through this pointer.
 * Saving and deleting both go through BaseForms::AplicaEmTransacao. The flags written by
 * GuardaAoAtivar carry a decision from the entry method to the next FormActivate, which uses them
 * once and clears them. FormClose runs the focused field's exit handler before it looks for
 * pending changes.
 */
#include "frame/C_DetailGrid5.h"

#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_DetailGrid5.dfm";
} // namespace

TF_DetailGrid5::TF_DetailGrid5(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource, TF_DetailGrid5_Components::Fields());
    BaseForms::SegueIdioma(siLang_F_DetailGrid5);
    BaseForms::BindDetailHandlers(*this);
}

void TF_DetailGrid5::NovoRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    LeDireitosDoUsuario();
    BaseForms::ExigeDireito(NO_Insert, BaseFormTexts::kSemDireitoIncluir);
    RestauraObjetos();
    SavedObjectsCount = 0;
    // With the first flag false, the next FormActivate returns at once, so a new record's window
    // is not locked.
    GuardaAoAtivar(false, false, false, false);
    MainTable = MTable;
    Novo();
    MostraEditando();
}

void TF_DetailGrid5::AlteraRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    LeDireitosDoUsuario();
    if (!OnShow)
        OnShow = SavedObjects[0].OnShow;
    // A missing update right does not stop the call; it makes the next activation lock the window.
    // With NO_Update true and NO_Insert false, the window is locked but Adiciona1 is still matched
    // in FormActivate.
    GuardaAoAtivar(NO_Update, NO_Insert, NO_Update, NO_Delete);
    Altera();
    MostraEditando();
}

void TF_DetailGrid5::ExcluiRegistro(db::TSQLDataSet* MTable, bool Pergunta, int Retorno) {
    // The list forms disable their delete button; a direct call is checked here as well.
    LeDireitosDoUsuario();
    BaseForms::ExigeDireito(NO_Delete, BaseFormTexts::kSemDireitoExcluir);
    if (Pergunta)
        Retorno = MessageDlg(siLang_F_DetailGrid5->GetText("IDS_0"), mtConfirmation, mbYesNo);
    if (Retorno != mrYes)
        return;
    MainTable = MTable;
    BaseForms::AplicaEmTransacao(
        MainTable, [this] { MainTable->Delete(); }, 1, OnCommit, [this] { Cancela(); });
}

void TF_DetailGrid5::ConsultaRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    BaseForms::MostraSomenteConsulta(*this, {B_Grava, B_Novo}, {Grava1, Novo1}, true);
}

void TF_DetailGrid5::Novo() {
    MainTable->Insert();
}

void TF_DetailGrid5::Grava() {
    BaseForms::AplicaEmTransacao(
        MainTable, [this] { MainTable->Post(); }, 0, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid5::ExecutaOnExit() {
    TWinControl* control = ActiveControl();
    if (!control)
        return;
    // The class name is compared exactly, so a control derived from TDBEdit that reports its own
    // name passes false.
    RunExitHandlerNow(*this, control, control->ClassName() == "TDBEdit");
}

void TF_DetailGrid5::CliqueTitulo(TColumn* Column) {
    db::TSQLDataSet* query = BaseForms::QueryDaColuna(Column);
    if (!query)
        return;
    TCursorGuard hourglass;
    BaseForms::ReabreCom(query, SqlRewrite::SortDetail(query->SQL().ToVector(), Column->FieldName));
}

void TF_DetailGrid5::B_NovoClick(TObject* Sender) {
    BaseForms::ExigeDireito(NO_Insert, BaseFormTexts::kSemDireitoIncluir);
    // The exit handler has to run before Grava, so that its checks and changes come before the
    // Post. Novo comes last because it leaves the record being saved.
    ExecutaOnExit();
    Grava();
    Novo();
    // The window stays open between records, so OnShow is called by hand for the new one.
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(TObject*) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::FormCreate(TObject*) {
    // Grava and ExcluiRegistro pass OnCommit on without testing it, so it starts with a callable
    // that does nothing.
    OnCommit = BaseForms::DoNothingOnCommit;
    OnCancel = BaseForms::DoNothingOnCancel;
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(TObject*) {
    // In the VCL, SetFocus on a disabled or hidden control raises an exception, hence the tests
    // first.
    if (FirstTabField && FirstTabField->Enabled && FirstTabField->CanFocus())
        FirstTabField->SetFocus();
}

void TF_DetailGrid5::FormActivate(TObject*) {
    if (!SaveObjectsNow)
        return;
    // The sub-record commands stay enabled where the user's rights allow them.
    GuardaObjetosDoForm(*this, SavedObjects, SavedObjectsCount, B_Sair, Sair1, [this](TMenuItem* m) {
        return (m == Adiciona1 && !SaveObjectsIns) || (m == Modifica1 && !SaveObjectsUpd) ||
               (m == Exclui1 && !SaveObjectsDel);
    });
    // Clearing the flags makes the lock a single step; otherwise each return to the window would
    // run it again.
    GuardaAoAtivar(false, false, false, false);
}

void TF_DetailGrid5::GuardaAoAtivar(bool agora, bool ins, bool upd, bool del) {
    SaveObjectsNow = agora;
    SaveObjectsIns = ins;
    SaveObjectsUpd = upd;
    SaveObjectsDel = del;
}

void TF_DetailGrid5::FormClose(TObject*, TCloseAction& Action) {
    if (!MainTable || NO_Update)
        return;
    // This comes before the Pendente test, so that a value changed by the exit handler is already
    // in the record when pending changes are looked for.
    if (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert)
        ExecutaOnExit();
    if (!MainTable->Active() || !MainTable->CachedUpdates())
        return;
    if (!Pendente(MainTable))
        return;
    BaseForms::PerguntaAoFechar(
        *this, siLang_F_DetailGrid5->GetText("IDS_1"), Action, [this] { Grava(); }, [this] { Cancela(); });
}
