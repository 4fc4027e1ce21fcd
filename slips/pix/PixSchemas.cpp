/*
 * Converts the PIX records to the JSON sent and reads replies back into them. The writers leave
 * out optional parts that are empty or have modality zero. The readers pass the text through Ler,
 * which insists on a JSON object of bounded depth, and then pick fields with Texto and Inteiro,
 * which turn a missing field into an empty string or zero. Amounts are stricter: LerValor raises,
 * and that rejects the whole reply.
 */
#include "slips/pix/PixSchemas.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/rtl/SysUtils.h"

using nlohmann::json;

namespace {

// Indexed by the enum's value, so the order must follow TACBrPIXStatusCobranca. A status added
// there needs its name here and a new upper bound in StringToStatusCobranca.
constexpr const char* kStatusNomes[] = {"", "ATIVA", "CONCLUIDA", "REMOVIDA_PELO_USUARIO_RECEBEDOR",
                                        "REMOVIDA_PELO_PSP"};
// Replies deeper than this are no PIX resource.
constexpr int kProfundidadeMaxima = 32;

// Parses with exceptions off, so malformed text comes back as a discarded value and is reported by
// the one throw below, with the resource's name. Once the depth passes the limit, funda stays set
// and the callback refuses each later event, so deeper content is not kept.
json Ler(const std::string& text, const char* recurso) {
    int profundidade = 0;
    bool funda = false;
    json j = json::parse(
        text,
        [&](int depth, json::parse_event_t, json&) {
            profundidade = depth;
            if (profundidade > kProfundidadeMaxima)
                funda = true;
            return !funda;
        },
        false);
    if (funda || j.is_discarded() || !j.is_object())
        throw rtl::Exception(std::string("Resposta do PSP inválida: ") + recurso);
    return j;
}

std::string Texto(const json& j, const char* nome) {
    auto it = j.find(nome);
    if (it == j.end() || it->is_null())
        return "";
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

// Accepts 42 and "42" alike; a fraction, a null or text that is not a number gives 0, the same as
// a missing field.
int64_t Inteiro(const json& j, const char* nome) {
    auto it = j.find(nome);
    if (it == j.end())
        return 0;
    if (it->is_number_integer())
        return it->get<int64_t>();
    if (it->is_string())
        return rtl::StrToInt64Def(it->get<std::string>(), 0);
    return 0;
}

json DevedorJson(const TACBrPIXDevedor& d) {
    json j = json::object();
    if (!d.cpf.empty())
        j["cpf"] = d.cpf;
    if (!d.cnpj.empty())
        j["cnpj"] = d.cnpj;
    if (!d.nome.empty())
        j["nome"] = d.nome;
    return j;
}

std::string Data(rtl::TDateTime d) {
    int y = 0, m = 0, day = 0;
    rtl::DecodeDate(d, y, m, day);
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", y, m, day);
    return t;
}

// "2020-09-09T20:15:00.358Z" and kin: the date and time as written, offsets ignored.
rtl::TDateTime LerHorario(const std::string& s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    // Three fields are enough, so a date alone is taken as midnight. For 20:15:00 the added part
    // is 72900 / 86400 = 0.84375 of a day.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &se) < 3)
        return 0;
    rtl::TDateTime out = 0;
    if (!rtl::TryEncodeDate(y, mo, d, out))
        return 0;
    return out + (h * 3600 + mi * 60 + se) / 86400.0;
}

json ModalidadeValor(const TACBrPIXModalidadeValor& m) {
    return json{{"modalidade", m.modalidade}, {"valorPerc", pixjson::Valor(m.valorPerc)}};
}

} // namespace

std::string StatusCobrancaToString(TACBrPIXStatusCobranca s) {
    return kStatusNomes[s];
}

// Ignores case and starts at 1, past the empty name. An unknown status is no error: it becomes
// stcNENHUM.
TACBrPIXStatusCobranca StringToStatusCobranca(const std::string& s) {
    for (int i = 1; i <= stcREMOVIDA_PELO_PSP; ++i)
        if (rtl::SameText(s, kStatusNomes[i]))
            return static_cast<TACBrPIXStatusCobranca>(i);
    return stcNENHUM;
}

namespace pixjson {

std::string Valor(rtl::Currency v) {
    const int64_t cents = v.RoundedCents();
    // The sign is written apart because the whole part can be zero: -5 cents gives 0 and 05, and
    // only the separate minus makes it "-0.05".
    const int64_t a = cents < 0 ? -cents : cents;
    char t[32];
    std::snprintf(t, sizeof t, "%s%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(a / 100),
                  static_cast<long long>(a % 100));
    return t;
}

// Gathers the digits as one integer and counts the decimals, with -1 meaning no point yet.
// "123.45" gives 12345 with 2 decimals, and the last loop scales it to 1234500 units of four
// places. A sign, a second point, a fifth decimal or text without digits raises.
rtl::Currency LerValor(const std::string& text) {
    const std::string s = rtl::Trim(text);
    int64_t units = 0;
    int decimals = -1;
    bool digits = false;
    for (char c : s) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9' && decimals < 4 && units < (int64_t{1} << 50)) {
            units = units * 10 + (c - '0');
            digits = true;
            if (decimals >= 0)
                ++decimals;
        } else {
            throw rtl::Exception("Valor inválido na resposta do PSP: " + s);
        }
    }
    if (!digits)
        throw rtl::Exception("Valor inválido na resposta do PSP: " + s);
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d)
        units *= 10;
    return rtl::Currency::FromUnits(units);
}

std::string LocSolicitada(const TACBrPIXLocSolicitada& l) {
    json j = json::object();
    if (!l.tipoCob.empty())
        j["tipoCob"] = l.tipoCob;
    return j.dump();
}

std::string CobSolicitada(const TACBrPIXCobSolicitada& c) {
    // Nested braces whose items are all pairs starting with a string become JSON objects; an item
    // of another shape would turn the whole list into an array.
    json j = {
        {"calendario", {{"expiracao", c.expiracao}}},
        {"valor", {{"original", Valor(c.original)}, {"modalidadeAlteracao", c.modalidadeAlteracao ? 1 : 0}}},
        {"chave", c.chave}};
    if (!c.devedor.Vazio())
        j["devedor"] = DevedorJson(c.devedor);
    if (!c.solicitacaoPagador.empty())
        j["solicitacaoPagador"] = c.solicitacaoPagador;
    return j.dump();
}

std::string CobVSolicitada(const TACBrPIXCobVSolicitada& c) {
    json valor = {{"original", Valor(c.original)}};
    if (c.multa.modalidade)
        valor["multa"] = ModalidadeValor(c.multa);
    if (c.juros.modalidade)
        valor["juros"] = ModalidadeValor(c.juros);
    if (c.abatimento.modalidade)
        valor["abatimento"] = ModalidadeValor(c.abatimento);
    if (c.desconto.modalidade) {
        json desconto = {{"modalidade", c.desconto.modalidade}};
        // A dated list takes precedence: valorPerc is written at the discount's own level only
        // when the list is empty.
        if (c.descontoDataFixa.empty()) {
            desconto["valorPerc"] = Valor(c.desconto.valorPerc);
        } else {
            json fixas = json::array();
            for (const auto& f : c.descontoDataFixa)
                fixas.push_back({{"data", Data(f.data)}, {"valorPerc", Valor(f.valorPerc)}});
            desconto["descontoDataFixa"] = fixas;
        }
        valor["desconto"] = desconto;
    }
    json j = {{"calendario",
               {{"dataDeVencimento", Data(c.dataDeVencimento)},
                {"validadeAposVencimento", c.validadeAposVencimento}}},
              {"valor", valor},
              {"chave", c.chave}};
    if (!c.devedor.Vazio())
        j["devedor"] = DevedorJson(c.devedor);
    if (!c.solicitacaoPagador.empty())
        j["solicitacaoPagador"] = c.solicitacaoPagador;
    return j.dump();
}

std::string CobVRevisadaStatus(TACBrPIXStatusCobranca s) {
    return json{{"status", StatusCobrancaToString(s)}}.dump();
}

namespace {
TACBrPIXLocation LocationDe(const json& j) {
    TACBrPIXLocation l;
    l.id = Inteiro(j, "id");
    l.txid = Texto(j, "txid");
    l.location = Texto(j, "location");
    l.tipoCob = Texto(j, "tipoCob");
    l.criacao = Texto(j, "criacao");
    return l;
}
} // namespace

TACBrPIXLocation Location(const std::string& text) {
    return LocationDe(Ler(text, "loc"));
}

TACBrPIXCobCompleta CobCompleta(const std::string& text) {
    const json j = Ler(text, "cob");
    TACBrPIXCobCompleta c;
    c.txid = Texto(j, "txid");
    c.revisao = static_cast<int>(Inteiro(j, "revisao"));
    c.status = StringToStatusCobranca(Texto(j, "status"));
    if (auto it = j.find("loc"); it != j.end() && it->is_object())
        c.loc = LocationDe(*it);
    // Falls back to a location at the top level of the reply; the id still comes from loc alone
    // and stays 0 without it.
    if (c.loc.location.empty())
        c.loc.location = Texto(j, "location");
    c.pixCopiaECola = Texto(j, "pixCopiaECola");
    // Checked for presence first because LerValor raises on empty text; a reply without the amount
    // keeps the default instead of being rejected.
    if (auto v = j.find("valor"); v != j.end() && v->is_object() && v->contains("original"))
        c.original = LerValor(Texto(*v, "original"));
    if (auto p = j.find("pix"); p != j.end() && p->is_array())
        for (const json& e : *p) {
            if (!e.is_object())
                continue;
            TACBrPIXPagamento pg;
            pg.endToEndId = Texto(e, "endToEndId");
            pg.txid = Texto(e, "txid");
            // There is no such check here: a payment without valor raises, and the whole charge is
            // refused.
            pg.valor = LerValor(Texto(e, "valor"));
            pg.horario = LerHorario(Texto(e, "horario"));
            c.pix.push_back(pg);
        }
    c.Json = j.dump();
    return c;
}

TACBrPIXProblema Problema(const std::string& text) {
    const json j = Ler(text, "problema");
    TACBrPIXProblema p;
    p.type = Texto(j, "type");
    p.title = Texto(j, "title");
    p.detail = Texto(j, "detail");
    p.correlationId = Texto(j, "correlationId");
    p.status = static_cast<int>(Inteiro(j, "status"));
    // Violations are optional, and entries that are not objects are skipped rather than failing
    // the read of the problem itself.
    if (auto v = j.find("violacoes"); v != j.end() && v->is_array())
        for (const json& e : *v)
            if (e.is_object())
                p.violacoes.push_back(Texto(e, "propriedade") + ": " + Texto(e, "razao"));
    return p;
}

} // namespace pixjson
