/*
 * Answer picks an operation from the path, reads its form or TX2 text, and builds the reply from
 * one map of receipts keyed by integration id. A send adds or refreshes an entry, a query reads it
 * by id, and a cancellation looks it up by key. The texts set through the two refusal methods
 * steer the send and cancel replies until they are set back to empty.
 */
#include "tests/support/SatStandIn.h"

namespace standin {

namespace {

constexpr const char* kBaseSat = "/ManagerAPIWeb/nfce/";

// Returns what follows "campo=" on the first line that starts with it. A missing field and an
// empty value both give "", so the send refuses them alike.
std::string LinhaTX2Sat(const std::string& tx2, const std::string& campo) {
    size_t inicio = 0;
    while (inicio <= tx2.size()) {
        size_t fim = tx2.find('\n', inicio);
        if (fim == std::string::npos)
            fim = tx2.size();
        std::string linha = tx2.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (linha.rfind(campo + "=", 0) == 0)
            return linha.substr(campo.size() + 1);
        inicio = fim + 1;
    }
    return "";
}

// Builds 43 digits and a modulo-11 check digit. For 62001 the pieces have 29, 6, 5 and 5 digits,
// 45 in all; the cut to 43 leaves "620" of the last one, and the keys still differ because 100000
// + numero stays whole in the middle.
std::string ChaveSat(int numero) {
    std::string corpo =
        "35261211222333000181590009000" + std::to_string(100000 + numero) + "00000" + std::to_string(numero);
    corpo = corpo.substr(0, 43);
    while (corpo.size() < 43)
        corpo += '0';
    // Weights run from 2 to 9 and start over, beginning at the rightmost digit. For 62001 the sum
    // is 451, the remainder 0 and the check digit 0; a remainder of 1 gives 0 too, since 11 - 1
    // would take two digits.
    int soma = 0, peso = 2;
    for (auto it = corpo.rbegin(); it != corpo.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return corpo + std::to_string(resto < 2 ? 0 : 11 - resto);
}

} // namespace

SatStandIn::SatStandIn(std::string delimitador, int port) : RestStandIn("sat"), d_(std::move(delimitador)) {
    Start(port);
}

SatStandIn::~SatStandIn() {
    Stop();
}

std::map<std::string, SatStandIn::Cupom> SatStandIn::Cupons() const {
    std::lock_guard lock(mutex_);
    return cupons_;
}

void SatStandIn::RecusarEnvio(const std::string& status, const std::string& descricao) {
    std::lock_guard lock(mutex_);
    recusaEnvio_ = status;
    descricaoRecusaEnvio_ = descricao;
}

void SatStandIn::RecusarCancelamento(const std::string& status, const std::string& descricao) {
    std::lock_guard lock(mutex_);
    recusaCancelamento_ = status;
    descricaoRecusaCancelamento_ = descricao;
}

Reply SatStandIn::Answer(const Request& r) {
    // The receipt's PDF, at the address "imprime" answers.
    if (r.path == "/pdf/cfe.pdf" && r.method == "GET")
        return {.body = "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n"};
    if (r.path.rfind(kBaseSat, 0) != 0)
        return {.status = 404, .body = "Not found"};
    const std::string operacao = r.path.substr(std::string(kBaseSat).size());
    if (operacao == "envia" && r.method == "POST") {
        const std::string tx2 = DecodeForm(r.body);
        const std::string id = LinhaTX2Sat(tx2, "IdIntegracao");
        if (id.empty())
            return {.body = "EXCEPTION" + d_ + "EEnvio" + d_ + "IdIntegracao não informado"};
        // Refused before the map is touched: no number is used up, and an earlier receipt with
        // this id stays as it was.
        if (!recusaEnvio_.empty())
            return {.body = "" + d_ + "" + d_ + recusaEnvio_ + d_ + descricaoRecusaEnvio_};
        Cupom& c = cupons_[id];
        // Only a new id takes a number. A resend keeps its key and number but stores the new TX2
        // and returns to 06000, even after a cancellation.
        if (c.chave.empty()) {
            const int numero = proximo_++;
            c.chave = ChaveSat(numero);
            c.numero = std::to_string(numero);
        }
        c.status = "06000";
        c.data = "2026-12-17";
        c.hora = "10:15:30";
        c.tx2 = tx2;
        return {.body = "9" + c.numero + d_ + c.chave + d_ + "06000" + d_ +
                        "Emitido com sucesso + conteudo notas."};
    }
    if (operacao == "consultaoffline" && r.method == "GET") {
        const auto f = r.fields.find("filtro");
        const std::string filtro = f == r.fields.end() ? "" : f->second;
        // The prefix is 13 characters long. Any other filter leaves the id empty, which finds
        // nothing because a send without an id stores nothing.
        const std::string id = filtro.rfind("idintegracao=", 0) == 0 ? filtro.substr(13) : "";
        const auto it = cupons_.find(id);
        if (it == cupons_.end())
            return {.body = "Nenhum registro foi encontrado"};
        const Cupom& c = it->second;
        const std::string descricao = c.status == "07000" ? "Cupom cancelado" : "Cupom emitido";
        return {.body = c.chave + d_ + "SAT" + d_ + c.status + d_ + "" + d_ + c.data + d_ + c.hora + d_ +
                        c.numero + d_ + "" + d_ + "" + d_ + descricao + d_ + ""};
    }
    if (operacao == "cancela" && r.method == "POST") {
        const std::map<std::string, std::string> campos = ParseForm(DecodeForm(r.body));
        const auto chave = campos.find("chavenota");
        // The map is keyed by id, so the key has to be searched for. A refusal applies only to a
        // matching receipt; an unknown key gets the EXCEPTION reply either way.
        for (auto& [id, c] : cupons_) {
            if (chave == campos.end() || c.chave != chave->second)
                continue;
            if (!recusaCancelamento_.empty())
                return {.body = "" + d_ + recusaCancelamento_ + d_ + descricaoRecusaCancelamento_};
            const auto j = campos.find("justificativa");
            c.justificativa = j == campos.end() ? "" : j->second;
            c.status = "07000";
            return {.body = "8" + c.numero + d_ + "07000" + d_ + "Cupom cancelado com sucesso"};
        }
        return {.body = "EXCEPTION" + d_ + "ECancelamento" + d_ + "Chave não encontrada"};
    }
    if (operacao == "imprime" && r.method == "GET") {
        const auto url = r.fields.find("Url");
        if (url != r.fields.end() && url->second == "1")
            return {.body = Base() + "/pdf/cfe.pdf"};
        return {.body = "Impresso"};
    }
    return {.status = 404, .body = "Not found"};
}

} // namespace standin
