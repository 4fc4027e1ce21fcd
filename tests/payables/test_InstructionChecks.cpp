#include "payables/InstructionChecks.h"

#include <gtest/gtest.h>

#include <map>

#include "frame/U_Funcoes.h"
#include <string>
#include <vector>

namespace {

// An instruction row as a plain record; a column never set reads Null.
struct Linha {
    std::map<std::string, rtl::Variant> valores;
    InstructionRecord Record() {
        return {[this](const std::string& c) {
                    auto it = valores.find(c);
                    return it == valores.end() ? rtl::Variant() : it->second;
                },
                [this](const std::string& c, const rtl::Variant& v) { valores[c] = v; }};
    }
};

InstructionCheckContext Contexto() {
    InstructionCheckContext ctx;
    ctx.VALOR_LIQUIDO = 1000;
    ctx.VALOR = 1000;
    ctx.VALOR_ABERTO = 1000;
    ctx.VALOR_ATUALIZADO = 1000;
    ctx.TotalBase = [] { return 0.0; };
    return ctx;
}

std::string Mensagem(const std::optional<CheckFailure>& f) {
    return f ? f->Mensagem : "";
}

const char* const kPix237 =
    "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios "
    "para a modalidade 45.\nFavor Verificar!";

TEST(InstructionChecksTest, PixOfBradescoNeedsTheAccountTypeItauDoesNot) {
    for (int banco : {237, 341}) {
        Linha l{{{"CODIGO_BANCO_MODALIDADE", banco},
                 {"MODALIDADE_PAGAMENTO", "45"},
                 {"TIPO_CHAVE", "04"},
                 {"CHAVE_PIX", "f47ac10b-58cc-4372-a567-0e02b2c3d479"},
                 {"FINALIDADE_DOC", "20"},
                 {"VALOR", 100}}};
        EXPECT_EQ(Mensagem(ChecaInstrucao(l.Record(), Contexto())), banco == 237 ? kPix237 : "") << banco;
    }
    // An account type of one digit becomes the form's two-digit code.
    Linha l{{{"CODIGO_BANCO_MODALIDADE", 237},
             {"MODALIDADE_PAGAMENTO", "45"},
             {"TIPO_CHAVE", "04"},
             {"CHAVE_PIX", "x"},
             {"TIPO_CONTA", "2"},
             {"FINALIDADE_DOC", "01"},
             {"VALOR", 100}}};
    EXPECT_FALSE(ChecaInstrucao(l.Record(), Contexto()));
    EXPECT_EQ(l.valores["TIPO_CONTA"].AsString(), "02");
}

TEST(InstructionChecksTest, PixKeyFormats) {
    struct Caso {
        const char *tipo, *chave, *mensagem;
    };
    const char* const cpfCnpj = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar.";
    const std::vector<Caso> casos = {
        {"03", " 52998224725 ", ""},
        {"03", "11222333000181", ""},
        {"03", "112223330001", cpfCnpj},
        {"02", "fornecedor.exemplo.com", "O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."},
        {"02", "pagar@fornecedor.com.br", ""},
        {"01", "", "O tipo de chave está marcado, necessário informar a chave pix."},
    };
    for (const auto& c : casos) {
        Linha l{{{"TIPO_CHAVE", c.tipo}, {"CHAVE_PIX", c.chave}, {"FINALIDADE_DOC", "20"}}};
        EXPECT_EQ(Mensagem(ChecaPix(l.Record(), 341)), c.mensagem) << c.tipo << " " << c.chave;
        // The QR-code modality never looks at the key.
        Linha q{{{"TIPO_CHAVE", c.tipo},
                 {"CHAVE_PIX", c.chave},
                 {"PIX_QRCODE", "000201"},
                 {"FINALIDADE_DOC", "20"}}};
        EXPECT_FALSE(ChecaQRCode(q.Record(), 341)) << c.tipo;
    }
}

TEST(InstructionChecksTest, FavouredDocumentByBankModalityAndSetting) {
    struct Caso {
        int banco;
        const char* modalidade;
        rtl::Variant finalidade;
        bool validar, checa;
    };
    const std::vector<Caso> casos = {
        {399, "01", "22", true, false}, {399, "01", "01", true, true}, {1, "01", {}, true, true},
        {1, "16", {}, true, false},     {341, "22", {}, true, false},  {409, "05", {}, true, false},
        {33, "01", {}, true, false},    {756, "01", {}, true, true},   {1, "01", {}, false, false},
    };
    for (const auto& c : casos) {
        Linha l{{{"CODIGO_BANCO_MODALIDADE", c.banco},
                 {"CODIGO_BANCO_FORNECEDOR", c.banco},
                 {"MODALIDADE_PAGAMENTO", c.modalidade},
                 {"FINALIDADE_DOC", c.finalidade},
                 {"RAZAO_SOCIAL_FAVORECIDO", "FORNECEDOR"},
                 {"TIPO_PESSOA_FAVORECIDO", "J"},
                 {"CNPJ_CPF_FAVORECIDO", "11.222.333/0001-82"},
                 {"VALOR", 100}}};
        auto ctx = Contexto();
        ctx.ValidarCnpjCpf = c.validar;
        EXPECT_EQ(Mensagem(ChecaInstrucao(l.Record(), ctx)), c.checa ? "CNPJ do Favorecido inválido !" : "")
            << c.banco << " " << c.modalidade;
    }
    Linha cpf{{{"RAZAO_SOCIAL_FAVORECIDO", "PESSOA"}, {"TIPO_PESSOA_FAVORECIDO", "F"}}};
    EXPECT_EQ(Mensagem(ValidaCNPJCPFFavorecido(cpf.Record(), true)), "CPF do Favorecido inválido !");
    cpf.valores["CNPJ_CPF_FAVORECIDO"] = "529.982.247-25";
    EXPECT_FALSE(ValidaCNPJCPFFavorecido(cpf.Record(), true));
    Linha alfanumerico{{{"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", "12.ABC.345/01DE-35"}}};
    EXPECT_FALSE(ValidaCNPJCPFFavorecido(alfanumerico.Record(), true));
    Linha vazio{{{"RAZAO_SOCIAL_FAVORECIDO", "  "}}};
    EXPECT_FALSE(ValidaCNPJCPFFavorecido(vazio.Record(), true));
}

TEST(InstructionChecksTest, TotalAtHalfEvenCentsAndTheSlipValue) {
    const char* const maior = "O valor a pagar não pode ser maior que o valor do título!";
    auto ctx = Contexto();
    ctx.VALOR_LIQUIDO = 100.125; // 100.12 at half-even cents
    ctx.TotalBase = [] { return 60.0; };
    Linha l{{{"CODIGO_BANCO_MODALIDADE", 104}, {"VALOR", 40.12}}};
    EXPECT_EQ(Mensagem(ChecaInstrucao(l.Record(), ctx)), "");
    l.valores["VALOR"] = 40.13;
    auto f = ChecaInstrucao(l.Record(), ctx);
    EXPECT_EQ(Mensagem(f), maior);
    EXPECT_EQ(f->Foco, CheckFocus::Valor);
    // A changed row counts its new value instead of its old one.
    ctx.Editando = true;
    ctx.ValorAntigo = 40.01;
    ctx.TotalBase = [] { return 100.0; };
    EXPECT_FALSE(ChecaInstrucao(l.Record(), ctx));

    // The slip's value must match one of the title's three values; 0 is not compared; Santander is not.
    const char* const boleto =
        "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
        "Boleto. Verifique!";
    auto titulo = Contexto();
    titulo.VALOR = 900;
    titulo.VALOR_ABERTO = 950;
    titulo.VALOR_ATUALIZADO = 980.4;
    struct Caso {
        double documento;
        int bancoFornecedor;
        bool recusa;
    };
    for (const Caso& c : std::vector<Caso>{
             {980.4, 104, false}, {950, 104, false}, {0, 104, false}, {981, 104, true}, {981, 33, false}}) {
        Linha s{{{"CODIGO_BANCO_MODALIDADE", 104},
                 {"CODIGO_BANCO_FORNECEDOR", c.bancoFornecedor},
                 {"VALOR_DOCUMENTO", c.documento},
                 {"VALOR", 10}}};
        EXPECT_EQ(Mensagem(ChecaInstrucao(s.Record(), titulo)), c.recusa ? boleto : "") << c.documento;
    }
}

TEST(InstructionChecksTest, BankRulesAfterTheTotals) {
    // No paying bank.
    Linha sem{{{"VALOR", 1}}};
    EXPECT_EQ(Mensagem(ChecaInstrucao(sem.Record(), Contexto())), "É necessário informar o Banco! ");
    // HSBC between banks.
    Linha hsbc{
        {{"CODIGO_BANCO_MODALIDADE", 399}, {"CODIGO_BANCO_FORNECEDOR", 1}, {"MODALIDADE_PAGAMENTO", "01"}}};
    EXPECT_EQ(Mensagem(ChecaInstrucao(hsbc.Record(), Contexto())),
              "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
    hsbc.valores["MODALIDADE_PAGAMENTO"] = "03";
    hsbc.valores["CODIGO_BANCO_FORNECEDOR"] = 399;
    EXPECT_EQ(Mensagem(ChecaInstrucao(hsbc.Record(), Contexto())),
              "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
    // Bradesco third-party slip: digits by modulo 11, or refused for punctuation.
    Linha brad{{{"CODIGO_BANCO_MODALIDADE", 104},
                {"CODIGO_BANCO_FORNECEDOR", 237},
                {"MODALIDADE_PAGAMENTO", "31"},
                {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                {"CONTA_CORRENTE_FORNECEDOR", "56789"}}};
    EXPECT_FALSE(ChecaInstrucao(brad.Record(), Contexto()));
    EXPECT_EQ(brad.valores["DIGITO_AGENCIA_FORNECEDOR"].AsString(), DigitoModulo11Peso7("1234"));
    brad.valores["CONTA_CORRENTE_FORNECEDOR"] = "5678-9";
    EXPECT_EQ(
        Mensagem(ChecaInstrucao(brad.Record(), Contexto())),
        "Atenção! A Conta Corrente informada(5678-9) possui caracteres especiais. Verifique o cadastro de "
        "Entidades!");
    // Sicoob slip: bar code required; the paying bank fills the slip's bank; tax columns cleared.
    Linha sicoob{{{"CODIGO_BANCO_MODALIDADE", 756},
                  {"MODALIDADE_PAGAMENTO", "11"},
                  {"NUMERO_REFERENCIA_TRIBUTO", "9"}}};
    EXPECT_EQ(Mensagem(ChecaInstrucao(sicoob.Record(), Contexto())),
              "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
    sicoob.valores["CODIGO_BARRA_BOLETO"] = "75691234500000100001234567890123456789012345";
    sicoob.valores["DATA_VENCIMENTO_BOLETO"] = rtl::Variant::DateTime(46000);
    sicoob.valores["DATA_PAGAMENTO_BOLETO"] = rtl::Variant::DateTime(46000);
    EXPECT_FALSE(ChecaInstrucao(sicoob.Record(), Contexto()));
    EXPECT_EQ(sicoob.valores["CODIGO_BANCO"].AsInteger(), 756);
    EXPECT_TRUE(sicoob.valores["NUMERO_REFERENCIA_TRIBUTO"].IsNull());
    // Santander drops the bar code outside its slip modalities.
    Linha santander{
        {{"CODIGO_BANCO_MODALIDADE", 33}, {"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BARRA_BOLETO", "1"}}};
    EXPECT_FALSE(ChecaInstrucao(santander.Record(), Contexto()));
    EXPECT_TRUE(santander.valores["CODIGO_BARRA_BOLETO"].IsNull());
}

} // namespace
