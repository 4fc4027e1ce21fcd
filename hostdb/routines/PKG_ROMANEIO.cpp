// The shipping routines the loading list and the shipping summary call: the agents and observations of a
// manifest (DURNA_VEN.PKG_ROMANEIO), the inspection codes a client refuses of a line
// (DURNA_FIN.PKG_CLIENTE.SIF_BLOQUEADO) and the shipment work tables of a period
// (DURNA_VEN.CALCULA_ESTOQUE_EMBARQUE) and the boxes a manifest shipped by production date
// (DURNA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA).
#include <map>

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

// Per product, production and validity date, the boxes of the manifest's orders and their weight: those read
// at the dock, and for what is not read yet the stock boxes CALCULA_ESTOQUE_EMBARQUE set aside for it.
db::driver::TableRows RomaneioCaixasExpedidas(Connection& c, const std::vector<Variant>& args) {
    db::driver::TableRows rows;
    rows.columns = kRomaneioColunasCaixas;
    auto stmt =
        c.Prepare("SELECT SEQUENCIAL_PRODUTO, DATA_PRODUCAO, DATA_VALIDADE, COUNT(1), SUM(PESO) FROM ("
                  " SELECT I.SEQUENCIAL_PRODUTO, NVL(LE.DATA_PRODUCAO, IL.DATA_PRODUCAO) DATA_PRODUCAO,"
                  " LE.DATA_VALIDADE, NVL(IL.PESO, 0) PESO"
                  " FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL"
                  " JOIN DURNA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO"
                  " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                  " LEFT JOIN DURNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = IL.ID_LOTE"
                  " WHERE P.SEQUENCIAL_ROMANEIO = :R AND IL.DATA_DEVOLUCAO IS NULL"
                  " UNION ALL"
                  " SELECT A.SEQUENCIAL_PRODUTO, LE.DATA_PRODUCAO, LE.DATA_VALIDADE, NVL(LE.PESO, 0)"
                  " FROM DURNA_VEN.ESTOQUE_CAIXA_EMBARQUE_TMP A"
                  " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = A.SEQUENCIAL_PEDIDO"
                  " JOIN DURNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = A.ID_LOTE_ENTRADA"
                  " WHERE P.SEQUENCIAL_ROMANEIO = :R)"
                  " GROUP BY SEQUENCIAL_PRODUTO, DATA_PRODUCAO, DATA_VALIDADE");
    stmt->Bind("R", args.at(0));
    while (stmt->Step())
        rows.rows.push_back({stmt->Value(0), stmt->Value(1), stmt->Value(2), stmt->Value(3), stmt->Value(4)});
    return rows;
}

// What each order of the company's manifests of the period still needs of a product, in boxes: the
// ordered units (a weight item's kilograms over the net weight) less the boxes already read for it, for
// items neither cancelled nor expedited of orders neither closed nor cancelled; 0 order or product: all.
const char* const kEstoqueNecessidades =
    "INSERT INTO DURNA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP (SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE)"
    " SELECT P.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, SUM(GREATEST(CEIL(CASE"
    "   WHEN PR.TIPO_UNIDADE_MEDIDA = 'P' THEN DECODE(NVL(PR.PESO_LIQUIDO, 0), 0, 0,"
    "        ROUND(I.QUANTIDADE / PR.PESO_LIQUIDO, 2))"
    "   ELSE NVL(I.QUANTIDADE, 0) END) - (SELECT COUNT(1) FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL"
    "    WHERE IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND IL.DATA_DEVOLUCAO IS NULL), 0))"
    " FROM DURNA_VEN.ITEM_PEDIDO I"
    " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
    " JOIN DURNA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
    " JOIN DURNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    " WHERE R.CODIGO_EMPRESA = :EMPRESA AND TRUNC(R.DATA_ROMANEIO) BETWEEN :INICIO AND :FIM"
    "   AND NVL(P.SITUACAO, 'A') NOT IN ('E', 'C') AND I.ROTULO IS NULL AND NVL(I.EXPEDIDO, 0) <> 1"
    "   AND (:PEDIDO = 0 OR P.SEQUENCIAL_PEDIDO = :PEDIDO)"
    "   AND (:PRODUTO = 0 OR I.SEQUENCIAL_PRODUTO = :PRODUTO)"
    " GROUP BY P.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO";

// The needs in the order the dock loads them: manifest, loading order, order.
const char* const kEstoqueFila =
    "SELECT T.SEQUENCIAL_PEDIDO, T.SEQUENCIAL_PRODUTO, T.QUANTIDADE FROM "
    "DURNA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP T"
    " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = T.SEQUENCIAL_PEDIDO WHERE T.QUANTIDADE > 0"
    " ORDER BY P.SEQUENCIAL_ROMANEIO, NVL(P.ORDEM_CARREGAMENTO, 0), P.SEQUENCIAL_PEDIDO, "
    "T.SEQUENCIAL_PRODUTO";

// The product's boxes in stock, oldest production first: neither given to an order item nor read for one.
const char* const kEstoqueCaixas =
    "SELECT LE.ID_LOTE_ENTRADA FROM DURNA_PCP.LOTE_ENTRADA LE"
    " WHERE LE.SEQUENCIAL_PRODUTO = :PRODUTO AND LE.ID_ITEM_PEDIDO_LOTE IS NULL"
    "   AND NOT EXISTS (SELECT 1 FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL WHERE IL.ID_LOTE = LE.ID_LOTE_ENTRADA)"
    " ORDER BY LE.DATA_PRODUCAO, LE.ID_LOTE_ENTRADA";

// What each order was given of a product, in boxes.
const char* const kEstoqueAlocado =
    "INSERT INTO DURNA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP (SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE)"
    " SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, COUNT(1) FROM DURNA_VEN.ESTOQUE_CAIXA_EMBARQUE_TMP"
    " GROUP BY SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO";

// The boxes given to an order that its client's line refuses: older than the line's production-age limit
// allows today, or of an inspection code the client blocks.
const char* const kEstoqueRestricoes =
    "INSERT INTO DURNA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP (SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE)"
    " SELECT A.SEQUENCIAL_PEDIDO, A.SEQUENCIAL_PRODUTO, COUNT(1)"
    " FROM DURNA_VEN.ESTOQUE_CAIXA_EMBARQUE_TMP A"
    " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = A.SEQUENCIAL_PEDIDO"
    " JOIN DURNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = A.SEQUENCIAL_PRODUTO"
    " JOIN DURNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = A.ID_LOTE_ENTRADA"
    " LEFT JOIN DURNA_VEN.LINHA_CLIENTE LC ON LC.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
    "   AND LC.CODIGO_LINHA = PR.CODIGO_LINHA"
    " WHERE (NVL(LC.LIMITE_DATA_PRODUCAO, 0) > 0"
    "        AND LE.DATA_PRODUCAO < TRUNC(SYSDATE) - LC.LIMITE_DATA_PRODUCAO)"
    "    OR EXISTS (SELECT 1 FROM DURNA_VEN.LINHA_CLIENTE_SIF_BLOQUEADO S"
    "                WHERE S.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND S.CODIGO_LINHA = PR.CODIGO_LINHA"
    "                  AND S.CODIGO_SIF = LE.CODIGO_SIF)"
    " GROUP BY A.SEQUENCIAL_PEDIDO, A.SEQUENCIAL_PRODUTO";

// Fills the shipment work tables of the company's manifests of a period: the needs, the stock boxes given
// to them first in, first out in loading order (a box goes to one order), and the refused ones.
Variant CalculaEstoqueEmbarque(Connection& c, std::vector<Variant>& args) {
    for (const char* tabela :
         {"DURNA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP", "DURNA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP",
          "DURNA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP", "DURNA_VEN.ESTOQUE_CAIXA_EMBARQUE_TMP"})
        c.Execute(std::string("DELETE FROM ") + tabela);
    c.Execute(kEstoqueNecessidades, {{"EMPRESA", args.at(0)},
                                     {"INICIO", args.at(1)},
                                     {"FIM", args.at(2)},
                                     {"PEDIDO", Variant(args.at(3).AsInteger(0))},
                                     {"PRODUTO", Variant(args.at(4).AsInteger(0))}});
    struct Necessidade {
        Variant pedido, produto;
        int64_t caixas;
    };
    std::vector<Necessidade> fila;
    for (auto q = c.Prepare(kEstoqueFila); q->Step();)
        fila.push_back({q->Value(0), q->Value(1), static_cast<int64_t>(q->Value(2).AsFloat(0))});
    std::map<int64_t, std::vector<Variant>> estoque; // per product, its boxes still free, oldest last
    for (const Necessidade& n : fila) {
        const int64_t produto = n.produto.AsInteger(0);
        auto [it, novo] = estoque.try_emplace(produto);
        if (novo) {
            auto caixas = c.Prepare(kEstoqueCaixas);
            caixas->Bind("PRODUTO", n.produto);
            while (caixas->Step())
                it->second.insert(it->second.begin(), caixas->Value(0));
        }
        for (int64_t i = 0; i < n.caixas && !it->second.empty(); ++i) {
            c.Execute(
                "INSERT INTO DURNA_VEN.ESTOQUE_CAIXA_EMBARQUE_TMP (SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                " ID_LOTE_ENTRADA) VALUES (:P, :PR, :L)",
                {{"P", n.pedido}, {"PR", n.produto}, {"L", it->second.back()}});
            it->second.pop_back();
        }
    }
    c.Execute(kEstoqueAlocado);
    c.Execute(kEstoqueRestricoes);
    return Variant();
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
    conn.RegisterRoutine(detail::Procedure(
        "DURNA_VEN.CALCULA_ESTOQUE_EMBARQUE",
        {"P_CODIGO_EMPRESA", "P_DATA_INICIAL", "P_DATA_FINAL", "P_SEQUENCIAL_PEDIDO", "P_SEQUENCIAL_PRODUTO"},
        CalculaEstoqueEmbarque));
    Routine caixas;
    caixas.name = "DURNA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA";
    caixas.kind = RoutineKind::TableFunction;
    caixas.params.push_back({"P_SEQUENCIAL_ROMANEIO", ParamMode::In, false, {}});
    caixas.tableColumns = kRomaneioColunasCaixas;
    caixas.table = RomaneioCaixasExpedidas;
    conn.RegisterRoutine(std::move(caixas));
}

} // namespace hostdb
