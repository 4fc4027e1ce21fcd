#pragma once
// The database writers that record a CT-e outcome on DURNA_FIS.CTE and the database steps of its
// cancellation. Each setter runs one block on "Data_Base" and commits inside it; the cancellation steps run
// inside the caller's transaction.
#include <cstdint>
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA_Records.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Graphics.h"

void setarSituacaoCTeProcessamento(double id_cte);
void setarSituacaoCTeDigitacao(double id_cte);
// In replication mode, then the database's own denial (PKG_CTE.CANCELAR_CTE with 'G').
void setarSituacaoCTeDenegado(double id_cte);
// Only for `situacao` "A": situation, authorisation date ("dd/mm/yyyy hh:nn:ss") and protocol.
void setarSituacaoCTeAutorizado(const TRetornoManager& retorno);
// Tipo "R": a cancellation a consult found, which also runs the database cancellation. The XML text (empty
// keeps the stored one) and the date ("dd/mm/yyyy hh:nn:ss").
void setarSituacaoCTeCancelado(const std::string& chave, const std::string& tipo, const std::string& data,
                               const rtl::TStrings* xml, double id_cte);
// By the answer's situation: A, G, C, P, and D only when `permiteDigitacao` (a resolve, never a send).
void setarSituacaoCTe(const TRetornoManager& retorno, bool permiteDigitacao);
// Stores the authorised XML; an empty text writes nothing. No commit of its own.
void gravarXMLCTe(const rtl::TStrings& xml, double id_cte);

// The line and colour the log shows for an answer.
struct LinhaLog {
    std::string texto;
    vcl::TColor cor;
};
LinhaLog linhaLogRetornoCTe(const TRetornoManager& retorno);

// The cancellation's database steps, inside the caller's transaction.
bool possuiTituloRecebidoCTe(double id_cte);
void cancelarCTeBanco(int32_t id_cte, const std::string& data_cancelamento);
double documentoEmitidoForaSistema(double id_cte);
// Raises `mensagem` unless the code is 101 or 135; then records protocol, justification, user, date and
// situation C. Answers the code.
std::string validaRetornoCancelamentoCTe(const std::string& protocolo, const std::string& codigo,
                                         const std::string& dataCancelamento, double id_cte,
                                         const std::string& justificativa, const std::string& mensagem);

namespace TextosGravacaoCTe {
inline constexpr const char* kProcessamento = "Problemas ao setar a CTe em processamento";
inline constexpr const char* kDigitacao = "Problemas ao setar a CTe em digitação";
inline constexpr const char* kDenegado = "Problemas ao setar a CTe para Denegada";
inline constexpr const char* kAutorizado = "Problemas ao setar a CTe para Autorizada";
inline constexpr const char* kCancelado = "Problemas ao setar a CTe Cancelado";
inline constexpr const char* kXML = "Problemas ao setar o XML no CTe!";
} // namespace TextosGravacaoCTe
