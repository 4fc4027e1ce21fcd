/*
 * Turns the in-memory tree of a manifest, its orders, entries and boxes into XML text and
 * registers the service contract. Both GerarXML overloads append the elements to one string passed
 * down by reference, wrap it in an envelope and then cut the envelope off again. Each serializer
 * writes its fields in a fixed sequence, so the order of the calls is the order of the elements in
 * the document. Registration is separate from the XML: it shares only a file-level counter and one
 * static contract description.
 */
#include "integrations/soap/WSIntegracaoSafeTrace.h"

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/XmlText.h"

namespace safetrace {

namespace {

// An empty value still produces its element, in the short form: "palete" with no text gives
// <palete/>, with "12" it gives <palete>12</palete>. The set of elements therefore stays the same
// whatever the data holds.
void elementoSafeTrace(std::string& out, const char* nome, const std::string& texto) {
    if (texto.empty()) {
        out += std::string("<") + nome + "/>";
        return;
    }
    // The check sees the raw text, before escaping and before anything of this element is
    // appended.
    soap::CheckXmlText(texto, "Safe Trace");
    out += std::string("<") + nome + ">" + soap::EscapeXmlText(texto) + "</" + nome + ">";
}

// Zero is written as a digit, not as an empty element: a cnpjDestino of 0 gives
// <cnpjDestino>0</cnpjDestino>. The 32-bit fields come through here too, widened to 64 bits.
void elementoSafeTrace(std::string& out, const char* nome, int64_t numero) {
    elementoSafeTrace(out, nome, std::to_string(numero));
}

void serializarCaixa(std::string& out, const caixa& c) {
    out += "<caixa>";
    elementoSafeTrace(out, "codigoArquivo", c.codigoArquivo);
    elementoSafeTrace(out, "numeroPedido", c.numeroPedido);
    elementoSafeTrace(out, "codigoProduto", c.codigoProduto);
    elementoSafeTrace(out, "nomeProduto", c.nomeProduto);
    elementoSafeTrace(out, "pesoLiquidoProduto", c.pesoLiquidoProduto);
    elementoSafeTrace(out, "idCaixa", c.idCaixa);
    elementoSafeTrace(out, "dataDesossa", c.dataDesossa);
    out += "<loteDesossa>";
    // A null lot is accepted and written like an empty one, as
    // <loteDesossa><inter/></loteDesossa>.
    elementoSafeTrace(out, "inter", c.loteDesossa ? c.loteDesossa->inter : "");
    out += "</loteDesossa>";
    elementoSafeTrace(out, "sifFrigorifico", c.sifFrigorifico);
    elementoSafeTrace(out, "numeroNota", c.numeroNota);
    elementoSafeTrace(out, "palete", c.palete);
    elementoSafeTrace(out, "cnpjDestino", c.cnpjDestino);
    out += "</caixa>";
}

void serializarEntrada(std::string& out, const entrada& e) {
    out += "<entrada>";
    elementoSafeTrace(out, "codigoArquivo", e.codigoArquivo);
    // The text fields go through tables of element name and pointer to the field, so no string is
    // copied. The tables are split wherever a numeric field falls between text fields; merging
    // them would move qtdeDentes or the cnpj elements out of their place.
    const std::pair<const char*, const std::string*> textos1[] = {
        {"numeroPedido", &e.numeroPedido},
        {"dataAbate", &e.dataAbate},
        {"loteAbate", &e.loteAbate},
        {"sequencialAbateLote", &e.sequencialAbateLote},
        {"sexo", &e.sexo},
        {"idBanda", &e.idBanda}};
    for (const auto& [n, v] : textos1)
        elementoSafeTrace(out, n, *v);
    elementoSafeTrace(out, "qtdeDentes", e.qtdeDentes);
    const std::pair<const char*, const std::string*> textos2[] = {
        {"acabamento", &e.acabamento},
        {"pesoCarcacaQuente", &e.pesoCarcacaQuente},
        {"dataDesossa", &e.dataDesossa},
        {"loteDesossa", &e.loteDesossa},
        {"nomeQuarto", &e.nomeQuarto},
        {"sifFrigorifico", &e.sifFrigorifico},
        {"razaosocialFrigorifico", &e.razaosocialFrigorifico}};
    for (const auto& [n, v] : textos2)
        elementoSafeTrace(out, n, *v);
    elementoSafeTrace(out, "cnpjFrigorifico", e.cnpjFrigorifico);
    const std::pair<const char*, const std::string*> textos3[] = {
        {"ufFrigorifico", &e.ufFrigorifico},
        {"municipioFrigorifico", &e.municipioFrigorifico},
        {"nomePropriedade", &e.nomePropriedade},
        {"razaoSocialPropriedade", &e.razaoSocialPropriedade}};
    for (const auto& [n, v] : textos3)
        elementoSafeTrace(out, n, *v);
    elementoSafeTrace(out, "cnpjPropriedade", e.cnpjPropriedade);
    const std::pair<const char*, const std::string*> textos4[] = {
        {"ufPropriedade", &e.ufPropriedade},
        {"nirfPropriedade", &e.nirfPropriedade},
        {"municipioPropriedade", &e.municipioPropriedade},
        {"latitudePropriedade", &e.latitudePropriedade},
        {"longitudePropriedade", &e.longitudePropriedade},
        {"CAR", &e.CAR},
        {"codPropriedade", &e.codPropriedade},
        {"nfPropriedade", &e.nfPropriedade},
        {"GTA", &e.GTA},
        {"sifDesossa", &e.sifDesossa}};
    for (const auto& [n, v] : textos4)
        elementoSafeTrace(out, n, *v);
    out += "</entrada>";
}

// An empty list becomes a single short element such as <caixas/>. Otherwise the item function
// writes each element between the tags in vector order. The items are pointers dereferenced
// without a test, so the lists must hold no null.
template <class T, class F> void listaSafeTrace(std::string& out, const char* nome, const T& itens, F item) {
    if (itens.empty()) {
        out += std::string("<") + nome + "/>";
        return;
    }
    out += std::string("<") + nome + ">";
    for (const auto& i : itens)
        item(out, *i);
    out += std::string("</") + nome + ">";
}

void serializarPedido(std::string& out, const pedido& p) {
    out += "<pedido>";
    elementoSafeTrace(out, "tipoProteina", p.tipoProteina);
    elementoSafeTrace(out, "numeroPedido", p.numeroPedido);
    elementoSafeTrace(out, "emailRetorno", p.emailRetorno);
    elementoSafeTrace(out, "sifFrigorifico", p.sifFrigorifico);
    elementoSafeTrace(out, "siglaWebService", p.siglaWebService);
    listaSafeTrace(out, "entradas", p.entradas, serializarEntrada);
    listaSafeTrace(out, "caixas", p.caixas, serializarCaixa);
    out += "</pedido>";
}

// The document the writer makes, then the envelope taken off, each piece at its first occurrence only.
std::string semEnvelope(std::string documento) {
    // The longer pieces must come first. For a manifest they remove the romaneio tags along with
    // the envelope, and the shorter ones then find nothing; with the shorter ones first, the
    // romaneio tags would stay. For an order only the shorter pieces match.
    for (const char* peca : {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>",
                             "<Envelope><Body>", "</Body></Envelope>"})
        if (const auto at = documento.find(peca); at != std::string::npos)
            documento.erase(at, std::string(peca).size());
    return documento;
}

const char* const kDeclaracao = "<?xml version=\"1.0\"?>\n";

} // namespace

// A manifest without orders yields the declaration followed by <pedidos/> and a line break.
std::string GerarXML(const romaneio& r) {
    std::string corpo = "<romaneio>";
    listaSafeTrace(corpo, "pedidos", r.pedidos, serializarPedido);
    corpo += "</romaneio>";
    return semEnvelope(kDeclaracao + ("<Envelope><Body>" + corpo + "</Body></Envelope>\n"));
}

std::string GerarXML(const pedido& p) {
    std::string corpo;
    serializarPedido(corpo, p);
    // The inner parentheses make the right side a std::string first; without them two character
    // pointers would be added, which does not compile.
    return semEnvelope(kDeclaracao + ("<Envelope><Body>" + corpo + "</Body></Envelope>\n"));
}

const soap::TIntfMetaData& LeitorCarnesWSInfo() {
    // Built on the first call and kept for the life of the program, so both registration calls
    // refer to the same object.
    static const soap::TIntfMetaData info{"LeitorCarnesWS",
                                          "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
                                          {{"xml",
                                            {{"xml", {soap::TXSKind::String}},
                                             {"codigoEmpresa", {soap::TXSKind::String}},
                                             {"senha", {soap::TXSKind::String}}},
                                            {soap::TXSKind::String}}}};
    return info;
}

namespace {
soap::TInitializationCounter wsSafeTraceCounter;
// The service's own namespace, a setting of the installation.
const char* const kSafeTraceNamespace = "http://ws.safetrace.invalid/";
} // namespace

void RegisterWSIntegracaoSafeTrace() {
    // When the counter declines, the registry is left untouched.
    if (!wsSafeTraceCounter.Initialize())
        return;
    soap::InvRegistry().RegisterInterface(LeitorCarnesWSInfo(), kSafeTraceNamespace, "UTF-8", "", "");
    soap::InvRegistry().RegisterInvokeOptions(LeitorCarnesWSInfo(), soap::ioDocument);
}

// Acts on the counter alone; the registry entries are not withdrawn here.
void FinalizeWSIntegracaoSafeTrace() {
    wsSafeTraceCounter.Finalize();
}

} // namespace safetrace
