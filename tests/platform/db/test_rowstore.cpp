// The row store: a row packed straight from the driver's cells is the row packed from the same values one
// by one, byte for byte, and every cell reads back as it went in, in any order of reading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "platform/db/DBRowStore.h"

using db::RowStore;
using rtl::Variant;
using Cell = db::driver::Statement::Cell;

namespace {

struct Value {
    Cell cell;      // as the driver reads it
    Variant value;  // as a dataset reads it back
    std::string at; // what the case is about
};

Value Int(int64_t i, std::string at) {
    Cell c;
    c.kind = Cell::Integer;
    c.integer = i;
    return {c, Variant(static_cast<long long>(i)), std::move(at)};
}
Value Real(double d, std::string at) {
    Cell c;
    c.kind = Cell::Real;
    c.real = d;
    return {c, Variant(d), std::move(at)};
}
Value Date(double d, std::string at) {
    Cell c;
    c.kind = Cell::Date;
    c.real = d;
    return {c, Variant::DateTime(d), std::move(at)};
}
// The cell views a copy of the text kept for the whole run, as the driver's view lasts for a row.
Value Text(const std::string& s, std::string at) {
    static std::deque<std::string> kept;
    Value v{{}, Variant(s), std::move(at)};
    v.cell.kind = Cell::Text;
    v.cell.text = kept.emplace_back(s);
    return v;
}
Value Null(std::string at) {
    return {{}, Variant(), std::move(at)};
}

std::vector<Value> Cases() {
    std::vector<Value> cases = {
        Int(0, "zero"),
        Int(127, "int8 top"),
        Int(-128, "int8 bottom"),
        Int(128, "past int8"),
        Int(-129, "below int8"),
        Int(32767, "int16 top"),
        Int(-32768, "int16 bottom"),
        Int(32768, "past int16"),
        Int(INT32_MAX, "int32 top"),
        Int(INT32_MIN, "int32 bottom"),
        Int(int64_t{INT32_MAX} + 1, "past int32"),
        Int(INT64_MIN, "int64 bottom"),
        Int(INT64_MAX, "int64 top"),
        Real(0.0, "real zero"),
        Real(-0.0, "negative zero keeps its sign"),
        Real(3.0, "whole real"),
        Real(-32768.0, "whole real, int16 bottom"),
        Real(32768.0, "whole real past int16"),
        Real(2147483647.0, "whole real, int32 top"),
        Real(2147483648.0, "whole real past int32"),
        Real(2.5, "fraction"),
        Real(1e300, "large"),
        Real(std::numeric_limits<double>::infinity(), "infinite"),
        Date(45000, "whole day"),
        Date(45000.5, "day and time"),
        Date(-1.0, "before the origin"),
        Date(3e9, "past int32 days"),
        Date(0.0, "the origin"),
        Text("a", "one character"),
        Text("", "empty text"),
        Text(std::string(127, 'b'), "length in one byte"),
        Text(std::string(128, 'c'), "length in two bytes"),
        Text("Ação e coração", "multibyte"),
        Null("null"),
    };
    return cases;
}

// The row the value-by-value assembly makes of the same values.
uint8_t* PackOneByOne(RowStore& store, const std::vector<Value>& row) {
    std::vector<uint8_t> types;
    std::vector<uint64_t> slots;
    std::string text;
    for (const Value& v : row)
        db::encodeValue(v.value, types, slots, text);
    return store.pack(types, slots, text);
}

uint8_t* PackCells(RowStore& store, const std::vector<Value>& row) {
    std::vector<Cell> cells;
    for (const Value& v : row)
        cells.push_back(v.cell);
    return store.packCells(cells);
}

// Same type and the same bits.
void ExpectSame(const Variant& got, const Variant& want, const std::string& at) {
    SCOPED_TRACE(at);
    ASSERT_EQ(got.Type(), want.Type());
    switch (want.Type()) {
    case rtl::VarType::Integer:
        EXPECT_EQ(got.AsInteger(), want.AsInteger());
        break;
    case rtl::VarType::Real:
    case rtl::VarType::DateTime: {
        const double a = got.AsFloat(), b = want.AsFloat();
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << a << " " << b;
        break;
    }
    case rtl::VarType::String:
        EXPECT_EQ(got.AsString(), want.AsString());
        break;
    default:
        break;
    }
}

// Every column of a row, read forwards, backwards, and skipping about.
void ExpectRow(const RowStore& store, const uint8_t* data, const std::vector<Value>& row) {
    const int n = static_cast<int>(row.size());
    for (int c = 0; c < n; ++c)
        ExpectSame(store.unpackCell(data, n, c), row[static_cast<size_t>(c)].value, "forwards");
    for (int c = n - 1; c >= 0; --c)
        ExpectSame(store.unpackCell(data, n, c), row[static_cast<size_t>(c)].value, "backwards");
    for (int c = 0; c < n; c += 3)
        ExpectSame(store.unpackCell(data, n, c), row[static_cast<size_t>(c)].value, "every third");
    EXPECT_TRUE(store.unpackCell(data, n, n).IsNull());
    EXPECT_TRUE(store.unpackCell(data, n, -1).IsNull());
}

} // namespace

// Each case alone, then rows of every width up to all of them (odd and even counts, one group of sixteen
// columns and more), then the cases turned about so that each kind of cell opens a group.
TEST(RowStore, CellsPackAsTheirValuesOneByOne) {
    const std::vector<Value> cases = Cases();
    std::vector<std::vector<Value>> rows;
    for (const Value& v : cases)
        rows.push_back({v});
    for (size_t n = 2; n <= cases.size(); ++n)
        rows.emplace_back(cases.begin(), cases.begin() + static_cast<long>(n));
    rows.emplace_back(cases.rbegin(), cases.rend());
    RowStore store;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size() == 1 ? row[0].at : std::to_string(row.size()) + " columns");
        const int n = static_cast<int>(row.size());
        const uint8_t* one = PackOneByOne(store, row);
        const uint8_t* cells = PackCells(store, row);
        ASSERT_NE(cells, nullptr);
        ASSERT_EQ(store.rowSize(cells, n), store.rowSize(one, n));
        EXPECT_EQ(std::memcmp(cells, one, store.rowSize(one, n)), 0);
        ExpectRow(store, cells, row);
    }
}

// Past 64 KB of cells a row keeps its group offsets in four bytes; a text longer than the assembly's
// room grows it.
TEST(RowStore, WideRowsPackAsTheirValuesOneByOne) {
    std::vector<Value> row;
    for (int i = 0; i < 40; ++i)
        row.push_back(i % 3 == 0 ? Text(std::string(5000, static_cast<char>('a' + i % 26)), "text")
                                 : Int(i * 1000, "number"));
    RowStore store;
    const uint8_t* one = PackOneByOne(store, row);
    const uint8_t* cells = PackCells(store, row);
    ASSERT_NE(cells, nullptr);
    ASSERT_GT(store.rowSize(one, 40), size_t{65536});
    ASSERT_EQ(store.rowSize(cells, 40), store.rowSize(one, 40));
    EXPECT_EQ(std::memcmp(cells, one, store.rowSize(one, 40)), 0);
    ExpectRow(store, cells, row);
}

// A blob is not a plain value: the row is left to the value-by-value assembly.
TEST(RowStore, ABlobCellLeavesTheRowToTheValues) {
    RowStore store;
    std::vector<Cell> cells(3);
    cells[0].kind = Cell::Integer;
    cells[1].kind = Cell::Other;
    EXPECT_EQ(store.packCells(cells), nullptr);
}

// The store remembers where it read last; the memory of rows it let go goes to the next rows (the same
// chunk comes back from the pool), and those read as themselves.
TEST(RowStore, RowsPackedAfterAClearReadAsThemselves) {
    const std::vector<Value> cases = Cases();
    const std::vector<Value> first(cases.begin(), cases.begin() + 20);
    const std::vector<Value> second(cases.begin() + 14, cases.begin() + 34);
    RowStore store;
    const uint8_t* a = PackCells(store, first);
    ExpectSame(store.unpackCell(a, 20, 4), first[4].value, "first row");
    store.clear();
    const uint8_t* b = PackCells(store, second);
    for (int c = 5; c < 20; ++c)
        ExpectSame(store.unpackCell(b, 20, c), second[static_cast<size_t>(c)].value, "second row");
}

// A value written over a cell takes its place exactly when the row packed anew with it would take as many
// bytes, and the row is then that row byte for byte; otherwise the row is left as it was, to be packed
// anew. Every case over each case, in the first group of columns and past it.
TEST(RowStore, AValueWrittenInPlaceLeavesTheRowAsPackingItAnew) {
    const std::vector<Value> cases = Cases();
    RowStore store;
    for (const int col : {1, 17}) {
        for (const Value& was : cases) {
            for (const Value& now : cases) {
                SCOPED_TRACE(was.at + " -> " + now.at + " at column " + std::to_string(col));
                std::vector<Value> before(19, Text("x", "filler"));
                before[0] = Int(5, "first");
                before[static_cast<size_t>(col)] = was;
                std::vector<Value> after = before;
                after[static_cast<size_t>(col)] = now;
                uint8_t* row = PackCells(store, before);
                ASSERT_NE(row, nullptr);
                const size_t size = store.rowSize(row, 19);
                const std::vector<uint8_t> kept(row, row + size);
                const uint8_t* anew = PackOneByOne(store, after);
                const bool same = store.rowSize(anew, 19) == size;
                EXPECT_EQ(store.cellFits(row, 19, col, now.value), same);
                ASSERT_EQ(store.writeCell(row, 19, col, now.value), same);
                if (same)
                    EXPECT_EQ(std::memcmp(row, anew, size), 0);
                else
                    EXPECT_EQ(std::vector<uint8_t>(row, row + size), kept);
            }
        }
    }
}
