/*
 * Builds the empty slip as four bands of named boxes and finds those boxes again for the code that
 * fills them. The constructor turns the chosen form into a TVariante, creates the bands in enum
 * order and then lets one builder per part add its header, grid and extra boxes. Caixa and
 * AchaCaixa find a box by joining a base name to the part's suffix, so the names the builders give
 * must follow that rule to be found this way.
 */
#include "slips/output/U_FormularioBoleto.h"

#include "platform/rtl/SysUtils.h"

using report::taCenter;
using report::taLeftJustify;
using report::taRightJustify;
using report::TBoxGrid;
using report::TBoxKind;
using report::TFixedBand;
using report::TFixedBox;

namespace {

constexpr double kEsquerda = 38, kLargura = 718;
// The page's top and bottom margins.
constexpr double kMargem = 19;

// Each base starts with imgNomeBanco, the prefix NomeLogotipo cuts off for the delivery part. The
// filling of the general form looks up 399, 356 and the banks of logoNaFrente here and
// dereferences the result unchecked, so a bank taken out of this list must leave that one too.
const std::vector<TLogotipoForm> kLogosBoleto = {
    {"399", "imgNomeBanco"},           {"356", "imgNomeBancoReal"},   {"748", "imgNomeBancoSicredi"},
    {"341", "imgNomeBancoItau"},       {"653", "imgNomeBancoVoiter"}, {"033", "imgNomeBancoSantander"},
    {"246", "imgNomeBancoABC"},        {"756", "imgNomeBancoSicoob"}, {"707", "imgNomeBancoDaycoval"},
    {"336", "imgNomeBancoC6Bank"},     {"637", "imgNomeBancoSofisa"}, {"224", "imgNomeBancoFibra"},
    {"212", "imgNomeBancoOriginal"},   {"643", "imgNomeBancoPine"},   {"329", "imgNomeBancoQI"},
    {"604", "imgNomeBancoIndustrial"}, {"457", "imgNomeBancoUY3"},    {"094", "imgNomeBancoFinaxis"},
    {"274", "imgNomeBancoBMP"},        {"133", "imgNomeBancoCresol"}, {"208", "imgNomeBancoBTG"}};
const std::vector<TLogotipoForm> kLogos104 = {{"104", "imgNomeBancoCaixa"}};
const std::vector<TLogotipoForm> kLogos021 = {{"021", "imgNomeBancoBanestes"}};
const std::vector<TLogotipoForm> kLogosSemRegistro = {{"399", "imgNomeBanco"}, {"356", "imgNomeBancoReal"}};

// The wording and boxes by which the forms differ.
struct TVariante {
    bool Antiga = false; // "Cedente" and "Sacado"
    bool CIP = true;
    bool QRCode = false;
    // When false the form has no txtNomeBanco box, so code that serves all forms must look it up
    // with AchaCaixa and test for null.
    bool NomeBanco = true;
    bool Parcela = false;
    bool Caixa104 = false; // the captions of bank 104's form
};

// A field left out of the braces keeps its default from TVariante: the general form names QRCode
// alone and so still has the CIP and bank-name boxes. The fields named must stand in declaration
// order, which designated initializers require.
TVariante variante(TFormaBoleto f) {
    switch (f) {
    case TFormaBoleto::Boleto:
        return {.QRCode = true};
    case TFormaBoleto::Boleto104:
        return {.CIP = false, .Caixa104 = true};
    case TFormaBoleto::Boleto021:
        return {.NomeBanco = false};
    case TFormaBoleto::BoletoSemRegistro:
        return {.Antiga = true, .CIP = false, .Parcela = true};
    }
    return {};
}

TFixedBox texto(const std::string& nome, double l, double t, double w, double h, double size,
                report::TAlignment a = taLeftJustify, bool bold = false, const std::string& caption = {}) {
    TFixedBox b;
    b.Name = nome;
    b.Left = l;
    b.Top = t;
    b.Width = w;
    b.Height = h;
    b.Font.Size = size;
    b.Font.Bold = bold;
    b.Alignment = a;
    b.Text = caption;
    return b;
}

TFixedBox figura(const std::string& nome, double l, double t, double w, double h) {
    TFixedBox b;
    b.Name = nome;
    b.Kind = TBoxKind::Picture;
    b.Left = l;
    b.Top = t;
    b.Width = w;
    b.Height = h;
    return b;
}

// The header of a part: logo pictures under the opaque name label, the code box between two rules.
void cabecalho(TFixedBand& band, const TFormularioBoleto& form, TParteBoleto parte, double dy,
               double nomeLeft, double nomeWidth, double codigoLeft, double codigoSize, bool nomeBanco) {
    const std::string s = SufixoParte(parte);
    // The logos stay empty until the bank's header puts one back.
    for (const auto& logo : form.Logotipos())
        band.Add(figura(form.NomeLogotipo(parte, logo), nomeLeft, dy + 2, 132, 32)).Visible = false;
    // Added after the logos, so the opaque label covers them. A logo that is to be seen has to
    // come in front of the label, which the filling does with BringToFront.
    if (nomeBanco) {
        TFixedBox nome = texto("txtNomeBanco" + s, nomeLeft, dy + 10, nomeWidth, 24, 10, taCenter, true);
        nome.Opaque = true;
        band.Add(std::move(nome));
    }
    band.Add(texto("txtCodigoBanco" + s, codigoLeft, dy + 6, 84, 30, codigoSize, taCenter, true));
    band.AddLine(codigoLeft, dy + 4, codigoLeft, dy + 36, 2);
    band.AddLine(codigoLeft + 84, dy + 4, codigoLeft + 84, dy + 36, 2);
}

// The grid shared by the payer's receipt, the registration form and the compensation form.
void grade(TFixedBand& band, TParteBoleto parte, double dy, const TVariante& v, double desce) {
    const std::string s = SufixoParte(parte);
    const bool recibo = parte == pbRecibo;
    // The grid takes dy as its origin, so coordinates given to g leave it out; a box added
    // straight to the band has to add dy itself, as the QR picture below does.
    TBoxGrid g(band, 0, dy);
    const std::string beneficiario = v.Antiga ? "Cedente" : "Beneficiário";
    const std::string pagador = v.Antiga ? "Sacado" : "Pagador";
    const double d = desce; // rows from the document dates down lie lower on the older payer's receipt

    // With the older receipt's d of 30 the frame's foot moves from 309 to 339, while the rule at
    // 59 stays. The row under it then ends at 114 instead of 84, which makes room for two address
    // lines.
    g.Frame(0, 36, 716, 309 + d);
    g.VRule(512, 36, 252 + d);
    g.HRule(0, 716, 59);
    for (double y : {84.0, 108.0, 132.0, 252.0})
        g.HRule(0, 716, y + d);
    for (double y : {156.0, 180.0, 204.0, 228.0})
        g.HRule(512, 716, y + d);

    // Place of payment and due date.
    g.Caption("lblLocalPagamento" + s,
              v.Caixa104
                  ? "Local de Pagamento"
                  : "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
              2, 37, 508);
    g.Value("txtLocalPagamento" + s, 8, 45, 502, 13);
    if (v.Parcela) {
        // 512 to 610 holds the Parcela and 610 to 716 the due date. Both variants name the
        // due-date box alike, so the filling need not tell them apart.
        g.VRule(610, 36, 59);
        g.Caption("lblParcela" + s, "Parcela", 514, 37, 90);
        g.Value("txtParcela" + s, 519, 45, 78, 13, taCenter, 9, true);
        g.Caption("lblVencimento" + s, "Vencimento", 612, 37, 100);
        g.Value("txtDataVencimento" + s, 615, 45, 96, 13, taRightJustify, 9, true);
    } else {
        g.Caption("lblVencimento" + s, "Vencimento", 514, 37, 200);
        g.Value("txtDataVencimento" + s, 514, 45, 197, 13, taRightJustify, 9, true);
    }

    // Beneficiary and agency.
    g.Caption("lblNomeCedente" + s, beneficiario, 2, 61, 46);
    g.Value("txtNomeCedente" + s, 48, 61, 457, 12);
    g.Value("txtEnderecoCedente" + s, 2, 74, 503, 9, taLeftJustify, 5);
    // These two boxes lie at 86 and 100, in the space opened by d. The filling writes them under
    // the same condition: the form without registration, receipt part.
    if (v.Antiga && recibo) {
        g.Value("txtCedenteRuaNumeroComplementoBairro" + s, 8, 86, 475, 12);
        g.Value("txtCedenteCEPEstado" + s, 8, 100, 475, 12);
    }
    const std::string agencia = v.Antiga ? "Agência/Código Cedente"
                                : recibo ? "Agência/Código Beneficiario"
                                         : "Agência/Código Beneficiário";
    g.Cell("lblAgenciaCodigoCedente" + s, agencia, "txtAgenciaCodigoCedente" + s, 512, 59, 204,
           taRightJustify);

    // Document row.
    for (double x : {125.0, 229.0, 309.0, 381.0})
        g.VRule(x, 84 + d, 108 + d);
    // Lefts and widths follow the rules just drawn: 125 + 104 = 229, 229 + 80 = 309, 309 + 72 =
    // 381 and 381 + 131 = 512. Moving a rule means changing the cells on both sides.
    g.Cell("lblDataDocumento" + s, v.Antiga ? "Data de Emissão" : "Data do Documento", "txtDataDocumento" + s,
           0, 84 + d, 125, taCenter);
    g.Cell("lblNumeroDocumento" + s, "Número do Documento", "txtNumeroDocumento" + s, 125, 84 + d, 104,
           taCenter);
    g.Cell("lblEspecieDocumento" + s, "Espécie Doc.", "txtEspecieDocumento" + s, 229, 84 + d, 80, taCenter);
    g.Cell("lblAceite" + s, "Aceite", "txtAceite" + s, 309, 84 + d, 72, taCenter);
    g.Cell("lblDataProcessamento" + s, "Data do Processamento", "txtDataProcessamento" + s, 381, 84 + d, 131,
           taCenter);
    g.Cell("lblNossoNumero" + s, "Nosso Número", "txtNossoNumero" + s, 512, 84 + d, 204, taRightJustify);

    // Currency row.
    const double usoFim = v.CIP ? 96 : 125;
    // With the CIP cell the bank's own-use cell stops at 96 and CIP takes 96 to 125; without it
    // the own-use cell reaches 125 itself.
    for (double x : {usoFim, 180.0, 229.0, 381.0})
        g.VRule(x, 108 + d, 132 + d);
    if (v.CIP)
        g.VRule(125, 108 + d, 132 + d);
    g.Cell("lblUsoBanco" + s, v.Antiga && recibo ? "Para Uso do Banco" : "Uso do Banco", "txtUsoBanco" + s, 0,
           108 + d, usoFim, taCenter);
    if (v.CIP)
        g.Cell("lblCIP" + s, "CIP", "txtCIP" + s, 96, 108 + d, 29, taCenter);
    g.Cell("lblCarteira" + s, "Carteira", "txtCarteira" + s, 125, 108 + d, 55, taCenter);
    g.Cell("lblEspecieMoeda" + s, v.Caixa104 ? "Espécie Moeda" : "Espécie", "txtEspecieMoeda" + s, 180,
           108 + d, 49, taCenter);
    g.Cell("lblQuantidadeMoeda" + s, v.Caixa104 ? "Quantidade Moeda " : "Quantidade",
           "txtQuantidadeMoeda" + s, 229, 108 + d, 152, taCenter);
    g.Cell("lblValorMoeda" + s, v.Caixa104 ? "xValor" : "Valor", "txtValorMoeda" + s, 381, 108 + d, 131,
           taCenter);
    g.Cell("lblValorDocumento" + s, "(=) Valor do Documento", "txtValorDocumento" + s, 512, 108 + d, 204,
           taRightJustify, 9, true);

    // Instructions and the values column.
    g.Caption("lblInstrucoes" + s,
              v.Antiga
                  ? "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                    "cedente.)"
                  : "Instruções",
              2, 133 + d, 508);
    TFixedBox& memo = g.Value("txtInstrucoes" + s, 8, 145 + d, 502, 105, taLeftJustify, 7);
    memo.Kind = TBoxKind::Memo;
    memo.Justify = true;
    for (int i = 1; i <= 9; ++i)
        memo.Lines.push_back("Linha " + std::to_string(i));
    if (v.QRCode) {
        // Adds dy by hand because it bypasses the grid: the receipt's -1 gives a top of 139. It
        // ends at 381 + 123 = 504, inside the rule at 512, and stays hidden until the filling has
        // a code to draw.
        TFixedBox qr = figura("ImgQRCode" + s, 381, 140 + d + dy, 123, 97);
        qr.Visible = false;
        band.Add(std::move(qr));
    }
    const struct {
        const char* lbl;
        const char* caption;
        const char* caption104;
        const char* txt;
    } valores[] = {
        {"lblDescontoAbatimento", "(-) Desconto/Abatimento", "(-) Desconto", "txtValorDescontoAbatimento"},
        {"lblOutrasDeducoes", "(-) Outras Deduções", "(-) Outras Deduções", "txtValorDescontoAbatimentoB"},
        {"lblMoraMulta", "(+) Mora/Multa", "(+) Mora/Multa/Juros", "txtValorMoraMulta"},
        {"lblOutrosAcrescimos", "(+) Outros Acréscimos", "(+) Outros Acréscimos", "txtValorMoraMultaB"},
        {"lblValorCobrado", "(=) Valor Cobrado", "(=) Valor Cobrado", "txtValorCobrado"}};
    // Five cells of 24 units fill the column from 132 to 252, where the full-width rule closes the
    // block; another row would run past it.
    double y = 132 + d;
    for (const auto& val : valores) {
        g.Cell(val.lbl + s, v.Caixa104 ? val.caption104 : val.caption, val.txt + s, 512, y, 204,
               taRightJustify);
        y += 24;
    }

    // Payer and guarantor.
    g.Caption("lblSacado" + s, pagador, 2, 258 + d, 30);
    g.Value("txtSacadoNome" + s, 32, 256 + d, 475, 12);
    g.Value("txtSacadoRuaNumeroComplemento" + s, 32, 270 + d, 475, 12);
    g.Value("txtSacadoCEPBairroCidadeEstado" + s, 32, 284 + d, 475, 12);
    // The registration form has no guarantor boxes. The filling skips that part by the same test,
    // and the two have to agree.
    if (parte != pbRegistro) {
        g.Caption("lblSacadoAvalista" + s, "Sacador / Avalista ", 2, 298 + d, 68);
        g.Value("txtSacadoAvalistaNome" + s, 70, 298 + d, 306, 10, taLeftJustify, 6, true);
        g.Value("txtSacadoAvalistaCPFCGC" + s, 381, 298 + d, 121, 10, taLeftJustify, 6, true);
    }
    g.Caption("lblSacadoCPFCGC" + s, v.Antiga ? "CPF/CNPJ do Sacado" : "CPF/CNPJ do Pagador", 514, 253 + d,
              200);
    g.Value("txtSacadoCPFCGC" + s, 528, 261 + d, 181, 20);
    g.Caption("lblCodigoBaixa" + s, "Código de Baixa", 514, 282 + d, 200);
    g.Value("txtCodigoBaixa" + s, 528, 290 + d, 181, 12);
    g.Caption("lblAutenticacao" + s,
              parte == pbCompensacao ? "Autenticação mecânica - Ficha de Compensação"
                                     : "Autenticação mecânica",
              516, 311 + d, 200);
}

void linhaDeCorte(TFixedBand& band, double y) {
    band.AddLine(0, y, kLargura, y, 0.5);
}

TFixedBand banda(const char* nome, double top, double height) {
    TFixedBand b;
    b.Name = nome;
    b.Left = kEsquerda;
    b.Top = top;
    b.Width = kLargura;
    b.Height = height;
    return b;
}

// The delivery receipt does not use grade: it has a smaller grid of its own, with fields left of
// 440, the reasons for non-delivery right of it and the signatures below 109. Its boxes still
// carry the Entrega suffix, so Caixa finds them by base name.
void comprovanteEntrega(TFormularioBoleto& f, const TVariante& v) {
    TFixedBand& band = f.Parte(pbEntrega);
    cabecalho(band, f, pbEntrega, 0, 3, 137, 141, 16, v.NomeBanco);
    band.Add(texto("lblComprovanteEntrega", 229, 14, 481, 18, 11, taRightJustify, false,
                   "Comprovante de Entrega"));
    TBoxGrid g(band, 0, 0);
    g.ValueSize = 7;
    g.Frame(0, 37, 716, 160);
    for (double y : {61.0, 84.0, 109.0, 134.0})
        g.HRule(0, 440, y);
    g.HRule(440, 716, 134);
    g.VRule(440, 37, 134);
    g.VRule(300, 37, 109);
    g.VRule(84, 84, 109);
    g.VRule(202, 84, 109);
    g.Cell("lblNomeCedenteEntrega", v.Antiga ? "Cedente" : "Beneficiário", "txtNomeCedenteEntrega", 1, 37,
           298);
    g.Cell("lblAgenciaCodigoCedenteEntrega", "Agência/Código Beneficiário", "txtAgenciaCodigoCedenteEntrega",
           302, 37, 138);
    g.Cell("lblSacadoNomeEntrega", v.Antiga ? "Sacado" : "Pagador", "txtSacadoNomeEntrega", 1, 61, 295);
    g.Cell("lblNossoNumeroEntrega", "Nosso Número", "txtNossoNumeroEntrega", 302, 61, 138);
    g.Cell("lblDataVencimentoEntrega", "Vencimento", "txtDataVencimentoEntrega", 1, 84, 84);
    g.Cell("lblNumeroDocumentoEntrega", "N. do Documento", "txtNumeroDocumentoEntrega", 85, 84, 117);
    g.Cell("lblEspecieMoedaEntrega", "Espécie Moeda", "txtEspecieMoedaEntrega", 204, 84, 96, taCenter);
    g.Cell("lblValorDocumentoEntrega", "Valor do Documento", "txtValorDocumentoEntrega", 302, 84, 138);
    g.Caption("lblMotivosEntrega", "Motivos de não entrega(para uso da empresa entregadora)", 442, 39, 272, 6,
              taCenter);
    const char* motivos[3][3] = {
        {"(  ) Mudou-se", "(  ) Recusado", "(  ) Desconhecido"},
        {"(  ) Ausente", "(  ) Não Procurado", "(  ) Endereço insuficiente"},
        {"(  ) Não existe n. indicado", "(  ) Falecido", "(  ) Outros(anotar no verso)"}};
    const double colunas[3] = {445, 521, 616};
    // The texts are indexed by column and then by row, so the numbers run down the columns: column
    // 1, row 2 gives lblMotivo6Entrega at left 521 and top 55 + 2 * 22 = 99.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            g.Caption("lblMotivo" + std::to_string(c * 3 + r + 1) + "Entrega", motivos[c][r], colunas[c],
                      55 + r * 22, c == 2 ? 98 : 94, 6);
    g.HRule(0, 716, 134);
    g.Caption("lblRecebiEntrega", "Recebi(emos) o bloqueto", 2, 110, 140);
    g.Caption("lblDataRecebimentoEntrega", "Data", 145, 110, 85);
    g.Caption("lblAssinaturaEntrega", "Assinatura", 234, 110, 200);
    g.Caption("lblDataEntregaEntrega", "Data", 442, 110, 85);
    g.Caption("lblEntregadorEntrega", "Entregador", 532, 110, 180);
    for (double x : {143.0, 232.0, 530.0})
        g.VRule(x, 109, 134);
    g.Caption("lblLocalPagamentoEntrega", "Local de Pagamento", 2, 135, 612);
    g.Value("txtLocalPagamentoEntrega", 3, 144, 613, 13, taLeftJustify, 7);
    g.VRule(617, 134, 160);
    g.Cell("lblDataProcessamentoEntrega", "Data Processamento", "txtDataProcessamentoEntrega", 617, 134, 99);
    linhaDeCorte(band, 173);
}

void reciboPagador(TFormularioBoleto& f, const TVariante& v) {
    TFixedBand& band = f.Parte(pbRecibo);
    const double dy = -1;
    cabecalho(band, f, pbRecibo, dy, 0, 136, 136, 18, v.NomeBanco);
    // The branches leave different boxes behind: txtLinhaDigitavel4 on bank 104's form, none for
    // the digits on the form without registration, and the hidden txtLinhaDigitavel on the others.
    // The filling of the receipt chooses by form in the same way.
    if (v.Caixa104) {
        band.Add(texto("lblReciboSacado", 581, 1, 125, 14, 9, taRightJustify, false, "Recibo do Pagador"));
        band.Add(texto("txtLinhaDigitavel4", 224, 16, 482, 18, 12, taCenter));
    } else if (v.Antiga) {
        band.Add(texto("lblCNR", 225, 14, 180, 18, 9, taLeftJustify, true, "CNR - COBRANÇA NÃO REGISTRADA"));
        band.Add(texto("lblReciboSacado", 406, 12, 300, 18, 11, taRightJustify, false, "Recibo do Sacado"));
    } else {
        band.Add(texto("lblReciboSacado", 225, 12, 481, 18, 11, taRightJustify, false, "Recibo do Pagador"));
        // Caption and digits start hidden and are shown in place of lblReciboSacado when the
        // beneficiary's setting asks for the digits on the receipt. The caption starts above the
        // band's own edge and ends at -6 + 14 = 8, clear of the digits at 17.
        TFixedBox caption = texto("lblReciboPagador", 225, -6, 481, 14, 10, taRightJustify);
        caption.Visible = false;
        band.Add(std::move(caption));
        TFixedBox linha = texto("txtLinhaDigitavel", 225, 17, 481, 18, 11, taRightJustify);
        linha.Visible = false;
        band.Add(std::move(linha));
    }
    // Room for the two address lines of the older receipt. It also lowers the cheque lines, the
    // first from 312 to 342, and the cut line then lies at 366 in a band 367 high.
    const double desce = v.Antiga ? 30 : 0;
    grade(band, pbRecibo, dy, v, desce);
    band.Add(texto("lblCheque1", 8, 312 + desce, 500, 9, 6, taLeftJustify, false,
                   "Recebimento através do cheque núm.                             do banco"));
    band.Add(texto("lblCheque2", 8, 320 + desce, 500, 9, 6, taLeftJustify, false,
                   "Esta quitação só terá validade após o pagamento do cheque pelo"));
    band.Add(texto("lblCheque3", 8, 328 + desce, 500, 9, 6, taLeftJustify, false,
                   v.Antiga ? "banco sacado." : "banco pagador."));
    // The older receipt's rows lie lower: its cut line runs at the foot of the part.
    linhaDeCorte(band, v.Antiga ? 366 : 343);
}

void fichaRegistro(TFormularioBoleto& f, const TVariante& v) {
    TFixedBand& band = f.Parte(pbRegistro);
    const double dy = -3;
    cabecalho(band, f, pbRegistro, dy, 0, 136, 136, 18, v.NomeBanco);
    band.Add(texto("lblFichaCaixa", 225, 10, 481, 20, 12, taRightJustify, false, "Ficha de Registro"));
    grade(band, pbRegistro, dy, v, 0);
    linhaDeCorte(band, 333);
}

// The last part, so it has no cut line. The bar code starts at 316, below the frame's foot at 309;
// its 49 units are 49 / 96 * 25.4 = 12.96 mm, in keeping with the prescribed 13 mm. The width of
// 415 is replaced once the bars are drawn.
void fichaCompensacao(TFormularioBoleto& f, const TVariante& v) {
    TFixedBand& band = f.Parte(pbCompensacao);
    cabecalho(band, f, pbCompensacao, 0, 0, 136, 136, 18, v.NomeBanco);
    band.Add(texto("txtLinhaDigitavel3", 225, 12, 481, 20, 12, taCenter));
    grade(band, pbCompensacao, 0, v, 0);
    band.Add(figura("imgCodigoBarras3", 0, 316, 415, 49));
}

} // namespace

// The receipt's names have no suffix, so its boxes answer to the bare base name. The final return
// covers values outside the enum.
const char* SufixoParte(TParteBoleto Parte) {
    switch (Parte) {
    case pbEntrega:
        return "Entrega";
    case pbRecibo:
        return "";
    case pbRegistro:
        return "2";
    case pbCompensacao:
        return "3";
    }
    return "";
}

// Bands are created before any builder runs, because the builders reach them through Parte, and in
// the order of TParteBoleto, because Parte uses the enum value as the index. A band inserted
// between them would shift the parts behind it.
TFormularioBoleto::TFormularioBoleto(TFormaBoleto Forma) : forma_(Forma) {
    // The receipts fill the page from its top margin; the compensation form, the summary band, sits at
    // its foot, where the picture of the compensation form is cut.
    Bands.push_back(banda("QRBandComprovanteEntrega", kMargem, 187));
    // Each top is the former band's top plus its height: 19 + 187 = 206, 206 + 367 = 573 and 573 +
    // 339 = 912. A change of height has to be carried into the tops that follow.
    Bands.push_back(banda("QRSubDetail1", 206, 367));
    Bands.push_back(banda("QRFichaRegistro", 573, 339));
    Bands.push_back(banda("bandDetalhe", 912, 378));
    Parte(pbCompensacao).AlignToBottom = true;
    BottomMargin = kMargem;
    const TVariante v = variante(Forma);
    comprovanteEntrega(*this, v);
    reciboPagador(*this, v);
    fichaRegistro(*this, v);
    fichaCompensacao(*this, v);
    // These names end in 1, 2 and 3 for receipt, registration and compensation, not in the part's
    // suffix. Caixa with the base txtChaveASBACE would therefore miss the receipt's box; the
    // filling builds the number itself. The delivery receipt has no such box.
    if (Forma == TFormaBoleto::Boleto021) {
        const double tops[] = {240, 236, 239};
        const TParteBoleto partes[] = {pbRecibo, pbRegistro, pbCompensacao};
        for (int i = 0; i < 3; ++i)
            Parte(partes[i]).Add(texto("txtChaveASBACE" + std::to_string(i + 1), 5, tops[i], 504, 10, 6,
                                       taLeftJustify, true, "CHAVE ASBACE"));
    }
}

std::string TFormularioBoleto::ClassName() const {
    switch (forma_) {
    case TFormaBoleto::Boleto:
        return "TBoleto";
    case TFormaBoleto::Boleto104:
        return "TBoleto104";
    case TFormaBoleto::Boleto021:
        return "TBoleto021";
    case TFormaBoleto::BoletoSemRegistro:
        return "TBoletoSemRegistro";
    }
    return {};
}

// The enum value is the index into Bands and is not checked; it holds as long as the four bands
// keep the constructor's order.
report::TFixedBand& TFormularioBoleto::Parte(TParteBoleto Parte) {
    return Bands[static_cast<size_t>(Parte)];
}

const report::TFixedBand& TFormularioBoleto::Parte(TParteBoleto Parte) const {
    return Bands[static_cast<size_t>(Parte)];
}

// For pbEntrega and txtValorDocumento this asks the band for txtValorDocumentoEntrega. It suits
// boxes the form is known to have; AchaCaixa is the one for boxes that vary by form.
report::TFixedBox& TFormularioBoleto::Caixa(TParteBoleto P, const std::string& Base) {
    return Parte(P).Box(Base + SufixoParte(P));
}

const report::TFixedBox& TFormularioBoleto::Caixa(TParteBoleto P, const std::string& Base) const {
    return Parte(P).Box(Base + SufixoParte(P));
}

report::TFixedBox* TFormularioBoleto::AchaCaixa(TParteBoleto P, const std::string& Base) {
    return Parte(P).FindBox(Base + SufixoParte(P));
}

const std::vector<TLogotipoForm>& TFormularioBoleto::Logotipos() const {
    switch (forma_) {
    case TFormaBoleto::Boleto104:
        return kLogos104;
    case TFormaBoleto::Boleto021:
        return kLogos021;
    case TFormaBoleto::BoletoSemRegistro:
        return kLogosSemRegistro;
    case TFormaBoleto::Boleto:
        break;
    }
    return kLogosBoleto;
}

// Used both when the header is built and when a logo is shown, so both agree on the name. Base
// imgNomeBanco becomes imgNomeBancoEntrega, imgNomeBanco, imgNomeBanco2 and imgNomeBanco03 from
// the first part to the last; other bases take a plain 3 in the compensation form.
std::string TFormularioBoleto::NomeLogotipo(TParteBoleto P, const TLogotipoForm& Logo) const {
    const std::string base = Logo.Base;
    if (base == "imgNomeBanco" && P == pbCompensacao)
        return "imgNomeBanco03";
    // The suffix goes into the middle here: what follows the 12 characters of imgNomeBanco is put
    // behind Entrega. A base shorter than that would make substr throw.
    if (P == pbEntrega)
        return "imgNomeBancoEntrega" + base.substr(std::string("imgNomeBanco").size());
    return base + SufixoParte(P);
}

// Registration counts for bank 399 alone: with CobrancaRegistrada other than 0 it falls through to
// the general form. Titulo needs its beneficiary, account and bank set, as the pointers are
// followed unchecked.
TFormaBoleto EscolherFormulario(const TgbTitulo& Titulo) {
    const std::string banco = Formatar(Titulo.Cedente->ContaBancaria->Banco->Codigo(), 3, false, '0');
    if (banco == "399" && Titulo.CobrancaRegistrada == 0)
        return TFormaBoleto::BoletoSemRegistro;
    if (banco == "104")
        return TFormaBoleto::Boleto104;
    if (banco == "021")
        return TFormaBoleto::Boleto021;
    return TFormaBoleto::Boleto;
}
