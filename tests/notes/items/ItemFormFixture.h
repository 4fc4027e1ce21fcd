// The supply-item form of one item of a demo note, reached as a user does: the note's items tab, the row
// of the item's material, "Modifica".
#pragma once

#include <functional>
#include <string>

#include "tests/notes/items/NoteWindowFixture.h"

class ItemFormFixture : public NoteWindowFixture {
protected:
    // Without the cost system the note has no distribution the item must match when it closes.
    void BeforeWindow() override { SetConfig("DATA_SISTEMA_CUSTO_NE", rtl::Variant()); }

    void AbreItem(const std::string& descricao, int material,
                  const std::function<void(TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem&)>& work) {
        using namespace vcl;
        AbreNota(descricao, [&](TF_NotasEntradaDetalhe& nota) {
            Input::SelectTab(*nota.PageControl1, *nota.TabSheet2);
            ASSERT_TRUE(nota.Q_Item_Entrada->Locate("CODIGO_MATERIAL", rtl::Variant(material))) << material;
            ui->ExpectModal("F_NotasEntradaDetalheItem", [&](TCustomForm& i) {
                work(nota, static_cast<TF_NotasEntradaDetalheItem&>(i));
                if (i.ModalResult() == mrNone)
                    i.ModalResult = mrCancel;
            });
            Input::Click(*nota.Itens->b_modifica_item);
        });
    }

    // The key of the demo item of a material on a note.
    rtl::Variant ItemDe(const std::string& descricao, int material) {
        return Value("SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = :M",
                     {{"N", rtl::Variant(notas.at(descricao))}, {"M", rtl::Variant(material)}});
    }
};
