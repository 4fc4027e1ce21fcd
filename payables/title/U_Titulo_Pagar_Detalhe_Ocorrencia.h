#pragma once
// The occurrence entry window: a new row of the title form's occurrence history, with the occurrence's
// lookup, the user's permission on it and the complement its kind asks for.
#include <string>

#include "forms/payables/title/U_Titulo_Pagar_Detalhe_Ocorrencia.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Mask.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ToolEdit.h"

class ITitlePage;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2,
                                           public TF_Titulo_Pagar_Detalhe_Ocorrencia_Components {
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Ocorrencia"; }

    // The title form whose history row the window edits; binds the controls to its data source.
    void LigaTitulo(ITitlePage& titulo);

    void FormShow(rtl::TObject* Sender);
    void b_ocorrenciaClick(rtl::TObject* Sender);
    void DBEdit1Exit(rtl::TObject* Sender);
    void DBEdit1KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void AdrockMaskEdit1Change(rtl::TObject* Sender);
    void B_NovoClick(rtl::TObject* Sender);

private:
    ITitlePage* titulo_ = nullptr;
    db::TDataSet& Linha() const;
    void Complemento(bool habilitado, vcl::TColor cor);
};

extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;
