#include "payables/instructions/SlipLines.h"

#include <cstring>
#include <utility>

#include "frame/U_Funcoes.h"
#include "platform/rtl/SysUtils.h"

std::string LinhaDigitavelParaCodBarra(const std::string& Linha) {
    constexpr size_t kTamanhoLinha = 47;
    // A line of 47 ASCII characters is cut in place, in pieces of fixed sizes: bank and currency (1-4),
    // general digit, due-date factor and value (33-47), then the free field (5-9, 11-20, 22-31).
    if (Linha.size() == kTamanhoLinha && SoAscii(Linha)) {
        std::string codigo(44, '0');
        char* o = codigo.data();
        const char* l = Linha.data();
        std::memcpy(o, l, 4);
        std::memcpy(o + 4, l + 32, 15);
        std::memcpy(o + 19, l + 4, 5);
        std::memcpy(o + 24, l + 10, 10);
        std::memcpy(o + 34, l + 21, 10);
        return codigo;
    }
    // Any other text by characters.
    const auto c = [&Linha](int de, int n) { return rtl::Copy(Linha, de, n); };
    return c(1, 4) + c(33, 15) + c(5, 5) + c(11, 10) + c(22, 10);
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
