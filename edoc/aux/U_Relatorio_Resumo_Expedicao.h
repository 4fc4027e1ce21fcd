#pragma once
// The shipping summary by product of the manifests printed together on the loading list: per product, boxes
// and pieces apart, the units and kilograms to ship and those under a client restriction, with general
// totals; optionally the same per product line. A section whose query has no rows is not printed.
#include <string>

#include "forms/edoc/aux/U_Relatorio_Resumo_Expedicao.dfm.h"
#include "frame/U_Relatorio_Default.h"

class TF_Relatorio_Resumo_Expedicao : public TF_Relatorio_Default,
                                      public TF_Relatorio_Resumo_Expedicao_Components {
public:
    explicit TF_Relatorio_Resumo_Expedicao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Relatorio_Resumo_Expedicao"; }

    // Opens the queries on the manifests under key 0 (`romaneios` their numbers joined by ","), then
    // previews the summary, or prints it with the copies on the printer (empty: the default device).
    void Executa(const std::string& romaneios, bool resumoLinha, bool imprimir, int copias,
                 const std::string& impressora = "");

    void QRBand8BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void QRChildBand2BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void QRChildBand1BeforePrint(report::TQRBand* Sender, bool& PrintBand);

private:
    std::string romaneios_;
};

extern TF_Relatorio_Resumo_Expedicao* F_Relatorio_Resumo_Expedicao;
