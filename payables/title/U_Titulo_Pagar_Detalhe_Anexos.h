#pragma once
// The attachment window: the file and description of one row of the title form's Q_TituloPagarAnexos. The
// chosen file's bytes are written by the title form once the row is stored.
#include <string>

#include "forms/payables/title/U_Titulo_Pagar_Detalhe_Anexos.dfm.h"
#include "frame/C_DetailGrid5.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"

class ITitlePage;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5,
                                       public TF_Titulo_Pagar_Detalhe_Anexos_Components {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Anexos"; }

    // The full path of the file chosen for the current row; empty when none.
    std::string arquivoAnexado;

    void LigaTitulo(ITitlePage& titulo);

    void FormShow(rtl::TObject* Sender);
    void B_AnexoClick(rtl::TObject* Sender);
    void edtArquivoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void B_NovoClick(rtl::TObject* Sender);

private:
    ITitlePage* titulo_ = nullptr;
};

extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;
