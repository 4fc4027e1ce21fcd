#include "payables/instructions/SlipLines.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "frame/U_Funcoes.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Any other text by characters; kept out of line so that the typed line's own road stays short.
[[gnu::noinline, gnu::cold]] std::string CodBarraPorCaracteres(const std::string& Linha) {
    const auto c = [&Linha](int de, int n) { return rtl::Copy(Linha, de, n); };
    return c(1, 4) + c(33, 15) + c(5, 5) + c(11, 10) + c(22, 10);
}

} // namespace

std::string LinhaDigitavelParaCodBarra(const std::string& Linha) {
    constexpr size_t kTamanhoLinha = 47;
    // A line of 47 ASCII characters is cut in place, in pieces of fixed sizes: bank and currency (1-4),
    // general digit, due-date factor and value (33-47), then the free field (5-9, 11-20, 22-31).
    if (Linha.size() == kTamanhoLinha) {
        const char* l = Linha.data();
        // The 47 bytes as six overlapping words: a high bit in any of them is a character beyond ASCII.
        std::uint64_t w[6];
        std::memcpy(w, l, 40);
        std::memcpy(&w[5], l + 39, 8);
        if (((w[0] | w[1] | w[2] | w[3] | w[4] | w[5]) & 0x8080808080808080ULL) == 0) {
            char codigo[44];
            std::memcpy(codigo, l, 4);
            std::memcpy(codigo + 4, l + 32, 15);
            std::memcpy(codigo + 19, l + 4, 5);
            std::memcpy(codigo + 24, l + 10, 10);
            std::memcpy(codigo + 34, l + 21, 10);
            return std::string(codigo, sizeof codigo);
        }
    }
    return CodBarraPorCaracteres(Linha);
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
