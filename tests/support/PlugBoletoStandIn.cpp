/*
 * Plays a bank slip REST service from memory. Including a slip gives it an id, a print request for
 * that id gives a protocol, and fetching the protocol gives a PDF once its set number of
 * "PROCESSANDO" answers is used up. Answer passes requests to book and turns JSON errors into a
 * 400. Two maps carry the state between requests: slips_ tells for an id whether printing fails,
 * and protocols_ holds the slip's id and the waiting answers left. Tests steer the outcome through
 * Know, FailPrint and SetProcessing.
 */
#include "tests/support/PlugBoletoStandIn.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace standin {

namespace {

using Json = nlohmann::json;

// The final slash separates fetching a protocol from the print request, whose path is the same
// without it; what follows the slash is the protocol.
constexpr const char* kPrefixoProtocolo = "/api/v1/boletos/impressao/lote/";

Reply json(int status, const Json& body) {
    return {.status = status, .body = body.dump()};
}

// A value that is not a string counts as missing, so a bank code sent as the number 341 is refused
// as not informed.
std::string texto(const Json& o, const char* campo) {
    auto it = o.find(campo);
    return it != o.end() && it->is_string() ? it->get<std::string>() : "";
}

} // namespace

// Builds a one-page PDF by hand. Parentheses and backslashes are dropped because they delimit and
// escape text strings in PDF, and an unbalanced one would break the page's content.
std::string SmallPdf(const std::string& text) {
    std::string safe;
    for (char c : text)
        if (c != '(' && c != ')' && c != '\\')
            safe += c;
    const std::string stream = "BT /F1 18 Tf 72 720 Td (" + safe + ") Tj ET";
    // The position in this list gives the object number, counted from 1, and references such as "4
    // 0 R" rely on it; a new object goes at the end or the references must be renumbered.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 "
        "R "
        ">> >> >>",
        "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // The offset must be taken before the object is appended, since the table points to its
        // first byte. The first one is 9, the length of the header line.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    // Five objects plus the free entry 0 make the count 6, the same as Size in the trailer.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    char line[32];
    for (size_t o : offsets) {
        // PDF fixes a table entry at 20 bytes, so the space before the line break is needed.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// The server starts after the credentials are stored, because Refusal compares requests with them.
PlugBoletoStandIn::PlugBoletoStandIn(std::string cnpjSh, std::string tokenSh, int port)
    : RestStandIn("plugboleto"), cnpjSh_(std::move(cnpjSh)), tokenSh_(std::move(tokenSh)) {
    Start(port);
}

// Stops the server here, while this class's members and overrides still exist for a request in
// progress.
PlugBoletoStandIn::~PlugBoletoStandIn() {
    Stop();
}

// False means the slip prints; a slip that was set to fail is reset by this.
void PlugBoletoStandIn::Know(const std::string& id) {
    std::lock_guard lock(mutex_);
    slips_[id] = false;
}

bool PlugBoletoStandIn::Knows(const std::string& id) const {
    std::lock_guard lock(mutex_);
    return slips_.count(id) > 0;
}

// The list is read when a slip is included, so call this first: slips already included keep their
// outcome. The text may match the document number or TituloNossoNumero.
void PlugBoletoStandIn::FailPrint(const std::string& documento) {
    std::lock_guard lock(mutex_);
    failPrint_.push_back(documento);
}

// Applies to protocols created afterwards, as each takes its own copy of the count.
void PlugBoletoStandIn::SetProcessing(int fetches) {
    std::lock_guard lock(mutex_);
    processing_ = fetches;
}

std::optional<Reply> PlugBoletoStandIn::Refusal(const Request& r) {
    if (r.Header("cnpj-sh") != cnpjSh_ || r.Header("token-sh") != tokenSh_)
        return json(401, {{"_status", "erro"}, {"_mensagem", "Software house não autorizada"}});
    return std::nullopt;
}

Reply PlugBoletoStandIn::Answer(const Request& r) {
    // Catches broken JSON as well as a missing "Boletos" or a value of the wrong type; other
    // exceptions pass through.
    try {
        return book(r);
    } catch (const Json::exception& e) {
        return json(400, {{"_status", "erro"}, {"_mensagem", std::string("JSON inválido: ") + e.what()}});
    }
}

// Inclusion checks the account fields (400 without them, 403 for a bank code that is not three digits)
// and the payer's document (a failure without an id); a payer named with "FALHA", or a slip listed to fail,
// is included but fails to print.
Reply PlugBoletoStandIn::book(const Request& r) {
    if (r.method == "POST" && r.path == "/api/v1/boletos/lote") {
        const Json lote = Json::parse(r.body);
        Json sucesso = Json::array(), falha = Json::array();
        for (const Json& b : lote) {
            // A missing account field ends the request for the whole batch, whereas a missing
            // payer document fails just that slip and the loop goes on.
            if (texto(b, "CedenteContaNumero").empty() || texto(b, "CedenteContaCodigoBanco").empty() ||
                texto(b, "CedenteConvenioNumero").empty())
                return {.status = 400, .body = "Campos obrigatórios do cedente não informados."};
            const std::string banco = texto(b, "CedenteContaCodigoBanco");
            if (banco.size() != 3 || banco.find_first_not_of("0123456789") != std::string::npos)
                return {.status = 403, .body = "Conta do cedente não encontrada para o banco " + banco + "."};
            if (texto(b, "SacadoCPFCNPJ").empty()) {
                falha.push_back(
                    {{"_erro", {{"erros", {{"SacadoCPFCNPJ", "Campo obrigatório não informado"}}}}},
                     {"_dados", Json::object()}});
                continue;
            }
            const std::string id = "pb" + std::to_string(next_++);
            // This flag hides the outer array of the same name until the end of the loop body. It
            // is kept with the slip and shows up later, in the consult and the print request.
            bool falha = texto(b, "SacadoNome").find("FALHA") != std::string::npos;
            for (const std::string& d : failPrint_)
                falha = falha || d == texto(b, "TituloNumeroDocumento") || d == texto(b, "TituloNossoNumero");
            slips_[id] = falha;
            sucesso.push_back({{"idintegracao", id},
                               {"situacao", "SALVO"},
                               {"TituloNossoNumero", texto(b, "TituloNossoNumero")}});
        }
        // The status is "erro" when no slip was included; a mixed batch reports "sucesso" and
        // lists its failures.
        return json(200, {{"_status", sucesso.empty() ? "erro" : "sucesso"},
                          {"_dados", {{"_sucesso", sucesso}, {"_falha", falha}}}});
    }
    if (r.method == "GET" && r.path == "/api/v1/boletos") {
        const std::string id = r.fields.count("IdIntegracao") ? r.fields.at("IdIntegracao") : "";
        Json dados = Json::array();
        if (slips_.count(id))
            dados.push_back({{"IdIntegracao", id}, {"situacao", slips_.at(id) ? "FALHA" : "REGISTRADO"}});
        return json(200, {{"_status", "sucesso"}, {"_dados", dados}});
    }
    if (r.method == "POST" && r.path == "/api/v1/boletos/impressao/lote") {
        const Json pedido = Json::parse(r.body);
        const Json& boletos = pedido.at("Boletos");
        // Looks at the first slip of the list alone. An id that is not a string is taken as its
        // JSON text, so 12 becomes "12".
        const std::string id = boletos.empty()          ? ""
                               : boletos[0].is_string() ? boletos[0].get<std::string>()
                                                        : boletos[0].dump();
        if (!slips_.count(id))
            return json(200, {{"_status", "erro"}, {"_mensagem", "Boleto não encontrado"}});
        if (slips_.at(id))
            return json(200,
                        {{"_status", "erro"}, {"_dados", {{"situacao", "FALHA"}, {"idintegracao", id}}}});
        // Slips and protocols share one counter: after slip pb7 the next protocol is prot8.
        const std::string protocolo = "prot" + std::to_string(next_++);
        protocols_[protocolo] = {id, processing_};
        return json(
            200,
            {{"_status", "sucesso"},
             {"_dados", {{"protocolo", protocolo}, {"situacao", processing_ ? "PROCESSANDO" : "PRONTO"}}}});
    }
    if (r.method == "GET" && r.path.rfind(kPrefixoProtocolo, 0) == 0) {
        auto it = protocols_.find(r.path.substr(std::string(kPrefixoProtocolo).size()));
        if (it == protocols_.end())
            return json(404, {{"_status", "erro"}, {"_mensagem", "Protocolo não encontrado"}});
        // With a count of 2, two fetches answer "PROCESSANDO" and the third gets the PDF. The
        // protocol stays afterwards, so the PDF can be fetched again.
        if (it->second.second > 0) {
            --it->second.second;
            return json(200, {{"_status", "sucesso"}, {"_dados", {{"situacao", "PROCESSANDO"}}}});
        }
        return {.status = 200, .body = SmallPdf("Boleto " + it->second.first)};
    }
    if (r.method == "POST" && r.path == "/api/v1/boletos/descarta/lote") {
        Json sucesso = Json::array();
        // erase returns how many entries it removed, so unknown or repeated ids are left out of
        // the list without being reported as failures.
        for (const Json& id : Json::parse(r.body))
            if (id.is_string() && slips_.erase(id.get<std::string>()))
                sucesso.push_back({{"idintegracao", id}});
        return json(200,
                    {{"_status", "sucesso"}, {"_dados", {{"_sucesso", sucesso}, {"_falha", Json::array()}}}});
    }
    return json(404, {{"_status", "erro"}, {"_mensagem", "Recurso não encontrado"}});
}

} // namespace standin
