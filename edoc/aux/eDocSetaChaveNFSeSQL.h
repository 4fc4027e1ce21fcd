#pragma once
// The statements of the NFS-e manual key: the update of the manager's store and the audit row.

namespace eDocSetaChaveNFSeSQL {
extern const char* const AplicaChave;
extern const char* const Auditoria;
} // namespace eDocSetaChaveNFSeSQL
