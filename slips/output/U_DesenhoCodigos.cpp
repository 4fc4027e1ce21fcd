/*
 * Turns a bar code number or a PIX text into a drawing made of filled rectangles, with no image
 * involved. Zint and libqrencode do the encoding, and the results are rescaled so that one unit is
 * the narrowest bar or one QR module. The library objects sit in smart pointers with the library's
 * own release function, so they are freed on the error paths too.
 */
#include "slips/output/U_DesenhoCodigos.h"

#include <qrencode.h>
#include <zint.h>

#include <algorithm>
#include <memory>

#include "platform/rtl/SysUtils.h"

namespace {
constexpr const char* kErroCodigoBarras = "Não foi possível desenhar o código de barras: %s";
constexpr const char* kErroQRCode = "Não foi possível gerar o QR Code do PIX.";
} // namespace

report::TDrawing DesenhoCodigoBarras(const std::string& Codigo) {
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> simbolo(ZBarcode_Create(), &ZBarcode_Delete);
    if (!simbolo)
        throw rtl::Exception(rtl::Format(kErroCodigoBarras, Codigo));
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->whitespace_width = 0;
    simbolo->whitespace_height = 0;
    simbolo->border_width = 0;
    simbolo->show_hrt = 0;
    simbolo->option_2 = 0; // no check digit: the bar code carries its own
    const auto* dados = reinterpret_cast<const unsigned char*>(Codigo.data());
    // Results below ZINT_ERROR are warnings and still give a usable symbol. The message is copied
    // into a string before the throw, because errtxt goes away with the symbol.
    if (ZBarcode_Encode_and_Buffer_Vector(simbolo.get(), dados, static_cast<int>(Codigo.size()), 0) >=
            ZINT_ERROR ||
        !simbolo->vector)
        throw rtl::Exception(rtl::Format(kErroCodigoBarras, std::string(simbolo->errtxt)));
    // zint lays the bars out in its own X unit; the narrowest bar is one element.
    double estreito = 0;
    for (auto* r = simbolo->vector->rectangles; r; r = r->next)
        if (estreito == 0 || r->width < estreito)
            estreito = r->width;
    report::TDrawing d;
    if (estreito <= 0)
        return d;
    // Dividing by the narrowest bar makes widths relative: with bars of 2 and 6 units they become
    // 1 and 3. The height is a nominal 1.
    d.Width = simbolo->vector->width / estreito;
    d.Height = 1;
    for (auto* r = simbolo->vector->rectangles; r; r = r->next)
        d.Fills.push_back({r->x / estreito, 0, r->width / estreito, 1, 0});
    // Puts the bars in order from left to right, whatever order zint's list has.
    std::sort(d.Fills.begin(), d.Fills.end(), [](const auto& a, const auto& b) { return a.Left < b.Left; });
    return d;
}

report::TDrawing DesenhoQRCode(const std::string& Texto) {
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeData(static_cast<int>(Texto.size()),
                          reinterpret_cast<const unsigned char*>(Texto.data()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!qr)
        throw rtl::Exception(kErroQRCode);
    report::TDrawing d;
    const int n = qr->width;
    // One light module is added on each side, so a symbol of 21 modules gives a drawing of 23.
    d.Width = d.Height = n + 2;
    // The white ground goes in first so that the dark runs come after it in the list.
    d.Fills.push_back({0, 0, d.Width, d.Height, 0xFFFFFF});
    // Runs of dark modules per row, one fill each.
    for (int y = 0; y < n; ++y) {
        int x = 0;
        while (x < n) {
            // Only the lowest bit tells dark from light; libqrencode uses the others for the
            // module's role, so the byte must be masked.
            if (!(qr->data[y * n + x] & 1)) {
                ++x;
                continue;
            }
            const int inicio = x;
            while (x < n && (qr->data[y * n + x] & 1))
                ++x;
            // The + 1 skips the margin. The seven dark modules that open the top row become one
            // fill at 1, 1 with width 7.
            d.Fills.push_back({inicio + 1.0, y + 1.0, static_cast<double>(x - inicio), 1, 0});
        }
    }
    return d;
}
