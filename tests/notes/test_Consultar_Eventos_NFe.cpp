// The NF-e event query as its user sees it, on the document-manager stand-in and on the fiscal fake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "notes/NotesClasses.h"
#include "notes/RespostaEventos.h"
#include "notes/U_Consultar_Eventos_NFe.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/FiscalFake.h"
#include "tests/support/ManagerStandIn.h"

using namespace vcl;
using rtl::Variant;

namespace {

constexpr const char* kSenha = "s3cr3t-Manager";
constexpr const char* kCaminho = "/ManagerAPIWeb/nfe/consulta";

class EventosNFe : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        RegisterNotesClasses();
        AddNota({.numero = 1, .idNfe = 10, .emitente = 0});
        Db().Execute("UPDATE DURNA_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1");
        Db().Execute(
            "UPDATE DURNA_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_PORTA = :P, XML_GRUPO = 'G1',"
            " XML_USUARIO = 'u1', XML_SENHA = :S, EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
            {{"P", server.Port()}, {"S", kSenha}});
        Application->OnException = [this](rtl::TObject*, const rtl::Exception& E) {
            erros.push_back(E.Message);
        };
    }

    std::string CookieEsperado() const {
        return std::string("ManagerAPIWeb=cnpj=12345678000195&grupo=G1&usuario=u1&senha=") + kSenha + ";";
    }

    // Opens the window on the NF-e, lets `acao` act on it and closes it with "Sair".
    void NaJanela(const std::function<void(TF_Consultar_Eventos_NFe&)>& acao) {
        ui->ExpectModal("F_Consultar_Eventos_NFe", [&](TCustomForm& f) {
            auto& janela = dynamic_cast<TF_Consultar_Eventos_NFe&>(f);
            acao(janela);
            Input::Click(*janela.B_Visualiza);
        });
        ConsultarEventosNFe(Application, 10);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(F_Consultar_Eventos_NFe, nullptr);
    }

    std::vector<std::string> Eventos() {
        return Rows(Db(), "SELECT HANDLE_EDOC, TO_CHAR(DATA_HORA, 'dd/mm/yyyy hh24:mi:ss'), TIPO, PROTOCOLO,"
                          " SITUACAO, MOTIVO, XML FROM DURNA_NFE.NOTA_FISCAL_EVENTOS ORDER BY 1, 4");
    }

    void SemSegredoNasMensagens() {
        for (const auto& m : ui->Messages())
            EXPECT_EQ(m.Text.find(kSenha), std::string::npos) << m.Text;
        for (const auto& e : erros)
            EXPECT_EQ(e.find(kSenha), std::string::npos) << e;
    }

    standin::ManagerStandIn server;
    std::vector<std::string> erros;
};

} // namespace

TEST(RespostaEventos, FieldsQuotesAndDates) {
    EXPECT_EQ(RespostaEventos::Campos("a||\"b|c\"|'d|e'|", '|'),
              (std::vector<std::string>{"a", "", "\"b|c\"", "'d|e'", ""}));
    EXPECT_EQ(RespostaEventos::Campos("sem aspas \"fim", '|'), (std::vector<std::string>{"sem aspas \"fim"}));
    EXPECT_EQ(
        rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", RespostaEventos::DataHora("2024-03-05T10:20:30-03:00")),
        "05/03/2024 10:20:30");
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", RespostaEventos::DataHora("2024-03-05")),
              "05/03/2024 00:00:00");
    EXPECT_THROW(RespostaEventos::DataHora("05/03/2024"), rtl::EConvertError);
    EXPECT_THROW(RespostaEventos::Ler("x|2024-03-05|a|b|c|d|e", '|'), rtl::EConvertError);

    const auto l =
        RespostaEventos::Ler("1|2024-03-05|T|P|135|M|<a>x|y</a>\npular|x\n2|2024-03-05||P|||", '|');
    ASSERT_EQ(l.eventos.size(), 2u);
    EXPECT_EQ(l.eventos[0].xml, "<a>x|y</a>");
    EXPECT_EQ(l.eventos[1].tipo, "");
    EXPECT_EQ(l.eventos[1].protocolo, "P");
    EXPECT_EQ(l.linhaRecusada, 0);
    const auto curta = RespostaEventos::Ler("1|2024-03-05|T|P|135|M|<a/>\n-\n2|2024|curta", '|');
    EXPECT_TRUE(curta.eventos.empty());
    EXPECT_EQ(curta.linhaRecusada, 3);
}

TEST_F(EventosNFe, ManagerEventsAreStoredOnceWithTheirFieldsInPlace) {
    server.ExpectCookie(CookieEsperado());
    server.Script("GET", kCaminho,
                  {.body = "111|2024-03-05T10:20:30-03:00|Cancelamento|135240000000001|135|Evento registrado|"
                           "<![CDATA[<procEventoNFe>a|b</procEventoNFe>]]>\r\n"
                           "linha intermediaria|sem|campos\r\n"
                           "112|2024-03-06T08:00:00|CCe||135|\"Motivo | com barra\"|<x/>\r\n"
                           "outra\r\n"});
    NaJanela([&](TF_Consultar_Eventos_NFe& f) {
        EXPECT_EQ(f.Caption(), "Consultar Eventos NF-e");
        EXPECT_EQ(f.Q_NFe->FieldByName("CHAVE_ACESSO")->AsString(), Chave(10));
        EXPECT_TRUE(f.B_Imprime->Enabled());
        Input::Click(*f.B_Imprime);
        EXPECT_FALSE(f.B_Imprime->Enabled()); // once per showing
        EXPECT_EQ(f.ServerURL, "http://127.0.0.1:" + std::to_string(server.Port()));
        EXPECT_EQ(f.Q_Eventos->RecordCount(), 2);
        EXPECT_EQ(DumpForm(f).find(kSenha), std::string::npos);
    });
    EXPECT_EQ(Eventos(),
              (std::vector<std::string>{
                  "111\t05/03/2024 10:20:30\tCancelamento\t135240000000001\t135\tEvento registrado\t"
                  "<procEventoNFe>a|b</procEventoNFe>",
                  "112\t06/03/2024 08:00:00\tCCe\t\t135\t\"Motivo | com barra\"\t<x/>"}));
    const auto pedidos = server.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, kCaminho);
    EXPECT_EQ(pedidos[0].query, "Campos=handle,datahoraevento,tipo,protocolo,situacao,motivo,xmldestinatario"
                                "&Visao=TspdVWEventos&Filtro=chavenota=" +
                                    Chave(10));
    EXPECT_EQ(pedidos[0].Header("Cookie"), CookieEsperado());

    // A second search that finds only known events stores nothing new.
    NaJanela([&](TF_Consultar_Eventos_NFe& f) { Input::Click(*f.B_Imprime); });
    EXPECT_EQ(Eventos().size(), 2u);
    SemSegredoNasMensagens();
}

TEST_F(EventosNFe, ManagerAnswersThatStopTheSearch) {
    const struct {
        standin::Reply resposta;
        const char* mensagem;
    } casos[] = {
        {{.body = std::string("EXCEPTION: EAcesso senha ") + kSenha + " recusada"},
         "Ocorreu um erro ao executar consulta: \"EXCEPTION: EAcesso senha *** recusada\""},
        {{.body = "||||Nenhum registro encontrado|"}, "Nenhum registro encontrado."},
        {{.status = 500, .body = "falhou"}, "Erro ao executar consulta:"},
        {{.body = "7|2024-03-05|T|P|135|M|<a/>\r\n-\r\n8|2024-03-05|T\r\n"},
         "Atenção! A linha 3 da resposta do Manager não tem os 7 campos esperados. Nenhum evento foi "
         "gravado."},
    };
    // The replies come in order, the last one keeps answering.
    for (const auto& c : casos)
        server.Script("GET", kCaminho, c.resposta);
    server.Script("GET", kCaminho,
                  {.body = "7|2024-03-05|T|P|135|M|<a/>\r\n-\r\nX|2024-03-05|T|P|135|M|<a/>\r\n"});
    for (const auto& c : casos) {
        NaJanela([&](TF_Consultar_Eventos_NFe& f) {
            ui->ExpectMessage(c.mensagem);
            Input::Click(*f.B_Imprime);
        });
    }
    EXPECT_TRUE(Eventos().empty());
    SemSegredoNasMensagens();

    // A handle that is not a number fails the search whole: nothing of it stays.
    NaJanela([&](TF_Consultar_Eventos_NFe& f) { Input::Click(*f.B_Imprime); });
    EXPECT_EQ(erros.size(), 1u);
    EXPECT_TRUE(Eventos().empty());
}

TEST_F(EventosNFe, MissingManagerSettingsAreNamedInOrderAndNothingIsAsked) {
    const struct {
        const char* coluna;
        const char* aviso;
    } casos[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},
        {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"},
        {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"},
        {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    for (const auto& c : casos) {
        Db().Execute(std::string("UPDATE DURNA_NFE.PARAMETROS SET ") + c.coluna +
                     " = NULL WHERE CODIGO_EMPRESA = 1");
        NaJanela([&](TF_Consultar_Eventos_NFe& f) {
            ui->ExpectMessage(c.aviso);
            Input::Click(*f.B_Imprime);
        });
        Db().Execute(
            "UPDATE DURNA_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_PORTA = :P, XML_GRUPO = 'G1',"
            " XML_USUARIO = 'u1', XML_SENHA = :S, EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
            {{"P", server.Port()}, {"S", kSenha}});
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(EventosNFe, AHostWithItsSchemeIsUsedAsItStands) {
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET XML_HOST = 'HTTP://127.0.0.1' WHERE CODIGO_EMPRESA = 1");
    server.Script("GET", kCaminho, {.body = "Nenhum registro encontrado"});
    NaJanela([&](TF_Consultar_Eventos_NFe& f) {
        ui->ExpectMessage("Nenhum registro encontrado.");
        Input::Click(*f.B_Imprime);
        EXPECT_EQ(f.ServerURL, "http://127.0.0.1:" + std::to_string(server.Port()));
    });
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(EventosNFe, ComponentEventsOfOneTypeAreKeptApartAndSavedUnderTheirOwnNames) {
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = 'N' WHERE CODIGO_EMPRESA = 1");
    fiscalfake::Fornecedor fake;
    auto evento = [](const char* protocolo, const char* hora) {
        return std::string("<procEventoNFe><retEvento><infEvento><tpEvento>110110</tpEvento><nProt>") +
               protocolo +
               "</nProt><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><dhRegEvento>2026-03-04T" +
               hora + "-03:00</dhRegEvento></infEvento></retEvento></procEventoNFe>";
    };
    const std::string xml = "<retConsSitNFe><cStat>100</cStat>" + evento("701", "05:06:07") +
                            evento("702", "06:07:08") + "</retConsSitNFe>";
    fake.Responde("ConsultarNF", {.xml = xml, .erro = ""});
    fake.Responde(
        "ConsultarNF",
        {.xml = "<retConsSitNFe><cStat>656</cStat><xMotivo>Consumo</xMotivo></retConsSitNFe>", .erro = ""});

    const std::string pasta = Dir() + "/eventos";
    std::filesystem::create_directory(pasta);
    NaJanela([&](TF_Consultar_Eventos_NFe& f) {
        Input::Click(*f.B_Imprime);
        ASSERT_EQ(f.Q_Eventos->RecordCount(), 2);
        // Nothing ticked: nothing saved, nothing asked.
        ui->ExpectFile(pasta);
        Input::Click(*f.B_Exportar);
        Input::Click(*f.b_SelecionarTodos);
        Input::Click(*f.b_InverterSelecao);
        Input::Click(*f.b_InverterSelecao);
        ui->ExpectFile(pasta);
        ui->ExpectMessage("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?", mrNo);
        Input::Click(*f.B_Exportar);
    });
    ASSERT_EQ(fake.Chamadas().size(), 1u);
    EXPECT_EQ(fake.Chamadas()[0].argumentos, (std::vector<std::string>{Chave(10)}));
    EXPECT_EQ(
        Rows(Db(),
             "SELECT ID_NOTA_FISCAL_EVENTOS, HANDLE_EDOC, TIPO, PROTOCOLO, TO_CHAR(DATA_HORA, 'hh24:mi:ss')"
             " FROM DURNA_NFE.NOTA_FISCAL_EVENTOS ORDER BY 1"),
        (std::vector<std::string>{"1\t\tCarta de Correção\t701\t05:06:07",
                                  "2\t\tCarta de Correção\t702\t06:07:08"}));
    for (int id : {1, 2}) {
        std::ifstream in(pasta + "/" + Chave(10) + "_Carta de Correção_" + std::to_string(id) + ".xml");
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_EQ(s.str(), xml + "\n") << id;
    }

    NaJanela([&](TF_Consultar_Eventos_NFe& f) {
        ui->ExpectMessage("Erro ao executar consulta:656 - Consumo Indevido");
        Input::Click(*f.B_Imprime);
    });
}

TEST_F(EventosNFe, AnEventTypeThatWouldLeaveTheFolderIsRefused) {
    server.Script("GET", kCaminho, {.body = "9|2024-03-05|../../fora|P|135|M|<a/>\r\n"});
    const std::string pasta = Dir() + "/eventos";
    std::filesystem::create_directory(pasta);
    NaJanela([&](TF_Consultar_Eventos_NFe& f) {
        Input::Click(*f.B_Imprime);
        Input::Click(*f.b_SelecionarTodos);
        ui->ExpectFile(pasta);
        Input::Click(*f.B_Exportar);
    });
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("Tipo de evento inválido"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
    EXPECT_FALSE(std::filesystem::exists(Dir() + "/fora_1.xml"));
}
