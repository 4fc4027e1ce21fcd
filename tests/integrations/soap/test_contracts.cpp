// The trip-monitoring and risk-management contracts as registered at load: their totals, the older copy
// beside the unit the module calls, and records on the wire with their presence flags and order.
#include <gtest/gtest.h>

#include <set>

#include "integrations/soap/ApisulLog.h"
#include "integrations/soap/ApisulLogProd.h"
#include "integrations/soap/WSIntegracaoRavex.h"
#include "platform/soap/SOAPHTTPClient.h"
#include "platform/soap/SoapWriter.h"
#include "platform/soap/WcfNamespaces.h"

namespace {

namespace prod = apisul_prod::ApisulLog_Integracao_Modelo;
// A data contract's namespace is the fixed prefix followed by the service's own namespace; records
// are registered under this string together with their name.
const std::string kModelo = std::string(soap::wcf::kDataContractPrefix) + "ApisulLog.Integracao.Modelo";

size_t Records(const tms::TUnitTable& u) {
    return u.ClassCount;
}

// These counts guard the tables registered at load: a method, record or list dropped or added by
// mistake changes a total even when no other test touches it.
TEST(SoapContracts, TotalsAreThoseOfTheServices) {
    const tms::TUnitTable& ismp = apisul_prod::ApisulLogTable();
    EXPECT_EQ(ismp.Intf().Methods.size(), 12u);
    EXPECT_EQ(Records(ismp), 44u);
    EXPECT_EQ(ismp.ListCount, 19u);
    EXPECT_EQ(ravex::WSIntegracaoRavexTable().Intf().Methods.size(), 27u);
    EXPECT_EQ(ravex::WSIntegracaoRavexHttpGetTable().Intf().Methods.size(), 11u);
    EXPECT_EQ(ravex::WSIntegracaoRavexHttpPostTable().Intf().Methods.size(), 11u);
    const soap::TTypeInfo& viagem = ravex::Sivira::Viagem2::ClassInfo();
    EXPECT_EQ(viagem.Members.size(), 32u);
    EXPECT_EQ(ravex::Sivira::NotaFiscal2::ClassInfo().Members.size(), 37u);
    EXPECT_EQ(ravex::Sivira::Entrega2::ClassInfo().Members.size(), 21u);
    EXPECT_EQ(ravex::Sivira::Item2::ClassInfo().Members.size(), 15u);
    // Counts the members that may be left out of the message. With 14 optional of 32, the other 18
    // are written even when nobody sets them.
    size_t opcionais = 0;
    for (const auto& m : viagem.Members)
        opcionais += (m.Flags & soap::kOptional) != 0;
    EXPECT_EQ(opcionais, 14u);
}

// Both units describe the same service, so namespace, action and options agree. The registry tells
// them apart by their type information, which is why two separate entries can exist.
TEST(SoapContracts, TheOlderCopyIsRegisteredBesideTheCalledUnit) {
    const soap::TRegIntfEntry* first = soap::InvRegistry().Find(apisul_prod::ISMPInfo());
    const soap::TRegIntfEntry* copy = soap::InvRegistry().Find(apisul::ISMPInfo());
    // Stops the test here if an entry is missing, since both pointers are dereferenced below.
    ASSERT_TRUE(first && copy);
    EXPECT_NE(first, copy);
    EXPECT_EQ(first->Namespace, copy->Namespace);
    EXPECT_EQ(first->SOAPAction, copy->SOAPAction);
    EXPECT_EQ(first->Options, copy->Options);
    // The action of this service includes the interface name, whereas the one of the trip service
    // further down is just namespace and method.
    EXPECT_EQ(soap::InvRegistry().GetActionURIOfInfo(apisul_prod::ISMPInfo(), "CancelaSMP"),
              "http://tempuri.org/ISMP/CancelaSMP");
    // A reply is read into the records of the unit the module calls.
    const soap::TRemRegEntry* e = soap::RemTypeRegistry().Find(kModelo, "SMPModeloIntegracao");
    ASSERT_TRUE(e);
    // Both copies describe a record of this name, but a lookup by namespace and name gives a
    // single answer. If it were the older copy's class, replies would be built as objects the
    // module's calls do not expect.
    EXPECT_EQ(e->Info, &prod::SMPModeloIntegracao2::ClassInfo());
    // The older copy stays reachable through its own class information.
    EXPECT_TRUE(soap::RemTypeRegistry().Find(
        &apisul::ApisulLog_Integracao_Modelo::SMPModeloIntegracao2::ClassInfo()));
    EXPECT_EQ(soap::InvRegistry().GetActionURIOfInfo(ravex::SiviraFullWebServiceSoapInfo(), "CancelarViagem"),
              std::string(ravex::kSiviraNamespace) + "/CancelarViagem");
}

// An empty address selects the default endpoint and a given one is used as it is. With the first
// argument true the address is that of the WSDL, and the query "?singleWsdl" is dropped to get the
// address for the calls. The cast to a reference throws if the getter returned another kind of
// proxy.
TEST(SoapContracts, GettersBindTheGivenAddressOrTheDefault) {
    auto porta = ravex::GetSiviraFullWebServiceSoap(false, "", nullptr);
    EXPECT_EQ(dynamic_cast<soap::TInvokableProxy&>(*porta).RIO().URL, ravex::SiviraDefaultEndpoint());
    auto outra = ravex::GetSiviraFullWebServiceSoap(false, "http://127.0.0.1:9/x.asmx", nullptr);
    EXPECT_EQ(dynamic_cast<soap::TInvokableProxy&>(*outra).RIO().URL, "http://127.0.0.1:9/x.asmx");
    auto wsdl = apisul_prod::GetISMP(true, "http://127.0.0.1:9/S.svc?singleWsdl", nullptr);
    EXPECT_EQ(dynamic_cast<soap::TInvokableProxy&>(*wsdl).RIO().URL, "http://127.0.0.1:9/S.svc");
}

TEST(SoapContracts, OnlyAssignedMembersGoOutInSequenceOrder) {
    prod::SMPModeloIntegracao2 smp;
    // Writing the same record twice gives the same text, so writing leaves no trace in the record.
    EXPECT_EQ(soap::WriteRecord(smp, prod::SMPModeloIntegracao2::ClassInfo(), "smp"),
              soap::WriteRecord(smp, prod::SMPModeloIntegracao2::ClassInfo(), "smp"));
    // An empty text still counts as assigned: the element is expected in the output below. It is
    // also set first on purpose of the order check, as it must come out after the two members set
    // next.
    smp.SetObservacao("");
    smp.SetCNPJEmbarcador("11222333000181");
    smp.SetIdTipoOperacao(3);
    auto ponto = std::make_unique<prod::SMPPontoModeloIntegracao2>();
    auto documento = std::make_unique<prod::SMPPontoDocumentoSMPModeloIntegracao2>();
    // The tree is built from the inside out, because each list owns its elements and is moved into
    // its parent; after a move the local variable must not be used again. A document can itself
    // hold a list of documents of the same type.
    prod::ArrayOfSMPPontoDocumentoSMPModeloIntegracao interno;
    interno.push_back(std::make_unique<prod::SMPPontoDocumentoSMPModeloIntegracao2>());
    interno.back()->SetDocumento("NF 7");
    documento->SetListDocumentoSMP(std::move(interno));
    prod::ArrayOfSMPPontoDocumentoSMPModeloIntegracao documentos;
    documentos.push_back(std::move(documento));
    ponto->SetDocumentos(std::move(documentos));
    prod::ArrayOfSMPPontoModeloIntegracao pontos;
    pontos.push_back(std::move(ponto));
    smp.SetPontos(std::move(pontos));
    const std::string xml = soap::WriteRecord(smp, prod::SMPModeloIntegracao2::ClassInfo(), "smp");
    const size_t cnpj = xml.find("CNPJEmbarcador>11222333000181<"), op = xml.find("IdTipoOperacao>3<"),
                 obs = xml.find("Observacao"), pts = xml.find("Pontos"), nf = xml.find("Documento>NF 7<");
    // Positions in the text follow the record's declared sequence, not the order in which the
    // setters ran.
    EXPECT_TRUE(cnpj < op && op < obs && obs < pts && pts < nf) << xml;
    for (const char* ausente : {"AnoSMP", "NumeroSMP", "Veiculos", "Motoristas", "Status"})
        EXPECT_EQ(xml.find(ausente), std::string::npos) << ausente;
}

TEST(SoapContracts, TripRecordWritesRequiredMembersAndOnlySetOptionalOnes) {
    ravex::Sivira::Viagem2 v;
    v.SetPlaca("");
    const std::string xml = soap::WriteRecord(v, ravex::Sivira::Viagem2::ClassInfo(), "Viagem");
    // QtdCaixas was not set, yet goes out with its default 0 because it is required. Placa is
    // present because setting it to an empty text raises its flag, while the untouched optional
    // members are absent.
    EXPECT_NE(xml.find("QtdCaixas>0<"), std::string::npos) << xml;
    EXPECT_NE(xml.find("Placa"), std::string::npos);
    EXPECT_EQ(xml.find("Identificador"), std::string::npos);
    EXPECT_EQ(xml.find("Entregas"), std::string::npos);
    ravex::Sivira::ArrayOfEntrega entregas;
    entregas.push_back(std::make_unique<ravex::Sivira::Entrega2>());
    entregas.push_back(std::make_unique<ravex::Sivira::Entrega2>());
    v.SetEntregas(std::move(entregas));
    const std::string duas = soap::WriteRecord(v, ravex::Sivira::Viagem2::ClassInfo(), "Viagem");
    size_t n = 0;
    // The pattern needs the prefix's colon before the name and '>' right after it, so the
    // enclosing Entregas element is not counted.
    for (size_t at = duas.find(":Entrega>"); at != std::string::npos; at = duas.find(":Entrega>", at + 1))
        ++n;
    EXPECT_EQ(n, 4u) << duas; // two items, each opened and closed
}

} // namespace
