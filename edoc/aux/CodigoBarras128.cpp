/*
 * Encodes a text with zint and prints the resulting bars as filled rectangles on a report page.
 * Print trims the item's text, has DesenhoCode128 build a drawing in the symbol's own units, then
 * scales it to the item's width and gives each bar the item's full height. An empty text prints
 * nothing, while one that cannot be encoded raises out of Print.
 */
#include "edoc/aux/CodigoBarras128.h"

#include <zint.h>

#include <memory>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

namespace {
constexpr const char* kErroCode128 = "Não foi possível desenhar o código de barras: %s";
} // namespace

report::TDrawing DesenhoCode128(const std::string& texto) {
    // The deleter frees the symbol on every way out, the throws included.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> simbolo(ZBarcode_Create(), &ZBarcode_Delete);
    if (!simbolo)
        throw rtl::Exception(rtl::Format(kErroCode128, texto.c_str()));
    simbolo->symbology = BARCODE_CODE128;
    simbolo->whitespace_width = 0;
    simbolo->border_width = 0;
    simbolo->show_hrt = 0;
    const auto* dados = reinterpret_cast<const unsigned char*>(texto.data());
    // Codes below ZINT_ERROR are warnings and do not stop the drawing.
    if (ZBarcode_Encode_and_Buffer_Vector(simbolo.get(), dados, static_cast<int>(texto.size()), 0) >=
            ZINT_ERROR ||
        !simbolo->vector)
        throw rtl::Exception(rtl::Format(kErroCode128, simbolo->errtxt));
    report::TDrawing d;
    d.Width = simbolo->vector->width;
    d.Height = 1;
    for (auto* r = simbolo->vector->rectangles; r; r = r->next)
        d.Fills.push_back({r->x, 0, r->width, 1, 0});
    return d;
}

void TQRCodigoBarras128::Print(report::TQuickRep& report, report::TReportPage& page, double bandLeft,
                               double bandTop) {
    const std::string texto = rtl::Trim(Text(report));
    if (texto.empty())
        return;
    const report::TDrawing d = DesenhoCode128(texto);
    if (d.Width <= 0)
        return;
    // A symbol 200 units wide in an item 100 wide gives 0.5, so a bar at 10 with width 2 lands at
    // 5 with width 1.
    const double escala = Width / d.Width;
    for (const report::TDrawingFill& f : d.Fills) {
        report::TPageItem item;
        item.Kind = report::TItemKind::Fill;
        item.Left = bandLeft + Left + f.Left * escala;
        item.Top = bandTop + Top;
        item.Width = f.Width * escala;
        item.Height = Height;
        item.Color = f.Color;
        page.Items.push_back(std::move(item));
    }
}

void RegisterCodigoBarras128() {
    vcl::RegisterClass<TQRCodigoBarras128>("TQRCodigoBarras128", &report::TQRDBText::StaticProperties(),
                                           [](rtl::TComponent& parent, rtl::TComponent& child) {
                                               // A parent that is not a band is passed over, and
                                               // the item then gets no band here.
                                               if (auto* band = dynamic_cast<report::TQRBand*>(&parent))
                                                   dynamic_cast<report::TQRPrintable&>(child).SetParent(band);
                                           });
}
