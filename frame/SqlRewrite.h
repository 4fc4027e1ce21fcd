#pragma once
// The query-text rewrites of the list, edit, lookup and filter forms, as plain functions of the lines of a
// query. The forms put the answer back into their query. What a person types never becomes SQL structure:
// values enter only as literals made here (quotes doubled), numbers only after they read as numbers, and a
// typed criterion is parsed and written again from its tokens.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DB.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace SqlRewrite {

using Lines = std::vector<std::string>;

inline constexpr const char* kWhereComment = "/* Clausula WHERE */";
inline constexpr const char* kOrderByComment = "/* Clausula ORDER BY */";
inline constexpr const char* kAscMarker = " ASC /* ORDER ASC */";
inline constexpr const char* kDescMarker = " DESC /* ORDER DESC */";

// A typed value or criterion that cannot be taken; the message says why.
class ECriterioInvalido : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "ECriterioInvalido"; }
};

// A value for a date field that does not read as dd/mm/yyyy.
class EDataInvalida : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EDataInvalida"; }
};

// The lines of a text as a string list reads them ("\r\n", "\n" or "\r"; no empty line after the last break).
Lines SplitLines(const std::string& text);
// Every line followed by a line break, as a string list writes its text.
std::string JoinLines(const Lines& lines);

// "NAME" with every inner double quote doubled.
std::string QuotedName(const std::string& name);
// 'value' with every inner single quote doubled.
std::string TextLiteral(const std::string& value);

// A right flag of the rights query: denied exactly when the value read as an integer is 1.
bool RightDenied(const rtl::Variant& value);

// ---- title-click sorts

// Detail and consultation forms: drop the last ORDER BY comment line (never the first line) and what follows,
// or append the WHERE comment when there is none; then the ORDER BY comment and an ascending ORDER BY line.
Lines SortDetail(const Lines& sql, const std::string& field);
// Second-family list form: as above, but the WHERE comment is appended only when the text lacks it.
// `direction` ("", "ASC" or "DESC") follows the field name after a blank when not empty.
Lines SortEntry5(const Lines& sql, const std::string& field, const std::string& direction = "");
// First-family list form: cut at the ORDER BY comment, or wrap the whole text once as
// "SELECT * FROM (" … ") X"; a toggling sort alternates ASC and DESC on repeated clicks of one column.
Lines SortEntry2(const Lines& sql, const std::string& field, bool toggle);
// The lookup dialog's sort on any query: keeps the query's filter, alternates ASC and DESC per column.
Lines SortPesquisa(const Lines& sql, const std::string& field);

// ---- lookup dialogs

// The outer select of the second and fifth lookups around the caller's statement.
Lines LookupStatement(const std::string& sql, const std::string& orderField = "");

enum class TCaseMode { Upper, Lower, Exact };

// The operators of the lookups' operator lists.
bool IsLookupOperator(const std::string& operador);
// The comparison part of a lookup condition, ending with a blank; raises ECriterioInvalido for an operator
// outside the lists.
std::string Predicado(const std::string& operador, const std::string& valor);
// Replaces the filter block of a lookup statement with one condition on `field`.
Lines LookupSearch(const Lines& sql, const std::string& field, const std::string& operador,
                   const std::string& text, TCaseMode mode);
// Replaces the ORDER BY block of a lookup statement with an ascending sort on `field`.
Lines LookupSort(const Lines& sql, const std::string& field);

// ---- filter builders

enum class TFieldKind { Text, Date, Other };
TFieldKind KindOfField(db::TFieldType type);

struct TFieldInfo {
    std::string Name;
    TFieldKind Kind = TFieldKind::Other;
};
// The fields of an open dataset.
std::vector<TFieldInfo> FieldsOf(const db::TDataSet& dataSet);

// A value written for a field of a kind: a text literal, TO_DATE of a dd/mm/yyyy date (EDataInvalida
// otherwise), or a number (ECriterioInvalido otherwise).
std::string FormatValue(const std::string& value, TFieldKind kind, const std::string& fieldName);
// The date of a dd/mm/yyyy text as the builders write it.
std::string DateValue(const std::string& value);

// Reads a typed criterion - one SQL boolean expression over the given fields: calls, arithmetic, comparisons
// of columns, LIKE, IN, BETWEEN, IS NULL, parentheses - with the driver's parser and writes it again from its
// tokens; raises ECriterioInvalido with the reason for what is not one expression (";", a statement inside, a
// comment, a parameter, an unknown column). A blank criterion gives "".
std::string ParseCriterion(const std::string& criterion, const std::vector<TFieldInfo>& fields);

// The first builder's condition from the (parsed) criterion and the list form's extra condition.
std::string FilterCondition(const std::string& criterion, const std::string& extra);
// The sort text from the chosen sort items ("NAME" or "NAME desc").
std::string SortText(const std::vector<std::string>& items);
// The first builder's statement; `test` adds the always-false condition that checks it.
std::string FilterCommand(const std::string& sqlMain, const std::string& condition, const std::string& sort,
                          bool test);

// One criteria row of the second builder.
struct TCriterioRow {
    std::string Conector, Campo, Operador, Valor1, Valor2;
};
inline constexpr std::string_view kOperadores2[] = {"CONTENDO",    "DENTRO", "DIFERENTE",   "ENTRE",
                                                    "FINALIZADO",  "IGUAL",  "INICIADO",    "MAIOR",
                                                    "MAIOR IGUAL", "MENOR",  "MENOR IGUAL", "NULO"};

struct TFilter2Statement {
    Lines Filtered; // the query up to its filter, with the criteria lines
    Lines OrderBy;  // the ORDER BY lines moved aside
    Lines Test;     // Filtered and the always-false line
    Lines Result() const;
};
// The second builder's rewrite of `sql` for the rows.
TFilter2Statement BuildFilter2(const Lines& sql, const std::vector<TCriterioRow>& rows,
                               const std::vector<TFieldInfo>& fields);

// The refresh-by-key query of a first-family list form.
Lines RefreshStatement(const std::string& sqlInicial, const std::string& keyColumn);

} // namespace SqlRewrite
