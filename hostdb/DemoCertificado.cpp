#include "hostdb/DemoCertificado.h"

#include <initializer_list>
#include <string>

#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

constexpr int kClienteCertificadoDemo = 70501; // and the next

void Cadastros(Connection& conn) {
    conn.Execute("UPDATE DURNA_VEN.PARAMETROS SET SERIE_CERTIFICADO = 'A', GRAUS_CERTIFICADO = '-18',"
                 " VIAS_CERTIFICADO = 4, INFORMAR_NUMERO_SIF = 1, IMPRIME_DADOS_CERTIFICADO = 0"
                 " WHERE CODIGO_EMPRESA = 1");
    conn.Execute("UPDATE DURNA_FIS.EMPRESA SET SIF = '2468' WHERE CODIGO_EMPRESA = 1");
    conn.Execute("UPDATE DURNA.CONFIG_DURNA SET IMPRIME_CERTIFICADO_INSPECAO ="
                 " 'ex_impressao_certificado_sanitario_tembir',"
                 " IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_quorvat'");
    const char* produtos[][3] = {{"Carne bovina congelada sem osso", "CAIXAS", "FRIGODEMO"},
                                 {"Miudos bovinos congelados", "SACOS", "FRIGODEMO"}};
    for (int i = 0; i < 2; ++i)
        conn.Execute(
            "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO,"
            " UNIDADE_MEDIDA, DESCRICAO_CERTIFICADO, ESPECIE_VOLUME, MARCA, COMESTIVEL)"
            " VALUES (:P, :P, :D, 'KG', :D, :E, :M, 1)",
            {{"P", kProdutoCertificadoDemo + i},
             {"D", std::string(produtos[i][0])},
             {"E", std::string(produtos[i][1])},
             {"M", std::string(produtos[i][2])}});
    const char* clientes[][4] = {
        {"Distribuidora de Carnes Cuiabá Ltda", "Cuiabá", "MT", "Av. Fernando Corrêa"},
        {"Mercado Central de Goiânia S.A.", "Goiânia", "GO", "Rua 74"}};
    for (int i = 0; i < 2; ++i)
        conn.Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CIDADE, UF,"
                     " ENDERECO, NUMERO, ATIVO) VALUES (:C, :R, 'J', :CI, :UF, :E, :N, 1)",
                     {{"C", kClienteCertificadoDemo + i},
                      {"R", std::string(clientes[i][0])},
                      {"CI", std::string(clientes[i][1])},
                      {"UF", std::string(clientes[i][2])},
                      {"E", std::string(clientes[i][3])},
                      {"N", std::to_string(100 * (i + 1))}});
}

// An authorised stand-alone invoice and its items: (product offset, quantity, weight, customer offset).
struct TItemDemo {
    int produto;
    double quantidade, peso;
    int cliente;
};

void Nota(Connection& conn, int numero, std::initializer_list<TItemDemo> itens) {
    const Variant nfe = detail::FirstValue(conn, "SELECT DURNA_NFE.SQ_NOTA_FISCAL.NEXTVAL FROM DUAL");
    conn.Execute(
        "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE, ESPECIE,"
        " MODELO, SITUACAO, EMITENTE, FORMA_EMISSAO, DATA_EMISSAO, TIPO_DOCUMENTO, ORIGEM, VALOR_NOTA,"
        " USUARIO_CRIACAO) VALUES (:ID, 1, :N, '1', 'NFE', '55', 'A', 0, 1,"
        " TO_DATE('16/03/2026', 'DD/MM/YYYY'), 1, 'A', 18400, 'NOTAS')",
        {{"ID", nfe}, {"N", numero}});
    conn.Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO,"
                 " SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SITUACAO, CODIGO_CLIENTE, DATA_SAIDA)"
                 " VALUES (:N, 1, TO_DATE('16/03/2026', 'DD/MM/YYYY'), :N, :ID, 'I', :C,"
                 " TO_DATE('16/03/2026', 'DD/MM/YYYY'))",
                 {{"N", numero}, {"ID", nfe}, {"C", kClienteCertificadoDemo}});
    for (const TItemDemo& i : itens)
        conn.Execute("INSERT INTO DURNA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
                     " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, UNIDADE, QUANTIDADE, PESO,"
                     " CODIGO_CLIENTE) VALUES (DURNA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :N, :P,"
                     " 'Item da nota', 'CX', :Q, :PESO, :C)",
                     {{"N", numero},
                      {"P", kProdutoCertificadoDemo + i.produto},
                      {"Q", i.quantidade},
                      {"PESO", i.peso},
                      {"C", kClienteCertificadoDemo + i.cliente}});
}

} // namespace

void FillDemoCertificado(Connection& conn) {
    Cadastros(conn);
    // Two items of the same product add up on one line.
    Nota(conn, kNotaCertificadoDemo, {{0, 120, 2400.5, 0}, {1, 40, 610.25, 0}, {0, 30, 600, 0}});
    Nota(conn, kNotaCertificadoDiversosDemo, {{0, 50, 1000, 0}, {1, 20, 300, 1}});
}

} // namespace hostdb
