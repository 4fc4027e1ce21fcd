// The outside slip generator's path: what is set on its object for a title, and the run it ends.
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "slips/window/U_CobreBemX.h"

namespace {

// A title row as the query would give it, with values that need work before they are handed over:
// blanks around the CODIGO_CEDENTE_FORMATADO, a slash in the document number and the due date as a
// day count, 46100 being 19 March 2026. The argument sets TIPO_INSCRICAO, "J" for a company or "F"
// for a person.
TLinhaBoleto titulo(const char* cliente = "J") {
    return {{"CONTA_CORRENTE_DEFAULT", "0012345"},
            {"DIGITO_CONTA_CORRENTE_DEFAULT", "6"},
            {"CODIGO_CEDENTE_FORMATADO", " 12345678 "},
            {"EMAIL_FINANCEIRO", "cobranca@empresa.example"},
            {"NOME_EMPRESA", "Empresa Demo"},
            {"NUMERO_DOCUMENTO", "NF 10/1"},
            {"NOME_CLIENTE", "Cliente Demo"},
            {"TIPO_INSCRICAO", cliente},
            {"CNPJ_CLIENTE", "11222333000181"},
            {"DATA_VENCIMENTO", 46100.0},
            {"VALOR", 150.0},
            {"MORA_DIARIA", 0.5},
            {"MULTA", 2.0},
            {"DESCONTO_ABATIMENTO", 15.0}};
}

TEST(CobreBemX, Derivations) {
    // The separator is added only when it is missing, so file names can be appended directly.
    EXPECT_EQ(PastaComBarra("C:\\imagens"), "C:\\imagens\\");
    EXPECT_EQ(PastaComBarra("C:\\imagens\\"), "C:\\imagens\\");
    EXPECT_EQ(AgenciaCobreBemX("1234", "5"), "1234-5");
    // A blank digit leaves the hyphen out as well.
    EXPECT_EQ(AgenciaCobreBemX("1234", " "), "1234");
    EXPECT_EQ(LayoutCobreBemX("<html/>"), "PadraoReciboPersonalizado");
    EXPECT_EQ(LayoutCobreBemX(""), "CarnetReciboTopo");
    // Empty, blank and all-zero numbers are refused, while leading zeros before other digits are
    // accepted.
    for (const char* invalido : {"", "   ", "0000", "0"})
        EXPECT_FALSE(NossoNumeroValido(invalido)) << invalido;
    EXPECT_TRUE(NossoNumeroValido("00012"));
}

TEST(CobreBemX, TheAccountAndTheDocumentAsTheObjectGetsThem) {
    TCobreBemXGravador com;
    // The recorder only notes what is set, so a property that the run reads back needs its answer
    // prepared here.
    com.Respostas = {{"MascaraNossoNumero", "8"}};
    TContaCobreBemX conta;
    conta.CaminhoImagens = "C:\\cbx";
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "";
    TDocumentoCobreBemX doc;
    doc.CalculoMora = "METODO_C";
    doc.CalculoMulta = "METODO_A";
    doc.DescontoAbatimentoBoleto = 1;
    doc.NossoNumero = "1234";
    // The day is passed in, which keeps the result independent of the clock.
    doc.Hoje = "16/03/2026";
    GerarBoletoCobreBemX(com, titulo(), conta, doc);
    EXPECT_EQ(com.Valor("CodigoAgencia").AsString(), "1234");
    EXPECT_EQ(com.Valor("NumeroContaCorrente").AsString(), "0012345-6");
    EXPECT_EQ(com.Valor("CodigoCedente").AsString(), "12345678");
    EXPECT_EQ(com.Valor("PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo").AsString(),
              "C:\\cbx\\BannerCBX.gif");
    EXPECT_EQ(com.Valor("PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto").AsString(), "CarnetReciboTopo");
    // The slash of "NF 10/1" is replaced by a hyphen.
    EXPECT_EQ(com.Valor("Documento.NumeroDocumento").AsString(), "NF 10-1");
    EXPECT_EQ(com.Valor("Documento.CNPJSacado").AsString(), "11222333000181");
    // The payer's number goes to one of two properties chosen by TIPO_INSCRICAO; for "J" the CPF
    // one is never set.
    EXPECT_TRUE(com.Valor("Documento.CPFSacado").IsNull());
    EXPECT_EQ(com.Valor("Documento.DataVencimento").AsString(), "19/03/2026");
    EXPECT_EQ(com.Valor("Documento.PercentualJurosDiaAtraso").AsFloat(0), 0.5);
    EXPECT_EQ(com.Valor("Documento.PercentualMultaAtraso").AsFloat(0), 2.0);
    EXPECT_EQ(com.Valor("Documento.ValorDesconto").AsFloat(0), 15.0);
    EXPECT_TRUE(com.Valor("Documento.CalculaDacNossoNumero").AsBoolean());
    // The order matters: the document list is emptied before the title is added, and printing
    // comes last, once the document is filled. Comparing the whole list also rules out further
    // calls.
    EXPECT_EQ(com.Chamados,
              (std::vector<std::string>{"DocumentosCobranca.Clear", "DocumentosCobranca.Add",
                                        "Documento.EnderecosEmailSacado.Add", "ImprimeBoletosSemPreview"}));
}

TEST(CobreBemX, AMissingFolderOrNumberStopsBeforeThePrint) {
    TCobreBemXGravador com;
    TContaCobreBemX conta;
    TDocumentoCobreBemX doc;
    doc.NossoNumero = "1";
    // The images folder is still empty here, and that alone stops the run.
    EXPECT_THROW(GerarBoletoCobreBemX(com, titulo(), conta, doc), rtl::Exception);
    conta.CaminhoImagens = "C:\\cbx\\";
    doc.NossoNumero = "0000";
    try {
        GerarBoletoCobreBemX(com, titulo("F"), conta, doc);
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Nosso Número em branco ou Inválido (0000)");
    }
    // The number is checked after the payer was written, so the refused run leaves these values on
    // the recorder. With "F" the same digits land in the CPF property.
    EXPECT_EQ(com.Valor("Documento.CPFSacado").AsString(), "11222333000181");
    EXPECT_EQ(com.Valor("PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras").AsString(),
              "C:\\cbx\\");
    // What matters is that the refusal comes before the print call.
    EXPECT_TRUE(std::find(com.Chamados.begin(), com.Chamados.end(), "ImprimeBoletosSemPreview") ==
                com.Chamados.end());
}

} // namespace
