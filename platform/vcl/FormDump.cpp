#include "platform/vcl/FormDump.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/vcl/ButtonRoles.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/cxGrid.h"

namespace vcl {

namespace {
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

void Line(std::string& out, int depth, const std::string& text) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += text;
    out += '\n';
}

std::string Head(const TVclComponent& c) {
    std::string head = c.ClassName();
    if (!c.Name().empty())
        head += " " + c.Name();
    const TPropTable& props = c.PublishedProperties();
    auto boolProp = [&](const char* name) -> std::optional<bool> {
        if (const TPropInfo* p = props.Find(name))
            return p->Get(c).AsBoolean();
        return std::nullopt;
    };
    if (auto* ctl = dynamic_cast<const TControl*>(&c)) {
        if (props.Find("Text"))
            head += " Text=" + Quote(ctl->DisplayText());
        else if (props.Find("Caption") && !ctl->DisplayText().empty())
            head += " Caption=" + Quote(ctl->DisplayText());
    } else if (const TPropInfo* cap = props.Find("Caption")) {
        std::string text = cap->Get(c).AsString();
        if (!text.empty())
            head += " Caption=" + Quote(text);
    }
    if (auto* ctl = dynamic_cast<const TControl*>(&c))
        if (const std::string glyph = DrawnGlyph(*ctl); !glyph.empty())
            head += " Glyph=" + glyph;
    if (auto checked = boolProp("Checked"); checked && *checked)
        head += " Checked=True";
    if (auto enabled = boolProp("Enabled"); enabled && !*enabled)
        head += " Enabled=False";
    if (auto visible = boolProp("Visible"); visible && !*visible)
        head += " Visible=False";
    if (auto tab = boolProp("TabVisible"); tab && !*tab)
        head += " TabVisible=False";
    if (const TPropInfo* ap = props.Find("ActivePage")) {
        rtl::Variant page = ap->Get(c);
        head += " ActivePage=" + (page.IsNull() ? std::string("(none)") : page.AsString());
    }
    if (const TPropInfo* ro = props.Find("ReadOnly"); ro && ro->Get(c).AsBoolean())
        head += " ReadOnly=True";
    if (const TPropInfo* sc = props.Find("ShortCut"); sc && sc->Text) {
        std::string text = sc->Text(c);
        if (!text.empty())
            head += " ShortCut=" + text;
    }
    return head;
}

void DumpItem(std::string& out, const TMenuItem& item, int depth) {
    Line(out, depth, Head(item));
    for (int i = 0; i < item.Count(); ++i)
        DumpItem(out, *item.Items(i), depth + 1);
}

void DumpTree(std::string& out, const TVclComponent& c, int depth) {
    Line(out, depth, Head(c));
    for (const std::string& extra : c.DumpExtra())
        Line(out, depth + 1, extra);
    if (auto* menu = dynamic_cast<const TMenu*>(&c))
        for (int i = 0; i < menu->Items->Count(); ++i)
            DumpItem(out, *menu->Items->Items(i), depth + 1);
    if (auto* w = dynamic_cast<const TWinControl*>(&c))
        for (int i = 0; i < w->ControlCount(); ++i)
            DumpTree(out, *w->Controls(i), depth + 1);
}
} // namespace

std::string DumpComponent(const TVclComponent& c, int depth) {
    std::string out;
    DumpTree(out, c, depth);
    return out;
}

std::string DumpForm(const TWinControl& form) {
    std::string out;
    DumpTree(out, form, 0);
    bool header = false;
    for (TComponent* owned : form.Components()) {
        auto* v = dynamic_cast<const TVclComponent*>(owned);
        if (!v || dynamic_cast<const TControl*>(v))
            continue;
        if (auto* item = dynamic_cast<const TMenuItem*>(v); item && item->Parent())
            continue;
        // A grid shows its view, and the view its columns, in the tree already.
        if (auto* view = dynamic_cast<const TcxGridTableView*>(v); view && view->Grid())
            continue;
        if (auto* col = dynamic_cast<const TcxGridColumn*>(v);
            col && col->GridView() && col->GridView()->Grid())
            continue;
        if (dynamic_cast<const TcxGridLevel*>(v))
            continue;
        if (!header) {
            Line(out, 0, "components:");
            header = true;
        }
        DumpTree(out, *v, 1);
    }
    return out;
}

static std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

TDumpMatch MatchDump(const std::string& actual, const std::string& expectedFile) {
    namespace fs = std::filesystem;
    const char* rebase = std::getenv("NOTAS_REBASELINE");
    if (rebase && std::string(rebase) == "1") {
        fs::create_directories(fs::path(expectedFile).parent_path());
        std::ofstream(expectedFile, std::ios::binary) << actual;
        return {true, "rewrote " + expectedFile};
    }
    std::ifstream in(expectedFile, std::ios::binary);
    if (!in)
        return {false, "no expected dump " + expectedFile + " (run scripts/rebaseline to write it)"};
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string expected = buf.str();
    if (expected == actual)
        return {true, ""};
    auto a = SplitLines(expected), b = SplitLines(actual);
    std::string msg =
        "dump differs from " + expectedFile + " (scripts/rebaseline rewrites it if intended):\n";
    int shown = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) && shown < 20; ++i) {
        const std::string* x = i < a.size() ? &a[i] : nullptr;
        const std::string* y = i < b.size() ? &b[i] : nullptr;
        if (x && y && *x == *y)
            continue;
        msg += "line " + std::to_string(i + 1) + ":\n";
        if (x)
            msg += "- " + *x + "\n";
        if (y)
            msg += "+ " + *y + "\n";
        ++shown;
    }
    return {false, msg};
}

} // namespace vcl
