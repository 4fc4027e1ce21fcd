/*
 * Builds the Oracle statements that find a reclassified document and its origin and destination
 * items. Each kind has one FROM/WHERE fragment that both public functions use, so header and items
 * range over the same joined rows. A fragment ends with its own test of :tipo and a trailing
 * space, so that a select list can go before it and further conditions or a GROUP BY after it. The
 * id is never written into the text; it stays a bound parameter. The column aliases become the
 * JSON member names, so renaming one changes the posted document.
 */
#include "integrations/webhooks/ReclassificacaoSQL.h"

namespace ReclassificacaoSQL {

namespace {

// The reception items of the note whose product is in a composition (as parent or child) whose parent's
// material is among the note's items.
constexpr const char* kRecepcaoNota =
    "FROM DURNA_MAT.NOTA_ENTRADA NE "
    "JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR "
    "JOIN DURNA_VEN.RECEPCAO_PRODUTO RP ON RP.NUMERO_NOTA = NE.NOTA_ENTRADA AND RP.SERIE_NOTA = NE.SERIE "
    "AND RP.ID_ENTIDADE = F.ID_ENTIDADE "
    "JOIN DURNA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO "
    "JOIN DURNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IRP.SEQUENCIAL_PRODUTO "
    "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao AND :tipo = 'NF' ";

// The highest material of the parents of the compositions of product P whose material the note holds.
constexpr const char* kOrigemNota =
    "(SELECT MAX(PP.CODIGO_MATERIAL) FROM DURNA_VEN.COMPOSICAO C "
    "JOIN DURNA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO "
    "WHERE (C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO OR C.SEQUENCIAL_PRODUTO_FILHO = "
    "P.SEQUENCIAL_PRODUTO) "
    "AND PP.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL FROM DURNA_MAT.ITEM_ENTRADA IE "
    "WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA))";

// The manifest's order items whose entry movement's product has a material with an EFD item type, with
// their lots.
constexpr const char* kLotesRomaneio =
    "FROM DURNA_VEN.PEDIDO PE "
    "JOIN DURNA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO "
    "JOIN DURNA_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQ_CONTA_CORRENTE_ENTRADA = "
    "IP.SEQ_CONTA_CORRENTE_ENTRADA "
    "JOIN DURNA_VEN.PRODUTO PD ON PD.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO "
    "JOIN DURNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL "
    "JOIN DURNA_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD "
    "JOIN DURNA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
    "JOIN DURNA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO "
    "WHERE PE.SEQUENCIAL_ROMANEIO = :id_reclassificacao AND :tipo = 'FAT' ";

// The closed planning table's production orders whose product's material has an EFD item type, with the
// table items whose product has an entry lot of the table.
constexpr const char* kLotesTabela =
    "FROM DURNA_PCP.TABELA_PCP T "
    "JOIN DURNA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "JOIN DURNA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO "
    "JOIN DURNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PO.CODIGO_MATERIAL "
    "JOIN DURNA_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD "
    "JOIN DURNA_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "JOIN DURNA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO "
    "JOIN DURNA_PCP.LOTE_ENTRADA LE ON LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO "
    "AND LE.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "WHERE T.ID_TABELA_PCP = :id_reclassificacao AND T.OPERACAO = 'C' AND :tipo = 'OP' ";

// The planning table's production orders with a deboning weighing of a product with a composition, whose
// child left stock for the table by a reclassification movement of that weighing.
constexpr const char* kDesossaTabela =
    "FROM DURNA_PCP.TABELA_PCP T "
    "JOIN DURNA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "JOIN DURNA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO "
    "JOIN DURNA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO "
    "JOIN DURNA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = PO.SEQUENCIAL_PRODUTO "
    "JOIN DURNA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO "
    "JOIN DURNA_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_PRODUTO = PF.SEQUENCIAL_PRODUTO "
    "AND CC.DOCUMENTO = T.ID_TABELA_PCP AND CC.OPERACAO = 'S' AND CC.QUANTIDADE > 0 AND CC.QUANTIDADE2 > 0 "
    "AND CC.ID_PESAGEM_DESOSSA = PD.ID_PESAGEM_DESOSSA "
    "JOIN DURNA_MAT.TIPO_MOVIMENTACAO TM ON TM.CODIGO_TIPO_MOVIMENTACAO = CC.CODIGO_TIPO_MOVIMENTACAO "
    "AND TM.CLASSIFICACAO = 'R' "
    "WHERE T.ID_TABELA_PCP = :id_reclassificacao AND :tipo = 'EP' ";

// The items' common columns over a subquery X of origin, destination, storage, quantity and weight.
std::string itensAgrupados(const std::string& linhas) {
    // The outer WHERE drops rows whose origin equals the destination, and also rows where either
    // is NULL, because a comparison with NULL is not true. The rest is summed per origin,
    // destination and storage: two rows of one pair and storage, with quantity 1 each and weights
    // 10 and 15, become one row of quantity 2 and weight 25. Cabecalho has no such test, so a
    // document can have a header and still give no items.
    return "SELECT X.CODIGO_PRODUTO_ORIGEM, X.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_ORIGEM, "
           "' ' ID_ENDERECO_ORIGEM, X.CODIGO_PRODUTO_DESTINO, X.CODIGO_ALMOXARIFADO "
           "CODIGO_ALMOXARIFADO_DESTINO, "
           "' ' ID_ENDERECO_DESTINO, SUM(X.QUANTIDADE) QUANTIDADE, SUM(X.PESO) PESO FROM (" +
           linhas +
           ") X WHERE X.CODIGO_PRODUTO_ORIGEM <> X.CODIGO_PRODUTO_DESTINO "
           "GROUP BY X.CODIGO_PRODUTO_ORIGEM, X.CODIGO_PRODUTO_DESTINO, X.CODIGO_ALMOXARIFADO "
           "ORDER BY X.CODIGO_PRODUTO_ORIGEM, X.CODIGO_PRODUTO_DESTINO";
}

} // namespace

// ORDER BY 2, 3 counts places in the select list, so a column added before DATA or DOCUMENTO would
// change the sorting. Post_Reclassificacao sends only the first row, which makes this order decide
// the header.
std::string Cabecalho(const std::string& tipo) {
    // EXISTS keeps the result at one row per note, however many reception items match. The
    // fragment declares its own NE inside the subquery and filters it by the same id; kOrigemNota
    // refers to that NE and to P, so it works only beside kRecepcaoNota. Note 57 gives the
    // document "NE57".
    if (tipo == "NF")
        return std::string(
                   "SELECT NE.CODIGO_EMPRESA, NE.DATA_ENTRADA DATA, 'NE' || NE.SEQUENCIAL_NOTA_ENTRADA "
                   "DOCUMENTO FROM DURNA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = "
                   ":id_reclassificacao AND :tipo = 'NF' AND EXISTS (SELECT 1 ") +
               kRecepcaoNota + "AND " + kOrigemNota + " IS NOT NULL) ORDER BY 2, 3";
    // The joins yield a row per lot; the grouping brings them back to one per order. A manifest
    // with three orders therefore gives three rows with the same "ROM" document, earliest emission
    // date first.
    if (tipo == "FAT")
        return std::string("SELECT PE.CODIGO_EMPRESA, PE.DATA_EMISSAO DATA, 'ROM' || PE.SEQUENCIAL_ROMANEIO "
                           "DOCUMENTO ") +
               kLotesRomaneio +
               "GROUP BY PE.SEQUENCIAL_PEDIDO, PE.CODIGO_EMPRESA, PE.DATA_EMISSAO, "
               "PE.SEQUENCIAL_ROMANEIO ORDER BY 2, 3";
    // The kind is joined into the literal only after this test has limited it to two values: table
    // 57 becomes "OP57" or "EP57". The grouping folds the joined rows into one per table.
    if (tipo == "OP" || tipo == "EP")
        return std::string("SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, '") + tipo +
               "' || T.ID_TABELA_PCP DOCUMENTO " + (tipo == "OP" ? kLotesTabela : kDesossaTabela) +
               "GROUP BY T.ID_TABELA_PCP, T.CODIGO_EMPRESA, T.DATA_CRIACAO ORDER BY 2, 3";
    // The comparisons are case-sensitive, so "nf" ends here too. Post_Reclassificacao takes the
    // empty text as nothing to send.
    return "";
}

// Each branch must supply the five column names that itensAgrupados reads from X; their order is
// free, since the outer query takes them by name.
std::string Itens(const std::string& tipo) {
    // A product in no matching composition has a NULL origin here and falls out in the outer
    // WHERE. The quantity cases are tried in order: with ROMANEIO_COMPOSICAO 1 and compositions of
    // 2 and 3 it is 5, whatever was received; otherwise a zero or NULL
    // APURACAO_QUANTIDADE_EXPEDIDA gives 1; otherwise the received quantity counts, 12 as 12, but
    // zero or NULL as 1.
    if (tipo == "NF")
        return itensAgrupados(
            std::string("SELECT TO_CHAR(") + kOrigemNota +
            ") CODIGO_PRODUTO_ORIGEM, TO_CHAR(P.CODIGO_MATERIAL) CODIGO_PRODUTO_DESTINO, "
            "IRP.CODIGO_ALMOXARIFADO, "
            "IRP.PESO, CASE WHEN P.ROMANEIO_COMPOSICAO = 1 THEN (SELECT SUM(C2.QUANTIDADE) FROM "
            "DURNA_VEN.COMPOSICAO C2 WHERE C2.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) "
            "WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1 WHEN NVL(IRP.QUANTIDADE, 0) = 0 THEN 1 "
            "ELSE IRP.QUANTIDADE END QUANTIDADE " +
            kRecepcaoNota);
    // The lot's product is the origin and the product of the entry movement the destination. Each
    // row counts 1, so four lots of one pair in one storage add up to quantity 4.
    if (tipo == "FAT")
        return itensAgrupados(
            std::string("SELECT PO.CODIGO_PRODUTO CODIGO_PRODUTO_ORIGEM, PD.CODIGO_PRODUTO "
                        "CODIGO_PRODUTO_DESTINO, L.CODIGO_ALMOXARIFADO, L.PESO, 1 QUANTIDADE ") +
            kLotesRomaneio);
    // Here the ordered product is the origin and the table item's product the destination; storage
    // and weight come from the entry lot.
    if (tipo == "OP")
        return itensAgrupados(
            std::string("SELECT PO.CODIGO_PRODUTO CODIGO_PRODUTO_ORIGEM, PI.CODIGO_PRODUTO "
                        "CODIGO_PRODUTO_DESTINO, LE.CODIGO_ALMOXARIFADO, LE.PESO, 1 QUANTIDADE ") +
            kLotesTabela);
    // PD is the deboning weighing in this fragment, not a product as in kLotesRomaneio. Weight
    // comes from it and storage from the ordered product; the stock movement only decides which
    // rows qualify.
    if (tipo == "EP")
        return itensAgrupados(std::string("SELECT TO_CHAR(PF.CODIGO_MATERIAL) CODIGO_PRODUTO_ORIGEM, "
                                          "TO_CHAR(PO.CODIGO_PRODUTO) CODIGO_PRODUTO_DESTINO, "
                                          "PO.CODIGO_ALMOXARIFADO, PD.PESO, 1 QUANTIDADE ") +
                              kDesossaTabela);
    // A new kind needs a branch in both functions: the caller tests only the header's text for
    // emptiness before it opens this one.
    return "";
}

} // namespace ReclassificacaoSQL
