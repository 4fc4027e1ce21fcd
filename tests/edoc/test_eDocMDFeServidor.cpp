// The server manager's MDF-e tab against the stand-in: the tab as its caller opens it, the lot send read
// back by key with its audit rows, the status reply's parts, the resolve of a rejected and of an unknown
// manifest, the cancellation that stays authorised when refused, the closing, the driver events with their
// sequence, and the shared checks of the tab (active-manifest coupling, the selection restore).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "edoc/aux/U_eDocObservacao.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/cancel/VinculoMDFe.h"
#include "edoc/mdfe/TextosMDFe.h"
#include "edoc/mdfe/U_RetornoMDFe.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "hostdb/DemoMDFe.h"
#include "platform/rtl/PrivateFolder.h"
#include "tests/edoc/EdocJanelaFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class MDFeServidorTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
        hostdb::FillDemoMDFe(Db());
        Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_FECHAMENTO = 'F'");
        // The manifests' issuer names the company in the cookie as the server knows it: digits only.
        server->ExpectCookie(
            "ManagerAPIWeb=cnpj=" +
            Value("SELECT DURNA.SO_NUMERO(CGC) FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString() +
            "&grupo=g&usuario=u&senha=s;");
        auto ids = Db().Prepare("SELECT ID_MDFE FROM DURNA_FIS.MDFE ORDER BY ID_MDFE");
        while (ids->Step())
            id.push_back(static_cast<int>(ids->Value(0).AsInteger()));
    }
    std::string Coluna(int m, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", m}}).AsString();
    }
    std::string Chave(int m) { return Coluna(m, "CHAVE_ACESSO"); }
    // A manifest the server authorised earlier.
    void Autorizado(int m) {
        Db().Execute(
            "UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'A', NUMERO_PROTOCOLO = :P WHERE ID_MDFE = :I",
            {{"P", "9" + Chave(m).substr(0, 14)}, {"I", m}});
        server->SetMDFe(Chave(m), "AUTORIZADA", "Autorizado o uso do MDF-e");
    }
    void NoMDFe(const std::function<void(TF_eDoc&)>& work) {
        ui->ExpectModal("TF_eDoc", [&](TCustomForm& janela) {
            auto& f = dynamic_cast<TF_eDoc&>(janela);
            work(f);
            if (f.ModalResult == mrNone)
                Input::Click(*f.B_Sair);
        });
        gerenciarMDFeEmpresa(1);
    }
    static void Marca(TF_eDoc& f, std::initializer_list<int> ids) {
        for (f.Q_MDFe->First(); !f.Q_MDFe->Eof(); f.Q_MDFe->Next()) {
            f.Q_MDFe->Edit();
            f.Q_MDFe->FieldByName("SEL")->SetValue(0);
            f.Q_MDFe->Post();
        }
        for (int m : ids) {
            ASSERT_TRUE(f.Q_MDFe->Locate("ID_MDFE", Variant(m)));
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
    std::vector<standin::Request> Pedidos(const std::string& caminho) const {
        std::vector<standin::Request> r;
        for (const auto& p : server->Requests())
            if (p.path == caminho)
                r.push_back(p);
        return r;
    }
    // Cancels the ticked manifests with this justification through the dialog.
    void Cancela(TF_eDoc& f, const std::string& justificativa) {
        ui->ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?", mrYes);
        ui->ExpectModal("TF_eDocCancelamento", [&](TCustomForm& d) {
            auto& dialogo = dynamic_cast<TF_eDocCancelamento&>(d);
            dialogo.MemoJustificativaCancelamento->Lines->SetText(justificativa);
            f.respostaCancelamento.justificativa = justificativa;
            f.respostaCancelamento.cancelamento_nota = true;
            dialogo.ModalResult = mrOk;
        });
        Input::Click(*f.btnCancela);
    }
    std::vector<int> id;
};

// The caller's manifests on the MDF-e tab alone, with the server's action row and modes.
TEST_F(MDFeServidorTest, OCallerAbreAAbaDoMDFe) {
    NoMDFe([&](TF_eDoc& f) {
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetMDFe);
        EXPECT_FALSE(f.TabSheetCTe->TabVisible());
        EXPECT_TRUE(f.abaMDFeAtiva());
        EXPECT_EQ(f.Q_MDFe->RecordCount(), 2);
        EXPECT_TRUE(f.btnEncerra->Visible());
        EXPECT_TRUE(f.btnPreview->Visible());
        EXPECT_FALSE(f.btnInserirCondutor->Visible());
        EXPECT_FALSE(f.btnInutiliza->Visible());
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DAMDFE");
        // The label at 350, Preview under it, Imprime 5 pixels right of it, clear of the manager's panel.
        EXPECT_EQ(f.LblDanfeDacte->Left(), 350);
        EXPECT_EQ(f.btnPreview->Left(), 350);
        EXPECT_EQ(f.btnImprime->Left(), 350 + f.btnPreview->Width() + 5);
        EXPECT_LE(f.btnImprime->Left() + f.btnImprime->Width(), f.pnlGerenciador->Left());
        ASSERT_EQ(f.comboModo->Items->Count(), 2);
        EXPECT_EQ(f.comboModo->Items->Get(1), "Contingência");
        Input::Click(*f.btnAtualizaStatus);
        EXPECT_EQ(f.lblAmbiente->Caption(), "2 Homologação");
        EXPECT_EQ(f.lblSefaz->Caption(), "Serviço em operação");
        EXPECT_EQ(f.comboModo->ItemIndex(), 0);
        EXPECT_TRUE(f.TimerAtualizaStatus->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Opening on the MDF-e tab takes the mode from the MDF-e server's configuration, not from the NF-e one:
// "FSDA" or "FS" is entry 1 with the reason group, "NORMAL" entry 0 without it.
TEST_F(MDFeServidorTest, AoAbrirLeOModoDoServidorDoMDFe) {
    struct Caso {
        const char* modoMDFe;
        const char* modoNFe;
        int entrada;
        bool motivo;
    } casos[] = {
        {"FSDA", "NORMAL", 1, true},
        {"FS", "NORMAL", 1, true},
        {"NORMAL", "FSDA", 0, false},
    };
    for (const Caso& c : casos) {
        server->SetMode(c.modoNFe);
        // The certificate's expiry is asked first on the same path.
        server->Script("GET", "/ManagerAPIWeb/mdfe/modo", {.body = "31/12/2099 23:59:59"});
        server->Script(
            "GET", "/ManagerAPIWeb/mdfe/modo",
            {.body = std::string("Ambiente=2\r\nModoOperacao=") + c.modoMDFe + "\r\nNumeroAutomatico=0"});
        NoMDFe([&](TF_eDoc& f) {
            EXPECT_EQ(f.comboModo->ItemIndex(), c.entrada) << c.modoMDFe;
            EXPECT_EQ(f.GroupBoxMotivoContingencia->Visible(), c.motivo) << c.modoMDFe;
        });
        server->Unscript("GET", "/ManagerAPIWeb/mdfe/modo");
    }
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    auto configuracoes = [&](const std::string& caminho) {
        const auto pedidos = Pedidos(caminho);
        return std::count_if(pedidos.begin(), pedidos.end(),
                             [](const auto& p) { return p.query == "getconfig"; });
    };
    EXPECT_EQ(configuracoes("/ManagerAPIWeb/mdfe/modo"), 3);
    EXPECT_EQ(configuracoes("/ManagerAPIWeb/nfe/modo"), 0);
}

TEST(MDFeStatusServico, PartesDaResposta) {
    struct Caso {
        const char* resposta;
        const char* ambiente;
        const char* modo;
        const char* servico;
    } casos[] = {
        {"AMBIENTE=2|Homologação;MODOATUAL=Normal\r\nNORMAL=107|Serviço em operação[Estatística]x",
         "2 Homologação", "Normal", "Serviço em operação"},
        {"AMBIENTE=1|Produção;\r\nMODOATUAL=Contingencia\r\nNORMAL=108|Serviço paralisado;[Estatística]",
         "1 Produção", "Contingencia", "Serviço paralisado"},
        {"", "", "", ""},
    };
    for (const Caso& c : casos) {
        const TStatusServicoMDFe s = partesStatusServicoMDFe(c.resposta);
        EXPECT_EQ(s.ambiente, c.ambiente) << c.resposta;
        EXPECT_EQ(s.modo, c.modo) << c.resposta;
        EXPECT_EQ(s.servico, c.servico) << c.resposta;
    }
}

// Envia sends the ticked manifests as one lot, reads each back by its key, records the protocol and the
// XML, and leaves one audit row for the reply and one for the consults.
TEST_F(MDFeServidorTest, EnviaOLoteEGravaCadaManifesto) {
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[0], id[1]});
        Input::Click(*f.btnEnvia);
        EXPECT_TRUE(NoLog(f, "adicionado ao lote.")) << f.RichProgresso->Lines->Text();
        EXPECT_TRUE(NoLog(f, "Resultado: 100  Autorizado o uso do MDF-e")) << f.RichProgresso->Lines->Text();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    for (int m : id) {
        EXPECT_EQ(Coluna(m, "SITUACAO_MDFE"), "A") << m;
        EXPECT_EQ(Coluna(m, "NUMERO_PROTOCOLO"), "9" + Chave(m).substr(0, 14));
        EXPECT_EQ(Coluna(m, "FORMA_EMISSAO"), "1");
        EXPECT_EQ(Coluna(m, "ARQUIVO_MDFE"),
                  "<mdfeProc versao=\"3.00\"><MDFe Id=\"MDFe" + Chave(m) + "\"/></mdfeProc>\r\n");
    }
    const auto envios = Pedidos("/ManagerAPIWeb/mdfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    const std::string lote = envios[0].fields.at("arquivo");
    EXPECT_EQ(lote.rfind("Formato=tx2\r\nincluirenviMDFe\r\nidLote=", 0), 0u) << lote;
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.LOG_DURNA WHERE FORM = 'F_eDoc' AND OBSERVACAO LIKE 'Retorno "
                    "MDFE - %'")
                  .AsInteger(),
              1);
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DURNA.LOG_DURNA WHERE OBSERVACAO LIKE 'Consulta MDFE - %'").AsInteger(),
        2);
}

// Resolve: a manifest the server rejected goes back to typing with form 1 and is discarded there; one the
// server does not know goes back to typing and is discarded too; one in processing is authorised.
TEST_F(MDFeServidorTest, ResolveRejeitadoDesconhecidoEProcessando) {
    Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'P', FORMA_EMISSAO = 2");
    server->SetMDFe(Chave(id[0]), "REJEITADA", "Rejeicao: Placa invalida");
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[0], id[1]});
        Input::Click(*f.btnResolve);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Coluna(id[0], "SITUACAO_MDFE"), "D");
    EXPECT_EQ(Coluna(id[0], "FORMA_EMISSAO"), "1");
    EXPECT_EQ(Coluna(id[1], "SITUACAO_MDFE"), "D");
    const auto descartes = Pedidos("/ManagerAPIWeb/mdfe/descarta");
    ASSERT_EQ(descartes.size(), 2u);
    EXPECT_EQ(descartes[0].fields.at("chaveNota"), Chave(id[0]));
    EXPECT_EQ(descartes[1].fields.at("chaveNota"), Chave(id[1]));
    ASSERT_EQ(Pedidos("/ManagerAPIWeb/mdfe/resolve").size(), 1u); // only the unknown one is resolved

    server->SetMDFe(Chave(id[1]), "RECEBIDA", "Lote em processamento");
    Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = :I", {{"I", id[1]}});
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[1]});
        Input::Click(*f.btnResolve);
    });
    EXPECT_EQ(Coluna(id[1], "SITUACAO_MDFE"), "A");
}

// A resolve request the server refuses sets the manifest back to typing; its discard is left out only when
// the refusal names "EspdManCTeHandleNotFoundException", any other refusal posts it.
TEST_F(MDFeServidorTest, ResolveRecusadoDescartaSalvoHandleDoCTe) {
    struct Caso {
        const char* excecao;
        bool descarta;
    } casos[] = {
        {"EspdManCTeHandleNotFoundException", false},
        {"EspdManMDFeHandleNotFoundException", true},
        {"EspdManMDFeResolveInvalido", true},
    };
    for (const Caso& c : casos) {
        Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = :I", {{"I", id[1]}});
        server->Script("POST", "/ManagerAPIWeb/mdfe/resolve",
                       {.body = std::string("EXCEPTION|") + c.excecao + "|Falha ao resolver"});
        const size_t antes = Pedidos("/ManagerAPIWeb/mdfe/descarta").size();
        NoMDFe([&](TF_eDoc& f) {
            Marca(f, {id[1]});
            Input::Click(*f.btnResolve);
            EXPECT_TRUE(NoLog(f, "Falha ao resolver")) << c.excecao;
        });
        server->Unscript("POST", "/ManagerAPIWeb/mdfe/resolve");
        EXPECT_EQ(Coluna(id[1], "SITUACAO_MDFE"), "D") << c.excecao;
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/descarta").size(), antes + (c.descarta ? 1 : 0)) << c.excecao;
    }
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Envia looks for a note not authorised, cancelled or in contingency in the load list of the manifest at
// the selection's current row: such a note stops the send; one among the manifest's own documents, or in
// the load list of another chosen manifest, does not.
TEST_F(MDFeServidorTest, NotaPendenteDoRomaneioDoManifestoCorrente) {
    Db().Execute("UPDATE DURNA_FIS.MDFE SET SEQUENCIAL_ROMANEIO = 8700 + ID_MDFE");
    for (int m : id) {
        Db().Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,"
                     " SEQUENCIAL_ROMANEIO) VALUES (8700 + :I, 8700 + :I, 1, 8700 + :I)",
                     {{"I", m}});
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)"
                     " VALUES (8700 + :I, 1, 8700 + :I)",
                     {{"I", m}});
    }
    Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO)"
                 " VALUES (8801, 1, 'P', 1)");
    const std::string corrente =
        "UPDATE DURNA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 8801 WHERE NOTA_SAIDA = 8700 + " +
        std::to_string(id[0]);
    const std::string outro =
        "UPDATE DURNA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 8801 WHERE NOTA_SAIDA = 8700 + " +
        std::to_string(id[1]);
    const std::string documento =
        "UPDATE DURNA_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = 8801 WHERE ID_MDFE_DOCUMENTO ="
        " (SELECT MIN(ID_MDFE_DOCUMENTO) FROM DURNA_FIS.MDFE_DOCUMENTO WHERE ID_MDFE = " +
        std::to_string(id[0]) + ")";
    struct Caso {
        const std::string& ondeEsta;
        bool recusa;
    } casos[] = {{corrente, true}, {documento, false}, {outro, false}};
    for (const Caso& c : casos) {
        Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = NULL");
        Db().Execute("UPDATE DURNA_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = NULL WHERE ID_NOTA_FISCAL = 8801");
        Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'D'");
        Db().Execute(c.ondeEsta);
        const size_t antes = Pedidos("/ManagerAPIWeb/mdfe/envia").size();
        NoMDFe([&](TF_eDoc& f) {
            Marca(f, {id[0], id[1]});
            if (c.recusa)
                ui->ExpectMessage("Atenção! Não foi possível transmitir MDFe: Documento " +
                                  Coluna(id[0], "NUMERO_MDFE") +
                                  "\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou "
                                  "Contingência.");
            Input::Click(*f.btnEnvia);
        });
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/envia").size(), antes + (c.recusa ? 0 : 1)) << c.ondeEsta;
        EXPECT_EQ(Coluna(id[0], "SITUACAO_MDFE"), c.recusa ? "D" : "A") << c.ondeEsta;
    }
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// A status query that fails leaves Atualiza disabled and the status timer off: only a successful read arms
// the timer that gives the button back.
TEST_F(MDFeServidorTest, StatusQueFalhaDeixaAtualizaDesabilitado) {
    server->Script("GET", "/ManagerAPIWeb/mdfe/status", {.status = 500, .body = "falhou"});
    NoMDFe([&](TF_eDoc& f) {
        f.TimerAtualizaStatus->Enabled = false;
        ASSERT_TRUE(f.btnAtualizaStatus->Enabled());
        Input::Click(*f.btnAtualizaStatus);
        EXPECT_FALSE(f.btnAtualizaStatus->Enabled());
        EXPECT_FALSE(f.TimerAtualizaStatus->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/status").size(), 1u);
}

// A cancellation the authority refuses leaves the manifest authorised, nothing in processing; an accepted
// one records its protocol and justification. The justification travels as one value.
TEST_F(MDFeServidorTest, CancelaSomenteCom135) {
    Autorizado(id[0]);
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[0]});
        Cancela(f, "curta");
        EXPECT_TRUE(NoLog(f, "Justificativa com menos de 15 caracteres")) << f.RichProgresso->Lines->Text();
    });
    EXPECT_EQ(Coluna(id[0], "SITUACAO_MDFE"), "A");
    const std::string justificativa = "Carga nao embarcada&Justificativa=x";
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[0]});
        Cancela(f, justificativa);
        EXPECT_TRUE(NoLog(f, "Evento registrado e vinculado a MDF-e"));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Coluna(id[0], "SITUACAO_MDFE"), "C");
    EXPECT_EQ(Coluna(id[0], "NUMERO_PROTOCOLO_CANCELAMENTO"), "2" + Chave(id[0]).substr(0, 14));
    EXPECT_EQ(Coluna(id[0], "JUSTIFICATIVA_CANCELAMENTO"), justificativa);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/cancela").back().fields.at("Justificativa"), justificativa);
}

// Encerra closes an authorised manifest and records the closing the consult tells; a typing one is refused.
TEST_F(MDFeServidorTest, EncerraOAutorizado) {
    Autorizado(id[0]);
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[0], id[1]});
        ui->ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?", mrYes);
        ui->ExpectMessage("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!", mrOk);
        Input::Click(*f.btnEncerra);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Coluna(id[0], "SITUACAO_MDFE"), "E");
    EXPECT_EQ(Coluna(id[0], "NUMERO_PROTOCOLO_ENCERRAMENTO"), "3" + Chave(id[0]).substr(0, 14));
    EXPECT_EQ(Coluna(id[1], "SITUACAO_MDFE"), "D");
    const auto pedidos = Pedidos("/ManagerAPIWeb/mdfe/encerra");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].fields.at("SequenciaEvento"), "1");
    EXPECT_EQ(pedidos[0].fields.at("NumProtocolo"), "9" + Chave(id[0]).substr(0, 14));
}

// A driver added to an authorised manifest: the event's sequence follows the drivers it holds, so a second
// inclusion is not a duplicate; the name travels as one value and the driver row is stored.
TEST_F(MDFeServidorTest, InsereCondutorComASequenciaSeguinte) {
    Autorizado(id[0]);
    Db().Execute("INSERT INTO DURNA.CONFIG_DURNA (ID_CONFIG_DURNA, CODIGO_FUNCAO_MOTORISTA) VALUES (1, 7)");
    const int64_t entidade =
        Value("SELECT MAX(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE WHERE TIPO_PESSOA = 'F'").AsInteger();
    Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, CODIGO, NOME, CODIGO_FUNCAO, ID_ENTIDADE)"
                 " VALUES (901, 55, 'Ana & Filhos', 7, :E)",
                 {{"E", entidade}});
    const int64_t antes =
        Value("SELECT COUNT(*) FROM DURNA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = :I", {{"I", id[0]}}).AsInteger();
    for (int vez = 0; vez < 2; ++vez)
        NoMDFe([&](TF_eDoc& f) {
            Marca(f, {id[0]});
            ui->ExpectModal("F_PesquisaGlobal5", [](TCustomForm&) {
                Input::Type(*F_PesquisaGlobal5->Word_Search, "Ana & Filhos");
                Input::Click(*F_PesquisaGlobal5->B_Localiza); // one driver matches: chosen at once
            });
            f.abaMDFe().btnInserirCondutorClick(nullptr);
            EXPECT_FALSE(NoLog(f, "Duplicidade")) << f.RichProgresso->Lines->Text();
        });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto pedidos = Pedidos("/ManagerAPIWeb/mdfe/inccond");
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].fields.at("NomeCondutor"), "Ana & Filhos");
    EXPECT_EQ(pedidos[0].fields.at("CPFCondutor"), "12345678909");
    EXPECT_EQ(pedidos[0].fields.at("SequenciaEvento"), "1");
    EXPECT_EQ(pedidos[1].fields.at("SequenciaEvento"), "2");
    EXPECT_EQ(server->DriversMDFe(Chave(id[0])).size(), 2u);
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DURNA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = :I", {{"I", id[0]}}).AsInteger(),
        antes + 2);
}

// The merged DAMDFE files of the private folder.
int PreviewsMDFe() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(rtl::PrivateTempFolder()))
        n += e.path().filename().string().rfind("MDFe", 0) == 0;
    return n;
}

// Preview through the server: each printable manifest's PDF is fetched from the address the server
// answers; a typing manifest of the normal form is named and the others still open merged, while one in
// contingency form is fetched.
TEST_F(MDFeServidorTest, PreviewBaixaOsImprimiveisEAbreJuntos) {
    Autorizado(id[0]);
    const std::string numero = Coluna(id[1], "NUMERO_MDFE");
    const int antes = PreviewsMDFe();
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[0], id[1]});
        ui->ExpectMessage(std::string(TextosMDFe::kPreviewInicio) + numero + TextosMDFe::kPreviewSituacao +
                          "\r" + TextosMDFe::kPreviewOutros);
        Input::Click(*f.btnPreview);
        EXPECT_TRUE(f.btnPreview->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    auto imprime = Pedidos("/ManagerAPIWeb/mdfe/imprime");
    ASSERT_EQ(imprime.size(), 1u);
    EXPECT_EQ(imprime[0].fields.at("ChaveNota"), Chave(id[0]));
    EXPECT_EQ(imprime[0].fields.at("Url"), "1");
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/pdf/" + Chave(id[0]) + ".pdf").size(), 1u);
    EXPECT_EQ(PreviewsMDFe(), antes + 1);

    // In contingency form the typing manifest is fetched too, and nothing is named.
    Db().Execute("UPDATE DURNA_FIS.MDFE SET FORMA_EMISSAO = 2 WHERE ID_MDFE = :I", {{"I", id[1]}});
    server->SetMDFe(Chave(id[1]), "REGISTRADA", "MDFe emitido em Contingência");
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[0], id[1]});
        Input::Click(*f.btnPreview);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/imprime").size(), 3u);
}

// None printable: the warning alone, nothing fetched; an unknown manifest's server error reaches the log
// and the buttons come back.
TEST_F(MDFeServidorTest, PreviewSemImprimiveisOuComErroDoServidor) {
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[1]});
        ui->ExpectMessage(std::string(TextosMDFe::kPreviewInicio) + Coluna(id[1], "NUMERO_MDFE") +
                          TextosMDFe::kPreviewSituacao);
        Input::Click(*f.btnPreview);
        Marca(f, {});
        ui->ExpectMessage(TextosMDFe::kNenhumSelecionado);
        Input::Click(*f.btnPreview);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/imprime").empty());
    Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = :I", {{"I", id[1]}});
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[1]});
        Input::Click(*f.btnPreview);
        EXPECT_TRUE(NoLog(f, "MDFe nao encontrado")) << f.RichProgresso->Lines->Text();
        EXPECT_TRUE(f.btnPreview->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// "Imprime": the authorised manifest is printed by the server on its printer, the one in typing named; a
// manifest the server does not know gives its error to the person, not a print.
TEST_F(MDFeServidorTest, ImprimePeloServidorOsImprimiveis) {
    Autorizado(id[0]);
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[0], id[1]});
        ui->ExpectMessage(std::string(TextosImpressao::kNaoImpressos) + Coluna(id[1], "NUMERO_MDFE") +
                          TextosImpressao::kNaoImpressosFim + "\r" + TextosImpressao::kOutrosImpressos);
        Input::Click(*f.btnImprime);
        EXPECT_TRUE(f.btnImprime->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    auto imprime = Pedidos("/ManagerAPIWeb/mdfe/imprime");
    ASSERT_EQ(imprime.size(), 1u);
    EXPECT_EQ(imprime[0].fields.at("ChaveNota"), Chave(id[0]));
    EXPECT_EQ(imprime[0].fields.at("ModoImpressao"), "Impressora");
    EXPECT_EQ(imprime[0].fields.at("quantidade"), "1");
    EXPECT_EQ(imprime[0].fields.at("Url"), "0");
    EXPECT_EQ(imprime[0].fields.at("Impressora"), "");

    Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'C' WHERE ID_MDFE = :I", {{"I", id[1]}});
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[1]});
        ui->ExpectMessage("MDFe nao encontrado");
        Input::Click(*f.btnImprime);
        EXPECT_TRUE(f.btnImprime->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// "Selecionar Todos" and "Desmarcar Todos" reload the list before ticking, "Inverter Seleção" works on the
// rows as they are.
TEST_F(MDFeServidorTest, SelecionarTodosReabreALista) {
    NoMDFe([&](TF_eDoc& f) {
        Marca(f, {id[1]});
        Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = 'E' WHERE ID_MDFE = :I", {{"I", id[0]}});
        Input::Click(*f.b_InverterSelecao);
        ASSERT_TRUE(f.Q_MDFe->Locate("ID_MDFE", Variant(id[0])));
        EXPECT_EQ(f.Q_MDFe->FieldByName("SEL")->AsInteger(), 1);
        EXPECT_EQ(f.Q_MDFe->FieldByName("SITUACAO_MDFE")->AsString(), "D");
        Input::Click(*f.b_DesmarcarTodos);
        ASSERT_TRUE(f.Q_MDFe->Locate("ID_MDFE", Variant(id[0])));
        EXPECT_EQ(f.Q_MDFe->FieldByName("SITUACAO_MDFE")->AsString(), "E");
        Input::Click(*f.b_SelecionarTodos);
        for (f.Q_MDFe->First(); !f.Q_MDFe->Eof(); f.Q_MDFe->Next())
            EXPECT_EQ(f.Q_MDFe->FieldByName("SEL")->AsInteger(), 1);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The observations of a manifest in typing: the editor shows its complementary information and writes it
// to that manifest only; a selection with one not in typing, or none, is refused.
TEST_F(MDFeServidorTest, ObservacaoDoMDFeEmDigitacao) {
    Db().Execute("UPDATE DURNA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = 'antiga'");
    Autorizado(id[0]);
    NoMDFe([&](TF_eDoc& f) {
        EXPECT_TRUE(f.btnObservacaoMDFe->Visible());
        Marca(f, {id[0], id[1]});
        ui->ExpectMessage(TextosEdocJanela::kObservacaoMDFeDigitacao);
        Input::Click(*f.btnObservacaoMDFe);
        Marca(f, {});
        ui->ExpectMessage(TextosEdocJanela::kObservacaoSemMDFe);
        Input::Click(*f.btnObservacaoMDFe);
        Marca(f, {id[1]});
        ui->ExpectModal("TF_eDocObservacao", [&](TCustomForm& form) {
            auto& o = dynamic_cast<TF_eDocObservacao&>(form);
            EXPECT_EQ(o.DBMemo1->Text(), "antiga");
            EXPECT_FALSE(o.DBMemo1->ReadOnly());
            o.DBMemo1->Text = "Carga frágil; não empilhar";
            Input::Click(*o.B_Grava);
        });
        Input::Click(*f.btnObservacaoMDFe);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Coluna(id[1], "INFORMACAO_COMPLEMENTAR"), "Carga frágil; não empilhar");
    EXPECT_EQ(Coluna(id[0], "INFORMACAO_COMPLEMENTAR"), "antiga");
}

// The manifest listed first, the newest, decides whether a note is held by an active manifest.
TEST_F(MDFeServidorTest, VinculadaMDFeAtivoPelaPrimeiraLinha) {
    const int64_t nota = 424242;
    for (int m : id)
        Db().Execute("INSERT INTO DURNA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO,"
                     " MUNICIPIO_DESCARREGAMENTO_ID, ID_NOTA_FISCAL)"
                     " SELECT NVL(MAX(ID_MDFE_DOCUMENTO), 0) + 1, :M, 3, 1, :N FROM DURNA_FIS.MDFE_DOCUMENTO",
                     {{"M", m}, {"N", nota}});
    ASSERT_LT(id[0], id[1]);
    const struct {
        const char* antigo;
        const char* novo;
        bool ativo;
    } casos[] = {{"C", "A", true}, {"A", "C", false}, {"A", "D", false}, {"C", "C", false}, {"D", "E", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antigo) + c.novo);
        Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = CASE WHEN ID_MDFE = :A THEN :SA ELSE :SN END",
                     {{"A", id[0]}, {"SA", c.antigo}, {"SN", c.novo}});
        std::string descricao;
        EXPECT_EQ(vinculadaMDFeAtivo(0, static_cast<double>(nota), &descricao), c.ativo);
        EXPECT_EQ(descricao.empty(), !c.ativo);
    }
    EXPECT_FALSE(vinculadaMDFeAtivo(0, 515151));
}

// Restoring the ticks leaves a transaction the caller opened as it was.
TEST_F(MDFeServidorTest, RestaurarSelecaoNaoDesfazTransacaoAlheia) {
    NoMDFe([&](TF_eDoc& f) {
        db::TDatabase& banco = *f.Q_MDFe->Database();
        banco.StartTransaction();
        NewQuery({"UPDATE DURNA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = 'mantida'"})->ExecSQL();
        f.abaMDFe().restaurarSelecaoMDFe(*f.abaMDFe().selecionarMDFe());
        EXPECT_TRUE(banco.InTransaction());
        banco.Commit();
    });
    EXPECT_EQ(Coluna(id[0], "INFORMACAO_COMPLEMENTAR"), "mantida");
}

} // namespace

namespace {

// Coming back to the MDF-e tab lays the row out for it (no preview, Imprime in its place) and asks the
// status; the mode change asks the server for contingency, which the next status then reads.
TEST_F(MDFeServidorTest, AbaDoMDFeEModoDeEmissao) {
    NoMDFe([&](TF_eDoc& f) {
        f.PageControl1Change(f.PageControl1);
        EXPECT_TRUE(f.btnEncerra->Visible());
        EXPECT_TRUE(f.btnExporta->Visible());
        EXPECT_FALSE(f.btnPreview->Visible());
        EXPECT_FALSE(f.btnInserirCondutor->Visible());
        EXPECT_EQ(f.LblDanfeDacte->Left(), 350);
        EXPECT_EQ(f.btnImprime->Left(), 350);
        EXPECT_EQ(f.lblSefaz->Caption(), "Serviço em operação");
        ui->ExpectMessage(TextosMDFe::kModoContingencia);
        f.alterarModoMDFe("CONTINGENCIA");
        EXPECT_TRUE(f.GroupBoxMotivoContingencia->Visible());
        f.btnAtualizaStatus->Enabled = true;
        f.consultarStatusServicoMDFe();
        EXPECT_EQ(f.comboModo->ItemIndex(), 1);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/modo").back().fields.at("Modo"), "CONTINGENCIA");
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/status").size(), 2u);
}

} // namespace

namespace {

// A cancelled manifest is e-mailed and exported through the server; a closed one is neither.
TEST_F(MDFeServidorTest, EmailEExportacaoDeCanceladoNaoDeEncerrado) {
    Db().Execute("UPDATE DURNA_FIS.MDFE SET SITUACAO_MDFE = CASE WHEN ID_MDFE = :C THEN 'C' ELSE 'E' END",
                 {{"C", id[0]}});
    server->SetMDFe(Chave(id[0]), "CANCELADA", "Cancelamento de MDF-e homologado");
    Db().Execute("UPDATE DURNA_FIS.MDFE_DOCUMENTO SET ID_ENTIDADE_DESTINATARIO = 555 WHERE ID_MDFE = :I",
                 {{"I", id[0]}});
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL)"
                 " VALUES (555, 'FA', 'fiscal@destino.com.br')");
    const std::string pasta = Dir() + "/exportados";
    std::filesystem::create_directories(pasta);
    const std::string numeroEncerrado = Coluna(id[1], "NUMERO_MDFE");
    NoMDFe([&](TF_eDoc& f) {
        ui->ExpectMessage(std::string(TextosMDFe::kEmailInicio) + numeroEncerrado +
                          TextosMDFe::kEmailSituacaoServidor);
        Input::Click(*f.btnReenvia);
        ui->ExpectMessage(std::string(TextosMDFe::kExportarInicio) + numeroEncerrado +
                          TextosMDFe::kExportarSituacao);
        Input::Click(*f.btnExporta);
        Marca(f, {id[0]});
        // Each re-send is asked first; No sends nothing.
        ui->ExpectMessage("Deseja reenviar o email da MDFe?", mrNo);
        Input::Click(*f.btnReenvia);
        EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/email").empty());
        ui->ExpectMessage("Deseja reenviar o email da MDFe?", mrYes);
        Input::Click(*f.btnReenvia);
        EXPECT_TRUE(NoLog(f, "! Destinatário :fiscal@destino.com.br")) << f.RichProgresso->Lines->Text();
        ui->ExpectMessage(TextosEdocJanela::kExportarXml, mrYes).ExpectFile(pasta);
        Input::Click(*f.btnExporta);
        EXPECT_TRUE(NoLog(f, TextosEdocJanela::kXmlGerado));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto emails = Pedidos("/ManagerAPIWeb/mdfe/email");
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_NE(emails[0].body.find("EmailDestinatario%3Dfiscal@destino.com.br"), std::string::npos)
        << emails[0].body;
    std::ifstream exportado(pasta + "/" + Chave(id[0]) + ".xml");
    std::string texto((std::istreambuf_iterator<char>(exportado)), std::istreambuf_iterator<char>());
    EXPECT_NE(texto.find("MDFe" + Chave(id[0])), std::string::npos);
}

} // namespace
