// The text report of a remittance or return file: the file's data, then each title's fields.
#include <utility>

#include "platform/rtl/SysUtils.h"
#include "slips/gbCobranca.h"

namespace {

// textoOcorrencia searches this table from the top, so the first entry for a type wins. The order
// of the entries carries no other meaning, and a new type needs an entry here to be named in the
// report.
constexpr std::pair<TTipoOcorrencia, const char*> kOcorrencias[] = {
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
     "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
     "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};

std::string textoOcorrencia(TTipoOcorrencia t) {
    for (const auto& [tipo, texto] : kOcorrencias)
        if (tipo == t)
            return texto;
    // A type without an entry still gets its line, so one unknown occurrence does not stop the
    // report.
    return "Outra ocorrência não identificada";
}

// The amount becomes a double only to be formatted; sums are done in Currency before the call, so
// no rounding error builds up in them.
std::string valor(rtl::Currency v) {
    return rtl::FormatFloat("#,##0.00", v.AsDouble());
}

// Follows ShortDateFormat of the rtl settings, so changing that setting changes the dates of every
// title in the report.
std::string data(rtl::TDateTime d) {
    return rtl::FormatDateTime(rtl::FormatSettings().ShortDateFormat, d);
}

// A number read from a file comes with the zeros of its wider field in front; they are no part of it.
std::string mascara(const std::string& numero, const char* m, size_t digitos) {
    // A blank number returns here, before the mask could print its punctuation around nothing.
    std::string n = rtl::Trim(numero);
    if (n.empty())
        return n;
    // Zeros go only while the number is longer than the mask. With 11 digits, "00012345678901"
    // becomes "12345678901", but "01234567890" keeps its zero, which belongs to it. A number too
    // long without leading zeros goes to the mask whole.
    while (n.size() > digitos && n.front() == '0')
        n.erase(0, 1);
    return FormatarMascara(m, n);
}

// Writes the lines of one party of the title, the same way for both. The beneficiary's code is
// read through the separate pointer, and null leaves that line out.
void parte(rtl::TStringList& r, const TgbPessoa& p, const TgbCedente* cedente) {
    // The kind of registration picks both the label and the mask, with the digit count that mask
    // holds: 11 or 14. The third kind has no known shape, so its number is printed as it stands.
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r.Add(" Nome / CPF      : " + p.Nome + " / " + mascara(p.NumeroCPFCGC, "999.999.999-99;0; ", 11));
        break;
    case tiPessoaJuridica:
        r.Add(" Nome / CNPJ     : " + p.Nome + " / " + mascara(p.NumeroCPFCGC, "99.999.999/9999-99;0; ", 14));
        break;
    case tiOutro:
        r.Add(" Nome / Inscrição: " + p.Nome + " / " + p.NumeroCPFCGC);
        break;
    }
    const TgbEndereco& e = *p.Endereco;
    // The parts are joined before the test, so one filled part is enough to print the line; the
    // separators of the blank parts are then printed too.
    if (!rtl::Trim(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado.str() + e.CEP.str())
             .empty())
        r.Add(" Endereço        : " + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro +
              " - " + e.Cidade + " - " + e.Estado.str() + " - " + mascara(e.CEP, "99999-999;0; ", 8));
    const TgbContaBancaria& c = *p.ContaBancaria;
    // The bank code alone decides: a branch or account without it is not shown.
    if (!rtl::Trim(c.Banco->Codigo()).empty())
        r.Add(" Banco/Ag./Conta : " + c.Banco->Codigo() + "-" + c.Banco->Digito() + " - " + c.Banco->Nome() +
              " / " + rtl::Trim(c.CodigoAgencia) + " / " + rtl::Trim(c.NumeroConta) + "-" +
              rtl::Trim(c.DigitoConta));
    if (cedente && !rtl::Trim(cedente->CodigoCedente + cedente->DigitoCodigoCedente).empty())
        r.Add(" Código cedente  : " + rtl::Trim(cedente->CodigoCedente) + "-" +
              rtl::Trim(cedente->DigitoCodigoCedente));
}

// Appends one title's block to the report. The three helpers below drop a line whose value is
// blank, a zero date or an amount not above zero; lines added directly with r.Add inside no
// condition appear for every title.
void titulo(rtl::TStringList& r, const TgbTitulo& t) {
    r.Add("");
    r.Add("Tipo ocorrência  : " + textoOcorrencia(t.TipoOcorrencia));
    // Trimming serves only the test; the value is printed with its own blanks.
    auto texto = [&r](const char* rotulo, const std::string& v) {
        if (!rtl::Trim(v).empty())
            r.Add(rotulo + v);
    };
    // A date of 0 means no date, the same convention the readers of return files use for fields of
    // all zeros.
    auto quando = [&r](const char* rotulo, rtl::TDateTime d) {
        if (d != 0)
            r.Add(rotulo + data(d));
    };
    auto quantia = [&r](const char* rotulo, rtl::Currency v) {
        if (v > rtl::Currency())
            r.Add(rotulo + valor(v));
    };
    texto("Motivo rejeição  : ", t.MotivoRejeicaoComando);
    texto("Seu número       : ", t.SeuNumero);
    // The check digit is asked for only when the account is set to print it, as on the slip
    // itself.
    if (!rtl::Trim(t.NossoNumero).empty())
        r.Add("Nosso número     : " + t.NossoNumero +
              (t.Cedente->ContaBancaria->ImprimirDigitoBoleto == 1 ? "-" + t.DigitoNossoNumero() : ""));
    texto("Carteira         : ", t.Carteira);
    texto("Número documento : ", t.NumeroDocumento);
    quando("Data documento   : ", t.DataDocumento);
    quando("Data vencimento  : ", t.DataVencimento);
    quando("Data ocorrência  : ", t.DataOcorrencia);
    quando("Data crédito     : ", t.DataCredito);
    // Written even when zero, unlike the optional amounts around it.
    r.Add("Valor documento  : " + valor(t.ValorDocumento));
    quantia("Despesa cobrança : ", t.ValorDespesaCobranca);
    quando("Abatimento até   : ", t.DataAbatimento);
    quantia("Valor abatimento : ", t.ValorAbatimento);
    // A discount with a date takes two lines, the limit and an amount labelled per day; without a
    // date the same field is labelled as a single total. The date alone, with no amount, prints
    // nothing.
    if (t.ValorDesconto > rtl::Currency()) {
        if (t.DataDesconto != 0) {
            r.Add("Desconto até     : " + data(t.DataDesconto));
            r.Add("Vr. desconto/dia : " + valor(t.ValorDesconto));
        } else {
            r.Add("Valor desconto   : " + valor(t.ValorDesconto));
        }
    }
    // Works as the discount above: the date decides whether the amount is labelled as daily
    // interest or as one sum.
    if (t.ValorMoraJuros > rtl::Currency()) {
        if (t.DataMoraJuros != 0) {
            r.Add("Juros a partir de: " + data(t.DataMoraJuros));
            r.Add("Valor juros/dia  : " + valor(t.ValorMoraJuros));
        } else {
            r.Add("Valor mora/juros : " + valor(t.ValorMoraJuros));
        }
    }
    quantia("Outros acréscimos: ", t.ValorOutrosCreditos);
    quantia("Valor IOF        : ", t.ValorIOF);
    // This amount is worked out here, not read from the title, and appears only once there is a
    // credit date. A document of 100 with a fee of 2, a discount of 5 and interest of 3 gives 100
    // - 2 - 5 + 3 = 96. It bypasses the quantia helper, so a zero or negative result is printed
    // too.
    if (t.DataCredito != 0)
        r.Add("Valor do crédito : " +
              valor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto +
                    t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas));
    quando("Protestar em     : ", t.DataProtesto);
    quando("Baixar em        : ", t.DataBaixa);
    r.Add("CEDENTE");
    // The same object goes in twice: once as the person, once for the beneficiary's code.
    parte(r, *t.Cedente, t.Cedente.get());
    r.Add("SACADO");
    parte(r, *t.Sacado, nullptr);
    // Joined only to learn whether any instruction has text; the original list is what gets
    // printed, so its line breaks stay.
    std::string instrucoes;
    for (int i = 0; i < t.Instrucoes()->Count(); ++i)
        instrucoes += (*t.Instrucoes())[i];
    if (!rtl::Trim(instrucoes).empty()) {
        r.Add("<INSTRUÇÕES>     :");
        r.AddStrings(*t.Instrucoes());
    }
    r.Add("");
    r.Add(std::string(80, '-'));
}

} // namespace

// Builds the report in memory from the component's present state, changing nothing, and hands the
// list to the caller. With no titles the result is just the heading between its two rules.
std::unique_ptr<rtl::TStringList> TgbCobranca::GerarRelatorio() const {
    // Both tables are indexed by the numeric value of the enumerations, so their texts must stay
    // in the order of the enumerators. A new enumerator needs its text here, or the index runs
    // past the end.
    static constexpr const char* layouts[] = {"CNAB240", "CNAB400", "Outro"};
    static constexpr const char* movimentos[] = {"Remessa", "Retorno", "Remessa - Teste", "Retorno - Teste",
                                                 "Outro"};
    auto r = std::make_unique<rtl::TStringList>();
    r->Add(std::string(80, '='));
    r->Add("");
    r->Add("Nome do arquivo  : " + NomeArquivo);
    r->Add("Número do arquivo: " + rtl::IntToStr(NumeroArquivo));
    r->Add("Data do arquivo  : " + rtl::DateTimeToStr(DataArquivo));
    r->Add(std::string("Layout do arquivo: ") + layouts[LayoutArquivo]);
    r->Add(std::string("Tipo de movimento: ") + movimentos[TipoMovimento]);
    r->Add("");
    r->Add(std::string(80, '='));
    // Titles keep the order of the collection, each block closing with its own dashed rule.
    for (int i = 0; i < FTitulos->Count(); ++i)
        titulo(*r, *FTitulos->GetItem(i));
    return r;
}
