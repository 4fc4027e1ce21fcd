#include "platform/vcl/Backend.h"

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
// Until a back end is installed, nobody is there to answer.
class TNoBackend : public TBackend {
public:
    void RunModal(TCustomForm& form) override { Refuse("the modal form " + ComponentLabel(&form)); }
    TModalResult MessageDialog(const TMessageRequest& r) override {
        Refuse("the message \"" + r.Text + "\"");
    }
    bool InputQuery(TInputRequest& r) override { Refuse("the input box \"" + r.Caption + "\""); }
    bool FileDialog(TFileRequest& r) override { Refuse("the file dialog \"" + r.Title + "\""); }
    bool PrintDialog(TPrintRequest&) override { Refuse("the print dialog"); }

private:
    [[noreturn]] static void Refuse(const std::string& what) {
        throw EInvalidOperation(consts::Fmt(consts::SNoBackend, what));
    }
};

TBackend& NoBackend() {
    static TNoBackend none;
    return none;
}
TBackend* gBackend = nullptr;
} // namespace

TBackend& Backend() {
    return gBackend ? *gBackend : NoBackend();
}

TBackend* SetBackend(TBackend* backend) {
    TBackend* old = gBackend;
    gBackend = backend;
    return old;
}

std::string TClipboard::AsText() const {
    return Backend().ClipboardText();
}
void TClipboard::SetAsText(const std::string& text) {
    Backend().SetClipboardText(text);
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

} // namespace vcl
