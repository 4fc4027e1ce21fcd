#pragma once
// Reading the MDF-e component's consult answer and recording an accepted cancellation on the manifest.
#include <string>

#include "edoc/returns/U_RetornoSefaz.h"

// The consult of `chave`: the authority's answer read; without a key in it, the consulted key. An answer
// that cannot be read but carries "cStat" gives the situation of that status, the protocol, the manifest's
// key ("<chMDFe") and the reason.
TRetornoManager lerConsultaMDFe(const std::string& resposta, const std::string& chave);

// Only status 135 cancels: the protocol, justification, user, date ("DD/MM/YYYY HH24:MI:SS") and
// situation "C" are written (in the caller's transaction); any other status raises the authority's
// message and writes nothing. Answers the status.
std::string validaRetornoCancelamentoMDFe(const std::string& p_numero_protocolo,
                                          const std::string& p_codigo_retorno_sefaz,
                                          const std::string& p_mensagem_cancelamento,
                                          const std::string& p_justificativa_cancelamento, double id_mdfe,
                                          const std::string& pDataCancelamento);

// The parts of the server's MDF-e status reply: the environment (before "MODOATUAL"), the mode word after
// "MODOATUAL=" ("Normal", else the 12 characters of the contingency) and the service text after
// "NORMAL=" and its code (before "[Estatística]"); "|" and ";" read as blanks.
struct TStatusServicoMDFe {
    std::string ambiente, modo, servico;
};
TStatusServicoMDFe partesStatusServicoMDFe(const std::string& resposta);
