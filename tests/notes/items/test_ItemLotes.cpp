// The lot tab of the supply-item form on the demo's lot item: the generation when the item has no lot, the
// lots moved to it, where leaving a column posts the row, the checks and the total against the item.
#include <gtest/gtest.h>

#include "hostdb/DemoItemRetencaoLotes.h"
#include "notes/itemrules/ItemRetencaoLotes.h"
#include "tests/notes/items/ItemFormFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

constexpr const char* kNota = "registro 88";

class LotesItemTest : public ItemFormFixture {
protected:
    Variant Item() { return ItemDe(kNota, hostdb::kDemoMaterialLote); }
    long long Lotes() {
        return Value("SELECT COUNT(*) FROM DURNA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                     {{"I", Item()}})
            .AsInteger(0);
    }
    Variant Lote(const std::string& coluna, int produto) {
        return Value("SELECT " + coluna +
                         " FROM DURNA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I AND "
                         "SEQUENCIAL_PRODUTO = :P",
                     {{"I", Item()}, {"P", Variant(produto)}});
    }
    void AbreLotes(const std::function<void(TF_NotasEntradaDetalheItem&)>& work) {
        AbreItem(kNota, hostdb::kDemoMaterialLote,
                 [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
                     ASSERT_TRUE(item.TabLoteValidade->TabVisible());
                     Input::SelectTab(*item.PageControl1, *item.TabLoteValidade);
                     work(item);
                 });
    }
};

TEST_F(LotesItemTest, AnItemWithoutLotsGetsThemOnceAndItsEmptyLotsGoAtTheClose) {
    Db().Execute("DELETE FROM DURNA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I", {{"I", Item()}});
    AbreItem(kNota, hostdb::kDemoMaterialLote,
             [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
                 // The generation moves the focus off the item's rate edit: the item is recomputed and the
                 // demo item's IBS/CBS values re-checked, once per form.
                 ui->ExpectMessage("As alíquotas e valores de IBS e CBS serão atualizados!");
                 Input::SelectTab(*item.PageControl1, *item.TabLoteValidade);
                 ASSERT_EQ(item.Q_LoteValidade->RecordCount(), 2);
                 EXPECT_EQ(item.Q_LoteValidade->FieldByName("CODIGO_PRODUTO")->AsString(), "VAC-50");
                 EXPECT_DOUBLE_EQ(item.Q_LoteValidade->FieldByName("QUANTIDADE")->AsFloat(), 10);
                 EXPECT_DOUBLE_EQ(item.Q_TotalLote->FieldByName("QUANTIDADE")->AsFloat(), 10);
                 EXPECT_TRUE(item.b_ModificaLote->Enabled());
                 EXPECT_FALSE(item.DBGrid2->Columns(7)->Visible()); // the family keeps no documents
                 // The block committed the lots on its own; showing the tab again generates nothing.
                 EXPECT_EQ(Lotes(), 2);
                 Input::SelectTab(*item.PageControl1, *item.TabSheet1);
                 Input::SelectTab(*item.PageControl1, *item.TabLoteValidade);
                 EXPECT_EQ(Lotes(), 2);
                 ui->ExpectMessage("Deseja gravar", mrNo); // the re-checked values are left unsaved
             });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    EXPECT_EQ(Lotes(), 1); // the product left at 0 is deleted when the form closes
}

TEST_F(LotesItemTest, TheGenerationWaitsForAnOpenTransaction) {
    Db().Execute("DELETE FROM DURNA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I", {{"I", Item()}});
    AbreItem(
        kNota, hostdb::kDemoMaterialLote, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
            db::TCustomConnection* conexao = item.Q_LoteValidade->Connection();
            conexao->StartTransaction();
            Input::SelectTab(*item.PageControl1, *item.TabLoteValidade);
            conexao->Rollback();
            EXPECT_TRUE(item.Q_LoteValidade->IsEmpty());
            EXPECT_EQ(Lotes(), 0);
            // Lots that match the item let the form close.
            Db().Execute("INSERT INTO DURNA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
                         " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (900, :I, 1501, 10)",
                         {{"I", Item()}});
        });
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], TextosLotes::kTransacaoAberta);
}

TEST_F(LotesItemTest, TransferredLotsShowTheirQuantityAndGenerateNothing) {
    const Variant origem = Value("SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA");
    Db().Execute("DELETE FROM DURNA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I", {{"I", Item()}});
    Db().Execute(
        "INSERT INTO DURNA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO,"
        " QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA) VALUES (800, :O, 1502, 50,"
        " TO_DATE('01/01/2028', 'DD/MM/YYYY'), 'T-1')",
        {{"O", origem}});
    Db().Execute("INSERT INTO DURNA_MAT.LOTE_VALIDADE_TRANSFERENCIA VALUES (1, 800, :I, 10)",
                 {{"I", Item()}});
    AbreLotes([&](TF_NotasEntradaDetalheItem& item) {
        ASSERT_EQ(item.Q_LoteValidade->RecordCount(), 1);
        EXPECT_EQ(item.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->AsString(), "T-1");
        EXPECT_DOUBLE_EQ(item.Q_LoteValidade->FieldByName("QUANTIDADE")->AsFloat(), 10);
        EXPECT_DOUBLE_EQ(item.Q_TotalLote->FieldByName("QUANTIDADE")->AsFloat(), 10);
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    EXPECT_EQ(Lotes(), 0);
}

TEST_F(LotesItemTest, LeavingTheLastVisibleColumnPostsTheRow) {
    const struct {
        int familia, coluna;
        bool grava;
    } casos[] = {{10, 6, true}, {11, 6, false}, {11, 8, true}};
    for (const auto& c : casos) {
        Db().Execute("UPDATE DURNA_MAT.MATERIAL SET CODIGO_FAMILIA = :F WHERE CODIGO_MATERIAL = 150",
                     {{"F", Variant(c.familia)}});
        Db().Execute(
            "UPDATE DURNA_MAT.LOTE_VALIDADE SET NUMERO_LOTE_FABRICA = 'AF-2611' WHERE ID_LOTE_VALIDADE = 1");
        AbreLotes([&](TF_NotasEntradaDetalheItem& item) {
            EXPECT_EQ(item.DBGrid2->Columns(8)->Visible(), c.familia == 11);
            // Focus leaves the item's rate edit for the grid: the item is recomputed and the demo item's
            // IBS/CBS values re-checked, once per form.
            ui->ExpectMessage("As alíquotas e valores de IBS e CBS serão atualizados!");
            Input::Click(*item.b_ModificaLote);
            item.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->SetAsString("AF-9999");
            Input::ClickCell(*item.DBGrid2, 0, c.coluna);
            Input::ClickCell(*item.DBGrid2, 0, 3);
            EXPECT_EQ(item.Q_LoteValidade->State() == db::dsEdit, !c.grava) << c.familia << "/" << c.coluna;
            if (c.grava)
                EXPECT_EQ(item.DBGrid2->SelectedIndex(), 0); // back to the first column
            else
                item.Q_LoteValidade->Cancel();
            ui->ExpectMessage("Deseja gravar", mrNo); // the re-checked values are left unsaved
        });
        EXPECT_EQ(Lote("NUMERO_LOTE_FABRICA", 1501).AsString(), c.grava ? "AF-9999" : "AF-2611")
            << c.familia << "/" << c.coluna;
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

TEST_F(LotesItemTest, EachCheckRefusesThePostAndSelectsItsColumn) {
    const Variant hoje = Value("SELECT TRUNC(SYSDATE) FROM DUAL");
    const struct {
        const char* campo;
        Variant valor;
        const char* mensagem;
        int coluna;
    } casos[] = {
        {"QUANTIDADE", Variant(0), TextosLotes::kQuantidadeZero, 4},
        {"QUANTIDADE", Variant(-1), TextosLotes::kQuantidadeZero, 4},
        {"DATA_VALIDADE", Variant(), TextosLotes::kValidadeNula, 5},
        {"NUMERO_LOTE_FABRICA", Variant(), TextosLotes::kNumeroNulo, 6},
        {"DATA_VALIDADE", hoje, TextosLotes::kValidadeVencida, 5},
    };
    AbreLotes([&](TF_NotasEntradaDetalheItem& item) {
        for (const auto& c : casos) {
            Input::Click(*item.b_ModificaLote);
            item.Q_LoteValidade->FieldByName(c.campo)->SetValue(c.valor);
            ui->ExpectMessage(c.mensagem);
            EXPECT_THROW(item.Q_LoteValidade->Post(), rtl::EAbort) << c.mensagem;
            EXPECT_EQ(item.Q_LoteValidade->State(), db::dsEdit) << c.mensagem;
            EXPECT_EQ(item.DBGrid2->SelectedIndex(), c.coluna) << c.mensagem;
            item.Q_LoteValidade->Cancel();
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_DOUBLE_EQ(Lote("QUANTIDADE", 1501).AsFloat(), 6);
    EXPECT_EQ(Lote("NUMERO_LOTE_FABRICA", 1501).AsString(), "AF-2611");
}

TEST_F(LotesItemTest, ALotTotalAboveTheItemWritesNothingAndKeepsTheRowInEdit) {
    AbreLotes([&](TF_NotasEntradaDetalheItem& item) {
        Input::Click(*item.b_ModificaLote);
        item.Q_LoteValidade->FieldByName("QUANTIDADE")->SetAsFloat(9);
        ui->ExpectMessage(TextosLotes::kLoteMaior);
        EXPECT_THROW(item.Q_LoteValidade->Post(), rtl::EAbort);
        EXPECT_EQ(item.Q_LoteValidade->State(), db::dsEdit);
        EXPECT_DOUBLE_EQ(item.Q_LoteValidade->FieldByName("QUANTIDADE")->AsFloat(), 9); // as typed
        EXPECT_DOUBLE_EQ(Lote("QUANTIDADE", 1501).AsFloat(), 6);
        EXPECT_DOUBLE_EQ(item.Q_TotalLote->FieldByName("QUANTIDADE")->AsFloat(), 10);
        // Within the item's quantity the same row is written.
        item.Q_LoteValidade->FieldByName("QUANTIDADE")->SetAsFloat(5);
        item.Q_LoteValidade->Post();
        EXPECT_DOUBLE_EQ(Lote("QUANTIDADE", 1501).AsFloat(), 5);
        item.Q_LoteValidade->Edit();
        item.Q_LoteValidade->FieldByName("QUANTIDADE")->SetAsFloat(6);
        item.Q_LoteValidade->Post();
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    EXPECT_DOUBLE_EQ(Lote("QUANTIDADE", 1501).AsFloat(), 6);
}

} // namespace
