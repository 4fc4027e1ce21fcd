/*
 * Works out the numbers, due dates and cost amounts of installments without touching a database or
 * form. A title number is split by DivideNumeroTitulo, its parts give the first new installment,
 * and NumeroParcela joins them again for each number. Month arithmetic comes in as a function.
 */
#include "payables/title/Parcelas.h"

#include <cmath>
#include <numeric>

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

NumeroTituloPartes DivideNumeroTitulo(const std::string& numero) {
    const std::string f = rtl::ReplaceStr(numero, "/", "-");
    const int primeiro = rtl::Pos("-", f);
    const int a = primeiro + 1;
    // Positions count from 1, and 0 means not found. "12345-1/3" has separators at 6 and 8, so a
    // is 7 and b is 7.
    const int segundo = primeiro > 0 ? rtl::PosEx("-", f, primeiro + 1) : 0;
    const int b = segundo > 0 ? segundo - 1 : -1;
    NumeroTituloPartes partes;
    if (a - 2 >= 1)
        partes.Prefixo = rtl::Copy(numero, 1, a - 2);
    // The suffix is cut from the original text, so its own "/" survive: "A-1/2/3" gives "2/3".
    if (b > 0)
        partes.Sufixo = rtl::Copy(numero, b + 2, 100);
    partes.Parcela = rtl::Trim(b >= a ? rtl::Copy(f, a, b - a + 1) : rtl::Copy(f, a, 100));
    if (partes.Parcela.empty())
        partes.Parcela = "1";
    return partes;
}

int PrimeiraParcela(const NumeroTituloPartes& partes) {
    const std::string& p = partes.Parcela;
    // Nine digits at most keep the value plus 1 within int.
    const bool inteiro =
        !p.empty() && p.size() <= 9 && p.find_first_not_of("0123456789") == std::string::npos;
    return inteiro ? static_cast<int>(rtl::StrToInt(p)) + 1 : 1;
}

std::string NumeroParcela(const NumeroTituloPartes& partes, int n) {
    std::string numero = partes.Prefixo + "-" + std::to_string(n);
    if (!partes.Sufixo.empty())
        numero += "/" + partes.Sufixo;
    return numero;
}

std::vector<rtl::TDateTime>
VencimentosParcelas(ModoVencimento modo, rtl::TDateTime inicio, int quantidade, int dias,
                    const std::function<rtl::TDateTime(rtl::TDateTime, int)>& addMonths) {
    std::vector<rtl::TDateTime> datas;
    rtl::TDateTime d = std::floor(inicio);
    for (int i = 1; i <= quantidade; ++i) {
        switch (modo) {
        case ModoVencimento::ProjecaoDias:
            d += dias;
            break;
        case ModoVencimento::DiaFixo:
            // Counted from the start date, not from the previous installment, so a day shortened
            // by one month does not carry into the next.
            d = std::floor(addMonths(std::floor(inicio), i));
            break;
        case ModoVencimento::DataFixa:
            break;
        }
        datas.push_back(d);
    }
    return datas;
}

std::vector<double> CustosParcela(const std::vector<double>& custos, double valor) {
    std::vector<double> copia = custos;
    // An empty list has no last row to adjust.
    if (copia.empty())
        return copia;
    const double soma = std::accumulate(copia.begin(), copia.end(), 0.0);
    // Amounts are in cents: the rounding keeps 60 + 40 into 150 at exactly 90.
    copia.back() = std::round((copia.back() + (valor - soma)) * 100) / 100;
    return copia;
}
