#pragma once
// The pure choices of "Documentos": the duplicate layout by line of business, the customer-specific
// duplicate routines by the configured name, and the remittance type of the default bank account.
#include <string>

class TF_eDocBase;

// A customer-specific duplicate routine: called with the address of the manager's global form variable.
using RotinaDuplicata = void (*)(TF_eDocBase**);

struct RotinaDuplicataNomeada {
    const char* nome;
    RotinaDuplicata rotina; // nullptr: not offered by this module
};
// The entry of one of the three names the setting `imprime_duplicata` may give a customer's routine;
// nullptr for any other name. The module offers none of those routines.
const RotinaDuplicataNomeada* rotinaDuplicata(const std::string& nome);
// The duplicate query's text: the standard one outside "FRIG" and "SOAP"; else the marchant one for a load
// list with marchant orders or distribution "C", the one without titles when representatives have
// commission type 3, else "método C".
const char* consultaDuplicata(const std::string& ramo, int marchant, const std::string& distribuir,
                              int representantesComissao3);

namespace TextosDocumentos {
inline constexpr const char* kDuplicataFalha = "Não foi possível executar a impressão da(s) duplicata(s)!";
inline constexpr const char* kTitulosBaixados = "Os Títulos a Receber estão baixados! Para reimprimir os "
                                                "boletos precisa ser feito direto no programa de Títulos a "
                                                "Receber.";
inline constexpr const char* kErroGeracaoBoleto = "Erro Geração de Boleto: ";
inline constexpr const char* kTermoSemDocumento =
    "É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
    "Faturamento. Verifique!";
std::string layoutNaoHomologado(const std::string& layout);
} // namespace TextosDocumentos
