/*
 * Fills the slip component's title from one query row and the context of the run, and returns the
 * texts and branch data that are needed outside the title. MapearTitulo does the work on a title
 * object that can be used again for the next row, so it first clears what is set only under
 * conditions. After that it writes bank, beneficiary, account, values, instructions and payer in
 * an order that matters, because several later steps overwrite earlier ones for certain banks. The
 * bank number, the billing method, the laser flag and the value option choose between the cases.
 */
#include "slips/window/U_MapeamentoBoleto.h"

#include "frame/U_DURNA_Textos.h"
#include "frame/U_Funcoes.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string cortar(const std::string& Texto, int Tamanho) {
    return rtl::Copy(Texto, 1, Tamanho);
}

rtl::Currency moeda(double Valor) {
    return rtl::Currency(Valor); // rounds to four decimals
}

std::string textoNumero(double Valor) {
    return rtl::FloatToStr(Valor);
}

void limparEndereco(TgbEndereco& e) {
    e.Rua.clear();
    e.Complemento.clear();
    e.Bairro.clear();
    e.Cidade.clear();
    e.Estado = "";
    e.CEP = "";
}

// What a step sets only under a condition starts each title empty.
void limparCondicionais(TgbTitulo& b) {
    // A field that MapearTitulo starts to set only under a condition belongs here too, or the
    // value of the previous title would stay on the next slip.
    b.Cedente->EnderecoCedente.clear();
    b.Cedente->RazaoSocial.clear();
    b.Cedente->NumeroCPFCGC.clear();
    limparEndereco(*b.Cedente->Endereco);
    auto& conta = *b.Cedente->ContaBancaria;
    conta.TipoContrato.clear();
    conta.NumeroContrato.clear();
    conta.DigitoContrato.clear();
    b.SacadoAvalista->Nome.clear();
    b.SacadoAvalista->NumeroCPFCGC.clear();
    b.DataDesconto = 0;
    b.DataAbatimento = 0;
    b.ValorDesconto = 0;
    b.ValorAbatimento = 0;
    b.ValorMoraJuros = 0;
    b.ImprimeComprovanteEntrega = aNao;
    b.EspecieDocumento = edRecibo;
}

// The zeros of the mask are the least number of digits: 12345 with nine zeros gives 000012345, and
// a null code gives all zeros.
std::string codigoFormatado(const rtl::Variant& Codigo, const char* Mascara) {
    return rtl::FormatFloat(Mascara, Codigo.IsNull() ? 0.0 : Codigo.AsFloat());
}

// The order of the tests is the precedence. A filled CARTEIRA_IMPRESSAO wins except for bank 741,
// and for bank 399 while TIPO_COBRANCA_CARTEIRA is 0 or null; with type 1, bank 399 prints the
// configured text. The codes for banks 453 and 422 apply only when that column is null.
std::string carteira(const TLinhaBoleto& t, int banco, const std::string& metodo) {
    const bool registrada = t.Numero("COBRANCA_REGISTRADA") == 1;
    if (!t["CARTEIRA_IMPRESSAO"].IsNull()) {
        if (banco == 741)
            return "19";
        if (banco == 399 && t.Numero("TIPO_COBRANCA_CARTEIRA") == 0)
            return registrada ? "CSB" : "CNR";
        return t.Texto("CARTEIRA_IMPRESSAO");
    }
    if (banco == 453)
        return "CS-46";
    if (banco == 422 && metodo == "METODO_H")
        return "02";
    if (banco == 399)
        return registrada ? "CSB" : "CNR";
    if (banco == 741)
        return "19";
    return t.Texto("CARTEIRA");
}

// Appends the fixed lines of the billing method after those already in the title, and in some
// branches replaces the document species with edFatura. METODO_E gets its lines only when no
// observation was used, while METODO_B and METODO_H add theirs in both cases.
void instrucoes(TgbTitulo& b, const TLinhaBoleto& t, const TContextoMapeamento& c, int banco,
                const std::string& correspondente, bool observacaoUsada, int diasProtestoNaObservacao) {
    rtl::TStrings& linhas = *b.Instrucoes();
    const std::string& metodo = c.MetodoFaturamento;
    const bool atualizado = c.OpcaoValor == 2;
    const std::string multa = "Apos o vencimento cobrar " + t.Texto("MULTA") + "%";
    if (metodo == "METODO_B" && t.Numero("EMPRESA_LOCAL") == 1) {
        linhas.Add("  ");
        if (!c.Laser) {
            // The limit itself belongs to the longer term: a value of 300.00 prints 20 days,
            // 300.01 prints 05 days.
            linhas.Add(t.Numero("VALOR") > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                                               : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
            linhas.Add("  ");
        }
        linhas.Add("C.N.P.J./CEDENTE - " + c.Cedente.Texto("CGC"));
        linhas.Add("  ");
        if (!observacaoUsada) {
            linhas.Add("  ");
            linhas.Add("  ");
        }
        linhas.Add("(" + t.Texto("CODIGO_CLIENTE_REPRESENTANTE") +
                   ") (NF: " + textoNumero(t.Numero("NOTA_SAIDA")) + ")");
    } else if (metodo == "METODO_E" && !observacaoUsada) {
        if (banco == 453) {
            b.EspecieDocumento = edFatura;
            if (!atualizado)
                linhas.Add(multa);
            linhas.Add("Sujeito a protesto apos 05 dias do vencimento");
        } else if (correspondente != "320" && c.Laser) {
            b.EspecieDocumento = edFatura;
            linhas.Add(multa);
            if (diasProtestoNaObservacao == 0)
                linhas.Add("Sujeito a protesto apos 03 dias do vencimento");
            linhas.Add("***Ordem de pagamento nao quita o boleto***");
        } else if (correspondente != "320") {
            // Without laser, bank 1 gets only the species and no lines; correspondent 320 reaches
            // none of these branches and keeps the species it had.
            b.EspecieDocumento = edFatura;
            if (banco != 1) {
                if (!atualizado)
                    linhas.Add(multa);
                linhas.Add("***Ordem de pagamento nao quita o boleto***");
                if (diasProtestoNaObservacao == 0)
                    linhas.Add("Sujeito a protesto apos 03 dias do vencimento");
            }
        }
    } else if (metodo == "METODO_H" && banco == 107) {
        b.EspecieDocumento = edFatura;
        if (!atualizado)
            linhas.Add("Após o vencimento cobrar R$" +
                       rtl::FormatFloat(",0.00", t.Numero("MULTA") * t.Numero("VALOR")) +
                       " diários, referentes a mora.");
        linhas.Add("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    // Stands outside the method chain, so an updated value gets these two lines whatever the
    // billing method.
    if (atualizado) {
        linhas.Add("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
        linhas.Add("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
    }
}

} // namespace

// An empty text counts as no correspondent, just like null, and is caught before the conversion to
// a number. Bank 707 with correspondent 237 gives 237, without one 707.
double BancoObservacao(const TLinhaBoleto& Titulo) {
    const rtl::Variant correspondente = Titulo["BANCO_CORRESPONDENTE"];
    return correspondente.IsNull() || correspondente.AsString().empty() ? Titulo.Numero("CODIGO_BANCO")
                                                                        : correspondente.AsFloat();
}

// Leading zeros are removed first and the rest is padded to 14 digits, so the result does not
// depend on how the number was typed: 12.345/0001 becomes 00000123450001. More than 14 digits are
// kept whole. A text of zeros only gives 14 zeros, a text without digits gives 15.
std::string SomenteDigitosDocumento(const std::string& Texto) {
    std::string digitos;
    for (char ch : Texto)
        if (ch >= '0' && ch <= '9')
            digitos += ch;
    if (digitos.empty())
        return "000000000000000";
    // For zeros only, find_first_not_of returns npos; the min turns it into the length, so the
    // whole text is erased and then padded.
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
    return digitos.size() >= 14 ? digitos : std::string(14 - digitos.size(), '0') + digitos;
}

// Cuts the observation into at most eight sentences, each up to and including its period, trimmed
// and limited to kTamanhoInstrucao. "A. B." gives "A." and "B." and six empty texts. Text after
// the last period, or after the eighth, is not returned.
std::array<std::string, 8> DividirObservacao(std::string Observacao) {
    std::string semQuebras;
    for (char ch : Observacao)
        if (ch != '\r' && ch != '\n')
            semQuebras += ch;
    std::array<std::string, 8> textos;
    for (auto& texto : textos) {
        const int ponto = rtl::Pos(".", semQuebras);
        if (ponto == 0)
            continue;
        texto = cortar(rtl::Trim(rtl::Copy(semQuebras, 1, ponto)), kTamanhoInstrucao);
        semQuebras = RemoveTrecho(semQuebras, 1, ponto);
    }
    return textos;
}

TTitulosMapeados MapearTitulo(TgbTitulo& b, const TLinhaBoleto& t, const TContextoMapeamento& c) {
    TTitulosMapeados r;
    limparCondicionais(b);
    const int banco = static_cast<int>(t.Numero("CODIGO_BANCO"));
    const std::string correspondente = t.Texto("BANCO_CORRESPONDENTE");
    auto& cedente = *b.Cedente;
    auto& conta = *cedente.ContaBancaria;

    b.TipoImpressaoBoleto = c.ImprimeBoleto;
    // Only null falls back, so an empty configured text is used as it is. The fallback is the
    // fixed sentence for bank 341 and the city of the row for the others.
    if (!t["LOCAL_PAGAMENTO"].IsNull())
        b.LocalPagamento = t.Texto("LOCAL_PAGAMENTO");
    else
        b.LocalPagamento = banco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ" : t.Texto("CIDADE");
    cedente.LinhaDigitavelRecibPagador = t.Texto("LINHA_DIGITAVEL_RECIB_PAGADOR");
    b.DataVencimento = t["DATA_VENCIMENTO"].IsNull() ? 0 : t["DATA_VENCIMENTO"].AsDateTime();
    b.DataJuliana = t.Texto("VENCIMENTO_JULIANO");
    b.Parcela = t.Texto("PARCELA");
    b.TipoIdentificadorBoleto = static_cast<int>(t.Numero("TIPO_IDENTIFICADOR_BOLETO"));
    b.CobrancaRegistrada = static_cast<int>(t.Numero("COBRANCA_REGISTRADA"));

    // Banks 107 and 741 go out under code 237, but banco keeps their own number, which carteira
    // and instrucoes test later.
    conta.Banco->SetCodigo(banco == 107 || banco == 741 ? "237" : std::to_string(banco));

    cedente.Nome = t.Texto("NOME_CEDENTE").empty() ? c.Cedente.Texto("CEDENTE") : t.Texto("NOME_CEDENTE");
    // Runs after the general rule because it replaces its name: bank 604 takes the beneficiary's
    // name as it stands, bank 594 only when one is filled in.
    if (!c.Laser && (banco == 604 || (banco == 594 && !t.Texto("NOME_BENEFICIARIO").empty())))
        cedente.Nome = t.Texto("NOME_BENEFICIARIO");
    if (t.Numero("IMPRIME_ENDERECO_CEDENTE") == 1)
        cedente.EnderecoCedente = t.Texto("ENDERECO_CEDENTE");
    cedente.IdentificacaoEmpresa = t.Texto("IDENTIFICACAO_EMPRESA_COBRANCA");
    cedente.CodigoEmpresaBanco = t.Texto("CODIGO_EMPRESA_BANCO");

    if (c.Laser) {
        cedente.CodigoCedente = codigoFormatado(t["CODIGO_CEDENTE"], "000000000");
        cedente.DigitoCodigoCedente = t.Texto("DIGITO_CEDENTE");
        cedente.CodigoConvenio = t.Texto("CODIGO_EMPRESA_BANCO");
    } else if (banco == 707) {
        cedente.CodigoCedente = codigoFormatado(t["CODIGO_CEDENTE_DAYCOVAL"], "000000000");
        cedente.DigitoCodigoCedente = t.Texto("DIGITO_CEDENTE_DAYCOVAL");
        cedente.CodigoConvenio = t.Texto("OPERACAO_DAYCOVAL");
    } else if (banco == 224) {
        cedente.CodigoCedente = codigoFormatado(t["CODIGO_CEDENTE"], "000000000");
        cedente.DigitoCodigoCedente = t.Texto("DIGITO_CEDENTE");
        cedente.CodigoConvenio = t.Texto("OPERACAO_DAYCOVAL");
    } else {
        // Bank 33 prints a code of up to seven characters with seven digits, so 1234 becomes
        // 0001234 where the other mask gives 000001234.
        const bool seteDigitos = banco == 33 && rtl::Length(t.Texto("CODIGO_CEDENTE")) <= 7;
        cedente.CodigoCedente = codigoFormatado(t["CODIGO_CEDENTE"], seteDigitos ? "0000000" : "000000000");
        cedente.DigitoCodigoCedente = t.Texto("DIGITO_CEDENTE");
        cedente.CodigoConvenio = t.Texto("CODIGO_EMPRESA_BANCO");
    }
    if (!c.Laser)
        cedente.Cedente7posicoes = banco == 104 && rtl::Length(t.Texto("CODIGO_CEDENTE")) == 7;

    conta.NumeroConta = t.Texto("CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = t.Texto("DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = t.Texto("TIPO_CONTA");
    conta.BancoCorrespondente = correspondente;
    conta.UsoBanco = t.Texto("USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = static_cast<int>(t.Numero("IMPRIME_DIGITO_VERIFICADOR"));
    conta.CIP = t.Texto("CIP");
    conta.NossoNumeroRegraPadrao = static_cast<int>(t.Numero("NOSSO_NUMERO_REGRA_PADRAO"));
    conta.BoletoResponsabilidade =
        t["BOLETO_RESPONSABILIDADE"].IsNull() ? "B" : t.Texto("BOLETO_RESPONSABILIDADE");
    b.AceiteDocumento = t.Texto("ACEITE_COBRANCA") == "S" ? adSim : adNao;
    // Has to follow the branches above, which have already written CodigoConvenio.
    if (banco == 246 || banco == 643)
        cedente.CodigoConvenio = t.Texto("CODIGO_CONVENIO_PAGAMENTO");
    // Positions count from 1. From 0001AB12345679 the contract type is AB, the number 1234567 and
    // the digit 9; the first four characters are not used.
    if (banco == 453) {
        const std::string id = t.Texto("IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.TipoContrato = rtl::Copy(id, 5, 2);
        conta.NumeroContrato = rtl::Copy(id, 7, 7);
        conta.DigitoContrato = rtl::Copy(id, 14, 1);
    }
    if (correspondente == "320") {
        cedente.RazaoSocial = c.Cedente.Texto("CEDENTE");
        cedente.NumeroCPFCGC = FormataCNPJNumerico(c.Cedente.Texto("CGC"));
        cedente.Endereco->Rua = c.Cedente.Texto("ENDERECO");
        cedente.Endereco->CEP = c.Cedente.Texto("CEP");
        cedente.Endereco->Bairro = c.Cedente.Texto("BAIRRO");
        cedente.Endereco->Cidade = c.Cedente.Texto("CIDADE");
        cedente.Endereco->Estado = c.Cedente.Texto("UF");
    }
    // Comes after the block for correspondent 320 and replaces the street it may have written.
    if (conta.Banco->Codigo() == "399" && t.Numero("COBRANCA_REGISTRADA") == 0) {
        cedente.Endereco->Rua = t.Texto("ENDERECO_CEDENTE");
        cedente.Endereco->Complemento = t.Texto("COMPLEMENTO_CEDENTE");
    }

    const TLinhaBoleto& ag = c.Agencia;
    conta.CodigoAgencia = ag.Texto("CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = ag.Texto("DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = ag.Texto("CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = ag.Texto("DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = ag.Texto("NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = ag.Texto("DIGITO_CONTA_CORRESPONDENTE");
    conta.PostoAgencia = ag.Texto("POSTO_AGENCIA");
    r.PostoAgencia = conta.PostoAgencia;
    // The six parts must keep this order: the homologation key reads them by position as its
    // fields 47 to 52, so a swap would show up as changed settings.
    r.DadosAgenciaBoleto = conta.CodigoAgencia + "|" + conta.DigitoAgencia + "|" +
                           conta.CodigoAgenciaCorrespondente + "|" + conta.DigitoAgenciaCorrespondente + "|" +
                           conta.NumeroContaCorrespondente + "|" + conta.DigitoContaCorrespondente;

    b.DataDocumento = t["DATA_EMISSAO"].IsNull() ? 0 : t["DATA_EMISSAO"].AsDateTime();
    b.NumeroDocumento = NomeArquivoValido(t.Texto("NUMERO_TITULO"));
    b.DataProcessamento = c.DataProcessamento;
    b.NossoNumero = c.NossoNumero;
    b.Carteira = carteira(t, banco, c.MetodoFaturamento);
    b.ValorDocumento = moeda(t.Numero("VALOR"));

    const std::string& metodo = c.MetodoFaturamento;
    const bool atualizado = c.OpcaoValor == 2;
    // With value option 2 the dates and amounts below stay at the zeros set by limparCondicionais.
    // Otherwise VALOR_DESCONTO goes to one place only: to the abatement for METODO_C, METODO_H and
    // METODO_E, to the discount for the rest. Of those three, only METODO_E also passes the date.
    if (!atualizado) {
        const rtl::Variant dataDesconto = t["DATA_DESCONTO"];
        const rtl::TDateTime data = dataDesconto.IsNull() ? 0 : dataDesconto.AsDateTime();
        if (metodo == "METODO_C" || metodo == "METODO_H" || metodo == "METODO_E") {
            b.ValorAbatimento = moeda(t.Numero("VALOR_DESCONTO"));
            if (metodo == "METODO_E")
                b.DataAbatimento = data;
        } else {
            b.DataDesconto = data;
            b.ValorDesconto = moeda(t.Numero("VALOR_DESCONTO"));
        }
        // When CalculoMora is METODO_C the rate is a percentage of the title: 0.2 on 1500.00 gives
        // 3.00 a day. Otherwise MORA_DIARIA is already the amount.
        b.ValorMoraJuros =
            moeda(c.CalculoMora == "METODO_C" ? t.Numero("MORA_DIARIA") / 100 * t.Numero("VALOR")
                                              : t.Numero("MORA_DIARIA"));
    }

    b.GeraObsevacaoPadraoVariaveis = 0;
    b.Instrucoes()->Clear();
    bool observacaoUsada = false;
    TObservacaoPreenchida preenchida;
    const rtl::Variant observacao = c.ObservacaoBanco["OBSERVACAO_BOLETO"];
    if (!observacao.IsNull()) {
        if (correspondente != "320")
            b.Instrucoes()->Add("  ");
        b.GeraObsevacaoPadraoVariaveis =
            static_cast<int>(c.ObservacaoBanco.Numero("GERAR_OBS_PADRAO_VARIAVEIS"));
        preenchida = SubstituirTagsObservacao(observacao.AsString(), b.GeraObsevacaoPadraoVariaveis,
                                              c.OpcaoValor, t, c.Consultas);
        b.Instrucoes()->Add(preenchida.Texto);
        observacaoUsada = true;
        r.Observacao = preenchida;
    }
    // The text as configured, before the tags are replaced; the filled one is in r.Observacao.
    r.ObservacaoBoleto = observacao.AsString();
    const std::string especie = rtl::Trim(t.Texto("ESPECIE_BOLETO"));
    if (especie == "DM")
        b.EspecieDocumento = edDuplicataMercantil;
    else if (especie == "DMI")
        b.EspecieDocumento = edDuplicataMercantialIndicacao;
    // Called after the species is mapped, because its edFatura has to win over DM and DMI, and
    // after the observation, whose lines come first.
    instrucoes(b, t, c, banco, correspondente, observacaoUsada, preenchida.ObservacaoDiasProtesto);

    auto& sacado = *b.Sacado;
    sacado.Nome = t.Texto("NOME_CLIENTE");
    if (t.Texto("TIPO_INSCRICAO") == "F") {
        sacado.TipoInscricao = tiPessoaFisica;
        sacado.NumeroCPFCGC = t.Texto("CNPJ_CLIENTE");
    } else {
        sacado.TipoInscricao = tiPessoaJuridica;
        sacado.NumeroCPFCGC = FormataCNPJNumerico(t.Texto("CNPJ_CLIENTE"));
    }
    sacado.Endereco->Rua = t.Texto("ENDERECO");
    sacado.Endereco->CEP = t.Texto("CEP");
    sacado.Endereco->Bairro = t.Texto("BAIRRO");
    sacado.Endereco->Cidade = t.Texto("CIDADE");
    sacado.Endereco->Estado = t.Texto("UF");

    // The discount is passed on only when the company's parameter is 1 and the observation reports
    // no abatement value; in the other cases it is set to zero, so nothing remains from an earlier
    // title.
    b.DescontoAbatimento = c.DescontoAbatimentoBoleto == 1 && preenchida.ObservacaoValorAbatimento == 0
                               ? moeda(t.Numero("DESCONTO_ABATIMENTO"))
                               : rtl::Currency(0);
    if (!correspondente.empty() || t.Numero("IMPRIME_SACADOR_AVALISTA") == 1) {
        b.SacadoAvalista->Nome = t.Texto("SACADOR_AVALISTA");
        b.SacadoAvalista->NumeroCPFCGC = SomenteDigitosDocumento(t.Texto("SACADOR_AVALISTA_CNPJ"));
    }
    // Without a value in the context the aNao of limparCondicionais stands.
    if (c.ImprimeComprovanteEntrega)
        b.ImprimeComprovanteEntrega = *c.ImprimeComprovanteEntrega == 1 ? aSim : aNao;

    r.LocalPagamento = cortar(b.LocalPagamento, kTamanhoInstrucao);
    // A filled observation is returned by sentences, and the lines that instrucoes added then stay
    // only in the title. Otherwise the title's first eight lines are returned, which is why this
    // comes after every step that adds lines.
    if (observacaoUsada && !rtl::Trim(preenchida.Texto).empty()) {
        r.Instrucoes = DividirObservacao(preenchida.Texto);
    } else {
        const rtl::TStrings& linhas = *b.Instrucoes();
        for (int i = 0; i < 8 && i < linhas.Count(); ++i)
            r.Instrucoes[i] = cortar(linhas[i], kTamanhoInstrucao);
    }
    return r;
}

// Works from what the title holds at the time of the call, so MapearTitulo has to fill it first.
std::string LinhaDigitavelTitulo(TgbTitulo& gbBoleto) {
    return gbBoleto.CodigoBarra()->LinhaDigitavel();
}
