#pragma once
// The database writers that record an NF-e outcome on DURNA_NFE.NOTA_FISCAL, shared by both managers.
// Each runs one statement with bound parameters on "Data_Base" and commits.
#include <cstdint>
#include <string>

#include "frame/U_DURNA_Records.h"

// Only for `situacao` "A": situation, authorisation date ("dd/mm/yyyy hh:nn:ss") and protocol.
void setarSituacaoNFeAutorizada(const std::string& protocolo, const std::string& dataAutorizacao,
                                const std::string& situacao, double id_nota);
void setarSituacaoNFeDenegada(double id_nota);
// Stores the XML; empty text writes nothing.
void gravarXMLNFe(double id_nota, const std::string& xml);
// Inside replication mode, which is switched off again also when the update fails.
void gravarNumeroRecibo(double id_nota, const std::string& recibo);
std::string buscarDescricaoSituacao(const std::string& situacao);

// A server consult's situation text as a situation letter (or the text itself when no rule maps it), by the
// situation, the reason and the EPEC flag, then the overrides of the reason.
std::string situacaoRetornoManager(const std::string& situacao, const std::string& descricaoRetorno,
                                   bool epec, bool abaMDFe);
// The contingency rules over a consulted result: the flag of the emission form in the reply text, the EPEC
// note for status 468 and the contingency fields. Answers the result the recorders take.
TRetornoManager aplicarRegrasContingencia(double id, const TRetornoManager& consultado,
                                          const std::string& texto, const std::string& formaEmissao);

namespace TextosGravacao {
inline constexpr const char* kAutorizada = "Problemas ao setar a NFe para Autorizada";
inline constexpr const char* kDenegada = "Problemas ao setar a situação da NFe para Denegada!";
inline constexpr const char* kXML = "Problemas ao setar o XML na NFe!";
inline constexpr const char* kRecibo = "Problemas ao setar o recibo na NFe! ";
inline constexpr const char* kRetornoDocumento =
    "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! ";
inline constexpr const char* kRetornoNFe =
    "Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! ";
inline constexpr const char* kFalhaXML = " Falha ao obter o XML da NFe!";
inline constexpr const char* kDescarte = "Problemas ao descartar NFe do Manager e-Doc!";
} // namespace TextosGravacao
