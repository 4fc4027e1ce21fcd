/*
 * Sends an averbaCTe20 request as SOAP over HTTP and returns the text of the answer.
 * RegisterATMWebSvr has to run before the first call, because the proxy takes its charset and
 * SOAPAction from the registry entry and raises when there is none. GetATMWebSvrPortType settles
 * the address on the client object; the proxy reads it from there, builds the envelope, posts it
 * and hands the reply to LerRespostaAverbaCTe20. Failed posts surface as SOAP exceptions: the
 * fault found in an error reply, the HTTP status, or status 0 for other network errors.
 */
#include "edoc/aux/ATMWebSvr.h"

#include <libxml/tree.h>

#include <filesystem>

#include "frame/U_DataModule_Library.h"
#include "platform/net/IdHTTP.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/soap/LibXml.h"
#include "platform/soap/SoapReader.h"
#include "platform/soap/XmlText.h"

namespace atm {

namespace {

soap::TInitializationCounter atmInitCounter;

constexpr const char* kEnvelopeNsATM = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kEncodingNsATM = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr const char* kCaminhoATM = "/index.soap";
constexpr const char* kConsultaWSDLATM = "?wsdl/averbaCTeRequest";
// The service's own host is a setting of each installation.
constexpr const char* kHostPadraoATM = "https://averbacao.invalid";

using soap::libxml::X;

struct BufferATM {
    xmlChar* p = nullptr;
    ~BufferATM() { xmlFree(p); }
};

class ATMWebSvrProxy : public ATMWebSvrPortType {
public:
    explicit ATMWebSvrProxy(std::shared_ptr<soap::THTTPRIO> rio) : rio_(std::move(rio)) {}

    std::string averbaCTe20(const std::string& usuario, const std::string& senha, const std::string& codatm,
                            const std::string& xmlCTe) override {
        const soap::TIntfMetaData& intf = ATMWebSvrPortTypeInfo();
        const soap::TRegIntfEntry* entry = soap::InvRegistry().Find(intf);
        if (!entry)
            throw soap::ESOAPError("The port type " + intf.Name + " is not registered");
        soap::CheckSetting(rio_->URL, "address");
        if (rio_->URL.rfind("http://", 0) != 0 && rio_->URL.rfind("https://", 0) != 0)
            throw soap::ESOAPError("'" + rio_->URL + "' is not an http or https address");
        const std::string request = EnvelopeAverbaCTe20(usuario, senha, codatm, xmlCTe);
        net::TIdHTTP http(nullptr);
        http.Request.ContentType = "text/xml; charset=" + entry->Encoding;
        http.Request.Accept = "text/xml";
        http.Request.UserAgent = "notas SOAP";
        http.Request.CustomHeaders.Add("SOAPAction: \"" +
                                       soap::InvRegistry().GetActionURIOfInfo(intf, "averbaCTe20") + "\"");
        http.AllowCookies = false;
        http.ConnectTimeout = rio_->ConnectTimeout;
        http.ReadTimeout = rio_->ReceiveTimeout;
        http.CAFile = rio_->CAFile;
        http.MaxReplySize = static_cast<int64_t>(rio_->Limits.MaxBytes);
        std::string answer;
        try {
            http.Post(rio_->URL, request, answer);
        } catch (const net::EIdHTTPProtocolException& e) {
            // SOAP 1.1 sends faults with HTTP status 500, so the body of an error reply is
            // searched for a fault first; the bare status is the fallback.
            if (auto fault = soap::FindFault(e.ErrorMessage, rio_->Limits)) {
                fault->HTTPStatus = e.ErrorCode;
                throw *fault;
            }
            throw soap::ESOAPHTTPException(e.ErrorCode, e.Message);
        } catch (const net::EIdException& e) {
            // No HTTP status exists here, so 0 stands in for it. This handler must stay after the
            // one for EIdHTTPProtocolException, a descendant that it would otherwise swallow.
            throw soap::ESOAPHTTPException(0, e.Message);
        }
        return LerRespostaAverbaCTe20(answer);
    }

private:
    std::shared_ptr<soap::THTTPRIO> rio_;
};

} // namespace

const soap::TIntfMetaData& ATMWebSvrPortTypeInfo() {
    const soap::TValueType texto = soap::ValueTypeOf<std::string>();
    auto ps = [&](std::initializer_list<const char*> nomes) {
        std::vector<soap::TIntfParam> v;
        for (const char* n : nomes)
            v.push_back({n, texto});
        return v;
    };
    // Built on the first call and kept from then on, so the returned reference stays valid.
    // Amounts and dates such as ValorMercadoria are declared as text too.
    static const soap::TIntfMetaData info{
        "ATMWebSvrPortType",
        "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}",
        {
            {"averbaCTe", ps({"usuario", "senha", "codatm", "xmlCTe"}), texto},
            {"averbaCTe20", ps({"usuario", "senha", "codatm", "xmlCTe"}), texto},
            {"averbaNFe", ps({"usuario", "senha", "codatm", "xmlNFe"}), texto},
            {"averbaNFe20", ps({"usuario", "senha", "codatm", "xmlNFe"}), texto},
            {"averbaATM",
             ps({"usuario", "senha", "codatm", "NumeroAverbacao", "CNPJ", "CNPJSeguradora", "Modal",
                 "TipoMercadoria", "DataEmbarque", "HoraEmbarque", "ValorMercadoria", "Origem", "Destino",
                 "Observacao"}),
             texto},
            {"listaErros", ps({"usuario", "senha", "codatm"}), texto},
            {"AddBackMail",
             ps({"usuario", "senha", "codatm", "aplicacao", "assunto", "remetentes", "destinatarios", "corpo",
                 "chave", "chaveresp"}),
             texto},
        }};
    return info;
}

// Tries the data module's settings file, then the installation's path when that module or its file
// name is missing. A file that does not exist or a blank Host leads to the built-in default.
std::string HostPadraoATM() {
    const std::string arquivo = DataModule_Library && !DataModule_Library->ArquivoConfiguracao.empty()
                                    ? DataModule_Library->ArquivoConfiguracao
                                    : ConfiguracaoInstalacao::CaminhoArquivo();
    if (!arquivo.empty() && std::filesystem::exists(arquivo)) {
        rtl::TSettingsFile ini(arquivo);
        std::string host = rtl::Trim(ini.ReadString("Averbacao", "Host", ""));
        while (!host.empty() && host.back() == '/')
            host.pop_back();
        if (!host.empty())
            return host;
    }
    return kHostPadraoATM;
}

std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool UseWSDL, const std::string& Addr,
                                                        std::shared_ptr<soap::THTTPRIO> HTTPRIO) {
    // The run time reads no service description: with UseWSDL the port goes to the description's service.
    std::string endereco =
        Addr.empty() ? HostPadraoATM() + kCaminhoATM + (UseWSDL ? kConsultaWSDLATM : "") : Addr;
    // With UseWSDL and no Addr the text is host + "/index.soap?wsdl/averbaCTeRequest" and is cut
    // to host + "/index.soap". Without UseWSDL a query in Addr is kept.
    const size_t consulta = endereco.find('?');
    if (UseWSDL && consulta != std::string::npos)
        endereco.resize(consulta);
    if (!HTTPRIO)
        HTTPRIO = std::make_shared<soap::THTTPRIO>(nullptr);
    // Overwrites the URL of a client object the caller passed in. The proxy reads the URL at call
    // time, so two proxies sharing one object both go to the address set last.
    HTTPRIO->URL = endereco;
    return std::make_unique<ATMWebSvrProxy>(std::move(HTTPRIO));
}

std::string EnvelopeAverbaCTe20(const std::string& usuario, const std::string& senha,
                                const std::string& codatm, const std::string& xmlCTe) {
    const std::pair<const char*, const std::string*> parametros[] = {
        {"usuario", &usuario}, {"senha", &senha}, {"codatm", &codatm}, {"xmlCTe", &xmlCTe}};
    for (const auto& [nome, valor] : parametros)
        soap::CheckXmlText(*valor, nome);
    soap::libxml::Doc doc(xmlNewDoc(X("1.0")));
    xmlNode* env = xmlNewDocNode(doc.get(), nullptr, X("Envelope"), nullptr);
    xmlDocSetRootElement(doc.get(), env);
    xmlNs* nsEnv = xmlNewNs(env, X(kEnvelopeNsATM), X("SOAP-ENV"));
    xmlSetNs(env, nsEnv);
    // The xsd prefix is used just inside the attribute value "xsd:string", which libxml2 treats as
    // plain text, so without this declaration the prefix would go out unbound.
    xmlNs* nsXsd = xmlNewNs(env, X("http://www.w3.org/2001/XMLSchema"), X("xsd"));
    xmlNs* nsXsi = xmlNewNs(env, X("http://www.w3.org/2001/XMLSchema-instance"), X("xsi"));
    xmlNewNs(env, X(kEncodingNsATM), X("SOAP-ENC"));
    (void)nsXsd;
    xmlNewNsProp(env, nsEnv, X("encodingStyle"), X(kEncodingNsATM));
    xmlNode* body = xmlNewChild(env, nsEnv, X("Body"), nullptr);
    // Given a null namespace, xmlNewChild inherits the parent's, so the operation would land in
    // SOAP-ENV; the next line moves it to the service's own.
    xmlNode* op = xmlNewChild(body, nullptr, X("averbaCTe20"), nullptr);
    xmlSetNs(op, xmlNewNs(op, X(kNamespaceATM), X("NS1")));
    for (const auto& [nome, valor] : parametros) {
        // The CT-e is XML itself and must travel as text. xmlNewTextChild escapes its angle
        // brackets and ampersands, while xmlNewChild would read an ampersand as the start of an
        // entity.
        xmlNode* p = xmlNewTextChild(op, nullptr, X(nome), X(*valor));
        // An unqualified accessor: RPC parameters live in no namespace.
        p->ns = nullptr;
        xmlNewNsProp(p, nsXsi, X("type"), X("xsd:string"));
    }
    const soap::TRegIntfEntry* entry = soap::InvRegistry().Find(ATMWebSvrPortTypeInfo());
    const std::string encoding = entry && !entry->Encoding.empty() ? entry->Encoding : "ISO-8859-1";
    BufferATM buffer;
    int tamanho = 0;
    // libxml2 holds the tree in UTF-8 and converts it here; a character the target encoding lacks
    // is written as a numeric reference. Failure shows as a null pointer, tested next.
    xmlDocDumpMemoryEnc(doc.get(), &buffer.p, &tamanho, encoding.c_str());
    if (!buffer.p)
        throw soap::ESOAPDomConvertError("The request of averbaCTe20 could not be written");
    return std::string(reinterpret_cast<const char*>(buffer.p), static_cast<size_t>(tamanho));
}

std::string LerRespostaAverbaCTe20(const std::string& resposta) {
    if (resposta.empty())
        throw soap::ESOAPDomConvertError("The SOAP service answered with an empty body");
    std::string retorno;
    soap::ReadResponse(resposta, ATMWebSvrPortTypeInfo(), "averbaCTe20", &retorno);
    return retorno;
}

void RegisterATMWebSvr() {
    if (!atmInitCounter.Initialize())
        return;
    const soap::TIntfMetaData& intf = ATMWebSvrPortTypeInfo();
    auto& inv = soap::InvRegistry();
    // The interface goes in first, as the action and method entries refer to it. For averbaCTe20
    // the action pattern gives "urn:ATMWebSvr#averbaCTe20".
    inv.RegisterInterface(intf, kNamespaceATM, "ISO-8859-1", "", kServicoATM);
    inv.RegisterDefaultSOAPAction(intf, std::string(kNamespaceATM) + "#%operationName%");
    for (const soap::TIntfMethod& m : intf.Methods)
        inv.RegisterMethodInfo(intf, m.Name, m.Name, "[ReturnName=\"return\"]", 0);
}

void ReleaseATMWebSvr() {
    atmInitCounter.Finalize();
}

} // namespace atm
