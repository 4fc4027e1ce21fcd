#pragma once
// The lookups of a supply item's material, stock location and shipment note: each focuses its edit, lists
// the rows of the note's supplier or company, and a pick goes into the item with the edit's exit run; F3 in
// the edits presses them. Also the lot rows' modify statement, which a note of origin "R" narrows to the
// expiry date.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Controls.h"

class INotaEntrada;
class TF_NotasEntradaDetalheItem;

class TPesquisasItem : public rtl::TComponent {
public:
    TPesquisasItem(rtl::TComponent* AOwner, TF_NotasEntradaDetalheItem& item, INotaEntrada& nota);
    std::string ClassName() const override { return "TPesquisasItem"; }

    vcl::TSpeedButton* btnNotaRemessa = nullptr;

    void b_fornecedorClick(rtl::TObject* Sender);
    void b_almoxarifadoClick(rtl::TObject* Sender);
    void btnNotaRemessaClick(rtl::TObject* Sender);
    void DBEdit8KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit6KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edtNotaRemessaKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

private:
    rtl::Variant CampoNota(const char* nome) const;
    TF_NotasEntradaDetalheItem& item_;
    INotaEntrada& nota_;
};

// The lot rows' modify statement: for a note of origin "R" only the expiry date changes.
std::string ModificaLoteValidade(bool retorno);
