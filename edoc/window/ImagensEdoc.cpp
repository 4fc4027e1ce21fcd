/*
 * Paints a small bank-slip icon pixel by pixel in code and hands out one shared copy, built on the
 * first request.
 */
#include "edoc/window/ImagensEdoc.h"

namespace {

constexpr int kLadoImagemEdoc = 16;
constexpr vcl::TColor kVermelhoBoleto = 0x002020C0; // $00BBGGRR

vcl::TBitmap BoletoPendente() {
    vcl::TBitmap b(kLadoImagemEdoc, kLadoImagemEdoc);
    for (int y = 0; y < kLadoImagemEdoc; ++y)
        for (int x = 0; x < kLadoImagemEdoc; ++x) {
            const bool fora = y < 3 || y > 12;
            const bool borda = x == 0 || x == kLadoImagemEdoc - 1 || y == 3 || y == 12;
            // The bar code: bars of one or two pixels across the slip's middle.
            const bool barra = y >= 6 && y <= 10 && x >= 2 && x <= 13 && (x % 3 != 2);
            // `fora` is tested first because x == 0 also holds on the rows above and below the
            // slip, where the red rim would otherwise show.
            b.SetPixel(x, y,
                       fora    ? vcl::clNone
                       : borda ? kVermelhoBoleto
                       : barra ? vcl::clBlack
                               : vcl::clWhite);
        }
    return b;
}

} // namespace

const vcl::TBitmap& imagemBoletoPendente() {
    static const vcl::TBitmap imagem = BoletoPendente();
    return imagem;
}
