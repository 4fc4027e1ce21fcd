#include "hostdb/DemoDocumentosNota.h"

#include "hostdb/DemoIntegracoes.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

void NotaDocumentos(Connection& conn, int id, const char* situacao, const char* emissao, double valor,
                    const Variant& pedido, const Variant& destinatario) {
    conn.Execute(
        "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, NUMERO_DOCUMENTO, SERIE,"
        " ESPECIE, MODELO, SITUACAO, EMITENTE, FORMA_EMISSAO, DATA_EMISSAO, DATA_SAIDA, TIPO_DOCUMENTO,"
        " ID_ENTIDADE_DEST, VALOR_NOTA, VALOR_TOTAL, USUARIO_CRIACAO)"
        " VALUES (:ID, 1, :ID, :ID, '1', 'NFE', '55', :S, 0, 1, TO_DATE(:E, 'DD/MM/YYYY'),"
        " TO_DATE(:E, 'DD/MM/YYYY'), 1, :D, :V, :V, 'NOTAS')",
        {{"ID", id}, {"S", situacao}, {"E", emissao}, {"D", destinatario}, {"V", valor}});
    conn.Execute(
        "INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO,"
        " SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, DATA_MOVIMENTO, CODIGO_CLIENTE,"
        " SEQUENCIAL_TRANSPORTADORA) SELECT :ID, 1, TO_DATE(:E, 'DD/MM/YYYY'), :ID, :ID, :P,"
        " TO_DATE(:E, 'DD/MM/YYYY'), :C, MIN(SEQUENCIAL_TRANSPORTADORA) FROM DURNA_VEN.TRANSPORTADORA",
        {{"ID", id}, {"E", emissao}, {"P", pedido}, {"C", kClienteDocumentosDemo}});
}

} // namespace

void FillDemoDocumentosNota(Connection& conn) {
    if (detail::FirstValue(conn, "SELECT COUNT(*) FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                           {{"P", kPedidoCartaoDemo}})
            .AsInteger(0) == 0)
        return;
    const Variant destinatario = detail::FirstValue(conn, "SELECT MIN(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE");
    conn.Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CIDADE, UF)"
                 " VALUES (:C, 'Mercado Demonstração Ltda', '11.222.333/0001-81', 'Campinas', 'SP')",
                 {{"C", kClienteDocumentosDemo}});
    conn.Execute("INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_ROMANEIO,"
                 " DATA_FECHAMENTO_REMESSA) VALUES (:R, 1, TO_DATE('16/03/2026', 'DD/MM/YYYY'),"
                 " TO_DATE('16/03/2026', 'DD/MM/YYYY'))",
                 {{"R", kRomaneioDocumentosDemo}});
    // The species charged through the checkout is a card species ('CT').
    conn.Execute("UPDATE DURNA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :R, CODIGO_CLIENTE = :C,"
                 " DATA_FATURAMENTO = TO_DATE('16/03/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"R", kRomaneioDocumentosDemo}, {"C", kClienteDocumentosDemo}, {"P", kPedidoCartaoDemo}});
    NotaDocumentos(conn, kNotaCartaoDemo, "D", "16/03/2026", 1234.5, Variant(kPedidoCartaoDemo),
                   destinatario);
    NotaDocumentos(conn, kNotaCanhotoPendenteDemo, "A", "05/01/2026", 980.0, Variant(), destinatario);
    // The card note's access key as the database gives it when the note is made (the check digit included).
    conn.Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = '51260312345678000199550010000660011000660010'"
        " WHERE ID_NOTA_FISCAL = :N",
        {{"N", kNotaCartaoDemo}});
    conn.Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET QUANTIDADE_PALLET = 6 WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", kNotaCartaoDemo}});
    conn.Execute("UPDATE DURNA_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 5"
                 " WHERE CODIGO_EMPRESA = 1");
    // A credit voucher of an earlier return of the order's goods, received back on an incoming note.
    conn.Execute(
        "INSERT INTO DURNA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
        " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_PEDIDO, OPCAO, VALOR, DATA_OCORRENCIA, MOTIVO)"
        " SELECT 66001, MIN(SEQUENCIAL_NOTA_ENTRADA), :P, 'C', 87.4, TO_DATE('12/03/2026', 'DD/MM/YYYY'),"
        " 'Caixas avariadas na entrega' FROM DURNA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = 1",
        {{"P", kPedidoCartaoDemo}});
}

} // namespace hostdb
