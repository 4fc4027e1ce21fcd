#pragma once
// LISTAGG(value, separator) WITHIN GROUP (ORDER BY ...): Oracle's ordered string aggregate as a SQLite
// aggregate, ORA_LISTAGG(value, separator, distinct, directions, key1, key2, ...), where `directions` holds
// one letter per key ("A" ascending, "D" descending).
struct sqlite3;

namespace db::sqlite {

void RegisterListAgg(sqlite3* db);

} // namespace db::sqlite
