#include "frame/U_Funcoes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/U_DURNA_Records.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

TEST(TextoTest, TrimAndPad) {
    struct Caso {
        std::string resultado, esperado;
    };
    const std::vector<Caso> casos = {
        {Apara("   ab  "), "ab"},
        {Apara("\tab\n "), "\tab\n"},
        {Apara("   "), ""},
        {PreencheZerosEsquerda("123", 7), "0000123"},
        {PreencheZerosEsquerda("123456789", 7), "123456789"},
        {PreencheZerosEsquerda("", 3), "000"},
        // The count is taken before trimming, so blanks around the text shorten the result.
        {PreencheEspacosEsquerda(" ab ", 5), " ab"},
        {PreencheEspacosEsquerda("ab", 5), "   ab"},
        {PreencheEspacosEsquerda("ab", 0), "ab"},
        {PreencheEspacosEsquerda("ab", -3), "ab"},
        // Characters, not bytes.
        {PreencheEspacosEsquerda("açã", 5), "  açã"},
        {Replica(U'-', 3), "---"},
        {Replica(U'ç', 2), "çç"},
        {Replica(U'x', 0), ""},
        {Replica(U'x', -1), ""},
    };
    for (size_t i = 0; i < casos.size(); ++i)
        EXPECT_EQ(casos[i].resultado, casos[i].esperado) << "case " << i;
}

TEST(TextoTest, RemoveAndReplace) {
    struct Caso {
        std::string resultado, esperado;
    };
    const std::vector<Caso> casos = {
        {RemoveTrecho("abcdef", 2, 3), "aef"},
        {RemoveTrecho("abc", 2, 0), "abc"},
        {RemoveTrecho("abc", 2, 10), "a"},
        {RemoveTrecho("abc", 0, 1), "abc"},
        {RemoveTrecho("abc", 4, 1), "abc"},
        {RemoveTrecho("ação", 2, 2), "ao"},
        {TrocaCaractere("1.234.567", U'.', U','), "1,234,567"},
        {TrocaCaractere("maçã", U'ç', U'c'), "macã"},
        {TrocaCaractere("abc", U'x', U'y'), "abc"},
    };
    for (size_t i = 0; i < casos.size(); ++i)
        EXPECT_EQ(casos[i].resultado, casos[i].esperado) << "case " << i;
}

TEST(TextoTest, FormataCNPJNumerico) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"11.222.333/0001-81", "11222333000181"},
        {"123", "00000000000123"},
        {"CNPJ: 0012", "00000000000012"},
        {"abc", "00000000000000"},
        {"", "00000000000000"},
        {"000", "00000000000000"},
        // A longer number keeps every digit.
        {"123456789012345678", "123456789012345678"},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(FormataCNPJNumerico(texto), esperado) << texto;
}

TEST(TextoTest, TextoParaValorReadsBrazilianNumbers) {
    ASSERT_EQ(rtl::FormatSettings().DecimalSeparator, ',');
    const std::vector<std::pair<std::string, double>> casos = {
        {"1.234,56", 1234.56}, {"-3,5", -3.5}, {"42", 42.0},    {"1.000.000", 1000000.0},
        {"abc", -1.0},         {"", -1.0},     {"1,2,3", -1.0}, {"R$ 5,00", -1.0},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_DOUBLE_EQ(TextoParaValor(texto, -1.0), esperado) << texto;
}

TEST(TextoTest, DecompoeDataHora) {
    // 45351 is 29/02/2024 in days since 30/12/1899.
    const rtl::TDateTime t = 45351 + rtl::EncodeTime(13, 45, 30, 250);
    TDataHoraDecomposta p;
    DecompoeDataHora(p, t);
    EXPECT_EQ(std::vector<int>({p.Ano, p.Mes, p.Dia, p.Hora, p.Minuto, p.Segundo, p.Milissegundo}),
              std::vector<int>({2024, 2, 29, 13, 45, 30, 250}));

    uint16_t a, m, d, h, n, s, z;
    DecompoeDataHora(36526.5, a, m, d, h, n, s, z);
    EXPECT_EQ(std::vector<int>({a, m, d, h, n, s, z}), std::vector<int>({2000, 1, 1, 12, 0, 0, 0}));
}

// Banco do Brasil's sample slip: bar code and its typed line
// 00190.50095 40144.816069 06809.350314 3 37370000000100.
// Bar code: weighted sum 712, 712 mod 11 = 8, digit 11 - 8 = 3 at position 5.
// Typed line fields: sums 25, 31, 36 give the digits 5, 9, 4 at positions 10, 21, 32.
const std::string kCodigoBB = "00193373700000001000500940144816060680935031";
const std::string kLinhaBB = "00190500954014481606906809350314337370000000100";

TEST(CheckDigitTest, ValidaCodigoBarras) {
    struct Caso {
        std::string codigo;
        bool valido;
    };
    const std::vector<Caso> casos = {
        {kCodigoBB, true},
        {"00194373700000001000500940144816060680935031", false},
        // Free fields chosen so the weighted sum leaves 0 (693), 1 (705) and 10 (714): the digit is 1.
        {"00191373700000001000500940144816060680930230", true},
        {"00191373700000001000500940144816060680930530", true},
        {"00191373700000001000500940144816060680931630", true},
        {"00190373700000001000500940144816060680930230", false},
        // The weights stay anchored at position 44: dropping a final 0 keeps the sum.
        {"0019137370000000100050094014481606068093023", true},
        {"0019", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaCodigoBarras(c.codigo), c.valido) << c.codigo;

    EXPECT_THROW(ValidaCodigoBarras("0019337370000000100050094014481606068093503X"), rtl::EConvertError);
    EXPECT_THROW(ValidaCodigoBarras("00193 73700000001000500940144816060680935031"), rtl::EConvertError);
}

TEST(CheckDigitTest, ValidaLinhaDigitavel) {
    auto troca = [](std::string s, size_t pos, char c) {
        s[pos - 1] = c;
        return s;
    };
    struct Caso {
        std::string linha;
        bool valida;
    };
    const std::vector<Caso> casos = {
        {kLinhaBB, true},
        {troca(kLinhaBB, 10, '6'), false},
        {troca(kLinhaBB, 21, '8'), false},
        {troca(kLinhaBB, 32, '5'), false},
        // The general digit and the rest of the line are not examined.
        {troca(kLinhaBB, 33, '9'), true},
        {kLinhaBB.substr(0, 32), true},
        {kLinhaBB.substr(0, 31), false},
        // The first mismatch decides: field 2 is never read.
        {troca(troca(kLinhaBB, 10, '6'), 15, 'X'), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaLinhaDigitavel(c.linha), c.valida) << c.linha;

    EXPECT_THROW(ValidaLinhaDigitavel(troca(kLinhaBB, 3, 'X')), rtl::EConvertError);
    EXPECT_THROW(ValidaLinhaDigitavel(troca(kLinhaBB, 15, '.')), rtl::EConvertError);
    // Characters, not bytes: a letter of two bytes is one place, and no digit.
    EXPECT_THROW(ValidaLinhaDigitavel("00é" + kLinhaBB.substr(3)), rtl::EConvertError);
    EXPECT_TRUE(ValidaLinhaDigitavel(kLinhaBB.substr(0, 40) + "çç"));
}

TEST(CheckDigitTest, DigitoModulo11OfAccessKeys) {
    struct Caso {
        std::string chave43;
        std::string digito, resto;
    };
    const std::vector<Caso> casos = {
        // The NF-e taxpayer manual's example: weighted sum 644, remainder 6, digit 5.
        {"5206043300991100250655012000000780026730161", "5", "6"},
        // Published keys 43171207364617000135550000000120141000120146 and
        // 13181017921427000125650010000000309887251170: remainders 5 and 0.
        {"4317120736461700013555000000012014100012014", "6", "5"},
        {"1318101792142700012565001000000030988725117", "0", "0"},
        // The manual's key with its last two digits changed: remainders 1 and 10.
        {"5206043300991100250655012000000780026730102", "0", "1"},
        {"5206043300991100250655012000000780026730101", "1", "10"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(DigitoModulo11(c.chave43, 9, false), c.digito) << c.chave43;
        EXPECT_EQ(DigitoModulo11(c.chave43, 9, true), c.resto) << c.chave43;
        // The same digit by the slip routine, which also skips separators.
        EXPECT_EQ(rtl::IntToStr(DigitoModulo10ou11(c.chave43, 11)), c.digito) << c.chave43;
    }
    EXPECT_EQ(DigitoModulo10ou11("52-0604-33009911002506-55-012-000000780-0-26730161", 11), 5);
    EXPECT_THROW(DigitoModulo11("52-06", 9, false), rtl::EConvertError);
}

TEST(CheckDigitTest, DigitoModulo10ou11) {
    struct Caso {
        std::string digitos;
        int modulo, digito;
    };
    const std::vector<Caso> casos = {
        // Luhn's example number 7992739871-3.
        {"7992739871", 10, 3},
        {"7992.7398-71", 10, 3},
        // 1*1 + 9*2 -> 1 + (1+8) = 10: a multiple of 10 gives 0.
        {"19", 10, 0},
        {"5", 10, 9},
        // 6*2 = 12 leaves 1 in modulus 11: 0.
        {"6", 11, 0},
        // 5*2 = 10 leaves 10: 11 - 10 = 1.
        {"5", 11, 1},
        {"", 11, 0},
        {"000", 10, 0},
        {"abc", 10, 0},
        {"123", 7, 0},
        {"123", 0, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DigitoModulo10ou11(c.digitos, c.modulo), c.digito) << c.digitos << " mod " << c.modulo;
}

TEST(CheckDigitTest, DigitoModulo11Peso7) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        // 0000123: 1*4 + 2*3 + 3*2 = 16, 16 mod 11 = 5, digit 6.
        {"123", "6"},
        // 2 + 14 + 18 + 20 + 20 + 18 + 14 = 106, remainder 7, digit 4.
        {"1234567", "4"},
        // 6*2 = 12 leaves 1: digit 0; an empty number leaves 0.
        {"6", "0"},
        {"", "0"},
    };
    for (const auto& [numero, digito] : casos)
        EXPECT_EQ(DigitoModulo11Peso7(numero), digito) << numero;
    for (const char* ruim : {"12.3", "123 ", "12345678"})
        EXPECT_THROW(DigitoModulo11Peso7(ruim), rtl::EConvertError) << ruim;
}

TEST(CheckDigitTest, CNPJAndCPF) {
    // Numeric and alphanumeric CNPJ, with and without the mask; CPF likewise.
    struct Caso {
        std::string documento;
        bool cnpj, valido;
    };
    const std::vector<Caso> casos = {
        {"11.222.333/0001-81", true, true}, {"11222333000181", true, true},  {"11222333000182", true, false},
        {"12.ABC.345/01DE-35", true, true}, {"12abc34501de35", true, true},  {"12ABC34501DE53", true, false},
        {"12ABC34501DEAB", true, false},    {"1122233300018", true, false},  {"00000000000000", true, false},
        {"AAAAAAAAAAAAAA", true, false},    {"12ÁBC34501DE35", true, false}, {"", true, false},
        {"529.982.247-25", false, true},    {"52998224725", false, true},    {"52998224726", false, false},
        {"11111111111", false, false},      {"5299822472A", false, false},   {"529982247250", false, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.cnpj ? ValidaCNPJ(c.documento) : ValidaCPF(c.documento), c.valido) << c.documento;
    EXPECT_EQ(DigitosCNPJ("12ABC34501DE"), "35");
    EXPECT_EQ(DigitosCNPJ("112223330001"), "81");
    EXPECT_EQ(DigitosCPF("529982247"), "25");
    EXPECT_THROW(DigitosCNPJ("12ABC34501D"), rtl::EConvertError);
    EXPECT_THROW(DigitosCPF("52998224A"), rtl::EConvertError);
}

TEST(DigestTest, SHA1OfFipsVectors) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        // One character, one byte: "ç" is hashed as the single byte E7.
        {"ç", "132ccf0bbeffce4af8e88c1c38cb67d38432976f"},
    };
    for (const auto& [texto, hex] : casos) {
        TSHA1Digest d{};
        SHA1Texto(texto, d);
        EXPECT_EQ(SHA1Hex(d), hex) << texto;
    }
    TSHA1Digest d{};
    EXPECT_THROW(SHA1Texto("€", d), rtl::EConvertError);
}

TEST(DigestTest, Radix64MatchesRfc4648BitGroupsInItsOwnAlphabet) {
    // RFC 4648 section 10 vectors without padding, mapped index by index to the module's alphabet.
    const std::string padrao = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string proprio = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [texto, rfc] : casos) {
        std::string esperado;
        for (char c : rfc)
            esperado += proprio[padrao.find(c)];
        EXPECT_EQ(CodificaRadix64(texto), esperado) << texto;
    }
    EXPECT_EQ(CodificaRadix64("f"), "PW");
    // E7 = 111001 11(0000): indexes 57 and 48.
    EXPECT_EQ(CodificaRadix64("ç"), "vm");
    EXPECT_THROW(CodificaRadix64("€"), rtl::EConvertError);
}

TEST(ModuleTest, NomeModuloIsTheBinaryHoldingTheCode) {
    // Linked statically here, the code lives in the test program itself.
    const std::string nome = NomeModulo();
    EXPECT_EQ(nome, std::filesystem::canonical("/proc/self/exe").string());
}

TEST(RecordsTest, FieldsInTheirOrder) {
    // Designated initialisers must follow declaration order, so this only compiles with the fields in order.
    TRetornoManager r{.id_documento = 1,
                      .recibo = "2",
                      .protocolo = "3",
                      .chaveAcesso = "4",
                      .digitoChaveAcesso = "5",
                      .formaEmissao = "6",
                      .modeloDocumento = "7",
                      .codigoRetorno = "8",
                      .descricaoRetorno = "9",
                      .situacao = "10",
                      .descricaoSituacao = "11",
                      .eMailEnviado = "12",
                      .destinatariosEmail = "13",
                      .descricaoFormaEmissao = "14",
                      .dataCancelamento = "15",
                      .dataAutorizacao = "16",
                      .numero_documento = "17",
                      .serie_documento = "18",
                      .protocoloCancelamento = "19",
                      .xmlDestinatario = "20",
                      .dataEncerramento = "21",
                      .protocoloEncerramento = "22",
                      .retorno_completo = "23",
                      .EPEC = true,
                      .XML = nullptr};
    TRetornoRecibo recibo{
        .nRec = "1", .cStat = "104", .xMotivo = "x", .cUF = "", .dhRecbto = "", .protNFe = {r}};
    TRetEventos eventos{.Eventos = {TRecEvento{.evento = "Cancelamento",
                                               .codigoEvento = "110111",
                                               .protocolo = "p",
                                               .situacao = "s",
                                               .retorno = "r",
                                               .data = "d"}},
                        .Xml = nullptr};
    EXPECT_EQ(recibo.protNFe.at(0).retorno_completo, "23");
    EXPECT_EQ(eventos.Eventos.at(0).codigoEvento, "110111");
    static_assert(std::is_invocable_r_v<void, TProcRecalcIBSCBS, rtl::TObject*, bool, bool>);
}

} // namespace

// The word-at-a-time sums against the definitions, digit by digit, at every length and base the
// module uses and around them.
TEST(CheckDigitTest, SomasDeDigitosPorDefinicao) {
    uint32_t semente = 12345;
    auto proximo = [&semente] { return semente = semente * 1103515245u + 12345u; };
    for (size_t n = 0; n <= 70; ++n) {
        for (int amostra = 0; amostra < 20; ++amostra) {
            std::string digitos;
            for (size_t i = 0; i < n; ++i)
                digitos += static_cast<char>('0' + (amostra == 0 ? 9 : (proximo() >> 16) % 10));
            int soma10 = 0;
            for (size_t k = 0; k < n; ++k) {
                const int x = (digitos[n - 1 - k] - '0') * (k % 2 == 0 ? 2 : 1);
                soma10 += x / 10 + x % 10;
            }
            EXPECT_EQ(Mod10Digit(digitos), (10 - soma10 % 10) % 10) << digitos;
            for (int base : {2, 7, 9, 10}) {
                int soma11 = 0;
                for (size_t k = 0; k < n; ++k)
                    soma11 += (digitos[n - 1 - k] - '0') * (2 + static_cast<int>(k % (base - 1)));
                EXPECT_EQ(Mod11Remainder(digitos, base), soma11 % 11) << digitos << " base " << base;
            }
        }
        // A non-digit anywhere is refused, whatever the path that reads it.
        for (size_t pos = 0; pos < n; pos += 7) {
            std::string ruim(n, '5');
            ruim[pos] = static_cast<char>(pos % 2 ? ':' : '/');
            EXPECT_THROW(Mod10Digit(ruim), rtl::EConvertError) << ruim;
            EXPECT_THROW(Mod11Remainder(ruim, 9), rtl::EConvertError) << ruim;
        }
    }
}
