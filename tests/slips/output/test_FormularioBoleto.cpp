// The print forms as data: which form serves a title, the parts and how they fall on the page, the
// captions by which the forms differ.
#include <gtest/gtest.h>

#include "slips/output/U_BoletosDemo.h"
#include "slips/output/U_FormularioBoleto.h"

namespace {

TEST(FormularioBoleto, FormChoice) {
    const struct {
        const char* banco;
        int registrada;
        TFormaBoleto forma;
    } casos[] = {{"399", 0, TFormaBoleto::BoletoSemRegistro},
                 {"399", 1, TFormaBoleto::Boleto},
                 {"104", 0, TFormaBoleto::Boleto104},
                 {"104", 1, TFormaBoleto::Boleto104},
                 {"021", 1, TFormaBoleto::Boleto021},
                 {"237", 1, TFormaBoleto::Boleto},
                 {"341", 0, TFormaBoleto::Boleto}};
    for (const auto& c : casos) {
        auto t = BoletoDemo(c.banco);
        t->CobrancaRegistrada = c.registrada;
        EXPECT_EQ(EscolherFormulario(*t), c.forma) << c.banco << " " << c.registrada;
    }
}

TEST(FormularioBoleto, PartsAndPages) {
    TFormularioBoleto f(TFormaBoleto::Boleto);
    ASSERT_EQ(f.Bands.size(), 4u);
    EXPECT_EQ(f.Parte(pbEntrega).Name, "QRBandComprovanteEntrega");
    EXPECT_EQ(f.Parte(pbRecibo).Name, "QRSubDetail1");
    EXPECT_EQ(f.Parte(pbRegistro).Name, "QRFichaRegistro");
    EXPECT_EQ(f.Parte(pbCompensacao).Name, "bandDetalhe");
    for (auto p : kPartesBoleto) {
        EXPECT_EQ(f.Parte(p).Left, 38);
        EXPECT_EQ(f.Parte(p).Width, 718);
    }
    EXPECT_EQ(f.PageWidth, 794);
    EXPECT_EQ(f.PageHeight, 1123);
}

// Where each printed part lands by the print options: the receipts at their design tops less the parts
// switched off above them, the compensation form at the foot of its page (1123 - 19 - 378).
TEST(FormularioBoleto, PartsLandAtTheirPlaces) {
    using P = report::TFixedReport::TPlacement;
    const struct {
        bool entrega, registro;
        std::vector<P> onde;
        size_t paginas;
    } casos[] = {
        // The defaults: the payer's receipt at the top margin, the compensation form at the foot.
        {false, false, {{0, 19}, {0, 726}}, 1},
        {true, false, {{0, 19}, {0, 206}, {0, 726}}, 1},
        {false, true, {{0, 19}, {0, 386}, {0, 726}}, 1},
        // All four: the receipts at their design tops fill 893 units, the compensation form goes to the
        // foot of a second page.
        {true, true, {{0, 19}, {0, 206}, {0, 573}, {1, 726}}, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.entrega) + std::to_string(c.registro));
        TFormularioBoleto f(TFormaBoleto::Boleto);
        f.Parte(pbEntrega).Enabled = c.entrega;
        f.Parte(pbRegistro).Enabled = c.registro;
        const auto onde = f.Placements();
        ASSERT_EQ(onde.size(), c.onde.size());
        for (size_t i = 0; i < onde.size(); ++i) {
            EXPECT_EQ(onde[i].Page, c.onde[i].Page) << i;
            EXPECT_EQ(onde[i].Top, c.onde[i].Top) << i;
        }
        EXPECT_EQ(f.Prepare().Pages.size(), c.paginas);
    }
}

TEST(FormularioBoleto, BoxNamesCarryThePartSuffix) {
    TFormularioBoleto f(TFormaBoleto::Boleto);
    EXPECT_NO_THROW(f.Parte(pbEntrega).Box("txtNossoNumeroEntrega"));
    EXPECT_NO_THROW(f.Parte(pbRecibo).Box("txtNossoNumero"));
    EXPECT_NO_THROW(f.Parte(pbRegistro).Box("txtNossoNumero2"));
    EXPECT_NO_THROW(f.Parte(pbCompensacao).Box("txtNossoNumero3"));
    EXPECT_NO_THROW(f.Parte(pbCompensacao).Box("imgNomeBanco03"));
    EXPECT_NO_THROW(f.Parte(pbEntrega).Box("imgNomeBancoEntregaSicredi"));
    EXPECT_NO_THROW(f.Parte(pbRegistro).Box("imgNomeBancoSicredi2"));
    EXPECT_THROW(f.Parte(pbRecibo).Box("txtNaoExiste"), rtl::Exception);
    // The payer's receipt keeps its instruction memo under that name, nine design lines.
    EXPECT_EQ(f.Caixa(pbRecibo, "txtInstrucoes").Lines.size(), 9u);
    // The general form holds the PIX picture in three parts, hidden until filled.
    for (auto p : {pbRecibo, pbRegistro, pbCompensacao})
        EXPECT_FALSE(f.Caixa(p, "ImgQRCode").Visible);
    EXPECT_EQ(f.Logotipos().size(), 21u);
}

TEST(FormularioBoleto, CaptionsByForm) {
    TFormularioBoleto geral(TFormaBoleto::Boleto), caixa(TFormaBoleto::Boleto104),
        b021(TFormaBoleto::Boleto021), antiga(TFormaBoleto::BoletoSemRegistro);
    EXPECT_EQ(geral.Caixa(pbRecibo, "lblAgenciaCodigoCedente").Text, "Agência/Código Beneficiario");
    EXPECT_EQ(geral.Caixa(pbCompensacao, "lblAgenciaCodigoCedente").Text, "Agência/Código Beneficiário");
    EXPECT_EQ(geral.Caixa(pbCompensacao, "lblAutenticacao").Text,
              "Autenticação mecânica - Ficha de Compensação");
    EXPECT_EQ(geral.Caixa(pbRecibo, "lblEspecieMoeda").Text, "Espécie");
    EXPECT_NE(geral.AchaCaixa(pbRecibo, "txtCIP"), nullptr);
    EXPECT_EQ(caixa.AchaCaixa(pbRecibo, "txtCIP"), nullptr);
    EXPECT_EQ(caixa.Caixa(pbRecibo, "lblEspecieMoeda").Text, "Espécie Moeda");
    EXPECT_EQ(caixa.Caixa(pbRecibo, "lblQuantidadeMoeda").Text, "Quantidade Moeda ");
    EXPECT_EQ(caixa.Caixa(pbRecibo, "lblValorMoeda").Text, "xValor");
    EXPECT_EQ(caixa.Caixa(pbRecibo, "lblDescontoAbatimento").Text, "(-) Desconto");
    EXPECT_EQ(caixa.Caixa(pbRecibo, "lblMoraMulta").Text, "(+) Mora/Multa/Juros");
    EXPECT_EQ(caixa.Caixa(pbRecibo, "lblLocalPagamento").Text, "Local de Pagamento");
    EXPECT_NE(caixa.Parte(pbRecibo).FindBox("txtLinhaDigitavel4"), nullptr);
    EXPECT_EQ(caixa.AchaCaixa(pbRecibo, "ImgQRCode"), nullptr);
    EXPECT_EQ(b021.AchaCaixa(pbRecibo, "txtNomeBanco"), nullptr);
    EXPECT_EQ(b021.Parte(pbRecibo).Box("txtChaveASBACE1").Top, 240);
    EXPECT_EQ(b021.Parte(pbRegistro).Box("txtChaveASBACE2").Top, 236);
    EXPECT_EQ(b021.Parte(pbCompensacao).Box("txtChaveASBACE3").Top, 239);
    EXPECT_EQ(antiga.Caixa(pbRecibo, "lblNomeCedente").Text, "Cedente");
    EXPECT_EQ(antiga.Caixa(pbRecibo, "lblSacado").Text, "Sacado");
    EXPECT_EQ(antiga.Caixa(pbRecibo, "lblAgenciaCodigoCedente").Text, "Agência/Código Cedente");
    EXPECT_EQ(antiga.Caixa(pbRecibo, "lblDataDocumento").Text, "Data de Emissão");
    EXPECT_EQ(antiga.Caixa(pbRecibo, "lblSacadoCPFCGC").Text, "CPF/CNPJ do Sacado");
    EXPECT_EQ(antiga.Caixa(pbRecibo, "lblReciboSacado").Text, "Recibo do Sacado");
    EXPECT_EQ(antiga.Caixa(pbRecibo, "lblUsoBanco").Text, "Para Uso do Banco");
    EXPECT_EQ(antiga.Caixa(pbRecibo, "lblCheque3").Text, "banco sacado.");
    EXPECT_EQ(antiga.Caixa(pbCompensacao, "txtParcela").Left, 519);
    EXPECT_EQ(antiga.Caixa(pbCompensacao, "txtDataVencimento").Left, 615);
    EXPECT_EQ(antiga.Logotipos().size(), 2u);
    EXPECT_EQ(antiga.Caixa(pbRecibo, "txtDataDocumento").Top - geral.Caixa(pbRecibo, "txtDataDocumento").Top,
              30);
}

} // namespace
