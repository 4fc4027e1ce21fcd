/*
 * Enters a lot's CT-e up front with empty data; a repeated id shares one entry.
 */
#include "edoc/tx2/U_TX2CTeLote.h"

#include <utility>

LoteTX2CTe::LoteTX2CTe(std::vector<int32_t> ctes) : ctes_(std::move(ctes)) {
    for (int32_t id : ctes_)
        dados[id];
}
