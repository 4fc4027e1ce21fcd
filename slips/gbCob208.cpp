#include "slips/gbCob208.h"

rtl::TClass TgbBanco208::StaticClass() {
    return ClasseRegras<TgbBanco208>("TgbBanco208");
}

std::string TgbBanco208::GetNomeBanco() {
    return "BTG Pactual";
}
