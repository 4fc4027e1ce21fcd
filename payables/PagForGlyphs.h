#pragma once
// The two 16 x 16 glyphs of the payables list's "PagFor" column: a title awaiting the bank's return of its
// electronic payment, and any other.
#include "platform/vcl/Graphics.h"

// Built once; they live as long as the module.
const vcl::TBitmap& PagForGlyph(bool awaitingReturn);
