#pragma once
// One binding per drawn control: it owns nothing of the model, builds and updates its widget from the
// control's published properties, and turns the widget's signals into vcl::Input calls.
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string_view>

#include "platform/qt/QtBackend.h"

namespace qtui {

class TBinding : public QObject {
public:
    TBinding(TQtBackend& backend, vcl::TVclComponent& c, QWidget* widget);
    ~TBinding() override;

    // False for the plain widget of a control kind that has no binding of its own.
    bool KindDrawn = true;
    // Null once the component is gone; every handler checks it.
    vcl::TVclComponent* Component = nullptr;
    QPointer<QWidget> Widget;
    // The widget that takes the keyboard (the table inside a grid's frame, …).
    QPointer<QWidget> FocusWidget;

    vcl::TControl* Control() const { return dynamic_cast<vcl::TControl*>(Component); }
    // Where the widgets of child controls go.
    virtual QWidget* ChildArea() { return Widget; }
    // Re-reads one property ("" for all of them) into the widget.
    virtual void Sync(std::string_view prop);
    // Children, items or rows changed.
    virtual void SyncStructure();
    // A component registered with RegisterAux changed.
    virtual void AuxChanged(vcl::TVclComponent& /*c*/, std::string_view /*prop*/) {}
    virtual void AuxStructure(vcl::TVclComponent& /*c*/) {}
    virtual void AuxDestroying(vcl::TVclComponent& /*c*/) {}
    // The rectangle a child's widget gets in ChildArea (its own bounds, or the automatic layout's).
    virtual QRect ChildRect(TBinding& child);
    // Places the widget in its parent's area.
    void Place();
    void PlaceChildren();
    // Builds the widgets of the children that have none yet and places them all.
    void BuildChildren();
    // The component is gone: the widget is hidden and deleted later.
    void Detach();
    // Drops what the widget reads from the component (item models), before the widget is hidden.
    virtual void Dropping() {}
    TQtBackend& Backend() { return backend_; }
    // Keys the widget handles itself once the model had them (cursor movement in an edit, …).
    virtual bool WantsNativeKey(int /*qtKey*/, Qt::KeyboardModifiers /*modifiers*/) const { return false; }
    // Runs a handler of a Qt signal: nothing once the component is gone, never an exception into Qt.
    void Act(const std::function<void()>& action);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Makes `w` deliver its keys, focus and context menu to this binding.
    void Watch(QWidget* w);

protected:
    virtual void SetCaption(const QString& /*caption*/) {}
    // Whether the control's colour differs from its kind's usual one and must be painted.
    virtual vcl::TColor DefaultColor() const { return vcl::clBtnFace; }
    void ApplyColor();
    void ApplyFont();
    TBinding* ParentBinding() const;

    TQtBackend& backend_;
    bool syncing_ = false;
    bool areaWatched_ = false;
};

// An edit or memo: typing goes into the model at the widget's cursor.
class TTextBinding : public TBinding {
public:
    using TBinding::TBinding;
    vcl::TColor DefaultColor() const override { return vcl::clWindow; }
    // The cursor after the next text update (set by the typing road).
    int PendingCursor = -1;
    virtual bool Selection(int& start, int& length, int& cursor) = 0;
    virtual bool MultiLine() const { return false; }
};

// RAII flag that marks a model-to-widget update, so that the widget's signals are not sent back.
struct TSyncGuard {
    explicit TSyncGuard(bool& f) : flag(f), old(f) { flag = true; }
    ~TSyncGuard() { flag = old; }
    bool& flag;
    bool old;
};

// The factory: the binding for the control's kind.
TBinding* CreateBinding(TQtBackend& backend, vcl::TControl& control, QWidget* parent);
// Grid bindings (GridModels.cpp).
TBinding* CreateDBGridBinding(TQtBackend& backend, vcl::TControl& control, QWidget* parent);
TBinding* CreateDBCtrlGridBinding(TQtBackend& backend, vcl::TControl& control, QWidget* parent);
TBinding* CreateCxSiteBinding(TQtBackend& backend, vcl::TControl& control, QWidget* parent);
// The report viewer (ViewerBinding.cpp).
TBinding* CreateViewerBinding(TQtBackend& backend, vcl::TControl& control, QWidget* parent);

// Keys and focus (KeyInput.cpp). Answers true when the key was taken by the model.
bool DeliverKey(TBinding& binding, QKeyEvent* event);
void DeliverFocusIn(TBinding& binding, Qt::FocusReason reason);
// Shows the control's pop-up menu (or its parents') at a screen position.
void ShowPopupMenu(TBinding& binding, const QPoint& globalPos);

} // namespace qtui
