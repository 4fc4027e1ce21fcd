#pragma once
// The "IBS/CBS" tab of the supply-item form: the situation and classification of the reform taxes, the
// release boxes of their values and the re-check the note form calls when the item row changes.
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

class TPaginaIBSCBSItem : public rtl::TComponent {
public:
    TPaginaIBSCBSItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx, IRegrasItemSuprimento& regras,
                      TEstadoTributosItem& estado);
    std::string ClassName() const override { return "TPaginaIBSCBSItem"; }

    void CorreRegrasReforma();
    void chkLiberadoBaseIBSCBSClick(rtl::TObject* Sender);
    CaixasIBSCBS CaixasReforma() const;
    EntradaIBSCBS EntradaReforma() const;
    void prc_liberadoIBSCBS(rtl::TObject* Sender, bool pSetFocus, bool pRealizaValidacoes);
    void LimpaLiberacoesIBSCBS(vcl::TCustomCheckBox* caixa);
    void btnClasTribIBSCBSClick(rtl::TObject* Sender);
    void edtSitTribIBSCBSExit(rtl::TObject* Sender);
    void edtClasTribIBSCBSExit(rtl::TObject* Sender);
    void btnSitTribIBSCBSClick(rtl::TObject* Sender);
    void ValoresIBSCBSEnter(rtl::TObject* Sender);
    void ValoresIBSCBSExit(rtl::TObject* Sender);

private:
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
    IRegrasItemSuprimento& regras_;
    TEstadoTributosItem& e_;
};
