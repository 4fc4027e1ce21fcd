/*
 * Builds the SQL that finds shipped boxes, looks for an item to receive them in another order,
 * moves them and records the move. The functions take the side an order lives on and append the
 * link to the names of its tables, sequences and routines, so one text serves both databases; the
 * constants at the end work on the local database only. MoverCaixa is put together from the
 * private helpers, which return fragments that begin with a space so that they can be joined
 * directly. Nothing is executed or kept here: the caller binds the named parameters and runs the
 * text.
 */
#include "edoc/cancel/ExportacaoProdutosExpedidosSQL.h"

namespace ExportacaoProdutosExpedidosSQL {

namespace {

// The link a name of the master database carries.
std::string NaLigacao(Ligacao ligacao) {
    // Goes directly after the object's name and before its alias or its arguments:
    // DURNA_VEN.PEDIDO becomes DURNA_VEN.PEDIDO@MASTER, or stays as it is for the local side.
    return ligacao == Ligacao::Remoto ? "@MASTER" : "";
}

// The quotes are part of the result, since Caixas selects it as a literal that tells the boxes of
// the two databases apart.
std::string TipoLigacao(Ligacao ligacao) {
    return ligacao == Ligacao::Remoto ? "'REMOTO'" : "'LOCAL'";
}

// The columns of a box row that travel with it from one database to the other.
constexpr const char* kColunasCopiadas = "ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, "
                                         "QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM, DISTRIBUIDO, "
                                         "ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA, CODIGO_ALMOXARIFADO";

// Replication mode on (or off) at every database the move touches.
std::string ModoReplicacao(const char* rotina, bool local, bool remoto) {
    // With local false and remoto true, ENABLE_REPLICATION_MODE gives "
    // DURNA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;". With both false the result is empty and adds
    // nothing to the block.
    std::string s;
    if (local)
        s += std::string(" DURNA.PKG_RPL.") + rotina + ";";
    if (remoto)
        s += std::string(" DURNA.PKG_RPL.") + rotina + "@MASTER;";
    return s;
}

// A box copied to the other database under that database's sequence, then deleted where it was.
std::string CopiaCaixa(Ligacao origem, Ligacao destino) {
    // Nine columns are listed ahead of the copied ones and nine values stand ahead of them in the
    // SELECT; a change to one list needs the same change in the other. Five of the values are
    // NULL, so the copy does not keep the old row's current account, return, reception or outgoing
    // item. The DELETE has to come second because the INSERT reads the row it removes.
    return " INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE" + NaLigacao(destino) +
           " (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_CONTA_CORRENTE, DATA_DEVOLUCAO,"
           " ID_ITEM_RECEPCAO_PRODUTO, ID_ITEM_SAIDA_PRODUTO, CONTA_CORRENTE_CANCELADA, LIBERADO,"
           " USUARIO_CRIACAO, " +
           kColunasCopiadas + ") SELECT DURNA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL" + NaLigacao(destino) +
           ", :seq_item_pedido_destino, NULL, NULL, NULL, NULL, NULL, 1, USER, " + kColunasCopiadas +
           " FROM DURNA_VEN.ITEM_PEDIDO_LOTE" + NaLigacao(origem) +
           " WHERE ID_ITEM_PEDIDO_LOTE = :id_item_pedido_lote;"
           " DELETE FROM DURNA_VEN.ITEM_PEDIDO_LOTE" +
           NaLigacao(origem) + " WHERE ID_ITEM_PEDIDO_LOTE = :id_item_pedido_lote;";
}

} // namespace

// The outer join keeps an order whose customer is not found; its RAZAO_SOCIAL is then null.
std::string Pedido(Ligacao l) {
    return "SELECT P.SEQUENCIAL_PEDIDO, P.SITUACAO, C.RAZAO_SOCIAL FROM DURNA_VEN.PEDIDO" + NaLigacao(l) +
           " P LEFT JOIN DURNA_FIN.CLIENTE" + NaLigacao(l) +
           " C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido";
}

// Sorted by item id, so when several items match, the first row is the one with the lowest id.
std::string ItemPedido(Ligacao l) {
    return "SELECT I.SEQUENCIAL_ITEM_PEDIDO, PR.DESCRICAO_FATURAMENTO DESCRICAO FROM DURNA_VEN.ITEM_PEDIDO" +
           NaLigacao(l) + " I, DURNA_VEN.PRODUTO" + NaLigacao(l) +
           " PR WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido AND PR.SEQUENCIAL_PRODUTO = "
           "I.SEQUENCIAL_PRODUTO"
           " AND (:codigo_produto = '0' OR PR.CODIGO_PRODUTO = :codigo_produto)"
           " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
}

std::string Caixas(Ligacao l) {
    const std::string a = NaLigacao(l);
    // PI is the product ordered and PE the product shipped, which is the box's own or, when the
    // box has none, the item's. For an item of product 10, a box of product 12 gives
    // PRODUTO_PEDIDO 10 and PRODUTO_EXPEDIDO 12; a box without a product gives 10 in both. The
    // :codigo_produto filter looks at the ordered product. CODIGO_SIF is the greater of the two
    // maxima found for the box number, and NULLIF turns 0 into null when neither table has one.
    return "SELECT " + TipoLigacao(l) +
           " TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,"
           " L.SEQUENCIAL_PRODUTO,"
           " SUBSTR(LPAD(PE.CODIGO_PRODUTO, 8, '0') || ' - ' || PE.DESCRICAO_FATURAMENTO, 1, 250) PRODUTO,"
           " L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO,"
           " NVL(L.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PRODUTO) PRODUTO_EXPEDIDO,"
           " (SELECT NULLIF(GREATEST(NVL(MAX(T.NUMERO_SIF), 0), NVL(MAX(E.NUMERO_SIF), 0)), 0)"
           " FROM DURNA_PCP.LOTE_ENTRADA" +
           a + " E LEFT JOIN DURNA_PCP.ITEM_TABELA_PCP" + a +
           " T ON T.ID_ITEM_TABELA_PCP = E.ID_ITEM_TABELA_PCP"
           " WHERE E.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF"
           " FROM DURNA_VEN.ITEM_PEDIDO_LOTE" +
           a + " L, DURNA_VEN.ITEM_PEDIDO" + a + " I, DURNA_VEN.PRODUTO" + a + " PI, DURNA_VEN.PRODUTO" + a +
           " PE"
           " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = "
           ":sequencial_pedido"
           " AND PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
           " AND PE.SEQUENCIAL_PRODUTO = NVL(L.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PRODUTO)"
           " AND (:codigo_produto = '0' OR PI.CODIGO_PRODUTO = :codigo_produto)"
           " ORDER BY L.NUMERO_CAIXA, L.ID_ITEM_PEDIDO_LOTE";
}

// Three SELECTs, for the product itself, one composition level and two levels. If the item's
// product 10 contains 8 and 8 contains 7, a box of product 7 is found by the third; a deeper level
// is not searched. UNION drops an item found by more than one road, and the final ORDER BY sorts
// the whole result.
std::string Q_Item_Pedido_Destino(Ligacao l) {
    const std::string a = NaLigacao(l);
    const std::string item = "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM DURNA_VEN.ITEM_PEDIDO" + a + " I";
    // Shared by the three SELECTs so that they search the same items; a :sequencial_item_pedido of
    // 0 switches the item condition off.
    const std::string doPedido = " I.SEQUENCIAL_PEDIDO = :sequencial_pedido"
                                 " AND (:sequencial_item_pedido = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = "
                                 ":sequencial_item_pedido)";
    return item + " WHERE" + doPedido + " AND I.SEQUENCIAL_PRODUTO = :sequencial_produto_expedido UNION " +
           item + ", DURNA_VEN.COMPOSICAO" + a + " C WHERE" + doPedido +
           " AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
           " AND C.SEQUENCIAL_PRODUTO_FILHO = :sequencial_produto_expedido UNION " +
           item + ", DURNA_VEN.COMPOSICAO" + a + " C1, DURNA_VEN.COMPOSICAO" + a + " C2 WHERE" + doPedido +
           " AND C1.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
           " AND C2.SEQUENCIAL_PRODUTO = C1.SEQUENCIAL_PRODUTO_FILHO"
           " AND C2.SEQUENCIAL_PRODUTO_FILHO = :sequencial_produto_expedido ORDER BY 1";
}

// Gives one row per item, so a product on two items appears twice. The link stands between the
// function's name and its arguments, which makes the function run in the database that holds the
// order.
std::string Q_Verifica_Composto(Ligacao l) {
    return "SELECT PR.SEQUENCIAL_PRODUTO, NVL(PR.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO,"
           " DURNA_MAT.COMPOSICAO_VIRTUAL" +
           NaLigacao(l) + "(PR.CODIGO_MATERIAL) COMPOSICAO_VIRTUAL FROM DURNA_VEN.ITEM_PEDIDO" +
           NaLigacao(l) + " I, DURNA_VEN.PRODUTO" + NaLigacao(l) +
           " PR WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido AND PR.SEQUENCIAL_PRODUTO = "
           "I.SEQUENCIAL_PRODUTO"
           " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
}

// EXISTS returns an item once however many group rows match, whether its product is a member of
// the group or the product being replaced.
std::string Q_Verifica_Similar(Ligacao l) {
    return "SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM DURNA_VEN.ITEM_PEDIDO" + NaLigacao(l) +
           " I WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido"
           " AND EXISTS (SELECT 1 FROM DURNA_VEN.GRUPO_PRODUTO" +
           NaLigacao(l) +
           " G WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = "
           "I.SEQUENCIAL_PRODUTO)";
}

// Without DISTINCT, a product on two items is listed twice, unlike in ProdutosDoPedido.
std::string PesquisaItens(Ligacao l) {
    return "SELECT PR.CODIGO_PRODUTO \"Produto\", PR.DESCRICAO_FATURAMENTO \"Descrição\""
           " FROM DURNA_VEN.ITEM_PEDIDO" +
           NaLigacao(l) + " I, DURNA_VEN.PRODUTO" + NaLigacao(l) +
           " PR WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido AND PR.SEQUENCIAL_PRODUTO = "
           "I.SEQUENCIAL_PRODUTO";
}

// A count without grouping always returns one row, so an order with no boxes gives 0 and not an
// empty result.
std::string CaixasDoPedido(Ligacao l) {
    return "SELECT COUNT(1) QTD FROM DURNA_VEN.ITEM_PEDIDO" + NaLigacao(l) +
           " I, DURNA_VEN.ITEM_PEDIDO_LOTE" + NaLigacao(l) +
           " L WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido AND L.SEQUENCIAL_ITEM_PEDIDO = "
           "I.SEQUENCIAL_ITEM_PEDIDO";
}

// Distinct and sorted, so the number of items per product and their order in the sales order do
// not affect the result.
std::string ProdutosDoPedido(Ligacao l) {
    return "SELECT DISTINCT PR.CODIGO_PRODUTO FROM DURNA_VEN.ITEM_PEDIDO" + NaLigacao(l) +
           " I, DURNA_VEN.PRODUTO" + NaLigacao(l) +
           " PR WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido AND PR.SEQUENCIAL_PRODUTO = "
           "I.SEQUENCIAL_PRODUTO ORDER BY 1";
}

std::string MoverCaixa(Ligacao origem, Ligacao destino) {
    // Within one database the row is only pointed at another item and keeps its id, which the
    // package call after it uses. From Local to Local both replication flags are false, so the
    // block is just BEGIN, the UPDATE, the call and END; on the master side the mode is switched
    // on and off around them and an exception section is added.
    if (origem == destino)
        return "BEGIN" + ModoReplicacao("ENABLE_REPLICATION_MODE", false, origem == Ligacao::Remoto) +
               " UPDATE DURNA_VEN.ITEM_PEDIDO_LOTE" + NaLigacao(origem) +
               " SET SEQUENCIAL_ITEM_PEDIDO = :seq_item_pedido_destino"
               " WHERE ID_ITEM_PEDIDO_LOTE = :id_item_pedido_lote;"
               " DURNA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO" +
               NaLigacao(origem) + "(:id_item_pedido_lote);" +
               ModoReplicacao("DISABLE_REPLICATION_MODE", false, origem == Ligacao::Remoto) +
               (origem == Ligacao::Remoto
                    ? " EXCEPTION WHEN OTHERS THEN" +
                          ModoReplicacao("DISABLE_REPLICATION_MODE", false, true) + " RAISE;"
                    : std::string()) +
               " END;";
    // Between databases the box is copied and deleted, so it has a new id afterwards and
    // :id_item_pedido_lote no longer finds it. The handler switches replication mode off on both
    // sides before raising the error again; otherwise a failed move would leave it on. The block
    // itself holds no COMMIT, so ending the transaction is up to the caller.
    return "BEGIN" + ModoReplicacao("ENABLE_REPLICATION_MODE", true, true) + CopiaCaixa(origem, destino) +
           ModoReplicacao("DISABLE_REPLICATION_MODE", true, true) + " EXCEPTION WHEN OTHERS THEN" +
           ModoReplicacao("DISABLE_REPLICATION_MODE", true, true) + " RAISE; END;";
}

// The flag is set before the package call, so the recomputation already sees it. With `expedido`
// false, EXPEDIDO is left as it is, not set back to 0.
std::string AtualizaItemPedido(Ligacao l, bool expedido) {
    return std::string("BEGIN") +
           (expedido ? " UPDATE DURNA_VEN.ITEM_PEDIDO" + NaLigacao(l) +
                           " SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido;"
                     : std::string()) +
           " DURNA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO" + NaLigacao(l) +
           "(:sequencial_item_pedido); END;";
}

// The join is an inner one: an order without a category returns no row, not a row with
// GERA_CONSISTENCIA_ENTRADA 0.
const char* const CategoriaPedido =
    "SELECT NVL(C.GERA_CONSISTENCIA_ENTRADA, 0) GERA_CONSISTENCIA_ENTRADA, C.SEQUENCIAL_CATEGORIA_PEDIDO,"
    " P.SEQUENCIAL_PEDIDO, C.DESCRICAO FROM DURNA_VEN.PEDIDO P, DURNA_VEN.CATEGORIA_PEDIDO C"
    " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido"
    " AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO";

// Both conditions are needed, since the box number alone would also reach the rows of the same box
// in other orders.
const char* const ExcluiConsistencia = "DELETE FROM DURNA_VEN.CONSISTENCIA_ITEM_RECEPCAO"
                                       " WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido"
                                       " AND NUMERO_CAIXA = :numero_caixa";

// Returns the box's whole history with the highest id first; only the first row is the latest one.
const char* const UltimoControleEtiqueta =
    "SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO"
    " FROM DURNA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :numero_caixa"
    " ORDER BY ID_CONTROLE_ETIQUETA DESC";

const char* const ExcluiControleEtiqueta =
    "DELETE FROM DURNA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :id_controle_etiqueta";

// The id comes from the sequence that UltimoControleEtiqueta relies on to find the newest row. The
// date is supplied by the caller, while the user is that of the database session.
const char* const InsereControleEtiqueta =
    "INSERT INTO DURNA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,"
    " SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)"
    " VALUES (DURNA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :numero_caixa, :sequencial_pedido_origem,"
    " :sequencial_pedido_destino, :data_transferencia, USER)";

const char* const PesquisaPedidosOrigemFaturados =
    "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.NUMERO_PEDIDO \"Nr. Pedido\", P.DATA_EMISSAO \"Data Emissão\","
    " C.RAZAO_SOCIAL \"Cliente\" FROM DURNA_VEN.PEDIDO P"
    " LEFT JOIN DURNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE";

// A null situation is read as 'A'. Without the NVL, comparing null with 'F' would not be true and
// those orders would be missing from the search.
const char* const PesquisaPedidosOrigem =
    "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.NUMERO_PEDIDO \"Nr. Pedido\", P.DATA_EMISSAO \"Data Emissão\","
    " C.RAZAO_SOCIAL \"Cliente\" FROM DURNA_VEN.PEDIDO P"
    " LEFT JOIN DURNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE WHERE NVL(P.SITUACAO, 'A') <> 'F'";

// Has no NUMERO_PEDIDO column, unlike the two origin searches, so the date is the second column
// here and the third there.
const char* const PesquisaPedidosDestino =
    "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\""
    " FROM DURNA_VEN.PEDIDO P LEFT JOIN DURNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
    " WHERE NVL(P.SITUACAO, 'A') <> 'F'";

} // namespace ExportacaoProdutosExpedidosSQL
