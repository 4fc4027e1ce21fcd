#pragma once
// The "IVA" tab of the supply-item form: the "Rubro" situation with its lookup, and the IVA base, rate and
// tax, each ending in the situation rules and the unit value.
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

class TPaginaIVAItem : public rtl::TComponent {
public:
    TPaginaIVAItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx, IRegrasItemSuprimento& regras,
                   TEstadoTributosItem& estado);
    std::string ClassName() const override { return "TPaginaIVAItem"; }

    void B_RubroClick(rtl::TObject* Sender);
    void DBEditRubroKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEditRubroEnter(rtl::TObject* Sender);
    void DBEditRubroExit(rtl::TObject* Sender);
    void DBEditBaseIVAEnter(rtl::TObject* Sender);
    void DBEditBaseIVAExit(rtl::TObject* Sender);
    void DBEditAliquotaIVAEnter(rtl::TObject* Sender);
    void DBEditAliquotaIVAExit(rtl::TObject* Sender);
    void DBEditImpostoIVAExit(rtl::TObject* Sender);

private:
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
    IRegrasItemSuprimento& regras_;
    TEstadoTributosItem& e_;
};
