#pragma once
// The seam between the supply item's social-security page and the processes dialog: the page opens the
// dialog through this, not through the dialog's class.
#include <string>

namespace rtl {
class TComponent;
}

// Shows the processes of the item (`tipo` as TipoProcesso gives it, principal or additional) for
// the company, modally, and answers the total of their amounts not retained.
double EditItemProcesses(rtl::TComponent* owner, double sequencialItemEntrada, const std::string& tipo,
                         double codigoEmpresa);
