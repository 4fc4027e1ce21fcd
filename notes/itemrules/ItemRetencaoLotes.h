#pragma once
// The arithmetic and checks of a supply item's social-security retention and validity lots, as plain
// functions: the retention totals and base, the process type, the quantity in the taxable unit, the checks
// before a lot row is stored and where leaving a lot column posts the row.
#include <optional>
#include <string>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Variant.h"

// The three retention totals, unrounded.
struct TotaisPrevidencia {
    double PREV_TOTAL_PRINCIPAL = 0;
    double PREV_TOTAL_ADICIONAL = 0;
    double PREV_TOTAL_GERAL = 0;
};
TotaisPrevidencia CalculaTotaisPrevidencia(double retencaoPrincipal, double retencaoSubcontratado,
                                           double processoPrincipal, double retencaoAdicional,
                                           double processoAdicional);

// The retention base a ticked box fills in: goods plus expenses, less the note's discount unless the item
// does not consider it.
double BasePrevidencia(double valorMercadoria, double despesasAcessorias, double descontoNota,
                       bool naoConsideraDesconto);

// "A" for the additional retention's processes, "P" for the main one's.
std::string TipoProcesso(bool adicional);

// The item's quantity in its product's taxable unit (units compared upper-cased by the caller).
double QuantidadeTributavel(const std::string& unidadeItem, const std::string& unidadeTributavel,
                            double quantidade);

// A refused lot row: the message and the grid column to select (-1 for none).
struct RecusaLote {
    const char* mensagem;
    int coluna;
};
// The checks before a lot row is stored, in their order; the first four only while rows are not being
// added. A quantity of 0 or less is refused.
std::optional<RecusaLote> VerificaLote(const rtl::Variant& quantidade, const rtl::Variant& validade,
                                       const rtl::Variant& numeroLote, const rtl::Variant& item,
                                       rtl::TDateTime agora, bool clickAdiciona);

// The last visible lot column, where leaving it posts the row: the reference when the lots carry
// documents, else the manufacturer's lot number.
int UltimaColunaLote(int loteValidadeCompra);

namespace TextosLotes {
inline constexpr const char* kQuantidadeZero = "Quantidade do Lote não pode ser zero! ";
inline constexpr const char* kValidadeNula = "Data de Validade não pode ser nula! ";
inline constexpr const char* kNumeroNulo = "Número do Lote não pode ser nulo! ";
inline constexpr const char* kValidadeVencida = "Data de Validade tem que ser maior que a Data Atual !";
inline constexpr const char* kItemNulo = "Sequencial Item Entrada não pode ser nulo !";
inline constexpr const char* kLoteMaior = "Quantidade do Lote não pode ser maior que a Quantidade da Nota !";
inline constexpr const char* kTransacaoAberta =
    "Há alterações pendentes no banco de dados; grave-as antes de gerar os lotes do item.";
} // namespace TextosLotes
