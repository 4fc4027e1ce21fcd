#pragma once
// Row storage of datasets, private to this layer. Rows are kept packed: a type
// byte per column, an 8-byte slot per column and the texts after them, in one
// allocation; fetched rows live in an arena of large chunks.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DBTypes.h"

namespace db {

// Cell type bytes.
enum : uint8_t { cNull, cInt, cReal, cText, cDate, cFalse, cTrue };

inline size_t pad8(size_t n) {
    return (n + 7) & ~size_t(7);
}

inline constexpr size_t kChunk = size_t(1) << 20;

struct RecordEntry {
    uint64_t id = 0;
    const uint8_t* cur = nullptr;  // current values
    const uint8_t* orig = nullptr; // values before cached changes; null when unchanged
    // Rows written by Post own their buffers; fetched rows live in the arena.
    std::unique_ptr<uint8_t[]> ownCur, ownOrig;
    TUpdateStatus status = usUnmodified;
    bool deleted = false; // a cached delete waiting for ApplyUpdates

    void setCur(std::unique_ptr<uint8_t[]> p) {
        ownCur = std::move(p);
        cur = ownCur.get();
    }
    void setOrig(std::unique_ptr<uint8_t[]> p) {
        ownOrig = std::move(p);
        orig = ownOrig.get();
    }
    // The current values become the old ones.
    void keepOrig() {
        orig = cur;
        ownOrig = std::move(ownCur);
    }
    void revert() {
        if (!orig)
            return;
        cur = orig;
        ownCur = std::move(ownOrig);
        orig = nullptr;
    }
    void dropOrig() {
        orig = nullptr;
        ownOrig.reset();
    }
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
};

std::unique_ptr<uint8_t[]> packRow(const std::vector<uint8_t>& types, const std::vector<uint64_t>& slots,
                                   const std::string& text);
rtl::Variant unpackCell(const uint8_t* data, int ncols, int col);
void encodeValue(const rtl::Variant& v, std::vector<uint8_t>& types, std::vector<uint64_t>& slots,
                 std::string& text);
} // namespace db
