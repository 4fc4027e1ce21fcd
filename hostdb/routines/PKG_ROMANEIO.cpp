// The shipping routines the loading list and the shipping summary call: the agents and observations of a
// manifest (DURNA_VEN.PKG_ROMANEIO), the inspection codes a client refuses of a line
// (DURNA_FIN.PKG_CLIENTE.SIF_BLOQUEADO) and the shipment work tables of a period
// (DURNA_VEN.CALCULA_ESTOQUE_EMBARQUE) and the boxes a manifest shipped by production date
// (DURNA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA).
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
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

const std::vector<std::string> kRomaneioColunasCaixas = {
    "SEQUENCIAL_PRODUTO", "DATA_PRODUCAO", "DATA_VALIDADE", "TOTAL_CAIXAS", "PESO_DATA_PRODUCAO"};

// Per product, production and validity date, the boxes of the manifest's orders and their weight.
db::driver::TableRows RomaneioCaixasExpedidas(Connection& c, const std::vector<Variant>& args) {
    db::driver::TableRows rows;
    rows.columns = kRomaneioColunasCaixas;
    auto stmt =
        c.Prepare("SELECT I.SEQUENCIAL_PRODUTO, NVL(LE.DATA_PRODUCAO, IL.DATA_PRODUCAO),"
                  " LE.DATA_VALIDADE, COUNT(1), SUM(NVL(IL.PESO, 0))"
                  " FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL"
                  " JOIN DURNA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO"
                  " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                  " LEFT JOIN DURNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = IL.ID_LOTE"
                  " WHERE P.SEQUENCIAL_ROMANEIO = :R AND IL.DATA_DEVOLUCAO IS NULL"
                  " GROUP BY I.SEQUENCIAL_PRODUTO, NVL(LE.DATA_PRODUCAO, IL.DATA_PRODUCAO),"
                  " LE.DATA_VALIDADE");
    stmt->Bind("R", args.at(0));
    while (stmt->Step())
        rows.rows.push_back({stmt->Value(0), stmt->Value(1), stmt->Value(2), stmt->Value(3), stmt->Value(4)});
    return rows;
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
    Routine caixas;
    caixas.name = "DURNA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA";
    caixas.kind = RoutineKind::TableFunction;
    caixas.params.push_back({"P_SEQUENCIAL_ROMANEIO", ParamMode::In, false, {}});
    caixas.tableColumns = kRomaneioColunasCaixas;
    caixas.table = RomaneioCaixasExpedidas;
    conn.RegisterRoutine(std::move(caixas));
}

} // namespace hostdb
