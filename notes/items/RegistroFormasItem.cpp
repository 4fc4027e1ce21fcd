// The item forms' classes and resources for the form reader, and the note form's makers of its item forms,
// each owned by the note form.
#include "notes/NotaEntradaContrato.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "notes/items/U_NotasEntradaDetalheItemDevolucao.h"
#include "notes/items/U_NotasEntradaDetalheItemEspecie.h"
#include "notes/items/U_NotasEntradaDetalheItemNota.h"

void RegisterItemsForms(); // generated from the item forms' .dfm files

namespace {

IFormItemNota* CriaFormItemNota(INotaEntrada& nota, TTipoFormItem tipo) {
    switch (tipo) {
    case TTipoFormItem::Descrito:
        F_NotasEntradaDetalheItemNota = vcl::NewForm<TF_NotasEntradaDetalheItemNota>(&nota.FormNota(), nota);
        return F_NotasEntradaDetalheItemNota;
    case TTipoFormItem::Especie:
        F_NotasEntradaDetalheItemEspecie =
            vcl::NewForm<TF_NotasEntradaDetalheItemEspecie>(&nota.FormNota(), nota);
        return F_NotasEntradaDetalheItemEspecie;
    case TTipoFormItem::Devolucao:
        F_NotasEntradaDetalheItemDevolucao =
            vcl::NewForm<TF_NotasEntradaDetalheItemDevolucao>(&nota.FormNota(), nota);
        return F_NotasEntradaDetalheItemDevolucao;
    }
    return nullptr;
}

} // namespace

void RegisterItemsClasses() {
    RegisterItemsForms();
    RegistraFormItemNota(CriaFormItemNota);
    RegistraFormItemSuprimento([](INotaEntrada& nota) -> IFormItemSuprimento* {
        F_NotasEntradaDetalheItem = rtl::NewOwned<TF_NotasEntradaDetalheItem>(&nota.FormNota(), nota);
        return F_NotasEntradaDetalheItem;
    });
}
