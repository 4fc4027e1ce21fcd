/*
 * Connects the component model to Qt: components map to bindings that own the widget side, and
 * change notices are passed to the component's binding and to others registered for it. Windows
 * are built on first need. Modal forms run nested event loops kept as a stack, and a queued check
 * ends the top one when its form has a result. With a capture option set nobody is asked: a
 * scripted walk runs, forms are saved or dumped, and dialogs answer themselves. The constructor
 * installs the object as back end and observer, and the destructor undoes that before it frees
 * widgets.
 */
#include "platform/qt/QtBackend.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/qt/Bindings.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Texts.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/MessageDump.h"

namespace qtui {

using namespace vcl;

namespace {
// Queued calls test this pointer before they use the back end, so it must be cleared when the
// object goes.
TQtBackend* gCurrent = nullptr;

// An error of the capture or the walk, under the program's name as every line of its errors.
void PrintError(const std::string& text) {
    std::cerr << program_invocation_short_name << ": " << text << '\n';
}

// The platform's filter ("Texto|*.txt;*.csv|Todos|*.*") as Qt writes it.
QString ToQtFilter(const std::string& filter) {
    if (filter.empty())
        return {};
    const QStringList parts = Q(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        const QString& label = parts[i];
        // A label that already shows its patterns in brackets is cut there, or they would appear
        // twice.
        out << (label.contains(u'(') ? label.left(label.indexOf(u'(')).trimmed() : label) + " (" + patterns +
                   ")";
    }
    return out.join(QStringLiteral(";;"));
}

struct ButtonText {
    TMsgDlgBtn button;
    const char* caption;
    QMessageBox::ButtonRole role;
};
// The order matters beyond the layout: MessageDialog takes its fallback from the first entry that
// the request contains, and searches the escape button in the same order.
const ButtonText kButtons[] = {
    {mbYes, "&Sim", QMessageBox::YesRole},
    {mbNo, "&Não", QMessageBox::NoRole},
    {mbOK, "OK", QMessageBox::AcceptRole},
    {mbCancel, "Cancelar", QMessageBox::RejectRole},
    {mbAbort, "&Abortar", QMessageBox::RejectRole},
    {mbRetry, "&Repetir", QMessageBox::AcceptRole},
    {mbIgnore, "&Ignorar", QMessageBox::AcceptRole},
    {mbAll, "&Todos", QMessageBox::AcceptRole},
    {mbNoToAll, "N&ão para todos", QMessageBox::NoRole},
    {mbYesToAll, "Sim para &todos", QMessageBox::YesRole},
    {mbHelp, "&Ajuda", QMessageBox::HelpRole},
    {mbClose, "&Fechar", QMessageBox::RejectRole},
};

QWidget* DialogParent() {
    // An open modal window comes first, so that a new dialog belongs to it and not to a window it
    // blocks. Null is possible when no window is active.
    QWidget* w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}
} // namespace

TQtBackend* CurrentQtBackend() {
    return gCurrent;
}

TQtBackend::TQtBackend(TQtOptions options)
    : options_(std::move(options)), events_(std::make_unique<QObject>()) {
    // Thrown before anything is installed, so a failed construction leaves the previous back end
    // in place.
    if (!QApplication::instance())
        throw rtl::Exception(texts::kNoApplication);
    // One capture option is enough to switch off every question to the person, the timers and the
    // modal loops.
    if (!options_.CapturePng.empty() || options_.CaptureDump || !options_.CaptureEach.empty())
        options_.Interactive = false;
    std::string lines;
    for (const std::string& line : options_.CaptureWalk)
        lines += line + "\n";
    // A walk that cannot be read does not stop construction; the message waits in walkError_ and
    // makes WalkBeforeCapture fail.
    try {
        walk_ = TWalk(lines);
    } catch (const EScriptFailure& e) {
        walkError_ = e.what();
    }
    previous_ = SetBackend(this);
    AddObserver(this);
    gCurrent = this;
}

TQtBackend::~TQtBackend() {
    // Notices are cut off first, so that nothing below is reported back to an object that is half
    // taken apart.
    RemoveObserver(this);
    SetBackend(previous_);
    if (gCurrent == this)
        gCurrent = nullptr;
    if (overrideCursor_)
        QApplication::restoreOverrideCursor();
    timers_.clear();
    // Widgets of forms still alive go with the back end; the model outlives it.
    std::vector<QPointer<QWidget>> windows;
    // Collected while the bindings still lead to their widgets. The guarded pointers matter in the
    // loops below: deleting one window may delete another, whose entry then turns null.
    for (auto& [c, b] : bindings_)
        if (b->Widget && b->Widget->isWindow())
            windows.emplace_back(b->Widget);
    // Cut from the model before the registry is emptied, so a binding that lives a little longer
    // no longer points to a component.
    for (auto& [c, b] : bindings_)
        b->Component = nullptr;
    bindings_.clear();
    aux_.clear();
    for (auto& w : windows)
        delete w.data();
    for (auto& w : doomed_)
        delete w.data();
    // Nothing of ours may stay queued: the module that holds this code may be unloaded next.
    events_.reset();
}

// Deletion waits for the event loop, since the widget may still be in the middle of an event. The
// list lets the destructor delete what the loop did not get to; entries already gone are dropped
// on each call to keep it short.
void TQtBackend::Doom(QWidget* w) {
    std::erase_if(doomed_, [](const QPointer<QWidget>& p) { return p.isNull(); });
    doomed_.emplace_back(w);
    w->deleteLater();
}

// ---- the registry of bindings

TBinding* TQtBackend::BindingOf(const TVclComponent* c) const {
    auto it = bindings_.find(c);
    return it == bindings_.end() ? nullptr : it->second;
}

void TQtBackend::Register(TBinding* b) {
    bindings_[b->Component] = b;
}

void TQtBackend::Unregister(TBinding* b) {
    // The entry is removed only if it still names this binding, because Register may have put a
    // newer one in its place.
    if (auto it = bindings_.find(b->Component); it != bindings_.end() && it->second == b)
        bindings_.erase(it);
    for (auto it = aux_.begin(); it != aux_.end();)
        it = it->second == b ? aux_.erase(it) : std::next(it);
}

void TQtBackend::RegisterAux(const TVclComponent* c, TBinding* b) {
    // A pair is kept once, so a binding hears of each change a single time however often it
    // registers.
    auto range = aux_.equal_range(c);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == b)
            return;
    aux_.emplace(c, b);
}

bool TQtBackend::IsAux(const TVclComponent* c, const TBinding* b) const {
    auto range = aux_.equal_range(c);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == b)
            return true;
    return false;
}

TBinding* TQtBackend::Build(TControl& control, QWidget* parent) {
    // Building twice gives the same binding, and the parent passed the second time is ignored.
    if (TBinding* b = BindingOf(&control))
        return b;
    TBinding* b = CreateBinding(*this, control, parent);
    b->Sync("");
    b->SyncStructure();
    return b;
}

QWidget* TQtBackend::Window(TCustomForm& form) {
    TBinding* b = BindingOf(&form);
    if (!b)
        b = Build(form, nullptr);
    return b->Widget;
}

QWidget* TQtBackend::WidgetOf(const TVclComponent& c) const {
    TBinding* b = BindingOf(&c);
    return b ? b->Widget.data() : nullptr;
}

QWidget* TQtBackend::FocusWidgetOf(const TVclComponent& c) const {
    TBinding* b = BindingOf(&c);
    return b ? b->FocusWidget.data() : nullptr;
}

// ---- observer

void TQtBackend::PropertyChanged(TVclComponent& c, const char* name) {
    if (TBinding* b = BindingOf(&c))
        b->Sync(name);
    auto range = aux_.equal_range(&c);
    // The targets are copied because AuxChanged may register or remove entries and so upset the
    // range. The guarded pointer and the Component test skip bindings that an earlier call deleted
    // or detached.
    std::vector<QPointer<TBinding>> targets;
    for (auto it = range.first; it != range.second; ++it)
        targets.emplace_back(it->second);
    for (auto& t : targets)
        if (t && t->Component)
            t->AuxChanged(c, name);
    // The result may have been set by any code, not just a click, so the modal loop is checked
    // from here too.
    if (std::string_view(name) == "ModalResult")
        CheckModal();
}

void TQtBackend::StructureChanged(TVclComponent& c) {
    if (TBinding* b = BindingOf(&c))
        b->SyncStructure();
    auto range = aux_.equal_range(&c);
    std::vector<QPointer<TBinding>> targets;
    for (auto it = range.first; it != range.second; ++it)
        targets.emplace_back(it->second);
    for (auto& t : targets)
        if (t && t->Component)
            t->AuxStructure(c);
}

void TQtBackend::ComponentDestroying(TVclComponent& c) {
    alive_.erase(&c);
    // The component is half destroyed: compare addresses, never ask for its kind.
    std::erase_if(lastFocus_,
                  [&](const auto& e) { return static_cast<const TVclComponent*>(e.first) == &c; });
    std::erase_if(timers_, [&](const auto& e) { return static_cast<const TVclComponent*>(e.first) == &c; });
    // Detached before the other bindings are told, so the component's own binding has let go of it
    // by then.
    if (TBinding* b = BindingOf(&c))
        b->Detach();
    auto range = aux_.equal_range(&c);
    std::vector<QPointer<TBinding>> targets;
    for (auto it = range.first; it != range.second; ++it)
        targets.emplace_back(it->second);
    // Removed before the calls, so a lookup made from AuxDestroying no longer finds the dying
    // component.
    aux_.erase(&c);
    for (auto& t : targets)
        if (t && t->Component)
            t->AuxDestroying(c);
    for (Modal& m : modals_)
        if (m.form && static_cast<const TVclComponent*>(m.form) == &c) {
            // RunModal still holds a reference to the form; the null tells it not to touch that
            // form after its loop returns.
            m.form = nullptr;
            m.loop->quit();
        }
}

// ---- forms and modal sessions

void TQtBackend::FormShown(TCustomForm& form) {
    // Must be asked before Window, which builds the binding. Position and maximized state are
    // applied the first time only, so a form shown again stays where the person left it.
    const bool first = BindingOf(&form) == nullptr;
    QWidget* w = Window(form);
    if (first) {
        const QRect screen = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1366, 768);
        switch (form.Position()) {
        case poDesigned:
        case poDefault:
        case poDefaultPosOnly:
        case poDefaultSizeOnly:
            // Left and Top both at zero count as no position, and the window is centred. On the
            // 1366 by 768 fallback area the centre is (682, 383), so an 800 by 600 window goes to
            // (282, 83).
            if (form.Left() != 0 || form.Top() != 0)
                w->move(form.Left(), form.Top());
            else
                w->move(screen.center() - QPoint(w->width() / 2, w->height() / 2));
            break;
        default:
            w->move(screen.center() - QPoint(w->width() / 2, w->height() / 2));
            break;
        }
        if (form.WindowState() == wsMaximized)
            w->setWindowState(Qt::WindowMaximized);
    }
    w->setWindowModality(form.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    w->show();
    // The off-screen platform has no window stack to raise a window in.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w->raise();
        w->activateWindow();
    }
    SyncFocus(form);
    // Forms that appear after the main capture, such as those opened by later steps, are still
    // added to the dump.
    if (captureDone_)
        DumpShown(form);
    if (!options_.CaptureEach.empty())
        SaveEach(form);
    if (!options_.Interactive)
        ScheduleCapture();
}

void TQtBackend::SaveEach(TCustomForm& form) {
    char number[16];
    // The counter puts the pictures in the order of showing: the first name starts with "01-", the
    // tenth with "10-".
    std::snprintf(number, sizeof number, "%02d-", ++eachCount_);
    const std::string path =
        (std::filesystem::path(options_.CaptureEach) / (number + form.Name() + ".png")).string();
    try {
        std::filesystem::create_directories(options_.CaptureEach);
        SaveScreenshot(form, path);
    } catch (const std::exception& e) {
        // A picture that cannot be saved is reported and marks the run as failed, but the form
        // stays shown and the run goes on.
        PrintError(e.what());
        captureStatus_ = 1;
    }
}

void TQtBackend::FormHidden(TCustomForm& form) {
    if (QWidget* w = WidgetOf(form))
        w->hide();
    // The last window closed ends the session's main loop (not a modal one).
    Later(events_.get(), [] {
        // Tested when the queued call runs, not when the form is hidden: by then another form or a
        // modal session may have opened, or the back end may be gone.
        if (!gCurrent || !gCurrent->modals_.empty() || !Screen || Screen->FormCount() > 0)
            return;
        if (QCoreApplication::instance()->property(texts::kMainLoopProperty).toBool())
            QCoreApplication::exit(0);
    });
}

void TQtBackend::CheckModal() {
    // Several changes within one handler lead to one queued check. It reads the result when it
    // runs, so a result set back to mrNone in the meantime keeps the loop going.
    if (checkQueued_ || modals_.empty())
        return;
    checkQueued_ = true;
    Later(events_.get(), [this] {
        checkQueued_ = false;
        if (modals_.empty())
            return;
        // Only the innermost session can end; the ones below it are waiting for it to return.
        Modal& top = modals_.back();
        if (!top.form || top.form->ModalResult() != mrNone)
            top.loop->quit();
    });
}

void TQtBackend::RunModal(TCustomForm& form) {
    QWidget* w = Window(form);
    if (!options_.Interactive) {
        // Nobody answers off screen: the form is captured (or dumped) and the session ends cancelled. A
        // dialog opened by the walk's click on the captured form takes the walk's next steps first.
        bool ran = false;
        if (!captureDone_)
            DoCapture(&form);
        else if (!WalkBeforeCapture(form, &ran))
            captureStatus_ = 1;
        else if (ran) {
            DumpShown(form);
            // What the walk's steps changed on the window gets a picture of its own.
            if (!options_.CaptureEach.empty())
                SaveEach(form);
        }
        if (form.ModalDone())
            return;
        // Without a person the answer is cancel. A form that refuses even this would hold the run
        // for ever, so the caller is aborted instead.
        form.ModalResult = mrCancel;
        if (!form.ModalDone())
            throw rtl::EAbort(texts::kModalRefused);
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    if (!w->isVisible())
        w->show();
    QEventLoop loop;
    modals_.push_back({&form, &loop});
    // The entry points to a local loop and must go on every way out, exceptions included. Nested
    // sessions remove theirs before they return, so back() after exec is again this session.
    struct Pop {
        std::vector<Modal>& list;
        ~Pop() { list.pop_back(); }
    } pop{modals_};
    for (;;) {
        // Asked before the first wait, so a form whose result is already set does not block. When
        // ModalDone says no, the loop starts again with the window still open.
        bool done = false;
        try {
            done = form.ModalDone();
        } catch (const EScriptFailure&) {
            throw;
        } catch (...) {
            // An error raised while closing is shown and the form stays open, because done is
            // still false. EScriptFailure is passed on to end the session.
            Application->HandleException(&form);
        }
        if (done)
            break;
        loop.exec();
        if (!modals_.back().form)
            throw rtl::EAbort(texts::kModalRefused); // the form was destroyed meanwhile
    }
    if (w)
        w->setWindowModality(Qt::NonModal);
}

void TQtBackend::SyncFocus(TCustomForm& form) {
    TBinding* fb = BindingOf(&form);
    if (!fb || !fb->Widget)
        return;
    TWinControl* ac = form.ActiveControl();
    QPointer<TBinding>& last = lastFocus_[&form];
    TBinding* now = ac ? BindingOf(ac) : nullptr;
    // The control that lost the focus is synchronised too, so that both sides of the move are
    // drawn anew. The new one is stored first, which keeps a nested call from doing the same step
    // again.
    if (last != now) {
        QPointer<TBinding> old = last;
        last = now;
        if (old && old->Component)
            old->Sync("Focus");
    }
    if (now) {
        now->Sync("Focus");
        // Setting the focus only where it differs avoids needless focus events.
        if (now->FocusWidget && QApplication::focusWidget() != now->FocusWidget)
            now->FocusWidget->setFocus(Qt::OtherFocusReason);
    }
}

void TQtBackend::AfterInput() {
    // Handlers may have moved the focus or set a result on any form, not just the one that got the
    // input.
    if (Screen)
        for (int i = 0; i < Screen->FormCount(); ++i)
            SyncFocus(*Screen->Forms(i));
    CheckModal();
}

// ---- renders

QImage TQtBackend::Render(TCustomForm& form) {
    QWidget* w = Window(form);
    // Off screen there is no desktop to fill: a maximized window takes a common desktop's size.
    if (form.WindowState() == wsMaximized && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // The off-screen platform holds a maximized window to its own small screen and takes a new size
        // only later: the window is sized as a plain one, so the first picture has the desktop's size too.
        w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
        w->resize(std::max(w->width(), kDesktopWidth), std::max(w->height(), kDesktopHeight));
    }
    // The layout and the pending events are settled first, or the picture could show controls at
    // their old sizes.
    if (w->layout())
        w->layout()->activate();
    QCoreApplication::processEvents();
    const QPixmap body = w->grab();
    const int bar = 26;
    // A grabbed widget has no window frame, so a title bar and a border are painted around it. A
    // body of 400 by 300 gives 402 by 327: one pixel left, right and below, and 26 above.
    QImage img(body.width() + 2, body.height() + bar + 1, QImage::Format_RGB32);
    img.fill(QColor(0x8a, 0x94, 0xa3));
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, bar);
    g.setColorAt(0, QColor(0x3d, 0x5a, 0x80));
    g.setColorAt(1, QColor(0x2b, 0x44, 0x66));
    p.fillRect(QRect(1, 1, body.width(), bar - 1), g);
    QFont f = ToQFont("Tahoma", 9, TFontStyles{fsBold});
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(10, 1, body.width() - 20, bar - 1), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawPixmap(1, bar, body);
    p.end();
    return img;
}

void TQtBackend::SaveScreenshot(TCustomForm& form, const std::string& path) {
    const QImage img = Render(form);
    if (!img.save(Q(path), "PNG"))
        throw rtl::Exception(rtl::Format(texts::kCannotSaveImage, path));
}

void TQtBackend::ScheduleCapture() {
    // Several forms shown in a row share one capture, which waits until they are all up.
    if (captureScheduled_ || captureDone_)
        return;
    captureScheduled_ = true;
    Later(events_.get(), [this] {
        if (gCurrent == this)
            CaptureNow();
    });
}

void TQtBackend::CaptureNow() {
    DoCapture(nullptr);
}

void TQtBackend::DoCapture(TCustomForm* form) {
    if (captureDone_)
        return;
    // Set before the walk runs: a dialog opened by one of its clicks then takes the other branch
    // in RunModal instead of starting a second capture.
    captureDone_ = true;
    if (!form && Screen)
        form = Screen->ActiveForm();
    if (!form) {
        PrintError(texts::kNothingToCapture);
        captureStatus_ = 1;
    } else if (!WalkBeforeCapture(*form)) {
        // The form may have been freed by the walk, so the pointer is dropped and not read again
        // below.
        captureStatus_ = 1;
        form = nullptr;
    } else {
        QCoreApplication::processEvents();
        if (!options_.CapturePng.empty()) {
            try {
                SaveScreenshot(*form, options_.CapturePng);
            } catch (const std::exception& e) {
                PrintError(e.what());
                captureStatus_ = 1;
            }
        }
        if (options_.CaptureDump)
            std::cout << Redacted(DumpForm(*form)) << std::flush;
    }
    // The outcome is left on the application object, where code that runs no main loop can find it
    // too.
    QCoreApplication* app = QCoreApplication::instance();
    app->setProperty(texts::kCapturedProperty, true);
    app->setProperty(texts::kCaptureStatusProperty, captureStatus_);
    // A modal form is still inside RunModal, which has to cancel it first, so the main loop is not
    // ended from here in that case.
    if ((!form || !form->Modal()) && app->property(texts::kMainLoopProperty).toBool())
        QCoreApplication::exit(captureStatus_);
}

void TQtBackend::DumpShown(TCustomForm& form) {
    if (options_.CaptureDump)
        std::cout << Redacted(DumpForm(form)) << std::flush;
}

bool TQtBackend::WalkBeforeCapture(TCustomForm& form, bool* ran) {
    // The stored error is reported at each attempt, and no step of an unreadable walk is tried.
    if (!walkError_.empty()) {
        PrintError(Redacted(walkError_));
        return false;
    }
    // A step may close and free the form (its exit button): watched, so it is never rendered once gone.
    WatchAlive(&form);
    try {
        // The answer tells whether steps were run on this form, which RunModal uses to decide on
        // another dump and picture.
        const bool stepped = walk_.Drive(form);
        if (ran)
            *ran = stepped;
    } catch (const std::exception& e) {
        PrintError(Redacted(e.what()));
        walk_ = TWalk(); // the steps left were written for windows that are not there
        return false;
    }
    if (!IsAlive(&form)) {
        PrintError(texts::kNothingToCapture);
        return false;
    }
    return true;
}

// ---- dialogs

TModalResult TQtBackend::MessageDialog(const TMessageRequest& r) {
    // The request's own default wins; otherwise it is the first button in table order. A request
    // for OK and Cancel falls back to OK, one for No and Cancel to No, and one without buttons to
    // mrOk.
    TModalResult fallback = r.DefaultResult;
    for (const ButtonText& b : kButtons)
        if (fallback == mrNone && r.Buttons.Contains(b.button))
            fallback = ButtonResult(b.button);
    if (fallback == mrNone)
        fallback = mrOk;
    if (!options_.Interactive) {
        // The walk may hold an answer for this message; without one the fallback is given. The
        // text goes to the dump or, when none is asked for, to the error stream.
        const TModalResult answer = walk_.NextAnswer().value_or(fallback);
        if (options_.CaptureDump)
            std::cout << DumpMessage(r.Kind, Redacted(r.Text)) << std::flush;
        else
            std::cerr << MsgDlgTypeName(r.Kind) << ": " << Redacted(r.Text) << '\n';
        return answer;
    }
    QMessageBox box(DialogParent());
    box.setWindowTitle(Q(r.Title.empty() ? (Application ? Application->Title : std::string()) : r.Title));
    box.setText(Q(r.Text));
    switch (r.Kind) {
    case mtWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case mtError:
        box.setIcon(QMessageBox::Critical);
        break;
    case mtInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case mtConfirmation:
        box.setIcon(QMessageBox::Question);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    std::map<QAbstractButton*, TModalResult> results;
    QPushButton* escape = nullptr;
    for (const ButtonText& b : kButtons) {
        if (!r.Buttons.Contains(b.button))
            continue;
        QPushButton* pb = box.addButton(QString::fromUtf8(b.caption), b.role);
        const TModalResult result = ButtonResult(b.button);
        results[pb] = result;
        if (result == fallback)
            box.setDefaultButton(pb);
        // Cancel takes the escape role whenever it is present; otherwise it is the first of No, OK
        // and Close in table order. Yes and No give No, and adding Cancel moves the role to
        // Cancel.
        if (b.button == mbCancel ||
            (!escape && (b.button == mbNo || b.button == mbOK || b.button == mbClose)))
            escape = pb;
    }
    // A request without known buttons still needs a way to close the box.
    if (results.empty()) {
        QPushButton* pb = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        results[pb] = mrOk;
    }
    if (escape)
        box.setEscapeButton(escape);
    box.exec();
    auto it = results.find(box.clickedButton());
    // When no listed button was clicked, the escape button's result stands in, or mrCancel if
    // there is none.
    return it == results.end() ? (escape ? results[escape] : mrCancel) : it->second;
}

bool TQtBackend::InputQuery(TInputRequest& r) {
    // With nobody to ask, the request counts as cancelled and its value stays as it was.
    if (!options_.Interactive)
        return false;
    QInputDialog dlg(DialogParent());
    dlg.setWindowTitle(Q(r.Caption));
    dlg.setLabelText(Q(r.Prompt));
    dlg.setTextValue(Q(r.Value));
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    r.Value = S(dlg.textValue());
    return true;
}

bool TQtBackend::FileDialog(TFileRequest& r) {
    if (!options_.Interactive)
        return false;
    QString start = Q(r.InitialDir);
    if (!r.FileName.empty())
        start = start.isEmpty() ? Q(r.FileName) : start + "/" + Q(r.FileName);
    QString result;
    switch (r.Kind) {
    case TFileDialogKind::Open:
        result = QFileDialog::getOpenFileName(DialogParent(), Q(r.Title), start, ToQtFilter(r.Filter));
        break;
    case TFileDialogKind::Save:
        result = QFileDialog::getSaveFileName(DialogParent(), Q(r.Title), start, ToQtFilter(r.Filter));
        // The extension is added only to a name without one, and its dot is optional in the
        // request: "lista" with ".txt" or "txt" gives "lista.txt".
        if (!result.isEmpty() && !r.DefaultExt.empty() && QFileInfo(result).suffix().isEmpty())
            result += "." + Q(r.DefaultExt).remove(u'.');
        break;
    case TFileDialogKind::Folder:
        result = QFileDialog::getExistingDirectory(DialogParent(), Q(r.Title), start);
        break;
    }
    // Qt gives an empty name when the person cancels; the request's old file name is then kept.
    if (result.isEmpty())
        return false;
    r.FileName = S(result);
    return true;
}

bool TQtBackend::PrintDialog(TPrintRequest& r) {
    if (!options_.Interactive)
        return false;
    QPrinter printer;
    if (!r.PrinterName.empty())
        printer.setPrinterName(Q(r.PrinterName));
    // A request for zero or fewer copies is raised to one.
    printer.setCopyCount(std::max(1, r.Copies));
    bool ok = false;
    if (r.Setup) {
        QPageSetupDialog dlg(&printer, DialogParent());
        ok = dlg.exec() == QDialog::Accepted;
    } else {
        QPrintDialog dlg(&printer, DialogParent());
        ok = dlg.exec() == QDialog::Accepted;
    }
    // The request takes over the choices only after acceptance, so a cancelled dialog leaves it
    // untouched.
    if (ok) {
        r.PrinterName = S(printer.printerName());
        r.Copies = printer.copyCount();
    }
    return ok;
}

// ---- clipboard, cursor, messages, timers

void TQtBackend::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(Q(text));
}

std::string TQtBackend::ClipboardText() {
    return S(QGuiApplication::clipboard()->text());
}

void TQtBackend::CursorChanged(TCursor cursor) {
    const bool busy = cursor == crHourGlass || cursor == crSQLWait;
    // Qt stacks override cursors, so each set needs one restore. The flag keeps it at one: going
    // from crHourGlass to crSQLWait sets nothing new, and the destructor restores what is left.
    if (busy && !overrideCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overrideCursor_ = true;
    } else if (!busy && overrideCursor_) {
        QApplication::restoreOverrideCursor();
        overrideCursor_ = false;
    }
}

void TQtBackend::ProcessMessages() {
    // A handler that keeps the screen alive during a long job; deep nesting would starve its caller.
    if (processing_ > 2)
        return;
    ++processing_;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    --processing_;
}

void TQtBackend::CallQueued() {
    // A queued call of the event loop's own thread, whichever thread queued it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (vcl::Application)
                vcl::Application->RunQueuedCalls();
        },
        Qt::QueuedConnection);
}

void TQtBackend::TimerChanged(TTimer& timer) {
    auto it = timers_.find(&timer);
    // Timers stand still during a capture run, so the pictures do not depend on how much time has
    // passed.
    const bool run = timer.Enabled() && timer.Interval() > 0 && options_.Interactive;
    if (!run) {
        // The Qt timer is stopped but kept for the next start; ComponentDestroying removes it with
        // its component.
        if (it != timers_.end())
            it->second->stop();
        return;
    }
    if (it == timers_.end()) {
        auto t = std::make_unique<QTimer>();
        QObject::connect(t.get(), &QTimer::timeout, [this, p = &timer] {
            if (!timers_.count(p))
                return;
            // Exceptions must not pass through Qt's event loop, so an error is printed here and
            // the timer goes on.
            try {
                Input::Timer(*p);
            } catch (const std::exception& e) {
                std::cerr << "notas: " << e.what() << '\n';
            }
            // A timer handler can move the focus or close a dialog just as a click can, so the
            // same follow-up is needed.
            AfterInput();
        });
        it = timers_.emplace(&timer, std::move(t)).first;
    }
    // Starting a running timer begins its interval anew, so a changed interval counts from this
    // moment.
    it->second->start(timer.Interval());
}

} // namespace qtui
