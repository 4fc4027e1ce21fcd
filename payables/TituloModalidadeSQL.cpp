#include "payables/TituloModalidadeSQL.h"

#include <algorithm>

namespace TituloModalidadeSQL {

namespace {

// The columns the list shows with the supplier's values when the instruction has none.
const std::vector<std::string>& ComFallback() {
    static const std::vector<std::string> c = {"CODIGO_BANCO_FORNECEDOR",
                                               "CODIGO_AGENCIA_FORNECEDOR",
                                               "DIGITO_AGENCIA_FORNECEDOR",
                                               "CONTA_CORRENTE_FORNECEDOR",
                                               "DIGITO_CONTA_FORNECEDOR",
                                               "TIPO_PESSOA_FAVORECIDO",
                                               "TIPO_CHAVE",
                                               "CHAVE_PIX"};
    return c;
}

// Sum of the title's instructions, optionally only those whose electronic payment returned `retorno`.
std::string Soma(const std::string& retorno) {
    if (retorno.empty())
        return "(SELECT NVL(SUM(M2.VALOR), 0) FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE M2"
               " WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)";
    return "(SELECT NVL(SUM(M2.VALOR), 0) FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE M2"
           " JOIN DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO I ON I.ID_TITULO_PAGAR_MODALIDADE = "
           "M2.ID_TITULO_PAGAR_MODALIDADE"
           " WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND I.RETORNO = '" +
           retorno + "')";
}

} // namespace

const std::vector<std::string>& Colunas() {
    static const std::vector<std::string> c = {"SEQUENCIAL_TITULO_PAGAR",
                                               "VALOR",
                                               "MODALIDADE_PAGAMENTO",
                                               "RAZAO_SOCIAL_FAVORECIDO",
                                               "TIPO_PESSOA_FAVORECIDO",
                                               "CNPJ_CPF_FAVORECIDO",
                                               "CODIGO_BANCO_FORNECEDOR",
                                               "CODIGO_AGENCIA_FORNECEDOR",
                                               "DIGITO_AGENCIA_FORNECEDOR",
                                               "CONTA_CORRENTE_FORNECEDOR",
                                               "DIGITO_CONTA_FORNECEDOR",
                                               "TIPO_DOCUMENTO",
                                               "CAMPO_LIVRE",
                                               "FINALIDADE_DOC",
                                               "TIPO_CONTA",
                                               "INSTRUCAO",
                                               "CARTEIRA",
                                               "VALOR_DOCUMENTO",
                                               "FATOR_VENCIMENTO",
                                               "CODIGO_BANCO",
                                               "CODIGO_EMPRESA_LOCAL",
                                               "DIGITO_CODIGO_BARRA",
                                               "NOSSO_NUMERO",
                                               "HORA_CONSULTA_SALDO",
                                               "CODIGO_BANCO_MODALIDADE",
                                               "CODIGO_COMPENSACAO",
                                               "ID_PARAMETRO_PAGAMENTO_INSS",
                                               "DESCRICAO_MODALIDADE",
                                               "TIPO_CONTRIBUINTE",
                                               "ID_CONTRIBUINTE",
                                               "NOME_CONTRIBUINTE",
                                               "CODIGO_RECEITA_TRIBUTO",
                                               "NUMERO_REFERENCIA_TRIBUTO",
                                               "CODIGO_DIVIDA_ATIVA",
                                               "INSCRICAO_ESTADUAL",
                                               "NUMERO_PARCELA_NOTIFICACAO",
                                               "EXERCICIO",
                                               "RENAVAM",
                                               "UNIDADE_FEDERATIVA",
                                               "CODIGO_MUNICIPIO",
                                               "PLACA",
                                               "VALOR_RECEITA_BRUTA_ACUMULADA",
                                               "PAGAMENTO_FGTS",
                                               "ID_FGTS",
                                               "NUMERO_LACRE_CONECT_SOCIAL",
                                               "DIGITO_LACRE_CONECT_SOCIAL",
                                               "CODIGO_FILIAL",
                                               "LINHA_DIGITAVEL_BOLETO",
                                               "VALOR_HONORARIO",
                                               "CODIGO_INDICE",
                                               "CODIGO_BARRA_BOLETO",
                                               "VALOR_OUTRAS_ENTIDADES",
                                               "ID_TIPO_CODBAR",
                                               "NOVO_RENAVAM",
                                               "CODIGO_RASTREAMENTO",
                                               "RECONHECIMENTO_DIVIDA",
                                               "CODIGO_MOTIVO_ALEGACAO",
                                               "MOEDA",
                                               "DATA_VENCIMENTO_BOLETO",
                                               "DATA_PAGAMENTO_BOLETO",
                                               "RAZAO_SOCIAL_PAGADOR",
                                               "TIPO_PESSOA_PAGADOR",
                                               "CNPJ_CPF_PAGADOR",
                                               "RAZAO_SOCIAL_SACADOR",
                                               "TIPO_PESSOA_SACADOR",
                                               "CNPJ_CPF_SACADOR",
                                               "TIPO_CHAVE",
                                               "CHAVE_PIX",
                                               "PIX_QRCODE",
                                               "INDICATIVO_FORMA_PAGAMENTO",
                                               "COMP_TIPO_SERVICO",
                                               "FINALIDADE_TED"};
    return c;
}

const std::string& TituloModalidade() {
    static const std::string sql = [] {
        std::string s =
            "SELECT /*PRG #4044*/\n"
            "       NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO))"
            " CODIGO_BANCO_FORNECEDOR,\n"
            "       NVL(TO_CHAR(M.CODIGO_AGENCIA_FORNECEDOR), NVL(TO_CHAR(F.CODIGO_AGENCIA),"
            " TO_CHAR(CCE.AGENCIA))) CODIGO_AGENCIA_FORNECEDOR,\n"
            "       NVL(M.DIGITO_AGENCIA_FORNECEDOR, NVL(F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA))"
            " DIGITO_AGENCIA_FORNECEDOR,\n"
            "       NVL(TO_CHAR(M.CONTA_CORRENTE_FORNECEDOR), NVL(F.CONTA_CORRENTE_FORNECEDOR,"
            " CCE.CONTA)) CONTA_CORRENTE_FORNECEDOR,\n"
            "       NVL(M.DIGITO_CONTA_FORNECEDOR, NVL(F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA))"
            " DIGITO_CONTA_FORNECEDOR,\n"
            "       NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,\n"
            "       NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE,\n"
            "       NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,\n"
            "       M.ID_TITULO_PAGAR_MODALIDADE";
        for (const auto& c : Colunas())
            if (std::find(ComFallback().begin(), ComFallback().end(), c) == ComFallback().end())
                s += ", M." + c;
        s += ",\n"
             "       B1.NOME BANCO_CREDITO, B2.NOME BANCO_MODALIDADE, B2.LEIAUTE_PAGFOR,\n"
             "       P.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(P.DESCRICAO, 1, 250) "
             "DESCRICAO_PARAMETRO_PAG_INSS,\n"
             "       " +
             Soma("O") + " VALOR_TOTAL_LIQUIDADO,\n       " + Soma("R") + " VALOR_TOTAL_REJEITADO,\n       " +
             Soma("") +
             " VALOR_TOTAL_LANCADO,\n"
             "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,\n"
             "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,\n"
             "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,\n"
             "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4\n"
             "  FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE M\n"
             "  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
             "  JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
             "  LEFT JOIN DURNA_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE =\n"
             "       (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE) FROM DURNA_FIN.CONTA_CORRENTE_ENTIDADE C2\n"
             "         WHERE C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1)\n"
             "  LEFT JOIN DURNA_FIN.BANCO B1 ON B1.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR\n"
             "  LEFT JOIN DURNA_FIN.BANCO B2 ON B2.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE\n"
             "  LEFT JOIN DURNA_RH.PARAMETRO_PAGAMENTO_INSS P\n"
             "         ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS\n"
             " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
        return s;
    }();
    return sql;
}

const std::string& InsereModalidade() {
    static const std::string sql = [] {
        std::string nomes = "ID_TITULO_PAGAR_MODALIDADE", valores = ":ID_TITULO_PAGAR_MODALIDADE";
        for (const auto& c : Colunas()) {
            nomes += ", " + c;
            valores += ", :" + c;
        }
        return "INSERT INTO DURNA_FIN.TITULO_PAGAR_MODALIDADE (" + nomes + ")\nVALUES (" + valores + ")";
    }();
    return sql;
}

const std::string& AtualizaModalidade() {
    static const std::string sql = [] {
        std::string s = "UPDATE DURNA_FIN.TITULO_PAGAR_MODALIDADE SET ";
        bool primeiro = true;
        for (const auto& c : Colunas()) {
            s += (primeiro ? "" : ", ") + c + " = :" + c;
            primeiro = false;
        }
        return s + "\n WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE";
    }();
    return sql;
}

const std::string& ExcluiModalidade() {
    static const std::string sql = "DELETE FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE"
                                   " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE";
    return sql;
}

const std::string& TotalModalidade() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ " + Soma("") + " - " + Soma("R") +
        " VALOR_TOTAL,\n"
        "       (SELECT NVL(SUM(M2.VALOR), 0) FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE M2\n"
        "         WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND EXISTS\n"
        "               (SELECT 1 FROM DURNA_FIN.PAGAMENTO_TITULO PT\n"
        "                 WHERE PT.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE))"
        " VALOR_MODALIDADE_BAIXADA\n"
        "  FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE M\n"
        " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
    return sql;
}

} // namespace TituloModalidadeSQL
