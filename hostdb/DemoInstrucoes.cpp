#include "hostdb/DemoInstrucoes.h"

#include <array>
#include <string>
#include <vector>

#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

struct BancoPagador {
    int codigo;
    const char* nome;
    const char* modalidade;
    const char* descricao;
};
// One modality each bank pays with; the names of banks already present stay.
constexpr std::array<BancoPagador, 13> kPagadores{{
    {1, "Banco do Brasil", "01", "Crédito em Conta Corrente"},
    {33, "Santander", "03", "DOC/TED"},
    {41, "Banrisul", "45", "Transferências via PIX"},
    {237, "Bradesco", "01", "Crédito em Conta Corrente"},
    {341, "Itaú Unibanco", "45", "Transferências via PIX"},
    {356, "Banco Real", "01", "Crédito em Conta Corrente"},
    {399, "HSBC", "01", "Crédito em Conta Corrente"},
    {409, "Unibanco", "01", "Crédito em Conta Corrente"},
    {422, "Safra", "TED", "TED"},
    {637, "Sofisa", "41", "TED Outra Titularidade"},
    {745, "CitiBank", "071", "Crédito em Conta Corrente"},
    {748, "Sicredi", "01", "Crédito em Conta Corrente"},
    {756, "Sicoob", "30", "Liquidação de Títulos do Próprio Banco"},
}};

long long Numero(Connection& conn, const std::string& sql, const detail::Params& p = {}) {
    auto r = detail::FirstRow(conn, sql, p);
    return r ? (*r)[0].AsInteger(0) : 0;
}

} // namespace

void FillDemoInstrucoes(Connection& conn) {
    for (const auto& b : kPagadores)
        if (Numero(conn, "SELECT COUNT(*) FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = :C", {{"C", b.codigo}}) ==
            0)
            conn.Execute("INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO)"
                         " VALUES (:C, :N, 1)",
                         {{"C", b.codigo}, {"N", std::string(b.nome)}});
        else
            conn.Execute(
                "UPDATE DURNA_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1 WHERE CODIGO_BANCO = :C",
                {{"C", b.codigo}});
    conn.Execute(
        "INSERT INTO DURNA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO)"
        " VALUES (1, '2100', 'Empresas em Geral - CNPJ')");
    conn.Execute(
        "INSERT INTO DURNA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO)"
        " VALUES (2, '2003', 'Simples - CNPJ')");

    // The first open titles whose supplier is registered, one per paying bank.
    std::vector<Variant> titulos;
    {
        auto s = conn.Prepare("SELECT T.SEQUENCIAL_TITULO_PAGAR FROM DURNA_FIN.TITULO_PAGAR T"
                              " JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                              " WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_INDICE = 1"
                              " ORDER BY T.SEQUENCIAL_TITULO_PAGAR FETCH FIRST 13 ROWS ONLY");
        while (s->Step())
            titulos.push_back(s->Value(0));
    }
    long long id =
        Numero(conn, "SELECT NVL(MAX(ID_TITULO_PAGAR_MODALIDADE), 0) FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE");
    for (size_t i = 0; i < titulos.size() && i < kPagadores.size(); ++i) {
        const auto& b = kPagadores[i];
        const bool pix = std::string(b.modalidade) == "45";
        conn.Execute(
            "INSERT INTO DURNA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
            "SEQUENCIAL_TITULO_PAGAR,"
            " VALOR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_INDICE,"
            " VALOR_RECEITA_BRUTA_ACUMULADA, PAGAMENTO_FGTS, VALOR_OUTRAS_ENTIDADES, TIPO_CONTA, "
            "FINALIDADE_DOC,"
            " TIPO_CHAVE, CHAVE_PIX, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, "
            "CONTA_CORRENTE_FORNECEDOR)"
            " SELECT :I, SEQUENCIAL_TITULO_PAGAR, ROUND(VALOR / 2, 2), :B, :M, :D, 1, 0, 0, 0, '1', '20',"
            " :TC, :CP, :BF, :AG, :CC FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
            {{"I", ++id},
             {"T", titulos[i]},
             {"B", b.codigo},
             {"M", std::string(b.modalidade)},
             {"D", std::string(b.descricao)},
             {"TC", pix ? Variant("03") : Variant()},
             {"CP", pix ? Variant("11222333000181") : Variant()},
             {"BF", pix ? Variant() : Variant(b.codigo)},
             {"AG", pix ? Variant() : Variant(1234)},
             {"CC", pix ? Variant() : Variant(56789)}});
    }
    conn.Execute("DROP SEQUENCE DURNA_FIN.SQ_TITULO_PAGAR_MODALIDADE");
    conn.Execute("CREATE SEQUENCE DURNA_FIN.SQ_TITULO_PAGAR_MODALIDADE START WITH " + std::to_string(id + 1) +
                 " INCREMENT BY 1");
    if (titulos.size() < 3)
        return;

    // A payment of the first instruction in a second currency, and its reversal.
    const long long pagamento =
        Numero(conn, "SELECT NVL(MAX(ID_PAGAMENTO_TITULO), 0) FROM DURNA_FIN.PAGAMENTO_TITULO") + 1;
    const long long movimento =
        Numero(conn, "SELECT NVL(MAX(SEQUENCIAL_MOVIMENTO), 0) FROM DURNA_FIN.MOVIMENTO_BANCARIO") + 1;
    conn.Execute(
        "INSERT INTO DURNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO, ESPECIE, DOCUMENTO, DATA, VALOR,"
        " SITUACAO) VALUES (:M, 'PAG', 'TED 1', TRUNC(SYSDATE) - 2, 50, 'C')",
        {{"M", movimento}});
    conn.Execute(
        "INSERT INTO DURNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO, ESPECIE, DOCUMENTO, DATA, VALOR)"
        " VALUES (:M, 'EST', 'TED 1', TRUNC(SYSDATE) - 1, -50)",
        {{"M", movimento + 1}});
    conn.Execute(
        "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
        " SEQUENCIAL_MOVIMENTO, DATA, CODIGO_INDICE, MOEDA_PAGAMENTO, VALOR_BRUTO, ACRESCIMOS, DESCONTOS,"
        " VALOR_LIQUIDO, VALOR_COTACAO, ID_TITULO_PAGAR_MODALIDADE, USUARIO)"
        " SELECT :P, SEQUENCIAL_TITULO_PAGAR, :M, TRUNC(SYSDATE) - 2, 2, 2, 10, 0, 0, 10, 5.25,"
        " ID_TITULO_PAGAR_MODALIDADE, 'DURNA' FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"P", pagamento}, {"M", movimento}, {"T", titulos[0]}});
    conn.Execute(
        "INSERT INTO DURNA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA, ID_MOVIMENTO_ESTORNADO,"
        " ID_MOVIMENTO_GERADO, USUARIO_CRIACAO) VALUES (1, TRUNC(SYSDATE) - 1, :M, :G, 'DURNA')",
        {{"M", movimento}, {"G", movimento + 1}});
    conn.Execute("INSERT INTO DURNA_FIN.ESTORNO_PAGAMENTO_TITULO VALUES (1, :T, 10)", {{"T", titulos[0]}});

    // The second title paid with the third as an advance; the third converted into the second.
    conn.Execute(
        "INSERT INTO DURNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO VALUES (1, :T, :A, 25, TRUNC(SYSDATE))",
        {{"T", titulos[1]}, {"A", titulos[2]}});
    conn.Execute(
        "INSERT INTO DURNA_FIN.CONVERSAO_TITULO_PAGAR SELECT 1, CODIGO_EMPRESA, TRUNC(SYSDATE), VALOR"
        " FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"T", titulos[2]}});
    conn.Execute(
        "INSERT INTO DURNA_FIN.ITEM_CONVERSAO_PAGAR SELECT 1, 1, :O, :D, VALOR FROM DURNA_FIN.TITULO_PAGAR"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :O",
        {{"O", titulos[2]}, {"D", titulos[1]}});
}

} // namespace hostdb
