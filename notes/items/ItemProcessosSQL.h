#pragma once
// The statements of an item's suspension-process dialog, as plain texts.
namespace ItemProcessosSQL {

// The lookup of every registered suspension, of any company.
extern const char* const PesquisaProcesso;
// The chosen suspension with its process (:id_reinf_processo_suspensao).
extern const char* const ProcessoEscolhido;

} // namespace ItemProcessosSQL
