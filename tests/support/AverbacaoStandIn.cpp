#include "tests/support/AverbacaoStandIn.h"

namespace standin {

namespace {

std::string EscapaAverbacao(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string DesfazEscapes(std::string s) {
    const std::pair<const char*, const char*> escapes[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [de, para] : escapes)
        for (size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += std::string(para).size())
            s.replace(p, std::string(de).size(), para);
    return s;
}

// The text of the first element <tag>…</tag> of an XML text; "" when absent.
std::string ElementoAverbacao(const std::string& xml, const std::string& tag) {
    const size_t a = xml.find("<" + tag);
    if (a == std::string::npos)
        return "";
    const size_t b = xml.find('>', a);
    const size_t c = xml.find("</" + tag + ">", b);
    return b == std::string::npos || c == std::string::npos ? "" : xml.substr(b + 1, c - b - 1);
}

} // namespace

AverbacaoStandIn::AverbacaoStandIn(std::string usuario, std::string senha, std::string codatm, int port)
    : RestStandIn("averbacao"), usuario_(std::move(usuario)), senha_(std::move(senha)),
      codatm_(std::move(codatm)) {
    Start(port);
}

AverbacaoStandIn::~AverbacaoStandIn() {
    Stop();
}

void AverbacaoStandIn::SetResposta(Resposta r, std::string codigoErro) {
    std::lock_guard lock(mutex_);
    resposta_ = r;
    codigoErro_ = std::move(codigoErro);
}

bool AverbacaoStandIn::RespostaPorNome(const std::string& nome, Resposta& r) {
    static const std::pair<const char*, Resposta> kNomes[] = {{"averbado", Resposta::Averbado},
                                                              {"teste", Resposta::Teste},
                                                              {"erro", Resposta::Erro},
                                                              {"001", Resposta::Erro001}};
    for (const auto& [n, v] : kNomes)
        if (nome == n) {
            r = v;
            return true;
        }
    return false;
}

void AverbacaoStandIn::SetProximoProtocolo(long long numero) {
    std::lock_guard lock(mutex_);
    protocolo_ = numero;
}

std::string AverbacaoStandIn::Parametro(const std::string& corpo, const std::string& nome) {
    return DesfazEscapes(ElementoAverbacao(corpo, nome));
}

std::string AverbacaoStandIn::SemSenha(const std::string& corpo) {
    const size_t a = corpo.find("<senha");
    const size_t b = a == std::string::npos ? a : corpo.find('>', a);
    const size_t c = b == std::string::npos ? b : corpo.find("</senha>", b);
    if (c == std::string::npos)
        return corpo;
    return corpo.substr(0, b + 1) + "***" + corpo.substr(c);
}

std::string AverbacaoStandIn::Envelope(const std::string& retorno) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
           " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>"
           "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><return xsi:type=\"xsd:string\">" +
           EscapaAverbacao(retorno) +
           "</return></ns1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

Reply AverbacaoStandIn::Answer(const Request& r) {
    if (r.method != "POST" || r.path != "/index.soap" || r.body.find("averbaCTe20") == std::string::npos)
        return {.status = 404, .body = "Not found"};
    const std::string cte = Parametro(r.body, "xmlCTe");
    std::string numero = ElementoAverbacao(cte, "nCT");
    if (numero.empty())
        numero = "1";
    const std::string doc =
        "<NUMDOC>" + numero + "</NUMDOC><SERIEDOC>" +
        (ElementoAverbacao(cte, "serie").empty() ? "1" : ElementoAverbacao(cte, "serie")) +
        "</SERIEDOC><FILIALDOC>0001</FILIALDOC><CNPJEMISSOR>" + ElementoAverbacao(cte, "CNPJ") +
        "</CNPJEMISSOR>";
    auto protocolo = [&] {
        return "<PROTOCOLO><DATA>17/12/2026</DATA><HORA>10:30:00</HORA><PROTOCOLONUMERO>" +
               std::to_string(protocolo_++) + "</PROTOCOLONUMERO></PROTOCOLO>";
    };
    auto erro = [&](const std::string& codigo, const std::string& descricao, const std::string& extra) {
        return "<Response><ERRO>" + doc + "<ERRODETALHE><CODIGO>" + codigo +
               "</CODIGO><VALORENVIADO></VALORENVIADO>"
               "<VALORESPERADO></VALORESPERADO><LIMITE></LIMITE><DESCCOMPLETA>" +
               descricao + "</DESCCOMPLETA>" + extra + "</ERRODETALHE></ERRO></Response>";
    };
    std::string retorno;
    if ((!usuario_.empty() && Parametro(r.body, "usuario") != usuario_) ||
        (!senha_.empty() && Parametro(r.body, "senha") != senha_) ||
        (!codatm_.empty() && Parametro(r.body, "codatm") != codatm_))
        retorno = erro("002", "Usuario ou senha invalidos", "");
    else if (resposta_ == Resposta::Averbado)
        retorno = "<Response><AVERBADO>" + doc + protocolo() + "</AVERBADO></Response>";
    else if (resposta_ == Resposta::Teste)
        retorno = "<Response><TESTE>" + doc + protocolo() + "</TESTE></Response>";
    else if (resposta_ == Resposta::Erro001)
        retorno = erro("001", "Documento ja averbado", protocolo());
    else
        retorno = erro(codigoErro_, "Erro na averbacao do documento", "");
    return {.status = 200, .body = Envelope(retorno), .charset = "ISO-8859-1"};
}

} // namespace standin
