#pragma once
// Splits a payable title into further titles: how many, how their due dates follow each other and whether
// they keep the title's origin or become forecasts; each a copy of the title with its cost distribution.
#include <string>

#include "forms/payables/title/U_GerarParcelasContasPagar.dfm.h"
#include "frame/C_Form.h"
#include "frame/NumEdit.h"
#include "payables/title/Parcelas.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ToolEdit.h"

class ITituloParcelas;

class TF_GerarParcelasContasPagar : public TF_Single_Form, public TF_GerarParcelasContasPagar_Components {
public:
    explicit TF_GerarParcelasContasPagar(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_GerarParcelasContasPagar"; }

    // The title form whose current title is split; set by the title form before the dialog is shown.
    ITituloParcelas* Detalhe = nullptr;

    std::string v_numero_titulo;
    double v_new_sequencial = 0;

    // The title form's "Gerar Parcelas": saves the title, shows the dialog, then moves the list and the form
    // to the last installment written.
    void Executa(ITituloParcelas& detalhe);

    void FormShow(rtl::TObject* Sender);
    void Edit1Exit(rtl::TObject* Sender);
    void AdrockRadioGroup1Click(rtl::TObject* Sender);
    void cxRadioGroup1Click(rtl::TObject* Sender);
    void B_LocalClick(rtl::TObject* Sender);
    void EditEmpresaLocalExit(rtl::TObject* Sender);
    void EditEmpresaLocalKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void B_OKClick(rtl::TObject* Sender);

private:
    bool previsao() const { return cxRadioGroup1->ItemIndex() == 1; }
};

extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;

namespace TextosParcelas {
inline constexpr const char* kValorDigitado = "Valor deve ser digitado !";
inline constexpr const char* kDigiteQuantidade = "Digite a quantidade de parcelas !";
inline constexpr const char* kConfirma = "Confirma a criação das parcelas?";
inline constexpr const char* kEmpresaLocal = "É necessário informar a Empresa Local!  ";
inline constexpr const char* kEmissao = "É necessário informar data de Emissão!  ";
inline constexpr const char* kDuplicado =
    "Operação não permitida! Já existe um título a pagar com este mesmo número, "
    "fornecedor, espécie e empresa!";
inline constexpr const char* kSucesso = "Parcelas geradas com sucesso !";
} // namespace TextosParcelas
