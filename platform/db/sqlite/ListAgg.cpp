#include "platform/db/sqlite/ListAgg.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace db::sqlite {

namespace {

// A sort key value as SQLite orders it: Null first, then numbers, then texts (binary).
struct Key {
    int kind = 0; // 0 Null, 1 number, 2 text
    double number = 0;
    std::string text;
};

int Compare(const Key& a, const Key& b) {
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == 1)
        return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    return a.text.compare(b.text);
}

struct Item {
    std::string value;
    std::vector<Key> keys;
};

struct State {
    std::string separator;
    std::string directions;
    bool distinct = false;
    std::vector<Item> items;
};

Key KeyOf(sqlite3_value* v) {
    Key k;
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        k.kind = 1;
        k.number = sqlite3_value_double(v);
        break;
    default:
        k.kind = 2;
        k.text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        break;
    }
    return k;
}

void Step(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto** slot = static_cast<State**>(sqlite3_aggregate_context(ctx, sizeof(State*)));
    if (!slot) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (!*slot) {
        *slot = new State; // freed in Final, which SQLite always runs once Step has
        if (sqlite3_value_type(argv[1]) != SQLITE_NULL)
            (*slot)->separator = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
        (*slot)->distinct = sqlite3_value_int(argv[2]) != 0;
        if (sqlite3_value_type(argv[3]) != SQLITE_NULL)
            (*slot)->directions = reinterpret_cast<const char*>(sqlite3_value_text(argv[3]));
    }
    // Oracle leaves Null values out of the list.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    Item item;
    item.value = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    for (int i = 4; i < argc; ++i)
        item.keys.push_back(KeyOf(argv[i]));
    (*slot)->items.push_back(std::move(item));
}

void Final(sqlite3_context* ctx) {
    auto** slot = static_cast<State**>(sqlite3_aggregate_context(ctx, 0));
    if (!slot || !*slot) {
        sqlite3_result_null(ctx);
        return;
    }
    State* st = *slot;
    std::stable_sort(st->items.begin(), st->items.end(), [st](const Item& a, const Item& b) {
        for (size_t i = 0; i < a.keys.size(); ++i) {
            int c = Compare(a.keys[i], b.keys[i]);
            if (c != 0)
                return i < st->directions.size() && st->directions[i] == 'D' ? c > 0 : c < 0;
        }
        return false;
    });
    std::string out;
    std::set<std::string> seen;
    bool first = true;
    for (const Item& item : st->items) {
        if (st->distinct && !seen.insert(item.value).second)
            continue;
        if (!first)
            out += st->separator;
        out += item.value;
        first = false;
    }
    delete st;
    *slot = nullptr;
    if (first)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, out.c_str(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

} // namespace

void RegisterListAgg(sqlite3* db) {
    sqlite3_create_function_v2(db, "ORA_LISTAGG", -1, SQLITE_UTF8, nullptr, nullptr, Step, Final, nullptr);
}

} // namespace db::sqlite
