#include "frame/SqlRewrite.h"

#include <algorithm>
#include <cctype>

#include "platform/db/Driver.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"

namespace SqlRewrite {

namespace {

bool Contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// Index of the last line holding `part`; the first line never counts when `skipFirst`.
int LastLineWith(const Lines& lines, const std::string& part, bool skipFirst) {
    for (int i = static_cast<int>(lines.size()) - 1; i >= (skipFirst ? 1 : 0); --i)
        if (Contains(lines[static_cast<size_t>(i)], part))
            return i;
    return -1;
}

bool AnyLineWith(const Lines& lines, const std::string& part) {
    for (const auto& l : lines)
        if (Contains(l, part))
            return true;
    return false;
}

void Append(Lines& to, const Lines& from) {
    to.insert(to.end(), from.begin(), from.end());
}

bool IsWordChar(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Where the first top-level WHERE and ORDER BY of a statement stand, outside literals, quoted names,
// comments and parentheses.
struct Clauses {
    size_t where = std::string::npos, whereEnd = std::string::npos;
    size_t order = std::string::npos, orderEnd = std::string::npos;
};

Clauses FindClauses(const std::string& s) {
    Clauses c;
    int depth = 0;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const char ch = s[i];
        if (ch == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n' && s[i] != '\r')
                ++i;
        } else if (ch == '/' && i + 1 < n && s[i + 1] == '*') {
            const size_t e = s.find("*/", i + 2);
            i = e == std::string::npos ? n : e + 2;
        } else if (ch == '\'' || ch == '"') {
            ++i;
            while (i < n) {
                if (s[i] == ch) {
                    if (i + 1 < n && s[i + 1] == ch) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (ch == '(') {
            ++depth;
            ++i;
        } else if (ch == ')') {
            --depth;
            ++i;
        } else if (IsWordChar(static_cast<unsigned char>(ch))) {
            const size_t start = i;
            while (i < n && IsWordChar(static_cast<unsigned char>(s[i])))
                ++i;
            if (depth != 0)
                continue;
            const std::string word = Lower(s.substr(start, i - start));
            if (word == "where" && c.where == std::string::npos) {
                c.where = start;
                c.whereEnd = i;
            } else if (word == "order" && c.order == std::string::npos) {
                size_t j = i;
                while (j < n && std::isspace(static_cast<unsigned char>(s[j])))
                    ++j;
                size_t k = j;
                while (k < n && IsWordChar(static_cast<unsigned char>(s[k])))
                    ++k;
                if (j > i && Lower(s.substr(j, k - j)) == "by") {
                    c.order = start;
                    c.orderEnd = k;
                    i = k;
                }
            }
        } else {
            ++i;
        }
    }
    return c;
}

// The checks below are scans by hand, not library regexes: those recurse once per character and a long
// input overflows the stack.

// A number as the builders accept it typed: sign, digits, one decimal point or comma.
bool ReadNumber(const std::string& text, std::string& out) {
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if ((c == '.' || c == ',') && !point)
            point = true;
        else
            return false;
    }
    if (digits == 0)
        return false;
    out = text;
    for (char& c : out)
        if (c == ',')
            c = '.';
    if (!out.empty() && out[0] == '+')
        out.erase(0, 1);
    return true;
}

// `d/m/yy` to `dd/mm/yyyy`: one or two digits, one or two, two to four.
bool IsDateShape(const std::string& v) {
    size_t i = 0;
    const auto digits = [&](size_t least, size_t most) {
        size_t n = 0;
        while (i < v.size() && n < most && v[i] >= '0' && v[i] <= '9')
            ++i, ++n;
        return n >= least;
    };
    const auto slash = [&] { return i < v.size() && v[i++] == '/'; };
    return digits(1, 2) && slash() && digits(1, 2) && slash() && digits(2, 4) && i == v.size();
}

// A letter or underscore, then letters, digits, `_`, `$` or `#`.
bool IsPlainIdentifier(const std::string& s) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (s.empty() || !letter(s[0]))
        return false;
    return std::all_of(s.begin() + 1, s.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '$' || c == '#'; });
}

// The comma text quotes an item with a space, `"NAME desc"`; the statement wants `"NAME" desc`.
std::string UnquoteDesc(const std::string& text) {
    constexpr std::string_view kDesc = " desc";
    std::string out;
    size_t from = 0; // copied up to here
    size_t open = text.find('"');
    while (open != std::string::npos) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos)
            break;
        const size_t inner = close - open - 1;
        if (inner >= kDesc.size() && text.compare(close - kDesc.size(), kDesc.size(), kDesc) == 0) {
            out.append(text, from, close - kDesc.size() - from);
            out += "\" desc";
            from = close + 1;
            open = text.find('"', from);
        } else {
            open = close; // the closing quote may open the next item
        }
    }
    out.append(text, from, std::string::npos);
    return out;
}

const TFieldInfo& FindField(const std::vector<TFieldInfo>& fields, const std::string& name) {
    for (const auto& f : fields)
        if (f.Name == name)
            return f;
    for (const auto& f : fields)
        if (rtl::AnsiSameText(f.Name, name))
            return f;
    throw ECriterioInvalido("Campo inválido no critério de seleção: \"" + name + "\".");
}

std::string InList(const std::string& typed, const TFieldInfo& field) {
    std::vector<std::string> items;
    std::string cur;
    bool inQuote = false;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '\'')
            inQuote = !inQuote;
        if (c == ',' && !inQuote) {
            items.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (inQuote)
        throw ECriterioInvalido("Lista de valores inválida para o campo \"" + field.Name + "\": " + typed +
                                ".");
    items.push_back(cur);
    std::string out;
    for (auto item : items) {
        item = rtl::Trim(item);
        if (item.empty())
            throw ECriterioInvalido("Lista de valores inválida para o campo \"" + field.Name +
                                    "\": " + typed + ".");
        if (item.size() >= 2 && item.front() == '\'' && item.back() == '\'') {
            const std::string inner = item.substr(1, item.size() - 2);
            std::string plain;
            for (size_t i = 0; i < inner.size(); ++i) {
                if (inner[i] == '\'') {
                    if (i + 1 >= inner.size() || inner[i + 1] != '\'')
                        throw ECriterioInvalido("Lista de valores inválida para o campo \"" + field.Name +
                                                "\": " + typed + ".");
                    ++i;
                }
                plain += inner[i];
            }
            item = plain;
            if (field.Kind == TFieldKind::Other) {
                out += (out.empty() ? "" : ",") + TextLiteral(item);
                continue;
            }
        }
        out += (out.empty() ? "" : ",") + FormatValue(item, field.Kind, field.Name);
    }
    return "(" + out + ")";
}

} // namespace

Lines SplitLines(const std::string& text) {
    Lines out;
    std::string cur;
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cur += c;
            pending = true;
        }
    }
    if (pending)
        out.push_back(cur);
    return out;
}

std::string JoinLines(const Lines& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l + "\n";
    return s;
}

std::string QuotedName(const std::string& name) {
    return "\"" + rtl::ReplaceStr(name, "\"", "\"\"") + "\"";
}

std::string TextLiteral(const std::string& value) {
    return "'" + rtl::ReplaceStr(value, "'", "''") + "'";
}

bool RightDenied(const rtl::Variant& value) {
    if (value.IsNull())
        return false;
    if (value.Type() == rtl::VarType::Real)
        return value.AsFloat() == 1.0;
    return value.AsInteger(0) == 1;
}

Lines SortDetail(const Lines& sql, const std::string& field) {
    Lines out = sql;
    const int o = LastLineWith(out, kOrderByComment, true);
    if (o >= 0)
        out.erase(out.begin() + o, out.end());
    else
        out.push_back(kWhereComment);
    out.push_back(kOrderByComment);
    out.push_back("ORDER BY " + QuotedName(field));
    return out;
}

Lines SortEntry5(const Lines& sql, const std::string& field, const std::string& direction) {
    Lines out = sql;
    const int o = LastLineWith(out, kOrderByComment, true);
    if (o >= 0)
        out.erase(out.begin() + o, out.end());
    if (!AnyLineWith(out, kWhereComment))
        out.push_back(kWhereComment);
    out.push_back(kOrderByComment);
    out.push_back("ORDER BY " + QuotedName(field) + (direction.empty() ? "" : " " + direction));
    return out;
}

Lines SortEntry2(const Lines& sql, const std::string& field, bool toggle) {
    const std::string text = JoinLines(sql);
    const std::string q = QuotedName(field);
    std::string direction;
    if (toggle)
        direction = Contains(text, "ORDER BY " + q + kAscMarker) ? kDescMarker : kAscMarker;
    const size_t p = text.find(kOrderByComment);
    Lines out = SplitLines(p != std::string::npos ? text.substr(0, p) : "SELECT * FROM (" + text + ") X");
    out.push_back(kOrderByComment);
    out.push_back("ORDER BY " + q + direction);
    return out;
}

Lines SortPesquisa(const Lines& sql, const std::string& field) {
    const std::string text = JoinLines(sql);
    const std::string q = QuotedName(field);
    Clauses c = FindClauses(text);
    if (c.where != std::string::npos && c.order != std::string::npos && c.order < c.where)
        c.where = std::string::npos;
    std::string head = text, filter, order;
    if (c.where != std::string::npos) {
        head = text.substr(0, c.where);
        const size_t end = c.order != std::string::npos ? c.order : text.size();
        filter = rtl::Trim(text.substr(c.whereEnd, end - c.whereEnd));
    }
    if (c.order != std::string::npos) {
        if (c.where == std::string::npos)
            head = text.substr(0, c.order);
        order = rtl::Trim(text.substr(c.orderEnd));
    }
    // Blanks before the old clause would pile up click after click; line breaks stay (a line comment).
    while (!head.empty() && (head.back() == ' ' || head.back() == '\t'))
        head.pop_back();
    std::string result = head;
    if (!filter.empty())
        result += " where " + filter;
    // A statement already ordered by the column is taken as ascending, so the click turns it round.
    const bool descending = Contains(text, " order by " + q + kAscMarker) || order == q;
    result += " order by " + q + (descending ? kDescMarker : kAscMarker);
    return SplitLines(result);
}

Lines LookupStatement(const std::string& sql, const std::string& orderField) {
    Lines out{"SELECT * FROM ("};
    Append(out, SplitLines(sql));
    out.push_back(")");
    out.push_back(kWhereComment);
    out.push_back(kOrderByComment);
    if (!rtl::Trim(orderField).empty())
        out.push_back("ORDER BY " + QuotedName(rtl::Trim(orderField)));
    return out;
}

bool IsLookupOperator(const std::string& operador) {
    for (const char* op : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
        if (operador == op)
            return true;
    return false;
}

std::string Predicado(const std::string& operador, const std::string& valor) {
    const std::string v = rtl::Trim(valor);
    if (operador == "Contendo")
        return "LIKE " + TextLiteral("%" + v + "%") + " ";
    if (operador == "Iniciado")
        return "LIKE " + TextLiteral(v + "%") + " ";
    if (operador == "Finalizado")
        return "LIKE " + TextLiteral("%" + v) + " ";
    if (!IsLookupOperator(operador))
        throw ECriterioInvalido("Operador de pesquisa inválido: \"" + operador + "\".");
    return operador + " " + TextLiteral(v) + " ";
}

Lines LookupSearch(const Lines& sql, const std::string& field, const std::string& operador,
                   const std::string& text, TCaseMode mode) {
    Lines out = sql;
    int w = LastLineWith(out, kWhereComment, false);
    int o = LastLineWith(out, kOrderByComment, false);
    if (o < 0)
        o = static_cast<int>(out.size());
    if (w < 0 || w > o)
        w = o;
    out.erase(out.begin() + w, out.begin() + o);
    std::string column = QuotedName(field), value = text;
    if (mode == TCaseMode::Upper) {
        column = "Upper(" + column + ")";
        value = rtl::AnsiUpperCase(text);
    } else if (mode == TCaseMode::Lower) {
        column = "Lower(" + column + ")";
        value = rtl::AnsiLowerCase(text);
    }
    const std::string line = "WHERE " + column + " " + Predicado(operador, value);
    out.insert(out.begin() + w, {kWhereComment, line});
    return out;
}

Lines LookupSort(const Lines& sql, const std::string& field) {
    Lines out = sql;
    const int o = LastLineWith(out, kOrderByComment, false);
    if (o >= 0)
        out.erase(out.begin() + o, out.end());
    out.push_back(kOrderByComment);
    out.push_back("ORDER BY " + QuotedName(field));
    return out;
}

TFieldKind KindOfField(db::TFieldType type) {
    switch (type) {
    case db::ftString:
    case db::ftFixedChar:
    case db::ftWideString:
    case db::ftMemo:
    case db::ftWideMemo:
    case db::ftFmtMemo:
        return TFieldKind::Text;
    case db::ftDate:
    case db::ftDateTime:
    case db::ftTimeStamp:
        return TFieldKind::Date;
    default:
        return TFieldKind::Other;
    }
}

std::vector<TFieldInfo> FieldsOf(const db::TDataSet& dataSet) {
    std::vector<TFieldInfo> out;
    for (db::TField* f : dataSet.Fields())
        out.push_back({f->FieldName(), KindOfField(f->DataType())});
    return out;
}

std::string DateValue(const std::string& value) {
    rtl::TDateTime d = 0;
    const std::string v = rtl::Trim(value);
    if (!IsDateShape(v) || !rtl::TryStrToDate(v, d))
        throw EDataInvalida("Data Inválida!");
    return "TO_DATE(" + TextLiteral(rtl::FormatDateTime("dd/mm/yyyy", d)) + ",'DD-MM-YYYY')";
}

std::string FormatValue(const std::string& value, TFieldKind kind, const std::string& fieldName) {
    switch (kind) {
    case TFieldKind::Text:
        return TextLiteral(value);
    case TFieldKind::Date:
        return DateValue(value);
    case TFieldKind::Other:
        break;
    }
    std::string number;
    if (!ReadNumber(rtl::Trim(value), number))
        throw ECriterioInvalido("Valor inválido para o campo \"" + fieldName + "\": \"" + value +
                                "\". Informe um número.");
    return number;
}

std::string ParseCriterion(const std::string& criterion, const std::vector<TFieldInfo>& fields) {
    if (rtl::Trim(criterion).empty())
        return "";
    std::vector<db::driver::ConditionColumn> columns;
    for (const auto& f : fields)
        columns.push_back(
            {rtl::AnsiUpperCase(f.Name), f.Kind == TFieldKind::Text   ? db::driver::ColumnKind::Text
                                         : f.Kind == TFieldKind::Date ? db::driver::ColumnKind::Date
                                                                      : db::driver::ColumnKind::Number});
    try {
        return db::driver::CheckCondition(criterion, columns);
    } catch (const rtl::Exception& e) { // the driver says why
        throw ECriterioInvalido("Critério de seleção inválido: " + e.Message);
    }
}

std::string FilterCondition(const std::string& criterion, const std::string& extra) {
    const bool c = !rtl::Trim(criterion).empty(), e = !rtl::Trim(extra).empty();
    if (c && e)
        return "(" + criterion + ") AND (" + extra + ")";
    if (c)
        return "(" + criterion + ")";
    if (e)
        return "(" + extra + ")";
    return "";
}

std::string SortText(const std::vector<std::string>& items) {
    if (items.empty())
        return "";
    rtl::TStringList list;
    for (const auto& i : items)
        list.Add(i);
    return UnquoteDesc(rtl::Trim(list.CommaText()));
}

std::string FilterCommand(const std::string& sqlMain, const std::string& condition, const std::string& sort,
                          bool test) {
    std::string s = "SELECT * FROM ( " + sqlMain + ") X";
    const std::string cond = rtl::Trim(condition);
    if (!cond.empty())
        s += " where " + cond + (test ? " and 1 = 0" : "");
    else if (test)
        s += " where 1 = 0";
    if (!sort.empty())
        s += std::string("\n") + kOrderByComment + "\n order by " + sort;
    return s;
}

Lines TFilter2Statement::Result() const {
    Lines out = Filtered;
    Append(out, OrderBy);
    return out;
}

TFilter2Statement BuildFilter2(const Lines& sql, const std::vector<TCriterioRow>& rows,
                               const std::vector<TFieldInfo>& fields) {
    TFilter2Statement st;
    st.Filtered = sql;
    const int w = LastLineWith(st.Filtered, kWhereComment, true);
    const int o = LastLineWith(st.Filtered, kOrderByComment, true);
    if (o >= 0) {
        st.OrderBy.assign(st.Filtered.begin() + o, st.Filtered.end());
        st.Filtered.erase(st.Filtered.begin() + o, st.Filtered.end());
    }
    if (w >= 0 && w < static_cast<int>(st.Filtered.size()))
        st.Filtered.erase(st.Filtered.begin() + w, st.Filtered.end());

    for (size_t i = 0; i < rows.size(); ++i) {
        const TCriterioRow& row = rows[i];
        const TFieldInfo& field = FindField(fields, rtl::Trim(row.Campo));
        const std::string op = rtl::Trim(row.Operador);
        std::string conector;
        if (i > 0) {
            const std::string c = rtl::Trim(row.Conector);
            if (c == "E")
                conector = "AND";
            else if (c == "OU")
                conector = "OR";
            else
                throw ECriterioInvalido("Conector inválido no critério de seleção: \"" + c + "\".");
        }
        const std::string v1 = rtl::Trim(row.Valor1), v2 = rtl::Trim(row.Valor2);
        // LIKE compares text, so a pattern on a number field is still a text literal.
        auto pattern = [&](const std::string& p) {
            return field.Kind == TFieldKind::Date ? FormatValue(p, field.Kind, field.Name) : TextLiteral(p);
        };
        std::string sqlOp, value;
        if (op == "IGUAL" || op == "DIFERENTE" || op == "MAIOR" || op == "MAIOR IGUAL" || op == "MENOR" ||
            op == "MENOR IGUAL") {
            sqlOp = op == "IGUAL"         ? "="
                    : op == "DIFERENTE"   ? "<>"
                    : op == "MAIOR"       ? ">"
                    : op == "MAIOR IGUAL" ? ">="
                    : op == "MENOR"       ? "<"
                                          : "<=";
            value = FormatValue(v1, field.Kind, field.Name);
        } else if (op == "INICIADO") {
            sqlOp = "LIKE";
            value = pattern(v1 + "%");
        } else if (op == "FINALIZADO") {
            sqlOp = "LIKE";
            value = pattern("%" + v1);
        } else if (op == "CONTENDO") {
            sqlOp = "LIKE";
            value = pattern("%" + v1 + "%");
        } else if (op == "ENTRE") {
            sqlOp = "BETWEEN";
            value =
                FormatValue(v1, field.Kind, field.Name) + " AND " + FormatValue(v2, field.Kind, field.Name);
        } else if (op == "DENTRO") {
            sqlOp = "IN";
            value = InList(v1, field);
        } else if (op == "NULO") {
            sqlOp = "IS NULL";
        } else {
            throw ECriterioInvalido("Operador inválido no critério de seleção: \"" + op + "\".");
        }
        if (i == 0) {
            st.Filtered.push_back(kWhereComment);
            st.Filtered.push_back("WHERE ");
        }
        st.Filtered.push_back(conector + "  " + QuotedName(field.Name) + " " + sqlOp + " " + value);
    }
    st.Test = st.Filtered;
    st.Test.push_back(rows.empty() ? "WHERE 1 = 0" : "AND 1 = 0");
    return st;
}

Lines RefreshStatement(const std::string& sqlInicial, const std::string& keyColumn) {
    if (!IsPlainIdentifier(keyColumn))
        throw rtl::Exception("Nome de coluna inválido: \"" + keyColumn + "\".");
    Lines out = SplitLines("SELECT * FROM ( " + sqlInicial + " )");
    out.push_back(" WHERE " + keyColumn + " = :pChaveUnica");
    return out;
}

} // namespace SqlRewrite
