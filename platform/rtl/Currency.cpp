#include "platform/rtl/Currency.h"

#include <cmath>

#include "platform/rtl/Math.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

Currency::Currency(double value) {
    // The largest amount the type holds is 922337203685477.5807.
    if (!std::isfinite(value) || std::fabs(value) >= 922337203685477.0)
        throw EOverflow(std::string(consts::SOverflow));
    units_ = std::llround(SimpleRoundTo(value, -4) * Scale);
}

int64_t Currency::RoundedCents() const {
    constexpr int64_t perCent = Scale / 100;
    const int64_t half = units_ < 0 ? -perCent / 2 : perCent / 2;
    return (units_ + half) / perCent;
}

} // namespace rtl
