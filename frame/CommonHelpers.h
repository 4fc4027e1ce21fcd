#pragma once
// The small helpers the forms and rules of every subsystem would otherwise each write again: blank and
// numeric readings of a value, a dataset's edit state, numeric display formats, the refusal of an entry, a
// text search, a short-lived query and a query opened again with new values.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"
#include "platform/vcl/Dialogs.h"

namespace db {
class TDataSet;
class TQuery;
} // namespace db
namespace vcl {
class TWinControl;
}

// Null, or a text of blanks only.
bool IsBlank(const rtl::Variant& v);
// The value as a number; Null and what is no number read as 0.
double NumberOrZero(const rtl::Variant& v);
// The dataset is inserting or editing a record; false for none.
bool IsEditing(const db::TDataSet* d);
// Tells the person why the entry is refused, puts the focus on `focus` when it can take it, and aborts.
[[noreturn]] void Refuse(const std::string& text, vcl::TMsgDlgType type, vcl::TWinControl* focus = nullptr);
// `part` occurs in `text` (an empty part never does).
bool Contains(const std::string& text, const std::string& part);
// A short-lived query on "Data_Base" holding the statement's lines (`NewQuery({sql})` for one text); the
// caller binds, runs and frees it.
std::unique_ptr<db::TQuery> NewQuery(const std::vector<std::string>& lines);
// Gives the named numeric fields of the dataset the display format; a field it lacks, or of another kind,
// is passed over.
void SetNumericFormat(db::TDataSet* ds, std::initializer_list<const char*> fields, const std::string& format);
// Closes the query, gives those of the named parameters its statement has their values, and opens it.
void Reopen(db::TQuery* q, std::initializer_list<std::pair<const char*, rtl::Variant>> params);
