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

// A new title's species: DUP, else TIT, else the first other one the user may use (:USUARIO).
const std::string& EspeciePadrao();

// The title's description (:T).
const std::string& DescricaoTitulo();

// Enrolments of the company with a contracting person (:MATRICULA, :EMPRESA).
const std::string& MatriculaDaEmpresa();

// The supplier's situation and entity (:F).
const std::string& SituacaoFornecedor();

// Supplier contracts of the kinds a title may name (:CONTRATO, :FORNECEDOR).
const std::string& ContratoDoFornecedor();

// The user's right to the species (:ESPECIE, :USUARIO).
const std::string& EspecieDoUsuario();

// The supplier's account whose favoured entity is the favoured supplier's (:FORNECEDOR, :FAVORECIDO).
const std::string& ContaDoFavorecido();

// The stored title is approved and its species needs approval (:T).
const std::string& TituloAprovado();

// The stored title's approval situation and due date (:T).
const std::string& SituacaoGravada();

// The title's approval rows of a kind (:T, :TIPO).
const std::string& Aprovacoes();

// The audit entry, committed by the block (:form, :action, :log).
const std::string& RegistraLog();
} // namespace TituloPagarSQL
