/*
 * Shows a tax row of a note, starting at the first enabled edit and, when an existing row belongs
 * to a return, locking DBEdit1 to DBEdit4 and both radio groups.
 */
#include "notes/U_NotasEntradaDetalheTributacao.h"

#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_NotasEntradaDetalheTributacao::TF_NotasEntradaDetalheTributacao(rtl::TComponent* AOwner)
    : TF_DetailGrid5(AOwner) {
    ReadFormResource(*this, TF_NotasEntradaDetalheTributacao_Components::kResourceName,
                     TF_NotasEntradaDetalheTributacao_Components::Fields());
    vcl::BindHandlers(
        *this, {
                   {&TF_NotasEntradaDetalheTributacao::OnShow, &TF_NotasEntradaDetalheTributacao::FormShow},
               });
}

void TF_NotasEntradaDetalheTributacao::FormShow(rtl::TObject* Sender) {
    // Reset on each show, since the loop fills it only while null and would otherwise keep an
    // earlier choice.
    FirstTabField = nullptr;
    for (TWinControl* c : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5})
        if (c->Enabled() && !FirstTabField)
            FirstTabField = c;
    TF_DetailGrid5::FormShow(Sender);
    if (nota_devolucao == 1 && MainTable && MainTable->State() == db::dsEdit) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{RadioGroup1, RadioGroup2, DBEdit1, DBEdit2,
                                                                  DBEdit3, DBEdit4})
            c->Enabled = false;
        // Enabled explicitly, so it is open for a return whatever state it had before.
        DBEdit5->Enabled = true;
    }
}
