/*
 * Gives contract records predictable test content by walking their type descriptors instead of
 * naming members. One counter runs through the whole tree of records, so that members differ from
 * each other and a swapped pair shows up in a comparison. Filled starts the counter at 0, so the
 * same class and depth give the same content each time.
 */
#pragma once
// Fills a record of the contract through its descriptor: every member set to a value of its kind,
// nested records and list elements filled the same way down to a depth (a nested record beyond it stays
// unset, so that self-referring types such as Veiculo.Reboques end).
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"
#include "platform/soap/Remotable.h"

namespace tmstest {

// `seed` is a reference so that nested calls carry the count on; `info` must describe the actual
// class of `r`, because fields are reached as untyped pointers and cast by kind.
inline void Fill(soap::TRemotable& r, const soap::TTypeInfo& info, int depth, int& seed) {
    for (const soap::TMemberInfo& m : info.Members) {
        void* f = m.Field(r);
        // Counted before the kind is known, so a member that is then skipped still uses up its
        // number.
        const int n = ++seed;
        switch (m.Type.Kind) {
        // Carries markup characters and a non-ASCII letter, so that escaping and encoding are
        // exercised: member CFOP with number 3 gets "CFOP 3 <&> á".
        case soap::TXSKind::String:
            *static_cast<std::string*>(f) = m.Name + " " + std::to_string(n) + " <&> á";
            break;
        case soap::TXSKind::Int:
            *static_cast<int32_t*>(f) = -n;
            break;
        // Above the 32-bit range, so a value cut to 32 bits would not compare equal.
        case soap::TXSKind::Long:
            *static_cast<int64_t*>(f) = 5000000000LL + n;
            break;
        case soap::TXSKind::Boolean:
            *static_cast<bool*>(f) = n % 2 == 0;
            break;
        // A quarter is exact in binary, so the value can be compared without a tolerance.
        case soap::TXSKind::Double:
            *static_cast<double*>(f) = n + 0.25;
            break;
        case soap::TXSKind::Decimal:
            *static_cast<std::unique_ptr<soap::TXSDecimal>*>(f) =
                std::make_unique<soap::TXSDecimal>(std::to_string(n) + ".125");
            break;
        // The remainder keeps the day in 1 to 9, one digit after the "0": n = 17 gives 1 + 8, the
        // 9th.
        case soap::TXSKind::DateTime:
            *static_cast<std::unique_ptr<soap::TXSDateTime>*>(f) =
                std::make_unique<soap::TXSDateTime>("2024-03-0" + std::to_string(1 + n % 9) + "T10:20:30");
            break;
        // The remainder keeps the index in range: with 5 values, n = 7 picks index 2. The
        // enumeration must have at least one value.
        case soap::TXSKind::Enum:
            m.Type.Enum().Set(f, n % static_cast<int>(m.Type.Enum().Values.size()));
            break;
        case soap::TXSKind::AnyType:
            *static_cast<rtl::Variant*>(f) = rtl::Variant(n + 0.5);
            break;
        case soap::TXSKind::Object: {
            // Continues the member loop instead of breaking out of the switch, so the specified
            // flag below is not set for a member left empty.
            if (depth <= 0)
                continue;
            std::unique_ptr<soap::TRemotable> child = m.Type.Object().Create();
            Fill(*child, m.Type.Object(), depth - 1, seed);
            m.Type.Object().Store(f, std::move(child));
            break;
        }
        case soap::TXSKind::List: {
            const soap::TListInfo& li = m.Type.List();
            switch (li.ItemKind) {
            case soap::TXSKind::String:
                *static_cast<std::vector<std::string>*>(f) = {"a" + std::to_string(n), "b"};
                break;
            case soap::TXSKind::Int:
                *static_cast<std::vector<int32_t>*>(f) = {n, -1};
                break;
            case soap::TXSKind::AnyType:
                *static_cast<std::vector<rtl::Variant>*>(f) = {rtl::Variant(12.5), rtl::Variant(n)};
                break;
            // Takes the first and the last value, the two ends of the range; an enumeration of one
            // value gets it twice.
            case soap::TXSKind::Enum:
                li.EnumAppend(f, 0);
                li.EnumAppend(f, static_cast<int>(li.ItemEnum().Values.size()) - 1);
                break;
            case soap::TXSKind::Object:
                if (depth <= 0)
                    continue;
                // Two items, filled from the same running count, so they differ and their order
                // can be checked.
                for (int i = 0; i < 2; ++i) {
                    std::unique_ptr<soap::TRemotable> item = li.ItemType().Create();
                    Fill(*item, li.ItemType(), depth - 1, seed);
                    li.Append(f, std::move(item));
                }
                break;
            default:
                break;
            }
            break;
        }
        case soap::TXSKind::Bytes:
            *static_cast<soap::TByteDynArray*>(f) = {1, 2, 3};
            break;
        default:
            break;
        }
        // Members without a specified flag have no accessor here, hence the test.
        if (m.Specified)
            *m.Specified(r) = true;
    }
}

template <class T> std::unique_ptr<T> Filled(int depth) {
    auto r = std::make_unique<T>();
    int seed = 0;
    Fill(*r, T::ClassInfo(), depth, seed);
    return r;
}

} // namespace tmstest
