// A mask and a value, as a form's DisplayFormat, a report's format or an EditMask gives them:
// "mask\nvalue". FormatFloat, FormatDateTime and the edit-mask functions answer or raise, never
// crash, hang or trip a sanitizer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Mask.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1024)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string mask = input.substr(0, cut);
    const std::string value = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    double number = 0;
    if (value.size() >= sizeof number)
        std::memcpy(&number, value.data(), sizeof number);
    for (double x : {1234567.891, -0.005, 0.0, number}) {
        try {
            (void)rtl::FormatFloat(mask, x);
        } catch (const rtl::Exception&) {
        }
    }
    // Dates within the platform's years 1..9999.
    const double day = std::isfinite(number) ? std::fmod(std::fabs(number), 2958465.0) - 693593.0 : 45000.25;
    for (double dt : {46006.5, -1.75, day}) {
        try {
            (void)rtl::FormatDateTime(mask, dt);
        } catch (const rtl::Exception&) {
        }
    }
    try {
        (void)vcl::ParseEditMask(mask);
        (void)vcl::FormatMaskText(mask, value);
    } catch (const rtl::Exception&) {
    }
    return 0;
}
