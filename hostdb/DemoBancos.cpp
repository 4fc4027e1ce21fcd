#include "hostdb/DemoBancos.h"

#include <array>
#include <string>

#include "platform/db/TransactionGuard.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

struct CampoLayout {
    int tipo; // 0 bar code, 1 typed line
    const char* nome;
    const char* descricao;
    int posicao, tamanho;
};

// The slip's standard positions: bank, currency, general digit, due-date factor, value and the
// 25-digit free field; on the typed line the free field runs in three pieces between the field digits.
constexpr std::array<CampoLayout, 12> kLayoutPadrao{{
    {0, "CODIGO_BANCO_FORNECEDOR", "Banco", 1, 3},
    {0, "MOEDA", "Moeda", 4, 1},
    {0, "DIGITO_CODIGO_BARRA", "Dígito Verificador", 5, 1},
    {0, "FATOR_VENCIMENTO", "Fator de Vencimento", 6, 4},
    {0, "VALOR_DOCUMENTO", "Valor do Documento", 10, 10},
    {0, "CAMPO_LIVRE", "Campo Livre", 20, 25},
    {1, "CODIGO_BANCO_FORNECEDOR", "Banco", 1, 3},
    {1, "MOEDA", "Moeda", 4, 1},
    {1, "CAMPO_LIVRE", "Campo Livre", 5, 5},
    {1, "CAMPO_LIVRE", "Campo Livre", 11, 10},
    {1, "CAMPO_LIVRE", "Campo Livre", 22, 10},
    {1, "DIGITO_CODIGO_BARRA", "Dígito Verificador", 33, 1},
}};
// The typed line's factor and value close it.
constexpr std::array<CampoLayout, 2> kLayoutPadraoFim{{
    {1, "FATOR_VENCIMENTO", "Fator de Vencimento", 34, 4},
    {1, "VALOR_DOCUMENTO", "Valor do Documento", 38, 10},
}};

constexpr std::array<const char*, 3> kProdutos{
    {"Conta Garantida", "Aplicação Automática", "Cobrança Registrada"}};

void EscreveLayout(Connection& conn, const Variant& tipoCodBar, const Variant& banco, const CampoLayout& c,
                   int ordem) {
    conn.Execute(
        "INSERT INTO DURNA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, "
        "TIPO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO) VALUES (DURNA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, "
        ":T, :B, :K, :O, :N, :D, :P, :L)",
        {{"T", tipoCodBar},
         {"B", banco},
         {"K", c.tipo},
         {"O", ordem},
         {"N", std::string(c.nome)},
         {"D", std::string(c.descricao)},
         {"P", c.posicao},
         {"L", c.tamanho}});
}

} // namespace

void FillDemoBancos(Connection& conn) {
    db::TransactionGuard tx(conn);
    conn.Execute(
        "UPDATE DURNA_FIN.BANCO SET HOME_PAGE = 'https://www.banco' || CODIGO_BANCO || '.example',"
        " BANCO_CORRESPONDENTE = '0', NUMERO_INICIAL_REMESSA_PAGFOR = 1, ANO_QUANTIDADE_CASAS = 4,"
        " DESCRICAO_VENCIMENTO = 'BOM PARA ', TIPO_NUMERACAO_BOLETO = 'B', NUMERO_DOCUMENTO_BOLETO = 'T',"
        " LEIAUTE_PAGFOR = NVL(LEIAUTE_PAGFOR, 'CNAB 240'), QUANTIDADE_CHEQUES = 0,"
        " QUANTIDADE_LINHAS = 0, LARGURA = 0");
    conn.Execute("UPDATE DURNA_FIN.AGENCIA SET SEQUENCIAL_AGENCIA = ID_AGENCIA");
    conn.Execute("UPDATE DURNA_FIN.CONTA_CORRENTE SET SEQUENCIAL_CONTA_CORRENTE = ID_CONTA_CORRENTE,"
                 " SEQUENCIAL_AGENCIA = ID_AGENCIA, NOME = 'Conta Movimento ' || NUMERO_CONTA");
    // Every paying bank has its default type; the first also a second, non-default one.
    auto bancos =
        conn.Prepare("SELECT CODIGO_BANCO FROM DURNA_FIN.BANCO WHERE REMESSA_PAGAMENTO_ELETRONICO = 1"
                     " ORDER BY CODIGO_BANCO");
    std::vector<Variant> pagadores;
    while (bancos->Step())
        pagadores.push_back(bancos->Value(0));
    for (const Variant& banco : pagadores) {
        conn.Execute(
            "INSERT INTO DURNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
            " VALUES (DURNA_FIN.SQ_TIPO_CODBAR.NEXTVAL, :B, 'Boleto Padrão FEBRABAN', 1)",
            {{"B", banco}});
        auto id = conn.Prepare("SELECT DURNA_FIN.SQ_TIPO_CODBAR.CURRVAL FROM DUAL");
        id->Step();
        const Variant tipo = id->Value(0);
        int ordem[2] = {0, 0};
        for (const auto& c : kLayoutPadrao)
            EscreveLayout(conn, tipo, banco, c, ++ordem[c.tipo]);
        for (const auto& c : kLayoutPadraoFim)
            EscreveLayout(conn, tipo, banco, c, ++ordem[c.tipo]);
    }
    if (!pagadores.empty())
        conn.Execute(
            "INSERT INTO DURNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
            " VALUES (DURNA_FIN.SQ_TIPO_CODBAR.NEXTVAL, :B, 'Carnê', 0)",
            {{"B", pagadores.front()}});
    // The homologated bank's account has a slip homologation.
    conn.Execute("INSERT INTO DURNA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE,"
                 " ID_ESPECIE_COBRANCA, HOMOLOGADO) SELECT 1, C.SEQUENCIAL_CONTA_CORRENTE, 1, 1"
                 " FROM DURNA_FIN.CONTA_CORRENTE C JOIN DURNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA ="
                 " C.SEQUENCIAL_AGENCIA WHERE A.CODIGO_BANCO = :B FETCH FIRST 1 ROWS ONLY",
                 {{"B", kBancoHomologado}});
    for (size_t i = 0; i < kProdutos.size(); ++i)
        conn.Execute(
            "INSERT INTO DURNA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (:I, :D)",
            {{"I", static_cast<int>(i + 1)}, {"D", std::string(kProdutos[i])}});
    conn.Execute(
        "INSERT INTO DURNA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO,"
        " ID_PRODUTO_FINANCEIRO, CODIGO_BANCO) VALUES (DURNA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO.NEXTVAL, 1, 1)");
    tx.Commit();
}

} // namespace hostdb
