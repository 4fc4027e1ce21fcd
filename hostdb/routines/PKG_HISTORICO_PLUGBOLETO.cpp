// DURNA_FIN.PKG_HISTORICO_PLUGBOLETO: the log of the slip service's calls.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

void RegisterPkgHistoricoPlugBoleto(Connection& conn) {
    Routine inserir;
    inserir.name = "DURNA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG";
    inserir.kind = RoutineKind::Procedure;
    inserir.params = {{"P_SEQUENCIAL_TITULO_RECEBER", ParamMode::In, false, {}},
                      {"P_JSON", ParamMode::In, true, Variant()},
                      {"P_JSON_RETORNO", ParamMode::In, true, Variant()},
                      {"P_RESULTADO", ParamMode::In, true, Variant()},
                      {"P_MENSAGEM", ParamMode::In, true, Variant()}};
    inserir.body = [](Connection& c, std::vector<Variant>& a) {
        c.Execute("INSERT INTO DURNA_FIN.HISTORICO_PLUGBOLETO (ID_HISTORICO_PLUGBOLETO,"
                  " SEQUENCIAL_TITULO_RECEBER, JSON_ENVIO, JSON_RETORNO, RESULTADO, MENSAGEM, USUARIO, DATA)"
                  " VALUES (DURNA_FIN.SQ_HISTORICO_PLUGBOLETO.NEXTVAL, :T, :J, :R, :S, SUBSTR(:M, 1, 4000),"
                  " USER, SYSDATE)",
                  {{"T", a.at(0)}, {"J", a.at(1)}, {"R", a.at(2)}, {"S", a.at(3)}, {"M", a.at(4)}});
        return Variant();
    };
    conn.RegisterRoutine(inserir);
}

} // namespace hostdb
