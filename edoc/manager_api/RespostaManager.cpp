/*
 * Takes apart the text an e-document manager sends back: into lines, fields, named values, the
 * parts around a marker, and an exception's message. The functions keep no state and work on
 * copies, so they can be called in any order. A missing piece gives an empty text or an empty
 * optional rather than an error.
 */
#include "edoc/manager_api/RespostaManager.h"

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

std::vector<std::string> linhasRetorno(const std::string& retorno) {
    std::vector<std::string> linhas;
    std::string atual;
    for (size_t i = 0; i < retorno.size(); ++i) {
        const char c = retorno[i];
        if (c == '\r' || c == '\n') {
            // "\r\n" is taken as one break, and empty lines are dropped: "A\r\n\r\nB" gives "A"
            // and "B".
            if (c == '\r' && i + 1 < retorno.size() && retorno[i + 1] == '\n')
                ++i;
            if (!atual.empty())
                linhas.push_back(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.empty())
        linhas.push_back(atual);
    return linhas;
}

std::vector<std::string> separarCampos(const std::string& linha, const std::string& delimitador) {
    std::vector<std::string> campos;
    // An empty delimiter would be found at every position without moving forward, so the line
    // comes back whole as a single field.
    if (delimitador.empty()) {
        campos.push_back(linha);
        return campos;
    }
    size_t inicio = 0;
    for (size_t p; (p = linha.find(delimitador, inicio)) != std::string::npos;
         inicio = p + delimitador.size())
        campos.push_back(linha.substr(inicio, p - inicio));
    // The rest after the last delimiter is always added, so empty fields keep their place: "a||b"
    // split by "|" gives "a", "" and "b".
    campos.push_back(linha.substr(inicio));
    return campos;
}

// The second field of the line: "1|K|x" and "1|K" both give "K", and a line without a bar gives an
// empty text.
std::string chaveLinhaLote(const std::string& linha) {
    const size_t a = linha.find('|');
    if (a == std::string::npos)
        return "";
    const size_t b = linha.find('|', a + 1);
    return b == std::string::npos ? linha.substr(a + 1) : linha.substr(a + 1, b - a - 1);
}

bool contemExcecao(const std::string& retorno) {
    return rtl::UpperCase(retorno).find("EXCEPTION") != std::string::npos;
}

std::optional<std::string> mensagemExcecao(const std::string& retorno, const std::string& delimitador) {
    if (!contemExcecao(retorno))
        return std::nullopt;
    std::string resto = retorno;
    std::string nome;
    if (!delimitador.empty()) {
        // The first field is dropped, the second becomes the name and what remains is the message:
        // "EXCEPTION,EErro,falhou" split by "," gives "EErro falhou". With a single delimiter the
        // name stays empty and the result begins with a blank.
        if (size_t p = resto.find(delimitador); p != std::string::npos)
            resto.erase(0, p + delimitador.size());
        if (size_t p = resto.find(delimitador); p != std::string::npos) {
            nome = resto.substr(0, p);
            resto.erase(0, p + delimitador.size());
        }
    }
    return nome + " " + resto;
}

std::string valorRetorno(const std::string& retorno, const std::string& nome) {
    rtl::TStringList linhas;
    // Trimmed so that an indented "name=value" line is still found by its name.
    for (const std::string& l : linhasRetorno(retorno))
        linhas.Add(rtl::Trim(l));
    return linhas.Values(nome);
}

std::string textoDepoisDe(const std::string& texto, const std::string& marca, int alem) {
    const int p = rtl::Pos(marca, texto);
    if (p == 0)
        return "";
    // Positions count from 1, and `alem` skips further characters after the marker: for "cStat:
    // 100" with "cStat:" and 1, the copy starts at 1 + 6 + 1 = 8 and gives "100".
    return rtl::Copy(texto, p + rtl::Length(marca) + alem, rtl::Length(texto));
}

std::string textoAntesDe(const std::string& texto, const std::string& marca) {
    const int p = rtl::Pos(marca, texto);
    // Without the marker the whole text comes back, whereas textoDepoisDe() gives an empty one.
    return p == 0 ? texto : rtl::Copy(texto, 1, p - 1);
}

std::string textoStatus(const std::string& texto) {
    std::string t = texto;
    // Separators become blanks before the trim, so those at the ends vanish: "|100;OK|" gives "100
    // OK".
    for (char& c : t)
        if (c == '|' || c == ';')
            c = ' ';
    return rtl::Trim(t);
}
