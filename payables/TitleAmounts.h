#pragma once
// The title form's amount rules as plain functions of the title's values: the amount due today, the
// charge and conversion rules, the summary rows by currency and the rounding of instruction totals.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace db {
class TDataSet;
}

// The title's charge and discount columns; dates are whole days, absent when the column is Null.
struct TitleCharges {
    double VALOR = 0, ABATIMENTO = 0, MULTA = 0, MORA_DIARIA = 0, VALOR_JUROS = 0;
    double DESCONTO = 0, DESCONTO_DIARIO = 0, TAXA_BOLETO = 0;
    std::string DESC_TIPO_DESCONTO;
    std::optional<rtl::TDateTime> DATA_VENCIMENTO_ORIGINAL, DATA_DESCONTO, DATA_BAIXA;

    // The row's columns by name; Null amounts read 0.
    static TitleCharges FromRow(const db::TDataSet& titulo);
};

// The amount due on `hoje` (a workstation date): value less rebate, plus fine, daily and fixed interest,
// less discount or daily discount, plus the slip fee. Settled titles owe 0; a title without an initial due
// date owes no fine, interest or daily discount.
double ValorDevido(const TitleCharges& t, rtl::TDateTime hoje);

// The index value of the day: the database's value, or 1 when it has none; a currency other than the national
// one without a value also carries the warning the user is shown, so it is never converted at 1 unnoticed.
struct IndexRate {
    double Valor = 1;
    std::string Aviso;
};
IndexRate Valor_Indice_Hoje(const std::optional<rtl::Variant>& valorDoDia, bool moedaNacional,
                            const std::string& moeda);

// Fine and daily interest from their percentages of the value (no rounding).
double PercentualDoValor(double percentual, double valor);

// The charge and discount rules of the title form's exits, on the title row: which column clears which.
// Each reads and writes the row through the accessors; the form adds its focus and enabling.
struct TitleRow {
    std::function<rtl::Variant(const std::string&)> Get;
    std::function<void(const std::string&, const rtl::Variant&)> Set;
};
// Fine percentage: MULTA from JUROS_MULTA when it is above 0.
void RegraMultaPercentual(const TitleRow& t);
// Daily interest percentage: MORA_DIARIA from JUROS_MORA when above 0; a daily interest clears VALOR_JUROS.
void RegraMoraPercentual(const TitleRow& t);
// A fixed interest value clears the daily interest and its percentage.
void RegraValorJuros(const TitleRow& t);
// A discount clears the daily discount (answers whether the discount is set).
bool RegraDesconto(const TitleRow& t);
// A daily discount clears the discount and its limit date.
void RegraDescontoDiario(const TitleRow& t);

// Values written when a title is inserted, from its value, index and the index's rate of the day.
struct InsertConversion {
    double VALOR_TOTAL = 0, VALOR_TITULO = 0, VALOR_ATUALIZADO = 0, VALOR_ABERTO = 0;
};
InsertConversion ConversaoInclusao(double valor, int64_t indice, double cotacao);

// Rows 4 and 5 of the payment summary and where "Em Aberto" stands.
struct SummaryRows {
    bool Linha4 = false, Linha5 = false;
    std::string Legenda4, Legenda5;
    std::string SufixoEstrangeira; // appended to the foreign panel's caption
    int TopoEmAberto = 68, AlturaPainel = 83;
};
// `temLinha` is whether the currency statement answered a row; the symbols are Null when absent.
SummaryRows LinhasResumo(bool temLinha, const rtl::Variant& cifraEstrangeira1,
                         int64_t contaMoedaInternacional, const rtl::Variant& cifraInternacional1,
                         const rtl::Variant& cifraInternacional2);

// A caption built from its design text and a symbol: text " (" symbol ") ".
std::string ComCifra(const std::string& texto, const std::string& cifra);

// Payments without instruction: the gross values, reversal rows subtracted.
struct PaymentRow {
    double VALOR_BRUTO = 0;
    bool ESTORNO = false;
};
double TotalPagoSemModalidade(const std::vector<PaymentRow>& linhas);

// Rounds to `casas` decimal places with halves going to the even neighbour.
double ArredondaValor(int casas, double valor);
// Rounds as formatting with "0.00" and reading back does.
double ArredondaFormatado(double valor);

// The portfolio of a title: C = amount due - payments without instruction, R = C - launched total.
struct Portfolio {
    double Carteira = 0, Restante = 0;
    // The add button: false disables it, nullopt leaves it as it is.
    std::optional<bool> Adiciona;
};
Portfolio CarteiraTitulo(double devido, double pagoSemModalidade, double lancado, double rejeitado,
                         bool notaFechada);
