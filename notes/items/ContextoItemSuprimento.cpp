/*
 * Gives the pages of the supply-item form one way into the current item row, the note header and
 * the form's save. Reads go to the live datasets on each call, so no value is cached here. Writes
 * compare first and then put the row into edit, so an unchanged value leaves the dataset state
 * alone. The tax formulas work on a detached copy instead: LeLinha fills it, a formula changes it,
 * and GravaLinha carries the differences back.
 */
#include "notes/items/ContextoItemSuprimento.h"

#include "frame/C_DetailGrid2.h"
#include "frame/CommonHelpers.h"
#include "notes/NotaEntradaContrato.h"

using rtl::Variant;

TContextoItemSuprimento::TContextoItemSuprimento(TF_DetailGrid2& form,
                                                 const TF_NotasEntradaDetalheItem_Components& controles,
                                                 INotaEntrada& nota)
    : form_(form), controles_(controles), nota_(nota) {}

db::TSQLDataSet* TContextoItemSuprimento::Item() const {
    return form_.MainTable;
}

Variant TContextoItemSuprimento::Campo(const char* nome) const {
    return Item()->FieldByName(nome)->Value();
}

double TContextoItemSuprimento::Numero(const char* nome) const {
    return NumberOrZero(Campo(nome));
}

void TContextoItemSuprimento::Define(const std::string& coluna, const Variant& valor) {
    db::TField* f = Item()->FieldByName(coluna);
    // The null test is separate so that two nulls count as equal however Variant compares them;
    // otherwise clearing an already empty column could put the row into edit.
    if (f->Value() == valor || (f->IsNull() && valor.IsNull()))
        return;
    EditaItem();
    f->SetValue(valor);
}

bool TContextoItemSuprimento::Editando() const {
    return IsEditing(Item());
}

void TContextoItemSuprimento::EditaItem() {
    if (!Editando())
        Item()->Edit();
}

LinhaItem TContextoItemSuprimento::LeLinha() const {
    LinhaItem linha;
    for (db::TField* f : Item()->Fields())
        linha.Define(rtl::UpperCase(f->FieldName()), f->Value());
    return linha;
}

void TContextoItemSuprimento::GravaLinha(const LinhaItem& linha) {
    for (const std::string& coluna : linha.Gravados()) {
        // FindField gives null for a column the row lacks and the test below skips it, so a
        // formula may set columns that this dataset does not have.
        db::TField* f = Item()->FindField(coluna);
        const Variant valor = linha.Valor(coluna);
        if (!f || f->Value() == valor || (f->IsNull() && valor.IsNull()))
            continue;
        EditaItem();
        f->SetValue(valor);
    }
}

Variant TContextoItemSuprimento::CampoNota(const char* nome) const {
    db::TDataSet* n = nota_.Cabecalho();
    db::TField* f = n ? n->FindField(nome) : nullptr;
    return f ? f->Value() : Variant();
}

double TContextoItemSuprimento::NumeroNota(const char* nome) const {
    const Variant v = CampoNota(nome);
    return v.IsNull() ? 0 : v.AsFloat(0);
}

Variant TContextoItemSuprimento::FornecedorNota() const {
    const Variant fornecedor = CampoNota("CODIGO_FORNECEDOR");
    return fornecedor.IsNull() ? CampoNota("CODIGO_CLIENTE_FORNECEDOR") : fornecedor;
}

vcl::TCustomForm& TContextoItemSuprimento::Form() const {
    return form_;
}

void TContextoItemSuprimento::GravaItem() {
    form_.Grava();
}
