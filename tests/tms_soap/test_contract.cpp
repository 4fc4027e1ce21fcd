// The contract as a whole: its totals, each unit's reach and registration, every enumeration value on
// the wire and every operation's action, return name and parameter registrations.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "startup/StartUp.h"
#include "tests/tms_soap/TmsTest.h"
#include "tms_soap/TmsSoapClasses.h"

namespace {

using tmstest::DataNs;
using tmstest::Units;

// Classes and enumerations are told apart by the address of their descriptor, lists by namespace
// and name, so what several units share counts once. The plain counts are sums over those distinct
// entries.
struct Totals {
    std::set<const soap::TTypeInfo*> classes;
    size_t wrappers = 0, members = 0;
    std::set<const soap::TEnumInfo*> enums;
    size_t values = 0;
    std::set<std::pair<std::string, std::string>> lists;
};

// Merges the four unit tables. Their class counts add up to 234 + 87 + 119 + 47 = 487, but 295
// remain once shared ones are merged.
Totals Union() {
    Totals t;
    for (const tms::TUnitTable* u : Units()) {
        // insert reports true only for a descriptor not seen before, so members and wrappers of a
        // class shared by units are added once.
        for (size_t i = 0; i < u->ClassCount; ++i)
            if (t.classes.insert(&u->Classes[i].Type()).second) {
                t.members += u->Classes[i].Type().Members.size();
                t.wrappers += u->Classes[i].Wrapper;
            }
        // Values are added on the same rule: once per distinct enumeration, however many units
        // list it.
        for (size_t i = 0; i < u->EnumCount; ++i)
            if (t.enums.insert(&u->Enums[i].Info()).second)
                t.values += u->Enums[i].Info().Values.size();
        for (size_t i = 0; i < u->ListCount; ++i)
            t.lists.insert({tms::NamespaceOf(u->Lists[i].Namespace), u->Lists[i].Name});
    }
    return t;
}

TEST(TmsContract, TotalsAreThoseOfTheServiceContract) {
    // The expected figures are fixed by hand, so a type added to or dropped from the tables must
    // be matched here. They also agree among themselves: 227 plain classes and 68 wrappers make
    // 295.
    const Totals t = Union();
    EXPECT_EQ(t.classes.size(), 295u);
    EXPECT_EQ(t.classes.size() - t.wrappers, 227u);
    EXPECT_EQ(t.wrappers, 68u);
    EXPECT_EQ(t.members, 2539u);
    EXPECT_EQ(t.enums.size(), 105u);
    EXPECT_EQ(t.values, 739u);
    EXPECT_EQ(t.lists.size(), 109u);
    // Operations are summed, not merged, because each belongs to one port: 101 + 34 + 42 + 11 =
    // 188.
    size_t operations = 0;
    for (const tms::TUnitTable* u : Units())
        operations += u->Intf().Methods.size();
    EXPECT_EQ(operations, 188u);
}

TEST(TmsContract, EachUnitReachesExactlyItsTypes) {
    struct Reach {
        const char* port;
        size_t operations, classes, enums, lists;
    };
    // The rows must stand in the order of Units(), since the loop pairs them by index. The counts
    // are per unit and include shared types, so they add up to more than the merged totals.
    const Reach expected[] = {{"ICargas", 101, 234, 91, 89},
                              {"INFe", 34, 87, 50, 30},
                              {"ICTe", 42, 119, 62, 49},
                              {"IMDFe", 11, 47, 32, 17}};
    for (size_t i = 0; i < 4; ++i) {
        // Units() returns a temporary array, but its elements are pointers; the reference is to
        // the table itself and stays good after the array is gone.
        const tms::TUnitTable& u = *Units()[i];
        SCOPED_TRACE(u.PortName);
        EXPECT_STREQ(u.PortName, expected[i].port);
        EXPECT_EQ(u.Intf().Methods.size(), expected[i].operations);
        EXPECT_EQ(u.ClassCount, expected[i].classes);
        EXPECT_EQ(u.EnumCount, expected[i].enums);
        EXPECT_EQ(u.ListCount, expected[i].lists);
    }
    // The raw body belongs to the three fiscal-document port types only.
    auto hasStreamBody = [](const tms::TUnitTable& u) {
        for (size_t i = 0; i < u.ListCount; ++i)
            if (std::string(u.Lists[i].Name) == "StreamBody")
                return true;
        return false;
    };
    EXPECT_FALSE(hasStreamBody(tms::WSCargasTable()));
    EXPECT_TRUE(hasStreamBody(tms::WSNFeTable()));
    EXPECT_TRUE(hasStreamBody(tms::WSCTeTable()));
    EXPECT_TRUE(hasStreamBody(tms::WSMDFeTable()));
}

// Checks the startup list, then each unit's entries in the two registries, and last that a
// repeated registration changes no count. It calls no registration before the first checks, so the
// entries must already be there when the test runs.
TEST(TmsContract, TheModuleStartRegistersEveryUnitWholeAndOnce) {
    bool listed = false;
    for (const startup::TSubsystem& s : startup::Subsystems())
        listed = listed || std::string(s.Name) == "tms_soap";
    EXPECT_TRUE(listed);

    auto& types = soap::RemTypeRegistry();
    for (const tms::TUnitTable* u : Units()) {
        SCOPED_TRACE(u->PortName);
        const soap::TRegIntfEntry* port = soap::InvRegistry().Find(u->Intf());
        // An assertion that ends the test, because the lines below dereference the entry.
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->Namespace, "http://tempuri.org/");
        EXPECT_EQ(port->Encoding, "utf-8");
        // The entry keeps a template, with the placeholder still in it; for AdicionarCarga it is
        // resolved to an action ending in "ICargas/AdicionarCarga".
        EXPECT_EQ(port->SOAPAction, std::string("http://tempuri.org/") + u->PortName + "/%operationName%");
        EXPECT_EQ(port->Options, soap::ioDocument);
        EXPECT_EQ(port->Methods.size(), u->Intf().Methods.size());
        for (size_t i = 0; i < u->ClassCount; ++i) {
            // Each class row has two descriptors, one for the type and one for the element, and
            // each must have an entry of its own.
            const tms::TClassReg& c = u->Classes[i];
            const soap::TRemRegEntry* type = types.Find(&c.Type());
            const soap::TRemRegEntry* element = types.Find(&c.Element());
            ASSERT_NE(type, nullptr) << c.XmlName;
            ASSERT_NE(element, nullptr) << c.XmlName;
            EXPECT_EQ(type->XmlName(), c.XmlName);
            // The type is registered under the XML name plus "2" and the element under the plain
            // name: for "Pedido" these are "Pedido2" and "Pedido". The type therefore needs an
            // external name to give its XML name, while the element has none.
            EXPECT_EQ(type->Name, std::string(c.XmlName) + "2");
            EXPECT_EQ(element->Name, c.XmlName);
            EXPECT_EQ(element->ExternalName, "");
            EXPECT_EQ(type->Namespace, element->Namespace);
            // Type and element share a namespace and an XML name, so a lookup by that pair could
            // give either; it has to be the type.
            EXPECT_EQ(types.Find(type->Namespace, c.XmlName), type) << "the type class answers its XML name";
        }
        for (size_t i = 0; i < u->EnumCount; ++i) {
            const soap::TRemRegEntry* e = types.Find(&u->Enums[i].Info());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->XmlName(), u->Enums[i].Name);
        }
        for (size_t i = 0; i < u->ListCount; ++i) {
            const soap::TRemRegEntry* l = types.Find(&u->Lists[i].Info());
            ASSERT_NE(l, nullptr) << u->Lists[i].Name;
            EXPECT_EQ(l->XmlName(), u->Lists[i].Name);
        }
    }

    // Starting again, or any unit again, registers nothing more.
    const size_t intfs = soap::InvRegistry().Count(), registered = types.Count();
    // The method count is compared as well, because methods appended twice to an existing entry
    // would leave the number of interfaces unchanged.
    const size_t methods = soap::InvRegistry().Find(tms::ICargasInfo())->Methods.size();
    tms::RegisterTmsSoapClasses();
    tms::RegisterWSCargas();
    tms::RegisterWSMDFe();
    EXPECT_EQ(soap::InvRegistry().Count(), intfs);
    EXPECT_EQ(types.Count(), registered);
    EXPECT_EQ(soap::InvRegistry().Find(tms::ICargasInfo())->Methods.size(), methods);
}

TEST(TmsContract, ListMembersRegisterTheirItemNames) {
    auto& types = soap::RemTypeRegistry();
    using namespace tms;
    // For a list member the registry answers with an attribute naming the item element, not with
    // the member's own name. The three cases cover items of open type, of an enumeration and of a
    // record.
    EXPECT_EQ(types.GetExternalPropName(ObjetosDeValor::Cliente2::ClassInfo(), "Cidades"),
              "[ArrayItemName=\"anyType\"]");
    EXPECT_EQ(
        types.GetExternalPropName(WebService_Carga::CargaIntegracao2::ClassInfo(), "DiasRestricaoEntrega"),
        "[ArrayItemName=\"DiaSemana\"]");
    EXPECT_EQ(types.GetExternalPropName(VOZ_WebService::PaginacaoOfProtocolosoGuvdyq52::ClassInfo(), "Itens"),
              "[ArrayItemName=\"Protocolos\"]");
    // A member that is not a list keeps its own name.
    EXPECT_EQ(types.GetExternalPropName(WebService_Carga::CargaIntegracao2::ClassInfo(), "CFOP"), "CFOP");
}

// Every value of every enumeration, set in a record member that carries it, written and read back.
TEST(TmsContract, EveryEnumerationValueTravelsAsItsNameAndReadsBack) {
    // Maps each enumeration to one class and one member that can carry it, so the loop below can
    // write its values without naming types.
    std::map<const soap::TEnumInfo*, std::pair<const soap::TTypeInfo*, const soap::TMemberInfo*>> carrier;
    // The range refers to a member of the temporary that Union returns, which keeps the whole
    // temporary alive for the loop. The set is ordered by address, so which carrier is found first
    // is not fixed, and the checks must hold for whichever it is.
    for (const soap::TTypeInfo* c : Union().classes)
        for (const soap::TMemberInfo& m : c->Members)
            if (m.Type.Kind == soap::TXSKind::Enum)
                carrier.emplace(&m.Type.Enum(), std::make_pair(c, &m));
    // Raised in both branches below, so the final comparison with 739 shows that no value was
    // passed over.
    size_t checked = 0;
    for (const soap::TEnumInfo* e : Union().enums) {
        SCOPED_TRACE(e->Name);
        const auto it = carrier.find(e);
        if (it == carrier.end()) {
            // Only list items and wrapper payloads carry it: the registry still names each value.
            for (size_t v = 0; v < e->Values.size(); ++v, ++checked)
                EXPECT_EQ(soap::RemTypeRegistry().GetEnumExternalName(*e, static_cast<int>(v)), e->Values[v]);
            continue;
        }
        const auto& [cls, member] = it->second;
        for (size_t v = 0; v < e->Values.size(); ++v, ++checked) {
            // A new record for each value, so nothing set for the one before can reach the text.
            std::unique_ptr<soap::TRemotable> r = cls->Create();
            e->Set(member->Field(*r), static_cast<int>(v));
            *member->Specified(*r) = true;
            const std::string xml = soap::WriteRecord(*r, *cls, "R");
            // The closing bracket before and the end tag after make the match cover the whole text
            // of an element, so a value that is part of a longer name is not taken for it.
            EXPECT_NE(xml.find(">" + e->Values[v] + "</"), std::string::npos) << xml;
            std::unique_ptr<soap::TRemotable> back = soap::ReadRecord(xml, *cls);
            // Compares the index, while the line on the text compares the name; together they
            // check both directions of the mapping.
            EXPECT_EQ(e->Get(member->Field(*back)), static_cast<int>(v)) << e->Values[v];
            EXPECT_TRUE(*member->Specified(*back));
        }
    }
    EXPECT_EQ(checked, 739u);
}

TEST(TmsContract, ValueNamesKeepTheirLettersAndCase) {
    using namespace tms;
    using Embarcador_Enumeradores::TipoContaBanco;
    using Enumeradores::TipoPagamento;
    Embarcador_Pessoas::DadosBancarios2 conta;
    conta.SetTipoContaBanco(TipoContaBanco::Poupanca);
    std::string xml;
    // RoundTrip stores the written text before reading it back, and each call overwrites the last,
    // so `xml` belongs to the nearest call above its check.
    EXPECT_EQ(tmstest::RoundTrip(conta, &xml)->TipoContaBanco(), TipoContaBanco::Poupanca);
    // The bytes C3 A7 are "ç" in UTF-8. The literal is split because a hex escape takes in all hex
    // digits that follow, and the "a" would become part of it.
    EXPECT_NE(xml.find("Poupan\xC3\xA7"
                       "a"),
              std::string::npos)
        << xml;

    Embarcador_Carga::Navio2 barco;
    barco.SetTipoEmbarcacao(Embarcador_Enumeradores::TipoEmbarcacao::LancamentoDeLinhas);
    EXPECT_EQ(tmstest::RoundTrip(barco, &xml)->TipoEmbarcacao(),
              Embarcador_Enumeradores::TipoEmbarcacao::LancamentoDeLinhas);
    // Split for the same reason: the "a" after the escape is itself a hex digit.
    EXPECT_NE(xml.find(">Lan\xC3\xA7"
                       "amentoDeLinhas<"),
              std::string::npos)
        << xml;

    // Two enumerations spell their first value in different case, so names must be kept as
    // declared and not folded.
    EXPECT_EQ(soap::EnumInfoOf<Embarcador_Enumeradores::ParametroRateioFormula>().Values[0], "todos");
    EXPECT_EQ(soap::EnumInfoOf<Embarcador_Enumeradores::TipoComponenteFrete>().Values[0], "TODOS");
    Embarcador_Frete::Componente2 componente;
    componente.SetTipoComponenteFrete(Embarcador_Enumeradores::TipoComponenteFrete::TODOS);
    EXPECT_NE(soap::WriteRecord(componente, componente.ClassInfo(), "C").find(">TODOS<"), std::string::npos);

    WebService_Carga::CargaIntegracao2 carga;
    // The underscore is part of the name on the wire; the same words with a space are the refused
    // text below.
    carga.SetTipoPagamento(TipoPagamento::A_Pagar);
    EXPECT_EQ(tmstest::RoundTrip(carga, &xml)->TipoPagamento(), TipoPagamento::A_Pagar);
    EXPECT_NE(xml.find(">A_Pagar</"), std::string::npos);
    // A text that is no value of the enumeration is refused, naming the member.
    EXPECT_THROW(soap::ReadRecord("<R xmlns=\"x\"><TipoPagamento>A Pagar</TipoPagamento></R>",
                                  WebService_Carga::CargaIntegracao2::ClassInfo()),
                 soap::ESOAPDomConvertError);
}

// Every operation: its action, its return name, its result registration and its parameters' entries.
TEST(TmsContract, EveryOperationRegistersItsActionReturnAndParameters) {
    auto& inv = soap::InvRegistry();
    auto& types = soap::RemTypeRegistry();
    size_t operations = 0;
    for (const tms::TUnitTable* u : Units()) {
        const soap::TIntfMetaData& intf = u->Intf();
        for (const soap::TIntfMethod& m : intf.Methods) {
            // Names the operation in any failure message, since one loop covers all 188.
            SCOPED_TRACE(intf.Name + "." + m.Name);
            ++operations;
            EXPECT_EQ(inv.GetActionURIOfInfo(intf, m.Name), "http://tempuri.org/" + intf.Name + "/" + m.Name);
            // The return name is built from the operation: AverbarCarga answers in
            // "AverbarCargaResult", which is also the key of the result's entry.
            EXPECT_EQ(inv.GetReturnName(intf, m.Name), m.Name + "Result");
            const soap::TRegParamInfo* result = inv.GetParamInfo(intf, m.Name, m.Name + "Result");
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->Namespace, DataNs("VOZ.WebService"));
            EXPECT_EQ(result->Flags, soap::kNillable);
            // Asserted before the next line asks the result type for its object descriptor.
            ASSERT_EQ(m.Result.Kind, soap::TXSKind::Object);
            EXPECT_EQ(types.Find(&m.Result.Object())->Namespace, DataNs("VOZ.WebService"));
            for (const soap::TIntfParam& p : m.Params) {
                SCOPED_TRACE(p.Name);
                const soap::TRegParamInfo* reg = inv.GetParamInfo(intf, m.Name, p.Name);
                // What is registered depends on the kind: records, lists and strings are nillable,
                // enumerations and raw bytes have no flags, and a plain int has no entry at all.
                switch (p.Type.Kind) {
                case soap::TXSKind::Object:
                    ASSERT_NE(reg, nullptr);
                    // The expected namespace is taken from the type's own registry entry, so the
                    // check is that the two registrations agree, without a table of names here.
                    EXPECT_EQ(reg->Namespace, types.Find(&p.Type.Object())->Namespace);
                    EXPECT_EQ(reg->Flags, soap::kNillable);
                    break;
                case soap::TXSKind::List:
                    ASSERT_NE(reg, nullptr);
                    EXPECT_EQ(reg->Namespace, types.Find(&p.Type.List())->Namespace);
                    // A list parameter needs an item name, because its own name does not tell what
                    // its elements are called.
                    EXPECT_FALSE(reg->ArrayItemName.empty());
                    EXPECT_EQ(reg->Flags, soap::kNillable);
                    break;
                case soap::TXSKind::Enum:
                    ASSERT_NE(reg, nullptr);
                    EXPECT_EQ(reg->Namespace, types.Find(&p.Type.Enum())->Namespace);
                    EXPECT_EQ(reg->Flags, 0);
                    break;
                case soap::TXSKind::Bytes:
                    ASSERT_NE(reg, nullptr);
                    EXPECT_EQ(reg->Namespace, soap::wcf::kMessageNamespace);
                    EXPECT_EQ(reg->Flags, 0);
                    break;
                case soap::TXSKind::String:
                    ASSERT_NE(reg, nullptr);
                    EXPECT_EQ(reg->Namespace, "");
                    EXPECT_EQ(reg->Flags, soap::kNillable);
                    break;
                case soap::TXSKind::Int:
                    EXPECT_EQ(reg, nullptr);
                    break;
                default: // decimal, dateTime, boolean: registered only when nillable
                    // No entry is accepted for these kinds, but one that exists must be nillable
                    // and without a namespace.
                    if (reg) {
                        EXPECT_EQ(reg->Namespace, "");
                        EXPECT_EQ(reg->Flags, soap::kNillable);
                    }
                }
            }
        }
    }
    EXPECT_EQ(operations, 188u);
}

// Pins single operations by literal name and value, where the loop over all operations compares
// registrations with each other and would miss an error present on both sides.
TEST(TmsContract, RegistrationSpotChecks) {
    auto& inv = soap::InvRegistry();
    const soap::TIntfMetaData& cargas = tms::ICargasInfo();
    // The first and the last name fix the ends of the method list, and so notice an operation
    // added before or after them.
    EXPECT_EQ(cargas.Methods.front().Name, "GerarEncaixeRetira");
    EXPECT_EQ(cargas.Methods.back().Name, "AtualizarPrevisaoEntrega");
    EXPECT_EQ(cargas.IID, "{84AE44A1-D31A-3469-0250-07F89224BC94}");
    EXPECT_EQ(tms::INFeInfo().IID, "{962A44B6-80C1-3A54-84D7-09A893F36BCC}");
    EXPECT_EQ(tms::ICTeInfo().IID, "{34419398-8DEB-8BCA-3692-08ABF2F5E622}");
    EXPECT_EQ(tms::IMDFeInfo().IID, "{5C66A51F-2581-396D-29FE-2EF0CA825275}");
    EXPECT_EQ(inv.GetActionURIOfInfo(cargas, "AdicionarCarga"), "http://tempuri.org/ICargas/AdicionarCarga");

    // Only its result: three parameters of types that register nothing.
    for (const char* p : {"protocolo", "percentualSeparacao", "separacaoMercadoriaConfirmada"})
        EXPECT_EQ(inv.GetParamInfo(cargas, "InformarSeparacaoMercadoria", p), nullptr) << p;
    EXPECT_NE(inv.GetParamInfo(cargas, "InformarSeparacaoMercadoria", "InformarSeparacaoMercadoriaResult"),
              nullptr);

    // An enumeration parameter has an entry for its namespace even though it is not nillable; its
    // neighbour in the same operation, novoValorMercadoria, has none.
    const soap::TRegParamInfo* forma = inv.GetParamInfo(cargas, "AverbarCarga", "forma");
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(forma->Namespace, DataNs("Dominio.Enumeradores"));
    EXPECT_EQ(forma->Flags, 0);
    EXPECT_EQ(inv.GetParamInfo(cargas, "AverbarCarga", "novoValorMercadoria"), nullptr);

    // The same two parameter names are nillable in one operation and unregistered in the other, so
    // entries must be kept per operation and not per name.
    for (const char* p : {"faixaInicial", "faixaFinal"}) {
        const soap::TRegParamInfo* atualizar = inv.GetParamInfo(cargas, "AtualizarFaixaTemperatura", p);
        ASSERT_NE(atualizar, nullptr);
        EXPECT_EQ(atualizar->Flags, soap::kNillable);
        EXPECT_EQ(inv.GetParamInfo(cargas, "CriarFaixaTemperatura", p), nullptr);
    }
    EXPECT_NE(inv.GetParamInfo(cargas, "BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares"),
              nullptr);

    // In one operation the date is nillable and registered, while numeroNota has no entry; the
    // date of the IMDFe operation below has none either.
    const soap::TRegParamInfo* data =
        inv.GetParamInfo(tms::INFeInfo(), "EnviarImagemCanhoto", "dataEntregaNotaCliente");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Flags, soap::kNillable);
    EXPECT_EQ(inv.GetParamInfo(tms::INFeInfo(), "EnviarImagemCanhoto", "numeroNota"), nullptr);
    EXPECT_EQ(inv.GetParamInfo(tms::IMDFeInfo(), "AtualizarSituacaoMDFeAquaviario", "dataEvento"), nullptr);
    const soap::TRegParamInfo* status =
        inv.GetParamInfo(tms::IMDFeInfo(), "AtualizarSituacaoMDFeAquaviario", "statusMDFe");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Namespace, DataNs("Dominio.Enumeradores"));

    // A list of plain integers has no contract namespace of its own: it uses the shared arrays
    // namespace, with "int" as the item name.
    const soap::TRegParamInfo* ints = inv.GetParamInfo(cargas, "AgruparCargas", "ProtocoloCargas");
    ASSERT_NE(ints, nullptr);
    EXPECT_EQ(ints->Namespace, soap::wcf::kArraysNamespace);
    EXPECT_EQ(ints->ArrayItemName, "int");
    // The raw body takes the message namespace and no flags, unlike the nillable records and
    // lists.
    const soap::TRegParamInfo* arquivo = inv.GetParamInfo(tms::INFeInfo(), "EnviarArquivoXMLNFe", "arquivo");
    ASSERT_NE(arquivo, nullptr);
    EXPECT_EQ(arquivo->Namespace, soap::wcf::kMessageNamespace);
    EXPECT_EQ(arquivo->Flags, 0);
}

// Types of one XML name in different namespaces stay apart, each found under its own namespace.
TEST(TmsContract, SameNamedTypesAreToldApartByNamespace) {
    auto& types = soap::RemTypeRegistry();
    struct Case {
        const char* name;
        std::vector<std::string> namespaces;
    };
    const Case cases[] = {
        {"Pedido",
         {"Dominio.ObjetosDeValor.WebService.Carga",
          "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira",
          "Dominio.ObjetosDeValor.WebService.Rest.Vovovivu", "Dominio.ObjetosDeValor.WebService.Carga.Resumo",
          "Dominio.ObjetosDeValor.WebService.Ocorrencia"}},
        {"NotaFiscal",
         {"Dominio.ObjetosDeValor.WebService.Carga", "Dominio.ObjetosDeValor.Embarcador.NFe",
          "Dominio.ObjetosDeValor.Embarcador.CTe"}},
        {"Motorista",
         {"Dominio.ObjetosDeValor.Embarcador.Carga", "Dominio.ObjetosDeValor",
          "Dominio.ObjetosDeValor.WebService.Rest"}},
        {"Empresa", {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Dominio.ObjetosDeValor"}},
        {"Filial", {"Dominio.ObjetosDeValor.Embarcador.Filial", "Dominio.ObjetosDeValor"}},
        {"Protocolos",
         {"Dominio.ObjetosDeValor.WebService.Carga", "Dominio.ObjetosDeValor.Embarcador.Documentos"}},
        {"CTe", {"Dominio.ObjetosDeValor.Embarcador.CTe", "Dominio.ObjetosDeValor.WebService.CTe"}},
        {"Observacao", {"Dominio.ObjetosDeValor.Embarcador.CTe", "Dominio.ObjetosDeValor.CTe"}},
        {"UnidadeMedida", {"Dominio.Enumeradores", "Dominio.ObjetosDeValor.Embarcador.CTe"}},
    };
    for (const Case& c : cases) {
        // Untyped pointers let record and enumeration descriptors share one set, which
        // UnidadeMedida needs, as it is one of each.
        std::set<const void*> infos;
        for (const std::string& ns : c.namespaces) {
            const soap::TRemRegEntry* e = types.Find(DataNs(ns), c.name);
            // Ends the test if a lookup fails, since the next line reads the entry.
            ASSERT_NE(e, nullptr) << c.name << " of " << ns;
            infos.insert(e->Info);
        }
        // As many distinct descriptors as namespaces means that no two lookups gave the same type:
        // Pedido must give 5.
        EXPECT_EQ(infos.size(), c.namespaces.size()) << c.name;
    }
    // The enumeration UnidadeMedida and the record UnidadeMedida, both carried by QuantidadeCarga.
    tms::Embarcador_CTe::QuantidadeCarga2 q;
    // The two members have different names but types of one XML name, so the round trip shows that
    // each is written and read as its own type.
    q.SetUnidade(tms::Enumeradores::UnidadeMedida::KG);
    auto u = std::make_unique<tms::Embarcador_CTe::UnidadeMedida2>();
    q.SetUnidadeMedida(std::move(u));
    const auto back = tmstest::RoundTrip(q);
    EXPECT_EQ(back->Unidade(), tms::Enumeradores::UnidadeMedida::KG);
    // The record was sent with nothing set in it; it must still come back as an object, not as an
    // absent member.
    EXPECT_NE(back->UnidadeMedida(), nullptr);
}

} // namespace
