/*
 * Edits one row that ties a freight note to a carried note. The supplier code is typed or picked
 * from a search, and leaving its box looks up the name shown beside it. Saving goes through
 * AntesDeGravar, which turns number, supplier and company into the key of a recorded note. Nota
 * must be set before a row is posted, since the company is read from it.
 */
#include "notes/U_NotasEntradaFrete.h"

#include "frame/U_DURNA.h"
#include "notes/NotaPesquisas.h"
#include "notes/NotasEntradaFreteSQL.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntradaFrete::TF_NotasEntradaFrete(rtl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    ReadFormResource(*this, TF_NotasEntradaFrete_Components::kResourceName,
                     TF_NotasEntradaFrete_Components::Fields());
    vcl::BindHandlers(
        *this, {
                   {&TF_NotasEntradaFrete::OnShow, &TF_NotasEntradaFrete::FormShow},
                   {"SpeedButton1", &vcl::TSpeedButton::OnClick, &TF_NotasEntradaFrete::SpeedButton1Click},
                   {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_NotasEntradaFrete::DBEdit1Exit},
                   {"DBEdit1", &vcl::TDBEdit::OnKeyDown, &TF_NotasEntradaFrete::DBEdit1KeyDown},
               });
}

void TF_NotasEntradaFrete::FormShow(rtl::TObject* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_NotasEntradaFrete::SpeedButton1Click(rtl::TObject*) {
    // With the focus in the supplier box, leaving it after the pick runs DBEdit1Exit, which fills
    // in the name.
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
    GravaEscolha(DBEdit1, MainTable->FieldByName("CODIGO_FORNECEDOR"),
                 PesquisaGlobal(NotasEntradaFreteSQL::PesquisaFornecedor, 2, false));
}

void TF_NotasEntradaFrete::DBEdit1Exit(rtl::TObject*) {
    // Outside edit and insert a field cannot be written, so merely tabbing through the box changes
    // nothing.
    if (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert)
        return;
    const Variant nome = BuscaValor("DURNA_MAT.Fornecedor", "Razao_Social", "codigo_fornecedor", "",
                                    MainTable->FieldByName("CODIGO_FORNECEDOR")->Value());
    // An unknown code blanks the name, so the previous supplier's name does not stay beside the
    // new code.
    MainTable->FieldByName("RAZAO_SOCIAL")->SetValue(nome.IsNull() ? Variant("") : nome);
}

void TF_NotasEntradaFrete::DBEdit1KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    // A zeroed key counts as handled and goes no further.
    if (TeclaPesquisa(Key, SpeedButton1))
        Key = 0;
}

void TF_NotasEntradaFrete::AntesDeGravar(db::TDataSet* DataSet) {
    const int64_t numero = rtl::StrToInt(DataSet->FieldByName("NOTA_ENTRADA")->AsString());
    // Of several notes of the same number, supplier and company, the first one recorded.
    auto q = NewQuery({NotasEntradaFreteSQL::PrimeiraNota});
    q->ParamByName("nota_entrada").SetValue(Variant(numero));
    q->ParamByName("codigo_fornecedor").SetValue(DataSet->FieldByName("CODIGO_FORNECEDOR")->Value());
    q->ParamByName("codigo_empresa").SetValue(Nota->FieldByName("CODIGO_EMPRESA")->Value());
    const Variant nota = PrimeiroValor(*q);
    // A row never points at no note.
    if (nota.IsNull()) {
        MessageDlg(TextosFrete::kNotaNaoEncontrada, mtWarning, {mbOK});
        if (DBEdit2->CanFocus())
            DBEdit2->SetFocus();
        // Abort raises a silent exception: the post stops here, the key below stays unset and no
        // second message appears.
        rtl::Abort();
    }
    DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
}
