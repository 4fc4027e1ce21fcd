/*
 * Cuts a delimited reply into fields and turns it into either an exception or a query record. The
 * functions keep no state and work on the text alone. LerConsultaSAT does not look for an error
 * reply, so VerificarExcecaoSAT has to see the same text first for an error to surface as one.
 */
#include "edoc/aux/SATRegras.h"

#include "platform/rtl/SysUtils.h"

std::vector<std::string> CamposSAT(const std::string& retorno, const std::string& delimitador) {
    if (delimitador.empty() || retorno.find(delimitador) == std::string::npos)
        throw rtl::Exception(TextosSAT::kDelimitadorDiferente);
    std::vector<std::string> v;
    size_t inicio = 0;
    for (;;) {
        const size_t p = retorno.find(delimitador, inicio);
        // The last piece is kept even when empty: "a|b|" gives "a", "b" and "".
        v.push_back(retorno.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio));
        if (p == std::string::npos)
            break;
        inicio = p + delimitador.size();
    }
    return v;
}

std::string DepoisDoCampoSAT(const std::string& retorno, const std::string& delimitador, int campos) {
    if (delimitador.empty())
        return "";
    size_t p = 0;
    for (int i = 0; i < campos; ++i) {
        p = retorno.find(delimitador, p);
        if (p == std::string::npos)
            return "";
        p += delimitador.size();
    }
    return retorno.substr(p);
}

void VerificarExcecaoSAT(const std::string& retorno, const std::string& delimitador) {
    if (rtl::UpperCase(retorno).find("EXCEPTION") == std::string::npos)
        return;
    const bool semDelimitador = delimitador.empty() || retorno.find(delimitador) == std::string::npos;
    // With "|" as delimiter, "1|2|EXCEPTION x" raises " EXCEPTION x"; a text without the delimiter
    // is raised whole.
    throw rtl::Exception(" " + (semDelimitador ? retorno : DepoisDoCampoSAT(retorno, delimitador, 2)));
}

TConsultaSAT LerConsultaSAT(const std::string& retorno, const std::string& delimitador) {
    const std::vector<std::string> f = CamposSAT(retorno, delimitador);
    // A short reply leaves the missing fields empty instead of reading past the end of the vector.
    auto campo = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
    TConsultaSAT c;
    c.Chave = campo(0);
    c.Stat = campo(2);
    const std::string data = rtl::StringReplace(campo(4), "-", "", {rtl::rfReplaceAll});
    // "2024-03-05" becomes "20240305" and then "05/03/2024"; any other length gives an empty date,
    // which also keeps substr within the text.
    c.DataEmissao =
        data.size() == 8 ? data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4) : "";
    c.HoraEmissao = campo(5);
    c.NumeroCupom = campo(6);
    c.Descricao = campo(9);
    return c;
}
