// The demo database shows every branch of the search: every listed situation, customer returns, own and
// third-party NF-e, restricted categories hidden from a user not listed for them.
#include <gtest/gtest.h>

#include <set>

#include "hostdb/Demo.h"
#include "hostdb/DemoDocumentoImportado.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/DemoNotas.h"
#include "notes/NotasEntradaDetalheSQL.h"
#include "notes/NotasEntradaSQL.h"
#include "platform/rtl/DateUtils.h"
#include "tests/support/HostDbFixture.h"

using rtl::Variant;

namespace {

class DemoNotasTest : public HostDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
};

std::set<std::string> Coluna(db::driver::Connection& conn, const std::string& coluna, int empresa) {
    auto st = conn.Prepare("SELECT DISTINCT " + coluna + " FROM (" + NotasEntradaSQL::PesquisaNotas() + ")");
    st->Bind("CODIGO_EMPRESA", empresa);
    st->Bind("DATA_INICIAL", Variant::DateTime(rtl::EncodeDate(hostdb::kDemoNotasAnoInicial, 1, 1)));
    st->Bind("DATA_FINAL", Variant::DateTime(rtl::EncodeDate(hostdb::kDemoNotasAnoInicial + 3, 12, 31)));
    st->Bind("CHAVE", 0);
    for (const char* p : {"FECHADA", "CANCELADA", "DENEGADA"})
        st->Bind(p, "S");
    std::set<std::string> out;
    while (st->Step())
        out.insert(st->Value(0).AsString());
    return out;
}

TEST_F(DemoNotasTest, CadaRamoDaPesquisaApareceNaDemonstracao) {
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA").AsInteger(),
              hostdb::DemoNotasCount(hostdb::DemoSize{}) +
                  static_cast<long long>(hostdb::DemoNotasVitrine(Db()).size()) +
                  hostdb::kDemoDocumentosImportados);
    EXPECT_EQ(Coluna(Db(), "SITUACAO", 0), (std::set<std::string>{"C", "F", "R"}));
    EXPECT_EQ(Coluna(Db(), "DESC_ORIGEM", 0), (std::set<std::string>{"", "DEVOLUCAO"}));
    EXPECT_EQ(Coluna(Db(), "ORIGEM", 0), (std::set<std::string>{"A", "D", "E", "F", "M", "R"}));
    EXPECT_EQ(Coluna(Db(), "EMITENTE", 0), (std::set<std::string>{"0", "1"}));
    EXPECT_EQ(Coluna(Db(), "CODIGO_EMPRESA", 0), (std::set<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Coluna(Db(), "CODIGO_EMPRESA", 2), (std::set<std::string>{"2"}));
    // NOTAS is listed for category 5, not for 6.
    EXPECT_TRUE(Coluna(Db(), "SEQUENCIAL_CATEGORIA_ENTRADA", 0).count("5"));
    EXPECT_FALSE(Coluna(Db(), "SEQUENCIAL_CATEGORIA_ENTRADA", 0).count("6"));
    EXPECT_GT(Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 6")
                  .AsInteger(),
              0);
    // Closed divergences of cancelled and denied notes, NF-e rows with and without XML, letters, history.
    EXPECT_GT(Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA WHERE DATA_BAIXA_DIVERGENCIA IS NOT NULL"
                    " AND SITUACAO IN ('C', 'R')")
                  .AsInteger(),
              0);
    EXPECT_GT(Value("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ARQUIVO_NFE IS NULL").AsInteger(), 0);
    EXPECT_GT(Value("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL_CCE").AsInteger(), 0);
    EXPECT_GT(Value("SELECT COUNT(*) FROM DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA").AsInteger(), 0);
    // Every stored key is a valid 44-digit access key.
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE LENGTH(CHAVE_ACESSO) <> 44").AsInteger(), 0);
    const std::string chave = Value("SELECT MIN(CHAVE_ACESSO) FROM DURNA_NFE.NOTA_FISCAL").AsString();
    EXPECT_EQ(hostdb::DigitoChaveAcesso(chave.substr(0, 43)), chave[43] - '0');
}

TEST_F(DemoNotasTest, MaisNotasContinuamAsSequencias) {
    const auto antes = Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA").AsInteger();
    hostdb::AddDemoNotas(Db(), 500, 7);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA").AsInteger(), antes + 500);
    EXPECT_EQ(Value("SELECT DURNA_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL").AsInteger(), antes + 501);
}

TEST(ChaveAcessoDemo, DigitoVerificadorDoManual) {
    // The example key of the NF-e manual: 5206043300991100250655012000000780026730161-5.
    EXPECT_EQ(hostdb::DigitoChaveAcesso("5206043300991100250655012000000780026730161"), 5);
}

} // namespace

TEST_F(DemoNotasTest, CadaNotaDeVitrineTemItensDoSeuTipo) {
    const auto vitrine = hostdb::DemoNotasVitrine(Db());
    ASSERT_EQ(vitrine.size(), 13u);
    auto linhas = [&](const char* sql, const char* parametro, long long valor) {
        int n = 0;
        try {
            auto st = Db().Prepare(sql);
            st->Bind(parametro, valor);
            while (st->Step())
                ++n;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << sql;
        }
        return n;
    };
    namespace S = NotasEntradaDetalheSQL;
    for (const auto& v : vitrine) {
        const bool especies = v.descricao.find("espécies") != std::string::npos;
        const bool descritos = v.descricao.find("descritos") != std::string::npos;
        const bool devolucao = v.descricao.find("devolução") != std::string::npos;
        const int itens = especies    ? linhas(S::ItemEspecieNota, "SEQUENCIAL_NOTA_ENTRADA", v.sequencial)
                          : descritos ? linhas(S::ItemNotaServico, "SEQUENCIAL_NOTA_ENTRADA", v.sequencial)
                          : devolucao ? linhas(S::Item_Devolucao, "sequencial_nota_entrada", v.sequencial)
                                      : linhas(S::Item_Entrada, "sequencial_nota_entrada", v.sequencial);
        EXPECT_GT(itens, 0) << v.descricao;
        EXPECT_GT(
            Value("SELECT COUNT(*) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", v.sequencial}})
                .AsInteger(0),
            0)
            << v.descricao;
    }
    EXPECT_EQ(Value("SELECT F.SITUACAO FROM DURNA_NFE.NOTA_FISCAL F JOIN DURNA_MAT.NOTA_ENTRADA N"
                    " ON N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", vitrine[1].sequencial}}),
              rtl::Variant("A"));
}
