#include "hostdb/DemoCartaCorrecao.h"

#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

void FillDemoCartaCorrecao(Connection& conn) {
    auto nota =
        detail::FirstRow(conn,
                         "SELECT NE.ID_NOTA_FISCAL, NE.CHAVE_ACESSO_NFE, NE.NOTA_ENTRADA, NE.VALOR_TOTAL,"
                         " NE.DATA_ENTRADA FROM DURNA_MAT.NOTA_ENTRADA NE WHERE NE.OBSERVACOES = :OBS",
                         {{"OBS", Variant(kDemoCartaCorrecaoNota)}});
    const Variant destinatario = detail::FirstValue(
        conn, "SELECT MIN(EN.ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE EN WHERE EN.ID_ENTIDADE > 3");
    if (nota && !destinatario.IsNull()) {
        const auto& n = *nota;
        conn.Execute(
            "UPDATE DURNA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :CHAVE, NUMERO_DOCUMENTO = :NUMERO,"
            " VALOR_TOTAL = :TOTAL, DATA_SAIDA = :DATA, TIPO_DOCUMENTO = 0, ID_ENTIDADE_DEST = :DEST,"
            " NOME_DEST = (SELECT NOME FROM DURNA_VEN.ENTIDADE WHERE ID_ENTIDADE = :DEST),"
            " NUMERO_PROTOCOLO = '151260000070452', DATA_AUTORIZACAO = :DATA"
            " WHERE ID_NOTA_FISCAL = :ID",
            {{"CHAVE", n[1]},
             {"NUMERO", n[2]},
             {"TOTAL", n[3]},
             {"DATA", n[4]},
             {"DEST", destinatario},
             {"ID", n[0]}});
        conn.Execute("DELETE FROM DURNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :DEST AND TIPO = 'FA'",
                     {{"DEST", destinatario}});
        conn.Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL)"
                     " VALUES (:DEST, 'FA', 'fiscal@destinatario-demo.com.br')",
                     {{"DEST", destinatario}});
        conn.Execute(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL_CCE (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, TEXTO_CORRECAO,"
            " SEQUENCIAL_EVENTO, DATA_REGISTRO_EVENTO, NUMERO_PROTOCOLO, DATA_ULTIMO_EMAIL,"
            " USUARIO_ULTIMO_EMAIL, DATA_CRIACAO, USUARIO_CRIACAO, SITUACAO)"
            " VALUES (DURNA_NFE.SQ_NOTA_FISCAL_CCE.NEXTVAL, :ID,"
            " 'Correção do peso líquido dos volumes: 1.250 kg.', 1, :DATA, '151260000070453', :DATA,"
            " 'DEMO', :DATA, 'DEMO', 'A')",
            {{"ID", n[0]}, {"DATA", n[4]}});
    }
    conn.Execute("INSERT INTO DURNA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,"
                 " NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO,"
                 " INDICADOR_OPERACAO) VALUES (DURNA_MAT.SQ_INUTILIZACAO_NFE.NEXTVAL, '1', 4990, 4995,"
                 " TO_DATE('02/03/2026', 'DD/MM/YYYY'), 'DEMO', 'Numeração pulada por falha no faturamento',"
                 " 1, '241260000004990', 1)");
    conn.Execute("UPDATE DURNA_VEN.PARAMETROS SET SERIE_NFSE = :S", {{"S", Variant(kDemoSerieNFSe)}});
    // Company 1 issues CT-e under its own entity.
    auto empresa = detail::FirstRow(conn, "SELECT E.RAZAO_SOCIAL, E.CGC, E.UF, EN.ID_ENTIDADE"
                                          " FROM DURNA_FIS.EMPRESA E JOIN DURNA_VEN.ENTIDADE EN"
                                          " ON DURNA.SO_NUMERO(EN.CPF_CNPJ) = DURNA.SO_NUMERO(E.CGC)"
                                          " WHERE E.CODIGO_EMPRESA = 1");
    if (empresa)
        conn.Execute(
            "INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF,"
            " ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) SELECT NVL(MAX(SEQUENCIAL_TRANSPORTADORA), 0) + 1,"
            " :NOME, :CGC, :UF, :ENT, 1 FROM DURNA_VEN.TRANSPORTADORA",
            {{"NOME", (*empresa)[0]}, {"CGC", (*empresa)[1]}, {"UF", (*empresa)[2]}, {"ENT", (*empresa)[3]}});
}

} // namespace hostdb
