// What follows an invoicing on both managers: the Supplier Pay calls of the selected notes (which notes,
// in which order, what a refusal does), the carrier e-mail of their load lists and the trip monitoring.
#include <gtest/gtest.h>

#include <algorithm>

#include "edoc/MonitoramentoEdoc.h"
#include "edoc/window/C_eDoc.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Backend.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;

namespace {

class FaturamentoEdocTest : public EdocJanelaFixture {
protected:
    // Load list 60 of `notas` notes from 731, customer 902 analysed by Supplier Pay, each order with its
    // transaction; carrier 77 e-mails its notes to two addresses.
    void Romaneio(int notas) {
        AdicionaRomaneio(60, 731, notas);
        Db().ExecuteScript(R"(
INSERT INTO DURNA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO, SUPPLIER_ENVIO_NFE_FSDA)
  VALUES (1, 'Supplier', 0);
INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, FORMA_ANALISE_CREDITO, ID_TIPO_ANALISE_CREDITO)
  VALUES (902, 'Cliente Supplier', 2, 1);
UPDATE DURNA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 902, SEQUENCIAL_TRANSPORTADORA = 77;
UPDATE DURNA_VEN.PEDIDO SET SUPPLIER_CODIGO_TRANSACAO = 'T' || SEQUENCIAL_PEDIDO;
UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', PESO_BRUTO = 12.5, VALOR_TOTAL = 100;
UPDATE DURNA_VEN.ROMANEIO SET PLACA_VEICULO = 'ABC1D23' WHERE SEQUENCIAL_ROMANEIO = 60;
INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,
  ENVIAR_EMAIL_TRANSPORTADORA, ID_AUTO_TEXTO) VALUES (77, 'Rápidos do Sul', 877, 1, 77);
INSERT INTO DURNA_VEN.ENTIDADE_EMAIL VALUES (877, 'FA', 'a@rapidos.example');
INSERT INTO DURNA_VEN.ENTIDADE_EMAIL VALUES (877, 'FA', 'b@rapidos.example');
INSERT INTO DURNA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) VALUES (77, 5,
  'Carga <SEQUENCIAL_ROMANEIO> placa <placa_veiculo>',
  '<razao_social_transportadora>, notas de <Razao_Social_Empresa>:' || CHR(10) || '<lista_dados_notas>');
UPDATE DURNA_FIS.EMPRESA SET MAIL_FATURAMENTO_SAIDA = 'faturamento@empresa.example' WHERE CODIGO_EMPRESA = 1;
)");
    }
    // The two notes of load list 60 approved, and its carrier 77 monitored.
    void RomaneioMonitorado() {
        Romaneio(2);
        Db().Execute("UPDATE DURNA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1");
        Db().Execute(
            "UPDATE DURNA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 77 WHERE SEQUENCIAL_ROMANEIO = 60");
        Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
    }
    void NoRomaneio(const std::function<void(TF_eDocBase&)>& work) { AbreRomaneio(60, work); }
    // "<note> <operation>" per call the package recorded, in order.
    std::vector<std::string> Chamadas() {
        return Rows(Db(), "SELECT ID_NOTA_FISCAL || ' ' || OPERACAO FROM DURNA_VEN.SUPPLIER_PAY_CHAMADA"
                          " ORDER BY ID_SUPPLIER_PAY_CHAMADA");
    }
};

// Which notes are invoiced at Supplier Pay after a send: the authorised ones, and the FS-DA ones still
// waiting when the customer's credit type says so.
TEST_F(FaturamentoEdocTest, QuaisNotasVaoAoFaturamentoSupplierPay) {
    UsaServidor();
    Romaneio(1);
    const struct {
        const char* situacao;
        int forma, fsda;
        bool vai;
    } casos[] = {{"A", 1, 0, true},  {"P", 1, 1, false}, {"A", 5, 0, true},
                 {"P", 5, 0, false}, {"P", 5, 1, true},  {"A", 5, 1, true}};
    NoRomaneio([&](TF_eDocBase& f) {
        for (const auto& c : casos) {
            Db().Execute("DELETE FROM DURNA_VEN.SUPPLIER_PAY_CHAMADA");
            Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = :S, FORMA_EMISSAO = :F",
                         {{"S", std::string(c.situacao)}, {"F", c.forma}});
            Db().Execute("UPDATE DURNA_FIN.TIPO_ANALISE_CREDITO SET SUPPLIER_ENVIO_NFE_FSDA = :V",
                         {{"V", c.fsda}});
            f.selecionarNFe();
            f.faturamento().supplierPay().enviarFaturamentoSupplierPay();
            EXPECT_EQ(Chamadas().size(), c.vai ? 1u : 0u) << c.situacao << c.forma << c.fsda;
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// A lapsed pre-authorisation stops the send before the lot; a refused invoicing puts its note back to
// processing and the next note goes on; a cancelled note's invoicing is cancelled once.
TEST_F(FaturamentoEdocTest, RecusasDoSupplierPay) {
    UsaServidor();
    Romaneio(2);
    NoRomaneio([&](TF_eDocBase& f) {
        f.selecionarNFe();
        Db().Execute("UPDATE DURNA_VEN.PEDIDO SET SUPPLIER_VALIDADE_AUTORIZACAO = DATE '2000-01-01'"
                     " WHERE SEQUENCIAL_PEDIDO = 731");
        EXPECT_THROW(f.faturamento().supplierPay().validarPreAutorizacoesSupplierPay(), std::exception);
        EXPECT_TRUE(Chamadas().empty()); // the first note stopped it

        Db().Execute(
            "UPDATE DURNA_VEN.PEDIDO SET SUPPLIER_CODIGO_TRANSACAO = NULL WHERE SEQUENCIAL_PEDIDO = 731");
        f.faturamento().supplierPay().enviarFaturamentoSupplierPay();
        EXPECT_EQ(Situacao(731), "P");
        EXPECT_EQ(Chamadas(), std::vector<std::string>{"732 ENVIARFATURAMENTO"});
        const auto faturamento = Log(f);
        EXPECT_NE(std::find(faturamento.begin(), faturamento.end(), "Supplier Pay - Faturamento OK"),
                  faturamento.end());

        Db().Execute(
            "UPDATE DURNA_NFE.NOTA_FISCAL SET DATA_CANCELAMENTO = SYSDATE WHERE ID_NOTA_FISCAL = 732");
        f.cancelarFaturamentoSupplierPay(732);
        f.cancelarFaturamentoSupplierPay(732); // already cancelled there: nothing
        f.cancelarFaturamentoSupplierPay(731); // not cancelled here
        EXPECT_EQ(Chamadas(), (std::vector<std::string>{"732 ENVIARFATURAMENTO", "732 CANCELARFATURAMENTO"}));
        const auto log = Log(f);
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string("Supplier Pay - Cancelamento Ok")), 1);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// 23 notes of one load list: three e-mails of 10, 10 and 3 notes to each carrier address, the first two
// ending "CONTINUE...", each keyed on the last note given.
TEST_F(FaturamentoEdocTest, EmailDaTransportadoraEmGruposDeDez) {
    UsaServidor();
    Romaneio(23);
    std::string ultima;
    NoRomaneio([&](TF_eDocBase& f) {
        db::TDataSet& notas = *f.selecionarNFe();
        notas.Last();
        ultima = notas.FieldByName("ID_NOTA_FISCAL")->AsString();
        f.faturamento().transportadora().EnviarEmailTransportadora(notas);
        const auto log = Log(f);
        EXPECT_EQ(std::count(log.begin(), log.end(),
                             std::string("E-mail do Romaneio (60) enviado para Transportadora (77).")),
                  3);
        EXPECT_EQ(log.back(), "Envio de email para Transportadora finalizado.");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(ultima, "753"); // the selection's last note, not a group's first
    const auto ids = Rows(Db(), "SELECT ID_NOTIFICACAO FROM DURNA.NOTIFICACAO ORDER BY ID_NOTIFICACAO");
    ASSERT_EQ(ids.size(), 6u);
    const char* primeiras[] = {"731", "731", "741", "741", "751", "751"};
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        const auto campo = [&](const char* coluna) {
            return Value(std::string("SELECT ") + coluna +
                         " FROM DURNA.NOTIFICACAO WHERE ID_NOTIFICACAO = " + ids[i])
                .AsString();
        };
        EXPECT_EQ(campo("DESTINATARIO"), i % 2 ? "b@rapidos.example" : "a@rapidos.example");
        EXPECT_EQ(campo("CHAVE"), ultima);
        EXPECT_EQ(campo("ASSUNTO"), "Carga 60 placa ABC1D23");
        EXPECT_EQ(campo("REMETENTE"), "faturamento@empresa.example");
        const std::string corpo = campo("MENSAGEM");
        EXPECT_EQ(corpo.rfind("Rápidos do Sul, notas de ", 0), 0u) << corpo;
        EXPECT_EQ(corpo.find("CONTINUE...") != std::string::npos, i < 4) << corpo;
        EXPECT_NE(corpo.find("     Nota: " + std::string(primeiras[i]) + "\r\n"), std::string::npos) << corpo;
        size_t pedidos = 0;
        for (size_t at = corpo.find("Pedido: "); at != std::string::npos; at = corpo.find("Pedido: ", at + 1))
            ++pedidos;
        EXPECT_EQ(pedidos, i < 4 ? 10u : 3u);
    }
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.NOTIFICACAO_ANEXO").AsInteger(),
              0); // the server attaches nothing
}

TEST_F(FaturamentoEdocTest, SemNotaAutorizadaSemTextoOuSemEndereco) {
    UsaServidor();
    Romaneio(2);
    const struct {
        const char* sql;
        const char* linha; // nullptr: nothing written at all
    } casos[] = {
        {"UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P'", nullptr},
        {"UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 732; "
         "DELETE FROM DURNA.AUTO_TEXTO",
         "Texto de E-mail da Transportadora (77) não configurado!"},
        {"INSERT INTO DURNA.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM) VALUES (77, 'a', 'b'); "
         "DELETE FROM DURNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 877",
         "Nenhum e-mail da Transportadora (77) configurado!"},
    };
    NoRomaneio([&](TF_eDocBase& f) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.sql);
            Db().ExecuteScript(std::string(c.sql) + ";");
            const size_t antes = Log(f).size();
            f.faturamento().transportadora().EnviarEmailTransportadora(*f.selecionarNFe());
            const auto log = Log(f);
            if (!c.linha)
                EXPECT_EQ(log.size(), antes);
            else
                EXPECT_NE(std::find(log.begin(), log.end(), c.linha), log.end())
                    << ::testing::PrintToString(log);
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.NOTIFICACAO").AsInteger(), 0);
}

// The in-process manager attaches each selected note's XML and DANFE to each carrier address's e-mail.
TEST_F(FaturamentoEdocTest, ONativoAnexaXmlEDanfeNumaSoTransacao) {
    UsaNativo();
    Romaneio(2);
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = '<nfeProc/>'");
    NoRomaneio([&](TF_eDocBase& f) {
        f.faturamento().transportadora().EnviarEmailTransportadora(*f.selecionarNFe());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.NOTIFICACAO").AsInteger(), 2);
    const auto anexos =
        Rows(Db(), "SELECT NOME_ARQUIVO FROM DURNA.NOTIFICACAO_ANEXO ORDER BY ID_NOTIFICACAO_ANEXO");
    ASSERT_EQ(anexos.size(), 8u); // two notes, XML and PDF, for each of two addresses
    EXPECT_EQ(anexos[0], nfeteste::Chave(731) + ".xml");
    EXPECT_EQ(anexos[1], nfeteste::Chave(731) + ".pdf");
}

// The load list of the sent notes goes to the trip monitoring once none of its notes is pending, and its
// trip is cancelled once none is approved; each outcome is a line of the log.
TEST_F(FaturamentoEdocTest, OViagemDoRomaneioVaiEVoltaDoMonitoramento) {
    UsaServidor();
    RomaneioMonitorado();
    std::vector<std::string> chamadas;
    TExportacaoViagem exportacao;
    exportacao.Importar = [&](double, double romaneio, bool, std::string&, std::string&, int& protocolo,
                              std::string& mensagem) {
        chamadas.push_back("importar " + rtl::FloatToStr(romaneio));
        protocolo = 5501;
        mensagem = "Viagem importada";
        Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 5501");
    };
    exportacao.Cancelar = [&](int id, const std::string& romaneio, const std::string&, double, bool,
                              std::string&, int& protocolo, std::string& mensagem) {
        chamadas.push_back("cancelar " + std::to_string(id) + " " + romaneio);
        protocolo = 0;
        mensagem = "Viagem em andamento";
    };
    RegistraExportacaoViagem(exportacao);
    rtl::ScopeExit desfaz([] { RegistraExportacaoViagem({}); });
    NoRomaneio([&](TF_eDocBase& f) {
        f.selecionarNFe();
        f.faturamento().monitoramentoViagem().enviarXmlViagemMonitoramento();
        f.faturamento().monitoramentoViagem().enviarXmlViagemMonitoramento(); // sent already: nothing
        f.cancelarIntegracaoViagemMonitoramento();                            // approved notes left: nothing
        Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET SITUACAO = 'C'");
        f.cancelarIntegracaoViagemMonitoramento();
        const auto log = Log(f);
        EXPECT_NE(std::find(log.begin(), log.end(), "Envio do XML Concluído!"), log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), "Erro: Viagem em andamento"), log.end());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(chamadas, (std::vector<std::string>{"importar 60", "cancelar 5501 60"}));
}

// "Monitoramento" sends the ticked notes' load list to the trip monitoring only when the button is enabled
// and the question is answered Yes.
TEST_F(FaturamentoEdocTest, OBotaoMonitoramentoEnviaSoDepoisDeConfirmado) {
    UsaServidor();
    RomaneioMonitorado();
    std::vector<std::string> chamadas;
    TExportacaoViagem exportacao;
    exportacao.Importar = [&](double, double romaneio, bool, std::string&, std::string&, int& protocolo,
                              std::string&) {
        chamadas.push_back("importar " + rtl::FloatToStr(romaneio));
        protocolo = 5501;
    };
    RegistraExportacaoViagem(exportacao);
    rtl::ScopeExit desfaz([] { RegistraExportacaoViagem({}); });
    const char* pergunta = "Confirma o envio do XML Viagem para Monitoramento?";
    NoRomaneio([&](TF_eDocBase& f) {
        f.btnMonitoramento->Enabled = false;
        f.btnMonitoramento->OnClick(f.btnMonitoramento); // no question, nothing sent
        f.btnMonitoramento->Enabled = true;
        ui->ExpectMessage(pergunta, mrNo);
        f.btnMonitoramento->OnClick(f.btnMonitoramento);
        EXPECT_TRUE(chamadas.empty());
        ui->ExpectMessage(pergunta, mrYes);
        f.btnMonitoramento->OnClick(f.btnMonitoramento);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(chamadas, std::vector<std::string>{"importar 60"});
}

// After an NF-e send a company that monitors its trips through the trip-monitoring window hands it each
// load list of the tab with no note pending and not sent yet: layout "T" from both managers, "A" from the
// server manager only; the window's outcome is a line of the log.
TEST_F(FaturamentoEdocTest, AJanelaDeMonitoramentoRecebeORomaneioDepoisDoEnvio) {
    struct Caso {
        bool servidor;
        const char* layout;
        bool entrega;
    };
    UsaServidor();
    Romaneio(2);
    for (const Caso& c : {Caso{true, "T", true}, Caso{true, "A", true}, Caso{false, "T", true},
                          Caso{false, "A", false}, Caso{true, "X", false}}) {
        SCOPED_TRACE(std::string(c.servidor ? "servidor " : "nativo ") + c.layout);
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = :M WHERE CODIGO_EMPRESA = 1",
                     {{"M", std::string(c.servidor ? "M" : "N")}});
        Db().Execute(
            "UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 60");
        Db().Execute(
            "UPDATE DURNA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = :L"
            " WHERE CODIGO_EMPRESA = 1",
            {{"L", std::string(c.layout)}});
        Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
        std::vector<std::string> envios;
        RegistraEnvioMonitoramento([&](vcl::TForm&, int empresa, double romaneio) {
            envios.push_back(std::to_string(empresa) + " " + rtl::FloatToStr(romaneio));
            return TEnvioMonitoramentoResultado{envios.size() == 1, "Viagem enviada"};
        });
        rtl::ScopeExit desfaz([] { RegistraEnvioMonitoramento({}); });
        NoRomaneio([&](TF_eDocBase& f) {
            ASSERT_EQ(f.faturamento().monitoramentoViagem().integraMonitoramentoViagem(), c.entrega);
            if (!c.entrega)
                return;
            f.faturamento().monitoramentoViagem().integrarMonitoramentoViagem();
            // Sent already (the window keeps its status): the next hand-over skips it.
            Db().Execute(
                "UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1' WHERE SEQUENCIAL_ROMANEIO = 60");
            f.faturamento().monitoramentoViagem().integrarMonitoramentoViagem();
            const auto log = Log(f);
            EXPECT_EQ(std::count(log.begin(), log.end(), "Iniciando Integração"), 2);
            EXPECT_NE(std::find(log.begin(), log.end(), "Envio da Integração Concluída!"), log.end());
            EXPECT_NE(std::find(log.begin(), log.end(), "Viagem enviada"), log.end());
        });
        EXPECT_EQ(envios, c.entrega ? std::vector<std::string>{"1 60"} : std::vector<std::string>{});
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
}

// A load list with a pending note is not handed over; the window's refusal is written as "Erro: …".
TEST_F(FaturamentoEdocTest, ARecusaDaJanelaDeMonitoramentoApareceComoErro) {
    UsaServidor();
    Romaneio(2);
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T'"
                 " WHERE CODIGO_EMPRESA = 1");
    Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA ="
                 " (SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM DURNA_MAT.NOTA_SAIDA)");
    int envios = 0;
    RegistraEnvioMonitoramento([&](vcl::TForm&, int, double) {
        ++envios;
        return TEnvioMonitoramentoResultado{false, "Atenção Viagem Agendada, utilize a opção resolve!"};
    });
    rtl::ScopeExit desfaz([] { RegistraEnvioMonitoramento({}); });
    NoRomaneio([&](TF_eDocBase& f) {
        f.faturamento().monitoramentoViagem().integrarMonitoramentoViagem();
        EXPECT_EQ(envios, 0);
        Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
        f.faturamento().monitoramentoViagem().integrarMonitoramentoViagem();
        const auto log = Log(f);
        EXPECT_NE(
            std::find(log.begin(), log.end(), "Erro: Atenção Viagem Agendada, utilize a opção resolve!"),
            log.end())
            << ::testing::PrintToString(log);
    });
    EXPECT_EQ(envios, 1);
}

} // namespace
