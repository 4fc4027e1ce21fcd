#include "platform/db/DBRowStore.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/db/DBMemory.h"

namespace db {

using rtl::Variant;
using rtl::VarType;

namespace {

// Set when the pool goes (the program's or the module's end): a dataset that a static owns may close after
// it, and its chunks are then freed at once. Constant-initialised, so it outlives the pool.
std::atomic<bool> gPoolClosed{false};

// Freed arena chunks wait here for the next result, so reopening a query
// reuses memory the process already touched.
struct ChunkPool {
    std::mutex mutex;
    std::vector<std::unique_ptr<uint8_t[]>> free;
    static constexpr size_t kKeep = 128;
    ~ChunkPool() { gPoolClosed = true; }
};
ChunkPool& chunkPool() {
    static ChunkPool p;
    return p;
}

} // namespace

void ReleaseKeptRowMemory() {
    if (gPoolClosed)
        return;
    auto& pool = chunkPool();
    std::lock_guard lock(pool.mutex);
    pool.free.clear();
}

uint8_t* RowStore::alloc(size_t n) {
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
        if (!gPoolClosed) {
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
    cursor_ = {}; // the memory goes to other rows
    entries.clear();
    if (!gPoolClosed) {
        auto& pool = chunkPool();
        std::lock_guard lock(pool.mutex);
        for (auto& c : chunks)
            if (pool.free.size() < ChunkPool::kKeep)
                pool.free.push_back(std::move(c));
    }
    chunks.clear();
    used = kChunk;
}

namespace {

// Packed cell types, four bits each.
enum : uint8_t {
    pNull,
    pFalse,
    pTrue,
    pInt8,
    pInt16,
    pInt32,
    pInt64,
    pRealZero,  // +0.0
    pRealInt32, // a real that is a whole number in 32 bits
    pReal,
    pDateInt32, // a date without time
    pDate,
    pText,      // length (7 bits a byte) and characters
    pRealInt16, // a real that is a whole number in 16 bits
};

constexpr size_t kGroup = 16; // columns between two stored offsets

size_t typeBytes(size_t n) {
    return (n + 1) / 2;
}
size_t groups(size_t n) {
    return n == 0 ? 0 : (n - 1) / kGroup;
}
bool wide(const uint8_t* data) {
    return data[0] != 0;
}
size_t headSize(size_t n, bool w) {
    return 1 + typeBytes(n) + groups(n) * (w ? 4 : 2);
}

uint8_t typeOf(const uint8_t* data, size_t col) {
    const uint8_t b = data[1 + col / 2];
    return col % 2 ? b >> 4 : b & 0x0f;
}
void setType(uint8_t* data, size_t col, uint8_t t) {
    uint8_t& b = data[1 + col / 2];
    b = col % 2 ? static_cast<uint8_t>((b & 0x0f) | (t << 4)) : static_cast<uint8_t>((b & 0xf0) | t);
}

size_t varintSize(uint64_t v) {
    size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}
uint8_t* putVarint(uint8_t* p, uint64_t v) {
    while (v >= 0x80) {
        *p++ = static_cast<uint8_t>(v | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<uint8_t>(v);
    return p;
}
uint64_t getVarint(const uint8_t*& p) {
    uint64_t v = 0;
    int shift = 0;
    while (*p & 0x80) {
        v |= static_cast<uint64_t>(*p++ & 0x7f) << shift;
        shift += 7;
    }
    v |= static_cast<uint64_t>(*p++) << shift;
    return v;
}

// The bytes a cell of each packed type takes; a text's are counted from its length.
constexpr uint8_t kFixedSize[16] = {0, 0, 0, 1, 2, 4, 8, 0, 4, 8, 4, 8, 0, 2, 0, 0};
size_t fixedSize(uint8_t t) {
    return kFixedSize[t];
}

size_t cellSize(uint8_t t, const uint8_t* p) {
    if (t != pText)
        return fixedSize(t);
    const uint8_t* q = p;
    const uint64_t len = getVarint(q);
    return static_cast<size_t>(q - p) + len;
}

// A cell as it is assembled: its packed type and the bytes it takes.
struct Packed {
    uint8_t type = pNull;
    size_t size = 0;
};

int64_t asInt(uint64_t slot) {
    int64_t i;
    std::memcpy(&i, &slot, 8);
    return i;
}
double asDouble(uint64_t slot) {
    double d;
    std::memcpy(&d, &slot, 8);
    return d;
}

// Whether a double is a whole number that 32 bits hold and give back bit for bit.
bool wholeInt32(double d) {
    if (!(d >= -2147483648.0 && d <= 2147483647.0))
        return false;
    const double back = static_cast<double>(static_cast<int32_t>(d));
    return std::memcmp(&back, &d, 8) == 0;
}

// A cell other than a text as it is packed: its type, and its bytes as the first `size` of `bytes`.
struct Scalar {
    uint8_t type = pNull;
    uint8_t size = 0;
    uint64_t bytes = 0;
};

template <class T> Scalar scalarAs(uint8_t type, T v) {
    Scalar s{type, sizeof v, 0};
    std::memcpy(&s.bytes, &v, sizeof v);
    return s;
}

// An assembled cell other than a text, packed in the fewest bytes that give it back bit for bit.
inline Scalar scalarOf(uint8_t type, uint64_t slot) {
    switch (type) {
    case cInt: {
        const int64_t i = asInt(slot);
        if (i >= INT8_MIN && i <= INT8_MAX)
            return scalarAs(pInt8, static_cast<int8_t>(i));
        if (i >= INT16_MIN && i <= INT16_MAX)
            return scalarAs(pInt16, static_cast<int16_t>(i));
        if (i >= INT32_MIN && i <= INT32_MAX)
            return scalarAs(pInt32, static_cast<int32_t>(i));
        return scalarAs(pInt64, i);
    }
    case cReal: {
        const double d = asDouble(slot);
        if (slot == 0)
            return {pRealZero, 0, 0};
        if (!wholeInt32(d))
            return scalarAs(pReal, d);
        const auto x = static_cast<int32_t>(d);
        return x >= INT16_MIN && x <= INT16_MAX ? scalarAs(pRealInt16, static_cast<int16_t>(x))
                                                : scalarAs(pRealInt32, x);
    }
    case cDate: {
        const double d = asDouble(slot);
        return wholeInt32(d) ? scalarAs(pDateInt32, static_cast<int32_t>(d)) : scalarAs(pDate, d);
    }
    case cFalse:
        return {pFalse, 0, 0};
    case cTrue:
        return {pTrue, 0, 0};
    default:
        return {};
    }
}

// The bytes of a text's cell: its length and characters.
size_t textSize(uint64_t len) {
    return varintSize(len) + static_cast<size_t>(len);
}

Packed packedOf(uint8_t type, uint64_t slot) {
    if (type == cText)
        return {pText, textSize(slot >> 32)};
    const Scalar k = scalarOf(type, slot);
    return {k.type, k.size};
}

void putScalar(uint8_t* p, const Scalar& k) {
    switch (k.size) {
    case 1:
        std::memcpy(p, &k.bytes, 1);
        break;
    case 2:
        std::memcpy(p, &k.bytes, 2);
        break;
    case 4:
        std::memcpy(p, &k.bytes, 4);
        break;
    case 8:
        std::memcpy(p, &k.bytes, 8);
        break;
    default:
        break;
    }
}

void putText(uint8_t* p, const char* chars, uint32_t len) {
    p = putVarint(p, len);
    if (len)
        std::memcpy(p, chars, len);
}

int64_t readInt(uint8_t t, const uint8_t* p) {
    switch (t) {
    case pInt8: {
        int8_t v;
        std::memcpy(&v, p, 1);
        return v;
    }
    case pInt16:
    case pRealInt16: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case pInt32:
    case pRealInt32:
    case pDateInt32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default: {
        int64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    }
}

double readDouble(uint8_t t, const uint8_t* p) {
    if (t == pRealZero)
        return 0.0;
    if (t == pRealInt16 || t == pRealInt32 || t == pDateInt32)
        return static_cast<double>(readInt(t, p));
    double d;
    std::memcpy(&d, p, 8);
    return d;
}

// The assembled form of a value other than a text: its type and slot; false for a text.
bool scalarSlotOf(const rtl::Variant& v, uint8_t& type, uint64_t& slot) {
    slot = 0;
    switch (v.Type()) {
    case VarType::Integer: {
        const int64_t i = v.AsInteger();
        std::memcpy(&slot, &i, 8);
        type = cInt;
        return true;
    }
    case VarType::Real: {
        const double d = v.AsFloat();
        std::memcpy(&slot, &d, 8);
        type = cReal;
        return true;
    }
    case VarType::DateTime: {
        const double d = v.AsDateTime();
        std::memcpy(&slot, &d, 8);
        type = cDate;
        return true;
    }
    case VarType::Boolean:
        type = v.AsBoolean() ? cTrue : cFalse;
        return true;
    case VarType::String:
        return false;
    case VarType::Null:
        break;
    }
    type = cNull;
    return true;
}

// The assembled form of a value: its type and slot, with a text's characters in `text`.
void slotOf(const rtl::Variant& v, uint8_t& type, uint64_t& slot, std::string& text) {
    if (scalarSlotOf(v, type, slot))
        return;
    const std::string s = v.AsString();
    slot = static_cast<uint64_t>(text.size()) | (static_cast<uint64_t>(s.size()) << 32);
    text += s;
    type = cText;
}

} // namespace

// The first byte of a column's cell.
inline const uint8_t* RowStore::cellAt(const uint8_t* data, size_t n, size_t col) const {
    Cursor& k = cursor_;
    if (k.data == data && k.col <= col && k.col / kGroup == col / kGroup) {
        const uint8_t* p = k.at;
        for (size_t c = k.col; c < col; ++c)
            p += cellSize(typeOf(data, c), p);
        k.col = col;
        k.at = p;
        return p;
    }
    const bool w = wide(data);
    const uint8_t* payload = data + headSize(n, w);
    const size_t g = col / kGroup;
    size_t off = 0;
    if (g > 0) {
        const uint8_t* at = data + 1 + typeBytes(n) + (g - 1) * (w ? 4 : 2);
        if (w) {
            uint32_t o;
            std::memcpy(&o, at, 4);
            off = o;
        } else {
            uint16_t o;
            std::memcpy(&o, at, 2);
            off = o;
        }
    }
    const uint8_t* p = payload + off;
    for (size_t c = g * kGroup; c < col; ++c)
        p += cellSize(typeOf(data, c), p);
    k = {data, col, p};
    return p;
}

uint8_t* RowStore::pack(const std::vector<uint8_t>& types, const std::vector<uint64_t>& slots,
                        const std::string& text) {
    const size_t n = types.size();
    size_t payload = 0;
    for (size_t c = 0; c < n; ++c)
        payload += packedOf(types[c], slots[c]).size;
    const bool w = payload > UINT16_MAX;
    const size_t head = headSize(n, w);
    uint8_t* data = alloc(head + payload);
    std::memset(data, 0, head);
    data[0] = w ? 1 : 0;
    uint8_t* p = data + head;
    uint8_t* marks = data + 1 + typeBytes(n);
    for (size_t c = 0; c < n; ++c) {
        if (c > 0 && c % kGroup == 0) {
            const auto off = static_cast<uint32_t>(p - (data + head));
            if (w) {
                std::memcpy(marks, &off, 4);
                marks += 4;
            } else {
                const auto o = static_cast<uint16_t>(off);
                std::memcpy(marks, &o, 2);
                marks += 2;
            }
        }
        if (types[c] == cText) {
            const uint64_t slot = slots[c];
            const auto len = static_cast<uint32_t>(slot >> 32);
            setType(data, c, pText);
            putText(p, text.data() + (slot & 0xffffffffu), len);
            p += textSize(len);
        } else {
            const Scalar k = scalarOf(types[c], slots[c]);
            setType(data, c, k.type);
            putScalar(p, k);
            p += k.size;
        }
    }
    return data;
}

namespace {

// Writes `v` at `p` as a T and tags its cell; answers the bytes written.
template <class T, class V> size_t PutAs(uint8_t* p, V v, uint8_t& type, uint8_t tag) {
    const auto x = static_cast<T>(v);
    std::memcpy(p, &x, sizeof x);
    type = tag;
    return sizeof x;
}

} // namespace

// One pass over the cells: each cell's packed type and bytes, in the order pack writes them; the head and
// the bytes are then copied into the arena together.
uint8_t* RowStore::packCells(std::span<const driver::Statement::Cell> cells) {
    using Cell = driver::Statement::Cell;
    const size_t n = cells.size();
    const size_t marks = groups(n);
    if (cellTypes_.size() < n)
        cellTypes_.resize(n);
    if (cellMarks_.size() < marks)
        cellMarks_.resize(marks);
    // Room for the widest number of every cell left; a text makes more as it needs.
    if (cellBytes_.size() < 8 * n)
        cellBytes_.resize(8 * n);
    uint8_t* types = cellTypes_.data();
    uint8_t* bytes = cellBytes_.data();
    size_t at = 0;
    for (size_t c = 0; c < n; ++c) {
        if (c > 0 && c % kGroup == 0)
            cellMarks_[c / kGroup - 1] = static_cast<uint32_t>(at);
        const Cell& cell = cells[c];
        uint8_t* p = bytes + at;
        switch (cell.kind) {
        case Cell::Null:
            types[c] = pNull;
            break;
        case Cell::Integer: {
            const int64_t i = cell.integer;
            if (i >= INT8_MIN && i <= INT8_MAX) {
                at += PutAs<int8_t>(p, i, types[c], pInt8);
            } else if (i >= INT16_MIN && i <= INT16_MAX) {
                at += PutAs<int16_t>(p, i, types[c], pInt16);
            } else if (i >= INT32_MIN && i <= INT32_MAX) {
                at += PutAs<int32_t>(p, i, types[c], pInt32);
            } else {
                at += PutAs<int64_t>(p, i, types[c], pInt64);
            }
            break;
        }
        case Cell::Real: {
            const double d = cell.real;
            uint64_t slot;
            std::memcpy(&slot, &d, 8);
            if (slot == 0) {
                types[c] = pRealZero;
            } else if (!wholeInt32(d)) {
                at += PutAs<double>(p, d, types[c], pReal);
            } else if (d >= INT16_MIN && d <= INT16_MAX) {
                at += PutAs<int16_t>(p, d, types[c], pRealInt16);
            } else {
                at += PutAs<int32_t>(p, d, types[c], pRealInt32);
            }
            break;
        }
        case Cell::Date: {
            const double d = cell.real;
            if (wholeInt32(d)) {
                at += PutAs<int32_t>(p, d, types[c], pDateInt32);
            } else {
                at += PutAs<double>(p, d, types[c], pDate);
            }
            break;
        }
        case Cell::Text: {
            // A row's texts are counted in 32 bits, as pack counts them.
            const auto len = static_cast<uint32_t>(cell.text.size());
            const size_t need = at + 5 + len + 8 * (n - c - 1);
            if (cellBytes_.size() < need) {
                cellBytes_.resize(need * 2);
                bytes = cellBytes_.data();
                p = bytes + at;
            }
            uint8_t* q = putVarint(p, len);
            if (len)
                std::memcpy(q, cell.text.data(), len);
            types[c] = pText;
            at += static_cast<size_t>(q - p) + len;
            break;
        }
        default: // a blob, read through its Variant
            return nullptr;
        }
    }
    const bool w = at > UINT16_MAX;
    const size_t head = headSize(n, w);
    uint8_t* data = alloc(head + at);
    data[0] = w ? 1 : 0;
    uint8_t* t = data + 1;
    for (size_t c = 0; c + 1 < n; c += 2)
        *t++ = static_cast<uint8_t>(types[c] | (types[c + 1] << 4));
    if (n % 2)
        *t++ = types[n - 1];
    for (size_t g = 0; g < marks; ++g) {
        if (w) {
            std::memcpy(t, &cellMarks_[g], 4);
            t += 4;
        } else {
            const auto o = static_cast<uint16_t>(cellMarks_[g]);
            std::memcpy(t, &o, 2);
            t += 2;
        }
    }
    if (at)
        std::memcpy(data + head, bytes, at);
    return data;
}

uint8_t* RowStore::nullRow(int ncols) {
    const size_t size = headSize(static_cast<size_t>(ncols), false);
    uint8_t* data = alloc(size);
    static_assert(pNull == 0);
    std::memset(data, 0, size);
    return data;
}

size_t RowStore::rowSize(const uint8_t* data, int ncols) const {
    const auto n = static_cast<size_t>(ncols);
    if (n == 0)
        return headSize(n, wide(data));
    const uint8_t* last = cellAt(data, n, n - 1);
    return static_cast<size_t>(last - data) + cellSize(typeOf(data, n - 1), last);
}

uint8_t* RowStore::copyRow(const uint8_t* data, int ncols) {
    const size_t size = rowSize(data, ncols);
    uint8_t* copy = alloc(size);
    std::memcpy(copy, data, size);
    return copy;
}

bool cellIsNull(const uint8_t* data, int ncols, int col) {
    return !data || col < 0 || col >= ncols || typeOf(data, static_cast<size_t>(col)) == pNull;
}

void RowStore::encodeCell(const uint8_t* data, int ncols, int col, std::vector<uint8_t>& types,
                          std::vector<uint64_t>& slots, std::string& text) const {
    const auto c = static_cast<size_t>(col);
    const uint8_t t = typeOf(data, c);
    const uint8_t* p = cellAt(data, static_cast<size_t>(ncols), c);
    uint64_t slot = 0;
    uint8_t type = cNull;
    switch (t) {
    case pFalse:
        type = cFalse;
        break;
    case pTrue:
        type = cTrue;
        break;
    case pInt8:
    case pInt16:
    case pInt32:
    case pInt64: {
        const int64_t i = readInt(t, p);
        std::memcpy(&slot, &i, 8);
        type = cInt;
        break;
    }
    case pRealZero:
    case pRealInt16:
    case pRealInt32:
    case pReal:
    case pDateInt32:
    case pDate: {
        const double d = readDouble(t, p);
        std::memcpy(&slot, &d, 8);
        type = t == pDateInt32 || t == pDate ? cDate : cReal;
        break;
    }
    case pText: {
        const uint64_t len = getVarint(p);
        slot = static_cast<uint64_t>(text.size()) | (len << 32);
        text.append(reinterpret_cast<const char*>(p), static_cast<size_t>(len));
        type = cText;
        break;
    }
    default:
        break;
    }
    types.push_back(type);
    slots.push_back(slot);
}

namespace {

// Writes a text over the cell at `p` of `had` bytes when it takes as many.
bool writeText(uint8_t* data, size_t col, uint8_t* p, size_t had, const Variant& v) {
    const std::string text = v.AsString();
    const auto len = static_cast<uint32_t>(text.size());
    if (textSize(len) != had)
        return false;
    setType(data, col, pText);
    putText(p, text.data(), len);
    return true;
}

} // namespace

// A number, a date, a Boolean or Null is written without the assembly a text needs: selecting rows writes
// one over a cell of every row.
bool RowStore::writeCell(uint8_t* data, int ncols, int col, const Variant& v) {
    const auto c = static_cast<size_t>(col);
    uint8_t* p = const_cast<uint8_t*>(cellAt(data, static_cast<size_t>(ncols), c));
    const size_t had = cellSize(typeOf(data, c), p);
    uint8_t type;
    uint64_t slot;
    if (!scalarSlotOf(v, type, slot))
        return writeText(data, c, p, had, v);
    const Scalar k = scalarOf(type, slot);
    if (k.size != had)
        return false;
    setType(data, c, k.type);
    putScalar(p, k);
    return true;
}

bool RowStore::cellFits(const uint8_t* data, int ncols, int col, const Variant& v) const {
    const auto c = static_cast<size_t>(col);
    uint8_t type;
    uint64_t slot;
    const size_t size =
        scalarSlotOf(v, type, slot) ? scalarOf(type, slot).size : textSize(v.AsString().size());
    return size == cellSize(typeOf(data, c), cellAt(data, static_cast<size_t>(ncols), c));
}

Variant RowStore::unpackCell(const uint8_t* data, int ncols, int col) const {
    if (!data || col < 0 || col >= ncols)
        return {};
    const auto c = static_cast<size_t>(col);
    const uint8_t t = typeOf(data, c);
    Cursor& k = cursor_;
    // A walk through the fields reads the cell the cursor was left at.
    const bool next = k.data == data && k.col == c;
    if (t == pNull) {
        if (next)
            k.col = c + 1;
        return {};
    }
    const uint8_t* p = next ? k.at : cellAt(data, static_cast<size_t>(ncols), c);
    k.data = data;
    k.col = c + 1;
    k.at = p + fixedSize(t);
    switch (t) {
    case pFalse:
        return Variant(false);
    case pTrue:
        return Variant(true);
    case pInt8: {
        int8_t v;
        std::memcpy(&v, p, 1);
        return Variant(static_cast<long long>(v));
    }
    case pInt16: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return Variant(static_cast<long long>(v));
    }
    case pInt32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return Variant(static_cast<long long>(v));
    }
    case pInt64: {
        int64_t v;
        std::memcpy(&v, p, 8);
        return Variant(static_cast<long long>(v));
    }
    case pRealZero:
        return Variant(0.0);
    case pRealInt16: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return Variant(static_cast<double>(v));
    }
    case pRealInt32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return Variant(static_cast<double>(v));
    }
    case pReal: {
        double v;
        std::memcpy(&v, p, 8);
        return Variant(v);
    }
    case pDateInt32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return Variant::DateTime(static_cast<double>(v));
    }
    case pDate: {
        double v;
        std::memcpy(&v, p, 8);
        return Variant::DateTime(v);
    }
    case pText: {
        const uint64_t len = getVarint(p);
        k.at = p + len;
        return Variant(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(len)));
    }
    default:
        return {};
    }
}

bool RowStore::cellText(const uint8_t* data, int ncols, int col, std::string& out) const {
    if (!data || col < 0 || col >= ncols)
        return false;
    const auto c = static_cast<size_t>(col);
    if (typeOf(data, c) != pText)
        return false;
    Cursor& k = cursor_;
    const uint8_t* p = k.data == data && k.col == c ? k.at : cellAt(data, static_cast<size_t>(ncols), c);
    const uint64_t len = getVarint(p);
    k = {data, c + 1, p + len};
    out.assign(reinterpret_cast<const char*>(p), static_cast<size_t>(len));
    return true;
}

void encodeValue(const Variant& v, std::vector<uint8_t>& types, std::vector<uint64_t>& slots,
                 std::string& text) {
    uint8_t type;
    uint64_t slot;
    slotOf(v, type, slot, text);
    types.push_back(type);
    slots.push_back(slot);
}

} // namespace db
