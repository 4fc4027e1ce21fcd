#include "payables/instructions/SlipLines.h"

#include <utility>

#include "platform/rtl/SysUtils.h"

std::string LinhaDigitavelParaCodBarra(const std::string& Linha) {
    const auto c = [&Linha](int de, int n) { return rtl::Copy(Linha, de, n); };
    return c(1, 3) + c(4, 1) + c(33, 1) + c(34, 14) + c(5, 5) + c(11, 10) + c(22, 10);
}

std::string FilialCitiBankSQL() {
    constexpr std::pair<const char*, const char*> filiais[] = {
        {"001", "SÃO PAULO"},    {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
        {"007", "SALVADOR"},     {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
    };
    std::string sql;
    for (const auto& [codigo, filial] : filiais)
        sql += (sql.empty() ? "SELECT /*PRG #6018 */ " : " UNION ALL SELECT ") + rtl::QuotedStr(codigo) +
               " \"Código\", " + rtl::QuotedStr(filial) + " \"Filial\" FROM DUAL";
    return sql;
}

std::string CampoBoletoSQL() {
    return " SELECT /*PRG #6018 */ " + rtl::QuotedStr("/*DESCRICAO_CAMPO*/") + " DESCRICAO_CAMPO, " +
           rtl::QuotedStr("/*VALOR_CAMPO*/") + " VALOR_CAMPO, " + rtl::QuotedStr("/*NOME_CAMPO*/") +
           " NOME_CAMPO    FROM DUAL ";
}
