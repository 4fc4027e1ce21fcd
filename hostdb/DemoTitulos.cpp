// Demonstration payable titles: every origin, open and settled, due and not yet due, national and foreign
// currency, pending, sighted, approved and refused, created by every user, some of a species granted to
// nobody but the schema owner, some sent to the bank without return.
#include "hostdb/DemoTitulos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "hostdb/DemoNotas.h"
#include "hostdb/DemoRandom.h"
#include "hostdb/routines/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// The key is not stored here: WriteReferencia numbers the species by their place in the array,
// starting at 1.
struct Especie {
    const char* codigo;
    const char* descricao;
    int aprovacao;
};
// The restricted species must stay last: Write uses the literal 5 for it and draws the others from
// 1 to 4, so a new or moved entry needs those numbers changed as well.
constexpr std::array<Especie, 5> kEspecies{{{"DUP", "Duplicata", 1},
                                            {"TIT", "Título", 1},
                                            {"NF", "Nota Fiscal", 0},
                                            {"BOL", "Boleto", 1},
                                            {kEspecieRestrita, "Recibo", 0}}};

struct Banco {
    int codigo;
    const char* nome;
    const char* leiaute;
    int remessa;
};
// Bank 237 is also named as a literal in the supplier update and in agency 1, and bank 1 in agency
// 2, so those codes have to remain in the list.
constexpr std::array<Banco, 6> kBancos{{{1, "Banco do Brasil", nullptr, 1},
                                        {33, "Santander", nullptr, 1},
                                        {104, "Caixa Econômica Federal", nullptr, 0},
                                        {237, "Bradesco", "MULTIPAG", 1},
                                        {341, "Itaú Unibanco", nullptr, 1},
                                        {748, "Sicredi", nullptr, 1}}};

// Write takes a letter by index % 8, so the length has to stay at eight. T and C carry extra data
// there: a contract for T, an enrolment for C.
constexpr const char kOrigens[] = "MTADPCOL";
// One of six places is drawn, and N holds three of them, which favours it over the other states.
// The length must match the 6 passed to Below.
constexpr const char kAprovacoes[] = "NNNVAR";

// Reads the first column of the first row as a number, so it serves for MAX queries as well as
// counts. A missing row gives 0.
long long Count(Connection& conn, const char* sql) {
    auto r = detail::FirstRow(conn, sql);
    return r ? (*r)[0].AsInteger(0) : 0;
}

// Writes the rows the titles refer to, parents before children: species before their grants, banks
// before agencies and accounts, courses before series and enrolments. Users, suppliers and entry
// notes must be there already, because they are read or updated here. Its ids are fixed, so it
// belongs to the first fill and is not repeated by AddDemoTitulos.
void WriteReferencia(Connection& conn, int companies) {
    conn.Execute("UPDATE DURNA.CONFIG_DURNA SET APROVACAO_PAGAMENTO = 1, UTILIZA_ACADEMICO = 1,"
                 " UTILIZA_REPLICACAO_DADOS = 0, RECIBO_TITULO_PAGAR = 1");
    conn.Execute("UPDATE DURNA_FIN.INDICE SET CIFRA = SIGLA, MASCARA = ',0.00'");
    // Suppliers 7, 26, 45 and so on get situation B and the others A. The bank details follow from
    // the code: supplier 7 has agency 1007 and account 20007 with digit 1.
    conn.Execute(
        "UPDATE DURNA_MAT.FORNECEDOR SET SITUACAO = CASE MOD(CODIGO_FORNECEDOR, 19) WHEN 7 THEN 'B'"
        " ELSE 'A' END, NOME_FANTASIA = SUBSTR(RAZAO_SOCIAL, 1, 30), CODIGO_BANCO = 237,"
        " CODIGO_AGENCIA = 1000 + CODIGO_FORNECEDOR, DIGITO_AGENCIA = '0',"
        " CONTA_CORRENTE_FORNECEDOR = TO_CHAR(20000 + CODIGO_FORNECEDOR), DIGITO_CONTA_CORRENTE = '1'");
    // Monthly dollar and guarani rates over the demo's years.
    for (int m = 0; m < kDemoNotasMeses + 12; ++m) {
        // Month 14 counted from 0 falls in March of the second year. The twelve extra months cover
        // the titles' due dates, which reach at most 120 days past an issue date.
        rtl::TDateTime dia = rtl::EncodeDate(kDemoNotasAnoInicial + m / 12, 1 + m % 12, 1);
        // The rate climbs from 5.0 to 5.375 in steps of 0.0625 and starts over after seven months,
        // so neighbouring months have different rates.
        conn.Execute("INSERT INTO DURNA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, :D, :V)",
                     {{"D", Variant::DateTime(dia)}, {"V", 5.0 + (m % 7) * 0.0625}});
        conn.Execute("INSERT INTO DURNA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (3, :D, :V)",
                     {{"D", Variant::DateTime(dia)}, {"V", 0.0007 + (m % 5) * 0.00001}});
    }
    for (size_t i = 0; i < kEspecies.size(); ++i)
        conn.Execute("INSERT INTO DURNA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
                     " DESCRICAO, NECESSITA_APROVACAO) VALUES (:S, :C, :D, :A)",
                     {{"S", static_cast<int>(i + 1)},
                      {"C", std::string(kEspecies[i].codigo)},
                      {"D", std::string(kEspecies[i].descricao)},
                      {"A", kEspecies[i].aprovacao}});
    // Every user may use every species but the restricted one, which only the schema owner may.
    conn.Execute(
        "INSERT INTO DURNA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO)"
        " SELECT E.SEQUENCIAL_ESPECIE_TITULO, U.USUARIO FROM DURNA_FIN.ESPECIE_TITULO E, DURNA.USUARIO U"
        " WHERE E.CODIGO_ESPECIE <> :R OR U.USUARIO = 'DURNA'",
        {{"R", std::string(kEspecieRestrita)}});
    for (const Banco& b : kBancos)
        conn.Execute(
            "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO)"
            " VALUES (:C, :N, :L, :R)",
            {{"C", b.codigo},
             {"N", std::string(b.nome)},
             {"L", b.leiaute ? Variant(std::string(b.leiaute)) : Variant()},
             {"R", b.remessa}});
    conn.Execute("INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME)"
                 " VALUES (1, 237, 1234, 'Centro')");
    conn.Execute("INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME)"
                 " VALUES (2, 1, 4321, 'Praça')");
    conn.Execute(
        "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, ID_AGENCIA, NUMERO_CONTA, CODIGO_EMPRESA)"
        " VALUES (1, 1, '12345-6', 1)");
    conn.Execute(
        "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, ID_AGENCIA, NUMERO_CONTA, CODIGO_EMPRESA)"
        " VALUES (2, 2, '65432-1', 2)");
    // Company 2 lets approved titles be changed, needs two approvals and a minimum due period.
    for (int c = 1; c <= companies; ++c)
        conn.Execute(
            "INSERT INTO DURNA_FIN.PARAMETROS (ID_PARAMETRO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL_TIT_PAGAR,"
            " DIAS_VENCIMENTO_FUTURO_PAGAR, DIAS_MINIMO_VENCIMENTO, ALTERA_TITULO_PAGAR,"
            " QTDE_APROVACAO_FINANCEIRA) VALUES (:C, :C, :L, 365, :M, :A, :Q)",
            {{"C", c},
             {"L", c == 3 ? Variant(1) : Variant()},
             {"M", c == 2 ? 5 : 0},
             {"A", c == 2 ? 1 : 0},
             {"Q", c == 2 ? 2 : 1}});
    conn.Execute("INSERT INTO DURNA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES "
                 "('p$dias_emissao_titulo_avulso', 5)");
    // The employees behind the users: every second one sees only the titles he created, the last has no row.
    auto users = conn.Prepare("SELECT USUARIO, NOME FROM DURNA.USUARIO ORDER BY CODIGO_USUARIO");
    // The logins are read in full first because the loop below has to know which one is last.
    std::vector<std::pair<std::string, std::string>> logins;
    while (users->Step())
        logins.emplace_back(users->Value(0).AsString(), users->Value(1).AsString());
    // Stops one short of the end, so five users give four employees. A lone user is the exception
    // and gets a row; with no users the loop does not run.
    for (size_t i = 0; i + 1 < logins.size() || (logins.size() == 1 && i == 0); ++i) {
        // Positions 0 to 2 see all titles; after that odd positions such as 3 and 5 are limited
        // and even ones are not.
        bool todos = i < 2 || i % 2 == 0;
        conn.Execute(
            "INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_PAGAR,"
            " ALTERAR_DISTRIBUICAO, PERMITE_EXCLUIR_OCORRENCIA) VALUES (:I, :N, :U, :V, :A, :E)",
            {{"I", static_cast<int>(i + 1)},
             {"N", logins[i].second},
             {"U", logins[i].first},
             {"V", todos ? 1 : 0},
             {"A", i < 2 ? 1 : 0},
             {"E", i < 2 ? 1 : 0}});
    }
    conn.Execute("INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
                 "TIPO_COMPLEMENTO,"
                 " CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (1, 'Abatimento', 1, 'N', "
                 "'A', 'A', 1)");
    conn.Execute("INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
                 "TIPO_COMPLEMENTO,"
                 " CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (2, 'Prorrogação', 1, 'D', "
                 "'V', 'A', 1)");
    conn.Execute("INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
                 "TIPO_COMPLEMENTO,"
                 " CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (3, 'Alteração do número', "
                 "1, 'C', 'U',"
                 " 'A', 1)");
    conn.Execute("INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
                 "TIPO_COMPLEMENTO,"
                 " CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (4, 'Observação', 0, 'V', "
                 "'G', NULL, 0)");
    // Code first, description second, while the insert below names the description first. Type 4,
    // the last entry, is the one given to contracts 7 and 14.
    const char* tipos[][2] = {
        {"FO", "Fornecimento"}, {"DP", "Despesas"}, {"CG", "Compra de gado"}, {"LO", "Locação"}};
    for (int t = 0; t < 4; ++t)
        conn.Execute(
            "INSERT INTO DURNA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO, TIPO) VALUES (:I, :D, :T)",
            {{"I", t + 1}, {"D", std::string(tipos[t][1])}, {"T", std::string(tipos[t][0])}});
    // Contracts 1 to 20: each of a supplier, every fifth of none, every seventh of a type titles may not use.
    for (int k = 1; k <= 20; ++k)
        conn.Execute("INSERT INTO DURNA_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, ID_TIPO_CONTRATO, "
                     "CODIGO_FORNECEDOR,"
                     " DATA, DATA_VENCIMENTO, VALOR) VALUES (:I, :E, :T, :F, :D, :V, :VAL)",
                     {{"I", k},
                      {"E", 1 + k % companies},
                      {"T", k % 7 == 0 ? 4 : 1 + k % 3},
                      {"F", k % 5 == 0 ? Variant() : Variant(k)},
                      {"D", Variant::DateTime(rtl::EncodeDate(kDemoNotasAnoInicial, 1, 1))},
                      {"V", Variant::DateTime(rtl::EncodeDate(kDemoNotasAnoInicial + 3, 12, 31))},
                      {"VAL", 10000.0 * k}});
    // A school at every company, with two enrolments each.
    for (int c = 1; c <= companies; ++c) {
        // Course and series both take the company's number as their key, which lets the enrolments
        // below find the series of a company without a lookup.
        conn.Execute("INSERT INTO DURNA_ACAD.CURSO (ID_CURSO, DESCRICAO, CODIGO_EMPRESA) VALUES (:C, :D, :E)",
                     {{"C", c},
                      {"D", c == 1 ? std::string("Técnico Agropecuário") : std::string("Zootecnia")},
                      {"E", c}});
        conn.Execute("INSERT INTO DURNA_ACAD.SERIE (ID_SERIE, DESCRICAO, ID_CURSO) VALUES (:C, '1º ano', :C)",
                     {{"C", c}});
    }
    // The loops below use four as a literal, both for reading these names and for sharing the
    // people out among the enrolments.
    const char* alunos[] = {"Pedro Henrique Rocha", "Larissa Gomes Dias", "Mateus Vieira Lopes",
                            "Camila Duarte Reis"};
    for (int p = 1; p <= 4; ++p)
        conn.Execute("INSERT INTO DURNA_ACAD.PESSOA (ID_PESSOA, NOME) VALUES (:P, :N)",
                     {{"P", p}, {"N", std::string(alunos[p - 1])}});
    // Enrolments 2c-1 and 2c are of company c's school.
    for (int m = 1; m <= 2 * companies; ++m) {
        // People repeat after four enrolments, so enrolment 5 is again person 1, who is both
        // student and contracting party. Its series is 1 + 4 / 2 = 3, that of company 3.
        const int p = 1 + (m - 1) % 4;
        conn.Execute("INSERT INTO DURNA_ACAD.MATRICULA (ID_MATRICULA, ANO, ID_PESSOA_MATRICULADA,"
                     " ID_PESSOA_CONTRATANTE, ID_SERIE, SITUACAO) VALUES (:M, :A, :P, :P, :S, 'A')",
                     {{"M", m}, {"P", p}, {"A", kDemoNotasAnoInicial + 1}, {"S", 1 + (m - 1) / 2}});
    }
    // Sales orders reached from notes through invoices.
    for (int o = 1; o <= 10; ++o) {
        conn.Execute(
            "INSERT INTO DURNA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, NUMERO_REFERENCIA_FRIGORIFICO,"
            " NUMERO_REFERENCIA_CLIENTE) VALUES (:O, :D, :F, :C)",
            {{"O", o},
             {"D", "Exportação " + std::to_string(o)},
             {"F", "FRIG-" + std::to_string(100 + o)},
             {"C", "CLI-" + std::to_string(500 + o)}});
        // Invoice and order share one number from 1 to 10, the range that the note link below and
        // the ORDEM draw in Write rely on.
        conn.Execute("INSERT INTO DURNA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (:O, :O)",
                     {{"O", o}});
    }
    // Note keys divisible by 13 are linked: note 26 goes to invoice 26 % 10 + 1 = 7. Nothing is
    // added when there are no entry notes.
    conn.Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE)"
        " SELECT SEQUENCIAL_NOTA_ENTRADA, MOD(SEQUENCIAL_NOTA_ENTRADA, 10) + 1 FROM DURNA_MAT.NOTA_ENTRADA"
        " WHERE MOD(SEQUENCIAL_NOTA_ENTRADA, 13) = 0");
}

// Inserts titles one at a time with their approvals and their payment or bank item, through
// statements prepared once and reused. Start has to be called before the first Write, and the
// connection and the generator must outlive the object, which keeps references to them.
class TituloWriter {
public:
    TituloWriter(Connection& conn, DemoRandom& rnd) : conn_(conn), rnd_(rnd) {
        // At least 1, because Write takes remainders by these two counts and an empty table would
        // otherwise lead to a division by zero.
        companies_ = std::max<long long>(1, Count(conn, "SELECT COUNT(*) FROM DURNA_FIS.EMPRESA"));
        fornecedores_ = std::max<long long>(1, Count(conn, "SELECT COUNT(*) FROM DURNA_MAT.FORNECEDOR"));
        // The approval, payment and item counters begin at the highest id in use and are raised
        // before each insert, so added titles do not collide with earlier rows.
        aprovacao_ = Count(
            conn, "SELECT NVL(MAX(ID_TITULO_PAGAR_APROVACAO), 0) FROM DURNA_FIN.TITULO_PAGAR_APROVACAO");
        pagamento_ = Count(conn, "SELECT NVL(MAX(ID_PAGAMENTO_TITULO), 0) FROM DURNA_FIN.PAGAMENTO_TITULO");
        item_ = Count(
            conn,
            "SELECT NVL(MAX(ID_ITEM_PAGAMENTO_ELETRONICO), 0) FROM DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO");
        // Write picks the creator of each title from this list, so at least one user has to exist
        // before titles are written.
        auto users =
            conn.Prepare("SELECT USUARIO, CODIGO_USUARIO FROM DURNA.USUARIO ORDER BY CODIGO_USUARIO");
        while (users->Step())
            usuarios_.emplace_back(users->Value(0).AsString(), users->Value(1).AsInteger(0));
        // The title's key comes from the sequence, while Write counts the same number by itself
        // for the child rows. The two agree only if the sequence's next value is the highest key
        // plus one when Start runs. VENCIMENTO, EMISSAO and EMPRESA fill two columns each, so the
        // original due date equals the current one and the creation date equals the issue date.
        titulo_ = conn.Prepare(
            "INSERT INTO DURNA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, CODIGO_CLIENTE,"
            " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, "
            "MORA_DIARIA,"
            " DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_PAGO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO,"
            " DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_USUARIO, CODIGO_BANCO,"
            " DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA, OBSERVACAO, "
            "MODALIDADE_PAGAMENTO,"
            " ID_CONTRATO, VALOR_JUROS, SITUACAO_APROVACAO, DOCUMENTO, USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL,"
            " DATA_CRIACAO, TIPO_DESCONTO, TAXA_BOLETO, VALOR_CARTEIRA, CODIGO_FAVORECIDO, CODIGO_TIPO_BAIXA,"
            " USUARIO_BAIXA, ID_ORDEM_VENDA)"
            " VALUES (DURNA_FIN.SQ_TITULO_PAGAR.NEXTVAL, :FORNECEDOR, :CLIENTE, :EMISSAO, :VENCIMENTO, "
            ":VENCIMENTO,"
            " :VALOR, :NUMERO, :MULTA, :MORA, :DESCONTO, :DATA_DESCONTO, :BAIXA, :PAGO, :ESPECIE, :ORIGEM, "
            "0, 0,"
            " :EMPRESA, :INDICE, '.', :CODIGO_USUARIO, :BANCO, 0, :JUROS_MULTA, :JUROS_MORA, :OBS, "
            "'00',"
            " :CONTRATO, 0, :APROVACAO, :DOCUMENTO, :USUARIO, :EMPRESA, :EMISSAO, 'P', 0, 0, :FAVORECIDO,"
            " :TIPO_BAIXA, :USUARIO_BAIXA, :ORDEM)");
        aprova_ =
            conn.Prepare("INSERT INTO DURNA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO,"
                         " SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA) VALUES (:I, :T, :TIPO, :U, :D)");
        // Gross and net amount share one parameter, which holds as long as ACRESCIMOS and
        // DESCONTOS are written as 0.
        paga_ = conn.Prepare(
            "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
            " SEQUENCIAL_MOVIMENTO, DATA, CODIGO_INDICE, VALOR_BRUTO, ACRESCIMOS, DESCONTOS,"
            " VALOR_LIQUIDO, USUARIO) VALUES (:I, :T, NULL, :D, :M, :V, 0, 0, :V, :U)");
        // The item's id also serves as SEQUENCIAL_PAGAMENTO, which gives each item a payment
        // number of its own.
        itemPagamento_ =
            conn.Prepare("INSERT INTO DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
                         " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (:I, :I, :T, :R)");
    }

    // The index drives the regular cycles of company, origin and number suffix; most other values
    // are drawn. The draws come from a single generator in code order, so adding, dropping or
    // moving one changes the values after it. The title goes in before the rows that point to its
    // key.
    void Write(long long index) {
        const long long chave = ++seq_;
        const int empresa = static_cast<int>(1 + index % companies_);
        const char origem = kOrigens[index % 8];
        const char aprovacao = kAprovacoes[rnd_.Below(6)];
        const auto& usuario = usuarios_[static_cast<size_t>(rnd_.Below(static_cast<int>(usuarios_.size())))];
        const rtl::TDateTime inicio = rtl::EncodeDate(kDemoNotasAnoInicial, 1, 1);
        const double emissao = inicio + rnd_.Below(kDemoNotasMeses * 30);
        // Falls 15 to 120 days after issue, in steps of 15.
        const double vencimento = emissao + 15 * (1 + rnd_.Below(8));
        const bool estrangeira = rnd_.Chance(8);
        const double valor = rnd_.Amount(50, estrangeira ? 20000 : 80000);
        // Titles due in the last six 30-day months of the span, or after it, stay open. With 24
        // months the limit would be day 540, since (24 - 6) * 30 = 540.
        const bool liquidado = vencimento < inicio + (kDemoNotasMeses - 6) * 30 && rnd_.Chance(70);
        const bool cliente = rnd_.Chance(4);
        const int fornecedor = static_cast<int>(1 + rnd_.Below(static_cast<int>(fornecedores_)));
        const int especie = rnd_.Chance(3) ? 5 : 1 + rnd_.Below(4);
        const bool desconto = rnd_.Chance(10);
        auto& t = *titulo_;
        t.Reset();
        // A title has a supplier or a customer, never both. The customer number is folded into 1
        // to 20, so a drawn 25 gives customer 6.
        t.Bind("FORNECEDOR", cliente ? Variant() : Variant(fornecedor));
        t.Bind("CLIENTE", cliente ? Variant(1 + fornecedor % 20) : Variant());
        t.Bind("EMISSAO", Variant::DateTime(emissao));
        t.Bind("VENCIMENTO", Variant::DateTime(vencimento));
        t.Bind("VALOR", valor);
        // Key 7 written for index 6 gives 100007/3.
        t.Bind("NUMERO", std::to_string(100000 + chave) + "/" + std::to_string(1 + index % 4));
        // Rounded to cents: 2 percent of 1234.56 is 24.69, and the daily 0.033 percent on the next
        // line is 0.41. A title with a discount has neither; its 3 percent discount would be
        // 37.04.
        t.Bind("MULTA", desconto ? 0.0 : std::round(valor * 2) / 100);
        t.Bind("MORA", desconto ? 0.0 : std::round(valor * 0.033) / 100);
        t.Bind("DESCONTO", desconto ? std::round(valor * 3) / 100 : 0.0);
        t.Bind("DATA_DESCONTO", desconto ? Variant::DateTime(vencimento - 5) : Variant());
        // Settlement falls zero to four days before the due date, and the amount paid is the full
        // value.
        t.Bind("BAIXA", liquidado ? Variant::DateTime(vencimento - rnd_.Below(5)) : Variant());
        t.Bind("PAGO", liquidado ? valor : 0.0);
        t.Bind("ESPECIE", especie);
        t.Bind("ORIGEM", std::string(1, origem));
        t.Bind("EMPRESA", empresa);
        t.Bind("INDICE", estrangeira ? 2 : 1);
        t.Bind("CODIGO_USUARIO", Variant(static_cast<int64_t>(usuario.second)));
        t.Bind("BANCO", kBancos[rnd_.Below(static_cast<int>(kBancos.size()))].codigo);
        t.Bind("JUROS_MULTA", desconto ? 0.0 : 2.0);
        t.Bind("JUROS_MORA", desconto ? 0.0 : 0.033);
        // Titles at index 0, 50, 100 and so on carry a text of 304 characters, whose distinct
        // ending shows whether it was kept whole.
        t.Bind("OBS", index % 50 == 0 ? Variant(std::string(300, 'o') + " fim") : Variant());
        t.Bind("CONTRATO", origem == 'T' ? Variant(1 + fornecedor % 20) : Variant());
        t.Bind("APROVACAO", std::string(1, aprovacao));
        // A school title's enrolment is one of its company's.
        t.Bind("DOCUMENTO", origem == 'C' ? Variant(std::to_string(2 * (empresa - 1) + 1 + rnd_.Below(4) % 2))
                                          : Variant());
        t.Bind("USUARIO", usuario.first);
        // The payee is the supplier four codes further on, wrapping at the end: with 200
        // suppliers, 10 gives 14 and 198 gives 2.
        t.Bind("FAVORECIDO",
               rnd_.Chance(10) ? Variant(1 + (fornecedor + 3) % static_cast<int>(fornecedores_)) : Variant());
        t.Bind("TIPO_BAIXA", liquidado ? Variant("PG") : Variant());
        t.Bind("USUARIO_BAIXA", liquidado ? Variant(usuario.first) : Variant());
        t.Bind("ORDEM", rnd_.Chance(5) ? Variant(1 + rnd_.Below(10)) : Variant());
        t.Execute();
        // State A leaves two rows, V by the creator and A by DURNA a day later. V leaves the first
        // alone, R leaves one refusal by DURNA, and N leaves none, so the history agrees with
        // SITUACAO_APROVACAO.
        if (aprovacao == 'V' || aprovacao == 'A')
            Aprova(chave, "V", usuario.first, emissao + 1);
        if (aprovacao == 'A')
            Aprova(chave, "A", "DURNA", emissao + 2);
        if (aprovacao == 'R')
            Aprova(chave, "R", "DURNA", emissao + 1);
        // A settled title gets a payment row in its own currency; an open one may instead get an
        // electronic payment item, so no title written here has both.
        if (liquidado) {
            auto& p = *paga_;
            p.Reset();
            p.Bind("I", Variant(static_cast<int64_t>(++pagamento_)));
            p.Bind("T", Variant(static_cast<int64_t>(chave)));
            p.Bind("D", Variant::DateTime(vencimento - 1));
            p.Bind("M", estrangeira ? 2 : 1);
            p.Bind("V", valor);
            p.Bind("U", usuario.first);
            p.Execute();
        } else if (rnd_.Chance(6)) {
            auto& i = *itemPagamento_;
            i.Reset();
            i.Bind("I", Variant(static_cast<int64_t>(++item_)));
            i.Bind("T", Variant(static_cast<int64_t>(chave)));
            // A null RETORNO leaves the item as sent to the bank but not yet answered.
            i.Bind("R", rnd_.Chance(50) ? Variant() : Variant("O"));
            i.Execute();
        }
    }

    // Takes the highest title key in use, or 0 in an empty table, so the first Write works with
    // that key plus one.
    void Start() {
        seq_ = Count(conn_, "SELECT NVL(MAX(SEQUENCIAL_TITULO_PAGAR), 0) FROM DURNA_FIN.TITULO_PAGAR");
    }

private:
    // Half a day is added to place the entry at noon, given that Write passes whole dates.
    void Aprova(long long chave, const char* tipo, const std::string& usuario, double data) {
        auto& a = *aprova_;
        a.Reset();
        a.Bind("I", Variant(static_cast<int64_t>(++aprovacao_)));
        a.Bind("T", Variant(static_cast<int64_t>(chave)));
        a.Bind("TIPO", std::string(tipo));
        a.Bind("U", usuario);
        a.Bind("D", Variant::DateTime(data + 0.5));
        a.Execute();
    }

    Connection& conn_;
    DemoRandom& rnd_;
    long long companies_ = 1, fornecedores_ = 1, seq_ = 0, aprovacao_ = 0, pagamento_ = 0, item_ = 0;
    std::vector<std::pair<std::string, long long>> usuarios_;
    // Owned here but prepared on conn_, so they have to be released while the connection still
    // exists.
    std::unique_ptr<db::driver::Statement> titulo_, aprova_, paga_, itemPagamento_;
};

// The argument first sets where the cycles of Write begin and is not a key; keys follow from what
// the table holds. The generator is declared before the writer so that it outlives the reference
// kept to it.
void WriteTitulos(Connection& conn, int count, uint32_t seed, long long first) {
    DemoRandom rnd(seed ^ 0x5449544Cull);
    TituloWriter w(conn, rnd);
    w.Start();
    for (int i = 0; i < count; ++i)
        w.Write(first + i);
    // The sequence continues after the demo's keys.
    conn.Execute("DROP SEQUENCE DURNA_FIN.SQ_TITULO_PAGAR");
    // The query already adds 1, so keys up to 500 make the sequence start at 501. The next run
    // depends on this, because its own count and NEXTVAL must then give the same number.
    conn.Execute("CREATE SEQUENCE DURNA_FIN.SQ_TITULO_PAGAR START WITH " +
                 std::to_string(Count(conn, "SELECT NVL(MAX(SEQUENCIAL_TITULO_PAGAR), 0) + 1 FROM"
                                            " DURNA_FIN.TITULO_PAGAR")) +
                 " INCREMENT BY 1");
}

} // namespace

// The number of titles follows that of the entry notes, so both change together with the demo
// size.
int DemoTitulosCount(const DemoSize& size) {
    return DemoNotasCount(size);
}

// Reference rows and titles are committed together, the reference rows first because the titles
// point to them. At least one company is assumed, since the contracts take a remainder by that
// count.
void FillDemoTitulos(Connection& conn, const DemoSize& size) {
    db::TransactionGuard tx(conn);
    WriteReferencia(conn, std::max(1, size.companies));
    WriteTitulos(conn, DemoTitulosCount(size), size.seed + 3, 0);
    tx.Commit();
}

// Adds titles to a filled database and relies on the reference rows already there. Passing the
// number of existing titles as the first index continues the cycles: after 500 titles the next has
// index 500, with origin P and suffix /1.
void AddDemoTitulos(Connection& conn, int count, uint32_t seed) {
    db::TransactionGuard tx(conn);
    WriteTitulos(conn, count, seed, Count(conn, "SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR"));
    tx.Commit();
}

} // namespace hostdb
