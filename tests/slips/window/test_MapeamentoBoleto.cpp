// A row of the slip query laid onto the slip title: the bank rules, the wallet and amount rules,
// the instruction cases, the eight stored texts and what must not pass from one title to the next.
#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "slips/window/U_MapeamentoBoleto.h"

namespace {

class MapeamentoBoleto : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSlips();
        contexto.NossoNumero = "00000123";
        contexto.Cedente = {{"CEDENTE", "Durna Demonstração Ltda"},
                            {"CGC", "12.345.678/0001-90"},
                            {"ENDERECO", "Rua do Porto 10"},
                            {"CEP", "88010000"},
                            {"BAIRRO", "Centro"},
                            {"CIDADE", "Florianópolis"},
                            {"UF", "SC"}};
        contexto.Agencia = {
            {"CODIGO_AGENCIA_DEFAULT", "1234"}, {"DIGITO_AGENCIA_DEFAULT", "5"}, {"POSTO_AGENCIA", "07"}};
    }

    // A plain title of the bank, with the columns every title has.
    static TLinhaBoleto titulo(int banco) {
        return {{"CODIGO_BANCO", banco},
                {"CODIGO_CEDENTE", "1234567"},
                {"DIGITO_CEDENTE", "8"},
                {"CODIGO_EMPRESA_BANCO", "555"},
                {"IDENTIFICACAO_EMPRESA_COBRANCA", "ABCD12345678901"},
                {"NUMERO_TITULO", "NF 4711/1"},
                {"VALOR", 1000.0},
                {"DESCONTO", 2.0},
                {"VALOR_DESCONTO", 20.0},
                {"DATA_DESCONTO", rtl::Variant::DateTime(rtl::EncodeDate(2026, 2, 10))},
                {"MORA_DIARIA", 0.5},
                {"MULTA", 2},
                {"CARTEIRA", "09"},
                {"COBRANCA_REGISTRADA", 1},
                {"TIPO_IDENTIFICADOR_BOLETO", 4},
                {"NOME_CLIENTE", "Cliente Exemplo"},
                {"CNPJ_CLIENTE", "98765432000110"},
                {"TIPO_INSCRICAO", "J"},
                {"CIDADE", "Joinville"},
                {"UF", "SC"}};
    }

    TTitulosMapeados mapear(const TLinhaBoleto& t) { return MapearTitulo(boleto, t, contexto); }

    TgbTitulo boleto{nullptr};
    TContextoMapeamento contexto;
};

TEST_F(MapeamentoBoleto, BankRules) {
    struct Caso {
        int banco;
        const char* correspondente;
        const char* codigoCedente;
        const char* codigoSlip;
        const char* cedenteEsperado;
        const char* convenio;
        bool seteDigitos;
    } casos[] = {
        {107, "", "1234567", "237", "001234567", "555", false},
        {741, "", "1234567", "237", "001234567", "555", false},
        {33, "", "1234567", "033", "1234567", "555", false},
        {33, "", "12345678", "033", "012345678", "555", false},
        {104, "", "1234567", "104", "001234567", "555", true},
        {104, "", "123456", "104", "000123456", "555", false},
        {1, "", "1234567", "001", "001234567", "555", false},
        {246, "", "1234567", "246", "001234567", "CONV-9", false},
        {643, "", "1234567", "643", "001234567", "CONV-9", false},
    };
    for (const Caso& c : casos) {
        TLinhaBoleto t = titulo(c.banco);
        t.Definir("CODIGO_CEDENTE", c.codigoCedente);
        t.Definir("CODIGO_CONVENIO_PAGAMENTO", "CONV-9");
        mapear(t);
        const auto& ced = *boleto.Cedente;
        EXPECT_EQ(ced.ContaBancaria->Banco->Codigo(), c.codigoSlip) << c.banco;
        EXPECT_EQ(ced.CodigoCedente, c.cedenteEsperado) << c.banco << " " << c.codigoCedente;
        EXPECT_EQ(ced.CodigoConvenio, c.convenio) << c.banco;
        EXPECT_EQ(ced.Cedente7posicoes, c.seteDigitos) << c.banco << " " << c.codigoCedente;
    }
}

TEST_F(MapeamentoBoleto, BeneficiaryNameContractAndCorrespondentIdentity) {
    TLinhaBoleto t = titulo(453);
    mapear(t);
    const auto& conta = *boleto.Cedente->ContaBancaria;
    EXPECT_EQ(conta.TipoContrato, "12");
    EXPECT_EQ(conta.NumeroContrato, "3456789");
    EXPECT_EQ(conta.DigitoContrato, "0");
    EXPECT_EQ(boleto.Cedente->Nome, "Durna Demonstração Ltda");

    struct Caso {
        int banco;
        const char* beneficiario;
        const char* nome;
    } nomes[] = {{604, "", ""}, {594, "", "Durna Demonstração Ltda"}, {594, "Fundo X", "Fundo X"}};
    for (const Caso& c : nomes) {
        t = titulo(c.banco);
        t.Definir("NOME_BENEFICIARIO", c.beneficiario);
        mapear(t);
        EXPECT_EQ(boleto.Cedente->Nome, c.nome) << c.banco;
    }

    t = titulo(237);
    t.Definir("BANCO_CORRESPONDENTE", 320);
    mapear(t);
    EXPECT_EQ(boleto.Cedente->RazaoSocial, "Durna Demonstração Ltda");
    EXPECT_EQ(boleto.Cedente->NumeroCPFCGC, "12345678000190");
    EXPECT_EQ(boleto.Cedente->Endereco->Cidade, "Florianópolis");
    EXPECT_EQ(boleto.Cedente->Endereco->Estado.str(), "SC");

    t = titulo(399);
    t.Definir("COBRANCA_REGISTRADA", 0);
    t.Definir("ENDERECO_CEDENTE", "Rua A, 1");
    t.Definir("COMPLEMENTO_CEDENTE", "88010000 Florianópolis SC");
    mapear(t);
    EXPECT_EQ(boleto.Cedente->Endereco->Rua, "Rua A, 1");
    EXPECT_EQ(boleto.Cedente->Endereco->Complemento, "88010000 Florianópolis SC");
}

TEST_F(MapeamentoBoleto, WalletRule) {
    struct Caso {
        int banco;
        rtl::Variant impressao;
        int tipoCobranca;
        int registrada;
        const char* metodo;
        const char* carteira;
    } casos[] = {
        {741, "17", 0, 1, "", "19"},
        {399, "17", 0, 1, "", "CSB"},
        {399, "17", 0, 0, "", "CNR"},
        {399, "17", 1, 0, "", "17"},
        {237, "17", 0, 1, "", "17"},
        {453, rtl::Null, 0, 1, "", "CS-46"},
        {422, rtl::Null, 0, 1, "METODO_H", "02"},
        {422, rtl::Null, 0, 1, "", "09"},
        {399, rtl::Null, 0, 0, "", "CNR"},
        {741, rtl::Null, 0, 1, "", "19"},
        {237, rtl::Null, 0, 1, "", "09"},
    };
    for (const Caso& c : casos) {
        TLinhaBoleto t = titulo(c.banco);
        t.Definir("CARTEIRA_IMPRESSAO", c.impressao);
        t.Definir("TIPO_COBRANCA_CARTEIRA", c.tipoCobranca);
        t.Definir("COBRANCA_REGISTRADA", c.registrada);
        contexto.MetodoFaturamento = c.metodo;
        mapear(t);
        EXPECT_EQ(boleto.Carteira, c.carteira) << c.banco << " " << c.impressao.AsString();
    }
}

TEST_F(MapeamentoBoleto, AmountRuleByMethodAndValueOption) {
    struct Caso {
        const char* metodo;
        int opcao;
        double abatimento, desconto;
        bool dataAbatimento, dataDesconto;
        double mora;
    } casos[] = {
        {"METODO_C", 0, 20, 0, false, false, 0.5}, {"METODO_H", 1, 20, 0, false, false, 0.5},
        {"METODO_E", 0, 20, 0, true, false, 0.5},  {"METODO_A", 0, 0, 20, false, true, 0.5},
        {"METODO_E", 2, 0, 0, false, false, 0},    {"METODO_A", 2, 0, 0, false, false, 0},
    };
    for (const Caso& c : casos) {
        contexto.MetodoFaturamento = c.metodo;
        contexto.OpcaoValor = c.opcao;
        mapear(titulo(237));
        EXPECT_DOUBLE_EQ(boleto.ValorAbatimento.AsDouble(), c.abatimento) << c.metodo << c.opcao;
        EXPECT_DOUBLE_EQ(boleto.ValorDesconto.AsDouble(), c.desconto) << c.metodo << c.opcao;
        EXPECT_EQ(boleto.DataAbatimento != 0, c.dataAbatimento) << c.metodo << c.opcao;
        EXPECT_EQ(boleto.DataDesconto != 0, c.dataDesconto) << c.metodo << c.opcao;
        EXPECT_DOUBLE_EQ(boleto.ValorMoraJuros.AsDouble(), c.mora) << c.metodo << c.opcao;
    }
    contexto.OpcaoValor = 0;
    contexto.CalculoMora = "METODO_C";
    mapear(titulo(237));
    EXPECT_DOUBLE_EQ(boleto.ValorMoraJuros.AsDouble(), 5.0);
}

TEST_F(MapeamentoBoleto, CurrencyAmountsRoundToFourPlaces) {
    TLinhaBoleto t = titulo(237);
    t.Definir("VALOR", 10.123456);
    t.Definir("VALOR_DESCONTO", 0.00005);
    mapear(t);
    EXPECT_EQ(boleto.ValorDocumento.Units(), 101235);
    EXPECT_EQ(boleto.ValorDesconto.Units(), 1);
}

TEST_F(MapeamentoBoleto, InstructionCases) {
    struct Caso {
        const char* metodo;
        int banco;
        rtl::Variant correspondente;
        int opcao;
        std::vector<std::string> linhas;
        TEspecieDocumento especie;
    } casos[] = {
        {"METODO_E",
         453,
         rtl::Null,
         0,
         {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 05 dias do vencimento"},
         edFatura},
        {"METODO_E",
         237,
         rtl::Null,
         0,
         {"Apos o vencimento cobrar 2%", "***Ordem de pagamento nao quita o boleto***",
          "Sujeito a protesto apos 03 dias do vencimento"},
         edFatura},
        {"METODO_E", 1, rtl::Null, 0, {}, edFatura},
        {"METODO_E", 237, 320, 0, {}, edRecibo},
        {"METODO_H",
         107,
         rtl::Null,
         0,
         {"Após o vencimento cobrar R$2.000,00 diários, referentes a mora.",
          "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."},
         edFatura},
        {"METODO_A",
         237,
         rtl::Null,
         2,
         {"ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
          "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."},
         edRecibo},
    };
    for (const Caso& c : casos) {
        TLinhaBoleto t = titulo(c.banco);
        t.Definir("BANCO_CORRESPONDENTE", c.correspondente);
        contexto.MetodoFaturamento = c.metodo;
        contexto.OpcaoValor = c.opcao;
        mapear(t);
        std::vector<std::string> linhas;
        for (int i = 0; i < boleto.Instrucoes()->Count(); ++i)
            linhas.push_back((*boleto.Instrucoes())[i]);
        EXPECT_EQ(linhas, c.linhas) << c.metodo << " " << c.banco;
        EXPECT_EQ(boleto.EspecieDocumento, c.especie) << c.metodo << " " << c.banco;
    }
}

TEST_F(MapeamentoBoleto, ProtestLineOfTheLocalCompanyMethod) {
    contexto.MetodoFaturamento = "METODO_B";
    TLinhaBoleto t = titulo(237);
    t.Definir("EMPRESA_LOCAL", 1);
    t.Definir("CODIGO_CLIENTE_REPRESENTANTE", "120/7");
    t.Definir("NOTA_SAIDA", 4711);
    const TTitulosMapeados r = mapear(t);
    EXPECT_EQ(r.Instrucoes[1], "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO");
    EXPECT_EQ(r.Instrucoes[3], "C.N.P.J./CEDENTE - 12.345.678/0001-90");
    EXPECT_EQ(boleto.Instrucoes()->Count(), 8);
    EXPECT_EQ(r.Instrucoes[7], "(120/7) (NF: 4711)");
}

TEST_F(MapeamentoBoleto, ObservationSplitIntoEightTextsAtPoints) {
    const std::string frase(80, 'x');
    std::string observacao;
    for (int i = 0; i < 9; ++i)
        observacao += " Parte " + std::to_string(i + 1) + (i == 2 ? frase : "") + ".\r\n";
    const auto textos = DividirObservacao(observacao);
    EXPECT_EQ(textos[0], "Parte 1.");
    EXPECT_EQ(textos[2], ("Parte 3" + frase).substr(0, 70));
    EXPECT_EQ(textos[7], "Parte 8.");

    const auto duas = DividirObservacao("Pague em dia. Depois cobrar multa");
    EXPECT_EQ(duas[0], "Pague em dia.");
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(duas[i], "") << i;
}

TEST_F(MapeamentoBoleto, TextsComeFromTheObservationOrFromTheInstructions) {
    contexto.ObservacaoBanco = {{"OBSERVACAO_BOLETO", "Multa de <multa>%. Juros de <valor mora diaria>."},
                                {"GERAR_OBS_PADRAO_VARIAVEIS", 0}};
    TTitulosMapeados r = mapear(titulo(237));
    EXPECT_EQ(r.Instrucoes[0], "Multa de 2,00%.");
    EXPECT_EQ(r.Instrucoes[1], "Juros de 0,50.");
    EXPECT_EQ(r.ObservacaoBoleto, "Multa de <multa>%. Juros de <valor mora diaria>.");
    EXPECT_EQ(boleto.Instrucoes()->Count(), 2);

    // The next title of the run has no observation: its own two instruction lines and six empty texts.
    contexto.ObservacaoBanco = {};
    contexto.MetodoFaturamento = "METODO_A";
    contexto.OpcaoValor = 2;
    r = mapear(titulo(237));
    EXPECT_EQ(r.Instrucoes[0], "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CA");
    EXPECT_EQ(r.Instrucoes[1], "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(r.Instrucoes[i], "") << i;
    EXPECT_EQ(r.ObservacaoBoleto, "");
}

TEST_F(MapeamentoBoleto, AbatementTagInTheObservationCancelsTheSlipAbatement) {
    contexto.DescontoAbatimentoBoleto = 1;
    TLinhaBoleto t = titulo(237);
    t.Definir("DESCONTO_ABATIMENTO", 15);
    mapear(t);
    EXPECT_DOUBLE_EQ(boleto.DescontoAbatimento.AsDouble(), 15);
    contexto.ObservacaoBanco = {{"OBSERVACAO_BOLETO", "<valor abatimento>"},
                                {"GERAR_OBS_PADRAO_VARIAVEIS", 1}};
    mapear(t);
    EXPECT_DOUBLE_EQ(boleto.DescontoAbatimento.AsDouble(), 0);
}

TEST_F(MapeamentoBoleto, GuarantorDocument) {
    struct Caso {
        const char* documento;
        const char* esperado;
    } casos[] = {{"12.345.678/0001-90", "12345678000190"},
                 {"123.456.789-09", "00012345678909"},
                 {"", "000000000000000"},
                 {"sem número", "000000000000000"}};
    for (const Caso& c : casos)
        EXPECT_EQ(SomenteDigitosDocumento(c.documento), c.esperado) << c.documento;
}

TEST_F(MapeamentoBoleto, NothingConditionalPassesToTheNextTitle) {
    TLinhaBoleto primeiro = titulo(453);
    primeiro.Definir("BANCO_CORRESPONDENTE", 320);
    primeiro.Definir("SACADOR_AVALISTA", "Avalista SA");
    primeiro.Definir("SACADOR_AVALISTA_CNPJ", "11.222.333/0001-44");
    primeiro.Definir("IMPRIME_ENDERECO_CEDENTE", 1);
    primeiro.Definir("ENDERECO_CEDENTE", "Rua B");
    contexto.ImprimeComprovanteEntrega = 1;
    mapear(primeiro);
    ASSERT_EQ(boleto.SacadoAvalista->Nome, "Avalista SA");
    ASSERT_EQ(boleto.ImprimeComprovanteEntrega, aSim);

    contexto.ImprimeComprovanteEntrega.reset();
    contexto.MetodoFaturamento = "METODO_A";
    contexto.OpcaoValor = 2;
    mapear(titulo(237));
    EXPECT_EQ(boleto.SacadoAvalista->Nome, "");
    EXPECT_EQ(boleto.SacadoAvalista->NumeroCPFCGC, "");
    EXPECT_EQ(boleto.Cedente->RazaoSocial, "");
    EXPECT_EQ(boleto.Cedente->EnderecoCedente, "");
    EXPECT_EQ(boleto.Cedente->ContaBancaria->NumeroContrato, "");
    EXPECT_EQ(boleto.ValorDesconto.Units(), 0);
    EXPECT_EQ(boleto.DataDesconto, 0);
    EXPECT_EQ(boleto.ValorMoraJuros.Units(), 0);
    EXPECT_EQ(boleto.ImprimeComprovanteEntrega, aNao);
}

TEST_F(MapeamentoBoleto, AgencyDataForTheFingerprintAndPaymentPlace) {
    TLinhaBoleto t = titulo(341);
    const TTitulosMapeados r = mapear(t);
    EXPECT_EQ(r.DadosAgenciaBoleto, "1234|5||||");
    EXPECT_EQ(r.PostoAgencia, "07");
    EXPECT_EQ(r.LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
    t = titulo(237);
    EXPECT_EQ(mapear(t).LocalPagamento, "Joinville");
    EXPECT_EQ(boleto.NumeroDocumento.find('/'), std::string::npos);
    EXPECT_EQ(boleto.NossoNumero, "00000123");
}

// The laser print's mapping: one beneficiary-code rule, the name kept, its own instruction lines.
TEST_F(MapeamentoBoleto, TheLaserPrintsOwnRules) {
    contexto.Laser = true;
    contexto.MetodoFaturamento = "METODO_E";
    mapear(titulo(1));
    EXPECT_EQ(boleto.EspecieDocumento, edFatura);
    EXPECT_EQ(boleto.Instrucoes()->Text(), "Apos o vencimento cobrar 2%\nSujeito a protesto apos 03 dias do "
                                           "vencimento\n***Ordem de pagamento nao quita o boleto***\n");
    TLinhaBoleto santander = titulo(33);
    mapear(santander);
    EXPECT_EQ(boleto.Cedente->CodigoCedente, "001234567");
    EXPECT_EQ(boleto.Cedente->CodigoConvenio, "555");
    TLinhaBoleto bv = titulo(604);
    bv.Definir("NOME_CEDENTE", "Conta Cobrança");
    bv.Definir("NOME_BENEFICIARIO", "Beneficiário Final");
    mapear(bv);
    EXPECT_EQ(boleto.Cedente->Nome, "Conta Cobrança");
    contexto.Laser = false;
    mapear(bv);
    EXPECT_EQ(boleto.Cedente->Nome, "Beneficiário Final");
    // Billing method B leaves out the protest line.
    contexto.Laser = true;
    contexto.MetodoFaturamento = "METODO_B";
    TLinhaBoleto local = titulo(341);
    local.Definir("EMPRESA_LOCAL", 1);
    mapear(local);
    EXPECT_EQ(boleto.Instrucoes()->Text().find("PROTESTAR"), std::string::npos)
        << boleto.Instrucoes()->Text();
}

} // namespace
