#pragma once
// The rules the number-voiding windows share: the checks of a typed range, which document-manager replies
// are accepted, and what a reply gives back.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Dialogs.h"

struct TFaixaInutilizacao {
    rtl::Variant numeroInicial, numeroFinal, serie, motivo;
    // Null: no carrier asked for (NF-e and NFS-e).
    rtl::Variant emitente;
    bool exigeEmitente = false;
};

// The first check the range fails, with the kind of its box; an empty text when it passes.
struct TFalhaInutilizacao {
    std::string texto;
    vcl::TMsgDlgType tipo = vcl::mtError;
};
TFalhaInutilizacao verificarFaixa(const TFaixaInutilizacao& faixa);

// Accepted only with "|102|", and without "EXCEPTION" (as written) or "REJEICAO" (in any case).
bool retornoInutilizacaoAceito(const std::string& retorno);
// The text after the second comma (the whole reply when it has fewer).
std::string erroInutilizacao(const std::string& retorno);

struct TRetornoInutilizacaoManager {
    std::string protocolo;
    std::string texto;
};
// An accepted reply with "|" and ";" read as blanks. CT-e: the first word, then (after the code) the rest;
// NF-e and NFS-e: the first word, then what follows the first comma.
TRetornoInutilizacaoManager lerRespostaInutilizacao(const std::string& retorno, bool cte);

class TManagerAPI;
// Posts the form lines (values already encoded) to the server and reads the reply; a reply not accepted
// raises its error text.
TRetornoInutilizacaoManager enviarInutilizacao(TManagerAPI& api, const std::string& caminho,
                                               const rtl::TStrings& campos, bool cte);

namespace TextosInutilizacao {
inline constexpr const char* kPergunta = "Deseja realmente Inutilizar essa faixa de numeração?";
inline constexpr const char* kFaixaInicial = "O Campo faixa inicial deve ser preenchido!";
inline constexpr const char* kFaixaFinal = "O Campo faixa final deve ser preenchido!";
inline constexpr const char* kSerie = "O Campo Série deve ser preenchido!";
inline constexpr const char* kEmitente = "O Emitente deve ser preenchido!";
inline constexpr const char* kInicialMaior =
    "O campo faixa inicial não pode ser maior que o campo faixa final!";
inline constexpr const char* kMotivo = "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!";
inline constexpr const char* kProblemas = "Problemas ao inutilizar faixa de numeração!";
inline constexpr const char* kSemParametros = "Parâmetros não cadastrados para empresa ";
inline constexpr const char* kVerifique = "! Por Favor verifique!";
inline constexpr const char* kProblemasXml = "Problemas ao setar o XML da inutilizacao!";
inline constexpr const char* kSemGerenciadorNativo =
    "A inutilização de NF-e desta empresa é feita pelo Gerenciador e-Doc dos componentes fiscais, que não "
    "está aberto.";
inline constexpr const char* kServicoDesativado =
    "A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o serviço "
    "de Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001";
} // namespace TextosInutilizacao
