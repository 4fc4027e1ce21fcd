// Printing through the document-manager server and the print controls of both managers: the DANFE sent to
// the printer the user chose among the server's, or fetched as a checked PDF; the preferences loaded and
// saved; the pre-printed panel's buttons; and "Documentos" over the ticked notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "edoc/aux/MotorModeloDocumento.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/faturamento/ReclassificacaoEdoc.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/print/DocumentosEdoc.h"
#include "edoc/print/ImpressaoEdocSQL.h"
#include "edoc/print/ImpressaoFormulario.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/print/U_DanfeConferenciaNFSe.h"
#include "edoc/print/U_DocumentosNota.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_Preview.h"
#include "platform/print/Printing.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/BoletosFake.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;

namespace {

namespace T = TextosImpressao;
namespace TD = TextosDocumentos;

class ImpressaoServidorTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
        print::SetPdfFolder(Dir() + "/pdf");
        std::filesystem::create_directories(Dir() + "/pdf");
        // The viewer and the printer command of the desktop do nothing here.
        SetComandosArquivo({.Abrir = {"true"}, .Imprimir = {"true"}});
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET IMPRESSORAS_EDOC = 'Laser 1; ;Laser 2'"
                     " WHERE CODIGO_EMPRESA = 1");
        // Ties the connected database user to entity 900. The preference rows are keyed by that
        // entity, so without this employee the window could not match them to the user.
        Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, USERNAME, ID_ENTIDADE)"
                     " SELECT 91, USER, 900 FROM DUAL");
    }
    void TearDown() override {
        SetComandosArquivo({});
        print::SetPdfFolder("");
        EdocJanelaFixture::TearDown();
    }
    // The note is created complete with one item and its situation is overwritten afterwards, so a
    // test can start from any situation without going through a send.
    void Nota(int id, const char* situacao) {
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1});
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE ID_NOTA_FISCAL = :ID",
                     {{"S", std::string(situacao)}, {"ID", id}});
    }
    // Must run before the window opens, because the stored preference is loaded then. The fixed
    // key 7 makes it one row for each test.
    void Preferencia(int utiliza, const std::string& impressora) {
        Db().Execute("INSERT INTO DURNA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE,"
                     " UTILIZA_IMPRESSAO_EDOC, IMPRESSORA) VALUES (7, 900, :U, :I)",
                     {{"U", utiliza}, {"I", impressora}});
    }
    // Matches the exact path and keeps the order of arrival, so back() is the latest request of
    // that kind.
    std::vector<standin::Request> Pedidos(const std::string& caminho) {
        std::vector<standin::Request> r;
        for (const auto& p : server->Requests())
            if (p.path == caminho)
                r.push_back(p);
        return r;
    }
    // A field that was not sent gives a marker instead of an empty text. That keeps "sent empty"
    // apart from "not sent", a difference the printer checks depend on.
    static std::string Campo(const standin::Request& r, const std::string& nome) {
        auto it = r.fields.find(nome);
        return it == r.fields.end() ? std::string("<ausente>") : it->second;
    }
};

TEST_F(ImpressaoServidorTest, ImpressoraEscolhidaRecebeANotaAutorizada) {
    Nota(711, "A");
    Preferencia(1, "Laser 2");
    Abre(1, 711, [&](TF_eDocBase& f) {
        auto& s = dynamic_cast<TF_eDoc&>(f);
        EXPECT_TRUE(s.CheckUtilizaImpressaoEdoc->Checked());
        ASSERT_EQ(s.ComboBoxImpressoras->Items->Count(), 2); // the blank segment is no printer
        EXPECT_EQ(s.ComboBoxImpressoras->Text(), "Laser 2");
        ui->ExpectMessage(T::kImpressos);
        Input::Click(*f.btnImprime);
        // The button has to be usable again once the printing ends.
        EXPECT_TRUE(f.btnImprime->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto modo = Pedidos("/ManagerAPIWeb/nfe/modo");
    ASSERT_FALSE(modo.empty());
    // The units of this note match, so the server is told 0. The next test makes them differ and
    // expects 1.
    EXPECT_EQ(Campo(modo.back(), "ImprimirUnidadeTributada"), "0");
    const auto impressos = Pedidos("/ManagerAPIWeb/nfe/imprime");
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(Campo(impressos[0], "ChaveNota"), nfeteste::Chave(711));
    EXPECT_EQ(Campo(impressos[0], "Impressora"), "Laser 2");
    EXPECT_EQ(Campo(impressos[0], "ModoImpressao"), "Impressora");
}

TEST_F(ImpressaoServidorTest, PrimeiraImpressoraDaListaNaoVaiAoServidor) {
    Nota(712, "A");
    Preferencia(1, "Laser velha"); // no longer offered: the first one is chosen
    // A taxable unit of KG against a commercial unit of CX is what asks the server to print the
    // taxable unit.
    Db().Execute("UPDATE DURNA_NFE.ITEM_NOTA SET UNIDADE_TRIBUTAVEL = 'KG', UNIDADE = 'CX'");
    Abre(1, 712, [&](TF_eDocBase& f) {
        EXPECT_EQ(dynamic_cast<TF_eDoc&>(f).ComboBoxImpressoras->ItemIndex(), 0);
        // The first printer of the list stands for the server's own default: it is shown as
        // chosen, but its name is sent empty.
        EXPECT_EQ(f.impressoraEdocSelecionada(), "");
        ui->ExpectMessage(T::kImpressos);
        Input::Click(*f.btnImprime);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Campo(Pedidos("/ManagerAPIWeb/nfe/modo").back(), "ImprimirUnidadeTributada"), "1");
    EXPECT_EQ(Campo(Pedidos("/ManagerAPIWeb/nfe/imprime").at(0), "Impressora"), "");
}

// The tributable unit goes to the server for the database the settings name (by default the one the
// behaviour was written for), even when every unit matches.
TEST_F(ImpressaoServidorTest, UnidadeTributadaPelaBaseConfigurada) {
    Nota(712, "A");
    Db().Execute("INSERT INTO DURNA.PARAMETERS (NAME, VALUE) VALUES ('REVEVIDAVO', 'x')");
    // The three cases cover a missing settings file, a file naming another database and a file
    // with the section but no key. The first and the last fall back to the default name and give
    // 1; only the second gives 0.
    struct Caso {
        const char* configuracao; // null: no settings file
        const char* esperado;
    } casos[] = {{nullptr, "1"}, {"[eDoc]\nBaseUnidadeTributada=OUTRA\n", "0"}, {"[eDoc]\n", "1"}};
    const char* antes = std::getenv("NOTAS_CONFIG");
    // The value is copied because the pointer from getenv may no longer be valid after setenv.
    const std::string configuracao = antes ? antes : "";
    for (const Caso& c : casos) {
        const std::string arquivo =
            c.configuracao ? WriteSettings("unidade.ini", c.configuracao) : Dir() + "/nenhum.ini";
        setenv("NOTAS_CONFIG", arquivo.c_str(), 1);
        Abre(1, 712, [&](TF_eDocBase& f) {
            ui->ExpectMessage(T::kImpressos);
            Input::Click(*f.btnImprime);
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        // The same note is printed once for each case and the requests add up, so only the last
        // one belongs to the current case.
        EXPECT_EQ(Campo(Pedidos("/ManagerAPIWeb/nfe/modo").back(), "ImprimirUnidadeTributada"), c.esperado)
            << (c.configuracao ? c.configuracao : "sem arquivo");
    }
    // The variable belongs to the whole process. It gets its old value back, or is removed when it
    // was not set, so later tests read the settings they expect.
    if (antes)
        setenv("NOTAS_CONFIG", configuracao.c_str(), 1);
    else
        unsetenv("NOTAS_CONFIG");
}

TEST_F(ImpressaoServidorTest, ModoPdfBaixaVerificaEImprimeUmArquivo) {
    Nota(713, "A");
    Nota(714, "D"); // not rendered: the batch's conference copy takes it
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 1 WHERE CODIGO_EMPRESA = 1");
    std::vector<std::string> log;
    Abre(1, 713, [&](TF_eDocBase& f) {
        ui->ExpectMessage(T::kImpressos);
        Input::Click(*f.btnImprime);
        // The log is copied while the window is still open, because the form is not available once
        // Abre returns.
        log = Log(f);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto pdf = Pedidos("/ManagerAPIWeb/nfe/imprime");
    // PDF mode takes two steps: a request that asks for the rendering, then a download of the file
    // named after the access key. Only the authorised note 713 goes through them.
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(Campo(pdf[0], "ModoImpressao"), "PDF");
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/pdf/" + nfeteste::Chave(713) + ".pdf").size(), 1u);
    // Any line with the prefix will do, since the rest of it is the path of the file written.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.rfind(T::kImpressoEmArquivo, 0) == 0;
    })) << ::testing::PrintToString(log);
}

TEST_F(ImpressaoServidorTest, RespostaQueNaoEPdfNaoEImpressa) {
    Nota(715, "A");
    // The download answers with HTML instead of a PDF, so the check of the content is what has to
    // stop the preview.
    server->Script("GET", "/ManagerAPIWeb/pdf/" + nfeteste::Chave(715) + ".pdf",
                   {.body = "<html>erro</html>"});
    std::vector<std::string> log;
    Abre(1, 715, [&](TF_eDocBase& f) {
        Input::Click(*f.btnPreview);
        log = Log(f);
        EXPECT_TRUE(f.btnPreview->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), TextosManager::kPdfRecusado);
    // The refusal happens before anything reaches the PDF device, and it shows only in the log: no
    // message is expected.
    EXPECT_TRUE(std::filesystem::is_empty(Dir() + "/pdf"));
}

TEST_F(ImpressaoServidorTest, PreferenciaSemLinhaEGravadaAoFechar) {
    Nota(716, "A");
    const struct {
        const char* nome;
        bool marca;
        std::string impressora; // what the row keeps
    } casos[] = {{"desmarcada", false, ""}, {"marcada na segunda", true, "Laser 2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts without a row, which the window must read as unticked with the printer
        // list hidden.
        Db().Execute("DELETE FROM DURNA.USUARIO_PREFERENCIAS");
        Abre(1, 716, [&](TF_eDocBase& f) {
            auto& s = dynamic_cast<TF_eDoc&>(f);
            EXPECT_FALSE(s.CheckUtilizaImpressaoEdoc->Checked());
            EXPECT_FALSE(s.ComboBoxImpressoras->Visible());
            if (c.marca) {
                Input::Click(*s.CheckUtilizaImpressaoEdoc);
                EXPECT_TRUE(s.ComboBoxImpressoras->Visible());
                s.ComboBoxImpressoras->ItemIndex = 1;
                // The index is set from code, so the handler for closing the list is called by
                // hand, as the user's choice would do. Index 1 is "Laser 2" because the blank
                // segment of the setting is not offered.
                s.ComboBoxImpressoras->OnCloseUp(s.ComboBoxImpressoras);
            }
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        // The row is written when the window closes, even if nothing was ticked, so it is counted
        // only after Abre returns. Exactly one must exist.
        EXPECT_EQ(
            Value("SELECT COUNT(1) FROM DURNA.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = 900").AsInteger(), 1);
        EXPECT_EQ(Value("SELECT UTILIZA_IMPRESSAO_EDOC FROM DURNA.USUARIO_PREFERENCIAS").AsInteger(),
                  c.marca);
        // The unticked case keeps no printer name.
        EXPECT_EQ(Value("SELECT IMPRESSORA FROM DURNA.USUARIO_PREFERENCIAS").AsString(), c.impressora);
    }
}

TEST_F(ImpressaoServidorTest, ChaveCopiadaEDoRotuloQueAbriuOMenu) {
    Nota(717, "A");
    Abre(1, 717, [&](TF_eDocBase& f) {
        // Emptied first, so a key left by earlier use cannot satisfy the check.
        Clipboard()->Clear();
        Input::Click(*f.edtChaveAcessoNFe);
        // The menu item serves whichever label opened the menu, so it depends on this component
        // being set before its handler runs.
        EXPECT_EQ(f.ppChaveAcesso->PopupComponent, f.edtChaveAcessoNFe);
        f.CopiarChaveAcesso1->OnClick(f.CopiarChaveAcesso1);
        EXPECT_EQ(Clipboard()->AsText(), nfeteste::Chave(717));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(ImpressaoServidorTest, ControlesDoPainelDeFormulario) {
    Nota(718, "D");
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Abre(1, 718, [&](TF_eDocBase& f) {
        EXPECT_TRUE(f.Pnl_Impressao->Visible());
        // The expected values follow three rules. The full cancellation follows the first flag,
        // the form cancellation also needs the load-list tab, and the extra buttons need either
        // flag: with {false, true, false} only the extras stay on.
        const struct {
            bool habilitar, casoExcecao, romaneio;
            bool integral, formulario, extras;
        } casos[] = {
            {true, false, false, true, false, true},
            {true, false, true, true, true, true},
            {false, false, true, false, false, false},
            {false, true, false, false, false, true},
        };
        for (const auto& c : casos) {
            // The active tab is set before the call because the form cancellation button depends
            // on it at that moment.
            f.PageControl1->ActivePage = c.romaneio ? f.TabSheetRomaneio : f.TabSheetNFe;
            f.impressaoFormulario().habilitaControlesImpressao(c.habilitar, c.casoExcecao);
            EXPECT_EQ(f.BtnCancelaIntegral->Enabled(), c.integral);
            EXPECT_EQ(f.BtnCancelaFormulario->Enabled(), c.formulario);
            EXPECT_EQ(f.btnDocumentosPy->Enabled(), c.extras);
            EXPECT_EQ(f.btnComprovantePy->Enabled(), c.extras);
            // Printing is not governed by these flags, so its button stays enabled in every row of
            // the table.
            EXPECT_TRUE(f.btnImprimeNota->Enabled());
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(ImpressaoServidorTest, IntegralCancelaANotaImpressaSoNoBanco) {
    Nota(719, "A");
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Abre(1, 719, [&](TF_eDocBase& f) {
        // The question and the dialog are queued in the order they appear; the cancellation goes
        // on only with the answer yes.
        ui->ExpectMessage(TextosFormulario::kConfirmaCancelamento, mrYes)
            .ExpectModal("TF_eDocCancelamento", [&](TCustomForm& d) {
                EXPECT_FALSE(f.BtnCancelaIntegral->Enabled()); // the panel waits for the cancellation
                auto& dialogo = dynamic_cast<TF_eDocCancelamento&>(d);
                dialogo.MemoJustificativaCancelamento->Text = "Formulário impresso com erro";
                Input::Click(*dialogo.B_Sair);
            });
        EXPECT_TRUE(f.PnlProtocolo->Visible());
        Input::Click(*f.BtnCancelaIntegral);
        EXPECT_TRUE(f.BtnCancelaIntegral->Enabled());
        EXPECT_FALSE(f.BtnCancelaFormulario->Enabled()); // not on the load-list tab
        // The confirmed cancellation shows its group in place of the protocol.
        EXPECT_TRUE(f.GroupCancelamento->Visible());
        EXPECT_EQ(f.GroupCancelamento->Height(), 50);
        EXPECT_FALSE(f.PnlProtocolo->Visible());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Value("SELECT JUSTIFICATIVA_CANCELAMENTO FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 719")
                  .AsString(),
              "Formulário impresso com erro");
    // The note was printed on paper and not authorised through the server, so its cancellation
    // must reach the database without any cancel request.
    for (const auto& r : server->Requests())
        EXPECT_NE(r.path, "/ManagerAPIWeb/nfe/cancela");
}

// ---- "Documentos"

TEST(DocumentosEdoc, DuplicataPorRamoEPorNomeConfigurado) {
    namespace S = ImpressaoEdocSQL;
    EXPECT_EQ(consultaDuplicata("VAREJO", 3, "C", 1), S::Q_Impressao_Duplicata);
    EXPECT_EQ(consultaDuplicata("FRIG", 1, "", 0), S::Q_Duplicata_Marchant);
    EXPECT_EQ(consultaDuplicata("SOAP", 0, "C", 1), S::Q_Duplicata_Marchant);
    // This call and the next differ only in the last argument: 0 gives the "MetodoC" query and 2
    // gives the one without a title.
    EXPECT_EQ(consultaDuplicata("FRIG", 0, "N", 0), S::Q_Impressao_Duplicata_MetodoC);
    EXPECT_EQ(consultaDuplicata("FRIG", 0, "N", 2), S::Q_DuplicataSemTitulo);
    // A known name returns an entry whose routine is null, while an unknown name returns no entry
    // at all. Callers have to check both levels before calling anything.
    for (const char* nome : {"EX_EDOC_IMPRESSAO_DUPLICATA_QUILMAVORT",
                             "EX_EDOC_IMPRESSAO_DUPLICATA_TERVANOLI", "EX_IMPRESSAO_DUPLICATA_QUILMAVORT"}) {
        ASSERT_NE(rotinaDuplicata(nome), nullptr) << nome;
        EXPECT_EQ(rotinaDuplicata(nome)->rotina, nullptr) << nome; // none is offered
    }
    EXPECT_EQ(rotinaDuplicata("EX_OUTRA"), nullptr);
    EXPECT_EQ(rotinaDuplicata("ex_impressao_duplicata_quilmavort"), nullptr); // the caller upper-cases
}

class DocumentosTest : public ImpressaoServidorTest {
protected:
    // A load list of two notes: 721 charged by trade bill, 722 by slip, both with open titles.
    void SetUp() override {
        // The base SetUp runs first because it prepares the server manager, the folders and the
        // employee that the load list is added to.
        ImpressaoServidorTest::SetUp();
        AdicionaRomaneio(60, 721, 2);
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (721, 722)");
        Db().Execute(
            "UPDATE DURNA_MAT.NOTA_SAIDA SET TIPO_COBRANCA = CASE WHEN ID_NOTA_FISCAL = 721 THEN 'CA'"
            " ELSE 'BO' END WHERE ID_NOTA_FISCAL IN (721, 722)");
        // The title keys are derived from the note ids, 9000 + 721 = 9721 and 9722, so the two
        // notes never share a title.
        Db().Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR,"
                     " SEQUENCIAL_NOTA_SAIDA) SELECT 9000 + ID_NOTA_FISCAL, 1, 10, SEQUENCIAL_NOTA_SAIDA"
                     " FROM DURNA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL IN (721, 722)");
    }
    // The settings row is inserted only when none exists and is then updated, so a test may call
    // this repeatedly to switch the layout.
    void Duplicata(const std::string& layout) {
        Db().Execute("INSERT INTO DURNA.CONFIG_DURNA (ID_CONFIG_DURNA) SELECT 1 FROM DUAL"
                     " WHERE NOT EXISTS (SELECT 1 FROM DURNA.CONFIG_DURNA)");
        Db().Execute("UPDATE DURNA.CONFIG_DURNA SET IMPRIME_DUPLICATA = :L", {{"L", layout}});
    }
    void NoRomaneio(const std::function<void(TF_eDocBase&)>& work) { AbreRomaneio(60, work); }
    // Returns only the lines the click added to the log, which leaves out what opening the window
    // wrote. It relies on the log growing and not being cleared by the operation.
    std::vector<std::string> Clique(TF_eDocBase& f) {
        const size_t antes = Log(f).size();
        Input::Click(*f.btnDocumentos);
        const std::vector<std::string> log = Log(f);
        return {log.begin() + static_cast<long>(antes), log.end()};
    }
    // Records the calls made for trade bills and slips, so tests can check which were asked for
    // and in what order.
    BoletosFake boletos;
};

// The stamped copy of a cancelled note of the selection prints though the last note ticked is authorised;
// the authorised one goes to the server's printer.
TEST_F(DocumentosTest, CopiaCanceladaImpressaQualquerQueSejaAUltimaMarcada) {
    // The cancelled note comes first and the authorised one last, so a decision taken from the
    // last ticked note alone would miss the stamped copy.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 721");
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 0, NFE_TARJA_CANCELADA = 1"
                 " WHERE CODIGO_EMPRESA = 1");
    NoRomaneio([&](TF_eDocBase& f) {
        ui->ExpectMessage(T::kImpressos);
        Input::Click(*f.btnImprime);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto impressas = Pedidos("/ManagerAPIWeb/nfe/imprime");
    // Only the authorised note 722 goes to the server.
    ASSERT_EQ(impressas.size(), 1u);
    EXPECT_EQ(Campo(impressas[0], "ChaveNota"),
              Value("SELECT CHAVE_ACESSO FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 722").AsString());
    // The stamped copy of 721 is printed locally, so the proof is a file in the PDF folder and not
    // a request.
    EXPECT_FALSE(std::filesystem::is_empty(Dir() + "/pdf"));
}

TEST_F(DocumentosTest, DuplicatasEBoletosDasNotasMarcadas) {
    Duplicata("padrao");
    std::vector<std::string> log;
    NoRomaneio([&](TF_eDocBase& f) {
        log = Clique(f);
        EXPECT_TRUE(f.btnDocumentos->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The slips wait for their account's homologation; the trade bills are previewed.
    EXPECT_EQ(boletos.chamadas, std::vector<std::string>{"Duplicatas"});
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    // The operation leaves no selection rows behind under keys 7, 8 and 9; leftovers would mix
    // with the notes of a later run.
    for (int chave : {7, 8, 9})
        EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.CLAUSULA_IN WHERE CHAVE = " + std::to_string(chave))
                      .AsInteger(),
                  0);
}

TEST_F(DocumentosTest, LayoutDeDuplicataETitulosBaixados) {
    // All titles are settled, so there is nothing to charge, and each layout that lets the
    // operation go on ends with the message about settled titles.
    Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE");
    // The pallet voucher, last of the documents, shows that the operation went on.
    Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET QUANTIDADE_PALLET = 2 WHERE ID_NOTA_FISCAL IN (721, 722)");
    // An empty layout goes straight to the titles, and a known but unavailable routine adds its
    // failure message and still goes on. An unknown layout stops everything, and its message shows
    // the name in capitals: "Outro" becomes "OUTRO".
    const struct {
        const char* layout;
        std::vector<std::string> mensagens;
        bool segue; // reaches the slips and the vouchers
    } casos[] = {
        {"", {TD::kTitulosBaixados}, true},
        {"EX_IMPRESSAO_DUPLICATA_QUILMAVORT", {TD::kDuplicataFalha, TD::kTitulosBaixados}, true},
        {"Outro", {TD::layoutNaoHomologado("OUTRO")}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        Duplicata(c.layout);
        NoRomaneio([&](TF_eDocBase& f) {
            for (const std::string& m : c.mensagens)
                ui->ExpectMessage(m);
            // The voucher preview is expected only where the operation continues, and closing it
            // lets the click return.
            if (c.segue)
                ui->ExpectModal("TF_Preview", [](TCustomForm& p) { p.ModalResult = mrOk; });
            Clique(f);
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
}

// The customer's documents of the load list: a credit voucher on the order of the note the selection stands
// on (its first), an older note whose delivery receipt is missing, and the pallets that note carries.
class DocumentosComprovantesTest : public DocumentosTest {
protected:
    void SetUp() override {
        DocumentosTest::SetUp();
        Db().Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CIDADE, UF) VALUES"
                     " (9100, 'Mercado Bom Preço', '12.345.678/0001-90', 'Campinas', 'SP')");
        // The older note is added without its complementary data, and the statements that follow
        // give it just what the pending receipt list needs: number, series, date, value, customer
        // and outgoing note.
        nfeteste::AdicionaNota(Db(), {.id = 729, .itens = 1, .completa = false});
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO = 729, SERIE = '1',"
                     " DATA_EMISSAO = DATE '2025-11-03', VALOR_NOTA = 310.5 WHERE ID_NOTA_FISCAL = 729");
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA,"
                     " ID_NOTA_FISCAL) VALUES (729, 1, 729, 729)");
        Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 9100"
                     " WHERE ID_NOTA_FISCAL IN (721, 722, 729)");
        Db().Execute(
            "UPDATE DURNA_VEN.PEDIDO SET CODIGO_CLIENTE = 9100 WHERE SEQUENCIAL_PEDIDO IN (721, 722)");
        // The load list's own notes have their receipts back.
        Db().Execute(
            "INSERT INTO DURNA_MAT.NOTA_SAIDA_CANHOTO (SEQUENCIAL_NOTA_SAIDA, NUMERO_CANHOTO)"
            " SELECT SEQUENCIAL_NOTA_SAIDA, 1 FROM DURNA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL IN (721, 722)");
        // Turns the list on with a limit of 5 days. Note 729 dates from November 2025 and has no
        // receipt row, while 721 and 722 have theirs, so 729 is the one that remains pending.
        Db().Execute(
            "UPDATE DURNA_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 5"
            " WHERE CODIGO_EMPRESA = 1");
        // The credit voucher comes from an entry note not yet used, joined to order 721 by the
        // return record below, with a credit of 87.40.
        Db().Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
            " ORIGEM, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, VOUCHER_UTILIZADO)"
            " VALUES (66901, 1, 66901, 'N', 'F', 1, 1, 0)");
        Db().Execute("INSERT INTO DURNA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
                     " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_PEDIDO, OPCAO, VALOR, DATA_OCORRENCIA, MOTIVO)"
                     " VALUES (31, 66901, 721, 'C', 87.4, DATE '2026-01-15', 'Caixas avariadas')");
        // Only the first note of the list carries pallets, so the pallet voucher depends on the
        // selection standing on 721.
        Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET QUANTIDADE_PALLET = 4 WHERE ID_NOTA_FISCAL = 721");
    }
    // The page texts of each report previewed, in order, one block per preview.
    void EsperaPreviews(int quantas) {
        // Queues one handler for each preview, so the count passed must equal the number of
        // reports shown; ui->Done() tells when fewer appeared.
        for (int i = 0; i < quantas; ++i)
            ui->ExpectModal("TF_Preview", [this](TCustomForm& p) {
                // The report name opens each block, so both the order of the previews and their
                // texts are part of the comparison.
                textos += "--- " + dynamic_cast<TF_Preview&>(p).ppViewer1->Report()->Name() + "\n";
                for (const auto& pagina : dynamic_cast<TF_Preview&>(p).ppViewer1->Pages().Pages) {
                    for (const std::string& t : pagina.Texts())
                        textos += t + "\n";
                    textos += "--\n";
                }
                // The preview is modal, so it has to be closed here before the next document can
                // be printed.
                p.ModalResult = mrOk;
            });
    }
    std::string textos;
};

TEST_F(DocumentosComprovantesTest, VoucherCanhotosPendentesEValePallet) {
    Duplicata("");
    NoRomaneio([&](TF_eDocBase& f) {
        // Three previews: the return voucher, the pending receipts and the pallet voucher.
        EsperaPreviews(3);
        Clique(f);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // All the previews are compared at once with one expected dump, so a change in the wording or
    // the order of any report needs that file updated.
    const TDumpMatch m =
        MatchDump(textos, std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/documentos_nota.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

// A used voucher, a receipt that came back and a note without pallets print nothing; the company that
// does not list pending receipts leaves them out too.
TEST_F(DocumentosComprovantesTest, NadaAImprimirNenhumaVisualizacao) {
    Duplicata("");
    // Each update removes the reason for one document: the voucher is used, no note has pallets
    // and the company does not list pending receipts. With no preview queued, the click has to
    // finish quietly.
    Db().Execute(
        "UPDATE DURNA_MAT.NOTA_ENTRADA SET VOUCHER_UTILIZADO = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 66901");
    Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET QUANTIDADE_PALLET = 0");
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 0");
    NoRomaneio([&](TF_eDocBase& f) { EXPECT_TRUE(Clique(f).empty()); });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Return notes of a company that slips none leave the server manager no outgoing notes to print trade bills
// or slips for; the return voucher, the missing delivery receipts and the pallet voucher still follow.
TEST_F(DocumentosComprovantesTest, SemNotasDeSaidaOsComprovantesSeguem) {
    Duplicata("");
    // The origin "DE" makes both notes returns, which leaves no outgoing note to charge.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET ORIGEM = 'DE' WHERE ID_NOTA_FISCAL IN (721, 722)");
    NoRomaneio([&](TF_eDocBase& f) {
        EsperaPreviews(3);
        EXPECT_TRUE(Clique(f).empty());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(boletos.chamadas.empty());
    // The same expected dump as with outgoing notes: skipping the trade bills and slips must not
    // change the vouchers at all.
    const TDumpMatch m =
        MatchDump(textos, std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/documentos_nota.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

// The pallet voucher follows a send of the load list, for the note the selection stands on.
TEST_F(DocumentosComprovantesTest, ValePalletDepoisDoEnvio) {
    // The notes go back to typing so that there is something to send. Both now carry pallets, 4 on
    // note 721 and 3 on note 722, yet one preview is expected, not one for each note.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL IN (721, 722)");
    Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET QUANTIDADE_PALLET = 3 WHERE ID_NOTA_FISCAL = 722");
    NoRomaneio([&](TF_eDocBase& f) {
        EsperaPreviews(1);
        Input::Click(*f.btnEnvia);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_NE(textos.find("Vale Pallet"), std::string::npos) << textos;
    // The text of the second copy shows that the voucher includes the company's copy.
    EXPECT_NE(textos.find("2a. Via - Empresa"), std::string::npos) << textos;
}

TEST_F(ImpressaoServidorTest, RelatoriosDosDocumentosComoDesenhados) {
    TF_DocumentosNota* r = NewForm<TF_DocumentosNota>(Application);
    // Each design is compared with a file named after its report component, so renaming a
    // component means renaming its expected file.
    for (report::TQuickRep* relatorio : {r->ppVoucher, r->ppRelatorio, r->ValePallet}) {
        const TDumpMatch m =
            MatchDump(report::DumpReport(*relatorio),
                      std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + relatorio->Name() + ".txt");
        EXPECT_TRUE(m.Ok) << m.Message;
    }
    // The form is owned by Application and would otherwise live on after the test.
    r->Free();
}

TEST_F(DocumentosTest, TermoDeCompromissoPedeSeuDocumento) {
    NoRomaneio([&](TF_eDocBase& f) {
        ui->ExpectMessage(TD::kTermoSemDocumento);
        Input::Click(*f.btnTermoCompromisso);
        // The parameter changes while the window is open and the next clicks already depend on it,
        // so it has to be read at each click and not when the window opens.
        Db().Execute(
            "UPDATE DURNA_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = 4 WHERE CODIGO_EMPRESA = 1");
        Input::Click(*f.b_DesmarcarTodos);
        Input::Click(*f.btnTermoCompromisso); // nothing ticked: nothing to print, nothing said
        Input::Click(*f.b_SelecionarTodos);
        // The term goes to the document-model engine, which knows no model 4 of the user's groups.
        ui->ExpectMessage(TextosModeloDocumento::kNaoLocalizado);
        Input::Click(*f.btnTermoCompromisso);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(ImpressaoServidorTest, RomaneioComItemEmLoteEModeloDoMDFe) {
    // Builds the chain the lot check follows, from load list 61 to order 70, its item, product 77,
    // the material and its EFD type. The lot row is added last so that its effect shows alone.
    Db().Execute("INSERT INTO DURNA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO) VALUES (1, '04')");
    Db().Execute(
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD) VALUES (77, 'Carne', 1)");
    Db().Execute("INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (77, 77)");
    Db().Execute("INSERT INTO DURNA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE_ENTRADA, "
                 "SEQUENCIAL_PRODUTO) VALUES (500, 77)");
    Db().Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, SEQUENCIAL_ROMANEIO)"
                 " VALUES (70, 70, 61)");
    Db().Execute(
        "INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
        " SEQ_CONTA_CORRENTE_ENTRADA) VALUES (71, 70, 77, 500)");
    EXPECT_FALSE(romaneioPossuiItemLote(61)); // no lot yet
    Db().Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                 " SEQUENCIAL_PRODUTO) VALUES (1, 71, 77)");
    EXPECT_TRUE(romaneioPossuiItemLote(61));
    // Load list 62 has no orders at all, which simply gives false.
    EXPECT_FALSE(romaneioPossuiItemLote(62));
    Db().Execute("UPDATE DURNA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = NULL");
    EXPECT_FALSE(romaneioPossuiItemLote(61)); // a material without an EFD type binds no lot

    // The model is left null, and the answer is then "58" with the company of the row, 2.
    Db().Execute(
        "INSERT INTO DURNA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, MODELO) VALUES (90, 2, 1, NULL)");
    double empresa = 0;
    std::string modelo;
    ASSERT_TRUE(DocumentosEdoc::modeloDocumentoMDFe(90, empresa, modelo));
    EXPECT_EQ(empresa, 2);
    EXPECT_EQ(modelo, "58");
    // An id without a row gives false, so the two output values are meaningful only after a true
    // result.
    EXPECT_FALSE(DocumentosEdoc::modeloDocumentoMDFe(91, empresa, modelo));
}

} // namespace
