#pragma once
// The traceability export: for each order of a shipping manifest that takes part, the record tree built
// from the database, its XML stored for the manifest and the order, and the order's XML handed to the
// outside traceability library (envioXML); the manifest set to "E" or "P" and a notice queued on failure.
#include <memory>
#include <string>

#include "integrations/soap/WSIntegracaoSafeTrace.h"
#include "platform/vcl/Graphics.h"

namespace vcl {
class TCustomRichEdit;
}

// Builds the manifest's record for one order (0: every order that takes part); the caller owns it.
std::unique_ptr<safetrace::romaneio> CriarRomaneioSafeTrace(double SequencialRomaneio,
                                                            double SequencialPedido);
void MontarRomaneioSafeTrace(safetrace::romaneio& Romaneio, double SequencialRomaneio,
                             double SequencialPedido);
// Stores the manifest record's XML and each of its orders' XML (romaneio.GravarXML).
void GravarXMLSafeTrace(const safetrace::romaneio& Romaneio, double SequencialRomaneio);

// Exports the manifest; every failure after the settings checks sets it to "P", queues the notice and
// raises "Falha no envio do XML. Erro: " with the failure's message.
void EnviarXMLSafeTrace(std::string& Texto, bool Gravar, double CodigoEmpresa, double SequencialRomaneio);
// The managers' log line (the trip export's routine).
void ExibirLogSafeTrace(vcl::TCustomRichEdit* Log, const std::string& Texto, vcl::TColor Cor);

// The order's stored XML through the library; the replies of several rows joined with ", ".
std::string EnviarPedidoSafeTrace(const std::string& Url, const std::string& Usuario,
                                  const std::string& Senha, double SequencialRomaneio,
                                  double SequencialPedido);
// Loads the library from its configured path, calls envioXML and unloads it.
std::string ChamarDLLSafeTrace(const std::string& Url, const std::string& XML, const std::string& Usuario,
                               const std::string& Senha);
// The library's file: [SafeTrace] Library of the settings file, else DLLSafeTrace.so beside the program.
std::string CaminhoDLLSafeTrace();

void AtualizarSituacaoEnvioSafeTrace(const std::string& Situacao, double SequencialRomaneio);
void AtualizarSituacaoSafeTrace(const std::string& Situacao, double SequencialRomaneio);
void NotificarFalhaSafeTrace(const std::string& Destinatario, const std::string& Retorno,
                             double SequencialRomaneio, double IdAutoTexto, double CodigoEmpresa);
