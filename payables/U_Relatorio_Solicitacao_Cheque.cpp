/*
 * Prints the cheque request for a list of title keys straight to a named printer, with no preview.
 * ImprimeSolicitacaoCheque creates the global form, has AbreTitulos load the rows, and then
 * prints.
 */
#include "payables/U_Relatorio_Solicitacao_Cheque.h"

#include "payables/ChequeRequest.h"

#include "payables/ReciboSQL.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

TF_Relatorio_Solicitacao_Cheque* F_Relatorio_Solicitacao_Cheque = nullptr;

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque(rtl::TComponent* AOwner) : TForm(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_Relatorio_Solicitacao_Cheque.dfm",
                          TF_Relatorio_Solicitacao_Cheque_Components::Fields());
}

void TF_Relatorio_Solicitacao_Cheque::AbreTitulos(const std::vector<rtl::Variant>& chaves) {
    Q_Relatorio->Close();
    // The text is built for the number of keys: three keys need the parameters chave0, chave1 and
    // chave2, which the loop fills in order.
    Q_Relatorio->SQL().SetText(SolicitacaoChequeSQL(chaves.size()));
    for (size_t i = 0; i < chaves.size(); ++i)
        Q_Relatorio->ParamByName("chave" + std::to_string(i)).SetValue(chaves[i]);
    Q_Relatorio->Open();
}

void ImprimeSolicitacaoCheque(const std::vector<rtl::Variant>& chaves, const std::string& impressora) {
    // Declared before the form is created, so it also covers a query or print that throws.
    vcl::TGlobalFormRef libera(F_Relatorio_Solicitacao_Cheque);
    vcl::Application->CreateForm(F_Relatorio_Solicitacao_Cheque);
    F_Relatorio_Solicitacao_Cheque->AbreTitulos(chaves);
    F_Relatorio_Solicitacao_Cheque->QuickRep1->DeviceType = "Printer";
    F_Relatorio_Solicitacao_Cheque->QuickRep1->PrinterName = impressora;
    F_Relatorio_Solicitacao_Cheque->QuickRep1->Print();
}
