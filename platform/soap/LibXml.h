#pragma once
// What the reader and the writer share of libxml2: its character type and an owned document.
#include <memory>
#include <string>

#include <libxml/tree.h>

namespace soap::libxml {

inline const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}
inline const xmlChar* X(const std::string& s) {
    return X(s.c_str());
}

struct DocDeleter {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocDeleter>;

} // namespace soap::libxml
