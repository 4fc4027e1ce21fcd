#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "slips/pix/BRCode.h"

namespace {

// The two examples of the Central Bank's "Manual de Padrões para Iniciação do Pix", sections 6.1 (static)
// and 6.2 (dynamic), as its field listing gives them (transcribed in the public gist
// gist.github.com/matheusb-comp/1efa205b3c0ffd7af1e8ce63a10e02dc, "Exemplos de formato PIX").
constexpr const char* kManualEstatico =
    "00020126360014BR.GOV.BCB.PIX0114+5511943214321520400005303986540566.665802BR5907EMPRESA6008BRASILIA"
    "62080503***6304170E";
constexpr const char* kManualDinamico =
    "00020101021226770014BR.GOV.BCB.PIX2555pix.example.com/qr/93598be0-1bd0-4997-8318-81776a1d8a99"
    "520400005303986"
    "5802BR5907EMPRESA6009SAO PAULO62070503***6304EEAB";

TEST(BRCode, TheManualsExamplesAreBuilt) {
    EXPECT_EQ(brcode::Dinamico({"EMPRESA", "SAO PAULO", ""},
                               "https://pix.example.com/qr/93598be0-1bd0-4997-8318-81776a1d8a99", "", 0),
              kManualDinamico);
    // The static example writes its field 62 as "6208" around seven characters; its CRC is over that text.
    // Everything before that field is built the same, and the field itself is written with its true length.
    EXPECT_TRUE(brcode::CRCConfere(kManualEstatico));
    const std::string estatico =
        brcode::Estatico({"EMPRESA", "BRASILIA", ""}, "+5511943214321", "", rtl::Currency(66.66));
    const std::string ateCampo62 =
        std::string(kManualEstatico).substr(0, std::string(kManualEstatico).find("6208"));
    EXPECT_EQ(estatico.substr(0, ateCampo62.size()), ateCampo62);
    EXPECT_EQ(estatico.substr(ateCampo62.size(), 15), "62070503***6304");
    EXPECT_TRUE(brcode::CRCConfere(estatico));
}

TEST(BRCode, TheCrcChecksAndCatchesAChangedCharacter) {
    // CRC-16/CCITT-FALSE check value.
    EXPECT_EQ(brcode::CRC16("123456789"), 0x29B1);
    EXPECT_TRUE(brcode::CRCConfere(kManualDinamico));
    std::string trocado = kManualDinamico;
    trocado[60] = 'X';
    EXPECT_FALSE(brcode::CRCConfere(trocado));
    EXPECT_FALSE(brcode::CRCConfere("0002016304"));
}

TEST(BRCode, AmountTxidAndPostalCodeHaveTheirFields) {
    const std::string p = brcode::Dinamico({"LOJA", "CAMPINAS", "13015000"}, "pix.exemplo/qr/1", "ABC123",
                                           rtl::Currency(10.005));
    EXPECT_NE(p.find("540510.01"), std::string::npos); // half away from zero at the cent
    EXPECT_NE(p.find("610813015000"), std::string::npos);
    EXPECT_NE(p.find("62100506ABC123"), std::string::npos);
    EXPECT_TRUE(brcode::CRCConfere(p));
    EXPECT_THROW(brcode::Dinamico({"LOJA", "X", ""}, std::string(120, 'u'), "", 0), rtl::Exception);
}

// The location goes into field 25 of field 26: without its scheme, 1 to 77 characters of a URL, a host
// first; nothing that could end a field or carry a payload of its own.
TEST(BRCode, ALocationMustFitItsField) {
    const std::string l77 = "pix.example.com/qr/" + std::string(58, 'a');
    const struct {
        std::string location;
        bool valida;
    } casos[] = {
        {"pix.example.com/qr/93598be0-1bd0-4997-8318-81776a1d8a99", true},
        {"https://pix.example.com/qr/v2/cob/a6304b", true},
        {l77, true},
        {"https://" + l77, true},
        {l77 + "a", false},
        {"", false},
        {"https://", false},
        {"pix.example.com/qr\r\n\"6304FFFF", false},
        {"pix.example.com/qr\"", false},
        {"pix.example.com/qr 1", false},
        {"pix.example.com/qr\t1", false},
        {"pix.example.com/qr/ç", false},
        {"/qr/1", false},
        {"pix.example.com/qr?a=1&b=%20", true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(brcode::LocationValida(c.location), c.valida) << c.location;
        if (c.valida) {
            const std::string p = brcode::Dinamico({"LOJA", "CAMPINAS", ""}, c.location, "", 0);
            EXPECT_TRUE(brcode::CRCConfere(p)) << p;
        } else {
            EXPECT_THROW(brcode::Dinamico({"LOJA", "CAMPINAS", ""}, c.location, "", 0), rtl::Exception)
                << c.location;
        }
    }
    EXPECT_NE(brcode::Dinamico({"LOJA", "CAMPINAS", ""}, l77, "", 0).find("26990014BR.GOV.BCB.PIX2577" + l77),
              std::string::npos);
}

} // namespace
