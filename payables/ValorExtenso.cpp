#include "payables/ValorExtenso.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const char* const kUnidades[] = {
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999.
std::string Centena(int n) {
    if (n == 100)
        return "cem";
    std::vector<std::string> partes;
    if (n / 100)
        partes.push_back(kCentenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes.push_back(kDezenas[resto / 10]);
        if (resto % 10)
            partes.push_back(kUnidades[resto % 10]);
    } else if (resto) {
        partes.push_back(kUnidades[resto]);
    }
    std::string texto;
    for (const std::string& p : partes)
        texto += (texto.empty() ? "" : " e ") + p;
    return texto;
}

std::string Inteiro(int64_t n) {
    struct Grupo {
        int64_t valor;
        const char* singular;
        const char* plural;
    };
    const Grupo grupos[] = {{1000000000000LL, "trilhão", "trilhões"},
                            {1000000000LL, "bilhão", "bilhões"},
                            {1000000LL, "milhão", "milhões"},
                            {1000LL, "mil", "mil"},
                            {1LL, "", ""}};
    std::vector<std::string> textos;
    int ultimo = 0;
    for (const Grupo& g : grupos) {
        const int parte = static_cast<int>((n / g.valor) % 1000);
        if (!parte)
            continue;
        ultimo = parte;
        if (g.valor == 1)
            textos.push_back(Centena(parte));
        else if (g.valor == 1000)
            textos.push_back(parte == 1 ? std::string("mil") : Centena(parte) + " mil");
        else
            textos.push_back(Centena(parte) + " " + (parte == 1 ? g.singular : g.plural));
    }
    std::string texto;
    for (size_t i = 0; i < textos.size(); ++i) {
        if (i > 0)
            // The last group joins with "e" when it is below a hundred or a round hundred.
            texto += (i + 1 == textos.size() && (ultimo < 100 || ultimo % 100 == 0)) ? " e " : ", ";
        texto += textos[i];
    }
    return texto;
}

} // namespace

std::string ValorPorExtenso(double valor) {
    const int64_t centavos = std::llround(std::fabs(valor) * 100);
    const int64_t reais = centavos / 100;
    const int cents = static_cast<int>(centavos % 100);
    std::string texto;
    if (reais > 0) {
        texto = Inteiro(reais);
        if (reais % 1000000 == 0)
            texto += " de";
        texto += reais == 1 ? " real" : " reais";
    }
    if (cents > 0)
        texto += (texto.empty() ? "" : " e ") + Centena(cents) + (cents == 1 ? " centavo" : " centavos");
    return texto.empty() ? "zero reais" : texto;
}
