#pragma once
// The row form of the note's tax summary: a summary row shown with its tax type, situation and amounts
// locked, and its observation open to change.
#include <string>

#include "forms/notes/U_NotasEntradaDetalheTributacao.dfm.h"
#include "frame/C_DetailGrid5.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaDetalheTributacao : public TF_DetailGrid5,
                                         public TF_NotasEntradaDetalheTributacao_Components {
public:
    explicit TF_NotasEntradaDetalheTributacao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheTributacao"; }

    // 1 while the note is a customer return.
    double nota_devolucao = 0;

    void FormShow(rtl::TObject* Sender);
};
