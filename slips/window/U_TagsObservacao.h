#pragma once
// The tags of a slip observation template, filled from the current title of the slip query.
#include <functional>
#include <string>

#include "slips/window/U_LinhaBoleto.h"

// What the first three tags look up for the title; a lookup that raises leaves its tags in place.
struct TConsultasTagsObservacao {
    std::function<std::string()> NumeroNota;
    std::function<std::string()> NumeroPedido;
    // The title's client and representative codes; both empty when the title is not found.
    std::function<std::pair<std::string, std::string>()> CodigosClienteAgente;
};

// The three lookups of a receivable on "Data_Base".
TConsultasTagsObservacao ConsultasTagsDoTitulo(double Titulo);

struct TObservacaoPreenchida {
    std::string Texto;
    // 1 when the template held the abatement tag, respectively the protest-days tag.
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;
};

inline constexpr int kPassosTagsObservacao = 11;

// Eleven replacements in a fixed order, the first `Passos` of them; a step that fails leaves its tags and
// the text so far.
TObservacaoPreenchida SubstituirTagsObservacao(const std::string& Observacao, int GerarObsPadraoVariaveis,
                                               int OpcaoValor, const TLinhaBoleto& Titulo,
                                               const TConsultasTagsObservacao& Consultas,
                                               int Passos = kPassosTagsObservacao);
