#pragma once
// What a page of the supply-item form reaches: the item row it reads and writes, the form's controls by
// name (typed, as the form resource declares them), the open note through its contract and the form's own
// save. Each tab of the form is a page class over one of these.
#include <functional>
#include <string>

#include "forms/notes/items/U_NotasEntradaDetalheItem.dfm.h"
#include "notes/itemrules/TributacaoItem.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Forms.h"

class INotaEntrada;
class TF_DetailGrid2;

class TContextoItemSuprimento {
public:
    TContextoItemSuprimento(TF_DetailGrid2& form, const TF_NotasEntradaDetalheItem_Components& controles,
                            INotaEntrada& nota);

    // The item row (the form's main table) and its columns; a null number reads as 0.
    db::TSQLDataSet* Item() const;
    rtl::Variant Campo(const char* nome) const;
    double Numero(const char* nome) const;
    // Writes a column only when its value changes.
    void Define(const std::string& coluna, const rtl::Variant& valor);
    // Whether the row is in edit or insert; puts it into edit unless it is already.
    bool Editando() const;
    void EditaItem();
    // A header column the note's statement lacks reads as null, as an empty column does.
    rtl::Variant CampoNota(const char* nome) const;
    double NumeroNota(const char* nome) const;
    // Columns read into a row of the tax formulas, and back: only what changed is written, so that showing
    // a consistent row leaves it unmodified.
    LinhaItem LeLinha() const;
    void GravaLinha(const LinhaItem& linha);
    // The note's supplier, or its customer-supplier when it has none.
    rtl::Variant FornecedorNota() const;

    // The form's controls, typed; a control by its name and class, for names computed at run time.
    const TF_NotasEntradaDetalheItem_Components& C() const { return controles_; }
    template <class T> T& Controle(const std::string& nome) const {
        auto* c = dynamic_cast<T*>(Form().FindComponent(nome));
        if (!c)
            throw rtl::Exception(Form().Name() + ": " + nome + " is missing or of another class");
        return *c;
    }
    vcl::TCustomForm& Form() const;
    INotaEntrada& Nota() const { return nota_; }
    // The form's save of the row (the record-edit protocol's, its rules included).
    void GravaItem();

private:
    TF_DetailGrid2& form_;
    const TF_NotasEntradaDetalheItem_Components& controles_;
    INotaEntrada& nota_;
};
