#include "slips/gbCob707.h"

rtl::TClass TgbBanco707::StaticClass() {
    return ClasseRegras<TgbBanco707>("TgbBanco707");
}

std::string TgbBanco707::GetNomeBanco() {
    return "DAYCOVAL";
}

// No remittance file is written for this bank.
bool TgbBanco707::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco707::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}
