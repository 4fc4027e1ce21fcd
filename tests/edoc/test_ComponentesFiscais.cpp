// Set-up of the fiscal components for a company and for a carrier, against the fake provider.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "edoc/U_ComponentesFiscais.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/FiscalFake.h"

namespace fs = std::filesystem;

namespace {

// Checks how the NF-e, NFC-e, CT-e and MDF-e components get their settings from the rows of
// company 1 and carrier 7. The fixture fills those rows, points the program's folder at a
// directory of the test and puts a recording fake behind the component factory. Each test then
// chooses which ini files exist, because a component whose file is absent is left as it was. The
// fake's call list shows what reached the provider and in what state; the components' own
// properties show the result.
constexpr const char* kSenhaCertificado = "Certif1cado!";

class ComponentesFiscaisTest : public NotasFixture {
protected:
    std::unique_ptr<fiscalfake::Fornecedor> fake;
    std::string pasta;

    void SetUp() override {
        NotasFixture::SetUp();
        // Must come before any component is created: the factory's components answer through this
        // object while it lives, and those made after it is gone refuse to transmit.
        fake = std::make_unique<fiscalfake::Fornecedor>();
        // The closing slash is needed, since Arquivo and the carrier's ini paths append the file
        // name directly.
        pasta = Dir() + "/bin/";
        fs::create_directories(pasta);
        fiscal::SetPastaDoExecutavel(pasta);
        Db().Execute("UPDATE DURNA_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1");
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = '/cert/alfa.pfx',"
                     " SENHA_CERTIFICADO = :S, ARQUIVO_LOGO = '/logos/alfa.bmp' WHERE CODIGO_EMPRESA = 1",
                     {{"S", kSenhaCertificado}});
        // The row names the two ini files but does not create them, so each test decides with
        // Arquivo which ones are found.
        Db().Execute("INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF,"
                     " CAMINHO_CERTIFICADO, SENHA_CERTIFICADO, CAMINHO_INI_CTE, CAMINHO_INI_MDFE)"
                     " VALUES (7, 'Rápida', '44555666000177', 'MG', '/cert/rapida.pfx', 'senhaT', :C, :M)",
                     {{"C", pasta + "rapida-cte.ini"}, {"M", pasta + "rapida-mdfe.ini"}});
    }
    // The folder and the loaded company parameters live outside the fixture, so both are cleared
    // for the next test before the database goes.
    void TearDown() override {
        fiscal::SetPastaDoExecutavel("");
        fake.reset();
        LimpaParametrosEdoc();
        NotasFixture::TearDown();
    }
    void Arquivo(const std::string& nome) { std::ofstream(pasta + nome) << "[NFe]\n"; }
};

TEST_F(ComponentesFiscaisTest, WithoutTheConfigurationFileTheComponentIsUntouched) {
    auto nfe = criarComponenteNFe(1);
    EXPECT_EQ(nfe->CNPJ, "");
    EXPECT_EQ(nfe->CaminhoCertificado, "");
    EXPECT_TRUE(nfe->AtualizarArquivoServidores);
    EXPECT_TRUE(fake->Chamadas().empty());
}

TEST_F(ComponentesFiscaisTest, CompanySetUpInItsOrder) {
    Arquivo("nfeConfig.ini");
    Arquivo("nfceConfig.ini");
    auto nfe = criarComponenteNFe(1);
    ASSERT_EQ(fake->Nomes(), std::vector<std::string>{"TspdNFe.LoadConfig"});
    // The recorded call keeps the component's properties as they stood at that moment, which is
    // what lets the two checks below prove the order.
    const auto& load = fake->Chamadas()[0];
    EXPECT_EQ(load.argumentos, std::vector<std::string>{pasta + "nfeConfig.ini"});
    EXPECT_FALSE(load.AtualizarArquivoServidores); // switched off before the file is read
    EXPECT_EQ(load.CNPJ, "");                      // the issuer comes after
    EXPECT_EQ(nfe->CNPJ, "12345678000195");
    EXPECT_EQ(nfe->UF, "SP");
    EXPECT_EQ(nfe->CaminhoCertificado, "/cert/alfa.pfx");
    EXPECT_EQ(nfe->SenhaCertificado, kSenhaCertificado);
    EXPECT_EQ(nfe->DanfeSettings.LogotipoEmitente, "/logos/alfa.bmp");
    // an empty logo leaves what the configuration set
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET ARQUIVO_LOGO = NULL WHERE CODIGO_EMPRESA = 1");
    auto nfce = fiscal::FornecedorFiscal().CriaNFCe();
    nfce->DanfceSettings.LogotipoEmitente = "do-arquivo.bmp";
    // The set-up works from parameters already loaded, so they are read again after the UPDATE
    // above.
    carregarParametrosEdoc(1);
    configurarComponenteNFCe(*nfce);
    EXPECT_EQ(nfce->DanfceSettings.LogotipoEmitente, "do-arquivo.bmp");
    EXPECT_EQ(nfce->CNPJ, "12345678000195");
}

// One column at a time is blanked, three spaces counting as empty, and both components must refuse
// with the same message. A blank CAMINHO_INI_MDFE therefore stops the CT-e too, and the reverse.
// No ini file is created here, so the refusals do not depend on one.
TEST_F(ComponentesFiscaisTest, CarrierChecksInOrder) {
    struct Caso {
        const char* coluna;
        const char* mensagem;
    };
    const Caso casos[] = {{"CAMINHO_CERTIFICADO", TextosComponentes::kSemCaminhoCertificado},
                          {"SENHA_CERTIFICADO", TextosComponentes::kSemSenhaCertificado},
                          {"CAMINHO_INI_CTE", TextosComponentes::kSemIniCTe},
                          {"CAMINHO_INI_MDFE", TextosComponentes::kSemIniMDFe}};
    for (const Caso& c : casos) {
        Db().Execute(std::string("UPDATE DURNA_VEN.TRANSPORTADORA SET ") + c.coluna +
                     " = '   ' WHERE SEQUENCIAL_TRANSPORTADORA = 7");
        auto cte = fiscal::FornecedorFiscal().CriaCTe();
        auto mdfe = fiscal::FornecedorFiscal().CriaMDFe();
        for (auto* componente : {static_cast<fiscal::TspdComponente*>(cte.get()),
                                 static_cast<fiscal::TspdComponente*>(mdfe.get())}) {
            try {
                if (componente == cte.get())
                    configurarComponenteCTe(*cte, 7);
                else
                    configurarComponenteMDFe(*mdfe, 7);
                ADD_FAILURE() << c.coluna;
            } catch (const rtl::Exception& E) {
                EXPECT_EQ(E.Message, c.mensagem);
                EXPECT_EQ(E.Message.find("senhaT"), std::string::npos);
            }
        }
        // All four columns are put back, so the next case meets one blank and not two.
        Db().Execute(
            std::string("UPDATE DURNA_VEN.TRANSPORTADORA SET CAMINHO_CERTIFICADO = '/cert/rapida.pfx',"
                        " SENHA_CERTIFICADO = 'senhaT', CAMINHO_INI_CTE = :C, CAMINHO_INI_MDFE = :M"
                        " WHERE SEQUENCIAL_TRANSPORTADORA = 7"),
            {{"C", pasta + "rapida-cte.ini"}, {"M", pasta + "rapida-mdfe.ini"}});
    }
}

TEST_F(ComponentesFiscaisTest, ACarrierWithoutItsMdfeFileLeavesThatComponentAlone) {
    Arquivo("rapida-cte.ini");
    auto cte = fiscal::FornecedorFiscal().CriaCTe();
    auto mdfe = fiscal::FornecedorFiscal().CriaMDFe();
    mdfe->DAMDFESettings.LogotipoEmitente = "antes.bmp";
    configurarComponenteMDFe(*mdfe, 7);
    EXPECT_EQ(mdfe->CNPJ, "");
    configurarComponenteCTe(*cte, 7);
    EXPECT_EQ(cte->CNPJ, "44555666000177");
    EXPECT_EQ(cte->UF, "MG");
    EXPECT_EQ(cte->SenhaCertificado, "senhaT");
    EXPECT_EQ(cte->DacteSettings.LogotipoEmitente, ""); // no logo for a carrier
    // The MDF-e set-up returned before LoadConfig; had it gone on, its call would stand first in
    // this list.
    EXPECT_EQ(fake->Nomes(), std::vector<std::string>{"TspdCTe.LoadConfig"});
}

TEST_F(ComponentesFiscaisTest, TheFakeAnswersInOrderAndThisBuildRefusesToTransmit) {
    auto nfe = fiscal::FornecedorFiscal().CriaNFe();
    fake->Responde("ConsultarNF", {"<retConsSitNFe/>", ""});
    // Answers queue up under the method's name and the second field is an error: the first call
    // returns the text, the second throws, and the third, with the queue empty, returns nothing.
    fake->Responde("ConsultarNF", {"", "Falha de comunicação"});
    EXPECT_EQ(nfe->ConsultarNF("K"), "<retConsSitNFe/>");
    EXPECT_THROW(nfe->ConsultarNF("K"), rtl::Exception);
    EXPECT_EQ(nfe->ConsultarNF("K"), "");
    const std::string pdf = Dir() + "/danfe.pdf";
    nfe->ExportarDanfe("1", "<x/>", "retrato.rtm", "PDF", pdf, "");
    std::ifstream in(pdf);
    std::string inicio(8, '\0');
    in.read(inicio.data(), 8);
    EXPECT_EQ(inicio, "%PDF-1.4");
    nfe->DiretorioXmlDestinatario = Dir() + "/xml";
    fiscalfake::Fornecedor::EscreveArquivo(*nfe, "K", "-nfe.xml", "<nfeProc/>");
    EXPECT_TRUE(fs::exists(Dir() + "/xml/K-nfe.xml"));
    // Without the fake a new component still holds its properties, but sending and exporting throw
    // EFiscalIndisponivel. TearDown's later reset then has nothing to release.
    fake.reset();
    auto proprio = fiscal::FornecedorFiscal().CriaNFe();
    proprio->CNPJ = "1";
    EXPECT_EQ(proprio->CNPJ, "1");
    EXPECT_THROW(proprio->EnviarNF("1", "<x/>"), fiscal::EFiscalIndisponivel);
    EXPECT_THROW(proprio->ExportarDanfe("1", "<x/>", "", "PDF", pdf, ""), fiscal::EFiscalIndisponivel);
}

} // namespace
