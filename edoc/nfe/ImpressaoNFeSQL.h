#pragma once
// The statements of the NF-e tab's printing through the document-manager server.

namespace ImpressaoNFeSQL {
// QUANTIDADE: items of the notes under key 1 whose unit is not their tributable unit.
extern const char* const UnidadeTributadaDiferente;
} // namespace ImpressaoNFeSQL
