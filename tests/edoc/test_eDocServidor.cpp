// The manager over the document-manager server, opened from the factory on a note as the incoming-notes
// window does, against the stand-in server.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using rtl::Variant;

namespace {

class EdocServidorTest : public EdocJanelaFixture {
protected:
    // The base fixture has to be set up before UsaServidor changes how it works.
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
    }
    // A server window made ready on the notes under the selection key, as an entry operation would.
    TF_eDoc& Janela(std::initializer_list<int> notas) {
        // Each call creates another window and moves the global F_eDoc to it, so the reference is
        // taken after the factory has run. The window belongs to the application and the caller
        // must not delete it.
        criarGerenciadorEdoc(1, 0);
        TF_eDoc& f = *F_eDoc;
        // The company is set before carregarParametros, which the next line calls without naming
        // one.
        f.ManagerAPI->codigoEmpresa = 1;
        f.ManagerAPI->carregarParametros(Variant());
        // The selection under key 1 is emptied first, or the notes of an earlier call would join
        // this lot.
        LimpaClausulaIn(1);
        for (int id : notas)
            InsereClausulaIn(1, Variant(id));
        // An open dataset keeps the rows it has read, so it is closed and opened again to see the
        // new selection.
        f.Q_NFeSelecionada->Close();
        f.Q_NFeSelecionada->Open();
        return f;
    }
    // Builds one line of a query reply. The reason comes before the situation there, the reverse
    // of the parameters: Linha(511, "AUTORIZADA", "Autorizado") gives 135511, the key of note 511,
    // 100, Autorizado, AUTORIZADA and so on, split by bars. An empty chave stands for the note's
    // usual key; a test passes one to try another kind.
    static std::string Linha(int id, const std::string& situacao, const std::string& motivo,
                             const std::string& chave = "") {
        return "135" + std::to_string(id) + "|" + (chave.empty() ? nfeteste::Chave(id) : chave) + "|100|" +
               motivo + "|" + situacao + "|N||||" + std::to_string(id) + "|1|";
    }
    // Copies the requests for one path in the order they arrived. The list covers the whole test
    // so far, so a check on a single step has to compare counts from before and after.
    std::vector<standin::Request> Pedidos(const std::string& caminho) const {
        std::vector<standin::Request> r;
        for (const auto& p : server->Requests())
            if (p.path == caminho)
                r.push_back(p);
        return r;
    }
};

// Follows one note from the button to the database: the send, the query that finds it authorised,
// the XML stored on the note and the record returned to the calling window.
TEST_F(EdocServidorTest, EnviaConsultaEGravaANotaAutorizada) {
    nfeteste::AdicionaNota(Db(), {.id = 501});
    std::vector<std::string> log;
    TNFe r = Abre(1, 501, [&](TF_eDocBase& f) {
        EXPECT_FALSE(f.pnlFalhaComunicacao->Visible());
        EXPECT_TRUE(f.TabSheetNFe->TabVisible());
        EXPECT_FALSE(f.TabSheetDFe->TabVisible());
        vcl::Input::Click(*f.btnEnvia);
        // The log is copied inside the callback, while the window is open.
        log = Log(f);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(501), "A");
    EXPECT_EQ(r.id_nota, 501);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(Value("SELECT ARQUIVO_NFE FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 501").AsString(),
              "<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Montando lote de envio NFe...");
    // The lot is the lot line, the format and the note's TX2.
    const auto envios = Pedidos("/ManagerAPIWeb/nfe/envia");
    // Fatal on a mismatch, since the next line reads the first request.
    ASSERT_EQ(envios.size(), 1u);
    const std::string arquivo = envios[0].fields.at("arquivo");
    // rfind with position 0 tests for a prefix. It must hold before the header is cut off by its
    // length below.
    ASSERT_EQ(arquivo.rfind("NumLote=1\r\nFormato=tx2\r\n", 0), 0u) << arquivo.substr(0, 60);
    std::string corpo = arquivo.substr(std::string("NumLote=1\r\nFormato=tx2\r\n").size());
    // The request uses CRLF line ends; they are turned into LF for the comparison with the
    // expected file.
    corpo = rtl::StringReplace(corpo, "\r\n", "\n", {rtl::rfReplaceAll});
    auto m = vcl::MatchDump(corpo, std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/nfe_servidor.tx2");
    EXPECT_TRUE(m.Ok) << m.Message;
}

// Two users sending the same note at once, each in its own process on the one database file: one send
// reaches the server and the note is authorised; the other is told the note is already being sent (or, when
// it looks after the claim, that only notes in typing are sent). Every time.
TEST_F(EdocServidorTest, DoisEnviosDaMesmaNotaAoMesmoTempoSoUmSai) {
    // The outcome depends on timing, so the race is run three times, each on a fresh note: 541,
    // 542 and 543.
    for (int rodada = 0; rodada < 3; ++rodada) {
        const int id = 541 + rodada;
        SCOPED_TRACE(id);
        nfeteste::AdicionaNota(Db(), {.id = id});
        // Requests of earlier rounds are still listed, so the round is judged by the difference.
        const size_t antes = Pedidos("/ManagerAPIWeb/nfe/envia").size();
        // The pipe is the starting gate. Nothing is ever written to it: both children block in
        // read until the last write end is closed, and then both get end of file.
        int largada[2];
        ASSERT_EQ(::pipe(largada), 0);
        std::vector<pid_t> usuarios;
        for (int u = 0; u < 2; ++u) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            // The child first closes its copy of the write end. If it kept it open, its own read
            // would never see end of file and the child would hang.
            if (pid == 0) {
                ::close(largada[1]);
                // Each child reports through a file of its own, because its memory, and test
                // failures recorded there, do not reach the parent.
                std::ofstream saida(Dir() + "/envio-" + std::to_string(u));
                try {
                    // Each child opens its connection after the fork, so the two sends run in
                    // separate sessions and not on one handle inherited from the parent.
                    auto conexao = Connect("NOTAS");
                    // The company belongs to the session, so the new connection has to set it
                    // again before the window opens.
                    conexao->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
                    // Points the fixture's database at the child's own connection, so the window
                    // works on that session.
                    database_->SetHandle(conexao->Handle());
                    ui->OnFailure = [&](const std::string& m) { saida << m << "\n"; };
                    Abre(1, id, [&](TF_eDocBase& f) {
                        char b = 0;
                        (void)!::read(largada[0], &b, 1);
                        // Both windows are already open when the gate lifts, so only the sends
                        // compete, not the slower opening.
                        vcl::Input::Click(*f.btnEnvia);
                        for (const std::string& linha : Log(f))
                            saida << linha << "\n";
                    });
                } catch (const std::exception& e) {
                    saida << "erro: " << e.what() << "\n";
                }
                // Closed by hand because _exit runs no destructors, and the buffered text would be
                // lost. _exit also keeps the child from going on with the parent's remaining tests
                // and teardown.
                saida.close();
                ::_exit(0);
            }
            usuarios.push_back(pid);
        }
        ::close(largada[0]);
        ::close(largada[1]); // both start together
        for (const pid_t pid : usuarios) {
            int estado = 0;
            ::waitpid(pid, &estado, 0);
            // False if a signal ended the child. A thrown exception is caught above and ends up in
            // the file instead.
            EXPECT_TRUE(WIFEXITED(estado)) << estado;
        }
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia").size() - antes, 1u);
        EXPECT_EQ(Situacao(id), "A");
        const std::string emEnvio = rtl::Format(TextosNFe::kEmEnvio, std::to_string(id));
        int avisados = 0;
        for (int u = 0; u < 2; ++u) {
            std::stringstream texto;
            texto << std::ifstream(Dir() + "/envio-" + std::to_string(u)).rdbuf();
            // Which text the loser sees depends on whether it looked before or after the other's
            // claim, so either one counts, and at most once per user.
            if (texto.str().find(emEnvio) != std::string::npos ||
                texto.str().find("Somente é permitido enviar NFe em Digitação") != std::string::npos)
                ++avisados;
        }
        EXPECT_EQ(avisados, 1);
    }
}

// A lot whose second note another send took after the lot was read: that note is named, and the first,
// claimed by this send, goes back to typing rather than wait in processing for a lot never sent.
TEST_F(EdocServidorTest, UmLoteComUmaNotaJaTomadaDevolveAsQueReservou) {
    nfeteste::AdicionaNota(Db(), {.id = 551});
    nfeteste::AdicionaNota(Db(), {.id = 552});
    db::TQuery lote(nullptr);
    lote.SetDatabaseName("data_base");
    lote.SQL().SetText("SELECT ID_NOTA_FISCAL, NUMERO NUMERO_DOCUMENTO, SITUACAO FROM DURNA_NFE.NOTA_FISCAL"
                       " WHERE ID_NOTA_FISCAL IN (551, 552) ORDER BY 1");
    // Opened while both notes are still in typing; the update that follows plays the other user.
    // The order by id makes 551 the first to be claimed, so there is a claim to give back when 552
    // fails.
    lote.Open();
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 552");
    try {
        reservarNFeParaEnvio(lote);
        // Reached only if the claim did not throw.
        ADD_FAILURE() << "claimed";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, rtl::Format(TextosNFe::kEmEnvio, std::string("552")));
    }
    EXPECT_EQ(Situacao(551), "D");
    // Note 552 stays in processing: that claim belongs to the other send, and the undo must not
    // touch it.
    EXPECT_EQ(Situacao(552), "P");
}

TEST_F(EdocServidorTest, CadaChamadaDaFabricaCriaUmaJanelaNova) {
    criarGerenciadorEdoc(1, 0);
    TF_eDoc* primeira = F_eDoc;
    criarGerenciadorEdoc(1, 0);
    EXPECT_NE(F_eDoc, primeira);
    // The application owns the window, so the caller that asked for it does not free it.
    EXPECT_EQ(F_eDoc->Owner(), vcl::Application);
}

// Reply lines are matched to notes by access key. The line for 999 belongs to no note of the lot
// and comes first, so taking lines by position would give the wrong result.
TEST_F(EdocServidorTest, LinhasDeOutrasChavesSaoIgnoradasENotaSemLinhaFicaEmProcessamento) {
    for (int id : {511, 512})
        nfeteste::AdicionaNota(Db(), {.id = id});
    server->Script("GET", "/ManagerAPIWeb/nfe/consulta",
                   {.body = Linha(999, "AUTORIZADA", "Autorizado o uso da NF-e") + "\r\n" +
                            Linha(511, "AUTORIZADA", "Autorizado o uso da NF-e") + "\r\n"});
    TF_eDoc& f = Janela({511, 512});
    TRetornoManager r;
    f.abaNFe().enviarLoteNFe(*f.Q_NFeSelecionada, r);
    EXPECT_EQ(Situacao(511), "A");
    EXPECT_EQ(Situacao(512), "P");
    // The returned record describes 511, the note that did get an answer.
    EXPECT_EQ(r.id_documento, 511);
}

// The server's replies are cut at the company's delimiter, the access key of a lot reply too; a vertical
// bar inside a reason is only text then.
TEST_F(EdocServidorTest, ALinhaDoLoteECortadaPeloDelimitadorDaEmpresa) {
    nfeteste::AdicionaNota(Db(), {.id = 516});
    // Changed before Janela runs, because that is where the company's parameters are loaded.
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_DELIMITADOR = ';' WHERE CODIGO_EMPRESA = 1");
    server->Script(
        "GET", "/ManagerAPIWeb/nfe/consulta",
        {.body = "1355160001;" + nfeteste::Chave(516) + ";100;Autorizado | uso;AUTORIZADA;N;;;;516;1;"});
    TF_eDoc& f = Janela({516});
    TRetornoManager r;
    f.abaNFe().enviarLoteNFe(*f.Q_NFeSelecionada, r);
    EXPECT_EQ(Situacao(516), "A");
    EXPECT_EQ(r.chaveAcesso, nfeteste::Chave(516));
    // With a semicolon as delimiter the reason stays in one piece. Cut at the bar it would end
    // after Autorizado, and the fields behind it would shift by one.
    EXPECT_EQ(r.descricaoRetorno, "Autorizado | uso");
}

// Every follow-up step of the server manager's send and resolve is built: none says it was left out.
TEST_F(EdocServidorTest, NenhumaEtapaFicaDeForaDoEnvioOuDaResolucao) {
    nfeteste::AdicionaNota(Db(), {.id = 517});
    std::vector<std::string> log;
    Abre(1, 517, [&](TF_eDocBase& f) {
        vcl::Input::Click(*f.btnEnvia);
        log = Log(f);
    });
    // Holds log by reference, so the same counter serves the send and, once log has been filled
    // again, the resolve.
    auto naoExecutadas = [&] {
        return std::count_if(log.begin(), log.end(), [](const std::string& linha) {
            return linha.rfind("Etapa não executada", 0) == 0;
        });
    };
    EXPECT_EQ(naoExecutadas(), 0) << ::testing::PrintToString(log);
    // The send left the note authorised. It is put back in processing, the situation a resolve
    // starts from.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 517");
    server->Script("GET", "/ManagerAPIWeb/nfe/consulta", {.body = Linha(517, "AUTORIZADA", "Autorizado")});
    TF_eDoc& f = Janela({517});
    f.abaNFe().resolverNFeFacade(*f.Q_NFeSelecionada);
    log = Log(f);
    EXPECT_EQ(naoExecutadas(), 0) << ::testing::PrintToString(log);
}

// Both refusals must come before the notes are claimed and before anything is sent, so the test
// ends by checking that both are still in typing and that the server received no lot.
TEST_F(EdocServidorTest, RecusasAntesDeQualquerNotaIrParaProcessamento) {
    nfeteste::AdicionaNota(Db(), {.id = 521});
    nfeteste::AdicionaNota(Db(), {.id = 522});
    // Gives 521 a different document type from 522, which makes the lot mixed.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0 WHERE ID_NOTA_FISCAL = 521");
    TF_eDoc& f = Janela({521, 522});
    TRetornoManager r;
    // Entry and return notes of a purchase order go one kind at a time.
    f.TabSheetOrdemCompra->TabVisible = true;
    ui->ExpectMessage(TextosEdocServidor::kEntradaDevolucao);
    f.abaNFe().enviarLoteNFe(*f.Q_NFeSelecionada, r);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Switched off again so that the second send gets past the first check and reaches the
    // numbering one.
    f.TabSheetOrdemCompra->TabVisible = false;
    // The server numbering the notes itself.
    server->Replace("GET", "/ManagerAPIWeb/nfe/modo", {.body = "NumeroAutomatico=1\r\n"});
    // This refusal is an exception, unlike the first, which is a message box.
    try {
        f.abaNFe().enviarLoteNFe(*f.Q_NFeSelecionada, r);
        ADD_FAILURE() << "sent";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, TextosEdocServidor::kNumeracaoAutomatica);
    }
    EXPECT_EQ(Situacao(521), "D");
    EXPECT_EQ(Situacao(522), "D");
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/envia").empty());
}

// Takes four notes in processing through the four ways out of a resolve. The scripted replies are
// used in order, so they must follow the order in which the notes are handled.
TEST_F(EdocServidorTest, ResolveConsultaResolveOuDescartaConformeOServidor) {
    for (int id : {531, 532, 533, 534}) {
        nfeteste::AdicionaNota(Db(), {.id = id});
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", id}});
    }
    // Without a key there is nothing to ask the server about, so only three query replies are
    // scripted for four notes.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = NULL WHERE ID_NOTA_FISCAL = 534");
    server->Script("GET", "/ManagerAPIWeb/nfe/consulta", {.body = Linha(531, "AUTORIZADA", "Autorizado")});
    server->Script("GET", "/ManagerAPIWeb/nfe/consulta", {.body = Linha(532, "RECEBIDA", "Lote recebido")});
    server->Script("GET", "/ManagerAPIWeb/nfe/consulta", {.body = Linha(533, "RECEBIDA", "Lote recebido")});
    // The first resolve reply, for 532, says the note was not found. The second, for 533, is
    // another error, and that one leads to the discard scripted below.
    server->Script("POST", "/ManagerAPIWeb/nfe/resolve",
                   {.body = "EXCEPTION|EspdManNFeHandleNotFoundException|Nota nao encontrada"});
    server->Script("POST", "/ManagerAPIWeb/nfe/resolve", {.body = "EXCEPTION|EspdManNFeErro|Falha no envio"});
    server->Script("POST", "/ManagerAPIWeb/nfe/descarta",
                   {.body = "EXCEPTION|EspdManNFeErro|Nao descartada"});
    TF_eDoc& f = Janela({531, 532, 533, 534});
    f.abaNFe().resolverNFeFacade(*f.Q_NFeSelecionada);
    EXPECT_EQ(Situacao(531), "A"); // authorised at the server: recorded without asking it to resolve
    EXPECT_EQ(Situacao(532), "D"); // the server never had it: back to typing, nothing to discard
    EXPECT_EQ(Situacao(533), "P"); // the discard failed: the note waits for the next resolve
    EXPECT_EQ(Situacao(534), "D"); // no key yet
    const auto resolves = Pedidos("/ManagerAPIWeb/nfe/resolve");
    // Only 532 and 533 get this far: 531 was settled by the query and 534 has no key.
    ASSERT_EQ(resolves.size(), 2u);
    EXPECT_EQ(resolves[0].fields.at("chaveNota"), nfeteste::Chave(532));
    const auto descartes = Pedidos("/ManagerAPIWeb/nfe/descarta");
    ASSERT_EQ(descartes.size(), 1u);
    EXPECT_EQ(descartes[0].fields.at("chaveNota"), nfeteste::Chave(533));
    const auto log = Log(f);
    EXPECT_NE(std::find(log.begin(), log.end(), "NFe Resolvida!!"), log.end());
}

TEST_F(EdocServidorTest, LinhaDeConsultaViraSituacaoDaNota) {
    TF_eDoc& f = Janela({});
    // The '4' asks for a key of another kind. The same schema rejection gives D with the usual
    // key, but P and the EPEC flag with this one.
    const std::string chaveEPEC = nfeteste::Chave(541, '4');
    // The reason can outweigh the server's situation: a rejection for duplicity gives P, other
    // rejections D. The word AUTORIZADO inside the reason of a voided number must not make it
    // authorised. PROCESSAMENTO and INUTILIZADA pass through as the server wrote them.
    const struct {
        std::string linha;
        std::string situacao;
        bool epec;
    } casos[] = {
        {Linha(541, "REJEITADA", "Rejeicao: Duplicidade de NF-e"), "P", false},
        {Linha(541, "INUTILIZADA", "Inutilizacao de numero AUTORIZADO"), "INUTILIZADA", false},
        {Linha(541, "REJEITADA", "Rejeicao: falha no schema"), "D", false},
        {Linha(541, "REJEITADA", "Rejeicao: falha no schema", chaveEPEC), "P", true},
        {Linha(541, "ENCERRADA", "Encerrado"), "E", false},
        {Linha(541, "PROCESSAMENTO", "Em processamento"), "PROCESSAMENTO", false},
    };
    for (const auto& c : casos) {
        // A fresh record for each line, so an EPEC flag set by one case cannot leak into the next.
        TRetornoManager r;
        f.preencherRetornoManager(c.linha, r, 541);
        EXPECT_EQ(r.situacao, c.situacao) << c.linha;
        EXPECT_EQ(r.EPEC, c.epec) << c.linha;
        EXPECT_EQ(r.id_documento, 541);
    }
    TRetornoManager r;
    // For a note issued under FS-DA the return code is the 999 at the end of the reason, not the
    // 100 in the third field, and the description is replaced by a fixed text.
    const std::string fsda = Linha(541, "REGISTRADA", "Registrada em contingencia 999");
    f.interpretarRetornoNFe(541, nfeteste::Chave(541), r, false, "FS-DA", fsda);
    EXPECT_EQ(r.situacao, "P");
    EXPECT_EQ(r.codigoRetorno, "999");
    EXPECT_EQ(r.descricaoSituacao, "Processamento");
    EXPECT_EQ(r.descricaoRetorno, "NFe emitida em Contingência FS-DA");
    // "E" and other letters change nothing on the note.
    nfeteste::AdicionaNota(Db(), {.id = 542});
    // Values the routine does not record, including the full word INUTILIZADA, must leave the note
    // in typing.
    for (const char* s : {"E", "X", "INUTILIZADA"}) {
        TRetornoManager outro;
        outro.id_documento = 542;
        outro.situacao = s;
        f.abaNFe().gravarSituacaoNFe(outro, true);
        EXPECT_EQ(Situacao(542), "D") << s;
    }
}

TEST_F(EdocServidorTest, XmlComExcecaoMantemOXmlGuardado) {
    nfeteste::AdicionaNota(Db(), {.id = 551});
    // An XML is already stored, so the test can tell keeping it from overwriting it with the
    // server's exception text.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = '<nfeProc>guardado</nfeProc>'"
                 " WHERE ID_NOTA_FISCAL = 551");
    server->Replace("GET", "/ManagerAPIWeb/nfe/xml", {.body = "EXCEPTION|EspdManNFeXml|XML nao encontrado"});
    TF_eDoc& f = Janela({551});
    TRetornoManager r;
    // The record is filled in by hand because no send or query comes before this call.
    r.id_documento = 551;
    r.chaveAcesso = nfeteste::Chave(551);
    r.numero_documento = "551";
    f.abaNFe().gravarXMLNFe(r);
    EXPECT_EQ(Value("SELECT ARQUIVO_NFE FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 551").AsString(),
              "<nfeProc>guardado</nfeProc>");
    ASSERT_GT(f.RichProgresso->Lines->Count(), 0);
    // The failure is reported as the last line of the log, in red. The line count is checked first
    // because the index is the count minus one.
    EXPECT_EQ(f.RichProgresso->LineAttributes(f.RichProgresso->Lines->Count() - 1).Color, vcl::clRed);
}

TEST_F(EdocServidorTest, ServidorForaDoArMostraOPainelERecusaOEnvio) {
    nfeteste::AdicionaNota(Db(), {.id = 561});
    // The mode request answers with status 500, which the window takes as a failure of
    // communication.
    server->Replace("GET", "/ManagerAPIWeb/nfe/modo", {.status = 500, .body = "erro"});
    // The certificate's reading fails first, in its own box; the window still opens.
    ui->ExpectMessage(TextosEdocJanela::kCertificadoErroManager);
    Abre(1, 561, [&](TF_eDocBase& f) {
        EXPECT_TRUE(f.pnlFalhaComunicacao->Visible());
        EXPECT_NE(f.MemoMensagemFalhaComunicacao->Lines->Text().find(TextosEdocServidor::kFalhaComunicacao),
                  std::string::npos);
        EXPECT_FALSE(f.btnEnvia->Enabled());
        EXPECT_FALSE(f.GroupProgresso->Visible());
        // The button is disabled, so the handler is called directly to show that it refuses on its
        // own. The message has to be announced before the call that raises it.
        ui->ExpectMessage(TextosEdocJanela::kEnvioSemControle);
        // EAbort ends the click after the message, and the note is never claimed.
        EXPECT_THROW(f.btnEnviaClick(nullptr), rtl::EAbort);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(561), "D");
}

} // namespace
