// Recording CT-e outcomes: the setters by situation ("D" only when resolving), the authorised XML, the
// log line of an answer, and the database steps of a cancellation with its codes.
#include <gtest/gtest.h>

#include "edoc/cte/U_GravacaoCTe.h"
#include "hostdb/DemoCTe.h"
#include "platform/rtl/DateUtils.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/NFeTeste.h"

namespace {

// Runs the CT-e recording functions against the fixture's database and reads the row back, so the
// checks rest mostly on what was stored. SetUp lays the NF-e test data first and the CT-e demo
// rows after it; Retorno then builds an answer, a function under test applies it, and Coluna reads
// one column of the result. Both helpers default to hostdb::kCTe400, the row that the literal SQL
// addresses as ID_CTE = 5, so the two must stay equal. Tests that loop over cases which change the
// row put it back to a known state before each one.
class GravacaoCTeTest : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        nfeteste::Prepara(Db());
        hostdb::FillDemoCTe(Db());
    }
    // The argument is pasted into the SELECT list, so an expression such as
    // TO_CHAR(DATA_AUTORIZACAO, ...) works as well as a column name; only the id is bound.
    std::string Coluna(const std::string& coluna, int id = hostdb::kCTe400) {
        return Value("SELECT " + coluna + " FROM DURNA_FIS.CTE WHERE ID_CTE = :I", {{"I", id}}).AsString();
    }
    // Both dates and the protocol are filled whatever the situation, so choosing which of them to
    // store is left to the code under test.
    static TRetornoManager Retorno(const std::string& situacao, int id = hostdb::kCTe400) {
        TRetornoManager r;
        r.situacao = situacao;
        r.id_documento = id;
        r.protocolo = "135260000012345";
        r.dataAutorizacao = "20/01/2026 09:15:00";
        r.dataCancelamento = "21/01/2026 10:00:00";
        return r;
    }
};

struct CasoSituacao {
    const char* situacao;
    bool resolvendo;
    const char* esperada;
};

// A send never sets a CT-e back to typing; a resolve does, with the normal form of issue.
TEST_F(GravacaoCTeTest, TheSituationOfAnAnswer) {
    // In the pair of "D" cases only the flag differs: a send leaves the "P" of the reset, a
    // resolve writes "D". The unknown "X" leaves "P" even when resolving.
    const CasoSituacao casos[] = {{"A", false, "A"}, {"G", false, "G"}, {"C", true, "C"}, {"P", false, "P"},
                                  {"D", false, "P"}, {"D", true, "D"},  {"X", true, "P"}};
    for (const CasoSituacao& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.resolvendo ? " resolve" : " send"));
        // Each case starts from the same row. The form of issue is 5 so that a 1 can only come
        // from the setter, and the cancellation date is cleared because the "C" case comes before
        // others.
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'P', FORMA_EMISSAO = 5, DATA_CANCELAMENTO = NULL"
                     " WHERE ID_CTE = 5");
        setarSituacaoCTe(Retorno(c.situacao), c.resolvendo);
        EXPECT_EQ(Coluna("SITUACAO"), c.esperada);
        EXPECT_EQ(Coluna("FORMA_EMISSAO"), std::string(c.esperada) == "D" ? "1" : "5");
    }
    // The reset in the loop does not touch the protocol, the authorisation date or the user, so
    // one check after the last case is enough for them.
    EXPECT_EQ(Coluna("NUMERO_PROTOCOLO"), "135260000012345");
    EXPECT_EQ(Coluna("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "20/01/2026 09:15:00");
    EXPECT_EQ(Coluna("USUARIO_TRANSMISSAO"), Value("SELECT TRIM(USER) FROM DUAL").AsString());
}

// A cancellation found by a consult also cancels in the database; an empty XML keeps the stored one.
TEST_F(GravacaoCTeTest, ACancellationKeepsTheStoredXmlWhenNoneCame) {
    // A stored value is needed first: without it, a null XML that overwrote the column could not
    // be told from one that left it alone.
    Db().Execute("UPDATE DURNA_FIS.CTE SET XML_CANCELAMENTO = '<antes/>' WHERE ID_CTE = 5");
    setarSituacaoCTeCancelado("", "N", "21/01/2026 10:00:00", nullptr, hostdb::kCTe400);
    EXPECT_EQ(Coluna("SITUACAO"), "C");
    EXPECT_EQ(Coluna("XML_CANCELAMENTO"), "<antes/>");
    EXPECT_EQ(Coluna("TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), "21/01/2026 10:00:00");
    rtl::TStringList xml;
    xml.Add("<procEventoCTe/>");
    setarSituacaoCTeCancelado("", "R", "22/01/2026 11:00:00", &xml, hostdb::kCTe400);
    // Compared with Text() and not with the literal, because a string list ends each line with a
    // line break and that is stored too.
    EXPECT_EQ(Coluna("XML_CANCELAMENTO"), xml.Text());
    // the database's cancellation dated it again with its own clock
    EXPECT_NE(Coluna("TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), "22/01/2026 11:00:00");
}

TEST_F(GravacaoCTeTest, TheAuthorisedXmlAndItsFailure) {
    // An empty list must leave the column null instead of storing an empty document.
    rtl::TStringList vazio;
    gravarXMLCTe(vazio, hostdb::kCTe400);
    EXPECT_TRUE(Value("SELECT ARQUIVO_CTE FROM DURNA_FIS.CTE WHERE ID_CTE = 5").IsNull());
    rtl::TStringList xml;
    xml.Add("<cteProc/>");
    gravarXMLCTe(xml, hostdb::kCTe400);
    EXPECT_EQ(Coluna("ARQUIVO_CTE"), xml.Text());
    // With the view and the table gone the write has to fail. Nothing after this point can read
    // the CT-e row, so these steps belong at the end of the test.
    Db().Execute("DROP VIEW DURNA_FIS.V_CTE");
    Db().Execute("DROP TABLE DURNA_FIS.CTE");
    try {
        gravarXMLCTe(xml, hostdb::kCTe400);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        // rfind from position 0 is a "starts with" check: the message opens with the fixed text
        // and a carriage return, and what follows is left open.
        EXPECT_EQ(std::string(e.what()).rfind(std::string(TextosGravacaoCTe::kXML) + "\r", 0), 0u)
            << e.what();
    }
}

struct CasoLinha {
    const char* situacao;
    const char* forma;
    const char* texto;
    vcl::TColor cor;
};

TEST_F(GravacaoCTeTest, TheLogLineOfAnAnswer) {
    // The code 100 is shown in the first five lines and dropped for "C" and for "P" issued as
    // FS-DA. The form alone turns "P" from red with the code to green without it, and an unknown
    // situation falls to black.
    const CasoLinha casos[] = {
        {"A", "Normal", "CTe: 1005 : Resultado: 100  Autorizado o uso do CT-e", vcl::clGreen},
        {"P", "Normal", "CTe: 1005 : Resultado: 100  Autorizado o uso do CT-e", vcl::clRed},
        {"D", "Normal", "CTe: 1005 : Resultado: 100  Autorizado o uso do CT-e", vcl::clRed},
        {"G", "Normal", "CTe: 1005 : Resultado: 100  Autorizado o uso do CT-e", vcl::clRed},
        {"X", "Normal", "CTe: 1005 : Resultado: 100  Autorizado o uso do CT-e", vcl::clBlack},
        {"C", "Normal", "CTe: 1005 : Resultado: Autorizado o uso do CT-e", vcl::clGreen},
        {"P", "FS-DA", "CTe: 1005 : Resultado: Autorizado o uso do CT-e", vcl::clGreen},
    };
    for (const CasoLinha& c : casos) {
        TRetornoManager r = Retorno(c.situacao);
        r.numero_documento = "1005";
        // The blanks around the code show that it is trimmed: the expected line has one space
        // before 100 and two after it.
        r.codigoRetorno = " 100 ";
        r.descricaoRetorno = "Autorizado o uso do CT-e";
        r.descricaoFormaEmissao = c.forma;
        const LinhaLog l = linhaLogRetornoCTe(r);
        EXPECT_EQ(l.texto, c.texto) << c.situacao << c.forma;
        EXPECT_EQ(l.cor, c.cor) << c.situacao << c.forma;
    }
}

// The event answer's codes: 101 and 135 record the cancellation, any other raises its message.
TEST_F(GravacaoCTeTest, TheCancellationCodes) {
    // The empty code is refused like an unknown one. The situation read after each raise is still
    // "D", so no cancellation was recorded before the exception.
    for (const char* codigo : {"219", "999", ""}) {
        try {
            validaRetornoCancelamentoCTe("1352", codigo, "21/01/2026 10:00:00", hostdb::kCTe400, "Erro",
                                         "Rejeição");
            ADD_FAILURE() << codigo;
        } catch (const rtl::Exception& e) {
            EXPECT_STREQ(e.what(), "Rejeição");
        }
        EXPECT_EQ(Coluna("SITUACAO"), "D") << codigo;
    }
    for (const char* codigo : {"101", "135"}) {
        // The first accepted code leaves the row cancelled, so it goes back to "A"; otherwise the
        // second code could pass without writing anything.
        Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 5");
        EXPECT_EQ(validaRetornoCancelamentoCTe("1352", codigo, "21/01/2026 10:00:00", hostdb::kCTe400,
                                               "Frete em duplicidade", "Evento registrado"),
                  codigo);
        EXPECT_EQ(Coluna("SITUACAO"), "C");
        EXPECT_EQ(Coluna("NUMERO_PROTOCOLO_CANCELAMENTO"), "1352");
        EXPECT_EQ(Coluna("JUSTIFICATIVA_CANCELAMENTO"), "Frete em duplicidade");
    }
}

TEST_F(GravacaoCTeTest, TheCancellationDatabaseSteps) {
    EXPECT_EQ(documentoEmitidoForaSistema(hostdb::kCTe400), 0);
    // Category 3 alone turns the answer from 0 to 1. An id with no row, 999, gives 0 and raises
    // nothing.
    Db().Execute("UPDATE DURNA_FIS.CTE SET ID_CATEGORIA_CTE = 3 WHERE ID_CTE = 5");
    EXPECT_EQ(documentoEmitidoForaSistema(hostdb::kCTe400), 1);
    EXPECT_EQ(documentoEmitidoForaSistema(999), 0);

    EXPECT_FALSE(possuiTituloRecebidoCTe(hostdb::kCTe400));
    // The title is linked first and received later, since the link alone must not count. A receipt
    // of 100 against a title of 1850.40 is already enough.
    Db().Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR)"
                 " VALUES (77, 1, 1850.40)");
    Db().Execute("INSERT INTO DURNA_FIS.CTE_TITULO_RECEBER VALUES (5, 77)");
    EXPECT_FALSE(possuiTituloRecebidoCTe(hostdb::kCTe400));
    Db().Execute("INSERT INTO DURNA_FIN.RECEBIMENTO_TITULO VALUES (1, 77, SYSDATE, 100)");
    EXPECT_TRUE(possuiTituloRecebidoCTe(hostdb::kCTe400));

    cancelarCTeBanco(hostdb::kCTe400, "21/01/2026");
    EXPECT_EQ(Coluna("SITUACAO"), "C");
    try {
        // Unlike documentoEmitidoForaSistema, which answers 0 for the same missing id, the
        // cancellation raises. The text is searched for anywhere in the message, so other text may
        // surround it.
        cancelarCTeBanco(999, "21/01/2026");
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("CTe não encontrado."), std::string::npos) << e.what();
    }
}

} // namespace
