/*
 * Lays out four printed forms in code: freight letters, fuelling orders, delivery receipts and
 * receipt slips. Each prepare function builds bands of text, memo, line and picture boxes at fixed
 * coordinates, pushes them into a TFixedReport and ends with Prepare. Letters and orders walk an
 * open dataset from its first row; receipts and slips take records already filled, whose amounts
 * are only formatted here. The small public functions hold the rules for numbering, paging,
 * rounding and wording. No state is kept between calls.
 */
#include "edoc/cte/U_ImpressosCTe.h"

#include <algorithm>

#include "platform/report/FixedReport.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/SysUtils.h"

namespace TIC = TextosImpressosCTe;

namespace {

using report::TBoxKind;
using report::TFixedBand;
using report::TFixedBox;

constexpr double kLarguraCTe = 714;  // the copies' width inside the margins
// With the first copy at 20, three copies end at 20 + 3 * 350 = 1070.
constexpr double kAlturaCopia = 350; // three copies to an A4 page
constexpr double kAlturaOrdem = 500; // two fuelling orders to a page

// Adds a one-line text box and returns a reference to the box in the band, so a caller can still
// adjust it. The height follows the font: size 8 gives 12.8.
TFixedBox& TextoCTe(TFixedBand& band, const std::string& nome, double left, double top, double width,
                    const std::string& texto, double size = 8, bool bold = false,
                    report::TAlignment alinhamento = report::taLeftJustify) {
    TFixedBox b;
    b.Name = nome;
    b.Kind = TBoxKind::Text;
    b.Left = left;
    b.Top = top;
    b.Width = width;
    b.Height = size * 1.6;
    b.Text = texto;
    b.Font.Size = size;
    b.Font.Bold = bold;
    b.Alignment = alinhamento;
    return band.Add(b);
}

// Adds a centred box of several lines. The height has room for one line more than given: three
// lines at size 7 give 7 * 1.6 * 4 = 44.8. As with TextoCTe, the returned reference allows later
// changes, such as another alignment.
TFixedBox& MemoCTe(TFixedBand& band, const std::string& nome, double left, double top, double width,
                   const std::vector<std::string>& linhas, double size = 7, bool bold = false) {
    TFixedBox b;
    b.Name = nome;
    b.Kind = TBoxKind::Memo;
    b.Left = left;
    b.Top = top;
    b.Width = width;
    b.Height = size * 1.6 * static_cast<double>(linhas.size() + 1);
    b.Lines = linhas;
    b.Font.Size = size;
    b.Font.Bold = bold;
    b.Alignment = report::taCenter;
    return band.Add(b);
}

// The company logo at the band's top left.
void LogoCTe(TFixedBand& band, const std::string& nome, const std::string& logo) {
    TFixedBox b;
    b.Name = nome;
    b.Kind = TBoxKind::Picture;
    b.Left = 8;
    b.Top = 4;
    b.Width = 60;
    b.Height = 44;
    b.ImageData = logo;
    band.Add(b);
}

// Formats a money field with thousands separators and two decimals. FieldByName needs the column
// to exist in the query, so each field used here is part of the dataset's contract.
std::string ValorCampoCTe(db::TDataSet& q, const char* campo) {
    return rtl::FormatFloat("#,##0.00", q.FieldByName(campo)->AsFloat());
}

std::string TextoCampoCTe(db::TDataSet& q, const char* campo) {
    return q.FieldByName(campo)->AsString();
}

// A null date prints as nothing; without the test it would be formatted as if it held a real day.
std::string DataCampoCTe(db::TDataSet& q, const char* campo) {
    const db::TField* f = q.FieldByName(campo);
    return f->IsNull() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
}

// One copy of a letter.
TFixedBand CopiaCarta(db::TDataSet& q, int copia, const TextosCartaFrete& textos,
                      const DadosCartaFrete& dados, bool semValor) {
    // Has labels for the first two copies only. Indexing it with copia 2 would read past the end,
    // which is why the third copy takes its label from textos.rodoviario instead.
    static const char* const kVias[] = {"ADIANTAMENTO DE FRETE", "MOTORISTA"};
    const std::string n = std::to_string(copia + 1);
    TFixedBand band;
    band.Name = "CartaFrete" + n;
    band.Left = 40;
    band.Width = kLarguraCTe;
    band.Height = kAlturaCopia;
    // The frame stops 10 units short of the band, which leaves a gap between one copy and the
    // next.
    band.AddFrame(0, 0, kLarguraCTe, kAlturaCopia - 10);
    // A registration made only of blanks counts as none. textosCartaFrete makes the same trimmed
    // test, so header and texts agree on whether there is a CIOT.
    const bool ciot = !rtl::Trim(TextoCampoCTe(q, "REGISTRO_CIOT")).empty();
    // A carrier that prints on its own paper drops the header; with a CIOT the header identifies the
    // contract and stays.
    const bool cabecalho = !dados.semCabecalho || ciot;
    if (cabecalho) {
        // The issuer's texts stand beside the logo when there is one.
        const double x = dados.logo.empty() ? 8 : 76;
        if (!dados.logo.empty())
            LogoCTe(band, copia == 0 ? "ppLogoEmpresa" : "ppLogoEmpresa" + std::to_string(copia), dados.logo);
        // The issuer's lines end at 428 in both layouts: with a logo they start at 76 and are 352
        // wide, without one they start at 8 and are 420 wide. This keeps them clear of the
        // right-hand labels at 440.
        TextoCTe(band, "ppEmitente" + n, x, 6, 428 - x, TextoCampoCTe(q, "EMITENTE_NOME"), 9, true);
        TextoCTe(band, "ppEmitenteDados" + n, x, 22, 428 - x,
                 "CNPJ " + TextoCampoCTe(q, "EMITENTE_CNPJ") + "  Inscr. Estadual " +
                     TextoCampoCTe(q, "EMITENTE_IE"));
        TextoCTe(band, "ppEmitenteEndereco" + n, x, 36, 428 - x,
                 "Endereço " + TextoCampoCTe(q, "EMITENTE_ENDERECO") + "  CEP " +
                     TextoCampoCTe(q, "EMITENTE_CEP"));
        // The third copy's label names the contract's kind, and only a letter with a CIOT has one.
        if (copia < 2)
            TextoCTe(band, "ppVia" + n, 440, 36, 266, kVias[copia], 8, true, report::taRightJustify);
        else if (!textos.rodoviario.empty())
            TextoCTe(band, "ppLabel278", 440, 36, 266, textos.rodoviario, 8, true, report::taRightJustify);
    }
    // Tested apart from cabecalho on purpose of layout: with semCabecalho and a CIOT the issuer's
    // header prints, but the contract title does not.
    if (!dados.semCabecalho)
        TextoCTe(band, "pplblcontrato" + n, 440, 6, 266, textos.contrato, 11, true, report::taRightJustify);
    band.AddLine(0, 52, kLarguraCTe, 52);
    // Shows series and number joined and padded to 13 digits, while the CT-e text beside it keeps
    // the two as stored, with a slash between them.
    TextoCTe(band, "ppNumero" + n, 8, 58, 240,
             "Nº " + numeroCartaFrete(TextoCampoCTe(q, "SERIE"), TextoCampoCTe(q, "NUMERO_DOCUMENTO")), 10,
             true);
    TextoCTe(band, "ppCTe" + n, 260, 58, 220,
             "CT-e " + TextoCampoCTe(q, "SERIE") + "/" + TextoCampoCTe(q, "NUMERO_DOCUMENTO") + "  Emissão " +
                 DataCampoCTe(q, "DATA_EMISSAO"));
    if (ciot)
        TextoCTe(band, "ppCIOT" + n, 490, 58, 216, "CIOT " + TextoCampoCTe(q, "REGISTRO_CIOT"), 8, true,
                 report::taRightJustify);
    TextoCTe(band, "ppContratado" + n, 8, 78, 460,
             "Contratado: " + TextoCampoCTe(q, "SUBCONTRATADO_NOME") + "  " +
                 TextoCampoCTe(q, "SUBCONTRATADO_CPF_CNPJ"));
    TextoCTe(band, "ppTomador" + n, 8, 92, 460,
             "Tomador: " + TextoCampoCTe(q, "TOMADOR_NOME") + "  " + TextoCampoCTe(q, "TOMADOR_CPF_CNPJ"));
    // Empty plate fields are skipped and the comma is placed only between plates: "AAA" in the
    // first field and "BBB" in the third give "AAA, BBB".
    std::string placas;
    for (const char* campo : {"PLACA", "PLACA2", "PLACA3", "PLACA4"})
        if (!TextoCampoCTe(q, campo).empty())
            placas += (placas.empty() ? "" : ", ") + TextoCampoCTe(q, campo);
    TextoCTe(band, "ppPlacas" + n, 8, 106, 460, "Veículos: " + placas);
    TextoCTe(band, "ppCarga" + n, 8, 120, 460, "Carga: " + dados.carga + "  Notas: " + dados.notas);
    // Works on a copy, because dados is shared by the three copies of the letter and the heading
    // must not be inserted into it again each time.
    std::vector<std::string> motoristas = dados.motoristas;
    motoristas.insert(motoristas.begin(), "Motorista(s):");
    // MemoCTe centres its text, so the alignment is changed through the returned reference.
    MemoCTe(band, "ppMotoristas" + n, 8, 134, 460, motoristas, 7).Alignment = report::taLeftJustify;
    // Pairs a printed label with its dataset column. The column name also forms the box names, so
    // copy 2 has ppRotuloVALOR_INSS2 and ppVALOR_INSS2; adding a pair adds a row without other
    // changes to the loop.
    const std::pair<const char*, const char*> valores[] = {{"Valor Ajustado", "VALOR_AJUSTADO"},
                                                           {"Total Subcontratação", "TOTAL_SUBCONTRATACAO"},
                                                           {"Adiantamento", "VALOR_ADIANTAMENTO"},
                                                           {"Pedágio", "VALOR_PEDAGIO"},
                                                           {"Seguro", "VALOR_SEGURO"},
                                                           {"INSS", "VALOR_INSS"},
                                                           {"SEST/SENAT", "VALOR_SEST_SENAT"},
                                                           {"IRRF", "VALOR_IRRF"},
                                                           {"Outros Descontos", "OUTROS_DESCONTOS"},
                                                           {"Saldo a Receber", "SALDO_RECEBER"}};
    double y = 78;
    // Ten rows of 14 units starting at 78 leave y at 218, where the delivered quantity and
    // tolerance go. Another row moves that line down, and the employee's name stays fixed at 300.
    for (const auto& [rotulo, campo] : valores) {
        TextoCTe(band, std::string("ppRotulo") + campo + n, 480, y, 120, rotulo);
        TextoCTe(band, std::string("pp") + campo + n, 600, y, 106, ValorCampoCTe(q, campo), 8,
                 std::string(campo) == "SALDO_RECEBER", report::taRightJustify);
        y += 14;
    }
    TextoCTe(band, "ppTolerancia" + n, 480, y, 226,
             "Entregue " + rtl::FormatFloat("#,##0.000", q.FieldByName("QUANTIDADE_ENTREGUE")->AsFloat()) +
                 "  Tolerância " +
                 rtl::FormatFloat("0.00", q.FieldByName("PERCENTUAL_TOLERANCIA")->AsFloat()) + "% " +
                 TextoCampoCTe(q, "TIPO_TOLERANCIA"));
    // One memo for each copy, in copy order. The array has three entries, so copia must stay
    // within 0 to 2.
    const std::vector<std::string>* memos[] = {&textos.memo1, &textos.memo2, &textos.memo3};
    MemoCTe(band, "ppMemo" + n, 8, 240, 460, *memos[copia], 7, true);
    TextoCTe(band, "ppFuncionario" + n, 480, 300, 226, "Emitido por: " + TextoCampoCTe(q, "FUNCINARIO"), 7);
    if (semValor) {
        // The mark is the last box added to the copy, across its middle. At size 60 the computed
        // height would be 96; it is set to 90 afterwards.
        TFixedBox& marca =
            TextoCTe(band, "pplblSemValor" + n, 120, 130, 480, TIC::kSemValor, 60, true, report::taCenter);
        marca.Height = 90;
    }
    return band;
}

} // namespace

// Builds the letter's number from the digits of series and number, dropping other characters.
// Series "001" and number "12345" join as "00112345", lose the leading zeros and become
// "0000000112345". Zeros inside stay: "1" and "000123" give "0000001000123". No digits, or only
// zeros, give 13 zeros, and a result longer than 13 digits is returned uncut.
std::string numeroCartaFrete(const std::string& serie, const std::string& numero) {
    std::string digitos;
    for (char c : rtl::Trim(serie) + rtl::Trim(numero))
        if (c >= '0' && c <= '9')
            digitos += c;
    // Read as a number: leading zeros of the series go, then 13 digits with zeros in front.
    const size_t primeiro = digitos.find_first_not_of('0');
    digitos = primeiro == std::string::npos ? "0" : digitos.substr(primeiro);
    return digitos.size() >= 13 ? digitos : std::string(13 - digitos.size(), '0') + digitos;
}

// Chooses the wording of the three copies. With a CIOT they all carry the same notice with the
// registration number, and the title and kind are those of a transport contract. Without one each
// copy has its own notice, and rodoviario stays empty, which makes CopiaCarta leave out the third
// copy's label.
TextosCartaFrete textosCartaFrete(const std::string& ciot) {
    TextosCartaFrete t;
    if (!rtl::Trim(ciot).empty()) {
        const std::vector<std::string> aviso = {TIC::kAtencao, TIC::kNaoNegociavel,
                                                TIC::kRegistroCIOT + ciot};
        t.memo1 = t.memo2 = t.memo3 = aviso;
        t.contrato = "CONTRATO DE TRANSPORTES";
        t.rodoviario = "RODOVIÁRIO DE BENS";
        return t;
    }
    t.memo3 = {TIC::kAtencao, "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS", "EM ATÉ 10 DIAS DA EMISSÃO"};
    t.memo1 = {TIC::kAtencao, "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,",
               "PLACA E DADOS DO MOTORISTA"};
    t.memo2 = {TIC::kAtencao, "NÃO VALE PARA RECEBIMENTO DE FRETE"};
    t.contrato = "CARTA FRETE";
    return t;
}

// Prints three copies of each letter in the dataset. The dataset is rewound first and is left at
// its end, so a caller that needs its position must restore it.
report::TPreparedReport prepararCartasFrete(db::TDataSet& cartas, bool semValor,
                                            const std::function<DadosCartaFrete(db::TDataSet&)>& dados) {
    report::TFixedReport r;
    r.Title = "Carta Frete";
    for (cartas.First(); !cartas.Eof(); cartas.Next()) {
        const TextosCartaFrete textos = textosCartaFrete(cartas.FieldByName("REGISTRO_CIOT")->AsString());
        // Called once per letter with the cursor on its row, and the result serves all three
        // copies. A callback that moved this dataset's cursor would change which letter is
        // printed.
        const DadosCartaFrete d = dados(cartas);
        for (int copia = 0; copia < 3; ++copia) {
            TFixedBand band = CopiaCarta(cartas, copia, textos, d, semValor);
            // The copies start at 20, 370 and 720; the next letter begins at 20 again.
            band.Top = 20 + copia * kAlturaCopia;
            r.Bands.push_back(std::move(band));
        }
    }
    return r.Prepare();
}

// Makes one band per order, in dataset order. Like the letters, it rewinds the dataset and leaves
// it at the end; an empty dataset gives a report without bands.
report::TPreparedReport prepararOrdensAbastecimento(db::TDataSet& ordens, const std::string& logo) {
    report::TFixedReport r;
    r.Title = "Ordem de Abastecimento";
    int linha = 0;
    for (ordens.First(); !ordens.Eof(); ordens.Next()) {
        ++linha;
        TFixedBand band;
        band.Name = "Ordem" + std::to_string(linha);
        band.Left = 40;
        band.Top = 20;
        band.Width = kLarguraCTe;
        band.Height = kAlturaOrdem;
        // The title moves right to 76 to clear the logo, which takes up 8 to 68; without a logo it
        // starts at the margin.
        const double x = logo.empty() ? 8 : 76;
        if (!logo.empty())
            LogoCTe(band, "ppImage1", logo);
        TextoCTe(band, "ppTitulo", x, 8, 500,
                 "ORDEM DE ABASTECIMENTO Nº " + TextoCampoCTe(ordens, "CODIGO_ORDEM_ABASTECIMENTO"), 12,
                 true);
        TextoCTe(band, "ppViagem", 8, 34, 700,
                 "Viagem: " + TextoCampoCTe(ordens, "VIAGEM") + "  Data: " + DataCampoCTe(ordens, "DATA"));
        TextoCTe(band, "ppPosto", 8, 52, 700, "Posto: " + TextoCampoCTe(ordens, "POSTO"));
        TextoCTe(band, "ppCombustivel", 8, 70, 700,
                 "Combustível: " + TextoCampoCTe(ordens, "COMBUSTIVEL") + "  Quantidade: " +
                     rtl::FormatFloat("#,##0.000", ordens.FieldByName("QUANTIDADE")->AsFloat()) + " L");
        TextoCTe(band, "ppPlaca", 8, 88, 700, "Placa: " + TextoCampoCTe(ordens, "PLACA"));
        TextoCTe(band, "ppMotorista", 8, 106, 700, "Motorista: " + TextoCampoCTe(ordens, "MOTORISTA"));
        TextoCTe(band, "ppGestor", 8, 124, 700, "Gestor: " + TextoCampoCTe(ordens, "GESTOR"));
        band.AddLine(8, 200, 300, 200);
        TextoCTe(band, "ppAssinatura", 8, 204, 300, "Assinatura do Gestor", 7);
        // The first of each pair of orders carries the line that parts it from the second.
        if (linha % 2 == 1)
            band.AddLine(0, kAlturaOrdem - 6, kLarguraCTe, kAlturaOrdem - 6);
        r.Bands.push_back(std::move(band));
    }
    return r.Prepare();
}

// Cuts the items into pages with 1-based, inclusive ranges. For 25 items and 10 lines it gives
// three pages: 1 to 10, 11 to 20 and 21 to 30. The last range may pass the number of items, so
// whoever uses it must clip it. Zero or negative arguments give no pages, which also keeps the
// division below from dividing by zero.
std::vector<PaginaComprovante> paginasComprovante(int itens, int linhas) {
    std::vector<PaginaComprovante> paginas;
    if (itens <= 0 || linhas <= 0)
        return paginas;
    // The last page is counted with the page's own number of lines, the one the pages are cut by.
    const int ultima = (itens + linhas - 1) / linhas;
    for (int quebra = 1; quebra <= ultima; ++quebra)
        paginas.push_back({quebra, ultima, quebra * linhas - (linhas - 1), quebra * linhas});
    return paginas;
}

// Prices an item by weight when the unit is KG, in any case and with blanks around it, and by
// volumes for every other unit. The tax is added once per item, not per unit, before rounding to
// cents. With weight 12.5, 2 volumes, price 3.00 and tax 1.25, " kg" gives 38.75 and "CX" gives
// 7.25.
double valorItemComprovante(const std::string& unidade, double peso, double volumes, double valor_unitario,
                            double icms_st) {
    const double base = rtl::UpperCase(rtl::Trim(unidade)) == "KG" ? peso : volumes;
    // The -2 is a power of ten, so the result is rounded to hundredths.
    return rtl::SimpleRoundTo(base * valor_unitario + icms_st, -2);
}

std::string textoReciboComprovante(const std::string& cliente, const std::string& cnpj, double total) {
    return "Recebemos de " + cliente + " (" + cnpj + ") a importância de " + "R$ " +
           rtl::FormatFloat("#,##0.00", total);
}

// Always priced by weight and without tax, unlike valorItemComprovante: 10.5 at 7.30 gives 76.65.
double valorRastreabilidade(double peso, double valor_unitario) {
    return rtl::SimpleRoundTo(peso * valor_unitario, -2);
}

// The receipt part needs parametro to be exactly 1, and the traceability option turns it off
// whatever the parameter says.
bool reciboNoComprovante(bool comRastreabilidade, int parametro) {
    return !comRastreabilidade && parametro == 1;
}

namespace {

// The summary page of the receipts: the slaughter behind what the orders shipped.
TFixedBand paginaRastreabilidade(const std::vector<LinhaRastreabilidade>& linhas, const std::string& logo) {
    constexpr double kAlturaLinha = 14;
    TFixedBand band;
    band.Name = "Rastreabilidade";
    band.Left = 40;
    band.Top = 20;
    band.Width = kLarguraCTe;
    band.Height = 1080;
    // The title stands beside the company logo when there is one.
    const double x = logo.empty() ? 0 : 76;
    if (!logo.empty())
        LogoCTe(band, "ppImage1SbrCompRast", logo);
    TextoCTe(band, "ppTituloRastreabilidade", x, 0, 714 - x, "RASTREABILIDADE DO ABATE", 12, true);
    const char* const colunas[] = {"Espécie", "Seq. Abate", "Data Abate", "Qtde.",
                                   "Produto", "Peso",       "Unitário",   "Total"};
    // Left edges and widths belong together by index: each column ends 2 units before the next one
    // starts, and the last ends at 640 + 74 = 714, the band's width. Change one array only
    // together with the other.
    const double esquerda[] = {0, 90, 160, 230, 280, 480, 560, 640};
    const double largura[] = {88, 68, 68, 48, 198, 78, 78, 74};
    // Column 3 and columns 5 to 7, counted from 0, hold numbers and are right-aligned. The row
    // loop below repeats the same condition so that headings and values line up.
    for (int c = 0; c < 8; ++c)
        TextoCTe(band, std::string("ppColunaRastro") + std::to_string(c + 1), esquerda[c], 30, largura[c],
                 colunas[c], 8, true, c == 3 || c >= 5 ? report::taRightJustify : report::taLeftJustify);
    double top = 48;
    int n = 0;
    for (const LinhaRastreabilidade& l : linhas) {
        const std::string i = std::to_string(++n);
        // The order of these texts must match the order of colunas, since the same index picks
        // text, position and alignment.
        const std::string textos[] = {l.especie,
                                      l.sequencia_abate,
                                      l.data_abate,
                                      rtl::FormatFloat("#,##0", l.quantidade),
                                      l.produto,
                                      rtl::FormatFloat("#,##0.000", l.peso),
                                      rtl::FormatFloat("#,##0.00", l.valor_unitario),
                                      rtl::FormatFloat("#,##0.00", l.valor_total)};
        // Box names join column and row, so the weight of the second row is ppRastro6_2 and names
        // stay distinct within the band.
        for (int c = 0; c < 8; ++c)
            TextoCTe(band, "ppRastro" + std::to_string(c + 1) + "_" + i, esquerda[c], top, largura[c],
                     textos[c], 8, false, c == 3 || c >= 5 ? report::taRightJustify : report::taLeftJustify);
        top += kAlturaLinha;
    }
    return band;
}

} // namespace

// Lays out each note page by page as cut by paginasComprovante, one band a page. A note without
// items has no pages and so prints nothing, not even its totals or receipt. The same happens to
// every note when linhas is zero or less. The caller decides through recibo whether the receipt
// part is drawn; this function does not consult reciboNoComprovante.
report::TPreparedReport prepararComprovantes(const std::vector<DadosComprovante>& notas, int linhas,
                                             bool recibo, const std::string& via,
                                             const std::vector<LinhaRastreabilidade>& rastreabilidade,
                                             const std::string& logo) {
    constexpr double kAlturaLinha = 14; // 3.704 mm an item line
    // Item lines start below the column headings, which stand at 96.
    constexpr double kTopoItens = 120;
    report::TFixedReport r;
    r.Title = "Comprovante de Entrega";
    for (const DadosComprovante& n : notas) {
        for (const PaginaComprovante& p : paginasComprovante(static_cast<int>(n.itens.size()), linhas)) {
            TFixedBand band;
            // Numbered within the note, so two notes both have a band named Pagina1.
            band.Name = "Pagina" + std::to_string(p.quebra);
            band.Left = 40;
            band.Top = 20;
            band.Width = kLarguraCTe;
            band.Height = 1080;
            TextoCTe(band, "ppEmpresa", 0, 0, 500, n.empresa, 10, true);
            TextoCTe(band, "ppLabel387", 560, 0, 154, via, 9, true, report::taRightJustify);
            TextoCTe(band, "ppTitulo", 0, 22, 500, "COMPROVANTE DE ENTREGA", 12, true);
            TextoCTe(band, "ppPagina", 560, 22, 154,
                     "Pag. " + std::to_string(p.quebra) + "/" + std::to_string(p.quebra_final), 8, false,
                     report::taRightJustify);
            TextoCTe(band, "ppNota", 0, 48, 360,
                     "NF-e " + n.numero + "  Série " + n.serie + "  Emissão " + n.emissao);
            TextoCTe(band, "ppPedido", 400, 48, 314, "Pedido " + n.pedido);
            TextoCTe(band, "ppCliente", 0, 66, 714,
                     "Cliente: " + n.cliente + "  CNPJ/CPF: " + n.cnpj_cliente);
            const char* const colunas[] = {"Código", "Descrição", "Un.", "Quantidade", "Unitário", "Total"};
            // As in the traceability page, positions and widths go together by index and the last
            // column ends at 714. The item boxes below repeat these numbers as literals, so a
            // changed column must be changed in both places.
            const double esquerda[] = {0, 80, 380, 430, 530, 630};
            const double largura[] = {78, 298, 48, 98, 98, 84};
            for (int c = 0; c < 6; ++c)
                TextoCTe(band, std::string("ppColuna") + std::to_string(c + 1), esquerda[c], 96, largura[c],
                         colunas[c], 8, true, c >= 3 ? report::taRightJustify : report::taLeftJustify);
            // The upper limit is the smaller of the range's end and the item count. For the third
            // page of 25 items in tens, the range ends at 30 but the loop stops at 25.
            for (int i = p.inicio_selecao; i <= std::min(p.fim_selecao, static_cast<int>(n.itens.size()));
                 ++i) {
                // Item numbers start at 1 while the vector starts at 0.
                const DadosComprovante::Item& it = n.itens[static_cast<size_t>(i - 1)];
                // The position restarts on each page: with 10 lines a page, item 11 is first on
                // page 2 and stands at 120 again.
                const double top = kTopoItens + (i - p.inicio_selecao) * kAlturaLinha;
                const std::string linha = std::to_string(i);
                TextoCTe(band, "ppItemCodigo" + linha, 0, top, 78, it.codigo);
                TextoCTe(band, "ppItemDescricao" + linha, 80, top, 298, it.descricao);
                TextoCTe(band, "ppItemUnidade" + linha, 380, top, 48, it.unidade);
                TextoCTe(band, "ppItemQuantidade" + linha, 430, top, 98,
                         rtl::FormatFloat("#,##0.000", it.quantidade), 8, false, report::taRightJustify);
                TextoCTe(band, "ppItemUnitario" + linha, 530, top, 98,
                         rtl::FormatFloat("#,##0.00", it.valor_unitario), 8, false, report::taRightJustify);
                TextoCTe(band, "ppItemTotal" + linha, 630, top, 84,
                         rtl::FormatFloat("#,##0.00", it.valor_total), 8, false, report::taRightJustify);
            }
            // The footer stands below the room of a full page of lines, whatever this page holds.
            const double pe = kTopoItens + linhas * kAlturaLinha + 10;
            // Totals cover the whole note, so they appear on its last page only; earlier pages
            // show "..." to tell the reader that it continues.
            if (p.quebra == p.quebra_final) {
                TextoCTe(band, "ppLabelItens", 0, pe, 200, "Itens: " + std::to_string(n.itens.size()), 8,
                         true);
                TextoCTe(band, "ppTotalPeso", 200, pe, 170, "Peso: " + rtl::FormatFloat("#,##0.000", n.peso));
                TextoCTe(band, "ppTotalVolumes", 380, pe, 150,
                         "Volumes: " + rtl::FormatFloat("#,##0", n.volumes));
                TextoCTe(band, "ppTotalGeral", 530, pe, 184,
                         "Total: " + rtl::FormatFloat("#,##0.00", n.total), 8, true, report::taRightJustify);
            } else {
                TextoCTe(band, "ppLabel366", 0, pe, 714, "...", 8, true);
            }
            // Stands outside the last-page test, so with recibo set each page of the note carries
            // the receipt with the full total.
            if (recibo) {
                const double topo = pe + 30;
                band.AddLine(0, topo, kLarguraCTe, topo);
                TextoCTe(band, "ppRecibo", 0, topo + 6, 714,
                         textoReciboComprovante(n.cliente, n.cnpj_cliente, n.total));
                double t = topo + 26;
                // Each title moves t down one line, and the signature line follows 40 units below
                // the last of them. With no titles it sits at topo + 66.
                for (const DadosComprovante::Titulo& titulo : n.titulos) {
                    TextoCTe(band, "ppTitulo" + titulo.numero, 0, t, 714,
                             "Título " + titulo.numero + "  Vencimento " + titulo.vencimento + "  Valor " +
                                 rtl::FormatFloat("#,##0.00", titulo.valor));
                    t += kAlturaLinha;
                }
                band.AddLine(0, t + 40, 300, t + 40);
                TextoCTe(band, "ppAssinatura", 0, t + 44, 300, "Assinatura do Recebedor", 7);
            }
            r.Bands.push_back(std::move(band));
        }
    }
    // Added once, after the pages of all the notes, and left out when there are no rows.
    if (!rastreabilidade.empty())
        r.Bands.push_back(paginaRastreabilidade(rastreabilidade, logo));
    return r.Prepare();
}

// Makes one framed slip per record, in the order given, 110 units high with the last 8 left as a
// gap between frames. Only the band name carries the running number; the box names inside are the
// same on each slip. The values are printed as received, and only the total is formatted here.
report::TPreparedReport prepararCanhotos(const std::vector<DadosCanhoto>& canhotos) {
    constexpr double kAlturaCanhoto = 110;
    report::TFixedReport r;
    r.Title = "Relação de Canhotos";
    int n = 0;
    for (const DadosCanhoto& c : canhotos) {
        const std::string i = std::to_string(++n);
        TFixedBand band;
        band.Name = "Canhoto" + i;
        band.Left = 40;
        band.Top = 20;
        band.Width = kLarguraCTe;
        band.Height = kAlturaCanhoto;
        band.AddFrame(0, 0, kLarguraCTe, kAlturaCanhoto - 8);
        TextoCTe(band, "ppEmpresa", 6, 4, 400, c.empresa, 8, true);
        TextoCTe(band, "ppSerie", 460, 4, 120, "SÉRIE : " + c.serie, 8, true);
        TextoCTe(band, "ppNumero", 590, 4, 118, "No. " + c.numero, 8, true);
        TextoCTe(band, "ppCliente", 6, 22, 450, c.cliente + "  " + c.cnpj);
        TextoCTe(band, "ppEmissao", 460, 22, 248,
                 "Emissão " + c.emissao + "  Total " + rtl::FormatFloat("#,##0.00", c.total));
        TextoCTe(band, "ppRomaneio", 6, 40, 700,
                 "Romaneio " + c.romaneio + "  Placa " + c.placa + "  Pedido " + c.pedido + "  Agente " +
                     c.agente + "  Cobrança " + c.especie_cobranca + "  Situação " + c.situacao);
        TextoCTe(band, "ppChave", 6, 58, 700, c.chave);
        // The signature line lies just above the caption at 94, with the space under the access
        // key left free for writing.
        band.AddLine(6, 92, 300, 92);
        TextoCTe(band, "ppRecebedor", 6, 94, 300, "Data, identificação e assinatura do recebedor", 6);
        TextoCTe(band, "ppUsuario", 460, 94, 248, "Usuário " + c.usuario, 6);
        r.Bands.push_back(std::move(band));
    }
    return r.Prepare();
}
