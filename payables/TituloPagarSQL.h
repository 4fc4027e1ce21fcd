#pragma once
// The statements of the payables list, as plain texts, so that the title record can be opened, written and
// measured without the window.
#include <string>
#include <vector>

namespace TituloPagarSQL {

// Q_TituloPagar: every stored column of the title, the computed columns, the sales-order subquery OV and
// the optional blocks (inactive), under the program tag of the list.
const std::string& TituloPagar();
// The 23 block names, in the order the query switches them off.
const std::vector<std::string>& Blocos();

// UpdateSQL1.
const std::string& InsereTitulo();
const std::string& AtualizaTitulo();
const std::string& ExcluiTitulo();

// Q_Empresa, Q_BloqueiaAlteracaoTitulo (:CODIGO_EMPRESA), Q_Ocorrencias (:SEQUENCIAL_TITULO_PAGAR),
// Q_ValidaEmpresa (:CODIGO_EMPRESA).
const std::string& Empresas();
const std::string& BloqueiaAlteracaoTitulo();
const std::string& Ocorrencias();
const std::string& ValidaEmpresa();

} // namespace TituloPagarSQL
