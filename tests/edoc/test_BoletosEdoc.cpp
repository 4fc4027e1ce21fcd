// The slips of invoiced notes on both managers: the remittance type that picks the way, the slip window's
// own slips after a send or an e-mail re-send, and the receivables handed to the slip service, with their
// bank numbers, batch, PDFs and print.
#include <gtest/gtest.h>

#include <algorithm>

#include "edoc/window/C_eDoc.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/Backend.h"
#include "tests/edoc/BoletosFake.h"
#include "tests/edoc/EdocJanelaFixture.h"

using namespace vcl;

namespace {

class BoletosEdocTest : public EdocJanelaFixture {
protected:
    // Load list 60: note 721 charged by trade bill ('CA'), 722 by slip; each with one receivable (97xx) of
    // a slip species at account 55, which charges through the slip service.
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        AdicionaRomaneio(60, 721, 2);
        Db().ExecuteScript(R"(
UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (721, 722);
UPDATE DURNA_MAT.NOTA_SAIDA SET TIPO_COBRANCA = CASE WHEN ID_NOTA_FISCAL = 721 THEN 'CA' ELSE 'BO' END;
INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CIDADE, UF)
  SELECT 901, 'Cliente Boleto', '11.222.333/0001-81', 'Campo Grande', 'MS' FROM DUAL;
INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME) SELECT 341, 'Itaú' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = 341);
INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (55, 341, 1234);
INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, ID_AGENCIA, NUMERO_CONTA,
  DIGITO, CODIGO_EMPRESA, ID_CONTA_PLUGBOLETO) VALUES (55, 55, 55, '12345', '6', 1, 'conta-plug');
INSERT INTO DURNA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (5, 'Boleto', 'CO');
INSERT INTO DURNA_FIN.PARAMETROS_COBRANCA (CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,
  TIPO_COBRANCA_CONTA) VALUES (1, 55, 5, 'P');
INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO,
  DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,
  SEQUENCIAL_NOTA_SAIDA) SELECT 9000 + ID_NOTA_FISCAL, 1, 901, TO_CHAR(ID_NOTA_FISCAL), DATE '2026-01-19',
  DATE '2026-02-19', 100, 341, 55, 5, SEQUENCIAL_NOTA_SAIDA FROM DURNA_MAT.NOTA_SAIDA
  WHERE ID_NOTA_FISCAL IN (721, 722);
INSERT INTO DURNA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)
  SELECT SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA FROM DURNA_FIN.TITULO_RECEBER
  WHERE SEQUENCIAL_TITULO_RECEBER IN (9721, 9722);
)");
    }
    // The slips go through the slip window: account 55 neither has a slip-service account nor a type.
    void SemServico() { Db().Execute("UPDATE DURNA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = NULL"); }
    void Homologa() {
        Db().Execute(
            "INSERT INTO DURNA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE,"
            " ID_ESPECIE_COBRANCA, HOMOLOGADO) VALUES (1, 55, 5, 1)");
    }
    void NoRomaneio(const std::function<void(TF_eDocBase&)>& work) { AbreRomaneio(60, work); }
    int Chave(int chave) {
        return static_cast<int>(
            Value("SELECT COUNT(1) FROM DURNA.CLAUSULA_IN WHERE CHAVE = " + std::to_string(chave))
                .AsInteger());
    }
    BoletosFake boletos;
};

TEST_F(BoletosEdocTest, ARemessaVemDaContaDoPrimeiroTituloDoServico) {
    UsaServidor();
    const struct {
        const char* sql;
        const char* tipo;
    } casos[] = {
        {"", "PG"}, // a slip-service account whatever its type
        {"UPDATE DURNA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = NULL, TIPO_REMESSA = 'PA'", "PA"},
        {"UPDATE DURNA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = NULL", "SM"},
        // No receivable the service takes: settled, or its account not charged through the service.
        {"UPDATE DURNA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = 'x'", "PG"},
        {"UPDATE DURNA_FIN.PARAMETROS_COBRANCA SET TIPO_COBRANCA_CONTA = 'S'", "SM"},
    };
    NoRomaneio([&](TF_eDocBase& f) {
        for (const auto& c : casos) {
            if (*c.sql)
                Db().Execute(c.sql);
            EXPECT_EQ(f.faturamento().boletos().tipoRemessaContaPadrao(), c.tipo) << c.sql;
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The server manager: a bank number for every receivable that lacks one (also after a first that has one),
// the batch, the PDFs of the load lists' receivables fetched and the first one previewed; the keys cleared.
TEST_F(BoletosEdocTest, OServidorIncluiOsTitulosDoRomaneioNoServico) {
    UsaServidor();
    Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '17' WHERE "
                 "SEQUENCIAL_TITULO_RECEBER = 9721");
    Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '.' WHERE "
                 "SEQUENCIAL_TITULO_RECEBER = 9722");
    Db().Execute("UPDATE DURNA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 341");
    Db().Execute("UPDATE DURNA_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_INI = 1, NOSSO_NUMERO_FIM = 999,"
                 " NUMERO_BOLETO = 40 WHERE SEQUENCIAL_CONTA_CORRENTE = 55");
    NoRomaneio([&](TF_eDocBase& f) {
        Input::Click(*f.btnDocumentos);
        EXPECT_NE(Log(f).front().find("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."),
                  std::string::npos);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(
        boletos.chamadas,
        (std::vector<std::string>{"Lote 9721,9722", "PDF 9721,9722 GESTAO_VENDAS E-DOC", "Visualiza 9721"}));
    EXPECT_EQ(
        Value(
            "SELECT NUMERO_TITULO_BANCO FROM DURNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9722")
            .AsString(),
        "41");
    for (int chave : {9, 10, 12, 13})
        EXPECT_EQ(Chave(chave), 0) << chave;
}

// A receivable the database gives no bank number is named in red and sent to nobody.
TEST_F(BoletosEdocTest, SemNossoNumeroOTituloNaoVaiAoServico) {
    UsaServidor();
    Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '17' WHERE "
                 "SEQUENCIAL_TITULO_RECEBER = 9721");
    Db().Execute("UPDATE DURNA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 341");
    Db().Execute("UPDATE DURNA_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_FIM = 40, NUMERO_BOLETO = 40"
                 " WHERE SEQUENCIAL_CONTA_CORRENTE = 55");
    NoRomaneio([&](TF_eDocBase& f) {
        Input::Click(*f.btnDocumentos);
        const auto log = Log(f);
        EXPECT_NE(std::find_if(log.begin(), log.end(),
                               [](const std::string& l) {
                                   return l.find("O nosso número do título 9722 não foi gerado") == 0 &&
                                          l.find("O boleto não foi enviado.") != std::string::npos;
                               }),
                  log.end())
            << ::testing::PrintToString(log);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(boletos.chamadas,
              (std::vector<std::string>{"Lote 9721", "PDF 9721 GESTAO_VENDAS E-DOC", "Visualiza 9721"}));
}

// The in-process manager after a send: the batch, the wait while the service files it, then every slip
// that loads printed as one file; a title whose slip does not load stays out.
TEST_F(BoletosEdocTest, ONativoImprimeJuntosOsBoletosQueCarregam) {
    UsaNativo();
    Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '17'");
    boletos.arquivos[9722] = "/tmp/9722.pdf";
    NoRomaneio([&](TF_eDocBase& f) {
        f.processarBoletosFaturamento(*f.selecionarNFe());
        const auto log = Log(f);
        EXPECT_NE(std::find(log.begin(), log.end(), "Integração PlugBoleto. Processando boletos..."),
                  log.end());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(boletos.chamadas,
              (std::vector<std::string>{"Lote 9721,9722", "PDF 9721,9722 GESTAO_VENDAS E-DOC",
                                        "Imprime /tmp/9722.pdf"}));
    EXPECT_NE(std::find(esperas.begin(), esperas.end(), 3500), esperas.end());
    EXPECT_EQ(
        Value("SELECT COUNT(1) FROM DURNA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO_BANCO = '17'").AsInteger(),
        2);
}

// The slip window's own slips after a send: only authorised notes charged by slip, once their account is
// homologated; rows another run left under key 9 do not get slips.
TEST_F(BoletosEdocTest, OsBoletosDaJanelaSoDasNotasAutorizadasPorBoleto) {
    UsaServidor();
    SemServico();
    NoRomaneio([&](TF_eDocBase& f) {
        InsereClausulaIn(9, rtl::Variant(999)); // left behind
        ui->ExpectMessage("12345-6");           // the account is not homologated yet
        f.processarBoletosFaturamento(*f.selecionarNFe());
        EXPECT_TRUE(boletos.chamadas.empty());
        Homologa();
        f.processarBoletosFaturamento(*f.selecionarNFe());
        const auto log = Log(f);
        EXPECT_EQ(log.back(), "Geração dos Boletos Concluída...");
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 722");
        f.processarBoletosFaturamento(*f.selecionarNFe()); // nothing authorised charged by slip
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(boletos.chamadas,
              (std::vector<std::string>{
                  "Gerenciar op=0 enviar=1 linha=0 gerado=0 empresa=1 devolucao=0 apenas=1"}));
    for (int chave : {7, 9})
        EXPECT_EQ(Chave(chave), 0) << chave;
}

// "Documentos" through the slip window: the trade bills previewed, the slips viewed; the in-process
// alert's No makes only the typeable lines of the pending ones.
TEST_F(BoletosEdocTest, DocumentosDuplicatasEBoletosPelaJanela) {
    SemServico();
    Homologa();
    Db().Execute("INSERT INTO DURNA.CONFIG_DURNA (ID_CONFIG_DURNA, IMPRIME_DUPLICATA) VALUES (1, 'padrao')");
    for (const bool nativo : {false, true}) {
        SCOPED_TRACE(nativo);
        boletos.chamadas.clear();
        if (nativo)
            UsaNativo();
        else
            UsaServidor();
        NoRomaneio([&](TF_eDocBase& f) {
            if (nativo)
                ui->ExpectModal("F_eDoc_MensagemBoleto", [](TCustomForm& alerta) {
                    Input::Click(*dynamic_cast<TButton*>(alerta.FindComponent("btnNao")));
                });
            Input::Click(*f.btnDocumentos);
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(boletos.chamadas,
                  (std::vector<std::string>{"Duplicatas", std::string("Gerenciar op=2 enviar=1 linha=") +
                                                              (nativo ? "1" : "0") +
                                                              " gerado=0 empresa=1 devolucao=0 apenas=0"}));
    }
}

TEST_F(BoletosEdocTest, OAlertaSoAbreComTituloSemBoleto) {
    UsaNativo();
    NoRomaneio([&](TF_eDocBase& f) {
        InsereClausulaIn(9, rtl::Variant(722));
        Db().Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
                     " SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO) VALUES (1, 9722, 'b.pdf')");
        TModalResult resposta = mrNone;
        EXPECT_TRUE(f.faturamento().boletos().confirmarAlertaBoleto(resposta));
        EXPECT_EQ(resposta, mrYes);
        Db().Execute("DELETE FROM DURNA_FIN.TITULO_RECEBER_BOLETO");
        ui->ExpectModal("F_eDoc_MensagemBoleto", [](TCustomForm& alerta) {
            Input::Click(*dynamic_cast<TButton*>(alerta.FindComponent("btnCancela")));
        });
        EXPECT_FALSE(f.faturamento().boletos().confirmarAlertaBoleto(resposta));
        EXPECT_EQ(resposta, mrCancel);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The e-mail re-send of the NF-e tab asks for the slips too and sends them again through the slip window.
TEST_F(BoletosEdocTest, OReenvioDoEmailReenviaOsBoletosDaNota) {
    UsaServidor();
    SemServico();
    Homologa();
    Db().Execute("INSERT INTO DURNA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO) VALUES (1, 1)");
    Abre(1, 722, [&](TF_eDocBase& f) {
        ui->ExpectMessage(TextosEdocJanela::kReenviarEmail, mrNo);
        ui->ExpectMessage(TextosEdocJanela::kReenviarEmailBoletos, mrYes);
        Input::Click(*f.btnReenvia);
        EXPECT_EQ(Log(f).back(), "Geração dos Boletos Concluída...");
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(boletos.chamadas,
              (std::vector<std::string>{
                  "Gerenciar op=1 enviar=1 linha=0 gerado=0 empresa=1 devolucao=0 apenas=1"}));
}

// "Gerar Boleto" of the in-process manager: each ticked note that still lacks slips gets them; with none
// pending the button refuses.
TEST_F(BoletosEdocTest, GerarBoletoSoParaNotasComBoletosPendentes) {
    UsaNativo();
    SemServico();
    Homologa();
    NoRomaneio([&](TF_eDocBase& f) {
        auto& nativo = dynamic_cast<TF_eDoc_Nativo&>(f);
        Input::Click(*nativo.btnGerarBoleto);
        Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET NOSSO_NUMERO = '1'");
        ui->ExpectMessage("Operação permitida somente para notas que possuem Boletos Pendentes!");
        Input::Click(*nativo.btnGerarBoleto);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // 721 is charged by trade bill: only 722's slip is made.
    EXPECT_EQ(boletos.chamadas,
              (std::vector<std::string>{
                  "Gerenciar op=0 enviar=1 linha=0 gerado=0 empresa=1 devolucao=0 apenas=1"}));
}

} // namespace
