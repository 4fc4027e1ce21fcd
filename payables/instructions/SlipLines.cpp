#include "payables/instructions/SlipLines.h"

#include "platform/rtl/SysUtils.h"

std::string LinhaDigitavelParaCodBarra(const std::string& Linha) {
    const auto c = [&Linha](int de, int n) { return rtl::Copy(Linha, de, n); };
    return c(1, 3) + c(4, 1) + c(33, 1) + c(34, 14) + c(5, 5) + c(11, 10) + c(22, 10);
}
