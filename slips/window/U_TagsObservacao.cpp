#include "slips/window/U_TagsObservacao.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string trocarTodas(const std::string& Texto, const std::string& Tag, const std::string& Valor) {
    return rtl::StringReplace(Texto, Tag, Valor, {rtl::rfReplaceAll});
}

bool contem(const std::string& Texto, const std::string& Tag) {
    return Texto.find(Tag) != std::string::npos;
}

std::string valorObservacao(const TLinhaBoleto& Titulo, const std::string& Coluna) {
    return rtl::FormatFloat("####0.00", Titulo.Numero(Coluna));
}

// A date column, or a date written as text, as "dd/mm/yyyy"; empty when the column is empty.
std::string dataObservacao(const TLinhaBoleto& Titulo, const std::string& Coluna) {
    const rtl::Variant v = Titulo[Coluna];
    if (v.IsNull() || rtl::Trim(v.AsString()).empty())
        return "";
    const rtl::TDateTime data =
        v.Type() == rtl::VarType::String ? rtl::StrToDate(v.AsString()) : v.AsDateTime();
    return rtl::FormatDateTime("dd/mm/yyyy", data);
}

// Runs one replacement on a copy so that a failure keeps the text as it was.
template <class Passo> void aplicar(std::string& Texto, Passo passo) {
    try {
        std::string novo = Texto;
        passo(novo);
        Texto = std::move(novo);
    } catch (const rtl::Exception&) {
    }
}

} // namespace

TObservacaoPreenchida SubstituirTagsObservacao(const std::string& Observacao, int GerarObsPadraoVariaveis,
                                               int OpcaoValor, const TLinhaBoleto& Titulo,
                                               const TConsultasTagsObservacao& Consultas) {
    TObservacaoPreenchida r;
    std::string& t = r.Texto;
    t = Observacao;
    const bool variavel = GerarObsPadraoVariaveis == 1;

    aplicar(t, [&](std::string& s) {
        if (contem(s, "<numero nota>"))
            s = trocarTodas(s, "<numero nota>", Consultas.NumeroNota ? Consultas.NumeroNota() : "");
    });
    aplicar(t, [&](std::string& s) {
        if (contem(s, "<numero pedido>"))
            s = trocarTodas(s, "<numero pedido>", Consultas.NumeroPedido ? Consultas.NumeroPedido() : "");
    });
    aplicar(t, [&](std::string& s) {
        if (!contem(s, "<codigo cliente>") && !contem(s, "<codigo agente>"))
            return;
        const auto codigos = Consultas.CodigosClienteAgente ? Consultas.CodigosClienteAgente()
                                                            : std::pair<std::string, std::string>{};
        s = trocarTodas(trocarTodas(s, "<codigo cliente>", codigos.first), "<codigo agente>", codigos.second);
    });
    r.ObservacaoValorAbatimento = contem(t, "<valor abatimento>") ? 1 : 0;
    aplicar(t, [&](std::string& s) {
        const double abatimento = Titulo.Numero("DESCONTO_ABATIMENTO");
        std::string valor = rtl::FormatFloat(",0.00", abatimento);
        if (variavel)
            valor = OpcaoValor == 0 && abatimento > 0
                        ? " Conceder Abatimento de R$" + valor + " sobre o Valor do Título"
                        : "";
        s = trocarTodas(s, "<valor abatimento>", valor);
    });
    aplicar(t, [&](std::string& s) {
        s = trocarTodas(s, "<valor_multa>", valorObservacao(Titulo, "VALOR_MULTA"));
    });
    r.ObservacaoDiasProtesto = contem(t, "<dias protesto>") ? 1 : 0;
    aplicar(t, [&](std::string& s) {
        const double dias = Titulo.Numero("DIAS_PROTESTO");
        std::string valor = rtl::FloatToStr(dias);
        if (variavel)
            valor = dias > 0 ? "Sujeito a Protesto após " + valor + " dias do Vencimento" : "";
        s = trocarTodas(s, "<dias protesto>", valor);
    });
    aplicar(t, [&](std::string& s) {
        s = trocarTodas(s, "<valor multa>", valorObservacao(Titulo, "VALOR_MULTA"));
        const std::string multa = valorObservacao(Titulo, "MULTA");
        s = trocarTodas(trocarTodas(s, "<multa>", multa), "<percentual multa>", multa);
    });
    aplicar(t, [&](std::string& s) {
        s = trocarTodas(s, "<valor mora diaria>", valorObservacao(Titulo, "MORA_DIARIA"));
        s = trocarTodas(s, "<percentual mora diaria>", valorObservacao(Titulo, "PERCENTUAL_MORA_DIARIA"));
    });
    aplicar(t, [&](std::string& s) {
        s = trocarTodas(s, "<valor desconto>", valorObservacao(Titulo, "VALOR_DESCONTO"));
        s = trocarTodas(s, "<percentual desconto>", valorObservacao(Titulo, "DESCONTO"));
    });
    aplicar(t, [&](std::string& s) {
        if (contem(s, "<data desconto>"))
            s = trocarTodas(s, "<data desconto>", dataObservacao(Titulo, "DATA_DESCONTO"));
    });
    aplicar(t, [&](std::string& s) {
        if (contem(s, "<data protesto>"))
            s = trocarTodas(s, "<data protesto>", dataObservacao(Titulo, "DATA_PROTESTO"));
    });
    return r;
}
