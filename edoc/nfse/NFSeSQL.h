#pragma once
// The NFS-e tab's list: the outgoing notes listed under a key of the selection table.

namespace NFSeSQL {

// The key the host's entries list the notes under.
inline constexpr int kChaveCaller = 17;

// Q_NFSe, by :chave; a note in typing or processing comes ticked.
extern const char* const NFSe;
// The notes of the host's entry: the company's service notes (:empresa).
extern const char* const NFSeEmpresa;

} // namespace NFSeSQL
