/*
 * Insures an existing CT-e by adding an insurer and tying it to the CT-e, to its trip order and to
 * a manifest that lists it. The insurer is written first because the CT-e and trip-order rows
 * carry its id, and one policy number runs through the three insurance rows. What is written
 * depends on what the database holds: without the CT-e nothing is, and without a trip order or a
 * manifest just that part is left out.
 */
#include "hostdb/DemoSeguro.h"

#include "hostdb/DemoCTe.h"
#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;

void FillDemoSeguro(Connection& c) {
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_FIS.CTE WHERE ID_CTE = :I", {{"I", kDemoCTeCartaFrete}}))
        return;
    demo::InsereLinha(c, "DURNA_FIS.SEGURADORA",
                      {{"ID_SEGURADORA", kSeguradoraDemo},
                       {"NOME", "Seguradora Estrada"},
                       {"CNPJ", "33.444.555/0001-90"},
                       {"UTILIZA_WEB_SERVICE", 1},
                       {"CODIGO_ATM", "ATM-DEMO-01"},
                       {"USUARIO_WEB_SERVICE", "transportadora.demo"},
                       {"SENHA_WEB_SERVICE", "senha-demo-averbacao"},
                       {"BO_ENVIAR_AVERBACAO_PENDENTE", 1},
                       {"NUMERO_DIA_ENVIO", 30}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_SEGURO",
                      {{"ID_CTE_SEGURO", kCTeSeguroDemo},
                       {"ID_CTE", kDemoCTeCartaFrete},
                       {"RESPONSAVEL", 4},
                       {"RESPONSAVEL_SEGURO", 4},
                       {"SEGURADORA", "Seguradora Estrada"},
                       {"ID_SEGURADORA", kSeguradoraDemo},
                       {"APOLICE", "AP-2026-9"},
                       {"VALOR_CARGA", 27000.0}});
    // The trip order's insurance is optional: a CT-e with a null ID_CTE_VIAGEM_PEDIDO skips this
    // insert and the work goes on with the manifest.
    if (auto pedido = detail::FirstRow(c, "SELECT ID_CTE_VIAGEM_PEDIDO FROM DURNA_FIS.CTE WHERE ID_CTE = :I",
                                       {{"I", kDemoCTeCartaFrete}});
        pedido && !(*pedido)[0].IsNull())
        demo::InsereLinha(c, "DURNA_FIS.CTE_VIAGEM_PEDIDO_SEGURO",
                          {{"ID_CTE_VIAGEM_PEDIDO_SEGURO", kPedidoSeguroDemo},
                           {"ID_CTE_VIAGEM_PEDIDO", (*pedido)[0]},
                           {"ID_SEGURADORA", kSeguradoraDemo},
                           {"NUMERO_APOLICE", "AP-2026-9"}});
    // The company's first manifest carries the CT-e and is insured by the issuer.
    auto mdfe = detail::FirstRow(c, "SELECT MIN(ID_MDFE) FROM DURNA_FIS.MDFE WHERE CODIGO_EMPRESA = 2");
    // The lowest city id serves as the place of unloading, so the same data gives the same choice.
    auto cidade = detail::FirstRow(c, "SELECT MIN(ID_CIDADE) FROM DURNA_FIN.CIDADE");
    // MIN over no rows still returns one row holding null, so testing for a missing row alone
    // would let a null id through. The insurance rows written above remain when this returns.
    if (!mdfe || (*mdfe)[0].IsNull() || !cidade || (*cidade)[0].IsNull())
        return;
    demo::InsereLinha(c, "DURNA_FIS.MDFE_DOCUMENTO",
                      {{"ID_MDFE_DOCUMENTO", kMDFeDocumentoSeguro},
                       {"ID_MDFE", (*mdfe)[0]},
                       {"MODELO_TIPO", 1},
                       {"MUNICIPIO_DESCARREGAMENTO_ID", (*cidade)[0]},
                       {"ID_CTE", kDemoCTeCartaFrete}});
    demo::InsereLinha(c, "DURNA_FIS.MDFE_SEGURO",
                      {{"ID_MDFE_SEGURO", kMDFeSeguroDemo},
                       {"ID_MDFE", (*mdfe)[0]},
                       {"RESPONSAVEL", 1},
                       {"NOME_SEGURADORA", "Seguradora Estrada"},
                       {"CNPJ_SEGURADORA", "33.444.555/0001-90"},
                       {"NUMERO_APOLICE", "AP-2026-9"}});
}

} // namespace hostdb
