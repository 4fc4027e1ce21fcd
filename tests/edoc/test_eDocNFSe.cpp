// The in-process manager's NFS-e road against the stand-in server: the tab opened as the host's entry opens
// it, the RPS lot sent and each RPS recorded from the consult by its handle, an RPS the server already holds
// consulted by RPS and series, resolve by integration id, a note the server does not know back to typing,
// the status button that asks nothing and the e-mail re-send.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/aux/U_eDocSetaChaveNFSe.h"
#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/nfse/TextosNFSe.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/print/U_DanfeConferenciaNFSe.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_Preview.h"
#include "hostdb/DemoNFSe.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class NFSeNativoTest : public EdocJanelaFixture {
protected:
    int primeira = 0;

    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
        UsaNativo();
        primeira = hostdb::FillDemoNFSe(Db(), 1);
        ASSERT_NE(primeira, 0);
        Db().Execute("UPDATE DURNA_FIS.EMPRESA SET CIDADE = 'Araçatuba' WHERE CODIGO_EMPRESA = 1");
    }
    // The window on the company's service notes; `work` runs while it shows.
    void NaAba(const std::function<void(TF_eDoc_Nativo&)>& work) {
        ui->ExpectModal("TF_eDoc_Nativo", [&](TCustomForm& janela) {
            auto& f = dynamic_cast<TF_eDoc_Nativo&>(janela);
            work(f);
            if (f.ModalResult == mrNone)
                Input::Click(*f.B_Sair);
        });
        gerenciarNFSeEmpresa(1);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    std::string Coluna(int id, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I",
                     {{"I", id}})
            .AsString();
    }
    std::vector<standin::Request> Pedidos(const std::string& caminho) const {
        std::vector<standin::Request> r;
        for (const auto& p : server->Requests())
            if (p.path == caminho)
                r.push_back(p);
        return r;
    }
    // Every listed note ticked, whatever its situation.
    static void MarcaTodas(TF_eDocBase& f) {
        for (f.Q_NFSe->First(); !f.Q_NFSe->Eof(); f.Q_NFSe->Next()) {
            f.Q_NFSe->Edit();
            f.Q_NFSe->FieldByName("SEL")->SetValue(1);
            f.Q_NFSe->Post();
        }
    }
    // Envia of both RPS, the manual key dialogs left without a key: both authorised.
    void EnviaAmbas(TF_eDocBase& f) {
        for (int i = 0; i < 2; ++i)
            ui->ExpectModal("F_eDocSetaChaveNFSe", [](TCustomForm& d) { d.ModalResult = mrCancel; });
        Input::Click(*f.btnEnvia);
    }
    // Cancela confirmed with a justification; the dialog of the manager's own class; `erro`: the error box
    // expected after it.
    void Cancela(TF_eDocBase& f, const std::string& dialogo, const char* erro = nullptr) {
        ui->ExpectMessage(TextosCancelamentoNFe::kConfirmaCancelamento, mrYes)
            .ExpectModal(dialogo, [](TCustomForm& d) {
                auto& c = dynamic_cast<TF_eDocCancelamento&>(d);
                c.MemoJustificativaCancelamento->Text = "Servico prestado em duplicidade";
                if (c.pnlMotivoCancelamento->Visible())
                    c.rdbDesistenciaVenda->Checked = true;
                Input::Click(*c.B_Sair);
            });
        if (erro)
            ui->ExpectMessage(erro);
        Input::Click(*f.btnCancela);
    }
    static bool NoLog(const TF_eDocBase& f, const std::string& parte) {
        for (int i = 0; i < f.RichProgresso->Lines->Count(); ++i)
            if (f.RichProgresso->Lines->Get(i).find(parte) != std::string::npos)
                return true;
        return false;
    }
};

// Preview on the NFS-e tab: the authorised RPS is the server's PDF, opened; the one in typing goes to the
// NFS-e conference copy with its service lines and installments, each band reopening its note's rows.
TEST_F(NFSeNativoTest, PreviewShowsTheServersPdfAndTheConferenceCopy) {
    SetComandosArquivo({.Abrir = {"true"}, .Imprimir = {"true"}});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', CHAVE_ACESSO = "
                 "'35260300000000000000990010000000011000000011'"
                 " WHERE ID_NOTA_FISCAL = :I",
                 {{"I", primeira}});
    std::string textos;
    NaAba([&](TF_eDoc_Nativo& f) {
        MarcaTodas(f);
        ui->ExpectModal("TF_Preview", [&](TCustomForm& p) {
            for (const auto& pagina : dynamic_cast<TF_Preview&>(p).ppViewer1->Pages().Pages)
                for (const std::string& t : pagina.Texts())
                    textos += t + "\n";
            p.ModalResult = mrOk;
        });
        Input::Click(*f.btnPreview);
        EXPECT_TRUE(f.btnPreview->Enabled());
    });
    SetComandosArquivo({});
    ASSERT_EQ(Pedidos("/ManagerAPIWeb/nfse/imprime").size(), 1u);
    const TDumpMatch m =
        MatchDump(textos, std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/nfse_conferencia.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

// A cancelled RPS is previewed only as the stamped copy of a company that prints one.
TEST_F(NFSeNativoTest, PreviewOfACancelledRpsWithoutTheStampIsRefused) {
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :I",
                 {{"I", primeira}});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'X' WHERE ID_NOTA_FISCAL = :I",
                 {{"I", primeira + 1}});
    NaAba([&](TF_eDoc_Nativo& f) {
        MarcaTodas(f);
        ui->ExpectMessage(TextosImpressao::kSomenteNaoCancelada);
        Input::Click(*f.btnPreview);
        EXPECT_TRUE(f.btnPreview->Enabled());
    });
}

TEST(DanfeConferenciaNFSe, TheReportLayout) {
    TF_DanfeConferenciaNFSe* r = NewForm<TF_DanfeConferenciaNFSe>(Application);
    const TDumpMatch m = MatchDump(report::DumpReport(*r->RelatorioNFSe),
                                   std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/RelatorioNFSe.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
    r->Free();
}

// The tab alone with both RPS ticked (typing), the one mode "Normal"; the status button asks nothing.
TEST_F(NFSeNativoTest, OpensTheTabWithTheServiceNotes) {
    NaAba([&](TF_eDoc_Nativo& f) {
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetNFSe);
        EXPECT_FALSE(f.TabSheetNFe->TabVisible());
        EXPECT_TRUE(f.abaNFSeAtiva());
        ASSERT_EQ(f.Q_NFSe->RecordCount(), 2);
        EXPECT_EQ(f.Q_NFSe->FieldByName("SEL")->AsInteger(), 1);
        ASSERT_EQ(f.comboModo->Items->Count(), 1);
        EXPECT_EQ(f.comboModo->Items->Get(0), "Normal");
        Input::Click(*f.btnAtualizaStatus);
        EXPECT_EQ(f.lblSefaz->Caption(), "-");
        EXPECT_EQ(f.lblAmbiente->Caption(), "Produção");
        EXPECT_TRUE(f.btnAtualizaStatus->Enabled());
    });
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/consulta").empty());
}

// Envia sends one lot of both RPS; each reply line's handle is resolved in the company's city and its
// consult recorded: both authorised with the server's protocol.
TEST_F(NFSeNativoTest, SendsTheLotAndRecordsEachRps) {
    std::vector<std::string> numeros;
    NaAba([&](TF_eDoc_Nativo& f) {
        for (int i = 0; i < 2; ++i)
            ui->ExpectModal("F_eDocSetaChaveNFSe", [&](TCustomForm& d) {
                numeros.push_back(dynamic_cast<TF_eDocSetaChaveNFSe&>(d).edNFSe->Text());
                d.ModalResult = mrCancel;
            });
        Input::Click(*f.btnEnvia);
        EXPECT_TRUE(NoLog(f, "NFSe 7001 adicionada ao lote.")) << f.RichProgresso->Lines->Text();
        EXPECT_TRUE(NoLog(f, "NFSe 7002 adicionada ao lote."));
        EXPECT_FALSE(NoLog(f, "Exception")) << f.RichProgresso->Lines->Text();
    });
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Coluna(primeira + i, "SITUACAO"), "A") << i;
        EXPECT_EQ(Coluna(primeira + i, "NUMERO_PROTOCOLO"),
                  "NFS" + std::to_string(hostdb::kDemoNFSeNumero + i));
    }
    // Each reply line offers the manual key of the number of the lot's last note.
    EXPECT_EQ(numeros, (std::vector<std::string>{std::to_string(hostdb::kDemoNFSeNumero + 1),
                                                 std::to_string(hostdb::kDemoNFSeNumero + 1)}));
    const auto envios = Pedidos("/ManagerAPIWeb/nfse/envia");
    ASSERT_EQ(envios.size(), 1u);
    const std::string arquivo = envios[0].fields.at("arquivo");
    EXPECT_EQ(arquivo.rfind("formato=tx2\npadrao=TecnoNFSe\nnomecidade=Araçatuba\nINCLUIRRPS\n", 0), 0u)
        << arquivo;
    const auto resolves = Pedidos("/ManagerAPIWeb/nfse/resolve");
    ASSERT_EQ(resolves.size(), 2u);
    EXPECT_EQ(resolves[0].fields.at("NomeCidade"), "Araçatuba");
}

// A second send of an RPS the server holds gets the "already exists" line: the RPS is consulted by number
// and series and takes the server's state. A resolve the server finds nothing for, by integration id nor by
// RPS, sends the note back to typing.
TEST_F(NFSeNativoTest, AnRpsTheServerHoldsIsConsultedAndAnUnknownOneGoesBackToTyping) {
    NaAba([&](TF_eDoc_Nativo& f) {
        for (int i = 0; i < 2; ++i)
            ui->ExpectModal("F_eDocSetaChaveNFSe", [](TCustomForm& d) { d.ModalResult = mrCancel; });
        Input::Click(*f.btnEnvia);
    });
    ASSERT_EQ(Coluna(primeira, "SITUACAO"), "A");
    auto SoEsta = [&](TF_eDoc_Nativo& f, int id) {
        Input::Click(*f.b_DesmarcarTodos);
        ASSERT_TRUE(f.Q_NFSe->Locate("ID_NOTA_FISCAL", Variant(id)));
        f.Q_NFSe->Edit();
        f.Q_NFSe->FieldByName("SEL")->SetValue(1);
        f.Q_NFSe->Post();
    };
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL WHERE ID_NOTA_FISCAL = :I",
        {{"I", primeira}});
    NaAba([&](TF_eDoc_Nativo& f) {
        SoEsta(f, primeira);
        Input::Click(*f.btnEnvia);
    });
    EXPECT_EQ(Coluna(primeira, "SITUACAO"), "A");
    EXPECT_EQ(Coluna(primeira, "NUMERO_PROTOCOLO"), "NFS7001");
    bool porRps = false;
    for (const auto& p : Pedidos("/ManagerAPIWeb/nfse/consulta"))
        porRps = porRps || p.fields.at("Filtro").find("nrps=7001 and serie=900") != std::string::npos;
    EXPECT_TRUE(porRps);

    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :I",
                 {{"I", primeira + 1}});
    server->Script("GET", "/ManagerAPIWeb/nfse/consulta", {.body = "Nenhum registro encontrado"});
    NaAba([&](TF_eDoc_Nativo& f) {
        SoEsta(f, primeira + 1);
        Input::Click(*f.btnResolve);
        EXPECT_TRUE(NoLog(f, "Consultando segunda tentativa......")) << f.RichProgresso->Lines->Text();
        EXPECT_TRUE(NoLog(f, "  NFSe não localizada, envie-a novamente..."));
    });
    EXPECT_EQ(Coluna(primeira + 1, "SITUACAO"), "D");
}

// The e-mail re-send refuses a selection with a note in typing, naming it; of authorised notes it sends one
// request per "FA" address with the note's handle on the server.
TEST_F(NFSeNativoTest, EmailOnlyOfAuthorisedNotesWithTheirHandle) {
    NaAba([&](TF_eDoc_Nativo& f) {
        ui->ExpectMessage(std::string(TextosNFSeAba::kEmailSituacao) + "7001,7002" +
                          TextosNFSeAba::kEmailSituacaoFim);
        Input::Click(*f.btnReenvia);
        for (int i = 0; i < 2; ++i)
            ui->ExpectModal("F_eDocSetaChaveNFSe", [](TCustomForm& d) { d.ModalResult = mrCancel; });
        Input::Click(*f.btnEnvia);
        ui->ExpectMessage(TextosNFSeAba::kReenviarEmail, mrYes);
        Input::Click(*f.btnReenvia);
        EXPECT_TRUE(NoLog(f, "E-mail enviado! Nota: 7001 ! Destinatário :"))
            << f.RichProgresso->Lines->Text();
    });
    const auto emails = Pedidos("/ManagerAPIWeb/nfse/email");
    ASSERT_EQ(emails.size(), 4u); // two notes, two addresses each
    EXPECT_EQ(emails[0].fields.at("Handle"), "5001");
    EXPECT_EQ(emails[0].fields.at("Assunto"), "Envio de Nota de Serviço Eletronica - 7001");
    EXPECT_EQ(emails[0].fields.at("NomeCidade"), "Araçatuba");
}

// Cancela of the NFS-e tab cancels the RPS ticked in its grid at the server, by RPS number, series and
// integration id; the server's record then says cancelled and the note takes its protocol and date.
TEST_F(NFSeNativoTest, CancelsTheTickedRpsAtTheServer) {
    NaAba([&](TF_eDoc_Nativo& f) {
        EnviaAmbas(f);
        MarcaTodas(f);
        Cancela(f, "TF_eDocNFeCancelamento");
        EXPECT_TRUE(NoLog(f, TextosNFSeAba::kNFSeCancelada)) << f.RichProgresso->Lines->Text();
    });
    for (int i = 0; i < 2; ++i) {
        const std::string rps = std::to_string(hostdb::kDemoNFSeNumero + i);
        EXPECT_EQ(Coluna(primeira + i, "SITUACAO"), "C") << i;
        EXPECT_EQ(Coluna(primeira + i, "NUMERO_PROTOCOLO_CANCELAMENTO"), "CANC" + rps);
        EXPECT_EQ(Coluna(primeira + i, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI')"),
                  "16/12/2026 10:00");
        EXPECT_EQ(Coluna(primeira + i, "JUSTIFICATIVA_CANCELAMENTO"), "Servico prestado em duplicidade");
    }
    const auto pedidos = Pedidos("/ManagerAPIWeb/nfse/cancela");
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].fields.at("NumRPS"), std::to_string(hostdb::kDemoNFSeNumero));
    EXPECT_EQ(pedidos[0].fields.at("SerieRPS"), "900");
    EXPECT_EQ(pedidos[0].fields.at("IDIntegracao"), std::to_string(primeira));
    EXPECT_EQ(pedidos[0].fields.at("NomeCidade"), "Araçatuba");
    EXPECT_EQ(pedidos[0].fields.count("CNPJ"), 1u);
    EXPECT_EQ(pedidos[0].fields.count("Grupo"), 1u);
    // Nothing of the NF-e road: no consult by access key, no NF-e cancellation.
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/consulta").empty());
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/cancela").empty());
}

// The refusals: an unticked grid names no note and asks nothing; a server that refuses the cancellation
// shows the error box and its reason in red, the database cancellation undone and the RPS left in
// processing for a resolve; an answer the server's record does not bear out keeps the RPS authorised.
TEST_F(NFSeNativoTest, ARefusedCancellationKeepsTheRps) {
    NaAba([&](TF_eDoc_Nativo& f) {
        EnviaAmbas(f);
        Input::Click(*f.b_DesmarcarTodos);
        ui->ExpectMessage(TextosEdocJanela::kSelecioneNota);
        Input::Click(*f.btnCancela);
    });
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/cancela").empty());

    struct Caso {
        const char* nome;
        standin::Reply resposta;
        const char* situacao;
        const char* noLog;
        bool caixaDeErro;
    };
    const std::vector<Caso> casos = {
        {"refused",
         {.body = "EXCEPTION|EspdManNFSeNaoAutorizada|Prazo de cancelamento expirado"},
         "P",
         "Prazo de cancelamento expirado",
         true},
        {"not borne out",
         {.body = "OK|123|Pedido em analise pela prefeitura"},
         "A",
         "Pedido em analise pela prefeitura",
         false},
    };
    for (const Caso& c : casos) {
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', JUSTIFICATIVA_CANCELAMENTO = NULL"
                     " WHERE ID_NOTA_FISCAL = :I",
                     {{"I", primeira}});
        server->Replace("POST", "/ManagerAPIWeb/nfse/cancela", c.resposta);
        NaAba([&](TF_eDoc_Nativo& f) {
            Input::Click(*f.b_DesmarcarTodos);
            ASSERT_TRUE(f.Q_NFSe->Locate("ID_NOTA_FISCAL", Variant(primeira)));
            f.Q_NFSe->Edit();
            f.Q_NFSe->FieldByName("SEL")->SetValue(1);
            f.Q_NFSe->Post();
            Cancela(f, "TF_eDocNFeCancelamento", c.caixaDeErro ? TextosCancelamentoNFe::kErroNFe : nullptr);
            EXPECT_TRUE(NoLog(f, c.noLog)) << c.nome << "\n" << f.RichProgresso->Lines->Text();
            EXPECT_FALSE(NoLog(f, TextosNFSeAba::kNFSeCancelada)) << c.nome;
        });
        EXPECT_EQ(Coluna(primeira, "SITUACAO"), c.situacao) << c.nome;
        EXPECT_EQ(Coluna(primeira, "JUSTIFICATIVA_CANCELAMENTO"), "") << c.nome;
        EXPECT_EQ(Coluna(primeira, "NUMERO_PROTOCOLO_CANCELAMENTO"), "") << c.nome;
    }
    server->Unscript("POST", "/ManagerAPIWeb/nfse/cancela");
    // The refused RPS is resolved from the server's record: authorised again.
    NaAba([&](TF_eDoc_Nativo& f) {
        Input::Click(*f.b_DesmarcarTodos);
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :I",
                     {{"I", primeira}});
        ASSERT_TRUE(f.Q_NFSe->Locate("ID_NOTA_FISCAL", Variant(primeira)));
        f.Q_NFSe->Edit();
        f.Q_NFSe->FieldByName("SEL")->SetValue(1);
        f.Q_NFSe->Post();
        Input::Click(*f.btnResolve);
    });
    EXPECT_EQ(Coluna(primeira, "SITUACAO"), "A");
}

// The consult by key on the NFS-e tab reads the server's record of the RPS by its integration id; an RPS
// the server does not hold answers no situation.
TEST_F(NFSeNativoTest, TheConsultByKeyReadsTheServersRecord) {
    NaAba([&](TF_eDoc_Nativo& f) {
        EnviaAmbas(f);
        TRetornoManager r;
        f.despachoEdoc().consultarPorChaveFacade("", r, primeira + 1);
        EXPECT_EQ(r.situacao, "A");
        EXPECT_EQ(r.id_documento, primeira + 1);
        EXPECT_EQ(r.protocolo, "NFS" + std::to_string(hostdb::kDemoNFSeNumero + 1));
        EXPECT_EQ(r.numero_documento, std::to_string(hostdb::kDemoNFSeNumero + 1));
        TRetornoManager nenhum;
        f.despachoEdoc().consultarPorChaveFacade("", nenhum, 999999);
        EXPECT_EQ(nenhum.situacao, "");
        EXPECT_EQ(nenhum.id_documento, 999999);
    });
    bool porIntegracao = false;
    for (const auto& p : Pedidos("/ManagerAPIWeb/nfse/consulta"))
        porIntegracao =
            porIntegracao || p.fields.at("Filtro") == "idintegracao=" + std::to_string(primeira + 1);
    EXPECT_TRUE(porIntegracao);
}

// Imprime and Exporta XML of the NFS-e tab take the RPS ticked in its grid: each authorised RPS is printed
// by the server by its number and series, and the server's XML export is fetched into the chosen folder.
TEST_F(NFSeNativoTest, PrintAndXmlExportTakeTheTickedRps) {
    const std::string pasta = Dir() + "/xml-nfse";
    std::filesystem::create_directories(pasta);
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 0 WHERE CODIGO_EMPRESA = 1");
    NaAba([&](TF_eDoc_Nativo& f) {
        EnviaAmbas(f);
        MarcaTodas(f);
        ui->ExpectMessage(TextosImpressao::kImpressos);
        Input::Click(*f.btnImprime);
        ui->ExpectMessage(TextosEdocJanela::kExportarXml, mrYes).ExpectFile(pasta);
        Input::Click(*f.btnExporta);
        EXPECT_TRUE(NoLog(f, TextosEdocJanela::kXmlGerado)) << f.RichProgresso->Lines->Text();
    });
    const auto impressos = Pedidos("/ManagerAPIWeb/nfse/imprime");
    ASSERT_EQ(impressos.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(impressos[i].fields.at("NumRPS"), std::to_string(hostdb::kDemoNFSeNumero + i));
        EXPECT_EQ(impressos[i].fields.at("SerieRPS"), "900");
        EXPECT_EQ(impressos[i].fields.at("ModoImpressao"), "Impressora");
    }
    for (int i = 0; i < 2; ++i) {
        const std::string arquivo = pasta + "/" + std::to_string(hostdb::kDemoNFSeNumero + i) + ".xml";
        std::ifstream in(arquivo, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Kept in the Windows ANSI encoding of the NFS-e files.
        EXPECT_NE(bytes.str().find("<Rps>7001</Rps>"), std::string::npos) << arquivo;
        EXPECT_NE(bytes.str().find("Presta\xE7\xE3o"), std::string::npos) << arquivo;
    }
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/exportaxml").size(), 2u);
}

} // namespace

namespace {

// The server manager on the same notes: each RPS the lot sends offers the manual key dialog with that
// note's own number, before its resolve in the company's city.
class NFSeServidorTest : public NFSeNativoTest {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
        primeira = hostdb::FillDemoNFSe(Db(), 1);
        ASSERT_NE(primeira, 0);
        Db().Execute("UPDATE DURNA_FIS.EMPRESA SET CIDADE = 'Araçatuba' WHERE CODIGO_EMPRESA = 1");
    }
};

TEST_F(NFSeServidorTest, EachRpsSentOffersItsOwnKeyDialog) {
    std::vector<std::string> numeros;
    ui->ExpectModal("TF_eDoc", [&](TCustomForm& janela) {
        auto& f = dynamic_cast<TF_eDoc&>(janela);
        for (int i = 0; i < 2; ++i)
            ui->ExpectModal("F_eDocSetaChaveNFSe", [&](TCustomForm& d) {
                numeros.push_back(dynamic_cast<TF_eDocSetaChaveNFSe&>(d).edNFSe->Text());
                d.ModalResult = mrCancel;
            });
        Input::Click(*f.btnEnvia);
        Input::Click(*f.btnAtualizaStatus);
        EXPECT_TRUE(f.btnAtualizaStatus->Enabled()); // the pseudo status leaves it to the person
        Input::Click(*f.B_Sair);
    });
    gerenciarNFSeEmpresa(1);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(numeros, (std::vector<std::string>{std::to_string(hostdb::kDemoNFSeNumero),
                                                 std::to_string(hostdb::kDemoNFSeNumero + 1)}));
    EXPECT_EQ(Coluna(primeira, "SITUACAO"), "A");
    for (const auto& p : Pedidos("/ManagerAPIWeb/nfse/resolve"))
        EXPECT_EQ(p.fields.at("NomeCidade"), "Araçatuba");
}

// The server manager's NFS-e e-mail carries the addressee, handle, company, city, subject and text, no copy
// lines; a refused e-mail is a red line and leaves every button enabled, the extras too.
TEST_F(NFSeServidorTest, EmailSemLinhasDeCopiaEErroReabilitaTudo) {
    ui->ExpectModal("TF_eDoc", [&](TCustomForm& janela) {
        auto& f = dynamic_cast<TF_eDoc&>(janela);
        EnviaAmbas(f);
        MarcaTodas(f);
        ui->ExpectMessage(TextosNFSeAba::kReenviarEmail, mrYes);
        Input::Click(*f.btnReenvia);
        server->Script("POST", "/ManagerAPIWeb/nfse/email",
                       {.body = "EXCEPTION|EspdManNFSeEmail|Falha no envio"});
        ui->ExpectMessage(TextosNFSeAba::kReenviarEmail, mrYes);
        Input::Click(*f.btnReenvia);
        EXPECT_TRUE(NoLog(f, "Falha no envio")) << f.RichProgresso->Lines->Text();
        for (TButton* b : {f.btnReenvia, f.btnDocumentos, f.btnComprovantes, f.btnTermoCompromisso,
                           f.btnObservacoesRomaneio, f.btnObservacoesCompraGado})
            EXPECT_TRUE(b->Enabled()) << b->Name();
        Input::Click(*f.B_Sair);
    });
    gerenciarNFSeEmpresa(1);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto emails = Pedidos("/ManagerAPIWeb/nfse/email");
    ASSERT_FALSE(emails.empty());
    std::vector<std::string> nomes;
    for (const auto& [nome, valor] : emails[0].fields)
        nomes.push_back(nome);
    EXPECT_EQ(nomes,
              (std::vector<std::string>{"Assunto", "CNPJ", "EmailTomador", "Handle", "NomeCidade", "Texto"}));
}

// The server manager cancels the RPS of its NFS-e tab the same way, with its own dialog.
TEST_F(NFSeServidorTest, CancelsTheTickedRpsAtTheServer) {
    ui->ExpectModal("TF_eDoc", [&](TCustomForm& janela) {
        auto& f = dynamic_cast<TF_eDoc&>(janela);
        EnviaAmbas(f);
        MarcaTodas(f);
        Cancela(f, "TF_eDocCancelamento");
        EXPECT_TRUE(NoLog(f, TextosNFSeAba::kNFSeCancelada)) << f.RichProgresso->Lines->Text();
        Input::Click(*f.B_Sair);
    });
    gerenciarNFSeEmpresa(1);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Coluna(primeira + i, "SITUACAO"), "C") << i;
        EXPECT_EQ(Coluna(primeira + i, "NUMERO_PROTOCOLO_CANCELAMENTO"),
                  "CANC" + std::to_string(hostdb::kDemoNFSeNumero + i));
    }
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/cancela").size(), 2u);
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/consulta").empty());
}

} // namespace
