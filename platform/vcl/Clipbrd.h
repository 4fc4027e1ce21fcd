#pragma once
// The clipboard, kept by the back end.
#include <string>

namespace vcl {

class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
    void Clear() { SetAsText(""); }
};

// The platform's Clipboard(): `Clipboard()->SetAsText(…)`.
TClipboard* Clipboard();

} // namespace vcl
