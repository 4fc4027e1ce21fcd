// The fiscal helpers against a fresh host database.
#include <gtest/gtest.h>

#include "frame/U_DURNA.h"
#include "frame/U_Funcoes.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Forms.h"
#include "tests/frame/FrameDbFixture.h"

using rtl::Variant;

namespace {

// A key of state 35, March 2026, CNPJ 12345678000195, model 55, series 1, number 12345.
std::string Chave(const std::string& corpo43) {
    return corpo43 + DigitoModulo11(corpo43, 9, false);
}
const std::string kCorpo = "35"
                           "2603"
                           "12345678000195"
                           "55"
                           "001"
                           "000012345"
                           "1"
                           "87654321";

class FiscalTest : public FrameDbFixture {};

TEST(ValidaChaveAcessoTest, KeyAgainstTheNoteData) {
    const rtl::TDateTime marco = rtl::EncodeDate(2026, 3, 10);
    const std::string boa = Chave(kCorpo);
    std::string digitoErrado = boa;
    digitoErrado.back() = digitoErrado.back() == '9' ? '0' : static_cast<char>(digitoErrado.back() + 1);
    const std::string divergencia = std::string(TextosFiscal::kDivergencia) + "\n";
    struct Case {
        std::string chave;
        int uf;
        std::string doc;
        rtl::TDateTime data;
        int modelo, serie, numero;
        std::string alternativo;
        std::string esperado;
    } cases[] = {
        {kCorpo, 35, "12345678000195", marco, 55, 1, 12345, "", "Chave de Acesso deve possuir 44 dígitos\n"},
        {digitoErrado, 35, "12345678000195", marco, 55, 1, 12345, "", "Chave de Acesso Inválida!\n"},
        {boa, 35, "12345678000195", marco, 55, 1, 12345, "", ""},
        {boa, 41, "", marco, 1, 9, 9, "", ""}, // no document: nothing compared
        {boa, 35, "12345678000195", rtl::EncodeDate(2026, 4, 1), 55, 1, 999, "",
         divergencia + "   Mês Inválido\n   Número inválido\n" + TextosFiscal::kCorrija},
        {boa, 35, "99999999000199", marco, 55, 1, 12345, "", ""}, // no alternative: document never checked
        {boa, 35, "99999999000199", marco, 55, 1, 12345, "11111111000111",
         divergencia + "   CNPJ/CPF inválido\n" + TextosFiscal::kCorrija},
        {Chave("35260300345678000195550010000123451"
               "87654321"),
         35, "345678000195", marco, 55, 1, 12345, "11111111000111", ""}, // padded to 14 digits
        {Chave("35260312345678000195558900000123451"
               "87654321"),
         35, "99999999000199", marco, 55, 890, 12345, "11111111000111", ""}, // series 890 to 899: any issuer
        {boa, 41, "12345678000195", rtl::EncodeDate(2025, 3, 1), 65, 2, 12345, "",
         divergencia + "   Estado inválido\n   Ano Inválido\n   Modelo inválido\n   Série inválida\n" +
             TextosFiscal::kCorrija},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaChaveAcesso(c.chave, c.uf, c.doc, c.data, c.modelo, c.serie, c.numero, c.alternativo),
                  c.esperado)
            << c.chave << " / " << c.doc << " / " << c.alternativo;
}

TEST_F(FiscalTest, CSTMonofasicaNeedsTheFlagAndAFinalCode) {
    Db().Execute(
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, TRIBUTACAO_MONOFASICA)"
        " SELECT '061', 1 FROM DUAL UNION ALL SELECT '61', 1 FROM DUAL"
        " UNION ALL SELECT '161', NULL FROM DUAL UNION ALL SELECT '053', 1 FROM DUAL"
        " UNION ALL SELECT '060', 1 FROM DUAL UNION ALL SELECT '0AB', 1 FROM DUAL");
    struct Case {
        const char* codigo;
        bool esperado;
    } cases[] = {{"061", true},  {"053", true},  {"61", false}, {"161", false},
                 {"060", false}, {"0AB", false}, {"002", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CSTMonofasica(c.codigo), c.esperado) << c.codigo;
}

TEST_F(FiscalTest, HabilitaDiferimentoByFlagOrByTheTaxSituation) {
    Db().Execute("INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO)"
                 " SELECT '051', 1 FROM DUAL UNION ALL SELECT '000', 0 FROM DUAL");
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText("SELECT 12.5 ICMS_DIFERIDO FROM DUAL");
    q->SetCachedUpdates(true);
    q->Open();
    q->Edit();
    db::TDataSource ds(nullptr);
    ds.SetDataSet(q.get());
    vcl::TDBEdit edit(nullptr);
    edit.DataSource = &ds;
    edit.DataField = "ICMS_DIFERIDO";
    struct Case {
        const char* codigo;
        int flag;
        bool habilitado;
    } cases[] = {{"051", -1, true}, {"000", -1, false}, {"", -1, false}, {"000", 1, true}, {"051", 0, false}};
    for (const auto& c : cases) {
        q->FieldByName("ICMS_DIFERIDO")->SetAsFloat(12.5);
        HabilitaDiferimento(c.codigo, &edit, c.flag);
        EXPECT_EQ(edit.Enabled(), c.habilitado) << c.codigo << " " << c.flag;
        EXPECT_EQ(edit.Color(), c.habilitado ? vcl::clWhite : vcl::clMenu) << c.codigo;
        EXPECT_DOUBLE_EQ(q->FieldByName("ICMS_DIFERIDO")->AsFloat(), c.habilitado ? 12.5 : 0) << c.codigo;
    }
}

TEST_F(FiscalTest, ValidaRegrasReformaRunsFromTheStartDateAndShowsTheRefusal) {
    const rtl::TDateTime inicio = rtl::EncodeDate(2026, 1, 1);
    // No start date: nothing is checked, even data the procedure would refuse.
    ValidaRegrasReforma("", "1", "1", "", inicio, "1", 0);
    EXPECT_TRUE(ui->Messages().empty());

    SetConfig("INICIO_REFORMA_TRIBUTARIA", "01/01/2026");
    ValidaRegrasReforma("", "1", "1", "", rtl::EncodeDate(2025, 12, 31), "1", 0);
    EXPECT_TRUE(ui->Messages().empty());

    ui->ExpectMessage("UF de destino não informada para o cálculo do IBS/CBS!");
    bool seguiu = false;
    ValidaRegrasReforma("", "1", "1", "", inicio, "1", 0); // the day itself is checked
    seguiu = true;
    EXPECT_TRUE(seguiu);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(ui->Messages().size(), 1u);
    EXPECT_EQ(ui->Messages()[0].Kind, vcl::mtError);
}

TEST_F(FiscalTest, CalculaImpostosReformaReadsTheDatabaseAnswer) {
    Db().Execute("INSERT INTO DURNA_FIS.ALIQUOTA_REFORMA_TRIBUTARIA (ID_ALIQUOTA_REFORMA, CST_IBS_CBS,"
                 " ID_CCLASSTRIB_IBS_CBS, ALIQUOTA_IBS_UF, ALIQUOTA_IBS_MUN, ALIQUOTA_CBS)"
                 " VALUES (1, '000', '000001', 0.1, 0, 0.9)");
    double base = 0, difUf = -1, ibsUf = 0, difMun = -1, ibsMun = 0, difCbs = -1, cbs = 0, ibs = 0;
    double r[12];
    for (double& x : r)
        x = -7;
    std::string classe = "x", cst = "x";
    CalculaImpostosReforma("SP", "1", "1", "5", rtl::EncodeDate(2026, 2, 1), "", "1", 1000, 0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, true, true, true, base, difUf, ibsUf, difMun, ibsMun,
                           difCbs, cbs, ibs, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9],
                           r[10], r[11], classe, cst, true, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(base, 1000);
    EXPECT_DOUBLE_EQ(ibsUf, 1);
    EXPECT_DOUBLE_EQ(cbs, 9);
    EXPECT_DOUBLE_EQ(ibs, 1);
    EXPECT_DOUBLE_EQ(r[0], 0.1);
    EXPECT_DOUBLE_EQ(r[8], 0.9);
    EXPECT_EQ(cst, "000");
    EXPECT_EQ(classe, "000001"); // the empty model went as "55", which the database takes

    // A model the reform does not tax is refused by the database with its own text.
    try {
        CalculaImpostosReforma("SP", "1", "1", "5", rtl::EncodeDate(2026, 2, 1), "", "1", 1000, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, true, true, base, difUf, ibsUf, difMun,
                               ibsMun, difCbs, cbs, ibs, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8],
                               r[9], r[10], r[11], classe, cst, true, "99", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        ADD_FAILURE() << "model 99 accepted";
    } catch (const db::EDatabaseError& e) {
        EXPECT_NE(std::string(e.Message).find("Modelo de documento não tributado pelo IBS/CBS: 99"),
                  std::string::npos);
    }

    // The database's refusal leaves the routine; the outputs hold what step 1 had set.
    Db().Execute("DELETE DURNA_FIS.ALIQUOTA_REFORMA_TRIBUTARIA");
    EXPECT_THROW(CalculaImpostosReforma("SP", "1", "1", "5", rtl::EncodeDate(2026, 2, 1), "", "1", 1000, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, true, true, base, difUf,
                                        ibsUf, difMun, ibsMun, difCbs, cbs, ibs, r[0], r[1], r[2], r[3], r[4],
                                        r[5], r[6], r[7], r[8], r[9], r[10], r[11], classe, cst, true, "55",
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                 db::EDatabaseError);
    EXPECT_EQ(cst, "");
    EXPECT_EQ(classe, "");
    EXPECT_DOUBLE_EQ(r[0], 0);
}

TEST_F(FiscalTest, LookupsOfProductsClientsAndPermissions) {
    Db().ExecuteScript(
        "INSERT INTO DURNA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO, UNIDADE_TRIBUTAVEL)"
        " VALUES (5, '27101259', 'LT');\n"
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, TIPO_MATERIAL, "
        "INDICE_MISTURA)"
        " VALUES (10, 'Diesel', 'LT', 'C', 0.12);\n"
        "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
        "CODIGO_PRODUTO_ANP,"
        " INDICE_MISTURA, ID_CLASSIFICACAO_FISCAL) VALUES (7, 10, 'LT', '820101034', 0.15, 5);\n"
        "INSERT INTO DURNA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC (ID_COMBUSTIVEL, CODIGO_PRODUTO_ANP, ADREM_ICMS,"
        " INICIO_VIGENCIA, FIM_VIGENCIA) VALUES (1, '820101034', 1.12, DATE '2026-01-01', DATE "
        "'2026-06-30');\n"
        "INSERT INTO DURNA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('PR', 'Paraná', 4);\n"
        "INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, UF) VALUES (1, 'Cli', 'PR');\n"
        "INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, UF) VALUES (2, 'Sem UF', NULL);\n");
    EXPECT_EQ(UnidadeTributavelProduto(7), "LT");
    EXPECT_EQ(UnidadeTributavelProduto(8), "");
    EXPECT_EQ(ProdutoTributacaoMonofasica("E", 7), 1);
    EXPECT_EQ(ProdutoTributacaoMonofasica("E", 8), 0);
    double adrem = -1, mistura = -1;
    DadosCombustivelANP(adrem, mistura, 10, rtl::EncodeDateTime(2026, 6, 30, 15, 0, 0, 0));
    EXPECT_DOUBLE_EQ(adrem, 1.12);
    EXPECT_DOUBLE_EQ(mistura, 0.12); // not a product for sale: the material's own
    DadosCombustivelANP(adrem, mistura, 10, rtl::EncodeDate(2026, 7, 1));
    EXPECT_DOUBLE_EQ(adrem, 0);
    EXPECT_DOUBLE_EQ(mistura, 0);
    EXPECT_EQ(RegiaoUFCliente(1), "4");
    EXPECT_EQ(RegiaoUFCliente(2), "");

    Db().Execute(
        "INSERT INTO DURNA_FIN.LIBERACAO_VENCIMENTO_PAGAR VALUES (1, 9, 'T-1', 'ANA', DATE '2026-05-10')");
    EXPECT_EQ(VerificaLiberacaoVencimento("T-1", "ana", 1, 9, rtl::EncodeDate(2026, 5, 10)), 1);
    EXPECT_EQ(VerificaLiberacaoVencimento("T-1", "ana", 9, 1, rtl::EncodeDate(2026, 5, 10)), 0);

    // The session user has no employee row: refused with the warning.
    ui->ExpectMessage("Permissão para Manifestar um CTe");
    EXPECT_THROW(VerificaPermissaoCTe(), rtl::EAbort);
    Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'x', USER)");
    EXPECT_NO_THROW(VerificaPermissaoCTe());
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(FiscalTest, HomologacaoBoletoGoesByTheRow) {
    Db().Execute("INSERT INTO DURNA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE,"
                 " ID_ESPECIE_COBRANCA, HOMOLOGADO) VALUES (1, 3, 2, 0)");
    EXPECT_TRUE(VerificaHomologacaoBoleto("0001-2", true, 3, 2));
    ui->ExpectMessage("para a conta 0001-2, espécie de cobrança 00004 ");
    EXPECT_FALSE(VerificaHomologacaoBoleto("0001-2", true, 3, 4));
    EXPECT_FALSE(VerificaHomologacaoBoleto("0001-2", false, 3, 4));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(ui->Messages().size(), 1u);
    EXPECT_EQ(ui->Messages()[0].Title, TextosFiscal::kTituloAdvertencia);
}

} // namespace
