/*
 * Runs PIX charges against a provider's HTTP API and builds the BR Codes paid from them. An
 * endpoint method turns its request object into JSON and hands it to AcessarEndPoint, which gets a
 * token through PrepararRequisicao, composes the URL and headers and sends through Transmitir; the
 * reply is parsed into the endpoint's result, or into Problema on another status. Client and
 * provider point at each other, and SetPSP keeps both pointers in step. The provider reads
 * environment, time-out and log from its client, with defaults when it has none. The server
 * addresses are shared by the whole process behind a mutex.
 */
#include "slips/pix/PixCDPSP.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>

#include "frame/U_Funcoes.h"
#include "platform/rtl/IniFiles.h"
#include "slips/pix/BRCode.h"

namespace {

namespace pixtexts {
constexpr const char* kChaveInvalida = "Chave Inválida: %s";
constexpr const char* kSemPSP = "Componente ACBrPSP não atribuido";
constexpr const char* kSemNome = "Nome do Recebedor não informado";
constexpr const char* kSemCidade = "Cidade do Recebedor não informada";
constexpr const char* kUFInvalida = "UF inválida: %s";
constexpr const char* kErroAutenticacao = "Erro de Autenticação";
constexpr const char* kOutraOrigem = "Redirecionamento para outro servidor recusado: %s";
constexpr const char* kTxIdInvalido = "TxID inválido: %s";
// Counts followed redirects, not requests: one call to Transmitir can send 12 requests, and the
// twelfth reply is returned even if it is again a redirect.
constexpr int kMaximoRedirecionamentos = 11;
} // namespace pixtexts

constexpr const char* kUFs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

// One accented letter as its UTF-8 bytes and the ASCII letter that replaces it. The text compared
// must be UTF-8 too, since the match is byte by byte.
struct Acento {
    const char* com;
    char sem;
};
constexpr Acento kAcentos[] = {
    {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"ä", 'a'}, {"é", 'e'}, {"è", 'e'}, {"ê", 'e'},
    {"ë", 'e'}, {"í", 'i'}, {"ì", 'i'}, {"î", 'i'}, {"ï", 'i'}, {"ó", 'o'}, {"ò", 'o'}, {"ô", 'o'},
    {"õ", 'o'}, {"ö", 'o'}, {"ú", 'u'}, {"ù", 'u'}, {"û", 'u'}, {"ü", 'u'}, {"ç", 'c'}, {"ñ", 'n'},
    {"Á", 'A'}, {"À", 'A'}, {"Â", 'A'}, {"Ã", 'A'}, {"Ä", 'A'}, {"É", 'E'}, {"È", 'E'}, {"Ê", 'E'},
    {"Ë", 'E'}, {"Í", 'I'}, {"Ì", 'I'}, {"Î", 'I'}, {"Ï", 'I'}, {"Ó", 'O'}, {"Ò", 'O'}, {"Ô", 'O'},
    {"Õ", 'O'}, {"Ö", 'O'}, {"Ú", 'U'}, {"Ù", 'U'}, {"Û", 'U'}, {"Ü", 'U'}, {"Ç", 'C'}, {"Ñ", 'N'}};

// Accents replaced by the plain letter; any other character beyond ASCII is dropped, so that the BR Code
// counts its lengths in bytes and characters alike.
std::string SemAcentos(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += s[i++];
            continue;
        }
        // At "ã" (bytes C3 A3) the table matches two bytes, writes 'a' and moves on by 2, so "São"
        // becomes "Sao".
        bool trocado = false;
        for (const Acento& a : kAcentos) {
            const std::string com = a.com;
            if (s.compare(i, com.size(), com) == 0) {
                out += a.sem;
                i += com.size();
                trocado = true;
                break;
            }
        }
        if (!trocado) {
            // No table entry matched: skip the lead byte and then its continuation bytes
            // (10xxxxxx), so that a character is dropped whole. "€", three bytes long, leaves
            // nothing behind.
            ++i;
            while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
                ++i;
        }
    }
    return out;
}

// Also serves as a test: a text equal to its own Digitos holds nothing but digits. An empty text
// passes that test, so callers check the length as well.
std::string Digitos(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

// The format must contain "%s": without it find gives npos and replace throws std::out_of_range.
// The inserted text is not scanned again, so a '%' in user input does no harm.
std::string Formatado(const char* formato, const std::string& a) {
    std::string out = formato;
    out.replace(out.find("%s"), 2, a);
    return out;
}

std::string URLEncode(const std::string& s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up give a valid index into kHex and a defined argument to
    // isalnum. A space (0x20) becomes "%20" and '/' (0x2F) becomes "%2F", which keeps a path
    // parameter within one segment.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// "scheme://host:port" in lower case: what a redirect must keep to be followed.
std::string Origem(const std::string& url) {
    // The search for the end of the host starts after "://", or its slashes would be taken for the
    // start of the path. Without path, query or fragment, fim is npos and the whole text is the
    // origin. A text without a scheme has the empty origin.
    const size_t esquema = url.find("://");
    if (esquema == std::string::npos)
        return "";
    const size_t fim = url.find_first_of("/?#", esquema + 3);
    return rtl::LowerCase(url.substr(0, fim));
}

std::string Resolver(const std::string& atual, const std::string& destino) {
    if (destino.find("://") != std::string::npos)
        return destino;
    if (!destino.empty() && destino[0] == '/')
        return Origem(atual) + destino;
    // The query and fragment go first, because a '/' inside them would be mistaken for the last
    // one of the path.
    std::string base = atual.substr(0, atual.find_first_of("?#"));
    const size_t barra = base.rfind('/');
    // A slash at or before the end of the origin belongs to "://" or is the root itself; cutting
    // there could lose the host, so the base becomes the origin plus "/".
    if (barra != std::string::npos && barra > Origem(atual).size())
        base.erase(barra + 1);
    else
        base = Origem(atual) + "/";
    return base + destino;
}

// Function-local statics are built on first use, so the settings can be reached from other static
// initialisers. The mutex is not recursive: a function holding it must not call
// DefinirServidoresPSPItau or ServidoresPSPItau.
std::mutex& MutexServidores() {
    static std::mutex m;
    return m;
}
TServidoresPSPItau& Servidores() {
    static TServidoresPSPItau s;
    return s;
}

// Transmitir follows these statuses alone; another one goes back to the caller as the final reply.
// A 307 repeats the method and body, while the others may turn into a GET.
bool Redirecionamento(int code) {
    return code == 301 || code == 302 || code == 303 || code == 307;
}

} // namespace

// The tests run from the most distinctive mark to the least: '@', then a leading '+', then the
// dashes of a GUID, then bare digits. Once '@' or '+' is seen the answer is final, so a malformed
// e-mail is not tried as another kind. CPF and CNPJ must be given without punctuation and pass
// their check digits.
TACBrPIXTipoChave DetectarTipoChave(const std::string& Chave) {
    const std::string c = rtl::Trim(Chave);
    if (c.empty())
        return tchNenhuma;
    const size_t arroba = c.find('@');
    if (arroba != std::string::npos) {
        // One '@' that is not the first character, a dot somewhere after it but not at the end, no
        // space, and at most 77 characters in all.
        const bool valida = arroba > 0 && c.find('@', arroba + 1) == std::string::npos && c.size() <= 77 &&
                            c.find('.', arroba) != std::string::npos && c.back() != '.' &&
                            c.find(' ') == std::string::npos;
        return valida ? tchEmail : tchNenhuma;
    }
    if (c[0] == '+') {
        const std::string d = c.substr(1);
        // After the '+' come country code 55, a two-digit area code and a number of 8 or 9 digits:
        // 2 + 2 + 8 = 12 or 2 + 2 + 9 = 13.
        return (Digitos(d) == d && d.size() >= 12 && d.size() <= 13 && d.rfind("55", 0) == 0) ? tchCelular
                                                                                              : tchNenhuma;
    }
    // The 8-4-4-4-12 layout without braces: 32 digits and 4 dashes make 36. The text from
    // NovoGUID, which has braces, is 38 long and does not pass as a key.
    if (c.size() == 36 && c[8] == '-' && c[13] == '-' && c[18] == '-' && c[23] == '-') {
        for (size_t i = 0; i < c.size(); ++i)
            if (i != 8 && i != 13 && i != 18 && i != 23 && !std::isxdigit(static_cast<unsigned char>(c[i])))
                return tchNenhuma;
        return tchAleatoria;
    }
    if (Digitos(c) == c && c.size() == 11 && ValidaCPF(c))
        return tchCPF;
    if (Digitos(c) == c && c.size() == 14 && ValidaCNPJ(c))
        return tchCNPJ;
    return tchNenhuma;
}

bool TxIdValido(const std::string& TxId) {
    if (TxId.size() < 26 || TxId.size() > 35)
        return false;
    // isalnum depends on the locale and may accept accented letters in a single-byte one; the test
    // against 0x7F keeps the id to ASCII.
    for (unsigned char c : TxId)
        if (!std::isalnum(c) || c > 0x7F)
            return false;
    return true;
}

std::string NovoGUID() {
    // The generator is shared by all threads and changes state with each draw, so both draws are
    // made under the lock. The seed joins two 32-bit values into 64 bits.
    static std::mutex m;
    static std::random_device semente;
    static std::mt19937_64 gerador(semente() ^ (static_cast<uint64_t>(semente()) << 32));
    uint64_t a = 0, b = 0;
    {
        std::lock_guard lock(m);
        a = gerador();
        b = gerador();
    }
    // The low 16 bits of a print as the third group, whose first digit becomes 4. The top two bits
    // of b become 10, so the fourth group starts with 8, 9, A or B.
    a = (a & ~uint64_t{0xF000}) | 0x4000;                     // version 4
    b = (b & ~(uint64_t{0xC} << 60)) | (uint64_t{0x8} << 60); // variant 1
    // The text takes 38 characters: 32 digits, 4 dashes and 2 braces. With the terminator that is
    // 39 of the 40 bytes.
    char t[40];
    std::snprintf(t, sizeof t, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
    return t;
}

// Dropping the braces and dashes leaves 32 characters, within the 26 to 35 that TxIdValido
// accepts.
std::string CriarTxId() {
    std::string out;
    for (char c : NovoGUID())
        if (std::isxdigit(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

// --- receiver ---

void TACBrPixRecebedor::SetNome(const std::string& Value) {
    // The accents go before the cut: by then a byte is a character, so substr counts 25 letters
    // and cannot split a UTF-8 sequence.
    FNome = SemAcentos(rtl::Trim(Value)).substr(0, 25);
}
void TACBrPixRecebedor::SetCidade(const std::string& Value) {
    FCidade = SemAcentos(rtl::Trim(Value)).substr(0, 15);
}
void TACBrPixRecebedor::SetUF(const std::string& Value) {
    const std::string uf = rtl::UpperCase(rtl::Trim(Value));
    // The check comes before the assignment, so an unknown code raises and leaves the former state
    // in place. An empty value clears it.
    if (!uf.empty()) {
        bool conhecida = false;
        for (const char* u : kUFs)
            conhecida = conhecida || uf == u;
        if (!conhecida)
            throw EACBrPSPException(Formatado(pixtexts::kUFInvalida, Value));
    }
    FUF = uf;
}
void TACBrPixRecebedor::SetCEP(const std::string& Value) {
    FCEP = Digitos(Value);
}

// --- client ---

TACBrPixCD::TACBrPixCD(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

TACBrPixCD::~TACBrPixCD() {
    // Clears the provider's back pointer; otherwise its log, environment and time-out lookups
    // would go through a destroyed client.
    SetPSP(nullptr);
}

// Keeps the link one to one. The old provider is released first, and a provider still attached to
// another client is taken from it, so that no client keeps a pointer the provider does not return.
// Neither side owns the other.
void TACBrPixCD::SetPSP(TPixCDPSP* Value) {
    if (FPSP == Value)
        return;
    if (FPSP)
        FPSP->FPixCD = nullptr;
    FPSP = Value;
    if (FPSP) {
        // Must run before FPixCD is overwritten, as that pointer is the way to the former client.
        if (FPSP->FPixCD && FPSP->FPixCD != this)
            FPSP->FPixCD->FPSP = nullptr;
        FPSP->FPixCD = this;
    }
}

std::string TACBrPixCD::GerarQRCodeDinamico(const std::string& Location, const std::string& TxID,
                                            rtl::Currency Valor) {
    RegistrarLog("GerarQRCodeDinamico( " + Location + ", " + TxID + " )", 2);
    // Both missing fields are gathered before raising, one per line, so the user sees them
    // together.
    std::string erros;
    if (Recebedor.Nome().empty())
        erros += pixtexts::kSemNome;
    if (Recebedor.Cidade().empty())
        erros += std::string(erros.empty() ? "" : "\n") + pixtexts::kSemCidade;
    if (!erros.empty()) {
        RegistrarLog(erros);
        throw EACBrPSPException(erros);
    }
    const std::string qr = brcode::Dinamico(
        {Recebedor.Nome(), Recebedor.Cidade(), Recebedor.CEP(),
         Recebedor.CodCategoriaComerciante.empty() ? "0000" : Recebedor.CodCategoriaComerciante},
        Location, TxID, Valor);
    RegistrarLog("   " + qr, 2);
    return qr;
}

std::string TACBrPixCD::GerarQRCodeEstatico(rtl::Currency Valor, const std::string& InfoAdicional,
                                            const std::string& TxID) {
    // The key of a static code comes from the provider, so a client without one cannot build it.
    // The dynamic code needs the location and no provider.
    if (!FPSP)
        throw EACBrPSPException(pixtexts::kSemPSP);
    return brcode::Estatico({Recebedor.Nome(), Recebedor.Cidade(), Recebedor.CEP(), "0000"}, FPSP->ChavePIX(),
                            TxID, Valor, InfoAdicional);
}

void TACBrPixCD::RegistrarLog(const std::string& Linha, int Nivel) {
    bool tratado = false;
    // The handler comes before the level test, so it also receives lines too detailed for the
    // file. The file gets a line when it is not handled, its level is at most NivelLog and ArqLOG
    // is set.
    if (QuandoGravarLog)
        QuandoGravarLog(Linha, tratado);
    if (tratado || Nivel > NivelLog || ArqLOG.empty())
        return;
    // Opened to append and closed again for each line, so nothing stays buffered between calls.
    std::ofstream f(ArqLOG, std::ios::app);
    f << rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", rtl::Now()) << " - " << Linha << '\n';
}

// --- endpoints ---

bool TACBrPixEndPoint::ConferirTxId(const std::string& TxId) {
    if (TxIdValido(TxId))
        return true;
    Problema.Clear();
    Problema.title = Formatado(pixtexts::kTxIdInvalido, TxId);
    return false;
}

void TACBrPixEndPointLoc::Clear() {
    LocSolicitada = {};
    LocCompleta = {};
    CopiaECola.clear();
    Problema.Clear();
}

bool TACBrPixEndPointLoc::CriarLocation(const std::string& TxId) {
    FPSP.RegistrarLog("CriarLocation( " + TxId + " )", 2);
    // The body has to be built before Clear below, which also empties LocSolicitada. A caller who
    // repeats the call must fill the request again.
    std::string corpo = rtl::Trim(pixjson::LocSolicitada(LocSolicitada));
    std::string semChaves;
    for (char c : corpo)
        if (c != '{' && c != '}')
            semChaves += c;
    // A request with no field set serialises to bare braces; with those removed nothing is left,
    // and a default body asking for type "cob" is sent instead.
    if (rtl::Trim(semChaves).empty())
        corpo = "{\"tipoCob\" : \"cob\"}";
    Clear();
    std::string resposta;
    const int code = FPSP.AcessarEndPoint("POST", Path(), {}, corpo, resposta);
    if (code != 201) {
        FPSP.TratarRetornoComErro(code, resposta, Problema);
        return false;
    }
    LocCompleta = pixjson::Location(resposta);
    // The copy-and-paste code is an extra: it is tried when there is a client with name and city
    // filled in. If building it raises, CopiaECola stays empty and the call still succeeds,
    // because the location already exists at the provider.
    TACBrPixCD* cliente = FPSP.ACBrPixCD();
    if (CopiaECola.empty() && cliente && !LocCompleta.location.empty() &&
        !cliente->Recebedor.Nome().empty() && !cliente->Recebedor.Cidade().empty()) {
        try {
            CopiaECola = cliente->GerarQRCodeDinamico(LocCompleta.location);
        } catch (const rtl::Exception&) {
            CopiaECola.clear();
        }
    }
    return true;
}

bool TACBrPixEndPointLoc::ConsultarLocation(const std::string& idLocation) {
    // An empty id would request the address "/loc/" instead of one location. This return comes
    // before Clear, so the former result and Problema stay as they were.
    if (idLocation.empty())
        return false;
    FPSP.RegistrarLog("ConsultarLocation( " + idLocation + " )", 2);
    Clear();
    std::string resposta;
    const int code = FPSP.AcessarEndPoint("GET", Path(), {idLocation}, "", resposta);
    if (code != 200) {
        FPSP.TratarRetornoComErro(code, resposta, Problema);
        return false;
    }
    LocCompleta = pixjson::Location(resposta);
    return true;
}

void TACBrPixEndPointCob::Clear() {
    CobSolicitada = {};
    CobCompleta = {};
    Problema.Clear();
}

bool TACBrPixEndPointCob::CriarCobrancaImediata(const std::string& TxId) {
    FPSP.RegistrarLog("CriarCobrancaImediata( " + TxId + " )", 2);
    if (!ConferirTxId(TxId))
        return false;
    // CobSolicitada is kept, unlike the request of CriarLocation, so the same charge can be sent
    // again. Creation counts as done on 201 alone; another status fills Problema.
    const std::string corpo = pixjson::CobSolicitada(CobSolicitada);
    CobCompleta = {};
    Problema.Clear();
    std::string resposta;
    const int code = FPSP.AcessarEndPoint("PUT", Path(), {TxId}, corpo, resposta);
    if (code != 201) {
        FPSP.TratarRetornoComErro(code, resposta, Problema);
        return false;
    }
    CobCompleta = pixjson::CobCompleta(resposta);
    return true;
}

bool TACBrPixEndPointCob::ConsultarCobrancaImediata(const std::string& TxId, int Revisao) {
    FPSP.RegistrarLog("ConsultarCobrancaImediata( " + TxId + " )", 2);
    // Cleared before the txid check, so a refused id does not leave the charge of an earlier query
    // to be read as the answer.
    CobCompleta = {};
    Problema.Clear();
    if (!ConferirTxId(TxId))
        return false;
    std::string resposta;
    std::vector<std::string> caminho{TxId};
    // The revision travels as a query inside the endpoint text; AcessarEndPoint takes it out and
    // puts it after the txid. Revision 2 gives "/cob/", the txid and then "?revisao=2".
    const int code = FPSP.AcessarEndPoint(
        "GET", Revisao > 0 ? Path() + "?revisao=" + std::to_string(Revisao) : Path(), caminho, "", resposta);
    if (code != 200) {
        FPSP.TratarRetornoComErro(code, resposta, Problema);
        return false;
    }
    CobCompleta = pixjson::CobCompleta(resposta);
    return true;
}

void TACBrPixEndPointCobV::Clear() {
    CobVSolicitada = {};
    CobVRevisadaStatus = stcNENHUM;
    CobVGerada = {};
    Problema.Clear();
}

bool TACBrPixEndPointCobV::CriarCobranca(const std::string& TxId) {
    FPSP.RegistrarLog("CriarCobranca( " + TxId + " )", 2);
    if (!ConferirTxId(TxId))
        return false;
    const std::string corpo = pixjson::CobVSolicitada(CobVSolicitada);
    CobVGerada = {};
    Problema.Clear();
    std::string resposta;
    const int code = FPSP.AcessarEndPoint("PUT", Path(), {TxId}, corpo, resposta);
    if (code != 201) {
        FPSP.TratarRetornoComErro(code, resposta, Problema);
        return false;
    }
    CobVGerada = pixjson::CobCompleta(resposta);
    return true;
}

bool TACBrPixEndPointCobV::RevisarCobranca(const std::string& TxId) {
    FPSP.RegistrarLog("RevisarCobranca( " + TxId + " )", 2);
    if (!ConferirTxId(TxId))
        return false;
    // A revision sends the status alone, not CobVSolicitada. It is a PATCH on an existing charge,
    // so success is 200 where the creation by PUT expects 201.
    const std::string corpo = pixjson::CobVRevisadaStatus(CobVRevisadaStatus);
    CobVGerada = {};
    Problema.Clear();
    std::string resposta;
    const int code = FPSP.AcessarEndPoint("PATCH", Path(), {TxId}, corpo, resposta);
    if (code != 200) {
        FPSP.TratarRetornoComErro(code, resposta, Problema);
        return false;
    }
    CobVGerada = pixjson::CobCompleta(resposta);
    return true;
}

// --- provider ---

TPixCDPSP::TPixCDPSP(rtl::TComponent* AOwner)
    : rtl::TComponent(AOwner), epLoc(std::make_unique<TACBrPixEndPointLoc>(*this)),
      epCob(std::make_unique<TACBrPixEndPointCob>(*this)),
      epCobV(std::make_unique<TACBrPixEndPointCobV>(*this)) {}

TPixCDPSP::~TPixCDPSP() {
    // SetPSP clears both pointers, so the client is not left with a destroyed provider.
    if (FPixCD)
        FPixCD->SetPSP(nullptr);
}

void TPixCDPSP::SetChavePIX(const std::string& Value) {
    // The key is stored trimmed, and together with its kind. An invalid text raises before either
    // changes.
    const std::string chave = rtl::Trim(Value);
    const TACBrPIXTipoChave tipo = DetectarTipoChave(chave);
    if (tipo == tchNenhuma)
        throw EACBrPSPException(Formatado(pixtexts::kChaveInvalida, Value));
    FChavePIX = chave;
    FTipoChave = tipo;
}

TACBrPixCDAmbiente TPixCDPSP::Ambiente() const {
    // Without a client the test environment applies, so a provider on its own does not reach
    // production.
    return FPixCD ? FPixCD->Ambiente : ambTeste;
}

int TPixCDPSP::TimeOut() const {
    return FPixCD ? FPixCD->TimeOut : 90000;
}

void TPixCDPSP::RegistrarLog(const std::string& Linha, int Nivel) const {
    if (FPixCD)
        FPixCD->RegistrarLog(Linha, Nivel);
}

void TPixCDPSP::ConfigurarHeaders(rtl::TStringList& Headers, TACBrPixCDAmbiente) const {
    // No token means no header, rather than an empty Bearer. The token request does not come
    // through here; Autenticar builds its own list.
    if (!FToken.empty())
        Headers.Add("Authorization: Bearer " + FToken);
    Headers.Add("Accept-Encoding: gzip, compress, deflate");
}

void TPixCDPSP::ConfigurarQueryParameters(std::vector<std::string>&) const {}

void TPixCDPSP::ConfigurarHTTP(net::THTTPSend&) const {}

// Leaves a usable token in place or lets the exception of Autenticar pass. OnDepoisAutenticar
// follows a token request, not a token supplied by OnAntesAutenticar.
void TPixCDPSP::PrepararRequisicao() {
    if (!FAutenticado) {
        if (OnAntesAutenticar) {
            std::string token;
            rtl::TDateTime validade = 0;
            OnAntesAutenticar(token, validade);
            // A supplied token needs an expiry later than now. If it is empty or already expired,
            // the normal token request runs instead.
            if (!token.empty() && validade > rtl::Now()) {
                FToken = token;
                FValidadeToken = validade;
                FAutenticado = true;
                RegistrarLog("Efetuada autenticação manual");
            }
        }
        if (!FAutenticado) {
            Autenticar();
            if (OnDepoisAutenticar)
                OnDepoisAutenticar();
        }
    } else if (FValidadeToken != 0 && FValidadeToken < rtl::Now()) {
        FAutenticado = false;
        Autenticar();
        if (OnDepoisAutenticar)
            OnDepoisAutenticar();
    }
}

// Method, URL and body are taken by value because the handler and the redirects rewrite them.
// Autenticar calls this directly, not AcessarEndPoint, which would ask for a token again.
int TPixCDPSP::Transmitir(std::string Method, std::string URL, std::string Body, const std::string& MimeType,
                          const rtl::TStringList& Headers, std::string& Resposta) {
    for (int redirecionamentos = 0;; ++redirecionamentos) {
        if (QuandoTransmitirHttp)
            QuandoTransmitirHttp(URL, Method, Body);
        // A new HTTP client for each hop, so no header or document of the previous reply is
        // carried over; the TLS identity and settings are therefore applied every time.
        net::THTTPSend http(nullptr);
        ConfigurarHTTP(http);
        http.Timeout = TimeOut() > 0 ? TimeOut() : 90000;
        http.CAFile = CAFile;
        http.Headers.Assign(Headers);
        http.Document = Body;
        http.MimeType = Body.empty() ? "" : MimeType;
        RegistrarLog("  " + Method + " " + URL, 2);
        // False means that no HTTP reply came. A reply with an error status is not an exception:
        // its code is returned for the caller to judge.
        if (!http.HTTPMethod(Method, URL))
            throw EACBrPixHttpException(http.ResultString);
        int code = http.ResultCode;
        // Kept for TratarRetornoComErro, which uses it as the title when the body names none.
        FStatusTexto = http.ResultString;
        Resposta = http.Document;
        // The handler gets the code and body by reference, so what it changes also decides the
        // redirect below and the 401 test in AcessarEndPoint.
        if (QuandoReceberRespostaHttp)
            QuandoReceberRespostaHttp(URL, Method, code, Resposta);
        RegistrarLog("  " + std::to_string(code), 2);
        const std::string destino = http.ReplyHeader("Location");
        if (!Redirecionamento(code) || destino.empty() ||
            redirecionamentos >= pixtexts::kMaximoRedirecionamentos)
            return code;
        const std::string proximo = Resolver(URL, destino);
        // The token and the body are for this provider only: another origin gets nothing.
        if (Origem(proximo) != Origem(URL))
            throw EACBrPixHttpException(Formatado(pixtexts::kOutraOrigem, Origem(proximo)));
        // A 303 asks for the result with GET, and a POST answered by 301 or 302 becomes a GET by
        // HTTP custom. A PUT or PATCH keeps its method and body on 301 and 302.
        if (code == 303 || ((code == 301 || code == 302) && Method == "POST")) {
            Method = "GET";
            Body.clear();
        }
        URL = proximo;
    }
}

int TPixCDPSP::AcessarEndPoint(const std::string& Method, const std::string& EndPoint,
                               const std::vector<std::string>& PathParams, const std::string& Body,
                               std::string& Resposta) {
    // Two passes at most. The URL and headers are rebuilt in each, as the second must carry the
    // new token.
    for (int tentativa = 0;; ++tentativa) {
        PrepararRequisicao();
        std::string url = ObterURLAmbiente(Ambiente());
        std::string caminho = EndPoint, consulta;
        // The query is cut off so that the path parameters can be added to the path; left in
        // place, they would end up inside the query.
        if (const size_t q = caminho.find('?'); q != std::string::npos) {
            consulta = caminho.substr(q + 1);
            caminho.erase(q);
        }
        url += caminho;
        for (const std::string& p : PathParams)
            url += "/" + URLEncode(p);
        std::vector<std::string> query;
        if (!consulta.empty())
            query.push_back(consulta);
        ConfigurarQueryParameters(query);
        // The endpoint's own query comes first and the provider's additions follow: '?' before the
        // first, '&' before the others.
        for (size_t i = 0; i < query.size(); ++i)
            url += (i ? "&" : "?") + query[i];
        rtl::TStringList headers;
        ConfigurarHeaders(headers, Ambiente());
        const int code = Transmitir(Method, url, Body, "application/json", headers, Resposta);
        // A token the provider no longer takes is renewed once.
        if (code == 401 && tentativa == 0) {
            FAutenticado = false;
            // Clearing the flag makes PrepararRequisicao authenticate on the next pass. A second
            // 401 is returned, so a refused credential cannot loop.
            FToken.clear();
            continue;
        }
        return code;
    }
}

void TPixCDPSP::TratarRetornoComErro(int ResultCode, const std::string& Resposta,
                                     TACBrPIXProblema& Problema) {
    // A 401 that reaches this point has survived the renewal, so the token is dropped and the next
    // call authenticates afresh.
    if (ResultCode == 401) {
        FAutenticado = false;
        FToken.clear();
    }
    Problema.Clear();
    if (!rtl::Trim(Resposta).empty()) {
        // An error body may be HTML or plain text from a gateway. A failed parse leaves Problema
        // empty, and the steps below fill it from the status, the status text and the first 1000
        // bytes of the body.
        try {
            Problema = pixjson::Problema(Resposta);
        } catch (const std::exception&) {
            Problema.Clear();
        }
    }
    if (Problema.status == 0)
        Problema.status = ResultCode;
    if (Problema.title.empty())
        Problema.title = FStatusTexto.empty() ? "HTTP " + std::to_string(ResultCode) : FStatusTexto;
    if (Problema.detail.empty())
        Problema.detail = Resposta.substr(0, 1000);
    RegistrarLog("  Erro " + std::to_string(ResultCode) + ": " + Problema.title);
}

void TACBrPSPCertificate::ConfigurarHTTP(net::THTTPSend& Http) const {
    Http.CertificateFile = ArquivoCertificado;
    Http.PrivateKeyFile = ArquivoChavePrivada;
    Http.KeyPassword = SenhaChavePrivada;
}

// --- bank 341 ---

void DefinirServidoresPSPItau(const TServidoresPSPItau& s) {
    std::lock_guard lock(MutexServidores());
    Servidores() = s;
}

TServidoresPSPItau ServidoresPSPItau() {
    // Returns a copy made under the lock, so the caller works on one consistent set of addresses
    // while another thread may replace them.
    std::lock_guard lock(MutexServidores());
    return Servidores();
}

void LerServidoresPSPItau(const std::string& ArquivoConfiguracao) {
    if (!rtl::FileExists(ArquivoConfiguracao))
        return;
    rtl::TIniFile ini(ArquivoConfiguracao);
    // Starts from the built-in defaults, not from the settings in force, so reading a file
    // replaces whatever was set before.
    TServidoresPSPItau s;
    auto endereco = [&](const char* chave, std::string& valor) {
        const std::string lido = rtl::Trim(ini.ReadString("PIX", chave, ""));
        if (rtl::LowerCase(lido.substr(0, 8)) == "https://")
            valor = lido;
    };
    endereco("APIProducao", s.APIProducao);
    endereco("APISandbox", s.APISandbox);
    endereco("TokenProducao", s.TokenProducao);
    endereco("TokenSandbox", s.TokenSandbox);
    s.CAFile = rtl::Trim(ini.ReadString("PIX", "CAFile", ""));
    DefinirServidoresPSPItau(s);
}

TPixCDPSPItau::TPixCDPSPItau(rtl::TComponent* AOwner) : TACBrPSPCertificate(AOwner) {
    // Copied once at construction: a later change of the CA file does not reach this object, while
    // the addresses are read again for each request.
    CAFile = ServidoresPSPItau().CAFile;
}

std::string TPixCDPSPItau::ObterURLAmbiente(TACBrPixCDAmbiente Ambiente) const {
    const TServidoresPSPItau s = ServidoresPSPItau();
    // Anything but production, ambPreProducao included, goes to the sandbox. Autenticar makes the
    // same choice for the token address, and the two must agree.
    return Ambiente == ambProducao ? s.APIProducao + "/pix_recebimentos/v2"
                                   : s.APISandbox + "/sandboxapi/pix_recebimentos_ext_v2/v2";
}

void TPixCDPSPItau::Autenticar() {
    const TServidoresPSPItau s = ServidoresPSPItau();
    const std::string url =
        Ambiente() == ambProducao ? s.TokenProducao + "/as/token.oauth2" : s.TokenSandbox + "/api/jwt";
    const std::string corpo = "grant_type=client_credentials&client_id=" + URLEncode(ClientID) +
                              "&client_secret=" + URLEncode(ClientSecret);
    // The old token is wiped before the request, so a failure at any later step leaves the
    // provider unauthenticated rather than holding a stale token.
    FToken.clear();
    FRefreshToken.clear();
    FValidadeToken = 0;
    FAutenticado = false;
    rtl::TStringList headers;
    headers.Add("Accept-Encoding: gzip, compress, deflate");
    std::string resposta;
    const int code = Transmitir("POST", url, corpo, "application/x-www-form-urlencoded", headers, resposta);
    if (code != 200) {
        char t[64];
        std::snprintf(t, sizeof t, "Erro HTTP: %d, Metodo: ", code);
        throw EACBrPixHttpException(std::string(t) + "POST, URL: " + url);
    }
    // With exceptions off, invalid JSON gives a discarded value that is not an object. FToken then
    // stays empty and the check below raises the authentication error.
    nlohmann::json j = nlohmann::json::parse(resposta, nullptr, false);
    if (j.is_object()) {
        if (auto t = j.find("access_token"); t != j.end() && t->is_string())
            FToken = t->get<std::string>();
        if (auto r = j.find("refresh_token"); r != j.end() && r->is_string())
            FRefreshToken = r->get<std::string>();
        // An expires_in of 300 sets the expiry 300 seconds from now. If it is missing, not an
        // integer or not positive, the expiry stays 0 and no time limit applies.
        if (auto e = j.find("expires_in"); e != j.end() && e->is_number_integer() && e->get<int64_t>() > 0)
            FValidadeToken = rtl::IncSecond(rtl::Now(), e->get<int64_t>());
    }
    if (FToken.empty())
        throw EACBrPSPException(pixtexts::kErroAutenticacao);
    FAutenticado = true;
}

void TPixCDPSPItau::ConfigurarHeaders(rtl::TStringList& Headers, TACBrPixCDAmbiente Ambiente) const {
    TPixCDPSP::ConfigurarHeaders(Headers, Ambiente);
    // Without a fixed id a new GUID is made per attempt, so the retry after a 401 has its own;
    // redirects within an attempt repeat the same one.
    Headers.Add("x-correlationID: " + (xCorrelationID.empty() ? NovoGUID() : xCorrelationID));
    if (Ambiente == ambTeste && !FToken.empty())
        Headers.Add("x-sandbox-token: " + FToken);
}

void TPixCDPSPItau::ConfigurarQueryParameters(std::vector<std::string>& Query) const {
    // Asks the sandbox for a given reply status. AcessarEndPoint joins this text as it is, so the
    // value has to be encoded here.
    if (!SandboxStatusCode.empty())
        Query.push_back("status_code=" + URLEncode(SandboxStatusCode));
}
