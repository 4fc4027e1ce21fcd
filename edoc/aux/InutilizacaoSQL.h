#pragma once
// The statements of the number-voiding windows.

namespace InutilizacaoSQL {
// The NF-e and NFS-e voidings: the row being typed, the list (NF-e; NFS-e of the company's NFS-e series)
// and the insert.
extern const char* const NovaNFe;
extern const char* const ListaNFe;
extern const char* const ListaNFSe;
extern const char* const GravarNFe;
// The company's server parameters and tax number, the server's two-digit year.
extern const char* const ParametrosEmpresa;
// The CT-e voidings.
extern const char* const NovaCTe;
extern const char* const ListaCTe;
extern const char* const GravarCTe;
extern const char* const Empresas;
extern const char* const BuscaEntidade;
// The CT-e carrier whose tax number is the company's.
extern const char* const EmitentePadrao;
// The CT-e carrier of an entity code.
extern const char* const EmitentePorCodigo;
// The CT-e carriers for the lookup dialog: code, name, id.
extern const char* const PesquisaEmitentes;
} // namespace InutilizacaoSQL
