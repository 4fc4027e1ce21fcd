// The note form's divergence closing and the selection of every supply item.
#include "frame/U_DURNA.h"
#include "notes/U_Consulta_Divergencia_Baixar.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;

void TF_NotasEntradaDetalhe::b_baixarClick(rtl::TObject*) {
    TGlobalFormRef libera(F_Consulta_Divergencia_Baixar);
    Application->CreateForm(F_Consulta_Divergencia_Baixar);
    if (F_Consulta_Divergencia_Baixar->ShowModal() != mrOk)
        return;
    auto q = NewQuery({"SELECT /*PRG# 6774*/ user,", "       sysdate", "  FROM DUAL"});
    q->Open();
    db::TSQLDataSet* nota = Nota();
    if (nota->State() != db::dsEdit && nota->State() != db::dsInsert)
        nota->Edit();
    // Written with the note's next save.
    nota->FieldByName("USUARIO_BAIXA_DIVERGENCIA")->SetValue(q->Fields()[0]->Value());
    nota->FieldByName("DATA_BAIXA_DIVERGENCIA")->SetValue(q->Fields()[1]->Value());
    nota->FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")
        ->SetAsString(F_Consulta_Divergencia_Baixar->Memo1->Text);
    nota->FieldByName("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
    nota->FieldByName("SITUACAO")->SetAsString("F");
}

void TF_NotasEntradaDetalhe::B_SelecionarTodosClick(rtl::TObject*) {
    Q_Item_Entrada->DisableControls();
    rtl::ScopeExit habilita([this] { Q_Item_Entrada->EnableControls(); });
    for (Q_Item_Entrada->First(); !Q_Item_Entrada->Eof(); Q_Item_Entrada->Next())
        DBGrid3->SelectedRows.SetCurrentRowSelected(true);
    Q_Item_Entrada->First();
}
