// The slip window's generation run over the demo titles: stored slips, queued e-mails, the merged print,
// the title refused beyond its account's range, stored-slip reuse, and the database's slip numbering.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Textos.h"
#include "frame/U_Preview.h"
#include "platform/report/Report.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormDump.h"
#include "slips/pix/PixCDPSP.h"
#include "slips/window/SlipWindowClasses.h"
#include "slips/window/U_CobreBemX.h"
#include "slips/window/U_EdocImpressaoBoleto.h"
#include "slips/window/U_EdocImpressaoBoletoSQL.h"
#include "slips/window/U_HomologacaoBoleto.h"
#include "slips/window/U_MensagemNossoNumero.h"
#include "slips/window/U_Rel_DivergenciaHomologacao.h"
#include "tests/frame/FrameDbFixture.h"
#include "tests/support/PspStandIn.h"

namespace {

namespace T = TextosImpressaoBoleto;

class ImpressaoBoleto : public FrameDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }

    void SetUp() override {
        FrameDbFixture::SetUp();
        RegisterSlipWindowClasses();
        // The merged file is "opened" by copying it beside the test's database.
        abertos_ = Dir() + "/abertos";
        std::filesystem::create_directories(abertos_);
        SetComandosArquivo({{"cp", "-t", abertos_}, {"cp", "-t", abertos_}});
        janela = std::make_unique<TF_eDocImpressaoBoleto>(nullptr);
        janela->Empresa = 1;
        janela->Imprimir = 0;
    }
    void TearDown() override {
        janela.reset();
        SetComandosArquivo({});
        FrameDbFixture::TearDown();
    }

    void Notas(std::initializer_list<int> notas) {
        LimpaClausulaIn(9);
        for (int n : notas)
            InsereClausulaIn(9, rtl::Variant(n));
    }
    // The merged file once the opener (a copy started in the background) has written it whole.
    std::string Juntado() const {
        const std::string p = abertos_ + "/Merge.pdf";
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(p, std::ios::binary);
            const std::string pdf((std::istreambuf_iterator<char>(in)), {});
            if (pdf.find("%%EOF") != std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return p;
    }
    // The HSBC account's first title takes the range's last number and warns; the second is refused.
    void EsperaFaixa() {
        ui->ExpectMessage("Conta Corrente em Homologação");
        ui->ExpectModal("F_MensagemNossoNumero", vcl::mrOk);
        ui->ExpectModal("F_MensagemNossoNumero", vcl::mrOk);
        ui->ExpectMessage("80204");
    }

    std::unique_ptr<TF_eDocImpressaoBoleto> janela;
    std::string abertos_;
};

TEST_F(ImpressaoBoleto, ARunStoresEMailsAndMergesTheSlipsAndRefusesTheTitleBeyondTheRange) {
    Notas({80101, 80102});
    EsperaFaixa();
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false));
    EXPECT_TRUE(ui->Done()) << ui->Pending();

    EXPECT_EQ(Rows(Db(), "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, ORIGEM, VALOR_BOLETO,"
                         " CASE WHEN LENGTH(BOLETO_IMPRESSO) > 1000 THEN 'pdf' END"
                         " FROM DURNA_FIN.TITULO_RECEBER_BOLETO JOIN DURNA_FIN.TITULO_RECEBER"
                         " USING (SEQUENCIAL_TITULO_RECEBER) ORDER BY 1"),
              (std::vector<std::string>{"80201\t1\tA\t1500\tpdf", "80202\t1\tA\t1000\tpdf",
                                        "80203\t1000\tA\t900\tpdf"}));
    // The refused title has no number, no slip and its account's counter stopped at the range's end.
    EXPECT_TRUE(
        Value("SELECT NUMERO_TITULO_BANCO FROM DURNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER"
              " = 80204")
            .IsNull());
    EXPECT_EQ(
        Value("SELECT NUMERO_BOLETO FROM DURNA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 903")
            .AsInteger(),
        1000);
    EXPECT_EQ(Rows(Db(), "SELECT CHAVE, DESTINATARIO, REMETENTE, ASSUNTO, ENVIADO FROM DURNA.NOTIFICACAO"
                         " WHERE TABELA = 'DURNA_FIN.TITULO_RECEBER' ORDER BY CHAVE"),
              (std::vector<std::string>{
                  "80201\tfinanceiro@alvorada.example;contas@alvorada.example\tcobranca@boavista.example\t"
                  "Boleto da NF 80101 - Comercial Boa Vista S.A.\t0",
                  "80202\tfinanceiro@alvorada.example;contas@alvorada.example\tcobranca@boavista.example\t"
                  "Boleto da NF 80101 - Comercial Boa Vista S.A.\t0",
                  "80203\tfinanceiro@bandeirantes.example\tcobranca@boavista.example\t"
                  "Boleto da NF 80102 - Comercial Boa Vista S.A.\t0"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.NOTIFICACAO_ANEXO").AsInteger(), 3);
    // The bank's observation, its tags filled, is cut at its points into the stored texts.
    EXPECT_EQ(Rows(Db(), "SELECT LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3 FROM"
                         " DURNA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 80201"),
              std::vector<std::string>{
                  "Não receber após 30 dias do vencimento.\tReferente à nota 80101, cliente 1.\t"});
    // Each title's typed line is kept on the title.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER WHERE LINHA_DIGITAVEL_BOLETO IS NOT NULL")
                  .AsInteger(),
              3);
    // The account in homologation had its fingerprint recorded.
    EXPECT_FALSE(
        Value("SELECT CHAVE_BOLETO FROM DURNA_FIN.HOMOLOGACAO_BOLETO WHERE ID_HOMOLOGACAO_BOLETO = 902")
            .IsNull());
    // The three new slips, merged in run order.
    std::ifstream merge(Juntado(), std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(merge)), {});
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
}

TEST_F(ImpressaoBoleto, ASecondRunReusesTheStoredSlipsAndTheirNumbers) {
    Notas({80101});
    ui->ExpectMessage("Conta Corrente em Homologação");
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false));
    // Stored once: a title with a slip is neither generated nor listed again, and with nothing new
    // nothing is printed.
    std::filesystem::remove(Juntado());
    janela->SetEnviaBoletoApenasSeNaoExistir(true);
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 2);
    EXPECT_FALSE(std::filesystem::exists(abertos_ + "/Merge.pdf"));
    // A new slip before a stored one is still printed: the run's new slips decide, not its last title.
    Db().Execute("DELETE FROM DURNA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 80201");
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false));
    EXPECT_TRUE(std::filesystem::exists(Juntado()));
    // Each run queued the title's e-mail: the new slip's, the stored one's again, the new one's.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.NOTIFICACAO WHERE CHAVE = '80201'").AsInteger(), 3);
    // A reprint keeps the number the title was given.
    Db().Execute(
        "BEGIN DURNA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(p_sequencial_titulo_receber => 80201); END;");
    EXPECT_EQ(
        Value("SELECT NUMERO_TITULO_BANCO FROM DURNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER ="
              " 80201")
            .AsString(),
        "1");
}

// A slip's PDF names its payer, tax id and amount: a run's new slips, once stored, leave no file behind,
// neither in the shared temporary folder nor in the user's private one.
TEST_F(ImpressaoBoleto, TheNewSlipsFilesDoNotOutliveTheRun) {
    Notas({80101});
    ui->ExpectMessage("Conta Corrente em Homologação");
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, false, false, false));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto nomes = Rows(Db(), "SELECT NOME_ARQUIVO FROM DURNA_FIN.TITULO_RECEBER_BOLETO ORDER BY 1");
    ASSERT_EQ(nomes.size(), 2u);
    for (const std::string& nome : nomes) {
        EXPECT_FALSE(std::filesystem::exists(rtl::GetTempDir() + nome)) << nome;
        EXPECT_FALSE(std::filesystem::exists(rtl::PrivateTempFolder() + nome)) << nome;
    }
    // They were merged into the print before they went.
    std::ifstream merge(Juntado(), std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(merge)), {});
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
}

// An account whose charge settings ask for PIX has each new slip charged through the provider (a new
// location, since the title has none yet); the charge's code, location id, location, transaction id and
// the key are stored with the slip and on the title. A charge that comes back blank skips its title
// without a word: no slip stored, none listed.
TEST_F(ImpressaoBoleto, ThePixBranchStoresTheChargeAndSkipsABlankOne) {
    const std::string chave = "123e4567-e12b-12d1-a456-426655440000";
    standin::PspStandIn psp(Dir() + "/psp", "cliente-341", "segredo-341");
    DefinirServidoresPSPItau({psp.Origin(), psp.Origin(), psp.Origin(), psp.Origin(), psp.CAFile()});
    rtl::ScopeExit volta([] { DefinirServidoresPSPItau({}); });
    Db().Execute("INSERT INTO DURNA_FIN.PARAMETROS_COBRANCA (CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE,"
                 " ID_ESPECIE_COBRANCA, QR_CODE_GERAR, QR_CODE_CLIENT_ID, QR_CODE_CLIENT_SECRET,"
                 " QR_CODE_CAMINHO_CERTIFICADO, QR_CODE_CAMINHO_ARQ_KEY, QR_CODE_CHAVE_PIX)"
                 " VALUES (1, 901, 901, 1, 'cliente-341', 'segredo-341', :C, :K, :P)",
                 {{"C", psp.ClientCertificate()}, {"K", psp.ClientKey()}, {"P", chave}});
    // The BR Code carries the receiver's place: the account's, the beneficiary having no address here.
    Db().Execute("UPDATE DURNA_FIN.CONTA_CORRENTE SET CIDADE = 'Campo Grande', UF = 'MS', CEP = '79002-000'"
                 " WHERE SEQUENCIAL_CONTA_CORRENTE = 901");
    const std::string pix = "QR_CODE_ID_LOCATION, QR_CODE_LOCATION, QR_CODE_ID_TX, QR_CODE_CHAVE_PIX";

    // The provider fails the location: the Itaú title is skipped, the Caixa one (no PIX) still stored.
    psp.FailNext("POST", "/pix_recebimentos/v2/loc", 503, "fora do ar");
    Notas({80101});
    ui->ExpectMessage("Conta Corrente em Homologação");
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, false, false, false));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Rows(Db(), "SELECT SEQUENCIAL_TITULO_RECEBER, " + pix +
                             " FROM DURNA_FIN.TITULO_RECEBER_BOLETO ORDER BY 1"),
              std::vector<std::string>{"80202\t\t\t\t"});

    // Answered: the location is created and its charge stored.
    Db().Execute("DELETE FROM DURNA_FIN.TITULO_RECEBER_BOLETO");
    ui->ExpectMessage("Conta Corrente em Homologação");
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, false, false, false));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto locs = psp.Requests();
    EXPECT_TRUE(std::any_of(locs.begin(), locs.end(), [](const standin::PspRequest& r) {
        return r.method == "POST" && r.path.ends_with("/loc");
    }));
    const std::string esperado = "1\tpix.standin.example/qr/v2/loc1\t\t" + chave;
    EXPECT_EQ(Rows(Db(), "SELECT " + pix +
                             " FROM DURNA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 80201"),
              std::vector<std::string>{esperado});
    EXPECT_EQ(Rows(Db(), "SELECT " + pix +
                             " FROM DURNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 80201"),
              std::vector<std::string>{esperado});
    // The copy-and-paste code is the BR Code of that location, on the slip and on the title alike.
    const std::string codigo =
        Value("SELECT QR_CODE_COPIA_COLA FROM DURNA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER"
              " = 80201")
            .AsString();
    EXPECT_NE(codigo.find("pix.standin.example/qr/v2/loc1"), std::string::npos) << codigo;
    EXPECT_EQ(Value("SELECT QR_CODE_COPIA_COLA FROM DURNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER"
                    " = 80201")
                  .AsString(),
              codigo);
}

// Several users generating the slips of the same notes at once, each in its own process on the one
// database file: every title gets one slip, whoever stores first, and nobody's run fails.
TEST_F(ImpressaoBoleto, UsersGeneratingAtOnceStoreOneSlipPerTitle) {
    constexpr int kUsuarios = 3;
    int largada[2];
    ASSERT_EQ(::pipe(largada), 0);
    std::vector<pid_t> usuarios;
    for (int u = 0; u < kUsuarios; ++u) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(largada[1]);
            int codigo = 0;
            try {
                auto conexao = Connect("NOTAS");
                DataModule_Library->Database1->SetHandle(conexao->Handle());
                Notas({80101});          // the selection is each session's own
                janela->Faturamento = 1; // stored, not printed
                ui->OnFailure = [](const std::string&) {};
                ui->ExpectMessage("Conta Corrente em Homologação");
                char b = 0;
                (void)!::read(largada[0], &b, 1);
                janela->GerenciarGeracaoBoleto(opEnviar, false, false, false);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "user %d: %s\n", u, e.what());
                codigo = 2;
            }
            ::_exit(codigo);
        }
        usuarios.push_back(pid);
    }
    ::close(largada[0]);
    ::close(largada[1]); // all start together
    for (const pid_t pid : usuarios) {
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "a user's run failed";
    }
    EXPECT_EQ(Rows(Db(), "SELECT SEQUENCIAL_TITULO_RECEBER, COUNT(*) FROM DURNA_FIN.TITULO_RECEBER_BOLETO"
                         " GROUP BY SEQUENCIAL_TITULO_RECEBER ORDER BY 1"),
              (std::vector<std::string>{"80201\t1", "80202\t1"}));
}

TEST_F(ImpressaoBoleto, TheNewestStoredSlipIsCurrentAndABlankOrUnsafeNameFallsBack) {
    const auto grava = [&](int id, const char* nome, const char* bytes, const char* data) {
        Db().Execute(
            "INSERT INTO DURNA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
            " SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, DATA_CRIACAO)"
            " VALUES (:I, 80201, :N, :B, TO_DATE(:D, 'YYYY-MM-DD'))",
            {{"I", id}, {"N", nome ? rtl::Variant(nome) : rtl::Variant()}, {"B", bytes}, {"D", data}});
    };
    grava(1, "antigo.pdf", "velho", "2026-01-01");
    grava(2, "novo.pdf", "novo", "2026-02-01");
    std::string caminho = janela->carregarBoleto(80201);
    EXPECT_EQ(std::filesystem::path(caminho).filename(), "novo.pdf");
    grava(3, "   ", "branco", "2026-03-01");
    caminho = janela->carregarBoleto(80201);
    EXPECT_EQ(std::filesystem::path(caminho).filename().string().rfind("Tit80201", 0), 0u) << caminho;
    grava(4, "../../fora.pdf", "fora", "2026-04-01");
    caminho = janela->carregarBoleto(80201);
    EXPECT_EQ(std::filesystem::path(caminho).parent_path().string() + "/", rtl::PrivateTempFolder());
    EXPECT_EQ(std::filesystem::path(caminho).filename().string().rfind("Tit80201", 0), 0u) << caminho;
    // None stored: nothing to open.
    EXPECT_EQ(janela->carregarBoleto(80202), "");
    EXPECT_FALSE(janela->ImprimeBoletoGerado(80202, true));
}

TEST_F(ImpressaoBoleto, TheRunsRefusalsAndTheEmptyPrintList) {
    Notas({});
    ui->ExpectMessage(T::kSemBoletos);
    EXPECT_THROW(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false), rtl::EAbort);
    // From the receivables' own window the refusal is an error carrying the text.
    janela->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        janela->GerenciarGeracaoBoleto(opVisualizar, true, false, false);
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(std::string(e.what()), T::kSemBoletos);
    }
    janela->ImpressaoBoletoPelaTelaTituloReceber = false;
    // A note not yet authorised stops the run before its slip.
    Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE "
                 "SEQUENCIAL_TITULO_RECEBER = 80201");
    Notas({80101});
    ui->ExpectMessage(T::kNaoAutorizada);
    EXPECT_THROW(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false), rtl::EAbort);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 0);
    rtl::TStringList vazia;
    ui->ExpectMessage(T::kNenhumBoleto);
    EXPECT_TRUE(janela->ImprimeBoletosGerados(vazia));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(ImpressaoBoleto, ADivergentHomologatedAccountSkipsItsTitle) {
    // The account's settings were homologated under another fingerprint.
    Db().Execute("UPDATE DURNA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1, CHAVE_BOLETO = :C"
                 " WHERE ID_HOMOLOGACAO_BOLETO = 902",
                 {{"C", EmbaralhaTexto("E", "chave|antiga", "")}});
    Notas({80101});
    ui->ExpectMessage("Houve Alteração na quantidade");
    ui->ExpectMessage(T::kDivergenciaHomologacao);
    // The report of the divergences follows the message.
    std::vector<std::string> texto;
    ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& f) {
        texto = dynamic_cast<TF_Preview&>(f).ppViewer1->Pages().Pages.at(0).Texts();
        f.ModalResult = vcl::mrOk;
    });
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The long label wraps in its column.
    EXPECT_NE(std::find(texto.begin(), texto.end(), "ALTERAÇÃO NA QUANTIDADE DE"), texto.end());
    EXPECT_NE(std::find(texto.begin(), texto.end(), "0012345-6 - Cobrança Caixa"), texto.end());
    EXPECT_EQ(Rows(Db(), "SELECT SEQUENCIAL_TITULO_RECEBER FROM DURNA_FIN.TITULO_RECEBER_BOLETO"),
              std::vector<std::string>{"80201"});
    EXPECT_GT(
        Value("SELECT COUNT(*) FROM DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER"
              " = 80202")
            .AsInteger(),
        0);
}

TEST_F(ImpressaoBoleto, ATitleWithACorrespondentAccountIsSkippedByThatAccountsDivergences) {
    // The Itaú title is charged through the Caixa account, homologated under another fingerprint.
    Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET SEQ_CONTA_CORRESPONDENTE = 902"
                 " WHERE SEQUENCIAL_TITULO_RECEBER = 80201");
    Db().Execute("UPDATE DURNA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1, CHAVE_BOLETO = :C"
                 " WHERE ID_HOMOLOGACAO_BOLETO = 902",
                 {{"C", EmbaralhaTexto("E", "chave|antiga", "")}});
    Notas({80101});
    std::vector<double> titulos;
    for (int i = 0; i < 2; ++i) {
        ui->ExpectMessage("Houve Alteração na quantidade");
        ui->ExpectMessage(T::kDivergenciaHomologacao);
        ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& f) {
            titulos.push_back(F_Rel_DivergenciaHomologacao->Q_DivergenciaHomologacaoBoleto
                                  ->FieldByName("SEQUENCIAL_TITULO_RECEBER")
                                  ->AsFloat());
            f.ModalResult = vcl::mrOk;
        });
    }
    ui->ExpectMessage(T::kNenhumBoleto);
    janela->GerenciarGeracaoBoleto(opEnviar, true, false, false);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(titulos, (std::vector<double>{80201, 80202}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 0);
}

TEST_F(ImpressaoBoleto, AnAccountOfTheOutsideGeneratorHandsItTheFirstTitleAndEndsTheRun) {
    Db().Execute(
        "UPDATE DURNA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 901");
    Db().Execute(
        "UPDATE DURNA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\cbx' WHERE CODIGO_EMPRESA = 1");
    Notas({80101});
    // Without a generator installed the title is refused with a clear message.
    ui->ExpectMessage("CobreBemX");
    EXPECT_THROW(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false), rtl::EAbort);
    TCobreBemXGravador* gravador = nullptr;
    RegistrarCobreBemX([&](const std::string& progId) {
        EXPECT_EQ(progId, "CobreBemX.ContaCorrente");
        auto g = std::make_unique<TCobreBemXGravador>();
        gravador = g.get();
        return g;
    });
    EXPECT_THROW(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false), rtl::EAbort);
    RegistrarCobreBemX(nullptr);
    ASSERT_NE(gravador, nullptr);
    EXPECT_EQ(gravador->Chamados.back(), "ImprimeBoletosSemPreview");
    EXPECT_EQ(gravador->Valor("Documento.NossoNumero").AsString(), "1");
    EXPECT_EQ(gravador->Valor("CodigoAgencia").AsString(), "1234-5");
    // Nothing stored, and the second title was not reached.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 0);
    EXPECT_TRUE(
        Value("SELECT NUMERO_TITULO_BANCO FROM DURNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER"
              " = 80202")
            .IsNull());
}

// The outside generator's discount is the title's abatement unless the observation the window filled before
// held the abatement tag (none on a new window); a missing images folder is raised as it stands, or shown
// with its trailing blank.
TEST_F(ImpressaoBoleto, TheOutsideGeneratorsDiscountAndItsMissingFolder) {
    Db().Execute(
        "UPDATE DURNA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 901");
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    Db().Execute(
        "INSERT INTO DURNA_FIN.INSTRUCAO_COBRANCA (ID_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
        " TIPO_COMPLEMENTO, TIPO_MODIFICACAO) VALUES (77, 'Abatimento', 'A', 'N', 'A')");
    Db().Execute("INSERT INTO DURNA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, ID_INSTRUCAO_COBRANCA,"
                 " COMPLEMENTO) VALUES (80201, 77, '15,00')");
    Db().Execute("UPDATE DURNA_FIN.BANCO SET OBSERVACAO_BOLETO = 'Abatimento: <valor abatimento>'"
                 " WHERE CODIGO_BANCO = 341");
    Notas({80101});
    RegistrarCobreBemX([&](const std::string&) { return std::make_unique<TCobreBemXGravador>(); });
    rtl::ScopeExit semGerador([] { RegistrarCobreBemX(nullptr); });
    ui->ExpectMessage(TextosCobreBemX::kSemCaminhoImagens);
    EXPECT_THROW(janela->GerenciarGeracaoBoleto(opEnviar, true, false, false), rtl::EAbort);
    ASSERT_FALSE(ui->Messages().empty());
    EXPECT_EQ(ui->Messages().back().Text, std::string(TextosCobreBemX::kSemCaminhoImagens) + " ");
    janela->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        janela->GerenciarGeracaoBoleto(opEnviar, true, false, false);
        ADD_FAILURE() << "no folder, no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, TextosCobreBemX::kSemCaminhoImagens);
    }
    janela->ImpressaoBoletoPelaTelaTituloReceber = false;
    Db().Execute(
        "UPDATE DURNA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\cbx' WHERE CODIGO_EMPRESA = 1");
    // Each run hands the first title to a new generator object, whose discount is kept.
    std::vector<double> descontos;
    auto gera = [&](TF_eDocImpressaoBoleto& j) {
        TCobreBemXGravador* gravador = nullptr;
        RegistrarCobreBemX([&](const std::string&) {
            auto g = std::make_unique<TCobreBemXGravador>();
            gravador = g.get();
            return g;
        });
        EXPECT_THROW(j.GerenciarGeracaoBoleto(opEnviar, true, false, false), rtl::EAbort);
        descontos.push_back(gravador ? gravador->Valor("Documento.ValorDesconto").AsFloat(-1) : -1);
    };
    gera(*janela);
    gera(*janela);
    TF_eDocImpressaoBoleto nova(nullptr);
    nova.Empresa = 1;
    nova.Imprimir = 0;
    gera(nova);
    // The first window: 15.00, then 0 once its observation held the tag; a new window: 15.00 again.
    EXPECT_EQ(descontos, (std::vector<double>{15.0, 0.0, 15.0}));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(ImpressaoBoleto, TheLaserPrintNumbersAndPreviewsEachSlipAndKeepsNothing) {
    Notas({80101});
    std::vector<bool> previas;
    report::SetPrintHandler([&](const report::TPreparedReport&, const report::TPrintTarget& alvo) {
        previas.push_back(alvo.Preview);
    });
    janela->B_ImpressaoLaserClick(nullptr);
    report::SetPrintHandler({});
    EXPECT_TRUE(ui->Messages().empty()) << ui->LastMessage();
    // One preview per slip, in turn.
    EXPECT_EQ(previas, (std::vector<bool>{true, true}));
    EXPECT_EQ(Rows(Db(), "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, LINHA_DIGITAVEL_BOLETO FROM"
                         " DURNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 80101 ORDER BY 1"),
              (std::vector<std::string>{"80201\t1\t", "80202\t1\t"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.NOTIFICACAO").AsInteger(), 0);
    // No homologation fingerprint is taken either.
    EXPECT_TRUE(
        Value("SELECT CHAVE_BOLETO FROM DURNA_FIN.HOMOLOGACAO_BOLETO WHERE ID_HOMOLOGACAO_BOLETO = 902")
            .IsNull());
}

TEST_F(ImpressaoBoleto, TheTradeBillsPrintTwoCopiesOfEachTitleOnItsOwnPage) {
    LimpaClausulaIn(8);
    EXPECT_FALSE(janela->ImprimeDuplicatas());
    InsereClausulaIn(8, rtl::Variant(80101));
    std::vector<std::string> paginas;
    ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& f) {
        for (const auto& pagina : dynamic_cast<TF_Preview&>(f).ppViewer1->Pages().Pages) {
            std::string texto;
            for (const auto& t : pagina.Texts())
                texto += t + "|";
            paginas.push_back(texto);
        }
        f.ModalResult = vcl::mrOk;
    });
    EXPECT_TRUE(janela->ImprimeDuplicatas());
    ASSERT_EQ(paginas.size(), 2u);
    for (const char* parte : {"1ª Via|", "|2ª Via|", "|1.500,00|", "|80101|", "|15/04/2026|",
                              "**mil e quinhentos reais**", "Supermercado Alvorada Ltda"})
        EXPECT_NE(paginas[0].find(parte), std::string::npos) << parte << "\n" << paginas[0];
    EXPECT_NE(paginas[1].find("**mil reais**"), std::string::npos) << paginas[1];
}

TEST_F(ImpressaoBoleto, TheWindowAsItIsCreated) {
    const vcl::TDumpMatch m =
        vcl::MatchDump(vcl::DumpForm(*janela), std::string(NOTAS_SOURCE_DIR) + "/tests/slips/window/expected/"
                                                                               "F_eDocImpressaoBoleto.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(janela->Imprimir, 0); // as this fixture set it; a new window prints
    EXPECT_EQ(TF_eDocImpressaoBoleto(nullptr).Imprimir, 1);
}

TEST_F(ImpressaoBoleto, TheTwoQueryTextsCarryBothSelectionBlocks) {
    for (const std::string* texto : {&janela->sql_boleto_laser, &janela->sql_boleto_avulso}) {
        EXPECT_NE(texto->find("/*CRITERIO-00(I)*/"), std::string::npos);
        EXPECT_NE(texto->find("/*CRITERIO-01(I)*/"), std::string::npos);
    }
    EXPECT_EQ(rtl::Trim(janela->sql_boleto_laser), SqlBoletoLaser());
    // The standalone text reads only titles of notes; the laser text also loose titles.
    Db().Execute(
        "DELETE FROM DURNA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 80201");
    LimpaClausulaIn(10);
    InsereClausulaIn(10, rtl::Variant(80201));
    for (const auto& [texto, linhas] : {std::pair{SqlBoletoLaser(), 1}, std::pair{SqlBoletoAvulso(), 0}}) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(AtivaBlocosTexto(texto, {"CRITERIO-01"}, false));
        q.ParamByName("OPCAO_VALOR").SetAsInteger(0);
        q.ParamByName("DATA_BASE").SetAsDateTime(rtl::Now());
        q.Open();
        EXPECT_EQ(q.RecordCount(), linhas);
    }
}

} // namespace
