/*
 * Lets the user pick a file for an attachment row that belongs to the title form. LigaTitulo must
 * come first, because it ties both edits to that form's data source and keeps the pointer through
 * which B_AnexoClick reaches the query. The row receives only the bare file name, while the full
 * path waits in arquivoAnexado.
 */
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "payables/title/TitlePage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(rtl::TComponent* AOwner)
    : TF_DetailGrid5(AOwner) {
    // Creates the controls, so it must precede every line that uses one.
    ReadFormResource(*this, "payables/title/U_Titulo_Pagar_Detalhe_Anexos.dfm",
                     TF_Titulo_Pagar_Detalhe_Anexos_Components::Fields());
    OpenDialog1->Filter = "*.*";
    // Controls are found by name at run time, so a renamed control must be renamed here too. The
    // entry without a name binds the form's own event.
    vcl::BindHandlers(
        *this,
        {
            {&TF_Titulo_Pagar_Detalhe_Anexos::OnShow, &TF_Titulo_Pagar_Detalhe_Anexos::FormShow},
            {"B_Anexo", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick},
            {"edtArquivo", &vcl::TDBEdit::OnKeyDown, &TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown},
            {"B_Novo", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick},
        });
}

void TF_Titulo_Pagar_Detalhe_Anexos::LigaTitulo(ITitlePage& titulo) {
    titulo_ = &titulo;
    auto& anexos = titulo.Control<db::TDataSource>("DS_TituloPagarAnexos");
    edtArquivo->DataSource = &anexos;
    edtDescricao->DataSource = &anexos;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(rtl::TObject* Sender) {
    // A path left from an earlier showing would otherwise pass for this row's choice.
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(rtl::TObject*) {
    if (!OpenDialog1->Execute())
        return;
    // Reached only when a file was chosen; cancelling leaves path and row as they were.
    arquivoAnexado = OpenDialog1->FileName;
    if (edtDescricao->CanFocus())
        edtDescricao->SetFocus();
    db::TDataSet* anexos = &titulo_->Control<db::TQuery>("Q_TituloPagarAnexos");
    // Fields accept values only in edit or insert state; a row being inserted stays an insert.
    if (anexos->State() != db::dsEdit && anexos->State() != db::dsInsert)
        anexos->Edit();
    // For C:\docs\nota.pdf the row gets nota.pdf.
    anexos->FieldByName("NOME_ARQUIVO")->SetValue(rtl::ExtractFileName(arquivoAnexado));
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3)
        B_Anexo->Click();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(rtl::TObject* Sender) {
    // A speed button takes no focus, so the cursor is moved here before the inherited code starts
    // the new row.
    if (edtArquivo->CanFocus())
        edtArquivo->SetFocus();
    TF_DetailGrid5::B_NovoClick(Sender);
}
