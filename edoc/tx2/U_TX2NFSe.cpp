/*
 * Builds the TX2 text of one service note as a list of command and "name=value" lines. gerarNFSe
 * opens the block, reads the print data once and hands both to the layout that the city picks.
 * Each layout adds its query rows, the printer and the e-mail lines to the list in the record, and
 * the finished text is then stored through TX2. TX2 and cidade must be set before the call, as the
 * printer lookup and the storing go through TX2. The queries live as long as the component, and
 * each step closes the ones it opened.
 */
#include "edoc/tx2/U_TX2NFSe.h"

#include "edoc/U_NFeRotinas.h"
#include "edoc/tx2/TagsNFSeSQL.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "payables/ValorExtenso.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

bool layoutBirigui(const std::string& cidade) {
    return cidade == "BIRIGUI";
}

// With the list "A; ;B", a saved "A" gives true and "B" gives false, because A has already cleared
// the flag; the blank entry does not count. A saved "C", or an empty or unread list, falls through
// to true.
bool TTX2NFSe::impressoraPadraoEdoc(const std::string& impressora) const {
    db::TDataSet* parametros = TX2->Q_Parametros;
    const std::string lista = parametros && parametros->Active() && !parametros->IsEmpty()
                                  ? parametros->FieldByName("IMPRESSORAS_EDOC")->AsString()
                                  : std::string();
    // The list offers the trimmed names that are not blank; the saved printer chooses its entry, and the
    // first one is chosen when it names none.
    bool primeira = true;
    for (const std::string& parte : rtl::SplitString(lista, ";")) {
        const std::string nome = rtl::Trim(parte);
        if (nome.empty())
            continue;
        if (nome == impressora)
            return primeira;
        primeira = false;
    }
    return true;
}

TTX2NFSe::TTX2NFSe(rtl::TComponent* owner) : rtl::TComponent(owner) {
    auto cria = [this](const char* nome, const std::string& sql) {
        auto* q = rtl::NewOwned<db::TQuery>(this);
        q->SetName(nome);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
        return q;
    };
    Q_TagsNFSe = cria("Q_TagsNFSe", tagsnfse::Rps());
    Q_TagsNFSeBirigui = cria("Q_TagsNFSeBirigui", tagsnfse::RpsBirigui());
    Q_FaturaNFSe = cria("Q_FaturaNFSe", tagsnfse::Fatura());
    Q_ItensNFSeBirigui = cria("Q_ItensNFSeBirigui", tagsnfse::ItensBirigui());
    Q_DadosImpressaoNFSe = cria("Q_DadosImpressaoNFSe", tagsnfse::DadosImpressao());
}

// Answers one "|"-separated text that the tag queries take as a parameter. With exactly one title
// the due date is written; with three, for example, the text says "Parcelado" instead.
rtl::Variant TTX2NFSe::dadosImpressao(int32_t id_nota_fiscal) {
    db::TQuery& q = *Q_DadosImpressaoNFSe;
    rtl::ScopeExit fecha([&] { q.Close(); });
    abrirTagsTX2(q, {{"ID_NOTA_FISCAL", id_nota_fiscal}});
    if (q.IsEmpty())
        return rtl::Variant();
    const bool umTitulo = q.FieldByName("QTD")->AsInteger() == 1;
    return rtl::Variant(
        "NumeroFatura=" + q.FieldByName("NUMERO")->AsString() +
        "|ValorTotalLiquido=" + q.FieldByName("TOTAL")->AsString() + "|DataVencimentoFatura=" +
        (umTitulo ? q.FieldByName("VENCIMENTO")->AsString() : std::string("Parcelado")) +
        "|PrestacaoServ=xxxxx|ValorExtenso=" + ValorPorExtenso(q.FieldByName("TOTAL")->AsFloat()) +
        "|EndCobranca=" + q.FieldByName("ENDERECO")->AsString());
}

// The preference query takes no parameter here, so it is closed and opened again to read the
// current row. A null UTILIZA_IMPRESSAO_EDOC counts as 0 and adds no line, while a value other
// than 0 and 1 adds the printer without asking the company's list.
void TTX2NFSe::adicionarImpressoraNFSe(TNFe& nota) {
    db::TQuery& q = *TX2->Q_UsuarioPreferencias;
    rtl::ScopeExit fecha([&] { q.Close(); });
    q.Close();
    q.Open();
    if (q.IsEmpty())
        return;
    const int64_t utiliza = q.FieldByName("UTILIZA_IMPRESSAO_EDOC")->Value().AsInteger(0);
    const std::string impressora = q.FieldByName("IMPRESSORA")->AsString();
    if (utiliza == 0 || (utiliza == 1 && impressoraPadraoEdoc(impressora)))
        return;
    nota.NFe->Add("IMPRESSORA=" + impressora);
}

void TTX2NFSe::standard(TNFe& nota, const rtl::Variant& dados) {
    // The standard service takes a blank, never an empty value, for missing print data.
    const rtl::Variant texto = dados.IsNull() ? rtl::Variant(" ") : dados;
    rtl::ScopeExit fecha([&] { Q_TagsNFSe->Close(); });
    abrirTagsTX2(*Q_TagsNFSe, {{"ID_NOTA_FISCAL", nota.id_nota}, {"DADOS_IMPRESSAO", texto}});
    if (!Q_TagsNFSe->IsEmpty())
        adicionarCamposTX2(*nota.NFe, *Q_TagsNFSe);
    adicionarImpressoraNFSe(nota);
    adicionarEmailNFSe(nota);
    nota.NFe->Add("SALVARRPS");
}

// Unlike the standard layout, this one passes missing print data on as null. SALVARRPS comes
// before the instalments and services, which are blocks of their own after the RPS, and the e-mail
// lines close the text.
void TTX2NFSe::birigui(TNFe& nota, const rtl::Variant& dados) {
    {
        rtl::ScopeExit fecha([&] { Q_TagsNFSeBirigui->Close(); });
        abrirTagsTX2(*Q_TagsNFSeBirigui, {{"ID_NOTA_FISCAL", nota.id_nota}, {"DADOS_IMPRESSAO", dados}});
        if (!Q_TagsNFSeBirigui->IsEmpty())
            adicionarCamposTX2(*nota.NFe, *Q_TagsNFSeBirigui);
    }
    adicionarImpressoraNFSe(nota);
    nota.NFe->Add("SALVARRPS");
    {
        db::TQuery& q = *Q_FaturaNFSe;
        rtl::ScopeExit fecha([&] { q.Close(); });
        abrirTagsTX2(q, {{"ID_NOTA_FISCAL", nota.id_nota}});
        // One title is the note's own payment: instalments only when there are several.
        if (!q.IsEmpty() && q.FieldByName("CONT")->AsInteger() > 1)
            for (q.First(); !q.Eof(); q.Next()) {
                nota.NFe->Add("INCLUIRFATURA");
                nota.NFe->Add("NumFatura=" + q.FieldByName("NUMERO")->AsString());
                nota.NFe->Add("VencimentoFatura=" + q.FieldByName("VENCIMENTO")->AsString());
                nota.NFe->Add("ValorFatura=" + q.FieldByName("VALOR")->AsString());
                nota.NFe->Add("SALVARFATURA");
            }
    }
    {
        db::TQuery& q = *Q_ItensNFSeBirigui;
        rtl::ScopeExit fecha([&] { q.Close(); });
        abrirTagsTX2(q, {{"ID_NOTA_FISCAL", nota.id_nota}});
        for (q.First(); !q.Eof(); q.Next()) {
            nota.NFe->Add("INCLUIRSERVICO");
            // The last column of the row is its key and gets no line, so a column added to this
            // query must go before it.
            adicionarCamposTX2(*nota.NFe, q);
            nota.NFe->Add("SALVARSERVICO");
        }
    }
    adicionarEmailNFSe(nota);
}

void TTX2NFSe::gerarNFSe(TNFe& nota) {
    nota.NFe = new rtl::TStringList(); // the caller owns and frees it
    nota.NFe->Add("INCLUIRRPS");
    const rtl::Variant dados = dadosImpressao(nota.id_nota);
    if (layoutBirigui(cidade))
        birigui(nota, dados);
    else
        standard(nota, dados);
    TX2->gravarTX2NFe(nota);
}
