#pragma once
// A message box as a walk prints it beside the dump of its windows.
#include <string>

#include "platform/vcl/Dialogs.h"

namespace vcl {

// "[mtWarning] " and the text, each of its line breaks (CR, LF or both) a new line indented under the first,
// so that a terminal shows the whole text rather than writing its second line over the first; ends with a
// line break.
std::string DumpMessage(TMsgDlgType kind, const std::string& text);

} // namespace vcl
