/*
 * Assembles PIX payment payloads as text made of id, two-digit length and value fields, some of
 * which nest further fields, and checks the checksum that ends them. The static and dynamic
 * builders differ in the opening fields and the merchant account field; both then pass through one
 * closing routine that adds the shared fields in order and the CRC last. No state is kept between
 * calls, and a field that is too long or an unacceptable location raises an exception.
 */
#include "slips/pix/BRCode.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "platform/rtl/SysUtils.h"

namespace brcode {

namespace {

// Values longer than 99 characters cannot be written in two digits: the caller's input is wrong.
std::string Campo(const char* Id, const std::string& Valor) {
    // The length counts bytes, so an accented letter in UTF-8 takes two or more of the 99. For
    // example, id "58" with "BR" gives "5802BR".
    if (Valor.size() > 99)
        throw rtl::Exception(std::string("Campo ") + Id + " do BR Code maior que 99 caracteres");
    char tamanho[3];
    std::snprintf(tamanho, sizeof tamanho, "%02zu", Valor.size());
    return std::string(Id) + tamanho + Valor;
}

std::string Valor(rtl::Currency v) {
    // Works in whole cents to avoid floating point: 1205 cents become "12.05". Fechar calls this
    // for positive amounts only, so the remainder carries no sign.
    const int64_t cents = v.RoundedCents();
    char texto[32];
    std::snprintf(texto, sizeof texto, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return texto;
}

std::string SemEsquema(const std::string& url) {
    for (const char* esquema : {"https://", "http://"})
        if (rtl::LowerCase(url.substr(0, std::string(esquema).size())) == esquema)
            return url.substr(std::string(esquema).size());
    return url;
}

constexpr const char* kGUI = "BR.GOV.BCB.PIX";
// Field 26 is at most 99 characters: "00" "14" GUI, then "25", two digits and the location.
constexpr size_t kMaximoLocation = 99 - 4 - 14 - 4;

// RFC 3986: unreserved, reserved and the percent sign.
bool CaractereDeURL(unsigned char c) {
    // The 0x80 bound keeps out accented bytes that isalnum may accept under some locales.
    if (std::isalnum(c) && c < 0x80)
        return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string Fechar(const TRecebedorBRCode& r, const std::string& corpo, const std::string& contaComerciante,
                   const std::string& txid, rtl::Currency valor) {
    std::string p =
        corpo + Campo("26", contaComerciante) + Campo("52", r.CodCategoriaComerciante) + Campo("53", "986");
    if (valor.Units() > 0)
        p += Campo("54", Valor(valor));
    p += Campo("58", "BR") + Campo("59", r.Nome) + Campo("60", r.Cidade);
    if (!r.CEP.empty())
        p += Campo("61", r.CEP);
    // An empty txid becomes "***", giving "62070503***".
    p += Campo("62", Campo("05", txid.empty() ? "***" : txid));
    // The CRC also covers its own id and length, so "6304" must be appended before the
    // calculation.
    p += "6304";
    char crc[5];
    std::snprintf(crc, sizeof crc, "%04X", CRC16(p));
    return p + crc;
}

} // namespace

uint16_t CRC16(const std::string& Text) {
    // CRC-16 with polynomial 0x1021, high bit first and no final XOR; "123456789" gives 29B1.
    uint16_t crc = 0xFFFF;
    for (unsigned char b : Text) {
        crc ^= static_cast<uint16_t>(b << 8);
        for (int i = 0; i < 8; ++i)
            crc =
                (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

bool CRCConfere(const std::string& Payload) {
    // The size test comes first because the subtraction would wrap around on shorter text.
    if (Payload.size() < 8 || Payload.compare(Payload.size() - 8, 4, "6304") != 0)
        return false;
    char crc[5];
    std::snprintf(crc, sizeof crc, "%04X", CRC16(Payload.substr(0, Payload.size() - 4)));
    return rtl::UpperCase(Payload.substr(Payload.size() - 4)) == crc;
}

bool LocationValida(const std::string& Location) {
    const std::string l = SemEsquema(Location);
    // The limit of 77 applies after the scheme is removed, as the payload carries the location
    // without it.
    if (l.empty() || l.size() > kMaximoLocation || !std::isalnum(static_cast<unsigned char>(l[0])) ||
        static_cast<unsigned char>(l[0]) >= 0x80)
        return false;
    for (unsigned char c : l)
        if (!CaractereDeURL(c))
            return false;
    return true;
}

std::string Dinamico(const TRecebedorBRCode& Recebedor, const std::string& Location, const std::string& TxID,
                     rtl::Currency Valor) {
    if (!LocationValida(Location))
        throw rtl::Exception(textos::kLocationInvalida);
    // Point of initiation 12: a payload for one payment.
    return Fechar(Recebedor, Campo("00", "01") + Campo("01", "12"),
                  Campo("00", kGUI) + Campo("25", SemEsquema(Location)), TxID, Valor);
}

std::string Estatico(const TRecebedorBRCode& Recebedor, const std::string& ChavePix, const std::string& TxID,
                     rtl::Currency Valor, const std::string& InfoAdicional) {
    // Key and additional text share field 26, so together they may take 73 bytes; beyond that,
    // Fechar raises.
    std::string conta = Campo("00", kGUI) + Campo("01", ChavePix);
    if (!InfoAdicional.empty())
        conta += Campo("02", InfoAdicional);
    return Fechar(Recebedor, Campo("00", "01"), conta, TxID, Valor);
}

} // namespace brcode
