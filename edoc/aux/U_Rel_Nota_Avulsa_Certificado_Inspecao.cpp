/*
 * Prints the inspection certificate or transit guide of an outgoing note as positioned text on a
 * preprinted form. DefineNota sets the note and company, FormShow loads the company's defaults,
 * and Imprime checks the input, opens the products and runs the routine named in the settings.
 * Each routine sets the first line and left column, then ImprimeCorpo prints the products and
 * calls that form's totals method. Running totals, positions and consignee texts live in the
 * form's members, so Imprime clears them before each print. The finished pages go to a preview or
 * to the configured port or file.
 */
#include "edoc/aux/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <algorithm>
#include <iterator>

#include "edoc/aux/CertificadoInspecaoRegras.h"
#include "edoc/aux/CertificadoInspecaoSQL.h"
#include "frame/U_DURNA.h"
#include "platform/print/Printing.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using print::TTextFont;

namespace {

constexpr TTextFont k17 = TTextFont::Comp17;

// The body every routine of this build prints: one line per product from `LinIni`, as many as fit above
// the totals (`ultima`), a new page when they do not, then the routine's totals block on the last page.
void ImprimeCorpo(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d, int ultima,
                  void (TF_Rel_Nota_Avulsa_Certificado_Inspecao::*totais)()) {
    db::TQuery& q = *d.Q_Relatorio;
    print::TTextPrinter& p = d.Printer();
    // The first row gives the client name and city that VerificaDiversos compares against, so both
    // are taken before the loop.
    q.First();
    d.Consignatario_Ini = q.FieldByName("NOME_CLIENTE")->AsString();
    d.Destino_Ini = q.FieldByName("CIDADE_CLIENTE")->AsString();
    d.Lin = d.LinIni;
    for (; !q.Eof(); q.Next()) {
        // ultima is the last usable line: from 12 to 21 a page holds ten products, and the
        // eleventh starts a new one. Only the per-page totals restart; Total_Quantidade and
        // Total_Peso run on for the totals block.
        if (d.Lin > ultima) {
            p.NewPage();
            d.Lin = d.LinIni;
            d.Total_Formulario_Qtde = 0;
            d.Total_Formulario_Peso = 0;
        }
        // Called for each product: the consignee and destination fields follow the row, while the
        // comparison is settled at the first one.
        d.VerificaDiversos();
        const double quantidade = q.FieldByName("QUANTIDADE")->AsFloat();
        const double peso = q.FieldByName("PESO")->AsFloat();
        p.Print(d.Lin, d.Col + 2, rtl::Copy(q.FieldByName("DESCRICAO")->AsString(), 1, 50), k17);
        p.Print(d.Lin, d.Col + 56, q.FieldByName("NATUREZA_VOLUME")->AsString(), k17);
        p.Print(d.Lin, d.Col + 76, certificado::QuantidadeTotal(quantidade), k17);
        p.Print(d.Lin, d.Col + 88, certificado::PesoTotal(peso), k17);
        d.Total_Quantidade += quantidade;
        d.Total_Peso += peso;
        d.Total_Formulario_Qtde += quantidade;
        d.Total_Formulario_Peso += peso;
        ++d.Lin;
    }
    (d.*totais)();
}

void CertificadoTembir(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
    d.LinIni = 12;
    d.Col = 1;
    ImprimeCorpo(d, 21, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario);
}

void CertificadoQuorvat(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
    d.LinIni = 20;
    d.Col = 1;
    ImprimeCorpo(d, 35, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioQuorvat);
}

void GuiaQuorvat(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
    d.LinIni = 20;
    d.Col = 1;
    ImprimeCorpo(d, 35, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoQuorvat);
}

void GuiaTembir(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
    d.LinIni = 12;
    d.Col = 1;
    ImprimeCorpo(d, 21, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTembir);
}

void GuiaTembirCassilandia(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
    d.LinIni = 12;
    d.Col = 1;
    ImprimeCorpo(d, 22, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTembirCassilandia);
}

void GuiaLusmarte(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
    d.LinIni = 12;
    d.Col = 1;
    ImprimeCorpo(d, 22, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoLusmarte);
}

// The routines this build carries; a setting naming any other finds none.
const TRotinaCertificado kRotinas[] = {
    {"ex_impressao_certificado_sanitario_tembir", "TEMBIR", "S.I.F. 2468", &CertificadoTembir},
    {"ex_impressao_certificado_sanitario_quorvat", "QUORVAT", "S.I.F. 1357", &CertificadoQuorvat},
    {"ex_impressao_guia_transito_quorvat", "QUORVAT", "S.I.F. 1357", &GuiaQuorvat},
    {"ex_impressao_guia_transito_tembir", "TEMBIR", "S.I.F. 2468", &GuiaTembir},
    {"ex_impressao_guia_transito_tembir_cassilandia", "TEMBIR", "S.I.F. 2469", &GuiaTembirCassilandia},
    {"ex_impressao_guia_transito_lusmarte", "LUSMARTE", "S.I.F. 3690", &GuiaLusmarte},
};

// A null setting and one made of blanks both come back empty, so callers test only for empty text.
std::string Configuracao(const std::string& campo) {
    const rtl::Variant v = ValorConfig(campo);
    return v.IsNull() ? std::string() : rtl::Trim(v.AsString());
}

} // namespace

// Compares the whole name, with upper and lower case kept apart, after trimming the setting. The
// result points into the constant table, so it stays valid and must not be deleted; nullptr means
// no routine has that name.
const TRotinaCertificado* ProcuraRotinaCertificado(const std::string& nome) {
    const std::string n = rtl::Trim(nome);
    const auto* r = std::find_if(std::begin(kRotinas), std::end(kRotinas),
                                 [&](const TRotinaCertificado& rotina) { return n == rotina.nome; });
    return r == std::end(kRotinas) ? nullptr : r;
}

// Two queries get their text here. The text of Q_Relatorio waits for Imprime, because it depends
// on the document type and the routine.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(rtl::TComponent* AOwner)
    : TF_Print_Form(AOwner) {
    ReadFormResource(*this, TF_Rel_Nota_Avulsa_Certificado_Inspecao_Components::kResourceName,
                     TF_Rel_Nota_Avulsa_Certificado_Inspecao_Components::Fields());
    Q_Parametros->SQL().SetText(CertificadoInspecaoSQL::Parametros);
    Q_Verifica_Imprime_Dados->SQL().SetText(CertificadoInspecaoSQL::VerificaImprimeDados);
}

// Must run before the window is shown, because FormShow loads its defaults by CodigoEmpresa. The
// company of the argument applies first and is replaced by that of the stored note, when there is
// one.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::DefineNota(const TCertificadoEdoc& nota) {
    nota_ = nota;
    CodigoEmpresa = static_cast<int64_t>(nota.codigoEmpresa);
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CertificadoInspecaoSQL::NotaSaida);
    q.ParamByName("id_nota_fiscal").SetAsFloat(nota.idNotaFiscal);
    q.Open();
    // Without a stored note the company from the argument stays, and the two note numbers keep the
    // values they had.
    if (q.IsEmpty())
        return;
    SequencialNotaSaida = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value().AsInteger(0);
    NotaSaida = q.FieldByName("NOTA_SAIDA")->Value().AsInteger(0);
    CodigoEmpresa = q.FieldByName("CODIGO_EMPRESA")->Value().AsInteger(CodigoEmpresa);
}

// Fills the fields from the company's parameters, or with series 1, degree 0 and 3 copies when it
// has none. Q_Verifica_Imprime_Dados stays open afterwards, because ImprimeDadosEmpresa reads it
// during the print.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(rtl::TObject* Sender) {
    TF_Print_Form::FormShow(Sender);
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(static_cast<double>(CodigoEmpresa));
    Q_Parametros->Open();
    const bool temParametros = !Q_Parametros->IsEmpty();
    edSerie->Text = temParametros ? Q_Parametros->FieldByName("SERIE_CERTIFICADO")->AsString() : "1";
    edGrau1->Text = temParametros ? Q_Parametros->FieldByName("GRAUS_CERTIFICADO")->AsString() : "0";
    edVias->Text = temParametros ? Q_Parametros->FieldByName("VIAS_CERTIFICADO")->AsString() : "3";
    // The S.I.F. number is offered only when the parameter is 1. Otherwise the field is hidden and
    // emptied, and Origem ends with the bare "- S.I.F ".
    const bool informaSif =
        temParametros && Q_Parametros->FieldByName("INFORMAR_NUMERO_SIF")->Value().AsInteger(0) == 1;
    LblSIF->Visible = informaSif;
    EdtSif->Visible = informaSif;
    EdtSif->Text = "";
    if (informaSif) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(CertificadoInspecaoSQL::Sif);
        q.ParamByName("codigo_empresa").SetAsFloat(static_cast<double>(CodigoEmpresa));
        q.Open();
        EdtSif->Text = q.IsEmpty() ? std::string() : q.FieldByName("SIF")->AsString();
    }
    Q_Verifica_Imprime_Dados->Close();
    Q_Verifica_Imprime_Dados->ParamByName("codigo_empresa").SetAsFloat(static_cast<double>(CodigoEmpresa));
    Q_Verifica_Imprime_Dados->Open();
}

// Both buttons share Imprime and compare the sender with B_Visualiza, so a call with another
// sender prints instead of previewing.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(rtl::TObject* Sender) {
    Imprime(Sender == B_Visualiza);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(rtl::TObject* Sender) {
    Imprime(Sender == B_Visualiza);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::Imprime(bool preview) {
    if (rgTipoDocumento->ItemIndex() < 0) {
        MessageDlg(TextosCertificado::kTipo, mtInformation, {mbOK});
        return;
    }
    int64_t vias = 0;
    // Accepts 1 to 99 copies; "0", "100" or a text that is no number returns here with the focus
    // in the field, before any query opens.
    if (!rtl::TryStrToInt(rtl::Trim(edVias->Text()), vias) || vias < 1 || vias > 99) {
        MessageDlg(TextosCertificado::kVias, mtError, {mbOK});
        edVias->SetFocus();
        return;
    }
    // Item 0 is the guide and the other items are the certificate; -1, no choice, has already
    // returned above. The choice selects the setting that names the routine.
    const bool guia = rgTipoDocumento->ItemIndex() == 0;
    const std::string nome = Configuracao(guia ? "imprime_guia_transito" : "imprime_certificado_inspecao");
    // Closed first because the SQL text changes: one guide routine uses its own variant of the
    // product query.
    Q_Relatorio->Close();
    Q_Relatorio->SQL().SetText(
        CertificadoInspecaoSQL::Relatorio(guia && nome == certificado::kRotinaGuiaSinop));
    Q_Relatorio->ParamByName("NOTA_SAIDA").SetAsFloat(static_cast<double>(SequencialNotaSaida));
    Q_Relatorio->Open();
    // Stops with an exception rather than a return. The printer is not open yet, so there is
    // nothing to close.
    if (Q_Relatorio->IsEmpty()) {
        MessageDlg(TextosCertificado::kSemProdutos, mtError, {mbOK});
        rtl::Abort();
    }
    // Each print starts from a clear state.
    LinIni = Lin = Col = 0;
    // The totals are added to, not assigned, so figures of the previous print would otherwise end
    // up in this one. Clearing ChecouDiversos lets VerificaDiversos compare again.
    Total_Quantidade = Total_Peso = Total_Formulario_Qtde = Total_Formulario_Peso = 0;
    Consignatario_Ini = Consignatario_Fim = Destino_Ini = Destino_Fim = "";
    ImprimeDiversos = ChecouDiversos = false;
    // Some guide routines have a different page for edible and inedible products. The answer is
    // needed before the geometry, which in turn is set before the printer opens.
    if (guia && certificado::DependeDeComestivel(nome))
        layout_comestivel = VerificaProdutoComestivelNaoComestivel();
    printer_.SetGeometry(certificado::GeometriaImpressao(guia, nome, layout_comestivel != 0));
    printer_.Open();
    // Closes the printer when the routine is not found or throws. On the normal path it has been
    // closed by then, which is why IsOpen is asked first.
    struct Fecha {
        print::TTextPrinter& p;
        ~Fecha() {
            if (p.IsOpen())
                p.Close();
        }
    } fecha{printer_};
    // The routine comes from the fixed registry, never from a symbol looked up by its name.
    rotina_ = ProcuraRotinaCertificado(nome);
    // An unknown name ends with a message and leaves rotina_ null; the totals methods test it
    // before reading the firm and its registration.
    if (!rotina_) {
        MessageDlg(guia ? TextosCertificado::kGuia : TextosCertificado::kCertificado, mtError, {mbOK});
        return;
    }
    rotina_->imprime(*this);
    // The pages have to be complete before the preview or the file is made from them.
    printer_.Close();
    if (preview) {
        report::PrintPreparedReport(printer_.PreviewReport(TextosCertificado::kPreview), {true, ""});
        return;
    }
    // Without a configured port the print goes to a file in the PDF folder: guide 512 becomes
    // Guia-512.prn, and a certificate Certificado-512.prn.
    std::string porta = Configuracao("porta_impressora_certificado");
    if (porta.empty())
        porta = rtl::IncludeTrailingPathDelimiter(print::PdfFolder()) + (guia ? "Guia-" : "Certificado-") +
                std::to_string(NotaSaida) + ".prn";
    print::WriteTextPrintout(printer_, porta);
}

// "DIVERSOS" needs both differences: the consignee other than the client and the destination other
// than the client's city. With the same city and another consignee, ImprimeDiversos stays false
// and the client's name is printed. The first product decides; later rows only update the two
// fields.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
    Consignatario_Fim = Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
    Destino_Fim = Q_Relatorio->FieldByName("DESTINO")->AsString();
    if (ChecouDiversos)
        return;
    ImprimeDiversos = Consignatario_Fim != Consignatario_Ini && Destino_Fim != Destino_Ini;
    ChecouDiversos = true;
}

// Each of the two characters becomes a blank, so a Windows line break leaves two and the length
// does not change. The note must stay on one printed line, as breaks would shift the form below
// it.
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const std::string& linha) {
    std::string s = linha;
    std::replace(s.begin(), s.end(), '\r', ' ');
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

// Asks by note number and company, while the product query goes by SequencialNotaSaida. No result
// aborts the print, so the caller never receives a made-up layout.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CertificadoInspecaoSQL::Comestivel);
    q.ParamByName("nota_saida").SetAsFloat(static_cast<double>(NotaSaida));
    q.ParamByName("codigo_empresa").SetAsFloat(static_cast<double>(CodigoEmpresa));
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(TextosCertificado::kSemProdutos, mtError, {mbOK});
        rtl::Abort();
    }
    return static_cast<int>(q.Fields()[0]->Value().AsInteger(0));
}

// False unless the query is open, has a row and the flag is 1; before FormShow has run, the answer
// is therefore false.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeDadosEmpresa() const {
    return Q_Verifica_Imprime_Dados->Active() && !Q_Verifica_Imprime_Dados->IsEmpty() &&
           Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->Value().AsInteger(0) == 1;
}

// Some forms have two sets of columns, and this setting picks between them in the totals methods.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::MetodoC() const {
    return Configuracao("calculo_faturamento") == "METODO_C";
}

// A typed establishment takes precedence over the one stored with the product. Only that part is
// put in upper case: "abc" with number 12 gives "ABC- S.I.F 12".
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::Origem() const {
    const std::string estabelecimento = rtl::Trim(edtEstabelecimentoOrigem->Text());
    return rtl::AnsiUpperCase(estabelecimento.empty()
                                  ? Q_Relatorio->FieldByName("ESTABELECIMENTO_ORIGEM")->AsString()
                                  : estabelecimento) +
           "- S.I.F " + EdtSif->Text();
}

// The dash appears only with a plate: "truck" and "abc1234" give "TRUCK - ABC1234", and without a
// plate just "TRUCK".
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::Transporte() const {
    const std::string placa = rtl::AnsiUpperCase(rtl::Trim(edPlaca->Text()));
    return rtl::AnsiUpperCase(rtl::Trim(edMeioTransporte->Text())) + (placa.empty() ? "" : " - " + placa);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeData(int linha, int dia, int mes, int ano,
                                                          bool anoCurto) {
    // FindField returns null for a column the query lacks, where FieldByName would raise. A
    // missing or empty issue date falls back to today.
    db::TField* emissao = Q_Relatorio->FindField("DATA_EMISSAO");
    const rtl::TDateTime data = emissao && !emissao->IsNull() ? emissao->AsDateTime() : rtl::Date();
    int a = 0, m = 0, d = 0;
    rtl::DecodeDate(data, a, m, d);
    printer_.Print(linha, Col + dia, rtl::FormatDateTime("dd", data));
    printer_.Print(linha, Col + mes, certificado::NomeMes(m));
    printer_.Print(linha, Col + ano, rtl::FormatDateTime(anoCurto ? "yy" : "yyyy", data));
}

// Fills the totals area with fixed lines and two column sets. col takes the position for METODO_C
// first and the other second: with Col = 1 the series lands on column 61 or 45.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() {
    const bool c = MetodoC();
    const bool dados = ImprimeDadosEmpresa();
    auto col = [&](int metodoC, int outro) { return Col + (c ? metodoC : outro); };
    // The body loop has already reached the end. A VCL dataset then keeps its last row current, so
    // NOTAS and the other fields below come from the last product.
    const std::string notas = Q_Relatorio->FieldByName("NOTAS")->AsString();
    printer_.Print(23, col(32, 24), notas, k17);
    printer_.Print(23, col(60, 44), edSerie->Text(), k17);
    printer_.Print(23, col(76, 66), certificado::PesoTotal(Total_Peso), k17);
    printer_.Print(23, col(97, 87), certificado::QuantidadeTotal(Total_Quantidade), k17);
    printer_.Print(23, col(113, 103), edGrau1->Text() + " " + edGrau2->Text(), k17);
    if (!c) {
        printer_.Print(26, Col + 31, Q_Relatorio->FieldByName("PONTO_EMBARQUE")->AsString(), k17);
        printer_.Print(26, Col + 95, Q_Relatorio->FieldByName("REMETENTE")->AsString(), k17);
        printer_.Print(28, Col + 97, Q_Relatorio->FieldByName("EMBARCADOR")->AsString(), k17);
    }
    if (dados) {
        printer_.Print(26, Col + 37, nota_.cidade, k17);
        printer_.Print(26, Col + 103, nota_.nomeEmpresa, k17);
    }
    printer_.Print(27, col(33, 25), rotina_ ? rotina_->firma : "", k17);
    if (ImprimeDiversos)
        printer_.Print(27, col(103, 89), "DIVERSOS", k17);
    else if (c)
        printer_.Print(26, Col + 95, Consignatario_Ini, k17);
    else
        printer_.Print(27, Col + 99, Consignatario_Ini, k17);
    // When the company's data is to be printed, its registration and name replace the typed
    // origin, and the transport gets the road prefix.
    if (dados) {
        printer_.Print(28, Col + 47, rotina_ ? rotina_->registro : "", k17);
        printer_.Print(28, Col + 103, nota_.nomeEmpresa, k17);
        printer_.Print(29, Col + 39, "Rodoviário - " + Transporte(), k17);
    } else {
        printer_.Print(28, col(33, 25), Origem(), k17);
        printer_.Print(29, col(35, 28), Transporte(), k17);
    }
    // "DIVERSOS" has one position in both column sets, while a real destination starts at 96 or
    // 92.
    printer_.Print(29, ImprimeDiversos ? Col + 96 : col(96, 92),
                   ImprimeDiversos ? "DIVERSOS" : Q_Relatorio->FieldByName("DESTINO")->AsString(), k17);
    printer_.Print(30, col(47, 38), rtl::FormatDateTime("hh:nn", edHoraLacre->DateTime()), k17);
    printer_.Print(30, col(100, 89), edNumeroLacre->Text(), k17);
    printer_.Print(31, col(87, 79), certificado::Vias(static_cast<int>(rtl::StrToInt(edVias->Text()))), k17);
    printer_.Print(32, col(33, 25), RemoveChar(Memo1->Text()), k17);
    ImprimeData(34, c ? 94 : 87, c ? 106 : 97, c ? 135 : 122);
}

// Certificate and guide share the positions of this firm's forms.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisQuorvat() {
    // Here the positions do not depend on METODO_C; only the company-data flag changes what is
    // printed.
    const bool dados = ImprimeDadosEmpresa();
    printer_.Print(38, Col + 24, Q_Relatorio->FieldByName("NOTAS")->AsString(), k17);
    printer_.Print(38, Col + 44, edSerie->Text(), k17);
    printer_.Print(38, Col + 103, edGrau1->Text() + " " + edGrau2->Text(), k17);
    printer_.Print(41, Col + 25, Q_Relatorio->FieldByName("REMETENTE")->AsString(), k17);
    printer_.Print(42, Col + 25, ImprimeDiversos ? "DIVERSOS" : Consignatario_Ini, k17);
    if (dados) {
        printer_.Print(43, Col + 25, rotina_ ? rotina_->registro : "", k17);
        printer_.Print(43, Col + 60, nota_.nomeEmpresa, k17);
        printer_.Print(44, Col + 28, "Rodoviário - " + Transporte(), k17);
    } else {
        printer_.Print(43, Col + 25, Origem(), k17);
        printer_.Print(44, Col + 28, Transporte(), k17);
    }
    printer_.Print(44, Col + 92,
                   ImprimeDiversos ? "DIVERSOS" : Q_Relatorio->FieldByName("DESTINO")->AsString(), k17);
    printer_.Print(45, Col + 38, rtl::FormatDateTime("hh:nn", edHoraLacre->DateTime()), k17);
    printer_.Print(46, Col + 38, edNumeroLacre->Text(), k17);
    printer_.Print(47, Col + 79, certificado::Vias(static_cast<int>(rtl::StrToInt(edVias->Text()))), k17);
    printer_.Print(49, Col + 25, RemoveChar(Memo1->Text()), k17);
    // Right alignment to 24 characters from Col + 70 puts the comma at Col + 94, just ahead of the
    // day at Col + 96, however short the city's name is.
    printer_.Print(51, Col + 70,
                   certificado::AlinhaDireita(Q_Relatorio->FieldByName("CIDADE")->AsString(), 24) + ",");
    ImprimeData(51, 96, 106, 130);
}

// A separate method per document gives each routine its own totals pointer, although both print
// the same block today.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioQuorvat() {
    ImprimeTotaisQuorvat();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoQuorvat() {
    ImprimeTotaisQuorvat();
}

// The line with notes, series, weight, quantity and degrees, shared by the guides. The caller
// passes the line and the column set, as not all of these forms have two.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisLinha(int linha, bool metodoC) {
    auto col = [&](int c, int outro) { return Col + (metodoC ? c : outro); };
    printer_.Print(linha, col(32, 24), Q_Relatorio->FieldByName("NOTAS")->AsString(), k17);
    printer_.Print(linha, col(60, 44), edSerie->Text(), k17);
    printer_.Print(linha, col(76, 66), certificado::PesoTotal(Total_Peso), k17);
    printer_.Print(linha, col(97, 87), certificado::QuantidadeTotal(Total_Quantidade), k17);
    printer_.Print(linha, col(113, 103), edGrau1->Text() + " " + edGrau2->Text(), k17);
}

std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::Consignatario() const {
    return ImprimeDiversos ? "DIVERSOS" : Consignatario_Ini;
}

// Uses the current product row, whereas Consignatario uses the client taken from the first row.
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::Destino() const {
    return ImprimeDiversos ? "DIVERSOS" : Q_Relatorio->FieldByName("DESTINO")->AsString();
}

// Reads the field again as a number; Imprime has already checked that it lies between 1 and 99.
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::ViasTexto() const {
    return certificado::Vias(static_cast<int>(rtl::StrToInt(edVias->Text())));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTembir() {
    if (MetodoC()) {
        ImprimeTotaisCertificadoSanitario();
        return;
    }
    // The firm's compact form: everything on lines 23 to 32.
    const bool dados = ImprimeDadosEmpresa();
    // METODO_C has already returned above, so the other column set is fixed here.
    ImprimeTotaisLinha(23, false);
    printer_.Print(25, Col + 24, Q_Relatorio->FieldByName("PONTO_EMBARQUE")->AsString(), k17);
    printer_.Print(25, Col + 89, Q_Relatorio->FieldByName("REMETENTE")->AsString(), k17);
    printer_.Print(26, Col + 24, rotina_ ? rotina_->firma : "", k17);
    printer_.Print(26, Col + 89, Consignatario(), k17);
    if (dados) {
        printer_.Print(27, Col + 24, rotina_ ? rotina_->registro : "", k17);
        printer_.Print(27, Col + 89, nota_.nomeEmpresa, k17);
        printer_.Print(28, Col + 24, "Rodoviário - " + Transporte(), k17);
    } else {
        printer_.Print(27, Col + 24, Origem(), k17);
        printer_.Print(28, Col + 24, Transporte(), k17);
    }
    printer_.Print(28, Col + 89, Destino(), k17);
    printer_.Print(29, Col + 24, rtl::FormatDateTime("hh:nn", edHoraLacre->DateTime()), k17);
    printer_.Print(29, Col + 60, edNumeroLacre->Text(), k17);
    printer_.Print(30, Col + 24, ViasTexto(), k17);
    printer_.Print(31, Col + 24, RemoveChar(Memo1->Text()), k17);
    // The city comes from the note when company data is printed, else from the product row.
    // Aligned to 24 characters, its comma falls at Col + 84, before the day at Col + 87.
    printer_.Print(32, Col + 60,
                   certificado::AlinhaDireita(
                       dados ? nota_.cidade : Q_Relatorio->FieldByName("CIDADE")->AsString(), 24) +
                       ",");
    ImprimeData(32, 87, 97, 122);
}

// Has both column sets and starts one line lower than the certificate's block, matching the longer
// body of GuiaTembirCassilandia.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTembirCassilandia() {
    const bool c = MetodoC();
    const bool dados = ImprimeDadosEmpresa();
    auto col = [&](int metodoC, int outro) { return Col + (c ? metodoC : outro); };
    ImprimeTotaisLinha(24, c);
    printer_.Print(26, col(31, 24), Q_Relatorio->FieldByName("PONTO_EMBARQUE")->AsString(), k17);
    printer_.Print(26, col(95, 89), Q_Relatorio->FieldByName("REMETENTE")->AsString(), k17);
    printer_.Print(27, col(99, 89), Consignatario(), k17);
    printer_.Print(28, col(33, 25), dados ? std::string(rotina_ ? rotina_->registro : "") : Origem(), k17);
    printer_.Print(28, col(97, 89),
                   dados ? nota_.nomeEmpresa : Q_Relatorio->FieldByName("EMBARCADOR")->AsString(), k17);
    printer_.Print(29, col(35, 28), dados ? "Rodoviário - " + Transporte() : Transporte(), k17);
    printer_.Print(29, col(96, 92), Destino(), k17);
    printer_.Print(30, col(47, 38), rtl::FormatDateTime("hh:nn", edHoraLacre->DateTime()), k17);
    printer_.Print(31, col(100, 89), edNumeroLacre->Text(), k17);
    printer_.Print(32, col(87, 79), ViasTexto(), k17);
    printer_.Print(33, col(33, 25), RemoveChar(Memo1->Text()), k17);
    // The year has two digits in the ordinary columns and four with METODO_C: 2031 prints as 31 or
    // 2031.
    ImprimeData(34, c ? 94 : 87, c ? 106 : 97, c ? 135 : 122, !c);
}

// Uses one set of columns whatever the calculation method. The firm and its registration are
// printed in either case; the company-data flag changes only the origin line and the road prefix.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoLusmarte() {
    const bool dados = ImprimeDadosEmpresa();
    ImprimeTotaisLinha(24, false);
    printer_.Print(27, Col + 26, dados ? nota_.nomeEmpresa : Origem(), k17);
    printer_.Print(28, Col + 26, std::string(rotina_ ? rotina_->firma : "") + " - S.I.F.: " + EdtSif->Text(),
                   k17);
    printer_.Print(28, Col + 95, Consignatario(), k17);
    printer_.Print(29, Col + 26, rotina_ ? rotina_->registro : "", k17);
    printer_.Print(29, Col + 95, Q_Relatorio->FieldByName("REMETENTE")->AsString(), k17);
    printer_.Print(30, Col + 28, dados ? "Rodoviário - " + Transporte() : Transporte(), k17);
    printer_.Print(30, Col + 92, Destino(), k17);
    printer_.Print(31, Col + 38, rtl::FormatDateTime("hh:nn", edHoraLacre->DateTime()), k17);
    printer_.Print(31, Col + 89, edNumeroLacre->Text(), k17);
    printer_.Print(32, Col + 79, ViasTexto(), k17);
    printer_.Print(33, Col + 26, RemoveChar(Memo1->Text()), k17);
    ImprimeData(35, 87, 97, 122);
}
