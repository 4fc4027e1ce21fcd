#pragma once
// Decimal rounding cases from 0.005 to 9,999,999,999,999.99, both signs,
// at 0, 2, 4 and 7 decimals: exact halves, just below and just above, each
// with its answers worked out on the written digits.
#include <string>
#include <vector>

namespace testsupport {

struct RoundingCase {
    std::string value;    // "-1234567.125"
    int decimals;         // places kept
    std::string halfEven; // answers as decimal texts
    std::string halfAway;
    std::string truncated;
};

namespace detail {

// Adds one unit in the last place to a digit string ("199" -> "200").
inline std::string Increment(std::string digits) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
        digits[static_cast<size_t>(i--)] = '0';
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[static_cast<size_t>(i)];
    return digits;
}

// Digits with the point placed `decimals` from the right, sign in front.
inline std::string Place(const std::string& digits, int decimals, bool negative) {
    std::string d = digits;
    while (static_cast<int>(d.size()) <= decimals)
        d.insert(d.begin(), '0');
    std::string r = decimals ? d.substr(0, d.size() - static_cast<size_t>(decimals)) + "." +
                                   d.substr(d.size() - static_cast<size_t>(decimals))
                             : d;
    bool zero = r.find_first_not_of("0.") == std::string::npos;
    return (negative && !zero ? "-" : "") + r;
}

inline int Significant(const std::string& digits) {
    size_t b = digits.find_first_not_of('0');
    return b == std::string::npos ? 0 : static_cast<int>(digits.size() - b);
}

} // namespace detail

inline std::vector<RoundingCase> RoundingTable() {
    const char* wholes[] = {"0",       "7",          "42",           "123456",       "1234567",
                            "8765432", "98765432",   "999999999",    "2147483647",   "1234567890123",
                            "9999999", "9999999999", "999999999999", "9999999999999"};
    const char* fractions = "6718293";
    std::vector<RoundingCase> out;
    for (int decimals : {0, 2, 4, 7}) {
        for (const char* whole : wholes) {
            // the kept digit even, odd, and a 9 that carries (through every digit of 9…9)
            for (char last : {'4', '5', '9'}) {
                std::string w = whole;
                bool nines = w.find_first_not_of('9') == std::string::npos;
                std::string kept =
                    w + (last == '9' && nines ? std::string(static_cast<size_t>(decimals), '9')
                                              : std::string(fractions, static_cast<size_t>(decimals)));
                if (kept == "0")
                    continue;
                if (!(last == '9' && nines))
                    kept.back() = last;
                bool odd = (kept.back() - '0') % 2 == 1;
                std::string up = detail::Increment(kept);
                struct Tail {
                    const char* digits;
                    int kind; // 0 below, 1 half, 2 above
                };
                for (Tail t : {Tail{"49", 0}, Tail{"5", 1}, Tail{"51", 2}}) {
                    std::string all = kept + t.digits;
                    if (detail::Significant(all) > 15 || detail::Significant(all) == 0)
                        continue;
                    int places = decimals + static_cast<int>(std::string(t.digits).size());
                    for (bool negative : {false, true}) {
                        RoundingCase c;
                        c.value = detail::Place(all, places, negative);
                        c.decimals = decimals;
                        const std::string& even = t.kind == 2 || (t.kind == 1 && odd) ? up : kept;
                        const std::string& away = t.kind >= 1 ? up : kept;
                        c.halfEven = detail::Place(even, decimals, negative);
                        c.halfAway = detail::Place(away, decimals, negative);
                        c.truncated = detail::Place(kept, decimals, negative);
                        out.push_back(c);
                    }
                }
            }
        }
    }
    // the ends of the range
    out.push_back({"0.005", 2, "0", "0.01", "0"});
    out.push_back({"-0.005", 2, "0", "-0.01", "0"});
    out.push_back({"9999999999999.99", 2, "9999999999999.99", "9999999999999.99", "9999999999999.99"});
    out.push_back({"9999999999999.99", 0, "10000000000000", "10000000000000", "9999999999999"});
    out.push_back({"-9999999999999.99", 0, "-10000000000000", "-10000000000000", "-9999999999999"});
    return out;
}

} // namespace testsupport
