/*
 * Keeps the window's Portuguese texts as compile-time constants that several sources can include
 * without a separate definition, since inline variables share one. Some are whole messages and
 * others are fragments to be joined around a value, so their leading and trailing blanks are part
 * of the text. The Trafegus trip insertion writes its progress lines as its own literals, so
 * changing a text here does not alter those.
 */
#pragma once
// The progress lines and messages of the trip-monitoring window.

namespace TextosMonitoramento {
inline constexpr const char* kCaption = "Integração Monioramento de Viagem";
// Adjacent literals are joined with nothing between them, so the blank before each closing quote
// keeps the words apart.
inline constexpr const char* kApiNaoParametrizada =
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
    "Comerciais, aba Sistema Monitoramento";
inline constexpr const char* kPgrNaoParametrizado = "Atenção, Código PGR Padrão para comunicação com sistema "
                                                    "de monitoramento não parametrizada. Verifique nos "
                                                    "Parâmetros Comerciais, aba Sistema Monitoramento";
inline constexpr const char* kViagemNaoLiberada = "Atenção viagem não liberada!";
inline constexpr const char* kViagemAgendada = "Atenção Viagem Agendada, utilize a opção resolve!";
inline constexpr const char* kViagemCanceladaT = "Atenção, Viagem Cancelada";
inline constexpr const char* kViagemNaoEnviada = "Atenção, viagem não enviada, utilize o botão Envia";
inline constexpr const char* kViagemLiberada = "Viagem Liberada";
// Differs from kViagemCanceladaT only by the comma; the two are separate texts, and editing one
// leaves the other as it was.
inline constexpr const char* kAtencaoViagemCancelada = "Atenção Viagem Cancelada";
inline constexpr const char* kViagemEmLiberacao = "Viagem em Liberação, utilize a opção Resolve";
inline constexpr const char* kViagemEnviada = "Atenção Viagem Enviada!";
// Ends in a blank so that an order can follow directly; the next two begin with one to continue
// the sentence after it.
inline constexpr const char* kAtencaoPedido = "Atenção, pedido ";
inline constexpr const char* kSemIdMonitoramento = " não possui id de monitoramento informado ";
inline constexpr const char* kSemPoi = " não possui poi de monitoramento informado ";

inline constexpr const char* kExecutandoAutenticacao = "Executando Autenticação";
inline constexpr const char* kLoginNaoParametrizado =
    "Atenção, recurso login não parametrizado no Console de Integração";
inline constexpr const char* kRecurso = "Atenção, recurso ";
inline constexpr const char* kNaoParametrizadoNaApi = " não parametrizado na API ";
inline constexpr const char* kVerifiqueConsole = ", verifique no console de Integração.";
inline constexpr const char* kErroAoExecutar = "Erro ao executar ";
// The same wording as the message of Delphi's silent exception, EAbort.
inline constexpr const char* kAbortado = "Operation aborted";
inline constexpr const char* kConfirmaCancelamento = "Atenção! Confirma o cancelamento?!";
inline constexpr const char* kSequencia = "Sequence ";
inline constexpr const char* kNaoExiste = " não existe!";
// Stops after "em " to take a location, which kSecaoMonitoramento then follows with the section
// name and the full stop.
inline constexpr const char* kSemAplicativoTrafegus =
    "A configuração AplicativoTrafegus do monitoramento de viagens não está em ";
inline constexpr const char* kSecaoMonitoramento = " (seção [MonitoramentoViagens]).";
inline constexpr const char* kIntegracaoMonitoramento = "Integração Monitoramento de Viagens..";
} // namespace TextosMonitoramento
