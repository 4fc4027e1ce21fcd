#pragma once
// The pure rules of the sanitary certificate and transit guide: the page geometry each print routine
// belongs to, and the texts of the totals blocks.
#include <string>

#include "platform/print/TextPrinter.h"

namespace certificado {

// The page of a document printed by the routine named (compared after trimming); `comestivel` counts only
// for the routines whose page changes with edible products.
print::TTextGeometry GeometriaImpressao(bool guia, const std::string& rotina, bool comestivel);

// Whether the routine's page depends on the products being edible.
bool DependeDeComestivel(const std::string& rotina);

std::string PesoTotal(double peso);             // ",0.000", right-aligned in 15
std::string QuantidadeTotal(double quantidade); // ",0.00", right-aligned in 10
std::string Vias(int vias);                     // "00"
std::string NomeMes(int mes);                   // "Janeiro" … "Dezembro"
// The cut or blank-padded text, right-aligned in `largura` characters.
std::string AlinhaDireita(const std::string& texto, size_t largura);

inline constexpr const char* kRotinaGuiaSinop = "ex_impressao_guia_transito_sinop";

} // namespace certificado
