#pragma once
// The confirmation of the first note's number before pre-printed forms go to the printer: the user retypes
// the number the form in the printer must carry.
#include <string>

#include "forms/edoc/print/U_eDocValidaNumeroNota.dfm.h"
#include "platform/vcl/Forms.h"

class TF_eDocValidaNumeroNota : public vcl::TForm, public TF_eDocValidaNumeroNota_Components {
public:
    explicit TF_eDocValidaNumeroNota(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_eDocValidaNumeroNota"; }

    // The expected number, set by the caller.
    std::string v_numero_nota;

    void btnOkClick(rtl::TObject* Sender);
};

namespace TextosValidaNumeroNota {
inline constexpr const char* kInformeNumero = "É necessário informar o número da Nota!";
// "O Número de Documento informado (" + typed + ") não corresponde …(" + expected + "). …"
std::string numeroDivergente(const std::string& digitado, const std::string& esperado);
} // namespace TextosValidaNumeroNota
