// The PIX key check, its typing filter and limits, and where the reader's packets go, as plain functions.
#include <gtest/gtest.h>

#include <string>

#include "frame/U_Funcoes.h"
#include "payables/instructions/BarCodeReader.h"
#include "payables/instructions/PixKeys.h"

namespace {

// VerificaChavePix returns both the key to keep and a message, and an empty message means
// acceptance. The check digits of the CNPJ with letters are computed by DigitosCNPJ, so the sample
// is valid by construction and the test does not repeat the digits as literals.
TEST(PixKeys, KeysAreKeptAsTheSchemeWritesThem) {
    const std::string cnpj = "12ABC34501DE" + DigitosCNPJ("12ABC34501DE");
    // A case with recusa expects a refusal and its guardada is not looked at; without recusa the
    // message must be empty and the key must equal guardada.
    struct Case {
        int tipo;
        std::string chave, guardada;
        const char* recusa = nullptr; // first line of the message
    };
    // Clean-up depends on the type. An e-mail is trimmed and put in lower case, " 529.982.247-25 "
    // loses blanks and punctuation to become 52998224725, and a telephone without the country code
    // gains +55. A random key keeps its mixed case. The 12 digits of 529982247251 are refused for
    // their length, while 52998224726 has the right length and fails on its last digit, which
    // should be 5. A blank key is accepted and returned as it came, blanks included.
    for (const Case& c : std::initializer_list<Case>{
             {tcpEmail, "A@B", "a@b"},
             {tcpEmail, " Fulano.Silva@Exemplo.COM.br ", "fulano.silva@exemplo.com.br"},
             {tcpEmail, "fulano.exemplo.com", "", "O padrão do Tipo Chave E-mail está incorreto"},
             {tcpCpfCnpj, " 529.982.247-25 ", "52998224725"},
             {tcpCpfCnpj, "11222333000181", "11222333000181"},
             {tcpCpfCnpj, "12ab.c345/01de-" + cnpj.substr(12), cnpj},
             {tcpCpfCnpj, "529982247251", "", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!"},
             {tcpCpfCnpj, "52998224726", "", "Tipo Chave CPF/CNPJ com dígito verificador inválido!"},
             {tcpTelefone, "+5511987654321", "+5511987654321"},
             {tcpTelefone, "(11) 98765-4321", "+5511987654321"},
             {tcpTelefone, "+55119", "", "O padrão do Tipo Chave Telefone"},
             {tcpAleatoria, "123e4567-E89B-12d3-a456-426614174000", "123e4567-E89B-12d3-a456-426614174000"},
             {tcpAleatoria, "chave-aleatoria", "", "O padrão do Tipo Chave Aleatória está incorreto"},
             {tcpDadosBancarios, "qualquer", "qualquer"},
             {tcpEmail, "", ""},
             {tcpCpfCnpj, "   ", "   "},
         }) {
        const TChavePix r = VerificaChavePix(c.tipo, c.chave);
        if (c.recusa) {
            // rfind with start 0 can match at the beginning alone, so the message must open with
            // the expected text.
            EXPECT_EQ(r.Mensagem.rfind(c.recusa, 0), 0u) << c.chave << ": " << r.Mensagem;
            EXPECT_NE(r.Mensagem.find("\r\nFavor verificar."), std::string::npos);
        } else {
            EXPECT_EQ(r.Mensagem, "") << c.chave;
            EXPECT_EQ(r.Chave, c.guardada) << c.chave;
        }
    }
}

// AceitaTeclaChavePix may change both the text already in the edit and the key about to enter it.
// A key of 0 means that it was swallowed, and the function then returns false.
TEST(PixKeys, TypingFiltersAndPrefixesTelephoneKeys) {
    struct Case {
        int tipo;
        std::string antes;
        char32_t tecla;
        std::string depois;
        char32_t inserida;
    };
    // The telephone prefix comes with the second key, not the first: "1" typed into an empty edit
    // leaves the text alone, and a "2" after it turns "1" into "+551" before the "2" goes in.
    // Backspace (8) sets it off too. A CPF/CNPJ key accepts letters in upper case, so 'b' goes in
    // as 'B', but drops the dot.
    for (const Case& c : std::initializer_list<Case>{
             {tcpTelefone, "", U'1', "", U'1'},
             {tcpTelefone, "1", U'2', "+551", U'2'},
             {tcpTelefone, "1", 8, "+551", 8},
             {tcpTelefone, "+5511", U'a', "+5511", 0},
             {tcpCpfCnpj, "12", U'b', "12", U'B'},
             {tcpCpfCnpj, "12", U'.', "12", 0},
             {tcpEmail, "a", U'@', "a", U'@'},
             {tcpAleatoria, "1", U'-', "1", U'-'},
         }) {
        std::string texto = c.antes;
        char32_t tecla = c.tecla;
        EXPECT_EQ(AceitaTeclaChavePix(c.tipo, texto, tecla), c.inserida != 0) << c.antes;
        EXPECT_EQ(texto, c.depois) << c.antes;
        EXPECT_EQ(tecla, c.inserida) << c.antes;
    }
    // 14 is "+55" and eleven digits, as in +5511987654321. A CNPJ also has 14 characters, which is
    // enough because its punctuation is filtered while typing.
    EXPECT_EQ(LimiteChavePix(tcpTelefone), 14);
    EXPECT_EQ(LimiteChavePix(tcpEmail), 77);
    EXPECT_EQ(LimiteChavePix(tcpCpfCnpj), 14);
    EXPECT_EQ(LimiteChavePix(tcpAleatoria), 40);
    EXPECT_EQ(LimiteChavePix(tcpDadosBancarios), 40);
    EXPECT_EQ(LimiteChavePix(tcpNenhum), 40);
    EXPECT_EQ(TipoChavePixDoCodigo("03"), tcpCpfCnpj);
    EXPECT_EQ(TipoChavePixDoCodigo(""), tcpNenhum);
}

TEST(BarCodeReaderRules, PacketsGoToThePagesCodeEdit) {
    struct Case {
        int banco;
        const char *modalidade, *leiaute, *edit;
    };
    // Bank and modality are not enough for 237, where "31" goes to a different edit under CNAB 240
    // than under PAGFOR. Modality "11" has an edit of its own at bank 33, while at bank 1 it goes
    // to edtCodBarBB. An unknown bank gives an empty name.
    for (const Case& c :
         {Case{33, "11", "", "edtCodBarraSantanderCtaTriComCodigoBarra"},
          Case{33, "30", "", "edtCodBarSantander"}, Case{237, "31", "CNAB 240", "edtCodBarBradesco"},
          Case{237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
          Case{237, "31", "PAGFOR", "ed_Codigo_Barra"}, Case{1, "11", "", "edtCodBarBB"},
          Case{756, "30", "", "EdtCodBarraSicoob"}, Case{999, "30", "", ""}, Case{0, "", "", ""}})
        EXPECT_EQ(EditDoLeitor(c.banco, c.modalidade, c.leiaute), c.edit) << c.banco << " " << c.modalidade;
}

} // namespace
