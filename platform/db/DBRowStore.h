#pragma once
// Row storage of datasets, private to this layer. Rows are assembled as a type byte and an 8-byte slot
// per column with the texts after them, and kept packed in the bytes their values need: a four-bit type
// per column, every sixteenth column's offset, then each cell's bytes (none for a null, a zero or a Boolean;
// integers, whole numbers and whole days in fewer bytes; a text as its length and characters). Fetched
// rows live in an arena of large chunks.
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/db/DBTypes.h"
#include "platform/db/Driver.h"

namespace db {

// Cell types of a row being assembled.
enum : uint8_t { cNull, cInt, cReal, cText, cDate, cFalse, cTrue };

inline constexpr size_t kChunk = size_t(1) << 20;

// A record's values live in the dataset's arena (fetched and written alike) and are freed with it.
struct RecordEntry {
    uint64_t id = 0;
    uint8_t* cur = nullptr;  // current values
    uint8_t* orig = nullptr; // values before cached changes; null when unchanged
    TUpdateStatus status = usUnmodified;
    bool deleted = false; // a cached delete waiting for ApplyUpdates

    // The current values become the old ones; the next write copies them first.
    void keepOrig() { orig = cur; }
    void revert() {
        if (!orig)
            return;
        cur = orig;
        orig = nullptr;
    }
    void dropOrig() { orig = nullptr; }
};

struct RowStore {
    std::deque<RecordEntry> entries;
    std::vector<std::unique_ptr<uint8_t[]>> chunks;
    size_t used = kChunk;
    RecordEntry* newEntry() { return &entries.emplace_back(); }

    uint8_t* alloc(size_t n);
    // Hands the chunks back to the pool for the next result.
    void clear();
    ~RowStore() { clear(); }

    // A row of the cells assembled in types, slots and text.
    uint8_t* pack(const std::vector<uint8_t>& types, const std::vector<uint64_t>& slots,
                  const std::string& text);
    // A fetched row straight from the driver's cells, as pack would make it of the same values; null when
    // a cell is not a plain value (a blob), which is then assembled through encodeValue.
    uint8_t* packCells(std::span<const driver::Statement::Cell> cells);
    // A row of `ncols` Null cells.
    uint8_t* nullRow(int ncols);
    // A copy of a row, for changes that must leave the original as it is.
    uint8_t* copyRow(const uint8_t* data, int ncols);
    // The bytes a row takes.
    size_t rowSize(const uint8_t* data, int ncols) const;

    // Reading and writing rows of this store: the place read last is kept with it.
    rtl::Variant unpackCell(const uint8_t* data, int ncols, int col) const;
    // A text cell's characters into `out`; false, and `out` as it was, for a cell of any other kind.
    bool cellText(const uint8_t* data, int ncols, int col, std::string& out) const;
    // Appends a cell of a packed row as it stands, without going through a Variant.
    void encodeCell(const uint8_t* data, int ncols, int col, std::vector<uint8_t>& types,
                    std::vector<uint64_t>& slots, std::string& text) const;
    // Writes a value over a cell of a packed row; false when it does not take the cell's own bytes, and
    // then the row must be packed anew.
    bool writeCell(uint8_t* data, int ncols, int col, const rtl::Variant& v);
    // Whether writeCell would write the value over the cell in place.
    bool cellFits(const uint8_t* data, int ncols, int col, const rtl::Variant& v) const;

    // Where the last cell was read: fields are mostly read in column order, so the next one is found from
    // there rather than from its group's offset. Rows stay where they are until clear.
    struct Cursor {
        const uint8_t* data = nullptr;
        size_t col = 0;
        const uint8_t* at = nullptr;
    };

private:
    const uint8_t* cellAt(const uint8_t* data, size_t n, size_t col) const;
    mutable Cursor cursor_;
    // packCells' assembly, kept for the next row.
    std::vector<uint8_t> cellTypes_, cellBytes_;
    std::vector<uint32_t> cellMarks_;
};

bool cellIsNull(const uint8_t* data, int ncols, int col);
void encodeValue(const rtl::Variant& v, std::vector<uint8_t>& types, std::vector<uint64_t>& slots,
                 std::string& text);
} // namespace db
