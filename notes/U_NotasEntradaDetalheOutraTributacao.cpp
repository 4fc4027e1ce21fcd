/*
 * Edits one row of a note's other taxes, where the tax type decides how the rest of the form
 * behaves. Leaving DBEdit2 loads that type and sets the rate, the withholding panel and the
 * checkbox to match. The exits of the code edits check a code and fill in its description, and
 * those of base and rate recompute the amount. NovaLinha and AntesDeGravar work on the dataset
 * passed to them, the latter checking the row again with fresh queries. Nota and CodigoPais have
 * to be set beforehand, since query parameters come from them.
 */
#include "notes/U_NotasEntradaDetalheOutraTributacao.h"

#include "frame/U_DURNA.h"
#include "notes/NotaPesquisas.h"
#include "notes/NotaTributosSQL.h"
#include "platform/rtl/Math.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntradaDetalheOutraTributacao::TF_NotasEntradaDetalheOutraTributacao(rtl::TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
    ReadFormResource(*this, TF_NotasEntradaDetalheOutraTributacao_Components::kResourceName,
                     TF_NotasEntradaDetalheOutraTributacao_Components::Fields());
    vcl::BindHandlers(
        *this, {
                   {&TF_NotasEntradaDetalheOutraTributacao::OnShow,
                    &TF_NotasEntradaDetalheOutraTributacao::FormShow},
                   {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheOutraTributacao::DBEdit1Exit},
                   {"DBEdit2", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheOutraTributacao::DBEdit2Exit},
                   {"DBEdit3", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheOutraTributacao::DBEdit3Exit},
                   {"DBEdit4", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheOutraTributacao::DBEdit4Exit},
                   {"DBEdit5", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheOutraTributacao::DBEdit5Exit},
                   {"SpeedButton1", &vcl::TSpeedButton::OnClick,
                    &TF_NotasEntradaDetalheOutraTributacao::SpeedButton1Click},
                   {"SpeedButton2", &vcl::TSpeedButton::OnClick,
                    &TF_NotasEntradaDetalheOutraTributacao::SpeedButton2Click},
                   {"SpeedButton3", &vcl::TSpeedButton::OnClick,
                    &TF_NotasEntradaDetalheOutraTributacao::SpeedButton3Click},
               });
    // One handler serves the three code edits and tells them apart by Sender; base and rate have
    // no search.
    for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3})
        e->OnKeyDown = std::bind_front(&TF_NotasEntradaDetalheOutraTributacao::EditKeyDown, this);
}

Variant TF_NotasEntradaDetalheOutraTributacao::Campo(const char* nome) const {
    return MainTable->FieldByName(nome)->Value();
}

Variant TF_NotasEntradaDetalheOutraTributacao::CampoNota(const char* nome) const {
    return Nota->FieldByName(nome)->Value();
}

void TF_NotasEntradaDetalheOutraTributacao::FormShow(rtl::TObject* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // On opening, the panel follows tax type 5 alone; once DBEdit2 is left, INCLUIR_DIRF of the
    // chosen type takes over.
    PnlRetencao->Visible = Campo("CODIGO_TIPO_IMPOSTO").AsInteger(0) == 5;
    const bool inserindo = MainTable->State() == db::dsInsert;
    // Hidden on a new row because no tax type has been chosen yet; DBEdit2Exit shows it when the
    // type is withheld at source.
    DBCheckBox1->Visible = !inserindo && Campo("RETENCAO_FONTE").AsInteger(0) == 1;
    // A customer return's taxes come from the return: the window only shows them.
    const bool devolucao = CampoNota("DESC_ORIGEM").AsString() == "DEVOLUCAO";
    // B_Sair and Sair1 are left out of the lock so that the window can still be closed.
    for (rtl::TComponent* c : Components()) {
        if (auto* e = dynamic_cast<TDBEdit*>(c))
            EnableField(e, !devolucao);
        else if (auto* b = dynamic_cast<TSpeedButton*>(c); b && b != B_Sair)
            b->Enabled = !devolucao;
        else if (auto* k = dynamic_cast<TDBCheckBox*>(c))
            k->Enabled = !devolucao;
        else if (auto* m = dynamic_cast<TMenuItem*>(c); m && m != Sair1)
            m->Enabled = !devolucao;
    }
    // The fixed-rate lock comes last, so that enabling the edits does not undo it.
    if (!inserindo && !devolucao && Campo("TIPO_ALIQUOTA_IMP_RETENCAO").AsString() == "F")
        EnableField(DBEdit5, false);
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit2Exit(rtl::TObject*) {
    if (!IsEditing(MainTable))
        return;
    auto q = NewQuery({NotaTributosSQL::TipoImposto});
    q->ParamByName("codigo_tipo_imposto").SetValue(Campo("CODIGO_TIPO_IMPOSTO"));
    q->ParamByName("sequencial_categoria_entrada").SetValue(CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    q->Open();
    // An unknown type changes nothing here; AntesDeGravar checks the type again with its own
    // query.
    if (q->IsEmpty())
        return;
    auto col = [&q](const char* nome) { return q->FieldByName(nome)->Value(); };
    MainTable->FieldByName("NOME_IMPOSTO")->SetValue(col("DESCRICAO"));
    // Refused only when the type is not open to all categories and has no link to the note's
    // category. A null PERMITIR_TODAS_CATEGORIAS counts as 1, so it allows the type.
    if (col("PERMITIR_TODAS_CATEGORIAS").AsInteger(1) != 1 && col("CATEGORIA_VINCULADA").AsInteger(0) == 0)
        Refuse(TextosOutraTributacao::kCategoria, mtWarning, DBEdit2);
    const bool fixa = col("TIPO_ALIQUOTA_IMP_RETENCAO").AsString() == "F";
    MainTable->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->SetValue(col("TIPO_ALIQUOTA_IMP_RETENCAO"));
    MainTable->FieldByName("RETENCAO_FONTE")->SetValue(col("RETENCAO_FONTE"));
    // A fixed rate replaces whatever was typed, and the amount is recomputed at once because
    // DBEdit5 is about to be locked and its exit cannot be counted on.
    if (fixa) {
        MainTable->FieldByName("ALIQUOTA")->SetValue(col("ALIQUOTA_FIXA_IMP_RETENCAO"));
        Calcula();
    }
    DBEdit5->ReadOnly = fixa;
    EnableField(DBEdit5, !fixa);
    // The code is cleared with the panel, or one chosen for an earlier type would stay on the row
    // unseen. Visibility matters beyond display: AntesDeGravar demands a code while the panel is
    // shown.
    if (col("INCLUIR_DIRF").AsInteger(0) != 1) {
        PnlRetencao->Visible = false;
        MainTable->FieldByName("CODIGO_RETENCAO")->Clear();
        if (DBEdit4->CanFocus())
            DBEdit4->SetFocus();
    } else {
        PnlRetencao->Visible = true;
        if (DBEdit3->CanFocus())
            DBEdit3->SetFocus();
    }
    if (col("RETENCAO_FONTE").AsInteger(0) != 1) {
        DBCheckBox1->Visible = false;
    } else {
        // Reads the checkbox's visibility before it is changed below: a new row or a hidden box
        // starts at 0, while an existing row whose box was already shown keeps its value.
        if (MainTable->State() == db::dsInsert || !DBCheckBox1->Visible())
            MainTable->FieldByName("DESTACADO")->SetValue(0);
        DBCheckBox1->Visible = true;
    }
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit1Exit(rtl::TObject*) {
    if (!IsEditing(MainTable) || Campo("CODIGO_NATUREZA_OPERACAO").IsNull())
        return;
    auto q = NewQuery({NotaTributosSQL::NaturezaDosItens});
    q->ParamByName("codigo_natureza_operacao").SetValue(Campo("CODIGO_NATUREZA_OPERACAO"));
    q->ParamByName("sequencial_nota_entrada").SetValue(CampoNota("SEQUENCIAL_NOTA_ENTRADA"));
    const Variant nome = PrimeiroValor(*q);
    // The query is tied to this note, so null means that the operation was not found among its
    // items.
    if (nome.IsNull())
        Refuse(TextosOutraTributacao::kNatureza, mtError, DBEdit1);
    MainTable->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetValue(nome);
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit3Exit(rtl::TObject*) {
    if (!IsEditing(MainTable))
        return;
    const Variant codigo = Campo("CODIGO_RETENCAO");
    // Null and 0 both count as no code and are refused before any query runs.
    if (codigo.IsNull() || codigo.AsInteger(0) == 0)
        Refuse(TextosOutraTributacao::kRetencaoNaoLocalizada, mtWarning, DBEdit3);
    auto q = NewQuery({NotaTributosSQL::RetencaoPermitida});
    q->ParamByName("codigo_tipo_imposto").SetValue(Campo("CODIGO_TIPO_IMPOSTO"));
    q->ParamByName("codigo_retencao").SetValue(codigo);
    q->Open();
    if (q->IsEmpty())
        Refuse(TextosOutraTributacao::kRetencaoNaoPermitida, mtWarning, DBEdit3);
    MainTable->FieldByName("DESCRICAO_CODIGO_RETENCAO")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

// One base and rate store one amount whichever edit was left last.
void TF_NotasEntradaDetalheOutraTributacao::Calcula() {
    const double base = Campo("BASE_CALCULO").AsFloat(0);
    const double aliquota = Campo("ALIQUOTA").AsFloat(0);
    // The rate is a percentage and the result is rounded to two decimals: 1234.56 at 1.5 gives
    // 18.5184, stored as 18.52. A null base or rate counts as 0.
    MainTable->FieldByName("IMPOSTO_CREDITADO")->SetValue(rtl::SimpleRoundTo(base * aliquota / 100, -2));
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit4Exit(rtl::TObject*) {
    if (IsEditing(MainTable))
        Calcula();
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit5Exit(rtl::TObject*) {
    if (IsEditing(MainTable))
        Calcula();
}

void TF_NotasEntradaDetalheOutraTributacao::SpeedButton1Click(rtl::TObject*) {
    DBEdit1->SetFocus();
    GravaEscolha(DBEdit1, MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO"),
                 PesquisaGlobal(NotaTributosSQL::NaturezaPesquisa, 1, false,
                                {{"sequencial_nota_entrada", CampoNota("SEQUENCIAL_NOTA_ENTRADA")}}));
}

void TF_NotasEntradaDetalheOutraTributacao::SpeedButton2Click(rtl::TObject*) {
    DBEdit2->SetFocus();
    GravaEscolha(
        DBEdit2, MainTable->FieldByName("CODIGO_TIPO_IMPOSTO"),
        PesquisaGlobal(NotaTributosSQL::TipoImpostoPesquisa(), 1, false,
                       {{"codigo_pais", CodigoPais},
                        {"sequencial_categoria_entrada", CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA")}}));
}

void TF_NotasEntradaDetalheOutraTributacao::SpeedButton3Click(rtl::TObject*) {
    DBEdit3->SetFocus();
    GravaEscolha(DBEdit3, MainTable->FieldByName("CODIGO_RETENCAO"),
                 PesquisaGlobal(NotaTributosSQL::RetencaoPesquisa, 1, false,
                                {{"codigo_tipo_imposto", Campo("CODIGO_TIPO_IMPOSTO")}}));
}

void TF_NotasEntradaDetalheOutraTributacao::EditKeyDown(rtl::TObject* Sender, WORD& Key, TShiftState) {
    // A sender other than DBEdit1 and DBEdit2 is taken to be DBEdit3, so binding this handler to a
    // further edit needs a new case.
    TControl* botao = Sender == DBEdit1 ? SpeedButton1 : Sender == DBEdit2 ? SpeedButton2 : SpeedButton3;
    if (TeclaPesquisa(Key, botao))
        Key = 0;
}

// Gives a new row its key and its link to the note before the user types. DESTACADO starts at 1
// and falls to 0 if DBEdit2Exit finds a type withheld at source.
void TF_NotasEntradaDetalheOutraTributacao::NovaLinha(db::TDataSet* DataSet) {
    DataSet->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
        ->SetValue(ProximoSequencial("DURNA_MAT.SQ_TRIBUTACAO_ENTRADA"));
    DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(CampoNota("SEQUENCIAL_NOTA_ENTRADA"));
    DataSet->FieldByName("DESTACADO")->SetValue(1);
}

void TF_NotasEntradaDetalheOutraTributacao::AntesDeGravar(db::TDataSet* DataSet) {
    auto campo = [DataSet](const char* nome) { return DataSet->FieldByName(nome); };
    auto valido = NewQuery({NotaTributosSQL::TipoImpostoValido()});
    valido->ParamByName("codigo_tipo_imposto").SetValue(campo("CODIGO_TIPO_IMPOSTO")->Value());
    valido->ParamByName("codigo_pais").SetValue(CodigoPais);
    valido->ParamByName("sequencial_categoria_entrada").SetValue(CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    // A null EH_FRETE is sent as 0, so the query gets a number rather than null.
    valido->ParamByName("eh_frete").SetValue(Variant(CampoNota("EH_FRETE").AsInteger(0)));
    valido->Open();
    if (valido->IsEmpty())
        Refuse(TextosOutraTributacao::kTipoInvalido, mtError, nullptr);
    const Variant codigo = campo("CODIGO_RETENCAO")->Value();
    // Relies on the panel as FormShow or DBEdit2Exit last left it, not on the tax type's data.
    if (PnlRetencao->Visible() && codigo.IsNull())
        Refuse(TextosOutraTributacao::kRetencaoObrigatoria, mtWarning, nullptr);
    if (codigo.IsNull()) {
        campo("ID_TIPO_RETENCAO_IRRF")->Clear();
    } else {
        // The pair is checked again because the tax type may have changed after the code was
        // accepted. The same result supplies ID_TIPO_RETENCAO_IRRF, which is cleared when there is
        // no code.
        auto q = NewQuery({NotaTributosSQL::RetencaoPermitida});
        q->ParamByName("codigo_tipo_imposto").SetValue(campo("CODIGO_TIPO_IMPOSTO")->Value());
        q->ParamByName("codigo_retencao").SetValue(codigo);
        q->Open();
        if (q->IsEmpty())
            Refuse(TextosOutraTributacao::kRetencaoNaoPermitida, mtWarning, nullptr);
        campo("ID_TIPO_RETENCAO_IRRF")->SetValue(q->FieldByName("ID_TIPO_RETENCAO_IRRF")->Value());
    }
    if (campo("CODIGO_NATUREZA_OPERACAO")->IsNull())
        Refuse(TextosOutraTributacao::kNaturezaObrigatoria, mtWarning, nullptr);
}
