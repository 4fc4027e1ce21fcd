/*
 * Edits one row of a note's cost distribution, looking up codes as the user leaves each edit and
 * repeating rules before the row is saved. A setting read on show picks the mode: by commitment,
 * where commitment and cost object lead to the account, or unified, where CODIGO_EMPENHO holds the
 * account itself and Q_ContaContabil decides which cost object is accepted. Field values live in
 * MainTable, while Nota supplies the company. Q_ContaContabil is shared state, so
 * verifica_conta_contabil has to load it before its columns are relied on.
 */
#include "notes/U_NotasEntradaDetalheCusto.h"

#include "frame/U_DURNA.h"
#include "notes/CustoContabil.h"
#include "notes/NotaPesquisas.h"
#include "notes/NoteHeaderRules.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntradaDetalheCusto* F_NotasEntradaDetalheCusto = nullptr;

namespace {

// Keeps an edit and its search button in step, so a locked code is not left open to the search.
void EnableWithButton(TWinControl* edit, TControl* botao, bool habilitado) {
    EnableField(edit, habilitado);
    botao->Enabled = habilitado;
}

// Opens a one-off query and hands it to the caller. A parameter the SQL does not contain is
// skipped through FindParam, so a caller can pass one full list although the SQL text changes with
// the mode.
std::unique_ptr<db::TQuery> Abre(const std::string& sql,
                                 std::initializer_list<std::pair<const char*, Variant>> params) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : params)
        if (db::TParam* p = q->Params().FindParam(nome))
            p->SetValue(valor);
    q->Open();
    return q;
}

} // namespace

TF_NotasEntradaDetalheCusto::TF_NotasEntradaDetalheCusto(rtl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    ReadFormResource(*this, TF_NotasEntradaDetalheCusto_Components::kResourceName,
                     TF_NotasEntradaDetalheCusto_Components::Fields());
    Q_ConsultaConta->SQL().SetText(CustoContabil::ContaDoEmpenhoSeparado());
    Q_ContaContabil->SQL().SetText(CustoContabil::ContaDoEmpenho());
    vcl::BindHandlers(
        *this,
        {
            {&TF_NotasEntradaDetalheCusto::OnShow, &TF_NotasEntradaDetalheCusto::FormShow},
            {"b_empenho", &vcl::TSpeedButton::OnClick, &TF_NotasEntradaDetalheCusto::b_empenhoClick},
            {"b_ObjetoCusto", &vcl::TSpeedButton::OnClick, &TF_NotasEntradaDetalheCusto::b_ObjetoCustoClick},
            {"b_ContaContabil", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalheCusto::b_ContaContabilClick},
            {"DBEdit2", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheCusto::DBEdit2Exit},
            {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheCusto::DBEdit1Exit},
            {"DBEdit3", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheCusto::DBEdit3Exit},
            {"DBEdit2", &vcl::TDBEdit::OnKeyDown, &TF_NotasEntradaDetalheCusto::DBEdit2KeyDown},
            {"DBEdit1", &vcl::TDBEdit::OnKeyDown, &TF_NotasEntradaDetalheCusto::DBEdit1KeyDown},
            {"DBEdit3", &vcl::TDBEdit::OnKeyDown, &TF_NotasEntradaDetalheCusto::DBEdit3KeyDown},
        });
}

Variant TF_NotasEntradaDetalheCusto::Campo(const char* nome) const {
    return MainTable->FieldByName(nome)->Value();
}

Variant TF_NotasEntradaDetalheCusto::Empresa() const {
    return Nota->FieldByName("CODIGO_EMPRESA")->Value();
}

// A flag of 1 is not enough: it has to be 2 or more, and null counts as 0. The answer describes
// whatever row Q_ContaContabil holds at that moment.
bool TF_NotasEntradaDetalheCusto::PorConta() const {
    return Unificado() &&
           CustoContabil::ColunaConta(*Q_ContaContabil, "possui_objeto_custo").AsInteger(0) > 1;
}

void TF_NotasEntradaDetalheCusto::FormShow(rtl::TObject* Sender) {
    FirstTabField = DBEdit4;
    if (!vchecaFormShow) {
        if (DBEdit4->CanFocus())
            DBEdit4->SetFocus();
        // Set after the focus move, so that an exit handler fired by that move still returns
        // without checks.
        vchecaFormShow = true;
    }
    TF_DetailGrid2::FormShow(Sender);
    // Has to come before the calls to Unificado() below, which compares this value with 1; a null
    // setting gives 0, the commitment mode.
    plano_contas_unificado = static_cast<int>(ValorConfig("plano_contas_unificado").AsInteger(0));
    // An existing row needs its account loaded at once, so that the cost object edit opens locked
    // or free as that account requires.
    if (MainTable->State() == db::dsEdit && Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    Label2->Caption = Unificado() ? TextosCusto::kContaContabil : TextosCusto::kEmpenho;
    Panel1->Visible = !Unificado();
}

// Loads the account row for a code and fits the cost object to it: a fixed object is written and
// locked, a free one is left to the user, and none clears the fields and locks the edit. It
// changes MainTable, so calling it is more than a lookup.
void TF_NotasEntradaDetalheCusto::verifica_conta_contabil(const Variant& codigo_empenho) {
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("codigo_empenho").SetValue(codigo_empenho);
    Q_ContaContabil->ParamByName("codigo_empresa").SetValue(Empresa());
    Q_ContaContabil->Open();
    if (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert)
        MainTable->Edit();
    // Under the unified chart the code in the commitment field is itself the account. It is read
    // from the row, not from the argument.
    MainTable->FieldByName("CONTA")->SetValue(Campo("CODIGO_EMPENHO"));
    switch (CustoContabil::ObjetoPelaConta(*Q_ContaContabil)) {
    case CustoContabil::TObjetoPelaConta::Fixo:
        MainTable->FieldByName("CODIGO_OBJETO_CUSTO")
            ->SetValue(Q_ContaContabil->FieldByName("codigo_objeto_custo")->Value());
        MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(Q_ContaContabil->FieldByName("descricao")->Value());
        EnableWithButton(DBEdit1, b_ObjetoCusto, false);
        break;
    case CustoContabil::TObjetoPelaConta::Livre:
        EnableWithButton(DBEdit1, b_ObjetoCusto, true);
        break;
    case CustoContabil::TObjetoPelaConta::Nenhum:
        MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
        MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
        EnableWithButton(DBEdit1, b_ObjetoCusto, false);
        break;
    }
}

// Used in commitment mode, from the exits of both codes, because the account depends on commitment
// and cost object together and either may be entered last.
void TF_NotasEntradaDetalheCusto::ContaPeloEmpenho() {
    Q_ConsultaConta->Close();
    Q_ConsultaConta->ParamByName("codigo_empenho").SetValue(Campo("CODIGO_EMPENHO"));
    Q_ConsultaConta->ParamByName("codigo_empresa").SetValue(Empresa());
    Q_ConsultaConta->ParamByName("codigo_objeto_custo").SetValue(Campo("CODIGO_OBJETO_CUSTO"));
    Q_ConsultaConta->Open();
    if (Q_ConsultaConta->IsEmpty())
        return;
    MainTable->FieldByName("CONTA")->SetValue(Q_ConsultaConta->FieldByName("conta")->Value());
    // Setting the field does not leave the edit, so the exit is called by hand to check the
    // account and fill its code and description.
    DBEdit3Exit(DBEdit3);
}

void TF_NotasEntradaDetalheCusto::b_empenhoClick(rtl::TObject*) {
    if (DBEdit2->CanFocus())
        DBEdit2->SetFocus();
    GravaEscolha(DBEdit2, MainTable->FieldByName("CODIGO_EMPENHO"),
                 PesquisaGlobal2(CustoContabil::Empenhos(Unificado(), false), 2, 1, 1,
                                 {{"codigo_empresa", Empresa()}}));
}

void TF_NotasEntradaDetalheCusto::DBEdit2Exit(rtl::TObject*) {
    if (!vchecaFormShow || DBEdit2->Text().empty())
        return;
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    else
        ContaPeloEmpenho();
    auto q = Abre(CustoContabil::Empenhos(Unificado(), true),
                  {{"codigo_empresa", Empresa()}, {"codigo_empenho", Campo("CODIGO_EMPENHO")}});
    if (q->IsEmpty())
        Refuse(Unificado() ? TextosCusto::kContaNaoEncontrada : TextosCusto::kEmpenhoNaoEncontrado, mtWarning,
               DBEdit2);
    MainTable->FieldByName("DESCRICAO_EMPENHO")->SetValue(q->Fields()[0]->Value());
}

void TF_NotasEntradaDetalheCusto::b_ObjetoCustoClick(rtl::TObject*) {
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    const Variant conta = CustoContabil::ColunaConta(*Q_ContaContabil, "codigo_conta_contabil");
    GravaEscolha(DBEdit1, MainTable->FieldByName("CODIGO_OBJETO_CUSTO"),
                 PesquisaGlobal2(CustoContabil::ObjetosCusto(!Unificado(), PorConta(), false, false), 2, 1, 1,
                                 {{"codigo_empenho", Campo("CODIGO_EMPENHO")},
                                  {"codigo_empresa", Empresa()},
                                  {"codigo_conta_contabil", conta}}));
}

void TF_NotasEntradaDetalheCusto::DBEdit1Exit(rtl::TObject*) {
    if (!vchecaFormShow || DBEdit1->Text().empty())
        return;
    // May itself replace or clear the cost object, so the lookup below reads the field afterwards
    // rather than the text that was typed.
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    auto q = Abre(
        CustoContabil::ObjetosCusto(!Unificado(), PorConta(), true, true),
        {{"codigo_empenho", Campo("CODIGO_EMPENHO")},
         {"codigo_empresa", Empresa()},
         {"codigo_conta_contabil", CustoContabil::ColunaConta(*Q_ContaContabil, "codigo_conta_contabil")},
         {"codigo_objeto_custo", Campo("CODIGO_OBJETO_CUSTO")}});
    if (q->IsEmpty())
        Refuse(TextosCusto::kObjetoNaoPermitido, mtWarning, DBEdit1);
    // Columns are read by position, 2 for the active flag and 0 for the description, so the SELECT
    // order matters. A null flag counts as 0 and is refused as inactive.
    if (q->Fields()[2]->Value().AsInteger(0) == 0)
        Refuse(TextosCusto::kObjetoInativo, mtWarning, DBEdit1);
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(q->Fields()[0]->Value());
    if (!Unificado())
        ContaPeloEmpenho();
}

void TF_NotasEntradaDetalheCusto::b_ContaContabilClick(rtl::TObject*) {
    if (DBEdit3->CanFocus())
        DBEdit3->SetFocus();
    GravaEscolha(DBEdit3, MainTable->FieldByName("CONTA"),
                 PesquisaGlobal2(CustoContabil::ContasFolha(), 1, 3, 1, {{"codigo_empresa", Empresa()}}));
}

void TF_NotasEntradaDetalheCusto::DBEdit3Exit(rtl::TObject*) {
    // Tests the field and not the edit's text, because ContaPeloEmpenho also calls this after
    // writing CONTA itself.
    if (!vchecaFormShow || IsBlank(Campo("CONTA")))
        return;
    const auto conta = CustoContabil::ContaDaEmpresa(Campo("CONTA"), Empresa());
    // An account with children is refused like a missing or inactive one. The null test has to
    // stay first, as the others dereference the result.
    if (!conta || !conta->ativa || conta->possuiFilhos)
        Refuse(TextosCusto::kContaInativa, mtWarning, DBEdit3);
    MainTable->FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(conta->codigo);
    MainTable->FieldByName("DESCRICAO_CONTA_CONTABIL")->SetValue(Variant(conta->descricao));
}

// Zeroing Key marks it as handled, so the edit does not process the search key as well.
void TF_NotasEntradaDetalheCusto::DBEdit2KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (TeclaPesquisa(Key, b_empenho))
        Key = 0;
}

void TF_NotasEntradaDetalheCusto::DBEdit1KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (TeclaPesquisa(Key, b_ObjetoCusto))
        Key = 0;
}

void TF_NotasEntradaDetalheCusto::DBEdit3KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (TeclaPesquisa(Key, b_ContaContabil))
        Key = 0;
}

// Repeats the checks on the row about to be written, since values can reach it without an edit
// being left. The pair of codes comes first, then the account, then the unified chart's own rules.
void TF_NotasEntradaDetalheCusto::RegrasGravacao(db::TDataSet& Linha) {
    auto campo = [&Linha](const char* nome) { return Linha.FieldByName(nome)->Value(); };
    const Variant empenho = campo("CODIGO_EMPENHO");
    if (!IsBlank(empenho) && !campo("CODIGO_OBJETO_CUSTO").IsNull()) {
        if (!CustoContabil::ParPermitido(Unificado(), empenho, campo("CODIGO_OBJETO_CUSTO"), Empresa())) {
            if (!Unificado())
                Refuse(TextosCusto::kParEmpenho, mtWarning, DBEdit1);
            // Under the unified chart a failed pair is refused only when PorConta() holds; with
            // the flag at 0 or 1 the row goes on to the checks below.
            if (PorConta())
                Refuse(TextosCusto::kParConta, mtWarning, DBEdit1);
        }
        if (!CustoContabil::GrupoDespesa(empenho))
            Refuse(TextosCusto::kGrupo, mtError, nullptr);
    }
    if (IsBlank(empenho))
        return;
    if (!IsBlank(campo("CONTA"))) {
        const auto conta = CustoContabil::ContaDaEmpresa(campo("CONTA"), Empresa());
        if (!conta)
            Refuse(TextosCusto::kContaInvalida, mtError, DBEdit3);
        if (conta->possuiFilhos)
            Refuse(TextosCusto::kContaNivel, mtError, DBEdit3);
        Linha.FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(conta->codigo);
    }
    if (!Unificado())
        return;
    // The tests below read Q_ContaContabil, which may still hold the account of another code until
    // this reload.
    verifica_conta_contabil(empenho);
    // From 1 upwards the object has to belong to the account, a lower threshold than in
    // PorConta(); with 0 or null this test is skipped.
    if (CustoContabil::ColunaConta(*Q_ContaContabil, "possui_objeto_custo").AsInteger(0) >= 1 &&
        !CustoContabil::ObjetoDaConta(campo("CODIGO_OBJETO_CUSTO"),
                                      CustoContabil::ColunaConta(*Q_ContaContabil, "codigo_conta_contabil")))
        Refuse(TextosRegrasNota::kObjetoCusto, mtError, nullptr);
    // Comes after the check above, so an object that does not belong to the account is refused
    // there rather than quietly cleared here.
    if (CustoContabil::ColunaConta(*Q_ContaContabil, "possui_centro_custo").AsInteger(0) == 0 &&
        !campo("CODIGO_OBJETO_CUSTO").IsNull())
        Linha.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    if (!CustoContabil::EmpenhoContaUtilizavel(empenho, Empresa()))
        Refuse(TextosRegrasNota::kContaContabil, mtError, nullptr);
}
