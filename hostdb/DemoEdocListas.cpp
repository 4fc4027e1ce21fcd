#include "hostdb/DemoEdocListas.h"

#include <string>

#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

void Romaneio(Connection& conn) {
    conn.Execute("INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_ROMANEIO,"
                 " DATA_FECHAMENTO_REMESSA) VALUES (:R, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'),"
                 " TO_DATE('10/03/2026', 'DD/MM/YYYY'))",
                 {{"R", kRomaneioDemo}});
    const int64_t pedido =
        detail::FirstValue(conn, "SELECT NVL(MAX(SEQUENCIAL_PEDIDO), 0) FROM DURNA_VEN.PEDIDO").AsInteger(0);
    const int64_t saida =
        detail::FirstValue(conn, "SELECT NVL(MAX(NOTA_SAIDA), 0) FROM DURNA_MAT.NOTA_SAIDA").AsInteger(0);
    const Variant destinatario = detail::FirstValue(conn, "SELECT MIN(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE");
    const Variant transportadora =
        detail::FirstValue(conn, "SELECT MIN(SEQUENCIAL_TRANSPORTADORA) FROM DURNA_VEN.TRANSPORTADORA");
    const char* situacoes[] = {"D", "D", "A"};
    for (int i = 0; i < 3; ++i) {
        const Variant nfe = detail::FirstValue(conn, "SELECT DURNA_NFE.SQ_NOTA_FISCAL.NEXTVAL FROM DUAL");
        const int64_t numero = saida + 1 + i;
        conn.Execute(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE, ESPECIE,"
            " MODELO, SITUACAO, EMITENTE, FORMA_EMISSAO, DATA_EMISSAO, DATA_SAIDA, TIPO_DOCUMENTO,"
            " ID_ENTIDADE_DEST, VALOR_NOTA, PESO_BRUTO, USUARIO_CRIACAO)"
            " VALUES (:ID, 1, :N, '1', 'NFE', '55', :S, 0, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'),"
            " TO_DATE('10/03/2026', 'DD/MM/YYYY'), 1, :D, :V, :P, 'NOTAS')",
            {{"ID", nfe},
             {"N", numero},
             {"S", situacoes[i]},
             {"D", destinatario},
             {"V", 1250.0 * (i + 1)},
             {"P", 480.5 * (i + 1)}});
        conn.Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,"
                     " DATA_FATURAMENTO, SEQUENCIAL_ROMANEIO) VALUES (:P, :P, 1,"
                     " TO_DATE('10/03/2026', 'DD/MM/YYYY'), :R)",
                     {{"P", pedido + 1 + i}, {"R", kRomaneioDemo}});
        conn.Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO,"
                     " SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, DATA_MOVIMENTO,"
                     " SEQUENCIAL_TRANSPORTADORA) VALUES (:N, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'), :N,"
                     " :ID, :P, TO_DATE('10/03/2026', 'DD/MM/YYYY'), :T)",
                     {{"N", numero}, {"ID", nfe}, {"P", pedido + 1 + i}, {"T", transportadora}});
    }
}

void OrdemCompra(Connection& conn) {
    const int64_t acerto =
        detail::FirstValue(conn, "SELECT NVL(MAX(ID_ACERTO), 0) + 1 FROM DURNA_PEC.ACERTO").AsInteger(1);
    conn.Execute(
        "INSERT INTO DURNA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA, CODIGO_EMPRESA, SITUACAO)"
        " VALUES (:A, :O, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 1, 'F')",
        {{"A", acerto}, {"O", kOrdemCompraDemo}});
    // The company's first typed and first authorised own entry NF-e.
    for (const char* situacao : {"D", "A"})
        conn.Execute("INSERT INTO DURNA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA)"
                     " SELECT :A, MIN(NE.SEQUENCIAL_NOTA_ENTRADA) FROM DURNA_MAT.NOTA_ENTRADA NE"
                     " JOIN DURNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"
                     " WHERE NF.CODIGO_EMPRESA = 1 AND NF.EMITENTE = 0 AND NF.SITUACAO = :S"
                     " HAVING MIN(NE.SEQUENCIAL_NOTA_ENTRADA) IS NOT NULL",
                     {{"A", acerto}, {"S", situacao}});
}

// The recipient of the company's own NF-e and of the load list gets the invoice addresses ("FA") its
// e-mails go to; own NF-e without a recipient get that one, so a walk can send, export and e-mail them.
void Destinatario(Connection& conn) {
    const Variant destinatario = detail::FirstValue(conn, "SELECT MIN(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE");
    if (destinatario.IsNull())
        return;
    for (const char* email : {"nfe@destinatario-demo.com.br", "fiscal@destinatario-demo.com.br"})
        conn.Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (:D, 'FA', :E)",
                     {{"D", destinatario}, {"E", std::string(email)}});
    // The contingency reasons to choose from and the EPEC control, every 5 minutes; the in-process
    // company (2) counts its pending EPEC notes as well.
    conn.Execute(
        "UPDATE DURNA_NFE.PARAMETROS SET EDOC_MOTIVOS_CONTINGENCIA = 'SEFAZ fora do ar;Sem internet',"
        " ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5 WHERE CODIGO_EMPRESA = 1");
    conn.Execute("UPDATE DURNA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5"
                 " WHERE CODIGO_EMPRESA = 2");
    conn.Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = :D"
                 " WHERE CODIGO_EMPRESA = 1 AND EMITENTE = 0 AND ID_ENTIDADE_DEST IS NULL",
                 {{"D", destinatario}});
}

} // namespace

void FillDemoEdocListas(Connection& conn) {
    Romaneio(conn);
    OrdemCompra(conn);
    Destinatario(conn);
}

} // namespace hostdb
