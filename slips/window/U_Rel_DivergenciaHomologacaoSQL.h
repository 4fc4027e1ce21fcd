#pragma once
// The statement of the homologation divergence report.

namespace Rel_DivergenciaHomologacaoSQL {
// The divergences of one title's check (:CONTA, :ESPECIE, :TITULO), with the names of its company,
// bank, agency, account and collection species.
extern const char* const Divergencias;
} // namespace Rel_DivergenciaHomologacaoSQL
