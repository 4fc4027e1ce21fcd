#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

namespace {
constexpr WORD kF3 = 114;
}

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(rtl::TComponent* AOwner)
    : TF_DetailGrid5(AOwner) {
    ReadFormResource(*this, "payables/title/U_Titulo_Pagar_Detalhe_Anexos.dfm",
                     TF_Titulo_Pagar_Detalhe_Anexos_Components::Fields());
    OpenDialog1->Filter = "*.*";
    vcl::BindHandlers(
        *this,
        {
            {&TF_Titulo_Pagar_Detalhe_Anexos::OnShow, &TF_Titulo_Pagar_Detalhe_Anexos::FormShow},
            {"B_Anexo", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick},
            {"edtArquivo", &vcl::TDBEdit::OnKeyDown, &TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown},
            {"B_Novo", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick},
        });
}

void TF_Titulo_Pagar_Detalhe_Anexos::LigaTitulo(TF_Titulo_Pagar_Detalhe* titulo) {
    titulo_ = titulo;
    edtArquivo->DataSource = titulo->DS_TituloPagarAnexos;
    edtDescricao->DataSource = titulo->DS_TituloPagarAnexos;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(rtl::TObject* Sender) {
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(rtl::TObject*) {
    if (!OpenDialog1->Execute())
        return;
    arquivoAnexado = OpenDialog1->FileName;
    if (edtDescricao->CanFocus())
        edtDescricao->SetFocus();
    db::TDataSet* anexos = titulo_->Q_TituloPagarAnexos;
    if (anexos->State() != db::dsEdit && anexos->State() != db::dsInsert)
        anexos->Edit();
    anexos->FieldByName("NOME_ARQUIVO")->SetValue(rtl::ExtractFileName(arquivoAnexado));
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == kF3)
        B_Anexo->Click();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(rtl::TObject* Sender) {
    if (edtArquivo->CanFocus())
        edtArquivo->SetFocus();
    TF_DetailGrid5::B_NovoClick(Sender);
}
