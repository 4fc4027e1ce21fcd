#pragma once
// The real-window back end: draws every form of the model with Qt Widgets, keeps widgets and model in step
// through the property tables, and hands what the person does to the model through vcl::Input, so a real
// click and a scripted one take the same road. Needs a QApplication.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/Backend.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Walk.h"

class QEventLoop;
class QObject;
class QTimer;
class QWidget;

namespace qtui {

class TBinding;

// The desktop a maximized window is rendered on off screen.
constexpr int kDesktopWidth = 1366;
constexpr int kDesktopHeight = 768;

struct TQtOptions {
    // False: no dialog waits for a person; messages go to standard error and take their default answer,
    // input, file and print dialogs are cancelled (renders and dumps off screen).
    bool Interactive = true;
    // Not empty: the first form shown is rendered to this PNG file and the session ends.
    std::string CapturePng;
    // The first form shown is written as a text dump to standard output and the session ends.
    bool CaptureDump = false;
    // The tester's walk (vcl::TWalk lines) run on the captured form, and the answers of its messages.
    std::vector<std::string> CaptureWalk;
    // Not empty: every form shown is also rendered into this folder, one numbered PNG each.
    std::string CaptureEach;
    // Applied to every text that leaves the process off screen (messages, dumps): hides secrets.
    std::function<std::string(const std::string&)> Redact;
};

class TQtBackend : public vcl::TBackend, public vcl::TObserver {
public:
    // Installs itself as the model's back end and observer for its lifetime.
    explicit TQtBackend(TQtOptions options = {});
    ~TQtBackend() override;
    TQtBackend(const TQtBackend&) = delete;
    TQtBackend& operator=(const TQtBackend&) = delete;

    // The window of a form, built on first use; the widget that draws a control (nullptr until built).
    QWidget* Window(vcl::TCustomForm& form);
    QWidget* WidgetOf(const vcl::TVclComponent& c) const;
    // The widget that takes the keyboard for a control (the table of a grid, …).
    QWidget* FocusWidgetOf(const vcl::TVclComponent& c) const;
    // The form as it shows, under a title bar with its caption.
    QImage Render(vcl::TCustomForm& form);
    // Raises rtl::Exception when the file cannot be written.
    void SaveScreenshot(vcl::TCustomForm& form, const std::string& path);
    // Capture mode: whether the capture ran, and its outcome (0 when it succeeded).
    bool CaptureDone() const { return captureDone_; }
    int CaptureStatus() const { return captureStatus_; }
    // Renders or dumps the active form now (capture mode, when no form asked for it yet).
    void CaptureNow();
    const TQtOptions& Options() const { return options_; }

    // TBackend
    void FormShown(vcl::TCustomForm& form) override;
    void FormHidden(vcl::TCustomForm& form) override;
    void RunModal(vcl::TCustomForm& form) override;
    vcl::TModalResult MessageDialog(const vcl::TMessageRequest& request) override;
    bool InputQuery(vcl::TInputRequest& request) override;
    bool FileDialog(vcl::TFileRequest& request) override;
    bool PrintDialog(vcl::TPrintRequest& request) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    void CursorChanged(vcl::TCursor cursor) override;
    void ProcessMessages() override;
    void CallQueued() override;
    void TimerChanged(vcl::TTimer& timer) override;

    // TObserver
    void PropertyChanged(vcl::TVclComponent& c, const char* name) override;
    void StructureChanged(vcl::TVclComponent& c) override;
    void ComponentDestroying(vcl::TVclComponent& c) override;

    // For the bindings.
    TBinding* BindingOf(const vcl::TVclComponent* c) const;
    TBinding* Build(vcl::TControl& control, QWidget* parent);
    void Register(TBinding* b);
    void Unregister(TBinding* b);
    // Another component whose changes a binding draws (a grid's view and columns, a form's menu items).
    void RegisterAux(const vcl::TVclComponent* c, TBinding* b);
    bool IsAux(const vcl::TVclComponent* c, const TBinding* b) const;
    // Components kept an eye on while a pop-up menu is open: IsAlive turns false once one is destroyed.
    void WatchAlive(const vcl::TVclComponent* c) { alive_.insert(c); }
    bool IsAlive(const vcl::TVclComponent* c) const { return alive_.count(c) != 0; }
    // After an input event: focus, navigator buttons and modal sessions catch up with the model.
    void AfterInput();
    // A widget whose component is gone: deleted later, or with the back end at the latest.
    void Doom(QWidget* w);
    // Puts the keyboard focus on the widget of the form's active control.
    void SyncFocus(vcl::TCustomForm& form);

private:
    void ScheduleCapture();
    void DoCapture(vcl::TCustomForm* form);
    // Runs the walk on the form; false (with the reason on standard error) when a step cannot be done.
    // `ran` tells whether the walk took a step on the form.
    bool WalkBeforeCapture(vcl::TCustomForm& form, bool* ran = nullptr);
    // With a dump asked for, every window and message the walk brings up is printed as it comes.
    void DumpShown(vcl::TCustomForm& form);
    void SaveEach(vcl::TCustomForm& form);
    void CheckModal();
    std::string Redacted(const std::string& text) const {
        return options_.Redact ? options_.Redact(text) : text;
    }

    TQtOptions options_;
    // The context of queued calls: they go with the back end, never after it.
    std::unique_ptr<QObject> events_;
    std::vector<QPointer<QWidget>> doomed_;
    vcl::TBackend* previous_ = nullptr;
    std::map<const vcl::TVclComponent*, TBinding*> bindings_;
    std::multimap<const vcl::TVclComponent*, TBinding*> aux_;
    std::map<const vcl::TTimer*, std::unique_ptr<QTimer>> timers_;
    std::set<const vcl::TVclComponent*> alive_;
    std::map<const vcl::TCustomForm*, QPointer<TBinding>> lastFocus_;
    struct Modal {
        vcl::TCustomForm* form;
        QEventLoop* loop;
    };
    std::vector<Modal> modals_;
    bool checkQueued_ = false;
    bool overrideCursor_ = false;
    bool captureScheduled_ = false;
    vcl::TWalk walk_;
    std::string walkError_; // the walk's text could not be read
    int eachCount_ = 0;
    bool captureDone_ = false;
    int captureStatus_ = 0;
    int processing_ = 0;
};

// Runs `f` once control is back in the event loop, unless `context` is destroyed first. (Unlike a single-shot
// timer, a queued call leaves nothing behind that would run code of an unloaded module.)
template <class F> void Later(QObject* context, F f) {
    QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

// The installed Qt back end of this image, or nullptr.
TQtBackend* CurrentQtBackend();

} // namespace qtui
