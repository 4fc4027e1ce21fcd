#pragma once
// The colour the notes' grids paint their selected row in (red 10, green 36, blue 106).
#include "platform/vcl/Graphics.h"

inline constexpr vcl::TColor kCorSelecionada = static_cast<vcl::TColor>(0x6A240A);
