#pragma once
// The lookups of a supply item's material, stock location and shipment note: each focuses its edit, lists
// the rows of the note's supplier or company, and a pick goes into the item with the edit's exit run; F3 in
// the edits presses them. Also the lot rows' modify statement, which a note of origin "R" narrows to the
// expiry date.
#include <string>
#include <unordered_map>

#include "platform/rtl/Classes.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBGrids.h"

class TContextoItemSuprimento;
struct TF_NotasEntradaDetalheItem_Components;

class TPesquisasItem : public rtl::TComponent {
public:
    TPesquisasItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx);
    std::string ClassName() const override { return "TPesquisasItem"; }

    vcl::TSpeedButton* btnNotaRemessa = nullptr;

    void b_fornecedorClick(rtl::TObject* Sender);
    void b_almoxarifadoClick(rtl::TObject* Sender);
    void btnNotaRemessaClick(rtl::TObject* Sender);
    void DBEdit8KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit6KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edtNotaRemessaKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    // The material lookup's cell painter: blocked materials in red. Attach it with AnexaCorGridPesquisa,
    // which starts a new showing: each material is asked once per showing.
    void CorGridPesquisa(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol, vcl::TColumn* Column,
                         vcl::TGridDrawState State);
    void AnexaCorGridPesquisa(vcl::TDBGrid* grid, bool anexa);

private:
    void NovaExibicaoBloqueados(const vcl::TDBGrid* grade);
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
    std::unordered_map<std::string, bool> bloqueados_; // by material code, for the current showing
    const vcl::TDBGrid* gradeBloqueados_ = nullptr;
    rtl::Variant ultimoCodigo_; // the last painted row's material and its answer
    bool ultimoBloqueado_ = false;
};

// The lot rows' modify statement: for a note of origin "R" only the expiry date changes.
std::string ModificaLoteValidade(bool retorno);
