#include "frame/C_PesquisaGlobal5Report.h"

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(rtl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("F_PesquisaGlobal5Report");
    Caption = "Pesquisa ";
    Position = vcl::poScreenCenter;
}
