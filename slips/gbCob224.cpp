#include "slips/gbCob224.h"

rtl::TClass TgbBanco224::StaticClass() {
    return ClasseRegras<TgbBanco224>("TgbBanco224");
}

std::string TgbBanco224::GetNomeBanco() {
    return "BANCO FIBRA";
}

// No remittance file is written for this bank.
bool TgbBanco224::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco224::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}
