#pragma once
// The "Lote/Validade" tab of the supply-item form: the item's lot rows, generated on first entry, their
// checks before and after a row is stored, the lots' total against the item's quantity and the check the
// form's close runs.
#include <string>

#include "platform/db/DB.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"

class TContextoItemSuprimento;
struct TF_NotasEntradaDetalheItem_Components;

class TPaginaLotesItem : public rtl::TComponent {
public:
    TPaginaLotesItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx);
    std::string ClassName() const override { return "TPaginaLotesItem"; }

    // False at show and whenever a lot row is modified; the lot-row checks apply while it is false.
    bool ClickAdiciona = false;

    // The tab as the item's show leaves it: shown and open only when the item keeps lots.
    void MostraLotes();
    // Before the form closes: the lots must add up to the item's quantity; empty rows are dropped.
    void ConfereAoFechar();
    // The lots' total of an item, converted to the stock unit.
    double TotalLote(const rtl::Variant& sequencialItem);
    bool LotesDoItem();
    void PageControl1Change(rtl::TObject* Sender);
    void b_ModificaLoteClick(rtl::TObject* Sender);
    void DBGrid2ColExit(rtl::TObject* Sender);
    void Q_LoteValidadeBeforePost(db::TDataSet* DataSet);
    void Q_LoteValidadeAfterPost(db::TDataSet* DataSet);
    void Q_LoteValidadeAfterOpen(db::TDataSet* DataSet);
    void Q_TotalLoteAfterOpen(db::TDataSet* DataSet);

private:
    void GeraLotes();
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
    int LoteValidadeCompra = 0;
    bool movendoLote_ = false;
};
