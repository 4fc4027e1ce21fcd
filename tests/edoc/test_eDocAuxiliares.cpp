// The managers' auxiliary windows: the pending-EPEC list over either manager (ticks, transmit, the
// moving counter, a regeneration that fails) and the observations editor; the
// load list's spreadsheet export and the mode combo's drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "edoc/aux/U_CartaCorrecaoEletronica.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaComponente.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaDetalhe.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaImpressao.h"
#include "edoc/aux/U_DesignerRelatorio.h"
#include "edoc/aux/U_ImprimeDocumento.h"
#include "edoc/aux/U_Inutilizacao_CTe.h"
#include "edoc/aux/U_Inutilizacao_eDoc.h"
#include "edoc/aux/U_LayoutNotaFiscal.h"
#include "edoc/aux/U_RRelacaoCanhotoMotorista.h"
#include "edoc/aux/U_Rel_Expedicao.h"
#include "edoc/aux/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "edoc/aux/U_eDocContingenciaEPEC.h"
#include "edoc/aux/U_eDocObservacao.h"
#include "edoc/aux/U_eDocSetaChaveNFSe.h"
#include "edoc/aux/U_eDocValidaNumeroNota.h"
#include "edoc/aux/U_eDoc_MensagemBoleto.h"
#include "edoc/aux/eDocContingenciaEPECSQL.h"
#include "edoc/window/GerenciadorContingenciaEPEC.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Builds an authorised protocol for one note. The key comes from nfeteste::Chave(id) and the
// protocol number is a fixed prefix followed by the id, so 651 gives 13526000000651. Status 100
// here is the note's own result, apart from the status of the lot that wraps it.
std::string ProtAutorizado(int id) {
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + nfeteste::Chave(id) +
           "</chNFe><dhRecbto>2026-01-20T08:00:00-03:00</dhRecbto><nProt>13526000000" + std::to_string(id) +
           "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
}

// Adds to the window fixture what these tests share: the in-process manager made ready for company
// 1, notes put into EPEC emission, and two helpers that read and set the ticks in the EPEC list's
// dataset.
class EdocAuxiliaresTest : public EdocJanelaFixture {
protected:
    // The in-process window of company 1, in Normal mode, not shown.
    TF_eDoc_Nativo& Nativo() {
        UsaNativo();
        // The global window pointer is dereferenced on the next line, so the manager has to be
        // created first, and the choice of the in-process manager has to come before that.
        criarGerenciadorEdoc(1, 0);
        TF_eDoc_Nativo& f = *F_eDoc_Nativo;
        f.spdNFe->DiretorioXmlDestinatario = Dir() + "/xml";
        f.ManagerAPI->codigoEmpresa = 1;
        f.ManagerAPI->carregarParametros();
        f.carregarModosNFe();
        // Index 0 is Normal, the only mode in which the EPEC list opens. It is chosen after the
        // modes are loaded, so that there is an item to select.
        f.comboModo->ItemIndex = 0;
        f.lblAmbiente->Caption = "Homologação";
        // An open query keeps the rows it fetched with its former parameter. Closing it, setting
        // the company and opening it again makes it run for company 1.
        f.Q_Parametros->Close();
        f.Q_Parametros->ParamByName("codigo_empresa").SetAsInteger(1);
        f.Q_Parametros->Open();
        return f;
    }
    // Inserts a one-item note and then overwrites its status and emission form. Form 4 is what
    // makes it an EPEC note for the list; the status letters used here are P for processing, R for
    // rejected and A for authorised.
    void EmEPEC(int id, const char* situacao) {
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
        Db().Execute(
            "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = :S, FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = :ID",
            {{"S", situacao}, {"ID", id}});
    }
    // Walks the whole dataset, so it leaves the cursor at the end and fires the scroll events on
    // the way. The ids come back in the dataset's order, which means that comparisons with {651,
    // 652, 654} also check the order of the list.
    static std::vector<int> Marcadas(TF_eDocContingenciaEPEC& l) {
        std::vector<int> ids;
        for (l.Q_Nota->First(); !l.Q_Nota->Eof(); l.Q_Nota->Next())
            if (l.Q_Nota->FieldByName("SEL")->Value().AsInteger(0) == 1)
                ids.push_back(static_cast<int>(l.Q_Nota->FieldByName("ID_NOTA_FISCAL")->AsInteger()));
        return ids;
    }
    // Ticks or unticks one row through Edit and Post, as a change not posted would remain only in
    // the edit buffer. A failed ASSERT returns from this helper alone: the failure is recorded,
    // but the calling test carries on.
    static void Marca(TF_eDocContingenciaEPEC& l, int id, int sel) {
        ASSERT_TRUE(l.Q_Nota->Locate("ID_NOTA_FISCAL", Variant(id)));
        l.Q_Nota->Edit();
        l.Q_Nota->FieldByName("SEL")->SetValue(sel);
        l.Q_Nota->Post();
    }
};

// The list holds the company's EPEC notes in processing or rejected, ticked; inverting twice gives the ticks
// back; a transmission sends only the ticked notes and keeps them listed once authorised, unticked.
TEST_F(EdocAuxiliaresTest, TheEPECListTransmitsOnlyTheTickedNotes) {
    Db().Execute("INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO_NOTA, CODIGO_EMPRESA, MODELO_DOCUMENTO,"
                 " VERSAO, AMBIENTE, DATA_VIGENCIA) VALUES ('2025.001', 0, '55', 1.01, 'H',"
                 " TO_DATE('01/01/2026', 'DD/MM/YYYY'))");
    EmEPEC(651, "P");
    EmEPEC(652, "R");
    EmEPEC(654, "P");
    EmEPEC(655, "A"); // authorised before: not pending
    // Notes 655 and 656 each miss the list for one reason. 655 has the EPEC form but is already
    // authorised; 656 is in processing but was never given form 4.
    nfeteste::AdicionaNota(Db(), {.id = 656, .itens = 1, .completa = false});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 656"); // normal form
    // The replies for the three steps of a transmission: convert, sign, send. The send reply
    // carries status 104 for the lot and, inside it, status 100 for note 651 only, which is the
    // one note left ticked.
    fake->Responde("ConverterLoteParaXml", {"<NFe/>", ""});
    fake->Responde("AssinarNota", {"<NFe assinada=\"1\"/>", ""});
    fake->Responde("EnviarNFSincrono", {"<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>104</cStat>"
                                        "<xMotivo>Lote processado</xMotivo>" +
                                            ProtAutorizado(651) + "</retEnviNFe>",
                                        ""});
    TF_eDoc_Nativo& f = Nativo();
    // The handler has to be registered before the button is clicked, because the click does not
    // return until the modal window closes. Its captures by reference hold, as it runs within that
    // call.
    ui->ExpectModal("TF_eDocContingenciaEPEC", [&](TCustomForm& form) {
        auto& l = dynamic_cast<TF_eDocContingenciaEPEC&>(form);
        EXPECT_EQ(Marcadas(l), (std::vector<int>{651, 652, 654}));
        // The first counter is authorised notes over listed notes. The error counter starts at 3
        // because it takes in each listed note not yet authorised, the two in processing as well
        // as the rejected one.
        EXPECT_EQ(l.lblTransmQTD->Caption(), "0 / 3");
        EXPECT_EQ(l.lblErrosQTD->Caption(), "3");
        Input::Click(*l.b_InverterSelecao);
        EXPECT_TRUE(Marcadas(l).empty());
        Input::Click(*l.b_InverterSelecao);
        EXPECT_EQ(Marcadas(l), (std::vector<int>{651, 652, 654}));
        Input::Click(*l.b_DesmarcarTodos);
        EXPECT_TRUE(Marcadas(l).empty());
        Input::Click(*l.b_SelecionarTodos);
        // Everything was ticked just before, so unticking 652 and 654 leaves 651 as the only note
        // to send. The total stays at 3, since it counts listed notes and not ticked ones.
        Marca(l, 652, 0);
        Marca(l, 654, 0);
        // The sent counter moves while the notes leave and never passes the total.
        std::vector<std::string> contador;
        // The window's own scroll handler is kept and called first, so the caption is read after
        // that handler has done its work. Scrolls outside the sending are ignored through
        // vEnviandoSefaz.
        const auto depoisDeRolar = l.Q_Nota->AfterScroll;
        l.Q_Nota->AfterScroll = [&](db::TDataSet* d) {
            depoisDeRolar(d);
            if (l.vEnviandoSefaz)
                contador.push_back(l.lblTransmQTD->Caption());
        };
        Input::Click(*l.b_Transmitir);
        // Put back before anything else scrolls the list: the temporary handler refers to the
        // local vector, which is gone once this callback returns, and Marcadas below would fire it
        // again.
        l.Q_Nota->AfterScroll = depoisDeRolar;
        // Stops here when no scroll was recorded, because calling front() on an empty vector is
        // undefined.
        ASSERT_FALSE(contador.empty());
        EXPECT_EQ(contador.front(), "1 / 3");
        for (const std::string& c : contador)
            EXPECT_TRUE(c == "1 / 3" || c == "2 / 3" || c == "3 / 3") << c;
        EXPECT_TRUE(l.b_Transmitir->Enabled());
        EXPECT_TRUE(l.cxGridNFeViewSEL->Options->Editing());
        // The sent note stays listed, authorised and unticked; the counters follow.
        EXPECT_EQ(Marcadas(l), (std::vector<int>{652, 654}));
        EXPECT_EQ(l.lblTransmQTD->Caption(), "1 / 3");
        EXPECT_EQ(l.lblAutorizadosQTD->Caption(), "1");
        EXPECT_EQ(l.lblErrosQTD->Caption(), "2");
        const int linhas = l.RichProgresso->Lines->Count();
        // The last line is read by index below, so the log must have lines first; at least two are
        // asked for, the closing text and some progress before it.
        ASSERT_GE(linhas, 2);
        EXPECT_EQ(l.RichProgresso->Lines->Get(linhas - 1), TextosContingenciaEPEC::kConcluido);
        EXPECT_NE(l.RichProgresso->Lines->Text().find("Processando Retorno Sincrono NFe ..."),
                  std::string::npos);
        Input::Click(*l.B_Sair);
    });
    f.btnContingenciaClick(nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Read from the database after the window has closed, so these check what was stored and not
    // what the grid showed.
    EXPECT_EQ(Situacao(651), "A");
    EXPECT_EQ(Situacao(654), "P"); // left unticked: nothing sent
    EXPECT_EQ(Situacao(656), "P");
}

// The server window opens the list over itself when there is no in-process window, and its resolve
// settles the ticked notes; with an in-process window the list goes through that one; outside Normal the
// list does not open.
TEST_F(EdocAuxiliaresTest, TheEPECListOpensOverEitherManagerInNormalMode) {
    UsaServidor();
    EmEPEC(661, "P");
    // The server fake authorises by access key, and the key is read from the stored row, so the
    // note has to be inserted before this call.
    server->Authorise(
        Value("SELECT CHAVE_ACESSO FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 661").AsString());
    criarGerenciadorEdoc(1, 0);
    TF_eDoc& servidor = *F_eDoc;
    servidor.ManagerAPI->codigoEmpresa = 1;
    servidor.ManagerAPI->carregarParametros(Variant());
    servidor.comboModo->ItemIndex = 0;
    ui->ExpectModal("TF_eDocContingenciaEPEC", [&](TCustomForm& form) {
        auto& l = dynamic_cast<TF_eDocContingenciaEPEC&>(form);
        EXPECT_EQ(Marcadas(l), (std::vector<int>{661}));
        Input::Click(*l.b_Transmitir);
        EXPECT_EQ(l.lblAutorizadosQTD->Caption(), "1");
        EXPECT_NE(l.RichProgresso->Lines->Text().find("Consultando NFe ..."), std::string::npos);
        EXPECT_EQ(l.RichProgresso->Lines->Get(l.RichProgresso->Lines->Count() - 1),
                  TextosContingenciaEPEC::kConcluido);
        // Setting the modal result ends the window without going through its Sair button.
        form.ModalResult = mrCancel;
    });
    servidor.btnContingenciaClick(nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(661), "A");

    EmEPEC(662, "P");
    LimpaParametrosEdoc();
    // From here both managers exist. The click below is still made on the server window, and the
    // list's log is compared with the in-process window's, which shows which of the two the list
    // works through.
    TF_eDoc_Nativo& nativo = Nativo();
    ui->ExpectModal("TF_eDocContingenciaEPEC", [&](TCustomForm& form) {
        auto& l = dynamic_cast<TF_eDocContingenciaEPEC&>(form);
        EXPECT_EQ(Marcadas(l), (std::vector<int>{662}));
        nativo.RichProgresso->Lines->Add("do gerenciador dos componentes");
        l.copiarLogGerenciador();
        // The manager's whole log text is compared with the single entry at index 0, so the copy
        // is expected to arrive as one entry at the top and not as a line for each of the log's
        // lines.
        EXPECT_EQ(l.RichProgresso->Lines->Get(0), nativo.RichProgresso->Lines->Text());
        form.ModalResult = mrCancel;
    });
    servidor.btnContingenciaClick(nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();

    // The item is looked up by its text, so the test does not depend on where EPEC stands in the
    // combo.
    nativo.comboModo->ItemIndex = nativo.comboModo->Items->IndexOf("EPEC");
    ui->ExpectMessage(TextosEdocJanela::kContingenciaModoNormal);
    // EAbort is the VCL's silent exception: the user has already had the message above, and the
    // abort ends the action without a second one. No modal window is expected in this step.
    EXPECT_THROW(nativo.btnContingenciaClick(nullptr), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// A regeneration that fails ends the run with the database's message and gives the window back.
TEST_F(EdocAuxiliaresTest, AFailedRegenerationEndsTheRunAndReenablesTheList) {
    EmEPEC(671, "P");
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = 9671, ORIGEM = 'F' WHERE ID_NOTA_FISCAL = 671");
    TF_eDoc_Nativo& f = Nativo();
    // Declared before the list that is built on it, and so destroyed after it. The list is created
    // directly and never shown, which is why FormShow is called by hand below.
    GerenciadorContingenciaEPEC gerenciador(f);
    TFormRef<TF_eDocContingenciaEPEC> lista(NewForm<TF_eDocContingenciaEPEC>(&f, gerenciador, 1.0));
    lista->FormShow(nullptr);
    // The note is there to regenerate: the run goes on to the resolve.
    lista->regerarNFe(671);
    // A note that names no origin note cannot be regenerated.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = NULL WHERE ID_NOTA_FISCAL = 671");
    // The open dataset still holds the old origin number. Reopening it brings the NULL just
    // written into the row that the run will read.
    lista->Q_Nota->Close();
    lista->Q_Nota->Open();
    // A try block instead of EXPECT_THROW, because the text of the message is checked as well;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        lista->processarSelecionadas(true);
        ADD_FAILURE() << "the regeneration should have failed";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Nota de origem não encontrada"), std::string::npos) << e.what();
    }
    // The state after the failure: the button works again, the sending flag is down, the note is
    // still in processing, and no selection rows are left under key 1 for a later run to pick up.
    EXPECT_TRUE(lista->b_Resolver->Enabled());
    EXPECT_FALSE(lista->vEnviandoSefaz);
    EXPECT_EQ(Situacao(671), "P");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 1").AsInteger(), 0);
}

// A regenerated note builds again every item of its origin: origin "A" the service items of the outgoing
// note, "DE" the returned items of the incoming notes its return to the supplier takes back; another
// note's items are left out.
TEST_F(EdocAuxiliaresTest, TheRegenerationTakesTheItemsOfTheNotesOrigin) {
    // The first element names std::pair and so fixes the type that the braced pairs after it take.
    // Item 13 belongs to note 9002 and must not appear in the result for 9001.
    for (const auto& [sequencial, item] : {std::pair{9001, 11}, {9001, 12}, {9002, 13}})
        Db().Execute("INSERT INTO DURNA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
                     " SEQUENCIAL_NOTA_SAIDA) VALUES (:I, :S)",
                     {{"I", item}, {"S", sequencial}});
    // The chain for origin "DE": exit note 9001 has return 5, return 5 has incoming notes 51 and
    // 52, and these hold items 21 and 22. Note 9002 leads through return 6 and incoming note 61 to
    // item 23, which has to stay out.
    Db().Execute("INSERT INTO DURNA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA)"
                 " SELECT 5, 9001 UNION ALL SELECT 6, 9002");
    Db().Execute("INSERT INTO DURNA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_ENTRADA_NOTA_DEVOLUCAO, ID_NOTA_DEVOLUCAO,"
                 " SEQUENCIAL_NOTA_ENTRADA) SELECT 51, 5, 701 UNION ALL SELECT 52, 5, 702"
                 " UNION ALL SELECT 61, 6, 703");
    Db().Execute(
        "INSERT INTO DURNA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, ID_ENTRADA_NOTA_DEVOLUCAO)"
        " SELECT 21, 51 UNION ALL SELECT 22, 52 UNION ALL SELECT 23, 61");
    const struct {
        const char* origem;
        std::vector<int> itens;
    } casos[] = {{"A", {11, 12}}, {"DE", {21, 22}}};
    for (const auto& c : casos) {
        const char* sql = eDocContingenciaEPECSQL::ItensDaOrigem(c.origem);
        // Checked before the text goes into the query, as an origin without a statement would hand
        // it a null pointer.
        ASSERT_NE(sql, nullptr) << c.origem;
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(sql);
        q.ParamByName("sequencial_nota").SetAsInteger(9001);
        std::vector<int> itens;
        for (q.Open(); !q.Eof(); q.Next())
            itens.push_back(static_cast<int>(q.FieldByName("ITEM")->AsInteger()));
        // Sorted so that the comparison is about which items come back, not about the order in
        // which the query returns them.
        std::sort(itens.begin(), itens.end());
        EXPECT_EQ(itens, c.itens) << c.origem;
    }
}

// The load list's "Observações": one text for the three ticked exit notes after one question; No writes
// nothing; a cancelled note opens read-only.
TEST_F(EdocAuxiliaresTest, TheObservationsGoToEveryTickedNote) {
    UsaServidor();
    // Load list 81 with three notes numbered from 681, that is 681, 682 and 683.
    AdicionaRomaneio(81, 681, 3);
    const auto corpo = [this](int id) {
        return Value("SELECT OBSERVACOES_CORPO FROM DURNA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", id}})
            .AsString();
    };
    // Opens the manager on load list 81, whose number is passed under key 14, runs the given steps
    // while the window shows, and leaves with Sair. Whatever the steps expect is registered inside
    // the callback, before the click that brings it up.
    const auto naLista = [&](const std::function<void(TF_eDocBase&)>& work) {
        IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
        InsereClausulaIn(14, Variant(81));
        ui->ExpectModal("TF_eDoc", [&](TCustomForm& form) {
            work(dynamic_cast<TF_eDocBase&>(form));
            Input::Click(*dynamic_cast<TF_eDocBase&>(form).B_Sair);
        });
        edoc->gerenciarRomaneio();
    };
    // No goes before Yes on purpose: the empty texts after the first round prove that nothing was
    // written, which could not be seen once Yes had stored the text.
    for (const TModalResult resposta : {mrNo, mrYes}) {
        naLista([&](TF_eDocBase& f) {
            ui->ExpectModal("TF_eDocObservacao", [&](TCustomForm& form) {
                  auto& o = dynamic_cast<TF_eDocObservacao&>(form);
                  EXPECT_FALSE(o.DBMemo1->ReadOnly());
                  o.DBMemo1->Text = "Entregar no portão 2";
                  Input::Click(*o.B_Grava);
              }).ExpectMessage(TextosObservacao::kVariasNFe, resposta);
            Input::Click(*f.btnObservacoesRomaneio);
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        for (int id : {681, 682, 683})
            EXPECT_EQ(corpo(id), resposta == mrYes ? "Entregar no portão 2" : "") << id;
    }

    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 681");
    // With 681 cancelled and the other two authorised, none of the notes is in typing, so the tick
    // set below makes 681 the only selected note.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (682, 683)");
    naLista([&](TF_eDocBase& f) {
        // Notes no longer in typing come unticked; the user ticks the cancelled one.
        ASSERT_TRUE(f.Q_Romaneio->Locate("ID_NOTA_FISCAL", Variant(681)));
        f.Q_Romaneio->Edit();
        f.Q_Romaneio->FieldByName("SEL")->SetValue(1);
        f.Q_Romaneio->Post();
        ui->ExpectModal("TF_eDocObservacao", [&](TCustomForm& form) {
            auto& o = dynamic_cast<TF_eDocObservacao&>(form);
            EXPECT_TRUE(o.DBMemo1->ReadOnly());
            // The caret stands at the end of the stored text (characters, not bytes).
            EXPECT_EQ(o.DBMemo1->Text(), "Entregar no portão 2");
            // "Entregar no portão 2" has 20 characters but 21 bytes in UTF-8, where ã takes two,
            // so a caret counted in bytes would stand at 21.
            EXPECT_EQ(o.DBMemo1->SelStart(), 20);
            form.ModalResult = mrCancel;
        });
        Input::Click(*f.btnObservacoesRomaneio);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The editor with nothing selected says so and writes nothing.
TEST_F(EdocAuxiliaresTest, TheObservationsEditorWithNoNoteSaysSo) {
    UsaServidor();
    AdicionaRomaneio(82, 691, 1);
    criarGerenciadorEdoc(1, 0);
    TF_eDoc& f = *F_eDoc;
    // Empties the selection under key 1. The selected-notes query is reopened further down, so
    // that it is empty when the editor is asked to save.
    LimpaClausulaIn(1);
    TFormRef<TF_eDocObservacao> o(NewForm<TF_eDocObservacao>(&f));
    o->prc_set_tipoObservacao("ns");
    o->prc_set_database(f.Q_Observacoes->Database());
    o->prc_set_telaEdoc(nullptr);
    ui->ExpectMessage(TextosObservacao::kSemDocumento);
    f.Q_NFeSelecionada->Close();
    f.Q_NFeSelecionada->Open();
    o->gravarObservacaoSaida(*f.Q_NFeSelecionada);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Counts over the whole table, so a text written to the wrong note would show up too.
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_SAIDA WHERE OBSERVACOES_CORPO IS NOT NULL").AsInteger(),
        0);
}

// "Exportar para Excel" of the load list writes its grid to the file the user chooses.
TEST_F(EdocAuxiliaresTest, TheLoadListGoesToASpreadsheet) {
    UsaServidor();
    AdicionaRomaneio(83, 701, 2);
    const std::string arquivo = Dir() + "/romaneio.xlsx";
    IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
    InsereClausulaIn(14, Variant(83));
    ui->ExpectModal("F_eDoc", [&](TCustomForm& form) {
        auto& f = dynamic_cast<TF_eDocBase&>(form);
        EXPECT_TRUE(f.btnExportaRomaneioExcel->Visible());
        EXPECT_EQ(f.btnExportaRomaneioExcel->Hint(), "Exportar para Excel");
        // Both answers are queued before the click: the path given to the file dialog, and the
        // message that follows the export.
        ui->ExpectFile(arquivo).ExpectMessage("Exportação do grid concluída.");
        Input::Click(*f.btnExportaRomaneioExcel);
        Input::Click(*f.B_Sair);
    });
    edoc->gerenciarRomaneio();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // file_size throws when the file does not exist, so this also fails if nothing was written.
    // Only a size above zero is asked for; the contents are not compared.
    EXPECT_GT(std::filesystem::file_size(arquivo), 0u);
}

// Without FS-DA the mode combo is owner-drawn: the FS-DA item in gray (on white when selected), the others
// black, or white when selected, each text at its rectangle's corner.
TEST_F(EdocAuxiliaresTest, TheModeComboDrawsFSDAGrayWhenItIsNotAllowed) {
    UsaServidor();
    // Set before the window opens, so that the combo already has its owner-drawn style when the
    // callback looks at it.
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1");
    nfeteste::AdicionaNota(Db(), {.id = 711, .itens = 1, .completa = false});
    Abre(1, 711, [&](TF_eDocBase& f) {
        ASSERT_EQ(f.comboModo->Style(), csOwnerDrawFixed);
        // The cases below take index 1 to be the FS-DA item; rfind from position 0 tests that its
        // text begins with that name.
        ASSERT_EQ(f.comboModo->Items->Get(1).rfind("FS-DA", 0), 0u);
        const struct {
            int index;
            bool selected;
            TColor font, brush;
        } casos[] = {{1, false, clGray, clWindow},
                     {1, true, clGray, clWhite},
                     {0, false, clBlack, clWindow},
                     {0, true, clWhite, clHighlight}};
        for (const auto& c : casos) {
            // Asks for the style of an item with and without selection. FS-DA keeps its gray text
            // in both and gets a white brush when selected, where item 0 turns to white text on
            // the highlight colour.
            const TCellStyle s = f.comboModo->ItemStyle(c.index, c.selected);
            SCOPED_TRACE(std::to_string(c.index) + (c.selected ? " selected" : ""));
            EXPECT_EQ(s.Text, f.comboModo->Items->Get(c.index));
            EXPECT_EQ(s.FontColor, c.font);
            EXPECT_EQ(s.BrushColor, c.brush);
            EXPECT_EQ(f.comboModo->Canvas->Drawing().TextX, 0);
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Builds each auxiliary window over the in-process manager, compares a dump of it with the stored
// text and checks its layout. A window added to the table needs a matching file under
// tests/edoc/expected, named after its first field.
TEST_F(EdocAuxiliaresTest, TheAuxiliaryWindowsAsTheyOpen) {
    TF_eDoc_Nativo& f = Nativo();
    GerenciadorContingenciaEPEC gerenciador(f);
    struct Caso {
        const char* nome;
        // A factory instead of a ready window, so that each one is created only at its turn and
        // freed before the next is built.
        std::function<TCustomForm*()> abre;
    } casos[] = {
        {"F_eDocContingenciaEPEC", [&] { return NewForm<TF_eDocContingenciaEPEC>(&f, gerenciador, 1.0); }},
        {"F_eDocObservacao", [&] { return NewForm<TF_eDocObservacao>(&f); }},
        {"F_CartaCorrecaoEletronica", [&] { return NewForm<TF_CartaCorrecaoEletronica>(&f); }},
        {"F_CartaCorrecaoEletronicaComponente",
         [&] { return NewForm<TF_CartaCorrecaoEletronicaComponente>(&f); }},
        {"F_CartaCorrecaoEletronicaDetalhe", [&] { return NewForm<TF_CartaCorrecaoEletronicaDetalhe>(&f); }},
        {"F_CartaCorrecaoEletronicaImpressao",
         [&] {
             // This window needs a correction-letter window to refer to. The loop frees only the
             // window returned, while the inner one is created with the manager as its owner.
             return NewForm<TF_CartaCorrecaoEletronicaImpressao>(&f,
                                                                 *NewForm<TF_CartaCorrecaoEletronica>(&f));
         }},
        {"F_Inutilizacao_eDoc", [&] { return NewForm<TF_Inutilizacao_eDoc>(&f, nullptr); }},
        {"F_Inutilizacao_CTe", [&] { return NewForm<TF_Inutilizacao_CTe>(&f); }},
        {"F_eDocValidaNumeroNota", [&] { return NewForm<TF_eDocValidaNumeroNota>(&f); }},
        {"F_eDocSetaChaveNFSe", [&] { return NewForm<TF_eDocSetaChaveNFSe>(&f); }},
        {"F_eDoc_MensagemBoleto", [&] { return NewForm<TF_eDoc_MensagemBoleto>(&f); }},
        {"F_Rel_Nota_Avulsa_Certificado_Inspecao",
         [&] { return NewForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(&f); }},
        {"F_ImprimeDocumento", [&] { return NewForm<TF_ImprimeDocumento>(&f); }},
        {"F_RRelacaoCanhotoMotorista", [&] { return NewForm<TF_RRelacaoCanhotoMotorista>(&f); }},
        {"F_Rel_Expedicao", [&] { return NewForm<TF_Rel_Expedicao>(&f); }},
        {"F_LayoutNotaFiscal", [&] { return NewForm<TF_LayoutNotaFiscal>(&f); }},
        {"F_LayoutNotaFiscalDetalhe", [&] { return NewForm<TF_LayoutNotaFiscalDetalhe>(&f); }},
        {"F_DesignerRelatorio", [&] { return NewForm<TF_DesignerRelatorio>(&f); }},
    };
    for (const Caso& c : casos) {
        TCustomForm* janela = c.abre();
        const TDumpMatch m = MatchDump(DumpForm(*janela), std::string(NOTAS_SOURCE_DIR) +
                                                              "/tests/edoc/expected/" + c.nome + ".txt");
        // EXPECT and not ASSERT: one window that differs is reported by name and the rest are
        // still checked, and the window is still freed at the end of the step.
        EXPECT_TRUE(m.Ok) << c.nome << ": " << m.Message;
        EXPECT_TRUE(layout::LaidOut(*janela)) << c.nome;
        janela->Free();
    }
}

} // namespace
