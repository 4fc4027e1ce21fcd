#pragma once
// The confirmation of the number of the note about to be processed: the user retypes it, and only that
// number is accepted.
#include <string>

#include "forms/edoc/aux/U_eDocValidaNumeroNota.dfm.h"
#include "frame/C_Filter5.h"

class TF_eDocValidaNumeroNota : public TFilter5, public TF_eDocValidaNumeroNota_Components {
public:
    explicit TF_eDocValidaNumeroNota(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_eDocValidaNumeroNota"; }

    void SpeedButton2Click(rtl::TObject* Sender) override;

    double v_numero_nota = 0;
};

extern TF_eDocValidaNumeroNota* F_eDocValidaNumeroNota;

namespace TextosValidaNumeroNota {
inline constexpr const char* kInforme = "É necessário informar o número da Nota!";
inline constexpr const char* kNaoNumero = "O Número de Documento informado não é um número: ";
inline constexpr const char* kDiferente = "O Número de Documento informado (";
inline constexpr const char* kSequencia =
    ") não corresponde com a Sequencia correta de Numeração das Notas (";
inline constexpr const char* kVerifique = "). Por favor, verifique!";
} // namespace TextosValidaNumeroNota
