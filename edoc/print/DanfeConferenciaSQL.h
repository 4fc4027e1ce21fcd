#pragma once
// The statements of the conference copy: the notes under key 5, their items and their installments.

namespace DanfeConferenciaSQL {
extern const char* const Conferencia;
extern const char* const Itens;
extern const char* const Fatura;
} // namespace DanfeConferenciaSQL
