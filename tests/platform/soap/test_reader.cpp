/*
 * Checks how records are read from XML: plain values, lists, nested records, raw bytes and
 * variants, and the error given for text that does not fit its member. Most tests hand Read only
 * the children of a record; it wraps them in a root element, has them parsed against the class
 * information of Registro2 and returns the typed record. ErrorOf takes the same path and turns a
 * conversion error into its message, so a table of bad inputs can be compared with plain strings.
 * Two tests start from the writer instead and compare what comes back with what was put in.
 */
#include <gtest/gtest.h>

#include "platform/soap/SoapReader.h"
#include "tests/platform/soap/Fixture.h"

namespace {

using fixture::Registro2;

// The registration is repeated before each test; the registry tests show that a second call adds
// nothing.
class Reader : public ::testing::Test {
protected:
    void SetUp() override { fixture::RegisterFixture(); }
    // The default namespace on the root puts unprefixed children into the data namespace, and the
    // prefix i lets a test write i:nil and i:type. The limits can be replaced to test a bound with
    // a short input.
    static std::unique_ptr<Registro2> Read(const std::string& children,
                                           const soap::TSoapLimits& limits = {}) {
        auto r = soap::ReadRecord("<R xmlns=\"" + fixture::kDataNs + "\" xmlns:i=\"" + soap::kXsiNs + "\">" +
                                      children + "</R>",
                                  Registro2::ClassInfo(), limits);
        // The cast is unchecked. It holds because the class information passed above is that of
        // Registro2, so the reader builds that class; release hands the ownership over to the new
        // pointer.
        return std::unique_ptr<Registro2>(static_cast<Registro2*>(r.release()));
    }
    // Only the conversion error becomes a message. An exception of another type passes through and
    // fails the test that called.
    static std::string ErrorOf(const std::string& children) {
        try {
            Read(children);
        } catch (const soap::ESOAPDomConvertError& E) {
            return E.Message;
        }
        return "no error";
    }
};

TEST_F(Reader, WhatTheWriterWritesReadsBackAsItWas) {
    Registro2 r;
    r.SetTexto("Produção & <cia>");
    r.SetInteiro(-7);
    r.SetLogico(false);
    // 2^40 does not fit in 32 bits, so a member narrowed on the way out or back would show.
    soap::Assign(r.FLongo, r.FLongo_Specified, int64_t(1) << 40);
    soap::Assign(r.FReal, r.FReal_Specified, 0.1);
    soap::Assign(r.FCor, r.FCor_Specified, fixture::TCor::Poupanca);
    // Twenty significant digits are more than a double can hold, so this value survives only if
    // its text is kept, the final zero included.
    r.SetValor(std::make_unique<soap::TXSDecimal>("123456789012345678.90"));
    r.SetData(std::make_unique<soap::TXSDateTime>("2026-12-16T10:11:12.5Z"));
    // Out of alphabetical order on purpose of the check: a list that came back sorted would
    // differ.
    soap::Assign(r.FNomes, r.FNomes_Specified, {"b", "a"});
    soap::Assign(r.FVariantes, r.FVariantes_Specified, {rtl::Variant(3), rtl::Variant("t")});
    fixture::ArrayOfItem itens;
    for (int i = 1; i <= 3; ++i) {
        itens.push_back(std::make_unique<fixture::Item2>());
        itens.back()->SetCodigo(i);
    }
    r.SetItens(std::move(itens));
    const std::string xml = soap::WriteRecord(r, Registro2::ClassInfo(), "R");

    auto back = soap::ReadRecord(xml, Registro2::ClassInfo());
    auto& b = static_cast<Registro2&>(*back);
    // Writing the record again and comparing the whole text also covers the members that have no
    // check of their own below, such as the date-time, the colour and the names.
    EXPECT_EQ(soap::WriteRecord(b, Registro2::ClassInfo(), "R"), xml);
    EXPECT_EQ(b.FTexto, "Produção & <cia>");
    EXPECT_EQ(b.FLongo, int64_t(1) << 40);
    // An exact comparison of doubles: it holds only if the written text leads back to the very
    // same double.
    EXPECT_EQ(b.FReal, 0.1);
    EXPECT_EQ(b.FValor->DecimalString(), "123456789012345678.90");
    EXPECT_EQ(b.FVariantes[0].Type(), rtl::VarType::Integer);
    ASSERT_EQ(b.FItens.size(), 3u);
    EXPECT_EQ(b.FItens[2]->Codigo(), 3);
}

TEST_F(Reader, AbsentOrNilMembersStayUnspecified) {
    // Both spellings of a true XML Schema boolean, "true" and "1", count as nil.
    auto r = Read("<Texto i:nil=\"true\"/><Filho i:nil=\"true\"/><Valor i:nil=\"1\"/>");
    EXPECT_FALSE(r->FTexto_Specified);
    EXPECT_FALSE(r->FFilho_Specified);
    EXPECT_FALSE(r->FValor_Specified);
    EXPECT_FALSE(r->FInteiro_Specified);
    EXPECT_EQ(r->FFilho, nullptr);
}

TEST_F(Reader, PresentMembersAreSpecifiedEvenWhenEmpty) {
    // Presence alone sets the flag: an empty element gives an empty text, an empty list or a new
    // object without members. Blanks around a number are dropped, and "1" reads as true.
    auto r = Read("<Texto/><Inteiro> 0 </Inteiro><Logico>1</Logico><Itens/><Filho/>");
    EXPECT_TRUE(r->FTexto_Specified);
    EXPECT_EQ(r->FTexto, "");
    EXPECT_TRUE(r->FInteiro_Specified);
    EXPECT_TRUE(r->FLogico);
    EXPECT_TRUE(r->FItens_Specified);
    EXPECT_TRUE(r->FItens.empty());
    ASSERT_NE(r->FFilho, nullptr);
    EXPECT_FALSE(r->FFilho->Codigo_Specified());
}

TEST_F(Reader, UnknownChildrenAreIgnoredAndNestedRecordsTakeTheDeclaredType) {
    // The 9 sits in an Inteiro inside an unknown element. The whole unknown subtree has to be
    // skipped, or that 9 would reach the record's own Inteiro, which must be 2.
    auto r = Read("<Desconhecido><Inteiro>9</Inteiro></Desconhecido><Filho><Codigo>5</Codigo><Outro/></Filho>"
                  "<Inteiro>2</Inteiro>");
    EXPECT_EQ(r->FInteiro, 2);
    ASSERT_NE(r->FFilho, nullptr);
    EXPECT_EQ(r->FFilho->ClassName(), "Item2");
    EXPECT_EQ(r->FFilho->Codigo(), 5);
}

TEST_F(Reader, ListsKeepTheirOrder) {
    auto r =
        Read("<Itens><Item><Codigo>3</Codigo></Item><Item i:nil=\"true\"/><Item><Codigo>1</Codigo></Item>"
             "</Itens><Numeros><int>5</int><int>-5</int></Numeros>");
    ASSERT_EQ(r->FItens.size(), 3u);
    EXPECT_EQ(r->FItens[0]->Codigo(), 3);
    // A nil item keeps its place as a null pointer, so the items after it do not move up.
    EXPECT_EQ(r->FItens[1], nullptr);
    EXPECT_EQ(r->FItens[2]->Codigo(), 1);
    EXPECT_EQ(r->FNumeros, (std::vector<int32_t>{5, -5}));
}

TEST_F(Reader, EnumerationTextsMapBackToTheirValues) {
    // The text in the XML has the cedilla that the enumerator's C++ name lacks, so the mapping
    // goes by the registered text.
    EXPECT_EQ(Read("<Cor>Poupança</Cor>")->FCor, fixture::TCor::Poupanca);
    EXPECT_EQ(Read("<Cor>Verde</Cor>")->FCor, fixture::TCor::Verde);
}

TEST_F(Reader, BadValuesAreRefusedNamingTheMember) {
    // Several numbers lie one step outside their type: 2147483648 is INT32_MAX + 1, 32768 is
    // INT16_MAX + 1 and -1 is just below an unsigned byte. "azul" differs from a valid text only
    // in case. An error inside a nested record names the nested class, Item2, not the record
    // around it.
    const std::pair<const char*, const char*> cases[] = {
        {"<Inteiro>abc</Inteiro>", "'abc' is not a valid value for Registro2.Inteiro"},
        {"<Inteiro>2147483648</Inteiro>", "'2147483648' is not a valid value for Registro2.Inteiro"},
        {"<Inteiro>1.5</Inteiro>", "'1.5' is not a valid value for Registro2.Inteiro"},
        {"<Curto>32768</Curto>", "'32768' is not a valid value for Registro2.Curto"},
        {"<Octeto>-1</Octeto>", "'-1' is not a valid value for Registro2.Octeto"},
        {"<Logico>sim</Logico>", "'sim' is not a valid value for Registro2.Logico"},
        {"<Real>1,5</Real>", "'1,5' is not a valid value for Registro2.Real"},
        {"<Real>inf</Real>", "'inf' is not a valid value for Registro2.Real"},
        {"<Valor>1e3</Valor>", "'1e3' is not a valid value for Registro2.Valor"},
        {"<Data>2026-02-30T00:00:00</Data>", "'2026-02-30T00:00:00' is not a valid value for Registro2.Data"},
        {"<Cor>Roxo</Cor>", "'Roxo' is not a valid value for Registro2.Cor"},
        {"<Cor>azul</Cor>", "'azul' is not a valid value for Registro2.Cor"},
        {"<Filho><Codigo>x</Codigo></Filho>", "'x' is not a valid value for Item2.Codigo"},
        {"<Corpo>A===</Corpo>", "The base64 text of Registro2.Corpo is not valid"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_EQ(ErrorOf(xml), message) << xml;
}

TEST_F(Reader, RawBodiesOfEveryByteAndLengthReadBack) {
    // Lengths 0 to 3 cover each remainder of base64's groups of three bytes. At 256 the loop below
    // runs from 255 down to 0, so each byte value occurs once.
    for (size_t length : {0u, 1u, 2u, 3u, 254u, 255u, 256u}) {
        Registro2 r;
        soap::TByteDynArray bytes(length);
        for (size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<uint8_t>(255 - i % 256);
        soap::Assign(r.FCorpo, r.FCorpo_Specified, bytes);
        auto back =
            soap::ReadRecord(soap::WriteRecord(r, Registro2::ClassInfo(), "R"), Registro2::ClassInfo());
        const auto& b = static_cast<Registro2&>(*back);
        EXPECT_EQ(b.FCorpo, bytes) << length;
        EXPECT_EQ(b.FCorpo_Specified, length > 0) << "an empty body travels as nil";
    }
}

TEST_F(Reader, WhitespaceInBase64IsSkippedAndTheSizeIsBounded) {
    // With the whitespace gone the text is AP8A/w==, which decodes to 00 FF 00 and then FF. The
    // line break falls between two groups of four characters.
    EXPECT_EQ(Read("<Corpo>\n  AP8A\r\n /w==\t</Corpo>")->FCorpo,
              (soap::TByteDynArray{0x00, 0xFF, 0x00, 0xFF}));
    soap::TSoapLimits small;
    // Four characters without padding give exactly 3 bytes and pass; AAAAAA== gives 4 and is
    // refused. The bound counts decoded bytes, not characters.
    small.MaxBase64Bytes = 3;
    EXPECT_EQ(Read("<Corpo>AAAA</Corpo>", small)->FCorpo.size(), 3u);
    try {
        Read("<Corpo>AAAAAA==</Corpo>", small);
        FAIL();
    } catch (const soap::ESOAPDomConvertError& E) {
        EXPECT_EQ(E.Message, "The base64 text of Registro2.Corpo decodes to more than 3 bytes");
    }
}

TEST_F(Reader, VariantsTakeTheirTypeFromTheAnswer) {
    // The prefix x is declared on the list element, not on the items, so each i:type has to be
    // resolved with the namespaces in scope. An item without a type reads as text, and a nil one
    // as Null.
    auto r =
        Read("<Variantes xmlns:x=\"http://www.w3.org/2001/XMLSchema\"><anyType i:type=\"x:long\">5</anyType>"
             "<anyType i:type=\"x:boolean\">true</anyType><anyType>texto</anyType><anyType i:nil=\"true\"/>"
             "</Variantes>");
    ASSERT_EQ(r->FVariantes.size(), 4u);
    EXPECT_EQ(r->FVariantes[0], rtl::Variant(5));
    EXPECT_EQ(r->FVariantes[1], rtl::Variant(true));
    EXPECT_EQ(r->FVariantes[2], rtl::Variant("texto"));
    EXPECT_TRUE(r->FVariantes[3].IsNull());
}

} // namespace
