/*
 * Runs the searches behind the item's material, stock location and shipment note, and paints
 * blocked materials red in a search grid. A search goes from the button to a statement filtered by
 * the note's header, then through GravaEscolha into the item's field; the F3 handlers take the
 * same path by way of the button. The painter keeps its answers per showing of the grid, because a
 * query for each painted cell would be far too slow. NovaExibicaoBloqueados is the one place where
 * those answers are dropped.
 */
#include "notes/items/PesquisasItem.h"

#include "frame/U_DURNA.h"
#include "notes/NotaPesquisas.h"
#include "notes/items/ContextoItemSuprimento.h"
#include "notes/items/ItemPageHelpers.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

using namespace item_pages;

TPesquisasItem::TPesquisasItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()) {
    const auto& item = c_;
    btnNotaRemessa = c_.btnNotaRemessa;
    item.b_fornecedor->OnClick = std::bind_front(&TPesquisasItem::b_fornecedorClick, this);
    item.b_almoxarifado->OnClick = std::bind_front(&TPesquisasItem::b_almoxarifadoClick, this);
    btnNotaRemessa->OnClick = std::bind_front(&TPesquisasItem::btnNotaRemessaClick, this);
    item.DBEdit8->OnKeyDown = std::bind_front(&TPesquisasItem::DBEdit8KeyDown, this);
    item.DBEdit6->OnKeyDown = std::bind_front(&TPesquisasItem::DBEdit6KeyDown, this);
    item.edtNotaRemessa->OnKeyDown = std::bind_front(&TPesquisasItem::edtNotaRemessaKeyDown, this);
}

void TPesquisasItem::b_fornecedorClick(rtl::TObject*) {
    Foca(c_.DBEdit8);
    // Headers differ in which column holds the supplier, so the second name is tried when the
    // first gives null. If both are null, the search below falls back to the plain material list.
    Variant fornecedor = ctx_.CampoNota("CODIGO_FORNECEDOR");
    if (fornecedor.IsNull())
        fornecedor = ctx_.CampoNota("CODIGO_CLIENTE_FORNECEDOR");
    std::string sql;
    // The NVL keeps materials without a supplier row, since the outer join leaves their supplier
    // null. For supplier 10, a material with rows for 10 and 20 is listed once, one with no row is
    // listed with a blank supplier code, and one with a row for 20 alone is left out. A null
    // supplier would make the comparison fail for every row, hence the test here.
    if (ValorConfig("utiliza_material_fornecedor").AsInteger(0) == 1 && !fornecedor.IsNull())
        sql = "SELECT /*PRG# 6775*/ m.nome \"Nome\", m.codigo_material \"Código\",\n"
              "       mf.codigo_material_fornecedor \"Código Fornecedor\"\n"
              "  FROM DURNA_MAT.MATERIAL m\n"
              "  LEFT JOIN DURNA_MAT.MATERIAL_FORNECEDOR mf ON mf.codigo_material = m.codigo_material\n"
              " WHERE NVL(mf.codigo_fornecedor, :fornecedor) = :fornecedor\n"
              " ORDER BY m.nome";
    else
        sql = "SELECT /*PRG# 6775*/ m.nome \"Nome\", m.codigo_material \"Código\"\n"
              "  FROM DURNA_MAT.MATERIAL m\n ORDER BY m.nome";
    const Variant escolha = PesquisaGlobal5(sql, 2, 1, 1, {{"fornecedor", fornecedor}});
    db::TField* material = ctx_.Item()->FieldByName("CODIGO_MATERIAL");
    // The read-only test comes after the search, so the user can still browse materials on a
    // locked item; the pick is then dropped.
    if (escolha.IsNull() || material->ReadOnly())
        return;
    // A field can be written only while the row is being edited or inserted, so a row that is
    // merely browsed is put into editing first.
    if (ctx_.Item()->State() != db::dsEdit && ctx_.Item()->State() != db::dsInsert)
        ctx_.Item()->Edit();
    GravaEscolha(c_.DBEdit8, material, escolha);
}

void TPesquisasItem::b_almoxarifadoClick(rtl::TObject*) {
    Foca(c_.DBEdit6);
    GravaEscolha(c_.DBEdit6, ctx_.Item()->FieldByName("CODIGO_ALMOXARIFADO"),
                 PesquisaGlobal("SELECT /*PRG# 6775*/ Nome \"Nome\", Codigo_Almoxarifado \"Código\"\n"
                                "  FROM DURNA_MAT.v_Almoxarifado\n"
                                " WHERE Codigo_Empresa = :empresa\n ORDER BY Nome",
                                2, false, {{"empresa", ctx_.CampoNota("CODIGO_EMPRESA")}}));
}

void TPesquisasItem::btnNotaRemessaClick(rtl::TObject*) {
    if (!btnNotaRemessa->Enabled())
        return;
    Foca(c_.edtNotaRemessa);
    // The shipment went out to a customer, while the item knows a supplier, so the two are matched
    // through their common ID_ENTIDADE. DISTINCT is needed because the join runs over the note's
    // item rows: a note that shipped the material on three rows would otherwise be listed three
    // times.
    GravaEscolha(
        c_.edtNotaRemessa, ctx_.Item()->FieldByName("NOTA_REMESSA"),
        PesquisaGlobal5("SELECT /*PRG# 6775*/ DISTINCT NS.NOTA_SAIDA \"Nota Saída\","
                        " NS.DATA_SAIDA \"Data Saída\"\n"
                        "  FROM DURNA_MAT.NOTA_SAIDA NS\n"
                        "  JOIN DURNA_VEN.CATEGORIA_PEDIDO CP\n"
                        "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                        "  JOIN DURNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
                        "  JOIN DURNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
                        "  JOIN DURNA_VEN.ITEM_SAIDA_PRODUTO IP\n"
                        "    ON IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
                        "  JOIN DURNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                        " WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1\n"
                        "   AND F.CODIGO_FORNECEDOR = :fornecedor AND P.CODIGO_MATERIAL = :material\n"
                        " ORDER BY NS.DATA_SAIDA",
                        1, 1, 1,
                        {{"fornecedor", ctx_.CampoNota("CODIGO_FORNECEDOR")},
                         {"material", ctx_.Item()->FieldByName("CODIGO_MATERIAL")->Value()}}));
}

// Setting Key to 0 marks the key as handled, so the edit does not process it again after the
// search.
void TPesquisasItem::DBEdit8KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (TeclaPesquisa(Key, c_.b_fornecedor))
        Key = 0;
}

void TPesquisasItem::DBEdit6KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (TeclaPesquisa(Key, c_.b_almoxarifado))
        Key = 0;
}

// The shipment note's F3 presses its button in any case; the button itself answers only while enabled.
void TPesquisasItem::edtNotaRemessaKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key != VK_F3)
        return;
    // The key is consumed even when the button is disabled and the click leads to nothing.
    Key = 0;
    btnNotaRemessa->Click();
}

// Both statements find the row by the OLD_ value, which is the key as it was before the edit. With
// retorno true, edits to the quantity, product, factory lot number, document or reference of a row
// are not written, even if the user changed them on screen.
std::string ModificaLoteValidade(bool retorno) {
    if (retorno)
        return "UPDATE /*PRG# 6775*/ DURNA_MAT.LOTE_VALIDADE\n"
               "   SET DATA_VALIDADE = :DATA_VALIDADE\n"
               " WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";
    return "UPDATE /*PRG# 6775*/ DURNA_MAT.LOTE_VALIDADE\n"
           "   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
           "       DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA,\n"
           "       DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA\n"
           " WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";
}

// Starts a showing for a grid, or ends it when grade is null. The map and the last-row pair must
// be cleared together: an old ultimoCodigo_ would let the first row reuse the previous showing's
// answer without looking into the empty map.
void TPesquisasItem::NovaExibicaoBloqueados(const TDBGrid* grade) {
    bloqueados_.clear();
    ultimoCodigo_ = Variant();
    ultimoBloqueado_ = false;
    gradeBloqueados_ = grade;
    // One prepared statement serves every material of the showing; when the showing ends the query
    // closes, so its last answer holds no read lock on the database.
    if (grade && !c_.Q_Bloqueado->Prepared())
        c_.Q_Bloqueado->Prepare();
    else if (!grade)
        c_.Q_Bloqueado->Close();
}

void TPesquisasItem::AnexaCorGridPesquisa(TDBGrid* grid, bool anexa) {
    NovaExibicaoBloqueados(anexa ? grid : nullptr);
    grid->OnDrawColumnCell =
        anexa ? TDrawColumnCellEvent(std::bind_front(&TPesquisasItem::CorGridPesquisa, this)) : nullptr;
}

// The grid calls this for each cell it draws. An answer stays fixed for the showing, so a material
// blocked meanwhile turns red only at the next one.
void TPesquisasItem::CorGridPesquisa(rtl::TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                     TGridDrawState State) {
    auto* grade = dynamic_cast<TDBGrid*>(Sender);
    if (!grade)
        return;
    // Also covers a painter that was attached without AnexaCorGridPesquisa, or a switch to another
    // grid: the first cell painted starts a new showing.
    if (grade != gradeBloqueados_)
        NovaExibicaoBloqueados(grade);
    // The selected row of a focused grid is drawn in white and never queried. Once the grid loses
    // focus, that row is coloured by its blocked state like the others.
    if (State.Contains(gdSelected) && grade->Focused()) {
        grade->Canvas->Font->Color = clWhite;
    } else if (db::TDataSet* linhas = grade->DataSource() ? grade->DataSource()->DataSet() : nullptr) {
        // A row paints its cells one after another: the answer for its material serves them all.
        const Variant codigo = linhas->FieldByName("Código")->Value();
        // There are two levels of reuse: the last code serves the cells of one row, and the map
        // serves rows met again after scrolling. With 20 rows of 4 columns and 15 distinct
        // materials, 80 cells cost at most 15 queries. A null code is kept under the empty key.
        if (!(codigo == ultimoCodigo_)) {
            const std::string chave = codigo.IsNull() ? std::string() : codigo.AsString();
            auto achado = bloqueados_.find(chave);
            if (achado == bloqueados_.end()) {
                Reopen(c_.Q_Bloqueado, {{"CODIGO_MATERIAL", codigo}});
                achado =
                    bloqueados_.emplace(chave, c_.Q_Bloqueado->FieldByName("BLOQUEADO")->AsString() == "B")
                        .first;
            }
            ultimoCodigo_ = codigo;
            ultimoBloqueado_ = achado->second;
        }
        if (ultimoBloqueado_)
            grade->Canvas->Font->Color = clRed;
    }
    // Drawing comes last because it uses the font colour set above.
    grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}
