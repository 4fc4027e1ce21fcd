#include "frame/FiltroGlobal2SQL.h"

namespace FiltroGlobal2SQL {

const char* const kCriterioFiltro =
    "SELECT CAST(NULL AS VARCHAR2(2)) CONECTOR, CAST(NULL AS VARCHAR2(30)) CAMPO, "
    "CAST(NULL AS VARCHAR2(15)) OPERADOR, CAST(NULL AS VARCHAR2(40)) VALOR1, CAST(NULL AS VARCHAR2(40)) "
    "VALOR2 "
    "FROM DUAL WHERE 1 = 0";

} // namespace FiltroGlobal2SQL
