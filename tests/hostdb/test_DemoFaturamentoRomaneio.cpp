// The demo load list whose send runs the follow-ups of an invoicing: what each of them finds in it.
#include <gtest/gtest.h>

#include "hostdb/Demo.h"
#include "hostdb/DemoFaturamentoRomaneio.h"
#include "tests/support/HostDbFixture.h"

namespace {

class DemoFaturamentoRomaneio : public HostDbFixture {
protected:
    void SetUp() override {
        HostDbFixture::SetUp();
        hostdb::FillDemo(Db());
    }
    int64_t Count(const std::string& sql) { return Value(sql).AsInteger(); }
};

// Twelve typed notes of company 1, each with its order and outgoing note for the Supplier Pay customer and
// the e-mailing carrier; the package takes every one of them.
TEST_F(DemoFaturamentoRomaneio, CadaNotaPassaPeloSupplierPay) {
    const auto notas =
        Rows(Db(), "SELECT NF.ID_NOTA_FISCAL FROM DURNA_NFE.NOTA_FISCAL NF"
                   " JOIN DURNA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                   " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
                   " JOIN DURNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
                   " JOIN DURNA_VEN.TRANSPORTADORA T"
                   " ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA"
                   " WHERE P.SEQUENCIAL_ROMANEIO = 73600 AND NF.CODIGO_EMPRESA = 1 AND NF.SITUACAO = 'D'"
                   " AND CL.FORMA_ANALISE_CREDITO = 2 AND T.ENVIAR_EMAIL_TRANSPORTADORA = 1"
                   " AND LENGTH(NF.CHAVE_ACESSO) = 44 ORDER BY 1");
    ASSERT_EQ(notas.size(), 12u);
    for (const std::string& nota : notas)
        for (const char* passo : {"REVALIDARPREAUTORIZACAO", "ENVIARFATURAMENTO", "SOLICITARBOLETOS"})
            EXPECT_NO_THROW(Db().Execute(std::string("BEGIN DURNA_VEN.PKG_SUPPLIER_PAY.") + passo +
                                             "(p_id_nota_fiscal => :N); END;",
                                         {{"N", rtl::Variant(std::stoll(nota))}}))
                << nota << " " << passo;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA_VEN.SUPPLIER_PAY_CHAMADA"), 36);
    // The carrier's template and its two addresses.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA_VEN.TRANSPORTADORA T"
                    " JOIN DURNA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = T.ID_AUTO_TEXTO"
                    " JOIN DURNA_VEN.ENTIDADE_EMAIL EM ON EM.ID_ENTIDADE = T.ID_ENTIDADE"
                    " WHERE T.SEQUENCIAL_TRANSPORTADORA = 73600"),
              2);
}

// The receivables go through the slip service's account; the numbered one keeps its number, the others
// take the account's next ones.
TEST_F(DemoFaturamentoRomaneio, TitulosDaContaPlugBoleto) {
    EXPECT_EQ(Rows(Db(), "SELECT TC.SEQUENCIAL_TITULO_RECEBER || ' ' || NVL(TC.NUMERO_TITULO_BANCO, '-')"
                         " FROM DURNA_FIN.TITULO_RECEBER TC"
                         " JOIN DURNA_FIN.PARAMETROS_COBRANCA PC"
                         " ON PC.ID_ESPECIE_COBRANCA = TC.ID_ESPECIE_COBRANCA"
                         " AND PC.SEQUENCIAL_CONTA_CORRENTE = TC.SEQUENCIAL_CONTA_CORRENTE"
                         " AND PC.TIPO_COBRANCA_CONTA = 'P'"
                         " JOIN DURNA_FIN.CONTA_CORRENTE CC"
                         " ON CC.SEQUENCIAL_CONTA_CORRENTE = TC.SEQUENCIAL_CONTA_CORRENTE"
                         " WHERE CC.ID_CONTA_PLUGBOLETO IS NOT NULL ORDER BY 1"),
              (std::vector<std::string>{"73601 7360001", "73602 -", "73603 ."}));
    for (int titulo : {73601, 73602, 73603})
        Db().Execute(
            "BEGIN DURNA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(p_sequencial_titulo_receber => :T); END;",
            {{"T", titulo}});
    EXPECT_EQ(Rows(Db(), "SELECT NUMERO_TITULO_BANCO FROM DURNA_FIN.TITULO_RECEBER"
                         " WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 73601 AND 73603 ORDER BY 1"),
              (std::vector<std::string>{"1", "2", "7360001"}));
}

} // namespace
