#pragma once
// The statements of an item's cost-allocation row dialog, as plain texts.
#include <string>

namespace ItemObjetoCustoDetalheSQL {

// The commitment the user may use (:codigo_empenho, :codigo_empresa): unified, a leaf account of the
// company reachable from a granted cost object; separate, linked to a granted cost object and the company.
std::string EmpenhoDoUsuario(bool unificado);
// The cost object's first and second tests (:codigo_objeto_custo, :codigo_empenho, :codigo_empresa).
std::string ObjetoPrimeiroTeste(bool unificado);
std::string ObjetoSegundoTeste(bool unificado);
// Under the billing method C any registered commitment (:codigo_empenho) or cost object
// (:codigo_objeto_custo) will do.
extern const char* const EmpenhoCadastrado;
extern const char* const ObjetoCadastrado;
// A commitment's active and financial-kind flags (:codigo_empenho).
extern const char* const SituacaoEmpenho;
// An asset of the company's group, as fleet equipment or an industrial object (:codigo_bem,
// :codigo_empresa), the active ones first.
extern const char* const BemDoGrupo;
// The material is of the company's fuel group and family (:material, :empresa).
extern const char* const MaterialCombustivel;

// Lookups: the cost objects (after CustoContabil::ObjetosCusto), the commitments and the assets.
extern const char* const FiltroPesquisaObjeto;
std::string PesquisaEmpenho(bool unificado);
extern const char* const PesquisaBem;

} // namespace ItemObjetoCustoDetalheSQL
