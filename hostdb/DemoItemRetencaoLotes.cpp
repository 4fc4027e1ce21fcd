#include "hostdb/DemoItemRetencaoLotes.h"

#include <string>

#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// The last item of a showcase note, 0 when the note is missing.
Variant UltimoItem(Connection& conn, const std::string& descricao) {
    for (const DemoNotaVitrine& v : DemoNotasVitrine(conn))
        if (v.descricao == descricao) {
            const auto r = detail::FirstRow(conn,
                                            "SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA"
                                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                            {{"N", v.sequencial}});
            return r ? (*r)[0] : Variant();
        }
    return Variant();
}

} // namespace

void FillDemoItemRetencaoLotes(Connection& conn) {
    conn.ExecuteScript(
        "INSERT INTO DURNA_MAT.FAMILIA VALUES (10, 'Medicamentos veterinários', 0);\n"
        "INSERT INTO DURNA_MAT.FAMILIA VALUES (11, 'Vacinas de compra controlada', 1);\n"
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, TIPO_MATERIAL,"
        " UTILIZA_LOTE_VALIDADE, CODIGO_FAMILIA) VALUES (150, 'Vacina contra aftosa', 'UN', 'C', 'S', 10);\n"
        "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO,"
        " CODIGO_MATERIAL, UNIDADE_MEDIDA) VALUES (1501, 'VAC-50', 'VACINA AFTOSA 50 DOSES', 150, 'UN');\n"
        "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO,"
        " CODIGO_MATERIAL, UNIDADE_MEDIDA) VALUES (1502, 'VAC-15', 'VACINA AFTOSA 15 DOSES', 150, 'UN');\n"
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, TIPO_MATERIAL)"
        " VALUES (160, 'Manutenção predial', 'UN', 'S');\n"
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, TIPO_MATERIAL, BLOQUEADO)"
        " VALUES (170, 'Herbicida de venda suspensa', 'LT', 'C', 1);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, DESCRICAO, ENTRADA,"
        " REINF_RETENCAO_PREVIDENCIARIA, REINF_ALIQUOTA_PRINCIPAL, REINF_ALIQUOTA_CPRB, "
        "REINF_ALIQUOTA_15_ANOS,"
        " REINF_ALIQUOTA_20_ANOS, REINF_ALIQUOTA_25_ANOS, PERMITIR_ALIQUOTAS_DIVERSAS) VALUES (50,"
        " 'INSS retido sobre serviços', 'INSS retido sobre serviços', 1, 1, 11, 3.5, 4, 3, 2, 0);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, DESCRICAO, ENTRADA,"
        " REINF_RETENCAO_PREVIDENCIARIA, REINF_ALIQUOTA_PRINCIPAL, REINF_ALIQUOTA_CPRB,"
        " PERMITIR_TODAS_CATEGORIAS, PERMITIR_ALIQUOTAS_DIVERSAS) VALUES (51, 'INSS de importação de "
        "serviços',"
        " 'INSS de importação de serviços', 1, 1, 11, 3.5, '0', 1);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA VALUES (51, 9);\n"
        "INSERT INTO DURNA_FIS.REINF_CLASSIFICACAO_SERVICOS VALUES (100000001, 'Limpeza, conservação ou"
        " zeladoria');\n"
        "INSERT INTO DURNA_FIS.REINF_CLASSIFICACAO_SERVICOS VALUES (100000002, 'Vigilância ou segurança');\n"
        "INSERT INTO DURNA_FIS.REINF_CLASSIFICACAO_SERVICOS VALUES (100000003, 'Construção civil');\n"
        "INSERT INTO DURNA_FIS.REINF_PROCESSO VALUES (1, '12345672020403000111', 1, 1,"
        " TO_DATE('01/01/2025', 'DD/MM/YYYY'), NULL);\n"
        "INSERT INTO DURNA_FIS.REINF_PROCESSO VALUES (2, '50012342021404000322', 2, 1,"
        " TO_DATE('01/06/2025', 'DD/MM/YYYY'), TO_DATE('31/12/2026', 'DD/MM/YYYY'));\n"
        "INSERT INTO DURNA_FIS.REINF_PROCESSO VALUES (3, '70000012022405000133', 2, 2,"
        " TO_DATE('01/01/2025', 'DD/MM/YYYY'), NULL);\n"
        "INSERT INTO DURNA_FIS.REINF_PROCESSO_SUSPENSAO VALUES (1, 1, '1', '03', TO_DATE('15/01/2025',"
        " 'DD/MM/YYYY'));\n"
        "INSERT INTO DURNA_FIS.REINF_PROCESSO_SUSPENSAO VALUES (2, 2, '2', '01', TO_DATE('20/06/2025',"
        " 'DD/MM/YYYY'));\n"
        "INSERT INTO DURNA_FIS.REINF_PROCESSO_SUSPENSAO VALUES (3, 3, '3', '05', TO_DATE('10/02/2025',"
        " 'DD/MM/YYYY'));\n");

    const Variant lote = UltimoItem(conn, "registro 88");
    if (!lote.IsNull()) {
        conn.Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = 150, UNIDADE_ENTRADA = 'UN',"
                     " QUANTIDADE_UND = QUANTIDADE_CONVERSAO WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                     {{"I", lote}});
        conn.Execute("INSERT INTO DURNA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
                     " SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA)"
                     " SELECT DURNA_MAT.SQ_LOTE_VALIDADE.NEXTVAL, :I, 1501, QUANTIDADE_UND - 4,"
                     " TO_DATE('30/11/2027', 'DD/MM/YYYY'), 'AF-2611' FROM DURNA_MAT.ITEM_ENTRADA"
                     " WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                     {{"I", lote}});
        conn.Execute("INSERT INTO DURNA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
                     " SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA)"
                     " VALUES (DURNA_MAT.SQ_LOTE_VALIDADE.NEXTVAL, :I, 1502, 4,"
                     " TO_DATE('31/05/2027', 'DD/MM/YYYY'), 'AF-2612')",
                     {{"I", lote}});
    }

    const Variant servico = UltimoItem(conn, "importação");
    if (!servico.IsNull()) {
        conn.Execute(
            "UPDATE DURNA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = 160, UNIDADE_ENTRADA = 'UN',"
            " QUANTIDADE_UND = QUANTIDADE_CONVERSAO, PREV_POSSUI_CONTRIBUICAO = 1,"
            " CODIGO_TIPO_IMPOSTO = 50, CODIGO_TIPO_SERVICO = 100000001,"
            " PREV_BASE_CALCULO = VALOR_MERCADORIA, PREV_ALIQUOTA = 11,"
            " PREV_RETENCAO_PRINCIPAL = ROUND(VALOR_MERCADORIA * 0.11, 2), PREV_RETENCAO_SUBCONTRATADO = 0,"
            " PREV_BASE_15_ANOS = 0, PREV_BASE_20_ANOS = 0, PREV_BASE_25_ANOS = 0,"
            " PREV_ALIQUOTA_15_ANOS = 4, PREV_ALIQUOTA_20_ANOS = 3, PREV_ALIQUOTA_25_ANOS = 2,"
            " PREV_RETENCAO_ADICIONAL = 0 WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
            {{"I", servico}});
        for (const auto& [suspensao, valor] : {std::pair{1, 5.0}, std::pair{2, 3.5}})
            conn.Execute("INSERT INTO DURNA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO,"
                         " SEQUENCIAL_ITEM_ENTRADA, TIPO, ID_REINF_PROCESSO_SUSPENSAO, VALOR)"
                         " VALUES (DURNA_MAT.SQ_ITEM_ENTRADA_PROCESSO.NEXTVAL, :I, 'P', :S, :V)",
                         {{"I", servico}, {"S", suspensao}, {"V", valor}});
    }
}

} // namespace hostdb
