#pragma once
// Installments of a payable title as plain functions: how a title number splits into prefix, installment and
// suffix, the number of the next installment, and the due dates of each date mode.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

struct NumeroTituloPartes {
    std::string Prefixo;
    std::string Sufixo;
    std::string Parcela; // the installment text, "1" when the number has none
};

// "12345-1/3" -> "12345", "1", "3"; "123" -> "", "123", ""; "/" counts as "-".
NumeroTituloPartes DivideNumeroTitulo(const std::string& numero);
// The first new installment: the title's installment plus 1, or 1 when it is not a whole number.
int PrimeiraParcela(const NumeroTituloPartes& partes);
// prefix "-" n, and "/" suffix when there is one.
std::string NumeroParcela(const NumeroTituloPartes& partes, int n);

enum class ModoVencimento { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

// The due dates of `quantidade` installments from `inicio`: every one on the start date, i months after it
// (by `addMonths`, the server's month arithmetic) or `dias` days after the previous one.
std::vector<rtl::TDateTime>
VencimentosParcelas(ModoVencimento modo, rtl::TDateTime inicio, int quantidade, int dias,
                    const std::function<rtl::TDateTime(rtl::TDateTime, int)>& addMonths);

// The cost rows of the source title copied to an installment of `valor`: the last row absorbs the difference.
std::vector<double> CustosParcela(const std::vector<double>& custos, double valor);
