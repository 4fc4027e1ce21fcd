#pragma once
// The invoicing-date check of the manager windows: a load list goes out only on an invoicing date that the
// company opened, and only with notes that leave on that date.
#include <string>

#include "platform/rtl/Classes.h"

// Shows the refusal in an error box and aborts silently; passes an open date equal to the note's exit date.
// Both dates are texts in the short date format.
void validarDataFaturamento(rtl::TComponent* AOwner, const std::string& dataFaturamento,
                            const std::string& dataNota, double codigoEmpresa);

namespace TextosDataFaturamento {
inline constexpr const char* kNaoAberta =
    "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ";
inline constexpr const char* kFechada =
    "Operação não permitida! A Data de Faturamento escolhida está Fechada! ";
inline constexpr const char* kOutraData =
    "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
    "principal! (Data Saída Nota: ";
inline constexpr const char* kOutraDataMeio = " Data de Faturamento: ";
inline constexpr const char* kDataMovimento = "A Data Movimento ";
inline constexpr const char* kDataMovimentoMeio = " maior que a Data do Faturamento ";
} // namespace TextosDataFaturamento
