/*
 * Turns provider answers into text and shapes the values sent back to them. CampoJson reduces the
 * answer to ASCII and searches it depth first, while MembroJson and ListaJson parse it unchanged
 * and look only at the top level. Text that does not parse, or is not an object, gives an empty
 * result there instead of an exception. The functions share no state; OffsetLocalMinutos alone
 * depends on the machine, through its time zone, and supplies the kind of offset DataIsoLocal
 * expects.
 */
#include "integrations/monitoring/MonitoramentoFormatos.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/rtl/SysUtils.h"

namespace MonitoramentoFormatos {

namespace {

// Members are visited in the order the answer has them.
using json = nlohmann::ordered_json;

// Each character that is not ASCII (a UTF-8 sequence) becomes one "?".
std::string AsciiMonitoramento(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        out.push_back('?');
        // UTF-8 continuation bytes have the form 10xxxxxx, which the mask tests. "ã" is C3 A3: C3
        // writes the "?" and A3 is passed over, so "São" becomes "S?o".
        while (i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80)
            ++i;
    }
    return out;
}

// The false argument makes the parser return a discarded value instead of throwing, so malformed
// text, a top-level array and a bare number all come back as none.
std::optional<json> ObjetoMonitoramento(const std::string& texto) {
    json j = json::parse(texto, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    return j;
}

// A string gives its content without quotes; other values give their JSON text, so 12 becomes "12"
// and null becomes "null", which is not empty.
std::string TextoValorMonitoramento(const json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Only the member's name is trimmed; the name searched for must come without surrounding blanks.
bool MesmoNomeMonitoramento(const std::string& membro, const std::string& nome) {
    return rtl::SameText(rtl::Trim(membro), nome);
}

// The depth-first visit; an empty array or an array of non-objects is an error that empties the result.
void VisitaMonitoramento(const json& obj, const std::string& nome, std::string& resultado) {
    for (const auto& [chave, valor] : obj.items()) {
        if (valor.is_object()) {
            VisitaMonitoramento(valor, nome, resultado);
        } else if (valor.is_array()) {
            // The position of such an array matters: {"id":5,"tags":[1]} gives "5" because the
            // visit returns before reaching it, while {"tags":[1],"id":5} throws first and
            // CampoJson answers empty.
            if (valor.empty() || !valor.front().is_object())
                throw std::runtime_error("array");
            VisitaMonitoramento(valor.front(), nome, resultado);
        } else if (MesmoNomeMonitoramento(chave, nome)) {
            resultado = TextoValorMonitoramento(valor);
            return;
        }
        // A nested visit reports a hit only by leaving resultado non-empty. A match on an empty
        // string therefore ends its own object but not the search: {"a":{"id":""},"id":5} gives
        // "5".
        if (!resultado.empty())
            return;
    }
}

} // namespace

std::string CampoJson(const std::string& texto, const std::string& nome) {
    const auto obj = ObjetoMonitoramento(AsciiMonitoramento(texto));
    if (!obj)
        return {};
    std::string resultado;
    try {
        VisitaMonitoramento(*obj, nome, resultado);
    } catch (const std::exception&) {
        return {};
    }
    return resultado;
}

// Unlike CampoJson, the name must match exactly, including case, and accents in the value survive.
// The contains test has to come first, because reading a missing key through a const json is
// undefined.
std::optional<std::string> MembroJson(const std::string& texto, const std::string& nome) {
    const auto obj = ObjetoMonitoramento(texto);
    if (!obj || !obj->contains(nome))
        return std::nullopt;
    return TextoValorMonitoramento((*obj)[nome]);
}

// An empty array is still an array and gives "[]"; only a missing member or another type gives
// empty text.
std::string ListaJson(const std::string& texto, const std::string& nome) {
    const auto obj = ObjetoMonitoramento(texto);
    if (!obj || !obj->contains(nome) || !(*obj)[nome].is_array())
        return {};
    return (*obj)[nome].dump();
}

// "1234,50" becomes "1234.50". Points already in the text stay, so it must come without thousands
// separators.
std::string DecimalPonto(const std::string& texto) {
    std::string s = texto;
    if (const auto p = s.find(','); p != std::string::npos)
        s[p] = '.';
    return s;
}

// 45.0 gives "45" and 12.5 gives "12.5". The 1e15 limit keeps the cast within long long, where a
// larger double could overflow; other values are written with up to ten significant digits.
std::string NumeroTexto(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string DuasCasas(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the end of the text has to come from r.ptr.
    return std::string(buf, r.ptr);
}

std::string DataIsoUtc(rtl::TDateTime dt) {
    return rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz\"Z\"", dt);
}

// The sign is written separately so that the division and remainder work on a positive number:
// -210 gives a = 210, hours 3 and minutes 30, hence "-03:30".
std::string DataIsoLocal(rtl::TDateTime dt, int offsetMinutos) {
    std::string s = rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz", dt);
    if (offsetMinutos == 0)
        return s + "Z";
    const int a = std::abs(offsetMinutos);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutos < 0 ? '-' : '+', a / 60, a % 60);
    return s + buf;
}

int OffsetLocalMinutos(rtl::TDateTime dt) {
    // The local time as seconds since 1970 read back through the machine's zone.
    const double dias = dt - 25569.0;
    // Rounded rather than truncated, because a fraction of a day times 86400 can land just under
    // the whole second.
    std::time_t t = static_cast<std::time_t>(std::llround(dias * 86400.0));
    std::tm utc{};
    gmtime_r(&t, &utc);
    // gmtime_r has split the value into the same clock fields without any shift, and mktime now
    // reads those fields as local time. The -1 lets the library decide whether daylight saving
    // applies on that date.
    utc.tm_isdst = -1;
    const std::time_t comoLocal = std::mktime(&utc);
    std::tm local{};
    localtime_r(&comoLocal, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string TextoLimpo(const std::string& texto) {
    std::string s = texto;
    // Only these three capitals are replaced; "ç" or "É" pass unchanged.
    for (const auto& [de, para] : {std::pair{"Ç", "C"}, std::pair{"Ã", "A"}, std::pair{"Õ", "O"}})
        s = rtl::StringReplace(s, de, para, {rtl::rfReplaceAll});
    return s;
}

std::string Logradouro(const std::string& rua, const std::string& numero) {
    const std::string r = rtl::Trim(rua), n = rtl::Trim(numero);
    if (rtl::Length(r) + 1 + rtl::Length(n) <= 50)
        return r + "," + n;
    // With a street of 60 and the number "123", l is 49 and 46 characters of the street are kept,
    // giving 46 + 1 + 3 = 50. The 49 leaves room for the comma.
    const int l = std::min(rtl::Length(r), 49);
    return rtl::Copy(r, 1, l - rtl::Length(n)) + "," + n;
}

std::string SomenteDigitos(const std::string& texto) {
    std::string s;
    for (char c : texto)
        if (c >= '0' && c <= '9')
            s.push_back(c);
    return s;
}

std::string PlacaSemSeparadores(const std::string& placa) {
    std::string s;
    for (char c : placa)
        if (c != '-' && c != ' ')
            s.push_back(c);
    return s;
}

// With 5 orders, position 0 gives 5 and position 4 gives 1, so valid positions give 1 to total.
int OrdemCarregamento(int total, int posicao) {
    return total - posicao;
}

std::string MensagemStatusCode(int status) {
    if (status == 400 || status == 404)
        return "Falha de Comunicação, verifique a URL no Cadastro de API";
    if (status == 401)
        return "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
    if (status == 403)
        return "Falha de Comunicação, verifique as regras de Acesso a Internet";
    // The rest of the 4xx range shares one general message; statuses below 400 and from 500 up get
    // the empty text.
    if (status == 402 || (status >= 405 && status <= 499))
        return "Falha de Comunicação";
    return {};
}

std::string SemSegredos(const std::string& texto) {
    json j = json::parse(texto, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return texto;
    // Presence is tested first because assigning through j[...] would add a member the text did
    // not have.
    for (const char* segredo : {"uuid", "password", "token", "access_token", "refresh_token"})
        if (j.contains(segredo))
            j[segredo] = "***";
    return j.dump();
}

} // namespace MonitoramentoFormatos
