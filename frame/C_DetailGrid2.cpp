#include "frame/C_DetailGrid2.h"

#include <memory>

#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_DetailGrid2.dfm";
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

void CarregaDireitos(bool& NO_Insert, bool& NO_Update, bool& NO_Delete) {
    const TDireitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TeclaEnter(TCustomForm& form, char32_t& Key, bool grade, bool memo) {
    if (Key != U'\r')
        return;
    TWinControl* focused = form.ActiveControl();
    if (grade && IsDataGrid(focused)) {
        GridNextColumn(focused);
        return;
    }
    if (memo && IsMemo(focused))
        return;
    Key = 0;
    form.SelectNext(focused, true, true);
}

void RestauraObjetosDoForm(TCustomForm& form, const TSavedObjects& saved, int count) {
    for (int i = 0; i < count; ++i) {
        const TSavedObject& s = saved[static_cast<size_t>(i)];
        if (i == 0) {
            form.OnShow = s.OnShow;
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

void GuardaObjetosDoForm(TCustomForm& form, TSavedObjects& saved, int& count, const rtl::TComponent* sair,
                         const rtl::TComponent* sair1, const std::function<bool(TMenuItem*)>& liberado) {
    saved[0] = TSavedObject{};
    saved[0].OnShow = std::move(form.OnShow);
    form.OnShow = nullptr;
    count = 1;
    auto next = [&]() -> TSavedObject& {
        if (static_cast<size_t>(count) >= saved.size())
            saved.resize(saved.size() * 2);
        TSavedObject& s = saved[static_cast<size_t>(count++)];
        s = TSavedObject{};
        return s;
    };
    for (rtl::TComponent* c : form.Components()) {
        const std::string cls = c->ClassName();
        const bool botao = cls == "TSpeedButton" && c != sair;
        const bool item = cls == "TMenuItem" && c != sair1;
        if (!botao && !item && cls != "TDBGrid")
            continue;
        TSavedObject& s = next();
        s.SavedObject = c;
        s.SavedClass = cls;
        if (botao) {
            auto* b = static_cast<TControl*>(c);
            s.Enabled = b->Enabled;
            b->Enabled = false;
        } else if (item) {
            auto* m = static_cast<TMenuItem*>(c);
            s.Enabled = m->Enabled;
            m->Enabled = liberado && liberado(m);
        } else {
            auto* g = static_cast<TDBGrid*>(c);
            s.ReadOnly = g->ReadOnly;
            g->ReadOnly = true;
        }
    }
}

TF_DetailGrid2::TF_DetailGrid2(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource, TF_DetailGrid2_Components::Fields());
    BaseForms::SegueIdioma(siLang_F_DetailGrid2);
    BaseForms::BindDetailHandlers(*this);
}

void TF_DetailGrid2::NovoRegistro(db::TSQLDataSet* MTable) {
    LeDireitosDoUsuario();
    BaseForms::ExigeDireito(NO_Insert, BaseFormTexts::kSemDireitoIncluir);
    RestauraObjetos();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    MainTable = MTable;
    Novo();
    MostraEditando();
}

void TF_DetailGrid2::AlteraRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    LeDireitosDoUsuario();
    if (!OnShow)
        OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    MostraEditando();
}

void TF_DetailGrid2::ExcluiRegistro(db::TSQLDataSet* MTable) {
    // The list forms disable their delete button; a direct call is checked here as well.
    LeDireitosDoUsuario();
    BaseForms::ExigeDireito(NO_Delete, BaseFormTexts::kSemDireitoExcluir);
    if (MessageDlg(BaseFormTexts::kExcluir, mtConfirmation, mbYesNo) != mrYes)
        return;
    MainTable = MTable;
    BaseForms::AplicaEmTransacao(
        MainTable, [this] { MainTable->Delete(); }, 1, OnCommit, [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(db::TSQLDataSet* MTable) {
    MainTable = MTable;
    BaseForms::MostraSomenteConsulta(*this, {B_Grava, B_Novo}, {Grava1, Novo1}, false);
}

void TF_DetailGrid2::Novo() {
    MainTable->Insert();
}

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    BaseForms::AplicaEmTransacao(
        MainTable, [this] { MainTable->Post(); }, 0, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid2::ExecutaOnExit() {
    TWinControl* control = ActiveControl();
    if (!control || control->ClassName() != "TDBEdit")
        return;
    RunExitHandlerNow(*this, control, true);
}

void TF_DetailGrid2::B_NovoClick(TObject* Sender) {
    BaseForms::ExigeDireito(NO_Insert, BaseFormTexts::kSemDireitoIncluir);
    Grava();
    Novo();
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(TObject*) {
    Grava();
    Close();
}

void TF_DetailGrid2::FormCreate(TObject*) {
    OnCommit = BaseForms::DoNothingOnCommit;
    OnCancel = BaseForms::DoNothingOnCancel;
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
    GuardaObjetosDoForm(*this, SavedObjects, SavedObjectsCount, B_Sair, Sair1, nullptr);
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
    BaseForms::PerguntaAoFechar(
        *this, BaseFormTexts::kGravar, Action, [this] { Grava(); }, [this] { Cancela(); });
}
