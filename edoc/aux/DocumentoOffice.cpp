/*
 * Replaces tags inside the paragraphs of ODF text and OOXML word-processing packages and writes
 * the package back out. The constructor keeps the original bytes, detects the format and parses
 * the text-bearing parts into libxml trees; Substitui edits those trees and marks the parts it
 * changed. Bytes then works on a copy of the original package and replaces just the marked parts,
 * so the other entries keep their contents. Substitui and Texto gather paragraphs and text nodes
 * with the same helpers, so both see the same text.
 */
#include "edoc/aux/DocumentoOffice.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

#include "platform/rtl/SysUtils.h"

namespace office {

namespace {

// Elements are recognised by these namespace URIs and not by prefix, which a document is free to
// choose.
constexpr const char* kOdfTexto = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr const char* kOoxml = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kMimeOdt = "application/vnd.oasis.opendocument.text";

struct ZipFechaOffice {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipOffice = std::unique_ptr<zip_t, ZipFechaOffice>;

// The archive over a copy of the bytes, read only.
ZipOffice AbreZipOffice(const std::string& bytes) {
    zip_error_t erro;
    zip_error_init(&erro);
    // The 0 tells libzip not to take over the buffer: it reads the caller's bytes in place, so
    // they must outlive the archive returned.
    zip_source_t* fonte = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &erro);
    if (!fonte)
        return nullptr;
    zip_t* z = zip_open_from_source(fonte, ZIP_RDONLY, &erro);
    if (!z)
        zip_source_free(fonte);
    zip_error_fini(&erro);
    return ZipOffice(z);
}

// Reads a whole entry into conteudo. A missing entry or a short read returns false, while an entry
// whose unpacked size is unknown or above limite throws before the buffer is allocated.
bool LeEntradaOffice(zip_t* z, const char* nome, std::size_t limite, std::string& conteudo) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, nome, 0, &st) != 0)
        return false;
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > limite)
        throw rtl::Exception(rtl::Format(texts::kParteGrande, nome));
    zip_file_t* f = zip_fopen(z, nome, 0);
    if (!f)
        return false;
    conteudo.assign(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t n = zip_fread(f, conteudo.data(), st.size);
    zip_fclose(f);
    return n == static_cast<zip_int64_t>(st.size);
}

// The parts whose paragraphs carry text: body first, then headers and footers.
std::vector<std::string> PartesTextoOffice(zip_t* z, TFormatoOffice formato, std::size_t maximo) {
    std::vector<std::string> partes;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    if (n < 0 || static_cast<std::size_t>(n) > maximo)
        throw rtl::Exception(texts::kNaoDocumento);
    if (formato == TFormatoOffice::ODF) {
        partes = {"content.xml"};
        // ODF keeps page headers and footers in styles.xml. It is listed only if present, since
        // the constructor throws on a listed part it cannot read.
        if (zip_name_locate(z, "styles.xml", 0) >= 0)
            partes.push_back("styles.xml");
        return partes;
    }
    partes = {"word/document.xml"};
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* nome = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
        const std::string s = nome ? nome : "";
        if ((s.rfind("word/header", 0) == 0 || s.rfind("word/footer", 0) == 0) && s.size() > 4 &&
            s.compare(s.size() - 4, 4, ".xml") == 0)
            partes.push_back(s);
    }
    return partes;
}

bool ElementoEmOffice(const xmlNode* n, const char* ns, const char* nome) {
    return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
           std::strcmp(reinterpret_cast<const char*>(n->ns->href), ns) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(n->name), nome) == 0;
}

bool ParagrafoOffice(const xmlNode* n, TFormatoOffice formato) {
    if (formato == TFormatoOffice::ODF)
        return ElementoEmOffice(n, kOdfTexto, "p") || ElementoEmOffice(n, kOdfTexto, "h");
    return ElementoEmOffice(n, kOoxml, "p");
}

// The text nodes of one paragraph in document order, nested paragraphs left to their own pass.
void TextosDoParagrafoOffice(xmlNode* pai, TFormatoOffice formato, std::vector<xmlNode*>& textos) {
    for (xmlNode* c = pai->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE) {
            // In OOXML just the text inside a "t" element counts, which leaves out field codes and
            // the whitespace between elements; in ODF the text sits directly in paragraphs and
            // spans.
            if (formato == TFormatoOffice::ODF || ElementoEmOffice(pai, kOoxml, "t"))
                textos.push_back(c);
        } else if (c->type == XML_ELEMENT_NODE && !ParagrafoOffice(c, formato)) {
            TextosDoParagrafoOffice(c, formato, textos);
        }
    }
}

// Calls f on a paragraph before going into its children, so f must leave the node linked in the
// tree.
void ParagrafosOffice(xmlNode* n, TFormatoOffice formato, const std::function<void(xmlNode*)>& f) {
    for (; n; n = n->next) {
        if (ParagrafoOffice(n, formato))
            f(n);
        if (n->type == XML_ELEMENT_NODE)
            ParagrafosOffice(n->children, formato, f);
    }
}

std::string ConteudoOffice(const xmlNode* n) {
    return n->content ? reinterpret_cast<const char*>(n->content) : "";
}

char MaiusculaAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The first position from `de` where `tag` stands in `texto`, ASCII letters compared without case.
std::size_t ProcuraSemCaixa(const std::string& texto, const std::string& tag, std::size_t de) {
    // An empty tag finds nothing. If it matched, the search loop in Substitui, which advances by
    // tag.size(), would stay in place and not end.
    if (tag.empty() || texto.size() < tag.size())
        return std::string::npos;
    for (std::size_t i = de; i + tag.size() <= texto.size(); ++i) {
        std::size_t k = 0;
        while (k < tag.size() && MaiusculaAscii(texto[i + k]) == MaiusculaAscii(tag[k]))
            ++k;
        if (k == tag.size())
            return i;
    }
    return std::string::npos;
}

} // namespace

struct TDocumentoOffice::TParte {
    std::string nome;
    xmlDocPtr doc = nullptr;
    bool alterada = false;
    ~TParte() {
        if (doc)
            xmlFreeDoc(doc);
    }
};

// ODF needs the exact mimetype entry and content.xml; failing that, word/document.xml with
// [Content_Types].xml makes it OOXML. A mimetype entry over 256 bytes throws out of
// LeEntradaOffice instead of giving Nenhum.
TFormatoOffice FormatoDocumento(const std::string& bytes) {
    ZipOffice z = AbreZipOffice(bytes);
    if (!z)
        return TFormatoOffice::Nenhum;
    std::string mime;
    if (LeEntradaOffice(z.get(), "mimetype", 256, mime) && mime == kMimeOdt &&
        zip_name_locate(z.get(), "content.xml", 0) >= 0)
        return TFormatoOffice::ODF;
    if (zip_name_locate(z.get(), "word/document.xml", 0) >= 0 &&
        zip_name_locate(z.get(), "[Content_Types].xml", 0) >= 0)
        return TFormatoOffice::OOXML;
    return TFormatoOffice::Nenhum;
}

std::string TagCampo(const std::string& nome) {
    return "<<" + rtl::UpperCase(nome) + ">>";
}

TDocumentoOffice::TDocumentoOffice(const std::string& bytes, const TLimitesOffice& limites)
    : original_(bytes), formato_(FormatoDocumento(bytes)) {
    if (formato_ == TFormatoOffice::Nenhum)
        throw rtl::Exception(texts::kNaoDocumento);
    ZipOffice z = AbreZipOffice(original_);
    for (const std::string& nome : PartesTextoOffice(z.get(), formato_, limites.Entradas)) {
        std::string xml;
        if (!LeEntradaOffice(z.get(), nome.c_str(), limites.TamanhoParte, xml))
            throw rtl::Exception(rtl::Format(texts::kXmlInvalido, nome.c_str()));
        auto parte = std::make_unique<TParte>();
        parte->nome = nome;
        // No network, no DTD, no entity substitution: a part is data, never instructions.
        parte->doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nome.c_str(), nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (!parte->doc || !xmlDocGetRootElement(parte->doc))
            throw rtl::Exception(rtl::Format(texts::kXmlInvalido, nome.c_str()));
        // A DOCTYPE shows up among the document's top-level nodes, beside the root, so this pass
        // finds it and the part is refused.
        for (xmlNode* n = parte->doc->children; n; n = n->next)
            if (n->type == XML_DTD_NODE)
                throw rtl::Exception(rtl::Format(texts::kXmlInvalido, nome.c_str()));
        partes_.push_back(std::move(parte));
    }
}

// Defined here because destroying the parts needs the full TParte, which is completed above.
TDocumentoOffice::~TDocumentoOffice() = default;

// Replaces each occurrence of tag and returns how many there were. The text of a paragraph is
// joined first because an editor may split one tag over several runs. Occurrences are collected
// before any change, so a value that holds the tag is not replaced again. A tag that spans two
// paragraphs is not found.
int TDocumentoOffice::Substitui(const std::string& tag, const std::string& valor) {
    int total = 0;
    for (auto& parte : partes_) {
        ParagrafosOffice(xmlDocGetRootElement(parte->doc), formato_, [&](xmlNode* p) {
            std::vector<xmlNode*> nos;
            TextosDoParagrafoOffice(p, formato_, nos);
            if (nos.empty())
                return;
            std::vector<std::string> textos;
            std::string junto;
            for (xmlNode* n : nos) {
                textos.push_back(ConteudoOffice(n));
                junto += textos.back();
            }
            // Where each node starts in the joined text.
            std::vector<std::size_t> inicio(nos.size());
            std::vector<std::size_t> ocorrencias;
            // The search resumes after the whole tag, so occurrences do not overlap, which the
            // backward replacement relies on.
            for (std::size_t pos = ProcuraSemCaixa(junto, tag, 0); pos != std::string::npos;
                 pos = ProcuraSemCaixa(junto, tag, pos + tag.size()))
                ocorrencias.push_back(pos);
            if (ocorrencias.empty())
                return;
            // The last first, so that the positions of the earlier ones still hold.
            for (auto it = ocorrencias.rbegin(); it != ocorrencias.rend(); ++it) {
                std::size_t acumulado = 0;
                // The starts are worked out again for each occurrence, because the previous round
                // may have changed the node lengths.
                for (std::size_t i = 0; i < nos.size(); ++i) {
                    inicio[i] = acumulado;
                    acumulado += textos[i].size();
                }
                const std::size_t de = *it, ate = *it + tag.size();
                for (std::size_t i = 0; i < nos.size(); ++i) {
                    const std::size_t a = inicio[i], b = inicio[i] + textos[i].size();
                    if (b <= de || a >= ate)
                        continue;
                    // With the nodes "Hi <<NO" and "ME>> x", tag "<<NOME>>" and value "Ana", de is
                    // 3 and ate is 11. The first node spans 0 to 7, keeps 3 bytes and takes the
                    // value: "Hi Ana". The second spans 7 to 13, loses 4 bytes and becomes " x".
                    const std::size_t corteDe = de > a ? de - a : 0;
                    const std::size_t corteAte = std::min(ate, b) - a;
                    std::string novo = textos[i].substr(0, corteDe);
                    if (de >= a)
                        novo += valor; // the node where the tag starts takes the value
                    novo += textos[i].substr(corteAte);
                    textos[i] = novo;
                }
            }
            // For a text node libxml stores the string as given, so an & or < in the value needs
            // no escaping here; that happens when the tree is dumped.
            for (std::size_t i = 0; i < nos.size(); ++i)
                xmlNodeSetContentLen(nos[i], reinterpret_cast<const xmlChar*>(textos[i].data()),
                                     static_cast<int>(textos[i].size()));
            total += static_cast<int>(ocorrencias.size());
            parte->alterada = true;
        });
    }
    return total;
}

// Gives one line per paragraph, empty ones included; a nested paragraph gets its own line after
// the one that holds it.
std::string TDocumentoOffice::Texto() const {
    std::string texto;
    for (const auto& parte : partes_)
        ParagrafosOffice(xmlDocGetRootElement(parte->doc), formato_, [&](xmlNode* p) {
            std::vector<xmlNode*> nos;
            TextosDoParagrafoOffice(p, formato_, nos);
            for (xmlNode* n : nos)
                texto += ConteudoOffice(n);
            texto += "\n";
        });
    return texto;
}

std::string TDocumentoOffice::Bytes() const {
    zip_error_t erro;
    zip_error_init(&erro);
    // The archive is rewritten in the source's own memory, so it gets a copy of the package it frees itself.
    void* copia = std::malloc(original_.size());
    if (!copia)
        throw rtl::Exception(texts::kNaoDocumento);
    std::memcpy(copia, original_.data(), original_.size());
    zip_source_t* fonte = zip_source_buffer_create(copia, original_.size(), 1, &erro);
    if (!fonte) {
        std::free(copia);
        throw rtl::Exception(texts::kNaoDocumento);
    }
    // zip_close drops the archive's reference to the source, and the finished package is read from
    // the source after that, so an extra reference is held.
    zip_source_keep(fonte);
    zip_t* z = zip_open_from_source(fonte, 0, &erro);
    if (!z) {
        zip_source_free(fonte);
        throw rtl::Exception(texts::kNaoDocumento);
    }
    std::vector<std::string> xmls; // kept until the archive is written
    // zip_source_buffer keeps pointers into these strings until zip_close. Without the reservation
    // a growing vector would move them, and short strings would take their inline storage along.
    xmls.reserve(partes_.size());
    for (const auto& parte : partes_) {
        if (!parte->alterada)
            continue;
        xmlChar* mem = nullptr;
        int n = 0;
        xmlDocDumpMemoryEnc(parte->doc, &mem, &n, "UTF-8");
        xmls.emplace_back(reinterpret_cast<const char*>(mem), static_cast<std::size_t>(n));
        xmlFree(mem);
        zip_source_t* s = zip_source_buffer(z, xmls.back().data(), xmls.back().size(), 0);
        const zip_int64_t i = zip_name_locate(z, parte->nome.c_str(), 0);
        if (!s || i < 0 || zip_file_replace(z, static_cast<zip_uint64_t>(i), s, 0) < 0) {
            // The archive has not taken over the new source when the replacement fails, so it is
            // freed here.
            zip_source_free(s);
            zip_discard(z);
            zip_source_free(fonte);
            throw rtl::Exception(texts::kNaoDocumento);
        }
    }
    // The new contents are read and compressed at this call, not at zip_file_replace, so errors in
    // that step surface here.
    if (zip_close(z) < 0) {
        zip_discard(z);
        zip_source_free(fonte);
        throw rtl::Exception(texts::kNaoDocumento);
    }
    std::string bytes;
    if (zip_source_open(fonte) == 0) {
        zip_source_seek(fonte, 0, SEEK_END);
        const zip_int64_t n = zip_source_tell(fonte);
        zip_source_seek(fonte, 0, SEEK_SET);
        bytes.assign(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
        zip_source_read(fonte, bytes.data(), static_cast<zip_uint64_t>(bytes.size()));
        zip_source_close(fonte);
    }
    zip_source_free(fonte);
    return bytes;
}

void TDocumentoOffice::Grava(const std::string& arquivo) const {
    // Built before the file is opened, because opening truncates it: if Bytes throws, an existing
    // file keeps its contents.
    const std::string bytes = Bytes();
    std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, as writing to an unopened stream sets its error state.
    if (!out)
        throw rtl::Exception(rtl::Format(texts::kGravar, arquivo.c_str()));
}

} // namespace office
