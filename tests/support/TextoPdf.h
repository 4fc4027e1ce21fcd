#pragma once
// The text of a PDF file as a reader of the printout sees it, read back with pdftotext.
#include <cstdio>
#include <memory>
#include <string>

namespace testpdf {

inline std::string TextoPdf(const std::string& arquivo) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext '" + arquivo + "' -").c_str(), "r"), pclose);
    std::string texto;
    char buf[4096];
    for (size_t n; p && (n = fread(buf, 1, sizeof buf, p.get())) > 0;)
        texto.append(buf, n);
    return texto;
}

} // namespace testpdf
