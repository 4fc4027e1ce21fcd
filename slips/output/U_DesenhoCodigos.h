#pragma once
// The drawings of a slip's codes: the bar code as Interleaved 2 of 5 bars at the widths the banks'
// federation prescribes (narrow 0.254 mm, wide three times that, 13 mm high), and the PIX QR code.
#include <string>

#include "platform/report/FixedReport.h"

// One narrow element, in report units (0.254 mm at 96 units per inch).
inline constexpr double kModuloEstreito = 0.254 * 96 / 25.4;

// The bars of the 44 digits, in narrow elements (the drawing's width is the symbol's); raises when zint
// cannot encode them.
report::TDrawing DesenhoCodigoBarras(const std::string& Codigo);
// The QR code of the text's bytes (byte mode, UTF-8 as given, no byte-order mark), one module of quiet
// zone around it; the drawing is in modules. Raises when the text does not fit a QR code.
report::TDrawing DesenhoQRCode(const std::string& Texto);
