// A demo NF-e of the company's own as the server manager puts it in a lot: a whole document (issuer,
// recipient, items, totals), against its reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotaDetalheFixture.h"

using rtl::Variant;

namespace {

class LoteDemoTest : public NotaDetalheTest {
protected:
    void SetUp() override {
        NotaDetalheTest::SetUp();
        // The notes of the day the demo is made move with that day; the reference takes an older one.
        hoje = std::floor(rtl::Date());
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 3, 10, 9, 0, 0, 0); });
    }
    void TearDown() override {
        rtl::SetClock(nullptr);
        NotaDetalheTest::TearDown();
    }
    rtl::TDateTime hoje = 0;
};

TEST_F(LoteDemoTest, ANotaPropriaDaDemonstracaoSaiInteiraNoLote) {
    // The first own NF-e of an entry note of company 1 that did not arrive on the demo's day, back in typing.
    const Variant id = Value("SELECT MIN(NF.ID_NOTA_FISCAL) FROM DURNA_NFE.NOTA_FISCAL NF"
                             " JOIN DURNA_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                             " WHERE NF.EMITENTE = 0 AND NF.CODIGO_EMPRESA = 1 AND NE.DATA_ENTRADA < :DESDE",
                             {{"DESDE", Variant::DateTime(hoje - 10)}});
    ASSERT_FALSE(id.IsNull());
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID", {{"ID", id}});
    // The lot's note as the server manager builds it.
    auto dono = std::make_unique<rtl::TComponent>(nullptr);
    auto* api = rtl::NewOwned<TManagerAPI>(dono.get());
    api->codigoEmpresa = 1;
    api->carregarParametros();
    auto* tx2 = rtl::NewOwned<TTX2NFe>(dono.get(), false);
    tx2->Q_Parametros = api->Q_Parametros;
    tx2->lblAmbiente = "Homologação";
    tx2->exibirLog = [](const std::string&, vcl::TColor) {};
    TNFe nota;
    nota.id_nota = static_cast<int32_t>(id.AsInteger(0));
    tx2->gerarTX2NFe(nota);
    std::unique_ptr<rtl::TStringList> linhas(nota.NFe);
    std::string lote = "NumLote=1\n" + linhas->Text();
    lote = rtl::StringReplace(lote, "\r\n", "\n", {rtl::rfReplaceAll});
    for (const char* campo : {"\nCUF_B02=", "\nNATOP_B04=", "\nXNOME_E04=", "\nINCLUIRITEM\n", "\nVNF_W16="})
        EXPECT_NE(lote.find(campo), std::string::npos) << campo << "\n" << lote;
    const Variant total =
        Value("SELECT VALOR_TOTAL FROM DURNA_MAT.NOTA_ENTRADA WHERE ID_NOTA_FISCAL = :ID", {{"ID", id}});
    char vNF[32];
    std::snprintf(vNF, sizeof vNF, "\nVNF_W16=%.2f\n", total.AsFloat(0));
    EXPECT_NE(lote.find(vNF), std::string::npos) << vNF << lote;
    // The lot number comes from the database's sequence; the rest is the note.
    lote = lote.substr(lote.find('\n') + 1);
    auto m = vcl::MatchDump(lote, std::string(NOTAS_SOURCE_DIR) + "/tests/notes/expected/lote_nfe_demo.tx2");
    EXPECT_TRUE(m.Ok) << m.Message;
}

} // namespace
