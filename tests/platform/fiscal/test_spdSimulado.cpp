// The walks' stand-in authority behind the MDF-e component: a sent manifest is authorised and its XML left
// in the component's folder, the consult tells what the events did, the DAMDFE is exported or printed on
// the print service's PDF device as a page naming the manifest, and every call is recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fiscal/spdSimulado.h"
#include "platform/print/Printing.h"
#include "tests/support/TextoPdf.h"

namespace {

// A file that can't be opened gives an empty string rather than an exception, so a missing file
// shows up as a failed find in the caller.
std::string Le(const std::string& arquivo) {
    std::ifstream in(arquivo);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FornecedorSimulado, AutorizaEncerraECancelaPelaChave) {
    const std::string pasta = testing::TempDir() + "fiscal-simulado";
    // The temporary folder outlives the run, and an old record or XML left there could satisfy the
    // searches below.
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta + "/xml");
    const std::string registro = pasta + "/registro.txt";
    // The supplier is a temporary destroyed at the end of this statement, so the component must go
    // on working without it.
    auto mdfe = fiscal::FornecedorSimulado(registro, fiscal::FornecedorFiscal()).CriaMDFe();
    mdfe->DiretorioXmlDestinatario = pasta + "/xml";
    const std::string chave = "31260146541866000100580010000000011000000010";
    const std::string outra = "31260146541866000100580010000000021000000026";

    // This consult has to come before the send: it pins the answer for a key with no events yet,
    // 217, which turns into 100 once the manifest is authorised.
    EXPECT_NE(mdfe->ConsultarMDFe(chave).find("<cStat>217</cStat>"), std::string::npos);
    const std::string xml =
        mdfe->ConverterTx2ParaXml("Formato=tx2\nincluirenviMDFe\nID_3=MDFe" + chave + "\n");
    const std::string envio = mdfe->EnviarMDFeSincrono(mdfe->AssinarMDFe(xml));
    EXPECT_NE(envio.find("<cStat>100</cStat>"), std::string::npos);
    EXPECT_NE(envio.find("<chMDFe>" + chave + "</chMDFe>"), std::string::npos);
    EXPECT_NE(Le(pasta + "/xml/" + chave + "-mdfe.xml").find("<mdfeProc"), std::string::npos);
    EXPECT_NE(mdfe->ConsultarMDFe(chave).find("<cStat>100</cStat>"), std::string::npos);

    // The event's own reply carries 135, while the consult that follows reports the closed state
    // as 132.
    EXPECT_NE(mdfe->EncerrarMDFe(chave, "1", "", 1, "", "31", "3170206", "-03:00", "").find("<cStat>135"),
              std::string::npos);
    EXPECT_NE(mdfe->ConsultarMDFe(chave).find("<cStat>132</cStat>"), std::string::npos);
    // The second key was never sent, yet its cancellation is still remembered; using another key
    // keeps it apart from the first one's closure.
    mdfe->CancelarMDFe(outra, "2", "Justificativa", "", 1, "-03:00");
    EXPECT_NE(mdfe->ConsultarMDFe(outra).find("<cStat>135</cStat>"), std::string::npos);

    const std::string linhas = Le(registro);
    // The newline in the searched text makes the key the end of its line.
    EXPECT_NE(linhas.find("TspdMDFe.EnviarMDFeSincrono " + chave + "\n"), std::string::npos);
    EXPECT_NE(linhas.find("TspdMDFe.EncerrarMDFe " + chave + "\n"), std::string::npos);
    EXPECT_NE(linhas.find("TspdMDFe.CancelarMDFe " + outra + "\n"), std::string::npos);
}

TEST(FornecedorSimulado, DamdfeExportadoEImpressoNoDispositivoPdf) {
    const std::string pasta = testing::TempDir() + "fiscal-simulado-damdfe";
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta + "/pdf");
    print::SetPdfFolder(pasta + "/pdf");
    auto mdfe = fiscal::FornecedorSimulado(pasta + "/registro.txt", fiscal::FornecedorFiscal()).CriaMDFe();
    const std::string chave = "31260146541866000100580010000000011000000010";
    const std::string xml = "<mdfeProc><MDFe><infMDFe Id=\"MDFe" + chave + "\"/></MDFe></mdfeProc>";

    // The export goes beside the pdf folder, not into it, so the count below sees the printed file
    // alone.
    mdfe->ExportarMDFe(xml, pasta + "/exportado.pdf");
    EXPECT_NE(testpdf::TextoPdf(pasta + "/exportado.pdf").find("Chave de acesso " + chave),
              std::string::npos);

    mdfe->ImprimirMDFe(xml, "", "");
    std::vector<std::filesystem::path> impressos;
    for (const auto& e : std::filesystem::directory_iterator(pasta + "/pdf"))
        impressos.push_back(e.path());
    // This precedes the ASSERT because a failing ASSERT returns from the test at once and would
    // leave the folder set for later tests.
    print::SetPdfFolder("");
    ASSERT_EQ(impressos.size(), 1u);
    // With start position 0, rfind can match only at the beginning, so a result of 0 means the
    // name starts with DAMDFE.
    EXPECT_EQ(impressos[0].filename().string().rfind("DAMDFE", 0), 0u) << impressos[0];
    const std::string texto = testpdf::TextoPdf(impressos[0].string());
    EXPECT_NE(texto.find("DAMDFE"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Chave de acesso " + chave), std::string::npos) << texto;
}

} // namespace
