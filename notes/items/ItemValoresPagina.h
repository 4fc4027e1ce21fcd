/*
 * Declares the component that receives the events of these edits and boxes and turns them into
 * requests to the situation page. Most Exit handlers go through SaidaValorTributo, and the boxes
 * they drop come back through the click handlers, so one exit can run several methods of this
 * class. The values compared live in the shared tax state and not in the page.
 */
#pragma once
// The tax value edits of the supply-item form's ICMS, ICMS ST, IPI, PIS/COFINS and ISS tabs: rates and bases,
// the credit boxes and the release boxes of the computed values.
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

class TPaginaValoresItem : public rtl::TComponent {
public:
    TPaginaValoresItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx, IRegrasItemSuprimento& regras,
                       TEstadoTributosItem& estado);
    std::string ClassName() const override { return "TPaginaValoresItem"; }

    // Pass the column's name, its value on entry and the boxes a change must drop. The callback
    // runs after the boxes are dropped and should read them only then. True means the value
    // changed.
    bool SaidaValorTributo(const char* coluna, double old, std::initializer_list<vcl::TDBCheckBox*> caixas,
                           const std::function<void(FlagsSituacao&)>& flags);
    // False means the situation was not found and the credit boxes were not touched.
    bool CreditosPorSituacaoPisCofins(bool desabilita);
    void DBEdit18Enter(rtl::TObject* Sender);
    void DBEdit18Exit(rtl::TObject* Sender);
    void DBEdit20Enter(rtl::TObject* Sender);
    void DBEdit20Exit(rtl::TObject* Sender);
    void DBEdit25Enter(rtl::TObject* Sender);
    void DBEdit25Exit(rtl::TObject* Sender);
    // The Enter handler for this edit belongs to TPaginaSituacaoItem, as do those of DBEdit47, 52,
    // 53, 54, 58 and 59.
    void DBEdit21Exit(rtl::TObject* Sender);
    void DBEdit47Exit(rtl::TObject* Sender);
    void DBEdit52Exit(rtl::TObject* Sender);
    void DBEdit53Exit(rtl::TObject* Sender);
    void DBEdit54Exit(rtl::TObject* Sender);
    void DBEdit58Exit(rtl::TObject* Sender);
    void DBEdit59Exit(rtl::TObject* Sender);
    void DBEdit19Enter(rtl::TObject* Sender);
    void DBEdit19Exit(rtl::TObject* Sender);
    void cbIcmsClick(rtl::TObject* Sender);
    void DbEdtValorAproveitamentoICMSSTExit(rtl::TObject* Sender);
    void DBLCBFormatoICMSSTCloseUp(rtl::TObject* Sender);
    void DBEdit45Exit(rtl::TObject* Sender);
    // Reached both while typing and on leaving the edit; a flag in the shared state stops it from
    // re-entering itself.
    void AtualizaIcmsDestacado();
    void DBEdit5Change(rtl::TObject* Sender);
    void DBEdit5Exit(rtl::TObject* Sender);
    void DBLookupComboBox2Exit(rtl::TObject* Sender);
    void DBEdit4Enter(rtl::TObject* Sender);
    void DBEdit4Exit(rtl::TObject* Sender);
    void edtIcmsDiferidoExit(rtl::TObject* Sender);
    bool ClicadoPeloUsuario(const rtl::TObject* caixa);
    // Expects a valid box, and runs the box's click handler even if it was already clear.
    void DesmarcaLiberacao(vcl::TDBCheckBox* caixa);
    void chkLiberadoICMSClick(rtl::TObject* Sender);
    void CkB_Libera_qBCMonoRetenClick(rtl::TObject* Sender);
    void chkliberadifaliqClick(rtl::TObject* Sender);

private:
    // None of these references is owned, and c_ comes from the context, which must therefore stay
    // alive as long as the page.
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
    IRegrasItemSuprimento& regras_;
    TEstadoTributosItem& e_;
};
