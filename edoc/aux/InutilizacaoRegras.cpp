/*
 * Checks a typed range before it is sent, posts it and interprets the reply. verificarFaixa stands
 * apart and is not called by enviarInutilizacao, so a window has to run it first. The raw reply is
 * judged before it is read, and a refused one becomes an exception.
 */
#include "edoc/aux/InutilizacaoRegras.h"

#include "edoc/manager_api/U_ManagerAPI.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool Vazio(const rtl::Variant& v) {
    return v.IsNull() || rtl::Trim(v.AsString()).empty();
}

// The text from the position after the n-th occurrence of `c`; the whole text when there are fewer.
std::string Apos(const std::string& texto, char c, int n) {
    // For "a,b,c" and two commas the result is "c"; "a,b" has only one and comes back whole. A
    // text ending in the n-th separator gives an empty result, as substr accepts the end position.
    size_t p = std::string::npos;
    size_t de = 0;
    for (int i = 0; i < n; ++i) {
        p = texto.find(c, de);
        if (p == std::string::npos)
            return texto;
        de = p + 1;
    }
    return texto.substr(de);
}

} // namespace

TFalhaInutilizacao verificarFaixa(const TFaixaInutilizacao& f) {
    using namespace TextosInutilizacao;
    if (Vazio(f.numeroInicial))
        return {kFaixaInicial};
    if (Vazio(f.numeroFinal))
        return {kFaixaFinal};
    if (Vazio(f.serie))
        return {kSerie};
    if (f.exigeEmitente && (f.emitente.IsNull() || f.emitente.AsFloat(0) <= 0))
        return {kEmitente};
    // Equal numbers pass, so a single number can be voided. This is the only failure shown as a
    // warning.
    if (f.numeroFinal.AsFloat(0) < f.numeroInicial.AsFloat(0))
        return {kInicialMaior, vcl::mtWarning};
    if (f.motivo.IsNull() || rtl::Length(f.motivo.AsString()) < 15)
        return {kMotivo};
    return {};
}

bool retornoInutilizacaoAceito(const std::string& retorno) {
    return retorno.find("|102|") != std::string::npos && retorno.find("EXCEPTION") == std::string::npos &&
           rtl::UpperCase(retorno).find("REJEICAO") == std::string::npos;
}

std::string erroInutilizacao(const std::string& retorno) {
    return Apos(retorno, ',', 2);
}

// For CT-e, "123|102|Faixa aceita" becomes "123 102 Faixa aceita": protocol "123", code 102
// skipped, text "Faixa aceita". Otherwise the text follows the first comma, and is empty without
// one.
TRetornoInutilizacaoManager lerRespostaInutilizacao(const std::string& retorno, bool cte) {
    std::string texto = rtl::Trim(retorno);
    for (char& c : texto)
        if (c == '|' || c == ';')
            c = ' ';
    TRetornoInutilizacaoManager r;
    const size_t blank = texto.find(' ');
    r.protocolo = texto.substr(0, blank);
    if (cte) {
        std::string resto = blank == std::string::npos ? std::string() : rtl::TrimLeft(texto.substr(blank));
        const size_t segundo = resto.find(' ');
        r.texto = segundo == std::string::npos ? std::string() : rtl::Trim(resto.substr(segundo));
    } else {
        const size_t virgula = texto.find(',');
        r.texto = virgula == std::string::npos ? std::string() : rtl::Trim(texto.substr(virgula + 1));
    }
    return r;
}

TRetornoInutilizacaoManager enviarInutilizacao(TManagerAPI& api, const std::string& caminho,
                                               const rtl::TStrings& campos, bool cte) {
    api.IdHTTP1->Request.ContentType = "application/x-www-form-urlencoded";
    const std::string retorno = api.Post(caminho, campos);
    // Tested on the untouched reply, because lerRespostaInutilizacao blanks the bars that "|102|"
    // needs.
    if (!retornoInutilizacaoAceito(retorno))
        throw rtl::Exception(erroInutilizacao(retorno));
    return lerRespostaInutilizacao(retorno, cte);
}
