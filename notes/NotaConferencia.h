#pragma once
// The texts of the note form's purchase-order check.
#include <string>

namespace TextosNotaConferencia {
inline constexpr const char* kOrdemInexistente =
    "Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !";
// "A emissão da ordem compra (" order date ") não pode ser maior que a emissão da nota (" note date ") !"
std::string EmissaoOrdemPosterior(const std::string& ordem, const std::string& nota);
} // namespace TextosNotaConferencia
