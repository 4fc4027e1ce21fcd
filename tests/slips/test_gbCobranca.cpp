// The slip model, its helpers, the registry of bank rules, the bar code, the typed line and the picture.
#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/SlipWindow.h"
#include "slips/gbCobranca.h"
#include "slips/gbRegrasBanco.h"

namespace {

// Rules of a test bank that count their instances and can be told to fail.
class TgbBanco998 : public TgbRegrasBanco {
public:
    // Goes up in the constructor and down in the destructor, so zero after a call shows that the
    // instance made for it was freed, even when the rule raised.
    inline static int Vivos = 0;
    // Only ever grows and is not reset between tests, so a test must take its value beforehand and
    // compare the difference.
    inline static int Criados = 0;
    // A valid free field has exactly 25 digits. Tests replace this static to steer the check digit
    // or provoke a refusal, and SetUp puts it back.
    inline static std::string CampoLivre = "1234567890123456789012345";
    TgbBanco998() { ++Vivos, ++Criados; }
    ~TgbBanco998() override { --Vivos; }
    std::string ClassName() const override { return "TgbBanco998"; }
    std::string GetNomeBanco() { return "Banco de Teste"; }
    // Raises on purpose, so that RegistroDasRegras can see the rule's own message reach the caller
    // and the instance still be destroyed on the way out.
    std::string CalcularDigitoNossoNumero(const TgbTitulo*) { throw rtl::Exception("falhou"); }
    std::string GetCampoLivreCodigoBarra(const TgbTitulo*) { return CampoLivre; }
};

// A bank whose rules have a name and nothing else.
class TgbBanco997 : public TgbRegrasBanco {
public:
    std::string ClassName() const override { return "TgbBanco997"; }
};

class SlipsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterSlips();
        rtl::RegisterClass(ClasseRegras<TgbBanco998>("TgbBanco998"));
        // Static because RegisterClass receives its address, which must stay valid after this
        // function returns. The null argument and the lambda give it no parent class and a factory
        // that makes a new instance each time.
        static rtl::TMetaClass so("TgbBanco997", nullptr, [] { return std::make_unique<TgbBanco997>(); });
        rtl::RegisterClass(&so);
    }
    // The free field is shared by the whole process, so a value left by one test would otherwise
    // change the bar codes of the next.
    void SetUp() override { TgbBanco998::CampoLivre = "1234567890123456789012345"; }

    // Builds a title with just the bank, due date and amount. It has no owner component, so the
    // returned pointer alone frees it; bank 001 needs further fields, which its test adds.
    static std::unique_ptr<TgbTitulo> Titulo(const std::string& banco, rtl::TDateTime vencimento,
                                             double valor) {
        auto t = std::make_unique<TgbTitulo>(nullptr);
        t->Cedente->ContaBancaria->Banco->SetCodigo(banco);
        t->DataVencimento = vencimento;
        t->ValorDocumento = valor;
        return t;
    }
    // Runs the action and returns the text of the rtl::Exception it raises. When nothing is raised
    // the result is "(no error)", which makes a comparison with an expected message fail instead
    // of passing unnoticed. Exceptions of other types are not caught and fail the test by
    // themselves.
    static std::string Mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const rtl::Exception& e) {
            return e.Message;
        }
        return "(no error)";
    }
};

} // namespace

TEST_F(SlipsTest, Formatar) {
    struct Caso {
        std::string texto;
        int tamanho;
        bool esquerda;
        char fill;
        std::string esperado;
    };
    // With esquerda true the text is kept from its start and filled on the right; with false it is
    // kept from its end and filled on the left, so "123456" in 3 gives "123" or "456". Outer
    // blanks are trimmed, accents dropped, letters raised and the question mark turned into a
    // blank; the fill character is raised too, hence "X YAA" from a lower-case 'a'.
    const std::vector<Caso> casos = {
        {"ação", 6, true, '0', "ACAO00"},   {"12", 4, false, '*', "  12"},
        {"123456", 3, false, '0', "456"},   {"123456", 3, true, '0', "123"},
        {"  x?y  ", 5, true, 'a', "X YAA"}, {"Çé~ñ€", 5, true, ' ', "CE~N "},
        {"", 3, false, '0', "000"},         {"abc", 0, false, '0', ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Formatar(c.texto, c.tamanho, c.esquerda, c.fill), c.esperado) << c.texto;
}

TEST_F(SlipsTest, RemoverZerosEsquerdaEMascara) {
    EXPECT_EQ(RemoverZerosEsquerda("000123"), "123");
    // More than zeros is removed: the letter goes as well, and the cut stops at the sign, so the
    // zero after it stays.
    EXPECT_EQ(RemoverZerosEsquerda("00A-05"), "-05");
    EXPECT_EQ(RemoverZerosEsquerda(" 0 0"), "");
    EXPECT_EQ(RemoverZerosEsquerda(""), "");
    // The 0 in the mask's second part means that literals are not in the value, so the hyphen is
    // inserted between the digits instead of being expected among them.
    EXPECT_EQ(FormatarMascara("00000-000;0; ", "01310100"), "01310-100");
}

TEST_F(SlipsTest, DigitosVerificadores) {
    // Weights 2 and 1 alternate from the right, and a product above 9 counts as the sum of its
    // digits. Here the sum is 67, and 3 brings it to 70.
    EXPECT_EQ(Modulo10("7992739871"), "3");
    // 9 doubled is 18, counted as 9, plus 1 makes 10: already a multiple of ten, so the digit is 0
    // and not 10.
    EXPECT_EQ(Modulo10("19"), "0");
    // 52060433009911002506550120000007800267301 6 1 by the NF-e manual: remainder 6.
    EXPECT_EQ(Modulo11("5206043300991100250655012000000780026730161", 9), "5");
    // The third argument asks for the remainder itself. The weighted sum is 644, which leaves 6
    // over 638; without the flag the digit is 11 - 6 = 5.
    EXPECT_EQ(Modulo11("5206043300991100250655012000000780026730161", 9, true), "6");
    // The number differs from the one above in its second digit from the right, 0 in place of 6.
    // That digit has weight 3, so the sum falls by 18 to 626, the remainder becomes 10 and the
    // digit 1.
    EXPECT_EQ(Modulo11Base9("5206043300991100250655012000000780026730101"), "1");
    // Remainders 0, 1 and 10 of the alternative rule: 1, 0, 1.
    EXPECT_EQ(Modulo11Alternativo("0", 9), "1");
    EXPECT_EQ(Modulo11Alternativo("5", 9), "1"); // 10 % 11 = 10 -> 11 - 10
    EXPECT_EQ(Modulo11Alternativo("6", 9), "0"); // 12 % 11 = 1
    EXPECT_EQ(Modulo11Alternativo("6", 9, true), "1");
    // 1*0 + 2*1 + 3*9 + 4*7 + 5*3 = 72 -> 2.
    EXPECT_EQ(Modulo10Pesos1973("12345"), "2");
    // A character that is not a digit must raise rather than be skipped, since a skipped one would
    // shift the weights and give a plausible but wrong digit.
    EXPECT_THROW(Modulo10("12a"), rtl::EConvertError);
    EXPECT_THROW(Modulo11("1-2", 9), rtl::EConvertError);
    EXPECT_THROW(Modulo10Pesos1973("1234567890123456789012"), rtl::EConvertError);
}

TEST_F(SlipsTest, ModuloHsbcEInstrucoes) {
    TgbTitulo t(nullptr);
    // The three texts are read as numbers with a decimal comma and added: 1.5 + 2 + 0.25, written
    // back as "3,75".
    EXPECT_EQ(t.ModuloHsbc("1,5", "2", "0,25"), "3,75");
    EXPECT_THROW(t.ModuloHsbc("x", "1", "1"), rtl::EConvertError);
    rtl::TStringList linhas;
    linhas.Add("Cobrar juros de mora");
    t.SetInstrucoes(linhas);
    // Emptying the source list shows that SetInstrucoes copied the lines instead of keeping a
    // reference to the caller's list.
    linhas.Clear();
    ASSERT_EQ(t.Instrucoes()->Count(), 1);
    EXPECT_EQ((*t.Instrucoes())[0], "Cobrar juros de mora");
}

TEST_F(SlipsTest, CodigoDoBanco) {
    struct Caso {
        std::string valor, codigo, digito;
    };
    // The code is held in three places: "1" is filled to "001" and "1234" keeps its last three. A
    // code of zeros counts as no bank and leaves both texts empty. The digit is modulo 11 with
    // weights from 2: for "234", 4*2 + 3*3 + 2*4 = 25, remainder 3, digit 8.
    for (const Caso& c : std::vector<Caso>{
             {"0", "", ""}, {"000", "", ""}, {"", "", ""}, {"1", "001", "9"}, {"1234", "234", "8"}}) {
        TgbBanco b;
        b.SetCodigo(c.valor);
        EXPECT_EQ(b.Codigo(), c.codigo) << c.valor;
        EXPECT_EQ(b.Digito(), c.digito) << c.valor;
    }
}

TEST_F(SlipsTest, AssignCopiaOsCamposDaLista) {
    TgbTitulo a(nullptr);
    auto& conta = *a.Cedente->ContaBancaria;
    conta.Banco->SetCodigo("341");
    conta.CodigoAgencia = "0057";
    conta.NumeroConta = "12345";
    conta.BancoCorrespondente = "422";
    conta.CIP = "CIP";
    conta.BoletoResponsabilidade = "R";
    conta.ImprimirDigitoBoleto = 1;
    conta.NossoNumeroRegraPadrao = 2;
    a.Cedente->CodigoConvenio = "CONV";
    a.Cedente->IdentificacaoEmpresa = "ID";
    a.Cedente->CodigoEmpresaBanco = "EMP";
    a.Cedente->Cedente7posicoes = true;
    // Estado and CEP are fixed-length texts that cut what does not fit, so one character too many
    // is given to each: "SPX" becomes "SP" and the ninth digit of the CEP is lost.
    a.Cedente->Endereco->Estado = "SPX";
    a.Cedente->Endereco->CEP = "013101000";
    a.Sacado->Nome = "Pagador";
    a.SacadoAvalista->RazaoSocial = "Avalista";
    a.NossoNumero = "8";
    a.ValorDocumento = 10.5;
    a.ValorOutrosCreditos = 1;
    a.DataBaixa = 3;
    a.Instrucoes()->Add("Não receber após o vencimento");
    a.Parcela = "1";
    a.DataJuliana = "0156";
    a.ChaveASBACE = "X";
    a.TipoImpressaoBoleto = 1;
    a.EmissaoQrCode->Gerar = 1;
    a.QRCodePix()->QrCode = "pix";

    EXPECT_EQ(a.Cedente->Endereco->Estado.str(), "SP");
    EXPECT_EQ(a.Cedente->Endereco->CEP.str(), "01310100");

    TgbTituloList lista;
    // Add stores a copy and returns its index, which is why a title living on the stack can be
    // given to a list that owns its items.
    EXPECT_EQ(lista.Add(&a), 0);
    // The source is changed after Add so that the checks below can tell a real copy from a shared
    // object: the copy must still hold "8" and its one instruction.
    a.NossoNumero = "9";
    a.Instrucoes()->Clear();
    TgbTitulo* b = lista.GetItem(0);
    ASSERT_NE(b, &a);
    EXPECT_EQ(b->NossoNumero, "8");
    EXPECT_EQ(b->Instrucoes()->Count(), 1);
    EXPECT_EQ(b->ValorDocumento, rtl::Currency(10.5));
    EXPECT_EQ(b->ValorOutrosCreditos, rtl::Currency(1));
    EXPECT_EQ(b->DataBaixa, 3);
    EXPECT_EQ(b->Parcela, "1");
    EXPECT_EQ(b->Sacado->Nome, "Pagador");
    EXPECT_EQ(b->SacadoAvalista->RazaoSocial, "Avalista");
    EXPECT_EQ(b->Cedente->Endereco->Estado.str(), "SP");
    const auto& c = *b->Cedente->ContaBancaria;
    EXPECT_EQ(c.Banco->Codigo(), "341");
    EXPECT_EQ(c.CodigoAgencia, "0057");
    EXPECT_EQ(c.NumeroConta, "12345");
    EXPECT_EQ(b->Cedente->CodigoConvenio, "CONV");
    EXPECT_TRUE(b->Cedente->Cedente7posicoes);
    // Not copied.
    EXPECT_EQ(c.BancoCorrespondente, "");
    // The fields checked in this block were given non-default values on the source, so an empty
    // text or a zero here can only mean that the copy left them out. Extending the copy to one of
    // them would fail here.
    EXPECT_EQ(c.CIP, "");
    EXPECT_EQ(c.BoletoResponsabilidade, "");
    EXPECT_EQ(c.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(c.NossoNumeroRegraPadrao, 0);
    EXPECT_EQ(b->Cedente->IdentificacaoEmpresa, "");
    EXPECT_EQ(b->Cedente->CodigoEmpresaBanco, "");
    EXPECT_EQ(b->DataJuliana, "");
    EXPECT_EQ(b->ChaveASBACE, "");
    EXPECT_EQ(b->TipoImpressaoBoleto, 0);
    EXPECT_EQ(b->EmissaoQrCode->Gerar, 0);
    EXPECT_EQ(b->QRCodePix()->QrCode, "");
}

TEST_F(SlipsTest, ValoresIniciaisDoTitulo) {
    TgbTitulo t(nullptr);
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.ValorDocumento, rtl::Currency());
    // These two ordinals sit far along their enumerations, so a value inserted or moved in a way
    // that shifts the numbering is noticed here.
    EXPECT_EQ(static_cast<int>(toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(static_cast<int>(edWarrant), 30);
}

TEST_F(SlipsTest, ListaDonaDosTitulos) {
    TgbTituloList lista;
    auto* a = new TgbTitulo(nullptr);
    auto* b = new TgbTitulo(nullptr);
    // Insert, unlike Add, keeps the very pointer it is given and the list becomes its owner, so
    // the test deletes nothing. Inserting b at 0 afterwards pushes a to index 1.
    lista.Insert(0, a);
    lista.Insert(0, b);
    EXPECT_EQ(lista.IndexOf(a), 1);
    EXPECT_EQ(lista.IndexOf(b), 0);
    EXPECT_EQ(lista.FindInstanceOf(TgbTitulo::StaticClass()), 0);
    EXPECT_EQ(lista.FindInstanceOf(TgbTitulo::StaticClass(), false, 1), 1);
    // A start index beyond the end is no error: the search finds nothing and answers -1.
    EXPECT_EQ(lista.FindInstanceOf(TgbTitulo::StaticClass(), true, 5), -1);
    EXPECT_EQ(lista.Remove(b), 0);
    // The pointer left the list with the first call, so the second one reports -1 instead of
    // raising.
    EXPECT_EQ(lista.Remove(b), -1);
    auto* c = new TgbTitulo(nullptr);
    lista.SetItem(0, c); // frees a
    EXPECT_EQ(lista.GetItem(0), c);
    EXPECT_THROW(lista.GetItem(1), rtl::EListError);
    // One title is left, so 3 lies past the end and is refused. A null item is passed so that
    // nothing leaks when the call raises.
    EXPECT_THROW(lista.Insert(3, nullptr), rtl::EListError);
}

TEST_F(SlipsTest, FatorVencimento) {
    struct Caso {
        rtl::TDateTime data;
        std::string fator;
    };
    // The factor counts days from 7 October 1997 and has four places. It reaches 9999 on 21
    // February 2025 and starts again at 1000 the next day, so 15 January 2026, 327 days later,
    // gives 1327. The cases with an hour show that the time of day does not move the factor.
    const std::vector<Caso> casos = {
        {rtl::EncodeDate(1997, 10, 7), "0"},    {rtl::EncodeDate(2000, 7, 3), "1000"},
        {rtl::EncodeDate(2025, 2, 21), "9999"}, {rtl::EncodeDateTime(2025, 2, 21, 23, 0, 0, 0), "9999"},
        {rtl::EncodeDate(2025, 2, 22), "1000"}, {rtl::EncodeDateTime(2025, 2, 22, 12, 0, 0, 0), "1000"},
        {rtl::EncodeDate(2026, 1, 15), "1327"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FatorVencimento(c.data), c.fator) << rtl::FormatDateTime("yyyy-mm-dd hh:nn", c.data);
}

TEST_F(SlipsTest, CodigoBarraDoExemploDoBanco001) {
    // Bank 001's rules give 1234567890123456789012345 for this title.
    auto t = Titulo("001", rtl::EncodeDate(2026, 1, 15), 100.00);
    // The free field is these parts end to end: 11 digits of NossoNumero, 4 of the agency, 8 of
    // CodigoCedente and 2 of the Carteira, 25 together.
    t->NossoNumero = "12345678901";
    t->Cedente->ContaBancaria->CodigoAgencia = "2345";
    t->Cedente->CodigoCedente = "67890123";
    t->Carteira = "45";
    auto barras = t->CodigoBarra();
    // Bank and currency digit, general digit, due date factor, amount in cents over ten places,
    // free field. The general digit is computed over the other 43: their weighted sum is 674,
    // remainder 3, so 11 - 3 = 8.
    EXPECT_EQ(barras->Codigo, "0019"
                              "8"
                              "1327"
                              "0000010000"
                              "1234567890123456789012345");
    // The second and third fields read alike because digits 6 to 15 and 16 to 25 of this free
    // field are both 6789012345.
    EXPECT_EQ(barras->LinhaDigitavel(), "00191.23454 67890.123457 67890.123457 8 13270000010000");
    EXPECT_EQ(barras->LinhaDigitavel().size(), 54u);
}

TEST_F(SlipsTest, DigitoGeralNuncaZeroECentavosArredondados) {
    // Free fields chosen by hand so that the weighted sum leaves 0, 1 and 10: the digit is 1 each time.
    // Bank 998, due 2026-01-15, 100.00: the 18 fixed digits leave remainder 1 with a zero free field; a final
    // 5 adds 10 (remainder 0), a final 13 adds 9 (remainder 10) and a final 1 adds 2 (remainder 3, digit 8).
    struct Caso {
        std::string campoLivre;
        char digito;
    };
    for (const Caso& c : std::vector<Caso>{{"0000000000000000000000005", '1'},
                                           {"0000000000000000000000000", '1'},
                                           {"0000000000000000000000013", '1'},
                                           {"0000000000000000000000001", '8'}}) {
        TgbBanco998::CampoLivre = c.campoLivre;
        auto t = Titulo("998", rtl::EncodeDate(2026, 1, 15), 100.00);
        // Index 4 is the fifth digit, the general one, placed after the three of the bank and the
        // currency digit.
        EXPECT_EQ(t->CodigoBarra()->Codigo[4], c.digito) << c.campoLivre;
    }
    // Half a cent and more goes up, less goes down; whole cents come from the decimal value.
    struct Valor {
        double valor;
        std::string centavos;
    };
    // 0.29 and 1.15 have no exact binary form, and multiplying them by 100 and truncating would
    // lose a cent. The last case is the largest amount that ten places of cents can hold.
    for (const Valor& v : std::vector<Valor>{{10.005, "0000001001"},
                                             {10.0049, "0000001000"},
                                             {0.29, "0000000029"},
                                             {1.15, "0000000115"},
                                             {99999999.99, "9999999999"}}) {
        auto t = Titulo("998", rtl::EncodeDate(2026, 1, 15), v.valor);
        EXPECT_EQ(t->CodigoBarra()->Codigo.substr(9, 10), v.centavos) << v.valor;
    }
}

TEST_F(SlipsTest, SemCodigoQueNinguemPaga) {
    // One cent above the limit: 100,000,000.00 is 10,000,000,000 cents, eleven digits for a field
    // of ten.
    auto t = Titulo("998", rtl::EncodeDate(2026, 1, 15), 100000000.00);
    t->ChaveASBACE = "antes";
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }),
              "O valor do documento (100.000.000,00) não cabe no código de barras: deve estar entre 0,00 e "
              "99.999.999,99");
    t->ValorDocumento = -1;
    EXPECT_NE(Mensagem([&] { t->CodigoBarra(); }).find("não cabe no código de barras"), std::string::npos);
    // The amount is made valid again so that the date, one day before the factor's first day, is
    // the only thing left to refuse.
    t->ValorDocumento = 1;
    t->DataVencimento = rtl::EncodeDate(1997, 10, 6);
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }),
              "A data de vencimento 06/10/1997 é anterior a 07/10/1997 e não gera fator de vencimento");
    t->DataVencimento = rtl::EncodeDate(2026, 1, 15);
    // Too short, too long, and the right length with a letter at the end: both the length and the
    // digits are checked.
    for (std::string livre : {"123", "12345678901234567890123456", "123456789012345678901234X"}) {
        TgbBanco998::CampoLivre = livre;
        EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }),
                  "O campo livre do código de barras do banco 998 deve ter 25 dígitos e tem \"" + livre +
                      "\"");
    }
    // The refused calls must leave the title's fields as they were.
    EXPECT_EQ(t->ChaveASBACE, "antes");
}

TEST_F(SlipsTest, RegistroDasRegras) {
    // No rules are registered for bank 555. The lookup fails the same way for each caller, but the
    // message names what was being asked for.
    auto t = Titulo("555", rtl::EncodeDate(2026, 1, 15), 1);
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }), "Os boletos para o banco 555 não estão disponíveis");
    EXPECT_EQ(Mensagem([&] { t->DigitoNossoNumero(); }), "Os boletos para o banco 555 não estão disponíveis");
    EXPECT_EQ(Mensagem([&] { t->Cedente->ContaBancaria->Banco->Nome(); }), "O banco 555 não está disponível");
    // Both can stay null because an unregistered bank is refused before any file is processed.
    TgbCobranca* cobranca = nullptr;
    rtl::TStringList* linhas = nullptr;
    EXPECT_EQ(Mensagem([&] { GerarRemessaBanco("555", cobranca, linhas); }),
              "Processamento de arquivos remessa / retorno para o banco 555 não está disponível");
    EXPECT_EQ(Mensagem([&] { LerRetornoBanco("555", cobranca, linhas); }),
              "Processamento de arquivos remessa / retorno para o banco 555 não está disponível");

    // Bank 997 is registered but its rules offer none of the operations, so the message names the
    // missing one and not the bank as a whole.
    t->Cedente->ContaBancaria->Banco->SetCodigo("997");
    EXPECT_EQ(Mensagem([&] { t->Cedente->ContaBancaria->Banco->Nome(); }),
              "O nome do banco 997 não está disponível");
    EXPECT_EQ(Mensagem([&] { t->DigitoNossoNumero(); }),
              "O cálculo do dígito do nosso número para o banco 997 não está disponível");
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }),
              "A geração de código de barras para títulos do banco 997 não está disponível");

    // A fresh instance for each call, freed also when the rules raise.
    t->Cedente->ContaBancaria->Banco->SetCodigo("998");
    const int antes = TgbBanco998::Criados;
    EXPECT_EQ(t->Cedente->ContaBancaria->Banco->Nome(), "Banco de Teste");
    t->CodigoBarra();
    EXPECT_EQ(Mensagem([&] { t->DigitoNossoNumero(); }), "falhou");
    // One instance each for the name, the bar code and the digit that raised.
    EXPECT_EQ(TgbBanco998::Criados - antes, 3);
    EXPECT_EQ(TgbBanco998::Vivos, 0);
}

TEST_F(SlipsTest, PadraoDeBarrasEImagem) {
    TgbCobCodBar par;
    par.Codigo = "12";
    // 1 = 10001 (bars), 2 = 01001 (spaces): 1 0 0 1 0 0 0 0 1 1.
    EXPECT_EQ(par.GetPadraoBarras(), "0000"
                                     "1001000011"
                                     "100");
    TgbCobCodBar impar;
    impar.Codigo = "5";
    // A leading 0 (00110) pairs with 5 (10100).
    EXPECT_EQ(impar.GetPadraoBarras(), "0000"
                                       "0100111000"
                                       "100");
    TgbCobCodBar letra;
    // A character that is not a digit gives the text "Erro" in place of a pattern, without
    // raising. Imagem then writes that word instead of drawing bars.
    letra.Codigo = "12A4";
    EXPECT_EQ(letra.GetPadraoBarras(), "Erro");

    TgbCobCodBar barras;
    // Each digit has two wide and three narrow elements, 2*3 + 3 = 9 columns. The 44 digits take
    // 396, the start 4 and the stop 5, so the picture is 405 wide.
    barras.Codigo = "00193373700000001000500940144816060680935031";
    const std::string padrao = barras.GetPadraoBarras();
    auto imagem = barras.Imagem();
    // Each element is one column (narrow) or three (wide), black on even elements.
    std::string colunas;
    for (size_t k = 0; k < padrao.size(); ++k)
        colunas += std::string(padrao[k] == '1' ? 3 : 1, k % 2 == 0 ? 'B' : 'W');
    ASSERT_EQ(imagem->Width(), static_cast<int>(colunas.size()));
    EXPECT_EQ(imagem->Height(), 50);
    // First, middle and last row, to show that the bars run the full height.
    for (int y : {0, 25, 49}) {
        std::string lidas;
        for (int x = 0; x < imagem->Width(); ++x)
            lidas += imagem->Pixel(x, y) == vcl::clBlack ? 'B' : 'W';
        EXPECT_EQ(lidas, colunas) << "row " << y;
    }
    EXPECT_TRUE(imagem->Texts().empty());

    auto erro = letra.Imagem();
    ASSERT_EQ(erro->Texts().size(), 1u);
    EXPECT_EQ(erro->Texts()[0], (vcl::TBitmap::TDrawnText{0, 0, "Erro"}));
    EXPECT_EQ(erro->Height(), 50);
    for (int x = 0; x < erro->Width(); ++x)
        EXPECT_EQ(erro->Pixel(x, 10), vcl::clWhite);
    // Its typed line is written from its characters, and its check digits fail.
    EXPECT_THROW(letra.LinhaDigitavel(), rtl::EConvertError);
}

TEST_F(SlipsTest, PublicadosDe44Para47) {
    struct Caso {
        std::string codigo, linha;
    };
    const std::vector<Caso> casos = {
        // Banco do Brasil's sample slip.
        {"00193373700000001000500940144816060680935031",
         "00190.50095 40144.816069 06809.350314 3 37370000000100"},
        // Santander's manual example.
        {"03396204600000273719028203356661245780020102",
         "03399.02827 03356.661243 57800.201022 6 20460000027371"},
    };
    for (const auto& c : casos) {
        TgbCobCodBar b;
        b.Codigo = c.codigo;
        // The line reorders the code: digits 1 to 4 with 20 to 24, then 25 to 34, then 35 to 44,
        // each group closed by its own modulo 10 digit, then the general digit and at last the
        // factor and amount.
        EXPECT_EQ(b.LinhaDigitavel(), c.linha);
        // Every digit: the general one at 5 and the three field digits of the line.
        EXPECT_EQ(Modulo11(c.codigo.substr(0, 4) + c.codigo.substr(5), 9), c.codigo.substr(4, 1));
        // The pieces skip the dot inside each field, at positions 5, 17 and 30 of the line, and
        // the digit compared is the field's last character.
        EXPECT_EQ(Modulo10(c.linha.substr(0, 5) + c.linha.substr(6, 4)), c.linha.substr(10, 1));
        EXPECT_EQ(Modulo10(c.linha.substr(12, 5) + c.linha.substr(18, 5)), c.linha.substr(23, 1));
        EXPECT_EQ(Modulo10(c.linha.substr(25, 5) + c.linha.substr(31, 5)), c.linha.substr(36, 1));
    }
}

// The slip window's road: a title filled field by field, the bank set by its code, then the bar code
// and its typed line.
TEST_F(SlipsTest, CaminhoDaJanelaDeBoletos) {
    rtl::TComponent janela(nullptr);
    // The title belongs to the window component and is freed with it, so it is held by a plain
    // pointer.
    auto* titulo = rtl::NewOwned<TgbTitulo>(&janela);
    titulo->Cedente->Nome = "Empresa Exemplo";
    titulo->Cedente->TipoInscricao = tiPessoaJuridica;
    titulo->Cedente->ContaBancaria->Banco->SetCodigo("341");
    titulo->Cedente->ContaBancaria->CodigoAgencia = "0057";
    titulo->Cedente->ContaBancaria->NumeroConta = "12345";
    titulo->Sacado->Nome = "Pagador";
    titulo->Carteira = "109";
    titulo->NossoNumero = "8";
    titulo->NumeroDocumento = "123/1";
    titulo->EspecieDocumento = edDuplicataMercantil;
    titulo->DataDocumento = rtl::EncodeDate(2026, 1, 5);
    titulo->DataProcessamento = rtl::EncodeDate(2026, 1, 5);
    titulo->DataVencimento = rtl::EncodeDate(2026, 1, 15);
    titulo->ValorDocumento = 1234.56;
    EXPECT_EQ(titulo->Cedente->ContaBancaria->Banco->Nome(), "Banco Itaú S.A.");
    // Matches Modulo10 over agency, account, Carteira and the number filled to eight places: the
    // sum is 49, so the digit is 1.
    EXPECT_EQ(titulo->DigitoNossoNumero(), "1");
    auto barras = titulo->CodigoBarra();
    // The first 19 digits are common to the banks and the rest is the free field. The 7 after the
    // account is the modulo 10 digit of agency and account: sum 23, seven short of 30.
    EXPECT_EQ(barras->Codigo.substr(19), "109"
                                         "00000008"
                                         "1"
                                         "0057"
                                         "12345"
                                         "7"
                                         "000");
    // The general digit shows the remainder 10 case: the weighted sum is 604, which leaves 10, and
    // 11 - 10 = 1.
    EXPECT_EQ(barras->LinhaDigitavel(), "34191.09008 00000.810051 71234.570001 1 13270000123456");
}

TEST_F(SlipsTest, JanelaDeBoletosAindaNaoDisponivel) {
    // Without the window's and the client's registrations (the test program registers them at start).
    RegistrarImpressaoBoleto(nullptr);
    RegistrarPlugBoleto({}, {});
    rtl::TComponent dono(nullptr);
    EXPECT_EQ(Mensagem([&] { CriaImpressaoBoleto(&dono); }), kImpressaoBoletoIndisponivel);
    // Null arguments are enough, as the refusal comes before they are used.
    EXPECT_EQ(Mensagem([&] { EnviarLoteBoletosPlugBoleto(nullptr, nullptr, nullptr, nullptr); }),
              kPlugBoletoIndisponivel);
    EXPECT_EQ(
        Mensagem([&] { GerarPDFBoletoPlugBoleto(nullptr, nullptr, "GESTAO_VENDAS", nullptr, "", "E-DOC"); }),
        kPlugBoletoIndisponivel);

    // Once the window registers, the managers reach it.
    struct Janela : IImpressaoBoleto {
        bool apenasSeNaoExistir = false;
        void SetEnviaBoletoApenasSeNaoExistir(bool v) override { apenasSeNaoExistir = v; }
        bool GerenciarGeracaoBoleto(TOperacaoBoleto op, bool, bool, bool) override {
            // True for one operation only, so the check below also shows that the operation
            // arrives unchanged.
            return op == opVisualizar;
        }
        bool ImprimeBoletoGerado(double, bool) override { return true; }
        std::string carregarBoleto(double) override { return "/tmp/x.pdf"; }
        bool ImprimeBoletosGerados(const rtl::TStrings&) override { return true; }
        bool ImprimeDuplicatas() override { return false; }
    };
    RegistrarImpressaoBoleto(
        [](rtl::TComponent*) { return vcl::TInterfaceRef<IImpressaoBoleto>(new Janela); });
    auto janela = CriaImpressaoBoleto(&dono);
    janela->Empresa = 1;
    janela->SetEnviaBoletoApenasSeNaoExistir(true);
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opVisualizar, false, false, false));
    EXPECT_EQ(janela->carregarBoleto(12), "/tmp/x.pdf");
    janela.reset();
    // The factory is held for the whole process, so it is withdrawn here and the refusal must come
    // back.
    RegistrarImpressaoBoleto(nullptr);
    EXPECT_EQ(Mensagem([&] { CriaImpressaoBoleto(&dono); }), kImpressaoBoletoIndisponivel);
}
