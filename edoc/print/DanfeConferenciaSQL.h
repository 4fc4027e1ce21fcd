#pragma once
// The statements of the conference copy: the notes under key 5, their items (the service lines of an
// NFS-e) and their installments.

namespace DanfeConferenciaSQL {
extern const char* const Conferencia;
extern const char* const Itens;
extern const char* const Fatura;
// The service lines of the NFS-e :id_nota_fiscal (through its outgoing note).
extern const char* const ItensNFSe;
} // namespace DanfeConferenciaSQL
