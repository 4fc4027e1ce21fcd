/*
 * Fills a slip-printing component through member names given as text, first the account, then one
 * title's document, and has it print. The component comes from a factory registered beforehand and
 * sits behind an interface, so a recorder that merely keeps the writes and calls can take its
 * place. Order matters: the document list is cleared and a document added before its fields are
 * set. A null image path or an invalid slip number raises before the print call.
 */
#include "slips/window/U_CobreBemX.h"

#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

using rtl::Variant;
namespace T = TextosCobreBemX;

namespace {

TCriaCobreBemX& criador() {
    // Built on first use, so a registration made during static initialisation finds it ready.
    static TCriaCobreBemX c;
    return c;
}

} // namespace

void TCobreBemXGravador::Definir(const std::string& Membro, const Variant& Valor) {
    Definidos.emplace_back(Membro, Valor);
}

// A value written earlier wins over the prepared answers; a member last written as null falls
// through to them.
Variant TCobreBemXGravador::Ler(const std::string& Membro) {
    const Variant v = Valor(Membro);
    if (!v.IsNull())
        return v;
    for (const auto& [m, r] : Respostas)
        if (m == Membro)
            return r;
    return Variant();
}

void TCobreBemXGravador::Chamar(const std::string& Metodo) {
    Chamados.push_back(Metodo);
}

Variant TCobreBemXGravador::Valor(const std::string& Membro) const {
    // Read from the end so that the last write wins: after 1 and then 2, the answer is 2.
    for (auto it = Definidos.rbegin(); it != Definidos.rend(); ++it)
        if (it->first == Membro)
            return it->second;
    return Variant();
}

void RegistrarCobreBemX(TCriaCobreBemX Cria) {
    criador() = std::move(Cria);
}

std::unique_ptr<ICobreBemX> CriaCobreBemX() {
    // With nothing registered the answer is null, which the caller must test before use.
    return criador() ? criador()(T::kProgID) : nullptr;
}

std::string PastaComBarra(const std::string& Pasta) {
    // An empty folder becomes a single backslash, and one that already ends in a backslash stays
    // as it is.
    return !Pasta.empty() && Pasta.back() == '\\' ? Pasta : Pasta + "\\";
}

std::string AgenciaCobreBemX(const std::string& Codigo, const std::string& Digito) {
    // "1234" with "5" gives "1234-5"; a blank digit leaves "1234" without the dash.
    return rtl::Trim(Digito).empty() ? Codigo : Codigo + "-" + Digito;
}

std::string LayoutCobreBemX(const std::string& HtmlBanco) {
    return HtmlBanco.empty() ? "CarnetReciboTopo" : "PadraoReciboPersonalizado";
}

bool NossoNumeroValido(const std::string& NossoNumero) {
    if (rtl::Trim(NossoNumero).empty())
        return false;
    try {
        // "000" converts to 0 and is refused, while "12" passes.
        return rtl::StrToFloat(NossoNumero) != 0;
    } catch (const rtl::Exception&) {
        return true; // a number with letters is the bank's, not a zero
    }
}

void ConfigurarContaCobreBemX(ICobreBemX& c, const TLinhaBoleto& t, const TContaCobreBemX& conta) {
    // Checked before the first write, so a failure here leaves the component untouched.
    if (conta.CaminhoImagens.IsNull())
        throw rtl::Exception(T::kSemCaminhoImagens);
    c.Definir("CodigoAgencia", Variant(AgenciaCobreBemX(conta.CodigoAgencia, conta.DigitoAgencia)));
    c.Definir("NumeroContaCorrente",
              Variant(t.Texto("CONTA_CORRENTE_DEFAULT") + "-" + t.Texto("DIGITO_CONTA_CORRENTE_DEFAULT")));
    c.Definir("CodigoCedente", Variant(rtl::Trim(t.Texto("CODIGO_CEDENTE_FORMATADO"))));
    c.Definir("InicioNossoNumero", Variant("1"));
    c.Definir("FimNossoNumero", Variant("4"));
    c.Definir("ProximoNossoNumero", Variant("2"));
    const std::string email = "PadroesBoleto.PadroesBoletoEmail.";
    c.Definir(email + "SMTP.Servidor", Variant("localhost"));
    c.Definir(email + "SMTP.Porta", Variant(25));
    c.Definir(email + "SMTP.Usuario", Variant(conta.UsuarioSmtp));
    c.Definir(email + "SMTP.Senha", Variant(conta.SenhaSmtp));
    c.Definir(email + "URLImagensCodigoBarras", Variant(conta.UrlBase + "/imagenscbe/"));
    c.Definir(email + "URLLogotipo", Variant(conta.UrlBase + "/banners/BannerCBE.gif"));
    c.Definir(email + "PadroesEmail.Assunto", Variant("Boleto de Cobrança"));
    c.Definir(email + "PadroesEmail.EmailFrom.Endereco", Variant(t.Texto("EMAIL_FINANCEIRO")));
    c.Definir(email + "PadroesEmail.EmailFrom.Nome", Variant(t.Texto("NOME_EMPRESA")));
    c.Definir(email + "PadroesEmail.FormaEnvio", Variant(0));
    const std::string pasta = PastaComBarra(conta.CaminhoImagens.AsString());
    const std::string impresso = "PadroesBoleto.PadroesBoletoImpresso.";
    c.Definir(impresso + "CaminhoImagensCodigoBarras", Variant(pasta));
    c.Definir(impresso + "ArquivoLogotipo", Variant(pasta + "BannerCBX.gif"));
    c.Definir(impresso + "MargemSuperior", Variant(3));
}

void PreencherDocumentoCobreBemX(ICobreBemX& c, const TLinhaBoleto& t, const TDocumentoCobreBemX& d) {
    // A component used for several titles would otherwise keep the previous documents.
    c.Chamar("DocumentosCobranca.Clear");
    const std::string impresso = "PadroesBoleto.PadroesBoletoImpresso.";
    c.Definir(impresso + "LayoutBoleto", Variant(LayoutCobreBemX(d.HtmlBoletoBanco)));
    if (!d.HtmlBoletoBanco.empty())
        c.Definir(impresso + "HTMLReciboPersonalizado", Variant(d.HtmlBoletoBanco));
    c.Chamar("DocumentosCobranca.Add");
    const auto doc = [&](const std::string& m, const Variant& v) { c.Definir("Documento." + m, v); };
    doc("NumeroDocumento", Variant(NomeArquivoValido(t.Texto("NUMERO_DOCUMENTO"))));
    doc("NomeSacado", Variant(t.Texto("NOME_CLIENTE")));
    // Only "F" selects the CPF; any other value, blank included, goes out as a CNPJ.
    doc(t.Texto("TIPO_INSCRICAO") == "F" ? "CPFSacado" : "CNPJSacado", Variant(t.Texto("CNPJ_CLIENTE")));
    for (const auto& [m, col] : {std::pair{"EnderecoSacado", "ENDERECO"},
                                 {"BairroSacado", "BAIRRO"},
                                 {"CidadeSacado", "CIDADE"},
                                 {"EstadoSacado", "UF"},
                                 {"CepSacado", "CEP"}})
        doc(m, Variant(t.Texto(col)));
    doc("DataDocumento", Variant(d.Hoje));
    doc("DataProcessamento", Variant(d.Hoje));
    doc("DataVencimento", Variant(rtl::FormatDateTime("dd/mm/yyyy", t["DATA_VENCIMENTO"].AsFloat(0))));
    doc("ValorDocumento", Variant(t.Numero("VALOR")));
    // The same column is a percentage under METODO_C and an amount otherwise, where the percentage
    // is set to zero so that only the amount applies.
    if (d.CalculoMora == "METODO_C") {
        doc("PercentualJurosDiaAtraso", Variant(t.Numero("MORA_DIARIA")));
    } else {
        doc("ValorJurosDiaAtraso", Variant(t.Numero("MORA_DIARIA")));
        doc("PercentualJurosDiaAtraso", Variant(0));
    }
    // METODO_A takes MULTA as a percentage, any other value as an amount.
    doc(d.CalculoMulta == "METODO_A" ? "PercentualMultaAtraso" : "valorMultaAtraso",
        Variant(t.Numero("MULTA")));
    // The discount goes out only with the first setting at 1 and the second at 0; other
    // combinations write an explicit zero.
    doc("ValorDesconto", Variant(d.DescontoAbatimentoBoleto == 1 && d.ObservacaoValorAbatimento == 0
                                     ? t.Numero("DESCONTO_ABATIMENTO")
                                     : 0.0));
    doc("ValorOutrosAcrescimos", Variant(0));
    doc("PadroesBoleto.Demonstrativo", Variant(""));
    doc("PadroesBoleto.InstrucoesCaixa", Variant(d.Instrucoes));
    c.Chamar("Documento.EnderecosEmailSacado.Add");
    doc("EnderecosEmailSacado.Nome", Variant(t.Texto("NOME_CLIENTE")));
    doc("EnderecosEmailSacado.Endereco", Variant(""));
    for (const char* m : {"Imprime", "EnviaEmail", "GravaRemessa"})
        doc(std::string("ControleProcessamentoDocumento.") + m, Variant(0));
    doc("NossoNumero", Variant(d.NossoNumero));
    // The server's mask is a digit count or a pattern whose length counts.
    const Variant mascara = c.Ler("MascaraNossoNumero");
    double tamanho = 0;
    if (!mascara.IsNull()) {
        try {
            // "10" gives 10 by conversion, while a pattern such as "NNNNNNNN" fails to convert and
            // gives its length, 8.
            tamanho = rtl::StrToFloat(mascara.AsString());
        } catch (const rtl::Exception&) {
            tamanho = double(mascara.AsString().size());
        }
    }
    // Below the size plus one means no longer than the mask: with 10, a number of 10 characters
    // gets the flag and one of 11 does not. Without a mask the size is 0 and the flag is not set.
    if (!d.NossoNumero.empty() && double(d.NossoNumero.size()) < tamanho + 1)
        doc("CalculaDacNossoNumero", Variant(true));
    // The document's members are already written by now; the exception keeps GerarBoletoCobreBemX
    // from reaching the print call.
    if (!NossoNumeroValido(d.NossoNumero))
        throw rtl::Exception(T::kNossoNumeroInvalido + d.NossoNumero + ")");
}

void GerarBoletoCobreBemX(ICobreBemX& c, const TLinhaBoleto& t, const TContaCobreBemX& conta,
                          const TDocumentoCobreBemX& d) {
    ConfigurarContaCobreBemX(c, t, conta);
    PreencherDocumentoCobreBemX(c, t, d);
    c.Chamar("ImprimeBoletosSemPreview");
}
