#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

using namespace rtl;

namespace {

// One value of every kind, and texts of every length that matters: empty, beyond std::string's own
// buffer, the longest kept in the value, the shortest kept on the heap, a long one.
std::vector<Variant> Samples() {
    return {Variant(),
            Variant(42),
            Variant(-1.5),
            Variant(std::string(64, 'x')),
            Variant::DateTime(45000.25),
            Variant(true),
            Variant(""),
            Variant("texto 100001 coluna 21"),
            Variant(std::string(Variant::kShortText, 's')),
            Variant(std::string(Variant::kShortText + 1, 'l'))};
}

void ExpectSame(const Variant& a, const Variant& b) {
    ASSERT_EQ(a.Type(), b.Type());
    EXPECT_EQ(a.AsString(), b.AsString());
}

// Every pair of kinds: copy and move, construction and assignment, leave the target equal to the source
// and a moved-from value still usable.
TEST(Variant, CopiesAndMovesBetweenEveryKind) {
    for (const Variant& from : Samples()) {
        for (const Variant& to : Samples()) {
            Variant copy(from);
            ExpectSame(copy, from);
            Variant target(to);
            target = from;
            ExpectSame(target, from);
            Variant moved(to);
            Variant source(from);
            moved = std::move(source);
            ExpectSame(moved, from);
            source = to; // a moved-from value takes a new one
            ExpectSame(source, to);
            Variant built(std::move(moved));
            ExpectSame(built, from);
        }
    }
}

// A moved-from text reads as the empty text, whichever way the text is kept.
TEST(Variant, AMovedTextLeavesAnEmptyOne) {
    for (size_t n : {size_t(22), Variant::kShortText, Variant::kShortText + 1}) {
        Variant source(std::string(n, 'm'));
        Variant target(std::move(source));
        EXPECT_EQ(target.AsString(), std::string(n, 'm'));
        EXPECT_EQ(source.Type(), VarType::String);
        EXPECT_EQ(source.AsString(), "");
    }
}

// A text is its bytes, zeros among them, however it was given and however long it is.
TEST(Variant, TextsKeepTheirBytes) {
    const std::string zeros("a\0b\0", 4);
    EXPECT_EQ(Variant(zeros).AsString(), zeros);
    EXPECT_EQ(Variant(std::string_view(zeros)).AsString(), zeros);
    const std::string blob = zeros + std::string(40, '\0');
    EXPECT_EQ(Variant(blob).AsString(), blob);
    for (size_t n : {size_t(0), size_t(15), size_t(16), Variant::kShortText, Variant::kShortText + 1}) {
        const std::string text(n, 'q');
        EXPECT_EQ(Variant(text), Variant(std::string_view(text))) << n;
        EXPECT_EQ(Variant(text).AsString(), text) << n;
    }
    EXPECT_NE(Variant(std::string(Variant::kShortText, 'q')),
              Variant(std::string(Variant::kShortText + 1, 'q')));
    EXPECT_NE(Variant("abc"), Variant(std::string("abc\0", 4)));
    // an empty view may carry no address at all (the driver gives one for an empty cell)
    const Variant vazio{std::string_view()};
    EXPECT_FALSE(vazio.IsNull());
    EXPECT_EQ(vazio.AsString(), "");
    // its bytes read in place, and no text at all for another kind
    EXPECT_EQ(Variant(blob).TextView(), blob);
    EXPECT_EQ(Variant(zeros).TextView(), zeros);
    EXPECT_TRUE(Variant(int64_t{7}).TextView().empty());
}

TEST(Variant, SelfAssignmentKeepsTheValue) {
    for (Variant v : Samples()) {
        const Variant before = v;
        Variant& same = v;
        v = same;
        ExpectSame(v, before);
        v = std::move(same);
        EXPECT_EQ(v.Type(), before.Type());
    }
}

TEST(Variant, ConversionsFollowTheKind) {
    EXPECT_EQ(Variant(7).AsInteger(), 7);
    EXPECT_DOUBLE_EQ(Variant(7).AsFloat(), 7.0);
    EXPECT_EQ(Variant(2.5).AsInteger(), 2); // to the even neighbour, as the platform rounds
    EXPECT_DOUBLE_EQ(Variant::DateTime(45000.5).AsDateTime(), 45000.5);
    EXPECT_DOUBLE_EQ(Variant(45000.5).AsDateTime(), 45000.5);
    EXPECT_EQ(Variant::DateTime(45000.5).Type(), VarType::DateTime);
    EXPECT_EQ(Variant(true).AsInteger(), -1);
    EXPECT_TRUE(Variant("True").AsBoolean());
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    EXPECT_THROW(Variant().AsInteger(), EVariantError);
    EXPECT_THROW(Variant("abc").AsFloat(), EVariantError);
    EXPECT_EQ(Variant("abc").AsFloat(3.0), 3.0);
    EXPECT_TRUE(Null.IsNull());
    EXPECT_EQ(Variant(1), Variant(1.0));
    EXPECT_EQ(Variant("1,5"), Variant(1.5));
    EXPECT_EQ(Variant("   0000000000000000000000000000012").AsInteger(), 12); // a text longer than kShortText
    EXPECT_TRUE(Variant(std::string(Variant::kShortText - 1, '0') + "1").AsBoolean());
    EXPECT_NE(Variant(), Variant(0));
}

} // namespace
