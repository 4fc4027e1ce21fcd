#pragma once
// What a button does, as a picture on it shows: one table of roles ("search", "print", "first", …) read from
// the button's caption, hint and name. The model says the role; the back end picks the picture for it.
#include <string>

#include "platform/vcl/Controls.h"

namespace vcl {

// A push, speed, bit or tool button (not a tool bar's separator).
bool IsButton(const TControl& c);
// Whether the button carries a picture of its own (a glyph, a stock kind, an image of its tool bar).
bool HasOwnGlyph(const TControl& button);
// The role its caption, hint or name names, in that order; empty when none does.
std::string ButtonRole(const TControl& button);
// The glyph a button draws for want of a caption and a picture of its own: its role, or "search" for the
// lookup button beside a field; empty for any other button and for one with a caption or a picture.
std::string DrawnGlyph(const TControl& button);

} // namespace vcl
