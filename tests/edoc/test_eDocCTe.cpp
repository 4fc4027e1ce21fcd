// The in-process manager's CT-e and trip tabs against the fiscal fake: the trip tab opened as its caller
// opens it, one send-resolve-cancel road with the rows it stores, the cancellation codes, the expired
// certificate notice, the server's CT-e mode, and the freight letters with their issue log and second-copy
// rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "edoc/JanelasAuxiliares.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/cte/ComprovantesSQL.h"
#include "edoc/cte/U_DacteConferencia.h"
#include "edoc/cte/U_ImpressosCTe.h"
#include "edoc/cte/U_ReimpressaoCartaFrete.h"
#include "edoc/cte/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "hostdb/DemoCTe.h"
#include "platform/report/Report.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using rtl::Variant;

namespace {

fiscalfake::Resposta XmlCTe(std::string xml) {
    return {std::move(xml), ""};
}

class CTeJanelaTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaNativo();
        hostdb::FillDemoCTe(Db());
    }
    std::string Coluna(int id, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_FIS.CTE WHERE ID_CTE = :I", {{"I", id}}).AsString();
    }
    std::string Chave(int id) { return Coluna(id, "CHAVE_ACESSO"); }
    // The window on the demonstration trip, with the component's XML folder of the test.
    TF_eDoc_Nativo& Janela() {
        criarGerenciadorEdoc(1, 0);
        TF_eDoc_Nativo& f = *F_eDoc_Nativo;
        f.spdCTe->DiretorioXmlTomadorServico = Dir() + "/xml";
        LimpaClausulaIn(CTeSQL::kChaveViagem);
        InsereClausulaIn(CTeSQL::kChaveViagem, Variant(hostdb::kDemoViagem));
        EXPECT_TRUE(f.prepararViagem());
        return f;
    }
    // The window on the demonstration trip as its caller opens it; `work` runs while it shows.
    void NaViagem(const std::function<void(TF_eDoc_Nativo&)>& work) {
        LimpaClausulaIn(CTeSQL::kChaveViagem);
        InsereClausulaIn(CTeSQL::kChaveViagem, Variant(hostdb::kDemoViagem));
        ui->ExpectModal("TF_eDoc_Nativo", [&](TCustomForm& janela) {
            auto& f = dynamic_cast<TF_eDoc_Nativo&>(janela);
            f.spdCTe->DiretorioXmlTomadorServico = Dir() + "/xml";
            work(f);
            if (f.ModalResult == mrNone)
                Input::Click(*f.B_Sair);
        });
        criarGerenciadorEdoc(1, 0)->gerenciarViagem();
    }
    // Ticks exactly these CT-e of the trip list.
    static void Marca(TF_eDoc_Nativo& f, std::initializer_list<int> ids) {
        f.abaCTe().marcarViagem(0);
        for (int id : ids) {
            ASSERT_TRUE(f.Q_Viagem->Locate("ID_CTE", Variant(id)));
            f.Q_Viagem->Edit();
            f.Q_Viagem->FieldByName("SEL")->SetValue(1);
            f.Q_Viagem->Post();
        }
    }
    static bool NoLog(const TF_eDocBase& f, const std::string& parte) {
        for (int i = 0; i < f.RichProgresso->Lines->Count(); ++i)
            if (f.RichProgresso->Lines->Get(i).find(parte) != std::string::npos)
                return true;
        return false;
    }
};

// The CT-e list holds the closed CT-e under key 15, with their kind and protocol; the trip list the closed
// CT-e of the trips under key 14, through the trip order or the trip itself, issued by the trip's issuer.
TEST_F(CTeJanelaTest, ListasPelasChavesDoCaller) {
    auto ids = [&](const char* sql) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(sql);
        q.Open();
        std::vector<int64_t> v;
        for (; !q.Eof(); q.Next())
            v.push_back(q.FieldByName("ID_CTE")->Value().AsInteger(0));
        return v;
    };
    Db().Execute("UPDATE DURNA_FIS.CTE SET FECHADO = CASE WHEN ID_CTE = 2 THEN 0 ELSE 1 END, TIPO_CTE = 1,"
                 " NUMERO_PROTOCOLO = '135260000001', DATA_AUTORIZACAO = TO_DATE('20/01/2026 10:15:00',"
                 " 'DD/MM/YYYY HH24:MI:SS') WHERE ID_CTE IN (1, 2)");
    LimpaClausulaIn(CTeSQL::kChaveCTe);
    for (int id : {1, 2})
        InsereClausulaIn(CTeSQL::kChaveCTe, Variant(id));
    EXPECT_EQ(ids(CTeSQL::Cte), (std::vector<int64_t>{1}));
    db::TQuery cte(nullptr);
    cte.SetDatabaseName("Data_Base");
    cte.SQL().SetText(CTeSQL::Cte);
    cte.Open();
    EXPECT_EQ(cte.FieldByName("DESCRICAO_TIPO_CTE")->AsString(), "Complemento de Valores");
    EXPECT_EQ(cte.FieldByName("PROTOCOLO")->AsString(), "135260000001 - 20/01/2026 10:15:00");
    EXPECT_TRUE(cte.FieldByName("PROTOCOLO_CANCELAMENTO")->IsNull());
    EXPECT_EQ(cte.FieldByName("CTE_IMPORTADO_TERCEIRO")->AsInteger(), 0);

    LimpaClausulaIn(CTeSQL::kChaveViagem);
    InsereClausulaIn(CTeSQL::kChaveViagem, Variant(hostdb::kDemoViagem));
    const std::vector<int64_t> todos = ids(CTeSQL::Viagem);
    ASSERT_GE(todos.size(), 3u);
    const int64_t porPedido = todos[0], aberto = todos[1], deOutro = todos[2];
    // One CT-e reaches the trip only through its trip order, one stays open, one has another issuer.
    Db().Execute(
        "UPDATE DURNA_FIS.CTE SET ID_CTE_VIAGEM = NULL, ID_CTE_VIAGEM_PEDIDO ="
        " (SELECT MIN(ID_CTE_VIAGEM_PEDIDO) FROM DURNA_FIS.CTE_VIAGEM_PEDIDO WHERE ID_CTE_VIAGEM = :V)"
        " WHERE ID_CTE = :I",
        {{"V", hostdb::kDemoViagem}, {"I", porPedido}});
    Db().Execute("UPDATE DURNA_FIS.CTE SET FECHADO = 0 WHERE ID_CTE = :I", {{"I", aberto}});
    Db().Execute("UPDATE DURNA_FIS.CTE SET CODIGO_EMPRESA = 2 WHERE ID_CTE = :I", {{"I", deOutro}});
    const std::vector<int64_t> lista = ids(CTeSQL::Viagem);
    EXPECT_NE(std::find(lista.begin(), lista.end(), porPedido), lista.end());
    EXPECT_EQ(std::find(lista.begin(), lista.end(), aberto), lista.end());
    EXPECT_EQ(std::find(lista.begin(), lista.end(), deOutro), lista.end());
    EXPECT_EQ(lista.size(), todos.size() - 2);
}

// The selected CT-e's e-mail goes to the party its taker role names: 0 sender, 1 dispatcher, 2 receiver,
// 3 recipient, 4 payer.
TEST_F(CTeJanelaTest, OEmailDoSelecionadoPeloPapelDoTomador) {
    Db().Execute("UPDATE DURNA_FIS.CTE SET ID_ENTIDADE_REMETENTE = 910, ID_ENTIDADE_EXPEDIDOR = 911,"
                 " ID_ENTIDADE_RECEBEDOR = 912, ID_ENTIDADE_DESTINATARIO = 913, ID_ENTIDADE_TOMADOR = 914"
                 " WHERE ID_CTE = 1");
    LimpaClausulaIn(1);
    InsereClausulaIn(1, Variant(1));
    for (int papel = 0; papel <= 4; ++papel) {
        Db().Execute("UPDATE DURNA_FIS.CTE SET TOMADOR = :T WHERE ID_CTE = 1", {{"T", papel}});
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(CTeSQL::CTeSelecionado);
        q.Open();
        EXPECT_EQ(q.FieldByName("ID_ENTIDADE_EMAIL")->AsInteger(), 910 + papel) << papel;
    }
}

// The trip window's caller writes its trips, and the manager opens on the trip tab alone with the CT-e in
// typing ticked.
TEST_F(CTeJanelaTest, OCallerAbreAAbaDaViagem) {
    LimpaClausulaIn(CTeSQL::kChaveViagem);
    ui->ExpectModal("TF_eDoc_Nativo", [&](TCustomForm& janela) {
        auto& f = dynamic_cast<TF_eDoc_Nativo&>(janela);
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetViagem);
        EXPECT_FALSE(f.TabSheetCTe->TabVisible());
        EXPECT_TRUE(f.abaCTeAtiva());
        EXPECT_EQ(f.Q_Viagem->RecordCount(), 8);
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DACTE");
        EXPECT_EQ(f.comboModo->Items->Get(0), "Normal");
        EXPECT_EQ(f.comboModo->Items->Get(1), "FS-DA");
        EXPECT_EQ(f.selecionarCTe()->RecordCount(), 8);
        Input::Click(*f.B_Sair);
    });
    gerenciarViagensEmpresa(1);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Turning to the trip, load-list and MDF-e tabs puts the print label at the tab's place, Preview under it
// and Imprime 5 pixels right of Preview (75 wide), with nothing of the row covered or cut.
TEST_F(CTeJanelaTest, ALinhaDeImpressaoSegueAAba) {
    NaViagem([&](TF_eDoc_Nativo& f) {
        const struct {
            TTabSheet* aba;
            const char* rotulo;
            int rotuloEsquerda, previewEsquerda, imprimeEsquerda;
        } casos[] = {
            {f.TabSheetViagem, "DACTE", 273, 273, 353},
            {f.TabSheetRomaneio, "DAMDFE", 273, 273, 353},
            {f.TabSheetMDFe, "DAMDFE", 350, 350, 430},
        };
        for (const auto& c : casos) {
            c.aba->TabVisible = true;
            f.PageControl1->ActivePage = c.aba;
            f.PageControl1Change(f.PageControl1);
            SCOPED_TRACE(c.aba->Name());
            EXPECT_EQ(f.LblDanfeDacte->Caption(), c.rotulo);
            EXPECT_EQ(f.LblDanfeDacte->Left(), c.rotuloEsquerda);
            EXPECT_TRUE(f.btnPreview->Visible());
            EXPECT_EQ(f.btnPreview->Left(), c.previewEsquerda);
            EXPECT_EQ(f.btnImprime->Left(), c.imprimeEsquerda);
            EXPECT_EQ(layout::CheckLayout(f), std::vector<std::string>{});
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// One CT-e sent, authorised and its XML kept; another left in processing is resolved by consult; the first
// is cancelled through the event, the rows holding each outcome.
TEST_F(CTeJanelaTest, EnviaResolveECancelaComAsLinhasGravadas) {
    const std::string chave = Chave(hostdb::kCTe400);
    fake->Responde("GerarXMLporTX2", XmlCTe("<CTe/>"));
    fake->Responde("AssinarCT", XmlCTe("<CTe assinado=\"1\"/>"));
    fake->Responde("EnviarCTSincrono", XmlCTe(fiscalfake::EnvioCTeAutorizado(chave)));
    std::filesystem::create_directories(Dir() + "/xml");
    std::ofstream(Dir() + "/xml/" + chave + "-cte.xml") << "<cteProc><CTe/><protCTe/></cteProc>";
    Db().Execute(
        "INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL)"
        " SELECT ID_ENTIDADE_EXPEDIDOR, 'FA', 'fiscal@expedidor.com.br' FROM DURNA_FIS.CTE WHERE ID_CTE = 5");

    auto chamada = [&](const std::string& nome) {
        for (const fiscalfake::Chamada& c : fake->Chamadas())
            if (c.nome == nome)
                return c;
        ADD_FAILURE() << nome;
        return fiscalfake::Chamada{};
    };
    NaViagem([&](TF_eDoc_Nativo& f) {
        Marca(f, {hostdb::kCTe400});
        Input::Click(*f.btnEnvia);
        EXPECT_EQ(Coluna(5, "SITUACAO"), "A");
        EXPECT_EQ(Coluna(5, "NUMERO_PROTOCOLO"), "135260000012345");
        EXPECT_EQ(Coluna(5, "ARQUIVO_CTE"), "<cteProc><CTe/><protCTe/></cteProc>\n");
        EXPECT_NE(Coluna(5, "ARQUIVO_TX2").find("incluirCTe"), std::string::npos);
        EXPECT_EQ(Coluna(5, "USUARIO_TRANSMISSAO"), Value("SELECT TRIM(USER) FROM DUAL").AsString());
        EXPECT_TRUE(NoLog(f, "CTe 1005 enviado a SEFAZ."));
        EXPECT_TRUE(NoLog(f, "CTe: 000000005 : Resultado: 100  Autorizado o uso do CT-e"));
        EXPECT_EQ(chamada("GerarXMLporTX2").argumentos.at(0).rfind("Formato=tx2", 0), 0u);
        EXPECT_EQ(chamada("EnviarCTSincrono").argumentos.at(0), "<CTe assinado=\"1\"/>");
        // The authorised CT-e goes by e-mail to its taker, without a message.
        EXPECT_EQ(chamada("EnviarConhecimentoTomadorAnexos").argumentos.at(0),
                  diretorioTemporario() + chave + ".xml");
        EXPECT_EQ(f.spdCTe->EmailSettings.EmailDestinatario, "fiscal@expedidor.com.br");

        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = 3");
        fake->Responde("ConsultarCT", XmlCTe(fiscalfake::ConsultaCTeAutorizada(Chave(3))));
        Marca(f, {3});
        Input::Click(*f.btnResolve);
        EXPECT_EQ(Coluna(3, "SITUACAO"), "A");
        EXPECT_EQ(Coluna(3, "NUMERO_PROTOCOLO"), "135260000054321");

        fake->Responde("CancelarCTEvento", XmlCTe(fiscalfake::EventoCancelamentoCTe(
                                               chave, "135", "Evento registrado e vinculado a CT-e")));
        Marca(f, {hostdb::kCTe400});
        ui->ExpectMessage("Deseja realmente Cancelar esta(s) CTe(s)?", mrYes)
            .ExpectModal("TF_eDocNFeCancelamento", [&](TCustomForm& d) {
                auto& dialogo = dynamic_cast<TF_eDocCancelamento&>(d);
                dialogo.MemoJustificativaCancelamento->Text = "Frete lançado em duplicidade";
                Input::Click(*dialogo.B_Sair);
            });
        Input::Click(*f.btnCancela);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Coluna(5, "SITUACAO"), "C");
        EXPECT_EQ(Coluna(5, "NUMERO_PROTOCOLO_CANCELAMENTO"), "135260000099999");
        EXPECT_EQ(Coluna(5, "JUSTIFICATIVA_CANCELAMENTO"), "Frete lançado em duplicidade");
        EXPECT_EQ(chamada("CancelarCTEvento").argumentos.at(2), "Frete lançado em duplicidade");
        EXPECT_TRUE(NoLog(f, "Evento registrado e vinculado a CT-e"));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Undoing the invoicing of the ticked trip CT-e in typing: each leaves its trip and is open again; without a
// coupled load list the trip procedure takes each row's trip.
TEST_F(CTeJanelaTest, DesfazManifestacaoDosCTeMarcados) {
    Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, USERNAME, CTE_PERMITIR_FATURAR)"
                 " SELECT 78, TRIM(USER), 1 FROM DUAL");
    NaViagem([&](TF_eDoc_Nativo& f) {
        Marca(f, {2, 4});
        ui->ExpectMessage(TextosEnvioCTe::kDesfazerFaturamentoCTe, mrYes)
            .ExpectMessage(TextosEdocJanela::kProcessamentoConcluido);
        Input::Click(*f.btnDesfazerFaturamentoCTe);
        // Answered No, nothing changes.
        Marca(f, {3});
        ui->ExpectMessage(TextosEnvioCTe::kDesfazerFaturamentoCTe, mrNo);
        Input::Click(*f.btnDesfazerFaturamentoCTe);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    for (int id : {2, 4}) {
        EXPECT_EQ(Coluna(id, "FECHADO"), "0");
        EXPECT_EQ(Coluna(id, "ID_CTE_VIAGEM"), "");
    }
    EXPECT_EQ(Coluna(3, "ID_CTE_VIAGEM"), "1");
}

// A load list whose notes a trip's CT-e carry opens the trip tab on those CT-e, and keeps that list for
// the rest of the window's life; another row of the same load list changes nothing.
TEST_F(CTeJanelaTest, RomaneioComCTeAbreAAbaDaViagem) {
    AdicionaRomaneio(31, 1201, 1);
    Db().Execute(
        "UPDATE DURNA_FIS.CTE_VIAGEM_PEDIDO SET SEQUENCIAL_NOTA_SAIDA = (SELECT MIN(SEQUENCIAL_NOTA_SAIDA)"
        " FROM DURNA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = 1201) WHERE ID_CTE_VIAGEM = 1");
    criarGerenciadorEdoc(1, 0);
    TF_eDoc_Nativo& f = *F_eDoc_Nativo;
    f.abaCTe().verificarCTeViagemRomaneio(31);
    EXPECT_TRUE(f.TabSheetViagem->TabVisible());
    EXPECT_EQ(f.abaCTe().v_sequencial_romaneio_viagem, 31);
    EXPECT_EQ(f.abaCTe().v_id_viagem_romaneio, hostdb::kDemoViagem);
    // The CT-e that carry the load list's note: those of the trip order.
    EXPECT_EQ(
        f.Q_Viagem->RecordCount(),
        Value("SELECT COUNT(*) FROM DURNA_FIS.CTE WHERE ID_CTE_VIAGEM_PEDIDO = (SELECT ID_CTE_VIAGEM_PEDIDO"
              " FROM DURNA_FIS.CTE_VIAGEM_PEDIDO WHERE ID_CTE_VIAGEM = 1)")
            .AsInteger());
    f.abaCTe().verificarCTeViagemRomaneio(32); // a load list without CT-e leaves the tab as it was
    EXPECT_EQ(f.abaCTe().v_sequencial_romaneio_viagem, 31);
}

struct CasoCancelamentoCTe {
    const char* cStat;
    const char* situacao; // of the CT-e afterwards
    bool cancelada;       // recorded as cancelled
    bool erro;            // the error box, and the error raised to the loop
};

// Only 101 and 135 keep the cancellation; 219 and any other code roll it back and leave the CT-e in
// processing for a resolve, the reason in red; a code other than 219 is also an error of the loop.
TEST_F(CTeJanelaTest, CodigosDoCancelamento) {
    TF_eDoc_Nativo& f = Janela();
    const CasoCancelamentoCTe casos[] = {{"101", "C", true, false},
                                         {"135", "C", true, false},
                                         {"219", "P", false, false},
                                         {"220", "P", false, true}};
    for (const CasoCancelamentoCTe& c : casos) {
        SCOPED_TRACE(c.cStat);
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'A', NUMERO_PROTOCOLO_CANCELAMENTO = NULL,"
                     " DATA_CANCELAMENTO = NULL WHERE ID_CTE = 5");
        fake->Responde("CancelarCTEvento", XmlCTe(fiscalfake::EventoCancelamentoCTe(
                                               Chave(5), c.cStat, std::string("Motivo ") + c.cStat)));
        f.respostaCancelamento.cancelamento_nota = true;
        f.respostaCancelamento.justificativa = "Frete lançado em duplicidade";
        f.RichProgresso->Lines->Clear();
        if (c.erro) {
            ui->ExpectMessage("Ocorreu um erro durante o cancelamento da CTe.");
            EXPECT_THROW(f.abaCTe().cancelarCTe(5), rtl::Exception);
        } else {
            f.abaCTe().cancelarCTe(5);
        }
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Coluna(5, "SITUACAO"), c.situacao);
        EXPECT_EQ(Coluna(5, "NUMERO_PROTOCOLO_CANCELAMENTO").empty(), !c.cancelada);
        EXPECT_TRUE(NoLog(f, std::string("Motivo ") + c.cStat));
        EXPECT_FALSE(f.Q_CTeSelecionado->Database()->InTransaction());
    }
}

// A CT-e of a category issued outside the system is cancelled in the database only, and its transaction
// ends there.
TEST_F(CTeJanelaTest, EmitidoForaDoSistemaCancelaSoNoBanco) {
    TF_eDoc_Nativo& f = Janela();
    Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'A', ID_CATEGORIA_CTE = 3 WHERE ID_CTE = 5");
    f.respostaCancelamento.cancelamento_nota = true;
    f.respostaCancelamento.justificativa.clear();
    f.abaCTe().cancelarCTe(5);
    EXPECT_EQ(Coluna(5, "SITUACAO"), "C");
    EXPECT_FALSE(f.Q_CTeSelecionado->Database()->InTransaction());
    EXPECT_EQ(f.respostaCancelamento.justificativa, "Erro na Digitação da Nota Fiscal");
    for (const std::string& n : fake->Nomes())
        EXPECT_NE(n, "TspdCTe.CancelarCTEvento");
}

struct CasoCertificado {
    const char* resposta;
    bool vencido;
    const char* texto;
};

// The notice as the reply wrote it, 43 characters from its start (fewer at the reply's end), above two
// blank lines; the action buttons follow the panel.
TEST_F(CTeJanelaTest, CertificadoVencido) {
    TF_eDoc_Nativo& f = Janela();
    const CasoCertificado casos[] = {
        {"Erro: Certificado vencido em 10/01/2026 as 23:59:59 (A1) - renove", true,
         "Atenção! Certificado vencido em 10/01/2026 as 23:59:"},
        {"CERTIFICADO VENCIDO EM 10/01", true, "Atenção! CERTIFICADO VENCIDO EM 10/01"},
        {"", false, ""},
    };
    for (const CasoCertificado& c : casos) {
        SCOPED_TRACE(c.resposta);
        EXPECT_EQ(f.verificarCertificadoVencido(c.resposta), c.vencido);
        EXPECT_EQ(f.pnlFalhaComunicacao->Visible(), c.vencido);
        EXPECT_EQ(f.btnEnvia->Enabled(), !c.vencido);
        EXPECT_EQ(f.MemoMensagemFalhaComunicacao->Lines->Text(),
                  std::string("\n\n") + c.texto + (*c.texto ? "\n" : ""));
    }
}

struct CasoModoCTe {
    const char* resposta;
    const char* modo;
    const char* ambiente; // the label afterwards
};

TEST_F(CTeJanelaTest, ModoCTeDoServidor) {
    UsaServidor();
    UsaNativo();
    TF_eDoc_Nativo& f = Janela();
    const CasoModoCTe casos[] = {{"ModoOperacao=FSDA\r\nAmbiente=2\r\n", "CONTINGENCIA", "Homologação"},
                                 {"modooperacao=fsda\r\nambiente=1\r\n", "CONTINGENCIA", "Produção"},
                                 {"ModoOperacao=NORMAL\r\nAmbiente=2\r\n", "NORMAL", "Inalterado"}};
    for (const CasoModoCTe& c : casos) {
        SCOPED_TRACE(c.resposta);
        server->Replace("GET", "/ManagerAPIWeb/cte/modo", {.body = c.resposta});
        f.lblAmbiente->Caption = "Inalterado";
        f.comboModo->ItemIndex = 0;
        EXPECT_EQ(f.abaCTe().retornaModoCTe(), c.modo);
        EXPECT_EQ(f.lblAmbiente->Caption(), c.ambiente);
        EXPECT_EQ(f.comboModo->ItemIndex(), std::string(c.modo) == "NORMAL" ? 0 : 1);
    }
}

// What a reader of the printout sees, one text a line.
std::string TextosDaImpressao(const report::TPreparedReport& r) {
    std::string s;
    for (const report::TReportPage& p : r.Pages)
        for (const std::string& t : p.Texts())
            s += t + "\n";
    return s;
}

// The letters of a trip: the number of 13 digits, the notices by the CIOT, and the values less what is
// withheld; a copy without value shows the void label on each copy.
class CartaFreteTest : public CTeJanelaTest {
protected:
    void SetUp() override {
        CTeJanelaTest::SetUp();
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 1");
        Db().Execute(
            "INSERT INTO DURNA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, TOTAL_SUBCONTRATACAO,"
            " VALOR_SUBCONTRATACAO, QUANTIDADE_ENTREGUE, PERCENTUAL_TOLERANCIA, TIPO_TOLERANCIA)"
            " VALUES (7, 1, 1400, 1400, 27000, 0.25, 'Peso')");
        Db().Execute("UPDATE DURNA_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = '123456789012',"
                     " VALOR_ADIANTAMENTO = 300, VALOR_PEDAGIO = 42.30, VALOR_INSS = 11,"
                     " ID_ENTIDADE_SUBCONTRATADA = (SELECT ID_ENTIDADE FROM DURNA_VEN.ENTIDADE"
                     " WHERE CPF_CNPJ = '77.888.777/0001-88') WHERE ID_CTE_VIAGEM = 1");
        Db().Execute(
            "INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, USERNAME, NOME, CPF, CNH, VALIDADE_CNH,"
            " PIS) VALUES (77, 'MOTORISTA1', 'Joao Carreteiro', '01234567890', '04512345678',"
            " TO_DATE('31/12/2027', 'DD/MM/YYYY'), '12345678901')");
        report::SetPrintHandler([this](const report::TPreparedReport& r, const report::TPrintTarget&) {
            impressos.push_back(r);
        });
    }
    void TearDown() override {
        report::SetPrintHandler({});
        CTeJanelaTest::TearDown();
    }
    int Emissoes() {
        return static_cast<int>(Value("SELECT COUNT(*) FROM DURNA_FIS.CTE_CARTA_FRETE_EMISSAO").AsInteger());
    }
    static std::string Textos(const report::TPreparedReport& r) { return TextosDaImpressao(r); }
    std::vector<report::TPreparedReport> impressos;
};

TEST_F(CartaFreteTest, TextoDaPagina) {
    TF_eDoc_Nativo& f = Janela();
    Marca(f, {1});
    f.abaCTe().imprimeCartaFrete(true);
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos[0].Pages.size(), 1u);
    const TDumpMatch m = MatchDump(Textos(impressos[0]),
                                   std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/carta_frete.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(Emissoes(), 1);
}

// The letter's three copies carry the company logo beside the issuer, read once for the window.
TEST_F(CartaFreteTest, LogoDaEmpresaNasTresVias) {
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET LOGOTIPO = 'JPEGLOGO' WHERE CODIGO_EMPRESA = 1");
    TF_eDoc_Nativo& f = Janela();
    Marca(f, {1});
    f.abaCTe().imprimeCartaFrete(true);
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET LOGOTIPO = NULL WHERE CODIGO_EMPRESA = 1");
    f.abaCTe().imprimeCartaFrete(true);
    ASSERT_EQ(impressos.size(), 2u);
    for (const report::TPreparedReport& r : impressos) {
        ASSERT_EQ(r.Pages.size(), 1u);
        EXPECT_EQ(std::count_if(r.Pages[0].Items.begin(), r.Pages[0].Items.end(),
                                [](const report::TPageItem& i) { return i.ImageData == "JPEGLOGO"; }),
                  3);
    }
}

// The copies' labels: "ADIANTAMENTO DE FRETE", "MOTORISTA", and on the third the contract's kind, which a
// letter without a CIOT leaves empty.
TEST_F(CartaFreteTest, RotulosDasViasPeloCIOT) {
    const struct {
        const char* ciot;
        std::vector<std::string> rotulos;
    } casos[] = {
        {"123456789012", {"ADIANTAMENTO DE FRETE", "MOTORISTA", "RODOVIÁRIO DE BENS"}},
        {"", {"ADIANTAMENTO DE FRETE", "MOTORISTA"}},
    };
    for (const auto& c : casos) {
        Db().Execute("UPDATE DURNA_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = :C WHERE ID_CTE_VIAGEM = 1",
                     {{"C", std::string(c.ciot)}});
        impressos.clear();
        TF_eDoc_Nativo& f = Janela();
        Marca(f, {1});
        f.abaCTe().imprimeCartaFrete(true);
        ASSERT_EQ(impressos.size(), 1u);
        std::vector<std::string> rotulos;
        for (const report::TPageItem& i : impressos[0].Pages[0].Items)
            if (i.Text == "ADIANTAMENTO DE FRETE" || i.Text == "MOTORISTA" ||
                i.Text.find("DE BENS") != std::string::npos)
                rotulos.push_back(i.Text);
        EXPECT_EQ(rotulos, c.rotulos) << c.ciot;
    }
}

// Whether a carrier prints its letters without the issuer's header is read for the issuer of the CT-e the
// selection stands on when the letters print: the last one walked, here CT-e 2 (of company 2), whose letter
// is refused.
TEST_F(CartaFreteTest, CabecalhoPeloEmitenteDaLinhaAtual) {
    // CT-e 2 is issued by company 2, under the trip company's CNPJ, so the trip still lists it.
    Db().Execute("UPDATE DURNA_FIS.CTE SET CODIGO_EMPRESA = 2 WHERE ID_CTE = 2");
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET CGC = (SELECT E.CGC FROM DURNA_FIS.EMPRESA E"
                 " WHERE E.CODIGO_EMPRESA = 1) WHERE CODIGO_EMPRESA = 2");
    Db().Execute(
        "UPDATE DURNA_FIS.EMPRESA SET ID_ENTIDADE = 99000 + CODIGO_EMPRESA WHERE CODIGO_EMPRESA IN (1, 2)");
    const struct {
        int transportadora; // the issuer whose carrier drops the header
        bool contrato;      // the contract label prints
    } casos[] = {{99002, false}, {99001, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.transportadora);
        Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = :T,"
                     " RETIRAR_CABECALHO_CARTA_FRETE = 1 WHERE CODIGO_EMPRESA = 1",
                     {{"T", c.transportadora}});
        impressos.clear();
        TF_eDoc_Nativo& f = Janela();
        Marca(f, {1, 2});
        ui->ExpectMessage("O CT-e 1002 Não esta com situação Autorizada! Por favor Verifique.");
        f.abaCTe().imprimeCartaFrete(true);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        ASSERT_EQ(impressos.size(), 1u);
        EXPECT_EQ(Textos(impressos[0]).find("CONTRATO DE TRANSPORTES") != std::string::npos, c.contrato);
    }
}

struct CasoReimpressao {
    const char* nome;
    bool direito;  // the user may issue a letter again
    bool rascunho; // the draft box stays ticked
    bool semValor; // the copies show "Sem Valor"
    int emissoes;  // log rows after the reprint
};

// A letter already issued: without the right it comes as a copy without value and no log row; with it the
// question decides, the draft box making a copy and a cleared box a new issue.
TEST_F(CartaFreteTest, Reimpressao) {
    const CasoReimpressao casos[] = {{"sem direito", false, true, true, 1},
                                     {"rascunho", true, true, true, 1},
                                     {"segunda via", true, false, false, 2}};
    for (const CasoReimpressao& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Execute("DELETE FROM DURNA_FIS.CTE_CARTA_FRETE_EMISSAO");
        Db().Execute("DELETE FROM DURNA_FIS.PARAMETROS_USUARIO_2VIA");
        Db().Execute("INSERT INTO DURNA_FIS.CTE_CARTA_FRETE_EMISSAO VALUES (900, 7, 'OUTRO', SYSDATE)");
        if (c.direito)
            Db().Execute("INSERT INTO DURNA_FIS.PARAMETROS_USUARIO_2VIA SELECT TRIM(USER) FROM DUAL");
        impressos.clear();
        TF_eDoc_Nativo& f = Janela();
        Marca(f, {1});
        if (c.direito)
            ui->ExpectModal("TF_ReimpressaoCartaFrete", [&](TCustomForm& d) {
                auto& pergunta = dynamic_cast<TF_ReimpressaoCartaFrete&>(d);
                EXPECT_EQ(pergunta.lblMensagem->Caption(), textoReimpressaoCartaFrete("11001"));
                EXPECT_TRUE(pergunta.chkModoRascunho->Checked());
                pergunta.chkModoRascunho->Checked = c.rascunho;
                Input::Click(*pergunta.btnSim);
            });
        f.abaCTe().imprimeCartaFrete(false);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        ASSERT_EQ(impressos.size(), 1u);
        EXPECT_EQ(Textos(impressos[0]).find("Sem Valor") != std::string::npos, c.semValor);
        EXPECT_EQ(Emissoes(), c.emissoes);
    }
}

// A letter to a carrier of the company's own fleet is not produced; a CT-e of normal emission not yet
// authorised gets one warning and no letter.
TEST_F(CartaFreteTest, FrotaPropriaENaoAutorizado) {
    TF_eDoc_Nativo& f = Janela();
    Db().Execute(
        "UPDATE DURNA_FIS.CTE_VIAGEM_PEDIDO SET ID_ENTIDADE_SUBCONTRATADA = :E WHERE ID_CTE_VIAGEM = 1",
        {{"E", Value("SELECT MAX(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE")}});
    Db().Execute("UPDATE DURNA_VEN.ENTIDADE SET CPF_CNPJ = (SELECT CGC FROM DURNA_FIS.EMPRESA WHERE "
                 "CODIGO_EMPRESA = 1)"
                 " WHERE ID_ENTIDADE = (SELECT MAX(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE)");
    Marca(f, {1, 2});
    ui->ExpectMessage("O CT-e 1002 Não esta com situação Autorizada! Por favor Verifique.");
    f.abaCTe().imprimeCartaFrete(true);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(impressos.empty());
    EXPECT_EQ(Emissoes(), 0);
}

struct CasoNumeroCarta {
    const char* serie;
    const char* numero;
    const char* esperado;
};

TEST(ImpressosCTe, NumeroDaCartaFrete) {
    const CasoNumeroCarta casos[] = {{"1", "1009", "0000000011009"},
                                     {"001", "42", "0000000000142"},
                                     {"9", "999999999", "0009999999999"},
                                     {"99", "12345678901", "9912345678901"},
                                     {"", "", "0000000000000"}};
    for (const CasoNumeroCarta& c : casos)
        EXPECT_EQ(numeroCartaFrete(c.serie, c.numero), c.esperado) << c.serie << "/" << c.numero;
}

struct CasoPaginas {
    int itens, linhas;
    std::vector<std::vector<int>> paginas; // quebra, quebra_final, inicio, fim
};

// A page holds the given number of lines; the last page is counted by the same number, not a fixed 13.
TEST(ImpressosCTe, PaginasDoComprovante) {
    const CasoPaginas casos[] = {{14, 13, {{1, 2, 1, 13}, {2, 2, 14, 26}}},
                                 {13, 13, {{1, 1, 1, 13}}},
                                 {11, 5, {{1, 3, 1, 5}, {2, 3, 6, 10}, {3, 3, 11, 15}}},
                                 {0, 13, {}},
                                 {3, 0, {}}};
    for (const CasoPaginas& c : casos) {
        std::vector<std::vector<int>> obtido;
        for (const PaginaComprovante& p : paginasComprovante(c.itens, c.linhas))
            obtido.push_back({p.quebra, p.quebra_final, p.inicio_selecao, p.fim_selecao});
        EXPECT_EQ(obtido, c.paginas) << c.itens << " itens, " << c.linhas << " linhas";
    }
}

TEST(ImpressosCTe, AvisosPeloCIOT) {
    const TextosCartaFrete com = textosCartaFrete("123456789012");
    EXPECT_EQ(com.contrato, "CONTRATO DE TRANSPORTES");
    for (const auto* memo : {&com.memo1, &com.memo2, &com.memo3})
        EXPECT_EQ(memo->back(), "REGISTRO NO CIOT: 123456789012");
    const TextosCartaFrete sem = textosCartaFrete("  ");
    EXPECT_EQ(sem.contrato, "CARTA FRETE");
    EXPECT_TRUE(sem.rodoviario.empty());
    EXPECT_EQ(sem.memo2, (std::vector<std::string>{"A T E N Ç Ã O", "NÃO VALE PARA RECEBIMENTO DE FRETE"}));
}

} // namespace

// The DACTE through the component and the conference copies of what it does not render.
class DacteTest : public CTeJanelaTest {
protected:
    void SetUp() override {
        CTeJanelaTest::SetUp();
        SetComandosArquivo({{"true"}, {"true"}}); // the merged DACTE opens in no viewer
    }
    void TearDown() override {
        SetComandosArquivo({});
        CTeJanelaTest::TearDown();
    }
    long Chamadas(const std::string& nome) {
        const auto& c = fake->Chamadas();
        return std::count_if(c.begin(), c.end(),
                             [&](const fiscalfake::Chamada& x) { return x.nome == nome; });
    }
    void Situacao(int id, const char* situacao, int forma = 1, int categoria = 1) {
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = :S, FORMA_EMISSAO = :F, ID_CATEGORIA_CTE = :C,"
                     " ARQUIVO_CTE = '<cteProc/>' WHERE ID_CTE = :I",
                     {{"S", situacao}, {"F", forma}, {"C", categoria}, {"I", id}});
    }
    static std::string Textos(report::TQuickRep& r) { return TextosDaImpressao(r.Prepare()); }
};

// An authorised CT-e and one in contingency go to the component on the chosen printer; one of normal
// emission in typing is named in the warning.
TEST_F(DacteTest, ImprimeAutorizadosEContingencia) {
    Situacao(1, "A");
    Situacao(3, "D", 7); // SVC-RS prints
    Situacao(2, "D");
    TF_eDoc_Nativo& f = Janela();
    f.FNomeImpressora = "Balcao";
    Marca(f, {1, 2, 3});
    namespace T = TextosImpressao;
    ui->ExpectMessage(std::string(T::kNaoImpressos) + "1002" + T::kNaoImpressosFim + "\r" +
                      T::kOutrosImpressos);
    f.despachoEdoc().executarRotina(OperacaoEdoc::Imprime);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Chamadas("ImprimirDACTE"), 2);
    for (const fiscalfake::Chamada& c : fake->Chamadas()) {
        if (c.nome != "ImprimirDACTE")
            continue;
        EXPECT_EQ(c.argumentos, (std::vector<std::string>{"<cteProc/>", "", "Balcao"}));
    }
}

// Preview: FS-DA in typing is rendered, SVC-RS in typing goes to the conference copy, and a manual CT-e to
// the manual copy shown after it; the buttons end enabled.
TEST_F(DacteTest, PreviewMostraAsDuasConferencias) {
    Situacao(1, "D", 5);
    Situacao(2, "D", 7);
    Situacao(3, "D", 1, 2);
    TF_eDoc_Nativo& f = Janela();
    Marca(f, {1, 2, 3});
    std::string normal, manual;
    ui->ExpectModal("TF_Preview", [&](TCustomForm& p) {
        normal = Textos(*f.abaCTe().dacteConferencia()->DacteConferencia);
        p.ModalResult = mrOk;
    });
    ui->ExpectModal("TF_Preview", [&](TCustomForm& p) {
        manual = Textos(*f.abaCTe().dacteConferencia()->ppRCT);
        p.ModalResult = mrOk;
    });
    f.despachoEdoc().executarRotina(OperacaoEdoc::Preview);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Chamadas("ExportarDACTEParaPDF"), 1);
    EXPECT_NE(normal.find("\n1002\n"), std::string::npos) << normal;
    EXPECT_EQ(normal.find("\n1003\n"), std::string::npos) << normal;
    EXPECT_NE(manual.find("\n1003\n"), std::string::npos) << manual;
    EXPECT_TRUE(f.btnPreview->Enabled());
}

// The conference copy of one CT-e: its vehicles by kind, its documents by key or by series/number, its
// components with the tariff per tonne, and the copy counter on the page label.
TEST_F(DacteTest, PaginaDaConferencia) {
    TF_eDoc_Nativo& f = Janela();
    // The tariff: the service total over 25 tonnes given in kilograms.
    Db().Execute("UPDATE DURNA_FIS.CTE_CARGA SET CODIGO_UNIDADE = '03' WHERE ID_CTE = 1");
    Db().Execute(
        "UPDATE DURNA_FIS.CTE_CARGA SET CODIGO_UNIDADE = '01', QUANTIDADE = 25000 WHERE ID_CTE_CARGA ="
        " (SELECT MIN(ID_CTE_CARGA) FROM DURNA_FIS.CTE_CARGA WHERE ID_CTE = 1)");
    LimpaClausulaIn(5);
    InsereClausulaIn(5, Variant(1));
    TF_DacteConferencia& r = *f.abaCTe().dacteConferencia();
    ASSERT_TRUE(r.reabrir(false));
    r.contador = 0;
    const TDumpMatch m =
        MatchDump(TextosDaImpressao(r.DacteConferencia->Prepare()),
                  std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/dacte_conferencia.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(r.ppLabelPagina->Caption, "1/1");
}

// The tariff line: the total of the service components (not the service value) over the unit-01 cargo in
// thousands plus over the unit-02 cargo; a quantity of 0 adds nothing, no cargo in those units leaves it
// empty.
TEST_F(DacteTest, TarifaPelaSomaDosComponentes) {
    TF_eDoc_Nativo& f = Janela();
    TF_DacteConferencia& r = *f.abaCTe().dacteConferencia();
    const double componentes =
        Value("SELECT SUM(VALOR) FROM DURNA_FIS.CTE_SERVICO_COMPONENTE WHERE ID_CTE = 1").AsFloat();
    ASSERT_GT(componentes, 0);
    Db().Execute("UPDATE DURNA_FIS.CTE SET VALOR_PREST_SERVICO_TOTAL = 99999 WHERE ID_CTE = 1");
    struct Caso {
        std::vector<std::pair<const char*, double>> cargas;
        std::optional<double> tarifa;
    };
    const std::vector<Caso> casos = {
        {{{"01", 25000}}, componentes / 25},
        {{{"02", 10}}, componentes / 10},
        {{{"01", 25000}, {"02", 10}}, componentes / 25 + componentes / 10},
        {{{"01", 0}, {"02", 10}}, componentes / 10},
        {{{"03", 100}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Caso& c : casos) {
        Db().Execute("DELETE FROM DURNA_FIS.CTE_CARGA WHERE ID_CTE = 1");
        int id = 9000;
        for (const auto& [unidade, quantidade] : c.cargas)
            Db().Execute("INSERT INTO DURNA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE, TIPO_MEDIDA,"
                         " QUANTIDADE) VALUES (:I, 1, :U, 'PESO', :Q)",
                         {{"I", ++id}, {"U", unidade}, {"Q", quantidade}});
        r.Q_ServicoDacte->Close();
        r.Q_ServicoDacte->ParamByName("id_cte").SetAsInteger(1);
        r.Q_ServicoDacte->Open();
        r.Q_ServicoDacte->Last();
        ASSERT_EQ(r.Q_ServicoDacte->FieldByName("DESCRICAO_TIPO_DESPESA")->AsString(), "TARIFA");
        EXPECT_EQ(r.Q_ServicoDacte->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), "01");
        EXPECT_EQ(r.Q_ServicoDacte->FieldByName("TARIFA")->AsFloat(), 0);
        const auto* valor = r.Q_ServicoDacte->FieldByName("VALOR");
        if (c.tarifa)
            EXPECT_NEAR(valor->AsFloat(), *c.tarifa, 1e-6) << c.cargas.size();
        else
            EXPECT_TRUE(valor->IsNull()) << c.cargas.size();
    }
}

// The conference row's descriptions of the CT-e's codes, its first insurance row and the cargo of a normal
// or substitute CT-e only.
TEST_F(DacteTest, DescricoesDaConferencia) {
    TF_eDoc_Nativo& f = Janela();
    TF_DacteConferencia& r = *f.abaCTe().dacteConferencia();
    LimpaClausulaIn(5);
    InsereClausulaIn(5, Variant(1));
    Db().Execute("DELETE FROM DURNA_FIS.CTE_CARGA WHERE ID_CTE = 1");
    Db().Execute("INSERT INTO DURNA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE, TIPO_MEDIDA,"
                 " QUANTIDADE) VALUES (9001, 1, '01', 'PESO BRUTO', 1234.5)");
    Db().Execute("DELETE FROM DURNA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = '041'");
    Db().Execute("INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO)"
                 " VALUES ('041', 'Não tributada')");
    const std::string seguro = "UPDATE DURNA_FIS.CTE_SEGURO SET RESPONSAVEL = ";
    const std::string cte = "UPDATE DURNA_FIS.CTE SET ";
    struct Caso {
        std::string ajuste;
        const char* campo;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {cte + "TIPO_CTE = 0", "DESCRICAO_TIPO_CTE", "CT-e Normal"},
        {cte + "TIPO_CTE = 3", "DESCRICAO_TIPO_CTE", "Substitutivo"},
        {cte + "TIPO_SERVICO = 0", "DESCRICAO_TIPO_SERVICO", "Normal"},
        {cte + "TIPO_SERVICO = 1", "DESCRICAO_TIPO_SERVICO", "Subcontratação"},
        {cte + "TIPO_SERVICO = 2", "DESCRICAO_TIPO_SERVICO", "Redespacho"},
        {cte + "TIPO_SERVICO = 3", "DESCRICAO_TIPO_SERVICO", "Redespacho Intermediário"},
        {cte + "TIPO_SERVICO = 4", "DESCRICAO_TIPO_SERVICO", "Vinculado ao Multimodal"},
        {cte + "FORMA_PAGAMENTO = 0", "DESCRICAO_PAGAMENTO", "PAGO"},
        {cte + "FORMA_PAGAMENTO = 1", "DESCRICAO_PAGAMENTO", "A PAGAR"},
        {cte + "FORMA_PAGAMENTO = 2", "DESCRICAO_PAGAMENTO", "OUTROS"},
        {cte + "LOTACAO = 0", "MRODO_LOTACAO", "NÃO"},
        {cte + "LOTACAO = 1", "MRODO_LOTACAO", "SIM"},
        {cte + "CST_ICMS = '41'", "DESCRICAO_CST_ICMS", "(41) Não tributada"},
        {cte + "CFOP = '5353', NATUREZA_OPERACAO = 'FRETE'", "CFOP", "5353 - FRETE"},
        {seguro + "0", "RESPONSAVEL", "Remetente"},
        {seguro + "1", "RESPONSAVEL", "Expedidor"},
        {seguro + "2", "RESPONSAVEL", "Recebedor"},
        {seguro + "3", "RESPONSAVEL", "Destinatário"},
        {seguro + "4", "RESPONSAVEL", "Emitente do CT-e"},
        {seguro + "5", "RESPONSAVEL", "Tomador de Serviço"},
        {cte + "TIPO_CTE = 0", "Q_CARGA", "1234,5000"},
        {cte + "TIPO_CTE = 3", "Q_CARGA", "1234,5000"},
        {cte + "TIPO_CTE = 1", "Q_CARGA", ""},
        {cte + "TIPO_CTE = 2", "TPMED", ""},
        {cte + "TIPO_CTE = 0", "VALOR_ICMS_ST", "0"},
    };
    for (const Caso& c : casos) {
        Db().Execute(c.ajuste + " WHERE ID_CTE = 1");
        ASSERT_TRUE(r.reabrir(false));
        EXPECT_EQ(r.Q_DacteConferencia->FieldByName(c.campo)->AsString(), c.esperado) << c.ajuste;
    }
}

// The incoming notes of the letters the last letter print held: a new letter always gets one, an issued
// letter only while it has none; the company must name the notes' category.
TEST_F(CartaFreteTest, NotasDeEntradaDasCartas) {
    TF_eDoc_Nativo& f = Janela();
    Marca(f, {1});
    f.abaCTe().imprimeCartaFrete(true);
    EXPECT_THROW(f.abaCTe().geraNotaEntradaCartaFrete(), std::exception);
    Db().Execute("INSERT INTO DURNA_FIS.PARAMETROS_CARTA_FRETE VALUES (1, 1, 1)");
    f.abaCTe().geraNotaEntradaCartaFrete();
    auto notas = [&] {
        return Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 7")
            .AsInteger();
    };
    EXPECT_EQ(notas(), 1);
    EXPECT_EQ(
        Value("SELECT VALOR_TOTAL FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 7").AsFloat(),
        1400);
    // Printed again, the letter is an issued one: its note exists, so none more.
    f.abaCTe().imprimeCartaFrete(true);
    f.abaCTe().geraNotaEntradaCartaFrete();
    EXPECT_EQ(notas(), 1);
}

// The delivery receipts of the selected notes and their stub list.
class ComprovanteTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaNativo();
        report::SetPrintHandler([this](const report::TPreparedReport& r, const report::TPrintTarget& alvo) {
            impressos.push_back(r);
            EXPECT_TRUE(alvo.Preview);
        });
    }
    void TearDown() override {
        report::SetPrintHandler({});
        EdocJanelaFixture::TearDown();
    }
    // Answers the receipt dialog with the options ticked, to the screen.
    void Dialogo(bool comprovante, bool canhotos) {
        ui->ExpectModal("TF_eDoc_Impressao_Comprovantes", [this, comprovante, canhotos](TCustomForm& d) {
            auto& f = dynamic_cast<TF_eDoc_Impressao_Comprovantes&>(d);
            f.cbxComprovanteEntrega->Checked = false;
            f.cbxRelacaoCanhotos->Checked = false;
            ui->ExpectMessage("Não foi selecionado uma opção para impressão!");
            Input::Click(*f.B_Visualiza); // nothing ticked: the dialog stays
            EXPECT_EQ(f.ModalResult, mrNone);
            f.cbxComprovanteEntrega->Checked = comprovante;
            f.cbxRelacaoCanhotos->Checked = canhotos;
            Input::Click(*f.B_Visualiza);
        });
    }
    std::vector<report::TPreparedReport> impressos;
};

// A note of 14 items prints two pages of 13 and 1 lines; the payment receipt stands at the same place on
// both, the totals only on the last; its stub goes on the stub list.
TEST_F(ComprovanteTest, DuasPaginasComORodapeNoMesmoLugar) {
    nfeteste::AdicionaNota(Db(), {.id = 801, .itens = 14});
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ESPECIE = 'NFe' WHERE ID_NOTA_FISCAL = 801");
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = 1 WHERE CODIGO_EMPRESA = 1");
    Abre(1, 801, [&](TF_eDocBase& f) {
        Dialogo(true, true);
        Input::Click(*f.btnComprovantes);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(impressos.size(), 2u);
    const report::TPreparedReport& r = impressos[0];
    ASSERT_EQ(r.Pages.size(), 2u);
    auto topo = [](const report::TReportPage& p, const std::string& inicio) {
        for (const report::TPageItem& i : p.Items)
            if (i.Text.rfind(inicio, 0) == 0)
                return i.Top;
        return -1.0;
    };
    const std::string p1 = TextosDaImpressao({{r.Pages[0]}, ""}), p2 = TextosDaImpressao({{r.Pages[1]}, ""});
    EXPECT_NE(p1.find("Pag. 1/2"), std::string::npos);
    EXPECT_NE(p1.find("\n...\n"), std::string::npos);
    EXPECT_EQ(p1.find("Itens: 14"), std::string::npos);
    EXPECT_NE(p2.find("Pag. 2/2"), std::string::npos);
    EXPECT_NE(p2.find("Itens: 14"), std::string::npos);
    EXPECT_GT(topo(r.Pages[0], "Recebemos de "), 0);
    EXPECT_EQ(topo(r.Pages[0], "Recebemos de "), topo(r.Pages[1], "Recebemos de "));
    EXPECT_NE(TextosDaImpressao(impressos[1]).find("SÉRIE : 1"), std::string::npos);
}

// The receipt's titles are those related to the note's exit note, each by its title number; a title that
// only names the exit note is not one of them.
TEST_F(ComprovanteTest, TitulosPelaRelacaoComONumeroDoTitulo) {
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_NOTA_SAIDA,"
        " ID_NOTA_FISCAL, DATA_MOVIMENTO, SITUACAO, DATA_SAIDA) VALUES (73601, 1, SYSDATE, 9701, 801,"
        " SYSDATE, 'D', SYSDATE)");
    const struct {
        int sequencial;
        const char* numero;
        const char* vencimento;
        bool relacionado;
    } titulos[] = {{9801, "73601/1", "10/02/2026", true},
                   {9802, "73601/2", "10/03/2026", true},
                   {9803, "73601/3", "10/04/2026", false}};
    for (const auto& t : titulos) {
        Db().Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                     " NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_SAIDA)"
                     " VALUES (:S, 1, :N, TO_DATE(:V, 'DD/MM/YYYY'), 100, 9701)",
                     {{"S", t.sequencial}, {"N", std::string(t.numero)}, {"V", std::string(t.vencimento)}});
        if (t.relacionado)
            Db().Execute("INSERT INTO DURNA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                         " SEQUENCIAL_NOTA_SAIDA) VALUES (:S, 9701)",
                         {{"S", t.sequencial}});
    }
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(ComprovantesSQL::Titulos);
    q.ParamByName("id").SetValue(Variant(801));
    q.Open();
    std::vector<std::string> numeros;
    for (; !q.Eof(); q.Next())
        numeros.push_back(q.FieldByName("NUMERO")->AsString());
    EXPECT_EQ(numeros, (std::vector<std::string>{"73601/1", "73601/2"}));
}

// The server manager prints the same receipts on its printer of reports.
TEST_F(ComprovanteTest, OServidorImprimeOsMesmosComprovantes) {
    UsaServidor();
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1");
    nfeteste::AdicionaNota(Db(), {.id = 803, .itens = 3});
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ESPECIE = 'NFe' WHERE ID_NOTA_FISCAL = 803");
    Abre(1, 803, [&](TF_eDocBase& f) {
        EXPECT_FALSE(f.Nativo);
        Dialogo(true, false);
        Input::Click(*f.btnComprovantes);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_NE(TextosDaImpressao(impressos[0]).find("Pag. 1/1"), std::string::npos);
}

// A receipt whose printing fails ends the action without a message or a log line, in both managers.
TEST_F(ComprovanteTest, ErroNaImpressaoTerminaSemMensagem) {
    report::SetPrintHandler([](const report::TPreparedReport&, const report::TPrintTarget&) {
        throw rtl::Exception("Impressora indisponível");
    });
    nfeteste::AdicionaNota(Db(), {.id = 806, .itens = 2});
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ESPECIE = 'NFe' WHERE ID_NOTA_FISCAL = 806");
    for (const bool servidor : {false, true}) {
        SCOPED_TRACE(servidor ? "servidor" : "nativo");
        if (servidor) {
            UsaServidor();
            Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1");
        }
        Abre(1, 806, [&](TF_eDocBase& f) {
            EXPECT_EQ(f.Nativo, !servidor);
            Dialogo(true, false);
            const std::string antes = f.RichProgresso->Lines->Text();
            Input::Click(*f.btnComprovantes);
            EXPECT_EQ(f.RichProgresso->Lines->Text(), antes);
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
}

// The server manager's dialog starts with the receipt and the stub list ticked; its print button takes
// only those two, its preview any option, and the stub control alone prints nothing in this window.
TEST_F(ComprovanteTest, ODialogoDoServidor) {
    UsaServidor();
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1");
    nfeteste::AdicionaNota(Db(), {.id = 806, .itens = 1});
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ESPECIE = 'NFe' WHERE ID_NOTA_FISCAL = 806");
    Abre(1, 806, [&](TF_eDocBase& f) {
        ui->ExpectModal("TF_eDoc_Impressao_Comprovantes", [&](TCustomForm& d) {
            auto& dialogo = dynamic_cast<TF_eDoc_Impressao_Comprovantes&>(d);
            EXPECT_EQ(dialogo.Caption(), "Impressão Comprovantes");
            EXPECT_TRUE(dialogo.cbxComprovanteEntrega->Checked());
            EXPECT_TRUE(dialogo.cbxRelacaoCanhotos->Checked());
            EXPECT_FALSE(dialogo.cbxControleCanhoto->Checked());
            dialogo.cbxComprovanteEntrega->Checked = false;
            dialogo.cbxRelacaoCanhotos->Checked = false;
            dialogo.cbxControleCanhoto->Checked = true;
            ui->ExpectMessage("Não foi selecionado uma opção para impressão!");
            Input::Click(*dialogo.B_Imprime);
            EXPECT_EQ(dialogo.ModalResult, mrNone);
            Input::Click(*dialogo.B_Visualiza);
            EXPECT_EQ(dialogo.ModalResult, mrOk);
            EXPECT_TRUE(dialogo.vVisualiza);
        });
        Input::Click(*f.btnComprovantes);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(impressos.empty());
}

// The stub list names each note's order agent and charge kind, and the user who printed it.
TEST_F(ComprovanteTest, CanhotosComAgenteECobranca) {
    AdicionaRomaneio(881, 808, 1);
    Db().ExecuteScript(R"(
        UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ESPECIE = 'NFe' WHERE ID_NOTA_FISCAL = 808;
        INSERT INTO DURNA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA)
            VALUES (8081, 'Representações Sul Ltda', 'Rep Sul');
        INSERT INTO DURNA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (8081, 'Boleto Bancário');
        UPDATE DURNA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 8081, ID_ESPECIE_COBRANCA = 8081
            WHERE SEQUENCIAL_PEDIDO = 808;
    )");
    AbreRomaneio(881, [&](TF_eDocBase& f) {
        Dialogo(false, true);
        Input::Click(*f.btnComprovantes);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(impressos.size(), 1u);
    const std::string textos = TextosDaImpressao(impressos[0]);
    EXPECT_NE(textos.find("Pedido 808  Agente Rep Sul  Cobrança Boleto Bancário"), std::string::npos)
        << textos;
    EXPECT_NE(textos.find("Usuário " + Value("SELECT USER FROM DUAL").AsString()), std::string::npos);
}

// The stub control and the loading list take the company and day of the note the selection stands on
// after its walk: the last of the load list.
TEST_F(ComprovanteTest, ControleDeCanhotoERomaneioPelaLinhaAtual) {
    AdicionaRomaneio(882, 810, 2);
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ESPECIE = 'NFe', DATA_EMISSAO ="
                 " CASE ID_NOTA_FISCAL WHEN 810 THEN DATE '2026-03-09' ELSE DATE '2026-03-10' END"
                 " WHERE ID_NOTA_FISCAL IN (810, 811)");
    const TJanelasAuxiliaresEdoc registradas = JanelasAuxiliaresEdoc();
    rtl::ScopeExit volta([&] { RegistraJanelasAuxiliaresEdoc(registradas); });
    std::vector<std::string> chamadas;
    TJanelasAuxiliaresEdoc janelas = registradas;
    janelas.RelacaoCanhotos = [&](TForm&, int empresa, int romaneio, const std::string& ini,
                                  const std::string& fim) {
        chamadas.push_back("canhotos " + std::to_string(empresa) + " " + std::to_string(romaneio) + " " +
                           ini + " " + fim);
    };
    janelas.RomaneioCarregamento = [&](TForm&, int empresa, const std::string& ini, const std::string& fim) {
        chamadas.push_back("romaneio " + std::to_string(empresa) + " " + ini + " " + fim);
    };
    RegistraJanelasAuxiliaresEdoc(janelas);
    AbreRomaneio(882, [&](TF_eDocBase& f) {
        ui->ExpectModal("TF_eDoc_Impressao_Comprovantes", [&](TCustomForm& d) {
            auto& dialogo = dynamic_cast<TF_eDoc_Impressao_Comprovantes&>(d);
            dialogo.cbxComprovanteEntrega->Checked = false;
            dialogo.cbxRelacaoCanhotos->Checked = false;
            dialogo.cbxControleCanhoto->Checked = true;
            dialogo.cbxRomaneioExpedicao->Checked = true;
            Input::Click(*dialogo.B_Visualiza);
        });
        Input::Click(*f.btnComprovantes);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(chamadas, (std::vector<std::string>{"canhotos 1 882 10/03/2026 10/03/2026",
                                                  "romaneio 1 10/03/2026 10/03/2026"}));
}

// A note in typing gets no receipt: the warning names it and no dialog opens; nothing printed, it does not
// say that the others were.
TEST_F(ComprovanteTest, NotaEmDigitacaoFicaDeFora) {
    nfeteste::AdicionaNota(Db(), {.id = 802, .itens = 2});
    namespace T = TextosImpressao;
    Abre(1, 802, [&](TF_eDocBase& f) {
        ui->ExpectMessage(std::string(T::kNaoImpressos) + "802" + T::kNaoImpressosFim);
        Input::Click(*f.btnComprovantes);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(impressos.empty());
}

// On either manager a load list with a note in typing beside an authorised one: the authorised note's
// receipt prints and the warning names the other, saying the rest were printed; closing the dialog with
// Sair prints nothing and the warning says no more than the refusal.
TEST_F(ComprovanteTest, RecusadaAoLadoDeUmaAutorizada) {
    namespace T = TextosImpressao;
    AdicionaRomaneio(880, 804, 2);
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ESPECIE = 'NFe' WHERE ID_NOTA_FISCAL = 805");
    for (const bool servidor : {false, true})
        for (const bool imprime : {true, false}) {
            SCOPED_TRACE(std::string(servidor ? "servidor" : "nativo") + (imprime ? " imprime" : " sair"));
            if (servidor) {
                UsaServidor();
                Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1");
            }
            impressos.clear();
            AbreRomaneio(880, [&](TF_eDocBase& f) {
                ui->ExpectModal("TF_eDoc_Impressao_Comprovantes", [&](TCustomForm& d) {
                    auto& dialogo = dynamic_cast<TF_eDoc_Impressao_Comprovantes&>(d);
                    dialogo.cbxComprovanteEntrega->Checked = true;
                    dialogo.cbxRelacaoCanhotos->Checked = false;
                    Input::Click(imprime ? *dialogo.B_Visualiza : *dialogo.B_Sair);
                    ui->ExpectMessage(std::string(T::kNaoImpressos) + "804" + T::kNaoImpressosFim +
                                      (imprime ? std::string("\r") + T::kOutrosImpressos : std::string()));
                });
                Input::Click(*f.btnComprovantes);
            });
            EXPECT_TRUE(ui->Done()) << ui->Pending();
            ASSERT_EQ(impressos.size(), imprime ? 1u : 0u);
        }
}

// The receipts of an order whose boxes came from a slaughter lot: with traceability lines the summary
// takes a page of its own and the payment receipt is left out; without them the receipt follows the
// company parameter. Both managers print the same.
TEST_F(ComprovanteTest, RastreabilidadeDoAbate) {
    struct Caso {
        bool servidor, comAbate;
        int parametro;
        size_t paginas;
        bool recibo;
    };
    const Caso casos[] = {{false, true, 1, 2, false},
                          {false, true, 0, 2, false},
                          {false, false, 1, 1, true},
                          {false, false, 0, 1, false},
                          {true, true, 1, 2, false}};
    int romaneio = 890;
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.servidor << c.comAbate << c.parametro);
        impressos.clear();
        if (c.servidor) {
            UsaServidor();
            Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1");
        }
        const int id = 810 + romaneio - 890;
        AdicionaRomaneio(romaneio, id, 1);
        Db().Execute(
            "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ESPECIE = 'NFe' WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", id}});
        Db().Execute(
            "UPDATE DURNA_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = :P WHERE CODIGO_EMPRESA = 1",
            {{"P", c.parametro}});
        // The summary carries the company logo.
        if (c.comAbate && romaneio == 890)
            Db().ExecuteScript(R"(
                UPDATE DURNA_FIS.EMPRESA SET LOGOTIPO = 'JPEGLOGO' WHERE CODIGO_EMPRESA = 1;
                INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO)
                    VALUES (8101, '8101', 'Picanha Bovina');
                INSERT INTO DURNA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (8101, 'Bovino');
                INSERT INTO DURNA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, SEQUENCIA, ID_ORDEM_COMPRA_GADO)
                    VALUES (8101, DATE '2026-01-15', 3, 8101);
                INSERT INTO DURNA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) VALUES (8101, 8101);
                INSERT INTO DURNA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO,
                    ID_ESPECIE_GADO) VALUES (8101, 8101, 8101);
                INSERT INTO DURNA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE)
                    VALUES (8101, 8101, 42);
                INSERT INTO DURNA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (8101, 'CX1');
                INSERT INTO DURNA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (8102, 'CX2');
                INSERT INTO DURNA_PCP.QUARTEIO (ID_QUARTEIO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, BANDA)
                    VALUES (8101, 8101, 8101, 1);
                INSERT INTO DURNA_PCP.QUARTEIO (ID_QUARTEIO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, BANDA)
                    VALUES (8102, 8102, 8101, 2);
            )");
        if (c.comAbate) {
            // Two boxes of 10.125 and 2.5 kg at 3.333: 42.079... printed 42.08.
            Db().Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                         " SEQUENCIAL_PRODUTO, VALOR_UNITARIO) VALUES (:ID, :ID, 8101, 3.333)",
                         {{"ID", id}});
            Db().Execute(
                "INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                " ID_LOTE, PESO) VALUES (:ID * 10 + 1, :ID, 8101, 10.125)",
                {{"ID", id}});
            Db().Execute(
                "INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                " ID_LOTE, PESO) VALUES (:ID * 10 + 2, :ID, 8102, 2.5)",
                {{"ID", id}});
        }
        AbreRomaneio(romaneio, [&](TF_eDocBase& f) {
            EXPECT_EQ(f.Nativo, !c.servidor);
            Dialogo(true, false);
            Input::Click(*f.btnComprovantes);
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        ASSERT_EQ(impressos.size(), 1u);
        const report::TPreparedReport& r = impressos[0];
        ASSERT_EQ(r.Pages.size(), c.paginas);
        const std::string p1 = TextosDaImpressao({{r.Pages[0]}, ""});
        EXPECT_EQ(p1.find("Recebemos de ") != std::string::npos, c.recibo) << p1;
        EXPECT_EQ(p1.find("RASTREABILIDADE DO ABATE"), std::string::npos);
        if (c.comAbate) {
            const std::string p2 = "\n" + TextosDaImpressao({{r.Pages[1]}, ""});
            for (const char* t : {"RASTREABILIDADE DO ABATE", "Bovino", "42", "15/01/2026", "Picanha Bovina",
                                  "12,625", "3,33", "42,08"})
                EXPECT_NE(p2.find(std::string("\n") + t + "\n"), std::string::npos) << t << "\n" << p2;
            EXPECT_EQ(p2.find("Recebemos de "), std::string::npos);
            EXPECT_EQ(std::count_if(r.Pages[1].Items.begin(), r.Pages[1].Items.end(),
                                    [](const report::TPageItem& i) { return i.ImageData == "JPEGLOGO"; }),
                      1);
        }
        ++romaneio;
    }
}

TEST(ImpressosCTe, ValorDaRastreabilidade) {
    EXPECT_DOUBLE_EQ(valorRastreabilidade(12.625, 3.333), 42.08);
    EXPECT_DOUBLE_EQ(valorRastreabilidade(10, 2.0049), 20.05);
    EXPECT_DOUBLE_EQ(valorRastreabilidade(0, 9.99), 0);
}

TEST(ImpressosCTe, ValorDoItemDoComprovante) {
    EXPECT_DOUBLE_EQ(valorItemComprovante("KG", 12.5, 3, 2.005, 0), 25.06);
    EXPECT_DOUBLE_EQ(valorItemComprovante("UN", 12.5, 3, 2.005, 1.10), 7.12);
    EXPECT_EQ(textoReciboComprovante("Cliente", "1/0001", 1234.5),
              "Recebemos de Cliente (1/0001) a importância de R$ 1.234,50");
}
