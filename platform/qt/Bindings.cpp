/*
 * Shows the controls of the vcl model as Qt widgets and turns what the person does to those
 * widgets into calls on the model. CreateBinding picks a binding class by the control's dynamic
 * type. From then on Sync carries a named property, or everything when the name is empty, from
 * model to widget, while widget signals go through Act to the model and are usually followed by a
 * Sync that shows what the model kept. The shared syncing_ flag keeps changes made by Sync from
 * being taken for input. Positions come from above: Place asks the parent binding's ChildRect, so
 * parents are bound before their children are placed.
 */
#include "platform/qt/Bindings.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/qt/Convert.h"
#include "platform/report/Viewer.h"
#include "platform/vcl/ButtonRoles.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CPortCtl.h"
#include "platform/vcl/DBCGrids.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/cxGrid.h"

namespace qtui {

using namespace vcl;

// ---- the base binding

TBinding::TBinding(TQtBackend& backend, TVclComponent& c, QWidget* widget)
    : QObject(widget), Component(&c), Widget(widget), FocusWidget(widget), backend_(backend) {
    // The base constructor passes the widget to QObject as parent, so the binding is deleted
    // together with its widget. Registering happens before the derived constructor has run, so at
    // this moment virtual calls reach only this base class.
    backend_.Register(this);
}

// A Component that is still set means Detach never ran and the widget died first, taking this
// child object with it. After Detach the entry has already been removed, so nothing is left to do
// here.
TBinding::~TBinding() {
    if (Component)
        backend_.Unregister(this);
}

// Cuts the binding off from its control while the widget may still be in use further up the call
// stack. The widget is hidden at once but handed to Doom rather than deleted here. A second call
// finds Component null and does nothing.
void TBinding::Detach() {
    if (!Component)
        return;
    // Unregister and Dropping run while Component is still set, so both can still reach the
    // control. Only then is it cleared, which makes Act, Sync and the event filter ignore whatever
    // still arrives.
    backend_.Unregister(this);
    Dropping();
    Component = nullptr;
    if (Widget) {
        Widget->hide();
        backend_.Doom(Widget);
    }
}

// Null for a control without a parent and for one whose parent has no binding. Place then leaves
// the widget's geometry alone.
TBinding* TBinding::ParentBinding() const {
    TControl* c = Control();
    return c && c->Parent() ? backend_.BindingOf(c->Parent()) : nullptr;
}

// The road for changes the person causes. The action runs at once, so lambdas may capture locals
// by reference, and it is skipped without a Component, so an action may dereference Component
// without its own test. Code after Act has to test again, since the action itself may have
// detached the binding.
void TBinding::Act(const std::function<void()>& action) {
    if (!Component)
        return;
    // Exceptions end here because Qt's event dispatch does not support them passing through its
    // signal and event handlers.
    try {
        action();
    } catch (const std::exception& e) {
        // What the model refuses (a hidden or disabled control) is not an error of the person's.
        std::cerr << "notas: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "notas: unexpected error in an input handler\n";
    }
    // Runs after a failed action as well, since the action may have changed part of the model
    // before it raised.
    backend_.AfterInput();
}

// Makes this binding the event filter of a widget and has right clicks delivered as ContextMenu
// events, which eventFilter answers. A second call for the same widget does not double the events:
// Qt keeps a filter object once per watched object. That matters because several constructors call
// this and CreateBinding calls it again.
void TBinding::Watch(QWidget* w) {
    if (!w)
        return;
    w->installEventFilter(this);
    w->setContextMenuPolicy(Qt::DefaultContextMenu);
}

// Sees the events of the watched widgets before they do. Returning true swallows the event, false
// lets the widget handle it as usual. Once detached, nothing is intercepted.
bool TBinding::eventFilter(QObject* watched, QEvent* event) {
    if (!Component)
        return QObject::eventFilter(watched, event);
    // The area's real size is known only from these events, so the children are placed again on
    // each of them. The event is not consumed, and the area still does its own resizing.
    if (watched == ChildArea() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        PlaceChildren();
        if (watched != FocusWidget.data() && watched != Widget.data())
            return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // The result of DeliverKey decides whether the widget sees the key at all.
        return DeliverKey(*this, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // Focus is only reported to the model. The event goes on to the widget, which needs it to
        // show its caret or focus frame.
        DeliverFocusIn(*this, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::ContextMenu: {
        auto* ce = static_cast<QContextMenuEvent*>(event);
        ShowPopupMenu(*this, ce->globalPos());
        // Swallowed so that the widget's built-in menu, such as the one of a line edit, does not
        // open as well.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Translates the model's colours to a palette. Controls whose default is clWindow count as inputs:
// their colour goes to the Base role, which they paint themselves. Others get it as Window and
// Button and need autoFillBackground, because a plain child widget does not paint its background.
void TBinding::ApplyColor() {
    TControl* c = Control();
    if (!c || !Widget)
        return;
    const TColor color = c->Color();
    QPalette pal = Widget->palette();
    const bool input = DefaultColor() == clWindow;
    // A default or inherited colour clears the palette instead of setting one, so the widget takes
    // its colours from its parent widget and the desktop style again.
    if (color == DefaultColor() || c->ParentColor() || color == clNone || color == clDefault) {
        Widget->setPalette(QPalette());
        Widget->setAutoFillBackground(false);
    } else {
        pal.setColor(input ? QPalette::Base : QPalette::Window, ToQColor(color));
        if (!input)
            pal.setColor(QPalette::Button, ToQColor(color));
        Widget->setPalette(pal);
        Widget->setAutoFillBackground(!input);
    }
    // Comes after the background because the reset above would wipe it. It reads the palette back
    // and adds the three text roles, keeping the background chosen before. The two standard text
    // colours are left to the desktop's palette.
    if (c->Font->Color() != clWindowText && c->Font->Color() != clBtnText) {
        QPalette p = Widget->palette();
        const QColor fc = ToQColor(c->Font->Color());
        p.setColor(QPalette::WindowText, fc);
        p.setColor(QPalette::Text, fc);
        p.setColor(QPalette::ButtonText, fc);
        Widget->setPalette(p);
    }
}

void TBinding::ApplyFont() {
    TControl* c = Control();
    if (!c || !Widget)
        return;
    // Climbs while the control takes its parent's font. For a label on a panel on a form, both
    // with ParentFont set, the form's font is used; the climb stops at the first control with a
    // font of its own, or at the top.
    const TControl* src = c;
    while (src->ParentFont() && src->Parent())
        src = src->Parent();
    Widget->setFont(ToQFont(src->Font->Name(), src->Font->Size(), src->Font->Style()));
}

// Copies one property, or all of them for an empty name, from the control to the widget. Derived
// classes mostly call this first and then add their own properties. They have to test Component
// again afterwards, because the early return here does not stop them.
void TBinding::Sync(std::string_view prop) {
    TControl* c = Control();
    if (!c || !Widget)
        return;
    // While the guard lives, signals raised by the changes below find syncing_ set, and handlers
    // that test it do not send the values back to the model.
    TSyncGuard guard(syncing_);
    const bool all = prop.empty();
    if (all || prop == "Caption")
        SetCaption(Q(c->Caption()));
    if (all || prop == "Enabled")
        Widget->setEnabled(c->Enabled());
    if (all || prop == "Hint" || prop == "ShowHint")
        Widget->setToolTip(c->Hint().empty() ? QString() : Q(c->Hint()));
    if (all || prop == "Color" || prop == "ParentColor" || prop == "Font.Color")
        ApplyColor();
    if (all || prop.starts_with("Font.") || prop == "ParentFont")
        ApplyFont();
    if (all || prop == "Cursor")
        Widget->setCursor(c->Cursor() == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Done only for a named change, as a full sync finds the widget already under its parent.
    // Without a parent binding the widget is hidden and unparented, and the steps below are
    // skipped since nothing could place it.
    if (prop == "Parent") {
        TBinding* pb = ParentBinding();
        if (!pb) {
            Widget->hide();
            Widget->setParent(nullptr);
            return;
        }
        // Qt hides a widget when its parent changes, which is why "Parent" also appears in the
        // visibility step at the end.
        Widget->setParent(pb->ChildArea());
    }
    // Caption and AutoSize count as geometry because ChildRect widens a label that sizes itself to
    // the widget's size hint. For the same reason this step comes after the caption and font have
    // been set.
    if (all || prop == "Left" || prop == "Top" || prop == "Width" || prop == "Height" || prop == "Align" ||
        prop == "Visible" || prop == "Parent" || prop == "AutoSize" || prop == "Caption") {
        Place();
        if (!all && (prop == "Width" || prop == "Height"))
            PlaceChildren();
    }
    // A widget without a parent widget would open as a window of its own.
    if ((all || prop == "Visible" || prop == "Parent") && Widget->parentWidget())
        Widget->setVisible(c->Visible());
}

// A picture by file, or a glyph of the usual message kinds by name ("erro", "aviso", …); null otherwise.
static QPixmap PictureFor(const TImage& img, QSize size) {
    const QString name = Q(img.Picture());
    if (name.isEmpty())
        return {};
    if (QFile::exists(name))
        return QPixmap(name);
    // Matching is on upper-case fragments, tried in order: "erro" becomes "ERRO", contains "ERR"
    // and gives the critical sign. SP_CustomBase stands for no match and leads to a null pixmap.
    const std::string n = rtl::AnsiUpperCase(img.Picture());
    QStyle::StandardPixmap sp = QStyle::SP_CustomBase;
    if (n.find("ERR") != std::string::npos)
        sp = QStyle::SP_MessageBoxCritical;
    else if (n.find("AVISO") != std::string::npos || n.find("WARN") != std::string::npos)
        sp = QStyle::SP_MessageBoxWarning;
    else if (n.find("INFO") != std::string::npos)
        sp = QStyle::SP_MessageBoxInformation;
    else if (n.find("PERGUNTA") != std::string::npos || n.find("QUEST") != std::string::npos)
        sp = QStyle::SP_MessageBoxQuestion;
    if (sp == QStyle::SP_CustomBase)
        return {};
    // The glyph's side is the smallest of width, height and 48, but at least 16: a 100 by 60 image
    // gets 48, a 32 by 20 one gets 20, and a 10 by 10 one gets 16.
    const int side = std::max(16, std::min({size.width(), size.height(), 48}));
    return QApplication::style()->standardIcon(sp).pixmap(side, side);
}

// The area the children are laid out in: the widget's real size once it shows, the model's until then.
static QSize AreaSize(QWidget* area, const TControl& parent) {
    if (area && area->isVisible() && area->width() > 0 && area->height() > 0)
        return area->size();
    return QSize(parent.Width(), parent.Height());
}

// Gives the rectangle of a child in the coordinates of the child area. Aligned children are found
// by replaying the whole alignment until the child's turn comes, the others by the model's bounds
// corrected for anchors and missing sizes. Nothing is stored, so the result follows the area's
// current size and the current siblings.
QRect TBinding::ChildRect(TBinding& child) {
    TControl* c = child.Control();
    auto* parent = dynamic_cast<TWinControl*>(Control());
    if (!c || !parent)
        return {};
    const QSize area = AreaSize(ChildArea(), *parent);
    QRect r(c->Left(), c->Top(), c->Width(), c->Height());
    if (c->Align() != alNone) {
        // Aligned children fill the area the widget really has (a page control's pages are smaller than
        // the control by its tabs), in the model's order.
        int left = 0, top = 0, right = area.width(), bottom = area.height();
        // The order of kinds decides who gets the corners: tops and bottoms take the full width,
        // then left and right share the height between them, and client takes the rest. In a 400
        // by 300 area with a top bar 30 high and a left panel 100 wide, the panel gets (0, 30,
        // 100, 270) and the client (100, 30, 300, 270).
        for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
            std::vector<TControl*> group;
            // Hidden controls take no room.
            for (int i = 0; i < parent->ControlCount(); ++i)
                if (parent->Controls(i)->Visible() && parent->Controls(i)->Align() == kind)
                    group.push_back(parent->Controls(i));
            // The stable sort keeps controls that AlignPrecedes ranks equal in the order of the
            // parent's list, so their places do not swap between two calls.
            std::stable_sort(group.begin(), group.end(),
                             [kind](TControl* a, TControl* b) { return vcl::AlignPrecedes(kind, a, b); });
            for (TControl* g : group) {
                // Controls that together exceed the area leave a negative rest, which is held at
                // zero.
                const int w = std::max(0, right - left), h = std::max(0, bottom - top);
                QRect gr;
                switch (kind) {
                case alTop:
                    gr = QRect(left, top, w, g->Height());
                    top += g->Height();
                    break;
                case alBottom:
                    gr = QRect(left, bottom - g->Height(), w, g->Height());
                    bottom -= g->Height();
                    break;
                case alLeft:
                    gr = QRect(left, top, g->Width(), h);
                    left += g->Width();
                    break;
                case alRight:
                    gr = QRect(right - g->Width(), top, g->Width(), h);
                    right -= g->Width();
                    break;
                default:
                    // Client alignment does not shrink the rest, so several client controls get
                    // the same rectangle and lie over each other.
                    gr = QRect(left, top, w, h);
                    break;
                }
                // The edges have been moved past the earlier siblings by now, so the answer is
                // complete and later siblings need not be looked at.
                if (g == c)
                    return gr;
            }
        }
        // Reached when the child was not in a group, for instance because it is hidden. It keeps
        // the model's bounds until it shows and is placed again.
        return r;
    }
    // Anchored children follow the difference between the real area and the model's.
    const int dw = area.width() - parent->Width(), dh = area.height() - parent->Height();
    // With a model width of 400 and a real area of 450, dw is 50: a control anchored right only
    // moves 50 to the right, one anchored left and right grows by 50, and one anchored left only
    // stays as it is. Height works the same way with top and bottom.
    const TAnchors a = c->Anchors();
    if (dw != 0 && a.Contains(akRight)) {
        if (a.Contains(akLeft))
            r.setWidth(std::max(0, r.width() + dw));
        else
            r.moveLeft(r.left() + dw);
    }
    if (dh != 0 && a.Contains(akBottom)) {
        if (a.Contains(akTop))
            r.setHeight(std::max(0, r.height() + dh));
        else
            r.moveTop(r.top() + dh);
    }
    // A size of zero or less in the model falls back to what the widget asks for, and to 16 when
    // it asks for less.
    const QSize hint = child.Widget ? child.Widget->sizeHint() : QSize();
    if (r.width() <= 0)
        r.setWidth(std::max(hint.width(), 16));
    if (r.height() <= 0)
        r.setHeight(std::max(hint.height(), 16));
    // A label that sizes itself keeps its whole caption in the wider font of this desktop.
    if (auto* label = dynamic_cast<TLabel*>(c);
        label && label->AutoSize() && !label->WordWrap() && hint.width() > r.width()) {
        // A right-justified label grows to the left so that its right edge stays in line. QRect's
        // right() is left + width - 1, hence the + 1: left 100 and width 50 give right 149, and a
        // hint of 80 moves left to 70, which is again 80 wide.
        if (label->Alignment() == taRightJustify)
            r.setLeft(r.right() - hint.width() + 1);
        else
            r.setWidth(hint.width());
    }
    return r;
}

// Places the direct children only. Deeper ones follow when a child's own area is resized and its
// event filter calls this in turn. Children without a binding are skipped.
void TBinding::PlaceChildren() {
    auto* w = dynamic_cast<TWinControl*>(Control());
    if (!w)
        return;
    for (int i = 0; i < w->ControlCount(); ++i)
        if (TBinding* cb = backend_.BindingOf(w->Controls(i)))
            cb->Place();
}

// Setting the geometry can resize this widget's own child area and so set off the placing of its
// children. Without a parent binding, as for a form, the geometry is left untouched.
void TBinding::Place() {
    TControl* c = Control();
    if (!c || !Widget)
        return;
    if (TBinding* pb = ParentBinding())
        Widget->setGeometry(pb->ChildRect(*this));
}

// Brings the widgets under this control in line with the model's list: missing bindings are built,
// and widgets that sit elsewhere are moved here. It can be called again after each change of
// structure, since existing bindings are kept.
void TBinding::BuildChildren() {
    auto* w = dynamic_cast<TWinControl*>(Control());
    if (!w)
        return;
    // The flag keeps repeated calls from installing the filter again. The child area can be a
    // different widget from the one Watch was given, as it is for a form.
    if (!areaWatched_ && ChildArea()) {
        // The real size of the area arrives with its first show and every resize.
        areaWatched_ = true;
        ChildArea()->installEventFilter(this);
    }
    // Two passes are needed: every child is built before the first is placed, because placing one
    // child may look at its siblings. A tool bar, for example, reads their bindings and size
    // hints.
    std::vector<TBinding*> kids;
    for (int i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        TBinding* b = backend_.BindingOf(c);
        if (!b)
            b = backend_.Build(*c, ChildArea());
        else if (b->Widget && b->Widget->parentWidget() != ChildArea())
            b->Widget->setParent(ChildArea());
        if (b)
            kids.push_back(b);
    }
    for (TBinding* b : kids) {
        b->Place();
        if (b->Widget) {
            // Raising in list order puts later controls above earlier ones where they overlap.
            b->Widget->raise();
            TControl* c = b->Control();
            // A widget added to a parent that is already showing stays hidden until it is shown
            // explicitly.
            b->Widget->setVisible(c && c->Visible());
        }
    }
}

void TBinding::SyncStructure() {
    BuildChildren();
}

namespace {

// ---- glyphs

// The picture of a button's role: the desktop icon theme's (Adwaita where the desktop names none), else the
// style's own.
QIcon RoleIcon(const std::string& role) {
    // Ties a role name to a name in the icon theme and to the style's picture used when the theme
    // lacks it.
    struct Picture {
        const char* role;
        const char* themeName;
        QStyle::StandardPixmap fallback;
    };
    static const Picture pictures[] = {
        {"first", "go-first", QStyle::SP_MediaSkipBackward},
        {"previous", "go-previous", QStyle::SP_ArrowLeft},
        {"next", "go-next", QStyle::SP_ArrowRight},
        {"last", "go-last", QStyle::SP_MediaSkipForward},
        {"preview", "document-print-preview", QStyle::SP_FileDialogContentsView},
        {"print", "document-print", QStyle::SP_FileDialogListView},
        {"email", "mail-send", QStyle::SP_ArrowUp},
        {"export", "document-save-as", QStyle::SP_DialogSaveButton},
        {"attach", "mail-attachment", QStyle::SP_FileLinkIcon},
        {"clear", "edit-clear", QStyle::SP_LineEditClearButton},
        {"add", "list-add", QStyle::SP_FileIcon},
        {"save", "document-save", QStyle::SP_DialogSaveButton},
        {"delete", "edit-delete", QStyle::SP_TrashIcon},
        {"edit", "document-properties", QStyle::SP_FileDialogDetailedView},
        {"refresh", "view-refresh", QStyle::SP_BrowserReload},
        {"search", "edit-find", QStyle::SP_FileDialogContentsView},
        {"cancel", "process-stop", QStyle::SP_DialogCancelButton},
        {"confirm", "emblem-default", QStyle::SP_DialogApplyButton},
        {"help", "help-browser", QStyle::SP_DialogHelpButton},
        {"exit", "application-exit", QStyle::SP_DialogCloseButton},
        {"open", "document-open", QStyle::SP_DirOpenIcon},
    };
    // Runs once, on the first call, and must come before the first fromTheme lookup below. It
    // changes the icon theme of the whole application, but only where none is set or just the bare
    // "hicolor" fallback is.
    static const bool themed = [] {
        const QString desktop = QIcon::themeName();
        if (desktop.isEmpty() || desktop == QLatin1String("hicolor")) {
            // Without a desktop (off screen) Qt looks in no system folder: the shared data folders' icons.
            QStringList paths = QIcon::themeSearchPaths();
            const QString dirs =
                qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
            for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts))
                if (const QString icons = dir + QStringLiteral("/icons"); !paths.contains(icons))
                    paths << icons;
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        }
        return true;
    }();
    (void)themed;
    // An unknown or empty role gives a null icon. The button bindings test for that to try another
    // source or to show the caption alone.
    for (const Picture& p : pictures)
        if (role == p.role) {
            const QIcon icon = QIcon::fromTheme(QLatin1String(p.themeName));
            return icon.isNull() ? QApplication::style()->standardIcon(p.fallback) : icon;
        }
    return {};
}

// A button's picture: the glyph it draws for want of a caption, else its role's beside the caption.
QIcon ButtonIcon(const TControl& button) {
    const std::string glyph = DrawnGlyph(button);
    return RoleIcon(glyph.empty() ? ButtonRole(button) : glyph);
}

// ---- forms

class TFormBinding;

// The top-level window of a form. It only hands the close request over. The binding is a child
// object of this window, so the pointer holds for as long as the window lives.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TFormBinding* b) : binding_(b) {}
    TFormBinding* binding_;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The part of a form's window below the menu bar, which reports its real size through a callback.
class TClientArea : public QWidget {
public:
    std::function<void(QSize)> OnResized;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (OnResized)
            OnResized(size());
    }
};

// A form is a window holding a layout with an optional menu bar and the client area. The model's
// Width and Height mean the client area, not the window, so sizes are converted in both
// directions: Resize adds the menu's height, and the client area's callback reports the client
// size only.
class TFormBinding : public TBinding {
public:
    // The window is created before this object is fully constructed, so its constructor may only
    // store the pointer.
    TFormBinding(TQtBackend& backend, TCustomForm& form) : TBinding(backend, form, new TFormWindow(this)) {
        auto* layout = new QVBoxLayout(Widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        client_ = new TClientArea;
        client_->setAutoFillBackground(true);
        layout->addWidget(client_, 1);
        // Takes a resize by the person to the model. A resize made during a Sync is ignored
        // because of syncing_, and equal sizes are dropped, which keeps model and window from
        // answering each other endlessly.
        client_->OnResized = [this](QSize s) {
            if (syncing_ || !Component)
                return;
            auto* f = static_cast<TCustomForm*>(Component);
            if (f->Width() == s.width() && f->Height() == s.height())
                return;
            Act([&] {
                f->Width = s.width();
                f->Height = s.height();
            });
        };
        if (form.BorderStyle() == bsDialog || form.BorderStyle() == bsToolWindow)
            Widget->setWindowFlag(Qt::Dialog);
        Watch(Widget);
    }
    // Children live in the client area, so their coordinates start below the menu bar.
    QWidget* ChildArea() override { return client_; }
    TCustomForm& Form() { return *static_cast<TCustomForm*>(Component); }

    // Does not call the base Sync: a form has no parent to be placed in, and its showing is not
    // decided here.
    void Sync(std::string_view prop) override {
        if (!Component)
            return;
        TSyncGuard guard(syncing_);
        TCustomForm& f = Form();
        const bool all = prop.empty();
        if (all || prop == "Caption")
            Widget->setWindowTitle(StripAccelerator(f.Caption()));
        if (all || prop == "Width" || prop == "Height" || prop == "BorderStyle" || prop == "Menu")
            Resize();
        if (all || prop == "Enabled")
            Widget->setEnabled(f.Enabled());
        if (all || prop == "Color") {
            // Starts from an empty palette, so going back to clBtnFace removes an earlier colour
            // instead of leaving it.
            QPalette pal;
            if (f.Color() != clBtnFace)
                pal.setColor(QPalette::Window, ToQColor(f.Color()));
            client_->setPalette(pal);
        }
        if (all || prop.starts_with("Font."))
            Widget->setFont(ToQFont(f.Font->Name(), f.Font->Size(), f.Font->Style()));
        if (all || prop == "Menu")
            RebuildMenu();
        // Acts only on a named change; a full sync leaves the focus where it is.
        if (prop == "ActiveControl")
            backend_.SyncFocus(f);
        // Aligned and anchored children depend on the new client size, so they are placed after
        // Resize has run.
        if (prop == "Width" || prop == "Height")
            for (int i = 0; i < f.ControlCount(); ++i)
                if (TBinding* b = backend_.BindingOf(f.Controls(i)))
                    b->Place();
    }
    void Resize() {
        TCustomForm& f = Form();
        const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
        // The menu bar's height is added so that the client area keeps the model's size: a form of
        // 400 by 300 with a menu bar 24 high needs a window of 400 by 324. The model's sizes are
        // raised to at least 120 by 60 first.
        const QSize s(std::max(f.Width(), 120), std::max(f.Height(), 60) + menu);
        // The limits are opened again for sizeable borders because an earlier border style may
        // have left the window with a fixed size.
        if (f.BorderStyle() == bsSizeable || f.BorderStyle() == bsSizeToolWin) {
            Widget->setMinimumSize(120, 60);
            Widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            Widget->resize(s);
        } else {
            Widget->setFixedSize(s);
        }
        // Sets the client area's size directly, as the layout would size it only when it is next
        // activated.
        client_->resize(f.Width(), f.Height());
    }
    void AuxChanged(TVclComponent&, std::string_view) override { QueueMenu(); }
    void AuxStructure(TVclComponent&) override { QueueMenu(); }
    // Gathers a burst of menu changes into one rebuild. The flag is cleared before RebuildMenu
    // runs, so a change made during the rebuild queues another one instead of being lost.
    void QueueMenu() {
        if (menuQueued_)
            return;
        menuQueued_ = true;
        Later(this, [this] {
            menuQueued_ = false;
            RebuildMenu();
        });
    }
    // Throws the bar's contents away and builds them anew from the model, which spares tracking
    // single items. Menu and items are registered with this binding on the way, so that their
    // later changes come back through AuxChanged and AuxStructure.
    void RebuildMenu() {
        if (!Component)
            return;
        TMainMenu* menu = Form().Menu();
        auto* layout = static_cast<QVBoxLayout*>(Widget->layout());
        if (!menu) {
            // The bar is taken out of the layout before it is given up, so the layout no longer
            // reserves room for it.
            if (menuBar_) {
                layout->setMenuBar(nullptr);
                backend_.Doom(menuBar_);
                menuBar_ = nullptr;
            }
            return;
        }
        if (!menuBar_) {
            menuBar_ = new QMenuBar(Widget);
            layout->setMenuBar(menuBar_);
        }
        menuBar_->clear();
        backend_.RegisterAux(menu, this);
        AddItems(menuBar_, menu->Items);
    }
    // The target is the menu bar at the top level and a QMenu below it. Both offer addMenu,
    // addAction and addSeparator, which lets one template descend through all levels.
    template <class Target> void AddItems(Target* target, TMenuItem* parent) {
        backend_.RegisterAux(parent, this);
        for (int i = 0; i < parent->Count(); ++i) {
            TMenuItem* item = parent->Items(i);
            // Registered before the visibility test, so that a hidden item can still report that
            // it has become visible and bring about the rebuild that adds it.
            backend_.RegisterAux(item, this);
            if (!item->Visible())
                continue;
            if (item->IsLine()) {
                target->addSeparator();
                continue;
            }
            QString text = Q(item->Caption());
            // Qt shows what follows the tab as the shortcut column. This is text only: no shortcut
            // is set on the action, so the key press itself is not handled by it.
            if (item->ShortCut() != scNone)
                text += u'\t' + Q(ShortCutToText(item->ShortCut()));
            if (item->Count() > 0) {
                QMenu* sub = target->addMenu(text);
                sub->setEnabled(item->Enabled());
                AddItems(sub, item);
                continue;
            }
            QAction* a = target->addAction(text);
            a->setEnabled(item->Enabled());
            a->setCheckable(item->Checked() || item->AutoCheck());
            a->setChecked(item->Checked());
            // The lambda holds a bare pointer to the item, and the action can outlive that item
            // until the queued rebuild. The pointer is therefore looked up in the backend before
            // it is used.
            QObject::connect(a, &QAction::triggered, this, [this, item] {
                if (backend_.BindingOf(item) == nullptr && !aliveItem(item))
                    return;
                Act([&] { Input::MenuClick(*item); });
            });
        }
    }
    bool aliveItem(TMenuItem* item) {
        // Items are registered as aux components; a destroyed one is dropped from the list.
        return backend_.IsAux(item, this);
    }

private:
    TClientArea* client_;
    QMenuBar* menuBar_ = nullptr;
    bool menuQueued_ = false;
};

// The event is refused whatever happens next, so Qt never closes the window by itself. The form's
// own Close is put off with Later and runs outside this event handler, where it can open dialogs
// or destroy the form.
void TFormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    // The window's close box asks the form, which may refuse (OnCloseQuery) or end a modal session.
    if (binding_->Component) {
        auto* f = static_cast<TCustomForm*>(binding_->Component);
        Later(binding_, [b = binding_, f] {
            // The form may have gone between the event and this deferred call. The test of
            // Component comes first because f would then no longer point to a form.
            if (!b->Component)
                return;
            Input::Run(f, [f] { f->Close(); });
            b->Backend().AfterInput();
        });
    }
}

// ---- containers

class TPanelWidget : public QFrame {
public:
    QString Caption;
    Qt::Alignment Align = Qt::AlignCenter;

protected:
    // QFrame draws no text, so the caption is painted here over the frame, kept 4 pixels from
    // either side and centred vertically whatever its horizontal alignment. The pen comes from the
    // disabled colours when the panel is disabled.
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (Caption.isEmpty())
            return;
        QPainter p(this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(contentsRect().adjusted(4, 0, -4, 0), static_cast<int>(Align | Qt::AlignVCenter), Caption);
    }
};

class TContainerBinding : public TBinding {
public:
    TContainerBinding(TQtBackend& backend, TControl& c, QWidget* w) : TBinding(backend, c, w) {}
    void SyncStructure() override {
        BuildChildren();
        // A grid's view may have changed: its site reads it again.
        if (auto* g = dynamic_cast<TcxGrid*>(Control()))
            if (TBinding* site = backend_.BindingOf(g->Site()))
                site->SyncStructure();
    }
};

class TPanelBinding : public TContainerBinding {
public:
    TPanelBinding(TQtBackend& backend, TCustomPanel& p) : TContainerBinding(backend, p, new TPanelWidget) {}
    TPanelWidget* W() { return static_cast<TPanelWidget*>(Widget.data()); }
    // Stores the text in the widget and asks for a repaint. The accelerator mark is removed
    // because drawText gets plain text and the panel has no key to underline.
    void SetCaption(const QString& caption) override {
        W()->Caption = StripAccelerator(S(caption));
        W()->update();
    }
    void Sync(std::string_view prop) override {
        TContainerBinding::Sync(prop);
        auto* p = static_cast<TCustomPanel*>(Component);
        if (!p)
            return;
        if (prop.empty() || prop == "BevelOuter" || prop == "BevelInner") {
            // The outer bevel decides when there is one; the inner counts only when the outer is
            // bvNone. A flat or spacing bevel draws no frame.
            const TPanelBevel b = p->BevelOuter() != bvNone ? p->BevelOuter() : p->BevelInner();
            W()->setFrameShape(b == bvNone || b == bvSpace ? QFrame::NoFrame : QFrame::StyledPanel);
            W()->setFrameShadow(b == bvLowered ? QFrame::Sunken : QFrame::Raised);
        }
        if (prop.empty() || prop == "Alignment")
            W()->Align = p->Alignment() == taLeftJustify    ? Qt::AlignLeft
                         : p->Alignment() == taRightJustify ? Qt::AlignRight
                                                            : Qt::AlignHCenter;
    }
};

class TGroupBoxBinding : public TContainerBinding {
public:
    TGroupBoxBinding(TQtBackend& backend, TControl& c) : TContainerBinding(backend, c, new QGroupBox) {}
    void SetCaption(const QString& caption) override {
        static_cast<QGroupBox*>(Widget.data())->setTitle(StripAccelerator(S(caption)));
    }
};

// One model control drawn as a group box with a radio button for each item. The buttons are not
// controls of the model and have no bindings, so this class creates them, keeps them in item order
// and reads their state from the group.
class TRadioGroupBinding : public TBinding {
public:
    TRadioGroupBinding(TQtBackend& backend, TCustomRadioGroup& g) : TBinding(backend, g, new QGroupBox) {
        grid_ = new QGridLayout(Widget);
        grid_->setContentsMargins(8, 4, 8, 4);
        grid_->setVerticalSpacing(2);
    }
    TCustomRadioGroup& Group() { return *static_cast<TCustomRadioGroup*>(Component); }
    void SetCaption(const QString& caption) override {
        static_cast<QGroupBox*>(Widget.data())->setTitle(StripAccelerator(S(caption)));
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        if (!Component)
            return;
        TSyncGuard guard(syncing_);
        // The order matters: the rebuild creates the buttons, and the two steps after it set their
        // checks and enabled states. "Items" therefore appears in all three conditions.
        if (prop.empty() || prop == "Items" || prop == "Columns")
            Rebuild();
        if (prop.empty() || prop == "Items" || prop == "ItemIndex")
            for (size_t i = 0; i < buttons_.size(); ++i)
                buttons_[i]->setChecked(static_cast<int>(i) == Group().ItemIndex());
        if (prop.empty() || prop == "Items" || prop == "ItemEnabled")
            for (size_t i = 0; i < buttons_.size(); ++i)
                buttons_[i]->setEnabled(Group().ItemEnabled(static_cast<int>(i)));
    }
    // The old buttons go through Doom instead of being deleted, since a rebuild may be set off
    // from inside the click handler of one of them.
    void Rebuild() {
        for (QRadioButton* b : buttons_)
            backend_.Doom(b);
        buttons_.clear();
        const int n = Group().Items->Count();
        const int columns = std::max(1, Group().Columns());
        // Rounds up and fills column by column: 7 items in 3 columns give (7 + 2) / 3 = 3 rows,
        // and item 4 lands in row 1, column 1. The columns count is held at 1 or more, which keeps
        // the division valid.
        const int rows = (n + columns - 1) / columns;
        for (int i = 0; i < n; ++i) {
            auto* b = new QRadioButton(StripAccelerator(Group().Items->Get(i)), Widget);
            // The choice belongs to the model. With Qt's own exclusion on, a button could not be
            // unchecked by code, and a group with nothing chosen could not be shown after a
            // choice.
            b->setAutoExclusive(false);
            b->setFocusPolicy(Qt::NoFocus);
            grid_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
            QObject::connect(b, &QRadioButton::clicked, this, [this, i] {
                if (syncing_)
                    return;
                // Qt has already checked the clicked button by now. The Sync that follows sets all
                // buttons from ItemIndex, which also unchecks it when the model did not accept the
                // choice.
                Act([&] { Input::Choose(Group(), i); });
                Sync("ItemIndex");
            });
            buttons_.push_back(b);
        }
    }

private:
    QGridLayout* grid_;
    std::vector<QRadioButton*> buttons_;
};

class TToolBarBinding : public TContainerBinding {
public:
    TToolBarBinding(TQtBackend& backend, TToolBar& t) : TContainerBinding(backend, t, new QFrame) {}
    // A tool bar lines its buttons up from the left, as the platform's does.
    QRect ChildRect(TBinding& child) override {
        // Walks the visible buttons in order of their Left and adds up widths until the asked
        // child is reached. Left therefore gives only the order, not the place: three buttons 23
        // wide land at 2, 25 and 48.
        auto* bar = static_cast<TToolBar*>(Component);
        std::vector<TControl*> kids;
        for (int i = 0; i < bar->ControlCount(); ++i)
            if (bar->Controls(i)->Visible())
                kids.push_back(bar->Controls(i));
        std::stable_sort(kids.begin(), kids.end(),
                         [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
        int x = 2;
        for (TControl* c : kids) {
            TBinding* b = backend_.BindingOf(c);
            // The model's width is used when it is set, else the widget's hint, else 23 for a
            // child without a widget.
            int w = c->Width() > 0 ? c->Width() : (b && b->Widget ? b->Widget->sizeHint().width() : 23);
            // A button showing only its text is widened to hold it. This reads the style the
            // button's own Sync has chosen, so buttons must be synced before the bar places them.
            if (auto* tb = b ? qobject_cast<QToolButton*>(b->Widget.data()) : nullptr;
                tb && tb->toolButtonStyle() == Qt::ToolButtonTextOnly)
                w = std::max(w, tb->sizeHint().width());
            // Buttons are held 2 pixels below the bar's height, but never under 10, and are
            // centred: a button 22 high in a bar 29 high starts at y = 3.
            const int h = std::min(c->Height() > 0 ? c->Height() : bar->ButtonHeight(),
                                   std::max(bar->Height() - 2, 10));
            if (b == &child)
                return QRect(x, std::max(0, (bar->Height() - h) / 2), w, h);
            x += w;
        }
        // Reached by a hidden child, which is not in the row; it gets the general rule.
        return TBinding::ChildRect(child);
    }
};

class TPageControlBinding;

class TSheetBinding : public TContainerBinding {
public:
    TSheetBinding(TQtBackend& backend, TTabSheet& s) : TContainerBinding(backend, s, new QWidget) {}
    // The tab widget shows and sizes its pages; a sheet only draws its own looks.
    void Sync(std::string_view prop) override {
        if (!Component)
            return;
        if (prop.empty()) {
            // A full sync is cut down to these four properties, so that the base does not set
            // geometry or visibility, which belong to the tab widget.
            for (const char* p : {"Enabled", "Color", "Font.Name", "Hint"})
                TContainerBinding::Sync(p);
            return;
        }
        auto* sheet = static_cast<TTabSheet*>(Component);
        // Caption and TabVisible are shown on the tab, not on the page, so the page control's
        // binding is asked to rebuild its tabs.
        if (prop == "Caption" || prop == "TabVisible") {
            if (TBinding* pc = backend_.BindingOf(sheet->PageControl()))
                pc->Sync("Tabs");
        } else if (prop == "Enabled" || prop.starts_with("Font.") || prop == "Color" || prop == "Hint") {
            TContainerBinding::Sync(prop);
        }
    }
};

class TPageControlBinding : public TBinding {
public:
    TPageControlBinding(TQtBackend& backend, TPageControl& pc) : TBinding(backend, pc, new QTabWidget) {
        auto* tabs = static_cast<QTabWidget*>(Widget.data());
        tabs->setDocumentMode(false);
        // The signal also fires when tabs are added, removed or selected by Sync; syncing_ filters
        // those out. The index is checked against shown_ because that list is what translates a
        // tab into its sheet.
        QObject::connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
            if (syncing_ || !Component || index < 0 || index >= static_cast<int>(shown_.size()))
                return;
            TTabSheet* sheet = shown_[static_cast<size_t>(index)];
            Act([&] { Input::SelectTab(Pages(), *sheet); });
            // The model may refuse (OnChanging): the tabs follow it.
            Later(this, [this] { Sync("ActivePage"); });
        });
    }
    TPageControl& Pages() { return *static_cast<TPageControl*>(Component); }
    // Gives each sheet without a binding one, then rebuilds the tabs. The order matters, since the
    // "Tabs" step skips sheets that have no widget yet.
    void SyncStructure() override {
        if (!Component)
            return;
        for (int i = 0; i < Pages().PageCount(); ++i)
            if (!backend_.BindingOf(Pages().Pages(i)))
                backend_.Build(*Pages().Pages(i), Widget);
        Sync("Tabs");
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        if (!Component)
            return;
        TSyncGuard guard(syncing_);
        auto* tabs = static_cast<QTabWidget*>(Widget.data());
        if (prop.empty() || prop == "Tabs") {
            // removeTab only takes the page out and does not delete its widget, so the same sheets
            // can be added again below.
            while (tabs->count() > 0)
                tabs->removeTab(0);
            shown_.clear();
            for (int i = 0; i < Pages().PageCount(); ++i) {
                TTabSheet* s = Pages().Pages(i);
                TBinding* b = backend_.BindingOf(s);
                if (!b || !b->Widget)
                    continue;
                const int at = tabs->addTab(b->Widget, StripAccelerator(s->Caption()));
                // A hidden tab still keeps its index in QTabWidget, so its sheet goes into shown_
                // like the others and the two stay in step.
                tabs->setTabVisible(at, s->TabVisible());
                shown_.push_back(s);
            }
        }
        // Removing and adding tabs moves the current one, so the active page is set again after
        // each rebuild.
        if (prop.empty() || prop == "Tabs" || prop == "ActivePage") {
            auto it = std::find(shown_.begin(), shown_.end(), Pages().ActivePage());
            if (it != shown_.end())
                tabs->setCurrentIndex(static_cast<int>(it - shown_.begin()));
        }
    }
    // Answers with the geometry the page already has, so Place changes nothing and the tab widget
    // stays in charge of its pages.
    QRect ChildRect(TBinding& child) override { return child.Widget ? child.Widget->geometry() : QRect(); }

private:
    // The sheet behind each tab, by tab index. Sheets without a widget are missing, so an index
    // here can differ from the one in the page control.
    std::vector<TTabSheet*> shown_;
};

// ---- simple controls

class TLabelBinding : public TBinding {
public:
    TLabelBinding(TQtBackend& backend, TLabel& l) : TBinding(backend, l, new QLabel) {}
    QLabel* W() { return static_cast<QLabel*>(Widget.data()); }
    // With a focus control the "&" stays in the text, and Qt underlines the letter and uses it to
    // reach the buddy. A QLabel without a buddy would show the "&" itself, so it is removed.
    void SetCaption(const QString& caption) override {
        auto* l = static_cast<TLabel*>(Component);
        if (l->FocusControl())
            W()->setText(caption);
        else
            W()->setText(StripAccelerator(S(caption)));
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* l = static_cast<TLabel*>(Component);
        if (!l)
            return;
        if (prop.empty() || prop == "Alignment" || prop == "WordWrap" || prop == "Layout") {
            const Qt::Alignment h = l->Alignment() == taRightJustify ? Qt::AlignRight
                                    : l->Alignment() == taCenter     ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft;
            // Wrapped text starts at the top and a single line is centred in the label's height.
            W()->setAlignment(h | (l->WordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
            W()->setWordWrap(l->WordWrap());
        }
        if (prop.empty() || prop == "FocusControl") {
            TBinding* b = l->FocusControl() ? backend_.BindingOf(l->FocusControl()) : nullptr;
            W()->setBuddy(b ? b->FocusWidget.data() : nullptr);
            // Set again because how the accelerator mark is treated depends on whether there is a
            // focus control.
            SetCaption(Q(l->Caption()));
        }
    }
};

class TBevelBinding : public TBinding {
public:
    TBevelBinding(TQtBackend& backend, TBevel& b) : TBinding(backend, b, new QFrame) {}
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* b = static_cast<TBevel*>(Component);
        if (!b)
            return;
        auto* f = static_cast<QFrame*>(Widget.data());
        switch (b->Shape()) {
        case bsTopLine:
        case bsBottomLine:
            f->setFrameShape(QFrame::HLine);
            break;
        case bsLeftLine:
        case bsRightLine:
            f->setFrameShape(QFrame::VLine);
            break;
        case bsSpacer:
            f->setFrameShape(QFrame::NoFrame);
            break;
        default:
            f->setFrameShape(QFrame::Box);
            break;
        }
        f->setFrameShadow(b->Style() == bsRaised ? QFrame::Raised : QFrame::Sunken);
    }
};

// A serial port's indicator: a round light, lit in its colour while on.
class TLedBinding : public TBinding {
public:
    TLedBinding(TQtBackend& backend, TComLed& l) : TBinding(backend, l, new QWidget) {}
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* l = static_cast<TComLed*>(Component);
        if (!l)
            return;
        // The colours are indexed by the light's Kind, so the order and number of entries must
        // match that enumeration.
        static const char* const acesas[] = {"#d02020", "#20b020", "#2050d0",
                                             "#e0c020", "#a020c0", "#808080"};
        // Half of the shorter side as corner radius makes a square control a circle: 20 by 20
        // gives a radius of 10.
        const int lado = std::min(l->Width(), l->Height());
        Widget->setStyleSheet(QString("background-color: %1; border: 1px solid #404040; border-radius: %2px;")
                                  .arg(l->State() == lsOn ? acesas[l->Kind()] : "#c8c8c8")
                                  .arg(lado / 2));
    }
};

class TImageBinding : public TBinding {
public:
    TImageBinding(TQtBackend& backend, TImage& i) : TBinding(backend, i, new QLabel) {}
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* img = static_cast<TImage*>(Component);
        // Width and Height are in the list because the picture is scaled to the control's size and
        // has to be made again when that changes.
        if (!img ||
            !(prop.empty() || prop == "Picture" || prop == "Stretch" || prop == "Width" || prop == "Height"))
            return;
        auto* l = static_cast<QLabel*>(Widget.data());
        QPixmap pm = PictureFor(*img, QSize(img->Width(), img->Height()));
        // Scaling to a width or height of zero would give a null pixmap, hence the minimum of 1.
        // Proportional keeps the picture's shape: 100 by 50 in a 40 by 40 control becomes 40 by
        // 20.
        if (!pm.isNull() && (img->Stretch() || img->Proportional()))
            pm = pm.scaled(std::max(1, img->Width()), std::max(1, img->Height()),
                           img->Proportional() ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
        l->setPixmap(pm);
        l->setAlignment(img->Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }
};

class TButtonBinding : public TBinding {
public:
    TButtonBinding(TQtBackend& backend, TButton& b) : TBinding(backend, b, new QPushButton) {
        auto* w = static_cast<QPushButton*>(Widget.data());
        w->setFocusPolicy(Qt::StrongFocus);
        // Qt would otherwise let a focused push button in a dialog take over the Enter key; only
        // the model's Default decides that here.
        w->setAutoDefault(false);
        QObject::connect(w, &QPushButton::clicked, this,
                         [this] { Act([&] { Input::Click(*static_cast<TButton*>(Component)); }); });
        Watch(w);
    }
    void SetCaption(const QString& caption) override {
        static_cast<QPushButton*>(Widget.data())->setText(caption);
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* b = static_cast<TButton*>(Component);
        if (!b)
            return;
        auto* w = static_cast<QPushButton*>(Widget.data());
        if (prop.empty() || prop == "Default")
            w->setDefault(b->Default());
        if (prop.empty() || prop == "Kind" || prop == "Glyph" || prop == "Caption" || prop == "Layout" ||
            prop == "Hint") {
            QIcon icon;
            if (auto* bit = dynamic_cast<TBitBtn*>(b)) {
                // Indexed by the numeric value of Kind, so its order must follow that enumeration.
                // Entry 0 is a placeholder for a button with a picture of its own, which is why
                // the test below asks for k > 0.
                static const QStyle::StandardPixmap kinds[] = {
                    QStyle::SP_CustomBase,          QStyle::SP_DialogOkButton,
                    QStyle::SP_DialogCancelButton,  QStyle::SP_DialogHelpButton,
                    QStyle::SP_DialogYesButton,     QStyle::SP_DialogNoButton,
                    QStyle::SP_DialogCloseButton,   QStyle::SP_BrowserStop,
                    QStyle::SP_BrowserReload,       QStyle::SP_DialogIgnoreButton,
                    QStyle::SP_DialogYesToAllButton};
                const auto k = static_cast<size_t>(bit->Kind());
                if (k > 0 && k < std::size(kinds))
                    icon = QApplication::style()->standardIcon(kinds[k]);
                else if (!bit->Glyph().empty())
                    icon = ButtonIcon(*b);
                // A push button puts its picture before or after the caption.
                w->setLayoutDirection(bit->Layout() == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
            }
            // The last resort when the kind and the glyph gave no picture, and the only source for
            // a button that is not a TBitBtn.
            if (icon.isNull())
                icon = RoleIcon(DrawnGlyph(*b));
            w->setIcon(icon);
        }
    }
};

class TSpeedButtonBinding : public TBinding {
public:
    TSpeedButtonBinding(TQtBackend& backend, TControl& b) : TBinding(backend, b, new QToolButton) {
        auto* w = static_cast<QToolButton*>(Widget.data());
        // A click leaves the focus where it is, so the field being edited stays the active one
        // while the button acts.
        w->setFocusPolicy(Qt::NoFocus);
        QObject::connect(w, &QToolButton::clicked, this, [this] {
            Act([&] { Input::Click(*Control()); });
            // Qt toggles a checkable button on the click by itself; this puts back the Down state
            // the model holds. Sync tests for the control again, since the click may have detached
            // the binding.
            Sync("Down");
        });
        Watch(w);
    }
    void SetCaption(const QString& caption) override {
        static_cast<QToolButton*>(Widget.data())->setText(caption);
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        TControl* c = Control();
        if (!c)
            return;
        auto* w = static_cast<QToolButton*>(Widget.data());
        auto* sb = dynamic_cast<TSpeedButton*>(c);
        auto* tb = dynamic_cast<TToolButton*>(c);
        if (prop.empty() || prop == "Caption" || prop == "Glyph" || prop == "Width" || prop == "Height" ||
            prop == "Hint" || prop == "Layout") {
            const QIcon icon = ButtonIcon(*c);
            w->setIcon(icon);
            const bool tall = c->Height() >= 30;
            const int side = tall ? 16 : 14;
            w->setIconSize(QSize(side, side));
            // The glyph where the button's layout puts it; a tall tool-bar button of the usual layout has
            // its caption under the picture.
            const TButtonLayout layout = sb ? sb->Layout() : blGlyphLeft;
            // Both glyphs above and glyphs below the caption are shown as text under the icon, the
            // one vertical arrangement QToolButton has.
            const bool under =
                layout == blGlyphTop || layout == blGlyphBottom || (layout == blGlyphLeft && tall);
            w->setLayoutDirection(layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
            // A caption keeps its whole text: the picture beside it goes when both do not fit, and a caption
            // that does not fit even alone goes to the tool tip, the picture staying.
            const int textWidth = w->fontMetrics().horizontalAdvance(StripAccelerator(c->Caption())) + 8;
            const bool fits = c->Width() <= 0 || textWidth <= c->Width();
            const bool fitsWithGlyph = under || c->Width() <= 0 || textWidth + side + 4 <= c->Width();
            // The first condition that holds decides. For a button 60 wide and under 30 high, a
            // caption measuring 40 gives textWidth 48, which fits alone; with the 14-pixel picture
            // it needs 48 + 14 + 4 = 66, so only the text is shown. At a width of 70 both would
            // be.
            w->setToolButtonStyle(icon.isNull()                   ? Qt::ToolButtonTextOnly
                                  : c->Caption().empty() || !fits ? Qt::ToolButtonIconOnly
                                  : !fitsWithGlyph                ? Qt::ToolButtonTextOnly
                                  : under                         ? Qt::ToolButtonTextUnderIcon
                                                                  : Qt::ToolButtonTextBesideIcon);
            // Runs after the base Sync has set the tool tip from the Hint, and only fills it when
            // the control has none.
            if (!fits && c->Hint().empty())
                w->setToolTip(StripAccelerator(c->Caption()));
        }
        if (prop.empty() || prop == "Flat")
            w->setAutoRaise(sb ? sb->Flat() : true);
        if (prop.empty() || prop == "Down" || prop == "GroupIndex" || prop == "Style") {
            const bool checkable = (sb && sb->GroupIndex() > 0) || (tb && tb->Style() == tbsCheck);
            w->setCheckable(checkable);
            w->setChecked(sb ? sb->Down() : tb ? tb->Down() : false);
        }
    }
};

class TSeparatorBinding : public TBinding {
public:
    TSeparatorBinding(TQtBackend& backend, TControl& c) : TBinding(backend, c, new QFrame) {
        auto* f = static_cast<QFrame*>(Widget.data());
        f->setFrameShape(QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
    }
};

bool IsCursorKey(int k) {
    return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End;
}

// Keys that copy or select without changing the text. Paste and cut are absent, so WantsNativeKey
// does not claim them for the widget.
bool IsCopyKey(int k, Qt::KeyboardModifiers m) {
    return (m & Qt::ControlModifier) && (k == Qt::Key_C || k == Qt::Key_A || k == Qt::Key_Insert);
}

// Text shown by an edit: what is being edited while it has the focus, the display text otherwise.
QString ShownText(TCustomEdit& e) {
    // A password field gives its real text in any state; the widget's echo mode hides it. It is
    // tested first so that neither a mask nor a display format applies.
    if (!e.PasswordChar().empty())
        return Q(e.Text());
    if (e.Focused()) {
        if (auto* m = dynamic_cast<TCustomMaskEdit*>(&e); m && !m->EditMask().empty())
            return Q(m->EditText());
        return Q(e.Text());
    }
    return Q(e.DisplayText());
}

// The widget's position of the edit's caret, given in characters (code points), within the text.
int CaretIndex(const QString& t, int chars) {
    // Qt counts UTF-16 units, so a character outside the basic plane counts as two. In a text of
    // "a", one such character and "b", 2 characters give index 3, just before the "b". A count
    // past the end gives the text's length, a negative one gives 0.
    int i = 0;
    for (int n = 0; i < t.size() && n < chars; ++n)
        i += t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
    return i;
}

class TEditBinding : public TTextBinding {
public:
    TEditBinding(TQtBackend& backend, TCustomEdit& e) : TTextBinding(backend, e, new QLineEdit) {
        auto* w = static_cast<QLineEdit*>(Widget.data());
        // Dragging text in or out would change it without passing through the model's key
        // handling.
        w->setDragEnabled(false);
        w->setAcceptDrops(false);
        w->setFocusPolicy(Qt::StrongFocus);
        // Anything that changes the text behind the typing road (input methods, middle-button paste) is
        // handed to the model as one change.
        QObject::connect(w, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (syncing_ || !Component)
                return;
            auto& e = *static_cast<TCustomEdit*>(Component);
            Act([&] {
                // The selection is dropped before the text is replaced, since it refers to
                // positions in the old text. An edit that may not be changed skips both.
                Input::Run(&e, [&] {
                    if (e.CanEdit()) {
                        e.SelectNone();
                        e.Text = S(t);
                    }
                });
            });
            // Shows what the model made of the change. If it was refused or altered, the widget's
            // text differs and is replaced.
            Sync("Text");
        });
        Watch(w);
    }
    QLineEdit* W() { return static_cast<QLineEdit*>(Widget.data()); }
    bool WantsNativeKey(int k, Qt::KeyboardModifiers m) const override {
        return IsCursorKey(k) || IsCopyKey(k, m);
    }
    // Positions are in the widget's UTF-16 units. Without a selection, start equals the cursor and
    // length is 0.
    bool Selection(int& start, int& length, int& cursor) override {
        cursor = W()->cursorPosition();
        start = W()->hasSelectedText() ? W()->selectionStart() : cursor;
        length = W()->hasSelectedText() ? static_cast<int>(W()->selectedText().size()) : 0;
        return true;
    }
    void Sync(std::string_view prop) override {
        TTextBinding::Sync(prop);
        auto* e = static_cast<TCustomEdit*>(Component);
        if (!e)
            return;
        TSyncGuard guard(syncing_);
        // Focus belongs in the list because ShownText gives the text being edited with the focus
        // and the display text without it.
        if (prop.empty() || prop == "Text" || prop == "Focus" || prop == "EditMask" || prop == "Value" ||
            prop == "Date" || prop == "DisplayFormat") {
            const QString t = ShownText(*e);
            // The text is set only when it differs, because setText moves the caret and drops the
            // selection. A PendingCursor of 0 or more overrides the caret kept from before, is cut
            // to the new length, and is used once.
            if (W()->text() != t) {
                const int pos = PendingCursor >= 0 ? PendingCursor : W()->cursorPosition();
                W()->setText(t);
                W()->setCursorPosition(std::min<int>(pos, static_cast<int>(t.size())));
            } else if (PendingCursor >= 0) {
                W()->setCursorPosition(std::min<int>(PendingCursor, static_cast<int>(t.size())));
            }
            PendingCursor = -1;
            // Comes after setText, which would have cleared the selection again.
            if (prop == "Focus" && e->Focused() && e->AllSelected())
                W()->selectAll();
        }
        // The caret is translated on the widget's text, so this has to follow the text step above.
        if (prop == "SelStart" || (prop.empty() && e->SelStart() >= 0))
            W()->setCursorPosition(CaretIndex(W()->text(), e->SelStart()));
        if (prop.empty() || prop == "ReadOnly")
            W()->setReadOnly(e->ReadOnly());
        // The model keeps typing within the length; pasting into the widget is held to it too.
        if (prop.empty() || prop == "MaxLength")
            W()->setMaxLength(e->MaxLength() > 0 ? e->MaxLength() : 32767);
        if (prop.empty() || prop == "PasswordChar")
            W()->setEchoMode(e->PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        if (prop.empty() || prop == "Alignment")
            if (auto* n = dynamic_cast<TCustomNumEdit*>(e))
                W()->setAlignment(n->Alignment() == taLeftJustify ? Qt::AlignLeft
                                  : n->Alignment() == taCenter    ? Qt::AlignHCenter
                                                                  : Qt::AlignRight);
    }
};

class TMemoBinding : public TTextBinding {
public:
    // Lets the rich edit pass in a widget of another class; everything after that goes through the
    // virtual calls below.
    TMemoBinding(TQtBackend& backend, TCustomMemo& m, QWidget* w) : TTextBinding(backend, m, w) {
        w->setFocusPolicy(Qt::StrongFocus);
        w->setAcceptDrops(false);
        Watch(w);
    }
    TMemoBinding(TQtBackend& backend, TCustomMemo& m) : TMemoBinding(backend, m, new QPlainTextEdit) {}
    bool MultiLine() const override { return true; }
    bool WantsNativeKey(int k, Qt::KeyboardModifiers m) const override {
        return IsCursorKey(k) || IsCopyKey(k, m) || k == Qt::Key_Up || k == Qt::Key_Down ||
               k == Qt::Key_PageUp || k == Qt::Key_PageDown;
    }
    bool Selection(int& start, int& length, int& cursor) override {
        QTextCursor c = TextCursor();
        cursor = c.position();
        start = c.hasSelection() ? c.selectionStart() : cursor;
        length = c.hasSelection() ? c.selectionEnd() - c.selectionStart() : 0;
        return true;
    }
    // These virtual calls are all that Sync and Selection need from the text widget.
    // QPlainTextEdit and QTextEdit have no common base offering them, so the rich edit overrides
    // them with its own casts. A new call that casts to QPlainTextEdit needs an override there
    // too.
    virtual QTextCursor TextCursor() { return static_cast<QPlainTextEdit*>(Widget.data())->textCursor(); }
    virtual void SetTextCursor(const QTextCursor& c) {
        static_cast<QPlainTextEdit*>(Widget.data())->setTextCursor(c);
    }
    virtual QString WidgetText() { return static_cast<QPlainTextEdit*>(Widget.data())->toPlainText(); }
    virtual void SetWidgetText(const QString& t) {
        static_cast<QPlainTextEdit*>(Widget.data())->setPlainText(t);
    }
    virtual void SetWrap(bool wrap) {
        static_cast<QPlainTextEdit*>(Widget.data())
            ->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }
    virtual void SetReadOnly(bool ro) { static_cast<QPlainTextEdit*>(Widget.data())->setReadOnly(ro); }
    void Sync(std::string_view prop) override {
        TTextBinding::Sync(prop);
        auto* m = static_cast<TCustomMemo*>(Component);
        if (!m)
            return;
        TSyncGuard guard(syncing_);
        if (prop.empty() || prop == "Text" || prop == "Lines") {
            const QString t = Q(m->Text());
            // A pending caret is applied even when the text is the same. The text itself is
            // replaced only when it differs, which spares the scroll position and the selection.
            if (WidgetText() != t || PendingCursor >= 0) {
                const int pos = PendingCursor >= 0 ? PendingCursor : TextCursor().position();
                if (WidgetText() != t)
                    SetWidgetText(t);
                QTextCursor c = TextCursor();
                // QTextCursor refuses a position past the end, so the caret is cut to the text's
                // length after the new text is in.
                c.setPosition(std::min<int>(pos, static_cast<int>(WidgetText().size())));
                SetTextCursor(c);
            }
            PendingCursor = -1;
        }
        if (prop == "SelStart" || (prop.empty() && m->SelStart() >= 0)) {
            QTextCursor c = TextCursor();
            c.setPosition(CaretIndex(WidgetText(), m->SelStart()));
            SetTextCursor(c);
        }
        if (prop.empty() || prop == "WordWrap")
            SetWrap(m->WordWrap());
        if (prop.empty() || prop == "ScrollBars") {
            // Both text widgets derive from QAbstractScrollArea, so this cast also holds for the
            // rich edit.
            auto* area = static_cast<QAbstractScrollArea*>(Widget.data());
            const TScrollStyle bars = m->ScrollBars();
            area->setVerticalScrollBarPolicy(bars == ssVertical || bars == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAlwaysOff);
            area->setHorizontalScrollBarPolicy(
                bars == ssHorizontal || bars == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        }
        if (prop.empty() || prop == "ReadOnly")
            SetReadOnly(m->ReadOnly());
    }
};

class TRichEditBinding : public TMemoBinding {
public:
    TRichEditBinding(TQtBackend& backend, TCustomRichEdit& r) : TMemoBinding(backend, r, new QTextEdit) {
        // Pasted text comes in without formatting; the formats shown are those of the model's
        // lines.
        static_cast<QTextEdit*>(Widget.data())->setAcceptRichText(false);
    }
    QTextEdit* W() { return static_cast<QTextEdit*>(Widget.data()); }
    QTextCursor TextCursor() override { return W()->textCursor(); }
    void SetTextCursor(const QTextCursor& c) override { W()->setTextCursor(c); }
    QString WidgetText() override { return W()->toPlainText(); }
    // Each line keeps the colour and style it was written with.
    void SetWidgetText(const QString&) override {
        // The passed text is not used: the document is built from the model's lines, because each
        // carries its own attributes.
        auto* r = static_cast<TCustomRichEdit*>(Component);
        W()->clear();
        QTextCursor c(W()->document());
        for (int i = 0; i < r->Lines->Count(); ++i) {
            const TTextAttributes& a = r->LineAttributes(i);
            QTextCharFormat f;
            f.setForeground(ToQColor(a.Color));
            f.setFontWeight(a.Style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
            f.setFontItalic(a.Style.Contains(fsItalic));
            // A cleared document already holds one empty block, so a new block is started only
            // from the second line on. Otherwise the text would begin with an empty line.
            if (i > 0)
                c.insertBlock();
            c.insertText(Q(r->Lines->Get(i)), f);
        }
    }
    void SetWrap(bool wrap) override {
        W()->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    }
    void SetReadOnly(bool ro) override { W()->setReadOnly(ro); }
};

class TCheckBinding : public TBinding {
public:
    TCheckBinding(TQtBackend& backend, TCustomCheckBox& c) : TBinding(backend, c, new QCheckBox) {
        auto* w = static_cast<QCheckBox*>(Widget.data());
        w->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(w, &QCheckBox::clicked, this, [this] {
            Act([&] { Input::Click(*Control()); });
            // Qt has already changed the box on the click. This sets it to the state the model
            // settled on, which may be the old one.
            Sync("State");
        });
        Watch(w);
    }
    void SetCaption(const QString& caption) override {
        static_cast<QCheckBox*>(Widget.data())->setText(caption);
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* c = static_cast<TCustomCheckBox*>(Component);
        if (!c)
            return;
        TSyncGuard guard(syncing_);
        auto* w = static_cast<QCheckBox*>(Widget.data());
        w->setTristate(c->AllowGrayed());
        w->setCheckState(c->State() == cbChecked  ? Qt::Checked
                         : c->State() == cbGrayed ? Qt::PartiallyChecked
                                                  : Qt::Unchecked);
        // Right-to-left layout puts the box to the right of its caption.
        w->setLayoutDirection(c->Alignment() == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

class TRadioBinding : public TBinding {
public:
    TRadioBinding(TQtBackend& backend, TRadioButton& r) : TBinding(backend, r, new QRadioButton) {
        auto* w = static_cast<QRadioButton*>(Widget.data());
        // Without this Qt would uncheck the other radio buttons of the same parent widget on its
        // own, past the model.
        w->setAutoExclusive(false);
        w->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(w, &QRadioButton::clicked, this, [this] {
            Act([&] { Input::Check(*static_cast<TRadioButton*>(Component)); });
            Sync("Checked");
        });
        Watch(w);
    }
    void SetCaption(const QString& caption) override {
        static_cast<QRadioButton*>(Widget.data())->setText(caption);
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        if (auto* r = static_cast<TRadioButton*>(Component)) {
            TSyncGuard guard(syncing_);
            static_cast<QRadioButton*>(Widget.data())->setChecked(r->Checked());
        }
    }
};

class TComboBinding : public TBinding {
public:
    TComboBinding(TQtBackend& backend, TCustomComboBox& c) : TBinding(backend, c, new QComboBox) {
        auto* w = W();
        w->setFocusPolicy(Qt::StrongFocus);
        // activated fires only when the person picks an item, not when Sync sets the index.
        QObject::connect(w, qOverload<int>(&QComboBox::activated), this, [this](int i) {
            if (syncing_)
                return;
            Act([&] { Input::Choose(Combo(), i); });
            Sync("ItemIndex");
        });
        Watch(w);
    }
    QComboBox* W() { return static_cast<QComboBox*>(Widget.data()); }
    bool WantsNativeKey(int k, Qt::KeyboardModifiers m) const override {
        return k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_F4 || IsCursorKey(k) || IsCopyKey(k, m);
    }
    TCustomComboBox& Combo() { return *static_cast<TCustomComboBox*>(Component); }
    vcl::TColor DefaultColor() const override { return clWindow; }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        if (!Component)
            return;
        TSyncGuard guard(syncing_);
        TCustomComboBox& c = Combo();
        if (prop.empty() || prop == "Style" || prop == "ReadOnly") {
            const bool editable = (c.Style() == csDropDown || c.Style() == csSimple) && !c.ReadOnly();
            if (W()->isEditable() != editable) {
                W()->setEditable(editable);
                // Turning a combo editable creates a new inner line edit, and that one receives
                // the keys and the focus. It has to be watched separately or its events would not
                // reach the model.
                if (W()->lineEdit()) {
                    W()->lineEdit()->setDragEnabled(false);
                    Watch(W()->lineEdit());
                }
            }
        }
        // Clearing the list loses the current index and the item colours, so "Items" also runs the
        // two steps that follow.
        if (prop.empty() || prop == "Items") {
            W()->clear();
            for (int i = 0; i < c.Items->Count(); ++i)
                W()->addItem(Q(c.Items->Get(i)));
        }
        if (prop.empty() || prop == "Items" || prop == "ItemIndex" || prop == "Text") {
            // An index of -1 shows no choice. Setting the index also overwrites the edit text, so
            // the model's text is written after it.
            W()->setCurrentIndex(c.ItemIndex());
            if (W()->isEditable())
                W()->setEditText(Q(c.Text()));
        }
        if (prop.empty() || prop == "Items" || prop == "ItemIndex" || prop == "Style")
            PaintItems(c);
    }

private:
    // The list shows each item as the combo's draw hook drew it (the popup draws its own highlight).
    void PaintItems(TCustomComboBox& c) {
        // The hook counts only when the combo is owner-drawn and a handler is set. Otherwise the
        // colour roles are cleared, so that colours of an earlier hook do not stay behind.
        const bool drawn = c.OwnerDrawn() && c.OnDrawItem;
        for (int i = 0; i < c.Items->Count() && i < W()->count(); ++i) {
            if (!drawn) {
                W()->setItemData(i, QVariant(), Qt::BackgroundRole);
                W()->setItemData(i, QVariant(), Qt::ForegroundRole);
                continue;
            }
            const TCellStyle s = c.ItemStyle(i, false);
            W()->setItemText(i, Q(s.Text));
            W()->setItemData(i, QBrush(ToQColor(s.BrushColor)), Qt::BackgroundRole);
            W()->setItemData(i, QBrush(ToQColor(s.FontColor)), Qt::ForegroundRole);
        }
    }
};

class TLookupCombo : public QComboBox {
public:
    std::function<void()> BeforePopup;
    // The callback fills the list just before it opens, so the popup shows the lookup's rows as
    // they are at that moment.
    void showPopup() override {
        if (BeforePopup)
            BeforePopup();
        QComboBox::showPopup();
    }
};

class TLookupBinding : public TBinding {
public:
    bool WantsNativeKey(int k, Qt::KeyboardModifiers) const override { return k == Qt::Key_F4; }
    TLookupBinding(TQtBackend& backend, TDBLookupComboBox& c) : TBinding(backend, c, new TLookupCombo) {
        auto* w = static_cast<TLookupCombo*>(Widget.data());
        w->setFocusPolicy(Qt::StrongFocus);
        w->BeforePopup = [this] { Sync("Items"); };
        QObject::connect(w, qOverload<int>(&QComboBox::activated), this, [this](int i) {
            if (syncing_)
                return;
            Act([&] { Input::Choose(*static_cast<TDBLookupComboBox*>(Component), i); });
            Sync("Text");
        });
        Watch(w);
    }
    vcl::TColor DefaultColor() const override { return clWindow; }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* c = static_cast<TDBLookupComboBox*>(Component);
        if (!c)
            return;
        TSyncGuard guard(syncing_);
        auto* w = static_cast<QComboBox*>(Widget.data());
        if (prop.empty() || prop == "Items" || prop == "Text" || prop == "KeyValue" || prop == "ListSource") {
            std::vector<std::string> items;
            std::vector<rtl::Variant> keys;
            // A list that cannot be read must not break the sync. If only the keys fail, the items
            // are still shown but none is selected.
            try {
                items = c->ListItems();
                keys = c->ListKeys();
            } catch (const std::exception&) {
            }
            w->clear();
            for (const auto& i : items)
                w->addItem(Q(i));
            // Items and keys are parallel: the position found among the keys selects the item, and
            // the row the person picks goes to the model as the same position. A null key value
            // leaves -1, no choice, and with repeated keys the last match wins.
            int at = -1;
            for (size_t i = 0; i < keys.size(); ++i)
                if (!c->KeyValue().IsNull() && keys[i] == c->KeyValue())
                    at = static_cast<int>(i);
            w->setCurrentIndex(at);
        }
    }
};

class TListBinding : public TBinding {
public:
    TListBinding(TQtBackend& backend, TCustomListBox& l) : TBinding(backend, l, new QListWidget) {
        auto* w = static_cast<QListWidget*>(Widget.data());
        w->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(w, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            if (syncing_)
                return;
            const int row = static_cast<QListWidget*>(Widget.data())->row(item);
            Act([&] { Input::Choose(*static_cast<TCustomListBox*>(Component), row); });
            Sync("ItemIndex");
        });
        Watch(w);
    }
    vcl::TColor DefaultColor() const override { return clWindow; }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* l = static_cast<TCustomListBox*>(Component);
        if (!l)
            return;
        TSyncGuard guard(syncing_);
        auto* w = static_cast<QListWidget*>(Widget.data());
        if (prop.empty() || prop == "Items") {
            w->clear();
            for (int i = 0; i < l->Items->Count(); ++i)
                w->addItem(Q(l->Items->Get(i)));
        }
        if (prop.empty() || prop == "MultiSelect")
            w->setSelectionMode(l->MultiSelect() ? QAbstractItemView::MultiSelection
                                                 : QAbstractItemView::SingleSelection);
        if (prop.empty() || prop == "Items" || prop == "ItemIndex" || prop == "Selected") {
            // With MultiSelect each row has its own selected state; otherwise only the row at
            // ItemIndex is selected.
            for (int i = 0; i < w->count(); ++i)
                w->item(i)->setSelected(l->MultiSelect() ? l->Selected(i) : i == l->ItemIndex());
            // NoUpdate moves the current row without touching the selection just set.
            if (l->ItemIndex() >= 0)
                w->setCurrentRow(l->ItemIndex(), QItemSelectionModel::NoUpdate);
        }
    }
};

// The picker's own display format (the platform picker's letters, which Qt reads alike but for the AM/PM
// mark), else its kind's usual one.
QString PickerFormat(const TDateTimePicker& p) {
    std::string f = p.Format();
    if (f.empty())
        return p.Kind() == dtkTime ? QStringLiteral("HH:mm:ss") : QStringLiteral("dd/MM/yyyy");
    QString q = Q(f);
    // "hh:mm tt" becomes "hh:mm AP", which makes Qt show a 12-hour clock with the mark.
    q.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    return q;
}

class TDateBinding : public TBinding {
public:
    TDateBinding(TQtBackend& backend, TDateTimePicker& p) : TBinding(backend, p, new QDateTimeEdit) {
        auto* w = static_cast<QDateTimeEdit*>(Widget.data());
        w->setFocusPolicy(Qt::StrongFocus);
        w->setTimeSpec(Qt::LocalTime);
        // Unlike a click, this signal also fires when Sync sets the value, so the syncing_ test is
        // what keeps a model value from being sent back as input.
        QObject::connect(w, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& dt) {
            if (syncing_)
                return;
            auto* picker = static_cast<TDateTimePicker*>(Component);
            const QTime t = dt.time();
            // The model's value is a day number plus a fraction of the day: 18:00:00 is 64800 /
            // 86400 = 0.75.
            const double time = (t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0;
            Act([&] { Input::Run(picker, [&] { picker->Choose(FromQDate(dt.date()) + time); }); });
        });
        Watch(w);
    }
    vcl::TColor DefaultColor() const override { return clWindow; }
    // The picker edits its value itself; the model gets the finished value.
    bool WantsNativeKey(int k, Qt::KeyboardModifiers m) const override {
        // The widget gets digits, arrows and the like for its date sections. Keys for moving on,
        // confirming, cancelling, function keys and Ctrl or Alt combinations are not claimed.
        return !(m & (Qt::ControlModifier | Qt::AltModifier)) && k != Qt::Key_Tab && k != Qt::Key_Backtab &&
               k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Escape &&
               !(k >= Qt::Key_F1 && k <= Qt::Key_F12);
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* p = static_cast<TDateTimePicker*>(Component);
        if (!p)
            return;
        TSyncGuard guard(syncing_);
        auto* w = static_cast<QDateTimeEdit*>(Widget.data());
        // A time picker has no calendar: hours and minutes are its sections.
        w->setCalendarPopup(p->Kind() == dtkDate);
        w->setDisplayFormat(PickerFormat(*p));
        const double v = p->DateTime();
        const double day = std::floor(v);
        // The way back from the fraction: 0.75 gives 64800 seconds, 18:00. Rounding is needed
        // because most seconds have no exact binary fraction and cutting off could show one second
        // less. The modulo keeps the count within one day.
        const int seconds = static_cast<int>(std::lround((v - day) * 86400.0)) % 86400;
        w->setDateTime(QDateTime(ToQDate(day), QTime(0, 0).addSecs(seconds)));
    }
};

class TProgressBinding : public TBinding {
public:
    TProgressBinding(TQtBackend& backend, TProgressBar& p) : TBinding(backend, p, new QProgressBar) {}
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* p = static_cast<TProgressBar*>(Component);
        if (!p)
            return;
        auto* w = static_cast<QProgressBar*>(Widget.data());
        // A Max below Min is raised to Min, which keeps the range valid and meets std::clamp's
        // demand that its bounds be in order. QProgressBar ignores values outside its range, so
        // 120 in a range of 0 to 100 is shown as 100.
        w->setRange(p->Min(), std::max(p->Min(), p->Max()));
        w->setValue(std::clamp(p->Position(), p->Min(), std::max(p->Min(), p->Max())));
    }
};

class TStatusBarBinding : public TBinding {
public:
    TStatusBarBinding(TQtBackend& backend, TStatusBar& s) : TBinding(backend, s, new QFrame) {
        auto* f = static_cast<QFrame*>(Widget.data());
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Sunken);
        layout_ = new QHBoxLayout(f);
        layout_->setContentsMargins(4, 0, 4, 0);
        layout_->setSpacing(6);
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* s = static_cast<TStatusBar*>(Component);
        if (!s || !(prop.empty() || prop == "Panels" || prop == "SimpleText" || prop == "SimplePanel"))
            return;
        // takeAt hands the layout item over to the caller, so both the item and its label are
        // deleted here before new labels are added.
        while (QLayoutItem* i = layout_->takeAt(0)) {
            delete i->widget();
            delete i;
        }
        if (s->SimplePanel() || s->PanelCount() == 0) {
            layout_->addWidget(new QLabel(Q(s->SimpleText())), 1);
            return;
        }
        // Every panel but the last has its fixed width; the last one stretches over the remaining
        // space, and its own width is not used.
        for (int i = 0; i < s->PanelCount(); ++i) {
            auto* l = new QLabel(Q(s->Panels(i).Text));
            if (i + 1 < s->PanelCount())
                l->setFixedWidth(s->Panels(i).Width);
            layout_->addWidget(l, i + 1 == s->PanelCount() ? 1 : 0);
        }
    }

private:
    QHBoxLayout* layout_;
};

class TNavigatorBinding : public TBinding {
public:
    TNavigatorBinding(TQtBackend& backend, TDBNavigator& n) : TBinding(backend, n, new QWidget) {
        auto* layout = new QHBoxLayout(Widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        // Both tables are indexed by the value of TNavigateBtn, and the loop runs up to nbRefresh.
        // Their order must follow that enumeration, because the same index goes to BtnClick and to
        // the visible and enabled tests in Sync.
        static const char16_t* glyphs[] = {u"|◀", u"◀", u"▶", u"▶|", u"+", u"−", u"▲", u"✔", u"✖", u"↻"};
        static const char* hints[] = {"Primeiro", "Anterior", "Próximo", "Último",   "Inserir",
                                      "Excluir",  "Editar",   "Gravar",  "Cancelar", "Atualizar"};
        for (int i = 0; i <= nbRefresh; ++i) {
            auto* b = new QToolButton;
            b->setText(QString::fromUtf16(glyphs[i]));
            b->setToolTip(QString::fromUtf8(hints[i]));
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(b);
            QObject::connect(b, &QToolButton::clicked, this, [this, i] {
                auto* nav = static_cast<TDBNavigator*>(Component);
                Act([&] { Input::Run(nav, [&] { nav->BtnClick(static_cast<TNavigateBtn>(i)); }); });
            });
            buttons_.push_back(b);
        }
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* nav = static_cast<TDBNavigator*>(Component);
        if (!nav)
            return;
        // Does not look at the property: which buttons are enabled can change with any of them, so
        // all are set on each sync.
        for (size_t i = 0; i < buttons_.size(); ++i) {
            const auto b = static_cast<TNavigateBtn>(i);
            buttons_[i]->setVisible(nav->VisibleButtons.Contains(b));
            buttons_[i]->setEnabled(nav->ButtonEnabled(b));
        }
    }

private:
    std::vector<QToolButton*> buttons_;
};

// Shows a control as its display text in a sunken frame; CreateBinding uses it for database
// images.
class TTextLabelBinding : public TBinding {
public:
    TTextLabelBinding(TQtBackend& backend, TControl& c) : TBinding(backend, c, new QLabel) {
        auto* l = static_cast<QLabel*>(Widget.data());
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        if (TControl* c = Control())
            static_cast<QLabel*>(Widget.data())->setText(Q(c->DisplayText()));
    }
};

} // namespace

// Chooses the binding by testing the control's type from special to general; the first match wins.
// A class must therefore be tested before its bases: the rich edit before the memo, the memo
// before the plain edit. The grids and the viewer return from their own makers and skip the
// parenting and watching at the end.
TBinding* CreateBinding(TQtBackend& backend, TControl& c, QWidget* parent) {
    TBinding* b = nullptr;
    if (auto* f = dynamic_cast<TCustomForm*>(&c))
        b = new TFormBinding(backend, *f);
    else if (auto* s = dynamic_cast<TTabSheet*>(&c))
        b = new TSheetBinding(backend, *s);
    else if (auto* p = dynamic_cast<TPageControl*>(&c))
        b = new TPageControlBinding(backend, *p);
    else if (dynamic_cast<TcxGridSite*>(&c))
        return CreateCxSiteBinding(backend, c, parent);
    else if (dynamic_cast<TDBGrid*>(&c))
        return CreateDBGridBinding(backend, c, parent);
    else if (dynamic_cast<TDBCtrlGrid*>(&c))
        return CreateDBCtrlGridBinding(backend, c, parent);
    else if (dynamic_cast<report::TppViewer*>(&c))
        return CreateViewerBinding(backend, c, parent);
    else if (auto* rg = dynamic_cast<TCustomRadioGroup*>(&c))
        b = new TRadioGroupBinding(backend, *rg);
    else if (dynamic_cast<TCustomGroupBox*>(&c))
        b = new TGroupBoxBinding(backend, c);
    else if (auto* tb = dynamic_cast<TToolBar*>(&c))
        b = new TToolBarBinding(backend, *tb);
    else if (auto* sb = dynamic_cast<TStatusBar*>(&c))
        b = new TStatusBarBinding(backend, *sb);
    else if (auto* pn = dynamic_cast<TCustomPanel*>(&c))
        b = new TPanelBinding(backend, *pn);
    else if (auto* re = dynamic_cast<TCustomRichEdit*>(&c))
        b = new TRichEditBinding(backend, *re);
    else if (auto* m = dynamic_cast<TCustomMemo*>(&c))
        b = new TMemoBinding(backend, *m);
    else if (auto* e = dynamic_cast<TCustomEdit*>(&c))
        b = new TEditBinding(backend, *e);
    else if (auto* ck = dynamic_cast<TCustomCheckBox*>(&c))
        b = new TCheckBinding(backend, *ck);
    else if (auto* rb = dynamic_cast<TRadioButton*>(&c))
        b = new TRadioBinding(backend, *rb);
    else if (auto* bt = dynamic_cast<TButton*>(&c))
        b = new TButtonBinding(backend, *bt);
    else if (auto* cb = dynamic_cast<TCustomComboBox*>(&c))
        b = new TComboBinding(backend, *cb);
    else if (auto* lk = dynamic_cast<TDBLookupComboBox*>(&c))
        b = new TLookupBinding(backend, *lk);
    else if (auto* lb = dynamic_cast<TCustomListBox*>(&c))
        b = new TListBinding(backend, *lb);
    else if (auto* dp = dynamic_cast<TDateTimePicker*>(&c))
        b = new TDateBinding(backend, *dp);
    else if (auto* pb = dynamic_cast<TProgressBar*>(&c))
        b = new TProgressBinding(backend, *pb);
    else if (auto* nav = dynamic_cast<TDBNavigator*>(&c))
        b = new TNavigatorBinding(backend, *nav);
    else if (dynamic_cast<TDBImage*>(&c))
        b = new TTextLabelBinding(backend, c);
    else if (auto* tbtn = dynamic_cast<TToolButton*>(&c);
             tbtn && (tbtn->Style() == tbsSeparator || tbtn->Style() == tbsDivider))
        b = new TSeparatorBinding(backend, c);
    else if (dynamic_cast<TSpeedButton*>(&c) || dynamic_cast<TToolButton*>(&c))
        b = new TSpeedButtonBinding(backend, c);
    else if (auto* l = dynamic_cast<TLabel*>(&c))
        b = new TLabelBinding(backend, *l);
    else if (auto* bv = dynamic_cast<TBevel*>(&c))
        b = new TBevelBinding(backend, *bv);
    else if (auto* im = dynamic_cast<TImage*>(&c))
        b = new TImageBinding(backend, *im);
    else if (auto* led = dynamic_cast<TComLed*>(&c))
        b = new TLedBinding(backend, *led);
    else if (auto* w = dynamic_cast<TWinControl*>(&c)) {
        // The general container comes after the specific window controls, since its test would
        // match those as well.
        b = new TContainerBinding(backend, c, new QWidget);
        // A plain container draws its children; anything else is a kind nobody draws.
        b->KindDrawn = w->ClassName() == "TWinControl" || w->ControlCount() > 0;
    } else {
        // A control of no known kind still gets an empty widget, so that it has a binding and a
        // place, and is marked as not drawn.
        b = new TBinding(backend, c, new QWidget);
        b->KindDrawn = false;
    }
    // Qt counts a widget without a parent as a window, so a newly made one takes the second
    // branch. A form takes neither and stays a window of its own even when a parent is passed.
    if (parent && b->Widget && !b->Widget->isWindow())
        b->Widget->setParent(parent);
    else if (parent && b->Widget && !dynamic_cast<TCustomForm*>(&c))
        b->Widget->setParent(parent);
    // Forms have called Watch in their constructor. For others, such as labels and panels, this is
    // the call that brings in their keys and context menus.
    if (b->Widget && !dynamic_cast<TCustomForm*>(&c))
        b->Watch(b->Widget);
    return b;
}

} // namespace qtui
