#include "frame/C_DetailGrid2.h"

#include <memory>

#include "frame/SqlRewrite.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

void DoNothingOnCommit(uint8_t) {}
void DoNothingOnCancel() {}

} // namespace

TDireitos LeDireitos() {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(BaseFormTexts::kSQLDireitos);
    q->Open();
    TDireitos d;
    d.NO_Insert = SqlRewrite::RightDenied(q->FieldByName("NO_INSERT")->Value());
    d.NO_Update = SqlRewrite::RightDenied(q->FieldByName("NO_UPDATE")->Value());
    d.NO_Delete = SqlRewrite::RightDenied(q->FieldByName("NO_DELETE")->Value());
    q->Close();
    return d;
}

void RunExitHandlerNow(TCustomForm& form, TWinControl* control, bool takeHandler) {
    TNotifyEvent handler;
    if (takeHandler) {
        handler = control->OnExit;
        control->OnExit = nullptr;
    }
    try {
        // Focus leaves the control, so a data-aware one writes its text into its field.
        form.ActiveControl = nullptr;
        if (handler)
            handler(control);
    } catch (...) {
        if (takeHandler)
            control->OnExit = handler;
        try {
            if (control->CanFocus())
                control->SetFocus();
        } catch (const rtl::Exception&) {
            // The first error is the one to report.
        }
        throw;
    }
    if (takeHandler)
        control->OnExit = handler;
    if (control->CanFocus())
        control->SetFocus();
}

bool Pendente(db::TDataSet* query) {
    // The record being inserted is not a pending update until it is posted.
    const bool cached = query->State() != db::dsInsert && query->UpdatesPending();
    return cached || RegistroAlterado(query);
}

bool IsDataGrid(const TWinControl* control) {
    return control && control->ClassName() == "TDBGrid";
}

bool IsMemo(const TWinControl* control) {
    return dynamic_cast<const TCustomMemo*>(control) != nullptr;
}

void GridNextColumn(TWinControl* control) {
    auto* grid = dynamic_cast<TDBGrid*>(control);
    if (!grid)
        return;
    const int count = grid->ColumnCount();
    if (count == 0)
        return;
    grid->SelectedIndex = grid->SelectedIndex() + 1 < count ? grid->SelectedIndex() + 1 : 0;
}

TF_DetailGrid2::TF_DetailGrid2(rtl::TComponent* AOwner) : TForm(AOwner) {
    Caption = "<Inserir um Título>";
    Position = poScreenCenter;
    KeyPreview = true;

    PopupMenu1 = NewComponent<TPopupMenu>(this, "PopupMenu1");
    Novo1 = NewItem(this, PopupMenu1->Items, "Novo1", "&Novo", ShortCut(VK_INSERT, {}));
    Grava1 = NewItem(this, PopupMenu1->Items, "Grava1", "&Grava", ShortCut('S', {ssCtrl}));
    N1 = NewLine(this, PopupMenu1->Items, "N1");
    Sair1 = NewItem(this, PopupMenu1->Items, "Sair1", "&Sair", ShortCut(VK_ESCAPE, {}));
    PopupMenu2 = NewComponent<TPopupMenu>(this, "PopupMenu2");
    Adiciona1 = NewItem(this, PopupMenu2->Items, "Adiciona1", "&Adiciona", ShortCut(VK_INSERT, {}));
    Modifica1 = NewItem(this, PopupMenu2->Items, "Modifica1", "&Modifica", ShortCut(VK_RETURN, {ssAlt}));
    Exclui1 = NewItem(this, PopupMenu2->Items, "Exclui1", "&Exclui", ShortCut(VK_DELETE, {ssCtrl}));
    siLang_F_DetailGrid2 = NewComponent<TsiLang>(this, "siLang_F_DetailGrid2");

    Panel_ToolBar = NewControl<TPanel>(this, "Panel_ToolBar", this);
    Panel_ToolBar->Align = alTop;
    Panel_ToolBar->Height = 37;
    Panel_ToolBar->Color = clWhite;
    Panel_ToolBar->BevelOuter = bvNone;
    Panel_ToolBar->Caption = "";
    Bevel_Panel = NewControl<TBevel>(this, "Bevel_Panel", Panel_ToolBar);
    Bevel_Panel->Align = alBottom;
    Bevel_Panel->Height = 2;
    Bevel_Panel->Shape = bsBottomLine;
    Panel_TopToolBar = NewControl<TPanel>(this, "Panel_TopToolBar", Panel_ToolBar);
    Panel_TopToolBar->Align = alClient;
    Panel_TopToolBar->BevelOuter = bvNone;
    Panel_TopToolBar->Caption = "";
    Panel_TopToolBar->Color = clWhite;
    ToolBar1 = NewControl<TToolBar>(this, "ToolBar1", Panel_TopToolBar);
    ToolBar1->Align = alClient;
    ToolBar1->ShowCaptions = true;
    ToolBar1->Flat = true;
    B_Novo = NewControl<TSpeedButton>(this, "B_Novo", ToolBar1);
    B_Novo->Caption = "&Novo";
    B_Novo->Hint = "Grava e insere um novo registro";
    B_Grava = NewControl<TSpeedButton>(this, "B_Grava", ToolBar1);
    B_Grava->Caption = "&Grava";
    B_Grava->Hint = "Grava e fecha a tela";
    B_Sair = NewControl<TSpeedButton>(this, "B_Sair", ToolBar1);
    B_Sair->Caption = "&Sair";
    B_Sair->Hint = "Fechar a tela";
    for (TSpeedButton* b : {B_Novo, B_Grava, B_Sair}) {
        b->ShowHint = true;
        b->Width = 60;
        b->Height = 33;
        b->Flat = true;
    }
    B_Novo->Left = 0;
    B_Grava->Left = 60;
    B_Sair->Left = 120;
    PopupMenu = PopupMenu1;

    B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject* s) { Novo1Click(s); };
    Grava1->OnClick = [this](TObject* s) { Grava1Click(s); };
    Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
}

void TF_DetailGrid2::LeDireitosDoUsuario() {
    const TDireitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGrid2::RestauraObjetos() {
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& s = SavedObjects[static_cast<size_t>(i)];
        if (i == 0) {
            OnShow = s.OnShow;
            continue;
        }
        if (s.SavedClass == "TSpeedButton")
            static_cast<TControl*>(s.SavedObject)->Enabled = s.Enabled;
        else if (s.SavedClass == "TMenuItem")
            static_cast<TMenuItem*>(s.SavedObject)->Enabled = s.Enabled;
        else if (s.SavedClass == "TDBGrid")
            static_cast<TDBGrid*>(s.SavedObject)->ReadOnly = s.ReadOnly;
    }
}

void TF_DetailGrid2::CancelaSeEditando() {
    if (MainTable && (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert))
        MainTable->Cancel();
}

void TF_DetailGrid2::NovoRegistro(db::TSQLDataSet* MTable) {
    LeDireitosDoUsuario();
    if (NO_Insert) {
        MessageDlg(BaseFormTexts::kSemDireitoIncluir, mtError, {mbOK});
        throw rtl::EAbort();
    }
    RestauraObjetos();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    MainTable = MTable;
    Novo();
    try {
        ShowModal();
    } catch (...) {
        CancelaSeEditando();
        throw;
    }
    CancelaSeEditando();
}

void TF_DetailGrid2::AlteraRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    LeDireitosDoUsuario();
    if (!OnShow)
        OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    try {
        ShowModal();
    } catch (...) {
        CancelaSeEditando();
        throw;
    }
    CancelaSeEditando();
}

void TF_DetailGrid2::ExcluiRegistro(db::TSQLDataSet* MTable) {
    // The list forms disable their delete button; a direct call is checked here as well.
    LeDireitosDoUsuario();
    if (NO_Delete) {
        MessageDlg(BaseFormTexts::kSemDireitoExcluir, mtError, {mbOK});
        throw rtl::EAbort();
    }
    if (MessageDlg(BaseFormTexts::kExcluir, mtConfirmation, mbYesNo) != mrYes)
        return;
    MainTable = MTable;
    db::TCustomConnection& conn = MainTable->CheckConnection();
    if (!conn.InTransaction())
        conn.StartTransaction();
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        OnCommit(1);
        if (conn.InTransaction())
            conn.Commit();
    } catch (...) {
        if (conn.InTransaction())
            conn.Rollback();
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid2::ConsultaRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    B_Grava->Enabled = false;
    B_Novo->Enabled = false;
    Grava1->Enabled = false;
    Novo1->Enabled = false;
    struct Restore {
        TF_DetailGrid2* f;
        ~Restore() {
            f->B_Grava->Enabled = true;
            f->B_Novo->Enabled = true;
            f->Grava1->Enabled = true;
            f->Novo1->Enabled = true;
        }
    } restore{this};
    ShowModal();
}

void TF_DetailGrid2::Novo() {
    MainTable->Insert();
}

void TF_DetailGrid2::Altera() {
    MainTable->Edit();
}

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    db::TCustomConnection& conn = MainTable->CheckConnection();
    if (!conn.InTransaction())
        conn.StartTransaction();
    try {
        MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(0);
        if (conn.InTransaction())
            conn.Commit();
    } catch (...) {
        if (conn.InTransaction())
            conn.Rollback();
        Altera();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid2::Cancela() {
    if (MainTable && MainTable->Active())
        MainTable->CancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit() {
    TWinControl* control = ActiveControl();
    if (!control || control->ClassName() != "TDBEdit")
        return;
    RunExitHandlerNow(*this, control, true);
}

void TF_DetailGrid2::B_NovoClick(TObject* Sender) {
    if (NO_Insert) {
        MessageDlg(BaseFormTexts::kSemDireitoIncluir, mtError, {mbOK});
        throw rtl::EAbort();
    }
    Grava();
    Novo();
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(TObject*) {
    Grava();
    Close();
}

void TF_DetailGrid2::B_SairClick(TObject*) {
    Close();
}

void TF_DetailGrid2::Novo1Click(TObject*) {
    B_Novo->Click();
}

void TF_DetailGrid2::Grava1Click(TObject*) {
    B_Grava->Click();
}

void TF_DetailGrid2::Sair1Click(TObject*) {
    B_Sair->Click();
}

void TF_DetailGrid2::FormCreate(TObject*) {
    OnCommit = DoNothingOnCommit;
    OnCancel = DoNothingOnCancel;
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow(TObject*) {
    try {
        if (FirstTabField && FirstTabField->Enabled && FirstTabField->CanFocus())
            FirstTabField->SetFocus();
    } catch (const rtl::Exception&) {
        // The first field may not take the focus yet; the window opens anyway.
    }
}

void TF_DetailGrid2::FormActivate(TObject*) {
    if (!SaveObjectsNow)
        return;
    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = std::move(OnShow);
    OnShow = nullptr;
    SavedObjectsCount = 1;
    auto next = [this]() -> TSavedObject& {
        if (static_cast<size_t>(SavedObjectsCount) >= SavedObjects.size())
            SavedObjects.resize(SavedObjects.size() * 2);
        TSavedObject& s = SavedObjects[static_cast<size_t>(SavedObjectsCount++)];
        s = TSavedObject{};
        return s;
    };
    for (rtl::TComponent* c : Components()) {
        const std::string cls = c->ClassName();
        if (cls == "TSpeedButton" && c != B_Sair) {
            auto* b = static_cast<TControl*>(c);
            TSavedObject& s = next();
            s.SavedObject = c;
            s.SavedClass = cls;
            s.Enabled = b->Enabled;
            b->Enabled = false;
        } else if (cls == "TMenuItem" && c != Sair1) {
            auto* m = static_cast<TMenuItem*>(c);
            TSavedObject& s = next();
            s.SavedObject = c;
            s.SavedClass = cls;
            s.Enabled = m->Enabled;
            m->Enabled = false;
        } else if (cls == "TDBGrid") {
            auto* g = static_cast<TDBGrid*>(c);
            TSavedObject& s = next();
            s.SavedObject = c;
            s.SavedClass = cls;
            s.ReadOnly = g->ReadOnly;
            g->ReadOnly = true;
        }
    }
    SaveObjectsNow = false;
}

void TF_DetailGrid2::FormClose(TObject*, TCloseAction& Action) {
    if (!MainTable || NO_Update || !MainTable->Active() || !MainTable->CachedUpdates())
        return;
    try {
        // What is typed in the focused edit counts as a change, so closing cannot lose it unasked.
        if (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert)
            MainTable->UpdateRecord();
    } catch (...) {
        Action = caNone;
        if (Application)
            Application->HandleException(this);
        return;
    }
    if (!Pendente(MainTable))
        return;
    switch (MessageDlg(BaseFormTexts::kGravar, mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        try {
            Grava();
        } catch (...) {
            Action = caNone;
            if (Application)
                Application->HandleException(this);
        }
        break;
    case mrNo:
        Cancela();
        break;
    default:
        Action = caNone;
        break;
    }
}

void TF_DetailGrid2::FormKeyPress(TObject*, char32_t& Key) {
    if (Key != U'\r')
        return;
    TWinControl* focused = ActiveControl();
    if (IsDataGrid(focused)) {
        GridNextColumn(focused);
        return;
    }
    if (IsMemo(focused))
        return;
    Key = 0;
    SelectNext(focused, true, true);
}
