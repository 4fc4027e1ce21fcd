#include "hostdb/DemoItemMonofasico.h"

#include <string>

#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/routines/Query.h"
#include "platform/db/TransactionGuard.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// One diesel item of a situation, its values as the form computes them for 1,000 litres at R$ 1.12.
struct ItemMonofasico {
    const char* cst;
    double base, valor;
    double qBCMonoReten, adRemReten, vMonoReten, destino, mistura;
    double qBCMonoRet, adRemRet, vMonoRet;
    double icms, diferido, vMonoOp, vMonoDif;
};

constexpr double kLitros = 1000, kPreco = 5.98;

// The credited PIS and COFINS rates as the credit boxes keep them, on every item.
void AliquotasCreditadas(Connection& conn) {
    conn.Execute(
        "UPDATE DURNA_MAT.ITEM_ENTRADA SET"
        " ALIQUOTA_PIS = CASE WHEN CREDITA_PIS = 1 THEN ALIQUOTA_PERCENTUAL_PIS ELSE 0 END,"
        " ALIQUOTA_COFINS = CASE WHEN CREDITA_COFINS = 1 THEN ALIQUOTA_PERCENTUAL_COFINS ELSE 0 END");
}

} // namespace

void FillDemoItemMonofasico(Connection& conn) {
    db::TransactionGuard tx(conn);
    conn.ExecuteScript(
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO) VALUES ('002',"
        " 'Tributação monofásica própria sobre combustíveis', 0, 1, 1, 0);\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO) VALUES ('015',"
        " 'Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis', 0, 1, 1,"
        " 0);\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO) VALUES ('053',"
        " 'Tributação monofásica sobre combustíveis com recolhimento diferido', 1, 1, 1, 0);\n"
        "UPDATE DURNA_FIS.SITUACAO_TRIBUTARIA SET CODIGO_TIPO_REDUCAO = 0 WHERE CODIGO_SITUACAO_TRIBUTARIA = "
        "'061';\n"
        "INSERT INTO DURNA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO, DESCRICAO,"
        " UNIDADE_TRIBUTAVEL, CODIGO_NCM) VALUES (3, '27101921', 'Óleo diesel', 'LT', '2710.19.21');\n"
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, TIPO_MATERIAL, "
        "INDICE_MISTURA,"
        " ID_CLASSIFICACAO_FISCAL) VALUES (104, 'Óleo diesel B S10', 'LT', 'C', 14, 3);\n"
        "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO,"
        " CODIGO_MATERIAL, UNIDADE_MEDIDA, CODIGO_PRODUTO_ANP, INDICE_MISTURA, ID_CLASSIFICACAO_FISCAL,"
        " TRIBUTACAO_MONOFASICA, SEQUENCIAL_GRUPO_ICMS) VALUES (2, '104', 'ÓLEO DIESEL B S10', 104, 'LT',"
        " '420102004', 14, 3, 1, 1);\n"
        "INSERT INTO DURNA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC VALUES (1, '420102004', 1.12,"
        " TO_DATE('01/01/2025', 'DD/MM/YYYY'), NULL);\n");
    // The ICMS group of the diesel for every region: the same ad rem, deferral of 40 % on 53, half of the
    // retained ICMS to the destination on 15.
    const struct {
        const char* cst;
        double diferido, destino;
    } grupo[] = {{"002", 0, 0}, {"015", 0, 50}, {"053", 40, 0}, {"061", 0, 0}};
    long long sequencial = 0;
    for (int regiao = 1; regiao <= 5; ++regiao)
        for (const auto& g : grupo)
            conn.Execute(
                "INSERT INTO DURNA_VEN.ITEM_GRUPO_ICMS VALUES (:S, 1, :R, :CST, 1.12, 1.12, 0, 9, :D,"
                " :DEST)",
                {{"S", ++sequencial}, {"R", regiao}, {"CST", g.cst}, {"D", g.diferido}, {"DEST", g.destino}});

    long long nota = 0;
    for (const DemoNotaVitrine& v : DemoNotasVitrine(conn))
        if (v.descricao == "importação")
            nota = v.sequencial;
    if (!nota) {
        AliquotasCreditadas(conn);
        tx.Commit();
        return;
    }
    const long long nfe = detail::FirstInteger(conn,
                                               "SELECT ID_NOTA_FISCAL FROM DURNA_MAT.NOTA_ENTRADA WHERE"
                                               " SEQUENCIAL_NOTA_ENTRADA = :N",
                                               {{"N", nota}});
    int sequencia = static_cast<int>(detail::FirstInteger(
        conn, "SELECT COUNT(*) FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :NFE", {{"NFE", nfe}}));
    const ItemMonofasico itens[] = {
        {"002", 1000, 1120, 0, 0, 0, 0, 0, 0, 0, 0, 1.12, 0, 0, 0},
        {"015", 860, 963.2, 140, 1.12, 78.4, 50, 14, 0, 0, 0, 1.12, 0, 0, 0},
        {"053", 1000, 672, 0, 0, 0, 0, 0, 0, 0, 0, 1.12, 40, 1120, 448},
        {"061", 0, 0, 0, 0, 0, 0, 0, 1000, 1.12, 1120, 0, 0, 0, 0},
    };
    const double total = kLitros * kPreco;
    for (const ItemMonofasico& i : itens) {
        const long long itemNota =
            detail::FirstInteger(conn, "SELECT DURNA_NFE.SQ_ITEM_NOTA.NEXTVAL FROM DUAL");
        conn.Execute(
            "INSERT INTO DURNA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIA, CODIGO_PRODUTO,"
            " DESCRICAO, NCM, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CST_ICMS, CST_IPI,"
            " ALIQUOTA_ICMS, VALOR_ICMS) VALUES (:ID, :NFE, :SEQ, '2', 'Óleo diesel B S10',"
            " '27101921', :Q, :U, :T, :CST, '49', :A, :V)",
            {{"ID", itemNota},
             {"NFE", nfe},
             {"SEQ", ++sequencia},
             {"Q", kLitros},
             {"U", kPreco},
             {"T", total},
             {"CST", std::string(i.cst)},
             {"A", i.icms},
             {"V", i.valor}});
        conn.Execute(
            "INSERT INTO DURNA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "ID_ITEM_NOTA,"
            " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, UNIDADE_ENTRADA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE,"
            " QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_TOTAL,"
            " VALOR_MERCADORIA, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO,"
            " BASE_CALCULO_ICMS, VALOR_ICMS_NFE, ICMS_DIFERIDO, QBCMONORETEN, ADREMICMSRETEN, VICMSMONORETEN,"
            " PERCENTUAL_DESTINO, PERCENTUAL_INDICE_MISTURA, QBCMONORET, ADREMICMSRET, VICMSMONORET,"
            " VICMSMONOOP, VICMSMONODIF, MOTREDADREM, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST,"
            " ALIQUOTA_REDUCAO_ICMS_ST, ANULACAO_PROPORCIONAL, VALOR_IPI_NFE, BASE_DIFERENCIAL_ALIQUOTA,"
            " VALOR_ICMS_DESTACADO_NFE, FORMA_CALCULO_DIFAL, REDUCAO_ICMS)"
            " VALUES (DURNA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :NOTA, :ITN, 104, 1, 'LT', 'LT', :Q, :Q, :Q, :U, "
            ":U, :T,"
            " :T, :ICMS, :CST, 1102, :B, :V, :DIF, :QR, :AR, :VR, :DEST, :MIS, :QA, :AA, :VA, :OP, :VD, 9,"
            " 0, 0, 0, 0, 0, 0, 0, 'U', 0)",
            {{"NOTA", nota},
             {"ITN", itemNota},
             {"Q", kLitros},
             {"U", kPreco},
             {"T", total},
             {"ICMS", i.icms},
             {"CST", std::string(i.cst)},
             {"B", i.base},
             {"V", i.valor},
             {"DIF", i.diferido},
             {"QR", i.qBCMonoReten},
             {"AR", i.adRemReten},
             {"VR", i.vMonoReten},
             {"DEST", i.destino},
             {"MIS", i.mistura},
             {"QA", i.qBCMonoRet},
             {"AA", i.adRemRet},
             {"VA", i.vMonoRet},
             {"OP", i.vMonoOp},
             {"VD", i.vMonoDif}});
    }
    // The other columns as the showcase items keep them, and the note's totals and distribution with them.
    conn.Execute(
        "UPDATE DURNA_MAT.ITEM_ENTRADA SET SITUACAO_TRIBUTARIA_IPI = '49', SITUACAO_TRIBUTARIA_PIS = "
        "'70',"
        " SITUACAO_TRIBUTARIA_COFINS = '70', CODIGO_BASE_CREDITO = 1, CODIGO_TIPO_CREDITO = 1,"
        " UTILIZACAO = 'C', APLICACAO_DIRETA = 0, ALIQUOTA_PERCENTUAL_PIS = 0, VALOR_PIS_NFE = 0,"
        " ALIQUOTA_PERCENTUAL_COFINS = 0, VALOR_COFINS_NFE = 0, NCM = '27101921',"
        " ID_CLASSIFICACAO_FISCAL = 3"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = 104",
        {{"N", nota}});
    // The IBS/CBS parametrisation of the note's first item, so that the first re-check finds nothing changed.
    std::string ibs;
    for (const char* c :
         {"CST_IBS_CBS", "ID_CCLASSTRIB_IBS_CBS", "ALIQUOTA_IBS_UF", "PERC_DIFERIMENTO_IBS_UF",
          "ALIQUOTA_REDUCAO_IBS_UF", "ALIQUOTA_EFETIVA_IBS_UF", "ALIQUOTA_IBS_MUN",
          "PERC_DIFERIMENTO_IBS_MUN", "ALIQUOTA_REDUCAO_IBS_MUN", "ALIQUOTA_EFETIVA_IBS_MUN", "ALIQUOTA_CBS",
          "PERC_DIFERIMENTO_CBS", "ALIQUOTA_REDUCAO_CBS", "ALIQUOTA_EFETIVA_CBS"})
        ibs += std::string(ibs.empty() ? "" : ", ") + c + " = (SELECT P." + c +
               " FROM DURNA_MAT.ITEM_ENTRADA P WHERE P.SEQUENCIAL_ITEM_ENTRADA = (SELECT"
               " MIN(Q.SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA Q WHERE "
               "Q.SEQUENCIAL_NOTA_ENTRADA = :N))";
    conn.Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET " + ibs +
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = 104",
                 {{"N", nota}});
    conn.Execute("UPDATE DURNA_FIS.CLASSIFICACAO_FISCAL SET CODIGO_CLASSIFICACAO = ID_CLASSIFICACAO_FISCAL"
                 " WHERE ID_CLASSIFICACAO_FISCAL = 3");
    for (const char* sql : {"UPDATE DURNA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = TOTAL_PRODUTOS + :T,"
                            " VALOR_TOTAL = VALOR_TOTAL + :T WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                            "UPDATE DURNA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = VALOR + :T"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N"})
        conn.Execute(sql, {{"T", total * 4}, {"N", nota}});
    AliquotasCreditadas(conn);
    tx.Commit();
}

} // namespace hostdb
