// The CF-e SAT client and the receipt operations over it: the TX2 of the demonstration receipts against
// reference files, the character table, the checks of the constructor, then send, query, cancel and the
// operations of the managers against the SAT stand-in, with the rows they store.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/aux/U_SAT.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "hostdb/DemoPDV.h"
#include "hostdb/DemoSAT.h"
#include "platform/print/Printing.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/SatStandIn.h"

using rtl::Variant;

namespace {

// SetUp stores this password in the manager's parameters. The tests look for it in both
// directions: it must travel in the Cookie header, and it must not appear in error messages or on
// the tape.
constexpr const char* kSenhaPdv = "senha-do-pdv-sat-987";

// Accented letters lose their accent and both ordinal signs become a full stop, so "nº 5, 2ª via"
// turns into "n. 5, 2. via"; plain text passes unchanged.
TEST(CFeSATTexto, TrocaDeCaracteres) {
    const std::pair<const char*, const char*> casos[] = {
        {"INFORMAÇÃO", "INFORMACAO"},
        {"nº 5, 2ª via", "n. 5, 2. via"},
        {"Pão de açúcar", "Pao de acucar"},
        {"ÁÉÍÓÚ àèìòù âêîôû ãõ ëü", "AEIOU aeiou aeiou ao eu"},
        {"sem acento", "sem acento"}};
    for (const auto& [de, para] : casos)
        EXPECT_EQ(TF_SAT::ReplaceCaracteres(de), para) << de;
    EXPECT_EQ(IdCupomSAT(62001), "62001");
    // The number does not fit in 32 bits and arrives as a floating-point value, yet it must be
    // written with all its digits, without exponent or decimals.
    EXPECT_EQ(IdCupomSAT(123456789012.0), "123456789012");
}

class CFeSATTest : public NotasFixture {
protected:
    std::unique_ptr<standin::SatStandIn> sat;
    // A second connection object over the fixture's own handle, so the code under test and the
    // test's queries work on the same database session.
    std::unique_ptr<db::TFDConnection> conexao;
    std::unique_ptr<TDM_PontoVenda> pontoVenda;
    // Owns the tape and each object made by Operacoes. The two raw pointers below do not own
    // anything and are valid until TearDown resets this.
    std::unique_ptr<rtl::TComponent> dono;
    TOperacoesNFCe* operacoes = nullptr;
    vcl::TRichEdit* fita = nullptr;

    void SetUp() override {
        NotasFixture::SetUp();
        // The clock stands still, so that a date taken from it is the same on each run; the
        // comparison with reference files depends on that.
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 12, 17, 10, 0, 0, 0); });
        // The user and password sent to the SAT service come from these parameters, but its port
        // does not: that one is stored in the point of sale's row below.
        Db().Execute(
            "UPDATE DURNA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = 1, EDOC_GRUPO = 'DEMO',"
            " EDOC_USUARIO = 'demo', EDOC_SENHA = :S, EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
            {{"S", kSenhaPdv}});
        hostdb::FillDemoPDV(Db());
        hostdb::FillDemoSAT(Db());
        sat = std::make_unique<standin::SatStandIn>("|");
        Db().Execute("UPDATE DURNA_PDV.PDV SET SAT_PORTA = :P WHERE SEQUENCIAL_PDV = :V",
                     {{"P", std::to_string(sat->Port())}, {"V", hostdb::kDemoPDVSat}});
        conexao = std::make_unique<db::TFDConnection>(nullptr);
        conexao->SetHandle(Db().Handle());
        pontoVenda = std::make_unique<TDM_PontoVenda>();
        pontoVenda->FDConnection = conexao.get();
        // A global the operations read. It points at an object of this fixture, so TearDown must
        // clear it before that object goes.
        DM_PontoVenda = pontoVenda.get();
        RegisterSAT();
        dono = std::make_unique<rtl::TComponent>(nullptr);
        fita = rtl::NewOwned<vcl::TRichEdit>(dono.get());
    }
    // Runs backwards through SetUp: first the objects that use the data module, then the global
    // pointer, the module, its connection and the server. The real clock returns before the base
    // fixture closes.
    void TearDown() override {
        dono.reset();
        DM_PontoVenda = nullptr;
        pontoVenda.reset();
        conexao.reset();
        sat.reset();
        rtl::SetClock(nullptr);
        NotasFixture::TearDown();
    }
    // Each call builds a new object and leaves the previous one alive under dono, so references
    // from earlier calls stay valid until TearDown.
    TOperacoesNFCe& Operacoes(bool nativo) {
        operacoes = rtl::NewOwned<TOperacoesNFCe>(dono.get(), nativo);
        operacoes->setarParametrosEDocNFCe(1, tcDBE, hostdb::kDemoPDVSat, oePDV);
        return *operacoes;
    }
    std::string Cupom(int id, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_PDV.CUPOM WHERE ID_CUPOM = :I", {{"I", id}})
            .AsString();
    }
    // GerarTX2Sat leaves the list in cfe.NFCe and the caller has to free it; the unique_ptr takes
    // it over as soon as the call returns.
    std::string TX2(int id) {
        TSAT cliente(id, tcDBE);
        TNFCe cfe;
        cliente.GerarTX2Sat(0, cfe, nullptr, nullptr);
        std::unique_ptr<rtl::TStringList> lista(cfe.NFCe);
        return lista->Text();
    }
    // Built from the source folder fixed at build time, so the reference files are found whatever
    // the working directory is.
    static std::string Esperado(const std::string& nome) {
        return std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + nome;
    }
    static TFormaEmissao Normal() { return {1, "Normal", ""}; }
    // The tape gathers the lines of all operations in a test, so a match may come from an earlier
    // one; look for a text that belongs to the step being checked.
    bool NaFita(const std::string& parte) const {
        return fita->Lines->Text().find(parte) != std::string::npos;
    }
};

// One receipt is anonymous and the other has a customer, so the two reference files cover the text
// with and without the customer's data.
TEST_F(CFeSATTest, TX2DosCuponsDeDemonstracao) {
    for (const auto& [cupom, arquivo] : {std::pair{hostdb::kCupomSatDemo, "cfe-sat-62001.tx2"},
                                         std::pair{hostdb::kCupomSatClienteDemo, "cfe-sat-62002.tx2"}}) {
        auto m = vcl::MatchDump(TX2(cupom), Esperado(arquivo));
        EXPECT_TRUE(m.Ok) << arquivo << ": " << m.Message;
    }
}

// The point-of-sale number is padded with zeros to three digits; a longer number is written whole.
TEST_F(CFeSATTest, NumeroDoCaixaComZerosATresDigitos) {
    // Holds the number the point of sale has now. Each round renames the row, so the next update
    // must search for the number given by the previous one.
    int atual = hostdb::kDemoPDVSat;
    for (const auto& [numero, texto] :
         {std::pair{7, "007"}, std::pair{62, "062"}, std::pair{620, "620"}, std::pair{62001, "62001"}}) {
        Db().Execute("UPDATE DURNA_PDV.PDV SET SEQUENCIAL_PDV = :N WHERE SEQUENCIAL_PDV = :A",
                     {{"N", numero}, {"A", atual}});
        // The receipt has to follow the renamed point of sale, or it would still refer to a number
        // that no longer exists.
        Db().Execute("UPDATE DURNA_PDV.CUPOM SET SEQUENCIAL_PDV = :N WHERE ID_CUPOM = :I",
                     {{"N", numero}, {"I", hostdb::kCupomSatDemo}});
        atual = numero;
        // The line breaks on both sides make the whole line match, so 62001 cannot pass where 62
        // or 620 was wanted.
        EXPECT_NE(TX2(hostdb::kCupomSatDemo).find("\nnumeroCaixa_B14=" + std::string(texto) + "\n"),
                  std::string::npos)
            << texto;
    }
}

// With the environment set to 2, fixed numbers take the place of the registered tax numbers. The
// environment stays at 2 for the second half, which takes the items and payments away.
TEST_F(CFeSATTest, TX2DeHomologacaoESemItens) {
    Db().Execute("UPDATE DURNA_PDV.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFCE = 2");
    const std::string homologacao = TX2(hostdb::kCupomSatDemo);
    EXPECT_NE(homologacao.find("\nCNPJ_B11=22222222222222\n"), std::string::npos) << homologacao;
    EXPECT_NE(homologacao.find("\nCNPJ_C02=11111111111111\n"), std::string::npos);
    EXPECT_NE(homologacao.find("\nIE_C12=111111111111\n"), std::string::npos);
    Db().Execute("DELETE FROM DURNA_PDV.CUPOM_ITEM WHERE ID_CUPOM = :I", {{"I", hostdb::kCupomSatDemo}});
    Db().Execute("DELETE FROM DURNA_PDV.CUPOM_RECEBIMENTO WHERE ID_CUPOM = :I",
                 {{"I", hostdb::kCupomSatDemo}});
    const std::string vazio = TX2(hostdb::kCupomSatDemo);
    EXPECT_EQ(vazio.find("INCLUIRITEM"), std::string::npos);
    EXPECT_EQ(vazio.find("INCLUIRPARTE"), std::string::npos);
    // The 12.00 is still there after the items are deleted, so it does not come from adding up
    // item rows, and SALVAR still closes the text.
    EXPECT_NE(vazio.find("vCFeLei12741_W22=12.00\nSALVAR\n"), std::string::npos) << vazio;
}

TEST_F(CFeSATTest, VerificacoesDoConstrutor) {
    // Each row breaks one setting, names the message the constructor must raise, and restores the
    // setting. An empty erro means that construction must succeed.
    const struct {
        const char* preparo;
        const char* desfaz;
        int cupom;
        const char* erro;
    } casos[] = {
        {"UPDATE DURNA_PDV.PDV SET SAT_IP = NULL", "UPDATE DURNA_PDV.PDV SET SAT_IP = '127.0.0.1'",
         hostdb::kCupomSatDemo, TextosSAT::kSemComunicacao},
        {"UPDATE DURNA_PDV.PARAMETROS SET SAT_DELIMITADOR = NULL",
         "UPDATE DURNA_PDV.PARAMETROS SET SAT_DELIMITADOR = '|'", hostdb::kCupomSatDemo,
         TextosSAT::kSemDelimitador},
        {"UPDATE DURNA_PDV.PARAMETROS SET CNPJ_SOFTWARE_HOUSE = NULL",
         "UPDATE DURNA_PDV.PARAMETROS SET CNPJ_SOFTWARE_HOUSE = '11222333000181'", hostdb::kCupomSatDemo,
         TextosSAT::kSemCnpjSoftwareHouse},
        {"UPDATE DURNA_PDV.PDV SET SAT_VERSAO = ' '", "UPDATE DURNA_PDV.PDV SET SAT_VERSAO = '0.07'",
         hostdb::kCupomSatDemo, TextosSAT::kSemVersao},
        {"DELETE FROM DURNA_PDV.PARAMETRO_EMPRESA",
         "INSERT INTO DURNA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA, SAT_ID_MODELO_DOCUMENTO) VALUES (1, 59)",
         hostdb::kCupomSatDemo, TextosSAT::kSemModelo},
        {"UPDATE DURNA_PDV.PDV SET SAT_SIGN_AC = NULL", "UPDATE DURNA_PDV.PDV SET SAT_SIGN_AC = 'SGR'",
         hostdb::kCupomSatDemo, TextosSAT::kSemAssinatura},
        {"DELETE FROM DURNA_PDV.CEP",
         "INSERT INTO DURNA_PDV.CEP (CEP, ID_CIDADE) VALUES ('01310-100', 62001)",
         hostdb::kCupomSatClienteDemo, TextosSAT::kSemUF},
        {"UPDATE DURNA_PDV.CLIENTE SET BAIRRO = NULL", "UPDATE DURNA_PDV.CLIENTE SET BAIRRO = 'Bela Vista'",
         hostdb::kCupomSatClienteDemo, TextosSAT::kSemBairro},
        {"UPDATE DURNA_PDV.CLIENTE SET ENDERECO = NULL",
         "UPDATE DURNA_PDV.CLIENTE SET ENDERECO = 'Avenida Paulista'", hostdb::kCupomSatClienteDemo,
         TextosSAT::kSemEndereco},
        // The anonymous receipt skips the customer's address.
        {"UPDATE DURNA_PDV.CLIENTE SET ENDERECO = NULL",
         "UPDATE DURNA_PDV.CLIENTE SET ENDERECO = 'Avenida Paulista'", hostdb::kCupomSatDemo, ""},
    };
    for (const auto& c : casos) {
        Db().Execute(c.preparo);
        try {
            TSAT cliente(c.cupom, tcDBE);
            // Reached when the constructor did not raise, which is right just for the row with the
            // empty message.
            EXPECT_STREQ(c.erro, "") << c.preparo;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, c.erro) << c.preparo;
        }
        // Runs after success and failure alike, because the exception is caught above; a setting
        // left broken would give the next row the wrong message.
        Db().Execute(c.desfaz);
    }
    // With everything restored the receipt that has a customer can be built again; an incomplete
    // undo would raise here and fail the test.
    TSAT cliente(hostdb::kCupomSatClienteDemo, tcDBE);
    EXPECT_TRUE(sat->Requests().empty());
}

// Follows one receipt from send to cancellation, each step starting from the rows the previous one
// stored.
TEST_F(CFeSATTest, EnviaConsultaECancela) {
    TNFCe cfe;
    TRetornoManager r;
    {
        // The inner scope ends the client after the send; the answer and the TX2 outlive it and
        // are compared below with the row and with what the service received.
        TSAT cliente(hostdb::kCupomSatDemo, tcDBE);
        r = cliente.enviarCFESat(0, cfe, nullptr, nullptr);
        EXPECT_EQ(cliente.protocolo(), "962001");
        EXPECT_EQ(cliente.Stat(), "06000");
    }
    // The list filled by the send belongs to the caller; it is freed at the end of the test.
    std::unique_ptr<rtl::TStringList> tx2(cfe.NFCe);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da CFe pelo SAT.");
    EXPECT_EQ(r.numero_documento, "62001");
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "A");
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "CHAVE_ACESSO"), r.chaveAcesso);
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "NUMERO_DOCUMENTO"), "62001");
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SERIE_NFE"), "900");
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"),
              "17/12/2026 10:15:30");
    // The list's text ends with a line break that the stored text and the received text lack, so
    // one is added before comparing.
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "TXT2") + "\n", tx2->Text());
    EXPECT_EQ(sat->Cupons().at("62001").tx2 + "\n", tx2->Text());
    // The service printed it on the terminal's printer.
    const std::vector<standin::Request> pedidos = sat->Requests();
    const standin::Request& impressao = pedidos.back();
    EXPECT_EQ(impressao.path, "/ManagerAPIWeb/nfce/imprime");
    // Url=0 with the mode "impressora" leaves the printing to the service. The space in the
    // printer's name travels as a plus sign.
    EXPECT_EQ(impressao.query, "ChaveNota=" + r.chaveAcesso +
                                   "&Url=0&ModoImpressao=impressora&Impressora=Caixa+SAT"
                                   "&quantidade=1");
    const std::string cookie = impressao.Header("Cookie");
    EXPECT_NE(cookie.find("&senha=" + std::string(kSenhaPdv) + ";"), std::string::npos) << cookie;

    // A repeated query changes no row: the stored authorisation date stays.
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET DATA_AUTORIZACAO = DATE '2026-12-16' WHERE ID_CUPOM = 62001");
    {
        // A new client reads the receipt from the database again, now with the date that was
        // changed by hand.
        TSAT cliente(hostdb::kCupomSatDemo, tcDBE);
        EXPECT_EQ(cliente.ConsultarCFeSAT().situacao, "A");
    }
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY')"), "16/12/2026");

    // The cancellation sends the justification; a refused one answers an empty situation without raising.
    {
        TSAT cliente(hostdb::kCupomSatDemo, tcDBE);
        // The refusal stays in force until it is cleared with two empty strings further down.
        sat->RecusarCancelamento("07007", "Prazo de cancelamento esgotado");
        const TRetornoManager recusa = cliente.CancelarCFESAT(r.chaveAcesso, "Cliente desistiu");
        EXPECT_EQ(recusa.situacao, "");
        EXPECT_EQ(recusa.descricaoRetorno,
                  "\r Problema ao Cancelar CFe pelo SAT. \r07007: Prazo de cancelamento esgotado");
        sat->RecusarCancelamento("", "");
        // The ampersand would split the request's parameters if it were sent as it is; the service
        // must receive the justification whole.
        const TRetornoManager cancelado = cliente.CancelarCFESAT(r.chaveAcesso, "Cliente desistiu & voltou");
        EXPECT_EQ(cancelado.situacao, "C");
        EXPECT_EQ(cancelado.descricaoRetorno, "Cupom cancelado com sucesso");
        EXPECT_EQ(sat->Cupons().at("62001").justificativa, "Cliente desistiu & voltou");
        EXPECT_EQ(cliente.ConsultarCFeSAT().situacao, "C");
    }
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "C");
}

TEST_F(CFeSATTest, RespostasDeErro) {
    TSAT cliente(hostdb::kCupomSatDemo, tcDBE);
    // The SAT has not seen this receipt yet, which has an exception type of its own, apart from
    // replies that cannot be used.
    EXPECT_THROW(cliente.ConsultarCFeSAT(), TRegistroNaoEncontrado);
    // A reply without the delimiter cannot be split, and an empty one has nothing to split. From
    // "Exception|EFalha|O SAT está desligado" the message keeps the part after the second
    // delimiter, with a space in front.
    const struct {
        const char* corpo;
        const char* erro;
    } casos[] = {
        {"sem delimitador nenhum", TextosSAT::kDelimitadorDiferente},
        {"Exception|EFalha|O SAT está desligado", " O SAT está desligado"},
        {"", TextosSAT::kConsultaVazia},
    };
    // The replies in order; the last one keeps answering.
    for (const auto& c : casos)
        sat->Script("GET", "/ManagerAPIWeb/nfce/consultaoffline", {.body = c.corpo});
    for (const auto& c : casos) {
        try {
            cliente.ConsultarCFeSAT();
            ADD_FAILURE() << c.corpo;
        } catch (const TRegistroNaoEncontrado&) {
            // A broken reply must not pass for an unknown receipt, so this type has its own
            // handler ahead of the general one.
            ADD_FAILURE() << c.corpo;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, c.erro) << c.corpo;
        }
    }
    // A refused send keeps the TX2 and the situation, and says why.
    sat->RecusarEnvio("06010", "Erro de validacao do conteudo");
    TNFCe cfe;
    try {
        cliente.enviarCFESat(0, cfe, nullptr, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, std::string(TextosSAT::kErroEnvio) + "\r" + TextosSAT::kEnvioProblema +
                                 "||06010|Erro de validacao do conteudo");
        EXPECT_EQ(e.Message.find(kSenhaPdv), std::string::npos);
    }
    // The list exists although the send raised, so it still has to be freed here.
    delete cfe.NFCe;
    // The refused receipt can be sent again: its situation is unchanged, while the TX2 that was
    // tried stays stored for whoever looks into the refusal.
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "D");
    EXPECT_NE(Cupom(hostdb::kCupomSatDemo, "TXT2").find("IdIntegracao=62001"), std::string::npos);
}

// The server manager's operations: send with the tape's lines, cancel with the person's justification, and
// the cancel refused before it starts.
TEST_F(CFeSATTest, OperacoesDoGerenciador) {
    TOperacoesNFCe& op = Operacoes(false);
    // The box must be announced before the call that opens it. The receipt is still in 'D' and has
    // no key, so the cancellation stops there.
    ui->ExpectMessage("Somente é permitido cancelar um CFe-SAT", vcl::mrOk);
    op.CancelarCFe(hostdb::kCupomSatDemo, "", "Motivo", fita, "CAIXA1", TeCFE);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "D");

    const TRetornoManager r = op.EnviarCFeSAT(hostdb::kCupomSatDemo, fita, Normal(), TeCFE);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_TRUE(NaFita("Início do Envio da CFe ao SAT"));
    EXPECT_TRUE(NaFita("   Autorizado o uso da CFe"));
    EXPECT_TRUE(NaFita("Término do Envio da CFe ao SAT"));
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "A");

    // Uses the key answered by the send. The reason must end up in two places: in the receipt's
    // row and at the service as the justification.
    op.CancelarCFe(hostdb::kCupomSatDemo, r.chaveAcesso, "Cliente desistiu da compra", fita, "CAIXA1", TeCFE);
    EXPECT_TRUE(NaFita("Evento Registrado e Vinculado a CFe!"));
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "C");
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "CANCELAMENTO_MOTIVO"), "Cliente desistiu da compra");
    EXPECT_EQ(sat->Cupons().at("62001").justificativa, "Cliente desistiu da compra");
    // The cancellation works inside a transaction of the data module; one left open would hold the
    // rows and swallow the next operation.
    EXPECT_FALSE(DM_PontoVenda->TransacaoAtivaFD());
    EXPECT_EQ(fita->Lines->Text().find(kSenhaPdv), std::string::npos);
}

// Refuses the cancellation twice, first by the service and then by a cashier closing. In both the
// receipt stays authorised, and after the service's refusal no reason is left in the row.
TEST_F(CFeSATTest, CancelamentoRecusadoDesfaz) {
    TOperacoesNFCe& op = Operacoes(false);
    const TRetornoManager r = op.EnviarCFeSAT(hostdb::kCupomSatDemo, fita, Normal(), TeCFE);
    sat->RecusarCancelamento("07007", "Prazo esgotado");
    op.CancelarCFe(hostdb::kCupomSatDemo, r.chaveAcesso, "Tarde demais", fita, "CAIXA1", TeCFE);
    EXPECT_TRUE(NaFita("07007: Prazo esgotado"));
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "A");
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "CANCELAMENTO_MOTIVO"), "");
    // After the cashier closing: the error box, and the receipt as it was.
    sat->RecusarCancelamento("", "");
    // The closing is of the same point of sale and dated 31/12/2026, later than the receipt and
    // than the fixed clock of 17/12/2026.
    Db().Execute("INSERT INTO DURNA_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO)"
                 " VALUES (62001, :P, DATE '2026-12-31')",
                 {{"P", hostdb::kDemoPDVSat}});
    ui->ExpectMessage("Fechamento de caixa já realizado.", vcl::mrOk);
    op.CancelarCFe(hostdb::kCupomSatDemo, r.chaveAcesso, "Tarde demais", fita, "CAIXA1", TeCFE);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "A");
}

// Re-send of a receipt the SAT does not know, left in processing: back to typing and sent again by the
// server manager; the in-process manager sends nothing and answers false.
TEST_F(CFeSATTest, ReenvioDeCupomDesconhecido) {
    // The in-process manager goes first because it sends nothing, so the SAT still does not know
    // the receipt when the server manager's turn comes. In the other order the receipt would
    // already be known.
    for (bool nativo : {true, false}) {
        Db().Execute("UPDATE DURNA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 62001");
        TOperacoesNFCe& op = Operacoes(nativo);
        EXPECT_EQ(op.ReenviarCFe(hostdb::kCupomSatDemo, fita, Normal(), "CAIXA1", TeCFE), !nativo) << nativo;
        EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), nativo ? "D" : "A") << nativo;
    }
    // Known now: the query is enough.
    TOperacoesNFCe& op = Operacoes(false);
    // Counts the receipts the service holds, to compare after a re-send that should need just the
    // query.
    const size_t envios = sat->Cupons().size();
    EXPECT_TRUE(op.ReenviarCFe(hostdb::kCupomSatDemo, fita, Normal(), "CAIXA1", TeCFE));
    EXPECT_TRUE(NaFita("Atualização realizada!"));
    EXPECT_EQ(sat->Cupons().size(), envios);
}

// A print form other than "E": the PDF whose address the service answers is fetched from the service with
// the manager's cookie, kept in the user's private folder and printed on the window's printer (here the
// PDF device).
class CFeSATImpressaoLocal : public CFeSATTest {
protected:
    // The access key answered by the send in SetUp; the downloaded PDF is named after it.
    std::string chave;
    std::string pastaPdf;
    void SetUp() override {
        CFeSATTest::SetUp();
        TNFCe cfe;
        {
            TSAT cliente(hostdb::kCupomSatDemo, tcDBE);
            // The receipt is sent before the print form changes to 'P', so the send prints through
            // the service and no PDF is downloaded yet.
            chave = cliente.enviarCFESat(0, cfe, nullptr, nullptr).chaveAcesso;
        }
        delete cfe.NFCe;
        Db().Execute("UPDATE DURNA_PDV.PDV SET FORMA_IMPRESSAO = 'P' WHERE SEQUENCIAL_PDV = :V",
                     {{"V", hostdb::kDemoPDVSat}});
        pastaPdf = Dir() + "/pdf";
        std::filesystem::create_directories(pastaPdf);
        // The folder is a global setting of the print module; TearDown empties it, so that later
        // tests do not print into a removed directory.
        print::SetPdfFolder(pastaPdf);
        // The private folder lives as long as the process: a file of an earlier case goes first.
        std::filesystem::remove(PastaPrivadaTemporaria() + chave + ".pdf");
    }
    void TearDown() override {
        print::SetPdfFolder("");
        CFeSATTest::TearDown();
    }
    // Lists what was printed. With the error code, a folder that cannot be opened gives an empty
    // list instead of an exception.
    std::vector<std::string> Impressos() const {
        std::vector<std::string> v;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(pastaPdf, ec))
            v.push_back(e.path().string());
        return v;
    }
    // Reads in binary, so that the bytes of two PDFs can be compared; a file that does not open
    // gives an empty text.
    static std::string Le(const std::string& arquivo) {
        std::ifstream in(arquivo, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(CFeSATImpressaoLocal, OPdfBaixadoDoSatEImpresso) {
    // The send in SetUp has already made requests, so the two expected here are counted from this
    // point.
    const size_t antes = sat->Requests().size();
    TSAT cliente(hostdb::kCupomSatDemo, tcDBE);
    EXPECT_EQ(cliente.ImprimirCFE(chave), sat->Base() + "/pdf/cfe.pdf");
    const std::vector<standin::Request> pedidos = sat->Requests();
    ASSERT_EQ(pedidos.size(), antes + 2);
    EXPECT_EQ(pedidos[antes].path, "/ManagerAPIWeb/nfce/imprime");
    // Url=1 with the mode PDF asks for an address instead of printing; the second request then
    // fetches that address with the same cookie.
    EXPECT_EQ(pedidos[antes].query, "ChaveNota=" + chave + "&Url=1&ModoImpressao=PDF");
    EXPECT_EQ(pedidos[antes + 1].path, "/pdf/cfe.pdf");
    EXPECT_NE(pedidos[antes + 1].Header("Cookie").find("&senha=" + std::string(kSenhaPdv)),
              std::string::npos);
    const std::string baixado = PastaPrivadaTemporaria() + chave + ".pdf";
    struct stat st {};
    // lstat looks at the name itself, so a link would show its own mode instead of the mode of the
    // file it leads to.
    ASSERT_EQ(::lstat(baixado.c_str(), &st), 0);
    // Readable and writable by the owner alone, since the receipt may carry a customer's data.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::vector<std::string> impressos = Impressos();
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(Le(impressos[0]), Le(baixado));
    EXPECT_EQ(Le(baixado).rfind("%PDF", 0), 0u);
}

// The address and the file come from the service: another origin gets no request (and so no cookie), a
// download that is no PDF prints nothing, and a key that is no key names no file and is not stored.
TEST_F(CFeSATImpressaoLocal, EnderecoArquivoEChaveDoSatSaoConferidos) {
    // A second server on another port. It must receive nothing, which is how the test sees that
    // the cookie stayed with the configured service.
    standin::SatStandIn outro("|");
    const std::string porta = std::to_string(sat->Port());
    const std::string outraPorta = std::to_string(outro.Port());
    // Protocol, host and port must all match the service. In the second address the text before
    // the @ is user information and the real port is the other server's, so comparing just the
    // beginning would accept it. "localhost" is refused as well: the host is compared as written.
    const struct {
        std::string endereco;
        std::string pdf;
        const char* erro;
    } casos[] = {
        {"http://127.0.0.1:" + outraPorta + "/pdf/cfe.pdf", "", TextosSAT::kOutroEndereco},
        {"http://127.0.0.1:" + porta + "@127.0.0.1:" + outraPorta + "/pdf/cfe.pdf", "",
         TextosSAT::kOutroEndereco},
        {"http://usuario@127.0.0.1:" + porta + "/pdf/cfe.pdf", "", TextosSAT::kOutroEndereco},
        {"https://127.0.0.1:" + porta + "/pdf/cfe.pdf", "", TextosSAT::kOutroEndereco},
        {"http://localhost:" + porta + "/pdf/cfe.pdf", "", TextosSAT::kOutroEndereco},
        {"file:///etc/passwd", "", TextosSAT::kOutroEndereco},
        {sat->Base() + "/pdf/cfe.pdf", "<html>não é um PDF</html>", TextosSAT::kNaoEPdf},
    };
    // The replies in order; only the last case reaches the download.
    for (const auto& c : casos) {
        // Replies are queued in the order of the table and used up in that order, so the loop
        // below must walk the same table.
        sat->Script("GET", "/ManagerAPIWeb/nfce/imprime", {.body = c.endereco});
        if (!c.pdf.empty())
            sat->Script("GET", "/pdf/cfe.pdf", {.body = c.pdf});
    }
    TSAT cliente(hostdb::kCupomSatDemo, tcDBE);
    for (const auto& c : casos) {
        try {
            cliente.ImprimirCFE(chave);
            ADD_FAILURE() << c.endereco;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, c.erro) << c.endereco;
        }
    }
    // Checked after all the cases, together with the absence of a printed file and of a file under
    // the receipt's key.
    EXPECT_TRUE(outro.Requests().empty());
    EXPECT_TRUE(Impressos().empty());
    EXPECT_FALSE(std::filesystem::exists(PastaPrivadaTemporaria() + chave + ".pdf"));

    // A key that names a path: no request, no file.
    const size_t antes = sat->Requests().size();
    // A relative path, digits followed by a path, and an empty text. The key becomes a file name,
    // so it is checked before the request is made.
    for (const char* falsa : {"../sat-pwned", "3526121122233300018159000900016200100000620011/x", ""}) {
        try {
            cliente.ImprimirCFE(falsa);
            ADD_FAILURE() << falsa;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, TextosSAT::kChaveInvalida) << falsa;
        }
    }
    EXPECT_EQ(sat->Requests().size(), antes);
    EXPECT_FALSE(std::filesystem::exists(PastaPrivadaTemporaria() + "../sat-pwned.pdf"));

    // The query's key is stored only when it is one.
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 62001");
    // The first field of the reply is the key. The rest looks like an issued receipt, so the key
    // is the one reason to refuse it.
    sat->Script("GET", "/ManagerAPIWeb/nfce/consultaoffline",
                {.body = "../sat-pwned|SAT|06000||2026-12-17|10:15:30|62001|||Cupom emitido|"});
    try {
        cliente.ConsultarCFeSAT();
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, TextosSAT::kChaveInvalida);
    }
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "CHAVE_ACESSO"), chave);
    // The whole update is dropped, not just the key: the receipt remains in processing.
    EXPECT_EQ(Cupom(hostdb::kCupomSatDemo, "SITUACAO"), "P");
}

// A link planted under the PDF's name is replaced, never written through.
TEST_F(CFeSATImpressaoLocal, UmLinkPlantadoNaoEEscritoAtraves) {
    const std::string alvo = Dir() + "/alvo.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is made.
    std::ofstream(alvo) << "intacto";
    const std::string nome = PastaPrivadaTemporaria() + chave + ".pdf";
    // Creating a link fails when the name is taken, so a file left there goes first.
    std::filesystem::remove(nome);
    std::filesystem::create_symlink(alvo, nome);
    TSAT cliente(hostdb::kCupomSatDemo, tcDBE);
    cliente.ImprimirCFE(chave);
    EXPECT_EQ(Le(alvo), "intacto");
    // is_symlink does not follow the link: the name must now be a regular file that holds the PDF,
    // while the link's target keeps its text.
    EXPECT_FALSE(std::filesystem::is_symlink(nome));
    EXPECT_EQ(Le(nome).rfind("%PDF", 0), 0u);
}

} // namespace
