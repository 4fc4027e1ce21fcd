#pragma once
// The statements of the e-document manager over the document-manager server.

namespace eDocSQL {

// The number, series and access key the server gave a note (:id_nota_fiscal).
extern const char* const NumeracaoNFe;

} // namespace eDocSQL
