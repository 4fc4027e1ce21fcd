#pragma once
// Where the printer writes each item of a bank's cheque: one small dialog per item over the bank row that the
// bank's edit window is editing (a line and a column, the text before the due date, the digits of the year).
// Nothing is stored until the bank itself is saved.
#include <string>

#include "forms/payables/U_Detalhe_Banco_Cheque.dfm.h"
#include "forms/payables/U_Detalhe_Banco_Cheque_Ano.dfm.h"
#include "forms/payables/U_Detalhe_Banco_Cheque_Vencimento.dfm.h"
#include "frame/C_Form.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TF_Detalhe_Banco_Cheque : public TF_Single_Form, public TF_Detalhe_Banco_Cheque_Components {
public:
    explicit TF_Detalhe_Banco_Cheque(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Detalhe_Banco_Cheque"; }

    virtual void FormShow(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
};

#define NOTAS_CHEQUE_DIALOGO(NOME)                                                                           \
    class NOME : public TF_Detalhe_Banco_Cheque {                                                            \
    public:                                                                                                  \
        explicit NOME(rtl::TComponent* AOwner);                                                              \
        std::string ClassName() const override { return #NOME; }                                             \
    };

NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Valores)
NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso)
NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso2)
NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Nominal)
NOTAS_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Data)

#undef NOTAS_CHEQUE_DIALOGO

// The due date adds the text printed before it and keeps the base form's focus.
class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque,
                                           public TF_Detalhe_Banco_Cheque_Vencimento_Components {
public:
    explicit TF_Detalhe_Banco_Cheque_Vencimento(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Detalhe_Banco_Cheque_Vencimento"; }

    void FormShow(rtl::TObject* Sender) override;
};

// The year adds how many digits are printed: "4 - AAAA" or "2 - AA".
class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque,
                                    public TF_Detalhe_Banco_Cheque_Ano_Components {
public:
    explicit TF_Detalhe_Banco_Cheque_Ano(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Detalhe_Banco_Cheque_Ano"; }

    void FormShow(rtl::TObject* Sender) override;
};

// Shows one cheque dialog, owned by the bank window, over the bank row `banco`, and releases it however it
// ends.
template <class F> void MostraChequeBanco(rtl::TComponent* dono, db::TDataSet* banco) {
    vcl::TFormRef<F> dialogo = vcl::MakeForm<F>(dono);
    dialogo->DS_Banco->SetDataSet(banco);
    dialogo->ShowModal();
}
