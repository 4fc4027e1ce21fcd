// The printed list of accounting inconsistencies: its pages read back from PDF, and the print button's road.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tests/frame/FrameDbFixture.h"

namespace fs = std::filesystem;

namespace {

std::string PdfText(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + path + "' -").c_str(), "r"),
                                            pclose);
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while (p && (n = fread(buf.data(), 1, buf.size(), p.get())) > 0)
        out.append(buf.data(), n);
    return out;
}

// Past the 250 characters the grid shows, so only the full text carries it.
const std::string kDescricaoLonga = "Conta contábil sem plano de contas vinculado ao histórico padrão. " +
                                    std::string(200, '-') + " Lote rejeitado pelo contador FIM-DO-ERRO";

class RelatorioInconsistencia : public FrameDbFixture {
protected:
    void SetUp() override {
        FrameDbFixture::SetUp();
        AddCompany(1, "Alfa");
        Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
        pdf = (fs::path(Dir()) / "inconsistencias.pdf").string();
    }
    void TearDown() override {
        report::SetPrintHandler({});
        vcl::FreeAndNil(F_ProcessarContabilizacaoInconsistencia);
        FrameDbFixture::TearDown();
    }
    void Add(int id, int dia, const std::string& especie, const std::string& documento,
             const std::string& chave, const std::string& descricao) {
        Db().Execute("INSERT INTO DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO (ID_INCONSISTENCIA_CONTABILIZACAO, "
                     "CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                     "VALUES (:id, 1, :data, :chave, :especie, :documento, :descricao)",
                     {{"id", id},
                      {"data", rtl::Variant::DateTime(rtl::EncodeDate(2024, 3, dia))},
                      {"chave", chave},
                      {"especie", especie},
                      {"documento", documento},
                      {"descricao", descricao}});
    }
    TF_ProcessarContabilizacaoInconsistencia* Abre() {
        vcl::Application->CreateForm(F_ProcessarContabilizacaoInconsistencia);
        F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia->Open();
        return F_ProcessarContabilizacaoInconsistencia;
    }
    std::string pdf;
};

TEST_F(RelatorioInconsistencia, PdfHoldsTitleHeaderAndEveryRow) {
    Add(1, 5, "NFE", "NF 10", "CH-0010", kDescricaoLonga);
    Add(2, 6, "CTE", "CT 77", "CH-0077", "Centro de custo inexistente");
    auto* f = Abre();
    f->Relatorio->DeviceType = "PDFFile";
    f->Relatorio->TextFileName = pdf;
    f->Relatorio->Print();
    const std::string text = PdfText(pdf);
    for (const std::string& s : {std::string("Relação Inconsistências Contabilização"),
                                 std::string("Empresa:"),
                                 std::string("ALFA"),
                                 std::string("Período:"),
                                 f->sPeriodoContabil,
                                 std::string("Espécie"),
                                 std::string("Documento"),
                                 std::string("Descrição"),
                                 std::string("Data"),
                                 std::string("Chave"),
                                 std::string("NFE"),
                                 std::string("NF 10"),
                                 std::string("CH-0010"),
                                 std::string("05/03/2024"),
                                 std::string("CTE"),
                                 std::string("CT 77"),
                                 std::string("CH-0077"),
                                 std::string("06/03/2024"),
                                 std::string("Centro de custo inexistente"),
                                 std::string("Conta contábil sem plano"),
                                 std::string("FIM-DO-ERRO"),
                                 std::string("DURNA - Sistemas Corporativos"),
                                 std::string("Emissão:")})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("Pag\\.:\\s+1"))) << text;
    // The long text wraps and the next row starts below all of it.
    EXPECT_LT(text.find("FIM-DO-ERRO"), text.find("CT 77")) << text;
}

TEST_F(RelatorioInconsistencia, EveryPageRepeatsTheHeaderLines) {
    for (int i = 1; i <= 60; ++i)
        Add(i, 1 + i % 28, "NFE", "NF " + std::to_string(i), "CH-" + std::to_string(i), kDescricaoLonga);
    auto* f = Abre();
    f->Relatorio->DeviceType = "PDFFile";
    f->Relatorio->TextFileName = pdf;
    f->Relatorio->Print();
    const std::string text = PdfText(pdf);
    std::vector<std::string> paginas;
    for (size_t at = 0, ff; at < text.size(); at = ff + 1) {
        ff = text.find('\f', at);
        if (ff == std::string::npos)
            ff = text.size();
        if (text.find_first_not_of(" \n", at) < ff)
            paginas.push_back(text.substr(at, ff - at));
    }
    ASSERT_GT(paginas.size(), 1u) << text;
    for (size_t i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NE(paginas[i].find("Relação Inconsistências Contabilização"), std::string::npos);
        EXPECT_NE(paginas[i].find("ALFA"), std::string::npos);
        EXPECT_NE(paginas[i].find(f->sPeriodoContabil), std::string::npos);
        EXPECT_TRUE(std::regex_search(paginas[i], std::regex("Pag\\.:\\s+" + std::to_string(i + 1))));
    }
    for (const char* s : {"NF 1 ", "NF 60"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
}

TEST_F(RelatorioInconsistencia, PrintButtonSendsTheReportToThePrinter) {
    Add(1, 5, "NFE", "NF 10", "CH-0010", "Conta sem plano");
    int impressoes = 0;
    std::vector<std::string> textos;
    report::SetPrintHandler([&](const report::TPreparedReport& r, const report::TPrintTarget&) {
        ++impressoes;
        for (const auto& page : r.Pages)
            for (const auto& t : page.Texts())
                textos.push_back(t);
    });
    auto* f = Abre();
    f->sEmpresaContabil = "EMPRESA DO TESTE";
    f->Relatorio->DeviceType = "PDFFile";
    ASSERT_TRUE(f->B_Imprime->Enabled());
    f->B_Imprime->Click();
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(f->Relatorio->DeviceType, "Printer");
    for (const std::string& s : {std::string("EMPRESA DO TESTE"), f->sPeriodoContabil, std::string("NF 10"),
                                 std::string("Conta sem plano"), std::string("CH-0010")})
        EXPECT_NE(std::find(textos.begin(), textos.end(), s), textos.end()) << s;
}

} // namespace
