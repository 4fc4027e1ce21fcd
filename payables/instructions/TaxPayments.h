#pragma once
// Tax payments of the payment-instruction form: the social-security payment-code family (strict and
// silent exits, searches and F3), the GPS payment codes offered on the Unibanco tax page, the Citibank
// branches and the FGTS boxes.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/Controls.h"

class IInstructionForm;

// The 76 GPS payment codes as a select over the dual table, columns "Código", "Descrição" and
// "Tipo documento", ordered by the document type.
std::string TipoDocUnbSQL();

class TaxPayments {
public:
    explicit TaxPayments(IInstructionForm& form);

    struct CodigoPagamento;
    void CodigoPagamentoExit(const CodigoPagamento& m);
    void psqCodPagGPSUnbClick(rtl::TObject* Sender);
    void psqTipoDocUnbClick(rtl::TObject* Sender);
    void psqFilialCitiBankClick(rtl::TObject* Sender);
    void dbeFilialCitiBankExit(rtl::TObject* Sender);
    // The FGTS boxes' change (cxDBCheckBox1PropertiesChange and its kin).
    void PagamentoFGTSChange(rtl::TObject* Sender);

private:
    void ListaGPS(vcl::TWinControl& edit, int coluna, const std::string& campo);

    IInstructionForm& form_;
};
