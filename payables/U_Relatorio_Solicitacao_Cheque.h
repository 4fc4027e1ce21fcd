#pragma once
// The cheque request: the chosen titles with their late interest to date and their discount, printed on the
// printer the user picked.
#include <string>
#include <vector>

#include "forms/payables/U_Relatorio_Solicitacao_Cheque.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"
#include "platform/vcl/Forms.h"

class TF_Relatorio_Solicitacao_Cheque : public vcl::TForm, public TF_Relatorio_Solicitacao_Cheque_Components {
public:
    explicit TF_Relatorio_Solicitacao_Cheque(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Relatorio_Solicitacao_Cheque"; }

    // The titles of `chaves`, each bound as a parameter.
    void AbreTitulos(const std::vector<rtl::Variant>& chaves);
};

extern TF_Relatorio_Solicitacao_Cheque* F_Relatorio_Solicitacao_Cheque;
