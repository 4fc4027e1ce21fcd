#pragma once
// The report of a remittance or return file as pages: one line of fixed-width type per report line, so the
// columns of its labels stay aligned, as many lines as an A4 page holds.
#include "platform/report/Report.h"
#include "platform/rtl/Classes.h"

namespace cnab {

report::TPreparedReport PaginasRelatorio(const rtl::TStrings& Relatorio);

} // namespace cnab
