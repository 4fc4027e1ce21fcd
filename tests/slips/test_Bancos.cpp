// The rules of the 34 banks, one case table: each row is a title filled as the slip window fills it,
// with the check digit, free field, bar code and typed line it must give. Rows marked "manual" are the
// examples of the bank's published collection manual; the others were worked by hand from the rules.
#include <gtest/gtest.h>

#include <map>

#include "platform/rtl/DateUtils.h"
#include "slips/gbCobranca.h"

namespace {

// Account, beneficiary and title fields as text, in the order the rows of kCasos give them. Text
// keeps leading zeros, as in 0057 or 005507, and lets a row carry blanks: the agreement of bank
// 745 has one at each end, and its free field holds just the nine digits between them.
struct Conta {
    // All of these are strings filled by position, so a value put one place off still compiles and
    // shows up only as a wrong digit or bar code. A new member belongs at the end; anywhere else,
    // every row has to shift with it. DJUL is filled only by the unregistered 399 row, PARC only
    // by the 756 rows and EMP only by the 653 row.
    std::string AG, DAG, POSTO, CONTA, DCONTA, CORR, AGCORR, TCONTR, CONTR, DCONTR, CED, DCED, CONV, EMP,
        CART, NN, DJUL, PARC;
};

// One row: first the inputs, which preencher copies into a title, then the four results that
// CadaBancoDaTabela compares. Due date and amount are missing here because they are the same for
// the whole table. A bank may have several rows, one for each form of its rules.
struct Caso {
    std::string banco;
    Conta c;
    // True only in the second 104 row. There the beneficiary 1234567 fills the first seven places
    // of the free field by itself; in the other 104 row the six digits 005507 and their check
    // digit 7 fill the same places.
    bool cedente7;
    // registrada is 0 only in the last 399 row and the last 748 row; in the 748 rows the free
    // field then starts with 3 instead of 1. tipoImpressao is 1 only in the 336 row.
    int registrada, tipoImpressao;
    // digito is text because it is not always one digit: banks 094 and 208 give P, and bank 021
    // gives the two digits 69. campoLivre repeats the last 25 digits of codigoBarra, so both must
    // be changed together when a row is edited.
    std::string digito, campoLivre, codigoBarra, linhaDigitavel;
};

// Due 2026-01-15 (factor 1327), 1,234.56.
const std::vector<Caso> kCasos = {
    // The free field of the bank's published sample slip 00193.37370... (six-digit agreement).
    {"001",
     {"1606", "", "", "", "", "", "", "", "", "", "06809350", "", "500940", "", "31", "05009401448", "", ""},
     false,
     1,
     0,
     "1",
     "0500940144816060680935031",
     "00194132700001234560500940144816060680935031",
     "00190.50095 40144.816069 06809.350314 4 13270000123456"},
    {"001",
     {"1234", "", "", "", "", "", "", "", "", "", "1", "", "1234567", "", "18", "1234567000000001", "", ""},
     false,
     1,
     0,
     "1",
     "0000000123456700000000118",
     "00191132700001234560000000123456700000000118",
     "00190.00009 00123.456709 00000.001180 1 13270000123456"},
    {"004",
     {"0016", "", "", "0001234", "5", "", "", "", "", "", "", "", "", "", "21", "1234567", "", ""},
     false,
     1,
     0,
     "9",
     "0016000123451234567921000",
     "00496132700001234560016000123451234567921000",
     "00490.01605 00123.451239 45679.210000 6 13270000123456"},
    // The worked case of the rules: number 25, account and digit 1234567890, key digits 78.
    {"021",
     {"", "", "", "123456789", "0", "", "", "", "", "", "", "", "", "", "11", "25", "", ""},
     false,
     1,
     0,
     "69",
     "0000002501234567890402178",
     "02193132700001234560000002501234567890402178",
     "02190.00007 02501.234567 78904.021785 3 13270000123456"},
    // Manual: PSK 0282033, title number 566612457800 with check digit 2, portfolio 102.
    {"033",
     {"", "", "", "", "", "", "", "", "", "", "0282033", "", "", "", "102", "566612457800", "", ""},
     false,
     1,
     0,
     "2",
     "9028203356661245780020102",
     "03394132700001234569028203356661245780020102",
     "03399.02827 03356.661243 57800.201022 4 13270000123456"},
    {"033",
     {"", "", "", "", "", "", "", "", "", "", "1234567", "", "", "", "101", "1234567", "", ""},
     false,
     1,
     0,
     "9",
     "9123456700000123456790101",
     "03391132700001234569123456700000123456790101",
     "03399.12347 56700.000120 34567.901011 1 13270000123456"},
    {"094",
     {"", "", "", "", "", "", "", "", "", "", "123456789012", "", "", "", "01", "12345", "", ""},
     false,
     1,
     0,
     "P",
     "1234567890120000012345013",
     "09499132700001234561234567890120000012345013",
     "09491.23459 67890.120008 00123.450132 9 13270000123456"},
    {"104",
     {"", "", "", "", "", "", "", "", "", "", "005507", "7", "", "", "", "14000000000000001", "", ""},
     false,
     1,
     0,
     "4",
     "0055077000100040000000018",
     "10493132700001234560055077000100040000000018",
     "10490.05505 77000.100048 00000.000182 3 13270000123456"},
    {"104",
     {"", "", "", "", "", "", "", "", "", "", "1234567", "", "", "", "", "24000000000000123", "", ""},
     true,
     1,
     0,
     "0",
     "1234567000200040000001235",
     "10494132700001234561234567000200040000001235",
     "10491.23456 67000.200047 00000.012351 4 13270000123456"},
    {"133",
     {"3069", "", "", "84725", "", "", "", "", "", "", "", "", "", "", "09", "123", "", ""},
     false,
     1,
     0,
     "9",
     "3069090000000012300847250",
     "13394132700001234563069090000000012300847250",
     "13393.06902 90000.000019 23008.472500 4 13270000123456"},
    {"208",
     {"1234", "", "", "12345", "", "", "", "", "", "", "", "", "", "", "09", "2", "", ""},
     false,
     1,
     0,
     "P",
     "1234090000000000200123450",
     "20898132700001234561234090000000000200123450",
     "20891.23406 90000.000001 02001.234505 8 13270000123456"},
    {"212",
     {"0001", "", "", "", "", "", "", "", "", "", "", "", "1234567", "", "112", "9876543", "", ""},
     false,
     1,
     0,
     "3",
     "0001112123456700098765433",
     "21295132700001234560001112123456700098765433",
     "21290.00119 12123.456704 00987.654332 5 13270000123456"},
    {"224",
     {"0001", "", "", "", "", "", "", "", "", "", "", "", "1234567", "", "112", "1", "", ""},
     false,
     1,
     0,
     "0",
     "0001112123456700000000010",
     "22496132700001234560001112123456700000000010",
     "22490.00114 12123.456704 00000.000109 6 13270000123456"},
    // Manual: portfolio 19, title number 00000000002, check digit 8.
    {"237",
     {"1234", "", "", "12345", "", "", "", "", "", "", "", "", "", "", "19", "2", "", ""},
     false,
     1,
     0,
     "8",
     "1234190000000000200123450",
     "23796132700001234561234190000000000200123450",
     "23791.23413 90000.000001 02001.234505 6 13270000123456"},
    {"237",
     {"1234", "", "", "12345", "", "320", "56", "", "", "", "", "", "", "", "09", "7", "", ""},
     false,
     1,
     0,
     "6",
     "1234090000000000700123450",
     "23792132700001234561234090000000000700123450",
     "23791.23405 90000.000001 07001.234504 2 13270000123456"},
    {"237",
     {"1234", "", "", "12345", "", "707", "", "", "", "", "7654321", "", "", "", "09", "7", "", ""},
     false,
     1,
     0,
     "0",
     "1234090000000000776543210",
     "23793132700001234561234090000000000776543210",
     "23791.23405 90000.000001 07765.432104 3 13270000123456"},
    {"246",
     {"0001", "", "", "", "", "", "", "", "", "", "", "", "7654321", "", "110", "42", "", ""},
     false,
     1,
     0,
     "8",
     "0001110765432100000000428",
     "24694132700001234560001110765432100000000428",
     "24690.00117 10765.432108 00000.004283 4 13270000123456"},
    {"274",
     {"0001", "", "", "99", "", "", "", "", "", "", "", "", "", "", "01", "55", "", ""},
     false,
     1,
     0,
     "1",
     "0001010000000005500000990",
     "27494132700001234560001010000000005500000990",
     "27490.00101 10000.000009 55000.009906 4 13270000123456"},
    {"275",
     {"1234", "", "", "7654321", "1", "", "", "", "", "", "", "", "", "", "", "123456", "", ""},
     false,
     1,
     0,
     "9",
     "1234765432110000000123456",
     "27598132700001234561234765432110000000123456",
     "27591.23470 65432.110008 00001.234566 8 13270000123456"},
    {"329",
     {"0001", "", "", "1234567", "", "", "", "", "", "", "", "", "", "", "02", "98765", "", ""},
     false,
     1,
     0,
     "1",
     "0001020000009876512345670",
     "32997132700001234560001020000009876512345670",
     "32990.00103 20000.009876 65123.456702 7 13270000123456"},
    {"336",
     {"", "", "", "", "", "", "", "", "", "", "000123456789", "", "", "", "10", "321", "", ""},
     false,
     1,
     1,
     "6",
     "0001234567890000000321104",
     "33691132700001234560001234567890000000321104",
     "33690.00124 34567.890008 00003.211042 1 13270000123456"},
    // The worked case of the rules: branch 0057, account 12345, portfolio 109, number 8.
    {"341",
     {"0057", "", "", "12345", "", "", "", "", "", "", "", "", "", "", "109", "8", "", ""},
     false,
     1,
     0,
     "1",
     "1090000000810057123457000",
     "34191132700001234561090000000810057123457000",
     "34191.09008 00000.810051 71234.570001 1 13270000123456"},
    // Manual: 0057/12345, portfolio 110, number 12345678, check digit 8; branch and account digit 7.
    {"341",
     {"0057", "", "", "12345", "", "", "", "", "", "", "", "", "", "", "110", "12345678", "", ""},
     false,
     1,
     0,
     "8",
     "1101234567880057123457000",
     "34197132700001234561101234567880057123457000",
     "34191.10121 34567.880058 71234.570001 7 13270000123456"},
    {"347",
     {"0123", "", "", "", "", "", "", "", "", "", "1234567", "", "", "", "20", "456789", "", ""},
     false,
     1,
     0,
     "0",
     "0123123456770000000456789",
     "34799132700001234560123123456770000000456789",
     "34790.12316 23456.770009 00004.567897 9 13270000123456"},
    {"356",
     {"1234", "", "", "7654321", "", "", "", "", "", "", "", "", "", "", "", "123456", "", ""},
     false,
     1,
     0,
     "9",
     "1234765432190000000123456",
     "35697132700001234561234765432190000000123456",
     "35691.23478 65432.190000 00001.234566 7 13270000123456"},
    {"399",
     {"0123", "", "", "12345", "67", "", "", "", "", "", "", "", "", "", "", "1234567890", "", ""},
     false,
     1,
     0,
     "3",
     "1234567890301231234567001",
     "39998132700001234561234567890301231234567001",
     "39991.23452 67890.301236 12345.670017 8 13270000123456"},
    {"399",
     {"0123", "", "", "123456", "7", "637", "", "", "", "", "", "", "", "", "", "42", "", ""},
     false,
     1,
     0,
     "6",
     "0000000042601231234567001",
     "39996132700001234560000000042601231234567001",
     "39990.00007 00042.601237 12345.670017 6 13270000123456"},
    {"399",
     {"", "", "", "", "", "", "", "", "", "", "1234567", "", "", "", "", "123456789", "0156", ""},
     false,
     0,
     0,
     "7",
     "1234567000000012345601562",
     "39997132700001234561234567000000012345601562",
     "39991.23452 67000.000017 23456.015629 7 13270000123456"},
    {"409",
     {"0123", "4", "", "", "", "", "", "", "", "", "", "", "", "", "", "1234567", "", ""},
     false,
     1,
     0,
     "9",
     "0426011501234000123456792",
     "40993132700001234560426011501234000123456792",
     "40990.42600 11501.234006 01234.567921 3 13270000123456"},
    {"422",
     {"01234", "", "", "12345678", "", "", "", "", "", "", "", "9", "", "", "", "12345678", "", ""},
     false,
     1,
     0,
     "9",
     "7012341234567891234567892",
     "42295132700001234567012341234567891234567892",
     "42297.01232 41234.567893 12345.678929 5 13270000123456"},
    {"453",
     {"0123", "", "", "", "", "", "", "01", "1234567", "8", "", "", "", "", "", "7654321", "", ""},
     false,
     1,
     0,
     "9",
     "0123011234567876543219000",
     "45398132700001234560123011234567876543219000",
     "45390.12304 11234.567870 65432.190000 8 13270000123456"},
    {"457",
     {"0001", "", "", "1", "", "", "", "", "", "", "", "", "", "", "01", "1", "", ""},
     false,
     1,
     0,
     "2",
     "0001010000000000100000010",
     "45792132700001234560001010000000000100000010",
     "45790.00102 10000.000009 01000.000107 2 13270000123456"},
    {"479",
     {"", "", "", "", "", "", "", "", "", "", "123456789", "", "", "", "", "12345678", "", ""},
     false,
     1,
     0,
     "9",
     "1234567890000001234567898",
     "47991132700001234561234567890000001234567898",
     "47991.23452 67890.000002 12345.678986 1 13270000123456"},
    {"594",
     {"0002", "", "", "", "", "", "", "", "", "", "", "", "0000001", "", "121", "100", "", ""},
     false,
     1,
     0,
     "0",
     "0002121000000100000001000",
     "59499132700001234560002121000000100000001000",
     "59490.00219 21000.000105 00000.010009 9 13270000123456"},
    {"604",
     {"0003", "", "", "", "", "", "", "", "", "", "", "", "7777777", "", "001", "200", "", ""},
     false,
     1,
     0,
     "1",
     "0003001777777700000002001",
     "60491132700001234560003001777777700000002001",
     "60490.00307 01777.777705 00000.020016 1 13270000123456"},
    {"637",
     {"0004", "", "", "", "", "", "", "", "", "", "", "", "1234000", "", "009", "300", "", ""},
     false,
     1,
     0,
     "1",
     "0004009123400000000003001",
     "63792132700001234560004009123400000000003001",
     "63790.00406 09123.400005 00000.030015 2 13270000123456"},
    {"643",
     {"0005", "", "", "", "", "", "", "", "", "", "", "", "9990001", "", "022", "400", "", ""},
     false,
     1,
     0,
     "1",
     "0005022999000100000004001",
     "64393132700001234560005022999000100000004001",
     "64390.00503 22999.000106 00000.040014 3 13270000123456"},
    {"653",
     {"", "", "", "", "", "", "", "", "", "", "", "", "", "87654321", "", "12345678", "", ""},
     false,
     1,
     0,
     "2",
     "3000012345678876543210000",
     "65392132700001234563000012345678876543210000",
     "65393.00001 12345.678879 65432.100009 2 13270000123456"},
    {"707",
     {"0006", "", "", "", "", "", "", "", "", "", "", "", "0101010", "", "033", "500", "", ""},
     false,
     1,
     0,
     "4",
     "0006033010101000000005004",
     "70793132700001234560006033010101000000005004",
     "70790.00605 33010.101005 00000.050047 3 13270000123456"},
    {"745",
     {"", "", "", "", "", "", "", "", "", "", "", "", " 123456789 ", "", "112", "12345678901", "", ""},
     false,
     1,
     0,
     "0",
     "3112123456789123456789010",
     "74591132700001234563112123456789123456789010",
     "74593.11218 23456.789124 34567.890107 1 13270000123456"},
    {"748",
     {"0710", "", "23", "", "", "", "", "", "", "", "12345", "", "", "", "1", "24100001", "", ""},
     false,
     1,
     0,
     "7",
     "1124100001707102312345105",
     "74891132700001234561124100001707102312345105",
     "74891.12412 00001.707108 23123.451058 1 13270000123456"},
    {"748",
     {"0710", "", "23", "54321", "", "", "", "", "", "", "00000", "", "", "", "3", "24100002", "", ""},
     false,
     0,
     0,
     "7",
     "3324100002707102354321109",
     "74897132700001234563324100002707102354321109",
     "74893.32416 00002.707107 23543.211090 7 13270000123456"},
    // Instalment 1 is written 100, as the rules give it.
    {"756",
     {"3069", "", "", "", "", "", "", "", "", "", "225", "1", "", "", "1", "3", "", "1"},
     false,
     1,
     0,
     "4",
     "1306901000225100000034100",
     "75694132700001234561306901000225100000034100",
     "75691.30698 01000.225100 00000.341008 4 13270000123456"},
    {"756",
     {"4321", "", "", "", "", "", "", "", "", "", "000012345", "6", "", "", "1", "77", "", "12"},
     false,
     1,
     0,
     "7",
     "1432101012345600000777120",
     "75697132700001234561432101012345600000777120",
     "75691.43212 01012.345607 00007.771207 7 13270000123456"},

};

// Overwrites each field that a row can give, with empty strings too, so nothing set on the title
// earlier shows through. It also sets the common due date and amount; a test that needs other
// values must assign them after this call.
void preencher(TgbTitulo& t, const Caso& k) {
    // A reference to the title's own account, so the assignments below change the title and not a
    // copy.
    auto& conta = *t.Cedente->ContaBancaria;
    conta.Banco->SetCodigo(k.banco);
    conta.CodigoAgencia = k.c.AG;
    conta.DigitoAgencia = k.c.DAG;
    conta.PostoAgencia = k.c.POSTO;
    conta.NumeroConta = k.c.CONTA;
    conta.DigitoConta = k.c.DCONTA;
    conta.BancoCorrespondente = k.c.CORR;
    conta.CodigoAgenciaCorrespondente = k.c.AGCORR;
    conta.TipoContrato = k.c.TCONTR;
    conta.NumeroContrato = k.c.CONTR;
    conta.DigitoContrato = k.c.DCONTR;
    t.Cedente->CodigoCedente = k.c.CED;
    t.Cedente->DigitoCodigoCedente = k.c.DCED;
    t.Cedente->CodigoConvenio = k.c.CONV;
    t.Cedente->CodigoEmpresaBanco = k.c.EMP;
    t.Cedente->Cedente7posicoes = k.cedente7;
    t.Carteira = k.c.CART;
    t.NossoNumero = k.c.NN;
    t.DataJuliana = k.c.DJUL;
    t.Parcela = k.c.PARC;
    t.CobrancaRegistrada = k.registrada;
    t.TipoImpressaoBoleto = k.tipoImpressao;
    // The due date enters the bar code as a four-digit day count that restarted at 1000 on 22
    // February 2025. 15 January 2026 is 327 days later, hence the 1327 in each row.
    t.DataVencimento = rtl::EncodeDate(2026, 1, 15);
    // Written in cents over ten digits: 0000123456.
    t.ValorDocumento = 1234.56;
}

class BancosTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The tests reach the banks by code or by class
    // name, such as TgbBanco399, so the registration has to come before them.
    static void SetUpTestSuite() { RegisterSlips(); }
};

} // namespace

// Walks the whole table with nonfatal checks, so one wrong row does not hide the others.
TEST_F(BancosTest, CadaBancoDaTabela) {
    std::map<std::string, int> cobertos;
    for (const Caso& k : kCasos) {
        // Adds bank and title number to each failure message; without it, rows of the same bank
        // could not be told apart.
        SCOPED_TRACE(k.banco + " NN " + k.c.NN);
        // A new title for each row, so a result cannot depend on the row before it.
        TgbTitulo t(nullptr);
        preencher(t, k);
        EXPECT_EQ(t.DigitoNossoNumero(), k.digito);
        auto barras = t.CodigoBarra();
        // The 44 digits of the first row split into bank 001, currency 9, check digit 4, factor
        // 1327, amount 0000123456 and the 25 digits of the free field.
        EXPECT_EQ(barras->Codigo, k.codigoBarra);
        // The free field starts after 3 + 1 + 1 + 4 + 10 = 19 digits. Comparing it separately
        // shows whether a wrong bar code comes from the bank's own rule or from the part common to
        // all banks.
        EXPECT_EQ(barras->Codigo.substr(19), k.campoLivre);
        // The typed line cuts the free field into 5, 10 and 10 digits, each group closed by its
        // own check digit. In the first row 0019 and 05009 are weighted 2, 1, 2 and so on; 18
        // counts as 1 + 8, the sum is 25, and 5 is missing to the next ten: 00190.50095.
        EXPECT_EQ(barras->LinhaDigitavel(), k.linhaDigitavel);
        // Only the keys matter: the map counts distinct banks, so the three rows of 237 count
        // once.
        ++cobertos[k.banco];
    }
    // Fails when a bank loses its last row, which the loop alone would not notice.
    EXPECT_EQ(cobertos.size(), 34u);
}

// Published slips rebuilt through the title: the 44 digits and their typed line.
TEST_F(BancosTest, SlipsPublicados) {
    // A table row lends its account and title fields; date, amount and the two expected texts come
    // from the published slip. The results stored in base are not compared here, since another
    // date and amount also change the general check digit.
    struct Publicado {
        Caso base;
        rtl::TDateTime vencimento;
        double valor;
        std::string codigo, linha;
    };
    // The rows are taken by index, 0 for bank 001 and 4 for the first 033 row, so a row inserted
    // above them in kCasos changes what is tested. These dates lie before the restart of the day
    // count and are counted from 7 October 1997: 31 December 2007 gives 3737 and 15 May 2003 gives
    // 2046.
    const std::vector<Publicado> publicados = {
        // Banco do Brasil's sample slip.
        {kCasos[0], rtl::EncodeDate(2007, 12, 31), 1.00, "00193373700000001000500940144816060680935031",
         "00190.50095 40144.816069 06809.350314 3 37370000000100"},
        // Santander's manual: due 2003-05-15, 273.71, general digit 6.
        {kCasos[4], rtl::EncodeDate(2003, 5, 15), 273.71, "03396204600000273719028203356661245780020102",
         "03399.02827 03356.661243 57800.201022 6 20460000027371"},
    };
    for (const auto& p : publicados) {
        TgbTitulo t(nullptr);
        preencher(t, p.base);
        // Has to follow preencher, which puts the table's own date and amount into the title.
        t.DataVencimento = p.vencimento;
        t.ValorDocumento = p.valor;
        auto barras = t.CodigoBarra();
        EXPECT_EQ(barras->Codigo, p.codigo);
        EXPECT_EQ(barras->LinhaDigitavel(), p.linha);
    }
}

// Checks name, check digit and file handling of each bank. The three kinds of answer to a file
// request are told apart by the enum: an exception that names the bank, a plain false, or files of
// the bank's own.
TEST_F(BancosTest, NomesDigitosEArquivos) {
    enum Arquivos { raise, falso, arquivos };
    struct Banco {
        std::string codigo, nome, digito;
        Arquivos arquivos;
        // The code that the error message shows, which for bank 275 is 356. It stays empty for
        // banks outside the raise group, because only that branch reads it.
        std::string codigoMensagem;
    };
    const std::vector<Banco> bancos = {
        {"001", "Banco do Brasil SA", "9", raise, "001"},
        {"004", "BANCO DO NORDESTE", "3", raise, "004"},
        {"021", "BANESTES", "3", raise, "021"},
        {"033", "Santander", "7", raise, "033"},
        {"094", "Banco FINAXIS", "9", falso, ""},
        {"104", "Caixa Econ. Federal", "0", arquivos, ""},
        {"133", "CRESOL", "3", falso, ""},
        {"208", "BTG Pactual", "9", falso, ""},
        {"212", " Banco Original S/A", "7", raise, "212"},
        {"224", "BANCO FIBRA", "0", falso, ""},
        {"237", "BRADESCO S.A.", "2", falso, ""},
        {"246", "ABC do Brasil", "1", raise, "246"},
        {"274", "Banco BMP", "7", falso, ""},
        {"275", "Banco Real S.A.", "5", raise, "356"},
        {"329", "QI SCD", "8", falso, ""},
        {"336", "C6 BANK", "0", falso, ""},
        {"341", "Banco Itaú S.A.", "7", arquivos, ""},
        {"347", "SUDAMERIS", "6", raise, "347"},
        {"356", "Banco Real ABN AMRO", "5", raise, "356"},
        {"399", "HSBC", "9", raise, "399"},
        {"409", "UNIBANCO", "0", raise, "409"},
        {"422", "Banco Safra", "7", raise, "422"},
        {"453", "BANCO RURAL", "7", raise, "453"},
        {"457", "UY3", "0", falso, ""},
        {"479", "Bank Boston", "0", raise, "479"},
        {"594", "ASA SCD.", "0", raise, "594"},
        {"604", "BANCO INDUSTRIAL DO BRASIL", "1", raise, "604"},
        {"637", "Banco Sofisa S.A.", "8", raise, "637"},
        {"643", "Banco Pine S/A", "2", raise, "643"},
        {"653", "Banco Indusval S. A. - Voiter", "0", arquivos, ""},
        {"707", "DAYCOVAL", "2", falso, ""},
        {"745", "CITIBANK", "5", raise, "745"},
        {"748", "SICREDI", "0", falso, ""},
        {"756", "SICOOB", "0", falso, ""},
    };
    // Stops the test when a bank is missing from or added to the list, before the loop runs.
    ASSERT_EQ(bancos.size(), 34u);
    for (const auto& b : bancos) {
        SCOPED_TRACE(b.codigo);
        TgbBanco banco;
        banco.SetCodigo(b.codigo);
        EXPECT_EQ(banco.Nome(), b.nome);
        EXPECT_EQ(banco.Digito(), b.digito);
        // Stays null for the raise and falso groups, which must give their answer without a
        // component. The third group creates a real one.
        TgbCobranca* cobranca = nullptr;
        auto linhas = std::make_unique<rtl::TStringList>();
        rtl::TStringList* remessa = linhas.get();
        switch (b.arquivos) {
        case raise: {
            // For 347 and 604 the error on reading a return also speaks of a remittance file; the
            // expected text follows that.
            const bool leituraComoRemessa = b.codigo == "347" || b.codigo == "604";
            // Bank 275 gives "356 - Banco Real S.A.": the code of the message with the bank's own
            // name. The name of 212 begins with a blank, so two blanks follow its dash.
            const std::string sufixo = b.codigoMensagem + " - " + b.nome;
            try {
                GerarRemessaBanco(b.codigo, cobranca, remessa);
                // Reached only when nothing was thrown. It records the failure and goes on, so the
                // reading below is still tested.
                ADD_FAILURE() << "no error";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.Message, "Geração de arquivo remessa não está disponível para o banco " + sufixo);
            }
            try {
                LerRetornoBanco(b.codigo, cobranca, remessa);
                ADD_FAILURE() << "no error";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.Message, std::string(leituraComoRemessa ? "Processamento de arquivo remessa"
                                                                    : "Processamento de arquivo retorno") +
                                         " não está disponível para o banco " + sufixo);
            }
            break;
        }
        case falso:
            // False is the whole answer here: an exception would end the test instead of being
            // compared.
            EXPECT_FALSE(GerarRemessaBanco(b.codigo, cobranca, remessa));
            EXPECT_FALSE(LerRetornoBanco(b.codigo, cobranca, remessa));
            break;
        case arquivos: {
            // The bank's own files (their layouts are tested with the files); an empty return is refused.
            TgbCobranca componente(nullptr);
            // The call is given a pointer variable, as in the other branches, so the local
            // component gets one of its own.
            TgbCobranca* c = &componente;
            try {
                // For 104, 341 and 653 the list is still empty, and that must be refused with the
                // same message, whichever bank reads it.
                LerRetornoBanco(b.codigo, c, remessa);
                ADD_FAILURE() << "no error";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.Message, "O retorno está vazio. Não há dados para processar");
            }
            break;
        }
        }
        // Holds for all three groups: neither a refusal nor an exception may leave lines behind in
        // the caller's list.
        EXPECT_EQ(linhas->Count(), 0);
    }
}

TEST_F(BancosTest, RegrasDaTabelaDeCasosEspeciais) {
    // Builds a title with only bank, due date and amount. Each block below adds just the fields
    // its rule reads; everything else keeps the value the title was created with.
    auto titulo = [](const std::string& banco) {
        auto t = std::make_unique<TgbTitulo>(nullptr);
        t->Cedente->ContaBancaria->Banco->SetCodigo(banco);
        t->DataVencimento = rtl::EncodeDate(2026, 1, 15);
        t->ValorDocumento = 10;
        return t;
    };
    // 237 without correspondent, portfolio 09: numbers 2, 7 and 3.
    for (auto [nn, dv] : {std::pair{"2", "P"}, {"7", "0"}, {"3", "8"}}) {
        auto t = titulo("237");
        t->Carteira = "09";
        t->NossoNumero = nn;
        // The number is padded to eleven digits after the portfolio and weighted 2 to 7 from the
        // right, where 09 adds 63. Number 2 gives 67, remainder 1, written as P; number 7 gives
        // 77, remainder 0, digit 0; number 3 gives 69, remainder 3, digit 8.
        EXPECT_EQ(t->DigitoNossoNumero(), dv) << nn;
    }
    // 001 with a seven-character agreement ignores branch and beneficiary; otherwise the agreement.
    {
        auto a = titulo("001");
        a->Cedente->CodigoConvenio = "1234567";
        a->NossoNumero = "99";
        a->Carteira = "18";
        auto b = titulo("001");
        b->Cedente->CodigoConvenio = "1234567";
        b->NossoNumero = "99";
        b->Carteira = "18";
        b->Cedente->ContaBancaria->CodigoAgencia = "4321";
        b->Cedente->CodigoCedente = "555";
        // Only b has a branch and a beneficiary, so equal bar codes show that neither is read with
        // a seven-character agreement.
        EXPECT_EQ(a->CodigoBarra()->Codigo, b->CodigoBarra()->Codigo);
        a->Cedente->CodigoConvenio = "123456";
        b->Cedente->CodigoConvenio = "654321";
        // With six characters the free field starts with the title number over eleven digits, so
        // 99 becomes 00000000099 and the agreement is not put in front of it.
        EXPECT_EQ(a->CodigoBarra()->Codigo.substr(19, 11), "00000000099");
        // Now the branch and beneficiary of b count, while a still has none.
        EXPECT_NE(a->CodigoBarra()->Codigo, b->CodigoBarra()->Codigo);
        a->Cedente->ContaBancaria->CodigoAgencia = "4321";
        a->Cedente->CodigoCedente = "555";
        // The agreements still differ, 123456 against 654321. Once branch and beneficiary match,
        // the bar codes do too, so the agreement has no part in them.
        EXPECT_EQ(a->CodigoBarra()->Codigo, b->CodigoBarra()->Codigo);
    }
    // 033: 8 to 12 characters use the 12-digit form, up to 7 the 7-digit form after five zeros.
    {
        auto t = titulo("033");
        t->NossoNumero = "12345678";
        // Position 27 lies behind the 19 common digits, the leading 9 and the seven digits of the
        // beneficiary. Twelve digits of title number follow, then its check digit.
        EXPECT_EQ(t->CodigoBarra()->Codigo.substr(27, 12), "000012345678");
        t->NossoNumero = "1234567";
        EXPECT_EQ(t->CodigoBarra()->Codigo.substr(27, 12), "000001234567");
    }
    // 399 unregistered with a number of three characters or fewer: thirteen zeros.
    {
        auto t = titulo("399");
        t->CobrancaRegistrada = 0;
        t->Cedente->CodigoCedente = "1234567";
        t->NossoNumero = "123";
        t->DataJuliana = "0156";
        // The table's unregistered 399 row shows why: 123456789 appears there as 0000000123456,
        // without its last three characters. Of 123 nothing is left, so the thirteen places hold
        // zeros. With 7 + 13 + 4 + 1 characters the field still has its 25.
        EXPECT_EQ(t->CodigoBarra()->Codigo.substr(19), "1234567" + std::string(13, '0') + "0156" + "2");
    }
    // 756: instalment 12 ends the free field with 120.
    {
        auto t = titulo("756");
        t->Parcela = "12";
        // The last three of the 44 digits. The instalment is filled with zeros on the right, so 12
        // gives 120 and 1 gives 100.
        EXPECT_EQ(t->CodigoBarra()->Codigo.substr(41), "120");
    }
}

// With correspondent 422 the year of the running clock becomes part of the free field and of the
// check digit, so the same title gives different results in different years.
TEST_F(BancosTest, Correspondente422DependeDoAnoCorrente) {
    auto emAno = [](int ano) {
        // Fixes the program's clock at 1 June of the wanted year, which makes the result
        // independent of the day the test runs.
        rtl::SetClock([ano] { return rtl::EncodeDate(ano, 6, 1); });
        TgbTitulo t(nullptr);
        t.Cedente->ContaBancaria->Banco->SetCodigo("237");
        t.Cedente->ContaBancaria->BancoCorrespondente = "422";
        t.Cedente->ContaBancaria->CodigoAgencia = "1234";
        t.Cedente->ContaBancaria->NumeroConta = "7654321";
        t.Carteira = "09";
        t.NossoNumero = "12345678";
        // The due date stays in 2026 for both runs, so a difference between them can come only
        // from the clock.
        t.DataVencimento = rtl::EncodeDate(2026, 1, 15);
        t.ValorDocumento = 10;
        // Both values must be taken while the clock is still fixed; after the reset they would
        // follow the real year.
        auto r = std::pair{t.DigitoNossoNumero(), t.CodigoBarra()->Codigo.substr(19)};
        // The clock is shared with the other tests, so it is given back before the result is
        // returned.
        rtl::SetClock(nullptr);
        return r;
    };
    // By hand: A11(12345678, 9) = 9 (remainder 2); 2026: 09 26 12345678 9 leaves remainder 4, digit 7;
    // 2027: 09 27 12345678 9 leaves remainder 9, digit 2.
    const auto a = emAno(2026);
    // Only the year's last digit changes, from 6 to 7. It has weight 5, so the sum goes from 279
    // to 284 and the remainder from 4 to 9.
    const auto b = emAno(2027);
    // Branch, portfolio, two-digit year, title number, the digit of that number, account and a
    // closing zero: 4 + 2 + 2 + 8 + 1 + 7 + 1 = 25 digits.
    EXPECT_EQ(a.second, "1234"
                        "09"
                        "26"
                        "12345678"
                        "9"
                        "7654321"
                        "0");
    // The 9 after the title number stays the same, because the year does not enter that digit; it
    // enters only the one that DigitoNossoNumero returns.
    EXPECT_EQ(b.second, "1234"
                        "09"
                        "27"
                        "12345678"
                        "9"
                        "7654321"
                        "0");
    EXPECT_EQ(a.first, "7");
    EXPECT_EQ(b.first, "2");
}

// The key is a side effect of CodigoBarra, which is why the test calls it without using its result
// and then reads the field on the title.
TEST_F(BancosTest, ChaveASBACE) {
    TgbTitulo t(nullptr);
    preencher(t, kCasos[3]); // bank 021
    t.CodigoBarra();
    // The same 25 digits as the free field of the row: number 00000025, account 01234567890, then
    // 4, the bank code 021 and the key digits 78.
    EXPECT_EQ(t.ChaveASBACE, "0000002501234567890402178");
    // A failed bar code keeps it; another bank's clears it.
    t.Cedente->ContaBancaria->Banco->SetCodigo("999");
    // 999 is none of the 34 banks, so no bar code can be made for it.
    EXPECT_THROW(t.CodigoBarra(), rtl::Exception);
    EXPECT_EQ(t.ChaveASBACE, "0000002501234567890402178");
    t.Cedente->ContaBancaria->Banco->SetCodigo("341");
    t.CodigoBarra();
    EXPECT_EQ(t.ChaveASBACE, "");
}

TEST_F(BancosTest, Banco229ComMensagemDe237) {
    TgbTitulo t(nullptr);
    t.Cedente->ContaBancaria->Banco->SetCodigo("229");
    t.DataVencimento = rtl::EncodeDate(2026, 1, 15);
    // The plus sign turns each lambda into a function pointer. Both then have the same type, which
    // the braced list needs in order to be looped over.
    for (auto chamada :
         {+[](TgbTitulo& x) { x.CodigoBarra(); }, +[](TgbTitulo& x) { x.DigitoNossoNumero(); }}) {
        try {
            chamada(t);
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            // Bar code and check digit are refused with the same text, and the code in it is 237
            // although the title is set to 229.
            EXPECT_EQ(e.Message, "Os boletos para o banco 237 não estão disponíveis");
        }
    }
}

TEST_F(BancosTest, Hsbc637ComDigitoDeContaDeOutroTamanho) {
    TgbTitulo t(nullptr);
    preencher(t, kCasos[26]); // 399 with correspondent 637
    // Guards the index: if the rows of kCasos move, the test stops here instead of checking
    // another rule.
    ASSERT_EQ(t.Cedente->ContaBancaria->BancoCorrespondente, "637");
    // In the table, account and account digit share seven places of this free field: 12345 with
    // 67, or 123456 with 7.
    t.Cedente->ContaBancaria->DigitoConta = "123";
    // The free field would have 26 characters: no bar code is made.
    EXPECT_THROW(t.CodigoBarra(), rtl::Exception);
    t.Cedente->ContaBancaria->DigitoConta = "12";
    // A digit of two characters is accepted: 19 common digits and a free field of 25 make 44.
    EXPECT_EQ(t.CodigoBarra()->Codigo.size(), 44u);
}

// Reaches the calculation by class and method name, without using the class's type, so renaming
// either one breaks callers of this kind without a compile error.
TEST_F(BancosTest, DataJulianoDo399PeloNome) {
    rtl::TClass classe = rtl::GetClass("TgbBanco399");
    ASSERT_NE(classe, nullptr);
    // The method found by name belongs to the class and still needs an object to run on.
    auto regras = classe->Create();
    const rtl::TMethodAddress* metodo = classe->MethodAddress("DataJuliano");
    ASSERT_NE(metodo, nullptr);
    // Day 15 of 2026: 015 and the year's last digit 6.
    EXPECT_EQ(metodo->Call<int(rtl::TDateTime)>(*regras, rtl::EncodeDate(2026, 1, 15)), 156);
    // Day 365 and the year's digit 5. The result is a number, so the zero in front of 0156 is lost
    // above, while the title's DataJuliana is text of four characters.
    EXPECT_EQ(metodo->Call<int(rtl::TDateTime)>(*regras, rtl::EncodeDate(2025, 12, 31)), 3655);
    // A name the class does not have gives null and no exception, so a caller has to test the
    // result before using it.
    EXPECT_EQ(rtl::GetClass("TgbBanco001")->MethodAddress("DataJuliano"), nullptr);
}
