#pragma once
// The statements of the notification window.
#include <string>
#include <vector>

namespace NotifySQL {

// A notification to send (:id_notificacao, :id_processo, :remetente, :destinatario, :assunto,
// :mensagem, :tabela, :chave, :codigo_empresa).
extern const char* const kInsereNotificacao;
// An attachment of a notification (:id_anexo, :id_notificacao, :anexo, :nome_arquivo).
extern const char* const kInsereAnexo;
// The senders to offer: the process's default, then the user's own addresses (:id_processo).
extern const char* const kRemetentes;
// An entity's addresses of the process's kind, every kind for a null :tipo (:id_entidade).
extern const char* const kEmailsDoTipo;
// Whether the entity has the address of that kind (:id_entidade, :tipo, :email).
extern const char* const kExisteEmail;
// Keeps a new address of the entity, committed at once (:id_entidade, :tipo, :email).
extern const char* const kInsereEmail;
// The lookup of the process's text models; the process id follows.
extern const char* const kModelo;
// A text model's subject and message (:id_auto_texto).
extern const char* const kModeloPorCodigo;
// The lookup of an entity's other addresses; the entity id follows.
extern const char* const kOutrosEmails;
// The recipients' grid: one row per entity id, in the given order, with an empty e-mail column.
std::string Destinatarios(const std::vector<double>& ids);

} // namespace NotifySQL
