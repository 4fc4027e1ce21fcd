#pragma once
// Variants across the SQLite boundary: bound parameters, function arguments
// and results, and the encodings that carry routine answers and signatures
// through the connection from one copy of the driver to another.
#include <string>
#include <vector>

#include "platform/db/sqlite/Driver.h"
#include "platform/rtl/Variant.h"

struct sqlite3_value;
struct sqlite3_context;
struct sqlite3_stmt;

namespace db::sqlite {

// "" binds as Null (Oracle has no empty text); dates as REAL days.
void BindVariant(sqlite3_stmt* st, int index, const rtl::Variant& v);
void ResultVariant(sqlite3_context* ctx, const rtl::Variant& v);
rtl::Variant FromValue(sqlite3_value* v);
rtl::Variant ColumnVariant(sqlite3_stmt* st, int i, bool isDate);

// SQL literal of a value (for defaults of routine parameters).
std::string SqlLiteral(const rtl::Variant& v);

// Several values in one blob, types kept.
std::string EncodeValues(const std::vector<rtl::Variant>& values);
std::vector<rtl::Variant> DecodeValues(const void* data, size_t size);

// A routine's signature as text, and back.
std::string EncodeSignature(const Routine& r);
bool DecodeSignature(const std::string& text, Routine& r);

} // namespace db::sqlite
