#pragma once
// The reclassification webhook's statements on "Data_Base": the document's header and its items, by kind
// ("NF" incoming note, "FAT" shipping manifest), each taking :id_reclassificacao and :tipo.
#include <string>

namespace ReclassificacaoSQL {
// codigo_empresa, data, documento; ordered by data, then documento. Empty text for a kind without rows.
std::string Cabecalho(const std::string& tipo);
// codigo_produto_origem, codigo_almoxarifado_origem, id_endereco_origem, codigo_produto_destino,
// codigo_almoxarifado_destino, id_endereco_destino, quantidade, peso; origin and destination differ.
std::string Itens(const std::string& tipo);
} // namespace ReclassificacaoSQL
