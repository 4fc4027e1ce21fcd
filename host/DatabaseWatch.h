#pragma once
// Watches the database engine's own log for damage (a corrupt page, an input/output error) met by
// anyone in the process, the module included: the module reports it in its error window and goes
// on, but the host must not then end as if all went well.
#include <string>

namespace host {

// Installs the watch; call before the first database is opened.
void WatchDatabaseDamage();
// The engine's text of the first damage seen since the watch began; empty when none.
std::string DatabaseDamage();

} // namespace host
