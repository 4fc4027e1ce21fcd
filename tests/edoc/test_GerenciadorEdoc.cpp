// The e-document factory's choices, the transport choice and the export routine's guards.
#include <gtest/gtest.h>

#include <filesystem>

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/aux/EdocAuxClasses.h"
#include "edoc/window/EdocClasses.h"
#include "frame/U_DURNA.h"
#include "tests/notes/NotasFixture.h"

namespace fs = std::filesystem;
using rtl::Variant;

namespace {

// Checks how a company's stored messenger letter picks the server or the in-process manager, which
// company data that choice leaves behind, and what the export does with a bad key or folder. Tests
// register their own factories in place of the start-up ones, and both those registrations and the
// kept parameters outlive a single test. TearDown therefore restores the manager windows and
// empties the parameters before the base fixture closes down. The export tests first put a note id
// in IN-list 25, then call the export and look at the disk.
class GerenciadorEdocTest : public NotasFixture {
protected:
    // Start-up registered the manager windows; what a test replaces goes back to them.
    void TearDown() override {
        RegisterEdocClasses();
        LimpaParametrosEdoc();
        NotasFixture::TearDown();
    }
};

TEST_F(GerenciadorEdocTest, LerMensageiroPorEmpresa) {
    Db().Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (3, 'N')");
    // The letter comes back as stored, so "m" stays lower case; companies 0 and 99 have no row and
    // give an empty string rather than an error.
    const std::pair<int, std::string> casos[] = {{1, "M"}, {2, "m"}, {3, "N"}, {0, ""}, {99, ""}};
    for (const auto& [empresa, esperado] : casos)
        EXPECT_EQ(lerMensageiro(empresa), esperado) << empresa;
}

TEST_F(GerenciadorEdocTest, SomenteMMaiusculoEscolheOServidor) {
    Db().Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, CAMINHO_CERTIFICADO,"
                 " SENHA_CERTIFICADO) VALUES (3, 'N', '/certificados/gama.pfx', 'segredo')");
    std::vector<std::string> criados;
    // Each factory only records its call and returns null, so the test sees the choice without
    // building a window.
    RegistraGerenciadorEdoc(true, [&](int32_t) -> IImplementsEdoc* {
        criados.push_back("servidor");
        return nullptr;
    });
    RegistraGerenciadorEdoc(false, [&](int32_t t) -> IImplementsEdoc* {
        criados.push_back("nativo" + std::to_string(t));
        return nullptr;
    });
    criarGerenciadorEdoc(1, 0);
    // Company 2 holds "m", which counts as in-process; the 5 must reach the factory unchanged,
    // giving "nativo5".
    criarGerenciadorEdoc(2, 5);
    criarGerenciadorEdoc(3, 0);
    EXPECT_EQ(ParametrosEdoc().CNPJ, "11222333000181");
    EXPECT_EQ(ParametrosEdoc().CaminhoCertificado, "/certificados/gama.pfx");
    // Company 3's values were just loaded, so the empty checks below prove that its certificate
    // password does not carry over to the next company.
    criarGerenciadorEdoc(0, 0); // no row: every kept value empty
    EXPECT_EQ(criados, (std::vector<std::string>{"servidor", "nativo5", "nativo0", "nativo0"}));
    EXPECT_EQ(ParametrosEdoc().CNPJ, "");
    EXPECT_EQ(ParametrosEdoc().SenhaCertificado, "");
}

TEST_F(GerenciadorEdocTest, SemJanelaRegistradaAFuncaoEstaIndisponivel) {
    RegistraGerenciadorEdoc(true, nullptr);
    RegistraGerenciadorEdoc(false, nullptr);
    RegistraJanelaCCe(true, nullptr);
    EXPECT_THROW(criarGerenciadorEdoc(1, 0), EFuncaoIndisponivel);
    EXPECT_THROW(CriaJanelaCCe("M", nullptr), EFuncaoIndisponivel);
    // TearDown does not call this one, so the test restores it itself; EXPECT_THROW, unlike
    // ASSERT_THROW, lets a failed check still reach this line.
    RegisterEdocAuxClasses(); // the correction-letter windows, as start-up registers them
}

// Length alone is not enough: 43 digits plus "/" make 44 characters and must still be refused.
TEST(ChaveAcesso, SomenteQuarentaEQuatroDigitosNomeiamArquivos) {
    const std::pair<std::string, bool> casos[] = {
        {"50260112345678000199550010000001011000001010", true},
        {"5026011234567800019955001000000101100000101", false},   // 43 digits
        {"502601123456780001995500100000010110000010100", false}, // 45
        {"../../../../../../../../../../../etc/passwd00", false},
        {"5026011234567800019955001000000101100000101/", false},
        {"", false},
    };
    for (const auto& [chave, valida] : casos)
        EXPECT_EQ(ChaveAcessoValida(chave), valida) << chave;
}

TEST_F(GerenciadorEdocTest, ExportacaoRecusaChaveQueSairiaDaPasta) {
    AddNota({.numero = 1, .idNfe = 101});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = '../fora' WHERE ID_NOTA_FISCAL = 101");
    LimpaClausulaIn(25);
    InsereClausulaIn(25, Variant(101));
    // The folder has to exist, or the export could fail for that reason instead of the key.
    const fs::path destino = fs::path(Dir()) / "destino";
    fs::create_directories(destino);
    try {
        exportarDocumentosZip(true, 0, 1, "", destino.string(), 1);
        FAIL() << "exported";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, std::string(TextosEdoc::kChaveInvalida) + "../fora");
    }
    EXPECT_TRUE(fs::is_empty(destino));
    // From "destino", "../fora" plus ".xml" would land one level up, in the fixture's folder.
    EXPECT_FALSE(fs::exists(fs::path(Dir()) / "fora.xml"));
    EXPECT_TRUE(ui->Messages().empty());
}

TEST_F(GerenciadorEdocTest, ExportacaoSemPastaNaoGravaNaRaiz) {
    AddNota({.numero = 1, .idNfe = 101});
    InsereClausulaIn(25, Variant(101));
    EXPECT_THROW(exportarDocumentosZip(true, 0, 1, "", "", 1), rtl::Exception);
    // An empty folder joined with "/" and the file name would point at the file system root.
    EXPECT_FALSE(fs::exists("/" + Chave(101) + ".xml"));
}

TEST_F(GerenciadorEdocTest, ExportacaoParaPastaInexistenteFalhaComOCaminho) {
    AddNota({.numero = 1, .idNfe = 101});
    InsereClausulaIn(25, Variant(101));
    const std::string pasta = (fs::path(Dir()) / "nao-existe").string();
    try {
        exportarDocumentosZip(true, 0, 1, "", pasta, 1);
        FAIL() << "exported";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message.find(pasta), std::string::npos) << e.Message;
    }
    EXPECT_TRUE(ui->Messages().empty()); // no success message
}

} // namespace
