// The cargo-insurance endorsement: the insurer's answers read as a table, the client against the insurer
// stand-in (the envelope it sends, each answer kind, the rows that make no call, secrets kept out of
// errors), and the run of the in-process manager's "Averbar Seguro" with the rows it records.
#include <gtest/gtest.h>

#include <cstdlib>

#include "edoc/aux/ATMWebSvr.h"
#include "edoc/aux/U_AverbacaoCTe.h"
#include "edoc/cte/CTeSQL.h"
#include "frame/U_DURNA.h"
#include "hostdb/DemoCTe.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/AverbacaoStandIn.h"

using namespace vcl;
using rtl::Variant;

namespace {

constexpr const char* kSenhaSeguro = "senha-secreta-do-seguro";

// Adds the root element, so a case supplies just the child, and the child's tag decides the answer
// type.
std::string RespostaAverbacao(const std::string& corpo) {
    return "<Response>" + corpo + "</Response>";
}

// Reads literal answers with LerRetornoAverbacao, without fixture, database or server, so a
// failure here points at the reading alone.
TEST(AverbacaoRetorno, CadaTipoDeResposta) {
    const std::string doc = "<NUMDOC>1005</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>0001</FILIALDOC>"
                            "<CNPJEMISSOR>12345678000195</CNPJEMISSOR>";
    // This block is placed at two depths: directly under AVERBADO or TESTE, and inside ERRODETALHE
    // for error 001. The number has to be found in both places.
    const std::string protocolo =
        "<PROTOCOLO><DATA>17/12/2026</DATA><HORA>10:30:00</HORA><PROTOCOLONUMERO>0620000001</PROTOCOLONUMERO>"
        "</PROTOCOLO>";
    // An empty codigo or protocolo means the field must come back empty, not that it goes
    // unchecked. The order of the rows counts, because casos[0] and casos[2] are read again by
    // index after the loop.
    const struct {
        std::string resposta;
        TTipoRetorno tipo;
        const char* codigo;
        const char* protocolo;
    } casos[] = {
        {RespostaAverbacao("<AVERBADO>" + doc + protocolo + "</AVERBADO>"), trAverbado, "", "0620000001"},
        {RespostaAverbacao("<TESTE>" + doc + protocolo + "</TESTE>"), trTeste, "", "0620000001"},
        {RespostaAverbacao("<ERRO>" + doc +
                           "<ERRODETALHE><CODIGO>012</CODIGO><DESCCOMPLETA>Valor acima</DESCCOMPLETA>"
                           "<VALORENVIADO>10</VALORENVIADO><LIMITE>5</LIMITE></ERRODETALHE></ERRO>"),
         trErroAverbacao, "012", ""},
        // "001" carries the earlier protocol and stays an error.
        {RespostaAverbacao("<ERRO>" + doc + "<ERRODETALHE><CODIGO>001</CODIGO>" + protocolo +
                           "</ERRODETALHE></ERRO>"),
         trErroAverbacao, "001", "0620000001"},
        // Another tag: an error without details.
        {RespostaAverbacao("<OUTRO/>"), trErroAverbacao, "", ""},
    };
    for (const auto& c : casos) {
        const TXMLAverbacao r = LerRetornoAverbacao(c.resposta);
        EXPECT_EQ(r.tipoRetorno, c.tipo) << c.resposta;
        EXPECT_EQ(r.CodigoErro, c.codigo) << c.resposta;
        EXPECT_EQ(r.ProtocoloAverbacao, c.protocolo) << c.resposta;
        // The raw answer is kept unchanged next to the parsed fields; the manager later stores the
        // answer in the insurance row.
        EXPECT_EQ(r.XML, c.resposta);
        // The <OUTRO/> answer has no document fields, so these checks apply just to the answers
        // that carry NUMDOC.
        if (c.resposta.find("NUMDOC") != std::string::npos) {
            EXPECT_EQ(r.NumDoc, "1005");
            EXPECT_EQ(r.CNPJEmissor, "12345678000195");
        }
    }
    // Index 2 is the 012 error, the one row with a full description, a sent value and a limit.
    const TXMLAverbacao erro = LerRetornoAverbacao(casos[2].resposta);
    EXPECT_EQ(erro.DescCompletaErro, "Valor acima");
    EXPECT_EQ(erro.ValorEnviado, "10");
    EXPECT_EQ(erro.Limite, "5");
    const TXMLAverbacao averbado = LerRetornoAverbacao(casos[0].resposta);
    EXPECT_EQ(averbado.DataAverbacao, "17/12/2026");
    EXPECT_EQ(averbado.HoraAverbacao, "10:30:00");
}

// The first text is well formed apart from its declared entity, so it must be refused for the
// document type or the entity; the second is cut off before its closing tags, and the third is no
// XML at all.
TEST(AverbacaoRetorno, SemEntidadesNemXmlMalFormado) {
    for (const char* ruim :
         {"<!DOCTYPE r [<!ENTITY x \"y\">]><Response><AVERBADO><NUMDOC>&x;</NUMDOC></AVERBADO></Response>",
          "<Response><AVERBADO>", "texto"})
        EXPECT_THROW(LerRetornoAverbacao(ruim), rtl::Exception) << ruim;
}

TEST(AverbacaoEnvelope, RpcEmIso88591) {
    // There is no fixture here, so the test registers the service itself before it asks for an
    // envelope.
    atm::RegisterATMWebSvr();
    // The input is UTF-8, where the accented letter takes the two bytes C3 A3; in the ISO-8859-1
    // envelope the same letter must be the single byte E3.
    const std::string e =
        atm::EnvelopeAverbaCTe20("usuario", "s&nha", "ATM1", "<CTe><xNome>Jo\xC3\xA3o</xNome></CTe>");
    // rfind with position 0 can match at the very start alone, so this checks that the declaration
    // opens the text with nothing before it.
    EXPECT_EQ(e.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << e;
    EXPECT_NE(e.find("<NS1:averbaCTe20 xmlns:NS1=\"urn:ATMWebSvr\">"), std::string::npos) << e;
    // The ampersand is escaped once: s&nha becomes s&amp;nha. Unescaped, it would break the XML.
    EXPECT_NE(e.find("<senha xsi:type=\"xsd:string\">s&amp;nha</senha>"), std::string::npos) << e;
    // The CT-e travels as escaped text, its accent as a Latin-1 byte.
    EXPECT_NE(e.find("&lt;CTe&gt;&lt;xNome&gt;Jo\xE3o&lt;/xNome&gt;"), std::string::npos) << e;
    // XML 1.0 has no way to carry the character 01, not even as a reference, so the envelope must
    // raise instead of producing a text that cannot be read.
    EXPECT_THROW(atm::EnvelopeAverbaCTe20("u", "s", "c", std::string("\x01")), rtl::Exception);
}

// Joins the demonstration database, the in-process manager and a local insurer. SetUp leaves CT-e
// 5 ready for an issue endorsement and CT-e 3 for a cancellation, both on manifest 77; NaViagem
// then drives the window, while Seguro and Averbacoes read back what the run recorded.
class AverbacaoTest : public EdocJanelaFixture {
protected:
    std::unique_ptr<standin::AverbacaoStandIn> seguradora;

    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaNativo();
        hostdb::FillDemoCTe(Db());
        seguradora = std::make_unique<standin::AverbacaoStandIn>("transportadora", kSenhaSeguro, "ATM-7");
        // The address reaches the client through the settings file named by this environment
        // variable. The final 1 overwrites a value already set.
        setenv("NOTAS_CONFIG",
               WriteSettings("notas.ini", "[Averbacao]\nHost=" + seguradora->Base() + "/\n").c_str(), 1);
        Db().Execute(
            "INSERT INTO DURNA_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, CODIGO_ATM,"
            " USUARIO_WEB_SERVICE, SENHA_WEB_SERVICE, BO_ENVIAR_AVERBACAO_PENDENTE, NUMERO_DIA_ENVIO)"
            " VALUES (1, 'Seguradora Estrada', 1, 'ATM-7', 'transportadora', :S, 1, 30)",
            {{"S", kSenhaSeguro}});
        // CT-e 5 authorised with its XML and two insurance rows of the issuer; CT-e 3 cancelled.
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'A', ARQUIVO_CTE = '<cteProc><CTe><nCT>1005</nCT>"
                     "</CTe></cteProc>' WHERE ID_CTE = 5");
        // An issue date two days back lies within the 30 days of the insurer's row but outside a
        // limit of 1 day.
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'C', DATA_EMISSAO = :D, ARQUIVO_CTE = '<CTe/>',"
                     " XML_CANCELAMENTO = '<procEventoCTe><nCT>1003</nCT></procEventoCTe>' WHERE ID_CTE = 3",
                     {{"D", Variant::DateTime(agora - 2)}});
        // Clears the demonstration's own insurance of both CT-e, so that rows 901 to 903 are the
        // sole ones a run can pick up or change.
        Db().Execute("DELETE FROM DURNA_FIS.CTE_SEGURO WHERE ID_CTE IN (3, 5)");
        // Rows 901 and 902 both belong to CT-e 5, to show that one endorsement fills each of them;
        // 903 belongs to CT-e 3.
        for (auto [id, cte] : {std::pair{901, 5}, std::pair{902, 5}, std::pair{903, 3}})
            Db().Execute(
                "INSERT INTO DURNA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, ID_SEGURADORA)"
                " VALUES (:I, :C, 4, 1)",
                {{"I", id}, {"C", cte}});
        // A manifest carries CT-e 5 and 3 with two insurance rows.
        Db().Execute("INSERT INTO DURNA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE) VALUES (77, 1, 77)");
        for (auto [id, cte] : {std::pair{771, 5}, std::pair{772, 3}})
            Db().Execute("INSERT INTO DURNA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO,"
                         " MUNICIPIO_DESCARREGAMENTO_ID, ID_CTE) VALUES (:I, 77, 1, 1, :C)",
                         {{"I", id}, {"C", cte}});
        // Two rows on the same manifest let a test tell that the number goes to the first, 781,
        // and not to both.
        for (int id : {781, 782})
            Db().Execute(
                "INSERT INTO DURNA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE, RESPONSAVEL) VALUES (:I, 77, 1)",
                {{"I", id}});
    }
    // The variable belongs to the whole process, so it is removed before the server it points to
    // stops; otherwise later tests would read a dead address.
    void TearDown() override {
        unsetenv("NOTAS_CONFIG");
        seguradora.reset();
        EdocJanelaFixture::TearDown();
    }
    // The column is pasted into the SQL, so an expression such as TO_CHAR(...) works too; pass
    // just literals from the tests. A column without a value is compared with an empty string.
    std::string Seguro(int id, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_FIS.CTE_SEGURO WHERE ID_CTE_SEGURO = :I", {{"I", id}})
            .AsString();
    }
    // Counts by number over all manifests, so 0 means that the number is recorded nowhere.
    int Averbacoes(const std::string& numero) {
        return static_cast<int>(
            Value("SELECT COUNT(*) FROM DURNA_FIS.MDFE_SEGURO_AVERBACAO WHERE NUMERO_AVERBACAO = :N",
                  {{"N", numero}})
                .AsInteger());
    }
    // The in-process window on the demonstration trip with exactly these CT-e ticked.
    void NaViagem(std::initializer_list<int> ids, const std::function<void(TF_eDoc_Nativo&)>& work) {
        // The trip key is emptied before the demonstration trip goes in, so that trips left by an
        // earlier run do not join the window's list.
        LimpaClausulaIn(CTeSQL::kChaveViagem);
        InsereClausulaIn(CTeSQL::kChaveViagem, Variant(hostdb::kDemoViagem));
        // The handler must be registered before the manager opens the window, because the modal
        // call does not return until the handler has closed it.
        ui->ExpectModal("TF_eDoc_Nativo", [&](TCustomForm& janela) {
            auto& f = dynamic_cast<TF_eDoc_Nativo&>(janela);
            f.abaCTe().marcarViagem(0);
            for (int id : ids) {
                ASSERT_TRUE(f.Q_Viagem->Locate("ID_CTE", Variant(id)));
                f.Q_Viagem->Edit();
                f.Q_Viagem->FieldByName("SEL")->SetValue(1);
                f.Q_Viagem->Post();
            }
            work(f);
            // The work may already have closed the window; the exit button is clicked just when no
            // modal result is set yet.
            if (f.ModalResult == mrNone)
                Input::Click(*f.B_Sair);
        });
        criarGerenciadorEdoc(1, 0)->gerenciarViagem();
        // Without this check a window that did not open would skip the whole handler, and its
        // expectations, unnoticed.
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    // Answers true when at least one line contains the text, so the tests can leave out prefixes;
    // an empty log gives false.
    static bool NoLog(const std::vector<std::string>& log, const std::string& parte) {
        for (const std::string& l : log)
            if (l.find(parte) != std::string::npos)
                return true;
        return false;
    }
};

// Calls the client directly, without the window. The first argument picks the operation: 0 sends
// the issue XML, 1 the cancellation's XML, and 2 raises.
TEST_F(AverbacaoTest, EnvelopeECabecalhoDaChamada) {
    const TXMLAverbacao r = EnviarAverbacaoCTe(0, 5);
    EXPECT_EQ(r.tipoRetorno, trAverbado);
    EXPECT_EQ(r.NumDoc, "1005");
    EXPECT_EQ(r.ProtocoloAverbacao, "62000000001");
    const std::vector<standin::Request> pedidos = seguradora->Requests();
    // Stops the test if the count differs, since the next line takes the first element.
    ASSERT_EQ(pedidos.size(), 1u);
    const standin::Request& pedido = pedidos[0];
    EXPECT_EQ(pedido.path, "/index.soap");
    // The quotation marks are part of the header's value, as SOAP 1.1 writes it.
    EXPECT_EQ(pedido.Header("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe20\"");
    EXPECT_EQ(pedido.Header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_EQ(standin::AverbacaoStandIn::Parametro(pedido.body, "codatm"), "ATM-7");
    EXPECT_EQ(standin::AverbacaoStandIn::Parametro(pedido.body, "xmlCTe"),
              "<cteProc><CTe><nCT>1005</nCT></CTe></cteProc>");
    // A cancellation sends the cancellation's XML.
    EnviarAverbacaoCTe(1, 3);
    EXPECT_EQ(standin::AverbacaoStandIn::Parametro(seguradora->Requests().back().body, "xmlCTe"),
              "<procEventoCTe><nCT>1003</nCT></procEventoCTe>");
    EXPECT_THROW(EnviarAverbacaoCTe(2, 5), rtl::Exception);
}

// Each row breaks one condition and undoes it before the next, so an answer has a single possible
// cause. A service that is switched off has its own result; the other three count as having no
// insurer.
TEST_F(AverbacaoTest, SemChamadaQuandoNaoHaSeguradoraOuServico) {
    const struct {
        const char* preparo;
        const char* desfaz;
        TTipoRetorno tipo;
    } casos[] = {
        {"UPDATE DURNA_FIS.SEGURADORA SET UTILIZA_WEB_SERVICE = 2",
         "UPDATE DURNA_FIS.SEGURADORA SET UTILIZA_WEB_SERVICE = 1", trNaoUtilizaWebService},
        {"UPDATE DURNA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'C'",
         "UPDATE DURNA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = NULL", trNaoPossuiSeguradora},
        {"UPDATE DURNA_FIS.CTE_SEGURO SET RESPONSAVEL_SEGURO = 0",
         "UPDATE DURNA_FIS.CTE_SEGURO SET RESPONSAVEL_SEGURO = 4", trNaoPossuiSeguradora},
        {"UPDATE DURNA_FIS.CTE SET TIPO_CTE = 1 WHERE ID_CTE = 5",
         "UPDATE DURNA_FIS.CTE SET TIPO_CTE = 0 WHERE ID_CTE = 5", trNaoPossuiSeguradora},
    };
    for (const auto& c : casos) {
        Db().Execute(c.preparo);
        EXPECT_EQ(EnviarAverbacaoCTe(0, 5).tipoRetorno, c.tipo) << c.preparo;
        Db().Execute(c.desfaz);
    }
    // Checked once after the four cases: the answers came from the database rows, with no request
    // made.
    EXPECT_TRUE(seguradora->Requests().empty());
}

TEST_F(AverbacaoTest, SenhaForaDosErros) {
    // Wrong credentials come back as the insurer's error 002; a server error raises without the secret.
    Db().Execute("UPDATE DURNA_FIS.SEGURADORA SET SENHA_WEB_SERVICE = 'outra-senha-secreta'");
    EXPECT_EQ(EnviarAverbacaoCTe(0, 5).CodigoErro, "002");
    // The scripted body repeats the password on purpose, so an error text that quoted the server's
    // reply would fail the check below.
    seguradora->Script("POST", "/index.soap", {.status = 500, .body = "falha com outra-senha-secreta"});
    try {
        EnviarAverbacaoCTe(0, 5);
        // Reached when the call returns normally; without it a missing exception would pass the
        // test.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("outra-senha-secreta"), std::string::npos) << e.what();
    }
}

// The button endorses the ticked authorised CT-e: both insurance rows endorsed with the same number, the
// trip orders' insurance and the first manifest row get it; then the cancelled CT-e is endorsed as a
// cancellation and the manifest's row of its number goes.
TEST_F(AverbacaoTest, BotaoAverbaECancelaComOsRegistros) {
    // The whole path of an issue: tick, click, call, then the log and the rows. The rows are read
    // after the window has closed.
    NaViagem({5}, [&](TF_eDoc_Nativo& f) {
        Input::Click(*f.btnAverbarSeguroViagem);
        const auto log = Log(f);
        EXPECT_EQ(log.at(0), "Iniciando processo de Averbação Seguro CTe...");
        EXPECT_TRUE(
            NoLog(log, "Averbação Seguro. CTe 1005 Averbado com Sucesso! Protocolo Averbação: 62000000001"));
        // The caller's CT-e is ticked again.
        ASSERT_TRUE(f.Q_Viagem->Locate("ID_CTE", Variant(5)));
        EXPECT_EQ(f.Q_Viagem->FieldByName("SEL")->Value().AsInteger(0), 1);
    });
    // One request serves both insurance rows, so each must hold the same number, date and answer.
    for (int id : {901, 902}) {
        EXPECT_EQ(Seguro(id, "SITUACAO_AVERBACAO"), "A");
        EXPECT_EQ(Seguro(id, "NUMERO_AVERBACAO"), "62000000001");
        EXPECT_EQ(Seguro(id, "ORIGEM_AVERBACAO"), "A");
        EXPECT_EQ(Seguro(id, "TO_CHAR(DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS')"), "17/12/2026 10:30:00");
        EXPECT_NE(Seguro(id, "XML_RETORNO_AVERBACAO").find("<AVERBADO>"), std::string::npos);
        EXPECT_FALSE(Seguro(id, "USUARIO_AVERBACAO").empty());
    }
    // The manifest has two insurance rows, yet the number is recorded once, under 781.
    EXPECT_EQ(Averbacoes("62000000001"), 1);
    EXPECT_EQ(Value("SELECT ID_MDFE_SEGURO FROM DURNA_FIS.MDFE_SEGURO_AVERBACAO WHERE NUMERO_AVERBACAO = "
                    "'62000000001'")
                  .AsInteger(),
              781);

    // The cancelled CT-e carries that number on the manifest: its cancellation endorsement removes the row.
    Db().Execute("UPDATE DURNA_FIS.MDFE_SEGURO_AVERBACAO SET NUMERO_AVERBACAO = '62000000002'");
    NaViagem({3}, [&](TF_eDoc_Nativo& f) {
        Input::Click(*f.btnAverbarSeguroViagem);
        EXPECT_TRUE(NoLog(Log(f), "Averbação Seguro. CTe 1003 Cancelamento Averbação com Sucesso! Protocolo "
                                  "Averbação: 62000000002"));
    });
    EXPECT_EQ(Seguro(903, "SITUACAO_AVERBACAO"), "C");
    EXPECT_NE(Seguro(903, "XML_RETORNO_CANCELAMENTO").find("<AVERBADO>"), std::string::npos);
    EXPECT_EQ(Averbacoes("62000000002"), 0);
}

// A test endorsement and error 001 are logged and leave the CT-e as it was; another error marks it pending.
TEST_F(AverbacaoTest, TesteE001NaoGravamOutroErroDeixaPendente) {
    // The case that ends in 'P' stands last, because the rows are not reset between cases and the
    // first two expect the situation to be still empty.
    const struct {
        standin::AverbacaoStandIn::Resposta resposta;
        const char* linha;
        const char* situacao;
    } casos[] = {
        {standin::AverbacaoStandIn::Resposta::Teste,
         "CTe 1005 Averbado com Sucesso! Protocolo Averbação: 62000000001", ""},
        {standin::AverbacaoStandIn::Resposta::Erro001, "CTe 1005. Erro: 001 | Documento ja averbado", ""},
        {standin::AverbacaoStandIn::Resposta::Erro, "CTe 1005. Erro: 012 | Erro na averbacao do documento",
         "P"},
    };
    for (const auto& c : casos) {
        seguradora->SetResposta(c.resposta);
        // Sets the counter back, so that each case can expect the same number, 62000000001, in its
        // log line and in the count.
        seguradora->SetProximoProtocolo(62000000001LL);
        NaViagem({5}, [&](TF_eDoc_Nativo& f) {
            Input::Click(*f.btnAverbarSeguroViagem);
            EXPECT_TRUE(NoLog(Log(f), c.linha)) << c.linha;
        });
        EXPECT_EQ(Seguro(901, "SITUACAO_AVERBACAO"), c.situacao) << c.linha;
        // Holds for the test endorsement too: its answer carries a protocol and its log line
        // reports success, but no number is stored.
        EXPECT_EQ(Seguro(901, "NUMERO_AVERBACAO"), "") << c.linha;
        EXPECT_EQ(Averbacoes("62000000001"), 0) << c.linha;
    }
}

// After an issue endorsement failed, a cancelled CT-e whose insurer sends pending endorsements goes again
// with the next run, within its days; without the insurer's flag it does not.
TEST_F(AverbacaoTest, PendentesCanceladosReenviados) {
    // Status 'P' together with a stored issue answer is what makes row 903 a failed issue
    // endorsement of a cancelled CT-e.
    Db().Execute("UPDATE DURNA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P', XML_RETORNO_AVERBACAO = '<ERRO/>'"
                 " WHERE ID_CTE = 3");
    // CT-e 3 was issued two days ago: a limit of 1 day leaves it out and 30 days lets it in. The
    // case that sends stands last, since it turns the row from 'P' to 'C'.
    const struct {
        const char* preparo;
        bool reenviado;
    } casos[] = {
        {"UPDATE DURNA_FIS.SEGURADORA SET BO_ENVIAR_AVERBACAO_PENDENTE = 0, NUMERO_DIA_ENVIO = 30", false},
        {"UPDATE DURNA_FIS.SEGURADORA SET BO_ENVIAR_AVERBACAO_PENDENTE = 1, NUMERO_DIA_ENVIO = 1", false},
        {"UPDATE DURNA_FIS.SEGURADORA SET BO_ENVIAR_AVERBACAO_PENDENTE = 1, NUMERO_DIA_ENVIO = 30", true},
    };
    for (const auto& c : casos) {
        Db().Execute(c.preparo);
        const size_t antes = seguradora->Requests().size();
        // No CT-e is ticked, so a request can come just from the search for pending endorsements.
        NaViagem({}, [&](TF_eDoc_Nativo& f) { Input::Click(*f.btnAverbarSeguroViagem); });
        EXPECT_EQ(seguradora->Requests().size() > antes, c.reenviado) << c.preparo;
        EXPECT_EQ(Seguro(903, "SITUACAO_AVERBACAO"), c.reenviado ? "C" : "P") << c.preparo;
    }
}

} // namespace
