#pragma once
// What the payables list reaches of its printed listing (ppRelatorio, a TTitlePayablesListing of its
// resource): the titles it prints, the search it heads the page with, and the report to preview.
#include <string>

#include "platform/db/DB.h"
#include "platform/report/Report.h"

class TTitlePayablesListing;

// The list's search as the listing's head shows it: the four status boxes and the chosen company.
struct CabecalhoListagem {
    bool Abertos = false, Liquidados = false, Vencidos = false, PagFor = false;
    std::string Empresa;
};

class IListagemTitulos {
public:
    virtual ~IListagemTitulos() = default;
    // The report's dataset and every field's.
    virtual void SetTitulos(db::TDataSet* titulos) = 0;
    virtual void SetCabecalho(const CabecalhoListagem& cabecalho) = 0;
    virtual report::TCustomReport& Relatorio() = 0;
};

IListagemTitulos& Listagem(TTitlePayablesListing& relatorio);
