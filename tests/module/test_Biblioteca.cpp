// The life cycle behind the exports, driven directly: DBSync's session parameters and language, the
// clock rule and the modal and modeless roads of Ex_F_NotasEntrada, and LibExit.
#include <gtest/gtest.h>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/C_PesquisaGlobal5Report.h"
#include "frame/U_DURNA.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_JanelaNotasEntrada.h"
#include "module/U_Biblioteca.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Headless.h"
#include "tests/support/HostDbFixture.h"
#include "tests/support/RawEngine.h"

namespace {

// Stands in for the incoming-notes main window.
class TF_JanelaTeste : public vcl::TForm {
public:
    explicit TF_JanelaTeste(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntrada"; }
    bool ReferenciaNaCriacao = false;
};

TF_JanelaTeste* F_NotasEntrada = nullptr;

TF_JanelaTeste::TF_JanelaTeste(rtl::TComponent* AOwner) : vcl::TForm(AOwner) {
    OnCreate = [this](rtl::TObject*) { ReferenciaNaCriacao = F_NotasEntrada == this; };
}

// The database server's clock, set by the test.
double gRelogioServidor = 0;
void RelogioServidor(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_double(ctx, gRelogioServidor);
}

class BibliotecaTest : public HostDbFixture {
protected:
    void SetUp() override {
        HostDbFixture::SetUp();
        ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        biblioteca::Inicia();
        RegistraJanelaNotasEntrada(F_NotasEntrada);
    }
    void TearDown() override {
        biblioteca::LibExit();
        RegistraJanelaNotasEntrada(TJanelaNotasEntrada{});
        vcl::Application->DestroyForms();
        F_NotasEntrada = nullptr;
        F_PesquisaGlobal5Report = nullptr;
        rtl::SetClock({});
        HostDbFixture::TearDown();
    }
    void Sessao(const std::string& nome, int ordem, const rtl::Variant& valor) {
        Db().Execute("INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:n, :o, :v)",
                     {{"n", nome}, {"o", ordem}, {"v", valor}});
    }
    void Sincroniza() { biblioteca::DBSync(Db().Handle()); }
    void Relogios(double servidor, double local) {
        gRelogioServidor = servidor;
        ASSERT_EQ(sqlite3_create_function(RawEngine(Db()), "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr,
                                          RelogioServidor, nullptr, nullptr),
                  SQLITE_OK);
        rtl::SetClock([local] { return local; });
    }
    int Janelas() const {
        int n = 0;
        for (rtl::TComponent* c : vcl::Application->Components())
            n += dynamic_cast<TF_JanelaTeste*>(c) != nullptr;
        return n;
    }
    vcl::THeadless ui;
};

TEST(RelogiosCompativeis, ToleranceIsAnEighthOfADay) {
    const double local = 46000.5;
    struct Case {
        double diferenca;
        bool abre;
    } cases[] = {{0, true}, {0.125, true}, {-0.125, true}, {0.13, false}, {-0.13, false}, {1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(biblioteca::RelogiosCompativeis(local + c.diferenca, local), c.abre) << c.diferenca;
}

TEST_F(BibliotecaTest, DBSyncLoadsTheSessionParametersAndTheLanguage) {
    struct Case {
        rtl::Variant language; // Null: no LANGUAGE row
        int esperado;
    } cases[] = {{rtl::Variant(), 1}, {"", 1}, {"abc", 1}, {"2", 2}, {"3", 3}};
    for (const auto& c : cases) {
        if (&c != cases)
            Sessao("*BDE*LANGUAGE", 1, c.language);
        Sessao("*BDE*DEFAULT COMPANY", 2, "1");
        Sessao("*BDE*USER NAME", 3, "NOTAS");
        Sincroniza();
        auto& params = DataModule_Library->Database1->Params();
        EXPECT_EQ(params.Values("USER NAME"), "NOTAS");
        EXPECT_EQ(params.Values("DEFAULT COMPANY"), "1");
        EXPECT_EQ(params.Count(), &c == cases ? 2 : 3) << "exactly the host's lines";
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.esperado)
            << c.language.AsString();
        EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.DURNA_SESSION").AsInteger(0), 0);
        EXPECT_TRUE(DataModule_Library->Database1->Connected());
        EXPECT_EQ(DataModule_Library->Database1->Handle(), Db().Handle());
    }
    EXPECT_TRUE(static_cast<bool>(vcl::Application->OnException));
}

TEST_F(BibliotecaTest, ModalRoadFollowsTheClockRule) {
    Sincroniza();
    const double local = 46000.5;
    struct Case {
        double servidor;
        bool abre;
    } cases[] = {{local + 0.125, true}, {local - 0.125, true}, {local + 0.13, false}, {local - 0.13, false}};
    for (const auto& c : cases) {
        Relogios(c.servidor, local);
        bool referencia = false;
        if (c.abre)
            ui.ExpectModal("TF_NotasEntrada", [&](vcl::TCustomForm& f) {
                referencia = F_NotasEntrada == &f && F_NotasEntrada->ReferenciaNaCriacao;
                f.ModalResult = vcl::mrOk;
            });
        else
            ui.ExpectMessage(biblioteca::kRelogioDiferente, vcl::mrOk);
        biblioteca::Ex_F_NotasEntrada(true);
        EXPECT_TRUE(ui.Done()) << ui.Pending();
        EXPECT_EQ(referencia, c.abre);
        EXPECT_EQ(F_NotasEntrada, nullptr);
        EXPECT_EQ(Janelas(), 0) << "the window is freed on both roads";
    }
    EXPECT_EQ(ui.Messages().at(0).Kind, vcl::mtWarning);
}

TEST_F(BibliotecaTest, ModelessRoadIgnoresTheClocks) {
    Sincroniza();
    Relogios(46001.5, 46000.5);
    biblioteca::Ex_F_NotasEntrada(false);
    TF_JanelaTeste* primeira = F_NotasEntrada;
    biblioteca::Ex_F_NotasEntrada(false);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Janelas(), 2);
    ASSERT_NE(F_NotasEntrada, nullptr);
    EXPECT_NE(F_NotasEntrada, primeira);
    EXPECT_TRUE(F_NotasEntrada->Visible());
    EXPECT_EQ(F_NotasEntrada->Owner(), vcl::Application);
}

TEST_F(BibliotecaTest, WithoutAWindowTheErrorReachesTheHandler) {
    Sincroniza();
    RegistraJanelaNotasEntrada(TJanelaNotasEntrada{});
    std::string exibida;
    ui.ExpectModal("F_Erro", [&](vcl::TCustomForm&) {
        exibida = F_Erro->Memo1->Text();
        F_Erro->SpeedButton1->Click();
    });
    biblioteca::Ex_F_NotasEntrada(true);
    EXPECT_TRUE(ui.Done()) << ui.Pending();
    EXPECT_EQ(rtl::Trim(exibida), biblioteca::kSemJanela);
}

TEST_F(BibliotecaTest, LibExitReleasesTheGlobals) {
    Sincroniza();
    for (vcl::TComponent* global :
         std::initializer_list<vcl::TComponent*>{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                                 F_PesquisaGlobal5Report, F_Erro, DataModule_Library})
        ASSERT_NE(global, nullptr);
    biblioteca::LibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    // The multi-select search form stays with its owner, the application.
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report->Owner(), vcl::Application);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_FALSE(static_cast<bool>(vcl::Application->OnException));
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "dd/mm/yyyy");
}

} // namespace

namespace {

// The module is started, used (its e-document parameters and audit switch kept) and unloaded twice; each
// unload leaves nothing of what the module kept, the certificate password included.
TEST_F(BibliotecaTest, LibExitClearsWhatTheModuleKeptEachTime) {
    AddCompany(1, "Alfa", "12.345.678/0001-99");
    Db().Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, CAMINHO_CERTIFICADO,"
                 " SENHA_CERTIFICADO) VALUES (1, 'X', '/certificados/alfa.pfx', 'segredo-do-certificado')");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        if (vez == 2) {
            // The unload took the library's application object and the form it still owned.
            vcl::FreeAndNil(F_PesquisaGlobal5Report);
            biblioteca::Inicia();
        }
        Sincroniza();
        carregarParametrosEdoc(1);
        HabilitaLogAuditoria();
        ASSERT_EQ(ParametrosEdoc().SenhaCertificado, "segredo-do-certificado");
        ASSERT_EQ(ParametrosEdoc().CaminhoCertificado, "/certificados/alfa.pfx");
        biblioteca::LibExit();
        const TParametrosEdoc& p = ParametrosEdoc();
        EXPECT_EQ(p.SenhaCertificado, "");
        EXPECT_EQ(p.CaminhoCertificado, "");
        EXPECT_EQ(p.MENSAGEIRO, "");
        EXPECT_EQ(p.CNPJ, "");
        EXPECT_EQ(p.UF, "");
        EXPECT_FALSE(LogAuditoriaHabilitado());
        EXPECT_EQ(SegredosLembrados(), 0u);
        EXPECT_EQ(DataModule_Library, nullptr);
    }
}

} // namespace
