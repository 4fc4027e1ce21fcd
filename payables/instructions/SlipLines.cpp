#include "payables/instructions/SlipLines.h"

#include <cstring>
#include <utility>

#include "frame/U_Funcoes.h"
#include "platform/rtl/SysUtils.h"

std::string LinhaDigitavelParaCodBarra(const std::string& Linha) {
    // The pieces of the bar code in order: (position in the line, from 1; length).
    static constexpr std::pair<int, int> pedacos[] = {{1, 4}, {33, 1}, {34, 14}, {5, 5}, {11, 10}, {22, 10}};
    constexpr size_t kTamanhoLinha = 47;
    // A line of 47 ASCII characters is cut in place; any other text by characters.
    if (Linha.size() == kTamanhoLinha && SoAscii(Linha)) {
        std::string codigo(44, '0');
        char* saida = codigo.data();
        for (const auto& [de, n] : pedacos) {
            std::memcpy(saida, Linha.data() + de - 1, static_cast<size_t>(n));
            saida += n;
        }
        return codigo;
    }
    std::string codigo;
    for (const auto& [de, n] : pedacos)
        codigo += rtl::Copy(Linha, de, n);
    return codigo;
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
