#pragma once
// What the payables list (TF_Titulo_Pagar) and the title form it owns (TF_Titulo_Pagar_Detalhe) reach of
// each other: the list asks the title form through ITitleForm, the title form asks the list through
// ITitleList.
#include <memory>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"

// What the list's handlers ask of the title form (TF_Titulo_Pagar_Detalhe). The title form implements it;
// until one is attached the list runs without it.
class ITitleForm {
public:
    virtual ~ITitleForm() = default;
    // Rows of the cost distribution list.
    virtual int CostRows() = 0;
    virtual void FocusDiscountDate() = 0;
    virtual void FocusSpecies() = 0;
    // The emission date may no longer be edited (disabled, button-face).
    virtual void LockEmissionDate() = 0;
    // After a post: the cost distribution, the company edit under replication, the origin choice.
    virtual void TitlePosted(bool lockCompany) = 0;
    // After entering edit: the origin choice by origin and settings.
    virtual void TitleEdited() = 0;
    // The sales-order label of the current row.
    virtual void ShowSalesOrder(const std::string& descricao) = 0;
    // The form's operations on the list's main table (the base edit form's).
    virtual void Open(db::TQuery*& MainTable, bool AtivaOuDesativa, bool novo) = 0;
    virtual void ShowReadOnly() = 0;
    virtual void Delete(db::TQuery*& MainTable) = 0;
    virtual void ReopenTotals(const rtl::Variant& chave) = 0;
};

// What the title form asks of its list.
class ITitleList {
public:
    virtual ~ITitleList() = default;
    // The title record (cached updates) and its source.
    virtual db::TQuery* Q_TituloPagar() = 0;
    virtual db::TDataSource* DS_TituloPagar() = 0;
    // The user's right to change a title that is no longer open (ALTERA_TITULO_PAGAR).
    virtual db::TQuery* Q_BloqueiaAlteracaoTitulo() = 0;
    virtual bool Visible() const = 0;
    // The list's `titulo`: the title was raised from a note.
    virtual bool Titulo() const = 0;
    virtual int UtilizaDevolucao() const = 0;
    virtual void SetAtualizaModalidade(bool ativo) = 0;
    virtual bool habilitarDataEmissao(db::TDataSet* dataSet) = 0;
    virtual std::string GetSQLPrincipal() const = 0;
    virtual void ComposeLog(bool exclusao) = 0;
    // Clears the search panel and searches the titles numbered `numero` in every company.
    virtual void PesquisaNumero(const std::string& numero) = 0;
};

// The list of a title form created on `owner`: the owner when it is the list, else the list in
// F_Titulo_Pagar; null when there is none.
std::unique_ptr<ITitleList> ListaDoTitulo(rtl::TComponent* owner);
