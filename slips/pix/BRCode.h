#pragma once
// The BR Code: the PIX QR-code payload in EMV merchant-presented form, fields "ID, two-digit length,
// value", closed by a CRC16-CCITT (polynomial 0x1021, start 0xFFFF) over the whole text and "6304".
#include <cstdint>
#include <string>

#include "platform/rtl/Currency.h"

namespace brcode {

// The receiver fields both forms carry; name and city as the client keeps them (cut, accents replaced).
struct TRecebedorBRCode {
    std::string Nome, Cidade, CEP;
    std::string CodCategoriaComerciante = "0000";
};

// The dynamic form: the location URL (without its scheme) instead of the key; the txid "***" when none. A
// location out of its form raises.
std::string Dinamico(const TRecebedorBRCode& Recebedor, const std::string& Location, const std::string& TxID,
                     rtl::Currency Valor);
// The static form: the PIX key and an optional free text for the payer.
std::string Estatico(const TRecebedorBRCode& Recebedor, const std::string& ChavePix, const std::string& TxID,
                     rtl::Currency Valor, const std::string& InfoAdicional = "");

// A location fits the dynamic form when, without its scheme, it is a host and path of 1 to 77 characters of
// a URL (field 26 holds the GUI and field 25 within 99): nothing that could end a field or the payload.
bool LocationValida(const std::string& Location);

uint16_t CRC16(const std::string& Text);

namespace textos {
inline constexpr const char* kLocationInvalida =
    "Location do PSP fora do formato do BR Code (até 77 caracteres de uma URL)";
} // namespace textos
// True when the payload ends in "6304" and the four hexadecimal digits of its CRC.
bool CRCConfere(const std::string& Payload);

} // namespace brcode
