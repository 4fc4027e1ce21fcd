#pragma once
// The statements of the incoming-notes window, as plain texts, so that the
// search can be run and measured without the window.
#include <string>

namespace NotasEntradaSQL {

// The search of Q_Nota_Entrada: every column of the note view plus the
// columns the window and the note form read, both branches (ordinary notes
// and customer returns), the NF-e row and the situation filter. Parameters:
// CODIGO_EMPRESA (0 = every company), DATA_INICIAL, DATA_FINAL (book date),
// CHAVE (0 = every note), FECHADA, CANCELADA, DENEGADA ("S" or "N").
const std::string& PesquisaNotas();

// The same search with the grid's columns only (qryGrid).
const std::string& PesquisaGrid();

// The grid's footer by the engine: QUANTIDADE, the rows of `pesquisa`, and VALOR_TOTAL, the sum of their
// VALOR_TOTAL (0 when none has one). `pesquisa` is the grid's statement as it stands, its filter
// included; it takes the same parameters.
std::string TotaisRodape(const std::string& pesquisa);

// The header update of Upd_Nota_Entrada (ModifySQL).
const std::string& AtualizaNota();

// Q_Observacoes, Q_Empresa, Q_Categoria, Q_NotaEntradaParametro, the
// configuration query, Q_ParametrosNFe.
const std::string& Observacoes();
const std::string& Empresas();
const std::string& Categoria();
const std::string& NotaEntradaParametro();
const std::string& Configuracao();
const std::string& ParametrosNFe();
// PossuiHistorico: the count of history rows of a note (:SEQUENCIAL_NOTA_ENTRADA).
const std::string& ContaHistorico();
// The XML of an NF-e (:ID_NOTA_FISCAL), for the export.
const std::string& ArquivoNFe();

// The grid's fields in column order.
inline constexpr const char* kCamposGrid[] = {"SELECAO",
                                              "CODIGO_MODELO_DOCUMENTO",
                                              "ESPECIE",
                                              "SERIE",
                                              "NOTA_ENTRADA",
                                              "DESC_SITUACAO",
                                              "DESC_FORMA_EMISSAO",
                                              "SEQUENCIAL_CATEGORIA_ENTRADA",
                                              "CODIGO_CLIENTE_FORNECEDOR",
                                              "NOME_CLIENTE_FORNECEDOR",
                                              "DATA_EMISSAO",
                                              "DATA_ENTRADA",
                                              "VALOR_TOTAL",
                                              "CCE",
                                              "CRIACAO",
                                              "SEQUENCIAL_NOTA_ENTRADA",
                                              "ID_NOTA_FISCAL"};

} // namespace NotasEntradaSQL
