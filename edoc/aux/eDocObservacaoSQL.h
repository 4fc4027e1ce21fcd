#pragma once
// The statements of the observations editor: one writer per kind of document.

namespace eDocObservacaoSQL {
extern const char* const GravarEntrada;
extern const char* const GravarSaida;
extern const char* const GravarCTe;
extern const char* const GravarMDFe;
} // namespace eDocObservacaoSQL
