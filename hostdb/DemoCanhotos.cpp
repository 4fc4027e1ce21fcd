#include "hostdb/DemoCanhotos.h"

#include "hostdb/DemoEdocListas.h"
#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

void FillDemoCanhotos(Connection& c) {
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                          {{"R", kRomaneioDemo}}))
        return;
    const Variant motorista =
        detail::FirstValue(c, "SELECT NVL(MAX(ID_FUNCIONARIO), 0) + 1 FROM DURNA_RH.FUNCIONARIO");
    demo::InsereLinha(c, "DURNA_RH.FUNCIONARIO", {{"ID_FUNCIONARIO", motorista}, {"NOME", "José Motorista"}});
    c.Execute("UPDATE DURNA_VEN.ROMANEIO SET PLACA_VEICULO = 'ROM1A23', CODIGO_MOTORISTA = :M"
              " WHERE SEQUENCIAL_ROMANEIO = :R",
              {{"M", motorista}, {"R", kRomaneioDemo}});
    demo::InsereLinha(c, "DURNA_FIN.REPRESENTANTE",
                      {{"CODIGO_REPRESENTANTE", 7},
                       {"RAZAO_SOCIAL", "Representações Sul Ltda"},
                       {"NOME_FANTASIA", "Rep Sul"},
                       {"CIDADE", "Curitiba"},
                       {"UF", "PR"}});
    c.Execute("UPDATE DURNA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7, OBSERVACAO = 'Entregar pela manhã'"
              " WHERE SEQUENCIAL_ROMANEIO = :R",
              {{"R", kRomaneioDemo}});
    // The stub list takes only orders of a category.
    demo::InsereLinha(c, "DURNA_VEN.CATEGORIA_PEDIDO",
                      {{"SEQUENCIAL_CATEGORIA_PEDIDO", 96}, {"DESCRICAO", "Venda"}});
    c.Execute("UPDATE DURNA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 96"
              " WHERE SEQUENCIAL_ROMANEIO = :R AND SEQUENCIAL_CATEGORIA_PEDIDO IS NULL",
              {{"R", kRomaneioDemo}});
    c.Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 1 WHERE SEQUENCIAL_PEDIDO IN"
              " (SELECT SEQUENCIAL_PEDIDO FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R)",
              {{"R", kRomaneioDemo}});
    // The manifest's NF-e carry their access keys, which the replacement stubs print as bar codes.
    c.Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = '5126031234567800019955001' ||"
              " LPAD(NUMERO, 9, '0') || '1' || LPAD(NUMERO, 8, '0') || '0'"
              " WHERE CHAVE_ACESSO IS NULL AND ID_NOTA_FISCAL IN (SELECT NS.ID_NOTA_FISCAL FROM "
              "DURNA_MAT.NOTA_SAIDA NS"
              " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO WHERE "
              "P.SEQUENCIAL_ROMANEIO = :R)",
              {{"R", kRomaneioDemo}});
    // The first note's stub came back; the second's row carries no number yet (still pending).
    const char* nota = "SELECT MIN(NS.SEQUENCIAL_NOTA_SAIDA) FROM DURNA_MAT.NOTA_SAIDA NS"
                       " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
                       " WHERE P.SEQUENCIAL_ROMANEIO = :R AND NS.SEQUENCIAL_NOTA_SAIDA NOT IN"
                       " (SELECT SEQUENCIAL_NOTA_SAIDA FROM DURNA_MAT.NOTA_SAIDA_CANHOTO)";
    for (int numero : {501, 0}) {
        const Variant n = detail::FirstValue(c, nota, {{"R", kRomaneioDemo}});
        if (!n.IsNull())
            demo::InsereLinha(c, "DURNA_MAT.NOTA_SAIDA_CANHOTO",
                              {{"SEQUENCIAL_NOTA_SAIDA", n}, {"NUMERO_CANHOTO", numero}});
    }
}

} // namespace hostdb
