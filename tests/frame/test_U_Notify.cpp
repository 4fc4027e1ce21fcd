// Notifications queued as a caller and as the composer's user would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frame/U_Notify.h"
#include "platform/vcl/Forms.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

class Notify_ : public FrameDbFixture {
protected:
    void SetUp() override {
        FrameDbFixture::SetUp();
        F = vcl::NewForm<TF_Notify>(vcl::Application);
    }
    void TearDown() override {
        F->Free();
        FrameDbFixture::TearDown();
    }

    std::string Arquivo(const std::string& nome, size_t bytes) {
        const std::string caminho = Dir() + "/" + nome;
        std::ofstream(caminho, std::ios::binary) << std::string(bytes, 'x');
        return caminho;
    }

    TAnexo* Anexo(TNotificacoes& n, const std::string& nome, double idEntidade, size_t bytes = 10) {
        auto a = std::make_unique<TAnexo>();
        a->nomeArquivo = nome;
        a->caminhoArquivo = Arquivo(nome, bytes);
        a->idEntidade = idEntidade;
        TAnexo* p = a.get();
        n.ListaAnexos->AddObject(nome, a.release());
        return p;
    }

    TNotificacoes* Nova(rtl::TStringList& lista, double entidade, const std::string& mensagem) {
        auto n = std::make_unique<TNotificacoes>();
        n->chave = entidade;
        n->tabela = "DURNA_FIN.TITULO_RECEBER";
        n->remetente = "cobranca@empresa.com.br";
        n->destinatario = "cliente@dominio.com.br";
        n->assunto = "Boleto <NOME>";
        n->mensagem = mensagem;
        n->idProcesso = 1;
        n->codigoEmpresa = 1;
        n->Entidade->idEntidade = entidade;
        n->Entidade->adicionarTag("<NOME>", "Ana");
        n->Entidade->adicionarTag("<LISTA_ANEXO>", "");
        TNotificacoes* p = n.get();
        lista.AddObject(std::to_string(static_cast<int>(entidade)), n.release());
        return p;
    }

    TF_Notify* F = nullptr;
};

} // namespace

TEST(NotifyRules, EmailAddresses) {
    const struct {
        const char* email;
        bool ok;
    } casos[] = {
        {"a@b.com", false}, // 7 characters
        {"ab@c.com", true}, // 8 characters
        {"ana@@empresa.com", false},
        {"ana.empresa.com", false},
        {"ana@empresacom", false},
        {".ana@empresa.com", false},
        {"ana@empresa.com.", false},
        {"ana.@empresa.com", false},
        {"ana@.empresa.com", false},
        {"joão@empresa.com", false},
        {"ana#1@empresa.com", false},
        {"ana;bia@empresa.com", false},
        {"ana_silva-1@empresa.com.br", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Notify::ValidaEmail(c.email), c.ok) << c.email;
}

TEST(NotifyRules, FileSizesAndTags) {
    EXPECT_EQ(Notify::FormataTamanhoArquivo(1024), "1024 bytes");
    EXPECT_EQ(Notify::FormataTamanhoArquivo(1025), "1 Kb");
    EXPECT_EQ(Notify::FormataTamanhoArquivo(1536), "1,5 Kb");
    EXPECT_EQ(Notify::FormataTamanhoArquivo(3 * 1048576), "3 Mb");
    // Beyond what 32 bits hold.
    EXPECT_EQ(Notify::FormataTamanhoArquivo(int64_t{5} * 1073741824), "5 Gb");

    TEntidade e;
    e.adicionarTag("<NOME>", "Ana");
    e.adicionarTag("<valor>", "10,00");
    EXPECT_EQ(Notify::SubstituiVariavelMensagem(*e.ListaTags, "Olá <nome>, <NOME>: <VALOR> <OUTRA>"),
              "Olá Ana, Ana: 10,00 <OUTRA>");

    EXPECT_TRUE(Notify::TipoDocumento("/tmp/Boleto.PDF"));
    EXPECT_FALSE(Notify::TipoDocumento("/tmp/instala.sh"));
    EXPECT_FALSE(Notify::TipoDocumento("/tmp/semextensao"));
}

TEST_F(Notify_, QueuesEachNotificationWithItsOwnAttachments) {
    rtl::TStringList lista;
    lista.OwnsObjects = true;
    TNotificacoes* n1 = Nova(lista, 7, "Segue: <lista_anexo>");
    Anexo(*n1, "todos.pdf", 0, 1024);
    Anexo(*n1, "so7.pdf", 7);
    Anexo(*n1, "so8.pdf", 8);
    Nova(lista, 8, "Sem anexos");

    EXPECT_TRUE(F->notificar(lista));
    EXPECT_EQ(
        Rows(Db(), "SELECT ID_NOTIFICACAO, TIPO, ENVIADO, CHAVE, ASSUNTO, MENSAGEM, USUARIO_CRIACAO "
                   "FROM DURNA.NOTIFICACAO ORDER BY 1"),
        (std::vector<std::string>{
            "1\tE\t0\t7\tBoleto Ana\tSegue: todos.pdf; so7.pdf\t" + Value("SELECT USER FROM DUAL").AsString(),
            "2\tE\t0\t8\tBoleto Ana\tSem anexos\t" + Value("SELECT USER FROM DUAL").AsString()}));
    EXPECT_EQ(
        Rows(Db(),
             "SELECT ID_NOTIFICACAO, NOME_ARQUIVO, LENGTH(ANEXO) FROM DURNA.NOTIFICACAO_ANEXO ORDER BY 1"),
        (std::vector<std::string>{"1\ttodos.pdf\t1024", "1\tso7.pdf\t10"}));
}

TEST_F(Notify_, AFailedAttachmentTakesItsNotificationBackAndTheOthersGoOn) {
    rtl::TStringList lista;
    lista.OwnsObjects = true;
    TNotificacoes* n1 = Nova(lista, 7, "Com anexo perdido");
    TAnexo* perdido = Anexo(*n1, "perdido.pdf", 0);
    perdido->caminhoArquivo = Dir() + "/nao-existe.pdf";
    Nova(lista, 8, "Boa");
    ui->ExpectMessage("Erro ao gerar Anexo Notificação. Erro: ");

    EXPECT_FALSE(F->notificar(lista));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Rows(Db(), "SELECT CHAVE, MENSAGEM FROM DURNA.NOTIFICACAO"),
              (std::vector<std::string>{"8\tBoa"}));
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.NOTIFICACAO_ANEXO").AsInteger(), 0);
}

TEST_F(Notify_, ComposerSendsToTickedRecipientsAndStoresNewAddresses) {
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (7, 70, 'ANA')");
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (8, 80, 'BIA')");
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) "
                 "VALUES (7, 'FI', 'ana@cliente.com.br')");
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) "
                 "VALUES (7, 'CP', 'compras@cliente.com.br')");
    Db().Execute("INSERT INTO DURNA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, REMETENTE_DEFAULT) "
                 "VALUES (1, 'financeiro@empresa.com.br')");

    rtl::TStringList entidades;
    entidades.OwnsObjects = true;
    for (int id : {7, 8}) {
        auto e = std::make_unique<TEntidade>();
        e->idEntidade = id;
        e->adicionarTag("<NOME>", id == 7 ? "Ana" : "Bia");
        entidades.AddObject(std::to_string(id), e.release());
    }
    F->gerenciarNotificacoes(1, "DURNA_FIN.TITULO_RECEBER", entidades, 1, true);
    EXPECT_EQ(F->cbRemetente->Text(), "financeiro@empresa.com.br");
    ASSERT_EQ(F->Q_Destinatarios->RecordCount(), 2);
    EXPECT_EQ(F->Q_Destinatarios->FieldByName("EMAIL")->AsString(), "ana@cliente.com.br");

    F->edtAssunto->Text = "Cobrança <NOME>";
    F->mmMensagem->Text = "Prezada <nome>";
    // Bia has no address: the check names her and the window keeps what was typed.
    ui->ExpectMessage("Deseja Enviar as Notificações?", vcl::mrYes);
    ui->ExpectMessage("É Necessário informar o Email para a Entidade: 8 - BIA!");
    F->B_Enviar->Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(F->edtAssunto->Text(), "Cobrança <NOME>");
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.NOTIFICACAO").AsInteger(), 0);

    F->Q_Destinatarios->Last();
    F->Q_Destinatarios->Edit();
    F->Q_Destinatarios->FieldByName("EMAIL")->SetAsString("Bia@Cliente.com.br;");
    F->Q_Destinatarios->Post();
    ui->ExpectMessage("Deseja Enviar as Notificações?", vcl::mrYes);
    ui->ExpectMessage("Email Inválido para a Entidade: 8 - BIA!");
    F->B_Enviar->Click();

    F->Q_Destinatarios->Edit();
    F->Q_Destinatarios->FieldByName("EMAIL")->SetAsString("Bia@Cliente.com.br");
    F->Q_Destinatarios->Post();
    ui->ExpectMessage("Deseja Enviar as Notificações?", vcl::mrYes);
    ui->ExpectMessage("Notificações Geradas com Sucesso!");
    F->B_Enviar->Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(
        Rows(Db(),
             "SELECT CHAVE, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM FROM DURNA.NOTIFICACAO ORDER BY 1"),
        (std::vector<std::string>{
            "7\tfinanceiro@empresa.com.br\tana@cliente.com.br\tCobrança Ana\tPrezada Ana",
            "8\tfinanceiro@empresa.com.br\tBia@Cliente.com.br\tCobrança Bia\tPrezada Bia"}));
    EXPECT_EQ(
        Rows(Db(), "SELECT ID_ENTIDADE, TIPO, EMAIL FROM DURNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 8"),
        (std::vector<std::string>{"8\tFI\tbia@cliente.com.br"}));
}

TEST_F(Notify_, NoTickedRecipientAndAttachingTwice) {
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (7, 70, 'ANA')");
    rtl::TStringList entidades;
    entidades.OwnsObjects = true;
    auto e = std::make_unique<TEntidade>();
    e->idEntidade = 7;
    entidades.AddObject("7", e.release());
    F->gerenciarNotificacoes(3, "T", entidades, 1, false);
    EXPECT_FALSE(F->pnlAnexos->Visible());
    EXPECT_EQ(F->mmMensagem->Height(), 378);

    F->b_InverterSelecao->Click();
    ui->ExpectMessage("Deseja Enviar as Notificações?", vcl::mrYes);
    ui->ExpectMessage("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
    F->B_Enviar->Click();

    const std::string caminho = Arquivo("nota.pdf", 1025);
    ui->ExpectFile(caminho);
    F->B_Anexar->Click();
    EXPECT_EQ(F->lbAnexos->Items->Get(0), "nota.pdf (1 Kb)");
    ui->ExpectFile(caminho);
    ui->ExpectMessage("ATENÇÃO: O Arquivo \" nota.pdf\" já foi anexado. Por favor verifique.");
    F->B_Anexar->Click();
    EXPECT_EQ(F->ListaAnexos().Count(), 1);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}
