// The record-edit, list, lookup and filter base forms, driven as a user would against a host database.
#include <memory>
#include <string>

#include "frame/C_DetailGrid2.h"
#include "frame/C_DetailGrid5.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_EntryGrid5.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/FrameClasses.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"
#include "tests/support/HostDbFixture.h"

using namespace vcl;

namespace {

// The edit window of a customer, on the first family; NOME must not be empty when it is left.
template <class Base> class TF_ClienteDetalhe : public Base {
public:
    explicit TF_ClienteDetalhe(rtl::TComponent* owner) : Base(owner) {
        this->SetName("F_ClienteDetalhe");
        this->Caption = "Cliente";
        DS = NewComponent<db::TDataSource>(this, "DS_Cliente");
        E_Codigo = NewControl<TDBEdit>(this, "E_Codigo", this);
        E_Codigo->DataSource = DS;
        E_Codigo->DataField = "CODIGO";
        E_Nome = NewControl<TDBEdit>(this, "E_Nome", this);
        E_Nome->DataSource = DS;
        E_Nome->DataField = "NOME";
        E_Nome->OnExit = [this](rtl::TObject*) {
            ++nomeChecks;
            if (rtl::Trim(E_Nome->Text()).empty()) {
                MessageDlg("Informe o nome.", mtError, {mbOK});
                throw rtl::EAbort();
            }
        };
        M_Obs = NewControl<TMemo>(this, "M_Obs", this);
        Grade = NewControl<TDBGrid>(this, "Grade", this);
        Grade->DataSource = DS;
        Grade->AddColumn("CODIGO");
        Grade->AddColumn("NOME");
        this->FirstTabField = E_Codigo;
    }
    void Liga(db::TSQLDataSet* q) { DS->SetDataSet(q); }

    db::TDataSource* DS;
    TDBEdit* E_Codigo;
    TDBEdit* E_Nome;
    TMemo* M_Obs;
    TDBGrid* Grade;
    int nomeChecks = 0;
};
using TF_Cliente2 = TF_ClienteDetalhe<TF_DetailGrid2>;
using TF_Cliente5 = TF_ClienteDetalhe<TF_DetailGrid5>;

// The list of customers over the edit window.
class TF_Clientes : public TF_EntryGrid2 {
public:
    TF_Clientes(rtl::TComponent* owner, db::TQuery* q, TF_Cliente2* detalhe)
        : TF_EntryGrid2(owner), detalhe_(detalhe) {
        SetName("F_Clientes");
        Caption = "Clientes";
        MainTable = q;
        DS = NewComponent<db::TDataSource>(this, "DS_Lista");
        DS->SetDataSet(q);
        DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", this);
        DBGrid1->DataSource = DS;
        DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
        Grid = DBGrid1;
        B_Novo->OnClick = [this](rtl::TObject*) { detalhe_->NovoRegistro(MainTable); };
    }
    void B_AlteraClick(rtl::TObject* s) override {
        TF_EntryGrid2::B_AlteraClick(s);
        detalhe_->AlteraRegistro(MainTable);
    }
    void B_ExcluiClick(rtl::TObject* s) override {
        TF_EntryGrid2::B_ExcluiClick(s);
        detalhe_->ExcluiRegistro(MainTable);
    }
    db::TDataSource* DS;
    TDBGrid* DBGrid1;

private:
    TF_Cliente2* detalhe_;
};

class BaseFormsTest : public HostDbFixture {
protected:
    void SetUp() override {
        HostDbFixture::SetUp();
        vcl::RegisterVclClasses();
        RegisterFrameClasses();
        ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        Db().Execute("CREATE TABLE CLIENTE_TESTE (CODIGO NUMBER(6) PRIMARY KEY, NOME VARCHAR2(40), "
                     "CIDADE VARCHAR2(30), DATA DATE)");
        Db().Execute("INSERT INTO CLIENTE_TESTE (CODIGO, NOME, CIDADE) VALUES (1, 'ANA', 'RECIFE')");
        Db().Execute("INSERT INTO CLIENTE_TESTE (CODIGO, NOME, CIDADE) VALUES (2, 'O''BRIEN', 'NATAL')");
        Db().Execute("INSERT INTO CLIENTE_TESTE (CODIGO, NOME, CIDADE) VALUES (3, 'CARLOS', 'RECIFE')");
        AddUser("NOTAS", 0, 0, 0);
        owner_ = std::make_unique<rtl::TComponent>(nullptr);
        database_ = rtl::NewOwned<db::TDatabase>(owner_.get());
        database_->SetName("Database1");
        database_->SetDatabaseName("Data_Base");
        database_->LoginPrompt = false;
        database_->SetHandle(Db().Handle());
        query_ = rtl::NewOwned<db::TQuery>(owner_.get());
        query_->SetName("Q_Cliente");
        query_->SetDatabaseName("Data_Base");
        query_->SQL().SetText("SELECT CODIGO, NOME, CIDADE FROM CLIENTE_TESTE");
        update_ = rtl::NewOwned<db::TUpdateSQL>(owner_.get());
        update_->ModifySQL().SetText("UPDATE CLIENTE_TESTE SET CODIGO = :CODIGO, NOME = :NOME, CIDADE = "
                                     ":CIDADE WHERE CODIGO = :OLD_CODIGO");
        update_->InsertSQL().SetText(
            "INSERT INTO CLIENTE_TESTE (CODIGO, NOME, CIDADE) VALUES (:CODIGO, :NOME, :CIDADE)");
        update_->DeleteSQL().SetText("DELETE FROM CLIENTE_TESTE WHERE CODIGO = :OLD_CODIGO");
        query_->SetUpdateObject(update_);
        query_->SetCachedUpdates(true);
        query_->Open();
    }
    void TearDown() override {
        EXPECT_TRUE(ui.Done()) << ui.Pending();
        Application->OnException = nullptr;
        Application->DestroyForms();
        owner_.reset();
        HostDbFixture::TearDown();
    }
    void Direitos(const rtl::Variant& ins, const rtl::Variant& upd, const rtl::Variant& del) {
        Db().Execute(
            "UPDATE DURNA.USUARIO SET NO_INSERT = :I, NO_UPDATE = :U, NO_DELETE = :D WHERE USUARIO = 'NOTAS'",
            {{"I", ins}, {"U", upd}, {"D", del}});
    }
    template <class F> F* Detalhe() {
        F* f = nullptr;
        CreateForm(Application, f);
        f->Liga(query_);
        return f;
    }
    std::string Nome(int codigo) {
        return Value("SELECT NOME FROM CLIENTE_TESTE WHERE CODIGO = :C", {{"C", codigo}}).AsString();
    }
    int Linhas() { return static_cast<int>(Value("SELECT COUNT(*) FROM CLIENTE_TESTE").AsInteger(0)); }

    THeadless ui;
    std::unique_ptr<rtl::TComponent> owner_;
    db::TDatabase* database_ = nullptr;
    db::TQuery* query_ = nullptr;
    db::TUpdateSQL* update_ = nullptr;
};

bool Enabled(TControl* c) {
    return c->Enabled;
}
bool Enabled(TMenuItem* m) {
    return m->Enabled;
}

} // namespace

TEST_F(BaseFormsTest, UpdateRightDecidesReadOnlyModeAndNewRecordRestoresIt) {
    struct Case {
        rtl::Variant noUpdate;
        bool readOnly;
    };
    for (const Case& c : {Case{1, true}, Case{rtl::Null, false}, Case{2, false}, Case{0, false}}) {
        SCOPED_TRACE(c.noUpdate.AsString());
        Direitos(0, c.noUpdate, 0);
        auto* f = Detalhe<TF_Cliente2>();
        ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm&) {
            EXPECT_EQ(Enabled(f->B_Grava), !c.readOnly);
            EXPECT_EQ(Enabled(f->B_Novo), !c.readOnly);
            EXPECT_EQ(Enabled(f->Grava1), !c.readOnly);
            EXPECT_EQ(Enabled(f->Novo1), !c.readOnly);
            EXPECT_EQ(Enabled(f->Adiciona1), !c.readOnly);
            EXPECT_TRUE(Enabled(f->B_Sair));
            EXPECT_TRUE(Enabled(f->Sair1));
            EXPECT_EQ(f->Grade->ReadOnly(), c.readOnly);
            if (c.readOnly) {
                // Typing is left to the edits; leaving asks nothing because the user may not save.
                Input::Type(*f->E_Nome, "OUTRO");
            }
            Input::Click(*f->B_Sair);
        });
        f->AlteraRegistro(query_);
        EXPECT_EQ(query_->State(), db::dsBrowse);
        if (c.readOnly) {
            // A later new record gets the buttons, menu items and grids back before inserting.
            Direitos(0, 0, 0);
            ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm&) {
                EXPECT_TRUE(Enabled(f->B_Grava));
                EXPECT_TRUE(Enabled(f->Novo1));
                EXPECT_FALSE(f->Grade->ReadOnly());
                EXPECT_EQ(query_->State(), db::dsInsert);
                Input::Click(*f->B_Sair);
            });
            f->NovoRegistro(query_);
        }
        EXPECT_EQ(Nome(1), "ANA");
        f->Free();
    }
}

TEST_F(BaseFormsTest, SubRecordCommandsFollowTheRightsInAReadOnlySecondFamilyWindow) {
    Direitos(0, 1, 0);
    auto* f = Detalhe<TF_Cliente5>();
    ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm&) {
        EXPECT_TRUE(Enabled(f->Adiciona1));
        EXPECT_TRUE(Enabled(f->Exclui1));
        EXPECT_FALSE(Enabled(f->Modifica1));
        EXPECT_FALSE(Enabled(f->B_Grava));
        Input::Click(*f->B_Sair);
    });
    f->AlteraRegistro(query_);
    f->Free();
}

TEST_F(BaseFormsTest, GravaCommitsTheCallersTransaction) {
    auto* f = Detalhe<TF_Cliente2>();
    database_->StartTransaction();
    ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm&) {
        Input::Type(*f->E_Codigo, "10");
        Input::Type(*f->E_Nome, "DIANA");
        Input::Click(*f->B_Grava);
    });
    f->NovoRegistro(query_);
    EXPECT_FALSE(database_->InTransaction());
    // Another session sees the row: it was committed.
    auto other = Connect("NOTAS");
    EXPECT_EQ(Value(*other, "SELECT NOME FROM CLIENTE_TESTE WHERE CODIGO = 10").AsString(), "DIANA");
    EXPECT_EQ(f->nomeChecks, 1); // the focused field's check ran inside Grava
    f->Free();
}

TEST_F(BaseFormsTest, AFailingSaveKeepsTheWindowOpenInEditStateWithTheTypedValues) {
    auto* f = Detalhe<TF_Cliente2>();
    ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm& form) {
        Input::Type(*f->E_Codigo, "1"); // the key of ANA: the insert fails in the database
        Input::Type(*f->E_Nome, "DUPLICADA");
        ui.ExpectMessage("", mrOk);
        Input::Click(*f->B_Grava);
        EXPECT_TRUE(form.Visible);
        EXPECT_EQ(query_->State(), db::dsEdit);
        EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "DUPLICADA");
        EXPECT_FALSE(database_->InTransaction());
        // Leaving asks; No throws the change away.
        ui.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        Input::Click(*f->B_Sair);
    });
    f->NovoRegistro(query_);
    EXPECT_FALSE(ui.Messages().empty());
    EXPECT_EQ(Nome(1), "ANA");
    EXPECT_EQ(Linhas(), 3);
    f->Free();
}

TEST_F(BaseFormsTest, CancelOnTheCloseQuestionKeepsTheWindowOpen) {
    auto* f = Detalhe<TF_Cliente2>();
    query_->Locate("CODIGO", 3);
    ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm& form) {
        Input::Type(*f->E_Nome, "CARLA");
        Input::Focus(*f->E_Codigo);
        ui.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrCancel);
        Input::Click(*f->B_Sair);
        EXPECT_FALSE(form.ModalDone()); // the modal loop asks to close: refused
        EXPECT_TRUE(form.Visible);
        EXPECT_EQ(Nome(3), "CARLOS");
        ui.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
        Input::Click(*f->B_Sair);
    });
    f->AlteraRegistro(query_);
    EXPECT_EQ(Nome(3), "CARLA");
    f->Free();
}

TEST_F(BaseFormsTest, EnterMovesOnExceptInMemosAndWrapsGridColumns) {
    auto* f = Detalhe<TF_Cliente2>();
    ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm& form) {
        Input::Focus(*f->E_Codigo);
        Input::Key(form, VK_RETURN);
        EXPECT_EQ(form.ActiveControl(), f->E_Nome);
        Input::Focus(*f->M_Obs);
        Input::Key(form, VK_RETURN);
        EXPECT_EQ(form.ActiveControl(), f->M_Obs);
        Input::Focus(*f->Grade);
        f->Grade->SelectedIndex = 1;
        Input::Key(form, VK_RETURN);
        EXPECT_EQ(f->Grade->SelectedIndex(), 0);
        Input::Click(*f->B_Sair);
    });
    f->ConsultaRegistro(query_);
    EXPECT_TRUE(Enabled(f->B_Grava)); // consultation gives the buttons back
    f->Free();
}

TEST_F(BaseFormsTest, DeleteFollowsQuestionAnswerAndRight) {
    auto* f = Detalhe<TF_Cliente5>();
    struct Case {
        rtl::Variant noDelete;
        int retorno;
        int linhas;
        const char* message; // expected refusal, or nullptr
    };
    const Case cases[] = {{0, mrNo, 3, nullptr},
                          {1, mrYes, 3, "Usuário sem permissão para excluir registros."},
                          {0, mrYes, 2, nullptr}};
    for (const Case& c : cases) {
        Direitos(0, 0, c.noDelete);
        query_->First();
        if (c.message)
            ui.ExpectMessage(c.message, mrOk);
        Input::Run(Application, [&] { f->ExcluiRegistro(query_, false, c.retorno); });
        EXPECT_EQ(Linhas(), c.linhas) << c.noDelete.AsString() << " " << c.retorno;
    }
    EXPECT_EQ(Nome(1), "");
    f->Free();
}

TEST_F(BaseFormsTest, FormsFollowTheDataModulesActiveLanguage) {
    TDataModule_Library dm(nullptr);
    dm.Database1->SetDatabaseName("DataModule_Teste"); // the queries stay on the host's connection
    TDataModule_Library* const anterior = DataModule_Library;
    DataModule_Library = &dm;
    struct Restaura {
        TDataModule_Library* dm;
        ~Restaura() { DataModule_Library = dm; }
    } restaura{anterior};

    auto* f = Detalhe<TF_Cliente5>();
    dm.siLangDispatcher_Main->ActiveLanguage = 3;
    ui.ExpectMessage("Do you delete record?", mrNo);
    Input::Run(Application, [&] { f->ExcluiRegistro(query_, true, mrNone); });
    EXPECT_EQ(Linhas(), 3);

    // A form created after the language was chosen starts in it.
    TF_EntryGrid5* lista = nullptr;
    CreateForm(Application, lista);
    EXPECT_EQ(lista->siLang_F_EntryGrid5->GetText("IDS_0"), "Report");
    dm.siLangDispatcher_Main->ActiveLanguage = 2;
    EXPECT_EQ(lista->siLang_F_EntryGrid5->GetText("IDS_0"), "Listado");
    EXPECT_EQ(f->siLang_F_DetailGrid5->GetText("IDS_1"), "Desea gravar el registro?");
    lista->Free();
    f->Free();
}

TEST_F(BaseFormsTest, AListAndEditPairAsAUserDrivesIt) {
    TF_Cliente2* detalhe = Detalhe<TF_Cliente2>();
    TF_Clientes* lista = nullptr;
    CreateForm(Application, lista, query_, detalhe);
    query_->Close();
    lista->Show();
    EXPECT_EQ(lista->B_Altera->Caption(), "&Altera");
    EXPECT_TRUE(query_->Active());

    // New record: type, save and close.
    ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm&) {
        Input::Type(*detalhe->E_Codigo, "4");
        Input::Type(*detalhe->E_Nome, "BEATRIZ");
        Input::Click(*detalhe->B_Grava);
    });
    Input::Click(*lista->B_Novo);
    EXPECT_EQ(Nome(4), "BEATRIZ");

    // Change, and leave from the edit with the question answered Yes.
    query_->Locate("CODIGO", 4);
    ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm&) {
        Input::Type(*detalhe->E_Nome, "BEA");
        ui.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
        Input::Click(*detalhe->B_Sair);
    });
    Input::Click(*lista->B_Altera);
    EXPECT_EQ(Nome(4), "BEA");

    // Sort by a title: ascending, descending, ascending.
    Input::TitleClick(*lista->DBGrid1, 1);
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "ANA");
    Input::TitleClick(*lista->DBGrid1, 1);
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "O'BRIEN");

    // Filter with the builder: "=" on NOME with a quote in the value.
    ui.ExpectModal("F_FiltroGlobal", [&](TCustomForm& form) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(form);
        Input::Choose(*filtro.ListFieldWhere, filtro.ListFieldWhere->Items->IndexOf("NOME"));
        ui.ExpectInput(std::string("O'BRIEN"));
        Input::Click(*filtro.B_Igual);
        EXPECT_EQ(filtro.MemoWhere->Text(), " \"NOME\" = 'O''BRIEN'");
        Input::Click(*filtro.B_OK);
    });
    Input::Click(*lista->B_Filtro);
    EXPECT_EQ(query_->RecordCount(), 1);
    EXPECT_EQ(query_->FieldByName("CODIGO")->AsInteger(), 2);

    // A typed criterion that tries more than a comparison is refused and changes nothing.
    ui.ExpectModal("F_FiltroGlobal", [&](TCustomForm& form) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(form);
        Input::Type(*filtro.MemoWhere, "NOME = 'X'; DELETE FROM CLIENTE_TESTE");
        ui.ExpectMessage("Erro no filtro!", mrOk);
        Input::Click(*filtro.B_OK);
        EXPECT_TRUE(form.Visible);
        Input::Click(*filtro.B_Cancela);
    });
    Input::Click(*lista->B_Filtro);
    EXPECT_EQ(Linhas(), 4);
    EXPECT_EQ(query_->RecordCount(), 1);

    // Delete the filtered row.
    ui.ExpectMessage("Deseja excluir registro?", mrYes);
    Input::Click(*lista->B_Exclui);
    EXPECT_EQ(Linhas(), 3);
    EXPECT_EQ(Nome(2), "");
}

TEST_F(BaseFormsTest, ListRightsOnTheButtons) {
    Direitos(1, 1, 1);
    TF_Cliente2* detalhe = Detalhe<TF_Cliente2>();
    TF_Clientes* lista = nullptr;
    CreateForm(Application, lista, query_, detalhe);
    lista->Show();
    EXPECT_EQ(lista->B_Altera->Caption(), "&Visualiza");
    EXPECT_TRUE(Enabled(lista->B_Altera));
    EXPECT_FALSE(Enabled(lista->B_Novo));
    EXPECT_FALSE(Enabled(lista->Exclui1));
    // A direct call cannot insert either.
    ui.ExpectMessage("Usuário sem permissão para incluir registros.", mrOk);
    Input::Run(Application, [&] { detalhe->NovoRegistro(query_); });
    EXPECT_EQ(query_->State(), db::dsBrowse);
}

TEST_F(BaseFormsTest, LookupsSearchWithQuotesAndAnswerNullOnCancel) {
    TF_PesquisaGlobal5* p5 = nullptr;
    CreateForm(Application, p5);
    ui.ExpectModal("F_PesquisaGlobal5", [&](TCustomForm&) {
        EXPECT_FALSE(Enabled(p5->B_Localiza));
        Input::Type(*p5->Word_Search, "o'b");
        EXPECT_TRUE(Enabled(p5->B_Localiza));
        Input::Click(*p5->B_Localiza); // one row matches: the dialog closes with it
    });
    const rtl::Variant r = p5->Open("SELECT CODIGO, NOME FROM CLIENTE_TESTE", 1, 2, 1, pgWordSearch, "");
    EXPECT_EQ(r.AsInteger(0), 2);

    // ROWID is neither offered nor shown; a search without matches keeps the dialog open.
    ui.ExpectModal("F_PesquisaGlobal5", [&](TCustomForm&) {
        EXPECT_EQ(p5->ComboBox1->Items->IndexOf("ROWID"), -1);
        EXPECT_EQ(p5->ComboBox1->Text(), "NOME");
        int hidden = 0;
        for (int i = 0; i < p5->DBGrid1->ColumnCount(); ++i)
            if (rtl::UpperCase(p5->DBGrid1->Columns(i)->FieldName) == "ROWID")
                hidden += p5->DBGrid1->Columns(i)->Visible ? 100 : 1;
        EXPECT_EQ(hidden, 1);
        Input::Type(*p5->Word_Search, "ZZZ");
        Input::Click(*p5->B_Localiza);
        EXPECT_TRUE(p5->Query->IsEmpty());
        Input::Click(*p5->B_Cancela);
    });
    EXPECT_TRUE(
        p5->Open("SELECT ROWID, CODIGO, NOME FROM CLIENTE_TESTE", 2, 3, 1, pgWordSearch, "NOME").IsNull());
    EXPECT_FALSE(p5->Query->Active());

    TF_PesquisaGlobal2* p2 = nullptr;
    CreateForm(Application, p2);
    ui.ExpectModal("F_PesquisaGlobal2", [&](TCustomForm& form) {
        Input::Type(*p2->Word_Search, "r");
        Input::Key(form, VK_RETURN); // searches "Contendo" in upper case and moves to the grid
        EXPECT_EQ(p2->Query->RecordCount(), 2);
        EXPECT_EQ(form.ActiveControl(), p2->DBGrid1);
        Input::Key(form, VK_ESCAPE);
    });
    EXPECT_TRUE(p2->Open("SELECT CODIGO, NOME FROM CLIENTE_TESTE", 2, 2, 1, pgWordSearch).IsNull());
}

TEST_F(BaseFormsTest, FifthLookupKeepsItsBoundValuesAcrossSearchesAndSorts) {
    TF_PesquisaGlobal5* p5 = nullptr;
    CreateForm(Application, p5);
    ui.ExpectModal("F_PesquisaGlobal5", [&](TCustomForm&) {
        EXPECT_EQ(p5->Query->RecordCount(), 2);
        Input::TitleClick(*p5->DBGrid1, 1);
        EXPECT_EQ(p5->Query->RecordCount(), 2);
        Input::Type(*p5->Word_Search, "O'B");
        Input::Click(*p5->B_Localiza); // the bound city leaves O'BRIEN out
        EXPECT_TRUE(p5->Query->IsEmpty());
        Input::Type(*p5->Word_Search, "CAR");
        Input::Click(*p5->B_Localiza);
    });
    const rtl::Variant r = p5->Open("SELECT CODIGO, NOME FROM CLIENTE_TESTE WHERE CIDADE = :cidade", 1, 2, 1,
                                    pgWordSearch, "", {{"cidade", rtl::Variant("RECIFE")}});
    EXPECT_EQ(r.AsInteger(0), 3);

    // The second dialog binds the same way.
    TF_PesquisaGlobal2* p2 = nullptr;
    CreateForm(Application, p2);
    ui.ExpectModal("F_PesquisaGlobal2", [&](TCustomForm& form) {
        EXPECT_EQ(p2->Query->RecordCount(), 2);
        Input::TitleClick(*p2->DBGrid1, 1);
        EXPECT_EQ(p2->Query->RecordCount(), 2);
        Input::Type(*p2->Word_Search, "O'B");
        Input::Key(form, VK_RETURN);
        EXPECT_TRUE(p2->Query->IsEmpty());
        Input::Type(*p2->Word_Search, "CAR");
        Input::Key(form, VK_RETURN);
        EXPECT_EQ(p2->Query->RecordCount(), 1);
        Input::Key(form, VK_RETURN);
    });
    EXPECT_EQ(p2->Open("SELECT CODIGO, NOME FROM CLIENTE_TESTE WHERE CIDADE = :cidade", 1, 2, 1, pgWordSearch,
                       {{"cidade", rtl::Variant("RECIFE")}})
                  .AsInteger(0),
              3);
}

TEST_F(BaseFormsTest, FirstLookupShowsEveryRowAndItsTitleClicksAlternate) {
    TF_PesquisaGlobal* p = nullptr;
    CreateForm(Application, p);
    p->Query->SQL().SetText("SELECT CODIGO, NOME FROM CLIENTE_TESTE WHERE NOME LIKE :wordsearch");
    p->WordSearch = true;
    p->ResultField = 2;
    ui.ExpectModal("F_PesquisaGlobal", [&](TCustomForm&) {
        EXPECT_EQ(p->Query->RecordCount(), 3); // the parameter is two percent signs
        for (const char* first : {"ANA", "O'BRIEN", "ANA"}) {
            Input::TitleClick(*p->DBGrid1, 1);
            EXPECT_EQ(p->Query->FieldByName("NOME")->AsString(), first);
        }
        EXPECT_EQ(p->Query->RecordCount(), 3);
        Input::Type(*p->Word_Search, "car");
        Input::Key(*p, VK_RETURN); // searches and moves to the grid
        EXPECT_EQ(p->Query->RecordCount(), 1);
        Input::Key(*p, VK_RETURN); // confirms
    });
    EXPECT_EQ(p->Open().AsString(), "CARLOS");
    EXPECT_EQ(p->GetResults(1).AsInteger(0), 3);
}

TEST_F(BaseFormsTest, RefreshByKeyReadsTheRowAgainWithoutWriting) {
    TF_Cliente2* detalhe = Detalhe<TF_Cliente2>();
    TF_Clientes* lista = nullptr;
    CreateForm(Application, lista, query_, detalhe);
    lista->Show();
    query_->Locate("CODIGO", 3);
    Db().Execute("UPDATE CLIENTE_TESTE SET NOME = 'CAIO' WHERE CODIGO = 3");
    lista->AtualizaValueFields("CODIGO");
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "CAIO");
    EXPECT_FALSE(query_->UpdatesPending());
    EXPECT_EQ(update_->ModifySQL().Text().find("UPDATE CLIENTE_TESTE"), 0u);
    // A key whose row went away leaves the list as it is.
    Db().Execute("DELETE FROM CLIENTE_TESTE WHERE CODIGO = 3");
    lista->AtualizaValueFields("CODIGO");
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "CAIO");
    EXPECT_EQ(Linhas(), 2);
}

namespace {

class TF_Clientes5 : public TF_EntryGrid5 {
public:
    explicit TF_Clientes5(rtl::TComponent* owner) : TF_EntryGrid5(owner) {
        SetName("F_Clientes5");
        Caption = "Clientes";
        MainTable->SQL().SetText(
            "SELECT CODIGO, NOME, CIDADE, DATA FROM CLIENTE_TESTE\n/* Clausula WHERE */\n"
            "/* Clausula ORDER BY */\nORDER BY NOME");
    }
};

} // namespace

TEST_F(BaseFormsTest, SecondFamilyListFiltersByCriteriaRowsAndKeepsThem) {
    Direitos(0, 0, 1);
    TF_Clientes5* lista = nullptr;
    CreateForm(Application, lista);
    lista->Show();
    EXPECT_FALSE(Enabled(lista->B_Exclui)); // no delete right
    EXPECT_FALSE(Enabled(lista->Exclui1));
    EXPECT_TRUE(Enabled(lista->B_Altera));

    struct Case {
        const char* name;
        std::vector<SqlRewrite::TCriterioRow> rows; // the builder's rows when OK is pressed
        const char* message;                        // nullptr: applied
        int count;                                  // rows of the list afterwards
        size_t saved;                               // criteria kept by the list
    };
    const Case cases[] = {
        {"one row", {{"E", "CIDADE", "IGUAL", "RECIFE", ""}}, nullptr, 2, 1},
        {"a value that tries more than a value is refused",
         {{"E", "CODIGO", "IGUAL", "1 OR 1=1", ""}},
         "Erro no Critério de Seleção!",
         2,
         1},
        {"ENTRE on a date with one invalid date applies nothing",
         {{"E", "DATA", "ENTRE", "01/01/2024", "32/01/2024"}},
         "Data Inválida!\n\rFormato válido : DD/MM/AAAA",
         2,
         1},
        {"deleting every row drops the filter", {}, nullptr, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ExpectModal("F_FiltroGlobal2", [&](TCustomForm& form) {
            auto& filtro = static_cast<TF_FiltroGlobal2&>(form);
            while (!filtro.Q_Criterio->IsEmpty())
                filtro.DBNavigator1->BtnClick(nbDelete);
            for (const auto& r : c.rows) {
                filtro.DBNavigator1->BtnClick(nbInsert);
                EXPECT_EQ(filtro.Q_Criterio->FieldByName("OPERADOR")->AsString(), "IGUAL");
                EXPECT_EQ(filtro.Q_Criterio->FieldByName("CAMPO")->AsString(), "CODIGO");
                filtro.Q_Criterio->FieldByName("CAMPO")->SetAsString(r.Campo);
                filtro.Q_Criterio->FieldByName("OPERADOR")->SetAsString(r.Operador);
                filtro.Q_Criterio->FieldByName("VALOR1")->SetAsString(r.Valor1);
                filtro.Q_Criterio->FieldByName("VALOR2")->SetAsString(r.Valor2);
            }
            if (c.message)
                ui.ExpectMessage(c.message, mrOk);
            Input::Click(*filtro.B_OK);
        });
        Input::Click(*lista->B_Filtro);
        EXPECT_EQ(lista->MainTable->RecordCount(), c.count);
        EXPECT_TRUE(lista->Q_Criterio_Filtro2->Active());
        EXPECT_EQ(static_cast<size_t>(lista->Q_Criterio_Filtro2->RecordCount()), c.saved);
        EXPECT_EQ(lista->MainTable->SQL().ToVector().back(), "ORDER BY NOME");
    }
    EXPECT_EQ(Linhas(), 3);
}

TEST_F(BaseFormsTest, SavingRunsTheFocusedFieldsCheckOnceInBothFamilies) {
    struct Case {
        const char* nome;
        bool saved;
    };
    auto run = [&](auto* f, const Case& c) {
        ui.ExpectModal("F_ClienteDetalhe", [&](TCustomForm& form) {
            Input::Type(*f->E_Codigo, "20");
            Input::Type(*f->E_Nome, c.nome);
            if (!c.saved) {
                ui.ExpectMessage("Informe o nome.", mrOk);
                Input::Click(*f->B_Grava);
                EXPECT_TRUE(form.Visible);
                EXPECT_EQ(form.ActiveControl(), f->E_Nome); // the focus goes back to the field
                Input::Type(*f->E_Nome, "OK");
            }
            Input::Click(*f->B_Grava);
        });
        f->NovoRegistro(query_);
        EXPECT_EQ(f->nomeChecks, c.saved ? 1 : 2);
        EXPECT_EQ(Nome(20), c.saved ? c.nome : "OK");
        Db().Execute("DELETE FROM CLIENTE_TESTE WHERE CODIGO = 20");
        query_->Close();
        query_->Open();
        f->Free();
    };
    for (const Case& c : {Case{"ZECA", true}, Case{" ", false}}) {
        SCOPED_TRACE(c.nome);
        run(Detalhe<TF_Cliente2>(), c);
        run(Detalhe<TF_Cliente5>(), c);
    }
}
