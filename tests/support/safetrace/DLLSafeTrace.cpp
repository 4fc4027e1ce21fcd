// A stand-in of the outside traceability library: envioXML(url, xml, user, password) appends each call to
// the file NOTAS_SAFETRACE_RECORD names (when set) and answers NOTAS_SAFETRACE_REPLY ("Sucesso" unless
// set; "-" answers no text at all).
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
std::string resposta;
}

extern "C" __attribute__((visibility("default"))) const char*
envioXML(const char* url, const char* xml, const char* usuario, const char* senha) {
    if (const char* arquivo = std::getenv("NOTAS_SAFETRACE_RECORD")) {
        std::ofstream out(arquivo, std::ios::app | std::ios::binary);
        out << "url=" << url << "\nusuario=" << usuario << "\nsenha=" << senha << "\nxml=" << xml << "\n--\n";
    }
    const char* r = std::getenv("NOTAS_SAFETRACE_REPLY");
    if (r && std::string(r) == "-")
        return nullptr;
    resposta = r ? r : "Sucesso";
    return resposta.c_str();
}
