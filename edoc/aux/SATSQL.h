#pragma once
// The statements of the CF-e SAT client: the receipt's and the terminal's parameters, the TX2 queries of a
// receipt (header, items, payments, each ending with the column FIM) and the receipt updates.
namespace SATSQL {
extern const char* const PdvCupom;
extern const char* const ParametroPdv;
extern const char* const TagsSAT;
extern const char* const TagsSatItem;
extern const char* const TagsRecebCupom;
extern const char* const TagsSATSomaTotais;
extern const char* const GravaTX2;
extern const char* const AtualizaCupom;
} // namespace SATSQL
