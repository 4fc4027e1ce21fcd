#include "payables/TitleAmounts.h"

#include <cmath>

#include "platform/db/DBDataSet.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/SysUtils.h"

namespace {

double Valor(const db::TDataSet& t, const char* nome) {
    return t.FieldByName(nome)->Value().AsFloat(0);
}

// A date column as its whole day; the time of day never counts.
std::optional<rtl::TDateTime> Dia(const db::TDataSet& t, const char* nome) {
    const rtl::Variant v = t.FieldByName(nome)->Value();
    if (v.IsNull())
        return std::nullopt;
    return std::floor(v.AsDateTime());
}

} // namespace

TitleCharges TitleCharges::FromRow(const db::TDataSet& titulo) {
    TitleCharges t;
    t.VALOR = Valor(titulo, "VALOR");
    t.ABATIMENTO = Valor(titulo, "ABATIMENTO");
    t.MULTA = Valor(titulo, "MULTA");
    t.MORA_DIARIA = Valor(titulo, "MORA_DIARIA");
    t.VALOR_JUROS = Valor(titulo, "VALOR_JUROS");
    t.DESCONTO = Valor(titulo, "DESCONTO");
    t.DESCONTO_DIARIO = Valor(titulo, "DESCONTO_DIARIO");
    t.TAXA_BOLETO = Valor(titulo, "TAXA_BOLETO");
    t.DESC_TIPO_DESCONTO = titulo.FieldByName("DESC_TIPO_DESCONTO")->Value().AsString();
    t.DATA_VENCIMENTO_ORIGINAL = Dia(titulo, "DATA_VENCIMENTO_ORIGINAL");
    t.DATA_DESCONTO = Dia(titulo, "DATA_DESCONTO");
    t.DATA_BAIXA = Dia(titulo, "DATA_BAIXA");
    return t;
}

double ValorDevido(const TitleCharges& t, rtl::TDateTime hoje) {
    if (t.DATA_BAIXA)
        return 0;
    hoje = std::floor(hoje);
    const double base = t.ABATIMENTO > 0 ? t.VALOR - t.ABATIMENTO : t.VALOR;

    double multa = 0, juros = 0, descontoDiario = 0;
    if (t.DATA_VENCIMENTO_ORIGINAL) {
        double referencia = *t.DATA_VENCIMENTO_ORIGINAL;
        // Dues of the weekend are paid on Monday without charges.
        if (rtl::DayOfWeek(hoje) == 2) {
            const int dia = rtl::DayOfWeek(referencia);
            if (dia == 7)
                referencia += 2;
            else if (dia == 1)
                referencia += 1;
        }
        const double atraso = hoje - referencia;
        if (atraso > 0 && t.MULTA > 0)
            multa = t.MULTA;
        if (atraso > 0 && t.MORA_DIARIA > 0)
            juros = atraso * t.MORA_DIARIA;
        if (*t.DATA_VENCIMENTO_ORIGINAL > hoje && t.DESCONTO_DIARIO > 0)
            descontoDiario = t.DESCONTO_DIARIO * (*t.DATA_VENCIMENTO_ORIGINAL - hoje);
    }
    const double valorJuros = t.VALOR_JUROS > 0 ? t.VALOR_JUROS : 0;

    double desconto = 0;
    if (t.DATA_DESCONTO && *t.DATA_DESCONTO >= hoje && t.DESCONTO > 0)
        desconto = t.DESC_TIPO_DESCONTO == "%" ? t.DESCONTO / 100 * t.VALOR : t.DESCONTO;

    double s = base + multa + juros + valorJuros;
    if (t.ABATIMENTO <= 0)
        s = s - desconto - descontoDiario;
    else
        s = desconto > 0 ? s - desconto : s - descontoDiario;
    return s + t.TAXA_BOLETO;
}

IndexRate Valor_Indice_Hoje(const std::optional<rtl::Variant>& valorDoDia, bool moedaNacional,
                            const std::string& moeda) {
    IndexRate r;
    if (valorDoDia && !valorDoDia->IsNull()) {
        r.Valor = valorDoDia->AsFloat(1);
        return r;
    }
    if (!moedaNacional)
        r.Aviso = "Não há cotação da moeda " + moeda + " para hoje. O valor foi convertido pela cotação 1.";
    return r;
}

double PercentualDoValor(double percentual, double valor) {
    return percentual * valor / 100;
}

namespace {
double Numero(const TitleRow& t, const char* c) {
    return t.Get(c).AsFloat(0);
}
} // namespace

void RegraMultaPercentual(const TitleRow& t) {
    if (Numero(t, "JUROS_MULTA") > 0)
        t.Set("MULTA", PercentualDoValor(Numero(t, "JUROS_MULTA"), Numero(t, "VALOR")));
}

void RegraMoraPercentual(const TitleRow& t) {
    if (Numero(t, "JUROS_MORA") > 0)
        t.Set("MORA_DIARIA", PercentualDoValor(Numero(t, "JUROS_MORA"), Numero(t, "VALOR")));
    if (Numero(t, "MORA_DIARIA") != 0 && Numero(t, "VALOR_JUROS") != 0)
        t.Set("VALOR_JUROS", 0);
}

void RegraValorJuros(const TitleRow& t) {
    if (Numero(t, "VALOR_JUROS") != 0 && Numero(t, "MORA_DIARIA") != 0) {
        t.Set("MORA_DIARIA", 0);
        t.Set("JUROS_MORA", 0);
    }
}

bool RegraDesconto(const TitleRow& t) {
    if (Numero(t, "DESCONTO") == 0)
        return false;
    if (Numero(t, "DESCONTO_DIARIO") != 0)
        t.Set("DESCONTO_DIARIO", 0);
    return true;
}

void RegraDescontoDiario(const TitleRow& t) {
    if (Numero(t, "DESCONTO_DIARIO") > 0 && Numero(t, "DESCONTO") > 0) {
        t.Set("DESCONTO", 0);
        t.Set("DATA_DESCONTO", rtl::Null);
    }
}

InsertConversion ConversaoInclusao(double valor, int64_t indice, double cotacao) {
    InsertConversion c;
    if (indice != 1) {
        c.VALOR_TOTAL = valor;
        c.VALOR_TITULO = valor * cotacao;
    } else {
        c.VALOR_TOTAL = valor * cotacao;
        c.VALOR_TITULO = valor;
    }
    c.VALOR_ATUALIZADO = valor * cotacao;
    c.VALOR_ABERTO = valor;
    return c;
}

std::string ComCifra(const std::string& texto, const std::string& cifra) {
    return texto + " (" + cifra + ") ";
}

SummaryRows LinhasResumo(bool temLinha, const rtl::Variant& cifraEstrangeira1,
                         int64_t contaMoedaInternacional, const rtl::Variant& cifraInternacional1,
                         const rtl::Variant& cifraInternacional2) {
    SummaryRows r;
    const auto aberto = [&r](bool abaixo) {
        r.TopoEmAberto = abaixo ? 94 : 68;
        r.AlturaPainel = abaixo ? 110 : 83;
    };
    if (!temLinha)
        return r;
    const bool semInternacional = cifraInternacional1.IsNull() && cifraInternacional2.IsNull();
    if (cifraEstrangeira1.IsNull() && contaMoedaInternacional == 0 && semInternacional)
        return r;
    if (contaMoedaInternacional != 1 && semInternacional) {
        r.Linha4 = true;
        r.Legenda4 = ComCifra("Liquidado", cifraEstrangeira1.AsString());
        aberto(true);
        return r;
    }
    r.SufixoEstrangeira = " (" + cifraInternacional1.AsString() + ") ";
    r.Linha4 = !cifraInternacional1.IsNull();
    r.Linha5 = !cifraInternacional2.IsNull();
    if (r.Linha4)
        r.Legenda4 = ComCifra("Liquidado", cifraInternacional1.AsString());
    if (r.Linha5)
        r.Legenda5 = ComCifra("Liquidado", cifraInternacional2.AsString());
    aberto(r.Linha4 || r.Linha5);
    return r;
}

double TotalPagoSemModalidade(const std::vector<PaymentRow>& linhas) {
    double total = 0;
    for (const auto& l : linhas)
        total += l.ESTORNO ? -l.VALOR_BRUTO : l.VALOR_BRUTO;
    return total;
}

double ArredondaValor(int casas, double valor) {
    const double escala = std::pow(10.0, casas);
    return static_cast<double>(rtl::Round(valor * escala)) / escala;
}

double ArredondaFormatado(double valor) {
    return rtl::StrToFloat(rtl::FormatFloat("0.00", valor));
}

Portfolio CarteiraTitulo(double devido, double pagoSemModalidade, double lancado, double rejeitado,
                         bool notaFechada) {
    Portfolio p;
    p.Carteira = devido - pagoSemModalidade;
    p.Restante = p.Carteira - (lancado - rejeitado);
    if (p.Restante <= 0)
        p.Adiciona = false;
    else if (!notaFechada)
        p.Adiciona = true;
    return p;
}
