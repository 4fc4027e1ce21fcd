// Calls of each port type through its proxy against the transport-management stand-in on 127.0.0.1:
// what the request holds and what the answer reads into.
#include <gtest/gtest.h>

#include "tests/support/TmsStandIn.h"
#include "tests/tms_soap/TmsTest.h"

namespace {

using standin::TmsStandIn;
using namespace tms;

// Runs proxy calls over HTTP against a local server and checks both directions of the exchange:
// the text of the request sent and the objects read from the answer. A test registers an answer
// for an operation, calls that operation through a proxy built from server.Url() and the shared
// rio, then inspects the result and the newest recorded request. The answer has to be registered
// before the call, and LastBody read before the next call replaces it as newest. GoogleTest builds
// a new fixture for each test, so answers and recorded requests do not carry over.
class TmsInvocation : public ::testing::Test {
protected:
    // Puts a bound on the wait for an answer before the test body makes its proxies, so a silent
    // server cannot hold up the run.
    void SetUp() override { rio->ReceiveTimeout = 5000; }
    // Works on a copy of the recorded requests and returns the body of the last one. With no
    // request yet it gives an empty text, so a search in it fails as a normal expectation and
    // back() is not called on an empty list.
    std::string LastBody() const {
        const auto requests = server.Requests();
        return requests.empty() ? "" : requests.back().body;
    }
    // Reads the same newest record as LastBody, so after one call the two describe the same
    // request.
    std::string LastAction() const {
        const auto requests = server.Requests();
        return requests.empty() ? "" : requests.back().action;
    }
    // Declared before rio, so it is built first and destroyed last: the fixture lets go of the
    // transport while the server still exists.
    TmsStandIn server;
    // Shared because one transport is passed to several proxies while the fixture keeps its own
    // hold on it.
    std::shared_ptr<soap::THTTPRIO> rio = std::make_shared<soap::THTTPRIO>(nullptr);
};

TEST_F(TmsInvocation, CargasWithoutParametersSendsOnlyTheOperationElement) {
    // The answer pairs a filled Carga that has an empty list with a nil Carga, two cases that must
    // stay distinct in the result.
    server.AnswerWrapper(
        "ICargas", "BuscarCargasPorTransportador",
        "<Objeto><Carga><NumeroCarga>C-1</NumeroCarga><Pedidos/></Carga><Carga i:nil=\"true\"/>"
        "</Objeto><Status>true</Status>");
    auto proxy = GetICargas(server.Url(), rio);
    auto r = proxy->BuscarCargasPorTransportador();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(LastAction(), "http://tempuri.org/ICargas/BuscarCargasPorTransportador");
    // Without parameters the operation element closes itself under a default namespace; a child or
    // a prefix would break this match.
    EXPECT_NE(LastBody().find("<BuscarCargasPorTransportador xmlns=\"http://tempuri.org/\"/>"),
              std::string::npos)
        << LastBody();
    EXPECT_TRUE(r->Status());
    ASSERT_EQ(r->Objeto().size(), 2u);
    ASSERT_NE(r->Objeto()[0], nullptr);
    EXPECT_EQ(r->Objeto()[0]->NumeroCarga(), "C-1");
    // An empty Pedidos element counts as present: the member is specified although its list has no
    // items.
    EXPECT_TRUE(r->Objeto()[0]->Pedidos_Specified());
    EXPECT_TRUE(r->Objeto()[0]->Pedidos().empty());
    // A nil item keeps its place as a null pointer, so the list still has size 2 and a caller must
    // test an item before using it.
    EXPECT_EQ(r->Objeto()[1], nullptr);
}

TEST_F(TmsInvocation, CargasPagedQueryReadsItsPage) {
    // The string item belongs to the WCF arrays namespace, not to that of the operation, so the
    // answer declares it on the item itself.
    server.AnswerWrapper(
        "ICargas", "BuscaTiposDeOperacao",
        "<Objeto><Itens><TipoOperacao><CodigoIntegracao>OP1</CodigoIntegracao>"
        "<CNPJsDaOperacao><string xmlns=\"" +
            std::string(soap::wcf::kArraysNamespace) +
            "\">123</string></CNPJsDaOperacao></TipoOperacao></Itens>"
            "<NumeroTotalDeRegistro>41</NumeroTotalDeRegistro></Objeto><Status>true</Status>");
    // The proxy is a temporary that ends with this statement, so the result has to be usable
    // without it.
    auto r = GetICargas(server.Url(), rio)->BuscaTiposDeOperacao(40, 20);
    EXPECT_NE(LastBody().find("<inicio>40</inicio><limite>20</limite>"), std::string::npos) << LastBody();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->Objeto(), nullptr);
    // The total comes from its own element: it reads 41 although the page holds one item.
    EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 41);
    ASSERT_EQ(r->Objeto()->Itens().size(), 1u);
    EXPECT_EQ(r->Objeto()->Itens()[0]->CodigoIntegracao(), "OP1");
    EXPECT_EQ(r->Objeto()->Itens()[0]->CNPJsDaOperacao(), std::vector<std::string>{"123"});
}

TEST_F(TmsInvocation, CargasListOfIntEnumerationAndRecordParameters) {
    server.AnswerWrapper("ICargas", "AgruparCargas", "<Objeto>9</Objeto>");
    auto proxy = GetICargas(server.Url(), rio);
    // The answer leaves out Status, which does not stop Objeto from being read.
    EXPECT_EQ(proxy->AgruparCargas({3, 5})->Objeto(), 9);
    EXPECT_NE(LastBody().find("xmlns:q1=\"" + std::string(soap::wcf::kArraysNamespace) + "\""),
              std::string::npos);
    // The items carry the prefix of the arrays namespace while the parameter element around them
    // has none: {3, 5} becomes two q1:int elements.
    EXPECT_NE(LastBody().find("<ProtocoloCargas><q1:int>3</q1:int><q1:int>5</q1:int></ProtocoloCargas>"),
              std::string::npos)
        << LastBody();

    server.AnswerWrapper("ICargas", "AverbarCarga", "<Objeto>false</Objeto><Status>true</Status>");
    // The decimal is made from text and expected in the request with the same digits. It goes to
    // the call by reference, since a unique_ptr cannot be copied and is not moved here.
    auto valor = std::make_unique<soap::TXSDecimal>("1500.75");
    auto r = proxy->AverbarCarga(1, 2, "BK-1", 3, "", Enumeradores::FormaAverbacaoCTE::Provisoria, valor);
    // The flag and the value are separate: Objeto is false because the answer says so, and the
    // flag tells this from an absent element.
    EXPECT_TRUE(r->Objeto_Specified());
    EXPECT_FALSE(r->Objeto());
    // An empty string is sent as an empty element, not as nil, and the enumeration travels as the
    // name of its value.
    EXPECT_NE(LastBody().find("<numeroOrgemServico/><forma>Provisoria</forma>"
                              "<novoValorMercadoria>1500.75</novoValorMercadoria>"),
              std::string::npos)
        << LastBody();

    server.AnswerWrapper("ICargas", "ConfirmarFrete", "<Status>false</Status><Mensagem>Sem frete</Mensagem>");
    WebService_Carga::Protocolos2 protocolo;
    protocolo.SetprotocoloIntegracaoCarga(77);
    auto semObjeto = proxy->ConfirmarFrete(&protocolo);
    EXPECT_FALSE(semObjeto->Objeto_Specified()) << "an absent Objeto stays unspecified";
    EXPECT_EQ(semObjeto->Mensagem(), "Sem frete");
    // The search stops after the q, so it does not depend on which number the prefix gets.
    EXPECT_NE(LastBody().find("<protocolo><q"), std::string::npos) << LastBody();
    EXPECT_NE(LastBody().find(":protocoloIntegracaoCarga>77</"), std::string::npos) << LastBody();
    // A null record still sends its element, marked nil. The answer registered above serves this
    // second call too.
    proxy->ConfirmarFrete(nullptr);
    EXPECT_NE(LastBody().find("<protocolo xsi:nil=\"true\"/>"), std::string::npos) << LastBody();
}

TEST_F(TmsInvocation, AFaultRaisesWithTheServicesText) {
    server.AnswerFault(TmsStandIn::Action("ICargas", "FecharCarga"), "s:Server", "Carga inexistente");
    auto proxy = GetICargas(server.Url(), rio);
    try {
        proxy->FecharCarga(5);
        // Reached only when the call returns normally, which is the failure this test looks for.
        FAIL() << "no fault raised";
    } catch (const soap::ERemotableException& e) {
        EXPECT_EQ(std::string(e.what()), "Carga inexistente");
        EXPECT_EQ(e.FaultCode, "s:Server");
    }
    // An operation the stand-in was not told to answer gets a client fault.
    EXPECT_THROW(proxy->LiberarEmissaoSemNFe(1), soap::ERemotableException);
}

TEST_F(TmsInvocation, NFeUploadsARawBodyAndReadsAPagedNoteResult) {
    server.AnswerWrapper("INFe", "EnviarArquivoXMLNFe", "<Objeto>recebido</Objeto>");
    auto proxy = GetINFe(server.Url(), rio);
    // Six bytes make two groups of three, so the Base64 text has eight characters and no padding:
    // the first three bytes give PE5G, the last three ZS8+.
    const soap::TByteDynArray xml = {'<', 'N', 'F', 'e', '/', '>'};
    EXPECT_EQ(proxy->EnviarArquivoXMLNFe(xml)->Objeto(), "recebido");
    EXPECT_EQ(LastAction(), "http://tempuri.org/INFe/EnviarArquivoXMLNFe");
    EXPECT_NE(LastBody().find("<arquivo>PE5GZS8+</arquivo>"), std::string::npos) << LastBody();
    // An empty byte array goes out as nil, unlike the empty string parameter of AverbarCarga,
    // which goes out as an empty element.
    proxy->EnviarArquivoXMLNFe({});
    EXPECT_NE(LastBody().find("<arquivo xsi:nil=\"true\"/>"), std::string::npos) << LastBody();

    server.AnswerWrapper("INFe", "BuscarNotasFiscaisVinculadas",
                         "<Objeto><Itens><NotaFiscal><Chave>3519</Chave></NotaFiscal></Itens>"
                         "<NumeroTotalDeRegistro>1</NumeroTotalDeRegistro></Objeto>");
    auto r = proxy->BuscarNotasFiscaisVinculadas(1, 2, "chave", 0, 50);
    // The five arguments are matched in one piece, which fixes their order and shows that nothing
    // is written between them.
    EXPECT_NE(LastBody().find("<protocoloCarga>1</protocoloCarga><protocoloPedido>2</protocoloPedido>"
                              "<chaveCTe>chave</chaveCTe><inicio>0</inicio><limite>50</limite>"),
              std::string::npos)
        << LastBody();
    // The two fatal checks end the test before a null page or an empty list could be dereferenced.
    ASSERT_NE(r->Objeto(), nullptr);
    ASSERT_EQ(r->Objeto()->Itens().size(), 1u);
    // The paged notes are those of the shipper NF-e namespace.
    EXPECT_EQ(r->Objeto()->Itens()[0]->ClassInfo().ClassName, "NotaFiscal2");
    EXPECT_EQ(r->Objeto()->Itens()[0]->Chave(), "3519");
}

TEST_F(TmsInvocation, CTeSendsItsEnumerationParameterAndReadsNestedCTes) {
    server.AnswerWrapper("ICTe", "BuscarCTes",
                         "<Objeto><Itens><CTe><TipoCTE>Complemento</TipoCTE></CTe></Itens></Objeto>");
    auto proxy = GetICTe(server.Url(), rio);
    // No member is set; the test owns the record and lends its address to both calls.
    WebService_Carga::Protocolos2 protocolo;
    auto r = proxy->BuscarCTes(&protocolo, Embarcador_Enumeradores::TipoDocumentoRetorno::XML, 0, 10);
    EXPECT_NE(LastBody().find("<tipoDocumentoRetorno>XML</tipoDocumentoRetorno>"), std::string::npos)
        << LastBody();
    ASSERT_NE(r->Objeto(), nullptr);
    ASSERT_EQ(r->Objeto()->Itens().size(), 1u);
    EXPECT_EQ(r->Objeto()->Itens()[0]->TipoCTE(), Enumeradores::TipoCTE::Complemento);
    // The answer has no total, and the flag is what keeps that apart from a total of zero.
    EXPECT_FALSE(r->Objeto()->NumeroTotalDeRegistro_Specified());
    // An enumeration text that is not a value is refused.
    server.AnswerWrapper("ICTe", "BuscarCTes",
                         "<Objeto><Itens><CTe><TipoCTE>Outro</TipoCTE></CTe></Itens></Objeto>");
    // The error arises while the answer is being read, so it is a conversion error and not the
    // remote fault type. It also shows that the later registration for the operation is the one in
    // force.
    EXPECT_THROW(proxy->BuscarCTes(&protocolo, Embarcador_Enumeradores::TipoDocumentoRetorno::PDF, 0, 10),
                 soap::ESOAPDomConvertError);
}

TEST_F(TmsInvocation, MDFeReadsAnEnumerationResultAndSendsADateTime) {
    server.AnswerWrapper("IMDFe", "ConsultaStatusMDFePorChaveCTe", "<Objeto>Encerrado</Objeto>");
    auto proxy = GetIMDFe(server.Url(), rio);
    auto r = proxy->ConsultaStatusMDFePorChaveCTe("3519");
    EXPECT_EQ(r->Objeto(), Enumeradores::StatusMDFe::Encerrado);
    EXPECT_TRUE(r->Objeto_Specified());

    server.AnswerWrapper("IMDFe", "AtualizarSituacaoMDFeAquaviario", "<Status>true</Status>");
    // The offset is kept as written: 09:10:11-03:00 is sent, not its UTC equal 12:10:11.
    auto quando = std::make_unique<soap::TXSDateTime>("2024-07-08T09:10:11-03:00");
    EXPECT_TRUE(proxy
                    ->AtualizarSituacaoMDFeAquaviario("chave", Enumeradores::StatusMDFe::Autorizado, "p",
                                                      quando, "m", "")
                    ->Status());
    EXPECT_NE(LastBody().find("<statusMDFe>Autorizado</statusMDFe><protocolo>p</protocolo>"
                              "<dataEvento>2024-07-08T09:10:11-03:00</dataEvento>"),
              std::string::npos)
        << LastBody();
}

TEST_F(TmsInvocation, EveryOperationAnswersThroughTheStandIn) {
    // One registration covers operations of different port types; the calls below sample three, on
    // two proxies that share rio.
    server.AnswerEveryOperation();
    auto cargas = GetICargas(server.Url(), rio);
    EXPECT_TRUE(cargas->FecharCarga(1)->Status());
    EXPECT_EQ(cargas->BuscarDiarioBordo(1)->Mensagem(), "OK");
    EXPECT_TRUE(GetIMDFe(server.Url(), rio)->SolicitarEncerramentoMDFePorChaveCTe("3519")->Status());
}

} // namespace
