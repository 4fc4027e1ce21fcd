#pragma once
// The statements of a title's cost distribution: the cost rows and their totals, the checks a row passes
// before it is posted, the apportionment tables, and the cost dialog's account, lookups and checks. The
// connected user is USER; the employee row is the one whose USERNAME is that user.
#include <string>

namespace TituloCustoSQL {

// Q_Custo_Titulo_Pagar (:SEQUENCIAL_TITULO_PAGAR) and its update statements.
extern const char* const Custos;
extern const char* const InsereCusto;
extern const char* const AtualizaCusto;
extern const char* const ExcluiCusto;
// Q_Total_Custo (:SEQUENCIAL_TITULO_PAGAR): VALOR_DISTRIBUIDO and A_DISTRIBUIR of the saved rows.
extern const char* const TotalCusto;
// The saved cost total of the title (:chave).
extern const char* const SomaCustos;
// PERMITE_EXCLUIR_DISTRIB_FIN and ALTERAR_DISTRIBUICAO of the user.
extern const char* const PermissaoDistribuicao;
// OBRIGATORIO_RATEIO_CUSTO_PAGAR of a species (:codigo_especie).
extern const char* const RateioObrigatorio;
// Apportionment tables for the lookup.
extern const char* const TabelasRateio;
// The regeneration from the note and the apportionment block.
extern const char* const AtualizaValorTitulo;
extern const char* const GeraCusto;
extern const char* const IncluiRateio;

// Before-post checks (:codigo_empenho, :codigo_objeto_custo, :codigo_empresa; the unified ones also
// :codigo_conta_contabil where they name it). Each answers one row with the count N.
std::string EmpenhoDoUsuario(bool unificado);
std::string ObjetoDoUsuario(bool unificado);
std::string EmpenhoDoObjeto(bool unificado);
std::string ObjetoDoUsuarioNoEmpenho(bool unificado);
// The commitment's group is of an expense kind (:codigo_empenho).
extern const char* const GrupoDespesa;
// The minimum days of the collection place (:codigo_empresa, :data_vencimento, :data_emissao): M and T.
extern const char* const DiasMinimos;
// The commitment's own minimum (:codigo_empenho, :codigo_empresa), -1 without one.
extern const char* const DiasMinimosEmpenho;
// The cost object is active and configured for the account (:codigo_objeto_custo, :codigo_conta_contabil).
extern const char* const ObjetoDaConta;
// The commitment is active, financial, of an expense group, and a leaf account of the company or of its
// head company (:codigo_empenho, :codigo_empresa).
extern const char* const EmpenhoContaValida;
// The title's entry note: ORIGEM and DATA_ENTRADA (:nota).
extern const char* const NotaDoTitulo;

// The cost dialog: Q_ContaContabil (:codigo_empenho, :codigo_empresa), the commitment lookup and its check
// (the check adds :codigo_empenho), the cost-object lookup and its check (:codigo_objeto_custo), the account
// text of a commitment, company and cost object, and the histories.
extern const char* const ContaContabil;
std::string Empenhos(bool unificado, bool porCodigo);
std::string ObjetosCusto(bool unificado, bool porConta, bool porCodigo);
extern const char* const ContaDoEmpenho;
extern const char* const ContaPeloVinculo;
extern const char* const Historicos;
extern const char* const VisualizaHistorico;

} // namespace TituloCustoSQL
