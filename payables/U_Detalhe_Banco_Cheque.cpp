/*
 * Builds the small dialogs that edit a cheque item's fields in the bank row. The base class loads
 * the common controls, sets the first focus and handles leaving; each derived class then loads its
 * own resource over that. The non-template MostraChequeBanco turns an item into a dialog class,
 * and the template of the same name attaches the row and shows the dialog modally.
 */
#include "payables/U_Detalhe_Banco_Cheque.h"

#include "payables/BankDialogs.h"

#include "payables/BancoSQL.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(rtl::TComponent* AOwner) : TF_Single_Form(AOwner) {
    ReadFormResource(*this, "payables/U_Detalhe_Banco_Cheque.dfm",
                     TF_Detalhe_Banco_Cheque_Components::Fields());
    // Bound once for the derived dialogs too. FormShow is virtual, so the call made when the
    // dialog is shown reaches the derived version.
    vcl::BindHandlers(*this,
                      {
                          {&TF_Detalhe_Banco_Cheque::OnShow, &TF_Detalhe_Banco_Cheque::FormShow},
                          {"B_Sair", &vcl::TSpeedButton::OnClick, &TF_Detalhe_Banco_Cheque::B_SairClick},
                      });
}

void TF_Detalhe_Banco_Cheque::FormShow(rtl::TObject*) {
    // Focusing a control that is hidden or disabled raises an error in the VCL, hence the test.
    if (DBEdtLinha->CanFocus())
        DBEdtLinha->SetFocus();
}

// Taking the focus away writes the value being typed into the bank row before the dialog closes.
void TF_Detalhe_Banco_Cheque::B_SairClick(rtl::TObject* Sender) {
    ActiveControl = nullptr;
    TF_Single_Form::B_SairClick(Sender);
}

// The base constructor has already read the common resource; this second read applies the item's
// own settings to the same controls. No field table is passed, since these classes add no
// components.
#define NOTAS_CHEQUE_DIALOGO(NOME, RECURSO)                                                                  \
    NOME::NOME(rtl::TComponent* AOwner) : TF_Detalhe_Banco_Cheque(AOwner) {                                  \
        ReadFormResource(*this, RECURSO);                                                                    \
    }

NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Valores, "payables/U_Detalhe_Banco_Cheque_Valores.dfm")
NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso, "payables/U_Detalhe_Banco_Cheque_Extenso.dfm")
NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso2, "payables/U_Detalhe_Banco_Cheque_Extenso2.dfm")
NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Nominal, "payables/U_Detalhe_Banco_Cheque_Nominal.dfm")
NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Data, "payables/U_Detalhe_Banco_Cheque_Data.dfm")

#undef NOTAS_CHEQUE_DIALOGO

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(rtl::TComponent* AOwner)
    : TF_Detalhe_Banco_Cheque(AOwner) {
    // Passes its own field table because this dialog has components the base lacks.
    ReadFormResource(*this, "payables/U_Detalhe_Banco_Cheque_Vencimento.dfm",
                     TF_Detalhe_Banco_Cheque_Vencimento_Components::Fields());
}

// Not calling the base version is what keeps the focus from being moved to DBEdtLinha.
void TF_Detalhe_Banco_Cheque_Vencimento::FormShow(rtl::TObject*) {}

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(rtl::TComponent* AOwner)
    : TF_Detalhe_Banco_Cheque(AOwner) {
    ReadFormResource(*this, "payables/U_Detalhe_Banco_Cheque_Ano.dfm",
                     TF_Detalhe_Banco_Cheque_Ano_Components::Fields());
    Q_Caracteres->SQL().SetText(BancoSQL::CaracteresAno());
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(rtl::TObject* Sender) {
    // Closed first so that the list is read again at each show; the base call then sets the focus.
    Q_Caracteres->Close();
    Q_Caracteres->Open();
    TF_Detalhe_Banco_Cheque::FormShow(Sender);
}

void MostraChequeBanco(ItemCheque item, rtl::TComponent* dono, db::TDataSet* banco) {
    // A new item needs a case here as well as a class: there is no default, and an unmatched value
    // shows nothing.
    switch (item) {
    case ItemCheque::Valores:
        return MostraChequeBanco<TF_Detalhe_Banco_Cheque_Valores>(dono, banco);
    case ItemCheque::Extenso:
        return MostraChequeBanco<TF_Detalhe_Banco_Cheque_Extenso>(dono, banco);
    case ItemCheque::Extenso2:
        return MostraChequeBanco<TF_Detalhe_Banco_Cheque_Extenso2>(dono, banco);
    case ItemCheque::Nominal:
        return MostraChequeBanco<TF_Detalhe_Banco_Cheque_Nominal>(dono, banco);
    case ItemCheque::Data:
        return MostraChequeBanco<TF_Detalhe_Banco_Cheque_Data>(dono, banco);
    case ItemCheque::Ano:
        return MostraChequeBanco<TF_Detalhe_Banco_Cheque_Ano>(dono, banco);
    case ItemCheque::Vencimento:
        return MostraChequeBanco<TF_Detalhe_Banco_Cheque_Vencimento>(dono, banco);
    }
}
