#pragma once
// The statements of the NFS-e manual key: the update of the manager's store and the audit row.

namespace eDocSetaChaveNFSeSQL {
// Q_SetaChave: a rejected RPS of the manager's store marked sent with the key typed in.
extern const char* const Q_SetaChave;
extern const char* const Auditoria;
} // namespace eDocSetaChaveNFSeSQL
