// The load-list and purchase-order tabs of both managers: their entry operations, the lists as the grids
// show them, select all, none and invert, the selection table, the observation checks and restoring a
// selection; and the cancellation a consult reports.
#include <gtest/gtest.h>

#include "edoc/cancel/CancelamentoNFe.h"
#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/window/DataFaturamento.h"
#include "edoc/window/ImagensEdoc.h"
#include "frame/U_DURNA.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Holds what the list tests share: choosing the manager by parameter, opening it on a load list
// with or without showing the window, reading back ticks and clause keys, and the rows of a cattle
// purchase order. Two keys of the clause table matter: 14 carries the load list to open, and 1
// carries the notes selected from the grid.
class EdocListasTest : public EdocJanelaFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        if (Servidor())
            UsaServidor();
        else
            UsaNativo();
    }
    bool Servidor() const { return GetParam(); }
    // Gives the window of the chosen manager without showing it, for tests that call its parts
    // directly.
    TF_eDocBase& Janela() {
        criarGerenciadorEdoc(1, 0);
        TF_eDocBase& f = Servidor() ? static_cast<TF_eDocBase&>(*F_eDoc) : *F_eDoc_Nativo;
        // No manager entry runs here, so the server window's company and parameters are set by
        // hand, the company first because the parameters depend on it.
        if (Servidor()) {
            f.ManagerAPI->codigoEmpresa = 1;
            f.ManagerAPI->carregarParametros(Variant());
        }
        return f;
    }
    // Opens the manager on a load list as its callers do; `work` runs while the window shows.
    void NoRomaneio(int romaneio, const std::function<void(TF_eDocBase&)>& work) {
        IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
        // The load list travels through key 14, since gerenciarRomaneio takes no argument; the key
        // must be filled before that call.
        InsereClausulaIn(14, Variant(romaneio));
        ui->ExpectModal(NomeJanela(), [&](TCustomForm& form) {
            work(dynamic_cast<TF_eDocBase&>(form));
            // Closes the window unless the work has already done so. Without the click the modal
            // window would stay open and gerenciarRomaneio would not return.
            if (form.ModalResult == mrNone)
                Input::Click(*dynamic_cast<TF_eDocBase&>(form).B_Sair);
        });
        edoc->gerenciarRomaneio();
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    const char* NomeJanela() const { return Servidor() ? "F_eDoc" : "F_eDoc_Nativo"; }

    // The load list's rows, read as the manager opens them.
    void AbreRomaneio(TF_eDocBase& f, int romaneio) {
        // Key 14 is emptied first so the query reads this load list alone, not one left from an
        // earlier call.
        LimpaClausulaIn(14);
        InsereClausulaIn(14, Variant(romaneio));
        // The tab is shown and made the active page because the window finds its current query and
        // grid by the active page.
        f.TabSheetRomaneio->TabVisible = true;
        f.PageControl1->ActivePage = f.TabSheetRomaneio;
        f.Q_Romaneio->Close();
        f.Q_Romaneio->Open();
    }
    // Returns the ticked notes in the order of the query, not sorted. It walks the query itself,
    // so the cursor is left at the end and a caller that needs a row has to move there again.
    std::vector<int> Marcados(db::TQuery& q) {
        std::vector<int> ids;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SEL")->AsInteger() == 1)
                ids.push_back(static_cast<int>(q.FieldByName("ID_NOTA_FISCAL")->AsInteger()));
        return ids;
    }
    // Returns the numbers stored under a clause key in ascending order, whatever order they were
    // inserted in, so expected lists are written ascending.
    std::vector<int> Clausula(int chave) {
        std::vector<int> ids;
        for (const std::string& r :
             Rows(Db(), "SELECT NUMERO FROM DURNA.CLAUSULA_IN WHERE CHAVE = :C ORDER BY NUMERO",
                  {{"C", chave}}))
            ids.push_back(std::stoi(r));
        return ids;
    }
    // A cattle purchase order: a closed settlement with entry notes and an outgoing return, an open one with
    // a note still typed (left out) and an authorised one (listed).
    void AdicionaOrdemCompra(int ordem) {
        // Creates a fiscal note of document type 0 in the given status and an entry note whose
        // number and sequence are the same id, then links the two. One id therefore identifies the
        // note in all the tables used here.
        auto entrada = [&](int id, int numero, const char* situacao) {
            nfeteste::AdicionaNota(Db(), {.id = id, .numero = numero, .itens = 1, .completa = false});
            Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, SITUACAO = :S"
                         " WHERE ID_NOTA_FISCAL = :ID",
                         {{"S", situacao}, {"ID", id}});
            AddNota({.numero = id});
            Db().Execute(
                "UPDATE DURNA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = :ID WHERE SEQUENCIAL_NOTA_ENTRADA = :ID",
                {{"ID", id}});
        };
        entrada(611, 3001, "D");
        entrada(612, 3001, "D"); // the same number from another producer
        entrada(613, 3003, "D");
        entrada(614, 3004, "A");
        // The outgoing return has no row in the link table below; it reaches the order through the
        // settlement's own return column.
        nfeteste::AdicionaNota(Db(), {.id = 615, .itens = 1, .completa = false});
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA,"
                     " ID_NOTA_FISCAL) VALUES (615, 1, 615, 615)");
        Db().Execute(
            "INSERT INTO DURNA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, SITUACAO,"
            " SEQUENCIAL_NOTA_SAIDA_DEVOLUCAO) VALUES (1, :O, 1, 'F', 615)",
            {{"O", ordem}});
        Db().Execute(
            "INSERT INTO DURNA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, SITUACAO)"
            " VALUES (2, :O, 1, 'A')",
            {{"O", ordem}});
        // Settlement 1, closed, gets 611 and 612; settlement 2, open, gets 613 and 614. That
        // covers a typed note under a closed settlement, and a typed and an authorised one under
        // an open settlement.
        const std::pair<int, int> vinculos[] = {{1, 611}, {1, 612}, {2, 613}, {2, 614}};
        for (auto [acerto, id] : vinculos)
            Db().Execute("INSERT INTO DURNA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA)"
                         " VALUES (:A, :S)",
                         {{"A", acerto}, {"S", id}});
    }
};

TEST_P(EdocListasTest, RomaneioMostraSoSuaAbaEDeixaAReentregaAberta) {
    // Load list 21 has the four notes 901 to 904, of which 903 and 904 are re-deliveries.
    AdicionaRomaneio(21, 901, 4, {903, 904});
    // Closes the re-delivery control of 904 but not of 903, so the two differ only in this and 903
    // alone opens unticked.
    Db().Execute("INSERT INTO DURNA_VEN.CONTROLE_REENTREGA (ID_CONTROLE_REENTREGA, SEQUENCIAL_PEDIDO,"
                 " SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (1, 904, 21, 'F')");
    // One receivable for note 901 gives its row one pending slip.
    Db().Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                 " SEQUENCIAL_NOTA_SAIDA) VALUES (1, 1, 901)");
    IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
    if (Servidor()) {
        // The server window only hides: used again, it keeps nothing of the note it showed before.
        nfeteste::AdicionaNota(Db(), {.id = 909, .itens = 1, .completa = false});
        ui->ExpectModal(NomeJanela(),
                        [](TCustomForm& f) { Input::Click(*dynamic_cast<TF_eDocBase&>(f).B_Sair); });
        // Opens and closes the window on a single note first, so the checks below would catch a
        // tab or a list left over from it.
        edoc->gerenciarNFe(909);
    }
    InsereClausulaIn(14, Variant(21));
    ui->ExpectModal(NomeJanela(), [&](TCustomForm& form) {
        auto& f = dynamic_cast<TF_eDocBase&>(form);
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetRomaneio);
        EXPECT_FALSE(f.TabSheetNFe->TabVisible());
        EXPECT_TRUE(f.Panel4->Visible());
        EXPECT_TRUE(f.btnExportaRomaneioExcel->Visible());
        EXPECT_TRUE(f.btnTermoCompromisso->Visible());
        EXPECT_EQ(f.Height(), 600);
        // The window keeps the number of the load list it was opened on, because key 14 is already
        // emptied by the time the call returns.
        EXPECT_EQ(f.vSequencialRomaneio, 21);
        // 903 is a re-delivery whose control is still open.
        EXPECT_EQ(Marcados(*f.Q_Romaneio), (std::vector<int>{901, 902, 904}));
        EXPECT_EQ(f.queryAtiva(), f.Q_Romaneio);
        EXPECT_EQ(f.gridAtiva(), f.grdRomaneioView);
        TcxGridColumn* boletos = f.grdRomaneioView->GetColumnByFieldName("QUANTIDADE_BOLETOS_PENDENTES");
        // The column of pending slips belongs to the in-process window; the server window has it
        // but keeps it hidden.
        EXPECT_EQ(boletos->Visible(), !Servidor());
        if (!Servidor()) {
            // Marcados left the cursor at the end, so the query goes back to the first row, note
            // 901, before the field is read.
            f.Q_Romaneio->First();
            EXPECT_EQ(f.Q_Romaneio->FieldByName("QUANTIDADE_BOLETOS_PENDENTES")->AsInteger(), 1);
            // A pending slip shows in red, with image 0 of the image list at the cell's right edge less the
            // image's width less 2, 2 from its top; none, in the grid's own colour and without the image.
            for (int linha = 0; linha < f.grdRomaneioView->ViewData->RowCount(); ++linha) {
                const TCellStyle estilo = f.grdRomaneioView->CellStyle(linha, *boletos);
                // Compares two conditions, so it fails both when a pending slip is not red and
                // when a row showing "0" is.
                EXPECT_EQ(estilo.FontColor == clRed, estilo.Text != "0") << linha << " " << estilo.Text;
                const std::vector<TDrawnPicture> imagem = {
                    {boletos->Width - imagemBoletoPendente().Width() - 2, 2, &imagemBoletoPendente()}};
                EXPECT_EQ(estilo.Pictures, estilo.Text != "0" ? imagem : std::vector<TDrawnPicture>{})
                    << linha;
            }
        }
        Input::Click(*f.B_Sair);
    });
    edoc->gerenciarRomaneio();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The manager empties key 14 when it is done, so the next call does not open this list again.
    EXPECT_TRUE(Clausula(14).empty());
}

TEST_P(EdocListasTest, SelecionarTodosDe51PegaAs50PrimeirasDaGrade) {
    // Notes 1001 to 1051 are 51, one above the limit. The last is a re-delivery, and its control
    // is closed below so that it can take part in the selection.
    AdicionaRomaneio(22, 1001, 51, {1051});
    Db().Execute("INSERT INTO DURNA_VEN.CONTROLE_REENTREGA (ID_CONTROLE_REENTREGA, SEQUENCIAL_PEDIDO,"
                 " SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (1, 1051, 22, 'F')");
    NoRomaneio(22, [&](TF_eDocBase& f) {
        // The grid shows the highest numbers first: its first 50 rows are 1051 down to 1002.
        f.grdRomaneioView->GetColumnByFieldName("NUMERO_DOCUMENTO")->SortOrder = soDescending;
        ui->ExpectMessage(TextosEdocJanela::kApenas50, mrYes);
        Input::Click(*f.b_SelecionarTodos);
        // Built ascending although the grid is sorted descending: the sort decides which 50 rows
        // are taken, while Marcados reads them in the order of the query. Only 1001, the last row
        // of the grid, is left out.
        std::vector<int> esperados;
        for (int id = 1002; id <= 1051; ++id)
            esperados.push_back(id);
        EXPECT_EQ(Marcados(*f.Q_Romaneio), esperados);
        // The selection table takes what the grid shows ticked; the re-delivery is counted.
        f.selecionarNFe();
        EXPECT_EQ(Clausula(1), esperados);
        // The one re-delivery is 1051, which is among the 50 rows taken.
        EXPECT_EQ(f.selecaoEdoc().vQuantidadeReentrega, 1);
        EXPECT_EQ(f.Q_NFeSelecionada->RecordCount(), 50);
        // A filter leaves rows out of the selection even when they are ticked.
        f.grdRomaneioView->DataController->Filter->AddItem(
            f.grdRomaneioView->GetColumnByFieldName("NUMERO_DOCUMENTO"), foLessEqual, Variant(1010));
        f.grdRomaneioView->DataController->Filter->SetActive(true);
        f.selecionarNFe();
        // Of the rows up to 1010 that the filter shows, 1001 is not ticked, which leaves the nine
        // notes 1002 to 1010. Key 1 is rewritten, not added to, so none of the former 50 remain.
        EXPECT_EQ(Clausula(1), (std::vector<int>{1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}));
        // The counter starts afresh with each selection: 1051 is hidden by the filter, so the 1
        // counted before is gone.
        EXPECT_EQ(f.selecaoEdoc().vQuantidadeReentrega, 0);
        f.grdRomaneioView->DataController->Filter->SetActive(false);
        // No: every row.
        ui->ExpectMessage(TextosEdocJanela::kApenas50, mrNo);
        Input::Click(*f.b_SelecionarTodos);
        // Answering No ticks all 51, so ticking may go beyond 50; the limit on sending is a
        // separate check.
        EXPECT_EQ(Marcados(*f.Q_Romaneio).size(), 51u);
        // With each row ticked and each number different, inverting leaves nothing ticked.
        Input::Click(*f.b_InverterSelecao);
        EXPECT_TRUE(Marcados(*f.Q_Romaneio).empty());
    });
}

// Two producers may use the same note number, so the number does not identify a row of this list.
// The test records what the buttons do with the notes 611 and 612, both numbered 3001.
TEST_P(EdocListasTest, OrdemDeCompraComNumerosRepetidosMudaSoOPrimeiro) {
    AdicionaOrdemCompra(77);
    IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
    ui->ExpectModal(NomeJanela(), [&](TCustomForm& form) {
        auto& f = dynamic_cast<TF_eDocBase&>(form);
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetOrdemCompra);
        EXPECT_FALSE(f.grdOrdemCompraView->GetColumnByFieldName("ID_NOTA_FISCAL")->Visible());
        EXPECT_FALSE(f.btnComprovantes->Visible());
        // Entries by id, then the outgoing return; 613 is still typed in an open settlement.
        std::vector<std::pair<std::string, int>> linhas;
        for (f.Q_OrdemCompra->First(); !f.Q_OrdemCompra->Eof(); f.Q_OrdemCompra->Next())
            linhas.emplace_back(
                f.Q_OrdemCompra->FieldByName("TIPO")->AsString(),
                static_cast<int>(f.Q_OrdemCompra->FieldByName("ID_NOTA_FISCAL")->AsInteger()));
        EXPECT_EQ(linhas,
                  (std::vector<std::pair<std::string, int>>{{"E", 611}, {"E", 612}, {"E", 614}, {"S", 615}}));
        // Notes still being typed open ticked, ready to be sent. The authorised 614 is listed but
        // not ticked.
        EXPECT_EQ(Marcados(*f.Q_OrdemCompra), (std::vector<int>{611, 612, 615}));
        // Both rows numbered 3001 locate the first: unticking all leaves the second ticked.
        Input::Click(*f.b_DesmarcarTodos);
        EXPECT_EQ(Marcados(*f.Q_OrdemCompra), (std::vector<int>{612}));
        // Invert flips the first twice and the others once.
        Input::Click(*f.b_InverterSelecao);
        // Starting from 612 alone, the row of 611 ticks 611, the row of 612 finds 611 again and
        // unticks it, and 614 and 615 are ticked once each. Note 612 is never reached and stays
        // ticked.
        EXPECT_EQ(Marcados(*f.Q_OrdemCompra), (std::vector<int>{612, 614, 615}));
        f.selecionarNFe();
        EXPECT_EQ(Clausula(1), (std::vector<int>{612, 614, 615}));
        Input::Click(*f.B_Sair);
    });
    // Unlike a load list, the order is passed as an argument, so no clause key has to be filled
    // beforehand.
    edoc->gerenciarOrdemCompra(77);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // An order without documents only warns.
    ui->ExpectMessage(TextosEdocJanela::kSemDocumentoProprio);
    criarGerenciadorEdoc(1, 0)->gerenciarOrdemCompra(78);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_P(EdocListasTest, ObservacoesDoRomaneioConferemASelecao) {
    AdicionaRomaneio(23, 1101, 3);
    // Leaves 1101 still typed, 1102 authorised and 1103 cancelled, so each selection below adds
    // just one status to the one before.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 1102");
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 1103");
    NoRomaneio(23, [&](TF_eDocBase& f) {
        // Sets the tick of each row, not just of the ids given, so the ticks of the previous step
        // do not carry over. The rows go through Edit and Post, as a change to a dataset needs.
        auto marca = [&](std::initializer_list<int> ids) {
            for (f.Q_Romaneio->First(); !f.Q_Romaneio->Eof(); f.Q_Romaneio->Next()) {
                const int id = static_cast<int>(f.Q_Romaneio->FieldByName("ID_NOTA_FISCAL")->AsInteger());
                f.Q_Romaneio->Edit();
                f.Q_Romaneio->FieldByName("SEL")->SetValue(
                    std::find(ids.begin(), ids.end(), id) != ids.end() ? 1 : 0);
                f.Q_Romaneio->Post();
            }
        };
        marca({});
        ui->ExpectMessage(TextosEdocJanela::kObservacaoSemNota);
        Input::Click(*f.btnObservacoesRomaneio);
        marca({1101, 1102});
        ui->ExpectMessage(TextosEdocJanela::kObservacaoDigitacao);
        Input::Click(*f.btnObservacoesRomaneio);
        // With a cancelled note among them the check passes and the editor opens.
        marca({1101, 1102, 1103});
        // The editor is answered with mrCancel at once; that it opens at all is what shows the
        // check has passed.
        ui->ExpectModal("TF_eDocObservacao", mrCancel);
        Input::Click(*f.btnObservacoesRomaneio);
    });
}

TEST_P(EdocListasTest, RestaurarSelecaoPulaANotaQueSaiuDoRomaneio) {
    AdicionaRomaneio(24, 1201, 3);
    TF_eDocBase& f = Janela();
    AbreRomaneio(f, 24);
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
    LimpaClausulaIn(1);
    for (int id : {1201, 1202, 1203})
        InsereClausulaIn(1, Variant(id));
    f.Q_NFeSelecionada->Close();
    f.Q_NFeSelecionada->Open();
    // Done after the list was opened and the selection stored, so the selection names a note that
    // the load list no longer has.
    Db().Execute("UPDATE DURNA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO = 1202");
    f.restaurarSelecao(*f.Q_NFeSelecionada);
    // Two rows instead of the three first opened show that restoring reads the list again before
    // it ticks anything.
    EXPECT_EQ(f.Q_Romaneio->RecordCount(), 2);
    // The stored ids 1201 and 1203 find their rows; 1202 has none and is passed over without a
    // line in the log.
    EXPECT_EQ(Marcados(*f.Q_Romaneio), (std::vector<int>{1201, 1203}));
    EXPECT_EQ(f.RichProgresso->Lines->Count(), 0);
}

TEST_P(EdocListasTest, ChaveDoAdquirentePendenteImpedeOEnvio) {
    AdicionaRomaneio(25, 1301, 1);
    // A category that demands the acquirer's key, an order in that category and an acquirer record
    // without a key together make load list 25 pending.
    Db().Execute("INSERT INTO DURNA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
                 " EXIGIR_CHAVE_ADIQUIRENTE_ROMAN) VALUES (8, 'Conta e ordem', 1)");
    Db().Execute(
        "UPDATE DURNA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 8 WHERE SEQUENCIAL_PEDIDO = 1301");
    Db().Execute("INSERT INTO DURNA_VEN.NOTA_VENDA_ADQUIRENTE (ID_NOTA_VENDA_ADQUIRENTE, SEQUENCIAL_PEDIDO)"
                 " VALUES (1, 1301)");
    TF_eDocBase& f = Janela();
    EXPECT_TRUE(f.abaNFe().romaneioPendenteChaveAdquirente(25));
    if (!Servidor()) {
        // The in-process send of the load list stops before any note goes to processing.
        AbreRomaneio(f, 25);
        TRetornoManager r;
        f.abaNFe().enviarLoteNFe(*f.selecionarNFe(), r);
        EXPECT_EQ(Situacao(1301), "D");
        ASSERT_EQ(f.RichProgresso->Lines->Count(), 1);
        EXPECT_EQ(f.RichProgresso->Lines->Get(0), TextosEdocJanela::kChaveAdquirente);
        EXPECT_EQ(f.RichProgresso->LineAttributes(0).Color, clRed);
    }
    // Filling in the access key is enough to end the pending state while the shipment is closed.
    Db().Execute("UPDATE DURNA_VEN.NOTA_VENDA_ADQUIRENTE SET CHAVE_ACESSO_NOTA_VENDA = :C",
                 {{"C", nfeteste::Chave(1)}});
    EXPECT_FALSE(f.abaNFe().romaneioPendenteChaveAdquirente(25));
    // The key alone does not settle it: once the shipment has no closing date the list is pending
    // again, although the key is still there.
    Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET DATA_FECHAMENTO_REMESSA = NULL");
    EXPECT_TRUE(f.abaNFe().romaneioPendenteChaveAdquirente(25));
    // Purchase-order checks.
    Db().Execute("INSERT INTO DURNA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GUIA_REC_ICMS,"
                 " ID_ORDEM_COMPRA_GADO, NUMERO_GUIA) VALUES (1, 77, 'G-1')");
    // The order already has its guide, but the answer stays false until the company's parameter
    // asks for guides. Both are needed, as order 78 shows below: parameter on, no guide, false.
    EXPECT_FALSE(CancelamentoNFe::possuiGuiaRecolhimentoICMS(77, 1));
    Db().Execute(
        "INSERT INTO DURNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, INFORMAR_GUIA_RECOLHIMENTO)"
        " VALUES (1, 1)");
    EXPECT_TRUE(CancelamentoNFe::possuiGuiaRecolhimentoICMS(77, 1));
    EXPECT_FALSE(CancelamentoNFe::possuiGuiaRecolhimentoICMS(78, 1));
    // Builds the chain the check follows from order 77: its settlement 5, the slaughter lot of
    // that settlement, and the slaughter record of the same day linked to the lot.
    Db().Execute("INSERT INTO DURNA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (5, 77)");
    Db().Execute(
        "INSERT INTO DURNA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE) VALUES (1, DATE '2026-01-10')");
    Db().Execute(
        "INSERT INTO DURNA_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 5, 1)");
    Db().Execute(
        "INSERT INTO DURNA_PCP.SIGSIF_APURACAO_ABATE (ID_SIGSIF_APURACAO_ABATE, DATA_ABATE, SITUACAO)"
        " VALUES (1, DATE '2026-01-10', 'F')");
    Db().Execute("INSERT INTO DURNA_PCP.SIGSIF_APURACAO_ABATE_LOTE VALUES (1, 1)");
    EXPECT_FALSE(CancelamentoNFe::possuiAbateApuradoOrdemCompra(77)); // not closed yet
    // The record already had status F, so it is the closing date that turns the answer to true.
    Db().Execute("UPDATE DURNA_PCP.SIGSIF_APURACAO_ABATE SET FECHAMENTO_DATA = DATE '2026-01-11'");
    EXPECT_TRUE(CancelamentoNFe::possuiAbateApuradoOrdemCompra(77));
}

TEST_P(EdocListasTest, CancelamentoInformadoPelaConsultaFicaGravado) {
    nfeteste::AdicionaNota(Db(), {.id = 1401});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 1401");
    // The reply has text before and after the XML. Only the element from its opening to its
    // closing procCancNFe tag is stored, as the XML_CANCELAMENTO check shows.
    if (Servidor())
        server->Script("GET", "/ManagerAPIWeb/nfe/consulta",
                       {.body = "123456789<procCancNFe versao=\"1.00\">ok</procCancNFe>\r\nresto"});
    TF_eDocBase& f = Janela();
    TRetornoManager r;
    // Stands for what a consult reports about a note cancelled elsewhere: the status, the
    // protocol, the date as text and the cancellation event.
    r.id_documento = 1401;
    r.situacao = "C";
    r.chaveAcesso = nfeteste::Chave(1401);
    r.protocoloCancelamento = "135260000000123";
    r.dataCancelamento = "18/01/2026 14:05:00";
    r.xmlDestinatario = "<procEventoNFe>cancelamento</procEventoNFe>";
    f.abaNFe().gravarSituacaoNFe(r, true);
    // Takes any SQL expression on the row, not just a column name, so the date can be read back
    // through TO_CHAR in the format it was reported in.
    auto coluna = [&](const std::string& expr) {
        return Value("SELECT " + expr + " FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 1401").AsString();
    };
    EXPECT_EQ(coluna("SITUACAO"), "C");
    EXPECT_EQ(coluna("NUMERO_PROTOCOLO_CANCELAMENTO"), "135260000000123");
    EXPECT_EQ(coluna("TO_CHAR(DATA_CANCELAMENTO, 'dd/mm/yyyy HH24:MI:SS')"), "18/01/2026 14:05:00");
    // The server window asks for the recipient's cancellation XML; the in-process one has it.
    EXPECT_EQ(coluna("XML_CANCELAMENTO"), Servidor() ? "<procCancNFe versao=\"1.00\">ok</procCancNFe>"
                                                     : "<procEventoNFe>cancelamento</procEventoNFe>");
    // The result carries no reason for the cancellation, so a fixed text is stored in its place.
    EXPECT_EQ(coluna("JUSTIFICATIVA_CANCELAMENTO"), "Erro na Digitação da Nota Fiscal");
}

TEST_P(EdocListasTest, EntradasDeOutrosDocumentosNaoEstaoDisponiveis) {
    TF_eDocBase& f = Janela();
    // The window is the manager: the entry operations are called on the same object whose tabs are
    // handled below.
    IImplementsEdoc& edoc = f;
    // Both managers have their MDF-e tab, here with nothing to manage.
    ui->ExpectMessage(TextosEdocJanela::kSemDocumentoProprio);
    edoc.gerenciarMDFe();
    // Sending goes by the active page, so the CT-e tab is made visible and active before
    // enviarFacade is called.
    f.TabSheetCTe->TabVisible = true;
    f.PageControl1->ActivePage = f.TabSheetCTe;
    // Both managers take the CT-e branch: nothing ticked, nothing sent.
    ui->ExpectMessage(TextosEnvioCTe::kSelecioneCTe);
    f.despachoEdoc().enviarFacade();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// With the invoicing-date control handed over, the load list's notes leave only on an open invoicing date
// that is their own exit date (15/01/2026); the buttons refuse before anything else happens.
TEST_P(EdocListasTest, DataDeFaturamentoDoRomaneioPrecedeEnvioResolveECancelamento) {
    AdicionaRomaneio(23, 1101, 2);
    namespace D = TextosDataFaturamento;
    // Leaves at most one row in the control table. A null status inserts nothing, which stands for
    // a date that was never opened.
    auto controle = [&](const char* data, const char* situacao) {
        Db().Execute("DELETE FROM DURNA_FIS.CONTROLE_DATA_FATURAMENTO");
        if (situacao)
            Db().Execute("INSERT INTO DURNA_FIS.CONTROLE_DATA_FATURAMENTO VALUES"
                         " (TO_DATE(:D, 'DD/MM/YYYY'), 1, :S)",
                         {{"D", data}, {"S", situacao}});
    };
    NoRomaneio(23, [&](TF_eDocBase& f) {
        IImplementsEdoc& edoc = f;
        // No row and status P both count as not open, and F as closed. An open date still has to
        // match the exit date 15/01: the 16th gets the other-date message and the 14th the
        // movement-date one, each naming the exit date first and the invoicing date second.
        const struct {
            const char* data;
            const char* situacao;
            std::string mensagem;
        } casos[] = {
            {"15/01/2026", nullptr, D::kNaoAberta},
            {"15/01/2026", "P", D::kNaoAberta},
            {"15/01/2026", "F", D::kFechada},
            {"16/01/2026", "A",
             std::string(D::kOutraData) + "15/01/2026" + D::kOutraDataMeio + "16/01/2026)"},
            {"14/01/2026", "A",
             std::string(D::kDataMovimento) + "15/01/2026" + D::kDataMovimentoMeio + "14/01/2026"},
        };
        for (const auto& c : casos) {
            controle(c.data, c.situacao);
            // The first argument switches the control on and the second hands over the invoicing
            // date, so each case has to pass them before its clicks.
            edoc.parametroControleDataFaturamento(1, c.data, 1);
            for (TButton* b : {f.btnEnvia, f.btnResolve, f.btnCancela}) {
                ui->ExpectMessage(c.mensagem);
                Input::Click(*b);
                // Checked after each click, so a failure names the date and the button, and a
                // message that never came cannot be taken for the next button's.
                EXPECT_TRUE(ui->Done()) << c.data << " " << b->Name() << ": " << ui->Pending();
            }
        }
        // The notes' own open date lets the button go on to its work (with nothing ticked, the selection
        // check).
        controle("15/01/2026", "A");
        edoc.parametroControleDataFaturamento(1, "15/01/2026", 1);
        ui->ExpectMessage(TextosCancelamentoNFe::kSomenteAutorizadas);
        Input::Click(*f.btnCancela);
        // Without the control no date is looked at.
        controle("15/01/2026", "F");
        // The date is closed, which would stop the button if the control were on. With 0 the click
        // reaches the cancellation's own check, as it did for the open date.
        edoc.parametroControleDataFaturamento(0, "15/01/2026", 1);
        ui->ExpectMessage(TextosCancelamentoNFe::kSomenteAutorizadas);
        Input::Click(*f.btnCancela);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    });
}

INSTANTIATE_TEST_SUITE_P(Gerenciadores, EdocListasTest, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Servidor" : "Nativo"; });

} // namespace
