#pragma once
// The database writers that record an NF-e outcome on DURNA_NFE.NOTA_FISCAL, shared by both managers.
// Each runs one statement with bound parameters on "Data_Base" and commits.
#include <cstdint>
#include <string>

#include "frame/U_DURNA_Records.h"
#include "platform/rtl/Variant.h"

// Only for `situacao` "A": situation, authorisation date ("dd/mm/yyyy hh:nn:ss") and protocol.
void setarSituacaoNFeAutorizada(const std::string& protocolo, const std::string& dataAutorizacao,
                                const std::string& situacao, double id_nota);
void setarSituacaoNFeDenegada(double id_nota);
// Stores the XML; empty text writes nothing.
void gravarXMLNFe(double id_nota, const std::string& xml);
// Inside replication mode, which is switched off again also when the update fails.
void gravarNumeroRecibo(double id_nota, const std::string& recibo);
std::string buscarDescricaoSituacao(const std::string& situacao);

// What a cancellation dialog hands back to its manager; blank for a cancellation that a consult reports.
struct CancellationAnswer {
    std::string justificativa;
    std::string motivo;
    int32_t reimprime = 0;
    int32_t id_recepcao_produto = 0;
    int32_t sequencial_pedido_destino = 0;
    bool cancelamento_nota = false;
};

// DURNA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE inside the caller's transaction; a blank justification falls back
// to the note's own, then to "Erro na Digitação da Nota Fiscal".
void cancelarNFeBanco(int32_t id_nota_fiscal, const rtl::Variant& data_cancelamento,
                      const CancellationAnswer& resposta);
// Records a cancellation the tax authority confirmed: the database cancellation, then in replication mode the
// cancellation XML, protocol, situation "C" and date ("dd/mm/yyyy hh:nn:ss"); commits.
void setarSituacaoNFeCancelada(double id_nota, const std::string& protocolo,
                               const std::string& dataCancelamento, const std::string& xml,
                               const CancellationAnswer& resposta);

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
inline constexpr const char* kJustificativaPadrao = "Erro na Digitação da Nota Fiscal";
} // namespace TextosGravacao
