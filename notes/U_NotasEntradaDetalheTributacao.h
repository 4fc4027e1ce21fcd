#pragma once
// The row form of the note's tax summary: a summary row shown with its tax type, situation and amounts
// locked, and its observation open to change.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaDetalheTributacao : public TF_DetailGrid5 {
public:
    explicit TF_NotasEntradaDetalheTributacao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheTributacao"; }

    vcl::TDBRadioGroup* RadioGroup1 = nullptr; // CODIGO_TIPO_IMPOSTO
    vcl::TDBRadioGroup* RadioGroup2 = nullptr; // CODIGO_TIPO_TRIBUTACAO
    vcl::TPanel* PanelImposto = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr; // BASE_CALCULO
    vcl::TLabel* Label2 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr; // ALIQUOTA
    vcl::TLabel* Label3 = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr; // IMPOSTO_CREDITADO
    vcl::TLabel* Label4 = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr; // ALIQUOTA_ICMS_CORRESP
    vcl::TLabel* Label5 = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr; // OBSERVACOES

    // 1 while the note is a customer return.
    double nota_devolucao = 0;

    void FormShow(rtl::TObject* Sender);
};
