/*
 * Drives the item form of a row that is described on the note itself. Opening it runs the ICMS,
 * IPI and PIS/COFINS situation handlers, which fetch descriptions, lock the edits of untaxed
 * situations and zero their figures. After that, quantity, weight and unit value feed "Valor
 * Total", and leaving a rate edit computes that tax's value from the total. ValorEnter and
 * ValorExit share the old and new totals to decide whether the IBS/CBS releases still stand.
 */
#include "notes/items/U_NotasEntradaDetalheItemNota.h"

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/NotaEntradaContrato.h"
#include "notes/items/ItemNotaSQL.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntradaDetalheItemNota* F_NotasEntradaDetalheItemNota = nullptr;

namespace {

// The tax type of a situation, 0 when it is not found.
double TipoTributacao(const char* sql, const char* parametro, const Variant& codigo) {
    // The 0 for a missing row has opposite effects on the callers: IPI tests for 1, so an unknown
    // code locks its edits, while PIS/COFINS tests for 2, so an unknown code leaves them open.
    auto q = NewQuery({sql});
    q->ParamByName(parametro).SetValue(codigo);
    return PrimeiroValor(*q).AsFloat(0);
}

// Turns a code held as text into a number for lookups, so leading zeros do not matter: "01012100"
// becomes 1012100. Null and blank stay null, and text that is not a number becomes 0.
Variant ComoNumero(const Variant& v) {
    return v.IsNull() || v.AsString().empty() ? Variant() : Variant(rtl::StrToFloatDef(v.AsString(), 0));
}

} // namespace

// Reading the form resource comes first, since the loops and searches below use the edits
// directly.
TF_NotasEntradaDetalheItemNota::TF_NotasEntradaDetalheItemNota(rtl::TComponent* AOwner, INotaEntrada& nota)
    : TF_ItemNotaComum(AOwner, nota, nota.FonteItens(TTipoItemNota::Descrito)) {
    ReadFormResource(*this, TF_NotasEntradaDetalheItemNota_Components::kResourceName,
                     TF_NotasEntradaDetalheItemNota_Components::Fields());
    LigaItem();
    vcl::BindHandlers(
        *this, {
                   {&TF_NotasEntradaDetalheItemNota::OnShow, &TF_NotasEntradaDetalheItemNota::FormShow},
                   {"DBEdit2", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemNota::DBEdit2Exit},
                   {"DBEdit11", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemNota::DBEdit11Exit},
                   {"dbeBaseCreditoPisCofins", &vcl::TDBEdit::OnExit,
                    &TF_NotasEntradaDetalheItemNota::dbeBaseCreditoPisCofinsExit},
                   {"dbeTipoCreditoPisCofins", &vcl::TDBEdit::OnExit,
                    &TF_NotasEntradaDetalheItemNota::dbeTipoCreditoPisCofinsExit},
                   {"DBEdit9", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemNota::DBEdit9Exit},
                   {"DBEdit10", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemNota::DBEdit10Exit},
                   {"dbeSituacaoTributariaPisCofins", &vcl::TDBEdit::OnExit,
                    &TF_NotasEntradaDetalheItemNota::dbeSituacaoTributariaPisCofinsExit},
               });
    // All three edits enter into the total, so they share one pair of handlers: the total is noted
    // on entry and compared on exit.
    for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit5}) {
        e->OnEnter = std::bind_front(&TF_NotasEntradaDetalheItemNota::ValorEnter, this);
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItemNota::ValorExit, this);
    }
    // Rate and deferral both determine the ICMS value, so leaving either recomputes it.
    for (TDBEdit* e : {DBEdit6, Edt_IcmsDiferido})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItemNota::DBEdit6Exit, this);
    vcl::BindHandlers(
        *this,
        {
            {"DBEdit8", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemNota::DBEdit8Exit},
            {"dbeAliquotaPis", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemNota::dbeAliquotaPisExit},
            {"dbeAliquotaCofins", &vcl::TDBEdit::OnExit,
             &TF_NotasEntradaDetalheItemNota::dbeAliquotaCofinsExit},
            {"pcTrbutacao", &vcl::TPageControl::OnChange, &TF_NotasEntradaDetalheItemNota::pcTrbutacaoChange},
        });

    auto sql = [](const char* texto) { return [texto] { return std::string(texto); }; };
    // The last entry names two fields, so one pick in the search gives PIS and COFINS the same
    // situation.
    LigaPesquisas({
        {DBEdit2, SpeedButton1, sql(ItemNotaSQL::PesquisaUnidade), 1, {"CODIGO_UNIDADE_MEDIDA"}, true},
        {DBEdit11,
         b_classificacao_fiscal,
         sql(ItemNotaSQL::PesquisaClassificacao),
         1,
         {"CODIGO_CLASSIFICACAO_FISCAL"},
         false,
         true},
        {DBEdit9,
         SpeedButton2,
         sql(ItemNotaSQL::PesquisaSituacaoIcms),
         1,
         {"CODIGO_SITUACAO_TRIBUTARIA"},
         true},
        {DBEdit10, SpeedButton3, sql(ItemNotaSQL::PesquisaSituacaoIpi), 1, {"SITUACAO_TRIBUTARIA_IPI"}, true},
        {dbeBaseCreditoPisCofins,
         btnBaseCreditoPisCofins,
         sql(ItemNotaSQL::PesquisaBaseCredito),
         1,
         {"CODIGO_BASE_CREDITO_PISCOFINS"},
         false,
         false,
         true},
        {dbeTipoCreditoPisCofins,
         btnTipoCreditoPisCofins,
         sql(ItemNotaSQL::PesquisaTipoCredito),
         1,
         {"CODIGO_TIPO_CREDITO_PISCOFINS"},
         false,
         false,
         true},
        {dbeSituacaoTributariaPisCofins,
         btnSituacaoTributariaPisCofins,
         sql(ItemNotaSQL::PesquisaSituacaoPisCofins),
         1,
         {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"},
         false,
         false,
         true},
    });
}

// The situation handlers are called directly, with a null sender they do not use, to bring locks
// and descriptions in line with the stored row before the person can type.
void TF_NotasEntradaDetalheItemNota::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    IniciaShow();
    // Declared outside the try, so FechaShow runs after a refusal has been caught as well as after
    // a normal show.
    rtl::ScopeExit fecha([this] { FechaShow(0); });
    try {
        const bool autorizado = nota_.UsuarioAutorizadoAlterarNotas();
        for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit5})
            Editavel(e, autorizado);
        // ICMS goes before IPI because DBEdit10Exit may abort: the ICMS edits are then already
        // set, while the PIS/COFINS check and the steps after it are skipped.
        DBEdit9Exit(nullptr);
        DBEdit10Exit(nullptr);
        dbeSituacaoTributariaPisCofinsExit(nullptr);
        pcTrbutacao->ActivePage = tbsICMS;
        if (DBEdit2->CanFocus())
            DBEdit2->SetFocus();
        MostraReforma();
        // Both totals start equal, so opening the form does not count as a change of value.
        vTotal_old = vTotal_new = Numero("Valor Total");
        AjustaLiberados();
    } catch (const rtl::EAbort&) {
        // A refused situation has said why and holds the focus; the window opens all the same.
    }
}

// Unlike the species form, this one passes the row's current rates and takes the document model
// and the return flag from the note.
EntradaIBSCBS TF_NotasEntradaDetalheItemNota::EntradasIBSCBS() {
    EntradaIBSCBS e = EntradaDaLinha("VALOR_TOTAL_ITEM", true);
    e.modelo_documento = Nota()->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString();
    const Variant emissao = DataEmissaoReforma(false);
    // A missing date is passed as day zero, because data_emissao cannot hold a null.
    e.data_emissao = emissao.IsNull() ? rtl::TDateTime(0) : emissao.AsDateTime();
    e.devolucao = std::to_string(nota_.FlagsNota().v_devolucao);
    return e;
}

// An empty unit returns early and keeps the description already in the row.
void TF_NotasEntradaDetalheItemNota::DBEdit2Exit(rtl::TObject*) {
    if (Campo("CODIGO_UNIDADE_MEDIDA")->IsNull())
        return;
    Campo("DESCRICAO_UNIDADE_MEDIDA")
        ->SetValue(BuscaValor("DURNA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "",
                              Campo("CODIGO_UNIDADE_MEDIDA")->Value()));
}

// Description and internal id are both derived from the typed code, so they are cleared together
// and looked up together; updating one alone would leave the row pointing at two classifications.
void TF_NotasEntradaDetalheItemNota::DBEdit11Exit(rtl::TObject*) {
    const Variant codigo = Campo("CODIGO_CLASSIFICACAO_FISCAL")->Value();
    if (codigo.IsNull()) {
        Campo("DESCRICAO_CLASSIFICACAO_FISCAL")->SetAsString("");
        Campo("ID_CLASSIFICACAO_FISCAL")->Clear();
        return;
    }
    const Variant numero = ComoNumero(codigo);
    Campo("DESCRICAO_CLASSIFICACAO_FISCAL")
        ->SetValue(
            BuscaValor("DURNA_FIS.CLASSIFICACAO_FISCAL", "DESCRICAO", "CODIGO_CLASSIFICACAO", "", numero));
    Campo("ID_CLASSIFICACAO_FISCAL")
        ->SetValue(BuscaValor("DURNA_FIS.CLASSIFICACAO_FISCAL", "ID_CLASSIFICACAO_FISCAL",
                              "CODIGO_CLASSIFICACAO", "", numero));
}

void TF_NotasEntradaDetalheItemNota::dbeBaseCreditoPisCofinsExit(rtl::TObject*) {
    // The test is on the text in the edit, not on the field; when it is blank, code and
    // description are cleared together.
    if (dbeBaseCreditoPisCofins->Text().empty()) {
        Campo("CODIGO_BASE_CREDITO_PISCOFINS")->Clear();
        Campo("DESC_BASE_CREDITO_PC")->Clear();
        return;
    }
    Campo("DESC_BASE_CREDITO_PC")
        ->SetValue(BuscaValor("DURNA_FIS.BASE_CREDITO_PIS_COFINS", "DESCRICAO", "CODIGO_CREDITO", "",
                              Campo("CODIGO_BASE_CREDITO_PISCOFINS")->Value()));
}

void TF_NotasEntradaDetalheItemNota::dbeTipoCreditoPisCofinsExit(rtl::TObject*) {
    // Same rule as for the credit base: a blank edit empties both code and description.
    if (dbeTipoCreditoPisCofins->Text().empty()) {
        Campo("CODIGO_TIPO_CREDITO_PISCOFINS")->Clear();
        Campo("DESC_TIPO_CREDITO_PC")->Clear();
        return;
    }
    Campo("DESC_TIPO_CREDITO_PC")
        ->SetValue(BuscaValor("DURNA_FIS.TIPO_CREDITO_PIS_COFINS", "DESCRICAO", "CODIGO_CREDITO", "",
                              Campo("CODIGO_TIPO_CREDITO_PISCOFINS")->Value()));
}

// Sets locks, and zeroes figures when the situation is untaxed. For a taxed situation it leaves
// rate and value as they are; the value is computed in DBEdit6Exit.
void TF_NotasEntradaDetalheItemNota::DBEdit9Exit(rtl::TObject*) {
    const Variant codigo = Campo("CODIGO_SITUACAO_TRIBUTARIA")->Value();
    Campo("DESCRICAO_SITUACAO_TRIBUTARIA")
        ->SetValue(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "",
                              codigo));
    // An empty description stands for an unknown code. It returns without a message, and locks and
    // figures stay as they were.
    if (Campo("DESCRICAO_SITUACAO_TRIBUTARIA")->AsString().empty())
        return;
    auto q = NewQuery({ItemNotaSQL::SituacaoIcms});
    q->ParamByName("situacao_tributaria").SetValue(codigo);
    q->Open();
    // Column 0 is the tax type and column 1 the deferral setting; no row counts as untaxed without
    // deferral.
    const double tipo = q->IsEmpty() ? 0 : q->Fields()[0]->Value().AsFloat(0);
    const int diferimento = q->IsEmpty() ? 0 : static_cast<int>(q->Fields()[1]->Value().AsInteger(0));
    HabilitaDiferimento(codigo.IsNull() ? "" : codigo.AsString(), Edt_IcmsDiferido, diferimento);
    const bool tributado = tipo == 1;
    Habilita(DBEdit6, tributado);
    Habilita(dbeValorIcms, tributado);
    // Must follow HabilitaDiferimento, so that an untaxed situation ends with the deferral locked
    // whatever that call decided.
    if (!tributado) {
        Habilita(Edt_IcmsDiferido, false);
        for (const char* c : {"ALIQUOTA_ICMS", "VALOR_ICMS_NFE", "ICMS_DIFERIDO"})
            Campo(c)->SetAsFloat(0);
    }
}

// Stricter than the ICMS handler: a situation without a description is reported, takes the focus
// and aborts.
void TF_NotasEntradaDetalheItemNota::DBEdit10Exit(rtl::TObject*) {
    if (!Campo("SITUACAO_TRIBUTARIA_IPI")->IsNull())
        Campo("DESCRICAO_SITUACAO_IPI")
            ->SetValue(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI", "",
                                  Campo("SITUACAO_TRIBUTARIA_IPI")->Value()));
    if (Campo("DESCRICAO_SITUACAO_IPI")->AsString().empty()) {
        MessageDlg(TextosItemNota::kIpiInvalido, mtError, {mbOK});
        if (DBEdit10->CanFocus())
            DBEdit10->SetFocus();
        // Raises EAbort, which keeps the lines below from running; during the show, FormShow
        // catches it.
        rtl::Abort();
    }
    // Type 1 opens rate and value; with another type, or a code not found, both are locked and
    // zeroed.
    const bool tributado = TipoTributacao(ItemNotaSQL::TipoSituacaoIpi, "situacao_tributaria",
                                          Campo("SITUACAO_TRIBUTARIA_IPI")->Value()) == 1;
    Habilita(DBEdit8, tributado);
    Habilita(dbeValorIpi, tributado);
    if (!tributado)
        for (const char* c : {"ALIQUOTA_IPI", "VALOR_IPI"})
            Campo(c)->SetAsFloat(0);
}

// The edit's text decides between looking up the description and clearing both situations with it.
// The lock check runs in both cases, so clearing the code also refreshes the edits.
void TF_NotasEntradaDetalheItemNota::dbeSituacaoTributariaPisCofinsExit(rtl::TObject*) {
    if (!dbeSituacaoTributariaPisCofins->Text().empty()) {
        Campo("ST_PIS_COFINS")
            ->SetValue(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO",
                                  "CODIGO_SITUACAO_PIS_COFINS", " OPERACAO = 'E' ",
                                  Campo("SITUACAO_TRIBUTARIA_PIS")->Value()));
    } else {
        for (const char* c : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "ST_PIS_COFINS"})
            Campo(c)->Clear();
    }
    verifica_situacao_pis_cofins(Campo("SITUACAO_TRIBUTARIA_PIS")->Value());
}

// Locks on type 2 instead of opening on type 1. The presumed credit is zeroed with the rates and
// values, though its edit is not among those enabled or locked here.
void TF_NotasEntradaDetalheItemNota::verifica_situacao_pis_cofins(const Variant& Situacao) {
    const double tipo =
        TipoTributacao(ItemNotaSQL::TipoSituacaoPisCofins, "CODIGO_SITUACAO_PIS_COFINS", Situacao);
    const bool bloqueado = tipo == 2;
    if (bloqueado)
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                              "VALOR_COFINS_NFE", "CRED_PRESUMIDO_PISCOFINS"})
            Campo(c)->SetAsFloat(0);
    for (TDBEdit* e : {dbeAliquotaPis, dbeValorPis, dbeAliquotaCofins, dbeValorCofins})
        Habilita(e, !bloqueado);
}

void TF_NotasEntradaDetalheItemNota::ValorEnter(rtl::TObject*) {
    // Taken on each entry, so the comparison in ValorExit covers this visit to the edit and not
    // the whole session.
    vTotal_old = Numero("Valor Total");
}

void TF_NotasEntradaDetalheItemNota::ValorExit(rtl::TObject*) {
    // An untouched row keeps its stored total, even if that differs from unit value times
    // quantity.
    if (!RegistroAlterado(Item()))
        return;
    // Goods measured in "KG" are priced by weight, others by quantity. For 10 pieces weighing 250
    // at 8.00, the total is 2000.00 in KG and 80.00 in another unit.
    const double quantidade =
        Numero(Campo("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG" ? "PESO" : "QUANTIDADE");
    Campo("Valor Total")->SetAsFloat(Numero("VALOR_UNITARIO") * quantidade);
    vTotal_new = Numero("Valor Total");
    // A new total drops the IBS/CBS releases; the same total keeps them.
    if (vTotal_old != vTotal_new)
        desmarca_liberados_ibscbs(chkLiberadoBaseIBSCBS);
}

// Works on the full total, with no base reduction. At 1000 and a rate of 12 the value is 120; a
// deferral of 50 leaves 60.
void TF_NotasEntradaDetalheItemNota::DBEdit6Exit(rtl::TObject*) {
    double valor = Numero("ALIQUOTA_ICMS") * Numero("Valor Total") / 100;
    if (Numero("ICMS_DIFERIDO") > 0)
        valor = (1 - Numero("ICMS_DIFERIDO") / 100) * valor;
    Campo("VALOR_ICMS_NFE")->SetAsFloat(valor);
}

void TF_NotasEntradaDetalheItemNota::DBEdit8Exit(rtl::TObject*) {
    // A rate of 5 on a total of 200 gives 10. The value is rewritten on each exit, so a figure
    // typed by hand lasts until the rate edit is left again.
    Campo("VALOR_IPI")->SetAsFloat(Numero("ALIQUOTA_IPI") * Numero("Valor Total") / 100);
}

void TF_NotasEntradaDetalheItemNota::dbeAliquotaPisExit(rtl::TObject*) {
    // Computed from the total and not from a separate PIS base: 1.65 on 1000 gives 16.50.
    Campo("VALOR_PIS_NFE")->SetAsFloat(Numero("ALIQUOTA_PERCENTUAL_PIS") * Numero("Valor Total") / 100);
}

void TF_NotasEntradaDetalheItemNota::dbeAliquotaCofinsExit(rtl::TObject*) {
    // Same formula as PIS with its own rate: 7.6 on 1000 gives 76.00.
    Campo("VALOR_COFINS_NFE")->SetAsFloat(Numero("ALIQUOTA_PERCENTUAL_COFINS") * Numero("Valor Total") / 100);
}

// Moves the focus to the chosen page's first code edit. Any other page leaves the target null and
// the focus where it is.
void TF_NotasEntradaDetalheItemNota::pcTrbutacaoChange(rtl::TObject*) {
    TWinControl* alvo = nullptr;
    if (pcTrbutacao->ActivePage() == tbsICMS)
        alvo = DBEdit9;
    else if (pcTrbutacao->ActivePage() == tbsIPI)
        alvo = DBEdit10;
    else if (pcTrbutacao->ActivePage() == tbsPisCofins)
        alvo = dbeBaseCreditoPisCofins;
    // Checked first because setting the focus on a control that is hidden or disabled raises an
    // error.
    if (alvo && alvo->CanFocus())
        alvo->SetFocus();
}
