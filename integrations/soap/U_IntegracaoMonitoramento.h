#pragma once
// The SOAP trip export: a shipping manifest sent as a trip to the trip-monitoring service of layout "R",
// its cancellation, the copies of what was exchanged kept on the manifest, and the managers' log line.
#include <string>

#include "platform/vcl/Graphics.h"

namespace vcl {
class TCustomRichEdit;
}
namespace soap {
class TRemotable;
}

// The two operations; their names are the element names of the envelope copies.
enum class TServico { ImportarViagem, CancelarViagem };

// Sends the manifest as a trip. Protocolo stays -1 until the service answers; Mensagem is empty when the
// company does not use this export, else the outcome. With Gravar the manifest keeps the copies and state.
void ImportarViagemMonitoramento(double CodigoEmpresa, double SequencialRomaneio, bool Gravar,
                                 std::string& XMLEnvio, std::string& XMLRetorno, int& Protocolo,
                                 std::string& Mensagem);
// Cancels the trip the service knows as IdViagem; with Gravar an accepted cancellation marks the manifest
// whose number is Identificador.
void CancelarViagemMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                                 double CodigoEmpresa, bool Gravar, std::string& XMLRetorno, int& Protocolo,
                                 std::string& Mensagem);
// A progress line in the manager's log: bold in any colour but black.
void ExibirLogMonitoramento(vcl::TCustomRichEdit* Log, const std::string& Texto, vcl::TColor Cor);

// The envelope copy of a request (with Login, and an empty Senha) or of a reply, around the record. When
// the folder of NomeArquivo exists the copy is also saved there: under that name, or as
// "XMLEnvioViagem.xml" when NomeArquivo names only the folder (ends with "/"); the sends pass none.
std::string GerarEnvelopeSOAP(const soap::TRemotable& Objeto, const std::string& Login,
                              const std::string& NomeArquivo, TServico Servico, bool Retorno,
                              const std::string& Namespace);
