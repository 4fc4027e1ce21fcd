// The stand-in's MDF-e book: a lot of TX2 manifests gets one reply line per manifest (the lot and the key
// in normal mode, the key first with 999 in contingency); consults by key answer the asked fields in order,
// the XML and the cancellation XML (in a CDATA section) included; resolve authorises in normal mode; the
// cancellation, closing and driver events answer the event's protocol, status 135 and its reason, or the
// authority's refusal; a driver event must follow the manifest's last sequence; the DAMDFE of a known
// manifest is the address of a PDF, or a print on one of the server's printers.
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "tests/support/ManagerStandIn.h"

namespace standin {

namespace {

// Cuts the Campos list of a consult at its commas, with no trimming. An empty text gives no items,
// "A,,B" gives three with an empty one in the middle, and a trailing comma adds nothing.
std::vector<std::string> CamposMDFe(const std::string& texto) {
    std::vector<std::string> r;
    std::string item;
    std::istringstream in(texto);
    while (std::getline(in, item, ','))
        r.push_back(item);
    return r;
}

// The cast to unsigned char matters: toupper is undefined for negative values, which the bytes of
// accented UTF-8 letters become where char is signed.
std::string MaiusculasMDFe(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "ção" counts 3 although it
// takes 5 bytes.
size_t LetrasMDFe(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

// Tries each route in turn, by method and by the path's last part, and works on mdfe_ and
// modeMDFe_ as one shared state. It takes no lock itself, while DriversMDFe and SetMDFe lock
// mutex_ for the same map, so the caller has to hold mutex_.
Reply ManagerStandIn::bookMDFe(const Request& r) {
    const std::string& d = delimitador_;
    // The path must already start with this prefix; only its length is used here, and substr
    // throws on a shorter path.
    const std::string rota = r.path.substr(std::string("/ManagerAPIWeb/mdfe/").size());
    auto campo = [&r](const std::string& nome) {
        auto it = r.fields.find(nome);
        return it == r.fields.end() ? std::string() : it->second;
    };
    // Refusals travel with status 200 and are told apart by the body's first field; only an
    // unknown route gets a 404.
    auto excecao = [&d](const std::string& nome, const std::string& texto) {
        return Reply{.status = 200, .body = "EXCEPTION" + d + nome + d + texto};
    };
    auto naoEncontrado = [&] { return excecao("EspdManMDFeHandleNotFoundException", "MDFe nao encontrado"); };
    // The protocol is the event's digit plus the key's first 14 characters, the same formula that
    // fills nprotcanc and nprotenc, so a later consult agrees with this answer. A key starting
    // 41261200000000 cancelled with "2" gives 241261200000000.
    auto evento = [&d](const std::string& chave, const std::string& tipo) {
        return Reply{.status = 200,
                     .body = tipo + chave.substr(0, 14) + d + "135" + d +
                             "Evento registrado e vinculado a MDF-e"};
    };
    const std::string autorizado = "Autorizado o uso do MDF-e";
    if (r.method == "POST" && rota == "envia") {
        std::string lote, body;
        std::vector<std::string> keys;
        std::istringstream lines(campo("arquivo"));
        for (std::string line; std::getline(lines, line);) {
            // getline cuts at the line feed only, so with CRLF text the carriage return would
            // otherwise end up inside the lot and the keys.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Without "=" the whole line becomes the name and the value stays empty. The name is
            // compared in capitals; the value keeps its case and any further "=".
            const std::string nome = MaiusculasMDFe(line.substr(0, line.find('=')));
            const std::string valor =
                line.find('=') == std::string::npos ? "" : line.substr(line.find('=') + 1);
            if (nome == "IDLOTE")
                lote = valor;
            else if (nome == "ID_3" && valor.rfind("MDFe", 0) == 0)
                keys.push_back(valor.substr(4));
        }
        // Checked before the map is touched, so a refused file stores nothing.
        if (keys.empty())
            return excecao("EspdManMDFeArquivoVazio", "Nenhum documento no arquivo");
        for (const std::string& chave : keys) {
            Manifesto& m = mdfe_[chave];
            // Sending a known key again starts it afresh: its protocols, drivers and last driver
            // sequence are cleared.
            m = Manifesto{};
            m.lote = lote;
            // A manifest sent in contingency gets no protocol and stays REGISTRADA, which refuses
            // the events below, until a resolve in normal mode authorises it.
            if (modeMDFe_ == "CONTINGENCIA") {
                m.situacao = "REGISTRADA";
                m.cstat = "999";
                m.motivo = "MDFe emitido em Contingência";
                body += chave + d + "999" + d + m.motivo + "\r\n";
            } else {
                m.situacao = "AUTORIZADA";
                m.cstat = "100";
                m.motivo = autorizado;
                m.nprot = "9" + chave.substr(0, 14);
                m.dtAutorizacao = "16/12/2026 09:00:00";
                body += lote + d + chave + d + "100" + d + autorizado + "\r\n";
            }
        }
        return {.status = 200, .body = body};
    }
    if (r.method == "GET" && rota == "consulta") {
        const std::string filtro = campo("Filtro");
        // Only a filter of the exact form "chave=" plus a held key finds something; the rest get
        // an empty body. The count test also keeps the operator[] below from inserting a blank
        // manifest.
        if (filtro.rfind("chave=", 0) != 0 || !mdfe_.count(filtro.substr(6)))
            return {.status = 200, .body = ""};
        const std::string chave = filtro.substr(6);
        const Manifesto& m = mdfe_[chave];
        std::string line;
        bool first = true;
        for (const std::string& nome : CamposMDFe(campo("Campos"))) {
            // A flag, not a test for an empty line, because the first value may itself be empty:
            // with ";" as delimiter, NPROTCANC,CSTAT on an authorised manifest must give ";100".
            if (!first)
                line += d;
            first = false;
            const std::string n = MaiusculasMDFe(nome);
            // One value per asked name, empty for an unknown one, so that positions keep matching
            // the request. Series and number are cut from the key at offsets 22 and 25; a key
            // shorter than that makes substr throw.
            line += n == "CHAVE"            ? chave
                    : n == "NPROTENVIO"     ? m.nprot
                    : n == "CSTAT"          ? m.cstat
                    : n == "MOTIVO"         ? m.motivo
                    : n == "SITUACAO"       ? m.situacao
                    : n == "ENVEMAIL"       ? std::string("0")
                    : n == "DTCANCELAMENTO" ? m.dtCancelamento
                    : n == "DTAUTORIZACAO"  ? m.dtAutorizacao
                    : n == "NMDF"           ? chave.substr(25, 9)
                    : n == "SERIE"          ? chave.substr(22, 3)
                    : n == "NPROTCANC"      ? m.nprotcanc
                    : n == "DTENCERRAMENTO" ? m.dtEncerramento
                    : n == "NPROTENC"       ? m.nprotenc
                    : n == "NLOTE"          ? m.lote
                    : n == "XML" ? "<mdfeProc versao=\"3.00\"><MDFe Id=\"MDFe" + chave + "\"/></mdfeProc>"
                    : n == "XMLCANCDESTINATARIO" && !m.nprotcanc.empty()
                        ? "<![CDATA[<procCancMDFe><chMDFe>" + chave + "</chMDFe></procCancMDFe>]]>"
                        : std::string();
        }
        return {.status = 200, .body = line + "\r\n"};
    }
    if (r.method == "GET" && rota == "modo") {
        // The parameter's presence, not its value, separates a change from a query, so an empty
        // Modo is refused. A new mode affects later lots and resolves, not the manifests already
        // held.
        if (r.fields.count("Modo")) {
            const std::string modo = MaiusculasMDFe(campo("Modo"));
            if (modo != "NORMAL" && modo != "CONTINGENCIA")
                return excecao("EspdManMDFeModoInvalido", "Modo invalido: " + campo("Modo"));
            modeMDFe_ = modo;
            return {.status = 200, .body = "OK" + d + "Modo de operacao alterado para " + modo};
        }
        return {.status = 200,
                .body = "Ambiente=2\r\nModoOperacao=" + modeMDFe_ + "\r\nNumeroAutomatico=0\r\n"};
    }
    if (r.method == "GET" && rota == "status")
        return {.status = 200,
                .body = std::string("AMBIENTE=2|Homologação;\r\nMODOATUAL=") +
                        (modeMDFe_ == "NORMAL" ? "Normal" : "Contingencia") +
                        "\r\nNORMAL=107|Serviço em operação\r\n[Estatística]\r\nEnviados=" +
                        std::to_string(mdfe_.size()) + "\r\n"};
    if (r.method == "GET" && rota == "xml") {
        const std::string chave = campo("ChaveNota");
        if (!mdfe_.count(chave))
            return naoEncontrado();
        return {.status = 200,
                .body = "<mdfeProc versao=\"3.00\"><MDFe Id=\"MDFe" + chave + "\"/></mdfeProc>"};
    }
    if (r.method == "POST" && (rota == "cancela" || rota == "encerra" || rota == "inccond")) {
        const std::string chave = campo("ChaveNota");
        auto it = mdfe_.find(chave);
        if (it == mdfe_.end())
            return naoEncontrado();
        Manifesto& m = it->second;
        // Shared gate of the three events: once cancelled or closed, a manifest refuses them all.
        // The leading delimiter leaves the protocol field empty, keeping code and reason where
        // evento puts them.
        if (m.situacao != "AUTORIZADA")
            return {.status = 200, .body = d + "609" + d + "Rejeicao: MDF-e nao autorizado"};
        if (rota == "cancela") {
            if (LetrasMDFe(campo("Justificativa")) < 15)
                return {.status = 200,
                        .body = d + "215" + d + "Rejeicao: Justificativa com menos de 15 caracteres"};
            m.situacao = "CANCELADA";
            m.cstat = "101";
            m.motivo = "Cancelamento de MDF-e homologado";
            m.nprotcanc = "2" + chave.substr(0, 14);
            m.dtCancelamento = "16/12/2026 10:00:00";
            return evento(chave, "2");
        }
        if (rota == "encerra") {
            // The closing must quote the protocol stored at authorisation; the municipality code
            // is checked for its length of 7 only.
            if (campo("NumProtocolo") != m.nprot || campo("CodMunicipioEncerramento").size() != 7)
                return excecao("EspdManMDFeEventoInvalido", "Rejeicao: dados do encerramento invalidos");
            m.situacao = "ENCERRADA";
            m.cstat = "132";
            m.motivo = "Encerramento de MDF-e homologado";
            m.nprotenc = "3" + chave.substr(0, 14);
            m.dtEncerramento = "16/12/2026 11:00:00";
            return evento(chave, "3");
        }
        // atoi turns a missing or non-numeric sequence into 0, which is refused since the last one
        // starts at 0. Gaps are allowed: after 1, a 3 passes and a later 2 is refused. The
        // manifest stays AUTORIZADA, so more drivers can follow.
        const int sequencia = std::atoi(campo("SequenciaEvento").c_str());
        if (campo("Documento") != "ICO" || sequencia <= m.ultimaSequenciaCondutor)
            return excecao("EspdManMDFeEventoDuplicado", "Rejeicao: Duplicidade de evento");
        m.ultimaSequenciaCondutor = sequencia;
        m.condutores.push_back(campo("NomeCondutor") + " " + campo("CPFCondutor"));
        return evento(chave, "4");
    }
    if (r.method == "GET" && rota == "imprime") {
        const std::string chave = campo("ChaveNota");
        if (!mdfe_.count(chave))
            return naoEncontrado();
        if (campo("Url") == "1")
            return {.status = 200,
                    .body =
                        "http://127.0.0.1:" + std::to_string(port_) + "/ManagerAPIWeb/pdf/" + chave + ".pdf"};
        return {.status = 200,
                .body = "OK" + d + "Documento enviado para a impressora " + campo("Impressora")};
    }
    // The comma is fixed here whatever delimitador_ holds, and the key is not looked up.
    if (r.method == "POST" && rota == "email")
        return {.status = 200, .body = "OK,E-mail enviado"};
    if (r.method == "POST" && (rota == "resolve" || rota == "descarta")) {
        // This field is spelt with a small "c", unlike the ChaveNota of the other routes, and the
        // lookup as written asks for exactly that name.
        auto it = mdfe_.find(campo("chaveNota"));
        if (it == mdfe_.end())
            return naoEncontrado();
        // In contingency a resolve still answers OK but leaves the manifest as it was.
        if (rota == "descarta")
            mdfe_.erase(it);
        else if (modeMDFe_ == "NORMAL") {
            it->second.situacao = "AUTORIZADA";
            it->second.cstat = "100";
            it->second.motivo = autorizado;
            it->second.nprot = "9" + it->first.substr(0, 14);
            it->second.dtAutorizacao = "16/12/2026 09:00:00";
        }
        return {.status = 200, .body = "OK"};
    }
    return {.status = 404, .body = "Not Found"};
}

// Returns a copy made under the lock; an unknown key and a manifest without added drivers both
// give an empty list.
std::vector<std::string> ManagerStandIn::DriversMDFe(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = mdfe_.find(key);
    return it == mdfe_.end() ? std::vector<std::string>{} : it->second.condutores;
}

// Creates the manifest when the key is new. Code, protocol and date are filled only for AUTORIZADA
// without a protocol, in the form envia uses, so a closing can quote it; otherwise they stay as
// they were.
void ManagerStandIn::SetMDFe(const std::string& key, const std::string& situacao, const std::string& motivo) {
    std::lock_guard lock(mutex_);
    Manifesto& m = mdfe_[key];
    m.situacao = situacao;
    m.motivo = motivo;
    if (situacao == "AUTORIZADA" && m.nprot.empty()) {
        m.cstat = "100";
        m.nprot = "9" + key.substr(0, 14);
        m.dtAutorizacao = "16/12/2026 09:00:00";
    }
}

} // namespace standin
