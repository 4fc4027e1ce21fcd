/*
 * Edits one item of a return note: it loads the form, wires the edits and lookups, and keeps the
 * row's tax fields in step with what is typed. Leaving a code field validates the code, fills its
 * description and then has verifica_situacao_devolucao turn the situation codes into tax types,
 * clearing rates and values that do not apply. calcula_impostos_devolucao then copies the row and
 * the note into plain structs, runs the tax formulas and writes the differences back. That order
 * matters, because the formulas read the types and rates the check has just stored. entrada_ and
 * CFOP_Old hold values from field entry, and mostrado_ holds the row as shown, so that later steps
 * can tell a real change from a mere visit.
 */
#include "notes/items/U_NotasEntradaDetalheItemDevolucao.h"

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/NotaEntradaContrato.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "notes/items/ItemDevolucaoSQL.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntradaDetalheItemDevolucao* F_NotasEntradaDetalheItemDevolucao = nullptr;

namespace {

// Takes a text snapshot of the row, one entry per field in field order, so two snapshots compare
// with ==. A null becomes "\x01" and not an empty string, so going from null to "" still counts as
// a change.
std::vector<std::string> ValoresDaLinha(const db::TDataSet& linha) {
    std::vector<std::string> v;
    for (const db::TField* f : linha.Fields())
        v.push_back(f->IsNull() ? std::string("\x01") : f->Value().AsString());
    return v;
}

// Binds the code to the statement's :codigo and reads the first value as a number, with 0 as the
// default. Callers test for types such as 1 or 3, so 0 takes their "not taxed" branch.
double Tipo(const char* sql, const std::string& codigo) {
    auto q = NewQuery({sql});
    q->ParamByName("codigo").SetAsString(codigo);
    return PrimeiroValor(*q).AsFloat(0);
}

} // namespace

TF_NotasEntradaDetalheItemDevolucao::TF_NotasEntradaDetalheItemDevolucao(rtl::TComponent* AOwner,
                                                                         INotaEntrada& nota)
    : TF_ItemNotaComum(AOwner, nota, nota.FonteItens(TTipoItemNota::Devolucao)) {
    // Stays first: all the wiring below dereferences the form's controls and queries.
    ReadFormResource(*this, TF_NotasEntradaDetalheItemDevolucao_Components::kResourceName,
                     TF_NotasEntradaDetalheItemDevolucao_Components::Fields());
    // Both statements are set once here. Later code only closes these queries, binds parameters
    // and reopens them, so the texts must be in place before the first exit or tax calculation.
    Q_BaseCreditoCFOP->SQL().SetText(ItemDevolucaoSQL::BaseCreditoCFOP);
    Q_AliquotaPisCofins->SQL().SetText(ItemDevolucaoSQL::AliquotaPisCofins);
    LigaItem();
    // The form never adds a row.
    B_Novo->OnClick = nullptr;
    Novo1->OnClick = nullptr;
    vcl::BindHandlers(
        *this,
        {
            {&TF_NotasEntradaDetalheItemDevolucao::OnShow, &TF_NotasEntradaDetalheItemDevolucao::FormShow},
            {&TF_NotasEntradaDetalheItemDevolucao::OnClose, &TF_NotasEntradaDetalheItemDevolucao::FormClose},
            {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemDevolucao::DBEdit1Exit},
        });
    // The two edits share one enter/exit pair, so entering either one refreshes CFOP_Old. A
    // refused operation sends the focus to DBEditCFOP whichever of them was left.
    for (TDBEdit* e : {DBEditCFOP, DBEdit5}) {
        e->OnEnter = std::bind_front(&TF_NotasEntradaDetalheItemDevolucao::DBEditCFOPEnter, this);
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItemDevolucao::DBEditCFOPExit, this);
    }
    // These exits validate codes. The two situation edits also get an enter handler below, because
    // their exits compare the code with the text kept in entrada_.
    vcl::BindHandlers(
        *this, {
                   {"DBEdit49", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemDevolucao::DBEdit49Exit},
                   {"DBEdit50", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemDevolucao::DBEdit50Exit},
                   {"DBEdtSTributariaICMS", &vcl::TDBEdit::OnExit,
                    &TF_NotasEntradaDetalheItemDevolucao::DBEdtSTributariaICMSExit},
                   {"DBEditSTributariaIPI", &vcl::TDBEdit::OnExit,
                    &TF_NotasEntradaDetalheItemDevolucao::DBEditSTributariaIPIExit},
                   {"DBEdit51", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemDevolucao::DBEdit51Exit},
               });

    // The value handlers: each edit keeps its text at entry; leaving recomputes what the edit moves.
    auto guarda = [this](rtl::TObject* s) {
        if (auto* e = dynamic_cast<TCustomEdit*>(s))
            entrada_[s] = e->Text();
    };
    // Looking up a control that was never entered yields an empty string, so any text in it then
    // counts as changed.
    auto mudou = [this](rtl::TObject* s) {
        auto* e = dynamic_cast<TCustomEdit*>(s);
        return e && entrada_[s] != e->Text();
    };
    for (TDBEdit* e : {DBEdit3, DBEdit2, DBEditSeguro, DBEditFrete, DBEdtAliquotaICMS, DBEdtReducaoICMS,
                       DBEdtAliquotaICMSST, DBEdtReducaoICMSST, DBEdtAliquotaIPI, DBEdtSTributariaICMS,
                       DBEditSTributariaIPI})
        e->OnEnter = guarda;
    // The total is refreshed on every exit, but the full tax calculation, with all five flags on,
    // runs only when the text differs from the one kept at entry.
    for (TDBEdit* e : {DBEdit3, DBEdit2})
        e->OnExit = [this, mudou](rtl::TObject* s) {
            Valor_Total();
            if (mudou(s))
                calcula_impostos_devolucao(true, true, true, true, true);
        };
    DBEdit4->OnExit = [this](rtl::TObject*) { Valor_Total(); };
    // ValorTotalDevolucao takes neither insurance nor freight, so these two skip Valor_Total. They
    // do feed the tax formulas, hence a recalculation of all five taxes.
    for (TDBEdit* e : {DBEditSeguro, DBEditFrete})
        e->OnExit = [this, mudou](rtl::TObject* s) {
            if (mudou(s))
                calcula_impostos_devolucao(true, true, true, true, true);
        };
    DBEdtAliquotaICMS->OnExit = [this, mudou](rtl::TObject* s) {
        if (!mudou(s))
            return;
        // Must precede the calculation: when the situation is not of type 1 this sets the ICMS
        // rate back to 0, and the formulas then read that 0 and not the rate just typed. It also
        // rewrites the PIS and COFINS values from the total, and the calculation below leaves
        // those two flags off.
        VerificaSituacoes();
        calcula_impostos_devolucao(true, true, true, false, false);
    };
    for (TDBEdit* e : {DBEdtReducaoICMS, DBEdtAliquotaICMSST, DBEdtReducaoICMSST, DBEdtAliquotaIPI})
        e->OnExit = [this, mudou](rtl::TObject* s) {
            if (mudou(s))
                calcula_impostos_devolucao(true, true, true, false, false);
        };
    // Compares nothing with the entry text, so the check and the calculation run on every exit,
    // changed or not.
    edtIcmsDiferido->OnExit = [this](rtl::TObject*) {
        VerificaSituacoes();
        calcula_impostos_devolucao(true, true, true, false, false);
    };
    // The check alone is enough here: its last step rebuilds the PIS and COFINS values from their
    // rates and the item total.
    for (TDBEdit* e : {DBEdit53, DBEdit54})
        e->OnExit = [this](rtl::TObject*) { VerificaSituacoes(); };

    // Wraps a constant statement in a callable, since each lookup takes its SQL as a function.
    // Only the pointer is captured, so the text must outlive the form, as the ItemDevolucaoSQL
    // constants do.
    auto sql = [](const char* texto) { return [texto] { return std::string(texto); }; };
    // The credit lookups bind the item's fiscal operation instead of writing it into the statement.
    auto cfop = [this] { return TValoresNomeados{{"cfop", Campo("CODIGO_NATUREZA_OPERACAO")->Value()}}; };
    // Each entry ties an edit and its button to a statement and to the item field concerned. The
    // operation lookup builds its SQL and its tipo_natureza parameter inside lambdas, so the
    // note's eh_frete and nature are read when the lookup asks for them and not when the form is
    // built.
    LigaPesquisas({
        {DBEdit1, b_produto, sql(ItemDevolucaoSQL::PesquisaProduto), 2, {"CODIGO_PRODUTO"}, true},
        {DBEditCFOP,
         btn_cfop,
         [this] { return SqlCFOP(Nota()->FieldByName("eh_frete")->Value().AsInteger(0) == 1); },
         2,
         {"CODIGO_NATUREZA_OPERACAO"},
         false,
         false,
         false,
         [this] {
             return TValoresNomeados{{"tipo_natureza", Variant(TipoNaturezaNota())}};
         }},
        {DBEdtSTributariaICMS,
         btn_STributaria,
         sql(ItemDevolucaoSQL::PesquisaSituacaoIcms),
         2,
         {"SITUACAO_TRIBUTARIA_ICMS"}},
        {DBEditSTributariaIPI,
         Btn_STributariaIPI,
         sql(ItemDevolucaoSQL::PesquisaSituacaoIpi),
         2,
         {"SITUACAO_TRIBUTARIA_IPI"}},
        {DBEdit49,
         b_base_credito,
         sql(ItemDevolucaoSQL::PesquisaBaseCredito),
         1,
         {"CODIGO_BASE_CREDITO"},
         false,
         false,
         false,
         cfop},
        {DBEdit50,
         b_tipo_credito,
         sql(ItemDevolucaoSQL::PesquisaTipoCredito),
         1,
         {"CODIGO_TIPO_CREDITO"},
         false,
         false,
         false,
         cfop},
        {DBEdit51,
         b_sit_pis_cofins,
         sql(ItemDevolucaoSQL::PesquisaSituacaoPisCofins),
         1,
         {"SITUACAO_TRIBUTARIA_PIS"}},
    });
    // Comes after LigaPesquisas so that DBEdit5 copies the key handler DBEditCFOP has once the
    // lookups are wired.
    DBEdit5->OnKeyDown = DBEditCFOP->OnKeyDown;
}

std::string TF_NotasEntradaDetalheItemDevolucao::Texto(const char* campo) const {
    return Campo(campo)->AsString();
}

void TF_NotasEntradaDetalheItemDevolucao::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    pcTrbutacao->ActivePage = tbsICMS;
    const bool autorizado = nota_.UsuarioAutorizadoAlterarNotas();
    for (TDBEdit* e : {DBEdit3, DBEdit2, DBEdit4})
        Editavel(e, autorizado);
    entrada_[DBEdtAliquotaICMS] = DBEdtAliquotaICMS->Text();
    // Seeded from the field because DBEdtSTributariaICMSExit compares against the field's text.
    // With both equal, the exit called below validates the code and fills the description without
    // recalculating.
    entrada_[DBEdtSTributariaICMS] = Texto("SITUACAO_TRIBUTARIA_ICMS");
    const Variant calculo = ValorConfig("calculo_faturamento");
    calculoFaturamento = calculo.IsNull() ? "" : calculo.AsString();
    // Must be set before the exits below, which may start calcula_impostos_devolucao; that method
    // passes this member on to the formulas.
    ramoAtividade = RamoAtividadeEmpresa(EmpresaAtual().AsFloat(0));
    tabelaPauta = ValorConfig("tabela_pauta").AsFloat(0);
    recupera_ipi = ValorConfig("recupera_ipi").AsFloat(0);
    verifica_situacao_devolucao(Texto("SITUACAO_TRIBUTARIA_ICMS"), Texto("SITUACAO_TRIBUTARIA_IPI"), true,
                                Texto("SITUACAO_TRIBUTARIA_COFINS"), Texto("SITUACAO_TRIBUTARIA_PIS"));
    HabilitaEdicaoControles(Panel1, false);
    // Runs on every way out of this method, including an aborted exit. The snapshot is therefore
    // taken after the recalculations done by the show itself, and FormClose does not mistake them
    // for the user's edits.
    rtl::ScopeExit guarda([this] { mostrado_ = ValoresDaLinha(*Item()); });
    try {
        DBEdtSTributariaICMSExit(nullptr);
        DBEditSTributariaIPIExit(nullptr);
        DBEdit51Exit(nullptr);
    } catch (const rtl::EAbort&) {
        // A refused situation has said why; the exits after it are skipped and the window opens.
    }
}

void TF_NotasEntradaDetalheItemDevolucao::FormClose(rtl::TObject* Sender, TCloseAction& Action) {
    // The show recomputes the IPI and PIS/COFINS values from the total; what the person typed in the
    // focused edit counts as a change.
    db::TDataSet* item = Item();
    // Only an open edit with nothing pending is a candidate for being dropped. A row with pending
    // updates goes to the inherited close untouched.
    if (item->Active() && item->State() == db::dsEdit && !item->UpdatesPending()) {
        // Pushes text still sitting in the focused edit into the row. Without it the comparison
        // would miss the last value typed and Cancel would discard it.
        item->UpdateRecord();
        // Equal snapshots mean that nothing changed since the show, so the edit is cancelled
        // before the inherited close runs, and the values the show recomputed are dropped with it.
        if (ValoresDaLinha(*item) == mostrado_)
            item->Cancel();
    }
    TF_DetailGrid5::FormClose(Sender, Action);
}

EntradaIBSCBS TF_NotasEntradaDetalheItemDevolucao::EntradasIBSCBS() {
    // Never asked: the release and re-check does not act on this form.
    return {};
}

void TF_NotasEntradaDetalheItemDevolucao::Valor_Total() {
    // Acts only on a row in edit, so tabbing through a row that is merely being browsed writes
    // nothing.
    if (Item()->State() != db::dsEdit)
        return;
    const std::string ramo = RamoAtividadeEmpresa(Nota()->FieldByName("CODIGO_EMPRESA")->Value().AsFloat(0));
    Campo("VALOR_TOTAL")
        ->SetAsFloat(ValorTotalDevolucao(ramo, Texto("codigo_unidade_medida"), Numero("PESO"),
                                         Numero("QUANTIDADE"), Numero("VALOR_UNITARIO")));
}

// Works in three steps: load the row and the note into structs, run CalculaImpostosDevolucao on
// them, and store what differs. The five flags are handed straight to the formulas to pick the
// taxes. FormShow must have run first, since ramoAtividade is set there.
void TF_NotasEntradaDetalheItemDevolucao::calcula_impostos_devolucao(bool icms, bool icmsSt, bool ipi,
                                                                     bool pis, bool cofins) {
    TItemDevolucao r;
    r.codigo_unidade_medida = Texto("codigo_unidade_medida");
    auto le = [this](const char* c) { return Numero(c); };
    // A null flag or type code counts as 0.
    auto inteiro = [this](const char* c) { return static_cast<int>(Campo(c)->Value().AsInteger(0)); };
    r.peso = le("peso");
    r.quantidade = le("quantidade");
    r.VALOR_UNITARIO = le("VALOR_UNITARIO");
    r.venda_orgao_publico = inteiro("venda_orgao_publico");
    r.REDUCAO_BASE_ICMS = le("REDUCAO_BASE_ICMS");
    r.desconto_promocional = le("desconto_promocional");
    r.desconto_concedido = le("desconto_concedido");
    r.valor_seguro = le("valor_seguro");
    r.valor_frete = le("valor_frete");
    r.valor_unitario_pauta = le("valor_unitario_pauta");
    r.AGREGAR_IPI_ICMS = inteiro("AGREGAR_IPI_ICMS");
    r.codigo_tipo_tributacao_ipi = inteiro("codigo_tipo_tributacao_ipi");
    r.codigo_tipo_tributacao_icms = inteiro("codigo_tipo_tributacao_icms");
    r.ICMS_DIFERIDO = le("ICMS_DIFERIDO");
    r.ALIQUOTA_DESCONTO_ICMS_ISENTO = le("ALIQUOTA_DESCONTO_ICMS_ISENTO");
    r.substituicao_tributaria = inteiro("substituicao_tributaria");
    r.margem_lucro = le("margem_lucro");
    r.aliquota_reducao_icms_st = le("aliquota_reducao_icms_st");
    r.anulacao_proporcional = le("anulacao_proporcional");
    r.ALIQUOTA_ICMS_ST = le("ALIQUOTA_ICMS_ST");
    r.aliquota_percentual_pis = le("aliquota_percentual_pis");
    r.aliquota_percentual_cofins = le("aliquota_percentual_cofins");
    // From here on the results of the previous calculation are loaded as well. A tax the flags
    // leave out then goes back with the value it had, and not as zero. VALOR_TOTAL is the one
    // written column not loaded: what is stored is whatever the formulas leave in r.
    r.ALIQUOTA_ICMS_NFE = le("ALIQUOTA_ICMS_NFE");
    r.ALIQUOTA_IPI_NFE = le("ALIQUOTA_IPI_NFE");
    r.VALOR_IPI_NFE = le("VALOR_IPI_NFE");
    r.BASE_CALCULO_ICMS = le("BASE_CALCULO_ICMS");
    r.VALOR_ICMS_NFE = le("VALOR_ICMS_NFE");
    r.BASE_ICMS_ISENTAS_OUTRAS = le("BASE_ICMS_ISENTAS_OUTRAS");
    r.BASE_REDUCAO = le("BASE_REDUCAO");
    r.VALOR_DESCONTO_ICMS_ISENTO = le("VALOR_DESCONTO_ICMS_ISENTO");
    r.BASE_CALCULO_IPI = le("BASE_CALCULO_IPI");
    r.BASE_CALCULO_ICMS_ST = le("BASE_CALCULO_ICMS_ST");
    r.VALOR_ICMS_ST = le("VALOR_ICMS_ST");
    r.base_calculo_pis = le("base_calculo_pis");
    r.valor_pis_nfe = le("valor_pis_nfe");
    r.base_calculo_cofins = le("base_calculo_cofins");
    r.valor_cofins_nfe = le("valor_cofins_nfe");
    // Kept as a Variant and not converted to a number, so a null is not turned into 0 on its way
    // through the formulas.
    r.modalidade_icms = Campo("modalidade_icms")->Value();

    db::TDataSet* nota = Nota();
    TNotaDevolucao n;
    n.Suframa = nota->FieldByName("Suframa")->Value();
    n.data_validade_suframa = nota->FieldByName("data_validade_suframa")->Value();
    n.data_emissao = nota->FieldByName("data_emissao")->Value();
    n.beneficio_pis_cofins =
        static_cast<int>(nota->FieldByName("beneficio_pis_cofins")->Value().AsInteger(0));
    n.deduz_icms_pis = static_cast<int>(nota->FieldByName("deduz_icms_pis")->Value().AsInteger(0));
    n.deduz_icms_cofins = static_cast<int>(nota->FieldByName("deduz_icms_cofins")->Value().AsInteger(0));
    n.ramoAtividade = ramoAtividade;

    // Closed before the parameters change, so that Open runs the statement again for this item's
    // operation and classification and this note's customer.
    Q_AliquotaPisCofins->Close();
    Q_AliquotaPisCofins->ParamByName("sequencial_natureza_operacao")
        .SetValue(Campo("CODIGO_NATUREZA_OPERACAO")->Value());
    Q_AliquotaPisCofins->ParamByName("codigo_empresa").SetValue(EmpresaAtual());
    Q_AliquotaPisCofins->ParamByName("codigo_cliente").SetValue(nota->FieldByName("codigo_cliente")->Value());
    Q_AliquotaPisCofins->ParamByName("id_classificacao_fiscal")
        .SetValue(Campo("id_classificacao_fiscal")->Value());
    Q_AliquotaPisCofins->Open();
    // Collects the tax type codes found for this combination. With no rows the list stays empty,
    // and the formulas receive it that way.
    std::vector<int> impostos;
    for (Q_AliquotaPisCofins->First(); !Q_AliquotaPisCofins->Eof(); Q_AliquotaPisCofins->Next())
        impostos.push_back(
            static_cast<int>(Q_AliquotaPisCofins->FieldByName("codigo_tipo_imposto")->AsInteger()));

    CalculaImpostosDevolucao(r, n, impostos, icms, icmsSt, ipi, pis, cofins);

    const std::pair<const char*, double> escritos[] = {
        {"VALOR_TOTAL", r.VALOR_TOTAL},
        {"ALIQUOTA_ICMS_NFE", r.ALIQUOTA_ICMS_NFE},
        {"BASE_CALCULO_ICMS", r.BASE_CALCULO_ICMS},
        {"VALOR_ICMS_NFE", r.VALOR_ICMS_NFE},
        {"BASE_ICMS_ISENTAS_OUTRAS", r.BASE_ICMS_ISENTAS_OUTRAS},
        {"BASE_REDUCAO", r.BASE_REDUCAO},
        {"VALOR_DESCONTO_ICMS_ISENTO", r.VALOR_DESCONTO_ICMS_ISENTO},
        {"ALIQUOTA_IPI_NFE", r.ALIQUOTA_IPI_NFE},
        {"VALOR_IPI_NFE", r.VALOR_IPI_NFE},
        {"BASE_CALCULO_IPI", r.BASE_CALCULO_IPI},
        {"BASE_CALCULO_ICMS_ST", r.BASE_CALCULO_ICMS_ST},
        {"VALOR_ICMS_ST", r.VALOR_ICMS_ST},
        {"base_calculo_pis", r.base_calculo_pis},
        {"valor_pis_nfe", r.valor_pis_nfe},
        {"base_calculo_cofins", r.base_calculo_cofins},
        {"valor_cofins_nfe", r.valor_cofins_nfe},
    };
    // Assigns only real differences: a stored IPI of 10 with a result of 10 is left alone, while a
    // result of 12 is written. The comparison is exact, so even a tiny rounding difference counts
    // as a change.
    for (const auto& [c, v] : escritos)
        if (Numero(c) != v)
            Campo(c)->SetAsFloat(v);
    if (!(r.modalidade_icms == Campo("modalidade_icms")->Value()))
        Campo("modalidade_icms")->SetValue(r.modalidade_icms);
}

// Passes atualiza as true, so each call rewrites the IPI, PIS and COFINS amounts from VALOR_TOTAL
// as well as enabling or disabling edits.
void TF_NotasEntradaDetalheItemDevolucao::VerificaSituacoes() {
    verifica_situacao_devolucao(Texto("SITUACAO_TRIBUTARIA_ICMS"), Texto("SITUACAO_TRIBUTARIA_IPI"), true,
                                Texto("SITUACAO_TRIBUTARIA_PIS"), Texto("SITUACAO_TRIBUTARIA_PIS"));
}

// Translates the situation codes into tax types and makes the row obey them: a tax that does not
// apply has its rate and value set to 0. With atualiza false the IPI base and value stay as they
// are, and the method returns before touching PIS and COFINS.
void TF_NotasEntradaDetalheItemDevolucao::verifica_situacao_devolucao(const std::string& situacao_icms,
                                                                      const std::string& situacao_ipi,
                                                                      bool atualiza,
                                                                      const std::string& situacao_cofins,
                                                                      const std::string& situacao_pis) {
    auto q = NewQuery({ItemDevolucaoSQL::SituacaoIcms});
    q->ParamByName("codigo").SetAsString(situacao_icms);
    q->Open();
    // Reads by position, so the SituacaoIcms statement must keep its column order: type,
    // substitution, reduction, deferral. An unknown code returns no row and every column reads 0,
    // which means not taxed and no substitution.
    auto coluna = [&q](int i) { return q->IsEmpty() ? 0.0 : q->Fields()[i]->Value().AsFloat(0); };
    const double tipoIcms = coluna(0), st = coluna(1), reducao = coluna(2), diferimento = coluna(3);
    const double tipoIpi = Tipo(ItemDevolucaoSQL::TipoSituacaoIpi, situacao_ipi);
    const double tipoPis = Tipo(ItemDevolucaoSQL::TipoSituacaoPisCofins, situacao_pis);
    (void)Tipo(ItemDevolucaoSQL::TipoSituacaoPisCofins, situacao_cofins);
    auto poe = [this](const char* c, double v) { Campo(c)->SetAsFloat(v); };
    poe("codigo_tipo_tributacao_icms", tipoIcms);
    HabilitaDiferimento(situacao_icms, edtIcmsDiferido, static_cast<int>(diferimento));
    // Type 1 is the case that keeps the ICMS rate. The reduction can be edited only if the
    // situation allows one; otherwise it is zeroed, so that a reduction left by an earlier code
    // does not lower the base in the next calculation.
    if (tipoIcms == 1) {
        Habilita(DBEdtReducaoICMS, reducao != 0);
        if (reducao == 0)
            poe("REDUCAO_BASE_ICMS", 0);
        Habilita(DBEdtBCICMS, true);
    } else {
        Habilita(DBEdtReducaoICMS, false);
        // For other types the rate, reduction and value go to 0 in the row itself, because
        // calcula_impostos_devolucao reads its inputs from there.
        for (const char* c : {"ALIQUOTA_ICMS_NFE", "REDUCAO_BASE_ICMS", "VALOR_ICMS_NFE"})
            poe(c, 0);
    }
    for (TDBEdit* e : {DBEdtBCICMSST, DBEdtAliquotaICMSST, DBEdtReducaoICMSST, DBEdtValorICMSST})
        Habilita(e, st == 1);
    if (st == 1) {
        poe("substituicao_tributaria", 1);
    } else {
        // Clears the flag together with the base, rate, reduction and value, so no amount from an
        // earlier substitution code stays in the row once its edits are disabled.
        for (const char* c : {"base_calculo_icms_st", "substituicao_tributaria", "aliquota_icms_st",
                              "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST"})
            poe(c, 0);
    }
    const double total = Numero("VALOR_TOTAL");
    // Type 1 charges IPI on the whole item total: a total of 200 at a rate of 5 stores a base of
    // 200 and a value of 10.
    if (tipoIpi == 1) {
        if (atualiza) {
            poe("BASE_CALCULO_IPI", total);
            poe("VALOR_IPI_NFE", Numero("ALIQUOTA_IPI_NFE") * total / 100);
        }
    } else {
        // The rate is zeroed even when atualiza is false. The base still receives the total; only
        // the value becomes 0.
        poe("ALIQUOTA_IPI_NFE", 0);
        if (atualiza) {
            poe("BASE_CALCULO_IPI", total);
            poe("VALOR_IPI_NFE", 0);
        }
    }
    if (!atualiza)
        return;
    poe("BASE_CALCULO_PIS", total);
    // Types 1 and 3 are charged by percentage of the item total: with a total of 1000 and rates of
    // 1.65 and 7.6, PIS is 16.50 and COFINS is 76.
    if (tipoPis == 1 || tipoPis == 3) {
        poe("VALOR_PIS_NFE", Numero("ALIQUOTA_PERCENTUAL_PIS") * total / 100);
        poe("VALOR_COFINS_NFE", Numero("ALIQUOTA_PERCENTUAL_COFINS") * total / 100);
    } else {
        // The rates are erased along with the values, so going back to a taxed code does not bring
        // them back; this method would then multiply by 0 until rates are entered again.
        for (const char* c :
             {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
            poe(c, 0);
    }
}

void TF_NotasEntradaDetalheItemDevolucao::DBEdit1Exit(rtl::TObject*) {
    const std::string codigo = rtl::Trim(DBEdit1->Text());
    // A blank or "0" code, or a row not open for editing, leaves the product fields as they are.
    if (codigo.empty() || codigo == "0" || (Item()->State() != db::dsEdit && Item()->State() != db::dsInsert))
        return;
    auto q = NewQuery({ItemDevolucaoSQL::Produto});
    q->ParamByName("codigo").SetAsString(codigo);
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(TextosItemNota::kProdutoInexistente, mtError, {mbOK});
        // The unknown code is removed from the row before the focus returns. Abort then raises the
        // silent EAbort, so the product fields below are not filled.
        Campo("CODIGO_PRODUTO")->Clear();
        if (DBEdit1->CanFocus())
            DBEdit1->SetFocus();
        rtl::Abort();
    }
    // The product's internal key, description and stock location follow the code, so a location
    // already on the item is replaced by the product's own.
    Campo("SEQUENCIAL_PRODUTO")->SetValue(q->FieldByName("SEQUENCIAL_PRODUTO")->Value());
    Campo("DESCRICAO_PRODUTO")->SetValue(q->FieldByName("DESCRICAO_FATURAMENTO")->Value());
    Campo("CODIGO_ALMOXARIFADO")->SetValue(q->FieldByName("CODIGO_ALMOXARIFADO")->Value());
}

void TF_NotasEntradaDetalheItemDevolucao::DBEditCFOPEnter(rtl::TObject*) {
    // Kept for DBEditCFOPExit, which overwrites the credit codes only when the operation differs
    // from this one.
    CFOP_Old = Numero("CODIGO_NATUREZA_OPERACAO");
}

// Accepts the operation in stages: general validity, existence, agreement with the note, and then
// a complete credit setup. Each refusal aborts, so the credit codes are filled and the situations
// re-checked only for an operation that passed them all, or when the field is null.
void TF_NotasEntradaDetalheItemDevolucao::DBEditCFOPExit(rtl::TObject*) {
    // Runs the three situation exits in turn. Any of them may abort, and the ones after it are
    // then skipped.
    auto fim = [this] {
        DBEdtSTributariaICMSExit(nullptr);
        DBEditSTributariaIPIExit(nullptr);
        DBEdit51Exit(nullptr);
    };
    if (Campo("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
        fim();
        return;
    }
    // Does not return: Abort throws, so the code after a call to it may rely on the check having
    // passed.
    auto recusa = [this] {
        if (DBEditCFOP->CanFocus())
            DBEditCFOP->SetFocus();
        rtl::Abort();
    };
    const double cfop = Numero("CODIGO_NATUREZA_OPERACAO");
    if (!ValidaCFOPEntrada(cfop)) {
        Campo("DESCRICAO_NATUREZA_OPERACAO")->Clear();
        recusa();
    }
    auto q = NewQuery({ItemDevolucaoSQL::NaturezaOperacao});
    q->ParamByName("codigo").SetAsFloat(cfop);
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(TextosItemNota::kCfopInexistente, mtError, {mbOK});
        recusa();
    }
    // A freight note takes any entry operation.
    if (Nota()->FieldByName("eh_frete")->Value().AsInteger(0) == 0 &&
        !VerificaEstadosCFOP(q->FieldByName("TIPO_NATUREZA")->AsString(), DBEditCFOP,
                             TextosItemNota::kDevolucaoDentro, TextosItemNota::kDevolucaoExterior,
                             TextosItemNota::kDevolucaoFora))
        rtl::Abort();
    Campo("DESCRICAO_NATUREZA_OPERACAO")->SetValue(q->FieldByName("NOME")->Value());
    Q_BaseCreditoCFOP->Close();
    Q_BaseCreditoCFOP->ParamByName("codigo_natureza_operacao").SetAsFloat(cfop);
    Q_BaseCreditoCFOP->Open();
    db::TDataSet* item = Item();
    // A setup row lacking either the base or the type code is treated like no row at all, since
    // both are copied to the item below.
    if (Q_BaseCreditoCFOP->IsEmpty() || Q_BaseCreditoCFOP->FieldByName("CODIGO_BASE_CREDITO")->IsNull() ||
        Q_BaseCreditoCFOP->FieldByName("CODIGO_TIPO_CREDITO")->IsNull()) {
        if (item->State() != db::dsEdit && item->State() != db::dsInsert)
            item->Edit();
        // Credit codes left from the previous operation would not match the new one, so both codes
        // and their descriptions are cleared before the refusal.
        for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                              "DESCRICAO_TIPO_CREDITO"})
            Campo(c)->Clear();
        MessageDlg(TextosItemNota::kParametrizarCredito + rtl::FloatToStr(cfop) +
                       TextosItemNota::kParametrizarCreditoFim,
                   mtError, {mbOK});
        rtl::Abort();
    }
    if (item->State() != db::dsEdit && item->State() != db::dsInsert)
        item->Edit();
    // A new operation replaces both credit codes, while an unchanged one only fills those that are
    // null. Entering and leaving with 1201 keeps a credit code the user picked; going from 1201 to
    // 2201 overwrites it.
    const bool mudou = cfop != CFOP_Old;
    // Code and description are copied as a pair under one test, so the description shown belongs
    // to the stored code.
    for (const auto& [codigo, descricao] : {std::pair{"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO"},
                                            {"CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"}})
        if (mudou || Campo(codigo)->IsNull()) {
            Campo(codigo)->SetValue(Q_BaseCreditoCFOP->FieldByName(codigo)->Value());
            Campo(descricao)->SetValue(Q_BaseCreditoCFOP->FieldByName(descricao)->Value());
        }
    fim();
}

// An empty base passes. Any other must be accepted for the item's current operation, or the focus
// comes back and the abort stops whatever called this exit.
void TF_NotasEntradaDetalheItemDevolucao::DBEdit49Exit(rtl::TObject*) {
    if (DBEdit49->Text().empty())
        return;
    if (!ValidaBaseCreditoCFOP(dynamic_cast<TControl*>(FindComponent("DBText14")),
                               Numero("CODIGO_NATUREZA_OPERACAO"), Numero("CODIGO_BASE_CREDITO"))) {
        if (DBEdit49->CanFocus())
            DBEdit49->SetFocus();
        rtl::Abort();
    }
}

void TF_NotasEntradaDetalheItemDevolucao::DBEdit50Exit(rtl::TObject*) {
    // Tests the field and not the edit's text; an empty type is valid and only takes its
    // description away.
    if (Campo("CODIGO_TIPO_CREDITO")->IsNull()) {
        Campo("descricao_tipo_credito")->Clear();
        return;
    }
    if (!ValidaTipoCreditoCFOP(dynamic_cast<TControl*>(FindComponent("DBText15")),
                               Numero("CODIGO_NATUREZA_OPERACAO"), Numero("CODIGO_TIPO_CREDITO")))
        rtl::Abort();
}

// Validates the code, fills its description and recalculates only on a change. It is also called
// directly by FormShow and by the operation's exit, so it works from the row's field and ignores
// the sender.
void TF_NotasEntradaDetalheItemDevolucao::DBEdtSTributariaICMSExit(rtl::TObject*) {
    const std::string situacao = Texto("SITUACAO_TRIBUTARIA_ICMS");
    if (!ValidaCSTICMS(situacao, false, DBEdtAliquotaICMS, 0, DBEdtValorICMS, nullptr, "", 0)) {
        // The tab is switched first, because an edit on a hidden page cannot take the focus and
        // CanFocus would be false.
        pcTrbutacao->ActivePage = tbsICMS;
        if (DBEdtSTributariaICMS->CanFocus())
            DBEdtSTributariaICMS->SetFocus();
        rtl::Abort();
    }
    if (!situacao.empty())
        Campo("descricao_situacao_tributaria")
            ->SetValue(BuscaValor("DURNA_FIS.Situacao_tributaria", "descricao", "codigo_situacao_tributaria",
                                  "", Variant(situacao)));
    else {
        MessageDlg(TextosItemNota::kSituacaoValida, mtError, {mbOK});
        if (DBEdtSTributariaICMS->CanFocus())
            DBEdtSTributariaICMS->SetFocus();
    }
    // A change counts only against a non-empty earlier code: "00" to "40" recalculates, while "00"
    // to "00" or empty to "00" does not. entrada_ is not updated here, so a repeated call before
    // the next entry sees the same difference and recalculates again.
    const std::string entrada = entrada_[DBEdtSTributariaICMS];
    if (situacao != entrada && !entrada.empty()) {
        VerificaSituacoes();
        calcula_impostos_devolucao(true, true, true, false, false);
    }
}

void TF_NotasEntradaDetalheItemDevolucao::DBEditSTributariaIPIExit(rtl::TObject*) {
    const std::string situacao = Texto("SITUACAO_TRIBUTARIA_IPI");
    // An empty code aborts with no message, which also ends the chain of exits that called this
    // one; in FormShow the EAbort is caught and the window still opens.
    if (situacao.empty()) {
        Campo("DESCRICAO_SITUACAO_IPI")->Clear();
        rtl::Abort();
    }
    if (!ValidaCSTIPI(situacao, false, DBEdtAliquotaIPI, DBEdtValorImpostoIPI, nullptr)) {
        pcTrbutacao->ActivePage = tbsIPI;
        if (DBEditSTributariaIPI->CanFocus())
            DBEditSTributariaIPI->SetFocus();
        rtl::Abort();
    }
    auto q = NewQuery({ItemDevolucaoSQL::SituacaoIpi});
    q->ParamByName("codigo").SetAsString(situacao);
    q->Open();
    // A code with no row is reported but not aborted, so type and description keep their old
    // values and a chained PIS/COFINS exit still runs.
    if (q->IsEmpty()) {
        MessageDlg(TextosItemNota::kSituacaoValida, mtError, {mbOK});
        if (DBEditSTributariaIPI->CanFocus())
            DBEditSTributariaIPI->SetFocus();
        return;
    }
    Campo("descricao_situacao_ipi")->SetValue(q->FieldByName("DESCRICAO")->Value());
    // Stored before the calculation, which reads the IPI type from the row.
    // verifica_situacao_devolucao writes the ICMS type itself but not this one.
    Campo("codigo_tipo_tributacao_ipi")->SetValue(q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value());
    // Until the edit has been entered the kept text is empty, so the call made by FormShow sees a
    // difference and recalculates.
    if (situacao != entrada_[DBEditSTributariaIPI]) {
        VerificaSituacoes();
        calcula_impostos_devolucao(true, true, true, false, false);
    }
}

void TF_NotasEntradaDetalheItemDevolucao::DBEdit51Exit(rtl::TObject*) {
    const std::string situacao = Texto("SITUACAO_TRIBUTARIA_PIS");
    if (situacao.empty()) {
        Campo("DESCRICAO_SITUACAO_PIS_COFINS")->Clear();
        rtl::Abort();
    }
    if (!ValidaCSTPisCofins(situacao, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57, nullptr, nullptr)) {
        pcTrbutacao->ActivePage = tbsPisCofins;
        if (DBEdit51->CanFocus())
            DBEdit51->SetFocus();
        rtl::Abort();
    }
    Campo("DESCRICAO_SITUACAO_PIS")
        ->SetValue(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "Descricao",
                              "CODIGO_SITUACAO_PIS_COFINS", " OPERACAO = 'E' ", Variant(situacao)));
    // Runs whether or not the code changed. No call to calcula_impostos_devolucao is needed, as
    // the check itself rebuilds the PIS and COFINS values from the total, or zeroes them for a
    // type other than 1 or 3.
    VerificaSituacoes();
}
