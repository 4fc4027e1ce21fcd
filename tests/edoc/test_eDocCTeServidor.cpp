// The server manager's CT-e road against the stand-in: the trip tab opened as its caller opens it, the lot
// and the one-at-a-time sends with the rows they store and the lot's TX2, the resolve with its discard, the
// mode list, the service status and the paralysed-service notice, the DACTE and the e-mail through the
// server, the action row by the ticked CT-e and the certificate's expiry as the server reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/aux/MotorModeloDocumento.h"
#include "edoc/aux/U_eDocImpressaoDocumentos.h"
#include "edoc/aux/U_eDocObservacao.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/cte/TextosCancelamentoCTe.h"
#include "edoc/cte/U_DacteConferencia.h"
#include "edoc/cte/U_ReimpressaoCartaFrete.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/tx2/U_TX2CTe.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "hostdb/DemoCTe.h"
#include "platform/report/Report.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class CTeServidorTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
        hostdb::FillDemoCTe(Db());
    }
    std::string Coluna(int id, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_FIS.CTE WHERE ID_CTE = :I", {{"I", id}}).AsString();
    }
    std::string Chave(int id) { return Coluna(id, "CHAVE_ACESSO"); }
    void VersaoEnvio(const std::string& versao) {
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = :V WHERE CODIGO_EMPRESA = 1",
                     {{"V", versao}});
    }
    // The window on the demonstration trip as its caller opens it; `work` runs while it shows.
    void NaViagem(const std::function<void(TF_eDoc&)>& work) {
        ui->ExpectModal("TF_eDoc", [&](TCustomForm& janela) {
            auto& f = dynamic_cast<TF_eDoc&>(janela);
            work(f);
            if (f.ModalResult == mrNone)
                Input::Click(*f.B_Sair);
        });
        gerenciarViagensEmpresa(1);
    }
    // Ticks exactly these CT-e of the trip list.
    static void Marca(TF_eDoc& f, std::initializer_list<int> ids) {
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
    void Situacao(int id, const char* situacao, int forma = 1, int categoria = 1) {
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = :S, FORMA_EMISSAO = :F, ID_CATEGORIA_CTE = :C"
                     " WHERE ID_CTE = :I",
                     {{"S", situacao}, {"F", forma}, {"C", categoria}, {"I", id}});
    }
    // The trip grid's tick of one CT-e, as a click on its cell.
    static void Clica(TF_eDoc& f, int id) {
        TcxGridTableView& grade = *f.cxGridDBTViagem;
        const int coluna = grade.GetColumnByFieldName("ID_CTE")->Index();
        for (int i = 0; i < grade.ViewData->RowCount(); ++i)
            if (grade.ViewData->Rows(i).Values(coluna).AsInteger(0) == id) {
                grade.ToggleCheck(i, *f.cxGridDBTViagemSEL);
                return;
            }
        ADD_FAILURE() << "CT-e " << id << " not in the grid";
    }
    std::vector<standin::Request> Pedidos(const std::string& caminho) const {
        std::vector<standin::Request> r;
        for (const auto& p : server->Requests())
            if (p.path == caminho)
                r.push_back(p);
        return r;
    }
};

// The observations of a trip CT-e in typing, written to the first ticked CT-e through the editor; a CT-e
// not in typing is refused.
TEST_F(CTeServidorTest, ObservacoesDoCTeDaViagem) {
    Situacao(hostdb::kCTe300, "A");
    Situacao(hostdb::kCTe400, "D");
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe300});
        ui->ExpectMessage(TextosEdocJanela::kObservacaoCTeDigitacao);
        Input::Click(*f.btnObservacoesViagem);
        Marca(f, {});
        ui->ExpectMessage(TextosEdocJanela::kObservacaoSemCTe);
        Input::Click(*f.btnObservacoesViagem);
        Marca(f, {hostdb::kCTe400});
        ui->ExpectModal("TF_eDocObservacao", [&](TCustomForm& form) {
            auto& o = dynamic_cast<TF_eDocObservacao&>(form);
            o.DBMemo1->Text = "Descarga pela doca 3";
            Input::Click(*o.B_Grava);
        });
        Input::Click(*f.btnObservacoesViagem);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Coluna(hostdb::kCTe400, "OBSERVACOES_GERAIS"), "Descarga pela doca 3");
    EXPECT_NE(Coluna(hostdb::kCTe300, "OBSERVACOES_GERAIS"), "Descarga pela doca 3");
}

// The trip window's caller opens the server manager on the trip tab alone, with the server's four CT-e
// forms of issue and the status of the CT-e service.
TEST_F(CTeServidorTest, OCallerAbreAAbaDaViagemComOsModosDoServidor) {
    NaViagem([&](TF_eDoc& f) {
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetViagem);
        EXPECT_FALSE(f.TabSheetCTe->TabVisible());
        EXPECT_TRUE(f.abaCTeAtiva());
        EXPECT_EQ(f.Q_Viagem->RecordCount(), 8);
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DACTE");
        ASSERT_EQ(f.comboModo->Items->Count(), 4);
        EXPECT_EQ(f.comboModo->Items->Get(2), "SVC-RS");
        EXPECT_EQ(f.comboModo->Items->Get(3), "SVC-SP");
        EXPECT_EQ(f.comboModo->ItemIndex(), 0);
        EXPECT_FALSE(f.pnlFalhaComunicacao->Visible());
        Input::Click(*f.btnAtualizaStatus);
        EXPECT_EQ(f.lblSefaz->Caption(), "Servico em Operacao");
        EXPECT_EQ(f.lblAmbiente->Caption(), "Homologacao");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/status").size(), 1u);
    const auto modos = Pedidos("/ManagerAPIWeb/cte/modo");
    EXPECT_TRUE(
        std::any_of(modos.begin(), modos.end(), [](const auto& p) { return p.query == "getconfig"; }));
}

// Coming back to the trip tab reads the CT-e modes and the CT-e service status again: the labels another
// tab left (here the MDF-e tab's) give way to the CT-e server's.
TEST_F(CTeServidorTest, AVoltaAAbaDaViagemLeOStatusDoCTe) {
    NaViagem([&](TF_eDoc& f) {
        f.abaMDFe().carregarModosMDFe();
        f.lblAmbiente->Caption = "2 Homologação";
        f.lblSefaz->Caption = "Serviço em operação";
        f.PageControl1Change(f.PageControl1);
        EXPECT_EQ(f.lblSefaz->Caption(), "Servico em Operacao");
        EXPECT_EQ(f.lblAmbiente->Caption(), "Homologacao");
        ASSERT_EQ(f.comboModo->Items->Count(), 4);
        EXPECT_EQ(f.comboModo->Items->Get(3), "SVC-SP");
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DACTE");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/status").size(), 1u);
}

// Envia on the trip tab sends the ticked CT-e as one lot, reads the lot back and records each answer with
// the XML of the server; the lot is the header, the format and each CT-e's TX2 with its recipients' line.
TEST_F(CTeServidorTest, EnviaOLoteEGravaCadaCTe) {
    VersaoEnvio("3.00");
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL)"
                 " SELECT ID_ENTIDADE_REMETENTE, 'FA', ' fiscal@remetente.com.br ' FROM DURNA_FIS.CTE WHERE "
                 "ID_CTE = 3");
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe300, hostdb::kCTe400});
        Input::Click(*f.btnEnvia);
        // Each party without an invoice e-mail is named in red; the line carries the others.
        EXPECT_TRUE(NoLog(f, "Email não enviado ao Destinatário"));
        EXPECT_TRUE(NoLog(f, "CTe 1003 adicionado ao lote.")) << f.RichProgresso->Lines->Text();
        EXPECT_TRUE(NoLog(f, "Resultado: 100  Autorizado o uso do CT-e"));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    for (int id : {hostdb::kCTe300, hostdb::kCTe400}) {
        EXPECT_EQ(Coluna(id, "SITUACAO"), "A") << id;
        EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO"), "1" + Chave(id).substr(0, 14));
        EXPECT_EQ(Coluna(id, "ARQUIVO_CTE"),
                  "<cteProc versao=\"4.00\"><CTe Id=\"CTe" + Chave(id) + "\"/></cteProc>\n");
    }
    EXPECT_EQ(Coluna(hostdb::kCTe200, "SITUACAO"), "D");
    const auto envios = Pedidos("/ManagerAPIWeb/cte/envia");
    ASSERT_EQ(envios.size(), 1u);
    std::string lote = rtl::StringReplace(envios[0].fields.at("arquivo"), "\r\n", "\n", {rtl::rfReplaceAll});
    auto m = MatchDump(lote, std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/cte_lote_servidor.tx2");
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(server->LotKeys("CTe1"),
              (std::vector<std::string>{Chave(hostdb::kCTe300), Chave(hostdb::kCTe400)}));
    const auto consultas = Pedidos("/ManagerAPIWeb/cte/consulta");
    ASSERT_FALSE(consultas.empty());
    EXPECT_EQ(consultas[0].fields.at("Filtro"), "lote=1");
    EXPECT_EQ(consultas[0].fields.at("Visao"), "TspdCTe");
}

// A lot whose every CT-e fails its checks still goes to the server, as its header and format line alone,
// without the "sending" line; the server's refusal is the red line and the CT-e stays in typing.
TEST_F(CTeServidorTest, LoteSemCTeValidoVaiAoServidor) {
    VersaoEnvio("3.00");
    Db().Execute("UPDATE DURNA_FIS.CTE_VEICULO SET UF = 'XX' WHERE ID_CTE = :I", {{"I", hostdb::kCTe200}});
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe200});
        Input::Click(*f.btnEnvia);
        EXPECT_TRUE(NoLog(f, "UF Placa do Veículo ABC1D23 está incorreto."))
            << f.RichProgresso->Lines->Text();
        EXPECT_FALSE(NoLog(f, "Enviando Lote...aguardando retorno da SEFAZ"));
        EXPECT_TRUE(NoLog(f, "Nenhum documento no arquivo")) << f.RichProgresso->Lines->Text();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto envios = Pedidos("/ManagerAPIWeb/cte/envia");
    ASSERT_EQ(envios.size(), 1u);
    const std::string lote = envios[0].fields.at("arquivo");
    EXPECT_EQ(lote.rfind("incluirenviCTe\r\nidLote=", 0), 0u) << lote;
    EXPECT_NE(lote.find("salvarenviCTe\r\nFormato=tx2"), std::string::npos) << lote;
    EXPECT_EQ(lote.find("ID_3="), std::string::npos) << lote;
    EXPECT_EQ(Coluna(hostdb::kCTe200, "SITUACAO"), "D");
}

// The lot's read-back is taken line by line: a line the server marks as an exception names no selected
// CT-e and is skipped like any other such line; the CT-e of the other lines are recorded.
TEST_F(CTeServidorTest, LeituraDoLoteIgnoraLinhaSemCTe) {
    VersaoEnvio("3.00");
    const std::string chave = Chave(hostdb::kCTe300);
    server->Script("GET", "/ManagerAPIWeb/cte/consulta",
                   {.body = "EXCEPTION|EspdManCTeLoteParcial|Lote em processamento\r\n1" +
                            chave.substr(0, 14) + "|" + chave +
                            "|100|Autorizado o uso do CT-e|AUTORIZADA||||16/12/2026 09:00:00|" +
                            chave.substr(25, 9) + "|" + chave.substr(22, 3) + "||\r\n"});
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe300});
        Input::Click(*f.btnEnvia);
        EXPECT_FALSE(NoLog(f, "Lote em processamento")) << f.RichProgresso->Lines->Text();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Coluna(hostdb::kCTe300, "SITUACAO"), "A");
    EXPECT_EQ(Coluna(hostdb::kCTe300, "NUMERO_PROTOCOLO"), "1" + chave.substr(0, 14));
}

// With layout 4.00 each CT-e goes alone with no lot header and is read back by its key; one the tax
// authority has not yet authorised stays in processing, and Resolve settles it later.
TEST_F(CTeServidorTest, EnvioIndividualEResolveDoQueFicouEmProcessamento) {
    VersaoEnvio("4.00");
    NaViagem([&](TF_eDoc& f) {
        server->SetModeCTe("FSDA"); // the server registers instead of authorising
        Marca(f, {hostdb::kCTe400});
        Input::Click(*f.btnEnvia);
        EXPECT_EQ(Coluna(hostdb::kCTe400, "SITUACAO"), "P");
        const auto envios = Pedidos("/ManagerAPIWeb/cte/envia");
        ASSERT_EQ(envios.size(), 1u);
        EXPECT_EQ(envios[0].fields.at("arquivo").rfind("Formato=tx2\r\nincluirCTe\r\n", 0), 0u);
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/consulta").back().fields.at("Filtro"),
                  "chave=" + Chave(hostdb::kCTe400));

        server->SetModeCTe("NORMAL");
        f.comboModo->ItemIndex = 0;
        Marca(f, {hostdb::kCTe400});
        Input::Click(*f.btnResolve);
        EXPECT_EQ(Coluna(hostdb::kCTe400, "SITUACAO"), "A") << f.RichProgresso->Lines->Text();
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/resolve").size(), 1u);
        EXPECT_TRUE(Pedidos("/ManagerAPIWeb/cte/descarta").empty());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// A sent CT-e is cancelled through the server, each value of the request encoded, and its XML exported
// into a folder under its key.
// The cancellation check sets the shared reprint answer to 0 before anything else, refused or not.
TEST_F(CTeServidorTest, VerificacaoDoCancelamentoZeraAReimpressao) {
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe300});
        f.respostaCancelamento.reimprime = 1;
        ui->ExpectMessage("Não é permitido o cancelamento da(s) CTe(s) " + Coluna(hostdb::kCTe300, "NUMERO") +
                          " pois somente é permitido o cancelamento de CTe Autorizadas! ");
        Input::Click(*f.btnCancela);
        EXPECT_EQ(f.respostaCancelamento.reimprime, 0);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(CTeServidorTest, CancelaEExportaOXmlDoCTeAutorizado) {
    VersaoEnvio("4.00");
    const std::string chave = Chave(hostdb::kCTe400);
    const std::string pastaXml = Dir() + "/xml";
    std::filesystem::create_directories(pastaXml);
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe400});
        Input::Click(*f.btnEnvia);
        ASSERT_EQ(Coluna(hostdb::kCTe400, "SITUACAO"), "A");

        Marca(f, {hostdb::kCTe400});
        ui->ExpectMessage("Deseja realmente Cancelar esta(s) CTe(s)?", mrYes)
            .ExpectModal("F_eDocCancelamento", [&](TCustomForm& d) {
                auto& dialogo = dynamic_cast<TF_eDocCancelamento&>(d);
                dialogo.MemoJustificativaCancelamento->Text = "Frete lançado & em duplicidade";
                Input::Click(*dialogo.B_Sair);
            });
        Input::Click(*f.btnCancela);
        EXPECT_TRUE(NoLog(f, "Evento registrado e vinculado a CT-e")) << f.RichProgresso->Lines->Text();

        Marca(f, {hostdb::kCTe400});
        ui->ExpectMessage(TextosEdocJanela::kExportarXml, mrYes).ExpectFile(pastaXml);
        Input::Click(*f.btnExporta);
        EXPECT_TRUE(NoLog(f, TextosEdocJanela::kXmlGerado + pastaXml));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Coluna(hostdb::kCTe400, "SITUACAO"), "C");
    EXPECT_EQ(Coluna(hostdb::kCTe400, "NUMERO_PROTOCOLO_CANCELAMENTO"), "2" + chave.substr(0, 14));
    EXPECT_EQ(Coluna(hostdb::kCTe400, "JUSTIFICATIVA_CANCELAMENTO"), "Frete lançado & em duplicidade");
    EXPECT_EQ(Coluna(hostdb::kCTe400, "XML_CANCELAMENTO"),
              "<procEventoCTe><chCTe>" + chave + "</chCTe></procEventoCTe>\n");
    const auto cancela = Pedidos("/ManagerAPIWeb/cte/cancela");
    ASSERT_EQ(cancela.size(), 1u);
    EXPECT_EQ(cancela[0].fields.at("Justificativa"), "Frete lançado & em duplicidade");
    EXPECT_EQ(cancela[0].fields.at("ChaveNota"), chave);
    EXPECT_EQ(cancela[0].fields.count("em duplicidade"), 0u);
    std::ifstream arquivo(pastaXml + "/" + chave + ".xml");
    std::stringstream xml;
    xml << arquivo.rdbuf();
    EXPECT_EQ(xml.str(), "<cteProc versao=\"4.00\"><CTe Id=\"CTe" + chave + "\"/></cteProc>\n");
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/xml").back().fields.at("chavenota"), chave);
}

// A resolve the server refuses sets the CT-e back to typing; it is discarded on the server unless the
// server does not hold it.
TEST_F(CTeServidorTest, ResolveRecusadoDescartaEVoltaADigitacao) {
    struct Caso {
        std::string excecao;
        bool descarta;
    };
    for (const Caso& c :
         {Caso{"EspdManCTeErroResolve", true}, Caso{"EspdManCTeHandleNotFoundException", false}}) {
        SCOPED_TRACE(c.excecao);
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = 3");
        server->Replace("GET", "/ManagerAPIWeb/cte/consulta", {.body = ""});
        server->Replace("POST", "/ManagerAPIWeb/cte/resolve",
                        {.body = "EXCEPTION|" + c.excecao + "|Recusado"});
        server->Replace("POST", "/ManagerAPIWeb/cte/descarta", {.body = "OK"});
        const size_t antes = Pedidos("/ManagerAPIWeb/cte/descarta").size();
        NaViagem([&](TF_eDoc& f) {
            Marca(f, {3});
            Input::Click(*f.btnResolve);
            EXPECT_TRUE(NoLog(f, "Recusado"));
        });
        EXPECT_EQ(Coluna(3, "SITUACAO"), "D");
        EXPECT_EQ(Coluna(3, "FORMA_EMISSAO"), "1");
        const auto descartes = Pedidos("/ManagerAPIWeb/cte/descarta");
        EXPECT_EQ(descartes.size() - antes, c.descarta ? 1u : 0u);
        if (c.descarta) {
            EXPECT_EQ(descartes.back().fields.at("chaveNota"), Chave(3));
        }
    }
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The status reply's current mode picks the list entry whatever its case; the labels lose the bars.
TEST_F(CTeServidorTest, StatusDoServicoEscolheOModo) {
    struct Caso {
        std::string modo;
        int indice;
    };
    criarGerenciadorEdoc(1, 0);
    TF_eDoc& f = *F_eDoc;
    f.abaCTe().carregarModosCTe();
    for (const Caso& c :
         {Caso{"Normal", 0}, Caso{"NORMAL", 0}, Caso{"FSDA", 1}, Caso{"SVCRS", 2}, Caso{"SVCSP", 3}}) {
        SCOPED_TRACE(c.modo);
        f.comboModo->ItemIndex = c.indice == 0 ? 2 : 0;
        f.abaCTe().lerStatusServicoCTe(
            "AMBIENTE=2|Homologacao;MODOATUAL=" + c.modo +
            "\r\nSCAN=107|Servico em Operacao\r\nNORMAL=108|Paralisado;\r\n[Estatística]");
        EXPECT_EQ(f.comboModo->ItemIndex(), c.indice);
        EXPECT_EQ(f.GroupBoxMotivoContingencia->Visible(), c.indice == 1);
        EXPECT_EQ(f.lblAmbiente->Caption(), "2 Homologacao");
        EXPECT_EQ(f.lblScan->Caption(), "Servico em Operacao");
        EXPECT_EQ(f.lblSefaz->Caption(), "Paralisado");
    }
}

TEST_F(CTeServidorTest, ServicoParalisado) {
    struct Caso {
        std::string status;
        bool paralisado;
        std::string linha;
    };
    criarGerenciadorEdoc(1, 0);
    TF_eDoc& f = *F_eDoc;
    for (const Caso& c :
         {Caso{"108|Servico Paralisado Momentaneamente", true,
               TextosEdocServidor::kParalisadoMomentaneamente},
          Caso{"109|servico paralisado sem previsao", true, TextosEdocServidor::kParalisadoSemPrevisao},
          Caso{"108 109 PARALISADO", true, TextosEdocServidor::kParalisadoMomentaneamente},
          Caso{"107|Servico em Operacao", false, ""}, Caso{"PARALISADO", false, ""}}) {
        SCOPED_TRACE(c.status);
        f.RichProgresso->Lines->Clear();
        EXPECT_EQ(f.abaCTe().verificarParalisacaoSefaz(c.status), c.paralisado);
        EXPECT_EQ(rtl::Trim(f.RichProgresso->Lines->Text()), c.linha);
    }
}

// A key that is not 44 digits never reaches an address or a filter.
TEST_F(CTeServidorTest, ChaveInvalidaNaoChegaAoServidor) {
    criarGerenciadorEdoc(1, 0);
    TF_eDoc& f = *F_eDoc;
    f.ManagerAPI->codigoEmpresa = 1;
    f.ManagerAPI->carregarParametros(Variant());
    const size_t antes = server->Requests().size();
    TRetornoManager r;
    for (const std::string& chave :
         {std::string("3526&Filtro=lote=1"), std::string(43, '1'), std::string()}) {
        EXPECT_ANY_THROW(f.abaCTe().consultarCTe(chave, r, 1)) << chave;
        EXPECT_ANY_THROW(f.abaCTe().descartarCTe(chave)) << chave;
    }
    EXPECT_EQ(server->Requests().size(), antes);
}

// Every button of the CT-e tabs reaches a routine of the server window.
TEST_F(CTeServidorTest, CadaBotaoTemSuaRotinaNaAbaCTe) {
    criarGerenciadorEdoc(1, 0);
    for (OperacaoEdoc o :
         {OperacaoEdoc::Envia, OperacaoEdoc::Resolve, OperacaoEdoc::AtualizaStatus,
          OperacaoEdoc::ReenviaEmail, OperacaoEdoc::Imprime, OperacaoEdoc::Cancela, OperacaoEdoc::ExportaXml,
          OperacaoEdoc::Preview, OperacaoEdoc::Inutiliza, OperacaoEdoc::AlteraModo})
        EXPECT_TRUE(F_eDoc->despachoEdoc().possuiRotina(o, TipoDocumentoEdoc::CTe)) << static_cast<int>(o);
}

// Imprime asks the server to print each CT-e that has its official image (authorised, or issued in
// contingency) and names the others; Preview downloads those as PDFs from the server and shows the rest as
// the conference copy.
TEST_F(CTeServidorTest, DacteImpressoEVisualizadoPeloServidor) {
    SetComandosArquivo({{"true"}, {"true"}}); // the merged DACTE opens in no viewer
    Situacao(hostdb::kCTe400, "A");
    Situacao(hostdb::kCTe200, "D", 5);
    Situacao(hostdb::kCTe300, "D");
    const std::string numero300 = Coluna(hostdb::kCTe300, "NUMERO");
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe200, hostdb::kCTe300, hostdb::kCTe400});
        namespace T = TextosImpressao;
        ui->ExpectMessage(std::string(T::kNaoImpressos) + numero300 + T::kNaoImpressosFim + "\r" +
                          T::kOutrosImpressos);
        Input::Click(*f.btnImprime);
        EXPECT_TRUE(f.btnImprime->Enabled());

        Marca(f, {hostdb::kCTe200, hostdb::kCTe300, hostdb::kCTe400});
        ui->ExpectModal("TF_Preview", [&](TCustomForm& p) {
            EXPECT_EQ(f.abaCTe().dacteConferencia()->DacteConferencia->DataSet->RecordCount(), 1);
            EXPECT_EQ(Value("SELECT NUMERO FROM DURNA.CLAUSULA_IN WHERE CHAVE = 5").AsInteger(0),
                      hostdb::kCTe300);
            p.ModalResult = mrOk;
        });
        Input::Click(*f.btnPreview);
        EXPECT_FALSE(NoLog(f, "inválid")) << f.RichProgresso->Lines->Text();
    });
    SetComandosArquivo({});
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    std::vector<std::string> impressas, pdfs;
    for (const auto& p : Pedidos("/ManagerAPIWeb/cte/imprime")) {
        if (p.fields.count("url")) {
            pdfs.push_back(p.fields.at("ChaveNota"));
            EXPECT_EQ(p.query, "ChaveNota=" + p.fields.at("ChaveNota") + "&url=1");
        } else {
            impressas.push_back(p.fields.at("ChaveNota"));
            EXPECT_EQ(p.query, "ChaveNota=" + p.fields.at("ChaveNota") +
                                   "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
        }
    }
    const std::vector<std::string> esperadas{Chave(hostdb::kCTe200), Chave(hostdb::kCTe400)};
    EXPECT_EQ(impressas, esperadas);
    EXPECT_EQ(pdfs, esperadas);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/pdf/" + Chave(hostdb::kCTe400) + ".pdf").size(), 1u);
}

// Reenvia Email sends one request per billing address of the party that takes the service, the lines
// encoded as one text; a taker without an address gets the red line and no request.
TEST_F(CTeServidorTest, EmailAoTomadorPorEndereco) {
    Situacao(hostdb::kCTe400, "A");
    Situacao(hostdb::kCTe300, "C");
    const std::string tomador =
        "SELECT CASE TOMADOR WHEN 0 THEN ID_ENTIDADE_REMETENTE WHEN 1 THEN ID_ENTIDADE_EXPEDIDOR"
        " WHEN 2 THEN ID_ENTIDADE_RECEBEDOR WHEN 3 THEN ID_ENTIDADE_DESTINATARIO ELSE ID_ENTIDADE_TOMADOR END"
        " FROM DURNA_FIS.CTE WHERE ID_CTE = :I";
    const Variant entidade400 = Value(tomador, {{"I", hostdb::kCTe400}});
    ASSERT_NE(entidade400.AsInteger(0), Value(tomador, {{"I", hostdb::kCTe300}}).AsInteger(0));
    Db().Execute("DELETE FROM DURNA_VEN.ENTIDADE_EMAIL");
    for (const char* email : {"a@tomador.com.br", "b@tomador.com.br", "a@tomador.com.br"})
        Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (:E, 'FA', :M)",
                     {{"E", entidade400}, {"M", email}});
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe300, hostdb::kCTe400});
        ui->ExpectMessage(TextosCancelamentoCTe::kReenviar, mrYes);
        Input::Click(*f.btnReenvia);
        EXPECT_TRUE(NoLog(f, "Não existe email cadastrado para destinatário: "))
            << f.RichProgresso->Lines->Text();
        EXPECT_TRUE(NoLog(f, "E-mail enviado! CTe: " + Coluna(hostdb::kCTe400, "NUMERO")));
        EXPECT_TRUE(f.btnReenvia->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto emails = Pedidos("/ManagerAPIWeb/cte/email");
    ASSERT_EQ(emails.size(), 2u);
    const std::string texto = standin::DecodeForm(emails[0].body);
    EXPECT_EQ(texto, "EmailDestinatario=a@tomador.com.br\r\nChaveNota=" + Chave(hostdb::kCTe400) +
                         "\r\nEmailCCo=\r\nEmailCC=\r\nAssunto=" + TextosCancelamentoCTe::kAssunto +
                         Coluna(hostdb::kCTe400, "NUMERO") + "\r\nTexto=" + TextosCancelamentoCTe::kCorpo +
                         "\r\nAnexaPDF=1\r\n");
    EXPECT_EQ(emails[0].body.find('='), std::string::npos);
}

// "Documentos" on the trip tab: the ticked CT-e under key 16 and the documents dialog over them.
TEST_F(CTeServidorTest, DocumentosAbreAJanelaDosDocumentosDoCTeMarcado) {
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {});
        Clica(f, hostdb::kCTe200);
        ui->ExpectModal("TF_eDocImpressaoDocumentos", [&](TCustomForm& janela) {
            EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 16").AsInteger(0), 1);
            EXPECT_EQ(Value("SELECT MAX(NUMERO) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 16").AsInteger(0),
                      hostdb::kCTe200);
            janela.ModalResult = mrCancel;
        });
        Input::Click(*f.btnDocumentos);
        EXPECT_TRUE(f.btnDocumentos->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// A tick in the trip grid writes the ticked CT-e under key 1 and sets the action row by the last of them:
// a CT-e of the system every button, one typed by hand only print and preview, none nothing; one issued
// outside the system may be cancelled.
TEST_F(CTeServidorTest, MarcarNaGradeHabilitaOsBotoesPeloTipo) {
    Situacao(hostdb::kCTe300, "D", 1, 2);
    Situacao(hostdb::kCTe400, "A", 1, 3);
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {});
        Clica(f, hostdb::kCTe200);
        EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 1").AsInteger(0), 1);
        EXPECT_TRUE(f.btnEnvia->Enabled());
        EXPECT_TRUE(f.btnDocumentos->Enabled());

        Clica(f, hostdb::kCTe300); // typed by hand, the last by number
        EXPECT_FALSE(f.btnEnvia->Enabled());
        EXPECT_FALSE(f.btnCancela->Enabled());
        EXPECT_FALSE(f.btnDocumentos->Enabled());
        EXPECT_TRUE(f.btnImprime->Enabled());
        EXPECT_TRUE(f.btnPreview->Enabled());
        EXPECT_FALSE(f.btnTermoCompromisso->Visible());

        Clica(f, hostdb::kCTe400); // issued outside the system
        EXPECT_TRUE(f.btnCancela->Enabled());

        for (int id : {hostdb::kCTe200, hostdb::kCTe300, hostdb::kCTe400})
            Clica(f, id);
        EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 1").AsInteger(0), 0);
        EXPECT_FALSE(f.btnImprime->Enabled());
        EXPECT_FALSE(f.btnCancela->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The certificate's expiry comes from the server's mode path of each kind, the company's group and CNPJ
// encoded; the label counts the days left within the notice period.
TEST_F(CTeServidorTest, VencimentoDoCertificadoPeloServidor) {
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET QTD_DIAS_NOTIFICACAO = 50, EDOC_GRUPO = 'G 1&x'"
                 " WHERE CODIGO_EMPRESA = 1");
    server->Unscript("GET", "/ManagerAPIWeb/nfe/modo"); // the book answers every kind
    criarGerenciadorEdoc(1, 0);
    TF_eDoc& f = *F_eDoc;
    f.ManagerAPI->codigoEmpresa = 1;
    f.ManagerAPI->carregarParametros(Variant());
    auto daqui = [&](int dias) {
        return Value("SELECT TO_CHAR(SYSDATE + :D, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", {{"D", dias}})
            .AsString();
    };
    struct Caso {
        std::string tipo, resposta, rotulo;
    };
    for (const Caso& c :
         {Caso{"cte", daqui(10), "Faltam 10 Dia(s) para vencer o Certificado Digital!"},
          Caso{"mdfe", daqui(60), ""}, Caso{"nfe", daqui(0), "O Certificado Digital Vence Hoje!"},
          Caso{"nfse", daqui(-3), "O Certificado Digital expirou!"},
          Caso{"cte", "", TextosEdocJanela::kCertificadoNaoEncontrado}}) {
        SCOPED_TRACE(c.tipo + " " + c.resposta);
        server->SetCertificateExpiry(c.resposta);
        f.VerificaVencimentoCertificado(c.tipo);
        EXPECT_EQ(f.lblInfoCertificado->Caption(), c.rotulo);
        // The expiry as the reply gives it, its time of day kept.
        if (!c.resposta.empty())
            EXPECT_EQ(f.lblInfoDataCertificado->Caption(), c.resposta);
        const standin::Request pedido = Pedidos("/ManagerAPIWeb/" + c.tipo + "/modo").back();
        const std::string cnpj = pedido.fields.at("CNPJ");
        EXPECT_EQ(pedido.fields.at("Grupo"), "G 1&x");
        EXPECT_EQ(pedido.query.rfind("GETVENCIMENTOCERTIFICADO&", 0), 0u) << pedido.query;
        EXPECT_EQ(pedido.fields.count("nomecidade"), c.tipo == "nfse" ? 1u : 0u);
        EXPECT_EQ(cnpj.size(), 14u);
    }
}

// FS-DA is allowed by the company's sales parameters, an empty flag counting as allowed; a company without
// them is an error for the server manager.
TEST_F(CTeServidorTest, PermissaoDoFSDAPelosParametrosComerciais) {
    criarGerenciadorEdoc(1, 0);
    TF_eDoc& f = *F_eDoc;
    struct Caso {
        Variant permite;
        bool permitido;
    } casos[] = {{Variant(), true}, {Variant(1), true}, {Variant(0), false}};
    for (const Caso& c : casos) {
        Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = :P WHERE CODIGO_EMPRESA = 1",
                     {{"P", c.permite}});
        EXPECT_EQ(f.permiteContingenciaFSDA(1), c.permitido) << c.permite.AsString();
    }
    ASSERT_TRUE(Value("SELECT COUNT(*) FROM DURNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 977").AsInteger() ==
                0);
    EXPECT_THROW(f.permiteContingenciaFSDA(977), db::EDatabaseError);
}

// What a reader of a printout sees, one text a line.
std::string TextosImpressos(const report::TPreparedReport& r) {
    std::string s;
    for (const report::TReportPage& p : r.Pages)
        for (const std::string& t : p.Texts())
            s += t + "\n";
    return s;
}

// The demo's letter and fuelling orders of the server manager, printed from "Documentos" of the trip tab.
class CartaFreteServidorTest : public CTeServidorTest {
protected:
    void SetUp() override {
        CTeServidorTest::SetUp();
        hostdb::FillDemoCartaFreteServidor(Db());
        Situacao(hostdb::kCTe200, "A");
        report::SetPrintHandler([this](const report::TPreparedReport& r, const report::TPrintTarget& alvo) {
            impressos.push_back(r);
            previas.push_back(alvo.Preview);
        });
    }
    void TearDown() override {
        report::SetPrintHandler({});
        CTeServidorTest::TearDown();
    }
    // "Documentos" with the letter and the fuelling orders ticked, printed (or previewed).
    void Documentos(TF_eDoc& f, bool imprimir) {
        ui->ExpectModal("TF_eDocImpressaoDocumentos", [imprimir](TCustomForm& d) {
            auto& dialogo = dynamic_cast<TF_eDocImpressaoDocumentos&>(d);
            dialogo.chkContrato->Checked = false;
            dialogo.chkDeclaracao->Checked = false;
            dialogo.chkCartaFrete->Checked = true;
            dialogo.chkAbastecimento->Checked = true;
            Input::Click(imprimir ? *dialogo.B_Imprime : *dialogo.B_Visualiza);
            dialogo.ModalResult = mrOk;
        });
        ui->ExpectMessage(TextosModeloDocumento::kConcluido);
        Input::Click(*f.btnDocumentos);
    }
    int Emissoes() {
        return static_cast<int>(Value("SELECT COUNT(*) FROM DURNA_FIS.CTE_CARTA_FRETE_EMISSAO").AsInteger());
    }
    std::vector<report::TPreparedReport> impressos;
    std::vector<bool> previas;
};

// The first print is the issue: logged, the letter's notices without CIOT, and its incoming note made; the
// same letter again, by a user without the second-copy right, comes as a copy without value, unlogged. The
// three fuelling orders of the trip print on two pages, the dividing line under the first and the third.
TEST_F(CartaFreteServidorTest, DocumentosImprimeACartaESuaCopiaSemValor) {
    NaViagem([&](TF_eDoc& f) {
        Marca(f, {hostdb::kCTe200});
        Documentos(f, true);
        ASSERT_EQ(impressos.size(), 2u);
        EXPECT_EQ(previas, (std::vector<bool>{false, false}));
        auto m = MatchDump(TextosImpressos(impressos[0]),
                           std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/carta_frete_servidor.txt");
        EXPECT_TRUE(m.Ok) << m.Message;
        ASSERT_EQ(impressos[1].Pages.size(), 2u);
        m = MatchDump(TextosImpressos(impressos[1]),
                      std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/abastecimento_servidor.txt");
        EXPECT_TRUE(m.Ok) << m.Message;
        EXPECT_EQ(Emissoes(), 1);
        EXPECT_EQ(Value("SELECT VALOR_TOTAL FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = :S",
                        {{"S", hostdb::kDemoCartaFreteServidor}})
                      .AsFloat(),
                  1180);

        impressos.clear();
        Marca(f, {hostdb::kCTe200});
        Documentos(f, false);
        ASSERT_EQ(impressos.size(), 2u);
        const std::string copia = TextosImpressos(impressos[0]);
        EXPECT_NE(copia.find("Sem Valor"), std::string::npos);
        EXPECT_EQ(Emissoes(), 1);
        EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = :S",
                        {{"S", hostdb::kDemoCartaFreteServidor}})
                      .AsInteger(),
                  1);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// With the right, the question of a reprint decides: the draft box (ticked at first) keeps it a copy without
// value; cleared, the reprint is a new issue with its log row.
TEST_F(CartaFreteServidorTest, ReimpressaoComDireitoPeloModoRascunho) {
    Db().Execute("INSERT INTO DURNA_FIS.PARAMETROS_USUARIO_2VIA SELECT TRIM(USER) FROM DUAL");
    Db().Execute("INSERT INTO DURNA_FIS.CTE_CARTA_FRETE_EMISSAO VALUES (900, :S, 'OUTRO', SYSDATE)",
                 {{"S", hostdb::kDemoCartaFreteServidor}});
    NaViagem([&](TF_eDoc& f) {
        for (const bool rascunho : {true, false}) {
            SCOPED_TRACE(rascunho);
            impressos.clear();
            Marca(f, {hostdb::kCTe200});
            ui->ExpectModal("TF_ReimpressaoCartaFrete", [&](TCustomForm& d) {
                auto& pergunta = dynamic_cast<TF_ReimpressaoCartaFrete&>(d);
                EXPECT_EQ(pergunta.lblMensagem->Caption(), textoReimpressaoCartaFrete("11001"));
                EXPECT_TRUE(pergunta.chkModoRascunho->Checked());
                pergunta.chkModoRascunho->Checked = rascunho;
                Input::Click(*pergunta.btnSim);
            });
            f.abaCTe().imprimeCartaFrete(false);
            ASSERT_EQ(impressos.size(), 1u);
            EXPECT_EQ(TextosImpressos(impressos[0]).find("Sem Valor") != std::string::npos, rascunho);
            EXPECT_EQ(Emissoes(), rascunho ? 1 : 2);
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

} // namespace
