// Records of the contract on the wire: what each writes, that it reads back as it was, and what it owns.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/tms_soap/TmsFill.h"
#include "tests/tms_soap/TmsTest.h"

namespace {

using namespace tms;
using tmstest::RoundTrip;

// Turns contract records into XML under a root element R, reads them back and compares the
// outcome. Tests build a record with setters or with the tmstest filler and pass it to RoundTrip,
// which returns the reread record and, through a pointer, the text. Whole records are compared by
// writing them again, so no equality operator on the records is needed. Setters take over what is
// moved in, so a test that needs the original later keeps its text or raw pointer first.
std::string Written(const soap::TRemotable& r, const soap::TTypeInfo& info) {
    return soap::WriteRecord(r, info, "R");
}

// The position of an element in a written record, for order checks.
size_t At(const std::string& xml, const std::string& element) {
    // npos is the largest size_t, so it works as the start value for min and stays the result when
    // no form of the tag is found.
    size_t at = std::string::npos;
    // The forms cover a prefixed element with content, with attributes and self-closed, and one
    // without a prefix. The characters around the name keep longer names out: a search for
    // Reference skips ClientReference. A closing tag can match too, but min keeps the earlier
    // opening tag. The search ignores depth, so a nested element of the same name counts if it
    // comes first.
    for (const std::string& tag :
         {":" + element + ">", ":" + element + " ", ":" + element + "/", "<" + element + ">"})
        at = std::min(at, xml.find(tag));
    return at;
}

TEST(TmsRecords, EveryTypeWithEveryMemberSetReadsBackAsItWasWritten) {
    // A set of addresses, so a type listed in more than one unit table is tested once.
    std::set<const soap::TTypeInfo*> classes;
    for (const tms::TUnitTable* u : tmstest::Units())
        for (size_t i = 0; i < u->ClassCount; ++i)
            classes.insert(&u->Classes[i].Type());
    for (const soap::TTypeInfo* c : classes) {
        SCOPED_TRACE(c->ClassName);
        // The object is made through its type description, which lets one loop serve types it does
        // not name.
        std::unique_ptr<soap::TRemotable> r = c->Create();
        // Starts again at 0 for each type, so the filling does not depend on the order of the set,
        // which follows addresses and can differ between runs.
        int seed = 0;
        tmstest::Fill(*r, *c, 1, seed);
        const std::string xml = Written(*r, *c);
        std::unique_ptr<soap::TRemotable> back = soap::ReadRecord(xml, *c);
        // A member lost or altered in reading changes the second text, so the comparison catches
        // it without knowing the members.
        EXPECT_EQ(Written(*back, *c), xml);
    }
}

TEST(TmsRecords, ProtocolosWritesItsLowerCaseMembersLast) {
    WebService_Carga::Protocolos2 p;
    // Set in the reverse of the expected order, to show that the order written does not follow the
    // order of the calls.
    p.SetprotocoloIntegracaoPedido(12);
    p.SetprotocoloIntegracaoCarga(11);
    auto destinatario = std::make_unique<Embarcador_Pessoas::Pessoa2>();
    destinatario->SetRazaoSocial("Cliente Ltda");
    p.SetDestinatario(std::move(destinatario));
    std::string xml;
    const auto back = RoundTrip(p, &xml);
    EXPECT_LT(At(xml, "Destinatario"), At(xml, "protocoloIntegracaoCarga"));
    EXPECT_LT(At(xml, "protocoloIntegracaoCarga"), At(xml, "protocoloIntegracaoPedido"));
    EXPECT_EQ(back->protocoloIntegracaoCarga(), 11);
    EXPECT_EQ(back->protocoloIntegracaoPedido(), 12);
    ASSERT_NE(back->Destinatario(), nullptr);
    EXPECT_EQ(back->Destinatario()->RazaoSocial(), "Cliente Ltda");
    // Members that were not set must come back unspecified, not as empty objects.
    EXPECT_FALSE(back->Remetente_Specified());
    EXPECT_FALSE(back->RastreamentoPedido_Specified());
}

TEST(TmsRecords, MotoristaKeepsItsNestedRecordsAndLists) {
    // The filler puts two items in the list here, which gives the later size check something to
    // lose.
    auto m = tmstest::Filled<Embarcador_Carga::Motorista2>(2);
    ASSERT_EQ(m->ListaContatos().size(), 2u);
    const std::string xml = Written(*m, m->ClassInfo());
    const auto back = RoundTrip(*m);
    EXPECT_EQ(Written(*back, back->ClassInfo()), xml);
    ASSERT_NE(back->Endereco(), nullptr);
    EXPECT_EQ(back->Endereco()->Bairro(), m->Endereco()->Bairro());
    EXPECT_EQ(back->ListaContatos().size(), 2u);
}

TEST(TmsRecords, CargaIntegracaoCarriesALongBeyondThirtyTwoBitsAndItsEnumerationList) {
    WebService_Carga::CargaIntegracao2 c;
    // The shift needs a 64-bit operand: 1 shifted by 33 is 8589934592, which is beyond 32 bits and
    // would be undefined on a 32-bit int.
    c.SetProtocoloCotacao(int64_t{1} << 33);
    using Embarcador_Enumeradores::DiaSemana;
    c.SetDiasRestricaoEntrega({DiaSemana::Domingo, DiaSemana::Sabado});
    // The empty second item must survive as an item; dropping it would leave a list of size 1.
    c.SetLacres({"L1", ""});
    std::string xml;
    const auto back = RoundTrip(c, &xml);
    EXPECT_EQ(back->ProtocoloCotacao(), int64_t{8589934592});
    EXPECT_NE(xml.find(">8589934592<"), std::string::npos);
    EXPECT_EQ(back->DiasRestricaoEntrega(), (std::vector<DiaSemana>{DiaSemana::Domingo, DiaSemana::Sabado}));
    // Items of an enumeration list are elements named after the enumeration type, with the value's
    // name as text.
    EXPECT_NE(xml.find(":DiaSemana>Domingo</"), std::string::npos) << xml;
    EXPECT_NE(xml.find(":DiaSemana>Sabado</"), std::string::npos) << xml;
    EXPECT_EQ(back->Lacres(), (std::vector<std::string>{"L1", ""}));
    EXPECT_FALSE(back->CFOP_Specified());

    auto full = tmstest::Filled<WebService_Carga::CargaIntegracao2>(2);
    const std::string fullXml = Written(*full, full->ClassInfo());
    EXPECT_EQ(Written(*RoundTrip(*full), full->ClassInfo()), fullXml);
    // Capitals sort before small letters.
    EXPECT_LT(At(fullXml, "CTes"), At(fullXml, "CanalEntrega"));
    // The second letter decides: M is 77 and d is 100 in ASCII, so IMOUnidade comes before
    // IdAutorizacao. A sort that ignores case would reverse them.
    EXPECT_LT(At(fullXml, "IMOUnidade"), At(fullXml, "IdAutorizacao"));
}

TEST(TmsRecords, VeiculoHoldsTrailersTwoLevelsDeep) {
    using Embarcador_Frota::Veiculo2;
    // The tree is built from the innermost vehicle outwards, because each list is moved into its
    // parent and is no longer at hand afterwards.
    auto neto = std::make_unique<Veiculo2>();
    neto->SetPlaca("NET0001");
    Embarcador_Frota::ArrayOfVeiculo netos;
    // Items are unique pointers, so they are moved in one by one; an initializer list would have
    // to copy them.
    netos.push_back(std::move(neto));
    auto filho = std::make_unique<Veiculo2>();
    filho->SetPlaca("FIL0001");
    filho->SetReboques(std::move(netos));
    Embarcador_Frota::ArrayOfVeiculo filhos;
    filhos.push_back(std::move(filho));
    // A trailer with no member set is still an object, so it must come back as a second item and
    // not as null or as a gap.
    filhos.push_back(std::make_unique<Veiculo2>());
    Veiculo2 v;
    v.SetPlaca("ABC1D23");
    v.SetReboques(std::move(filhos));
    std::string xml;
    const auto back = RoundTrip(v, &xml);
    ASSERT_EQ(back->Reboques().size(), 2u);
    EXPECT_EQ(back->Reboques()[0]->Placa(), "FIL0001");
    // The size is checked with a fatal assertion because the next line indexes into the inner
    // list.
    ASSERT_EQ(back->Reboques()[0]->Reboques().size(), 1u);
    EXPECT_EQ(back->Reboques()[0]->Reboques()[0]->Placa(), "NET0001");
    EXPECT_FALSE(back->Reboques()[1]->Placa_Specified());
    EXPECT_NE(xml.find(":Veiculo>"), std::string::npos) << "items travel under the element type's name";
}

TEST(TmsRecords, TheShipperCTeCarriesItsModals) {
    Embarcador_CTe::CTe2 cte;
    auto rodoviario = tmstest::Filled<Embarcador_CTe::ModalRodoviario2>(1);
    auto aquaviario = tmstest::Filled<Embarcador_CTe::ModalAquaviario2>(2);
    // The texts are taken before the moves below, which leave rodoviario and aquaviario null.
    const std::string rodo = Written(*rodoviario, rodoviario->ClassInfo());
    const std::string aqua = Written(*aquaviario, aquaviario->ClassInfo());
    cte.SetModalRodoviario(std::move(rodoviario));
    cte.SetModalAquaviario(std::move(aquaviario));
    // Passing null still marks the member as set, unlike ModalFerroviario, which is left
    // untouched.
    cte.SetModalAereo(nullptr);
    std::string xml;
    const auto back = RoundTrip(cte, &xml);
    ASSERT_NE(back->ModalRodoviario(), nullptr);
    ASSERT_NE(back->ModalAquaviario(), nullptr);
    EXPECT_EQ(Written(*back->ModalRodoviario(), Embarcador_CTe::ModalRodoviario2::ClassInfo()), rodo);
    EXPECT_EQ(Written(*back->ModalAquaviario(), Embarcador_CTe::ModalAquaviario2::ClassInfo()), aqua);
    // Set to no object: written as nil, read back as unspecified.
    EXPECT_NE(xml.find("ModalAereo xsi:nil=\"true\"/>"), std::string::npos) << xml;
    EXPECT_FALSE(back->ModalAereo_Specified());
    // After reading, the member set to null and the one never set look alike; only the written
    // text told them apart.
    EXPECT_FALSE(back->ModalFerroviario_Specified());
}

TEST(TmsRecords, AnyTypeAndDoubleMembersKeepTheirValues) {
    Embarcador_Frete::FreteRota2 rota;
    rota.SetrotaSemFrete(rtl::Variant(true));
    rota.Settabelas(rtl::Variant(std::string("Tabela A")));
    // Made from text so that the closing zero can be checked: 1234.50 must not come back as
    // 1234.5.
    rota.SetValorFrete(std::make_unique<soap::TXSDecimal>("1234.50"));
    const auto r = RoundTrip(rota);
    EXPECT_EQ(r->rotaSemFrete(), rtl::Variant(true));
    EXPECT_EQ(r->tabelas(), rtl::Variant(std::string("Tabela A")));
    ASSERT_NE(r->ValorFrete(), nullptr);
    EXPECT_EQ(r->ValorFrete()->DecimalString(), "1234.50");
    EXPECT_FALSE(r->situacao_Specified());

    ObjetosDeValor::Cliente2 cliente;
    cliente.SetCodigo(12.5);
    // One list mixes a double, a string and an integer, so the type of an item has to travel with
    // the item.
    cliente.SetCidades({rtl::Variant(12.5), rtl::Variant(std::string("Campinas")), rtl::Variant(7)});
    std::string xml;
    const auto c = RoundTrip(cliente, &xml);
    // 12.5 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(c->Codigo(), 12.5);
    ASSERT_EQ(c->Cidades().size(), 3u);
    EXPECT_EQ(c->Cidades()[0], rtl::Variant(12.5));
    EXPECT_EQ(c->Cidades()[1], rtl::Variant(std::string("Campinas")));
    EXPECT_NE(xml.find(":anyType"), std::string::npos) << xml;
}

TEST(TmsRecords, InformacaoModalWritesItsMembersInTheirOrdinalOrder) {
    const auto& members = Embarcador_CTe::InformacaoModal2::ClassInfo().Members;
    ASSERT_EQ(members.size(), 25u);
    EXPECT_EQ(members.front().Name, "CodigoDocumentacaoPortoDestino");
    EXPECT_EQ(members.back().Name, "Viagem");
    // Depth 0 still has to fill the members looked up below, since a name that is not found gives
    // npos and fails where it stands on the left.
    auto modal = tmstest::Filled<Embarcador_CTe::InformacaoModal2>(0);
    const std::string xml = Written(*modal, modal->ClassInfo());
    // Starts at 1 because each step compares a member with the one before it; 25 members give 24
    // pairs.
    for (size_t i = 1; i < members.size(); ++i)
        EXPECT_LT(At(xml, members[i - 1].Name), At(xml, members[i].Name)) << members[i].Name;
}

TEST(TmsRecords, NewRecordsWriteOnlyWhatTheyMust) {
    Embarcador_Pessoas::Certificado2 certificado;
    const std::string empty = Written(certificado, certificado.ClassInfo());
    EXPECT_EQ(empty.find("><"), std::string::npos) << empty; // no child
    EXPECT_EQ(empty.substr(empty.size() - 2), "/>");
    // False is also what an unset flag could hold, so the element appears because the setter was
    // called and not because of the value.
    certificado.SetCertificadoAtivo(false);
    EXPECT_NE(Written(certificado, certificado.ClassInfo()).find("CertificadoAtivo>false<"),
              std::string::npos);

    // The booking family: every member required, written whether set or not, in its table's order.
    WebService_Carga::Booking2 booking;
    const std::string xml = Written(booking, booking.ClassInfo());
    // This order is not alphabetical, as ClientReference follows ProtocolReferenceIntegration, so
    // sorting these members by name would break the test.
    const char* order[] = {"ProtocolReferenceIntegration",
                           "ClientReference",
                           "Reference",
                           "ModeOfTransport",
                           "TypeOfTransport",
                           "Status",
                           "Portage",
                           "Container"};
    for (size_t i = 0; i < std::size(order); ++i) {
        // Presence is checked first: a missing element gives npos, which would pass as the later
        // position in the comparison below.
        ASSERT_NE(At(xml, order[i]), std::string::npos) << order[i];
        if (i) {
            EXPECT_LT(At(xml, order[i - 1]), At(xml, order[i])) << order[i];
        }
    }
    // An unset required member still needs an element: an object becomes nil, while the number on
    // the next check becomes 0.
    EXPECT_NE(xml.find("Status xsi:nil=\"true\"/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("ModeOfTransport>0<"), std::string::npos) << xml;
    auto freight = std::make_unique<WebService_Carga::BookingPortageFreight2>();
    freight->SetBookingDate(std::make_unique<soap::TXSDateTime>("2024-05-06T07:08:09"));
    WebService_Carga::BookingPortage2 portage;
    // The setter returns the object held before, and a new record holds none.
    EXPECT_EQ(portage.SetFreight(std::move(freight)), nullptr);
    const auto back = RoundTrip(portage);
    ASSERT_NE(back->Freight(), nullptr);
    ASSERT_NE(back->Freight()->BookingDate(), nullptr);
    // The date was given without an offset and must come back without one.
    EXPECT_EQ(back->Freight()->BookingDate()->NativeToXS(), "2024-05-06T07:08:09");
}

TEST(TmsRecords, SettersMarkTheMemberAndHandBackWhatItHeld) {
    WebService_Carga::CargaIntegracao2 c;
    // An empty text and a zero are values like others: once set, they are written.
    c.SetObservacao("");
    c.SetCFOP(0);
    EXPECT_TRUE(c.Observacao_Specified());
    const std::string xml = Written(c, c.ClassInfo());
    EXPECT_NE(xml.find("Observacao/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("CFOP>0<"), std::string::npos) << xml;

    auto first = std::make_unique<Embarcador_Pessoas::Pessoa2>();
    // Kept for comparing addresses only; the record owns the object after the move.
    Embarcador_Pessoas::Pessoa2* kept = first.get();
    EXPECT_EQ(c.SetDestinatario(std::move(first)), nullptr);
    // The setter hands the former object to the caller, so it stays alive in old while the member
    // becomes null.
    std::unique_ptr<Embarcador_Pessoas::Pessoa2> old = c.SetDestinatario(nullptr);
    EXPECT_EQ(old.get(), kept);
    // A null set on purpose leaves the member specified, which is why the text below holds a nil
    // element.
    EXPECT_TRUE(c.Destinatario_Specified());
    EXPECT_NE(Written(c, c.ClassInfo()).find("Destinatario xsi:nil=\"true\"/>"), std::string::npos);
}

// A deep graph is freed whole by its root (checked by the sanitizer builds).
TEST(TmsRecords, DeepGraphsAreFreedByTheirRoot) {
    // Depth 0 covers records with the least nesting, and the higher values add further levels of
    // owned objects.
    for (int depth = 0; depth <= 3; ++depth) {
        auto c = tmstest::Filled<WebService_Carga::CargaIntegracao2>(depth);
        auto cte = tmstest::Filled<WebService_CTe::CTe2>(depth);
        // The two graphs are separate, so releasing the first must leave the second whole until
        // its own reset.
        c.reset();
        cte.reset();
    }
    // Its destructor runs at the end of the test on members that were never set.
    WebService_Carga::CargaIntegracao2 empty; // nothing to free
}

} // namespace
