#pragma once
// A tester's walk through the windows without code: values set into the controls of the window on top,
// clicks on its buttons and menu items (a click that opens a dialog goes on inside that dialog), and the
// answers that message boxes get in turn. Back ends without a person (the text dump, the off-screen
// capture) drive their modal sessions with it.
//
// The walk's text has one step per line: "set NAME=VALUE" (on a serial packet component: the value arrives
// as one line from its port; on a radio group: the item of that caption, or of that stored value), "press
// NAME=KEY" (the key Enter, Tab, Esc, F2 to F12 or Delete pressed in the control), "click NAME" (a tab
// sheet's click selects its tab), "locate DATASET:COLUMN=VALUE" (the dataset's row whose column holds the
// value becomes current, as choosing it in its grid), "answer RESULT" (ok, cancel, yes, no, abort, retry,
// ignore, all, close), "file PATH" (the path the next file or folder dialog is answered with).
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

namespace vcl {

struct TWalkStep {
    enum Kind { Set, Press, Click, Locate, Answer } kind = Click;
    std::string name;
    std::string value;
};

class TWalk {
public:
    TWalk() = default;
    // Raises EScriptFailure on a line it cannot read.
    explicit TWalk(const std::string& text);
    static std::optional<TModalResult> ParseAnswer(const std::string& text);

    bool Empty() const { return steps_.empty() && answers_.empty() && files_.empty(); }
    // Runs the pending set and click steps on `form` while it stays in its modal session (or open, when
    // modeless). A name is a component of the form, or one that a component of the form owns (the rows a
    // panel makes at run time). Answers whether a step ran. A name the form does not have raises
    // EScriptFailure with the names it has; so does a value a control cannot take.
    bool Drive(TCustomForm& form);
    // The next message box's answer; nullopt when none is left.
    std::optional<TModalResult> NextAnswer();
    // The next file or folder dialog's path; nullopt when none is left.
    std::optional<std::string> NextFile();

private:
    void Run(TCustomForm& form, const TWalkStep& step);
    std::deque<TWalkStep> steps_;
    std::deque<TModalResult> answers_;
    std::deque<std::string> files_;
};

} // namespace vcl
