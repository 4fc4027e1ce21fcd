// The in-process manager's MDF-e tab against the fiscal fake: the tab as its caller opens it, a send that
// is authorised and one that is rejected then resolved, the send's refusals, closing then consult, the
// 135-only cancellation that leaves no manifest in processing, the preview's list and the coupling of a
// manifest to its documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "edoc/MonitoramentoEdoc.h"
#include "edoc/aux/U_eDocObservacao.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/cancel/VinculoMDFe.h"
#include "edoc/mdfe/MDFeSQL.h"
#include "edoc/mdfe/TextosMDFe.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/CommonHelpers.h"
#include "hostdb/DemoMDFe.h"
#include "platform/rtl/ScopeGuard.h"
#include "tests/edoc/EdocJanelaFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

fiscalfake::Resposta XmlMDFe(std::string xml) {
    return {std::move(xml), ""};
}

std::string EnvioMDFe(const std::string& chave, const std::string& cStat, const std::string& motivo) {
    return "<retMDFe versao=\"3.00\"><tpAmb>2</tpAmb><cStat>" + cStat + "</cStat><xMotivo>" + motivo +
           "</xMotivo><protMDFe versao=\"3.00\"><infProt><chMDFe>" + chave +
           "</chMDFe><dhRecbto>2026-01-20T09:15:00-03:00</dhRecbto><nProt>958260000012345</nProt><cStat>" +
           cStat + "</cStat></infProt></protMDFe></retMDFe>";
}

std::string ConsultaMDFe(const std::string& chave, const std::string& cStat, const std::string& motivo) {
    return "<retConsSitMDFe versao=\"3.00\"><tpAmb>2</tpAmb><cStat>" + cStat + "</cStat><xMotivo>" + motivo +
           "</xMotivo><protMDFe versao=\"3.00\"><infProt><chMDFe>" + chave +
           "</chMDFe><dhRecbto>2026-01-20T09:15:00-03:00</dhRecbto><nProt>958260000012345</nProt>"
           "</infProt></protMDFe></retConsSitMDFe>";
}

std::string EventoMDFe(const std::string& chave, const std::string& cStat, const std::string& motivo,
                       const std::string& protocolo) {
    return "<retEventoMDFe versao=\"3.00\"><infEvento><tpAmb>2</tpAmb><cStat>" + cStat + "</cStat><xMotivo>" +
           motivo + "</xMotivo><chMDFe>" + chave + "</chMDFe><nProt>" + protocolo +
           "</nProt><dhRegEvento>2026-01-21T18:00:00-03:00</dhRegEvento></infEvento></retEventoMDFe>";
}

class MDFeJanelaTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaNativo();
        hostdb::FillDemoMDFe(Db());
        Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_FECHAMENTO = 'F'");
    }
    std::string Coluna(int id, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", id}}).AsString();
    }
    std::string Chave(int id) { return Coluna(id, "CHAVE_ACESSO"); }
    void Situacao(int id, const std::string& s) {
        Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = :S, NUMERO_PROTOCOLO = '958260000000001'"
                     " WHERE ID_MDFE = :I",
                     {{"S", Variant(s)}, {"I", Variant(id)}});
    }
    // The window on the company's manifests as the caller opens it; `work` runs while it shows.
    void NoMDFe(const std::function<void(TF_eDoc_Nativo&)>& work) {
        ui->ExpectModal("TF_eDoc_Nativo", [&](TCustomForm& janela) {
            auto& f = dynamic_cast<TF_eDoc_Nativo&>(janela);
            f.spdMDFe->DiretorioXmlDestinatario = Dir() + "/xml";
            work(f);
            if (f.ModalResult == mrNone)
                Input::Click(*f.B_Sair);
        });
        gerenciarMDFeEmpresa(1);
    }
    static void Marca(TF_eDoc_Nativo& f, std::initializer_list<int> ids) {
        for (f.Q_MDFe->First(); !f.Q_MDFe->Eof(); f.Q_MDFe->Next()) {
            f.Q_MDFe->Edit();
            f.Q_MDFe->FieldByName("SEL")->SetValue(0);
            f.Q_MDFe->Post();
        }
        for (int id : ids) {
            ASSERT_TRUE(f.Q_MDFe->Locate("ID_MDFE", Variant(id)));
            f.Q_MDFe->Edit();
            f.Q_MDFe->FieldByName("SEL")->SetValue(1);
            f.Q_MDFe->Post();
        }
    }
    static bool NoLog(const TF_eDocBase& f, const std::string& parte) {
        for (int i = 0; i < f.RichProgresso->Lines->Count(); ++i)
            if (f.RichProgresso->Lines->Get(i).find(parte) != std::string::npos)
                return true;
        return false;
    }
    int Chamadas(const std::string& nome) const {
        int n = 0;
        for (const fiscalfake::Chamada& c : fake->Chamadas())
            n += c.nome == nome;
        return n;
    }
    const fiscalfake::Chamada& Chamada(const std::string& nome) const {
        for (const fiscalfake::Chamada& c : fake->Chamadas())
            if (c.nome == nome)
                return c;
        throw std::runtime_error("sem chamada " + nome);
    }
    // The send's component replies for one manifest.
    void RespondeEnvio(int id, const std::string& cStat, const std::string& motivo) {
        fake->Responde("ConverterTx2ParaXml", XmlMDFe("<MDFe/>"));
        fake->Responde("AssinarMDFe", XmlMDFe("<MDFe assinado=\"1\"/>"));
        fake->Responde("EnviarMDFeSincrono", XmlMDFe(EnvioMDFe(Chave(id), cStat, motivo)));
    }
};

// The caller's manifests, ticked, on the MDF-e tab alone with its own modes and action row.
TEST_F(MDFeJanelaTest, OCallerAbreAAbaDoMDFe) {
    NoMDFe([&](TF_eDoc_Nativo& f) {
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetMDFe);
        EXPECT_FALSE(f.TabSheetCTe->TabVisible());
        EXPECT_TRUE(f.abaMDFeAtiva());
        EXPECT_EQ(f.Q_MDFe->RecordCount(), 2);
        EXPECT_EQ(f.Q_MDFe->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Digitação");
        EXPECT_EQ(f.Q_MDFe->FieldByName("MODO")->AsString(), "Normal");
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DAMDFE");
        EXPECT_TRUE(f.btnEncerra->Visible());
        EXPECT_FALSE(f.btnInutiliza->Visible());
        ASSERT_EQ(f.comboModo->Items->Count(), 2);
        EXPECT_EQ(f.comboModo->Items->Get(1), "Contingência");
        EXPECT_EQ(f.abaMDFe().selecionarMDFe()->RecordCount(), 2);
        EXPECT_EQ(f.abaMDFe().formaEmissaoSelecionadaMDFe().codigo, 1);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// One manifest authorised with its XML kept; the other rejected stays in processing, and Resolve, with the
// authority not knowing it, puts it back to typing in the normal form.
TEST_F(MDFeJanelaTest, EnviaAutorizadoERejeitadoResolvido) {
    std::filesystem::create_directories(Dir() + "/xml");
    std::ofstream(Dir() + "/xml/" + Chave(1) + "-mdfe.xml") << "<mdfeProc><MDFe/></mdfeProc>";
    RespondeEnvio(1, "100", "Autorizado o uso do MDF-e");
    RespondeEnvio(2, "611", "Rejeicao: Existe MDF-e nao encerrado");
    NoMDFe([&](TF_eDoc_Nativo& f) {
        Input::Click(*f.btnEnvia);
        EXPECT_EQ(Coluna(1, "SITUACAO_MDFE"), "A");
        EXPECT_EQ(Coluna(1, "NUMERO_PROTOCOLO"), "958260000012345");
        EXPECT_EQ(Coluna(1, "ARQUIVO_MDFE"), "<mdfeProc><MDFe/></mdfeProc>\n");
        EXPECT_EQ(Coluna(1, "USUARIO_TRANSMISSAO"), Value("SELECT TRIM(USER) FROM DUAL").AsString());
        EXPECT_NE(Coluna(1, "ARQUIVO_TX2"), "");
        EXPECT_EQ(Coluna(1, "CONTINGENCIA_DATA"), "");
        EXPECT_EQ(Coluna(2, "SITUACAO_MDFE"), "P");
        EXPECT_TRUE(NoLog(f, "MDFe 1 adicionado ao lote."));
        EXPECT_TRUE(NoLog(f, "MDFe: 000000001 : Resultado: 100  Autorizado o uso do MDF-e"));
        EXPECT_TRUE(NoLog(f, "Resultado: 611  Rejeicao"));
        EXPECT_EQ(Chamada("ConverterTx2ParaXml").argumentos.at(0).rfind("Formato=tx2", 0), 0u);
        EXPECT_EQ(Chamada("EnviarMDFeSincrono").argumentos.at(0), "<MDFe assinado=\"1\"/>");
        EXPECT_EQ(Chamadas("EnviarMDFeSincrono"), 2);

        fake->Responde("ConsultarMDFe", XmlMDFe(ConsultaMDFe(Chave(2), "217", "Rejeicao: MDF-e nao consta")));
        Marca(f, {2});
        Input::Click(*f.btnResolve);
        EXPECT_EQ(Chamada("ConsultarMDFe").argumentos.at(0), Chave(2));
        EXPECT_EQ(Coluna(2, "SITUACAO_MDFE"), "D");
        EXPECT_EQ(Coluna(2, "FORMA_EMISSAO"), "1");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Only the manifest the selection stands on (the first) has its notes checked: a pending note of the second
// stops nothing. The send ends with the manifests' states; no trip-monitoring send follows it.
TEST_F(MDFeJanelaTest, EnvioConfereOManifestoDaLinhaAtualESemMonitoramento) {
    Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO)"
                 " VALUES (8802, 1, 'P', 1)");
    Db().Execute("UPDATE DURNA_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = 8802 WHERE ID_MDFE_DOCUMENTO ="
                 " (SELECT MIN(ID_MDFE_DOCUMENTO) FROM DURNA_FIS.MDFE_DOCUMENTO WHERE ID_MDFE = 2)");
    Db().Execute("UPDATE DURNA_FIS.MDFE SET SEQUENCIAL_ROMANEIO = :R", {{"R", hostdb::kDemoRomaneioMDFe}});
    Db().Execute("INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) SELECT :R, 1 FROM DUAL"
                 " WHERE NOT EXISTS (SELECT 1 FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R)",
                 {{"R", hostdb::kDemoRomaneioMDFe}});
    Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'P' WHERE SEQUENCIAL_ROMANEIO = :R",
                 {{"R", hostdb::kDemoRomaneioMDFe}});
    int monitoramentos = 0;
    RegistraEnvioMonitoramento([&](vcl::TForm&, int, double) {
        ++monitoramentos;
        return TEnvioMonitoramentoResultado{true, "viagem"};
    });
    rtl::ScopeExit desfaz([] { RegistraEnvioMonitoramento({}); });
    RespondeEnvio(1, "100", "Autorizado o uso do MDF-e");
    RespondeEnvio(2, "100", "Autorizado o uso do MDF-e");
    NoMDFe([&](TF_eDoc_Nativo& f) {
        f.utilizaSistemaMonitoramento = true;
        Marca(f, {1, 2});
        Input::Click(*f.btnEnvia);
        EXPECT_EQ(Chamadas("EnviarMDFeSincrono"), 2);
        EXPECT_FALSE(NoLog(f, "Envio da Integração Concluída!"));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(monitoramentos, 0);
    EXPECT_EQ(Coluna(1, "SITUACAO_MDFE"), "A");
    EXPECT_EQ(Coluna(2, "SITUACAO_MDFE"), "A");
}

// The send's refusals change nothing: a note of the manifest not authorised, a manifest out of typing,
// contingency without a reason; in contingency the reason and date are stored, and Resolve only warns.
TEST_F(MDFeJanelaTest, RecusasDoEnvioEContingencia) {
    Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO)"
                 " VALUES (8801, 1, 'P', 1)");
    Db().Execute("UPDATE DURNA_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = 8801 WHERE ID_MDFE_DOCUMENTO ="
                 " (SELECT MIN(ID_MDFE_DOCUMENTO) FROM DURNA_FIS.MDFE_DOCUMENTO WHERE ID_MDFE = 1)");
    NoMDFe([&](TF_eDoc_Nativo& f) {
        Marca(f, {1});
        ui->ExpectMessage(std::string(TextosMDFe::kNotaPendente) + "1");
        Input::Click(*f.btnEnvia);
        EXPECT_EQ(Coluna(1, "SITUACAO_MDFE"), "D");

        Situacao(2, "A");
        Marca(f, {2});
        ui->ExpectMessage("Somente é permitido enviar MDFe em Digitação!");
        Input::Click(*f.btnEnvia);

        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'D', FORMA_EMISSAO = 2"
                     " WHERE ID_NOTA_FISCAL = 8801");
        f.comboModo->ItemIndex = 1;
        f.ComboBoxMotivoContingencia->Items->Clear();
        Marca(f, {1});
        ui->ExpectMessage(TextosEdocJanela::kInformeMotivo);
        Input::Click(*f.btnEnvia);
        EXPECT_EQ(Coluna(1, "SITUACAO_MDFE"), "D");
        EXPECT_EQ(Chamadas("EnviarMDFeSincrono"), 0);

        f.ComboBoxMotivoContingencia->Items->Add("Falha na comunicação com a SEFAZ");
        f.ComboBoxMotivoContingencia->ItemIndex = 0;
        RespondeEnvio(1, "100", "Autorizado o uso do MDF-e");
        Input::Click(*f.btnEnvia);
        EXPECT_EQ(Coluna(1, "FORMA_EMISSAO"), "2");
        EXPECT_EQ(Coluna(1, "CONTINGENCIA_JUSTIFICATIVA"), "Falha na comunicação com a SEFAZ");
        EXPECT_NE(Coluna(1, "CONTINGENCIA_DATA"), "");

        ui->ExpectMessage(TextosEdocJanela::kResolveNormal);
        Input::Click(*f.btnResolve);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Closing: the event, then the consult; "E" stores the closing protocol, a consult still authorised keeps
// "A" and still shows its line.
TEST_F(MDFeJanelaTest, EncerraEConsulta) {
    Situacao(1, "A");
    Situacao(2, "A");
    fake->Responde("EncerrarMDFe",
                   XmlMDFe(EventoMDFe(Chave(1), "135", "Evento registrado", "958260000077777")));
    fake->Responde("ConsultarMDFe",
                   XmlMDFe(ConsultaMDFe(Chave(1), "132", "Encerramento de MDF-e homologado")));
    fake->Responde("EncerrarMDFe",
                   XmlMDFe(EventoMDFe(Chave(2), "135", "Evento registrado", "958260000088888")));
    fake->Responde("ConsultarMDFe", XmlMDFe(ConsultaMDFe(Chave(2), "100", "Autorizado o uso do MDF-e")));
    NoMDFe([&](TF_eDoc_Nativo& f) {
        ui->ExpectMessage(TextosMDFe::kConfirmaEncerramento, mrYes);
        Input::Click(*f.btnEncerra);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Coluna(1, "SITUACAO_MDFE"), "E");
        EXPECT_EQ(Coluna(1, "NUMERO_PROTOCOLO_ENCERRAMENTO"), "958260000077777");
        EXPECT_NE(Coluna(1, "DATA_ENCERRAMENTO"), "");
        EXPECT_EQ(Coluna(2, "SITUACAO_MDFE"), "A");
        EXPECT_TRUE(NoLog(f, "MDFe: 000000002 : Resultado: 100  Autorizado"));
        const fiscalfake::Chamada& c = Chamada("EncerrarMDFe");
        EXPECT_EQ(c.argumentos.at(0), Chave(1));
        EXPECT_EQ(c.argumentos.at(1), "958260000000001");
        EXPECT_EQ(c.argumentos.at(3), "1");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Cancellation: 135 cancels; another status shows the authority's message and leaves the manifest
// authorised, not in processing; a closed one passes the selection and is refused by its situation.
TEST_F(MDFeJanelaTest, CancelaSomenteCom135) {
    Situacao(1, "A");
    Situacao(2, "E");
    auto cancela = [&](TF_eDoc_Nativo& f, std::initializer_list<int> ids, const char* aviso = nullptr) {
        Marca(f, ids);
        ui->ExpectMessage(TextosMDFe::kConfirmaCancelamento, mrYes)
            .ExpectModal("TF_eDocNFeCancelamento", [&](TCustomForm& d) {
                auto& dialogo = dynamic_cast<TF_eDocCancelamento&>(d);
                dialogo.MemoJustificativaCancelamento->Text = "Viagem desfeita & carga devolvida";
                Input::Click(*dialogo.B_Sair);
            });
        if (aviso)
            ui->ExpectMessage(aviso);
        Input::Click(*f.btnCancela);
    };
    NoMDFe([&](TF_eDoc_Nativo& f) {
        fake->Responde("CancelarMDFe",
                       XmlMDFe(EventoMDFe(Chave(1), "218", "Rejeicao: MDF-e ja encerrado", "")));
        cancela(f, {1});
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Coluna(1, "SITUACAO_MDFE"), "A");
        EXPECT_TRUE(NoLog(f, "Rejeicao: MDF-e ja encerrado"));

        fake->Responde("CancelarMDFe",
                       XmlMDFe(EventoMDFe(Chave(1), "135", "Evento registrado", "958260000099999")));
        cancela(f, {1});
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Coluna(1, "SITUACAO_MDFE"), "C");
        EXPECT_EQ(Coluna(1, "NUMERO_PROTOCOLO_CANCELAMENTO"), "958260000099999");
        EXPECT_EQ(Coluna(1, "JUSTIFICATIVA_CANCELAMENTO"), "Viagem desfeita & carga devolvida");
        EXPECT_EQ(Chamada("CancelarMDFe").argumentos.at(2), "Viagem desfeita & carga devolvida");

        cancela(f, {2}, TextosMDFe::kCancelarAutorizada);
        EXPECT_EQ(Coluna(2, "SITUACAO_MDFE"), "E");
        EXPECT_EQ(Chamadas("CancelarMDFe"), 2);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Preview of one authorised and one typing manifest of the normal form: only the first is exported, the
// other is listed, and nothing is opened.
TEST_F(MDFeJanelaTest, PreviewListaOsNaoImprimiveis) {
    Situacao(1, "A");
    Db().Execute("UPDATE DURNA_FIS.MDFE SET ARQUIVO_MDFE = '<mdfeProc/>' WHERE ID_MDFE = 1");
    NoMDFe([&](TF_eDoc_Nativo& f) {
        ui->ExpectMessage(std::string(TextosMDFe::kPreviewInicio) + "2" + TextosMDFe::kPreviewSituacao);
        Input::Click(*f.btnPreview);
        EXPECT_EQ(Chamadas("ExportarMDFe"), 1);
        EXPECT_EQ(Chamada("ExportarMDFe").argumentos.at(0), "<mdfeProc/>");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// "Imprime": a manifest is printed by the component when it is authorised, cancelled or closed, or was
// issued outside the normal form; the others are named. The XML and the window's printer go with each.
TEST_F(MDFeJanelaTest, ImprimeOsImprimiveisPeloComponente) {
    const std::string naoImpressos =
        std::string(TextosImpressao::kNaoImpressos) + "1, 2" + TextosImpressao::kNaoImpressosFim;
    struct Caso {
        const char* situacao1;
        int forma1;
        const char* situacao2;
        int impressos;
        std::string mensagem;
    } casos[] = {
        {"A", 1, "E", 2, TextosImpressao::kImpressos},
        {"C", 1, "D", 1,
         std::string(TextosImpressao::kNaoImpressos) + "2" + TextosImpressao::kNaoImpressosFim + "\r" +
             TextosImpressao::kOutrosImpressos},
        {"D", 2, "P", 1,
         std::string(TextosImpressao::kNaoImpressos) + "2" + TextosImpressao::kNaoImpressosFim + "\r" +
             TextosImpressao::kOutrosImpressos},
        {"D", 1, "G", 0, naoImpressos},
    };
    Db().Execute("UPDATE DURNA_FIS.MDFE SET ARQUIVO_MDFE = '<mdfeProc id=\"' || ID_MDFE || '\"/>'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao1) + "/" + c.situacao2);
        Situacao(1, c.situacao1);
        Situacao(2, c.situacao2);
        Db().Execute("UPDATE DURNA_FIS.MDFE SET FORMA_EMISSAO = :F WHERE ID_MDFE = 1", {{"F", c.forma1}});
        const int antes = Chamadas("ImprimirMDFe");
        NoMDFe([&](TF_eDoc_Nativo& f) {
            f.FNomeImpressora = "Laser Expedição";
            Marca(f, {1, 2});
            ui->ExpectMessage(c.mensagem);
            Input::Click(*f.btnImprime);
            EXPECT_TRUE(f.btnImprime->Enabled());
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Chamadas("ImprimirMDFe") - antes, c.impressos);
    }
    const fiscalfake::Chamada& primeira = Chamada("ImprimirMDFe");
    EXPECT_EQ(primeira.argumentos, (std::vector<std::string>{"<mdfeProc id=\"1\"/>", "", "Laser Expedição"}));
}

// Nothing ticked: the warning and nothing printed; with this build's own component its refusal reaches the
// person and the buttons come back.
TEST_F(MDFeJanelaTest, ImprimeSemSelecaoESemComponente) {
    NoMDFe([&](TF_eDoc_Nativo& f) {
        Marca(f, {});
        ui->ExpectMessage(TextosImpressao::kNenhumSelecionado);
        Input::Click(*f.btnImprime);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Chamadas("ImprimirMDFe"), 0);
    Situacao(1, "A");
    fake.reset();
    NoMDFe([&](TF_eDoc_Nativo& f) {
        Marca(f, {1});
        ui->ExpectMessage(std::string(fiscal::Textos::kIndisponivel) + "ImprimirMDFe");
        Input::Click(*f.btnImprime);
        EXPECT_TRUE(f.btnImprime->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The in-process manager offers "Inserir Condutor": the driver event goes to the company's document-manager
// server (its settings set up for the manifest's issuer) with the sequence after the stored drivers, and
// the driver row is kept. Without those settings the set-up failure is shown and nothing is sent.
TEST_F(MDFeJanelaTest, InsereCondutorPeloServidorDaEmpresa) {
    Situacao(1, "A");
    Db().Execute("INSERT INTO DURNA.CONFIG_DURNA (ID_CONFIG_DURNA, CODIGO_FUNCAO_MOTORISTA) VALUES (1, 7)");
    const int64_t entidade =
        Value("SELECT MAX(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE WHERE TIPO_PESSOA = 'F'").AsInteger();
    Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, CODIGO, NOME, CODIGO_FUNCAO, ID_ENTIDADE)"
                 " VALUES (901, 55, 'Ana Souza', 7, :E)",
                 {{"E", entidade}});
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_HOST = NULL WHERE CODIGO_EMPRESA = 1");
    NoMDFe([&](TF_eDoc_Nativo& f) {
        EXPECT_TRUE(f.btnInserirCondutor->Visible());
        Marca(f, {1});
        ui->ExpectMessage(std::string(TextosManager::kErroParametros) + "\r" + TextosManager::kHost);
        Input::Click(*f.btnInserirCondutor);
        EXPECT_TRUE(NoLog(f, TextosManager::kNaoConfigurado)) << f.RichProgresso->Lines->Text();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();

    server = std::make_unique<standin::ManagerStandIn>();
    server->EnableNFeBook("|");
    server->SetMDFe(Chave(1), "AUTORIZADA", "Autorizado o uso do MDF-e");
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :P, EDOC_GRUPO = 'g',"
                 " EDOC_USUARIO = 'u', EDOC_SENHA = 's', EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
                 {{"P", server->Port()}});
    const int64_t antes =
        Value("SELECT COUNT(*) FROM DURNA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 1").AsInteger();
    NoMDFe([&](TF_eDoc_Nativo& f) {
        Marca(f, {1});
        ui->ExpectModal("F_PesquisaGlobal5", [](TCustomForm&) {
            Input::Type(*F_PesquisaGlobal5->Word_Search, "Ana Souza");
            Input::Click(*F_PesquisaGlobal5->B_Localiza);
        });
        Input::Click(*f.btnInserirCondutor);
        EXPECT_FALSE(NoLog(f, "Rejeicao")) << f.RichProgresso->Lines->Text();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    std::vector<standin::Request> eventos;
    for (const auto& r : server->Requests())
        if (r.path == "/ManagerAPIWeb/mdfe/inccond")
            eventos.push_back(r);
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].fields.at("ChaveNota"), Chave(1));
    EXPECT_EQ(eventos[0].fields.at("NomeCondutor"), "Ana Souza");
    EXPECT_EQ(eventos[0].fields.at("SequenciaEvento"), std::to_string(std::max<int64_t>(antes, 1)));
    EXPECT_EQ(server->DriversMDFe(Chave(1)).size(), 1u);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 1").AsInteger(),
              antes + 1);
    EXPECT_EQ(Coluna(1, "SITUACAO_MDFE"), "A");
}

// The observations of a typing manifest through the editor, as on the server manager.
TEST_F(MDFeJanelaTest, ObservacaoDoMDFe) {
    NoMDFe([&](TF_eDoc_Nativo& f) {
        Marca(f, {2});
        ui->ExpectModal("TF_eDocObservacao", [&](TCustomForm& form) {
            auto& o = dynamic_cast<TF_eDocObservacao&>(form);
            o.DBMemo1->Text = "Veículo com escolta";
            Input::Click(*o.B_Grava);
        });
        Input::Click(*f.btnObservacaoMDFe);
        Situacao(1, "A");
        Marca(f, {1});
        ui->ExpectMessage(TextosEdocJanela::kObservacaoMDFeDigitacao);
        Input::Click(*f.btnObservacaoMDFe);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Coluna(2, "INFORMACAO_COMPLEMENTAR"), "Veículo com escolta");
    EXPECT_NE(Coluna(1, "INFORMACAO_COMPLEMENTAR"), "Veículo com escolta");
}

// A note is held by an active manifest while it is neither typed nor cancelled.
TEST_F(MDFeJanelaTest, VinculadaMDFeAtivo) {
    Db().Execute("UPDATE DURNA_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = 8802 WHERE ID_MDFE = 1");
    std::string descricao;
    EXPECT_FALSE(vinculadaMDFeAtivo(0, 8802, &descricao));
    Situacao(1, "A");
    EXPECT_TRUE(vinculadaMDFeAtivo(0, 8802, &descricao));
    EXPECT_EQ(descricao, "Autorizada");
    EXPECT_FALSE(vinculadaMDFeAtivo(0, 9999));
}

} // namespace

namespace {

// The trip tab brings the MDF-e tab of the trip's manifests, unticked; a load list its own.
TEST_F(MDFeJanelaTest, ViagemERomaneioTrazemAAbaDoMDFe) {
    Db().Execute("UPDATE DURNA_FIS.MDFE SET ID_CTE_VIAGEM = 77 WHERE ID_MDFE = 2");
    criarGerenciadorEdoc(1, 0);
    TF_eDoc_Nativo& f = *F_eDoc_Nativo;
    f.verificarMDFeViagemRomaneio(0, 77);
    EXPECT_TRUE(f.TabSheetMDFe->TabVisible());
    ASSERT_EQ(f.Q_MDFe->RecordCount(), 1);
    EXPECT_EQ(f.Q_MDFe->FieldByName("ID_MDFE")->AsInteger(), 2);
    EXPECT_EQ(f.Q_MDFe->FieldByName("SEL")->AsInteger(), 0);
    f.verificarMDFeViagemRomaneio(hostdb::kDemoRomaneioMDFe, 0);
    ASSERT_EQ(f.Q_MDFe->RecordCount(), 1);
    EXPECT_EQ(f.Q_MDFe->FieldByName("ID_MDFE")->AsInteger(), 1);
    f.Free();
}

} // namespace

namespace {

// E-mail and XML export refuse a selection with a manifest that is not authorised, naming it; an authorised
// one goes to its recipients with the company's mail settings and its XML into the chosen folder.
TEST_F(MDFeJanelaTest, EmailEExportacaoDeAutorizados) {
    Situacao(1, "A");
    Db().Execute("UPDATE DURNA_FIS.MDFE SET ARQUIVO_MDFE = '<mdfeProc versao=\"3.00\"/>' WHERE ID_MDFE = 1");
    // A recipient of a document that is neither CT-e nor note.
    Db().Execute("UPDATE DURNA_FIS.MDFE_DOCUMENTO SET ID_ENTIDADE_DESTINATARIO = 555 WHERE ID_MDFE = 1");
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL)"
                 " VALUES (555, 'FA', 'fiscal@emitente.com.br')");
    const std::string pasta = Dir() + "/exportados";
    std::filesystem::create_directories(pasta);
    NoMDFe([&](TF_eDoc_Nativo& f) {
        ui->ExpectMessage(std::string(TextosMDFe::kEmailInicio) + "2" + TextosMDFe::kEmailSituacao);
        Input::Click(*f.btnReenvia);
        ui->ExpectMessage(std::string(TextosMDFe::kExportarInicio) + "2" + TextosMDFe::kExportarSituacao);
        Input::Click(*f.btnExporta);
        EXPECT_EQ(Chamadas("EnviaEmailXMLMDFe"), 0);

        Marca(f, {1});
        // Each re-send is asked first; No sends nothing.
        ui->ExpectMessage("Deseja reenviar o email da MDFe?", mrNo);
        Input::Click(*f.btnReenvia);
        EXPECT_EQ(Chamadas("EnviaEmailXMLMDFe"), 0);
        ui->ExpectMessage("Deseja reenviar o email da MDFe?", mrYes);
        Input::Click(*f.btnReenvia);
        ASSERT_EQ(Chamadas("EnviaEmailXMLMDFe"), 1);
        EXPECT_EQ(Chamada("EnviaEmailXMLMDFe").argumentos.at(2), "fiscal@emitente.com.br");
        EXPECT_EQ(f.spdMDFe->EmailSettings.Assunto, TextosMDFe::kEmailAssunto);
        EXPECT_TRUE(NoLog(f, "! MDFe: 1 ! Destinatário :fiscal@emitente.com.br"));

        ui->ExpectMessage(TextosEdocJanela::kExportarXml, mrYes).ExpectFile(pasta);
        Input::Click(*f.btnExporta);
        EXPECT_TRUE(NoLog(f, TextosEdocJanela::kXmlGerado));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    std::ifstream exportado(pasta + "/" + Chave(1) + ".xml");
    std::string texto((std::istreambuf_iterator<char>(exportado)), std::istreambuf_iterator<char>());
    EXPECT_EQ(texto, "<mdfeProc versao=\"3.00\"/>");
}

} // namespace
