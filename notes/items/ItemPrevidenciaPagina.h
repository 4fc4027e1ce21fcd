#pragma once
// The "Previdência" tab of the supply-item form: the social-security retention of a service item, its tax
// and service types, the bases and rates, the assessed retentions the boxes release and the legal
// processes that reduce them.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/DBCtrls.h"

class TContextoItemSuprimento;
struct TF_NotasEntradaDetalheItem_Components;

class TPaginaPrevidenciaItem : public rtl::TComponent {
public:
    TPaginaPrevidenciaItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx);
    std::string ClassName() const override { return "TPaginaPrevidenciaItem"; }

    // The tab as the item's show leaves it.
    void MostraPrevidencia();
    void btnTipoImpostoClick(rtl::TObject* Sender);
    void btnTipoServicoClick(rtl::TObject* Sender);
    void edtTipoImpostoExit(rtl::TObject* Sender);
    void PrevidenciaBaseExit(rtl::TObject* Sender);    // bases and rates
    void PrevidenciaApuradaExit(rtl::TObject* Sender); // assessed retentions
    void chkPossuiContribuicaoClick(rtl::TObject* Sender);
    void chkLiberaRetencaoPrincipalClick(rtl::TObject* Sender);
    void chkLiberaRetencaoAdicionalClick(rtl::TObject* Sender);
    void lblPrevProcessoPrincipalClick(rtl::TObject* Sender);
    void lblPrevProcessoAdicionalClick(rtl::TObject* Sender);

private:
    void HabilitaPrevidencia(bool Habilita);
    void LiberaRetencao(vcl::TDBCheckBox* caixa, vcl::TDBEdit* edit);
    void CalculaPrevidencia();
    void TotalizaPrevidencia();
    void AbreProcessosItem(bool adicional, const std::string& campo, double item, double empresa);
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
};
