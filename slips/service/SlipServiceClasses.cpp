#include "slips/service/SlipServiceClasses.h"

#include "slips/SlipWindow.h"
#include "slips/service/U_MapeamentoPlugBoleto.h"
#include "slips/service/U_PlugBoleto.h"

void RegisterSlipServiceClasses() {
    CriarMapeamentosPlugBoleto();
    // The managers reach the client through the slips' contract: the batch, then the PDFs of origin
    // "E-DOC" (the process) and module "GESTAO_VENDAS" (the origin stored with each slip).
    RegistrarPlugBoleto(
        [](vcl::TForm*, db::TDataSet* Titulos, db::TDataSet* Observacoes, vcl::TRichEdit* Log) {
            if (Titulos)
                EnviarLoteBoletosPlugBoleto(*Titulos, Observacoes, Log);
        },
        [](vcl::TForm*, db::TDataSet* Titulos, const std::string& Modulo, vcl::TRichEdit* Log,
           const std::string& Texto, const std::string& Origem) {
            if (Titulos)
                GerarPDFBoletoPlugBoleto(*Titulos, Modulo, Origem, Texto, Log);
        });
}

void ReleaseSlipServiceClasses() {
    RegistrarPlugBoleto({}, {});
    LiberarMapeamentosPlugBoleto();
}
