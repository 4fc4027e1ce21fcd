#pragma once
// The integration registry's statements: the API and resource rows, the call log and its sequence.
namespace RegistroIntegracaoSQL {
// An API row by its name in upper case (:nome).
extern const char* const ApiPorNome;
// An API row by its id (:id_api).
extern const char* const ApiPorId;
// The resources named :recurso (case ignored) under an API with an address whose name contains :api.
extern const char* const RecursoPorNomeApi;
// The resources named :recurso (case ignored) under the API :id_api when it has an address.
extern const char* const RecursoPorIdApi;
// The resource whose service path is :servico (case ignored) under an API with an address whose name
// contains :api.
extern const char* const RecursoPorServico;
// The resource rows named :nome whose service path contains :servico (both upper case), for the log.
extern const char* const RecursoLogWebhook;
// The resource row named :recurso (case ignored) of the API :id_api, for the log.
extern const char* const RecursoLogPorIdApi;
// Supersedes the pending rows of a resource, label and key older than the new row (:novo, :recurso,
// :identificador, :chave).
extern const char* const SupersedePendentes;
// A log row (:id, :recurso, :momento, :identificador, :chave, :situacao, :envio, :retorno, :mensagem,
// :resolve).
extern const char* const InsereLog;
// The resource's last call: its time and short outcome (:ponteiro, :mensagem, :id).
extern const char* const AtualizaRecurso;
// The resource's last call time only (:ponteiro, :id).
extern const char* const AtualizaPonteiro;
} // namespace RegistroIntegracaoSQL
