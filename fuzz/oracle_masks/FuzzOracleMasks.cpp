// A mask and a text, "mask\ntext": TO_CHAR of numbers and dates, TO_DATE and TO_NUMBER of the
// text, all through the driver's SQL functions with bound values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzDb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1024)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string mask = input.substr(0, cut);
    const std::string text = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    const std::map<std::string, rtl::Variant> p{{"M", mask}, {"S", text}};
    fuzzdb::Run("SELECT TO_CHAR(1234567.891, :M), TO_CHAR(-0.5, :M), TO_CHAR(0, :M) FROM DUAL", p);
    fuzzdb::Run(
        "SELECT TO_CHAR(SYSDATE, :M), TO_CHAR(TO_DATE('29/02/2024 23:59:59', 'DD/MM/YYYY HH24:MI:SS'), :M)"
        " FROM DUAL",
        p);
    fuzzdb::Run("SELECT TO_DATE(:S, :M), TO_NUMBER(:S, :M), TO_CHAR(TO_NUMBER(:S), :M) FROM DUAL", p);
    return 0;
}
