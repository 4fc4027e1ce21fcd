// The application's exception handler: both roads, the clipboard and the masking of secrets.
#include <gtest/gtest.h>

#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "hostdb/Connect.h"
#include "platform/db/DBEngine.h"
#include "platform/vcl/Clipbrd.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

class ErroTest : public FrameDbFixture {
protected:
    void SetUp() override {
        FrameDbFixture::SetUp();
        vcl::Application->CreateForm(F_Erro);
    }
    void TearDown() override {
        vcl::FreeAndNil(F_Erro);
        FrameDbFixture::TearDown();
    }
    void AddInconsistencia(const std::string& documento) {
        Db().Execute(
            "BEGIN DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(p_codigo_empresa => 1, "
            "p_especie => 'NFE', p_documento => :d, p_descricao_erro => 'Conta sem plano'); END;",
            {{"d", documento}});
    }
    int64_t Inconsistencias() {
        return Value("SELECT COUNT(*) FROM DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO").AsInteger(0);
    }
};

TEST_F(ErroTest, TranslatedMessageIsShownAndBothTextsCanBeCopied) {
    struct Case {
        std::string bruta;
        bool traduzida;
    } cases[] = {
        {"ORA-00001: unique constraint (DURNA.PK_NOTA) violated", true},
        {"Erro sem código do banco", false},
    };
    for (const auto& c : cases) {
        std::string exibida;
        ui->ExpectModal("F_Erro", [&](vcl::TCustomForm&) {
            exibida = F_Erro->Memo1->Text();
            F_Erro->Copiarinformaestcnicas1->Click();
            F_Erro->SpeedButton1->Click();
        });
        F_Erro->Translate(nullptr, rtl::Exception(c.bruta));
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        if (c.traduzida)
            EXPECT_NE(rtl::Trim(exibida), c.bruta);
        else
            EXPECT_EQ(rtl::Trim(exibida), c.bruta) << "an unchanged translation shows the raw text";
        EXPECT_EQ(vcl::Clipboard()->AsText(), "****** Mensagem Exibida ******\n" + F_Erro->Memo1->Text() +
                                                  "\n\n****** Mensagem Técnica ******\n" + c.bruta + "\n");
    }
}

TEST_F(ErroTest, AccountingErrorWithoutInconsistenciesShowsNothing) {
    for (const char* texto : {"CTB_ONLINE", "ORA-20001: falha na integração CTB_ONLINE do lote 7"}) {
        F_Erro->Translate(nullptr, rtl::Exception(texto));
        EXPECT_TRUE(ui->Messages().empty());
        EXPECT_TRUE(ui->ShownForms().empty()) << texto;
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    }
}

TEST_F(ErroTest, AccountingErrorListsTheInconsistenciesThenClearsThem) {
    AddCompany(1, "Alfa");
    AddInconsistencia("NF 10");
    AddInconsistencia("NF 11");
    int linhas = -1;
    std::string empresa;
    ui->ExpectModal("F_ProcessarContabilizacaoInconsistencia", [&](vcl::TCustomForm&) {
        auto* f = F_ProcessarContabilizacaoInconsistencia;
        linhas = f->Q_Inconsistencia->RecordCount();
        empresa = f->sEmpresaContabil;
        EXPECT_TRUE(f->B_Imprime->Enabled());
        f->B_Sair->Click();
    });
    Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
    F_Erro->Translate(nullptr, rtl::Exception("Erro CTB_ONLINE: contabilização"));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(empresa, "ALFA");
    EXPECT_EQ(Inconsistencias(), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    // The package forgot them too: recording again writes nothing.
    Db().Execute("BEGIN DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
    EXPECT_EQ(Inconsistencias(), 0);
}

TEST_F(ErroTest, AnErrorWhileListingStillClears) {
    AddInconsistencia("NF 12");
    ui->ExpectModal("F_ProcessarContabilizacaoInconsistencia",
                    [&](vcl::TCustomForm&) { throw rtl::Exception("falha ao listar"); });
    EXPECT_THROW(F_Erro->Translate(nullptr, rtl::Exception("CTB_ONLINE")), rtl::Exception);
    EXPECT_EQ(Inconsistencias(), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErroTest, TheRolePasswordNeverReachesTheWindowOrTheClipboard) {
    // A connect from the parameters reads the password, so the module knows it as a secret.
    DataModule_Library->Database1->SetHandle(nullptr);
    hostdb::HostOptions defaults;
    defaults.rolePassword = kRolePassword;
    hostdb::InstallHostConnectionFactory(defaults);
    DataModule_Library->Database1->Params().SetText("SERVER NAME=" + Path() + "\nUSER NAME=NOTAS\n");
    DataModule_Library->Database1->Open();
    const std::string segredo = kRolePassword;
    ui->ExpectModal("F_Erro", [&](vcl::TCustomForm&) {
        F_Erro->Copiarinformaestcnicas1->Click();
        F_Erro->SpeedButton1->Click();
    });
    F_Erro->Translate(nullptr, rtl::Exception("falhou: SET ROLE DURNA_USER IDENTIFIED BY " + segredo));
    EXPECT_EQ(F_Erro->Memo1->Text().find(segredo), std::string::npos);
    EXPECT_EQ(vcl::Clipboard()->AsText().find(segredo), std::string::npos);
    EXPECT_NE(vcl::Clipboard()->AsText().find("IDENTIFIED BY ********"), std::string::npos);
}

} // namespace

namespace {

TEST_F(ErroTest, WithoutTheTranslationTheRawTextIsStillShown) {
    DataModule_Library->Database1->SetHandle(nullptr);
    db::SetConnectionFactory({});
    std::string exibida;
    ui->ExpectModal("F_Erro", [&](vcl::TCustomForm&) {
        exibida = F_Erro->Memo1->Text();
        F_Erro->SpeedButton1->Click();
    });
    F_Erro->Translate(nullptr, rtl::Exception("ORA-03113: end-of-file on communication channel"));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(rtl::Trim(exibida), "ORA-03113: end-of-file on communication channel");
}

} // namespace
