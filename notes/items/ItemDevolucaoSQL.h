#pragma once
// The statements of the customer-return item form, as plain texts.
namespace ItemDevolucaoSQL {

// The smallest credit base and type of the fiscal operation (:codigo_natureza_operacao).
extern const char* const BaseCreditoCFOP;
// The operation's PIS and COFINS rows (:sequencial_natureza_operacao, :codigo_empresa, :codigo_cliente,
// :id_classificacao_fiscal).
extern const char* const AliquotaPisCofins;
// The lookups of the product, the ICMS, IPI and PIS/COFINS situations, and the credit bases and types of
// the operation (:cfop).
extern const char* const PesquisaProduto;
extern const char* const PesquisaSituacaoIcms;
extern const char* const PesquisaSituacaoIpi;
extern const char* const PesquisaBaseCredito;
extern const char* const PesquisaTipoCredito;
extern const char* const PesquisaSituacaoPisCofins;
// An ICMS situation's tax, substitution, reduction and deferral kinds (:codigo).
extern const char* const SituacaoIcms;
// The tax kind of an IPI and of a PIS/COFINS situation (:codigo).
extern const char* const TipoSituacaoIpi;
extern const char* const TipoSituacaoPisCofins;
// The product of a code (:codigo).
extern const char* const Produto;
// The kind and name of a fiscal operation (:codigo).
extern const char* const NaturezaOperacao;
// An IPI situation with its description and tax kind (:codigo).
extern const char* const SituacaoIpi;

} // namespace ItemDevolucaoSQL
