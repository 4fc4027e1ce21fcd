#pragma once
// The rules of bank 208.
#include <string>

#include "slips/gbCob237.h"

class TgbBanco208 : public TgbBanco237 {
public:
    std::string ClassName() const override { return "TgbBanco208"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
};
