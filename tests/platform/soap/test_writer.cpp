/*
 * Checks the XML text the writer makes from a record, down to the character. Write renders a
 * record under the root name R, and Inner cuts the root away so that most tests compare only the
 * fragment of the members. The main test is a table: each case sets one thing on a fresh record
 * and names the fragment expected. The others look at member order, namespace prefixes, required
 * members, derived records and the values that must be refused.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/soap/SoapWriter.h"
#include "tests/platform/soap/Fixture.h"

namespace {

using fixture::Registro2;

// The children of the written element, its namespace declarations left out.
std::string Inner(const std::string& xml) {
    // The first '>' ends the root's opening tag, which relies on no attribute value holding that
    // character. A '/' just before it means an empty root, so there is nothing inside. Otherwise
    // the text runs up to the last "</", the root's closing tag: <R a="b"><q1:X/></R> gives
    // <q1:X/>.
    const size_t open = xml.find('>');
    if (xml[open - 1] == '/')
        return "";
    return xml.substr(open + 1, xml.rfind("</") - open - 1);
}

class Writer : public ::testing::Test {
protected:
    void SetUp() override { fixture::RegisterFixture(); }
    std::string Write(const soap::TRemotable& r, const soap::TTypeInfo& info) {
        return soap::WriteRecord(r, info, "R");
    }
};

// The function gets a record on which nothing is set, so the fragment shows the effect of that one
// change; name is what a failure prints.
struct Case {
    const char* name;
    std::function<void(Registro2&)> set;
    const char* inner;
};

TEST_F(Writer, EachKindUnsetOrSetWritesItsFragment) {
    // Unset and empty differ: a member that was not set writes nothing, while one set to a null
    // object writes xsi:nil. A carriage return goes out as &#13;, because an XML parser turns a
    // raw one into a line feed. 9007199254740993 is 2^53 + 1, which a double cannot hold, so a
    // long must not pass through one. A decimal keeps its final zero.
    const Case cases[] = {
        {"nothing set", [](Registro2&) {}, ""},
        {"empty text", [](Registro2& r) { r.SetTexto(""); }, "<q1:Texto/>"},
        {"text escaped", [](Registro2& r) { r.SetTexto("a<b&c>\"d\""); },
         "<q1:Texto>a&lt;b&amp;c&gt;\"d\"</q1:Texto>"},
        {"tab, line feed and carriage return kept", [](Registro2& r) { r.SetTexto("a\tb\nc\r"); },
         "<q1:Texto>a\tb\nc&#13;</q1:Texto>"},
        {"UTF-8 text", [](Registro2& r) { r.SetTexto("Produção"); }, "<q1:Texto>Produção</q1:Texto>"},
        {"int 0", [](Registro2& r) { r.SetInteiro(0); }, "<q1:Inteiro>0</q1:Inteiro>"},
        {"int minimum", [](Registro2& r) { r.SetInteiro(INT32_MIN); },
         "<q1:Inteiro>-2147483648</q1:Inteiro>"},
        {"false", [](Registro2& r) { r.SetLogico(false); }, "<q1:Logico>false</q1:Logico>"},
        {"true", [](Registro2& r) { r.SetLogico(true); }, "<q1:Logico>true</q1:Logico>"},
        {"short", [](Registro2& r) { soap::Assign(r.FCurto, r.FCurto_Specified, int16_t(-32768)); },
         "<q1:Curto>-32768</q1:Curto>"},
        {"unsigned byte", [](Registro2& r) { soap::Assign(r.FOcteto, r.FOcteto_Specified, uint8_t(255)); },
         "<q1:Octeto>255</q1:Octeto>"},
        {"long above 2^53",
         [](Registro2& r) { soap::Assign(r.FLongo, r.FLongo_Specified, int64_t(9007199254740993)); },
         "<q1:Longo>9007199254740993</q1:Longo>"},
        {"double", [](Registro2& r) { soap::Assign(r.FReal, r.FReal_Specified, 12.5); },
         "<q1:Real>12.5</q1:Real>"},
        {"double 0.1", [](Registro2& r) { soap::Assign(r.FReal, r.FReal_Specified, 0.1); },
         "<q1:Real>0.1</q1:Real>"},
        {"double 1e20", [](Registro2& r) { soap::Assign(r.FReal, r.FReal_Specified, 1e20); },
         "<q1:Real>1e20</q1:Real>"},
        {"no decimal", [](Registro2& r) { r.SetValor(nullptr); }, "<q1:Valor xsi:nil=\"true\"/>"},
        {"decimal as written", [](Registro2& r) { r.SetValor(std::make_unique<soap::TXSDecimal>("-12.50")); },
         "<q1:Valor>-12.50</q1:Valor>"},
        {"no date-time", [](Registro2& r) { r.SetData(nullptr); }, "<q1:Data xsi:nil=\"true\"/>"},
        {"date-time with its zone",
         [](Registro2& r) { r.SetData(std::make_unique<soap::TXSDateTime>("2024-02-29T23:59:59-03:00")); },
         "<q1:Data>2024-02-29T23:59:59-03:00</q1:Data>"},
        {"no object", [](Registro2& r) { r.SetFilho(nullptr); }, "<q1:Filho xsi:nil=\"true\"/>"},
        {"new object", [](Registro2& r) { r.SetFilho(std::make_unique<fixture::Item2>()); }, "<q1:Filho/>"},
        {"object with a member",
         [](Registro2& r) {
             auto i = std::make_unique<fixture::Item2>();
             // Set to 0, the value an int would have anyway: the flag decides that it is written,
             // not the number.
             i->SetCodigo(0);
             r.SetFilho(std::move(i));
         },
         "<q1:Filho><q1:Codigo>0</q1:Codigo></q1:Filho>"},
        {"first enumerator",
         [](Registro2& r) { soap::Assign(r.FCor, r.FCor_Specified, fixture::TCor::Azul); },
         "<q1:Cor>Azul</q1:Cor>"},
        {"enumerator in UTF-8",
         [](Registro2& r) { soap::Assign(r.FCor, r.FCor_Specified, fixture::TCor::Poupanca); },
         "<q1:Cor>Poupança</q1:Cor>"},
        {"empty list", [](Registro2& r) { r.SetItens({}); }, "<q1:Itens/>"},
        {"list of records",
         [](Registro2& r) {
             fixture::ArrayOfItem itens;
             itens.push_back(std::make_unique<fixture::Item2>());
             itens.back()->SetCodigo(1);
             // The second item has no member set and becomes an empty element; it is not left out
             // of the list.
             itens.push_back(std::make_unique<fixture::Item2>());
             r.SetItens(std::move(itens));
         },
         "<q1:Itens><q1:Item><q1:Codigo>1</q1:Codigo></q1:Item><q1:Item/></q1:Itens>"},
        {"list of strings",
         [](Registro2& r) {
             // Items of simple types carry the prefix of the arrays namespace, q2, while the
             // records in the list above stay in q1, the namespace of their own type.
             soap::Assign(r.FNomes, r.FNomes_Specified, {"a", ""});
         },
         "<q1:Nomes><q2:string>a</q2:string><q2:string/></q1:Nomes>"},
        {"list of int",
         [](Registro2& r) {
             soap::Assign(r.FNumeros, r.FNumeros_Specified, {3, -1});
         },
         "<q1:Numeros><q2:int>3</q2:int><q2:int>-1</q2:int></q1:Numeros>"},
        {"list of variants",
         [](Registro2& r) {
             // Each variant names its own type in xsi:type, since anyType tells the receiver
             // nothing. Null has no type to name and becomes xsi:nil.
             soap::Assign(
                 r.FVariantes, r.FVariantes_Specified,
                 {rtl::Variant(1), rtl::Variant("x"), rtl::Variant(true), rtl::Variant(2.5), rtl::Null});
         },
         "<q1:Variantes><q2:anyType xsi:type=\"xsd:int\">1</q2:anyType><q2:anyType "
         "xsi:type=\"xsd:string\">x</q2:anyType><q2:anyType "
         "xsi:type=\"xsd:boolean\">true</q2:anyType><q2:anyType "
         "xsi:type=\"xsd:double\">2.5</q2:anyType><q2:anyType xsi:nil=\"true\"/></q1:Variantes>"},
        {"variant Null",
         [](Registro2& r) { soap::Assign(r.FQualquer, r.FQualquer_Specified, rtl::Variant()); },
         "<q1:Qualquer xsi:nil=\"true\"/>"},
        {"empty raw body", [](Registro2& r) { soap::Assign(r.FCorpo, r.FCorpo_Specified, {}); },
         "<q1:Corpo xsi:nil=\"true\"/>"},
        {"raw body",
         [](Registro2& r) {
             // Two bytes fill three base64 characters and need one '=' as padding. An empty body,
             // in the case before, is written as nil, unlike an empty list, which gives an empty
             // element.
             soap::Assign(r.FCorpo, r.FCorpo_Specified, {0x00, 0xFF});
         },
         "<q1:Corpo>AP8=</q1:Corpo>"},
    };
    for (const Case& c : cases) {
        // Puts the case's name into any failure below, as the loop would otherwise not show which
        // case it was.
        SCOPED_TRACE(c.name);
        Registro2 r;
        c.set(r);
        EXPECT_EQ(Inner(Write(r, Registro2::ClassInfo())), c.inner);
    }
}

TEST_F(Writer, MembersGoInDeclarationOrderWhateverTheOrderTheyWereSet) {
    Registro2 r;
    // Set in the order text, boolean, integer; written as integer, boolean, text.
    r.SetTexto("z");
    r.SetLogico(true);
    r.SetInteiro(5);
    EXPECT_EQ(Inner(Write(r, Registro2::ClassInfo())),
              "<q1:Inteiro>5</q1:Inteiro><q1:Logico>true</q1:Logico><q1:Texto>z</q1:Texto>");
}

TEST_F(Writer, TheMembersAreQualifiedByTheirTypesNamespace) {
    Registro2 r;
    r.SetInteiro(1);
    soap::Assign(r.FNumeros, r.FNumeros_Specified, {1});
    // Compared whole, without Inner, since the declarations on the root are the point here. Both
    // prefixes are declared once at the root, and the root name R itself has none.
    EXPECT_EQ(Write(r, Registro2::ClassInfo()),
              "<R xmlns:q1=\"" + fixture::kDataNs + "\" xmlns:q2=\"" + soap::wcf::kArraysNamespace +
                  "\"><q1:Inteiro>1</q1:Inteiro><q1:Numeros><q2:int>1</q2:int></q1:Numeros></R>");
}

TEST_F(Writer, RequiredMembersAreAlwaysWrittenAndObjectsWithoutValueAsNil) {
    // Nothing is set on this record. Its required members still appear: the number as 0, the text
    // as an empty element, and the date and the object, which have no value to show, as nil.
    fixture::Reserva2 r;
    EXPECT_EQ(Inner(Write(r, fixture::Reserva2::ClassInfo())),
              "<q1:Codigo>0</q1:Codigo><q1:Inicio xsi:nil=\"true\"/><q1:Item xsi:nil=\"true\"/><q1:Nome/>");
}

TEST_F(Writer, ADerivedRecordWritesItsBaseMembersFirstInTheBaseNamespace) {
    fixture::Derivado2 d;
    d.SetCodigo(4);
    soap::Assign(d.FExtra, d.FExtra_Specified, std::string("e"));
    // The base member keeps q1, the namespace of the base type, and only the member added by the
    // derived class uses q2. Writing both in the derived namespace would rename the inherited one.
    EXPECT_EQ(Write(d, fixture::Derivado2::ClassInfo()),
              "<R xmlns:q1=\"" + fixture::kDataNs + "\" xmlns:q2=\"" + fixture::kOutroNs +
                  "\"><q1:Codigo>4</q1:Codigo><q2:Extra>e</q2:Extra></R>");
}

TEST_F(Writer, TextsThatXmlCannotCarryAreRefused) {
    // The text with a NUL is given its length of 3, as the constructor would otherwise stop at the
    // NUL and build the valid text "a". ED A0 80 would encode U+D800 and F4 90 80 80 would encode
    // U+110000.
    const std::string bad[] = {
        std::string("a\x01z"),  // a control character
        std::string("a\0z", 3), // NUL
        "\xC3",                 // cut short
        "\xC0\xAF",             // overlong
        "\xED\xA0\x80",         // a surrogate
        "\xEF\xBF\xBF",         // U+FFFF
        "\xF4\x90\x80\x80",     // past U+10FFFF
    };
    for (const std::string& text : bad) {
        Registro2 r;
        r.SetTexto(text);
        // The write fails as a whole; the text is not repaired or shortened. PrintToString shows
        // the unprintable bytes as escapes in a failure.
        EXPECT_THROW(Write(r, Registro2::ClassInfo()), soap::ESOAPDomConvertError)
            << testing::PrintToString(text);
    }
}

TEST_F(Writer, AnEnumeratorOutsideItsEnumerationIsRefused) {
    Registro2 r;
    // The cast makes a value that has no registered text, so there is nothing the writer could put
    // in its place.
    soap::Assign(r.FCor, r.FCor_Specified, static_cast<fixture::TCor>(7));
    try {
        Write(r, Registro2::ClassInfo());
        FAIL();
    } catch (const soap::ESOAPDomConvertError& E) {
        EXPECT_EQ(E.Message, "The value of Cor is outside its enumeration");
    }
}

} // namespace
