#pragma once
// A condition a person types for a filter: one Oracle boolean expression over
// a query's columns, read with the driver's own lexer and translator.
#include <string>
#include <vector>

#include "platform/db/Driver.h"

namespace db::sqlite {

using driver::ColumnKind;
using driver::ConditionColumn;

// The condition written again from its tokens (unquoted names in upper case,
// known columns quoted). Raises EngineError with the reason when the text is
// not one expression: a ";", a comment, a sub-statement, a bind, a sequence,
// an unknown column or function, or what SQL cannot read.
std::string CheckCondition(const std::string& condition, const std::vector<ConditionColumn>& columns);

} // namespace db::sqlite
