/*
 * Fills an empty form from a title. A work record, TTrabalho, gathers the values that recur from
 * part to part: first the defaults from the title and account, then the changes made by the bank's
 * own class, then instructions and bar code. After that the parts are written in page order, the
 * receipt, registration and compensation forms through one routine and the delivery receipt
 * through a smaller one. The record is passed by reference, so a part sees whatever an earlier
 * step left in it, and the order in preencher counts.
 */
#include "slips/output/U_PreencherBoleto.h"

#include <memory>

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/output/U_DesenhoCodigos.h"
#include "slips/output/U_LogotiposBanco.h"

using report::TFixedBox;

namespace {

constexpr const char* kMascaraCPF = "!000\\.000\\.000\\-00;0; ";
constexpr const char* kMascaraCNPJ = "!00\\.000\\.000\\/0000\\-00;0; ";
constexpr const char* kMascaraCEP = "00000-000;0; ";
constexpr const char* kSufixoDaycoval = " / BANCO DAYCOVAL S.A";
constexpr const char* kSufixoCNPJ = "      CNPJ: ";

// Banks whose logo is brought in front of the header on the general form.
bool logoNaFrente(const std::string& b) {
    // Each code here needs an entry in the general form's logo list, since the header follows the
    // lookup's pointer unchecked. 399 and 356 are left out: they show their logo without blanking
    // the name or moving the picture to the front.
    static const char* const bancos[] = {"748", "341", "653", "033", "246", "756", "707", "224", "212", "643",
                                         "329", "604", "457", "094", "274", "133", "336", "208", "637"};
    for (const char* x : bancos)
        if (b == x)
            return true;
    return false;
}

std::string data(rtl::TDateTime d) {
    return rtl::FormatDateTime("dd/mm/yyyy", d);
}

std::string valor(const rtl::Currency& v) {
    return rtl::FormatFloat("#,##0.00", v.AsDouble());
}

std::string valorSeMaior(const rtl::Currency& v) {
    return v.AsDouble() > 0 ? valor(v) : std::string();
}

std::string reais(const rtl::Currency& v) {
    return rtl::FormatFloat("R$ #,##0.00", v.AsDouble());
}

// Everything a call computes once and prints in several parts.
struct TTrabalho {
    TgbTitulo& T;
    TFormularioBoleto& F;
    TFormaBoleto Forma;
    std::string Banco{}, Corr{};
    // Apart from CIP, these are handed by reference to the bank's formatting method, which may
    // rewrite them. Especie and UsoBanco start empty and stay so if the bank has no such method.
    std::string AgenciaCodigo{}, NossoNumero{}, Carteira{}, Especie{}, UsoBanco{}, CIP{};
    std::vector<std::string> Instrucoes{};
    std::unique_ptr<TgbCobCodBar> Barras{};
    bool Registrada() const { return T.CobrancaRegistrada != 0; }
    const TgbContaBancaria& Conta() const { return *T.Cedente->ContaBancaria; }
};

// Rejects an empty number and one that is zero in value, such as 000. The empty test comes first,
// so StrToFloat is not given an empty string.
void checaNossoNumero(const TgbTitulo& T) {
    if (T.NossoNumero.empty() || rtl::StrToFloat(T.NossoNumero) == 0)
        throw rtl::Exception(rtl::Format(TextosBoleto::kNossoNumeroInvalido, T.NossoNumero));
}

// Finds the bank's rules by name at run time: for bank 341 the class TgbBanco341 and its method
// FormatarBoleto. A bank without the class or the method keeps the defaults set by preencher.
void formatarPeloBanco(TTrabalho& w) {
    rtl::TClass classe = rtl::GetClass("TgbBanco" + w.Banco);
    if (!classe)
        return;
    const rtl::TMethodAddress* metodo = classe->MethodAddress("FormatarBoleto");
    if (!metodo)
        return;
    std::unique_ptr<rtl::TObject> regras = classe->Create();
    metodo
        ->Call<void(const TgbTitulo*, std::string&, std::string&, std::string&, std::string&, std::string&)>(
            *regras, static_cast<const TgbTitulo*>(&w.T), w.AgenciaCodigo, w.NossoNumero, w.Carteira,
            w.Especie, w.UsoBanco);
}

std::vector<std::string> sentencasPadrao(const TgbTitulo& T) {
    std::vector<std::string> s;
    if (T.DataProtesto != 0)
        s.push_back("Protestar em " + data(T.DataProtesto));
    // Without its own date the rebate is tied to the due date, whereas discount and interest below
    // simply lose the date clause.
    if (T.ValorAbatimento.AsDouble() != 0)
        s.push_back("Conceder abatimento de " + reais(T.ValorAbatimento) + " para pagamento até " +
                    data(T.DataAbatimento != 0 ? T.DataAbatimento : T.DataVencimento));
    if (T.ValorDesconto.AsDouble() != 0)
        s.push_back("Conceder desconto de " + reais(T.ValorDesconto) +
                    (T.DataDesconto != 0 ? " para pagamento até " + data(T.DataDesconto) : std::string()));
    if (T.ValorMoraJuros.AsDouble() != 0)
        s.push_back(
            "Cobrar juros de " + reais(T.ValorMoraJuros) + " por dia de atraso" +
            (T.DataMoraJuros != 0 ? " para pagamento a partir de " + data(T.DataMoraJuros) : std::string()));
    return s;
}

// Lists the lines in print order: standard sentences, the title's own instructions, then the lines
// for correspondent 320. For bank 329 on the general form the title's own instructions come before
// the standard sentences.
std::vector<std::string> linhasInstrucao(const TgbTitulo& T, TFormaBoleto forma) {
    const std::string banco = Formatar(T.Cedente->ContaBancaria->Banco->Codigo(), 3, false, '0');
    const auto& ced = *T.Cedente;
    const auto& end = *ced.Endereco;
    std::vector<std::string> out;
    auto proprias = [&] {
        for (int i = 0; i < T.Instrucoes()->Count(); ++i)
            out.push_back(T.Instrucoes()->Get(i));
    };
    const bool primeiroProprias = banco == "329" && forma == TFormaBoleto::Boleto;
    if (primeiroProprias)
        proprias();
    if (T.GeraObsevacaoPadraoVariaveis == 1)
        for (auto& s : sentencasPadrao(T))
            out.push_back(std::move(s));
    if (!primeiroProprias)
        proprias();
    if (ced.ContaBancaria->BancoCorrespondente == "320") {
        const std::string endereco = end.Rua + ", " + end.Numero + " - " + end.CEP.str() + " " + end.Bairro +
                                     " " + end.Cidade + " " + end.Estado.str();
        // The general form and bank 104's get three lines, the form without registration two,
        // without the notice on whom not to pay, and bank 021's form none.
        if (forma == TFormaBoleto::Boleto || forma == TFormaBoleto::Boleto104) {
            out.push_back("Titulo cedido fiduciariamente, não pagar diretamente a " + ced.RazaoSocial);
            out.push_back(ced.RazaoSocial + " CNPJ: " + ced.NumeroCPFCGC);
            out.push_back(endereco);
        } else if (forma == TFormaBoleto::BoletoSemRegistro) {
            out.push_back(ced.RazaoSocial + " CNPJ: " + ced.NumeroCPFCGC);
            out.push_back(endereco);
        }
    }
    return out;
}

// May be null, as some boxes exist on certain forms only. poe is for boxes the form is known to
// have.
TFixedBox* caixa(TTrabalho& w, TParteBoleto p, const std::string& base) {
    return w.F.AchaCaixa(p, base);
}

void poe(TTrabalho& w, TParteBoleto p, const std::string& base, const std::string& texto) {
    w.F.Caixa(p, base).Text = texto;
}

// --- bank header, code box and place-of-payment caption -------------------------------------------

void mostraLogo(TTrabalho& w, TParteBoleto p, const TLogotipoForm& logo, bool frente) {
    // BringToFront comes last because it moves boxes within the band, after which fig could no
    // longer be relied on to mean the logo.
    const std::string nome = w.F.NomeLogotipo(p, logo);
    TFixedBox& fig = w.F.Parte(p).Box(nome);
    LogotiposBanco::Carregar(logo.Banco, fig);
    fig.Visible = true;
    if (frente)
        w.F.Parte(p).BringToFront(nome);
}

void cabecalho(TTrabalho& w, TParteBoleto p) {
    // Null on bank 021's form, the one built without a name box. The branches for the other forms
    // use nome without a test and rely on this.
    TFixedBox* nome = caixa(w, p, "txtNomeBanco");
    if (nome)
        nome->Text = w.Conta().Banco->Nome();
    const std::string& b = w.Banco;
    auto logoDe = [&](const std::string& banco) -> const TLogotipoForm* {
        for (const auto& l : w.F.Logotipos())
            if (banco == l.Banco)
                return &l;
        return nullptr;
    };
    switch (w.Forma) {
    case TFormaBoleto::Boleto:
        // The logo is made visible but stays beneath the opaque name label, whose text is kept.
        if (b == "399" || b == "356") {
            mostraLogo(w, p, *logoDe(b), false);
        } else if (logoNaFrente(b)) {
            // The name is blanked and the logo brought in front, as the label would otherwise
            // cover the picture.
            nome->Text.clear();
            mostraLogo(w, p, *logoDe(b), true);
        } else if (b == "594") {
            nome->Text = "ASA";
            nome->Font.Size = 19;
            const double tops[] = {5, 4, 1, 5};
            nome->Top = tops[p];
            w.F.Parte(p).BringToFront(nome->Name); // moves the box: `nome` is not used after this
        } else {
            nome->Font.Size = b == "004" ? 8 : 10;
        }
        break;
    case TFormaBoleto::Boleto104:
        if (b == "104") {
            nome->Text.clear();
            mostraLogo(w, p, w.F.Logotipos().front(), true);
        } else {
            nome->Font.Size = 10;
        }
        break;
    case TFormaBoleto::Boleto021:
        mostraLogo(w, p, w.F.Logotipos().front(), true);
        break;
    case TFormaBoleto::BoletoSemRegistro:
        if (b == "399" || b == "356") {
            mostraLogo(w, p, *logoDe(b), false);
        } else if (b == "033") {
            nome->Font.Size = 15;
        } else if (b == "004") {
            nome->Font.Size = 8;
        } else if (b == "748" || (b == "594" && p == pbCompensacao)) {
            nome->Font.Size = 10;
            nome->Font.Bold = true;
        } else {
            nome->Font.Size = 10;
        }
        break;
    }
}

// Starts from the bank's code and check digit and replaces the pair where a bank prints another.
// With bank 237 the correspondent decides: 229 gives 237-2, 707 gives 237-4, anything else the
// general pair. The forms of banks 104 and 021 return before these cases.
std::string codigoBanco(const TTrabalho& w, TParteBoleto p) {
    const std::string& b = w.Banco;
    const std::string geral = b + "-" + w.Conta().Banco->Digito();
    if (w.Forma == TFormaBoleto::Boleto104 || w.Forma == TFormaBoleto::Boleto021)
        return geral;
    const bool semRegistro = w.Forma == TFormaBoleto::BoletoSemRegistro;
    if (b == "237" && w.Corr == "229")
        return "237-2";
    if (b == "094")
        return p == pbEntrega && !semRegistro ? "094-9" : "094-1";
    if (b == "237" && w.Corr == "707")
        return "237-4";
    if (b == "748")
        return "748-X";
    if (b == "329")
        return "329-8";
    if (b == "208" && !semRegistro)
        return "208-1";
    return geral;
}

void legendaLocalPagamento(TTrabalho& w, TParteBoleto p) {
    // This form keeps the caption it was built with; it also lacks the txtNomeBanco box that the
    // last branch reads.
    if (w.Forma == TFormaBoleto::Boleto021)
        return;
    TFixedBox& lbl = w.F.Caixa(p, "lblLocalPagamento");
    const std::string& b = w.Banco;
    if (w.Forma == TFormaBoleto::Boleto104)
        lbl.Text = "Local de Pagamento";
    else if (b == "341")
        lbl.Text = "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)";
    else if (b == "399")
        lbl.Text = "Local de Pagamento (Pagar preferencialmente em agência do HSBC)";
    else if (b == "409")
        lbl.Text = "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.";
    else if (b == "001" || b == "329" || (b == "237" && (w.Corr == "229" || w.Corr == "707")))
        lbl.Text = "Local de Pagamento";
    else
        lbl.Text = "Local de Pagamento (Pagável preferencialmente em qualquer Agência " +
                   w.F.Caixa(p, "txtNomeBanco").Text + ")";
}

// --- the boxes --------------------------------------------------------------------------------------

std::string localPagamento(const TTrabalho& w) {
    return w.Banco == "409" ? w.T.LocalPagamento : rtl::AnsiUpperCase(w.T.LocalPagamento);
}

// The first rule that fits decides. Bank 021's form prints the bare name except in the
// registration form. Correspondent 707 then adds its suffix in any part, the delivery receipt
// included. After that the tax number, when there is one, is added outside the delivery receipt
// for correspondent 637 or the form without registration.
std::string nomeCedente(const TTrabalho& w, TParteBoleto p) {
    const auto& ced = *w.T.Cedente;
    const std::string nome = rtl::AnsiUpperCase(ced.Nome);
    const bool corpo = p != pbEntrega;
    if (w.Forma == TFormaBoleto::Boleto021 && p != pbRegistro)
        return nome;
    if (w.Corr == "707")
        return nome + kSufixoDaycoval;
    if (!corpo || ced.NumeroCPFCGC.empty())
        return nome;
    if (w.Corr == "637" || w.Forma == TFormaBoleto::BoletoSemRegistro)
        return nome + kSufixoCNPJ + ced.NumeroCPFCGC;
    return nome;
}

std::string documentoSacado(const TgbPessoa& s) {
    switch (s.TipoInscricao) {
    case tiPessoaFisica:
        return "CPF: " + FormatarMascara(kMascaraCPF, s.NumeroCPFCGC);
    case tiPessoaJuridica:
        return "CNPJ: " + FormatarMascara(kMascaraCNPJ, s.NumeroCPFCGC);
    case tiOutro:
        break;
    }
    return s.NumeroCPFCGC;
}

// Name and address line of the beneficiary: (name top, address top, name left, caption top).
void posicaoCedente(TTrabalho& w, TParteBoleto p) {
    TFixedBox& nome = w.F.Caixa(p, "txtNomeCedente");
    TFixedBox& endereco = w.F.Caixa(p, "txtEnderecoCedente");
    TFixedBox& legenda = w.F.Caixa(p, "lblNomeCedente");
    const std::string& texto = w.T.Cedente->EnderecoCedente;
    // The form without registration and the compensation part of bank 021's form leave the address
    // line out even if there is one.
    const bool comEndereco = !texto.empty() && w.Forma != TFormaBoleto::BoletoSemRegistro &&
                             !(w.Forma == TFormaBoleto::Boleto021 && p == pbCompensacao);
    struct P {
        double nomeTop, enderecoTop, nomeLeft, legendaTop;
    };
    // Indexed by part; the empty first entry is the delivery receipt, which is not placed here. In
    // the receipt with an address the name stands beside its caption, at top 61 and left 48, with
    // the address at 74; without one it drops below the caption, to top 71 and left 8.
    const P com[] = {{}, {61, 74, 48, 63}, {59, 72, 48, 61}, {63, 76, 48, 65}};
    const P sem[] = {{}, {71, 74, 8, 61}, {68, 72, 8, 59}, {72, 76, 8, 61}};
    const P& q = comEndereco ? com[p] : sem[p];
    nome.Top = q.nomeTop;
    nome.Left = q.nomeLeft;
    endereco.Top = q.enderecoTop;
    legenda.Top = q.legendaTop;
    endereco.Visible = comEndereco;
    endereco.Text = comEndereco ? texto : std::string();
}

void qrCode(TTrabalho& w, TParteBoleto p) {
    // Only the general form is built with this picture; the others return here.
    TFixedBox* fig = caixa(w, p, "ImgQRCode");
    if (!fig)
        return;
    TFixedBox& memo = w.F.Caixa(p, "txtInstrucoes");
    const std::string& payload = w.T.QRCodePix()->QrCode;
    // Needs both the title's request for a code and a payload. The instructions then shrink to
    // 368, so they end at 376, clear of the picture that starts at 381.
    if (w.T.EmissaoQrCode->Gerar == 1 && !payload.empty()) {
        fig->Drawing = DesenhoQRCode(payload);
        fig->Text = payload;
        fig->Visible = true;
        memo.Width = 368;
        memo.Font.Size = 6;
    } else {
        // Undoes the other branch, so a form filled a second time does not keep the earlier
        // title's code or the narrow instructions.
        fig->Drawing = {};
        fig->Text.clear();
        fig->Visible = false;
        memo.Width = 502;
        memo.Font.Size = 7;
    }
}

void corpo(TTrabalho& w, TParteBoleto p) {
    const TgbTitulo& T = w.T;
    const bool semRegistro = w.Forma == TFormaBoleto::BoletoSemRegistro;
    const bool b399 = w.Banco == "399";
    // Goes first: legendaLocalPagamento reads the name box that this call writes.
    cabecalho(w, p);
    poe(w, p, "txtCodigoBanco", codigoBanco(w, p));
    legendaLocalPagamento(w, p);
    TFixedBox& local = w.F.Caixa(p, "txtLocalPagamento");
    local.Text = localPagamento(w);
    // The && binds tighter than the conditional operator, so 7 needs both conditions and 8 serves
    // the rest.
    local.Font.Size = w.Banco == "001" && w.Forma != TFormaBoleto::Boleto104 ? 7 : 8;
    poe(w, p, "txtDataVencimento", data(T.DataVencimento));
    poe(w, p, "txtNomeCedente", nomeCedente(w, p));
    posicaoCedente(w, p);
    if (semRegistro && p == pbRecibo) {
        poe(w, p, "txtCedenteRuaNumeroComplementoBairro", T.Cedente->Endereco->Rua);
        poe(w, p, "txtCedenteCEPEstado", T.Cedente->Endereco->Complemento);
    }
    poe(w, p, "txtAgenciaCodigoCedente", w.AgenciaCodigo);
    const bool avalista = w.Conta().BoletoResponsabilidade == "S";
    if (w.Forma == TFormaBoleto::Boleto104)
        poe(w, p, "lblInstrucoes",
            avalista ? (p == pbRegistro ? "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"
                                        : "Instruções (Texto de Responsabilidade do Sacador/Avalista)")
                     : "Instruções (Texto de Responsabilidade do Beneficiário)");
    else
        poe(w, p, "lblInstrucoes",
            avalista ? "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                       "Sacador/Avalista.)"
                     : "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                       "beneficiário.)");
    poe(w, p, "txtDataDocumento", data(T.DataDocumento));
    poe(w, p, "txtNumeroDocumento", T.NumeroDocumento);
    // Looked up by pointer because two of the forms are built without a CIP cell.
    if (TFixedBox* cip = caixa(w, p, "txtCIP"))
        cip->Text = w.CIP;
    // On this form bank 399's unregistered titles leave document kind, acceptance and processing
    // date blank. PD below needs a registered title, so the two cases exclude each other.
    const bool vazios = semRegistro && b399 && !w.Registrada();
    std::string especie = w.Especie;
    if (b399 && w.Registrada() && (w.Forma == TFormaBoleto::Boleto || semRegistro))
        especie = "PD";
    poe(w, p, "txtEspecieDocumento", vazios ? std::string() : especie);
    poe(w, p, "txtAceite", vazios ? std::string() : T.AceiteDocumento == adNao ? "N" : "S");
    poe(w, p, "txtDataProcessamento", vazios ? std::string() : data(rtl::Date()));
    poe(w, p, "txtNossoNumero", w.NossoNumero);
    poe(w, p, "txtUsoBanco", w.UsoBanco);
    const bool real = b399 && (w.Forma == TFormaBoleto::Boleto || semRegistro);
    poe(w, p, "txtEspecieMoeda", real ? "REAL" : "R$");
    poe(w, p, "txtQuantidadeMoeda", "");
    poe(w, p, "txtValorMoeda", "");
    poe(w, p, "txtValorDocumento", valor(T.ValorDocumento));
    // Replaces the nine lines the form was built with, whatever the new number.
    w.F.Caixa(p, "txtInstrucoes").Lines = w.Instrucoes;
    qrCode(w, p);
    const bool rcr =
        w.Banco == "033" && T.Carteira == "101" && (w.Forma == TFormaBoleto::Boleto || semRegistro);
    poe(w, p, "txtCarteira", rcr ? "RCR" : w.Carteira);
    poe(w, p, "txtValorDescontoAbatimento", valorSeMaior(T.DescontoAbatimento));
    poe(w, p, "txtValorCobrado", valorSeMaior(T.ValorCobrado));
    poe(w, p, "txtValorMoraMultaB", valorSeMaior(T.ValorOutrosCreditos));
    poe(w, p, "txtValorDescontoAbatimentoB", "");
    poe(w, p, "txtValorMoraMulta", "");
    // Has to follow the lines above, since it blanks boxes they have just filled, txtCarteira
    // among them, and two captions as well.
    if (w.Banco == "341" && !w.Registrada() && w.Forma == TFormaBoleto::Boleto) {
        for (const char* base : {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado",
                                 "txtValorMoraMultaB", "lblOutrasDeducoes", "lblOutrosAcrescimos"})
            poe(w, p, base, "");
    }
    const auto& s = *T.Sacado;
    const auto& e = *s.Endereco;
    poe(w, p, "txtSacadoNome", rtl::AnsiUpperCase(s.Nome));
    poe(w, p, "txtSacadoCPFCGC", documentoSacado(s));
    poe(w, p, "txtSacadoRuaNumeroComplemento",
        rtl::AnsiUpperCase(e.Rua + ", " + e.Numero + "   " + e.Complemento));
    poe(w, p, "txtSacadoCEPBairroCidadeEstado",
        rtl::AnsiUpperCase(FormatarMascara(kMascaraCEP, e.CEP.str()) + "    " + e.Bairro + "    " + e.Cidade +
                           "    " + e.Estado.str()));
    poe(w, p, "txtCodigoBaixa", b399 && !w.Registrada() ? std::string() : w.NossoNumero);
    // The registration form was built without the guarantor boxes. Elsewhere a guarantor without a
    // name blanks the caption too, so that it does not stand beside an empty field.
    if (p != pbRegistro) {
        const auto& a = *T.SacadoAvalista;
        const bool tem = !a.Nome.empty();
        poe(w, p, "lblSacadoAvalista", tem ? "Sacador / Avalista " : "");
        poe(w, p, "txtSacadoAvalistaNome", tem ? rtl::AnsiUpperCase(a.Nome) : "");
        poe(w, p, "txtSacadoAvalistaCPFCGC",
            tem ? "CNPJ: " + FormatarMascara(kMascaraCNPJ, a.NumeroCPFCGC) : "");
    }
    if (semRegistro)
        poe(w, p, "txtParcela", T.Parcela);
    if (w.Forma == TFormaBoleto::Boleto021) {
        // The boxes are numbered 1 to 3 by part; the receipt's has 1 although its suffix is empty,
        // so Box is used instead of Caixa.
        const int n = p == pbRecibo ? 1 : p == pbRegistro ? 2 : 3;
        w.F.Parte(p).Box("txtChaveASBACE" + std::to_string(n)).Text = "CHAVE ASBACE: " + T.ChaveASBACE;
    }
}

// Writes the bar code's digits on the receipt. Bank 104's form shows them in every case, the form
// without registration has no box for them, and on the other two the beneficiary's setting
// decides.
void reciboPagador(TTrabalho& w) {
    const std::string linha = w.Barras->LinhaDigitavel();
    TFormularioBoleto& F = w.F;
    if (w.Forma == TFormaBoleto::Boleto104) {
        F.Caixa(pbRecibo, "txtLinhaDigitavel4").Text = linha;
        return;
    }
    if (w.Forma == TFormaBoleto::BoletoSemRegistro)
        return;
    TFixedBox& txt = F.Caixa(pbRecibo, "txtLinhaDigitavel");
    TFixedBox& lbl = F.Caixa(pbRecibo, "lblReciboPagador");
    TFixedBox& titulo = F.Caixa(pbRecibo, "lblReciboSacado");
    // Either the digits with their caption are visible or the plain title is. Each filling sets
    // all three, so the choice made for an earlier title does not linger.
    const bool mostra = w.T.Cedente->LinhaDigitavelRecibPagador == "1";
    txt.Text = mostra ? linha : std::string();
    txt.Visible = mostra;
    lbl.Text = mostra ? "Recibo Pagador" : "";
    lbl.Visible = mostra;
    titulo.Visible = !mostra;
    // Comes last, because it moves boxes and txt, lbl and titulo could then refer to the wrong
    // ones.
    if (mostra)
        F.Parte(pbRecibo).BringToFront(txt.Name);
}

void fichaCompensacao(TTrabalho& w) {
    w.F.Parte(pbCompensacao).Box("txtLinhaDigitavel3").Text = w.Barras->LinhaDigitavel();
    TFixedBox& barras = w.F.Parte(pbCompensacao).Box("imgCodigoBarras3");
    barras.Text = w.Barras->Codigo;
    // The drawing's width counts narrow elements of 0.254 * 96 / 25.4 = 0.96 units, so 400
    // elements make a box 384 wide. The box's height stays as built.
    barras.Drawing = DesenhoCodigoBarras(w.Barras->Codigo);
    // The federation's widths, not the picture box's: the bars keep 0.254 mm per narrow element.
    barras.Width = barras.Drawing.Width * kModuloEstreito;
}

// The delivery receipt has fewer boxes than the other parts, with no instructions, payer's address
// or guarantor, so corpo would ask for names it lacks.
void comprovanteEntrega(TTrabalho& w) {
    const TgbTitulo& T = w.T;
    const TParteBoleto p = pbEntrega;
    cabecalho(w, p);
    poe(w, p, "txtCodigoBanco", codigoBanco(w, p));
    legendaLocalPagamento(w, p);
    poe(w, p, "txtLocalPagamento", localPagamento(w));
    poe(w, p, "txtDataVencimento", data(T.DataVencimento));
    poe(w, p, "txtNomeCedente", nomeCedente(w, p));
    poe(w, p, "txtAgenciaCodigoCedente", w.AgenciaCodigo);
    poe(w, p, "txtNumeroDocumento", T.NumeroDocumento);
    poe(w, p, "txtDataProcessamento", data(rtl::Date()));
    poe(w, p, "txtNossoNumero", w.NossoNumero);
    poe(w, p, "txtEspecieMoeda",
        w.Banco == "399" && w.Forma != TFormaBoleto::Boleto104 && w.Forma != TFormaBoleto::Boleto021 ? "REAL"
                                                                                                     : "R$");
    poe(w, p, "txtValorDocumento", valor(T.ValorDocumento));
    poe(w, p, "txtSacadoNome", rtl::AnsiUpperCase(T.Sacado->Nome));
}

// The values of the work record are worked out before F is first written, so a number refused by
// checaNossoNumero leaves the form as it was.
void preencher(TgbTitulo& T, TFormularioBoleto& F) {
    TTrabalho w{T, F, F.Forma()};
    const auto& conta = *T.Cedente->ContaBancaria;
    w.Banco = Formatar(conta.Banco->Codigo(), 3, false, '0');
    w.Corr = conta.BancoCorrespondente;
    const bool semRegistro = w.Forma == TFormaBoleto::BoletoSemRegistro;
    const bool soCedente = w.Banco == "399" && (w.Forma == TFormaBoleto::Boleto || semRegistro);
    // Agency 1234 and code 56789 print as 1234/56789; bank 399 prints the code alone on the
    // general form and on the one without registration.
    w.AgenciaCodigo =
        soCedente ? T.Cedente->CodigoCedente : conta.CodigoAgencia + "/" + T.Cedente->CodigoCedente;
    checaNossoNumero(T);
    w.NossoNumero = conta.ImprimirDigitoBoleto == 1 && !semRegistro
                        ? T.NossoNumero + "-" + T.DigitoNossoNumero()
                        : T.NossoNumero;
    w.Carteira = T.Carteira;
    w.CIP = conta.CIP;
    formatarPeloBanco(w);
    // Restores the title's bare number if the bank's method has reformatted it.
    if (semRegistro && !w.Registrada())
        w.NossoNumero = T.NossoNumero;
    w.Instrucoes = linhasInstrucao(T, w.Forma);
    // The bar code is read before any part is filled, so that bank 021's key is the current one.
    w.Barras = T.CodigoBarra();
    const std::string nomeBanco = conta.Banco->Nome();
    F.Title = semRegistro
                  ? "Cobrança - " + T.NumeroDocumento + " - " + nomeBanco + " - Sacado: " + T.Sacado->Nome
                  : " Cobrança - " + T.NumeroDocumento + "  " + nomeBanco + " - Sacado: " + T.Sacado->Nome;
    // A part that is switched off is not filled either; its boxes keep what they held.
    F.Parte(pbEntrega).Enabled = T.ImprimeComprovanteEntrega == aSim;
    if (F.Parte(pbEntrega).Enabled)
        comprovanteEntrega(w);
    corpo(w, pbRecibo);
    reciboPagador(w);
    F.Parte(pbRegistro).Enabled = T.ImprimeFichaRegistro == tSim;
    if (F.Parte(pbRegistro).Enabled)
        corpo(w, pbRegistro);
    corpo(w, pbCompensacao);
    fichaCompensacao(w);
}

} // namespace

void PreencherBoleto(TgbTitulo& Titulo, TFormularioBoleto& Form) {
    preencher(Titulo, Form);
}

// Gives the instruction lines without a form to fill, the same ones that PreencherBoleto prints.
std::vector<std::string> LinhasInstrucao(const TgbTitulo& Titulo, TFormaBoleto Forma) {
    return linhasInstrucao(Titulo, Forma);
}
