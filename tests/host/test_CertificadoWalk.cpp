// The walk of the README: the demo's stand-alone NF-e opened in the server manager, its certificate
// dialog from the "Certificados" button, and the certificate printed to a text file, page and all, with the
// seal time typed into its time picker.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hostdb/Demo.h"
#include "hostdb/HostDatabase.h"
#include "platform/vcl/FormDump.h"
#include "tests/host/HostRun.h"

TEST_F(HostRun, TheDemoCertificatePrintsToATextFileLineForLine) {
    const std::string db = Dir() + "/certificado.db", saida = Dir() + "/certificado.txt";
    hostdb::HostOptions o = Options();
    o.path = db;
    {
        auto conn = hostdb::CreateDemoDatabase(o);
        conn->Execute("UPDATE DURNA.CONFIG_DURNA SET PORTA_IMPRESSORA_CERTIFICADO = :P", {{"P", saida}});
    }
    const Result r =
        RunHost(Env(), "--database '" + db +
                           "' --company 1 --form TF_eDoc.Certificado --dump --click BtnCertificados"
                           " --set edNumeroLacre=L-445566 --set 'edMeioTransporte=carreta frigorifica'"
                           " --set edPlaca=ABC1D23 --set edHoraLacre=10:30"
                           " --set 'rgTipoDocumento=Certificado Sanitário'"
                           " --click B_Imprime --click B_Sair");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("TF_Rel_Nota_Avulsa_Certificado_Inspecao F_Rel_Nota_Avulsa_Certificado_Inspecao"),
              std::string::npos)
        << r.out;
    std::stringstream texto;
    texto << std::ifstream(saida, std::ios::binary).rdbuf();
    const vcl::TDumpMatch m = vcl::MatchDump(texto.str(), std::string(NOTAS_SOURCE_DIR) +
                                                              "/tests/host/expected/certificado-demo.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}
