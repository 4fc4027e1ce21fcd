#pragma once
// Start, commit and roll back a transaction on a FireDAC connection. The callers test InTransaction
// themselves; an error of the connection reaches them unchanged.
#include <cstdint>

#include "platform/db/FireDAC.h"

struct TDescritorTransacao {
    int32_t IdTransacao = 0;
    int32_t IdGlobal = 0;
    int32_t NivelIsolamento = 0; // an ordinal of db::TFDTxIsolation, taken as it is
};

void IniciaTransacaoFD(db::TFDCustomConnection& Connection, const TDescritorTransacao& Descritor);
void ConfirmaTransacaoFD(db::TFDCustomConnection& Connection, const TDescritorTransacao& Descritor);
void DesfazTransacaoFD(db::TFDCustomConnection& Connection, const TDescritorTransacao& Descritor);
