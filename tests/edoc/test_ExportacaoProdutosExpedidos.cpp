// The window that moves shipped boxes between sales orders, on the local database and on a master database
// reached through the link MASTER: the move for each pair of databases, the target item through the
// product compositions, the label-control rows, the checks before a move, a failed move, and the window as
// a cancellation drives it.
#include <gtest/gtest.h>

#include "edoc/cancel/U_ExportacaoProdutosExpedidos.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/Forms.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/LayoutCheck.h"

using rtl::Variant;
using namespace vcl;
namespace TT = TextosTransferencia;

namespace {

// Drives the window that moves boxes between orders as a person would, by typing, focusing and
// clicking, then reads the tables of both databases to see what the move did. Base says where an
// order lives, and Em turns it into the connection the helpers use. A test makes orders with
// Pedido and boxes with Caixa, opens the window, and queues the expected messages before the step
// that raises them. The label-control rows are read from the local database wherever the orders
// are.
enum class Base { Local, Master };

class TransferenciaTest : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        master = AddLinkedDatabase("MASTER");
        for (db::driver::Connection* c : {&Db(), master.get()})
            for (int p : {101, 102, 103, 104, 105})
                c->Execute("INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO,"
                           " DESCRICAO_FATURAMENTO) VALUES (:P, :P, :D)",
                           {{"P", p}, {"D", "Produto " + std::to_string(p)}});
        // Pedido gives each order to client 9, whose name the window shows for the destination, so
        // the master needs this row for its own orders.
        master->Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (9, 'Cliente "
                        "Mineiro Ltda')");
    }
    void TearDown() override {
        // The linked connection goes before the fixture that made it is torn down.
        master.reset();
        NotasFixture::TearDown();
    }
    db::driver::Connection& Em(Base b) { return b == Base::Local ? Db() : *master; }
    // An order whose items are `pedido`*10 + 1, + 2, … of the products given, in that order.
    void Pedido(Base b, int pedido, std::vector<int> produtos, const char* situacao = "A") {
        Em(b).Execute(
            "INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
            " CODIGO_CLIENTE) VALUES (:P, :P, 1, :S, 9)",
            {{"P", pedido}, {"S", situacao}});
        // Order 501 with products {102, 101} gets items 5011 and 5012, which the tests rely on
        // when they name the target item. An eleventh item would take 5021, the first id of order
        // 502.
        int i = 0;
        for (int produto : produtos)
            Em(b).Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                          " SEQUENCIAL_PRODUTO, MODO_EMBARQUE, EXPEDIDO) VALUES (:I, :P, :PR, 'L', 0)",
                          {{"I", pedido * 10 + ++i}, {"P", pedido}, {"PR", produto}});
    }
    void Caixa(Base b, int id, int item, int produto) {
        // LIBERADO 0 and the user EXPEDICAO mark a box made here; a copy written by the window
        // across the link shows 1 and NOTAS instead.
        Em(b).Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                      " NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, LIBERADO, USUARIO_CRIACAO)"
                      " VALUES (:ID, :I, :CX, :PR, 20.5, 1, 0, 'EXPEDICAO')",
                      {{"ID", id}, {"I", item}, {"CX", "CX" + std::to_string(id)}, {"PR", produto}});
    }
    // The boxes of an order where it lives: number and item, in box order.
    std::vector<std::string> Caixas(Base b, int pedido) {
        // The query reaches the order through the box's item. A box whose item does not exist,
        // such as 9999 in the failure test, is in no order's list.
        return Rows(Em(b),
                    "SELECT L.NUMERO_CAIXA, L.SEQUENCIAL_ITEM_PEDIDO FROM DURNA_VEN.ITEM_PEDIDO_LOTE L,"
                    " DURNA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
                    " AND I.SEQUENCIAL_PEDIDO = :P ORDER BY 1",
                    {{"P", pedido}});
    }
    // Read on the local connection in every case, even for a move between two orders of the
    // master.
    std::vector<std::string> Etiquetas() {
        return Rows(Db(), "SELECT NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO,"
                          " USUARIO_TRANSFERENCIA FROM DURNA_VEN.CONTROLE_ETIQUETA ORDER BY 1");
    }
    // The window as the person opens it, with both orders and every item chosen.
    TF_ExportacaoProdutosExpedidos& Janela(int origem, int destino, int itemOrigem = 0, int itemDestino = 0) {
        auto* f = NewForm<TF_ExportacaoProdutosExpedidos>(Application);
        f->Show();
        Input::Type(*f->nedtPedOrigem, std::to_string(origem));
        Input::Type(*f->Edt_ItemOrigem, std::to_string(itemOrigem));
        Input::Type(*f->nedtPedDestino, std::to_string(destino));
        Input::Type(*f->Edt_ItemDestino, std::to_string(itemDestino));
        // The window acts on a value when its edit loses the focus, so the last step leaves
        // Edt_ItemDestino for another edit before the caller clicks.
        Input::Focus(*f->nedtPedOrigem);
        return *f;
    }
    // ">>" confirmed; `depois`: the message the move ends with.
    void TodasParaODestino(TF_ExportacaoProdutosExpedidos& f, const std::string& depois = "") {
        // Queued before the click, because the message comes up while the click is still being
        // handled.
        ui->ExpectMessage(TT::kTransferirTodas, mrYes);
        if (!depois.empty())
            ui->ExpectMessage(depois);
        Input::Click(*f.btnOrigemDestinoTodos);
    }

    // Owned by the test; Em hands out references to it, which are good until TearDown resets it.
    std::unique_ptr<db::driver::Connection> master;
};

TEST_F(TransferenciaTest, CadaParDeBasesMoveACaixaEMarcaOItemDoDestino) {
    const struct {
        Base origem, destino;
    } casos[] = {{Base::Local, Base::Local},
                 {Base::Local, Base::Master},
                 {Base::Master, Base::Local},
                 {Base::Master, Base::Master}};
    int n = 0;
    for (const auto& c : casos) {
        // Each round has its own numbers, as the orders of earlier rounds stay: the third uses
        // orders 504 and 505 and box 902.
        const int origem = 500 + 2 * n, destino = 501 + 2 * n, caixa = 900 + n;
        ++n;
        Pedido(c.origem, origem, {101});
        // The box's product comes second here, so a move that took the first item would be
        // noticed.
        Pedido(c.destino, destino, {102, 101});
        Caixa(c.origem, caixa, origem * 10 + 1, 101);
        auto& f = Janela(origem, destino);
        EXPECT_EQ(f.lblPedidoDestino->Caption(), "Cliente Mineiro Ltda");
        TodasParaODestino(f);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        const std::string caso = "caso " + std::to_string(n);
        EXPECT_TRUE(Caixas(c.origem, origem).empty()) << caso;
        // The box goes to the item of its product, the second one.
        EXPECT_EQ(Caixas(c.destino, destino), std::vector<std::string>{"CX" + std::to_string(caixa) + "\t" +
                                                                       std::to_string(destino * 10 + 2)})
            << caso;
        EXPECT_EQ(Value(Em(c.destino),
                        "SELECT EXPEDIDO FROM DURNA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                        {{"I", destino * 10 + 2}})
                      .AsInteger(0),
                  1)
            << caso;
        if (c.origem != c.destino) { // a copy across the link is the receiver's new row, released
            EXPECT_EQ(Rows(Em(c.destino), "SELECT LIBERADO, USUARIO_CRIACAO FROM DURNA_VEN.ITEM_PEDIDO_LOTE"),
                      std::vector<std::string>{"1\tNOTAS"})
                << caso;
        }
        EXPECT_EQ(f.cxGridDestinoDBTableView1->DataController->RecordCount(), 1) << caso;
        f.Free();
        // The check of released rows reads the whole table. Without this, the box the first round
        // left in the local database would turn up beside the third round's copy.
        Em(c.destino).Execute("DELETE FROM DURNA_VEN.ITEM_PEDIDO_LOTE");
    }
    EXPECT_EQ(Etiquetas(), (std::vector<std::string>{"CX900\t500\t501\tNOTAS", "CX901\t502\t503\tNOTAS",
                                                     "CX902\t504\t505\tNOTAS", "CX903\t506\t507\tNOTAS"}));
}

TEST_F(TransferenciaTest, ItemDeDestinoPeloProdutoOuPorDoisNiveisDeComposicao) {
    // 103 is made of 102, which is made of 101; 104 of nothing.
    Db().Execute(
        "INSERT INTO DURNA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (103, 102)");
    Db().Execute(
        "INSERT INTO DURNA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (102, 101)");
    // Product 101 matches by itself, 102 through one level and 103 through two, 103 to 102 to 101.
    // Nothing links 104 to 101, so that box stays.
    const struct {
        int produtoDestino;
        bool move;
    } casos[] = {{101, true}, {102, true}, {103, true}, {104, false}};
    int n = 0;
    for (const auto& c : casos) {
        const int origem = 600 + 2 * n, destino = 601 + 2 * n, caixa = 910 + n;
        ++n;
        Pedido(Base::Local, origem, {101});
        // No composition reaches 101 from 105, so the only possible target is the second item:
        // 6052 for order 605 in the third round.
        Pedido(Base::Local, destino, {105, c.produtoDestino});
        Caixa(Base::Local, caixa, origem * 10 + 1, 101);
        auto& f = Janela(origem, destino);
        // The refusal names the box's product, not the destination's, with its code filled to
        // eight digits.
        TodasParaODestino(f, c.move ? "" : std::string(TT::kNaoTransferidos) + "00000101 - Produto 101");
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        const std::string numero = "CX" + std::to_string(caixa);
        EXPECT_EQ(Caixas(Base::Local, destino),
                  c.move ? std::vector<std::string>{numero + "\t" + std::to_string(destino * 10 + 2)}
                         : std::vector<std::string>{})
            << c.produtoDestino;
        // A box that stays keeps no label row.
        EXPECT_EQ(
            Value("SELECT COUNT(1) FROM DURNA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :C", {{"C", numero}})
                .AsInteger(0),
            c.move ? 1 : 0)
            << c.produtoDestino;
        f.Free();
    }
}

// A box without a matching item is skipped with a message while the rest move. That differs from a
// database error, which undoes the whole move.
TEST_F(TransferenciaTest, SemProdutoNoDestinoAsOutrasCaixasVaoComSuaEtiqueta) {
    Pedido(Base::Local, 700, {101, 102});
    Pedido(Base::Master, 701, {101});
    Db().Execute("INSERT INTO DURNA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
                 " GERA_CONSISTENCIA_ENTRADA) VALUES (3, 'Com consistência', 1)");
    Db().Execute("UPDATE DURNA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3 WHERE SEQUENCIAL_PEDIDO = 700");
    Caixa(Base::Local, 921, 7001, 101);
    Caixa(Base::Local, 922, 7002, 102);
    // Both boxes get a row, the one that will move and the one that will stay, since both are to
    // lose it.
    for (int caixa : {921, 922})
        Db().Execute("INSERT INTO DURNA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO,"
                     " SEQUENCIAL_PEDIDO, NUMERO_CAIXA) VALUES (:C, 700, :N)",
                     {{"C", caixa}, {"N", "CX" + std::to_string(caixa)}});
    auto& f = Janela(700, 701);
    TodasParaODestino(f, std::string(TT::kNaoTransferidos) + "00000102 - Produto 102");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Caixas(Base::Local, 700), std::vector<std::string>{"CX922\t7002"});
    EXPECT_EQ(Caixas(Base::Master, 701), std::vector<std::string>{"CX921\t7011"});
    EXPECT_EQ(Etiquetas(), std::vector<std::string>{"CX921\t700\t701\tNOTAS"});
    // The source order's category generates consistency: every box chosen loses its rows there.
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA_VEN.CONSISTENCIA_ITEM_RECEPCAO").AsInteger(-1), 0);
    f.Free();
}

TEST_F(TransferenciaTest, EtiquetasNasDuasDirecoesESoALinhaAtualSemEscolha) {
    Pedido(Base::Local, 800, {101});
    Pedido(Base::Master, 801, {101});
    for (int caixa : {931, 932, 933})
        Caixa(Base::Local, caixa, 8001, 101);
    auto& f = Janela(800, 801);
    // Nothing ticked: the box on which the grid stands is the one that goes.
    Input::ClickCell(*f.cxGridOrigemDBTableView1, 1, *f.cxGridOrigemDBTableView1NUMERO_CAIXA);
    ui->ExpectMessage(TT::kTransferirSelecionadas, mrYes);
    Input::Click(*f.btnOrigemDestino);
    // Row 1 counts from zero: with 931, 932 and 933 listed, it is CX932.
    EXPECT_EQ(Caixas(Base::Master, 801), std::vector<std::string>{"CX932\t8011"});
    EXPECT_EQ(Etiquetas(), std::vector<std::string>{"CX932\t800\t801\tNOTAS"});
    // Two ticked with Ctrl: both go, each with its row.
    Input::ClickCell(*f.cxGridOrigemDBTableView1, 0, *f.cxGridOrigemDBTableView1NUMERO_CAIXA);
    // CX931 and CX933 are left, now rows 0 and 1. The plain click picks the first and Ctrl adds
    // the second instead of replacing it.
    Input::ClickCell(*f.cxGridOrigemDBTableView1, 1, *f.cxGridOrigemDBTableView1NUMERO_CAIXA, {ssCtrl});
    ui->ExpectMessage(TT::kTransferirSelecionadas, mrYes);
    Input::Click(*f.btnOrigemDestino);
    EXPECT_EQ(Etiquetas().size(), 3u);
    // Back to the order they came from: their rows go instead of new ones.
    ui->ExpectMessage(TT::kTransferirTodas, mrYes);
    Input::Click(*f.btnDestinoOrigemTodos);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Caixas(Base::Local, 800).size(), 3u);
    EXPECT_TRUE(Caixas(Base::Master, 801).empty());
    EXPECT_TRUE(Etiquetas().empty());
    f.Free();
}

TEST_F(TransferenciaTest, ChecagensDosPedidosEDaEscolha) {
    Pedido(Base::Local, 850, {101});
    Pedido(Base::Local, 851, {101}, "F");
    Pedido(Base::Master, 852, {101}, "C");
    Pedido(Base::Local, 853, {101});
    Caixa(Base::Local, 941, 8501, 101);
    auto* f = NewForm<TF_ExportacaoProdutosExpedidos>(Application);
    f->Show();
    const struct {
        TNumEdit* edit;
        int valor;
        const char* mensagem;
    } casos[] = {
        {f->nedtPedOrigem, 851, TT::kPedidoOrigemInexistente}, // invoiced, no cancellation drives it
        {f->nedtPedOrigem, 999, TT::kPedidoOrigemInexistente},
        {f->nedtPedDestino, 852, TT::kPedidoDestinoInexistente}, // cancelled at the master
        {f->nedtPedDestino, 851, TT::kPedidoDestinoInexistente},
    };
    for (const auto& c : casos) {
        Input::Type(*c.edit, std::to_string(c.valor));
        ui->ExpectMessage(c.mensagem);
        Input::Focus(*f->Edt_ItemDestino);
        EXPECT_TRUE(ui->Done()) << c.valor << ": " << ui->Pending();
        EXPECT_TRUE(c.edit->Focused()) << c.valor; // the edit keeps the focus
        // An empty edit passes the check, so the focus can leave. With the refused number still
        // there, the same message would come again unexpected.
        c.edit->Text = "";
        Input::Focus(*f->Edt_ItemDestino);
    }
    f->Free();
    // Destination equal to the origin.
    auto& g = Janela(850, 853);
    Input::Type(*g.nedtPedDestino, "850");
    ui->ExpectMessage(TT::kPedidosIguais);
    Input::Focus(*g.Edt_ItemDestino);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    Input::Type(*g.nedtPedDestino, "853");
    Input::Focus(*g.Edt_ItemDestino);
    // A product chosen on the origin side needs the destination's item.
    Input::Type(*g.Edt_ItemOrigem, "101");
    Input::Focus(*g.nedtPedOrigem);
    // The confirmation comes first and the missing item is reported only after the yes, so the two
    // are queued in that order.
    ui->ExpectMessage(TT::kTransferirSelecionadas, mrYes).ExpectMessage(TT::kSelecioneItemDestino);
    Input::Click(*g.btnOrigemDestino);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The destination invoiced after it was chosen: nothing is written.
    Input::Type(*g.Edt_ItemDestino, "101");
    Input::Focus(*g.nedtPedOrigem);
    // The change is made behind the open window's back: the move has to read the order's status
    // again and not rely on what it saw when the number was typed.
    Db().Execute("UPDATE DURNA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 853");
    ui->ExpectMessage(TT::kTransferirSelecionadas, mrYes).ExpectMessage(TT::kPedidoDestinoInexistente);
    Input::Click(*g.btnOrigemDestino);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Caixas(Base::Local, 850).size(), 1u);
    EXPECT_TRUE(Etiquetas().empty());
    g.Free();
}

TEST_F(TransferenciaTest, UmaFalhaDesfazTodasAsCaixasEDizPorque) {
    Pedido(Base::Local, 870, {101});
    Pedido(Base::Master, 871, {101});
    Caixa(Base::Local, 951, 8701, 101);
    Caixa(Base::Local, 952, 8701, 101);
    // The master's second id is taken (by a box of another order): the second copy fails after the first
    // went.
    Caixa(Base::Master, 2, 9999, 101);
    auto& f = Janela(870, 871);
    // ORA-00001 is Oracle's error for a broken unique constraint, here on the box id 2 already
    // present at the master.
    ui->ExpectMessage(TT::kTransferirTodas, mrYes).ExpectMessage("ORA-00001");
    Input::Click(*f.btnOrigemDestinoTodos);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Both boxes are back at the origin, the one already copied included, so the two databases are
    // undone together and no label row outlives the failure.
    EXPECT_EQ(Caixas(Base::Local, 870).size(), 2u);
    EXPECT_TRUE(Caixas(Base::Master, 871).empty());
    EXPECT_TRUE(Etiquetas().empty());
    EXPECT_EQ(f.cxGridOrigemDBTableView1->DataController->RecordCount(), 2);
    f.Free();
}

TEST_F(TransferenciaTest, ConduzidaPeloCancelamentoMoveTudoSemPerguntarEDizSeTerminou) {
    // With products 101 and 102 at the destination both boxes go; with 101 alone the box of 102
    // stays and the transfer is not finished.
    const struct {
        std::vector<int> produtosDestino;
        bool finalizada;
    } casos[] = {{{101, 102}, true}, {{101}, false}};
    int n = 0;
    for (const auto& c : casos) {
        const int origem = 880 + 2 * n, destino = 881 + 2 * n;
        // An order with situation F is refused when typed by hand, as the checks above show, but
        // accepted when SetarPedidoOrigemDestino brings it.
        Pedido(Base::Local, origem, {101, 102}, "F"); // the cancelled note's invoiced order
        Pedido(Base::Local, destino, c.produtosDestino);
        Caixa(Base::Local, 960 + 2 * n, origem * 10 + 1, 101);
        Caixa(Base::Local, 961 + 2 * n, origem * 10 + 2, 102);
        ++n;
        // The window is driven through its global variable, which CreateForm sets here and
        // FreeAndNil clears before the next window is made.
        CreateForm<TF_ExportacaoProdutosExpedidos>(Application, F_ExportacaoProdutosExpedidos);
        if (!c.finalizada)
            ui->ExpectMessage(TT::kNaoTransferidos);
        // No question is queued, as this path asks none. The move is over by the time the window
        // shows, so its controls are already off and the handler only closes it.
        ui->ExpectModal("TF_ExportacaoProdutosExpedidos", [&](TCustomForm& w) {
            auto* f = &dynamic_cast<TF_ExportacaoProdutosExpedidos&>(w);
            EXPECT_FALSE(f->nedtPedOrigem->Enabled());
            EXPECT_FALSE(f->btnOrigemDestinoTodos->Enabled()); // nothing left to do but close
            w.Close();
        });
        F_ExportacaoProdutosExpedidos->SetarPedidoOrigemDestino(origem, destino);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(F_ExportacaoProdutosExpedidos->vFinalizadaTransferencia, c.finalizada);
        // An unfinished transfer is not undone by itself: the box that had a target stays moved.
        EXPECT_EQ(Caixas(Base::Local, destino).size(), c.finalizada ? 2u : 1u);
        FreeAndNil(F_ExportacaoProdutosExpedidos);
        // Moved back without the window, and the rows of the move go with it.
        auto* volta = CreateForm<TF_ExportacaoProdutosExpedidos>(Application, F_ExportacaoProdutosExpedidos);
        // The orders are passed as in the move itself, not swapped. The result is true in the
        // second round too, where one box had moved and the other never left.
        EXPECT_TRUE(volta->DesfazerTransferenciaPedidoOrigemDestino(origem, destino));
        FreeAndNil(F_ExportacaoProdutosExpedidos);
        EXPECT_EQ(Caixas(Base::Local, origem).size(), 2u);
        EXPECT_TRUE(Caixas(Base::Local, destino).empty());
    }
    EXPECT_TRUE(Etiquetas().empty());
}

TEST_F(TransferenciaTest, JanelaComoAbre) {
    Pedido(Base::Local, 890, {101});
    Pedido(Base::Master, 891, {101});
    Caixa(Base::Local, 971, 8901, 101);
    Caixa(Base::Local, 972, 8901, 101);
    auto& f = Janela(890, 891);
    // The form is dumped with both orders loaded, so a change to the data above can call for a new
    // reference text.
    const TDumpMatch m = MatchDump(DumpForm(f), std::string(NOTAS_SOURCE_DIR) +
                                                    "/tests/edoc/expected/F_ExportacaoProdutosExpedidos.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_TRUE(layout::LaidOut(f));
    f.Free();
}

} // namespace
