#pragma once
// The "Tributação Monofásica" tab of the supply-item form: single-phase fuel ICMS, shown for a product taxed
// that way; its rates from the ICMS group or the fuel tables, its retained and retention values and the
// fields each single-phase situation opens.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"

class TContextoItemSuprimento;
struct TF_NotasEntradaDetalheItem_Components;

class TPaginaMonofasicaItem : public rtl::TComponent {
public:
    TPaginaMonofasicaItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx);
    std::string ClassName() const override { return "TPaginaMonofasicaItem"; }

    // The item's ICMS situation is single-phase; set by the form's situation rules and by the tab.
    bool V_TributacaoMonofasica = false;

    // The tab's values as the item's show found them, against which the exits compare.
    void GuardaValores();
    bool ProdutoMonofasico();
    // Shows the tab for a single-phase product and opens the fields of the item's situation.
    void ConfiguraTributacaoMonofasica(bool produto);
    void RotulosTributacaoMonofasica(bool m);
    void HabilitaCamposMonofasicos(const std::string& codigo);
    void CarregaAliquotasMonofasicas();
    void CalculaTributacaoMonofasica();
    void BEdt_qBCMonoRetenEnter(rtl::TObject* Sender);
    void BEdt_qBCMonoRetenExit(rtl::TObject* Sender);
    void BEdt_adRemICMSRetenEnter(rtl::TObject* Sender);
    void BEdt_adRemICMSRetenExit(rtl::TObject* Sender);
    // The retained-earlier, destination and value edits of the tab.
    void ValoresMonofasicosEnter(rtl::TObject* Sender);
    void ValoresMonofasicosExit(rtl::TObject* Sender);

private:
    double ProdutoDoMaterial(const rtl::Variant& material);
    double QuantidadeUnidadeTributavel(double material);
    TContextoItemSuprimento& ctx_;
    const TF_NotasEntradaDetalheItem_Components& c_;
    double qBCMonoReten_Old = 0, qBCMonoReten_New = 0;
    double adRemICMSReten_Old = 0, adRemICMSReten_New = 0;
    double vICMSMonoReten_Old = 0, vICMSMonoReten_New = 0;
    double qBCMonoRet_Old = 0, qBCMonoRet_New = 0;
    double adRemICMSRet_Old = 0, adRemICMSRet_New = 0;
    double vICMSMonoRet_Old = 0, vICMSMonoRet_New = 0;
    double PercentualDestino_Old = 0, PercentualDestino_New = 0;
};
