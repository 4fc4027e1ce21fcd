#include "host/DatabaseWatch.h"

#include <sqlite3.h>

#include <mutex>

namespace host {

namespace {

std::mutex gMutex;
std::string gDamage;

void OnEngineLog(void* /*unused*/, int code, const char* message) {
    const int primary = code & 0xff;
    if (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB && primary != SQLITE_IOERR)
        return;
    std::lock_guard lock(gMutex);
    if (gDamage.empty())
        gDamage = std::string(primary == SQLITE_IOERR ? "read or write error" : "corrupt") + ": " +
                  (message ? message : sqlite3_errstr(code));
}

} // namespace

void WatchDatabaseDamage() {
    sqlite3_config(SQLITE_CONFIG_LOG, OnEngineLog, nullptr);
}

std::string DatabaseDamage() {
    std::lock_guard lock(gMutex);
    return gDamage;
}

} // namespace host
