#pragma once
// Panels, bevels, splitters, images, radio groups and timers.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/StdCtrls.h"

namespace vcl {

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle { bsNoBorder, bsSingleBorder };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TCustomPanel : public TWinControl {
public:
    explicit TCustomPanel(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomPanel"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<TPanelBevel> BevelInner;
    Property<TPanelBevel> BevelOuter;
    Property<TAlignment> Alignment;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    std::string ClassName() const override { return "TPanel"; }
};

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);
    std::string ClassName() const override { return "TBevel"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<TBevelShape> Shape;
    Property<TBevelStyle> Style;
};

class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* AOwner);
    std::string ClassName() const override { return "TSplitter"; }
    Property<int> MinSize;
    TNotifyEvent OnMoved;
};

// An image shows a picture by name (a glyph of the image lists or a file); the back end loads it.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    std::string ClassName() const override { return "TImage"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<std::string> Picture; // name or file of the picture
    Property<bool> Stretch;
    Property<bool> Center;
    Property<bool> Proportional;
    Property<bool> Transparent;
};

class TCustomRadioGroup : public TCustomGroupBox {
public:
    explicit TCustomRadioGroup(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomRadioGroup"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    const std::unique_ptr<rtl::TStringList> Items;
    // Setting it in code runs OnClick, as the platform's buttons do when one gets checked.
    Property<int> ItemIndex;
    Property<int> Columns;
    // What the person does: check the item's button; a disabled item's button cannot be checked.
    virtual void Choose(int index);
    std::string DisplayText() const override;
    // The items' buttons are enabled one by one (Buttons[i].Enabled); new items start enabled.
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    std::vector<std::string> DumpExtra() const override;

protected:
    void Changed(const char* name) override;

private:
    std::vector<bool> itemDisabled_;
};

class TRadioGroup : public TCustomRadioGroup {
public:
    using TCustomRadioGroup::TCustomRadioGroup;
    std::string ClassName() const override { return "TRadioGroup"; }
};

// A timer ticks through the back end; a headless test fires it with Input::Timer.
class TTimer : public TVclComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    std::string ClassName() const override { return "TTimer"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<bool> Enabled;
    Property<int> Interval; // milliseconds
    TNotifyEvent OnTimer;
    // One tick: OnTimer when enabled.
    void Tick();

protected:
    void Changed(const char* name) override;
};

} // namespace vcl
