#pragma once
// The slip formatting: a title fills the boxes of its print form (header, dates, amounts, numbers,
// names, instruction lines, typed line, bar code and, on the general form, the PIX QR code). The family of
// the four forms is one routine: the form's kind gives the differences.
#include "slips/gbCobranca.h"
#include "slips/output/U_FormularioBoleto.h"

namespace TextosBoleto {
inline constexpr const char* kNossoNumeroInvalido = "Nosso Número em branco ou Inválido (%s)!";
} // namespace TextosBoleto

// Fills a new form; raises before filling anything for an empty or zero title number. Reads the title's
// bar code (which sets ChaveASBACE) and writes no other field of it.
void PreencherBoleto(TgbTitulo& Titulo, TFormularioBoleto& Form);

// The instruction lines of the title as the form prints them, in order (for the tests and callers that
// store them).
std::vector<std::string> LinhasInstrucao(const TgbTitulo& Titulo, TFormaBoleto Forma);
