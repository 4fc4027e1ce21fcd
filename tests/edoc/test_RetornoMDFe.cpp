// The MDF-e consult answer read (with the fallback of an answer that is not XML) and the cancellation
// recorded only on status 135.
#include <gtest/gtest.h>

#include "edoc/mdfe/U_RetornoMDFe.h"
#include "hostdb/DemoMDFe.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/NFeTeste.h"

namespace {

constexpr const char* kChaveConsultaMDFe = "35260112111222000130580010000000011000000018";

struct CasoConsultaMDFe {
    const char* resposta;
    const char* situacao;
    const char* protocolo;
    const char* chave;
};

TEST(RetornoMDFe, ConsultAnswers) {
    const std::string outra = "35260112111222000130580010000000021000000026";
    const CasoConsultaMDFe casos[] = {
        // read as XML: the manifest's key from its protocol group
        {"<retConsSitMDFe><cStat>100</cStat><xMotivo>Autorizado</xMotivo><protMDFe><infProt><chMDFe>"
         "35260112111222000130580010000000021000000026</chMDFe><nProt>958260000000001</nProt>"
         "</infProt></protMDFe></retConsSitMDFe>",
         "100", "958260000000001", "35260112111222000130580010000000021000000026"},
        // not XML: the status, protocol and the manifest's own key element
        {"falha <cStat>100</cStat><nProt>958260000000002</nProt><chMDFe>"
         "35260112111222000130580010000000021000000026</chMDFe> <",
         "A", "958260000000002", "35260112111222000130580010000000021000000026"},
        // not XML and no key: the consulted one
        {"falha <cStat>217</cStat><xMotivo>Rejeicao</xMotivo> <", nullptr, "", kChaveConsultaMDFe},
    };
    for (const CasoConsultaMDFe& c : casos) {
        SCOPED_TRACE(c.resposta);
        const TRetornoManager r = lerConsultaMDFe(c.resposta, kChaveConsultaMDFe);
        if (c.situacao) {
            EXPECT_EQ(r.situacao, c.situacao);
        }
        EXPECT_EQ(r.protocolo, c.protocolo);
        EXPECT_EQ(r.chaveAcesso, c.chave);
    }
    EXPECT_EQ(lerConsultaMDFe("falha <cStat>217</cStat><xMotivo>Rejeicao</xMotivo> <", kChaveConsultaMDFe)
                  .descricaoSituacao,
              "Rejeicao");
    EXPECT_THROW(lerConsultaMDFe("sem status <", kChaveConsultaMDFe), std::exception);
}

class CancelamentoMDFeTest : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        nfeteste::Prepara(Db());
        hostdb::FillDemoMDFe(Db());
        Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = 1");
    }
    std::string Campo(const char* coluna) {
        return Value(std::string("SELECT ") + coluna + " FROM DURNA_FIS.MDFE WHERE ID_MDFE = 1").AsString();
    }
};

// 135 records the cancellation; any other status (101 included, which cancels a CT-e) raises the
// authority's message and leaves the manifest as it was.
TEST_F(CancelamentoMDFeTest, OnlyStatus135Cancels) {
    for (const char* codigo : {"101", "573", ""}) {
        SCOPED_TRACE(codigo);
        try {
            validaRetornoCancelamentoMDFe("135260000000009", codigo, "Rejeicao: duplicidade de evento",
                                          "Erro", 1, "20/01/2026 10:00:00");
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Rejeicao: duplicidade de evento");
        }
        EXPECT_EQ(Campo("SITUACAO_MDFE"), "P");
        EXPECT_EQ(Campo("NUMERO_PROTOCOLO_CANCELAMENTO"), "");
    }
    EXPECT_EQ(validaRetornoCancelamentoMDFe("135260000000009", "135", "Evento registrado", "Carga desistida",
                                            1, "20/01/2026 10:00:00"),
              "135");
    EXPECT_EQ(Campo("SITUACAO_MDFE"), "C");
    EXPECT_EQ(Campo("NUMERO_PROTOCOLO_CANCELAMENTO"), "135260000000009");
    EXPECT_EQ(Campo("JUSTIFICATIVA_CANCELAMENTO"), "Carga desistida");
    EXPECT_EQ(Campo("TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), "20/01/2026 10:00:00");
    EXPECT_FALSE(Campo("USUARIO_CANCELAMENTO").empty());
}

} // namespace
