#pragma once
// A record dialog that a register form owns over one of its queries: it adds, changes and deletes that
// query's rows through the record-edit protocol (asks, applies, commits). The owner reaches the dialog only
// through this.
#include "platform/db/DBTables.h"
#include "platform/vcl/Forms.h"

class IRecordDialog {
public:
    virtual ~IRecordDialog() = default;
    virtual void Adiciona(db::TSQLDataSet* registros) = 0;
    virtual void Modifica(db::TSQLDataSet* registros) = 0;
    virtual void Exclui(db::TSQLDataSet* registros) = 0;
};

// Frees the dialog (its OnDestroy runs) and clears the reference.
inline void ReleaseRecordDialog(IRecordDialog*& dialogo) {
    vcl::TReleaseInterface{}(dialogo);
    dialogo = nullptr;
}
