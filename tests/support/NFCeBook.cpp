/*
 * Answers the receipt requests from three in-memory stores: receipts by key, lots by number and
 * voided number ranges. Serves filters the path, then Answer cuts it down to a route name and
 * picks the branch by method and route. Sending a file writes the receipts, with an outcome that
 * depends on the current mode, and the consult, resolve, discard, cancel and print routes then
 * read or change those same receipts. Refusals travel as status 200 with the reason in the body;
 * 404 is kept for a method and route that match no branch.
 */
#include "tests/support/NFCeBook.h"

#include <sstream>

#include "tests/support/ManagerStandIn.h"

namespace standin {

namespace {

// An empty text gives no parts, and a separator at the end adds none: "a,,b" gives three parts,
// "a," gives one.
std::vector<std::string> SplitNFCe(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so "ção" counts 3
// although it takes 5 bytes.
size_t LettersNFCe(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

// Call this before Answer: apart from the print manager's path, Answer cuts the prefix off by
// length without checking it, and substr throws when the path is shorter than that.
bool NFCeBook::Serves(const Request& r) {
    return r.path.rfind("/ManagerAPIWeb/nfce/", 0) == 0 || r.path == "/ManagerAPIWeb/printmanager";
}

// Replaces whatever receipt the key had, a cancelled one included. No lot is recorded, so LotKeys
// does not show the key.
void NFCeBook::Authorise(const std::string& key) {
    receipts_[key] = {"100", "Autorizado o uso da NF-e", "AUTORIZADA", "", ""};
}

// Returns a copy, empty for an unknown lot; find is used because operator[] would add the lot and
// cannot run in a const method.
std::vector<std::string> NFCeBook::LotKeys(const std::string& lote) const {
    auto it = lots_.find(lote);
    return it == lots_.end() ? std::vector<std::string>{} : it->second;
}

Reply NFCeBook::Answer(const Request& r, const std::string& d, int porta) {
    // A missing field and an empty one look the same through this helper, so branches that must
    // tell them apart look in r.fields directly.
    auto campo = [&r](const std::string& nome) {
        auto it = r.fields.find(nome);
        return it == r.fields.end() ? std::string() : it->second;
    };
    // With "|" as delimiter, an unknown key reads
    // "EXCEPTION|EspdManNFCeHandleNotFoundException|NFCe nao encontrada". The status stays 200, so
    // a client has to look at the body to see the failure.
    auto excecao = [&d](const std::string& nome, const std::string& texto) {
        return Reply{.status = 200, .body = "EXCEPTION" + d + nome + d + texto};
    };
    auto naoEncontrada = [&] { return excecao("EspdManNFCeHandleNotFoundException", "NFCe nao encontrada"); };
    const std::string rota = r.path == "/ManagerAPIWeb/printmanager"
                                 ? "printmanager"
                                 : r.path.substr(std::string("/ManagerAPIWeb/nfce/").size());
    if (r.method == "POST" && rota == "envia") {
        auto arquivo = r.fields.find("arquivo");
        if (arquivo == r.fields.end())
            return excecao("EspdManNFCeArquivoVazio", "Arquivo nao informado");
        std::string lote;
        std::vector<std::string> keys;
        bool ignorarModo = false;
        std::istringstream lines(arquivo->second);
        for (std::string line; std::getline(lines, line);) {
            // getline leaves the '\r' of a CRLF file on the line, where it would become part of
            // the key and break the exact match on "ignorarmodo=true".
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // The offsets 8 and 11 are the lengths of the two prefixes, so keys are stored without
            // "NFCE". The lines may come in whatever order, because receipts are written after the
            // whole file is read.
            if (line.rfind("NumLote=", 0) == 0)
                lote = line.substr(8);
            else if (line.rfind("ID_A03=NFCE", 0) == 0)
                keys.push_back(line.substr(11));
            else if (line == "ignorarmodo=true")
                ignorarModo = true;
        }
        if (keys.empty())
            return excecao("EspdManNFCeArquivoVazio", "Nenhum documento no arquivo");
        // Sending a lot number again replaces its key list, but receipts from the earlier sending
        // stay.
        lots_[lote] = keys;
        for (const std::string& chave : keys) {
            // The flag is tested before the modes, so in mode "10" a flagged file leaves
            // "RECEBIDA" where an unflagged one leaves "REGISTRADA". In mode "1" the flag changes
            // nothing.
            if (ignorarModo && mode_ != "1")
                receipts_[chave] = {"108", "Servico Paralisado Momentaneamente", "RECEBIDA", "", ""};
            else if (mode_ == "FSDA")
                receipts_[chave] = {"999", "Registrada em contingencia FS-DA", "REGISTRADA", "", ""};
            else if (mode_ == "10")
                receipts_[chave] = {"999", "Emitida em contingencia offline", "REGISTRADA", "", ""};
            else
                receipts_[chave] = {"100", "Autorizado o uso da NFC-e", "AUTORIZADA", "", ""};
        }
        return {.status = 200, .body = "Lote " + lote + " recebido"};
    }
    if (r.method == "GET" && rota == "consulta") {
        const std::string campos = campo("Campos");
        std::string filtro = campo("Filtro");
        if (campos.empty() || filtro.rfind("chave=", 0) != 0)
            return {.status = 200, .body = ""};
        std::string chave = filtro.substr(6);
        bool soAutorizada = false;
        // The condition is cut off before the lookup, since the map holds bare keys. A key that
        // exists but is not authorised then answers like an unknown one, with an empty body.
        if (const size_t e = chave.find(" and situacao=AUTORIZADA"); e != std::string::npos) {
            chave = chave.substr(0, e);
            soAutorizada = true;
        }
        auto it = receipts_.find(chave);
        if (it == receipts_.end() || (soAutorizada && it->second.situacao != "AUTORIZADA"))
            return {.status = 200, .body = ""};
        const Receipt& c = it->second;
        std::string line;
        bool first = true;
        // Values follow the order of Campos. An unknown name still takes its place as an empty
        // value, so "situacao,x,cstat" can give "AUTORIZADA||100" with "|" as delimiter.
        for (const std::string& nome : SplitNFCe(campos, ',')) {
            if (!first)
                line += d;
            first = false;
            // The series and number are cut from the key at offsets 22 and 25, so asking for nnf
            // needs a key of at least 25 characters or substr throws.
            if (nome == "chave")
                line += chave;
            else if (nome == "nprotenvio")
                line += "3" + chave.substr(0, 14);
            else if (nome == "cstat")
                line += c.cstat;
            else if (nome == "xmotivo")
                line += c.motivo;
            else if (nome == "situacao")
                line += c.situacao;
            else if (nome == "envemail")
                line += "Nao";
            else if (nome == "dtAutorizacao" && (c.situacao == "AUTORIZADA" || c.situacao == "CANCELADA"))
                line += "17/12/2026 09:00:00";
            else if (nome == "dtCancelamento")
                line += c.dataCancelamento;
            else if (nome == "nprotcanc")
                line += c.protocoloCancelamento;
            else if (nome == "nnf")
                line += chave.substr(25, 9);
            else if (nome == "serie")
                line += chave.substr(22, 3);
            else if (nome == "xmldestinatario" && c.situacao == "AUTORIZADA")
                line += "<![CDATA[<nfeProc versao=\"4.00\"><NFe Id=\"NFe" + chave + "\"/></nfeProc>]]>";
        }
        return {.status = 200, .body = line + "\r\n"};
    }
    if (r.method == "POST" && (rota == "resolve" || rota == "descarta")) {
        auto it = receipts_.find(campo("chaveNota"));
        if (it == receipts_.end())
            return naoEncontrada();
        // Discarding removes the receipt but leaves the key in its lot. Resolving authorises in
        // mode "1"; in the other modes the receipt stays as it was and the answer is still OK.
        if (rota == "descarta")
            receipts_.erase(it);
        else if (mode_ == "1")
            it->second = {"100", "Autorizado o uso da NFC-e", "AUTORIZADA", "", ""};
        return {.status = 200, .body = "OK"};
    }
    if (r.method == "POST" && rota == "cancela") {
        auto it = receipts_.find(campo("ChaveNota"));
        if (it == receipts_.end())
            return naoEncontrada();
        // The state is tested before the justification, so cancelling the same receipt twice gets
        // 565 the second time.
        if (it->second.situacao != "AUTORIZADA")
            return {.status = 200, .body = "0" + d + "565" + d + "Rejeicao: NFC-e nao autorizada"};
        if (LettersNFCe(campo("Justificativa")) < 15)
            return {.status = 200,
                    .body = "0" + d + "225" + d + "Rejeicao: Justificativa com menos de 15 caracteres"};
        // The protocol and date are kept in the receipt so that a later consult can return them as
        // nprotcanc and dtCancelamento.
        const std::string protocolo = "4" + it->first.substr(0, 14);
        it->second = {"135", "Evento registrado e vinculado a NFC-e", "CANCELADA", protocolo,
                      "17/12/2026 10:00:00"};
        return {.status = 200, .body = protocolo + d + "135" + d + "Evento registrado e vinculado a NFC-e"};
    }
    if (r.method == "POST" && rota == "inutiliza") {
        // atol gives 0 for a missing or non-numeric field, which the test for a start below 1 then
        // rejects.
        const long inicial = std::atol(campo("NFIni").c_str());
        const long final_ = std::atol(campo("NFFin").c_str());
        if (LettersNFCe(campo("Justificativa")) < 15 || inicial < 1 || final_ < inicial)
            return {.status = 200, .body = "0|241|REJEICAO, Inutilizacao nao homologada"};
        // Both ends are inclusive: with 10 to 20 voided, 20 to 25 is a duplicate and 21 to 25
        // passes.
        for (const auto& [a, b] : voided_)
            if (inicial <= b && a <= final_)
                return {.status = 200, .body = "0|241|REJEICAO, Duplicidade de inutilizacao"};
        // Added before the reply is built, because the protocol uses the new count: the first
        // voiding gets 5100000000000001.
        voided_.emplace_back(inicial, final_);
        return {.status = 200,
                .body = "5" + std::to_string(100000000000000L + static_cast<long>(voided_.size())) +
                        "|102|Inutilizacao de numero homologado, Ano " + campo("Ano")};
    }
    if (r.method == "POST" && rota == "email")
        return {.status = 200, .body = "OK" + d + "E-mail enviado"};
    if (r.method == "GET" && rota == "imprime") {
        const std::string chave = r.fields.count("ChaveNota") ? campo("ChaveNota") : campo("chavenota");
        if (!receipts_.count(chave))
            return naoEncontrada();
        if (campo("ModoImpressao") == "impressora")
            return {.status = 200,
                    .body = "OK" + d + "Documento enviado para a impressora " + campo("Impressora")};
        // The PDF path lies outside what Serves accepts, so another handler has to answer it.
        return {.status = 200,
                .body = "http://127.0.0.1:" + std::to_string(porta) + "/ManagerAPIWeb/pdf/" + chave + ".pdf"};
    }
    if (r.method == "POST" && rota == "printmanager")
        return {.status = 200, .body = "OK" + d + "Enviado ao gerenciador de impressao"};
    if (r.method == "GET" && rota == "modo") {
        // Testing for presence makes an empty modo an invalid mode instead of a query for the
        // current one.
        if (r.fields.count("modo")) {
            const std::string modo = campo("modo");
            if (modo != "1" && modo != "FSDA" && modo != "10")
                return excecao("EspdManNFCeModoInvalido", "Modo invalido: " + modo);
            // Affects later sending and resolving; receipts already written keep their state.
            mode_ = modo;
            return {.status = 200, .body = "OK" + d + "Modo de operacao alterado para " + modo};
        }
        if (r.fields.count("GetConfig"))
            return {.status = 200,
                    .body = "Ambiente=2\r\nModoOperacao=" + mode_ + "\r\nNumeroAutomatico=0\r\n"};
        return {.status = 200, .body = "Modo=" + mode_};
    }
    if (r.method == "GET" && rota == "status") {
        // The mode starts as "1" and the modo route admits three values, so what is left here is
        // "10".
        const std::string atual = mode_ == "1" ? "Normal" : mode_ == "FSDA" ? "FSDA" : "OFFLINE";
        return {.status = 200,
                .body = "AMBIENTE=Homologacao\r\nMODOATUAL=" + atual +
                        "\r\nSCAN=107|Servico em Operacao\r\n" +
                        "NORMAL=107|Servico em Operacao\r\n[Estatística]\r\nEnviadas=" +
                        std::to_string(receipts_.size()) + "\r\n"};
    }
    return {.status = 404, .body = "Not Found"};
}

} // namespace standin
