// Keys, focus and pop-up menus from Qt into the model. A key stroke takes the road of the model's form:
// shortcuts, key-down handlers, dialog keys, then the typed character; only the text of a plain edit is
// changed at the widget's cursor instead of at the end, so a person can edit in the middle.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTimer>

#include "platform/qt/Bindings.h"
#include "platform/qt/Convert.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

namespace qtui {

using namespace vcl;

namespace {

// A button that is not showing, or not enabled along its chain, does not count, so Enter or Escape
// cannot click it.
bool IsDialogButton(TControl* c, bool enter) {
    auto* b = dynamic_cast<TButton*>(c);
    return b && (enter ? b->Default() : b->Cancel()) && b->Showing() && b->EnabledChain();
}

// Searches depth first in child order and takes the first match: a button inside the first panel
// is found before one that stands on the form after that panel. Null means that no button
// qualifies. The static cast relies on IsDialogButton having proved the kind.
TButton* FindDialogButton(TWinControl* root, bool enter) {
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl* c = root->Controls(i);
        if (IsDialogButton(c, enter))
            return static_cast<TButton*>(c);
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* b = FindDialogButton(w, enter))
                return b;
    }
    return nullptr;
}

// An edit whose text the person may change anywhere: no mask, no number format of its own.
bool IsPlainText(TWinControl* c) {
    // Edits refused here get their characters through DefaultKeyPress in Dispatch instead of
    // EditAtCursor.
    auto* e = dynamic_cast<TCustomEdit*>(c);
    if (!e)
        return false;
    if (auto* m = dynamic_cast<TCustomMaskEdit*>(c); m && !m->EditMask().empty())
        return false;
    return dynamic_cast<TCustomNumEdit*>(c) == nullptr;
}

enum class TEditOp { Insert, Backspace, Delete, Paste, Cut };

// Changes the edit's text at the widget's cursor, with the model's limits (read-only, length, case).
void EditAtCursor(TTextBinding& tb, TCustomEdit& e, TEditOp op, char32_t ch) {
    if (!e.CanEdit())
        return;
    QString t = Q(e.Text());
    // These starting values mean an empty selection at the end of the text, in case the binding
    // leaves them as they are. They count UTF-16 units, as QString does.
    int start = static_cast<int>(t.size()), length = 0, cursor = start;
    tb.Selection(start, length, cursor);
    // The range comes from the widget and is cut to fit the model's text. Length is limited
    // against the corrected start: in a text of 5 units, start 4 and length 3 become 4 and 1.
    start = std::clamp(start, 0, static_cast<int>(t.size()));
    length = std::clamp(length, 0, static_cast<int>(t.size()) - start);
    cursor = std::clamp(cursor, 0, static_cast<int>(t.size()));
    QString clip;
    if (op == TEditOp::Cut || op == TEditOp::Paste) {
        // With nothing selected the clipboard keeps what it had. The copy must come before
        // removeSelection, which takes the text out of t.
        if (op == TEditOp::Cut && length > 0)
            QGuiApplication::clipboard()->setText(t.mid(start, length));
        if (op == TEditOp::Paste)
            clip = QGuiApplication::clipboard()->text();
        // A single-line edit cannot hold line breaks, so "a\r\nb" is pasted as "a b".
        if (!tb.MultiLine())
            clip.replace(u'\r', QString()).replace(u'\n', u' ');
    }
    // The answer tells Backspace and Delete whether the stroke is already used up by the
    // selection. The cursor goes to the selection's start, where Insert and Paste then put their
    // text.
    auto removeSelection = [&] {
        if (length > 0) {
            t.remove(start, length);
            cursor = start;
            length = 0;
            return true;
        }
        return false;
    };
    switch (op) {
    case TEditOp::Backspace:
        if (!removeSelection() && cursor > 0) {
            // A character stored as a surrogate pair takes two units; removing just one would
            // leave a broken half in the text.
            const int n = cursor >= 2 && t[cursor - 1].isLowSurrogate() ? 2 : 1;
            t.remove(cursor - n, n);
            cursor -= n;
        }
        break;
    case TEditOp::Delete:
        if (!removeSelection() && cursor < t.size()) {
            const int n = cursor + 1 < t.size() && t[cursor].isHighSurrogate() ? 2 : 1;
            t.remove(cursor, n);
        }
        break;
    case TEditOp::Cut:
        removeSelection();
        break;
    case TEditOp::Insert:
    case TEditOp::Paste: {
        QString add = op == TEditOp::Paste ? clip : QString::fromUcs4(&ch, 1);
        // Enter becomes a line break only in a memo that wants returns; in another edit it changes
        // nothing.
        if (op == TEditOp::Insert && ch == U'\r') {
            auto* memo = dynamic_cast<TCustomMemo*>(&e);
            if (!memo || !memo->WantReturns())
                return;
            add = QStringLiteral("\n");
        }
        removeSelection();
        // The limit counts code points and is checked after the selection is gone, so a full edit
        // can still be typed over. With MaxLength 5 and "abcd", pasting "xyz" finds room for 1 and
        // adds "x".
        if (e.MaxLength() > 0) {
            const auto room = e.MaxLength() - static_cast<int>(t.toUcs4().size());
            // Only the local copy has changed so far, so leaving here keeps the model's text, the
            // selected part included.
            if (room <= 0)
                return;
            const auto chars = add.toUcs4();
            if (static_cast<int>(chars.size()) > room)
                add = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), room);
        }
        t.insert(cursor, add);
        cursor += static_cast<int>(add.size());
        break;
    }
    }
    std::string next = S(t);
    if (e.CharCase() == ecUpperCase)
        next = rtl::AnsiUpperCase(next);
    else if (e.CharCase() == ecLowerCase)
        next = rtl::AnsiLowerCase(next);
    e.SelectNone();
    // Must be set before Text is assigned, because a change notice can run the binding's Sync
    // during the assignment.
    tb.PendingCursor = cursor;
    e.Text = next;
    tb.Sync("Text");
}

// One key stroke on the form's focused control; answers whether the widget should also handle it.
bool Dispatch(TQtBackend& backend, TCustomForm& form, TWinControl& target, WORD vk, TShiftState shift,
              char32_t ch, int qtKey, Qt::KeyboardModifiers mods) {
    const bool ctrl = shift.Contains(ssCtrl), alt = shift.Contains(ssAlt);
    TBinding* tb = backend.BindingOf(&target);
    auto* text = dynamic_cast<TTextBinding*>(tb);
    const bool plain = text && IsPlainText(&target);
    // Shortcuts come before everything else, so a stroke taken here reaches neither the Tab
    // handling nor the handlers.
    if (vk && form.IsShortCut(vk, shift))
        return false;
    // Tab is taken before the key-down handlers and they do not see it. When the form itself is
    // the target there is no control to start from, hence the null.
    if (vk == VK_TAB && !ctrl && !alt) {
        form.SelectNext(&target == &form ? nullptr : &target, !shift.Contains(ssShift), true);
        return false;
    }
    if (vk) {
        // Form, control and default handling get the same k in turn; each may replace it, and zero
        // means the key is swallowed.
        WORD k = vk;
        if (form.KeyPreview() && form.OnKeyDown)
            form.OnKeyDown(&form, k, shift);
        if (k == 0)
            return false;
        if (&target != &form && target.OnKeyDown)
            target.OnKeyDown(&target, k, shift);
        if (k == 0)
            return false;
        target.DefaultKeyDown(k, shift);
        if (k == 0)
            return false;
        if ((k == VK_RETURN || k == VK_ESCAPE) && !target.WantsReturn()) {
            const bool enter = k == VK_RETURN;
            // Enter on a focused button must not click the default button instead; it goes on to
            // the button's own key press. Escape has no such exception.
            if (!(enter && dynamic_cast<TButton*>(&target)))
                if (TButton* b = FindDialogButton(&form, enter)) {
                    b->Click();
                    return false;
                }
        }
        if (auto* list = dynamic_cast<TCustomListBox*>(&target); list && (k == VK_UP || k == VK_DOWN)) {
            const int next =
                std::clamp(list->ItemIndex() + (k == VK_DOWN ? 1 : -1), 0, list->Items->Count() - 1);
            if (next != list->ItemIndex() && next >= 0)
                list->Choose(next);
            return false;
        }
        // A key replaced by a handler counts from here on, while ch still holds the character of
        // the original stroke.
        vk = k;
    }
    // The stroke is taken even when EditAtCursor refuses the change, so the widget does not edit
    // text that the model keeps.
    if (plain && ctrl && !alt) {
        auto& e = static_cast<TCustomEdit&>(target);
        if (vk == 'V') {
            EditAtCursor(*text, e, TEditOp::Paste, 0);
            return false;
        }
        if (vk == 'X') {
            EditAtCursor(*text, e, TEditOp::Cut, 0);
            return false;
        }
    }
    if (plain && vk == VK_DELETE && !ctrl && !alt) {
        EditAtCursor(*text, static_cast<TCustomEdit&>(target), TEditOp::Delete, 0);
        return false;
    }
    char32_t c = ch;
    // DeliverKey drops characters below 32, so Enter, Escape and Backspace arrive with ch at zero
    // and get their codes here.
    if (!c && !ctrl && !alt) {
        if (vk == VK_RETURN)
            c = U'\r';
        else if (vk == VK_ESCAPE)
            c = 27;
        else if (vk == VK_BACK)
            c = 8;
    }
    if (c) {
        if (form.KeyPreview() && form.OnKeyPress)
            form.OnKeyPress(&form, c);
        if (c == 0)
            return false;
        if (&target != &form && target.OnKeyPress)
            target.OnKeyPress(&target, c);
        if (c == 0)
            return false;
        // Escape (27) is not among these codes and goes to DefaultKeyPress even in a plain edit.
        if (plain && (c >= 32 || c == 8 || c == U'\r'))
            EditAtCursor(*text, static_cast<TCustomEdit&>(target),
                         c == 8 ? TEditOp::Backspace : TEditOp::Insert, c);
        else
            target.DefaultKeyPress(c);
        return false;
    }
    // Reached by strokes that gave no character and were not taken above.
    return tb && tb->WantsNativeKey(qtKey, mods);
}

} // namespace

// True means that the stroke is used up, the opposite of Dispatch's answer. Modifier keys pressed
// alone, and controls without a form, are left to the widget.
bool DeliverKey(TBinding& binding, QKeyEvent* ev) {
    const int qk = ev->key();
    if (qk == Qt::Key_Shift || qk == Qt::Key_Control || qk == Qt::Key_Alt || qk == Qt::Key_Meta ||
        qk == Qt::Key_CapsLock || qk == Qt::Key_NumLock || qk == Qt::Key_AltGr || qk == 0 ||
        qk == Qt::Key_unknown)
        return false;
    TControl* ctl = binding.Control();
    TCustomForm* form = ctl ? GetParentForm(ctl) : nullptr;
    if (!form)
        return false;
    TQtBackend& backend = binding.Backend();
    const WORD vk = ToVirtualKey(qk);
    TShiftState shift = ToShiftState(ev->modifiers());
    // Qt reports Shift+Tab as a key of its own; ssShift makes Dispatch select backwards.
    if (qk == Qt::Key_Backtab)
        shift.Include(ssShift);
    char32_t ch = 0;
    const QString text = ev->text();
    // Text that comes with Ctrl or Alt belongs to a command and is not typed. Alt with the group
    // switch modifier is the exception, because AltGr types real characters on many keyboards.
    if (!text.isEmpty() && !shift.Contains(ssCtrl) &&
        !(shift.Contains(ssAlt) && !(ev->modifiers() & Qt::GroupSwitchModifier))) {
        const auto u = text.toUcs4();
        if (!u.isEmpty() && u[0] >= 32 && u[0] != 127)
            ch = u[0];
    }
    // The key goes to the control the widget stands for; when the model's focus is elsewhere it moves first.
    auto* want = dynamic_cast<TWinControl*>(ctl);
    bool native = false;
    binding.Act([&] {
        Input::Run(form, [&] {
            if (want && want != form && form->ActiveControl() != want && want->CanFocus())
                form->FocusControl(want);
            // Read after the focus move, which may not have led to the wanted control: the key
            // follows the model's focus.
            TWinControl* target = form->ActiveControl() ? form->ActiveControl() : form;
            native = Dispatch(backend, *form, *target, vk, shift, ch, qk, ev->modifiers());
        });
    });
    return !native;
}

void DeliverFocusIn(TBinding& binding, Qt::FocusReason reason) {
    // Focus the model did not ask for: a click or a label's accelerator. The model's exit and enter run
    // once the click is done; a refusal puts the widget focus back.
    if (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason)
        return;
    auto* w = dynamic_cast<TWinControl*>(binding.Control());
    if (!w || dynamic_cast<TCustomForm*>(w))
        return;
    Later(&binding, [b = &binding] {
        // Asked again when the queued call runs, since the control may be gone by then.
        auto* c = dynamic_cast<TWinControl*>(b->Control());
        if (!c)
            return;
        TCustomForm* f = GetParentForm(c);
        if (!f || f->ActiveControl() == c)
            return;
        b->Act([&] {
            if (c->CanFocus())
                Input::Focus(*c);
        });
    });
}

namespace {
// Only items without children land in actions; a submenu is filled by recursion and its own item
// cannot be chosen.
void AddMenuItems(QMenu* menu, TMenuItem* parent, std::vector<std::pair<QAction*, TMenuItem*>>& actions) {
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (!item->Visible())
            continue;
        if (item->IsLine()) {
            menu->addSeparator();
            continue;
        }
        QString text = Q(item->Caption());
        // Qt shows the text after the tab in the menu's shortcut column.
        if (item->ShortCut() != scNone)
            text += u'\t' + Q(ShortCutToText(item->ShortCut()));
        if (item->Count() > 0) {
            QMenu* sub = menu->addMenu(text);
            sub->setEnabled(item->Enabled());
            AddMenuItems(sub, item, actions);
            continue;
        }
        QAction* a = menu->addAction(text);
        a->setEnabled(item->Enabled());
        a->setCheckable(item->Checked() || item->AutoCheck());
        a->setChecked(item->Checked());
        actions.emplace_back(a, item);
    }
}
} // namespace

void ShowPopupMenu(TBinding& binding, const QPoint& globalPos) {
    TControl* ctl = binding.Control();
    TPopupMenu* popup = nullptr;
    // The nearest menu wins: the control's own first, then its parents' from the inside out.
    for (TControl* c = ctl; c && !popup; c = c->Parent())
        popup = c->PopupMenu();
    if (!popup)
        return;
    TQtBackend& backend = binding.Backend();
    // The menu's items may change in OnPopup (enabled states); the menu is built afterwards.
    binding.Act([&] {
        Input::Run(ctl, [&] {
            if (auto* w = dynamic_cast<TWinControl*>(ctl); w && w->CanFocus() && !w->Focused())
                w->SetFocus();
            popup->Popup(ctl);
        });
    });
    // An OnPopup handler may have destroyed the control.
    if (!binding.Component)
        return;
    QMenu menu;
    std::vector<std::pair<QAction*, TMenuItem*>> actions;
    AddMenuItems(&menu, popup->Items, actions);
    // The open menu runs an event loop in which items can be freed, so they are watched before
    // exec and tested before the click.
    backend.WatchAlive(popup);
    for (auto& [a, item] : actions)
        backend.WatchAlive(item);
    QAction* chosen = menu.exec(globalPos);
    // A dismissed menu gives null, which matches no pair.
    for (auto& [a, item] : actions)
        if (a == chosen && backend.IsAlive(item))
            binding.Act([&] {
                Input::Run(item, [&] {
                    if (item->Enabled())
                        item->Click();
                });
            });
}

} // namespace qtui
