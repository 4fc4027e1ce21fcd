// The bank register's lookups and the copy of a bar-code type, on the host database.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "hostdb/Demo.h"
#include "hostdb/DemoBancos.h"
#include "payables/BancoSQL.h"
#include "payables/CodBarBoleto.h"
#include "platform/db/DBTables.h"
#include "tests/support/HostDbFixture.h"

using rtl::Variant;

class BancoSQLTest : public HostDbFixture {
protected:
    void SetUp() override {
        HostDbFixture::SetUp();
        owner_ = std::make_unique<rtl::TComponent>(nullptr);
        database_ = rtl::NewOwned<db::TDatabase>(owner_.get());
        database_->SetDatabaseName("Data_Base");
        database_->LoginPrompt = false;
        database_->SetHandle(Db().Handle());
        copia_ = rtl::NewOwned<db::TQuery>(owner_.get());
        copia_->SetDatabaseName("Data_Base");
        copia_->SQL().SetText(BancoSQL::CopiaTipoCodBar());
        for (
            const char* sql : {
                "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil')",
                "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Bradesco')",
                "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'Itaú')",
                "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (756, 'Sicoob')",
                "INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA)"
                " VALUES (1, 1, 237, 100)",
                "INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA)"
                " VALUES (2, 2, 1, 200)",
                "INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA)"
                " VALUES (3, 3, 341, 300)",
                "INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA)"
                " VALUES (4, 4, 756, 400)",
                // 237's account 10 is homologated; its correspondent is 341's account 30. 1's account 20
                // names 756's account 40 as correspondent but is not homologated.
                "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, "
                "ID_AGENCIA,"
                " SEQUENCIAL_AGENCIA, NUMERO_CONTA, SEQ_CONTA_CORRESPONDENTE) VALUES (10, 10, 1, 1, '10', "
                "30)",
                "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, "
                "ID_AGENCIA,"
                " SEQUENCIAL_AGENCIA, NUMERO_CONTA, SEQ_CONTA_CORRESPONDENTE) VALUES (20, 20, 2, 2, '20', "
                "40)",
                "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, "
                "ID_AGENCIA,"
                " SEQUENCIAL_AGENCIA, NUMERO_CONTA) VALUES (30, 30, 3, 3, '30')",
                "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, "
                "ID_AGENCIA,"
                " SEQUENCIAL_AGENCIA, NUMERO_CONTA) VALUES (40, 40, 4, 4, '40')",
                "INSERT INTO DURNA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE,"
                " ID_ESPECIE_COBRANCA) VALUES (1, 10, 1)",
                // Bank 1: a default type 5 with bar-code rows of orders 1, 2 and 5 and a typed-line row.
                "INSERT INTO DURNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,"
                " CODIGO_BARRA_PADRAO) VALUES (5, 1, 'Padrão', 1)",
                "INSERT INTO DURNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,"
                " CODIGO_BARRA_PADRAO) VALUES (6, 1, 'Outro', 0)",
                "INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (101, 5, 1, 0, 1, 'CODIGO_BANCO_MODALIDADE', "
                "'B', "
                "1, 3)",
                "INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (102, 5, 1, 0, 2, 'VALOR', 'V', 10, 10)",
                "INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (103, 5, 1, 0, 5, 'VALOR', 'V', 20, 2)",
                "INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (104, 5, 1, 1, 1, 'VALOR', 'V', 38, 10)",
            })
            Db().Execute(sql);
    }
    void TearDown() override {
        owner_.reset();
        HostDbFixture::TearDown();
    }

    std::unique_ptr<rtl::TComponent> owner_;
    db::TDatabase* database_ = nullptr;
    db::TQuery* copia_ = nullptr;
};

TEST_F(BancoSQLTest, HomologationLocksTheBankAndItsCorrespondent) {
    EXPECT_TRUE(BancoPossuiHomologacao(237));
    EXPECT_TRUE(BancoPossuiHomologacao(341));
    EXPECT_FALSE(BancoPossuiHomologacao(1));
    EXPECT_FALSE(BancoPossuiHomologacao(756));
    EXPECT_FALSE(BancoPossuiHomologacao(999));
}

TEST_F(BancoSQLTest, DefaultTypeAndNextOrder) {
    EXPECT_FALSE(ExisteTipoPadrao(1, 5)); // the default itself may be saved again
    EXPECT_TRUE(ExisteTipoPadrao(1, 6));
    EXPECT_TRUE(ExisteTipoPadrao(1, 0));
    EXPECT_FALSE(ExisteTipoPadrao(237, 0));
    EXPECT_EQ(ProximaOrdemConfigBoleto(5, 0), 6);
    EXPECT_EQ(ProximaOrdemConfigBoleto(5, 1), 2);
    EXPECT_EQ(ProximaOrdemConfigBoleto(6, 0), 1);
}

TEST_F(BancoSQLTest, LayoutColumnsComeFromTheDataDictionary) {
    EXPECT_TRUE(CampoConfigBoletoValido("VALOR"));
    EXPECT_TRUE(CampoConfigBoletoValido("MODALIDADE_PAGAMENTO"));
    EXPECT_FALSE(CampoConfigBoletoValido("NAO_EXISTE"));
    EXPECT_FALSE(CampoConfigBoletoValido("VALOR' OR '1'='1"));
    EXPECT_FALSE(CampoConfigBoletoValido(""));
    // The row's keys and its paying bank are columns, but no layout may write them.
    EXPECT_FALSE(CampoConfigBoletoValido("ID_TITULO_PAGAR_MODALIDADE"));
    EXPECT_FALSE(CampoConfigBoletoValido("SEQUENCIAL_TITULO_PAGAR"));
    EXPECT_FALSE(CampoConfigBoletoValido("CODIGO_BANCO_MODALIDADE"));

    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(BancoSQL::ColunasModalidade());
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsString(), "ID_TITULO_PAGAR_MODALIDADE");
    EXPECT_GE(q->RecordCount(), 6);
}

TEST_F(BancoSQLTest, CopiesATypeWithItsLayoutInOneTransaction) {
    const Variant antes = Value("SELECT COUNT(1) FROM DURNA_FIN.CONFIG_BOLETO");
    // To another bank, then to the same bank: new, non-default types with the same rows.
    CopiaTipoCodBar(*copia_, 5, 237);
    CopiaTipoCodBar(*copia_, 5, 1);
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(Rows(Db(), "SELECT CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO FROM DURNA_FIN.TIPO_CODBAR"
                         " WHERE ID_TIPO_CODBAR NOT IN (5, 6) ORDER BY ID_TIPO_CODBAR"),
              (std::vector<std::string>{"237\tPadrão\t", "1\tPadrão\t"}));
    EXPECT_EQ(
        Rows(Db(),
             "SELECT C.CODIGO_BANCO, C.TIPO, C.ORDEM, C.NOME_CAMPO, C.POSICAO, C.TAMANHO"
             " FROM DURNA_FIN.CONFIG_BOLETO C JOIN DURNA_FIN.TIPO_CODBAR T"
             " ON T.ID_TIPO_CODBAR = C.ID_TIPO_CODBAR WHERE T.CODIGO_BANCO = 237 ORDER BY C.TIPO, C.ORDEM"),
        (std::vector<std::string>{"237\t0\t1\tCODIGO_BANCO_MODALIDADE\t1\t3", "237\t0\t2\tVALOR\t10\t10",
                                  "237\t0\t5\tVALOR\t20\t2", "237\t1\t1\tVALOR\t38\t10"}));
    EXPECT_EQ(
        Value("SELECT COUNT(DISTINCT SEQUENCIAL_CONFIG_BOLETO) FROM DURNA_FIN.CONFIG_BOLETO").AsInteger(0),
        antes.AsInteger(0) + 8);
    // The bank's default stays its own.
    EXPECT_FALSE(ExisteTipoPadrao(1, 5));

    // A missing source copies nothing.
    CopiaTipoCodBar(*copia_, 99, 237);
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA_FIN.TIPO_CODBAR").AsInteger(0), 4);

    // A failure halfway (the second copied row meets a key already taken) leaves neither the type
    // nor any row.
    Db().Execute("INSERT INTO DURNA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, TIPO, ORDEM)"
                 " VALUES (DURNA_FIN.SQ_CONFIG_BOLETO.CURRVAL + 2, 6, 0, 1)");
    EXPECT_THROW(CopiaTipoCodBar(*copia_, 5, 237), rtl::Exception);
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA_FIN.TIPO_CODBAR").AsInteger(0), 4);
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA_FIN.CONFIG_BOLETO").AsInteger(0), antes.AsInteger(0) + 9);
}

TEST_F(BancoSQLTest, TheBankStatementsStoreTheFirstRemittanceNumberAsOne) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(BancoSQL::AtualizaBanco());
    for (int i = 0; i < q->Params().Count(); ++i)
        q->Params()[i].SetValue(Variant());
    q->ParamByName("CODIGO_BANCO").SetAsFloat(238);
    q->ParamByName("NOME").SetAsString("Bradesco S.A.");
    q->ParamByName("OLD_CODIGO_BANCO").SetAsFloat(237);
    q->ExecSQL();
    EXPECT_EQ(Rows(Db(), "SELECT CODIGO_BANCO, NOME, NUMERO_INICIAL_REMESSA_PAGFOR FROM DURNA_FIN.BANCO"
                         " WHERE CODIGO_BANCO = 238"),
              (std::vector<std::string>{"238\tBradesco S.A.\t1"}));
    q->SQL().SetText(BancoSQL::Banco());
    q->Open();
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(q->Fields()[0]->AsString(), "1");
    EXPECT_NE(q->FindField("NOME_CONTA_CORRENTE"), nullptr);
}

namespace {

// The layout of a type's rows of one kind, as the slip page reads it.
std::vector<TCampoLayoutBoleto> Layout(db::driver::Connection& conn, const Variant& tipoCodBar, int tipo) {
    std::vector<TCampoLayoutBoleto> layout;
    auto q = conn.Prepare("SELECT NOME_CAMPO, POSICAO, TAMANHO FROM DURNA_FIN.V_CONFIG_BOLETO"
                          " WHERE ID_TIPO_CODBAR = :T AND TIPO = :K ORDER BY ORDEM");
    q->Bind("T", tipoCodBar);
    q->Bind("K", tipo);
    while (q->Step()) {
        const std::string nome = q->Value(0).AsString();
        layout.push_back({nome, static_cast<int>(q->Value(1).AsInteger()),
                          static_cast<int>(q->Value(2).AsInteger()), nome != "CAMPO_LIVRE"});
    }
    return layout;
}

} // namespace

TEST_F(HostDbFixture, DemoBanksCutTheStandardSlipCodes) {
    hostdb::FillDemo(Db(), hostdb::DemoSize::Scaled(1));
    // Every paying bank has exactly one default type, with its bar-code and typed-line layouts.
    EXPECT_EQ(Rows(Db(),
                   "SELECT COUNT(*) FROM DURNA_FIN.BANCO B WHERE REMESSA_PAGAMENTO_ELETRONICO = 1 AND 1 <>"
                   " (SELECT COUNT(*) FROM DURNA_FIN.TIPO_CODBAR T WHERE T.CODIGO_BANCO = B.CODIGO_BANCO"
                   " AND T.CODIGO_BARRA_PADRAO = 1)"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(Rows(Db(), "SELECT DISTINCT DESCRICAO_TIPO FROM DURNA_FIN.V_CONFIG_BOLETO ORDER BY 1"),
              (std::vector<std::string>{"Código de Barra", "Linha Digitável"}));
    // Banco do Brasil's sample slip, by bar code and by typed line: the same pieces.
    const Variant tipo = Value("SELECT ID_TIPO_CODBAR FROM DURNA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 1"
                               " AND CODIGO_BARRA_PADRAO = 1");
    const TCorteBoleto barra =
        CortaCodigoBoleto("00193373700000001000500940144816060680935031", Layout(Db(), tipo, 0));
    const TCorteBoleto linha =
        CortaCodigoBoleto("00190500954014481606906809350314337370000000100", Layout(Db(), tipo, 1));
    ASSERT_EQ(barra.Mensagem, "");
    ASSERT_EQ(linha.Mensagem, "");
    auto valores = [](const TCorteBoleto& c) {
        std::map<std::string, std::string> m;
        for (const auto& [nome, valor] : c.Valores)
            m[nome] = valor.AsString();
        return m;
    };
    EXPECT_EQ(valores(barra), valores(linha));
    EXPECT_EQ(valores(barra).at("CAMPO_LIVRE"), "0500940144816060680935031");
    EXPECT_EQ(valores(barra).at("CODIGO_BANCO_FORNECEDOR"), "1");
    EXPECT_EQ(valores(barra).at("FATOR_VENCIMENTO"), "3737");
    EXPECT_DOUBLE_EQ(barra.Valores.at(4).second.AsFloat(), 1.00);
    // One bank's slips are homologated (another's are still being homologated).
    EXPECT_EQ(Rows(Db(),
                   "SELECT DISTINCT A.CODIGO_BANCO FROM DURNA_FIN.HOMOLOGACAO_BOLETO H JOIN"
                   " DURNA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = H.SEQUENCIAL_CONTA_CORRENTE"
                   " JOIN DURNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA WHERE "
                   "H.HOMOLOGADO = 1"),
              std::vector<std::string>{std::to_string(hostdb::kBancoHomologado)});
}
