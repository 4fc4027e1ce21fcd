#pragma once
// The scripted back end of tests. The script says, in order, which dialog or modal form comes next and how
// to answer it; every message shown is recorded. Anything unexpected fails with a message naming it.
//
//   vcl::THeadless ui;                                  // installed for its lifetime
//   ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
//   ui.ExpectMessage("Deseja excluir registro?", vcl::mrYes)
//     .ExpectModal("F_Detalhe", [&](vcl::TCustomForm& f) { vcl::Input::Click(*detalhe->B_Grava); });
//   vcl::Input::Click(*list->B_Exclui);
//   EXPECT_TRUE(ui.Done()) << ui.Pending();
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Backend.h"

namespace vcl {

struct TShownMessage {
    std::string Text;
    std::string Title;
    TMsgDlgType Kind = mtInformation;
    TMsgDlgButtons Buttons;
    TModalResult Answer = mrNone;
};

class THeadless : public TBackend {
public:
    THeadless();
    ~THeadless() override;
    THeadless(const THeadless&) = delete;
    THeadless& operator=(const THeadless&) = delete;

    // A message dialog whose text contains `textPart` (empty: any text), answered with `answer`.
    THeadless& ExpectMessage(std::string textPart, TModalResult answer = mrOk);
    // A modal form, named by its Name or class name; `work` acts on it and ends the session by setting
    // ModalResult (through a button, Close, or directly).
    THeadless& ExpectModal(std::string form, std::function<void(TCustomForm&)> work);
    // A modal form answered at once with a result.
    THeadless& ExpectModal(std::string form, TModalResult result);
    // An input box answered with a text, or cancelled (nullopt).
    THeadless& ExpectInput(std::optional<std::string> value);
    // A file or folder dialog answered with a path, or cancelled.
    THeadless& ExpectFile(std::optional<std::string> fileName);
    // A print or printer set-up dialog, confirmed or cancelled.
    // The print or printer set-up dialog answers `ok`; with a `printer` the user picked that one.
    THeadless& ExpectPrint(bool ok, std::optional<std::string> printer = std::nullopt);

    // Every expected step has come.
    bool Done() const { return script_.empty(); }
    // The steps still waiting, for a failure message.
    std::string Pending() const;

    const std::vector<TShownMessage>& Messages() const { return messages_; }
    std::string LastMessage() const { return messages_.empty() ? std::string() : messages_.back().Text; }
    void ClearMessages() { messages_.clear(); }
    // Failures so far (also thrown as EScriptFailure when they happen).
    const std::vector<std::string>& Failures() const { return failures_; }
    std::function<void(const std::string&)> OnFailure;

    TCursor Cursor() const { return cursor_; }
    const std::vector<TCursor>& CursorHistory() const { return cursors_; }
    const std::vector<std::string>& ShownForms() const { return shown_; }

    // TBackend
    void FormShown(TCustomForm& form) override;
    void RunModal(TCustomForm& form) override;
    TModalResult MessageDialog(const TMessageRequest& request) override;
    bool InputQuery(TInputRequest& request) override;
    bool FileDialog(TFileRequest& request) override;
    bool PrintDialog(TPrintRequest& request) override;
    void CursorChanged(TCursor cursor) override;

private:
    enum class Kind { Message, Modal, Input, File, Print };
    struct Step {
        Kind kind = Kind::Message;
        std::string match;
        TModalResult result = mrNone;
        std::function<void(TCustomForm&)> work;
        std::optional<std::string> value;
        bool ok = true;
        std::string Describe() const;
    };
    // The next step when it is of `kind`; fails otherwise, naming what came and what was expected.
    Step Take(Kind kind, const std::string& what);
    [[noreturn]] void Fail(const std::string& message);

    TBackend* previous_ = nullptr;
    std::deque<Step> script_;
    std::vector<TShownMessage> messages_;
    std::vector<std::string> failures_;
    std::vector<std::string> shown_;
    TCursor cursor_ = crDefault;
    std::vector<TCursor> cursors_;
};

} // namespace vcl
