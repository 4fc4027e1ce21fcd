// The data module: the after-connect steps, the company parameter and the grid translations.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "frame/U_DURNA.h"
#include "hostdb/Connect.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

class DataModuleTest : public FrameDbFixture {
protected:
    void ConnectWith(const std::string& extra) {
        auto* database = DataModule_Library->Database1;
        database->SetHandle(nullptr);
        hostdb::HostOptions defaults;
        defaults.rolePassword = kRolePassword;
        hostdb::InstallHostConnectionFactory(defaults);
        database->Params().SetText("SERVER NAME=" + Path() + "\nUSER NAME=NOTAS\n" + extra);
        database->Open();
    }
};

TEST_F(DataModuleTest, DefaultCompanyOfTheParametersBecomesCurrent) {
    struct Case {
        std::string linha;
        int empresa;
    } cases[] = {{"DEFAULT COMPANY=3\n", 3}, {"DEFAULT COMPANY=abc\n", 1}, {"", 1}};
    for (const auto& c : cases) {
        ConnectWith(c.linha);
        EXPECT_EQ(EmpresaAtual(), rtl::Variant(c.empresa)) << c.linha;
        DataModule_Library->Database1->Close();
    }
}

TEST_F(DataModuleTest, SetEmpresaSwitchesTheCompany) {
    DataModule_Library->SetEmpresa(5);
    EXPECT_EQ(EmpresaAtual(), rtl::Variant(5));
}

TEST_F(DataModuleTest, AWrongRolePasswordFailsTheConnectWithoutShowingIt) {
    const std::string errada = "XWRONG0ROLE1PASSWORD2ABCDEFG";
    ASSERT_TRUE(ConfiguracaoInstalacao::SenhaPapelValida(errada + "H"));
    DataModule_Library->ArquivoConfiguracao = WriteSettings(errada + "H");
    try {
        ConnectWith("");
        FAIL() << "connected with a wrong role password";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message.find(errada), std::string::npos) << e.Message;
    }
}

TEST_F(DataModuleTest, AMissingOrMalformedPasswordIsAClearError) {
    struct Case {
        std::string conteudo;
        const char* mensagem;
    } cases[] = {{"[Database]\n", TextosDataModule::kSemSenhaPapel},
                 {"[Database]\nRolePassword=curta'--\n", TextosDataModule::kSenhaPapelInvalida}};
    for (const auto& c : cases) {
        DataModule_Library->ArquivoConfiguracao = HostDbFixture::WriteSettings("outro.ini", c.conteudo);
        try {
            ConnectWith("");
            FAIL() << c.conteudo;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, c.mensagem);
            EXPECT_EQ(e.Message.find("curta"), std::string::npos);
        }
    }
}

TEST_F(DataModuleTest, ASettingsFileOthersMayReadOrThatIsALinkIsRefused) {
    const std::string shared = WriteSettings(kRolePassword);
    ::chmod(shared.c_str(), 0644);
    const std::string link = Dir() + "/link.ini";
    std::filesystem::create_symlink(
        HostDbFixture::WriteSettings("alvo.ini",
                                     "[Database]\nRolePassword=" + std::string(kRolePassword) + "\n"),
        link);
    for (const std::string& path : {shared, link}) {
        DataModule_Library->ArquivoConfiguracao = path;
        try {
            ConnectWith("");
            ADD_FAILURE() << "connected through " << path;
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message.find(path), std::string::npos) << e.Message;
            EXPECT_EQ(e.Message.find(kRolePassword), std::string::npos) << e.Message;
        }
    }
}

TEST(CxLocalizer, LanguageOneIsClampedToTheSectionsPresent) {
    const std::string dir = ::testing::TempDir();
    struct Case {
        std::string conteudo;
        std::string idioma;
        std::string texto;
    } cases[] = {
        {"[English]\nsFilter=Filter\n[Portuguese]\nsFilter=Filtro\n[Spanish]\nsFilter=Filtro ES\n",
         "Portuguese", "Filtro"},
        {"[Portuguese]\nsFilter=Filtro\n", "Portuguese", "Filtro"},
    };
    for (const auto& c : cases) {
        const std::string pasta = dir + "/loc" + std::to_string(&c - cases);
        rtl::ForceDirectories(pasta);
        std::ofstream(pasta + "/traducaodevexpress.ini") << c.conteudo;
        TDataModule_Library dm(nullptr);
        dm.PastaTraducao = pasta;
        dm.DataModuleCreate(&dm);
        EXPECT_TRUE(dm.cxLocalizer->Active);
        EXPECT_EQ(dm.cxLocalizer->LanguageName(), c.idioma);
        EXPECT_EQ(dm.cxLocalizer->Translate("sFilter", "Filter"), c.texto);
    }
    TDataModule_Library sem(nullptr);
    sem.PastaTraducao = dir + "/nenhuma";
    sem.DataModuleCreate(&sem);
    EXPECT_FALSE(sem.cxLocalizer->Active);
    EXPECT_EQ(sem.cxLocalizer->Translate("sFilter", "Filter"), "Filter");
}

} // namespace
