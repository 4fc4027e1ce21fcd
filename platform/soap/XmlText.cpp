#include "platform/soap/XmlText.h"

#include <libxml/entities.h>

#include <algorithm>
#include <cctype>

#include "platform/soap/LibXml.h"
#include "platform/soap/SoapConsts.h"
#include "platform/soap/XSBuiltIns.h"

namespace soap {

using rtl::consts::Fmt;

void CheckXmlText(std::string_view text, std::string_view what) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                throw ESOAPDomConvertError(Fmt(consts::SBadChar, what));
            ++i;
            continue;
        }
        int len = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0)
            len = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0)
            len = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0)
            len = 4, cp = c & 0x07;
        else
            throw ESOAPDomConvertError(Fmt(consts::SBadUtf8, what));
        if (i + len > n)
            throw ESOAPDomConvertError(Fmt(consts::SBadUtf8, what));
        for (int k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                throw ESOAPDomConvertError(Fmt(consts::SBadUtf8, what));
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            throw ESOAPDomConvertError(Fmt(consts::SBadUtf8, what));
        if (cp == 0xFFFE || cp == 0xFFFF)
            throw ESOAPDomConvertError(Fmt(consts::SBadChar, what));
        i += len;
    }
}

std::string EscapeXmlText(std::string_view text) {
    // A document that declares UTF-8 keeps the non-ASCII characters as they are instead of references.
    libxml::Doc doc(xmlNewDoc(libxml::X("1.0")));
    doc->encoding = xmlStrdup(libxml::X("UTF-8"));
    const std::string copia(text); // libxml2 reads up to the terminating zero
    xmlChar* escapado = xmlEncodeEntitiesReentrant(doc.get(), libxml::X(copia));
    std::string out = escapado ? reinterpret_cast<const char*>(escapado) : "";
    xmlFree(escapado);
    return out;
}

void CheckSetting(std::string_view value, std::string_view what) {
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7F)
            throw ESOAPError(Fmt(consts::SBadSetting, what));
}

const std::vector<std::string>& DefaultSecretWords() {
    static const std::vector<std::string> words = {"senha",  "password", "passwd", "token",
                                                   "secret", "apikey",   "cookie"};
    return words;
}

bool IsSecretName(std::string_view localName, const std::vector<std::string>& words) {
    std::string lower(localName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return lower.find(w) != std::string::npos; });
}

// A scan, not a parse: a logged answer may be malformed, and its secrets must go all the same.
std::string RedactSecrets(std::string_view xml, const std::vector<std::string>& words) {
    std::string out;
    out.reserve(xml.size());
    size_t i = 0;
    while (i < xml.size()) {
        const size_t lt = xml.find('<', i);
        if (lt == std::string_view::npos) {
            out.append(xml.substr(i));
            break;
        }
        const size_t gt = xml.find('>', lt);
        if (gt == std::string_view::npos) {
            out.append(xml.substr(i));
            break;
        }
        out.append(xml.substr(i, gt + 1 - i));
        i = gt + 1;
        const std::string_view tag = xml.substr(lt + 1, gt - lt - 1);
        if (tag.empty() || tag.front() == '/' || tag.front() == '?' || tag.front() == '!' ||
            tag.back() == '/')
            continue;
        const size_t nameEnd = std::min(tag.find_first_of(" \t\r\n"), tag.size());
        const std::string_view qname = tag.substr(0, nameEnd);
        const size_t colon = qname.find(':');
        const std::string_view local = colon == std::string_view::npos ? qname : qname.substr(colon + 1);
        if (!IsSecretName(local, words))
            continue;
        const std::string close = "</" + std::string(qname);
        const size_t end = xml.find(close, i);
        out += "***";
        i = end == std::string_view::npos ? xml.size() : end;
    }
    return out;
}

} // namespace soap
