#pragma once
// The CT-e TX2 builder of the in-process manager: one block per header, carried document, component,
// cargo quantity, insurance, previous document, multimodal reference, complement, toll voucher, vehicle,
// driver and free observation, each between its include and save commands.
#include "edoc/U_GerenciadorEdoc.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"

class TTX2CTe : public rtl::TComponent {
public:
    explicit TTX2CTe(rtl::TComponent* owner);
    std::string ClassName() const override { return "TTX2CTe"; }

    // The window's company parameters; reopened when closed. Without them no hash goes.
    db::TDataSet* Q_Parametros = nullptr;

    db::TQuery *Qr_ReformaTributariaAtivaCTE, *Q_TagsCTe, *Q_TagsCTeInfNFe, *Q_TagsCTeInfOutros,
        *Q_TagsCTeCompPrest, *Q_TagsCTeCarga, *Q_TagsCTeSeguro, *Q_CTeDocAnteeriorEmissor, *Q_CteDocAnterior,
        *Q_TagsCTeDocMultimodal, *Q_TagsCTeComplemento, *Q_TagsCTeComplementoCompPrest, *Q_TagsCTeValePedagio,
        *Q_TagsCTeVeiculos, *Q_TagsCTeMotoristas;

    // Fills the record's CTe list (which the caller frees) and its access key, and stores the text on
    // the CT-e.
    void gerarTX2CTe(TCTe& cte);
    void gerarTX2CTeInfDoc(TCTe& cte);
    void gerarTX2CTeComp(TCTe& cte);
    void gerarTX2CTeInfQ(TCTe& cte);
    void gerarTX2CTeSeguro(TCTe& cte);
    void gerarTX2CTeDocAnterior(TCTe& cte);
    void gerarTX2CTeMultimodal(TCTe& cte);
    void gerarTX2CTeComplemento(TCTe& cte);
    void gerarTX2CTeCompComp(int32_t id_cte_complemento, TCTe& cte);
    void gerarTX2CTeValePed(TCTe& cte);
    void gerarTX2CTeVeiculos(TCTe& cte);
    void gerarTX2CTeMotoristas(TCTe& cte);

private:
    std::string hashResponsavel(const TCTe& cte);
    db::TQuery* csrt_ = nullptr;
};
