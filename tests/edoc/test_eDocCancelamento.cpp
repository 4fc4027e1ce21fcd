// NF-e cancellation from the manager windows: the selection's checks, the dialog's questions and answer,
// the cancellation through the stand-in server and through the fake NF-e component, and what is stored.
#include <gtest/gtest.h>

#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/Forms.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NFeTeste.h"

using rtl::Variant;
using namespace vcl;

namespace {

// The "&" and "=" are there on purpose: if the text went into a form body unescaped, it would be
// cut at "&" and a field named "troca" would appear. At well over 15 characters it also passes the
// length check, so tests that use it get as far as the cancellation itself.
constexpr const char* kJustificativa = "Cliente desistiu & troca=1 da compra";

// Helpers seed notes, orders and boxes, open a manager over a chosen selection and drive its
// dialog. A test picks the manager with UsaServidor or UsaNativo before it seeds anything, because
// Autorizada looks at the server and Janela at the manager that was created.
class EdocCancelamentoTest : public EdocJanelaFixture {
protected:
    void Autorizada(int id) {
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', CHAVE_ACESSO = :K,"
                     " NUMERO_PROTOCOLO = '135000000000001' WHERE ID_NOTA_FISCAL = :ID",
                     {{"K", nfeteste::Chave(id)}, {"ID", id}});
        if (server)
            server->Authorise(nfeteste::Chave(id));
    }
    // The note's order loaded by reader (one item with MODO_EMBARQUE 'L').
    void ComLeitor(int id) {
        // Order, item and outgoing note all reuse the note's id, so a check can go from one to
        // another without a lookup. Expedida depends on this: it hangs its boxes on the item whose
        // id is the note's.
        Db().Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,"
                     " SEQUENCIAL_ROMANEIO) VALUES (:ID, :ID, 1, 1)",
                     {{"ID", id}});
        Db().Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                     " SEQUENCIAL_PRODUTO, MODO_EMBARQUE) VALUES (:ID, :ID, 1, 'L')",
                     {{"ID", id}});
        // This row is the link between the fiscal note and the order; the order and its item carry
        // no note id of their own.
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA,"
                     " ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO) VALUES (:ID, 1, :ID, :ID, :ID)",
                     {{"ID", id}});
    }
    // The note's order (ComLeitor) with two shipped boxes, and an approved destination order of the same
    // product on a load list of its own.
    void Expedida(int id, int destino) {
        // The product is shared by all seeded orders, so it is inserted only when absent and a
        // second call does not add it twice.
        Db().Execute(
            "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO)"
            " SELECT 1, '1', 'Caixa de corte' FROM DUAL WHERE NOT EXISTS"
            " (SELECT 1 FROM DURNA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1)");
        // Box numbers derive from the note: id * 10 + caixa, so note 671 gets boxes 6711 and 6712.
        // The same number serves as the row's id, which keeps boxes of different notes apart.
        for (int caixa : {1, 2})
            Db().Execute(
                "INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                " NUMERO_CAIXA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (:L, :ID, :CX, 1, 1)",
                {{"L", id * 10 + caixa}, {"ID", id}, {"CX", std::to_string(id * 10 + caixa)}});
        // The load list takes the destination order's number as its id, so it differs from list 1,
        // where ComLeitor puts the note's order.
        Db().Execute("INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (:R, 1)",
                     {{"R", destino}});
        Db().Execute(
            "INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
            " SEQUENCIAL_ROMANEIO) VALUES (:P, :P, 1, 'A', :P)",
            {{"P", destino}});
        Db().Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                     " SEQUENCIAL_PRODUTO, MODO_EMBARQUE) VALUES (:P, :P, 1, 'L')",
                     {{"P", destino}});
    }
    // Tells which order holds which boxes by going from the box to its item and from the item to
    // the order, so a transfer shows up as boxes leaving one order's result and entering the
    // other's. Sorting by box number makes the result comparable with a fixed list.
    std::vector<std::string> CaixasDoPedido(int pedido) {
        return Rows(Db(),
                    "SELECT L.NUMERO_CAIXA FROM DURNA_VEN.ITEM_PEDIDO_LOTE L, DURNA_VEN.ITEM_PEDIDO I"
                    " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = :P"
                    " ORDER BY 1",
                    {{"P", pedido}});
    }
    // The in-process dialog over the selection, as the load-list tab opens it.
    TF_eDocNFeCancelamento& DialogoDoRomaneio(TF_eDocBase& f) {
        // The dialog is shown without a modal loop, so the test goes on and can click its
        // controls. The empty notification means that no manager hears the answer. The reference
        // stays valid until the test calls Free on the dialog.
        auto* d = NewForm<TF_eDocNFeCancelamento>(Application, f.Q_NFeSelecionada, f.Q_ParametrosVendas, true,
                                                  TF_eDocNFeCancelamento::TNotificacao());
        d->Show();
        return *d;
    }
    // Queues the handler for the transfer window, so it has to be called before the click that
    // opens it. The handler only closes the window; the tests that use it still find the boxes
    // moved afterwards.
    void FechaATransferencia() {
        ui->ExpectModal("TF_ExportacaoProdutosExpedidos", [](TCustomForm& w) { w.Close(); });
    }
    // Creates the manager and makes the given notes its selection directly, without clicking in a
    // grid, which lets a test call the cancellation or its checks on their own. An empty list
    // gives an empty selection.
    TF_eDocBase& Janela(std::initializer_list<int> notas) {
        criarGerenciadorEdoc(1, 0);
        // The manager is held by one of two globals depending on its kind; a null F_eDoc means the
        // in-process one was created. Tests then work through the common base.
        TF_eDocBase& f = F_eDoc ? static_cast<TF_eDocBase&>(*F_eDoc) : *F_eDoc_Nativo;
        f.ManagerAPI->codigoEmpresa = 1;
        if (F_eDoc) // the in-process manager has no document-manager server to configure
            f.ManagerAPI->carregarParametros(Variant());
        // List 1 is emptied first because some tests call Janela several times, and ids from an
        // earlier call would otherwise stay in the selection.
        LimpaClausulaIn(1);
        for (int id : notas)
            InsereClausulaIn(1, Variant(id));
        // The query is closed and opened again so that it reads the list just filled instead of
        // keeping rows from before.
        f.Q_NFeSelecionada->Close();
        f.Q_NFeSelecionada->Open();
        // Reopening also picks up parameters that a test changed in the table just before, as the
        // panel test does for every case.
        f.Q_ParametrosVendas->Close();
        f.Q_ParametrosVendas->ParamByName("codigo_empresa").SetAsInteger(1);
        f.Q_ParametrosVendas->Open();
        return f;
    }
    // Cancels the note from the NF-e tab, confirming and answering the dialog with a justification.
    std::vector<std::string> CancelaPeloBotao(int id, const std::string& justificativa) {
        std::vector<std::string> log;
        // The log is copied inside the callback, while the window is at hand, and returned after
        // it.
        Abre(1, id, [&](TF_eDocBase& f) {
            // Both expectations are queued before the click, because the question and the modal
            // dialog run inside it. The dialog's class depends on the manager, but both derive
            // from TF_eDocCancelamento, so one handler can fill in either.
            ui->ExpectMessage(TextosCancelamentoNFe::kConfirmaCancelamento, mrYes)
                .ExpectModal(F_eDoc ? "TF_eDocCancelamento" : "TF_eDocNFeCancelamento", [&](TCustomForm& d) {
                    auto& dialogo = dynamic_cast<TF_eDocCancelamento&>(d);
                    // Opened from the NF-e tab, the dialog asks for the justification alone; the
                    // reason panel belongs to the load-list tab.
                    EXPECT_TRUE(dialogo.pnlJustificativa->Visible());
                    EXPECT_FALSE(dialogo.pnlMotivoCancelamento->Visible());
                    dialogo.MemoJustificativaCancelamento->Text = justificativa;
                    Input::Click(*dialogo.B_Sair);
                });
            Input::Click(*f.btnCancela);
            log = Log(f);
        });
        return log;
    }
    // The column goes into the SQL text as it is, so callers may pass an expression such as
    // TO_CHAR over a date; only the id is bound. A column that was not filled compares equal to an
    // empty string in these tests.
    std::string Coluna(int id, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", id}})
            .AsString();
    }
};

TEST_F(EdocCancelamentoTest, ServidorCancelaANotaAutorizadaComAJustificativaCodificadaPorValor) {
    UsaServidor();
    Autorizada(601);
    const auto log = CancelaPeloBotao(601, kJustificativa);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(601), "C");
    EXPECT_EQ(Coluna(601, "JUSTIFICATIVA_CANCELAMENTO"), kJustificativa);
    EXPECT_EQ(Coluna(601, "MOTIVO_CANCELAMENTO"), "D");
    // The dialog's answer has no physical reception, and that leaves the column empty instead of
    // storing 0.
    EXPECT_EQ(Coluna(601, "ID_RECEPCAO_CANCELAMENTO"), "");
    // The expected protocol is "2" followed by the first 14 characters of the key, 15 characters
    // in all. Finding it in the table shows that the number stored came from the server's answer
    // for this very note.
    EXPECT_EQ(Coluna(601, "NUMERO_PROTOCOLO_CANCELAMENTO"), "2" + nfeteste::Chave(601).substr(0, 14));
    EXPECT_EQ(Coluna(601, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI')"), "16/12/2026 10:00");
    std::vector<standin::Request> cancelamentos;
    // The server records other calls of the manager as well, so the cancellations are picked out
    // by path before they are counted.
    for (const auto& r : server->Requests())
        if (r.path == "/ManagerAPIWeb/nfe/cancela")
            cancelamentos.push_back(r);
    // This must stop the test on failure, since the lines after it index the first element.
    ASSERT_EQ(cancelamentos.size(), 1u);
    // The "&" and "=" of the typed text stay inside the justification: no field is added.
    EXPECT_EQ(cancelamentos[0].fields.size(), 4u);
    EXPECT_EQ(cancelamentos[0].fields.at("Justificativa"), kJustificativa);
    EXPECT_EQ(cancelamentos[0].fields.at("ChaveNota"), nfeteste::Chave(601));
    EXPECT_EQ(cancelamentos[0].fields.count("troca"), 0u);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), TextosCancelamentoNFe::kConfigurando);
    EXPECT_EQ(log.back(), "Cancelamento de NF-e homologado");
}

TEST_F(EdocCancelamentoTest, CancelamentoRecusadoDeixaANotaAutorizadaEDesfazOBanco) {
    UsaServidor();
    Autorizada(602);
    TF_eDocBase& f = Janela({602});
    // The answer is filled in by hand because the dialog would not let "curta" through: it has 5
    // characters and the dialog asks for 15. That way the refusal comes from the server.
    f.respostaCancelamento = {.justificativa = "curta",
                              .motivo = "D",
                              .reimprime = 0,
                              .id_recepcao_produto = 0,
                              .sequencial_pedido_destino = 0,
                              .cancelamento_nota = true};
    f.cancelarNFe(602, nfeteste::Chave(602));
    // A refusal is an ordinary return, not an exception: the note is back to 'A' and the
    // justification and date are not kept.
    EXPECT_EQ(Situacao(602), "A");
    EXPECT_EQ(Coluna(602, "JUSTIFICATIVA_CANCELAMENTO"), "");
    EXPECT_EQ(Coluna(602, "DATA_CANCELAMENTO"), "");
    const auto log = Log(f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Rejeicao: Justificativa com menos de 15 caracteres");
    // Log lines count from 0, so the last one is size - 1; a refusal is written in red.
    EXPECT_EQ(f.RichProgresso->LineAttributes(static_cast<int>(log.size()) - 1).Color, clRed);
}

// A note an active manifest carries is not cancelled, in either manager; once the manifest is closed out
// by its cancellation it may go.
TEST_F(EdocCancelamentoTest, NotaDeUmMDFeAtivoNaoECancelada) {
    // Both managers run through the same steps. Each round has its own note, 604 or 644, because
    // the first round's rows are still in the database when the second one inserts its own.
    for (const bool servidor : {true, false}) {
        const int id = servidor ? 604 : 644;
        if (servidor)
            UsaServidor();
        else
            UsaNativo();
        Autorizada(id);
        Db().Execute("INSERT INTO DURNA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SITUACAO_MDFE)"
                     " VALUES (:ID, 1, :ID, 'A')",
                     {{"ID", id}});
        // The manifest refers to the note through this document row; without it the manifest would
        // be active but would not carry the note.
        Db().Execute("INSERT INTO DURNA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO,"
                     " MUNICIPIO_DESCARREGAMENTO_ID, ID_NOTA_FISCAL) VALUES (:ID, :ID, 3, 1, :ID)",
                     {{"ID", id}});
        TF_eDocBase& f = Janela({id});
        f.respostaCancelamento = {.justificativa = kJustificativa,
                                  .motivo = "D",
                                  .reimprime = 0,
                                  .id_recepcao_produto = 0,
                                  .sequencial_pedido_destino = 0,
                                  .cancelamento_nota = true};
        // The message quotes the description of the manifest's status, so the expected text takes
        // it from the same database package instead of repeating the words here.
        const std::string situacao =
            Value("SELECT DURNA_FIS.PKG_MDFE.DESCRICAO_SITUACAO('A') FROM DUAL").AsString();
        ui->ExpectMessage(std::string(TextosCancelamentoNFe::kMDFeAtivo) + "\"" + situacao + "\"!");
        // The call shows the message and returns without throwing, and the note keeps its status
        // and has no justification stored.
        f.cancelarNFe(id, nfeteste::Chave(id));
        EXPECT_TRUE(ui->Done()) << servidor << ui->Pending();
        EXPECT_EQ(Situacao(id), "A") << servidor;
        EXPECT_EQ(Coluna(id, "JUSTIFICATIVA_CANCELAMENTO"), "") << servidor;
    }
}

TEST_F(EdocCancelamentoTest, ErroDoServidorMostraACaixaDesfazEDeixaANotaEmProcessamento) {
    UsaServidor();
    Autorizada(603);
    // The scripted body replaces the server's normal answer. It takes the form of an exception
    // passed through the server: a marker, a class name and a message, separated by bars.
    server->Script("POST", "/ManagerAPIWeb/nfe/cancela",
                   {.body = "EXCEPTION|EspdManErro|Servidor indisponivel"});
    TF_eDocBase& f = Janela({603});
    f.respostaCancelamento = {.justificativa = kJustificativa,
                              .motivo = "D",
                              .reimprime = 0,
                              .id_recepcao_produto = 0,
                              .sequencial_pedido_destino = 0,
                              .cancelamento_nota = true};
    ui->ExpectMessage("Ocorreu um erro durante o cancelamento da NFe.\rVerifique");
    // The error box comes first and the exception still reaches the caller, so both are checked.
    // This differs from a refusal, which only writes to the log.
    EXPECT_THROW(f.cancelarNFe(603, nfeteste::Chave(603)), rtl::Exception);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The outcome is unknown: Resolve consults the note later.
    EXPECT_EQ(Situacao(603), "P");
    EXPECT_EQ(Coluna(603, "JUSTIFICATIVA_CANCELAMENTO"), "");
}

TEST_F(EdocCancelamentoTest, SairNaoTocaEmNenhumaNota) {
    UsaServidor();
    Autorizada(604);
    Abre(1, 604, [&](TF_eDocBase& f) {
        ui->ExpectMessage(TextosCancelamentoNFe::kConfirmaCancelamento, mrYes)
            .ExpectModal("TF_eDocCancelamento", [&](TCustomForm& d) {
                // Clicks the dialog's exit button instead of B_Sair, which is the one that
                // confirms.
                Input::Click(*dynamic_cast<TF_eDocCancelamento&>(d).SpeedButton3);
            });
        Input::Click(*f.btnCancela);
        // The flag left false is how the manager knows that the dialog was closed without an
        // answer; the user had already said yes to the first question.
        EXPECT_FALSE(f.respostaCancelamento.cancelamento_nota);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(604), "A");
    // An unchanged status could also come from a refused request, so the test also makes sure that
    // no cancellation was sent.
    for (const auto& r : server->Requests())
        EXPECT_NE(r.path, "/ManagerAPIWeb/nfe/cancela");
}

TEST_F(EdocCancelamentoTest, ChecagensDaSelecao) {
    UsaServidor();
    Autorizada(611);
    // The number is set explicitly because the message lists the refused note as 612. Status 'G'
    // is simply one that is not authorised.
    nfeteste::AdicionaNota(Db(), {.id = 612, .numero = 612, .itens = 1, .completa = false});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = 612");
    Autorizada(613);
    // The return occurrence is recorded against the order, so note 613 needs its order before the
    // occurrence can be traced back to it.
    ComLeitor(613);
    Db().Execute("INSERT INTO DURNA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO)"
                 " VALUES (1, 613)");
    Db().Execute("INSERT INTO DURNA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
                 " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (1, 1, 613)");
    // Each case lists the messages in the order they must appear. Note 613 brings two: the one
    // about its occurrence and then the same "select a note" message that the empty selection
    // gets.
    const struct {
        std::initializer_list<int> notas;
        std::vector<std::string> mensagens; // the last one ends the check
    } casos[] = {
        {{612},
         {"Não é permitido o cancelamento da(s) nota(s) 612 pois somente é permitido o cancelamento de "
          "notas fiscais Autorizadas! "}},
        {{613},
         {"contem Ocorrencia de Devolução não podendo ser cancelada!", TextosEdocJanela::kSelecioneNota}},
        {{}, {TextosEdocJanela::kSelecioneNota}},
    };
    for (const auto& c : casos) {
        TF_eDocBase& f = Janela(c.notas);
        for (const auto& m : c.mensagens)
            ui->ExpectMessage(m);
        // The messages have already told the user what is wrong, so the check ends in EAbort, the
        // exception that stops an operation without a message of its own.
        EXPECT_THROW(f.cancelamentoNFe().verificaSelecaoCancelamento(*f.Q_NFeSelecionada), rtl::EAbort);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    TF_eDocBase& f = Janela({611});
    // The flag is set by hand, so no payment slip has to be seeded for the note. It blocks a
    // selection that would otherwise pass.
    f.vPossuiGuiaRecolhimentoICMS = true;
    ui->ExpectMessage(TextosCancelamentoNFe::kGuiaRecolhimento);
    EXPECT_THROW(f.cancelamentoNFe().verificaSelecaoCancelamento(*f.Q_NFeSelecionada), rtl::EAbort);
    f.vPossuiGuiaRecolhimentoICMS = false;
    // The dataset goes back to its first row, since the previous check ran over it. The same note
    // then passes with the flag cleared, which shows that the flag alone caused the refusal.
    f.Q_NFeSelecionada->First();
    EXPECT_NO_THROW(f.cancelamentoNFe().verificaSelecaoCancelamento(*f.Q_NFeSelecionada));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(EdocCancelamentoTest, PaineisDoDialogoPorNotasComLeitorEParametros) {
    UsaNativo();
    for (int id : {621, 622, 623}) {
        Autorizada(id);
        // Note 623 gets no order, so it is the one without scanner items.
        if (id != 623)
            ComLeitor(id);
    }
    // Each row gives the selected notes, whether the dialog comes from the load-list tab and the
    // parameter that demands a reception, then the state expected of each panel. For example, note
    // 621 from the load list shows its reception in both settings, but the field can be edited
    // only when the parameter is 1.
    const struct {
        std::initializer_list<int> notas;
        bool romaneio;
        int exige;
        bool motivo, recepcao, recepcaoEditavel, destino, documentos;
    } casos[] = {
        {{623}, true, 1, false, false, false, false, false},    // no scanner items: the justification alone
        {{621}, false, 1, false, false, false, false, false},   // not from the load-list tab
        {{621}, true, 1, true, true, true, true, false},        // one note with scanner items
        {{621}, true, 0, true, true, false, true, false},       // reception shown, not asked for
        {{621, 622}, true, 1, true, false, false, false, true}, // several notes: the documents grid
        {{621, 622, 623}, true, 0, true, false, false, false, false},
    };
    for (const auto& c : casos) {
        // The parameter is changed before Janela runs, because Janela reopens the parameters query
        // that the dialog then reads.
        Db().Execute(
            "UPDATE DURNA_VEN.PARAMETROS SET EXIGE_RECEPCAO_CANCELAMENTO = :E WHERE CODIGO_EMPRESA = 1",
            {{"E", c.exige}});
        TF_eDocBase& f = Janela(c.notas);
        auto* d = NewForm<TF_eDocNFeCancelamento>(Application, f.Q_NFeSelecionada, f.Q_ParametrosVendas,
                                                  c.romaneio, TF_eDocNFeCancelamento::TNotificacao());
        // The show handler is called directly: it decides which panels are visible, so the window
        // itself need not be put on screen.
        d->FormShow(d);
        const std::string caso =
            "notas " + std::to_string(c.notas.size()) + " exige " + std::to_string(c.exige);
        EXPECT_TRUE(d->pnlJustificativa->Visible()) << caso;
        EXPECT_EQ(d->pnlMotivoCancelamento->Visible(), c.motivo) << caso;
        EXPECT_EQ(d->pnlRecepcaoFisica->Visible(), c.recepcao) << caso;
        EXPECT_EQ(d->edtRecepcaoFisica->Enabled(), c.recepcaoEditavel) << caso;
        EXPECT_EQ(d->pnlPedidoDestino->Visible(), c.destino) << caso;
        EXPECT_EQ(d->pnlDocumentosItensLeitor->Visible(), c.documentos) << caso;
        EXPECT_EQ(d->vVariosDocumentosComLeitor, c.documentos) << caso;
        d->vConfirma = true; // leaves without answering
        d->Free();
    }
}

TEST_F(EdocCancelamentoTest, OkValidaAJustificativaEResponde) {
    UsaNativo();
    Autorizada(631);
    TF_eDocBase& f = Janela({631});
    std::vector<bool> respostas;
    // The notification does what the manager does, handing the dialog to
    // InformacoesDoCancelamento, and then notes the resulting flag. The size of the list therefore
    // tells how many times the dialog answered.
    auto* d = NewForm<TF_eDocNFeCancelamento>(Application, f.Q_NFeSelecionada, f.Q_ParametrosVendas, false,
                                              TF_eDocNFeCancelamento::TNotificacao([&](rtl::TObject* s) {
                                                  F_eDoc_Nativo->InformacoesDoCancelamento(s);
                                                  respostas.push_back(
                                                      F_eDoc_Nativo->respostaCancelamento.cancelamento_nota);
                                              }));
    d->Show();
    // This text has exactly 14 characters, one below the minimum. The dialog shows its message,
    // stays open and notifies nobody. The next text has exactly 15 and is accepted, which pins the
    // limit on both sides.
    d->MemoJustificativaCancelamento->Text = "14 caracteres!";
    ui->ExpectMessage(TextosCancelamento::kJustificativa);
    Input::Click(*d->B_Sair);
    EXPECT_TRUE(respostas.empty());
    d->MemoJustificativaCancelamento->Text = "15 caracteres!!";
    Input::Click(*d->B_Sair);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(respostas, std::vector<bool>{true});
    const CancellationAnswer& r = F_eDoc_Nativo->respostaCancelamento;
    EXPECT_EQ(r.justificativa, "15 caracteres!!");
    // Without the load-list panels the answer carries defaults: reason "D" and 0 for both the
    // reception and the destination order.
    EXPECT_EQ(r.motivo, "D");
    EXPECT_EQ(r.id_recepcao_produto, 0);
    EXPECT_EQ(r.sequencial_pedido_destino, 0);
    d->Free();
    EXPECT_EQ(respostas.size(), 1u); // confirmed: the dialog's going says nothing more
    // Another form's notification is a wrong cast.
    TForm* outro = NewForm<TForm>(Application);
    EXPECT_THROW(F_eDoc_Nativo->InformacoesDoCancelamento(outro), rtl::EInvalidCast);
    outro->Free();
    // A null sender is accepted quietly, unlike a form of another class.
    EXPECT_NO_THROW(F_eDoc_Nativo->InformacoesDoCancelamento(nullptr));
}

TEST_F(EdocCancelamentoTest, NativoCancelaPeloComponenteEConsultaANota) {
    UsaNativo();
    Autorizada(641);
    const std::string chave = nfeteste::Chave(641);
    // Status 135 is the tax authority's code for an event registered and linked to the note. The
    // answer's time is 08:05 while the request is sent with 08:00, so the date stored later shows
    // which of the two was used.
    fake->Responde(
        "CancelarNFeEvento",
        {.xml = "<retEnvEvento><retEvento><infEvento><chNFe>" + chave +
                "</chNFe><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><nProt>135260000000777"
                "</nProt><dhRegEvento>2026-01-20T08:05:00-03:00</dhRegEvento></infEvento></retEvento>"
                "</retEnvEvento>",
         .erro = ""});
    // The consultation that follows the cancellation fails here, and the note must still end as
    // cancelled: its result does not undo an event already registered.
    fake->Responde("ConsultarNF", {.xml = "", .erro = "Falha de comunicacao"});
    const auto log = CancelaPeloBotao(641, kJustificativa);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(641), "C");
    EXPECT_EQ(Coluna(641, "NUMERO_PROTOCOLO_CANCELAMENTO"), "135260000000777");
    EXPECT_EQ(Coluna(641, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI')"), "20/01/2026 08:05");
    EXPECT_EQ(Coluna(641, "JUSTIFICATIVA_CANCELAMENTO"), kJustificativa);
    bool chamou = false;
    for (const auto& c : fake->Chamadas())
        if (c.nome == "CancelarNFeEvento") {
            chamou = true;
            // The call carries seven values in a fixed order, among them the key, the protocol of
            // the authorisation, the justification, the event's time and its offset. The count is
            // asserted first because the lines below index into the list.
            ASSERT_EQ(c.argumentos.size(), 7u);
            EXPECT_EQ(c.argumentos[0], chave);
            EXPECT_EQ(c.argumentos[1], "135000000000001");
            EXPECT_EQ(c.argumentos[2], kJustificativa);
            EXPECT_EQ(c.argumentos[3], "2026-01-20T08:00:00-03:00");
            EXPECT_EQ(c.argumentos[4], "1");
            EXPECT_EQ(c.argumentos[5], "-03:00");
            EXPECT_EQ(c.argumentos[6], "1");
        }
    // Without this the test would pass even if the component had never been called, since the loop
    // would find nothing to check.
    EXPECT_TRUE(chamou);
}

TEST_F(EdocCancelamentoTest, NativoRecusadoDeixaAutorizadaEEscreveEmVermelho) {
    UsaNativo();
    Autorizada(642);
    // Status 573 says the event is a duplicate, which is not a registration, so the manager treats
    // it as a refusal. The reason text of the answer becomes the last line of the log.
    fake->Responde("CancelarNFeEvento",
                   {.xml = "<r><retEvento><infEvento><cStat>573</cStat><xMotivo>Duplicidade de"
                           " evento</xMotivo></infEvento></retEvento></r>",
                    .erro = ""});
    fake->Responde("ConsultarNF", {.xml = "", .erro = "Falha de comunicacao"});
    TF_eDocBase& f = Janela({642});
    f.respostaCancelamento = {.justificativa = kJustificativa,
                              .motivo = "D",
                              .reimprime = 0,
                              .id_recepcao_produto = 0,
                              .sequencial_pedido_destino = 0,
                              .cancelamento_nota = true};
    f.cancelarNFe(642, "");
    EXPECT_EQ(Situacao(642), "A");
    EXPECT_EQ(Coluna(642, "JUSTIFICATIVA_CANCELAMENTO"), "");
    const auto log = Log(f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Duplicidade de evento");
}

// An NFC-e of the in-process manager's list: the note in model 65 stands for its receipt, paid once with a
// payment that goes to the offline service again when the receipt is cancelled.
TEST_F(EdocCancelamentoTest, NativoCancelaOCupomPeloComponenteDoCupom) {
    // Holds the status code the component answers, the status expected afterwards on both note and
    // receipt, and the expected value of the payment's sent mark.
    struct Caso {
        const char* cStat;
        const char* situacao;
        const char* enviado;
    };
    UsaNativo();
    Db().Execute("INSERT INTO DURNA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO,"
                 " CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (9643, 'Crediario', '05', 1)");
    int nota = 643;
    // The two rounds use notes 643 and 644 with receipts 9643 and 9644. The first is registered;
    // the second is refused and must leave everything as it was.
    for (const Caso& caso : {Caso{"135", "C", "0"}, Caso{"573", "A", "1"}}) {
        SCOPED_TRACE(caso.cStat);
        const int id = nota++;
        const int cupomId = 9000 + id;
        Autorizada(id);
        const std::string chave = nfeteste::Chave(id);
        // Model 65 is the consumer note, and it is what sends the cancellation down the receipt's
        // path.
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET MODELO = '65' WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", id}});
        Db().Execute(
            "INSERT INTO DURNA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, NUMERO_CUPOM, SITUACAO, CHAVE_ACESSO)"
            " VALUES (:C, 1, :ID, 'A', :K)",
            {{"C", cupomId}, {"ID", id}, {"K", chave}});
        // The outgoing note ties the fiscal note to the receipt, where ComLeitor would tie it to
        // an order.
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA,"
                     " ID_NOTA_FISCAL, ID_CUPOM) VALUES (:ID, 1, :ID, :ID, :C)",
                     {{"C", cupomId}, {"ID", id}});
        // The payment starts as already sent (1). A cancellation sets it to 0 so that it is sent
        // again; a refusal leaves the 1.
        Db().Execute("INSERT INTO DURNA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM,"
                     " ID_FORMA_PAGAMENTO, VALOR, RECEBIMENTO_ENVIADO) VALUES (:C, :C, 9643, 10, 1)",
                     {{"C", cupomId}});
        fake->Responde("CancelarNF",
                       {.xml = std::string("<retEnvEvento><retEvento><infEvento><chNFe>") + chave +
                               "</chNFe><cStat>" + caso.cStat +
                               "</cStat><xMotivo>Evento do cupom</xMotivo><nProt>135260000000888</nProt>"
                               "<dhRegEvento>2026-01-20T08:05:00-03:00</dhRegEvento></infEvento></retEvento>"
                               "</retEnvEvento>",
                        .erro = ""});
        fake->Responde("ConsultarNF", {.xml = "", .erro = "Falha de comunicacao"});
        // The fake keeps its calls from one round to the next, so the number of calls so far marks
        // where this round's begin.
        const size_t antes = fake->Chamadas().size();
        CancelaPeloBotao(id, kJustificativa);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Situacao(id), caso.situacao);
        auto cupom = [&](const std::string& coluna) {
            return Value("SELECT " + coluna + " FROM DURNA_PDV.CUPOM WHERE ID_CUPOM = :C", {{"C", cupomId}})
                .AsString();
        };
        // A refusal undoes the receipt's cancellation with the rest of the transaction.
        EXPECT_EQ(cupom("SITUACAO"), caso.situacao);
        // The expected status is a plain C string, so it is wrapped in std::string to compare its
        // characters and not its address.
        EXPECT_EQ(cupom("CANCELAMENTO_MOTIVO"), caso.situacao == std::string("C") ? kJustificativa : "");
        EXPECT_EQ(cupom("SITUACAO_WS_OFFLINE"), caso.situacao == std::string("C") ? "P" : "");
        EXPECT_EQ(Value("SELECT RECEBIMENTO_ENVIADO FROM DURNA_PDV.CUPOM_RECEBIMENTO WHERE ID_CUPOM = :C",
                        {{"C", cupomId}})
                      .AsString(),
                  caso.enviado);
        int cancelamentos = 0;
        for (size_t i = antes; i < fake->Chamadas().size(); ++i) {
            const auto& c = fake->Chamadas()[i];
            // A receipt has its own component call, CancelarNF, made exactly once; the event call
            // used for ordinary notes must not appear.
            EXPECT_NE(c.nome, "CancelarNFeEvento");
            if (c.nome == "CancelarNF") {
                ++cancelamentos;
                ASSERT_EQ(c.argumentos.size(), 7u);
                EXPECT_EQ(c.argumentos[0], chave);
                EXPECT_EQ(c.argumentos[1], "135000000000001");
                EXPECT_EQ(c.argumentos[2], kJustificativa);
            }
        }
        EXPECT_EQ(cancelamentos, 1);
    }
}

// Calls the database step by itself, with no manager chosen and no window open. Autorizada then
// only writes to the database, because there is no server to tell.
TEST_F(EdocCancelamentoTest, CancelarNFeBancoPassaARespostaEOsValoresDaNota) {
    Autorizada(651);
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET JUSTIFICATIVA_CANCELAMENTO = 'Justificativa gravada antes'"
                 " WHERE ID_NOTA_FISCAL = 651");
    // A justification made only of spaces counts as none, so the one already stored on the note is
    // kept. The destination order 77 is stored as given.
    cancelarNFeBanco(651, Variant::DateTime(rtl::EncodeDate(2026, 1, 21)),
                     {.justificativa = "  ",
                      .motivo = "N",
                      .reimprime = 0,
                      .id_recepcao_produto = 0,
                      .sequencial_pedido_destino = 77,
                      .cancelamento_nota = true});
    EXPECT_EQ(Coluna(651, "JUSTIFICATIVA_CANCELAMENTO"), "Justificativa gravada antes");
    EXPECT_EQ(Coluna(651, "MOTIVO_CANCELAMENTO"), "N");
    EXPECT_EQ(Coluna(651, "PEDIDO_DESTINO_CANCELAMENTO"), "77");
    // Zero means different things per column: a reception of 0 is stored as empty, while a reprint
    // mark of 0 is stored as 0.
    EXPECT_EQ(Coluna(651, "ID_RECEPCAO_CANCELAMENTO"), "");
    EXPECT_EQ(Coluna(651, "REIMPRIME_CANCELAMENTO"), "0");
    Autorizada(652);
    cancelarNFeBanco(652, Variant::DateTime(rtl::EncodeDate(2026, 1, 21)),
                     {.justificativa = "",
                      .motivo = "D",
                      .reimprime = 1,
                      .id_recepcao_produto = 5,
                      .sequencial_pedido_destino = 0,
                      .cancelamento_nota = true});
    // With no justification in the answer and none on the note, a standard text is stored, so a
    // cancelled note is not left without one.
    EXPECT_EQ(Coluna(652, "JUSTIFICATIVA_CANCELAMENTO"), "Erro na Digitação da Nota Fiscal");
    EXPECT_EQ(Coluna(652, "ID_RECEPCAO_CANCELAMENTO"), "5");
    EXPECT_EQ(Coluna(652, "REIMPRIME_CANCELAMENTO"), "1");
}

} // namespace

namespace {

TEST_F(EdocCancelamentoTest, DialogosComoAbrem) {
    UsaServidor();
    Autorizada(661);
    ComLeitor(661);
    TF_eDocBase& f = Janela({661});
    // The server manager's dialog as the manager makes it.
    TF_eDocCancelamento* servidor = static_cast<IContextoAbaEdoc&>(*F_eDoc).criarDialogoCancelamento();
    auto* nativo = NewForm<TF_eDocNFeCancelamento>(Application, f.Q_NFeSelecionada, f.Q_ParametrosVendas,
                                                   true, TF_eDocNFeCancelamento::TNotificacao());
    for (TF_eDocCancelamento* d : {servidor, static_cast<TF_eDocCancelamento*>(nativo)}) {
        // The show handler runs first, because the dump records the panels as the handler leaves
        // them, and it sets them from the selection.
        d->FormShow(d);
        // The expected file is found by the dialog's own name, so each of the two dialogs has its
        // own dump, and renaming a form means renaming its file.
        const TDumpMatch m = MatchDump(DumpForm(*d), std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" +
                                                         d->Name() + ".txt");
        EXPECT_TRUE(m.Ok) << d->Name() << ": " << m.Message;
        EXPECT_TRUE(layout::LaidOut(*d));
        // Marked as confirmed so that freeing the dialog does not count as leaving without an
        // answer.
        d->vConfirma = true;
        d->Free();
    }
}

} // namespace

namespace {

TEST_F(EdocCancelamentoTest, NovoFaturamentoTransfereAsCaixasESairAsTrazDeVolta) {
    UsaNativo();
    Autorizada(671);
    ComLeitor(671);
    Expedida(671, 672);
    TF_eDocBase& f = Janela({671});
    auto& d = DialogoDoRomaneio(f);
    ASSERT_TRUE(d.pnlPedidoDestino->Visible());
    // Choosing a new invoicing is what brings up the transfer button, as the next line checks.
    Input::Check(*d.rdbNovoFaturamento);
    EXPECT_TRUE(d.btnTranferenciaExpedicao->Visible());
    Input::Type(*d.edtPedidoDestino, "672");
    // The focus moves to the memo so that the destination field has been left, with its text
    // complete, before the transfer is started.
    Input::Focus(*d.MemoJustificativaCancelamento);
    // The click opens the transfer window first and reports the end afterwards, so the two
    // expectations are queued in that order.
    FechaATransferencia();
    ui->ExpectMessage(TextosCancelamento::kTransferenciaConcluida);
    Input::Click(*d.btnTranferenciaExpedicao);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(d.ckbRealizaTransferencia->Checked());
    // The list is in parentheses because the macro would otherwise split it at the comma. Both
    // boxes of order 671 now hang on the destination order's item.
    EXPECT_EQ(CaixasDoPedido(672), (std::vector<std::string>{"6711", "6712"}));
    // The transfer writes one label row per box, hence 2.
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA_VEN.CONTROLE_ETIQUETA").AsInteger(0), 2);
    // Leaving without confirming moves the boxes back and takes their label rows away.
    Input::Click(*d.SpeedButton3);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(CaixasDoPedido(671), (std::vector<std::string>{"6711", "6712"}));
    EXPECT_TRUE(CaixasDoPedido(672).empty());
    // The fallback is -1 so that a missing value cannot pass for the expected 0.
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA_VEN.CONTROLE_ETIQUETA").AsInteger(-1), 0);
    d.Free();
}

TEST_F(EdocCancelamentoTest, GradeDeDocumentosTransferePorLinhaEDesfazAoTrocarODestino) {
    UsaNativo();
    // The grid of documents appears for two scanner notes when the reception is demanded, so the
    // parameter is set before the dialog is opened.
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET EXIGE_RECEPCAO_CANCELAMENTO = 1 WHERE CODIGO_EMPRESA = 1");
    for (int id : {681, 682}) {
        Autorizada(id);
        ComLeitor(id);
    }
    // Only note 681 gets boxes, with order 683 as its first destination. Order 684 is added to the
    // same load list as a second destination, and note 682 stays without any.
    Expedida(681, 683);
    Db().Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
                 " SEQUENCIAL_ROMANEIO) VALUES (684, 684, 1, 'A', 683)");
    TF_eDocBase& f = Janela({681, 682});
    auto& d = DialogoDoRomaneio(f);
    Input::Check(*d.rdbNovoFaturamento);
    ASSERT_TRUE(d.pnlDocumentosItensLeitor->Visible());
    EXPECT_TRUE(d.cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Visible());
    db::TDataSet& sel = *f.Q_NFeSelecionada;
    auto& grade = *d.cxGrid2Level1NotasFat;
    // The destination is written through the dataset behind the grid and posted, so row 0, note
    // 681, has it stored before its button is clicked.
    sel.First();
    sel.Edit();
    sel.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(Variant(683));
    sel.Post();
    FechaATransferencia();
    ui->ExpectMessage(TextosCancelamento::kTransferenciaConcluida);
    Input::ClickCellButton(grade, 0, *d.cxGrid2Level1NotasFatbotaoTranferenciaExpedicao);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The row remembers that its transfer is done, which tells the dialog that there are boxes to
    // bring back if the destination changes.
    EXPECT_EQ(sel.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->Value().AsInteger(0), 1);
    EXPECT_EQ(CaixasDoPedido(683).size(), 2u);
    // Another destination typed and Enter: the boxes come back from the first one before it is taken.
    Input::ClickCell(grade, 0, *d.cxGrid2Level1NotasFatPedidoDestino);
    // The new value is left unposted, so Enter finds the row still being edited, as it would be
    // after typing in the cell.
    sel.Edit();
    sel.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(Variant(684));
    Input::Key(*d.cxGrid2->Site(), VK_RETURN);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The boxes return to the original order 681 and are not sent on to 684: a new destination
    // needs a new transfer, so the row's mark goes back to 0.
    EXPECT_TRUE(CaixasDoPedido(683).empty());
    EXPECT_EQ(CaixasDoPedido(681).size(), 2u);
    // The dataset is put back on the first row before reading, as handling Enter may have moved
    // it.
    sel.First();
    EXPECT_EQ(sel.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->Value().AsInteger(-1), 0);
    EXPECT_EQ(sel.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Value().AsInteger(0), 684);
    // The grid's row without a destination holds the confirmation back.
    d.MemoJustificativaCancelamento->Text = "Pedido refeito para outro cliente";
    ui->ExpectMessage("Pedido de Destino para Documento Nº 682");
    // The justification is long enough, so the missing destination of note 682 is what stops the
    // confirmation. The message names the document, which tells the user which row to fill in.
    Input::Click(*d.B_Sair);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    d.vConfirma = true; // leaves without answering
    d.Free();
}

} // namespace
