#pragma once
// The statements of the note header's code fields: the lookups with their captions and the reads of their
// exit rules. Values from the header go in as parameters.
#include <string>

namespace NotaCabecalhoSQL {

extern const char* const PesquisaFornecedor;
extern const char* const PesquisaCliente;
extern const char* const PesquisaEmpresa;
extern const char* const PesquisaCategoria;
extern const char* const PesquisaPropriedade;         // :id_entidade
std::string PesquisaOrdemCompraGado(bool fornecedor); // :codigo_fornecedor when `fornecedor`
extern const char* const PesquisaTransportadora;
extern const char* const PesquisaModalidade; // :wordsearch
extern const char* const PesquisaIndice;
extern const char* const PesquisaModelo;        // :WordSearch
std::string PesquisaEmpenho(bool unificado);    // :codigo_empresa with the unified chart
std::string PesquisaObjetoCusto(bool porConta); // :codigo_conta_contabil when `porConta`
extern const char* const PesquisaCidade;

extern const char* const Cliente;     // :cgc
extern const char* const Fornecedor;  // :cgc
extern const char* const Modalidade;  // :codigo_modalidade_transporte
extern const char* const Modelo;      // :codigo
extern const char* const Empenho;     // :codigo_empenho
extern const char* const ObjetoCusto; // :codigo_objeto_custo
extern const char* const Timbrado;    // :codigo_fornecedor, :numero_timbrado

} // namespace NotaCabecalhoSQL
