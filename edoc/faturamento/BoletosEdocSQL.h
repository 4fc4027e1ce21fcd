#pragma once
// The statements of the managers' bank slips: the open receivables of invoiced notes as the slip service
// takes them, their sources on the load-list and NF-e tabs, the slip observation, and the title checks
// of the slips after invoicing.
namespace BoletosEdocSQL {
// One row per open receivable of a charging species of type 'CO' whose account is charged through the
// slip service (TIPO_COBRANCA_CONTA 'P'), linked to a note whose NF-e is authorised; with everything the
// service maps. Blocks CRITERIO-00 (titles under key 10), CRITERIO-01 (outgoing notes under key 9) and
// CRITERIO-02 (titles with a bank number);
// :OPCAO_VALOR picks the value (0 the title's, 1 the open value, other the updated value at :DATA_BASE).
extern const char* const Q_ParametrosPlugBoleto;
// The outgoing notes of the load lists under key 13 (a transferred list counts under its master).
extern const char* const Q_NotasPlugBoleto;
// The receivables of the outgoing note of the NF-e :ID_NOTA_FISCAL.
extern const char* const Q_NotaSaidaPlugBoleto;
// The receivables under key 12 with the company's CNPJ and the account's homologation.
extern const char* const Q_SolicitaPlugBoleto;
// OBSERVACAO_BOLETO of the account (:SEQUENCIAL_CONTA_CORRENTE) when it uses its own, else the bank's.
extern const char* const Q_Obs_Bancos;
// TIPO_REMESSA of an account (:SEQUENCIAL_CONTA_CORRENTE): 'PG' when it has a slip-service account.
extern const char* const TipoRemessaConta;
extern const char* const GeraNossoNumero;
// The receivables of the notes under key 7 grouped by species, account and Supplier Pay authorisation,
// with the account's number and digit.
extern const char* const GruposHomologacao;
// QUANTIDADE: receivables of the outgoing notes under key 9 without a stored slip.
extern const char* const TitulosSemBoleto;
// The outgoing notes of the ids under key 7, newest first: company, the load list's DISTRIBUIR, MARCHANT
// (its orders whose representative is the customer with commission composition 'R'), the load list,
// DUPLICATA ('S' when the charging type of the order, else of the note, is 'CA') and the note; ORIGEM.
extern const char* const Q_Documentos_Financeiros;
// QUANTIDADE: receivable titles of the outgoing notes under key 9 still open.
extern const char* const TitulosAbertos;
} // namespace BoletosEdocSQL
