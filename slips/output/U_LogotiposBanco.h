#pragma once
// The bank logos of the slip headers. Out of the box each bank gets a neutral placeholder of our own
// (a coloured box with the bank's number and short name); a user may supply the real ones as JPEG files
// "<code>.jpg" (for example "341.jpg") in a folder named by the setting PastaLogotipos of section
// [Boletos] of the installation's settings file.
#include <string>

#include "platform/report/FixedReport.h"

namespace LogotiposBanco {

// The folder of supplied logos; empty uses the placeholders. Set from the settings file at start-up.
void DefinirPasta(const std::string& Pasta);
const std::string& Pasta();
// Reads PastaLogotipos of [Boletos] from the settings file, when it exists.
void LerConfiguracao(const std::string& ArquivoConfiguracao);

// Puts the bank's logo into a picture box: the supplied JPEG when the folder holds a readable one,
// else the placeholder drawing.
void Carregar(const std::string& Banco, report::TFixedBox& Figura);
// The placeholder: 132 x 32 drawing units.
report::TDrawing Substituto(const std::string& Banco);

} // namespace LogotiposBanco
