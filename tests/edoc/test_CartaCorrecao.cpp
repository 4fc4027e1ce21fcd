// The correction letters: the text a letter may carry, the reading of the server's replies and of the tax
// authority's consult as tables; a letter sent, recorded and e-mailed through the document-manager stand-in
// and through the fiscal fake, rejected letters that leave nothing, and the note a letter is refused for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "edoc/aux/CartaCorrecaoRegras.h"
#include "edoc/aux/U_CartaCorrecaoEletronica.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaComponente.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaDetalhe.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaImpressao.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using rtl::Variant;

namespace {

TEST(CartaCorrecaoTexto, KeepsWhatTheTaxAuthorityTakes) {
    const struct {
        const char* digitado;
        const char* enviado;
    } casos[] = {
        {"Correção da espécie", "Correcão da espécie"},
        {"AÇÚCAR 100% , x", "ACÚCAR 100% , x"},
        {"linha um\r\nlinha dois", "linha um  linha dois"},
        {"tab\taqui", "tabaqui"},
        {"d'água \\ barra", "dágua  barra"},
        {"1º andar, 2ª via", "1 andar, 2 via"},
        {"<>!@#$%¨&*()_-+={}[]?;:,.|/\"~^´`", "<>!@#$%¨&*()_-+={}[]?;:,.|/\"~^´`"},
        {"3×4÷2", "342"},
        {"", ""},
    };
    // The typed text is appended to the failure message, since all rows share one assertion line
    // and could not be told apart otherwise.
    for (const auto& c : casos)
        EXPECT_EQ(removeCaracteresEnter(c.digitado), c.enviado) << c.digitado;
}

// The type selects the layout. For a consult, "C", the status is the fourth field and the third is
// logged. For a send, "T", the first field is the status, the second the protocol, and the
// remaining fields are logged one per line. A rejected send differs: the status becomes the code,
// here 573, and the rest goes out in red as one line with its delimiters kept.
TEST(CartaCorrecaoRetorno, ReadsConsultsAndSends) {
    const struct {
        const char* retorno;
        const char* tipo;
        const char* situacao;
        const char* mensagem;
        const char* protocolo;
        // Expected calls of the log callback, in order, with text and colour. An empty list means
        // the callback must not run at all, as for the consult that finds no record.
        std::vector<std::pair<std::string, TColor>> log;
    } casos[] = {
        {"1|chave|Autorizado o uso da NF-e|AUTORIZADA|1|x@y\r\n",
         "C",
         "AUTORIZADA",
         "",
         "",
         {{"Autorizado o uso da NF-e", clBlack}}},
        {"Nenhum registro encontrado", "C", "", "Nenhum registro encontrado.", "", {}},
        {"AUTORIZADA|135260000000001|Evento registrado|135",
         "T",
         "AUTORIZADA",
         "",
         "135260000000001",
         {{"Evento registrado", clBlack}, {"135", clBlack}}},
        {"REJEITADA||573|Rejeicao: Duplicidade de Evento|x",
         "T",
         "573",
         "",
         "",
         {{"Rejeicao: Duplicidade de Evento|x", clRed}}},
    };
    for (const auto& c : casos) {
        // A new state and a new log for every row, so a protocol or status left by the row before
        // cannot satisfy this one.
        TEstadoCCe estado;
        std::vector<std::pair<std::string, TColor>> log;
        validaRetorno(c.retorno, c.tipo, "|", estado,
                      [&](const std::string& t, TColor cor) { log.emplace_back(t, cor); });
        EXPECT_EQ(estado.situacao, c.situacao) << c.retorno;
        EXPECT_EQ(estado.mensagem, c.mensagem) << c.retorno;
        EXPECT_EQ(estado.protocolo, c.protocolo) << c.retorno;
        EXPECT_EQ(log, c.log) << c.retorno;
    }
    // An EXCEPTION reply raises what follows its second delimiter; a component's, whole.
    try {
        validaExceptionCCe("EXCEPTION|EspdMan|Nota não encontrada", "|");
        ADD_FAILURE() << "no exception";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, "Nota não encontrada");
    }
    // With an empty delimiter there is nothing to split on, and the marker is found even inside
    // other text. The next line pins that the search is case-sensitive: lower-case "exception"
    // passes as ordinary text.
    EXPECT_THROW(validaExceptionCCe("<x>EXCEPTION</x>", ""), rtl::Exception);
    EXPECT_NO_THROW(validaExceptionCCe("exception in lower case is text", "|"));
}

// The fields are cut from the 44-digit key by position, counted from 1: model 21-22, series 23-25,
// number 26-34, form of emission 35, check digit 44. In the first row that gives 55, 001,
// 000000123, 1 and 6. Leading zeros stay because the values are text.
TEST(CartaCorrecaoConsulta, KeyPositionsAndEPEC) {
    const struct {
        std::string chave;
        std::string motivo;
        const char* modelo;
        const char* serie;
        const char* numero;
        const char* forma;
        const char* digito;
        // True in two ways: the form of emission is 4, whatever the reason says, or the reason
        // holds "Autorizado em EPEC". Merely naming EPEC is not enough, as "Autorizado em
        // contingencia EPEC" with form 1 shows. The model 65 row stays false although it has both
        // the form and the phrase.
        bool epec;
    } casos[] = {
        {"35260111222333000181550010000001231000001236", "Autorizado o uso da NF-e", "55", "001", "000000123",
         "1", "6", false},
        {"35260111222333000181550010000001234000001236", "Autorizado", "55", "001", "000000123", "4", "6",
         true},
        {"35260111222333000181550020000004561000001230", "Autorizado em contingencia EPEC", "55", "002",
         "000000456", "1", "0", false},
        {"35260111222333000181550020000004561000001230", "Autorizado em EPEC pela SEFAZ", "55", "002",
         "000000456", "1", "0", true},
        {"35260111222333000181650010000007894000001237", "Autorizado em EPEC hoje", "65", "001", "000000789",
         "4", "7", false},
    };
    for (const auto& c : casos) {
        TRetornoManager consulta;
        consulta.chaveAcesso = c.chave;
        // The status code moves: the formatted result carries "100" in codigoRetorno, while its
        // own situacao becomes the letter "A". The 7 passed below is the note's id and has to come
        // back unchanged.
        consulta.situacao = "100";
        consulta.descricaoSituacao = c.motivo;
        consulta.protocolo = "135";
        const TRetornoManager r = formatarRetornoConsulta(consulta, 7);
        SCOPED_TRACE(c.chave + " " + c.motivo);
        EXPECT_EQ(r.modeloDocumento, c.modelo);
        EXPECT_EQ(r.serie_documento, c.serie);
        EXPECT_EQ(r.numero_documento, c.numero);
        EXPECT_EQ(r.formaEmissao, c.forma);
        EXPECT_EQ(r.digitoChaveAcesso, c.digito);
        EXPECT_EQ(r.EPEC, c.epec);
        EXPECT_EQ(r.situacao, "A");
        EXPECT_EQ(r.codigoRetorno, "100");
        EXPECT_EQ(r.descricaoRetorno, c.motivo);
        EXPECT_EQ(r.id_documento, 7);
    }
}

// A value distinctive enough that finding it in a form dump or a message can only mean the
// password leaked there.
constexpr const char* kSenhaSmtp = "segredo-smtp-7731";

// Shared steps for the window tests. Modal windows block their caller, so what happens inside them
// is registered as a callback first and runs while the window shows; Gerencia and Envia nest in
// that way, the text dialog opening inside the callback of the letters window.
class CartaCorrecaoTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        // The letter state is shared by the whole process, so it is emptied here; otherwise a test
        // would start with the status or protocol of the one before.
        EstadoCCe() = {};
        // Both file commands become `true`, which exits with success and does nothing, so
        // previewing or printing a PDF starts no program on the test machine.
        SetComandosArquivo({{"true"}, {"true"}});
    }
    void TearDown() override {
        // The replaced commands are withdrawn before the base class takes down its part, the
        // reverse of the order in SetUp.
        SetComandosArquivo({});
        EdocJanelaFixture::TearDown();
    }
    // Adds a note with one item and marks it 'A', the state gerenciarCCE demands before it opens
    // the window. Must run before Gerencia; changing SITUACAO to 'C' afterwards is how the refusal
    // is tested.
    void Autorizada(int id) {
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_DOCUMENTO = NUMERO,"
                     " NOME_DEST = 'Cliente Teste' WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", id}});
    }
    // The window of the transport over the note; `work` acts on it while it shows.
    int16_t Gerencia(bool servidor, int id, const std::function<void(TF_CartaCorrecaoBase&)>& work) {
        TJanelaCCe janela = CriaJanelaCCe(servidor ? "M" : "N", Application);
        // -1 is no possible count of letters, so a caller that gets it back knows gerenciarCCE
        // never wrote the result.
        int16_t quantidade = -1;
        // Registered before gerenciarCCE is called, because that call does not return until the
        // window has closed.
        ui->ExpectModal(servidor ? "F_CartaCorrecaoEletronica" : "F_CartaCorrecaoEletronicaComponente",
                        [&](TCustomForm& f) {
                            auto& carta = dynamic_cast<TF_CartaCorrecaoBase&>(f);
                            work(carta);
                            // If `work` left the window open, it is closed here; without this
                            // click the modal call below would never end.
                            if (f.ModalResult == mrNone)
                                Input::Click(*carta.B_Sair);
                        });
        janela->gerenciarCCE(id, quantidade);
        return quantidade;
    }
    // Types a letter in the text dialog and presses OK; `resposta` is the message expected of the send.
    void Envia(TF_CartaCorrecaoBase& f, const std::string& texto, const std::string& resposta) {
        // The dialog's callback is set before B_Novo opens it, and the message is expected before
        // B_Grava, as the send reports its result during that click.
        ui->ExpectModal("F_CartaCorrecaoEletronicaDetalhe", [&](TCustomForm& d) {
            auto& dialogo = dynamic_cast<TF_CartaCorrecaoEletronicaDetalhe&>(d);
            dialogo.cxMemoTextoCorrecao->Text = texto;
            ui->ExpectMessage(resposta);
            Input::Click(*dialogo.B_Grava);
            // A dialog still open after OK, as a failed send may leave it, is closed with B_Sair,
            // so the same helper serves accepted and rejected letters.
            if (d.ModalResult == mrNone)
                Input::Click(*dialogo.B_Sair);
        });
        Input::Click(*f.B_Novo);
    }
    // Reads the log through the global form pointer after the dialog has closed, so it relies on
    // the closed form staying alive. Call it only once Envia has run.
    static std::vector<std::string> Progresso() {
        std::vector<std::string> linhas;
        const TRichEdit& log = *F_CartaCorrecaoEletronicaDetalhe->logProgresso;
        for (int i = 0; i < log.Lines->Count(); ++i)
            linhas.push_back(log.Lines->Get(i));
        return linhas;
    }
    std::vector<standin::Request> Pedidos(const std::string& caminho) const {
        std::vector<standin::Request> r;
        for (const standin::Request& p : server->Requests())
            if (p.path == caminho)
                r.push_back(p);
        return r;
    }
    // Letters of the note whose creation date or user was written: the windows write neither.
    long long CriacaoEscrita(int id) {
        // Either column being filled counts the row. A note without letters also gives 0, so this
        // proves something only next to a check that the rows exist.
        return Value("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = :ID"
                     " AND (DATA_CRIACAO IS NOT NULL OR USUARIO_CRIACAO IS NOT NULL)",
                     {{"ID", id}})
            .AsInteger();
    }
    long long Cartas(int id) {
        return Value("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", id}})
            .AsInteger();
    }
};

// Through the server: the cleaned text goes out encoded per value, so its "&" and "=" add no field; the
// row keeps the typed text with its protocol; each letter is e-mailed to both invoicing addresses and
// stamped; the next letter takes the next sequence number; the count comes back to the caller.
TEST_F(CartaCorrecaoTest, ServerLetterIsSentRecordedAndMailed) {
    UsaServidor();
    Autorizada(701);
    server->Authorise(nfeteste::Chave(701));
    // Mixes characters that are replaced, dropped or special in a form body: ç, %, &, =, a line
    // break, an apostrophe and a final º. The row must keep them all, the request must not.
    const std::string digitado = "Correção do peso: 100% & volume=2\r\nlinha d'água º";
    const int16_t quantidade = Gerencia(true, 701, [&](TF_CartaCorrecaoBase& f) {
        // No letter exists yet, so there is nothing to print or preview; the first accepted letter
        // enables the buttons without reopening the window.
        EXPECT_FALSE(f.B_Print->Enabled());
        EXPECT_FALSE(f.btnPreview->Enabled());
        Envia(f, digitado, TextosCCe::kEnviadaSucesso);
        EXPECT_TRUE(f.B_Print->Enabled());
        EXPECT_TRUE(f.btnReenviarEmail->Enabled());
        Envia(f, "Segunda correção com texto suficiente", TextosCCe::kEnviadaSucesso);
        EXPECT_EQ(Progresso().back(), "    > XML enviado para nfe@cliente.com.br");
    });
    EXPECT_EQ(quantidade, 2);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    auto q = Db().Prepare("SELECT SEQUENCIAL_EVENTO, TEXTO_CORRECAO, NUMERO_PROTOCOLO, USUARIO_ULTIMO_EMAIL"
                          " FROM DURNA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = 701 ORDER BY 1");
    std::vector<std::string> linhas;
    while (q->Step())
        linhas.push_back(q->Value(0).AsString() + ";" + q->Value(1).AsString() + ";" +
                         std::to_string(q->Value(2).AsString().size()) + ";" + q->Value(3).AsString());
    EXPECT_EQ(linhas,
              (std::vector<std::string>{"1;" + digitado + ";15;" + Value("SELECT USER FROM DUAL").AsString(),
                                        "2;Segunda correção com texto suficiente;15;" +
                                            Value("SELECT USER FROM DUAL").AsString()}));
    const std::vector<standin::Request> envios = Pedidos("/ManagerAPIWeb/nfe/envia");
    // Stops the test here if a send is missing, since both entries are indexed below.
    ASSERT_EQ(envios.size(), 2u);
    std::vector<std::string> nomes;
    for (const auto& [nome, valor] : envios[0].fields)
        nomes.push_back(nome);
    // The full list of names is compared, not just the expected ones: a raw "&" in the text would
    // split it and "volume" would turn up as a field of its own.
    EXPECT_EQ(nomes, (std::vector<std::string>{"DOCUMENTO", "SeqEvento", "arquivo", "chavenota", "correcao",
                                               "dhEvento", "fuso", "lote", "orgao"}));
    const auto& campos = envios[0].fields;
    // The dropped º leaves a blank at the end of the text, and that is trimmed too: the value ends
    // in "dágua".
    EXPECT_EQ(campos.at("correcao"), "Correcão do peso: 100% & volume=2  linha dágua");
    EXPECT_EQ(campos.at("SeqEvento"), "1");
    EXPECT_EQ(envios[1].fields.at("SeqEvento"), "2");
    EXPECT_EQ(campos.at("orgao"), "35");
    EXPECT_EQ(campos.at("fuso"), "-03:00");
    EXPECT_EQ(campos.at("chavenota"), nfeteste::Chave(701));
    // The same cleaned text also travels inside the file as a name=value line ended by CRLF. It
    // fits on one line because its own line break has become two spaces.
    EXPECT_NE(campos.at("arquivo").find("correcao=Correcão do peso: 100% & volume=2  linha dágua\r\n"),
              std::string::npos);
    // Two letters, each mailed to two addresses, make four requests.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/email").size(), 4u);
    EXPECT_EQ(CriacaoEscrita(701), 0);
}

// A letter the manager rejects leaves no row, says why in red and keeps its sequence number; a note the
// manager does not have is never sent; a note not authorised here never opens the window.
TEST_F(CartaCorrecaoTest, RejectedLettersLeaveNothing) {
    UsaServidor();
    Autorizada(702);
    server->Authorise(nfeteste::Chave(702));
    // The scripted reply stands in for the usual answer to the send; its protocol field is empty
    // and the code follows it.
    server->Script("POST", "/ManagerAPIWeb/nfe/envia",
                   {.body = "REJEITADA||573|Rejeicao: Duplicidade de Evento"});
    Gerencia(true, 702, [&](TF_CartaCorrecaoBase& f) {
        Envia(f, "Texto de correção que será rejeitado", TextosCCe::kErroTransmissao);
        // Still 1: the sequence number advances with an accepted letter, so the next attempt
        // reuses the rejected one's.
        EXPECT_EQ(f.idEvento, 1);
        const std::vector<std::string> log = Progresso();
        // The code and the failure text sit in a single log entry with its line breaks inside, so
        // the last entry is compared as a whole.
        EXPECT_EQ(log.back(), "    > 573\r\n    > \r\r" + std::string(TextosCCe::kFalhaEnvio));
        EXPECT_FALSE(f.B_Print->Enabled());
    });
    EXPECT_EQ(Cartas(702), 0);
    // The manager does not know the note: the consult says so and nothing is sent.
    Autorizada(703);
    server->Script("GET", "/ManagerAPIWeb/nfe/consulta", {.body = "Nenhum registro encontrado"});
    Gerencia(true, 703, [&](TF_CartaCorrecaoBase& f) {
        Envia(f, "Texto de correção sem nota no manager", TextosCCe::kErroTransmissao);
        EXPECT_EQ(Progresso().back(), TextosCCe::kNenhumRegistroMensagem);
    });
    EXPECT_EQ(Cartas(703), 0);
    // The one send is that of note 702; the letter for 703 stopped at the consult and added none.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia").size(), 1u);
    // Cancelled here: the window does not open and the caller's count stays.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 702");
    // Built directly rather than through Gerencia, which would expect a modal window that must not
    // appear here.
    TJanelaCCe janela = CriaJanelaCCe("M", Application);
    // 9 is an arbitrary starting value: finding it again after the EAbort shows that the refusal
    // leaves the caller's variable alone.
    int16_t quantidade = 9;
    ui->ExpectMessage(TextosCCe::kSomenteAutorizada);
    EXPECT_THROW(janela->gerenciarCCE(702, quantidade), rtl::EAbort);
    EXPECT_EQ(quantidade, 9);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The preview asks the server for the letter's PDF and fetches it from the server's own address only; the
// print dialog lists the company's printers and sends the chosen one, the first entry as none.
TEST_F(CartaCorrecaoTest, ServerPreviewAndPrintDialog) {
    UsaServidor();
    Autorizada(704);
    server->Authorise(nfeteste::Chave(704));
    // The list is split at ";" and blank entries are dropped: 'Padrao; ;Fiscal;' yields two
    // printers, not four.
    Db().Execute(
        "UPDATE DURNA_NFE.PARAMETROS SET IMPRESSORAS_EDOC = 'Padrao; ;Fiscal;' WHERE CODIGO_EMPRESA = 1");
    // The database user leads to a FUNCIONARIO row, its entity 900 to the preferences below, and
    // those to the ticked box and the preselected printer 'Fiscal'. If one of these links is
    // missing, the dialog has no preference to start from.
    Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, USERNAME, ID_ENTIDADE)"
                 " SELECT 1, USER, 900 FROM DUAL");
    Db().Execute("INSERT INTO DURNA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE,"
                 " UTILIZA_IMPRESSAO_EDOC, IMPRESSORA) VALUES (1, 900, 1, 'Fiscal')");
    Gerencia(true, 704, [&](TF_CartaCorrecaoBase& f) {
        Envia(f, "Correção para pré-visualizar", TextosCCe::kEnviadaSucesso);
        Input::Click(*f.btnPreview);
        ui->ExpectModal("F_CartaCorrecaoEletronicaImpressao", [&](TCustomForm& d) {
            auto& impressao = dynamic_cast<TF_CartaCorrecaoEletronicaImpressao&>(d);
            EXPECT_TRUE(impressao.CheckUtilizaImpressaoEdoc->Checked());
            ASSERT_EQ(impressao.ComboBoxImpressoras->Items->Count(), 2);
            EXPECT_EQ(impressao.impressoraSelecionada(), "Fiscal");
            ui->ExpectMessage(TextosCCe::kImpressoPadrao);
            Input::Click(*impressao.B_Print);
            // Chosen after the printing is done: this checks what the first entry yields and sends
            // no request, since the dialog is then closed with B_Sair.
            Input::Choose(*impressao.ComboBoxImpressoras, 0);
            EXPECT_EQ(impressao.impressoraSelecionada(), "");
            Input::Click(*impressao.B_Sair);
        });
        Input::Click(*f.B_Print);
        // An address elsewhere is not fetched.
        server->Script("GET", "/ManagerAPIWeb/nfe/imprime", {.body = "http://example.com/outra.pdf"});
        try {
            // The handler is called directly so that its exception arrives in this try block
            // instead of passing through a simulated click.
            f.btnPreviewClick(nullptr);
            ADD_FAILURE() << "fetched";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message.find("http://example.com/outra.pdf"), std::string::npos);
        }
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    std::vector<std::string> impressoes;
    // Reduces each request to one word: the printer if the field is there, otherwise the print
    // mode. The expected list is therefore preview, print, and the second preview whose address
    // was refused.
    for (const standin::Request& p : Pedidos("/ManagerAPIWeb/nfe/imprime"))
        impressoes.push_back(p.fields.count("Impressora") ? p.fields.at("Impressora")
                                                          : p.fields.at("ModoImpressao"));
    EXPECT_EQ(impressoes, (std::vector<std::string>{"PDF", "Fiscal", "PDF"}));
    // Two previews were asked for but the PDF was fetched once, which confirms that the foreign
    // address led to no download from here either.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/pdf/" + nfeteste::Chave(704) + "-cce.pdf").size(), 1u);
}

std::string ConsultaAutorizada(const std::string& chave) {
    return "<retConsSitNFe versao=\"4.00\"><cStat>100</cStat><xMotivo>Autorizado o uso da "
           "NF-e</xMotivo><chNFe>" +
           chave + "</chNFe></retConsSitNFe>";
}

// The protocol number is the same for every status, refusals included, so a letter must be
// accepted or rejected by cStat and not by the presence of nProt.
std::string RetornoEvento(const std::string& cStat, const std::string& motivo) {
    return "<ret><retEnvEvento><retEvento><infEvento><cStat>" + cStat + "</cStat><xMotivo>" + motivo +
           "</xMotivo><nProt>135260000000777</nProt></infEvento></retEvento></retEnvEvento></ret>";
}

// Through the component: the letter's XML left by the component is stored with it (never one an earlier
// letter left), it is e-mailed with its PDF through the company's mail account, whose password reaches
// only the component; a duplicate event records nothing; the preview makes this letter's PDF.
TEST_F(CartaCorrecaoTest, ComponentLetterIsSignedStoredAndMailed) {
    UsaNativo();
    Autorizada(711);
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET SERVIDOR_SMTP = 'smtp.empresa.com.br', PORTA_SMTP = 465,"
                 " EMAIL_REMETENTE = 'nfe@empresa.com.br', USUARIO_AUT_SMTP = 'nfe', SENHA_EMAIL = :S"
                 " WHERE CODIGO_EMPRESA = 1",
                 {{"S", kSenhaSmtp}});
    const std::string chave = nfeteste::Chave(711);
    // What the fake component leaves as the letter's XML when it sends; cleared later on to
    // imitate a send that leaves no file.
    fake->XmlCCe = "<procEventoNFe><evento>carta 1</evento></procEventoNFe>";
    // One consult reply for each of the three letters. The send replies below are used in order:
    // accepted, 573, accepted.
    for (int i = 0; i < 3; ++i)
        fake->Responde("ConsultarNF", {ConsultaAutorizada(chave), ""});
    fake->Responde("EnviarCCe", {RetornoEvento("135", "Evento registrado e vinculado a NF-e"), ""});
    fake->Responde("EnviarCCe", {RetornoEvento("573", "Rejeicao: Duplicidade de Evento"), ""});
    fake->Responde("EnviarCCe", {RetornoEvento("135", "Evento registrado e vinculado a NF-e"), ""});
    std::string dump;
    Gerencia(false, 711, [&](TF_CartaCorrecaoBase& f) {
        auto& janela = dynamic_cast<TF_CartaCorrecaoEletronicaComponente&>(f);
        // Points the component's XML folder into the test's own directory, where the old file is
        // planted further down.
        janela.spdNFe->DiretorioXmlDestinatario = Dir() + "/xml";
        Envia(f, "Correção do endereço de entrega", TextosCCe::kEnviadaSucesso);
        EXPECT_EQ(fake->Emails.size(), 2u);
        Envia(f, "Correção repetida do endereço", TextosCCe::kErroTransmissao);
        // Nine characters are the four blanks, "> " and the three digits; the failure text that
        // follows in the entry is left out of the comparison.
        EXPECT_EQ(Progresso().back().substr(0, 9), "    > 573");
        // An old file of the note is not the new letter's XML.
        fake->XmlCCe.clear();
        fiscalfake::Fornecedor::EscreveArquivo(*janela.spdNFe, chave, "-cce.xml", "<velho/>");
        Envia(f, "Terceira correção sem arquivo", TextosCCe::kEnviadaSucesso);
        // Rows run by sequence: the first letter has stored XML and the last has none, so the two
        // previews cover both cases.
        f.MainTable->First();
        Input::Click(*f.btnPreview);
        // Dumped while the window is open and after letters have been mailed, when a password
        // copied into a control would be visible.
        dump = DumpForm(f) + DumpForm(*F_CartaCorrecaoEletronicaDetalhe);
        // A letter without stored XML is previewed and printed all the same.
        f.MainTable->Last();
        Input::Click(*f.btnPreview);
        Input::Click(*f.B_Print);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    auto q = Db().Prepare(
        "SELECT SEQUENCIAL_EVENTO, NUMERO_PROTOCOLO, NVL(XML, '-') FROM DURNA_NFE.NOTA_FISCAL_CCE"
        " WHERE ID_NOTA_FISCAL = 711 ORDER BY 1");
    std::vector<std::string> linhas;
    while (q->Step())
        linhas.push_back(q->Value(0).AsString() + ";" + q->Value(1).AsString() + ";" +
                         q->Value(2).AsString());
    // The third letter takes number 2, left unused by the rejected second. NVL shows its missing
    // XML as "-", proving that "<velho/>" was not picked up.
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "1;135260000000777;<procEventoNFe><evento>carta 1</evento></procEventoNFe>",
                          "2;135260000000777;-"}));
    EXPECT_EQ(CriacaoEscrita(711), 0);
    // Two accepted letters to two addresses each; the rejected one mailed nothing.
    ASSERT_EQ(fake->Emails.size(), 4u);
    EXPECT_EQ(fake->Emails[0].Senha, kSenhaSmtp);
    EXPECT_EQ(fake->Emails[0].Porta, 465);
    EXPECT_EQ(fake->Emails[0].EmailDestinatario, "fiscal@cliente.com.br");
    EXPECT_EQ(fake->Emails[1].EmailDestinatario, "nfe@cliente.com.br");
    EXPECT_EQ(fake->Emails[0].Assunto, TextosCCe::kAssunto);
    EXPECT_EQ(dump.find(kSenhaSmtp), std::string::npos);
    for (const TShownMessage& m : ui->Messages())
        EXPECT_EQ(m.Text.find(kSenhaSmtp), std::string::npos);
    std::vector<std::string> envios, exportados, impressos;
    for (const fiscalfake::Chamada& c : fake->Chamadas()) {
        // Argument 5 is the sequence number and argument 1 the cleaned text, so each entry shows
        // which number went out with which letter.
        if (c.nome == "EnviarCCe")
            envios.push_back(c.argumentos[5] + ":" + c.argumentos[1]);
        if (c.nome == "ExportarCCe")
            exportados.push_back(c.argumentos[0]);
        if (c.nome == "ImprimirCCe")
            impressos.push_back(c.argumentos[0] + "|" + c.argumentos[1]);
    }
    // A single print, that of the last letter. Both recorded arguments are empty, leaving just the
    // separator.
    EXPECT_EQ(impressos, std::vector<std::string>{"|"});
    EXPECT_EQ(envios, (std::vector<std::string>{"1:Correcão do endereco de entrega",
                                                "2:Correcão repetida do endereco",
                                                "2:Terceira correcão sem arquivo"}));
    // The two e-mails, the preview of the first letter with its own XML, then that of the second without.
    ASSERT_EQ(exportados.size(), 4u);
    EXPECT_EQ(exportados[2], "<procEventoNFe><evento>carta 1</evento></procEventoNFe>");
    EXPECT_EQ(exportados[3], "");
}

} // namespace
