#include "slips/gbCob653.h"

rtl::TClass TgbBanco653::StaticClass() {
    return ClasseRegras<TgbBanco653>("TgbBanco653");
}

std::string TgbBanco653::GetNomeBanco() {
    return "Banco Indusval S. A. - Voiter";
}

std::string TgbBanco653::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M10(Direita(ATitulo->NossoNumero, 8));
}

std::string TgbBanco653::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return "30000" + Direita(ATitulo->NossoNumero, 8) + Direita(ATitulo->Cedente->CodigoEmpresaBanco, 8) +
           "0000";
}
