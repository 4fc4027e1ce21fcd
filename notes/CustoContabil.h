#pragma once
// What a commitment means for the cost of a note or of an item: the ledger account its number names under
// the unified chart and what that account says of the cost object, the commitments and cost objects the
// connected user may use, and the leaf accounts of a company or of its head company. The note's
// distribution and an item's allocation ask the same, each keeping its own messages.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "platform/db/DB.h"
#include "platform/rtl/Variant.h"

namespace CustoContabil {

// The cost object as the account (the first row of a reopened ledger-account query) leaves it.
enum class TObjetoPelaConta {
    Fixo,  // cost centre and exactly one cost object: that object, which the user cannot change
    Livre, // cost centre: the user chooses
    Nenhum // no cost centre, or no account: no cost object
};
TObjetoPelaConta ObjetoPelaConta(db::TDataSet& conta);
// A column of that first row; Null when the account does not exist.
rtl::Variant ColunaConta(db::TDataSet& conta, const char* nome);

// The leaf account whose number is :codigo_empenho, of :codigo_empresa or of its head company, with its
// cost centre, the number of its cost objects and the one when there is exactly one.
std::string ContaDoEmpenho();
// Separate chart: the account a commitment implies (its own, else its link for :codigo_empresa and
// :codigo_objeto_custo, else the account of the same number), the first row first.
std::string ContaDoEmpenhoSeparado();

// Active financial commitments of an expense group ('D' or 'I') as the chart lays them out: unified, the
// number of a leaf account of the company or of its head company; separate, linked to the company and to
// a cost object the user may use. :codigo_empresa; with `porCodigo` also :codigo_empenho.
std::string Empenhos(bool unificado, bool porCodigo);

// Cost objects the connected user may use, "Descrição" and "Código" (with `ativo`, also "Ativo", and the
// inactive ones). Separate chart: linked to :codigo_empenho and :codigo_empresa; `porConta`: tied to
// :codigo_conta_contabil. With `porCodigo` only :codigo_objeto_custo.
std::string ObjetosCusto(bool separado, bool porConta, bool ativo, bool porCodigo);

// The commitment and cost object pair among those the user may use (:codigo_empenho, :codigo_objeto_custo,
// :codigo_empresa).
bool ParPermitido(bool unificado, const rtl::Variant& empenho, const rtl::Variant& objeto,
                  const rtl::Variant& empresa);
// True when the commitment's group is of an expense kind ('D' or 'I').
bool GrupoDespesa(const rtl::Variant& empenho);

// Conditions and reads the cost statements are built from: the account `cc` belongs to :codigo_empresa or
// to its head company; `cc` has no children; the connected user is granted the cost object `coluna`.
std::string DaEmpresa();
std::string Folha();
std::string ObjetoConcedido(const std::string& coluna);
// True when the statement finds a row; each value goes to the parameter of its name, when there is one.
bool ExisteRegistro(const std::string& sql,
                    std::initializer_list<std::pair<const char*, rtl::Variant>> params);
// The account whose number is :codigo_empenho, of :codigo_empresa or of its head company, leaf or not, with
// the same columns as ContaDoEmpenho.
std::string ContaDoCodigo();

// Active leaf accounts of the company or of its head company: "Conta", "Classificação", "Descrição" by
// classification (:codigo_empresa).
std::string ContasFolha();
// The account with that number of the company or of its head company: its key, description, activity and
// whether it has children; nothing when there is none.
struct TContaEmpresa {
    rtl::Variant codigo;
    std::string descricao;
    bool ativa = false;
    bool possuiFilhos = false;
};
std::optional<TContaEmpresa> ContaDaEmpresa(const rtl::Variant& conta, const rtl::Variant& empresa);

// An active cost object tied to the account.
bool ObjetoDaConta(const rtl::Variant& objeto, const rtl::Variant& codigoContaContabil);
// An active financial commitment whose number is a leaf account of the company or of its head company.
bool EmpenhoContaUtilizavel(const rtl::Variant& empenho, const rtl::Variant& empresa);

} // namespace CustoContabil
