/*
 * Fills the tags of an observation template with values from the title's row and from three
 * lookups. SubstituirTagsObservacao runs its steps in a fixed order over one text, and each step
 * works on a copy that replaces the text only when the step finishes. ConsultasTagsDoTitulo
 * supplies the lookups as closures, so a query runs only once its tag has been found in the text.
 */
#include "slips/window/U_TagsObservacao.h"

#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/window/TagsObservacaoSQL.h"

namespace {

std::string trocarTodas(const std::string& Texto, const std::string& Tag, const std::string& Valor) {
    return rtl::StringReplace(Texto, Tag, Valor, {rtl::rfReplaceAll});
}

bool contem(const std::string& Texto, const std::string& Tag) {
    return Texto.find(Tag) != std::string::npos;
}

// Two decimals, at least one integer digit and no thousands separator: 1234.5 gives 1234 and 50
// around the decimal separator, and 0 gives two zero decimals after a 0.
std::string valorObservacao(const TLinhaBoleto& Titulo, const std::string& Coluna) {
    return rtl::FormatFloat("####0.00", Titulo.Numero(Coluna));
}

// A date column, or a date written as text, as "dd/mm/yyyy"; empty when the column is empty.
std::string dataObservacao(const TLinhaBoleto& Titulo, const std::string& Coluna) {
    const rtl::Variant v = Titulo[Coluna];
    if (v.IsNull() || rtl::Trim(v.AsString()).empty())
        return "";
    // Text that is no date makes StrToDate raise, and the calling step then leaves its tag in the
    // observation.
    const rtl::TDateTime data =
        v.Type() == rtl::VarType::String ? rtl::StrToDate(v.AsString()) : v.AsDateTime();
    return rtl::FormatDateTime("dd/mm/yyyy", data);
}

// Runs one replacement on a copy so that a failure keeps the text as it was.
template <class Passo> void aplicarPasso(std::string& Texto, Passo passo) {
    try {
        std::string novo = Texto;
        passo(novo);
        // Reached only when the whole step succeeded, so a step that fails at its second tag also
        // leaves the first one unreplaced.
        Texto = std::move(novo);
    } catch (const rtl::Exception&) {
    }
}

std::unique_ptr<db::TQuery> consultaTitulo(const char* sql, double titulo) {
    auto q = NewQuery({sql});
    q->ParamByName("titulo").SetAsFloat(titulo);
    q->Open();
    return q;
}

// No row gives empty text, not a failure, so the tag is erased from the observation instead of
// staying visible.
std::string primeiroTexto(const char* sql, double titulo) {
    auto q = consultaTitulo(sql, titulo);
    return q->Eof() ? std::string() : q->Fields()[0]->AsString();
}

} // namespace

// The closures hold the title number by value, so they stay usable after this call has returned.
TConsultasTagsObservacao ConsultasTagsDoTitulo(double Titulo) {
    TConsultasTagsObservacao c;
    c.NumeroNota = [Titulo] { return primeiroTexto(TagsObservacaoSQL::NotaDoTitulo, Titulo); };
    c.NumeroPedido = [Titulo] { return primeiroTexto(TagsObservacaoSQL::PedidoDoTitulo, Titulo); };
    c.CodigosClienteAgente = [Titulo] {
        auto q = consultaTitulo(TagsObservacaoSQL::ClienteAgenteDoTitulo, Titulo);
        if (q->Eof())
            return std::pair<std::string, std::string>();
        return std::pair(q->Fields()[0]->AsString(), q->Fields()[1]->AsString());
    };
    return c;
}

TObservacaoPreenchida SubstituirTagsObservacao(const std::string& Observacao, int GerarObsPadraoVariaveis,
                                               int OpcaoValor, const TLinhaBoleto& Titulo,
                                               const TConsultasTagsObservacao& Consultas, int Passos) {
    TObservacaoPreenchida r;
    r.Texto = Observacao;
    const bool variavel = GerarObsPadraoVariaveis == 1;
    int passo = 0;
    // The counter advances for skipped steps too, so a step's number is its position below. With
    // Passos 3 only the lookup tags are filled; adding or moving a step changes what a given
    // Passos covers and must agree with kPassosTagsObservacao.
    auto aplicar = [&](auto passoTags) {
        if (++passo <= Passos)
            aplicarPasso(r.Texto, passoTags);
    };
    // A reference, not a copy: the flag tests below see the text as the earlier steps left it.
    const std::string& t = r.Texto;

    aplicar([&](std::string& s) {
        if (contem(s, "<numero nota>"))
            s = trocarTodas(s, "<numero nota>", Consultas.NumeroNota ? Consultas.NumeroNota() : "");
    });
    aplicar([&](std::string& s) {
        if (contem(s, "<numero pedido>"))
            s = trocarTodas(s, "<numero pedido>", Consultas.NumeroPedido ? Consultas.NumeroPedido() : "");
    });
    aplicar([&](std::string& s) {
        if (!contem(s, "<codigo cliente>") && !contem(s, "<codigo agente>"))
            return;
        const auto codigos = Consultas.CodigosClienteAgente ? Consultas.CodigosClienteAgente()
                                                            : std::pair<std::string, std::string>{};
        s = trocarTodas(trocarTodas(s, "<codigo cliente>", codigos.first), "<codigo agente>", codigos.second);
    });
    // Read before the next step, which removes the tag. The flag does not depend on Passos, so it
    // is set even when that step is skipped.
    r.ObservacaoValorAbatimento = contem(t, "<valor abatimento>") ? 1 : 0;
    aplicar([&](std::string& s) {
        const double abatimento = Titulo.Numero("DESCONTO_ABATIMENTO");
        std::string valor = rtl::FormatFloat(",0.00", abatimento);
        // In variable mode the tag becomes a whole sentence, and only for OpcaoValor 0 with an
        // abatement above zero; OpcaoValor 1 with an abatement of 10 erases it. Outside that mode
        // the bare amount is printed, zero included.
        if (variavel)
            valor = OpcaoValor == 0 && abatimento > 0
                        ? " Conceder Abatimento de R$" + valor + " sobre o Valor do Título"
                        : "";
        s = trocarTodas(s, "<valor abatimento>", valor);
    });
    // The underscore makes this a different tag from the one with a space, which a later step
    // fills from the same column.
    aplicar(
        [&](std::string& s) { s = trocarTodas(s, "<valor_multa>", valorObservacao(Titulo, "VALOR_MULTA")); });
    r.ObservacaoDiasProtesto = contem(t, "<dias protesto>") ? 1 : 0;
    aplicar([&](std::string& s) {
        const double dias = Titulo.Numero("DIAS_PROTESTO");
        // In variable mode 5 gives "Sujeito a Protesto após 5 dias do Vencimento" and 0 erases the
        // tag; otherwise the bare number is printed, even 0.
        std::string valor = rtl::FloatToStr(dias);
        if (variavel)
            valor = dias > 0 ? "Sujeito a Protesto após " + valor + " dias do Vencimento" : "";
        s = trocarTodas(s, "<dias protesto>", valor);
    });
    aplicar([&](std::string& s) {
        s = trocarTodas(s, "<valor multa>", valorObservacao(Titulo, "VALOR_MULTA"));
        const std::string multa = valorObservacao(Titulo, "MULTA");
        // Both tags take the MULTA column, while the amount above comes from VALOR_MULTA. The
        // angle brackets are part of the search text, so the short tag cannot match inside the
        // longer one.
        s = trocarTodas(trocarTodas(s, "<multa>", multa), "<percentual multa>", multa);
    });
    aplicar([&](std::string& s) {
        s = trocarTodas(s, "<valor mora diaria>", valorObservacao(Titulo, "MORA_DIARIA"));
        s = trocarTodas(s, "<percentual mora diaria>", valorObservacao(Titulo, "PERCENTUAL_MORA_DIARIA"));
    });
    aplicar([&](std::string& s) {
        s = trocarTodas(s, "<valor desconto>", valorObservacao(Titulo, "VALOR_DESCONTO"));
        s = trocarTodas(s, "<percentual desconto>", valorObservacao(Titulo, "DESCONTO"));
    });
    aplicar([&](std::string& s) {
        if (contem(s, "<data desconto>"))
            s = trocarTodas(s, "<data desconto>", dataObservacao(Titulo, "DATA_DESCONTO"));
    });
    aplicar([&](std::string& s) {
        if (contem(s, "<data protesto>"))
            s = trocarTodas(s, "<data protesto>", dataObservacao(Titulo, "DATA_PROTESTO"));
    });
    return r;
}
