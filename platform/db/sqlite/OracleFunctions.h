#pragma once
// Oracle's built-in functions as plain computations, and their registration
// as SQLite functions. Texts are UTF-8 and counted in characters.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/db/Driver.h"
#include "platform/rtl/Variant.h"

struct sqlite3;

namespace db::sqlite {

struct OpenReader;

// Session state of a database handle, shared by every copy of the driver
// through the functions registered with it.
struct SessionState {
    SessionState() = default;
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;
    ~SessionState();

    sqlite3* db = nullptr;
    std::string user;
    std::map<std::string, rtl::Variant> values; // session values, NLS settings
    std::map<std::string, int64_t> currval;
    std::map<std::string, std::string> routines; // name -> signature text
    // What a sibling connection on the same file takes over: the routines with their bodies, the role check.
    std::map<std::string, driver::Routine> bodies;
    std::function<bool(const std::string&, const std::string&)> roleCheck;
    // Moves on whenever a copy of the driver on this handle changes the schema (or what translations read),
    // so the other copies drop what they described before.
    uint64_t schemaGeneration = 0;
    int busyTimeoutMs = 5000; // what a sibling connection waits for a lock
    // The database link a routine runs at while it is called through one ("" at home).
    std::string link;
    // Of the data mark: this handle's number among all, and its rollbacks (whole or to a savepoint).
    uint64_t serial = 0;
    uint64_t undos = 0;
    // The queries with a current row, and the number of the last copy one of them was parked in.
    OpenReader* openReaders = nullptr;
    int64_t readerCopies = 0;
    // The handles sequences are advanced on, one per database file (see NEXTVAL).
    std::map<std::string, sqlite3*> sequenceHandles;
    std::map<std::string, bool> writeAheadLog; // of each schema, read once
};

struct Nls {
    char decimal = '.';
    char group = ',';
    std::string dateFormat = "DD/MM/YYYY";
};

// Date masks: DD MM YYYY YY RR RRRR HH24 HH HH12 MI SS D DY DAY MON MONTH AM PM "literal" FM.
std::string FormatDate(rtl::TDateTime dt, const std::string& mask);
// Raises EngineError (ORA-01843, ORA-01847, ORA-01861, ...) on text the mask does not read.
rtl::TDateTime ParseDate(const std::string& text, const std::string& mask, rtl::TDateTime now);

// Number masks: FM 9 0 D G . , S; D and G read the session's characters.
std::string FormatNumber(double v, const std::string& mask, const Nls& nls);
// Text of a number without a mask, as Oracle writes it (".5", "-2", "1.25").
std::string NumberText(double v, const Nls& nls);
double ParseNumber(const std::string& text, const std::string& mask, const Nls& nls); // ORA-01722

double RoundHalfAway(double v, int digits);
double TruncDigits(double v, int digits);
rtl::TDateTime AddMonths(rtl::TDateTime d, int64_t months);
rtl::TDateTime LastDay(rtl::TDateTime d);
double MonthsBetween(rtl::TDateTime a, rtl::TDateTime b);
rtl::TDateTime TruncDate(rtl::TDateTime d, const std::string& fmt);
rtl::TDateTime RoundDate(rtl::TDateTime d, const std::string& fmt);

// Characters, not bytes. Oracle's answers: Null where it would answer ''.
size_t CharLength(const std::string& s);
std::string Substr(const std::string& s, int64_t start, int64_t length, bool hasLength);
int64_t Instr(const std::string& s, const std::string& sub, int64_t start, int64_t occurrence);
std::string Pad(const std::string& s, int64_t n, const std::string& pad, bool left);
std::string UpperText(const std::string& s);
std::string LowerText(const std::string& s);

// Civil calendar on TDateTime (days since 1899-12-30).
rtl::TDateTime MakeDate(int y, int m, int d);
void SplitDate(rtl::TDateTime dt, int& y, int& m, int& d);

void RegisterOracleFunctions(sqlite3* db, SessionState* state);

} // namespace db::sqlite
