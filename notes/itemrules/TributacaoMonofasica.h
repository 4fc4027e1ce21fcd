#pragma once
// Single-phase (ad rem) fuel ICMS of a supply item without a window: the rates a situation writes on the
// row, the bases and values each situation computes, the destination share of the retained value and the
// quantity in the product's taxable unit.
#include <string>

#include "notes/itemrules/TributacaoItem.h"

// The last two characters of an ICMS situation as a number; 0 when they are not one.
int CodigoMonofasico(const std::string& cst);

// The rates read for the item's situation: from the state's ICMS group or from the fuel's ANP table.
struct AliquotasMonofasicas {
    double adRemRetencao = 0; // ad rem subject to retention
    double adRemRetido = 0;   // ad rem retained earlier
    double reducao = 0;
    double aliquota = 0; // ad rem of the own operation
    int motivo = 9;      // reason of the ad-rem reduction; 9 when none
    double diferido = 0;
    double percentualDestino = 0;
    double indiceMistura = 0;
};

// Writes the rates on the row by the situation's code; a single-phase code other than 02, 15, 53 and 61
// writes nothing, a situation that is not single-phase clears every single-phase column.
void GravaAliquotasMonofasicas(bool cstMonofasica, int codigo, const AliquotasMonofasicas& a,
                               LinhaItem& item);

// The release boxes the calculation respects (ticked: the stored value stays).
struct LiberacoesMonofasicas {
    bool base = false;           // chkLiberadaBaseICMS
    bool valor = false;          // chkLiberadoICMS
    bool qBCMonoReten = false;   // CkB_Libera_qBCMonoReten
    bool vICMSMonoReten = false; // CkB_LiberavICMSMonoReten
    bool qBCMonoRet = false;     // CkB_LiberaqBCMonoRet
    bool vICMSMonoRet = false;   // CkB_LiberavICMSMonoRet
};

enum class ResultadoMonofasico { Calculado, SemRetencao };
// The bases and values of code 02, 15, 53 or 61 from Q, the quantity in the taxable unit; other codes
// change nothing. SemRetencao: a mix index of 100 or more leaves the quantity subject to retention without
// a result, so it and its value keep what they were.
ResultadoMonofasico CalculaMonofasica(int codigo, double Q, const LiberacoesMonofasicas& l, LinhaItem& item);

// The share of the retained value that goes to the destination state: stored rows hold it both as a
// fraction (0.5) and as a percentage (50); a value above 1 is a percentage.
double FatorPercentualDestino(double percentual);
// The fuels (ANP codes) whose retained value is shared with the destination state.
bool CombustivelPartilhaDestino(const std::string& codigoAnp);

namespace TextosTributacaoMonofasica {
inline constexpr const char* kIndiceMisturaCem =
    "O índice de mistura deve ser menor que 100%. A quantidade e o valor do ICMS sujeito a retenção não "
    "foram recalculados.";
// The ICMS tab's captions of a single-phase situation and of any other.
inline constexpr const char* kValorAdRem = "Valor ad rem";
inline constexpr const char* kAliquota = "Alíquota";
inline constexpr const char* kBaseMonofasica = "Base ICMS Monofásico";
inline constexpr const char* kBaseCalculo = "Base Cálculo";
inline constexpr const char* kValorIcms = "Valor ICMS";
inline constexpr const char* kValorImposto = "Valor Imposto";
} // namespace TextosTributacaoMonofasica
