// The NF-e tab of both managers beyond send and resolve: the dispatch of every button by the tab showing,
// the mode combo and contingency with the audit row, the EPEC send and its alert, the XML export, the
// e-mail re-send, undoing a load list's invoicing, the state tables and the certificate warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/ItensComboEdoc.h"
#include "edoc/manager_api/EstadosContingencia.h"
#include "edoc/nfe/U_ControleIcmsSt.h"
#include "edoc/nfe/U_ExportacaoNFSe.h"
#include "frame/U_DURNA.h"
#include "integrations/registry/ServicosIntegracao.h"
#include "platform/rtl/IniFiles.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Each row pairs one state code with the four answers expected of the lookups. "ce" and " rs "
// show that the lookups ignore case and surrounding blanks, while "" and "XX" belong to no list
// and get false from all four.
TEST(EstadosContingencia, TabelasDosServidoresDeContingencia) {
    const struct {
        const char* uf;
        bool svcan, svcrs, ctesp, ctesvcrs;
    } casos[] = {
        {"SP", true, false, true, false},   {"ce", true, false, false, true},
        {"PR", false, true, true, false},   {"BA", false, true, false, true},
        {"MG", true, false, true, false},   {"", false, false, false, false},
        {" rs ", true, false, false, true}, {"XX", false, false, false, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ufSVCAN(c.uf), c.svcan) << c.uf;
        EXPECT_EQ(ufSVCRS(c.uf), c.svcrs) << c.uf;
        EXPECT_EQ(ufNaLista(c.uf, EstadosCTeSVCSP()), c.ctesp) << c.uf;
        EXPECT_EQ(ufNaLista(c.uf, EstadosCTeSVCRS()), c.ctesvcrs) << c.uf;
    }
    // Every state has exactly one NF-e contingency server; the parameter query's reading falls to SVC-RS.
    for (const std::string& uf : EstadosSVCAN())
        EXPECT_FALSE(ufSVCRS(uf)) << uf;
    // The loop above shows the two lists share no state; the total of 27 then shows that none was
    // left out. A state moved from one list to the other keeps this sum, so the table of cases has
    // to catch that.
    EXPECT_EQ(EstadosSVCAN().size() + EstadosSVCRS().size(), 27u);
    // The empty text is in neither list and still reads as SVC-RS, so the answer of svcDaUF does
    // not tell a caller whether the state was known. Code that needs to know that has to ask
    // ufSVCAN or ufSVCRS.
    EXPECT_EQ(svcDaUF("SP"), "SVC-AN");
    EXPECT_EQ(svcDaUF(""), "SVC-RS");
}

// The empty text is valid, since a state may be left blank, and case does not matter. "P", "S P"
// and "SPMG" are there because a search for the text inside one joined list of codes could accept
// pieces or runs of codes; the check has to compare whole codes.
TEST(EstadosContingencia, UFDoVeiculoSoUmCodigoInteiro) {
    const struct {
        const char* texto;
        bool valido;
    } casos[] = {{"", true},    {"sp", true}, {"RO", true},    {"FN", false}, {"PM", false},
                 {"XX", false}, {"S", false}, {"SPMG", false}, {"P", false},  {"S P", false}};
    for (const auto& c : casos)
        EXPECT_EQ(validaUF(c.texto), c.valido) << '"' << c.texto << '"';
    // The archipelago's code is not a state: a plate or owner state "FN" is refused.
    EXPECT_EQ(EstadosVeiculo().size(), 27u);
    for (const std::string& uf : EstadosVeiculo())
        EXPECT_TRUE(validaUF(uf)) << uf;
}

class EdocOperacoesTest : public EdocJanelaFixture {
protected:
    // The base set-up comes first because UsaServidor and the server object build on it. The two
    // scripted replies are dropped since one fixed reply cannot follow a mode change, which the
    // tests read through server->Mode(), nor give a different XML for each note key.
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
        // The book keeps the server's mode and the notes' XML.
        server->Unscript("GET", "/ManagerAPIWeb/nfe/modo");
        server->Unscript("GET", "/ManagerAPIWeb/nfe/xml");
    }
    // Gives the window without showing it, so a test can call its methods directly with no modal
    // loop. The company code is set before carregarParametros, which loads that company's
    // parameters. The reference is to the object behind the global F_eDoc, and the caller does not
    // own it.
    TF_eDoc& Janela() {
        criarGerenciadorEdoc(1, 0);
        TF_eDoc& f = *F_eDoc;
        f.ManagerAPI->codigoEmpresa = 1;
        f.ManagerAPI->carregarParametros(Variant());
        return f;
    }
    // Copies the requests whose path matches exactly, whatever their method, in the order the
    // server lists them. Tests take the size before an action and compare it afterwards to show
    // that nothing was sent.
    std::vector<standin::Request> Pedidos(const std::string& caminho) const {
        std::vector<standin::Request> r;
        for (const auto& p : server->Requests())
            if (p.path == caminho)
                r.push_back(p);
        return r;
    }
    // Counts the audit rows whose observation is exactly the given text, so a change in the
    // wording of the row gives 0 here.
    int64_t LinhasAuditoria(const std::string& obs) {
        return Value("SELECT COUNT(1) FROM DURNA.LOG_DURNA WHERE ACTION = 'alterarModoEmissaoNFe'"
                     " AND OBSERVACAO = :O",
                     {{"O", obs}})
            .AsInteger(0);
    }
    // Both sides have to agree: the row's SITUACAO is what the window's checks read, and the
    // server has to know the note's key to answer for it. With only one of the two set, the note
    // would be authorised for one side and unknown to the other.
    void Autoriza(int id) {
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", id}});
        server->Authorise(nfeteste::Chave(id));
    }
    // Sets the selection mark of one row the way the grid does, through Edit and Post on the
    // dataset. The row is located first because the edit acts on the current record. A failed
    // ASSERT leaves this helper only, and the calling test goes on with its failure recorded.
    static void Marca(TF_eDocBase& f, int id, int sel) {
        ASSERT_TRUE(f.Q_Romaneio->Locate("ID_NOTA_FISCAL", Variant(id)));
        f.Q_Romaneio->Edit();
        f.Q_Romaneio->FieldByName("SEL")->SetValue(sel);
        f.Q_Romaneio->Post();
    }
    // Opens the load list window and runs the given work inside it. The list number goes into
    // clause 14 and the modal answer is queued before gerenciarRomaneio, because that call returns
    // only after the window has closed.
    void NoRomaneio(int romaneio, const std::function<void(TF_eDocBase&)>& work) {
        IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
        InsereClausulaIn(14, Variant(romaneio));
        ui->ExpectModal("F_eDoc", [&](TCustomForm& form) {
            work(dynamic_cast<TF_eDocBase&>(form));
            // A button pressed by the work may already have closed the window. Without a modal
            // result the exit button is clicked, so that the modal call can end and the test can
            // go on to its checks.
            if (form.ModalResult == mrNone)
                Input::Click(*dynamic_cast<TF_eDocBase&>(form).B_Sair);
        });
        edoc->gerenciarRomaneio();
    }
};

// The type that serves a button depends on the tab and on the operation together. The NFS-e tab,
// for example, gives NFSe for the status query and the preview but NFe for the mode change, so
// neither value alone is enough to predict the routine.
TEST_F(EdocOperacoesTest, CadaBotaoChegaAoTipoDaAbaMostrada) {
    TF_eDoc& f = Janela();
    using O = OperacaoEdoc;
    using T = TipoDocumentoEdoc;
    const struct {
        vcl::TTabSheet* aba;
        O operacao;
        T tipo;
    } casos[] = {
        {f.TabSheetNFe, O::Envia, T::NFe},
        {f.TabSheetMDFe, O::Envia, T::MDFe},
        {f.TabSheetCTe, O::Resolve, T::CTe},
        {f.TabSheetViagem, O::ReenviaEmail, T::CTe},
        {f.TabSheetNFSe, O::AtualizaStatus, T::NFSe},
        {f.TabSheetRomaneio, O::Envia, T::NFe},
        {f.TabSheetOrdemCompra, O::Cancela, T::NFe},
        {f.TabSheetDFe, O::ExportaXml, T::NFe},
        // Print, cancel, export and voiding have no NFS-e branch: the NF-e side serves that tab.
        {f.TabSheetNFSe, O::Imprime, T::NFe},
        {f.TabSheetNFSe, O::Inutiliza, T::NFe},
        {f.TabSheetNFSe, O::Preview, T::NFSe},
        {f.TabSheetViagem, O::Preview, T::CTe},
        {f.TabSheetMDFe, O::AlteraModo, T::MDFe},
        {f.TabSheetNFSe, O::AlteraModo, T::NFe},
    };
    for (const auto& c : casos) {
        // Only the tab of the case stays visible, so the type found can come from no other tab.
        // The load list, purchase order and DF-e tabs resolve to NFe, and the trip tab to CTe.
        for (vcl::TTabSheet* t : {f.TabSheetNFe, f.TabSheetCTe, f.TabSheetNFSe, f.TabSheetRomaneio,
                                  f.TabSheetOrdemCompra, f.TabSheetViagem, f.TabSheetMDFe, f.TabSheetDFe})
            t->TabVisible = t == c.aba;
        f.PageControl1->ActivePage = c.aba;
        EXPECT_EQ(f.despachoEdoc().tipoDocumentoDaOperacao(c.operacao), c.tipo) << c.aba->Name();
    }
    // No button of any tab answers "not available": each action reaches a routine of the tab's kind.
    for (vcl::TTabSheet* aba : {f.TabSheetNFe, f.TabSheetCTe, f.TabSheetNFSe, f.TabSheetRomaneio,
                                f.TabSheetOrdemCompra, f.TabSheetViagem, f.TabSheetMDFe, f.TabSheetDFe}) {
        // The loop before left only the NFS-e tab of its last row visible, so each tab is shown
        // again before it becomes the active page.
        aba->TabVisible = true;
        f.PageControl1->ActivePage = aba;
        // Asks for the routine under the type the dispatcher itself resolved, over 8 tabs and 10
        // operations, 80 pairs in all. A new operation or tab has to be added to these lists to be
        // covered.
        for (O o : {O::Envia, O::Resolve, O::AtualizaStatus, O::ReenviaEmail, O::Imprime, O::Cancela,
                    O::ExportaXml, O::Preview, O::Inutiliza, O::AlteraModo})
            EXPECT_TRUE(f.despachoEdoc().possuiRotina(o, f.despachoEdoc().tipoDocumentoDaOperacao(o)))
                << aba->Name() << " " << static_cast<int>(o);
    }
    // A later routine takes the entry of its pair.
    f.PageControl1->ActivePage = f.TabSheetNFSe;
    // Registering the same operation and type again replaces the routine instead of adding a
    // second one. The counter reaches 1, which shows the new routine ran once.
    int chamadas = 0;
    f.registrarRotina(O::Envia, T::NFSe, [&] { ++chamadas; });
    f.despachoEdoc().executarRotina(O::Envia);
    EXPECT_EQ(chamadas, 1);
    f.TabSheetCTe->TabVisible = true;
    f.PageControl1->ActivePage = f.TabSheetCTe;
    // The server window voids CT-e numbers in the CT-e voiding window.
    ui->ExpectModal("F_Inutilizacao_CTe", mrCancel);
    f.despachoEdoc().inutilizarFacade();
    f.TabSheetMDFe->TabVisible = true;
    f.PageControl1->ActivePage = f.TabSheetMDFe;
    // On the MDF-e tab the same call ends in a message instead of a voiding window. The routine is
    // registered all the same, so possuiRotina answers true for this pair in the loop above.
    ui->ExpectMessage(TextosEdocJanela::kFaltaDesenvolver);
    f.despachoEdoc().inutilizarFacade();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Every NF-e button of the row has its routine but print and preview.
    for (O o : {O::Envia, O::Resolve, O::AtualizaStatus, O::ReenviaEmail, O::ExportaXml, O::AlteraModo})
        EXPECT_TRUE(f.despachoEdoc().possuiRotina(o, T::NFe)) << static_cast<int>(o);
}

// Follows a mode change from the combo to the server and back: the question, the request, the
// result message, the reason box and the audit row, then the two ways it can end without a change,
// the answer No and a refusal by the server.
TEST_F(EdocOperacoesTest, ModoPeloCombo) {
    nfeteste::AdicionaNota(Db(), {.id = 601, .itens = 1, .completa = false});
    Abre(1, 601, [&](TF_eDocBase& f) {
        ASSERT_EQ(f.comboModo->Items->Count(), 4);
        EXPECT_EQ(f.comboModo->Items->Get(2), "SVC-AN"); // the company is in SP
        // Each item as the server names it, with its audit row.
        const struct {
            int item;
            const char* servidor;
            bool contingencia;
        } casos[] = {{3, "EPEC", true}, {1, "FSDA", true}, {2, "SVCAN", true}, {0, "Normal", false}};
        // The order 3, 1, 2, 0 makes each choice a real change from the mode before it. It also
        // ends in Normal, which the log check and the later steps with index 0 start from.
        for (const auto& c : casos) {
            // Both boxes are queued before the choice because they open and are answered while
            // Choose is still running. The second text differs between contingency and Normal and
            // ends with the name the server uses.
            ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrYes)
                .ExpectMessage(std::string(c.contingencia ? TextosEdocJanela::kModoAlteradoContingencia
                                                          : TextosEdocJanela::kModoAlterado) +
                               c.servidor);
            Input::Choose(*f.comboModo, c.item);
            EXPECT_TRUE(ui->Done()) << ui->Pending();
            EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/modo").back().fields.at("Modo"), c.servidor);
            // The server keeps the mode in upper case, "NORMAL" for a request of "Normal", so both
            // sides are raised to upper case before they are compared.
            EXPECT_EQ(rtl::UpperCase(server->Mode()), rtl::UpperCase(c.servidor));
            EXPECT_EQ(f.GroupBoxMotivoContingencia->Visible(), c.contingencia);
            // Exactly one row, since each mode is chosen once in this loop. A change that wrote
            // its row twice, or wrote the combo's caption instead of the server's name, would fail
            // here.
            EXPECT_EQ(LinhasAuditoria(std::string("Modo de Emissão alterado para ") + c.servidor), 1);
        }
        // The reply after its delimiter is the log line.
        EXPECT_EQ(Log(f).back(), "Modo de operacao alterado para NORMAL");
        // No: nothing is applied and the combo shows the server's mode again.
        const size_t antes = Pedidos("/ManagerAPIWeb/nfe/modo").size();
        ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrNo);
        Input::Choose(*f.comboModo, 3);
        EXPECT_EQ(f.comboModo->ItemIndex(), 0);
        EXPECT_EQ(f.formaEmissaoSelecionada().codigo, 1);
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/modo").size(), antes);
        // A refused change: the error box and the server's mode read back.
        server->Script("GET", "/ManagerAPIWeb/nfe/modo", {.body = "EXCEPTION|EspdManNFeModo|Modo recusado"});
        // The reply is split at its bars: after the EXCEPTION mark, the class and the text are
        // joined by a blank and placed on a new line below the window's own error text.
        ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrYes)
            .ExpectMessage(std::string(TextosEdocJanela::kErroModo) + "\rEspdManNFeModo Modo recusado");
        Input::Choose(*f.comboModo, 3);
        EXPECT_EQ(f.comboModo->ItemIndex(), 0);
        EXPECT_EQ(server->Mode(), "NORMAL");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// A forbidden FS-DA stays in the list under a changed caption instead of being removed. The
// positions of the other modes therefore do not shift, and EPEC is still chosen as item 3.
TEST_F(EdocOperacoesTest, FSDADesabilitadoNaoSeEscolhe) {
    nfeteste::AdicionaNota(Db(), {.id = 602, .itens = 1, .completa = false});
    // The parameter is changed before the window opens, so that the combo is already filled with
    // the disabled caption when the work starts.
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1");
    Abre(1, 602, [&](TF_eDocBase& f) {
        EXPECT_EQ(f.comboModo->Items->Get(1), "FS-DA (Desabilitado)");
        EXPECT_TRUE(itemDesabilitado(*f.comboModo, 1));
        EXPECT_EQ(f.comboModo->Style(), csOwnerDrawFixed);
        // Choosing FS-DA returns the combo to Normal with the warning and asks nothing, from any mode.
        for (int desde : {0, 3}) {
            // The first pass starts from Normal and the second from EPEC, which has to be chosen
            // and confirmed first. The second shows that the refusal leads to item 0 and not back
            // to the mode that was showing.
            if (desde != 0) {
                ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrYes).ExpectMessage("Contingência EPEC");
                Input::Choose(*f.comboModo, desde);
            }
            // Taken after the switch to EPEC, so that the request of that switch is not mistaken
            // for one sent by the refused FS-DA.
            const size_t antes = Pedidos("/ManagerAPIWeb/nfe/modo").size();
            ui->ExpectMessage(TextosEdocJanela::kFSDADesabilitado);
            Input::Choose(*f.comboModo, 1);
            EXPECT_TRUE(ui->Done()) << ui->Pending();
            EXPECT_EQ(f.comboModo->ItemIndex(), 0) << desde;
            EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/modo").size(), antes) << desde;
        }
        // Reached anyhow, FS-DA is refused with its warning.
        f.comboModo->ItemIndex = 1;
        ui->ExpectMessage(TextosEdocJanela::kFSDADesabilitado);
        // The handler is called directly because the index was set by code, which goes past the
        // check made on a user's choice. A direct call also lets the test see EAbort, the
        // exception that stops an action without an error box of its own.
        EXPECT_THROW(f.modosEdoc().comboModoCloseUp(nullptr), rtl::EAbort);
        EXPECT_EQ(f.comboModo->ItemIndex(), 0);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Only the EPEC chosen on purpose reached the server.
    EXPECT_EQ(server->Mode(), "EPEC");
}

// One note goes through the whole EPEC path: the mode change, the send refused for lack of a
// reason, the send that leaves it in situation P, and the alert that counts it once the window is
// back in Normal.
TEST_F(EdocOperacoesTest, EnvioEmEPECEAlertaDosPendentes) {
    nfeteste::AdicionaNota(Db(), {.id = 603, .itens = 1, .completa = false});
    // The interval is kept in minutes, and 2 becomes the 120000 milliseconds checked below. The
    // reasons are one text split at the semicolons, so item 0 of the reason combo is "SEFAZ fora
    // do ar".
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 2,"
                 " EDOC_MOTIVOS_CONTINGENCIA = 'SEFAZ fora do ar;Sem internet' WHERE CODIGO_EMPRESA = 1");
    std::vector<std::string> log;
    Abre(1, 603, [&](TF_eDocBase& f) {
        EXPECT_TRUE(f.TimerStandBy->Enabled());
        EXPECT_EQ(f.TimerStandBy->Interval(), 120000);
        ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrYes).ExpectMessage("Contingência EPEC");
        Input::Choose(*f.comboModo, 3);
        // A send in contingency needs its reason.
        ui->ExpectMessage(TextosEdocJanela::kInformeMotivo);
        Input::Click(*f.btnEnvia);
        EXPECT_EQ(Situacao(603), "D");
        Input::Choose(*f.ComboBoxMotivoContingencia, 0);
        Input::Click(*f.btnEnvia);
        // The log is copied while the window is open, because the checks on it run after Abre has
        // returned and the window has closed.
        log = Log(f);
        EXPECT_EQ(Situacao(603), "P");
        // Back in Normal the tick counts the note waiting in EPEC.
        ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrYes).ExpectMessage("com sucesso para Normal");
        Input::Choose(*f.comboModo, 0);
        // Fires the tick by hand instead of waiting the two minutes. The note still in situation P
        // is the one document in the caption's count.
        Input::Timer(*f.TimerStandBy);
        EXPECT_TRUE(f.pnlAlerta->Visible());
        EXPECT_EQ(f.lblTextoDocumentosPendentes->Caption(),
                  "Documentos em Contingência não Autorizados: 1 (Transmitir)");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The form of emission and the reason belong to the note and were stored at the send. They
    // stay EPEC's although the window went back to Normal afterwards.
    EXPECT_EQ(Value("SELECT FORMA_EMISSAO FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 603").AsInteger(),
              4);
    EXPECT_EQ(
        Value("SELECT MOTIVO_CONTINGENCIA FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 603").AsString(),
        "SEFAZ fora do ar");
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) {
                               return l.find(" : NFe emitida em Contingência EPEC") != std::string::npos;
                           }),
              log.end());
}

TEST_F(EdocOperacoesTest, XmlDeTresNotasNumaPasta) {
    // Load list 41 gets four notes, 611 to 614. Only the first three are authorised below, so 614
    // is the one that can block the export.
    AdicionaRomaneio(41, 611, 4);
    for (int id : {611, 612, 613})
        Autoriza(id);
    const std::string pasta = Dir() + "/exportados";
    std::filesystem::create_directories(pasta);
    std::vector<std::string> log;
    NoRomaneio(41, [&](TF_eDocBase& f) {
        // The typing note is refused by its number alone.
        ui->ExpectMessage("A(s) nota(s) 614 selecionada(s) não podem ser exportadas!");
        // One note that cannot be exported stops the whole request before the folder is asked for:
        // neither the question nor the folder dialog is expected here, only the refusal naming
        // 614.
        Input::Click(*f.btnExporta);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        // Marks all the rows and then clears 614, so that the second export holds exactly the
        // three authorised notes whatever marks the first attempt left.
        Input::Click(*f.b_SelecionarTodos);
        Marca(f, 614, 0);
        ui->ExpectMessage(TextosEdocJanela::kExportarXml, mrYes).ExpectFile(pasta);
        Input::Click(*f.btnExporta);
        log = Log(f);
        EXPECT_TRUE(f.btnExporta->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    for (int id : {611, 612, 613}) {
        std::ifstream in(pasta + "/" + nfeteste::Chave(id) + ".xml");
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_EQ(s.str(), "<nfeProc versao=\"4.00\"><NFe Id=\"NFe" + nfeteste::Chave(id) + "\"/></nfeProc>");
    }
    // The loop above would miss an extra file. The count of 3 shows that nothing was written for
    // 614 and that the refused attempt left nothing in the folder.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(pasta), std::filesystem::directory_iterator()), 3);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), std::string(TextosEdocJanela::kXmlGerado) + pasta);
}

TEST_F(EdocOperacoesTest, ReenvioDoEmailGravaOPedido) {
    nfeteste::AdicionaNota(Db(), {.id = 621, .itens = 1, .completa = false});
    Autoriza(621);
    std::vector<std::string> log;
    Abre(1, 621, [&](TF_eDocBase& f) {
        ui->ExpectMessage(TextosEdocJanela::kReenviarEmail, mrYes);
        Input::Click(*f.btnReenvia);
        log = Log(f);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto emails = Pedidos("/ManagerAPIWeb/nfe/email");
    // One note gives two requests because each recipient gets a request of its own, with the same
    // key, subject and PDF option in the body.
    ASSERT_EQ(emails.size(), 2u);
    // The whole list travels as one encoded line.
    const std::string corpo = standin::DecodeForm(emails[0].body);
    // The equals sign inside the list is itself encoded, as %3D, which shows that the lines travel
    // inside one form value. Sent as separate form fields, the raw body would hold a plain equals
    // sign after the name.
    EXPECT_NE(emails[0].body.find("EmailDestinatario%3D"), std::string::npos);
    EXPECT_NE(corpo.find("ChaveNota=" + nfeteste::Chave(621) + "\r\n"), std::string::npos);
    EXPECT_NE(corpo.find("Assunto=NOTA FISCAL ELETRÔNICA : 621\r\n"), std::string::npos);
    EXPECT_NE(corpo.find("AnexaPDF=1\r\n"), std::string::npos);
    // The first line of each body names its recipient. They are sorted before the comparison, so
    // the test does not depend on the order in which the recipients are served.
    std::vector<std::string> destinos;
    for (const auto& e : emails) {
        const std::string c = standin::DecodeForm(e.body);
        destinos.push_back(c.substr(0, c.find("\r\n")));
    }
    std::sort(destinos.begin(), destinos.end());
    EXPECT_EQ(destinos, (std::vector<std::string>{"EmailDestinatario=fiscal@cliente.com.br",
                                                  "EmailDestinatario=nfe@cliente.com.br"}));
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) { return l.rfind("E-mail enviado! Nota: ", 0) == 0; }),
              log.end());
    // A typing note is refused by the check.
    nfeteste::AdicionaNota(Db(), {.id = 622, .itens = 1, .completa = false});
    Abre(1, 622, [&](TF_eDocBase& f) {
        ui->ExpectMessage("Para a(s) nota(s) 622 selecionada(s) não é permitido envio de email!");
        Input::Click(*f.btnReenvia);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The count is still the 2 of the first note, so the refusal of note 622 came before any
    // request was made.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/email").size(), 2u);
}

// Undoing acts on the marked rows as a whole: a note that may not be undone, or the answer No,
// leaves all three outgoing notes, and only the confirmed run deletes the marked ones.
TEST_F(EdocOperacoesTest, DesfazerFaturamentoDoRomaneio) {
    AdicionaRomaneio(51, 631, 3);
    Autoriza(633);
    auto saidas = [&] {
        return Value("SELECT COUNT(1) FROM DURNA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO IN (631, 632, 633)")
            .AsInteger();
    };
    NoRomaneio(51, [&](TF_eDocBase& f) {
        EXPECT_TRUE(f.btnDesfazer->Visible());
        // The authorised note of an order not invoiced elsewhere stops the whole selection.
        Marca(f, 633, 1);
        ui->ExpectMessage(TextosEdocJanela::kDesfazerNFe);
        // Called directly rather than through a click so that the EAbort that ends the operation
        // can be seen. The count that follows shows that the orders of 631 and 632 were not
        // touched before the stop.
        EXPECT_THROW(f.abaNFe().btnDesfazerClick(nullptr), rtl::EAbort);
        EXPECT_EQ(saidas(), 3);
        Marca(f, 633, 0);
        ui->ExpectMessage(TextosEdocJanela::kDesfazerPergunta, mrNo);
        EXPECT_THROW(f.abaNFe().btnDesfazerClick(nullptr), rtl::EAbort);
        EXPECT_EQ(saidas(), 3);
        ui->ExpectMessage(TextosEdocJanela::kDesfazerPergunta, mrYes)
            .ExpectMessage(TextosEdocJanela::kProcessamentoConcluido);
        Input::Click(*f.btnDesfazer);
        EXPECT_TRUE(f.btnEnvia->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Checked by order: the rows of 631 and 632 are gone, while 633, unmarked before the confirmed
    // run, keeps its row.
    EXPECT_EQ(
        Value("SELECT COUNT(1) FROM DURNA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO IN (631, 632)").AsInteger(),
        0);
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 633").AsInteger(),
              1);
    // The notes themselves stay, in typing.
    EXPECT_EQ(Situacao(631), "D");
}

// The server exports an NFS-e and answers where to fetch it: the file is taken only from the server itself
// and kept in the Windows code page, named by the note's number inside the chosen folder.
TEST_F(EdocOperacoesTest, XmlDaNFSePeloEnderecoDoServidor) {
    nfeteste::AdicionaNota(Db(), {.id = 661, .itens = 1, .completa = false});
    TF_eDoc& f = Janela();
    const std::string pasta = Dir() + "/nfse";
    std::filesystem::create_directories(pasta);
    const std::string base = "http://127.0.0.1:" + std::to_string(server->Port());
    server->Script("POST", "/ManagerAPIWeb/nfse/exportaxml",
                   {.body = base + "/ManagerAPIWeb/nfse/arquivo/661"});
    server->Script("GET", "/ManagerAPIWeb/nfse/arquivo/661", {.body = "<Nfse>Serviço prestado</Nfse>"});
    EXPECT_EQ(exportarXmlNFSe(*f.ManagerAPI, 661, pasta), pasta + "/661.xml");
    std::ifstream in(pasta + "/661.xml", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The ç leaves the server as UTF-8 and has to be the single byte E7 in the file, which is why
    // the file is read in binary. The escape ends at the letter o, since that is not a hexadecimal
    // digit.
    EXPECT_EQ(bytes.str(), "<Nfse>Servi\xE7o prestado</Nfse>");
    const auto pedidos = Pedidos("/ManagerAPIWeb/nfse/exportaxml");
    ASSERT_EQ(pedidos.size(), 1u);
    const std::string corpo = standin::DecodeForm(pedidos[0].body);
    // Compared as one text up to the CNPJ line, so the order of the lines counts as well as their
    // values. Both ends of the date range and of the number range are equal, which limits the
    // export to a single note, with the number padded to eight digits.
    EXPECT_EQ(corpo.substr(0, corpo.find("CNPJ=")),
              "DtInicial=15/01/2026\r\nDtFinal=15/01/2026\r\nNInicial=00000001\r\nNFinal=00000001\r\n"
              "Tipo=EMISSAO\r\nNomeCidade=BIRIGUI\r\nURL=1\r\n");
    // An address on another host or port is never fetched.
    for (const std::string& fora : {std::string("http://127.0.0.2:") + std::to_string(server->Port()) + "/x",
                                    base + "0/x", std::string("file:///etc/passwd"), base + "@evil/x"}) {
        // Two of these addresses begin with the server's own base text. With port 5000, adding
        // "0/x" makes it port 50000, and adding "@evil/x" turns the host and port into user data
        // in front of the host "evil". Host and port have to be compared after parsing, not as a
        // prefix.
        server->Replace("POST", "/ManagerAPIWeb/nfse/exportaxml", {.body = fora});
        EXPECT_THROW(exportarXmlNFSe(*f.ManagerAPI, 661, pasta), rtl::Exception) << fora;
    }
    // The single request is the one made by the successful export at the start.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/arquivo/661").size(), 1u);
}

// The retained ICMS-ST units of an undone note go back to the purchase item: another outgoing note's row
// gets what that note leaves of the item; the undone note's rows go.
TEST_F(EdocOperacoesTest, DesfazerDevolveIcmsStRetido) {
    AdicionaRomaneio(52, 651, 2);
    // The purchase item of 100 units is the total from which the remaining uses are taken when a
    // note is undone.
    Db().Execute("INSERT INTO DURNA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                 " CODIGO_MATERIAL, QUANTIDADE) VALUES (1, 9001, 77, 100)");
    const char* controle = "INSERT INTO DURNA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO,"
                           " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                           " UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (:ID, :NS, 9001, 77, :U, 0)";
    // Three outgoing notes use the same purchase item: 30 units by note 651, which will be undone,
    // and 40 and 25 by two notes outside this load list. All the rows start with 0 units
    // available, so any other value comes from the reversal.
    Db().Execute(controle, {{"ID", 1}, {"NS", 651}, {"U", 30}});
    Db().Execute(controle, {{"ID", 2}, {"NS", 999}, {"U", 40}});
    Db().Execute(controle, {{"ID", 3}, {"NS", 998}, {"U", 25}});
    auto disponiveis = [&](int id) {
        return Value("SELECT UNIDADES_DISPONIVEIS FROM DURNA_VEN.CONTROLE_ICMSST_RETIDO"
                     " WHERE ID_CONTROLE_ICMSST_RETIDO = :ID",
                     {{"ID", id}});
    };
    // A note without control rows changes nothing.
    estornarControleIcmsStRetido("652");
    EXPECT_EQ(disponiveis(2).AsFloat(), 0);
    NoRomaneio(52, [&](TF_eDocBase& f) {
        // Only 651 stays marked, the one note of the list that has a control row.
        Marca(f, 652, 0);
        ui->ExpectMessage(TextosEdocJanela::kDesfazerPergunta, mrYes)
            .ExpectMessage(TextosEdocJanela::kProcessamentoConcluido);
        Input::Click(*f.btnDesfazer);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // 100 bought, 40 + 25 still used by the other two notes: the first of them shows 35 available.
    EXPECT_EQ(disponiveis(2).AsFloat(), 35);
    // The balance goes to one row only. Written on both remaining rows, the same 35 units would be
    // counted as available twice.
    EXPECT_EQ(disponiveis(3).AsFloat(), 0);
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 651")
                  .AsInteger(),
              0);
}

// The undo tells the reclassification webhook about a load list with items from stock batches; a refusal
// stops that list's undo with the webhook's text, and a list without such items calls nothing.
TEST_F(EdocOperacoesTest, DesfazerAvisaAReclassificacaoDoRomaneioComLote) {
    // Stands in for the webhook: it writes each call down as one line joined by bars and returns
    // the prepared text. The list of calls is reached through a pointer because it belongs to the
    // test and has to outlive each recorder.
    struct Gravador : IReclassificacao {
        std::vector<std::string>* chamadas = nullptr;
        std::string resposta;
        std::string Post_Reclassificacao(const std::string& id, const std::string& operacao,
                                         const std::string& tipo, const std::string& json) override {
            chamadas->push_back(id + "|" + operacao + "|" + tipo + "|" + json);
            return resposta;
        }
    };
    AdicionaRomaneio(54, 681, 1);
    AdicionaRomaneio(55, 691, 1);
    // These rows form one chain: an item type with code 04, its material, the product, the stock
    // entry, the order item and its batch. The order item belongs to order 681, so list 54 has an
    // item from a stock batch and list 55 has none.
    Db().Execute("INSERT INTO DURNA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO) VALUES (9681, '04')");
    Db().Execute("INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD)"
                 " VALUES (9681, 'Carne', 9681)");
    Db().Execute("INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (9681, 9681)");
    Db().Execute("INSERT INTO DURNA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE_ENTRADA,"
                 " SEQUENCIAL_PRODUTO) VALUES (9681, 9681)");
    Db().Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                 " SEQUENCIAL_PRODUTO, SEQ_CONTA_CORRENTE_ENTRADA) VALUES (9681, 681, 9681, 9681)");
    Db().Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                 " SEQUENCIAL_PRODUTO) VALUES (9681, 9681, 9681)");
    // The resource is registered only when the database does not have it yet, so the test works
    // with or without it and does not insert it twice.
    if (!ExisteRecursoIntegracao("MorvelinWebhooks", "Reclassificacao")) {
        Db().Execute("INSERT INTO DURNA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, ATIVO)"
                     " VALUES (9681, 'MorvelinWebhooks', 'http://127.0.0.1:1/', 1)");
        Db().Execute("INSERT INTO DURNA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
                     " NOME_RECURSO) VALUES (9681, 9681, 'Reclassificacao')");
    }
    std::vector<std::string> chamadas;
    std::string resposta = "Reclassificação não localizada";
    // The factory reads the answer by reference each time it builds a recorder. That is how the
    // later change of the text to "OK" reaches the second undo without a new registration.
    RegistrarReclassificacao([&] {
        auto g = std::make_unique<Gravador>();
        g->chamadas = &chamadas;
        g->resposta = resposta;
        return std::unique_ptr<IReclassificacao>(std::move(g));
    });
    // The registered factory refers to local variables of this test, so it has to be removed
    // before they go. Declared after them, this guard is destroyed first, and it also runs when
    // the test ends early through an exception.
    struct Desregistra {
        ~Desregistra() { RegistrarReclassificacao({}); }
    } desregistra;
    auto saidas = [&](int pedido) {
        return Value("SELECT COUNT(1) FROM DURNA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P",
                     {{"P", pedido}})
            .AsInteger();
    };
    NoRomaneio(54, [&](TF_eDocBase& f) {
        ui->ExpectMessage(TextosEdocJanela::kDesfazerPergunta, mrYes);
        // Caught by hand instead of with EXPECT_THROW because the text matters too: the window's
        // own error line, then the webhook's answer on a new line.
        try {
            f.abaNFe().btnDesfazerClick(nullptr);
            ADD_FAILURE() << "the refusal did not stop the undo";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(TextosEdocJanela::kErroWebhooks) + "\rReclassificação não localizada");
        }
        EXPECT_TRUE(f.btnEnvia->Enabled());
        // The outgoing note is still there after the refusal, so the webhook's answer has to be
        // known before the undo is made final.
        EXPECT_EQ(saidas(681), 1);
        resposta = "OK";
        ui->ExpectMessage(TextosEdocJanela::kDesfazerPergunta, mrYes)
            .ExpectMessage(TextosEdocJanela::kProcessamentoConcluido);
        Input::Click(*f.btnDesfazer);
        // A load list without items from stock batches calls nothing.
        f.enviarReclassificacaoWebhook("55", "D");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(saidas(681), 0);
    // The two equal entries are the refused and the accepted attempt for list 54. The direct call
    // for list 55 adds no third one.
    EXPECT_EQ(chamadas, (std::vector<std::string>{"54|D|FAT|N", "54|D|FAT|N"}));
}

TEST_F(EdocOperacoesTest, AvisosDaSelecaoDeEnvioNaOrdem) {
    TF_eDoc& f = Janela();
    // The modes are loaded first because index 3 means EPEC only once the combo has its items.
    f.carregarModosNFe();
    f.comboModo->ItemIndex = 3; // EPEC, no reason
    // Clears the selection and reopens the query, so that the check below runs on an empty set of
    // notes.
    LimpaClausulaIn(1);
    f.Q_NFeSelecionada->Close();
    f.Q_NFeSelecionada->Open();
    // Both warnings appear in one call and in this order: the missing note does not keep the check
    // from asking for the missing reason. Either one is enough for the answer false.
    ui->ExpectMessage(TextosEdocJanela::kSelecioneNota).ExpectMessage(TextosEdocJanela::kInformeMotivo);
    EXPECT_FALSE(f.verificaSelecaoEnvio("E"));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // A resolve asks no reason.
    ui->ExpectMessage(TextosEdocJanela::kSelecioneNota);
    EXPECT_FALSE(f.verificaSelecaoEnvio("R"));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Runs the native window, in which the mode, the certificate and the voiding go through fiscal
// components in the process. The fake object plays their answers and records their calls.
class EdocNativoModosTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaNativo();
    }
};

TEST_F(EdocNativoModosTest, ModoDoComponenteComLinhaDeAuditoria) {
    nfeteste::AdicionaNota(Db(), {.id = 641, .itens = 1, .completa = false});
    // The state is set before the window opens because the combo offers only the contingency
    // server of that state: SVC-RS for BA, where the server window for a company in SP shows
    // SVC-AN.
    fake->UF = "BA";
    Abre(1, 641, [&](TF_eDocBase& base) {
        auto& f = dynamic_cast<TF_eDoc_Nativo&>(base);
        ASSERT_EQ(f.comboModo->Items->Count(), 3);
        EXPECT_EQ(f.comboModo->Items->Get(1), "SVC-RS");
        ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrYes).ExpectMessage("Contingência SVC-RS");
        Input::Choose(*f.comboModo, 1);
        EXPECT_EQ(f.spdNFe->ModoOperacao, fiscal::moSVCRS);
        EXPECT_TRUE(f.GroupBoxMotivoContingencia->Visible());
        // Answering No puts the combo back on the mode in force, here SVC-RS at index 1, and not
        // on Normal. The component is not touched.
        ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrNo);
        Input::Choose(*f.comboModo, 2);
        EXPECT_EQ(f.comboModo->ItemIndex(), 1);
        EXPECT_EQ(f.spdNFe->ModoOperacao, fiscal::moSVCRS);
        ui->ExpectMessage(TextosEdocJanela::kMudarModo, mrYes).ExpectMessage("com sucesso para Normal");
        Input::Choose(*f.comboModo, 0);
        EXPECT_EQ(f.spdNFe->ModoOperacao, fiscal::moNormal);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // One row for the change to SVC-RS and one for the return to Normal; the refused choice leaves
    // no row.
    EXPECT_EQ(
        Value("SELECT COUNT(1) FROM DURNA.LOG_DURNA WHERE ACTION = 'alterarModoEmissaoNFe'").AsInteger(), 2);
}

// The cases sit on the limits of the notice: 50 days show nothing and 49 start it, while 0 and
// negative values have texts of their own.
TEST_F(EdocNativoModosTest, AvisoDoCertificadoPelosDiasQueFaltam) {
    nfeteste::AdicionaNota(Db(), {.id = 651, .itens = 1, .completa = false});
    const struct {
        int dias;
        const char* aviso;
        bool vermelho;
    } casos[] = {
        {50, "", false},
        {49, "Faltam 49 Dia(s) para vencer o Certificado Digital!", true},
        {1, "Faltam 1 Dia(s) para vencer o Certificado Digital!", true},
        {0, "O Certificado Digital Vence Hoje!", true},
        {-3, "O Certificado Digital expirou!", true},
    };
    for (const auto& c : casos) {
        // The half day puts the expiry at noon, so the day count has to go by whole dates. With 0
        // days the certificate expires today at noon, and the text has to be the same whether the
        // test runs in the morning or in the evening.
        fake->VencimentoCertificado = rtl::Date() + c.dias + 0.5;
        Abre(1, 651, [&](TF_eDocBase& f) {
            EXPECT_EQ(f.lblInfoCertificado->Caption(), c.aviso) << c.dias;
            EXPECT_EQ(f.lblInfoDataCertificado->Font->Color == clRed, c.vermelho) << c.dias;
            // NFS-e has no certificate date of its own.
            f.VerificaVencimentoCertificado("nfse");
            EXPECT_EQ(f.lblInfoCertificado->Caption(), TextosEdocJanela::kCertificadoNaoEncontrado);
        });
    }
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The CT-e component's mode follows the combo's description; the NF-e and CT-e voiding read the
// component's answer.
TEST_F(EdocNativoModosTest, ModoDoCTeEInutilizacoes) {
    nfeteste::AdicionaNota(Db(), {.id = 642, .itens = 1, .completa = false});
    Abre(1, 642, [&](TF_eDocBase& base) {
        auto& f = dynamic_cast<TF_eDoc_Nativo&>(base);
        // The CT-e list depends on the state held by the CT-e component itself, so it is set
        // before the modes are loaded. For SP item 2 is SVC-SP, with form of emission 8.
        f.spdCTe->UF = "SP";
        f.abaCTe().carregarModosCTe();
        EXPECT_EQ(f.comboModo->Items->Get(2), "SVC-SP");
        f.comboModo->ItemIndex = 2;
        EXPECT_EQ(f.abaCTe().formaEmissaoSelecionadaCTe().codigo, 8);
        ui->ExpectMessage("Modo de Emissão alterado com sucesso para Contingência SVC-SP");
        f.abaCTe().alterarModoEmissaoCTe("SVC-SP");
        EXPECT_EQ(f.spdCTe->ModoOperacao, fiscal::moSVCSP);
        EXPECT_TRUE(f.GroupBoxMotivoContingencia->Visible());
        // An unknown text keeps the mode it had.
        ui->ExpectMessage("Contingência XYZ");
        f.abaCTe().alterarModoEmissaoCTe("XYZ");
        EXPECT_EQ(f.spdCTe->ModoOperacao, fiscal::moSVCSP);
        // A reason is chosen first so that clearing it can be seen: the return to Normal has to
        // bring the index from 0 to -1 and hide the box. The lower-case "normal" is accepted as
        // well.
        f.ComboBoxMotivoContingencia->Items->Add("SEFAZ fora do ar");
        f.ComboBoxMotivoContingencia->ItemIndex = 0;
        ui->ExpectMessage("Modo de Emissão alterado com sucesso para Normal");
        f.abaCTe().alterarModoEmissaoCTe("normal");
        EXPECT_EQ(f.spdCTe->ModoOperacao, fiscal::moNormal);
        EXPECT_EQ(f.ComboBoxMotivoContingencia->ItemIndex(), -1);
        EXPECT_FALSE(f.GroupBoxMotivoContingencia->Visible());

        const std::string inutilizada = "<retInutNFe><infInut><cStat>102</cStat><xMotivo>Inutilizacao de"
                                        " numero homologado</xMotivo><nProt>135260000000001</nProt>"
                                        "</infInut></retInutNFe>";
        // The same reply text serves both voiding calls, so the NF-e and CT-e sides have to read
        // the status code from it in the same way.
        fake->Responde("InutilizarNFe", {.xml = inutilizada, .erro = {}});
        const TRetornoManager nfe = f.InutilizarNFe("26", "11222333000181", "55", "1", "10", "12", "Pulo");
        EXPECT_EQ(nfe.codigoRetorno, "102");
        EXPECT_EQ(nfe.protocolo, "135260000000001");
        fake->Responde("InutilizarCT", {.xml = inutilizada, .erro = {}});
        TRetornoManager cte;
        f.abaCTe().prcInutilizarCTe(nullptr, "26", "11222333000181", "57", "1", "5", "5", "Pulo", cte);
        EXPECT_EQ(cte.codigoRetorno, "102");
        const auto nomes = fake->Nomes();
        // Opening the window and changing modes may already have recorded calls, so only the last
        // two names are compared. The size check keeps the index from wrapping below zero, as the
        // size is unsigned.
        ASSERT_GE(nomes.size(), 2u);
        EXPECT_EQ(nomes[nomes.size() - 2], "TspdNFe.InutilizarNFe");
        EXPECT_EQ(nomes.back(), "TspdCTe.InutilizarCT");
        EXPECT_EQ(fake->Chamadas().back().argumentos,
                  (std::vector<std::string>{"26", "11222333000181", "57", "1", "5", "5", "Pulo"}));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The CT-e status query waits for the timer only while the certificate holds.
TEST_F(EdocNativoModosTest, StatusDoCTePeloBotao) {
    nfeteste::AdicionaNota(Db(), {.id = 643, .itens = 1, .completa = false});
    for (const double validade : {30.0, -1.0}) {
        fake->VencimentoCertificado = rtl::Date() + validade;
        Abre(1, 643, [&](TF_eDocBase& base) {
            auto& f = dynamic_cast<TF_eDoc_Nativo&>(base);
            // The CT-e component holds a certificate date of its own, so the date of this pass has
            // to be given to it separately.
            f.spdCTe->VencimentoCertificado = fake->VencimentoCertificado;
            // Timer, button and log are put in a known state, so that what is checked next can
            // only come from the query itself.
            f.TimerAtualizaStatus->Enabled = false;
            f.btnAtualizaStatus->Enabled = true;
            f.RichProgresso->Lines->Clear();
            f.abaCTe().consultarStatusServicoCTe();
            EXPECT_FALSE(f.btnAtualizaStatus->Enabled());
            EXPECT_EQ(f.TimerAtualizaStatus->Enabled(), validade > 0) << validade;
            EXPECT_EQ(Log(f).front(), "Consultando Status do Serviço...");
            // Disabled, the button asks nothing.
            const size_t chamadas = fake->Chamadas().size();
            // The first query left the button disabled, and the same method now returns before it
            // reaches the component. This keeps a second status query from going out until the
            // button is enabled again.
            f.abaCTe().consultarStatusServicoCTe();
            EXPECT_EQ(fake->Chamadas().size(), chamadas);
        });
    }
}

// The printer choice: written to the preferences file and chosen again from it.
TEST_F(EdocNativoModosTest, ImpressoraDoGerenciador) {
    nfeteste::AdicionaNota(Db(), {.id = 644, .itens = 1, .completa = false});
    Abre(1, 644, [&](TF_eDocBase& base) {
        auto& f = dynamic_cast<TF_eDoc_Nativo&>(base);
        f.cmbImpressoras->Items->Clear();
        f.cmbImpressoras->Items->Add("Laser 1");
        f.cmbImpressoras->Items->Add("Laser 2");
        f.cmbImpressoras->ItemIndex = 1;
        f.gravarImpressora();
        EXPECT_EQ(f.FNomeImpressora, "Laser 2");
        rtl::TIniFile ini(diretorioTemporario() + "eDOC.ini");
        EXPECT_EQ(ini.ReadString("NFe", "Printer", ""), "Laser 2");
        // Moved away from the saved choice, so that the index 1 seen after loading is the work of
        // carregarImpressora.
        f.cmbImpressoras->ItemIndex = 0;
        f.carregarImpressora();
        EXPECT_EQ(f.cmbImpressoras->ItemIndex(), 1);
        // The file still holds "Laser 2" at this point, yet the result is -1: the name in
        // FNomeImpressora decides here, and a printer that is not in the list leaves the combo
        // without a choice.
        f.FNomeImpressora = "Outra";
        f.carregarImpressora();
        EXPECT_EQ(f.cmbImpressoras->ItemIndex(), -1);
    });
}

} // namespace
