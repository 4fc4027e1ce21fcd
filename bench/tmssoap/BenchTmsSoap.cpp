// A CargaIntegracao with every member set, serialised and parsed through its descriptors (the SOAP
// run time's writer and reader), against libxml2 writing and reading the same document without them:
// the baseline writes the element tree of the same record (names, namespaces, texts, nil marks) with
// xmlNewChild and reads it back with xmlReadMemory into the same plain tree. Each round does both
// directions; the ratio is our best round over libxml2's best round.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"
#include "tests/tms_soap/TmsFill.h"
#include "tms_soap/TmsSoapClasses.h"
#include "tms_soap/WSCargas.h"

namespace {

using Carga = tms::WebService_Carga::CargaIntegracao2;
constexpr int kRounds = 20;

// An element as the baseline holds it.
struct Node {
    std::string name, ns, text;
    bool nil = false;
    std::vector<Node> children;
};

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

Node FromXml(xmlNode* n) {
    Node out;
    out.name = reinterpret_cast<const char*>(n->name);
    if (n->ns && n->ns->href)
        out.ns = reinterpret_cast<const char*>(n->ns->href);
    for (xmlAttr* a = n->properties; a; a = a->next)
        if (std::string(reinterpret_cast<const char*>(a->name)) == "nil")
            out.nil = true;
    for (xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            out.children.push_back(FromXml(c));
        else if (c->type == XML_TEXT_NODE)
            out.text += reinterpret_cast<const char*>(c->content);
    return out;
}

void ToXml(xmlDoc* doc, xmlNode* parent, const Node& n, xmlNs* xsi) {
    xmlNs* ns = n.ns.empty() ? nullptr : xmlSearchNsByHref(doc, parent, X(n.ns));
    if (!ns && !n.ns.empty())
        ns = xmlNewNs(xmlDocGetRootElement(doc), X(n.ns), X("q" + std::to_string(n.ns.size())));
    xmlNode* el = xmlNewChild(parent, ns, X(n.name), nullptr);
    if (n.nil)
        xmlNewNsProp(el, xsi, X("nil"), X("true"));
    if (!n.text.empty())
        xmlNodeAddContentLen(el, X(n.text), static_cast<int>(n.text.size()));
    for (const Node& c : n.children)
        ToXml(doc, el, c, xsi);
}

std::string WriteBaseline(const Node& root) {
    xmlDoc* doc = xmlNewDoc(X("1.0"));
    xmlNode* r = xmlNewDocNode(doc, nullptr, X(root.name), nullptr);
    xmlDocSetRootElement(doc, r);
    xmlNs* xsi = xmlNewNs(r, X(soap::kXsiNs), X("xsi"));
    for (const Node& c : root.children)
        ToXml(doc, r, c, xsi);
    xmlBuffer* buf = xmlBufferCreate();
    xmlNodeDump(buf, doc, r, 0, 0);
    std::string out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    xmlFreeDoc(doc);
    return out;
}

Node ReadBaseline(const std::string& xml) {
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "utf-8", XML_PARSE_NONET);
    Node out = FromXml(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return out;
}

std::unique_ptr<Carga> carga;
Node tree;
bench::Sides sides;
size_t bytes = 0;

void Prepare() {
    // The SOAP run time and the four contract units, without the rest of the module.
    soap::StartUp();
    tms::RegisterTmsSoapClasses();
    carga = tmstest::Filled<Carga>(1);
    const std::string xml = soap::WriteRecord(*carga, Carga::ClassInfo(), "cargaIntegracao");
    bytes = xml.size();
    tree = ReadBaseline(xml);
}

void BM_TmsCargaIntegracao(benchmark::State& state) {
    bench::Interleave(
        state, sides, [] {},
        [] {
            for (int i = 0; i < kRounds; ++i) {
                const std::string xml = soap::WriteRecord(*carga, Carga::ClassInfo(), "cargaIntegracao");
                benchmark::DoNotOptimize(soap::ReadRecord(xml, Carga::ClassInfo()));
            }
        },
        [] {
            for (int i = 0; i < kRounds; ++i) {
                const std::string xml = WriteBaseline(tree);
                benchmark::DoNotOptimize(ReadBaseline(xml));
            }
        });
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["ours_us_per_call"] = sides.first / kRounds * 1e6;
    state.counters["libxml2_us_per_call"] = sides.second / kRounds * 1e6;
}
BENCHMARK(BM_TmsCargaIntegracao)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv, Prepare, [] {
        if (!sides.Measured())
            return;
        std::printf("tms_soap_carga_per_call_us %.1f (libxml2 %.1f)\n", sides.first / kRounds * 1e6,
                    sides.second / kRounds * 1e6);
        bench::PrintGoal("tms_soap_carga", sides.first / sides.second, 3);
    });
}
