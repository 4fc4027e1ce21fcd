#pragma once
// Speed buttons and bit buttons: a caption, a hint and a glyph (by name) on a button.
#include <string>

#include "platform/vcl/StdCtrls.h"

namespace vcl {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

// A tool-bar button: it takes no focus, so clicking it leaves the focused control (and its exit) alone.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    std::string ClassName() const override { return "TSpeedButton"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<std::string> Glyph; // name of the picture
    Property<int> NumGlyphs;
    Property<bool> Flat;
    Property<int> GroupIndex;
    Property<bool> Down;
    Property<bool> AllowAllUp;
    Property<TButtonLayout> Layout;
    void Click() override;

protected:
    void Changed(const char* name) override;
};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    std::string ClassName() const override { return "TBitBtn"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<std::string> Glyph;
    Property<TBitBtnKind> Kind;
    Property<TButtonLayout> Layout;

protected:
    void Changed(const char* name) override;
};

} // namespace vcl
