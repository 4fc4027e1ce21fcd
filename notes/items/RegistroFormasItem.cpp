// The note form's maker of the described, species and return item forms, each owned by the note form.
#include "notes/NotaEntradaContrato.h"
#include "notes/items/U_ItemNotaComum.h"
#include "notes/items/U_NotasEntradaDetalheItemDevolucao.h"
#include "notes/items/U_NotasEntradaDetalheItemEspecie.h"
#include "notes/items/U_NotasEntradaDetalheItemNota.h"

void RegistraFormasItemNota() {
    RegistraFormItemNota([](INotaEntrada& nota, TTipoFormItem tipo) -> IFormItemNota* {
        switch (tipo) {
        case TTipoFormItem::Descrito:
            F_NotasEntradaDetalheItemNota =
                vcl::NewForm<TF_NotasEntradaDetalheItemNota>(&nota.FormNota(), nota);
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
    });
}
