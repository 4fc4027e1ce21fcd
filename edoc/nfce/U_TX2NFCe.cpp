/*
 * Writes a receipt as the line-based TX2 text that the document manager takes, from queries on the
 * point-of-sale connection. A context row is opened first and supplies the database's time, the
 * dates of the technical notes, the item groups in use, the intermediary and the e-mail address.
 * gerarTX2NFCe then writes header, totals, items, payments and e-mail in turn on that one row. The
 * other public builders write a single section and open and close the context themselves, while
 * the private ones expect it to be open. Query parameters other than the receipt id must be set
 * before `abrir`.
 */
#include "edoc/nfce/U_TX2NFCe.h"

#include <algorithm>
#include <vector>

#include "edoc/nfce/TagsNFCeSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The letter of the environment that the queries take: "P" when the text is empty.
std::string letraAmbiente(const std::string& ambiente) {
    // "Homologacao" gives "H" and "Producao" gives "P"; just the first character counts.
    return ambiente.empty() ? "P" : rtl::Copy(ambiente, 1, 1);
}

// A technical note's version applies from a date the database set (not its default) that has come.
bool vigente(rtl::TDateTime data, rtl::TDateTime agora) {
    // The first comparison is strict, so a date of exactly 1 January 2021 counts as not set and
    // keeps the rule closed, however late it is now.
    return data > rtl::EncodeDate(2021, 1, 1) && agora >= data;
}

} // namespace

// The lines joined come out trimmed already: the receipt's fields are written as the other documents'.
void adicionarCamposTX2NFCe(rtl::TStrings& lista, const db::TDataSet& dataset) {
    adicionarCamposTX2(lista, dataset);
}

TTX2NFCe::TTX2NFCe(rtl::TComponent* owner, bool nativo) : rtl::TComponent(owner), Nativo(nativo) {
    // Each query is owned by this component and released with it. No connection is set here, so
    // the builder can be created before a host has assigned the point of sale's.
    auto consulta = [this](const char* nome, const std::string& sql) {
        auto* q = rtl::NewOwned<db::TFDQuery>(this);
        q->SetName(nome);
        q->SQL().SetText(sql);
        return q;
    };
    Q_TagsNFCe = consulta("Q_TagsNFCe", tagsnfce::Cabecalho(Nativo));
    Q_TagsNFCe_Soma_Totais = consulta("Q_TagsNFCe_Soma_Totais", tagsnfce::Totais(Nativo));
    // Starts without SQL because the items' text depends on the receipt; gerarItensContexto gives
    // it one on first use.
    Q_TagsNFCeItem = consulta("Q_TagsNFCeItem", "");
    Q_ParteNFCe = consulta("Q_ParteNFCe", tagsnfce::Pagamentos(Nativo));
    Q_TagsNFCeExtra = consulta("Q_TagsNFCeExtra", tagsnfce::Extra);
    Q_ContextoNFCe = consulta("Q_ContextoNFCe", tagsnfce::ContextoCupom(Nativo));
    Qr_ReformaTributariaAtiva_NFCe =
        consulta("Qr_ReformaTributariaAtiva_NFCe", tagsnfce::ReformaTributariaAtiva);
}

// An empty result and a failing query both count as "not active", so a database without this
// set-up still gets its document, without the reform's groups.
int TTX2NFCe::reformaTributariaAtiva(double id_cupom) {
    try {
        abrir(*Qr_ReformaTributariaAtiva_NFCe, id_cupom);
        const int ativa =
            Qr_ReformaTributariaAtiva_NFCe->IsEmpty()
                ? 0
                : static_cast<int>(Qr_ReformaTributariaAtiva_NFCe->Fields()[0]->Value().AsInteger(0));
        Qr_ReformaTributariaAtiva_NFCe->Close();
        return ativa;
    } catch (const std::exception&) {
        // Closed on this path too, so that a failed opening leaves nothing open for the next
        // receipt.
        Qr_ReformaTributariaAtiva_NFCe->Close();
        return 0;
    }
}

void TTX2NFCe::abrir(db::TFDQuery& q, double id_cupom) {
    // The connection is fetched again at each opening, so a host may change it between receipts;
    // ConexaoPDV raises when there is none. Closing first lets the query take a new connection and
    // a new id.
    q.Close();
    q.SetConnection(&ConexaoPDV());
    abrirTagsTX2(q, {{"P_ID_CUPOM", id_cupom}});
}

void TTX2NFCe::abrirContexto(double id_cupom, const std::string& letra) {
    Q_ContextoNFCe->ParamByName("AMBIENTE").SetAsString(letra);
    abrir(*Q_ContextoNFCe, id_cupom);
}

// Reads the current context row, so abrirContexto must have run and the row must not have been
// closed yet.
rtl::TDateTime TTX2NFCe::dataContexto(const char* coluna) const {
    return Q_ContextoNFCe->FieldByName(coluna)->AsDateTime();
}

void TTX2NFCe::gerarTX2NFCe(TNFCe& nfce, db::TDataSet& parametros, const std::string& ambiente,
                            const std::function<void(const std::string&)>& erro) {
    rtl::TStrings& lista = *nfce.NFCe;
    const double id = nfce.id_NFCe;
    const std::string letra = letraAmbiente(ambiente);
    const std::string versaoNFCe = parametros.FieldByName("VERSAO_XML_NFCE")->AsString();
    const std::string versaoNFe = parametros.FieldByName("VERSAO_XML")->AsString();
    const std::string tipo = nfce.TipoEnvio == teNFCE ? "NFCE" : "NFE";
    lista.Add("INCLUIR");
    // Runs on every way out, also when the payments abort or a query raises, so a failed receipt
    // does not leave its rows open.
    rtl::ScopeExit fechar([this] {
        Q_TagsNFCe->Close();
        Q_ContextoNFCe->Close();
    });
    abrirContexto(id, letra);
    // The in-process flavour asks the database; the other one takes 0 and its queries are not
    // given the parameter.
    const int reforma = Nativo ? reformaTributariaAtiva(id) : 0;
    if (Nativo) {
        Q_TagsNFCe->ParamByName("REFORMA_TRIBUTARIA_ATIVA").SetValue(rtl::Variant(reforma));
        Q_TagsNFCe_Soma_Totais->ParamByName("REFORMA_TRIBUTARIA_ATIVA").SetValue(rtl::Variant(reforma));
    }
    Q_TagsNFCe->ParamByName("PVERSAO_XML_NFE").SetAsString(versaoNFe);
    Q_TagsNFCe->ParamByName("PTIPO_ENVIO").SetAsString(tipo);
    // The header's gate holds from the start of the database's day.
    const bool gateCabecalho = vigente(dataContexto("V110_CUPOM"), rtl::DateOf(dataContexto("AGORA")));
    // The gate was compared with the day at 00:00, while the payment gates use the full time. A
    // date without an hour opens both on the same day; one set for 08:00 opens the header's gate
    // the day after.
    Q_TagsNFCe->ParamByName("GATE_B25C").SetValue(rtl::Variant(gateCabecalho ? 1 : 0));
    Q_TagsNFCe_Soma_Totais->ParamByName("PVERSAO_XML_NFE").SetAsString(versaoNFe);
    // The totals open before the header, although they are written after it, because the header
    // takes its VICMSDESON_W04A parameter from them.
    abrir(*Q_TagsNFCe_Soma_Totais, id);
    // The header repeats the totals' relief rather than summing the items again.
    Q_TagsNFCe->ParamByName("VICMSDESON_W04A")
        .SetValue(Q_TagsNFCe_Soma_Totais->FieldByName("vICMSDeson_W04a")->Value());
    abrir(*Q_TagsNFCe, id);
    if (versaoNFe == "3.10")
        abrir(*Q_TagsNFCeExtra, id);
    adicionarCamposTX2NFCe(lista, *Q_TagsNFCe);
    adicionarCamposTX2NFCe(lista, *Q_TagsNFCe_Soma_Totais);
    // The intermediary is a header field: the payments need not look through the items' lines for it.
    const int linhasCabecalho = lista.Count();
    // The layout of the items is the receipt's own document's.
    const std::string versaoItens = nfce.TipoEnvio == teNFCE ? versaoNFCe : versaoNFe;
    // Just the first character of the version decides: "3.10" selects the old item layout and
    // "4.00" the new one.
    gerarItensContexto(lista, id, letra, rtl::Copy(versaoItens, 1, 1) == "3", reforma);
    // An NFC-e gets its payment groups whatever the version; an NF-e of a sale gets them just with
    // layout "4.00".
    if (nfce.TipoEnvio == teNFCE || (nfce.TipoEnvio == TeNFE && versaoNFe == "4.00"))
        gerarPagamentosContexto(lista, id, parametros, ambiente, erro, linhasCabecalho);
    const std::string impressora = parametros.FieldByName("NFCE_IMPRESSORA")->AsString();
    // The printer line is for form "E", where the server prints. An empty printer name writes no
    // line, rather than one without a value.
    if (parametros.FieldByName("FORMA_IMPRESSAO")->AsString() == "E" && nfce.TipoEnvio == teNFCE &&
        !impressora.empty())
        lista.Add("Impressora=" + impressora);
    adicionarEmailContexto(lista, nfce.TipoEnvio);
    // Closes the document that "INCLUIR" opened, so header, items, payments and e-mail must come
    // before it. The extra fields of version "3.10" are written after it.
    lista.Add("SALVAR");
    if (versaoNFe == "3.10")
        adicionarCamposTX2NFCe(lista, *Q_TagsNFCeExtra);
}

// Writes the items alone. The caller supplies the reform flag, because it is not asked of the
// database here as it is for a whole receipt.
void TTX2NFCe::gerarTX2ItensNFCe(rtl::TStrings& lista, double id_cupom, const std::string& letraAmbiente,
                                 bool layout3, int reforma) {
    rtl::ScopeExit fechar([this] { Q_ContextoNFCe->Close(); });
    abrirContexto(id_cupom, letraAmbiente);
    gerarItensContexto(lista, id_cupom, letraAmbiente, layout3, reforma);
}

void TTX2NFCe::gerarItensContexto(rtl::TStrings& lista, double id_cupom, const std::string& letraAmbiente,
                                  bool layout3, int reforma) {
    // Closes the statement used last; below, the pointer may move to another one.
    Q_TagsNFCeItem->Close();
    // A receipt without a context row counts as having none of the groups, so its item query stays
    // the smallest one.
    auto com = [this](const char* coluna) {
        return !Q_ContextoNFCe->IsEmpty() && Q_ContextoNFCe->FieldByName(coluna)->AsInteger() == 1;
    };
    tagsnfce::ItensNFCe itens;
    itens.layout3 = layout3;
    itens.ipi = com("IPI_ITENS");
    // Each entry pairs a context column with the member it switches on, so a group added to that
    // table needs no change here. The flags must be complete before the lookup below, since
    // together they are its key.
    for (const auto& [coluna, grupo] : tagsnfce::GruposItens())
        itens.*grupo = com(coluna);
    // The first text goes to Q_TagsNFCeItem itself, each other one to a statement of its own: a point of
    // sale's receipts alternate between a few, and preparing one costs more than building a receipt.
    auto [consulta, nova] = itens_.try_emplace(itens, itens_.empty() ? Q_TagsNFCeItem : nullptr);
    // The SQL is set just when the combination is new; setting it again would lose the prepared
    // statement that the map is there to keep.
    if (nova) {
        if (!consulta->second)
            consulta->second = rtl::NewOwned<db::TFDQuery>(this);
        consulta->second->SQL().SetText(tagsnfce::Itens(itens, Nativo));
    }
    Q_TagsNFCeItem = consulta->second;
    // The items see the receipt's real environment, so that homologation marks the first item.
    Q_TagsNFCeItem->ParamByName("AMBIENTE").SetAsString(letraAmbiente);
    if (Nativo)
        Q_TagsNFCeItem->ParamByName("REFORMA_TRIBUTARIA_ATIVA").SetValue(rtl::Variant(reforma));
    abrir(*Q_TagsNFCeItem, id_cupom);
    // An item's number is how many of the receipt's items have a sequence up to its own: counted here on
    // the ordered rows, not by the query for each row.
    const db::TField* sequencia = Q_TagsNFCeItem->FieldByName("SEQUENCIAL_INS");
    std::vector<double> sequencias;
    // The first pass collects the sequences, the second writes the items. The search below needs
    // them in ascending order, so it relies on the order in which the query returns its rows.
    for (Q_TagsNFCeItem->First(); !Q_TagsNFCeItem->Eof(); Q_TagsNFCeItem->Next())
        sequencias.push_back(sequencia->AsFloat());
    for (Q_TagsNFCeItem->First(); !Q_TagsNFCeItem->Eof(); Q_TagsNFCeItem->Next()) {
        // For the sequences 1, 2, 2, 5 the numbers are 1, 3, 3, 4: upper_bound points just past
        // the last equal value, and its distance from the start is the count.
        const auto ate = std::upper_bound(sequencias.begin(), sequencias.end(), sequencia->AsFloat());
        lista.Add("INCLUIRITEM");
        lista.Add("NITEM_H02=" + std::to_string(ate - sequencias.begin()));
        adicionarCamposTX2NFCe(lista, *Q_TagsNFCeItem);
        lista.Add("SALVARITEM");
    }
    Q_TagsNFCeItem->Close();
}

// A negative `linhasCabecalho` makes the search for the intermediary's line cover the whole list,
// for callers that do not know where the header ends.
void TTX2NFCe::gerarTX2PagamentosNFCe(rtl::TStrings& lista, double id_cupom, db::TDataSet& parametros,
                                      const std::string& ambiente,
                                      const std::function<void(const std::string&)>& erro,
                                      int linhasCabecalho) {
    rtl::ScopeExit fechar([this] { Q_ContextoNFCe->Close(); });
    abrirContexto(id_cupom, letraAmbiente(ambiente));
    gerarPagamentosContexto(lista, id_cupom, parametros, ambiente, erro, linhasCabecalho);
}

void TTX2NFCe::gerarPagamentosContexto(rtl::TStrings& lista, double id_cupom, db::TDataSet& parametros,
                                       const std::string& ambiente,
                                       const std::function<void(const std::string&)>& erro,
                                       int linhasCabecalho) {
    // NT 2020.006: 1.00 dates the new payment codes, 1.10 the intermediary's CNPJ, 1.20 the payment text.
    const rtl::TDateTime agora = dataContexto("AGORA");
    auto emVigor = [&](const char* coluna) { return vigente(dataContexto(coluna), agora); };
    const rtl::TDateTime gate = dataContexto("V100");
    // The intermediary the header wrote, taken back while the payment gate is closed.
    std::string indicador = "0";
    // Limited to the list's length, so that a count larger than the list does not read past its
    // end.
    const int linhas = linhasCabecalho < 0 ? lista.Count() : std::min(linhasCabecalho, lista.Count());
    for (int i = 0; i < linhas; ++i) {
        const std::string linha = lista.Get(i);
        const size_t igual = linha.find('=');
        if (igual == std::string::npos || !rtl::SameText(linha.substr(0, igual), "indIntermed_B25c"))
            continue;
        // While the gate is closed the header's line is removed and `indicador` stays "0", so the
        // YB group is not written either; the document never names an intermediary in one place
        // alone.
        if (!emVigor("V100")) {
            // The loop must stop here, because the deletion moves the following lines up by one.
            lista.Delete(i);
            break;
        }
        // Reads the value as a number, so "1" and "01" both mean an intermediary; an empty or
        // non-numeric text falls back to 0.
        indicador = rtl::StrToIntDef(rtl::Trim(linha.substr(igual + 1)), 0) == 1 ? "1" : "0";
        break;
    }
    const std::string cnpj = rtl::Trim(Q_ContextoNFCe->FieldByName("CNPJ_INTERMEDIADOR")->AsString());
    // A blank CNPJ becomes a null, so the query can tell "none" from a value, and the YB group
    // below leaves its line out.
    const rtl::Variant cnpjIntermediador = cnpj.empty() ? rtl::Variant() : rtl::Variant(cnpj);
    const std::string perfil = Q_ContextoNFCe->FieldByName("IDENTIFICACAO_PERFIL")->AsString();
    Q_ParteNFCe->ParamByName("PVERSAO_XML")
        .SetAsString(parametros.FieldByName("VERSAO_XML_NFCE")->AsString());
    Q_ParteNFCe->ParamByName("ENVIOU_B25C").SetAsString(indicador);
    Q_ParteNFCe->ParamByName("CNPJ_INTERMED").SetValue(cnpjIntermediador);
    Q_ParteNFCe->ParamByName("GATE_110").SetValue(rtl::Variant(emVigor("V110") ? 1 : 0));
    Q_ParteNFCe->ParamByName("GATE_120").SetValue(rtl::Variant(emVigor("V120") ? 1 : 0));
    if (Nativo)
        Q_ParteNFCe->ParamByName("GATE_2023").SetValue(rtl::Variant(emVigor("V2023") ? 1 : 0));
    abrir(*Q_ParteNFCe, id_cupom);
    if (!Q_ParteNFCe->IsEmpty()) {
        const std::string codigo = Q_ParteNFCe->FieldByName("tPag_YA02")->AsString();
        if ((codigo == "16" || codigo == "17" || codigo == "18" || codigo == "19") && rtl::Now() < gate) {
            // `erro` is called without a test, so the caller must pass a real function; an empty
            // one would raise std::bad_function_call instead of showing the text.
            erro(TextosTX2NFCe::kMeiosPagamento + rtl::DateTimeToStr(gate) + " para o ambiente de " +
                 ambiente + ".");
            // Abort raises the silent exception, so the text given to `erro` is the one the user
            // sees. The list is already partly filled and must not be sent.
            rtl::Abort();
        }
    }
    for (Q_ParteNFCe->First(); !Q_ParteNFCe->Eof(); Q_ParteNFCe->Next()) {
        // One YA group for each payment row; opening and closing lines must stay paired around the
        // fields.
        lista.Add("INCLUIRPARTE=YA");
        adicionarCamposTX2NFCe(lista, *Q_ParteNFCe);
        lista.Add("SALVARPARTE=YA");
    }
    Q_ParteNFCe->Close();
    // Follows the header's indicator, not the presence of a CNPJ: with "1" the group is written
    // even when both of its fields are missing.
    if (indicador == "1") {
        lista.Add("INCLUIRPARTE=YB");
        if (!cnpjIntermediador.IsNull())
            lista.Add("CNPJ_YB02=" + rtl::Trim(cnpjIntermediador.AsString()));
        if (!rtl::Trim(perfil).empty())
            lista.Add("IDCADINTTRAN_YB03=" + rtl::Trim(perfil));
        lista.Add("SALVARPARTE=YB");
    }
}

void TTX2NFCe::adicionarEmailNFCe(rtl::TStrings& lista, TTipoEnvioNFCe tipo, double id_cupom) {
    rtl::ScopeExit fechar([this] { Q_ContextoNFCe->Close(); });
    // The fixed "P" just fills the query's parameter; no date of the context is read on this path.
    abrirContexto(id_cupom, "P");
    adicionarEmailContexto(lista, tipo);
}

void TTX2NFCe::adicionarEmailContexto(rtl::TStrings& lista, TTipoEnvioNFCe tipo) {
    const std::string email =
        Q_ContextoNFCe->IsEmpty() ? "" : Q_ContextoNFCe->FieldByName("EMAIL")->AsString();
    // A blank address skips the whole block, the PDF line included, so the server is not asked to
    // send an e-mail to nobody.
    if (rtl::Trim(email).empty())
        return;
    lista.Add("EmailDestinatario=" + email);
    // Any kind other than teNFCE gets the NF-e wording.
    if (tipo == teNFCE) {
        lista.Add("Assunto= Você recebeu uma NFC-e!");
        lista.Add("Texto=Segue em anexo o XML e o PDF da NFC-e");
    } else {
        lista.Add("Assunto= Você recebeu uma NF-e!");
        lista.Add("Texto=Segue em anexo o XML e o PDF da NF-e");
    }
    lista.Add("AnexaPDF=1");
}
