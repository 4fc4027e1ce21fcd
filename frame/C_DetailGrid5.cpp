#include "frame/C_DetailGrid5.h"

#include "frame/SqlRewrite.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

void DoNothingOnCommit(uint8_t) {}
void DoNothingOnCancel() {}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(rtl::TComponent* AOwner) : TForm(AOwner) {
    Caption = "<Inserir um Título>";
    Position = poScreenCenter;
    BorderStyle = bsSingle;
    KeyPreview = true;

    PopupMenu1 = NewComponent<TPopupMenu>(this, "PopupMenu1");
    Novo1 = NewItem(this, PopupMenu1->Items, "Novo1", "&Novo", ShortCut(VK_INSERT, {}));
    Grava1 = NewItem(this, PopupMenu1->Items, "Grava1", "&Grava", ShortCut('S', {ssCtrl}));
    N1 = NewLine(this, PopupMenu1->Items, "N1");
    Sair1 = NewItem(this, PopupMenu1->Items, "Sair1", "&Sair", ShortCut(VK_ESCAPE, {}));
    PopupMenu2 = NewComponent<TPopupMenu>(this, "PopupMenu2");
    Adiciona1 = NewItem(this, PopupMenu2->Items, "Adiciona1", "&Adiciona", ShortCut(VK_INSERT, {}));
    Modifica1 = NewItem(this, PopupMenu2->Items, "Modifica1", "&Modifica", ShortCut(VK_RETURN, {}));
    Exclui1 = NewItem(this, PopupMenu2->Items, "Exclui1", "&Exclui", ShortCut(VK_DELETE, {ssCtrl}));
    siLang_F_DetailGrid5 = NewComponent<TsiLang>(this, "siLang_F_DetailGrid5");
    siLang_F_DetailGrid5->AddString(
        "IDS_0", {BaseFormTexts::kExcluir, "Desea borrar el registro?", "Do you delete record?"});
    siLang_F_DetailGrid5->AddString(
        "IDS_1", {BaseFormTexts::kGravar, "Desea gravar el registro?", "Do you save record?"});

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
    Template_Separator1 = NewControl<TToolButton>(this, "Template_Separator1", ToolBar1);
    Template_Separator1->Style = tbsSeparator;
    Template_Separator1->Width = 8;
    B_Novo = NewControl<TSpeedButton>(this, "B_Novo", ToolBar1);
    B_Novo->Caption = "&Novo";
    B_Novo->Hint = "Gravar e inserir um registro";
    B_Grava = NewControl<TSpeedButton>(this, "B_Grava", ToolBar1);
    B_Grava->Caption = "&Grava";
    B_Grava->Hint = "Gravar e fechar a tela";
    Template_Separator2 = NewControl<TToolButton>(this, "Template_Separator2", ToolBar1);
    Template_Separator2->Style = tbsSeparator;
    Template_Separator2->Width = 8;
    Template_Separator2->Left = 128;
    B_Sair = NewControl<TSpeedButton>(this, "B_Sair", ToolBar1);
    B_Sair->Caption = "&Sair";
    B_Sair->Hint = "Fechar a janela";
    for (TSpeedButton* b : {B_Novo, B_Grava, B_Sair}) {
        b->ShowHint = true;
        b->Width = 60;
        b->Height = 33;
        b->Flat = true;
    }
    B_Novo->Left = 8;
    B_Grava->Left = 68;
    B_Sair->Left = 136;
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

void TF_DetailGrid5::LeDireitosDoUsuario() {
    const TDireitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGrid5::RestauraObjetos() {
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

void TF_DetailGrid5::CancelaSeEditando() {
    if (MainTable && (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert))
        MainTable->Cancel();
}

void TF_DetailGrid5::NovoRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    LeDireitosDoUsuario();
    if (NO_Insert) {
        MessageDlg(BaseFormTexts::kSemDireitoIncluir, mtError, {mbOK});
        throw rtl::EAbort();
    }
    RestauraObjetos();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    SaveObjectsIns = false;
    SaveObjectsUpd = false;
    SaveObjectsDel = false;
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

void TF_DetailGrid5::AlteraRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    LeDireitosDoUsuario();
    if (!OnShow)
        OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    SaveObjectsIns = NO_Insert;
    SaveObjectsUpd = NO_Update;
    SaveObjectsDel = NO_Delete;
    Altera();
    try {
        ShowModal();
    } catch (...) {
        CancelaSeEditando();
        throw;
    }
    CancelaSeEditando();
}

void TF_DetailGrid5::ExcluiRegistro(db::TSQLDataSet* MTable, bool Pergunta, int Retorno) {
    // The list forms disable their delete button; a direct call is checked here as well.
    LeDireitosDoUsuario();
    if (NO_Delete) {
        MessageDlg(BaseFormTexts::kSemDireitoExcluir, mtError, {mbOK});
        throw rtl::EAbort();
    }
    if (Pergunta)
        Retorno = MessageDlg(siLang_F_DetailGrid5->GetText("IDS_0"), mtConfirmation, mbYesNo);
    if (Retorno != mrYes)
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

void TF_DetailGrid5::ConsultaRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    const bool grava = B_Grava->Enabled, novo = B_Novo->Enabled, grava1 = Grava1->Enabled,
               novo1 = Novo1->Enabled;
    B_Grava->Enabled = false;
    B_Novo->Enabled = false;
    Grava1->Enabled = false;
    Novo1->Enabled = false;
    auto restore = [&] {
        B_Grava->Enabled = grava;
        B_Novo->Enabled = novo;
        Grava1->Enabled = grava1;
        Novo1->Enabled = novo1;
    };
    try {
        ShowModal();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TF_DetailGrid5::Novo() {
    MainTable->Insert();
}

void TF_DetailGrid5::Altera() {
    MainTable->Edit();
}

void TF_DetailGrid5::Grava() {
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

void TF_DetailGrid5::Cancela() {
    if (MainTable && MainTable->Active())
        MainTable->CancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    TWinControl* control = ActiveControl();
    if (!control)
        return;
    RunExitHandlerNow(*this, control, control->ClassName() == "TDBEdit");
}

void TF_DetailGrid5::CliqueTitulo(TColumn* Column) {
    if (!Column || !Column->Grid() || !Column->Grid()->DataSource() ||
        !Column->Grid()->DataSource()->DataSet())
        return;
    auto* query = dynamic_cast<db::TSQLDataSet*>(Column->Grid()->DataSource()->DataSet());
    if (!query)
        return;
    TCursorGuard hourglass;
    const SqlRewrite::Lines lines = SqlRewrite::SortDetail(query->SQL().ToVector(), Column->FieldName);
    query->Close();
    query->SQL().Clear();
    for (const auto& l : lines)
        query->SQL().Add(l);
    query->Open();
}

void TF_DetailGrid5::B_NovoClick(TObject* Sender) {
    if (NO_Insert) {
        MessageDlg(BaseFormTexts::kSemDireitoIncluir, mtError, {mbOK});
        throw rtl::EAbort();
    }
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(TObject*) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(TObject*) {
    Close();
}

void TF_DetailGrid5::Novo1Click(TObject*) {
    B_Novo->Click();
}

void TF_DetailGrid5::Grava1Click(TObject*) {
    B_Grava->Click();
}

void TF_DetailGrid5::Sair1Click(TObject*) {
    B_Sair->Click();
}

void TF_DetailGrid5::FormCreate(TObject*) {
    OnCommit = DoNothingOnCommit;
    OnCancel = DoNothingOnCancel;
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(TObject*) {
    if (FirstTabField && FirstTabField->Enabled && FirstTabField->CanFocus())
        FirstTabField->SetFocus();
}

void TF_DetailGrid5::FormActivate(TObject*) {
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
            if (m == Adiciona1 && !SaveObjectsIns)
                m->Enabled = true;
            if (m == Modifica1 && !SaveObjectsUpd)
                m->Enabled = true;
            if (m == Exclui1 && !SaveObjectsDel)
                m->Enabled = true;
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
    SaveObjectsIns = false;
    SaveObjectsUpd = false;
    SaveObjectsDel = false;
}

void TF_DetailGrid5::FormClose(TObject*, TCloseAction& Action) {
    if (!MainTable || NO_Update)
        return;
    if (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert)
        ExecutaOnExit();
    if (!MainTable->Active() || !MainTable->CachedUpdates())
        return;
    if (!Pendente(MainTable))
        return;
    switch (MessageDlg(siLang_F_DetailGrid5->GetText("IDS_1"), mtConfirmation, mbYesNoCancel)) {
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

void TF_DetailGrid5::FormKeyPress(TObject*, char32_t& Key) {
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
