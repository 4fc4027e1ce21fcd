#include "platform/db/DBRowStore.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace db {

using rtl::Variant;
using rtl::VarType;

namespace {

// Freed arena chunks wait here for the next result, so reopening a query
// reuses memory the process already touched.
struct ChunkPool {
    std::mutex mutex;
    std::vector<std::unique_ptr<uint8_t[]>> free;
    static constexpr size_t kKeep = 128;
};
ChunkPool& chunkPool() {
    static ChunkPool p;
    return p;
}

} // namespace

uint8_t* RowStore::alloc(size_t n) {
    n = pad8(n);
    if (n > kChunk) {
        chunks.push_back(std::make_unique_for_overwrite<uint8_t[]>(n));
        uint8_t* p = chunks.back().get();
        // Keep the current chunk the last one.
        if (chunks.size() > 1)
            std::swap(chunks[chunks.size() - 1], chunks[chunks.size() - 2]);
        return p;
    }
    if (used + n > kChunk) {
        std::unique_ptr<uint8_t[]> c;
        {
            auto& pool = chunkPool();
            std::lock_guard lock(pool.mutex);
            if (!pool.free.empty()) {
                c = std::move(pool.free.back());
                pool.free.pop_back();
            }
        }
        if (!c)
            c = std::make_unique_for_overwrite<uint8_t[]>(kChunk);
        chunks.push_back(std::move(c));
        used = 0;
    }
    uint8_t* p = chunks.back().get() + used;
    used += n;
    return p;
}

void RowStore::clear() {
    entries.clear();
    auto& pool = chunkPool();
    std::lock_guard lock(pool.mutex);
    for (auto& c : chunks)
        if (pool.free.size() < ChunkPool::kKeep)
            pool.free.push_back(std::move(c));
    chunks.clear();
    used = kChunk;
}

uint8_t* RowStore::pack(const std::vector<uint8_t>& types, const std::vector<uint64_t>& slots,
                        const std::string& text) {
    const size_t n = types.size();
    const size_t head = pad8(n);
    uint8_t* data = alloc(head + 8 * n + text.size());
    std::memcpy(data, types.data(), n);
    std::memcpy(data + head, slots.data(), 8 * n);
    if (!text.empty())
        std::memcpy(data + head + 8 * n, text.data(), text.size());
    return data;
}

uint8_t* RowStore::nullRow(int ncols) {
    const size_t n = static_cast<size_t>(ncols);
    const size_t size = pad8(n) + 8 * n;
    uint8_t* data = alloc(size);
    static_assert(cNull == 0);
    std::memset(data, 0, size);
    return data;
}

namespace {

size_t textBase(int ncols) {
    const auto n = static_cast<size_t>(ncols);
    return pad8(n) + 8 * n;
}

uint64_t slotOf(const uint8_t* data, int ncols, int col) {
    uint64_t slot;
    std::memcpy(&slot, data + pad8(static_cast<size_t>(ncols)) + 8 * static_cast<size_t>(col), 8);
    return slot;
}

void setSlot(uint8_t* data, int ncols, int col, uint64_t slot) {
    std::memcpy(data + pad8(static_cast<size_t>(ncols)) + 8 * static_cast<size_t>(col), &slot, 8);
}

uint32_t textOffset(uint64_t slot) {
    return static_cast<uint32_t>(slot & 0xffffffffu);
}
uint32_t textLength(uint64_t slot) {
    return static_cast<uint32_t>(slot >> 32);
}

} // namespace

uint8_t* RowStore::copyRow(const uint8_t* data, int ncols) {
    size_t size = textBase(ncols);
    for (int c = 0; c < ncols; ++c)
        if (data[c] == cText) {
            const uint64_t slot = slotOf(data, ncols, c);
            size = std::max(size, textBase(ncols) + textOffset(slot) + textLength(slot));
        }
    uint8_t* copy = alloc(size);
    std::memcpy(copy, data, size);
    return copy;
}

bool cellIsNull(const uint8_t* data, int ncols, int col) {
    return !data || col < 0 || col >= ncols || data[col] == cNull;
}

void encodeCell(const uint8_t* data, int ncols, int col, std::vector<uint8_t>& types,
                std::vector<uint64_t>& slots, std::string& text) {
    uint64_t slot = slotOf(data, ncols, col);
    if (data[col] == cText) {
        const char* base = reinterpret_cast<const char*>(data + textBase(ncols));
        const uint32_t len = textLength(slot);
        const size_t at = text.size();
        text.append(base + textOffset(slot), len);
        slot = static_cast<uint64_t>(at) | (static_cast<uint64_t>(len) << 32);
    }
    types.push_back(data[col]);
    slots.push_back(slot);
}

bool writeCell(uint8_t* data, int ncols, int col, const Variant& v) {
    uint64_t slot = 0;
    uint8_t type = cNull;
    switch (v.Type()) {
    case VarType::Null:
        break;
    case VarType::Integer: {
        const int64_t i = v.AsInteger();
        std::memcpy(&slot, &i, 8);
        type = cInt;
        break;
    }
    case VarType::Real: {
        const double d = v.AsFloat();
        std::memcpy(&slot, &d, 8);
        type = cReal;
        break;
    }
    case VarType::DateTime: {
        const double d = v.AsDateTime();
        std::memcpy(&slot, &d, 8);
        type = cDate;
        break;
    }
    case VarType::String: {
        // A text goes where the cell's own text stood, when it is not longer.
        if (data[col] != cText)
            return false;
        const uint64_t old = slotOf(data, ncols, col);
        const std::string s = v.AsString();
        if (s.size() > textLength(old))
            return false;
        std::memcpy(data + textBase(ncols) + textOffset(old), s.data(), s.size());
        slot = static_cast<uint64_t>(textOffset(old)) | (static_cast<uint64_t>(s.size()) << 32);
        type = cText;
        break;
    }
    case VarType::Boolean:
        type = v.AsBoolean() ? cTrue : cFalse;
        break;
    }
    data[col] = type;
    setSlot(data, ncols, col, slot);
    return true;
}

Variant unpackCell(const uint8_t* data, int ncols, int col) {
    if (!data || col < 0 || col >= ncols)
        return {};
    size_t n = static_cast<size_t>(ncols);
    size_t head = pad8(n);
    uint64_t slot;
    std::memcpy(&slot, data + head + 8 * static_cast<size_t>(col), 8);
    switch (data[col]) {
    case cInt: {
        int64_t i;
        std::memcpy(&i, &slot, 8);
        return Variant(static_cast<long long>(i));
    }
    case cReal: {
        double d;
        std::memcpy(&d, &slot, 8);
        return Variant(d);
    }
    case cDate: {
        double d;
        std::memcpy(&d, &slot, 8);
        return Variant::DateTime(d);
    }
    case cText: {
        auto off = static_cast<uint32_t>(slot & 0xffffffffu);
        auto len = static_cast<uint32_t>(slot >> 32);
        const char* text = reinterpret_cast<const char*>(data + head + 8 * n);
        return Variant(std::string(text + off, len));
    }
    case cFalse:
        return Variant(false);
    case cTrue:
        return Variant(true);
    default:
        return {};
    }
}

void encodeValue(const Variant& v, std::vector<uint8_t>& types, std::vector<uint64_t>& slots,
                 std::string& text) {
    uint64_t slot = 0;
    uint8_t type = cNull;
    switch (v.Type()) {
    case VarType::Null:
        break;
    case VarType::Integer: {
        int64_t i = v.AsInteger();
        std::memcpy(&slot, &i, 8);
        type = cInt;
        break;
    }
    case VarType::Real: {
        double d = v.AsFloat();
        std::memcpy(&slot, &d, 8);
        type = cReal;
        break;
    }
    case VarType::DateTime: {
        double d = v.AsDateTime();
        std::memcpy(&slot, &d, 8);
        type = cDate;
        break;
    }
    case VarType::String: {
        std::string s = v.AsString();
        slot = static_cast<uint64_t>(text.size()) | (static_cast<uint64_t>(s.size()) << 32);
        text += s;
        type = cText;
        break;
    }
    case VarType::Boolean:
        type = v.AsBoolean() ? cTrue : cFalse;
        break;
    }
    types.push_back(type);
    slots.push_back(slot);
}

} // namespace db
