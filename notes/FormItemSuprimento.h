#pragma once
// How the note form reaches its supply-item form, which lives in a target above it: that target registers
// a maker once at start-up; the note form creates the form once (owning it) and reuses it for every row.
#include <functional>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/vcl/Forms.h"

class INotaEntrada;

class IFormItemSuprimento {
public:
    virtual ~IFormItemSuprimento() = default;
    // The form, whose controls the item save rules focus by name.
    virtual vcl::TCustomForm& Form() = 0;
    // Opens the form modally on the current row of the items (the record-edit protocol).
    virtual void AlteraItem(db::TSQLDataSet* itens) = 0;
    virtual bool AplicacaoDireta() = 0;
    // The manufacturer's code of the row the items stand on.
    virtual void MostraCodigoFabricante(const std::string& codigo) = 0;
    // The lots' total of an item, converted to the stock unit.
    virtual double TotalLote(const rtl::Variant& sequencialItem) = 0;
};

// The maker answers a form owned by the note form.
using TCriaFormItemSuprimento = std::function<IFormItemSuprimento*(INotaEntrada& nota)>;
void RegistraFormItemSuprimento(TCriaFormItemSuprimento cria);
// nullptr when no maker is registered.
IFormItemSuprimento* CriaFormItemSuprimento(INotaEntrada& nota);
