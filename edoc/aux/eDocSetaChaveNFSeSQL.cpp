#include "edoc/aux/eDocSetaChaveNFSeSQL.h"

namespace eDocSetaChaveNFSeSQL {

// On the manager's store, parameters in order: the protocol text, the date, the number, the RPS.
const char* const Q_SetaChave =
    "UPDATE TspdNFSe SET nprotocolo = ?, dtautorizacao = ?, nnota = ?, codverificacao = '',"
    " situacao = 'ENVIADA' WHERE nrps = ? AND situacao = 'REJEITADA'";

const char* const Auditoria = "INSERT INTO DURNA.LOG_DURNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"
                              " VALUES (USER, SYSDATE, 'F_eDocSetaChaveNFSe', 'update', :OBS)";

} // namespace eDocSetaChaveNFSeSQL
