// The shipping routines the loading list and the shipping summary call: the agents and observations of a
// manifest (DURNA_VEN.PKG_ROMANEIO), the inspection codes a client refuses of a line
// (DURNA_FIN.PKG_CLIENTE.SIF_BLOQUEADO) and the shipment work tables of a period
// (DURNA_VEN.CALCULA_ESTOQUE_EMBARQUE).
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// The first column of every row joined by the separator, nulls left out.
Variant RomaneioJuntaValores(Connection& c, const std::string& sql, const detail::Params& params,
                             const std::string& separador) {
    auto stmt = c.Prepare(sql);
    for (const auto& [nome, valor] : params)
        stmt->Bind(nome, valor);
    std::string texto;
    while (stmt->Step()) {
        const Variant v = stmt->Value(0);
        if (v.IsNull())
            continue;
        texto += (texto.empty() ? "" : separador) + v.AsString();
    }
    return texto.empty() ? Variant() : Variant(texto);
}

} // namespace

void RegisterPkgRomaneio(Connection& conn) {
    conn.RegisterRoutine(detail::Function(
        "DURNA_VEN.PKG_ROMANEIO.CONCATENA_AGENTE", {"P_SEQUENCIAL_ROMANEIO"}, "VARCHAR2",
        [](Connection& c, std::vector<Variant>& args) {
            return RomaneioJuntaValores(c,
                                        "SELECT DISTINCT R.CODIGO_REPRESENTANTE || ' - ' || R.NOME_FANTASIA"
                                        " FROM DURNA_VEN.PEDIDO P JOIN DURNA_FIN.REPRESENTANTE R"
                                        " ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
                                        " WHERE P.SEQUENCIAL_ROMANEIO = :R ORDER BY 1",
                                        {{"R", args.at(0)}}, ", ");
        }));
    // The manifest's own observations, then those of its orders, in order.
    conn.RegisterRoutine(detail::Function(
        "DURNA_VEN.PKG_ROMANEIO.CONCATENA_OBSERVACAO_TODAS", {"P_SEQUENCIAL_ROMANEIO"}, "VARCHAR2",
        [](Connection& c, std::vector<Variant>& args) {
            return RomaneioJuntaValores(
                c,
                "SELECT OBS FROM (SELECT 0 ORDEM, R.OBSERVACOES OBS FROM DURNA_VEN.ROMANEIO R"
                " WHERE R.SEQUENCIAL_ROMANEIO = :R UNION ALL SELECT P.SEQUENCIAL_PEDIDO,"
                " P.OBSERVACAO FROM DURNA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :R)"
                " ORDER BY ORDEM",
                {{"R", args.at(0)}}, " / ");
        }));
    conn.RegisterRoutine(
        detail::Function("DURNA_FIN.PKG_CLIENTE.SIF_BLOQUEADO", {"P_CODIGO_CLIENTE", "P_CODIGO_LINHA"},
                         "VARCHAR2", [](Connection& c, std::vector<Variant>& args) {
                             return RomaneioJuntaValores(
                                 c,
                                 "SELECT CODIGO_SIF FROM DURNA_VEN.LINHA_CLIENTE_SIF_BLOQUEADO"
                                 " WHERE CODIGO_CLIENTE = :C AND CODIGO_LINHA = :L ORDER BY CODIGO_SIF",
                                 {{"C", args.at(0)}, {"L", args.at(1)}}, ",");
                         }));
    // Stock allocation is the planning module's: here the work tables start empty for the period, so no
    // unshipped item carries a restriction.
    conn.RegisterRoutine(detail::Procedure(
        "DURNA_VEN.CALCULA_ESTOQUE_EMBARQUE",
        {"P_CODIGO_EMPRESA", "P_DATA_INICIAL", "P_DATA_FINAL", "P_SEQUENCIAL_PEDIDO", "P_SEQUENCIAL_PRODUTO"},
        [](Connection& c, std::vector<Variant>&) {
            for (const char* tabela :
                 {"DURNA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP", "DURNA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP",
                  "DURNA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP"})
                c.Execute(std::string("DELETE FROM ") + tabela);
            return Variant();
        }));
}

} // namespace hostdb
