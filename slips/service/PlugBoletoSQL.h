#pragma once
// The slip-service client's statements on "Data_Base".
namespace PlugBoletoSQL {
// Clears a receivable's integration id (:titulo).
extern const char* const LimpaIntegracaoTitulo;
// Stores the integration id and the account's remittance type on a receivable (:id, :conta, :titulo).
extern const char* const GravaIntegracaoTitulo;
// The call log (:titulo, :envio, :retorno, :resultado, :mensagem).
extern const char* const InsereLog;
// Clears the integration id on every receivable holding it (:id).
extern const char* const LimpaIntegracao;
// A stored slip (:id_boleto, :titulo, :nome, :pdf, :origem, :valor, :justificativa).
extern const char* const InsereBoleto;
// The stored slips of a receivable other than the one just stored (:titulo, :id_boleto).
extern const char* const ApagaBoletosAnteriores;
} // namespace PlugBoletoSQL
