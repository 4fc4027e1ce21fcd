#include "platform/vcl/Headless.h"

#include "platform/vcl/Forms.h"

namespace vcl {

namespace {
std::string FormLabel(const TCustomForm& f) {
    std::string caption = f.Caption();
    return ComponentLabel(&f) + (caption.empty() ? "" : " \"" + caption + "\"");
}

bool FormMatches(const TCustomForm& f, const std::string& match) {
    return match.empty() || rtl::SameText(f.Name(), match) || rtl::SameText(f.ClassName(), match);
}
} // namespace

THeadless::THeadless() {
    previous_ = SetBackend(this);
}

THeadless::~THeadless() {
    SetBackend(previous_);
}

std::string THeadless::Step::Describe() const {
    switch (kind) {
    case Kind::Message:
        return "message dialog" + (match.empty() ? std::string() : " containing \"" + match + "\"");
    case Kind::Modal:
        return "modal form " + (match.empty() ? std::string("(any)") : match);
    case Kind::Input:
        return "input box";
    case Kind::File:
        return "file dialog";
    case Kind::Print:
        return "print dialog";
    }
    return "?";
}

THeadless& THeadless::ExpectMessage(std::string textPart, TModalResult answer) {
    Step s;
    s.kind = Kind::Message;
    s.match = std::move(textPart);
    s.result = answer;
    script_.push_back(std::move(s));
    return *this;
}

THeadless& THeadless::ExpectModal(std::string form, std::function<void(TCustomForm&)> work) {
    Step s;
    s.kind = Kind::Modal;
    s.match = std::move(form);
    s.work = std::move(work);
    script_.push_back(std::move(s));
    return *this;
}

THeadless& THeadless::ExpectModal(std::string form, TModalResult result) {
    return ExpectModal(std::move(form), [result](TCustomForm& f) { f.ModalResult = result; });
}

THeadless& THeadless::ExpectInput(std::optional<std::string> value) {
    Step s;
    s.kind = Kind::Input;
    s.match = "";
    s.value = std::move(value);
    script_.push_back(std::move(s));
    return *this;
}

THeadless& THeadless::ExpectFile(std::optional<std::string> fileName) {
    Step s;
    s.kind = Kind::File;
    s.match = "";
    s.value = std::move(fileName);
    script_.push_back(std::move(s));
    return *this;
}

THeadless& THeadless::ExpectPrint(bool ok, std::optional<std::string> printer) {
    Step s;
    s.kind = Kind::Print;
    s.match = "";
    s.ok = ok;
    s.value = std::move(printer);
    script_.push_back(std::move(s));
    return *this;
}

std::string THeadless::Pending() const {
    if (script_.empty())
        return "";
    std::string out = "still expected:";
    for (const auto& s : script_)
        out += " " + s.Describe() + ";";
    return out;
}

void THeadless::Fail(const std::string& message) {
    failures_.push_back(message);
    if (OnFailure)
        OnFailure(message);
    throw EScriptFailure(message);
}

THeadless::Step THeadless::Take(Kind kind, const std::string& what) {
    if (script_.empty())
        Fail("unexpected " + what + "; the script expected nothing more");
    if (script_.front().kind != kind)
        Fail("unexpected " + what + "; the script expected a " + script_.front().Describe());
    Step s = std::move(script_.front());
    script_.pop_front();
    return s;
}

void THeadless::FormShown(TCustomForm& form) {
    shown_.push_back(ComponentLabel(&form));
}

void THeadless::RunModal(TCustomForm& form) {
    Step s = Take(Kind::Modal, "modal form " + FormLabel(form));
    if (!FormMatches(form, s.match)) {
        script_.push_front(std::move(s));
        Fail("unexpected modal form " + FormLabel(form) + "; the script expected a " +
             script_.front().Describe());
    }
    if (s.work)
        s.work(form);
    if (!form.ModalDone())
        Fail("the script left the modal form " + FormLabel(form) +
             " open (no ModalResult, or its close was refused)");
}

TModalResult THeadless::MessageDialog(const TMessageRequest& r) {
    TShownMessage shown{r.Text, r.Title, r.Kind, r.Buttons, mrNone};
    const std::string what = "message dialog \"" + r.Text + "\" (" + MsgDlgTypeName(r.Kind) + " " +
                             MsgDlgButtonsText(r.Buttons) +
                             (r.Title.empty() ? "" : ", title \"" + r.Title + "\"") + ")";
    messages_.push_back(shown);
    Step s = Take(Kind::Message, what);
    if (!s.match.empty() && r.Text.find(s.match) == std::string::npos)
        Fail("unexpected " + what + "; the script expected a " + s.Describe());
    bool offered = false;
    for (int b = mbYes; b <= mbClose; ++b)
        if (r.Buttons.Contains(static_cast<TMsgDlgBtn>(b)) &&
            ButtonResult(static_cast<TMsgDlgBtn>(b)) == s.result)
            offered = true;
    if (!offered)
        Fail("the script answered the " + what + " with result " + std::to_string(s.result) +
             ", which none of its buttons gives");
    messages_.back().Answer = s.result;
    return s.result;
}

bool THeadless::InputQuery(TInputRequest& r) {
    Step s = Take(Kind::Input, "input box \"" + r.Caption + "\" (" + r.Prompt + ")");
    if (!s.value)
        return false;
    r.Value = *s.value;
    return true;
}

bool THeadless::FileDialog(TFileRequest& r) {
    Step s = Take(Kind::File, "file dialog \"" + r.Title + "\"");
    if (!s.value)
        return false;
    r.FileName = *s.value;
    return true;
}

bool THeadless::PrintDialog(TPrintRequest& r) {
    Step s = Take(Kind::Print, r.Setup ? "printer set-up dialog" : "print dialog");
    if (s.ok && s.value)
        r.PrinterName = *s.value;
    return s.ok;
}

void THeadless::CursorChanged(TCursor cursor) {
    cursor_ = cursor;
    cursors_.push_back(cursor);
}

} // namespace vcl
