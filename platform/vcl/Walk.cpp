/*
 * Reads a script of one step per line and plays it against a form's controls through the Input
 * functions. The TWalk constructor parses the text into three queues: steps, message box answers
 * and file paths. Drive takes steps from the front and hands them to Run, which finds the control
 * by name and picks the action by its class. NextAnswer and NextFile empty the other two queues at
 * their own pace, so an answer may stand anywhere in the text relative to the step that calls for
 * it. Anything that cannot be read, found or applied ends in EScriptFailure through Fail.
 */
#include "platform/vcl/Walk.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/DB.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/serial/CPort.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

namespace {

// Pairs a lower-case answer word with the modal result it stands for; ParseAnswer lower-cases its
// text before comparing, so a new entry has to be in lower case too.
struct AnswerName {
    const char* name;
    TModalResult result;
};
constexpr AnswerName kAnswers[] = {{"ok", mrOk},         {"cancel", mrCancel}, {"yes", mrYes},
                                   {"no", mrNo},         {"abort", mrAbort},   {"retry", mrRetry},
                                   {"ignore", mrIgnore}, {"all", mrAll},       {"close", mrClose}};

// The names of what `owner` owns, and of what those own in turn (a panel's rows made at run time).
void CollectNames(const rtl::TComponent& owner, std::vector<std::string>& names) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        // A component without a name cannot be addressed by a step, so it is left out, but what it
        // owns is still collected.
        if (!owner.Components(i)->Name().empty())
            names.push_back(owner.Components(i)->Name());
        CollectNames(*owner.Components(i), names);
    }
}

// A component of the form by name, else one that a component of the form owns.
rtl::TComponent* FindControl(rtl::TComponent& owner, const std::string& name) {
    // A direct match on this owner wins over a deeper one. Below that the search goes depth first
    // in component order, so the first of two equal names in different panels is the one found.
    if (rtl::TComponent* c = owner.FindComponent(name))
        return c;
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (rtl::TComponent* c = FindControl(*owner.Components(i), name))
            return c;
    return nullptr;
}

// Edits (insert, delete, replace) that turn one name into the other, case aside.
size_t Distance(const std::string& a, const std::string& b) {
    // One row of the edit distance table is enough: row[j] holds the cost of turning the part of
    // `a` read so far into the first j characters of `b`. Before anything is read that cost is j
    // insertions.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Keeps the value up and to the left, which the writes to row are about to replace.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // The three choices are deleting from `a`, inserting from `b`, and replacing (free
            // when the characters match). So "edNme" against "edName" gives 1, and "btnok" against
            // "btnOK" gives 0.
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The few names of the form nearest to `name`, nearest first: a whole list can run to thousands.
std::string NearestNames(const TCustomForm& form, const std::string& name) {
    constexpr size_t kShown = 5;
    std::vector<std::string> names;
    CollectNames(form, names);
    // Sorting first puts equal names side by side for unique, and gives the stable sort below its
    // tie order: names at the same distance come out alphabetically.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<std::pair<size_t, std::string>> ranked;
    for (const auto& n : names)
        ranked.emplace_back(Distance(name, n), n);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::string out;
    for (size_t i = 0; i < ranked.size() && i < kShown; ++i)
        out += (out.empty() ? "" : ", ") + ranked[i].second;
    return out;
}

// Marked as not returning, so that functions with a result, such as Truth and KeyCode, may end in
// a call to it without a return statement.
[[noreturn]] void Fail(const std::string& message) {
    throw EScriptFailure(message);
}

// Takes yes and no words in English and Portuguese next to 1 and 0. Other text, the empty one
// included, raises instead of counting as unchecked, so a typing error in a walk does not pass
// unnoticed.
bool Truth(const std::string& value) {
    const std::string v = rtl::LowerCase(rtl::Trim(value));
    if (v == "1" || v == "true" || v == "s" || v == "sim" || v == "yes")
        return true;
    if (v == "0" || v == "false" || v == "n" || v == "nao" || v == "não" || v == "no")
        return false;
    Fail("\"" + value + "\" is not a check box value (1 or 0)");
}

void SetLookup(TDBLookupComboBox& combo, const std::string& value) {
    const std::vector<std::string> items = combo.ListItems();
    const std::vector<rtl::Variant> keys = combo.ListKeys();
    // An item matches by its shown text or by its key, and the first index where either fits is
    // chosen. The bound on keys covers a list that has fewer keys than items.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == value || (i < keys.size() && keys[i].AsString() == value)) {
            Input::Choose(combo, static_cast<int>(i));
            return;
        }
    std::string list;
    for (const auto& item : items)
        list += (list.empty() ? "" : ", ") + item;
    Fail(combo.Name() + " has no item \"" + value + "\"; its items: " + list);
}

// The item of that text; a walk's lines are trimmed, so an item ending in blanks or a tab is matched
// without them.
void SetCombo(TCustomComboBox& combo, const std::string& value) {
    // The trimmed comparison is a fallback for when the exact text is not in the list. If it finds
    // nothing either, the value goes to Input::Choose as text.
    if (combo.Items->IndexOf(value) < 0)
        for (int i = 0; i < combo.Items->Count(); ++i)
            if (rtl::Trim(std::string(combo.Items->Strings(i))) == rtl::Trim(value)) {
                Input::Choose(combo, i);
                return;
            }
    Input::Choose(combo, value);
}

// The item of that caption (without its accelerator), else of that stored value of a data-aware group.
void SetRadio(TCustomRadioGroup& group, const std::string& value) {
    // Both sides lose their ampersands and outer blanks, so "&Open" in the group matches "Open" in
    // the walk.
    auto plain = [](std::string t) {
        std::erase(t, '&');
        return rtl::Trim(t);
    };
    for (int i = 0; i < group.Items->Count(); ++i)
        if (plain(std::string(group.Items->Strings(i))) == plain(value)) {
            Input::Choose(group, i);
            return;
        }
    // Captions have been tried in full by now, so a value that is both a caption and another
    // item's stored value selects the caption. Stored values are compared exactly, and those
    // beyond the last item are ignored.
    if (auto* db = dynamic_cast<TDBRadioGroup*>(&group))
        for (int i = 0; i < db->Values->Count() && i < group.Items->Count(); ++i)
            if (std::string(db->Values->Strings(i)) == value) {
                Input::Choose(group, i);
                return;
            }
    std::string list;
    for (int i = 0; i < group.Items->Count(); ++i)
        list += (list.empty() ? "" : ", ") + std::string(group.Items->Strings(i));
    Fail(group.Name() + " has no item \"" + value + "\"; its items: " + list);
}

// Also used by the TWalk constructor to check a key name while reading, so a name accepted there
// is accepted again when the step runs.
WORD KeyCode(const std::string& name) {
    const std::string k = rtl::LowerCase(rtl::Trim(name));
    if (k == "enter" || k == "return")
        return VK_RETURN;
    if (k == "tab")
        return VK_TAB;
    if (k == "esc" || k == "escape")
        return VK_ESCAPE;
    if (k == "delete" || k == "del")
        return VK_DELETE;
    int64_t n = 0;
    // The function key codes follow one another, so "f5" gives VK_F1 + 4. The range check keeps a
    // number such as 13 from becoming some other key's code.
    if (k.size() > 1 && k[0] == 'f' && rtl::TryStrToInt(k.substr(1), n) && n >= 1 && n <= 12)
        return static_cast<WORD>(VK_F1 + n - 1);
    Fail("\"" + name + "\" is not a key (Enter, Tab, Esc, Delete, F1 to F12)");
}

// The row whose column holds the value becomes current; numbers compare as numbers.
void Locate(rtl::TComponent& c, const TWalkStep& step) {
    auto* ds = dynamic_cast<db::TDataSet*>(&c);
    if (!ds)
        Fail(step.name + " (" + c.ClassName() + ") is not a dataset");
    // The constructor has made sure that an equals sign is there. The column name is trimmed,
    // while the text after the sign is taken as it stands.
    const size_t eq = step.value.find('=');
    const std::string column = rtl::Trim(step.value.substr(0, eq));
    const std::string text = step.value.substr(eq + 1);
    // A closed dataset has no rows to choose from yet (its search has not run).
    if (!ds->Active())
        Fail(step.name + " is not open; open it first (its search or the click that fills it)");
    db::TField* f = ds->FindField(column);
    if (!f)
        Fail(step.name + " has no column \"" + column + "\"");
    rtl::Variant value(text);
    double number = 0;
    // A numeric column is searched with a number when the text reads as one, so "10.50" finds a
    // row holding 10.5. Otherwise the text itself is searched for.
    if (dynamic_cast<db::TNumericField*>(f) && rtl::TryStrToFloat(text, number))
        value = number;
    bool found = false;
    // The move runs inside Input::Run and the result leaves through `found`, so the failure is
    // raised after that call has returned.
    Input::Run(ds, [&] { found = ds->Locate(column, value, {}); });
    if (!found)
        Fail(step.name + " has no row with " + column + " = " + text);
}

} // namespace

// Reads the whole text before a step runs, so a malformed line raises before any control has been
// touched.
TWalk::TWalk(const std::string& text) {
    for (const std::string& raw : rtl::SplitString(text, "\n")) {
        // Trimming also drops the carriage return of a text with Windows line ends.
        const std::string line = rtl::Trim(raw);
        if (line.empty())
            continue;
        const size_t space = line.find(' ');
        const std::string verb = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : rtl::Trim(line.substr(space));
        if (verb == "set") {
            // The first equals sign splits the line, so a value may hold more of them: "set A=b=c"
            // puts "b=c" into A. An empty value is allowed, an empty name is not.
            const size_t eq = rest.find('=');
            if (eq == std::string::npos || eq == 0)
                Fail("set expects NAME=VALUE: \"" + rest + "\"");
            steps_.push_back({TWalkStep::Set, rtl::Trim(rest.substr(0, eq)), rest.substr(eq + 1)});
        } else if (verb == "press") {
            const size_t eq = rest.find('=');
            if (eq == std::string::npos || eq == 0)
                Fail("press expects NAME=KEY: \"" + rest + "\"");
            // Called for its check alone: an unknown key raises here, while the text is read, and
            // not in the middle of a walk.
            KeyCode(rest.substr(eq + 1));
            steps_.push_back({TWalkStep::Press, rtl::Trim(rest.substr(0, eq)), rest.substr(eq + 1)});
        } else if (verb == "click" && !rest.empty()) {
            steps_.push_back({TWalkStep::Click, rest, {}});
        } else if (verb == "locate") {
            const size_t colon = rest.find(':');
            // The equals sign is looked for after the colon, and at least one character must lie
            // between them. "Q:ID=5" becomes the name Q with the value "ID=5", which Locate splits
            // again.
            const size_t eq = rest.find('=', colon == std::string::npos ? 0 : colon);
            if (colon == std::string::npos || colon == 0 || eq == std::string::npos || eq == colon + 1)
                Fail("locate expects DATASET:COLUMN=VALUE: \"" + rest + "\"");
            steps_.push_back({TWalkStep::Locate, rtl::Trim(rest.substr(0, colon)), rest.substr(colon + 1)});
        } else if (verb == "answer") {
            const auto answer = ParseAnswer(rest);
            if (!answer)
                Fail("unknown answer \"" + rest +
                     "\" (ok, cancel, yes, no, abort, retry, ignore, all, close)");
            answers_.push_back(*answer);
        } else if (verb == "file" && !rest.empty()) {
            files_.push_back(rest);
        } else {
            Fail("unknown step \"" + line + "\"");
        }
    }
}

std::optional<TModalResult> TWalk::ParseAnswer(const std::string& text) {
    std::string t = rtl::LowerCase(rtl::Trim(text));
    // Accepts the constant's spelling as well: "mrYes" is lower-cased to "mryes" and loses its
    // first two letters before the table is searched.
    if (t.rfind("mr", 0) == 0)
        t = t.substr(2);
    for (const AnswerName& a : kAnswers)
        if (t == a.name)
            return a.result;
    return std::nullopt;
}

std::optional<TModalResult> TWalk::NextAnswer() {
    if (answers_.empty())
        return std::nullopt;
    const TModalResult r = answers_.front();
    answers_.pop_front();
    return r;
}

std::optional<std::string> TWalk::NextFile() {
    if (files_.empty())
        return std::nullopt;
    std::string f = files_.front();
    files_.pop_front();
    return f;
}

// Stops as soon as a modal form has its result, leaving the remaining steps queued for whichever
// form Drive is called with next.
bool TWalk::Drive(TCustomForm& form) {
    bool ran = false;
    while (!steps_.empty() && !(form.Modal() && form.ModalDone())) {
        // The step is copied and taken off the queue before it runs. A click may open a dialog
        // that calls Drive again on this same walk; that inner call must go on with the next step,
        // not repeat this one.
        const TWalkStep step = steps_.front();
        steps_.pop_front();
        ran = true;
        Run(form, step);
    }
    return ran;
}

void TWalk::Run(TCustomForm& form, const TWalkStep& step) {
    rtl::TComponent* c = FindControl(form, step.name);
    if (!c)
        Fail(form.Name() + " has no control \"" + step.name + "\"; the nearest names: " +
             NearestNames(form, step.name) + " (the window's --dump shows every name)");
    // Handled ahead of the controls because its name refers to a dataset, which is not something
    // to click or type into.
    if (step.kind == TWalkStep::Locate) {
        Locate(*c, step);
        // As a click on the row: a multi-select grid over the dataset selects it alone.
        for (rtl::TComponent* g : form.Components())
            if (auto* grid = dynamic_cast<TDBGrid*>(g);
                grid && grid->DataSource() && grid->DataSource()->DataSet() == c)
                grid->SelectCurrentRowAlone();
        return;
    }
    if (step.kind == TWalkStep::Click) {
        // Tab sheets and menu items have their own input functions, so they are tried before the
        // general TControl click. A sheet without a page control falls through to the later tests.
        if (auto* sheet = dynamic_cast<TTabSheet*>(c); sheet && sheet->PageControl())
            Input::SelectTab(*sheet->PageControl(), *sheet);
        else if (auto* item = dynamic_cast<TMenuItem*>(c))
            Input::MenuClick(*item);
        else if (auto* control = dynamic_cast<TControl*>(c))
            Input::Click(*control);
        else
            Fail(step.name + " (" + c->ClassName() + ") cannot be clicked");
        return;
    }
    const std::string& value = step.value;
    if (step.kind == TWalkStep::Press) {
        auto* control = dynamic_cast<TWinControl*>(c);
        if (!control)
            Fail(step.name + " (" + c->ClassName() + ") takes no key");
        Input::Key(*control, KeyCode(value));
        return;
    }
    // The first cast that fits decides how the value is applied, so the place of a new class in
    // this chain matters when it derives from one tested here.
    if (auto* packet = dynamic_cast<serial::TComDataPacket*>(c)) {
        // As the device sending the value as one line on the packet's port.
        for (const std::string& p : packet->Feed(packet->StartString() + value + packet->StopString()))
            if (packet->OnPacket)
                Input::Run(packet, [&] { packet->OnPacket(packet, p); });
    } else if (auto* picker = dynamic_cast<TDateTimePicker*>(c)) {
        rtl::TDateTime chosen = 0;
        if (picker->Kind() == dtkTime) {
            // A time picker takes hours and minutes and keeps the day it holds.
            if (!rtl::TryStrToTime(value, chosen))
                Fail("\"" + value + "\" is not a time (hh:mm) for " + step.name);
            // A TDateTime counts days and holds the time as a fraction, so 18:00 reads as 0.75 and
            // is added to the picker's day.
            chosen += picker->Date();
        } else if (!rtl::TryStrToDate(value, chosen)) {
            Fail("\"" + value + "\" is not a date (dd/mm/yyyy) for " + step.name);
        }
        Input::Run(picker, [&] { picker->Choose(chosen); });
    } else if (auto* group = dynamic_cast<TCustomRadioGroup*>(c)) {
        SetRadio(*group, value);
    } else if (auto* box = dynamic_cast<TCustomCheckBox*>(c)) {
        // Truth raises on an unreadable value before the box is touched.
        Input::Check(*box, Truth(value));
    } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(c)) {
        SetLookup(*lookup, value);
    } else if (auto* combo = dynamic_cast<TCustomComboBox*>(c)) {
        SetCombo(*combo, value);
    } else if (auto* edit = dynamic_cast<TCustomEdit*>(c)) {
        Input::Type(*edit, value);
    } else {
        Fail(step.name + " (" + c->ClassName() + ") takes no value");
    }
}

} // namespace vcl
