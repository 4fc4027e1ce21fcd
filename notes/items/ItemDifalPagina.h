/*
 * Declares the page object that turns the tab's edit and button events into calculations on the
 * item row. It keeps no figures of its own: amounts live on the row and remembered rates in the
 * shared state.
 */
#pragma once
// The "DIFAL" tab of the supply-item form: the rate differential of the item, its forms of calculation, the
// origin and internal rates and the share between the states.
#include <functional>
#include <initializer_list>
#include <string>

#include "notes/itemrules/LiberacaoIBSCBS.h"
#include "notes/itemrules/TributacaoItem.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class IRegrasItemSuprimento;
class TContextoItemSuprimento;
struct TEstadoTributosItem;
struct TF_NotasEntradaDetalheItem_Components;

class TPaginaDifalItem : public rtl::TComponent {
public:
    TPaginaDifalItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx, IRegrasItemSuprimento& regras,
                     TEstadoTributosItem& estado);
    std::string ClassName() const override { return "TPaginaDifalItem"; }

    void VerificaDiferencialItem();
    std::string FormaCalculoDifalItem();
    // Does not check that the row is in edit or complete; VerificaDiferencialItem does that before
    // calling it.
    void CalculaDiferencialItem();
    void CalculaDiferencialAliquota();
    void DBEdit37Enter(rtl::TObject* Sender);
    void DBEdit37Exit(rtl::TObject* Sender);
    void CalculaPartilhaDifal();
    void btnCalculoDifalClick(rtl::TObject* Sender);
    // Reads the item's operation code when called, so it has to run again after that code changes.
    void HabilitaAbaDifal();
    void tbDifalShow(rtl::TObject* Sender);
    void Edt_AliquotaEstadoOrigemEnter(rtl::TObject* Sender);
    void Edt_AliquotaEstadoOrigemExit(rtl::TObject* Sender);
    void DBEditbasedifExit(rtl::TObject* Sender);

private:
    // These members are references to objects owned elsewhere, which must outlive the page.
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
    IRegrasItemSuprimento& regras_;
    TEstadoTributosItem& e_;
};
