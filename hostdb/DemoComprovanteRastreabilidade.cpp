#include "hostdb/DemoComprovanteRastreabilidade.h"

#include <string>

#include "hostdb/DemoCTe.h"
#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

void FillDemoComprovanteRastreabilidade(Connection& c) {
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"))
        return;
    const int id = kDemoComprovanteRastreabilidade;
    const Variant dia = Variant::DateTime(rtl::EncodeDateTime(2026, 3, 12, 9, 0, 0, 0));
    const Variant abate = Variant::DateTime(rtl::EncodeDateTime(2026, 3, 9, 0, 0, 0, 0));
    InsereRomaneioComNotaAutorizada(c, id, dia, 1004.48);
    demo::InsereLinha(c, "DURNA_NFE.ITEM_NOTA",
                      {{"ID_ITEM_NOTA", id + 1},
                       {"ID_NOTA_FISCAL", id},
                       {"SEQUENCIA", 1},
                       {"CODIGO_PRODUTO", "73701"},
                       {"DESCRICAO", "Contrafilé bovino resfriado"},
                       {"UNIDADE", "KG"},
                       {"QUANTIDADE", 40.375},
                       {"VALOR_UNITARIO", 24.879}});
    demo::InsereLinha(c, "DURNA_VEN.PRODUTO",
                      {{"SEQUENCIAL_PRODUTO", id + 1},
                       {"CODIGO_PRODUTO", "73701"},
                       {"DESCRICAO", "Contrafilé bovino resfriado"},
                       {"UNIDADE_MEDIDA", "KG"}});
    demo::InsereLinha(c, "DURNA_VEN.ITEM_PEDIDO",
                      {{"SEQUENCIAL_ITEM_PEDIDO", id + 1},
                       {"SEQUENCIAL_PEDIDO", id},
                       {"SEQUENCIAL_PRODUTO", id + 1},
                       {"QUANTIDADE", 2.0},
                       {"VALOR_UNITARIO", 24.879}});
    // The cattle of one purchase order, slaughtered in one lot; two animals, one box from each.
    demo::InsereLinha(c, "DURNA_PEC.ESPECIE_GADO", {{"ID_ESPECIE_GADO", id + 1}, {"DESCRICAO", "Bovino"}});
    demo::InsereLinha(c, "DURNA_PEC.RECEBIMENTO_GADO",
                      {{"ID_RECEBIMENTO_GADO", id + 1}, {"ID_ORDEM_COMPRA_GADO", id + 1}});
    demo::InsereLinha(
        c, "DURNA_PEC.ITEM_RECEBIMENTO_GADO",
        {{"ID_ITEM_RECEBIMENTO_GADO", id + 1}, {"ID_RECEBIMENTO_GADO", id + 1}, {"ID_ESPECIE_GADO", id + 1}});
    demo::InsereLinha(c, "DURNA_PEC.LOTE_ABATE",
                      {{"ID_LOTE_ABATE", id + 1},
                       {"DATA_ABATE", abate},
                       {"DATA", abate},
                       {"SEQUENCIA", 7},
                       {"ID_ORDEM_COMPRA_GADO", id + 1}});
    const double pesos[] = {20.125, 20.25};
    for (int i = 1; i <= 2; ++i) {
        demo::InsereLinha(c, "DURNA_PEC.REGISTRO_ABATE",
                          {{"ID_REGISTRO_ABATE", id + i},
                           {"ID_LOTE_ABATE", id + 1},
                           {"CODIGO_EMPRESA", 2},
                           {"SEQUENCIA_ABATE", 100 + i}});
        demo::InsereLinha(c, "DURNA_PCP.LOTE_ENTRADA",
                          {{"ID_LOTE_ENTRADA", id + i}, {"NUMERO_CAIXA", "RST" + std::to_string(id + i)}});
        demo::InsereLinha(c, "DURNA_PCP.QUARTEIO",
                          {{"ID_QUARTEIO", id + i},
                           {"ID_LOTE_ENTRADA", id + i},
                           {"ID_REGISTRO_ABATE", id + i},
                           {"BANDA", 1}});
        demo::InsereLinha(c, "DURNA_VEN.ITEM_PEDIDO_LOTE",
                          {{"ID_ITEM_PEDIDO_LOTE", id + i},
                           {"SEQUENCIAL_ITEM_PEDIDO", id + 1},
                           {"ID_LOTE", id + i},
                           {"PESO", pesos[i - 1]},
                           {"NUMERO_CAIXA", "RST" + std::to_string(id + i)},
                           {"SEQUENCIAL_PRODUTO", id + 1},
                           {"QUANTIDADE", 1.0}});
    }
}

} // namespace hostdb
