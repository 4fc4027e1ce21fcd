/*
 * Passes each transaction step to the caller's connection. Only the start reads the descriptor,
 * setting the isolation level first so the new transaction takes it.
 */
#include "frame/U_DURNA_Transacoes.h"

void IniciaTransacaoFD(db::TFDCustomConnection& Connection, const TDescritorTransacao& Descritor) {
    Connection.TxOptions.Isolation = static_cast<db::TFDTxIsolation>(Descritor.NivelIsolamento);
    Connection.StartTransaction();
}

void ConfirmaTransacaoFD(db::TFDCustomConnection& Connection, const TDescritorTransacao&) {
    Connection.Commit();
}

void DesfazTransacaoFD(db::TFDCustomConnection& Connection, const TDescritorTransacao&) {
    Connection.Rollback();
}
