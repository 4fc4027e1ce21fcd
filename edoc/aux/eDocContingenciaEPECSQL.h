#pragma once
// The statements of the pending-EPEC list.

namespace eDocContingenciaEPECSQL {
// The company's EPEC notes still to be authorised, and those sent from the window (key 2).
extern const char* const Notas;
// The origin of a note, for its regeneration.
extern const char* const OrigemNota;
// The items a note's origin regenerates, by origin.
const char* ItensDaOrigem(const char* origem);
extern const char* const GerarNFe;
extern const char* const GerarItemNFe;
extern const char* const EntrarReplicacao;
extern const char* const SairReplicacao;
} // namespace eDocContingenciaEPECSQL
