// The fingerprint of an account's slip settings: its 58 fields, values that hold the separator, the key
// recorded in homologation and the divergences once homologated.
#include <gtest/gtest.h>

#include "frame/U_DURNA_Textos.h"
#include "slips/window/U_HomologacaoBoleto.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

// The common starting point of the tests. Each call returns a fresh object, so a test can change
// one setting without touching the key it compares against. Account 7, kind 3 and title 501 also
// match the rows and queries of the database tests below.
TDadosChaveHomologacao dados() {
    TDadosChaveHomologacao d;
    d.Titulo = {{"SEQUENCIAL_TITULO_RECEBER", 501}, {"SEQ_CONTA_CORRENTE_DEFAULT", 7},
                {"ID_ESPECIE_COBRANCA", 3},         {"CARTEIRA", "09"},
                {"NOSSO_NUMERO_FIM", 1000},         {"CODIGO_CEDENTE", "1234567"}};
    d.ImprimeComprovanteEntrega = 1;
    d.DescontoAbatimentoBoleto = 0;
    // The line break is there on purpose: the key drops it, as field 42 shows.
    d.Observacao = "Multa de <multa>%.\r\nJuros de <valor mora diaria>.";
    d.PostoAgencia = "07";
    // This value arrives already joined, and its separators do divide fields: 1234 and 5 come out
    // as fields 46 and 47. A separator inside an ordinary value, such as the assignor's name, must
    // not do so.
    d.DadosAgenciaBoleto = "1234|5||||";
    return d;
}

TEST(ChaveHomologacao, FiftyEightFieldsInTheirOrder) {
    // Building and splitting are checked together, so the positions below, counted from 0, hold
    // only if both agree on the separator.
    const std::vector<std::string> campos = SepararChaveHomologacao(montarChaveHomologacaoBoleto(dados()));
    // Stops the test on a wrong count, since the lines below index up to field 54.
    ASSERT_EQ(campos.size(), 58u);
    EXPECT_EQ(campos[8], "09");
    EXPECT_EQ(campos[20], "1234567");
    EXPECT_EQ(campos[24], "7");
    EXPECT_EQ(campos[41], "1");
    EXPECT_EQ(campos[42], "Multa de <multa>%.Juros de <valor mora diaria>.");
    EXPECT_EQ(campos[43], "07");
    EXPECT_EQ(campos[46], "1234");
    EXPECT_EQ(campos[47], "5");
    EXPECT_EQ(campos[52], "0");
    EXPECT_EQ(campos[54], "1000");
    EXPECT_EQ(RotulosChaveHomologacao()[54], "Fim Faixa");
    // Two positions share one label, so a label alone does not always tell which field diverged.
    EXPECT_EQ(RotulosChaveHomologacao()[44], RotulosChaveHomologacao()[50]);
}

TEST(ChaveHomologacao, Divergences) {
    const std::string antiga = montarChaveHomologacaoBoleto(dados());
    struct Caso {
        const char* nome;
        std::function<void(TDadosChaveHomologacao&)> muda;
        std::vector<std::string> campos;
    } casos[] = {
        {"same settings", [](TDadosChaveHomologacao&) {}, {}},
        {"range end",
         [](TDadosChaveHomologacao& d) { d.Titulo.Definir("NOSSO_NUMERO_FIM", 2000); },
         {"Fim Faixa"}},
        {"a separator inside a value",
         [](TDadosChaveHomologacao& d) { d.Titulo.Definir("NOME_CEDENTE", "Durna | Filial"); },
         {"Nome Cedente"}},
        {"a backslash inside a value",
         [](TDadosChaveHomologacao& d) { d.PostoAgencia = "07\\"; },
         {"Posto Agência"}},
        {"line breaks only",
         [](TDadosChaveHomologacao& d) { d.Observacao = "Multa de <multa>%.Juros de <valor mora diaria>."; },
         {}},
    };
    for (const Caso& c : casos) {
        TDadosChaveHomologacao d = dados();
        c.muda(d);
        std::vector<std::string> campos;
        for (const auto& div : CompararChavesHomologacao(antiga, montarChaveHomologacaoBoleto(d)))
            campos.push_back(div.Campo);
        EXPECT_EQ(campos, c.campos) << c.nome;
    }
    // With different field counts the fields are not compared one by one; a single divergence
    // reports the sizes. The values are the count less one: 58 fields give 57, and an empty key
    // gives -1.
    const auto r = CompararChavesHomologacao("", antiga);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Campo, kDivergenciaQuantidade);
    EXPECT_EQ(r[0].ValorAntigo, "-1");
    EXPECT_EQ(r[0].ValorNovo, "57");
}

// Runs the check against the database. Every test starts with one divergence already stored for
// title 999, so counts over the whole table include it.
class HomologacaoConta : public FrameDbFixture {
protected:
    void SetUp() override {
        FrameDbFixture::SetUp();
        // A divergence of another title of the same account must survive this title's check.
        Db().Execute(
            "INSERT INTO DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, "
            "ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO) "
            "VALUES (7, 3, 999, 'Carteira', '09', '17')");
    }
    // The arguments are pasted in as SQL text: NULL stays a bare word, and a key must bring its
    // own quotes. The row is for account 7 and kind 3, the pair that dados() carries.
    void homologacao(const std::string& homologado, const std::string& chave,
                     const std::string& versao = "NULL") {
        Db().Execute(
            "INSERT INTO DURNA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE, "
            "ID_ESPECIE_COBRANCA, HOMOLOGADO, CHAVE_BOLETO, VERSAO_CHAVE_BOLETO) VALUES (1, 7, 3, " +
            homologado + ", " + chave + ", " + versao + ")");
    }
    // Reads title 501 only, which leaves out the seeded row, and sorts so that the lists compare
    // in a fixed order.
    std::vector<std::string> divergencias() {
        return Rows(Db(), "SELECT CAMPO_ALTERADO FROM DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO "
                          "WHERE SEQUENCIAL_TITULO_RECEBER = 501 ORDER BY CAMPO_ALTERADO");
    }
    double contar(const std::string& sql) { return Value(sql).AsFloat(); }
};

TEST_F(HomologacaoConta, WithoutAHomologationRowNothingIsRecorded) {
    EXPECT_EQ(validarHomologacaoBoleto(dados()), THomologacaoSituacao::SemHomologacao);
    EXPECT_FALSE(existemDivergenciasHomologacao(7, 3, 501));
    EXPECT_EQ(contar("SELECT COUNT(1) FROM DURNA_FIN.HISTORICO_HOMOLOGACAO"), 0);
    // The one row left is the seeded divergence of title 999.
    EXPECT_EQ(contar("SELECT COUNT(1) FROM DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"), 1);
}

TEST_F(HomologacaoConta, InHomologationTheKeyIsRecordedWithItsHistory) {
    // A null HOMOLOGADO counts as still in homologation. The check then writes 0 and version 1
    // into this same row, along with the key.
    homologacao("NULL", "NULL");
    ui->ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!");
    EXPECT_EQ(validarHomologacaoBoleto(dados()), THomologacaoSituacao::EmHomologacao);
    EXPECT_EQ(Value("SELECT HOMOLOGADO FROM DURNA_FIN.HOMOLOGACAO_BOLETO").AsString(), "0");
    EXPECT_EQ(Value("SELECT VERSAO_CHAVE_BOLETO FROM DURNA_FIN.HOMOLOGACAO_BOLETO").AsString(), "1");
    // The key is stored scrambled; "D" turns it back into the plain text, which must equal a newly
    // built key.
    EXPECT_EQ(
        EmbaralhaTexto("D", Value("SELECT CHAVE_BOLETO FROM DURNA_FIN.HOMOLOGACAO_BOLETO").AsString(), ""),
        montarChaveHomologacaoBoleto(dados()));
    EXPECT_FALSE(Value("SELECT USUARIO_CHAVE_BOLETO FROM DURNA_FIN.HOMOLOGACAO_BOLETO").AsString().empty());
    EXPECT_EQ(contar("SELECT COUNT(1) FROM DURNA_FIN.HISTORICO_HOMOLOGACAO WHERE TIPO = 'B' "
                     "AND SEQUENCIAL_TITULO_RECEBER = 501"),
              1);
}

TEST_F(HomologacaoConta, HomologatedAccountRecordsOnlyItsOwnDivergences) {
    // Stores the key scrambled with "E", the form in which the check itself records it, so
    // unchanged settings must compare as equal.
    homologacao("1", "'" + EmbaralhaTexto("E", montarChaveHomologacaoBoleto(dados()), "") + "'", "1");
    EXPECT_EQ(validarHomologacaoBoleto(dados()), THomologacaoSituacao::Homologada);
    EXPECT_FALSE(existemDivergenciasHomologacao(7, 3, 501));

    TDadosChaveHomologacao d = dados();
    d.Titulo.Definir("NOSSO_NUMERO_FIM", 2000);
    validarHomologacaoBoleto(d);
    EXPECT_EQ(divergencias(), std::vector<std::string>{"Fim Faixa"});
    EXPECT_TRUE(existemDivergenciasHomologacao(7, 3, 501));
    // The second run with the same change must leave one row, not two: a check replaces the
    // title's earlier divergences instead of adding to them.
    validarHomologacaoBoleto(d);
    EXPECT_EQ(divergencias(), std::vector<std::string>{"Fim Faixa"});
    // That replacement must be limited to the title being checked, so the row of title 999 is
    // still there.
    EXPECT_EQ(contar("SELECT COUNT(1) FROM DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE "
                     "SEQUENCIAL_TITULO_RECEBER = 999"),
              1);
}

TEST_F(HomologacaoConta, AHomologatedAccountWithoutAKeyReportsTheFieldCount) {
    // A null key is treated like an empty one, so the comparison ends in the single count
    // divergence and in the message announced below.
    homologacao("1", "NULL", "1");
    ui->ExpectMessage("Houve Alteração na quantidade de registro que compõem a chave de homologação!");
    validarHomologacaoBoleto(dados());
    EXPECT_EQ(divergencias(), std::vector<std::string>{kDivergenciaQuantidade});
}

TEST_F(HomologacaoConta, ALaterLayoutVersionIsNotCompared) {
    // Differs from the test above only in the version, 2 instead of 1. The null key would
    // otherwise yield a count divergence, so the empty list proves that the comparison was
    // skipped.
    homologacao("1", "NULL", "2");
    EXPECT_EQ(validarHomologacaoBoleto(dados()), THomologacaoSituacao::Homologada);
    EXPECT_TRUE(divergencias().empty());
}

} // namespace
