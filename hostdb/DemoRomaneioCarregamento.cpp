/*
 * Extends an existing loading manifest and adds a second one, with the products, client limits and
 * boxes they need. It writes nothing when the first manifest is absent. Products, lines and client
 * rules come first; then the first manifest's orders get a loading sequence and items, and the
 * second manifest gets two new orders, one of them already shipped. The box rows, the lots and the
 * shipped totals describe the same goods in separate tables, so their numbers have to be changed
 * together.
 */
#include "hostdb/DemoRomaneioCarregamento.h"

#include "hostdb/DemoEdocListas.h"
#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// A product row in compact form; linha refers to one of the two product lines inserted by the
// fill, and a null embalagem means no packaging is recorded.
struct RomaneioProduto {
    int sequencial;
    const char* codigo;
    const char* descricao;
    const char* tipoUnidade; // "U" unit, "P" weight
    const char* especie;     // "PC" pieces, else boxes
    double pesoLiquido;
    int linha;
    const char* embalagem;
};

constexpr RomaneioProduto kRomaneioProdutos[] = {
    {63001, "63001", "PICANHA BOVINA RESFRIADA CX 20KG", "U", "CX", 20, 63001, "CAIXA PAPELAO"},
    {63002, "63002", "COSTELA BOVINA CONGELADA", "P", "CX", 18, 63001, "CAIXA PAPELAO"},
    {63003, "63003", "FIGADO BOVINO CONGELADO PECA", "U", "PC", 1.5, 63002, nullptr},
};

// Other fills number their items by hand, so the next free number is taken rather than the sequence's.
void RomaneioItem(Connection& c, const Variant& pedido, int produto, double quantidade, const char* modo) {
    // The aggregate returns one row even from an empty table, so the first item gets number 1.
    // Items start as not shipped, with EXPEDIDO 0.
    c.Execute(
        "INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
        " QUANTIDADE, MODO_EMBARQUE, EXPEDIDO) SELECT NVL(MAX(SEQUENCIAL_ITEM_PEDIDO), 0) + 1, :P, :PR, :Q, "
        ":M, 0"
        " FROM DURNA_VEN.ITEM_PEDIDO",
        {{"P", pedido}, {"PR", produto}, {"Q", quantidade}, {"M", modo}});
}

} // namespace

// Run this after the fill that creates the first manifest and its orders, since they are updated
// here and not created.
void FillDemoRomaneioCarregamento(Connection& c) {
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                          {{"R", kRomaneioDemo}}))
        return;
    demo::InsereLinha(c, "DURNA_VEN.LINHA",
                      {{"CODIGO_LINHA", 63001},
                       {"DESCRICAO", "BOVINOS RESFRIADOS"},
                       {"LOCAL_EMBARQUE", 1},
                       {"HABILITA_PEPS", 0}});
    demo::InsereLinha(c, "DURNA_VEN.LINHA",
                      {{"CODIGO_LINHA", 63002}, {"DESCRICAO", "MIUDOS"}, {"HABILITA_PEPS", 0}});
    demo::InsereLinha(c, "DURNA_VEN.TIPO_CONSERVACAO",
                      {{"ID_TIPO_CONSERVACAO", 63500}, {"DESCRICAO", "RESFRIADO"}});
    // Both product lines and the conservation type are already in place here, because the product
    // rows refer to them.
    for (const RomaneioProduto& p : kRomaneioProdutos) {
        std::map<std::string, Variant> linha{{"SEQUENCIAL_PRODUTO", p.sequencial},
                                             {"CODIGO_PRODUTO", p.codigo},
                                             {"DESCRICAO", p.descricao},
                                             {"DESCRICAO_FATURAMENTO", p.descricao},
                                             {"TIPO_UNIDADE_MEDIDA", p.tipoUnidade},
                                             {"ESPECIE_VOLUME", p.especie},
                                             {"PESO_LIQUIDO", p.pesoLiquido},
                                             {"CODIGO_LINHA", p.linha}};
        // The column is left out of the row when there is no packaging, so a null pointer never
        // reaches the Variant.
        if (p.embalagem)
            linha["TIPO_EMBALAGEM"] = p.embalagem;
        if (p.sequencial == 63001)
            linha["ID_TIPO_CONSERVACAO"] = 63500;
        demo::InsereLinha(c, "DURNA_VEN.PRODUTO", linha);
    }
    // Client 1 takes the chilled line up to 30 days old and refuses two inspection codes.
    demo::InsereLinha(c, "DURNA_VEN.LINHA_CLIENTE",
                      {{"CODIGO_CLIENTE", 1}, {"CODIGO_LINHA", 63001}, {"LIMITE_DATA_PRODUCAO", 30}});
    // Code 1234 rules out one group of the stock below. Code 4507 belongs to the boxes shipped
    // further down, which go to client 2 and so do not conflict with this refusal.
    for (const char* sif : {"1234", "4507"})
        demo::InsereLinha(c, "DURNA_VEN.LINHA_CLIENTE_SIF_BLOQUEADO",
                          {{"CODIGO_CLIENTE", 1}, {"CODIGO_LINHA", 63001}, {"CODIGO_SIF", sif}});
    demo::InsereLinha(c, "DURNA_FIN.REPRESENTANTE",
                      {{"CODIGO_REPRESENTANTE", 63001},
                       {"RAZAO_SOCIAL", "Norte Carnes Representações"},
                       {"NOME_FANTASIA", "Norte Carnes"},
                       {"CIDADE", "Cuiabá"},
                       {"UF", "MT"}});

    // The demo manifest: its orders load in turn, each with boxes, a weight item and pieces.
    c.Execute("UPDATE DURNA_VEN.ROMANEIO SET UF_PLACA = 'MT', OBSERVACOES = 'Carga refrigerada'"
              " WHERE SEQUENCIAL_ROMANEIO = :R",
              {{"R", kRomaneioDemo}});
    // The order numbers are read to the end before the loop below updates the same table; the
    // sorting makes the loading sequence repeatable.
    auto pedidos = c.Prepare("SELECT SEQUENCIAL_PEDIDO FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"
                             " ORDER BY SEQUENCIAL_PEDIDO");
    pedidos->Bind("R", kRomaneioDemo);
    std::vector<Variant> demo;
    while (pedidos->Step())
        demo.push_back(pedidos->Value(0));
    int ordem = 0;
    for (const Variant& p : demo) {
        ++ordem;
        // Odd positions go to client 1 and even ones to client 2, so the age limit and the refused
        // codes apply to every other order.
        c.Execute("UPDATE DURNA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O, CODIGO_CLIENTE = :C"
                  " WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"O", ordem}, {"C", ordem % 2 == 1 ? 1 : 2}, {"P", p}});
        // Boxes and weight grow with the position while the pieces stay at 4: the first order gets
        // 10 boxes and 180 of weight, the second 20 and 360.
        RomaneioItem(c, p, 63001, 10 * ordem, "L");
        RomaneioItem(c, p, 63002, 180.0 * ordem, "B");
        RomaneioItem(c, p, 63003, 4, "L");
    }

    // The second manifest: two orders of two agents; the first is expedited box by box.
    demo::InsereLinha(c, "DURNA_VEN.ROMANEIO",
                      {{"SEQUENCIAL_ROMANEIO", kRomaneioExpedicaoDemo},
                       {"CODIGO_EMPRESA", 1},
                       {"DATA_ROMANEIO", Variant::DateTime(46091)}, // 10/03/2026
                       {"PLACA_VEICULO", "EXP6A30"},
                       {"UF_PLACA", "PR"},
                       {"OBSERVACOES", "Conferir lacres na saída"}});
    // New orders are numbered from the highest existing one, so with 500 in the table they become
    // 501 and 502. It is read once, before the inserts, and the items below rely on the same base.
    const int64_t base =
        detail::FirstValue(c, "SELECT NVL(MAX(SEQUENCIAL_PEDIDO), 0) FROM DURNA_VEN.PEDIDO").AsInteger(0);
    // Representative 63001 was inserted above; representative 7 is not created here.
    const struct {
        int64_t pedido;
        int ordem, cliente, representante;
    } novos[] = {{base + 1, 1, 2, 7}, {base + 2, 2, 1, 63001}};
    for (const auto& n : novos)
        demo::InsereLinha(c, "DURNA_VEN.PEDIDO",
                          {{"SEQUENCIAL_PEDIDO", n.pedido},
                           {"NUMERO_PEDIDO", n.pedido},
                           {"CODIGO_EMPRESA", 1},
                           {"SEQUENCIAL_ROMANEIO", kRomaneioExpedicaoDemo},
                           {"ORDEM_CARREGAMENTO", n.ordem},
                           {"CODIGO_CLIENTE", n.cliente},
                           {"CODIGO_REPRESENTANTE", n.representante},
                           {"SITUACAO", "A"},
                           {"OBSERVACAO", n.ordem == 1 ? "Descarga no dock 3" : ""}});
    // This must remain the only item of the first order, because its number is looked up below by
    // order alone and without sorting.
    RomaneioItem(c, base + 1, 63001, 6, "L");
    RomaneioItem(c, base + 2, 63003, 12, "L");
    RomaneioItem(c, base + 2, 63002, 90, "B");
    // The first order's boxes went out: the item counts what its boxes hold.
    const Variant item = detail::FirstValue(
        c, "SELECT SEQUENCIAL_ITEM_PEDIDO FROM DURNA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", base + 1}});
    // Six boxes match the item's quantity of 6. Box number and lot id are built as in the entry
    // lots below, 630010001 with lot 63501 up to 630010006 with lot 63506, and that is what joins
    // the two tables. The row id is read again on each pass because every insert raises the
    // maximum.
    for (int caixa = 1; caixa <= 6; ++caixa)
        demo::InsereLinha(
            c, "DURNA_VEN.ITEM_PEDIDO_LOTE",
            {{"ID_ITEM_PEDIDO_LOTE", detail::FirstValue(c, "SELECT NVL(MAX(ID_ITEM_PEDIDO_LOTE), 0) + 1"
                                                           " FROM DURNA_VEN.ITEM_PEDIDO_LOTE")},
             {"SEQUENCIAL_ITEM_PEDIDO", item},
             {"SEQUENCIAL_PRODUTO", 63001},
             {"NUMERO_CAIXA", "63001" + demo::Zeros(caixa, 4)},
             {"ID_LOTE", 63500 + caixa},
             {"QUANTIDADE", 1},
             {"PESO", 20.25}});
    // Its boxes came from two slaughter days: four produced on 02/03/2026, two on 03/03/2026.
    for (int caixa = 1; caixa <= 6; ++caixa) {
        // Dates are day serials, 46083 being 02/03/2026. Each group was slaughtered the day before
        // production and expires 90 days after it: 46083 + 90 = 46173.
        const bool primeiro = caixa <= 4;
        demo::InsereLinha(c, "DURNA_PCP.LOTE_ENTRADA",
                          {{"ID_LOTE_ENTRADA", 63500 + caixa},
                           {"NUMERO_CAIXA", "63001" + demo::Zeros(caixa, 4)},
                           {"SEQUENCIAL_PRODUTO", 63001},
                           {"DATA_PRODUCAO", Variant::DateTime(primeiro ? 46083 : 46084)},
                           {"DATA_ABATE", Variant::DateTime(primeiro ? 46082 : 46083)},
                           {"DATA_VALIDADE", Variant::DateTime(primeiro ? 46173 : 46174)},
                           {"ID_ORDEM_PRODUCAO", primeiro ? 63501 : 63502},
                           {"CODIGO_SIF", "4507"},
                           {"PESO", 20.25}});
    }
    // Boxes of the chilled cut still in stock, oldest first as the shipment takes them: three of 01/02/2026
    // (older than client 1 takes them), two of 04/03/2026 from an inspection code client 1 refuses, nine
    // of 05/03/2026.
    const struct {
        int caixas;
        double producao; // 01/02/2026, 04/03/2026, 05/03/2026
        const char* sif;
    } estoque[] = {{3, 46054, "2200"}, {2, 46085, "1234"}, {9, 46086, "2200"}};
    // Lots are numbered 73301 to 73314 in the order of the groups, clear of the shipped lots from
    // 63501, so the ids rise with the production date. On 10/03/2026 the first group is 46091 -
    // 46054 = 37 days old, over the limit of 30. Client 1 is left with nine of the 14 boxes, one
    // fewer than the 10 its first order asks for.
    int lote = 73300;
    for (const auto& e : estoque)
        for (int i = 0; i < e.caixas; ++i) {
            ++lote;
            demo::InsereLinha(c, "DURNA_PCP.LOTE_ENTRADA",
                              {{"ID_LOTE_ENTRADA", lote},
                               {"NUMERO_CAIXA", "E" + std::to_string(lote)},
                               {"SEQUENCIAL_PRODUTO", 63001},
                               {"DATA_PRODUCAO", Variant::DateTime(e.producao)},
                               {"DATA_VALIDADE", Variant::DateTime(e.producao + 90)},
                               {"CODIGO_SIF", e.sif},
                               {"PESO", 20.0}});
        }
    // The totals must equal the boxes written above: 6 * 20.25 = 121.5. This also turns the 0 that
    // RomaneioItem put in EXPEDIDO into 1, for this item only.
    c.Execute("UPDATE DURNA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDA = 6, PESO_EXPEDIDO = 121.5,"
              " QUANTIDADE_PESO = 121.5, EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
              {{"I", item}});
}

} // namespace hostdb
