/*
 * Plays the window system under a dialog: it keeps the state of the template's controls by id and
 * records message boxes and drawn pictures for the test to look at. Run attaches the host,
 * initializes the dialog and hands both to a script, which acts through Click, PressEnter,
 * PressEscape and Paint. These reach the dialog through dialog_, which Run sets on entry and
 * clears at its end.
 */
#include "fakes/FakeDialogHost.h"

#include <gtest/gtest.h>

#include "fakes/FakeWindow.h"

namespace velmo::test {

FakeDialogHost::FakeDialogHost(const DialogTemplate& dialogTemplate, FakeWindow& window)
    : template_(dialogTemplate), window_(window) {
    for (const ControlTemplate& c : template_.controls) {
        if (c.id == CONTROL_NO_ID) continue;
        FakeControl& control = controls_[c.id];
        // An edit box starts empty, whatever text its template carries.
        control.text = c.kind == ControlKind::Edit ? "" : c.text;
        control.enabled = (c.style & STYLE_DISABLED) == 0;
        control.visible = (c.style & STYLE_HIDDEN) == 0;
        control.textLimit = c.textLimit;
    }
}

void FakeDialogHost::SetText(int id, const std::string& text) {
    FakeControl& control = Control(id);
    control.text = text;
    if (control.textLimit <= 0) return;
    // Cut after `textLimit` characters of UTF-8, never inside one.
    int characters = 0;
    // Continuation bytes (10xxxxxx) are not counted, so the cut falls on a character's first byte:
    // with a limit of 3, "añbc" is cut at byte 4 and keeps "añb".
    for (size_t i = 0; i < text.size(); ++i) {
        if ((uint8_t(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == control.textLimit) {
            control.text.resize(i);
            return;
        }
    }
}

FakeControl& FakeDialogHost::Control(int id) {
    auto it = controls_.find(id);
    if (it == controls_.end()) {
        // The failure is recorded and a blank control added under the id, so the test runs on and
        // later lookups find that one.
        ADD_FAILURE() << "dialog " << template_.id << " has no control " << id;
        return controls_[id];
    }
    return it->second;
}

int FakeDialogHost::MessageBox(const MessageBoxRequest& request) {
    messages.push_back(request);
    return window_.MessageBox(request);
}

void FakeDialogHost::DrawPixels(int x, int y, const Pixel* pixels, int width, int height,
                                int stride) {
    DrawnPixels drawn{x, y, width, height, {}};
    for (int row = 0; row < height; ++row)
        drawn.pixels.insert(drawn.pixels.end(), pixels + size_t(row) * stride,
                            pixels + size_t(row) * stride + width);
    pictures.push_back(std::move(drawn));
}

void FakeDialogHost::Click(int id) {
    const ControlTemplate* found = nullptr;
    size_t index = 0;
    for (size_t i = 0; i < template_.controls.size(); ++i)
        if (template_.controls[i].id == id) found = &template_.controls[index = i];
    if (!found) {
        ADD_FAILURE() << "dialog " << template_.id << " has no control " << id;
        return;
    }
    if (!Control(id).enabled) return;
    if (found->kind == ControlKind::CheckBox) Control(id).checked = !Control(id).checked;
    if (found->kind == ControlKind::RadioButton) {
        // Goes back to the button that opens the group, then clears marks up to the next
        // STYLE_GROUP: in A B C D with A and C opening groups, a click on D clears C and D only.
        size_t first = index;
        while (first > 0 && !(template_.controls[first].style & STYLE_GROUP) &&
               template_.controls[first - 1].kind == ControlKind::RadioButton)
            --first;
        for (size_t i = first; i < template_.controls.size() &&
                               template_.controls[i].kind == ControlKind::RadioButton;
             ++i) {
            if (i != first && (template_.controls[i].style & STYLE_GROUP)) break;
            Control(template_.controls[i].id).checked = false;
        }
        Control(id).checked = true;
    }
    if (id == IDOK)
        dialog_->OnOK();
    else if (id == IDCANCEL)
        dialog_->OnCancel();
    else
        dialog_->OnCommand(id);
}

void FakeDialogHost::PressEnter() {
    // A disabled default button swallows the key: Click returns early and OnOK is not called.
    for (const ControlTemplate& c : template_.controls)
        if (c.kind == ControlKind::DefPushButton) return Click(c.id);
    dialog_->OnOK();
}

void FakeDialogHost::PressEscape() {
    dialog_->OnCancel();
}

void FakeDialogHost::Paint() {
    if (dialog_) dialog_->OnPaint();
}

int FakeDialogHost::Run(CDialog& dialog,
                        const std::function<void(CDialog&, FakeDialogHost&)>& script) {
    dialog_ = &dialog;
    dialog.AttachHost(this);
    dialog.OnInitDialog();
    if (!ended && script) script(dialog, *this);
    // A dialog the script leaves open is cancelled, and OnDestroy still runs with the host
    // attached.
    if (!ended) dialog.OnCancel();
    dialog.OnDestroy();
    dialog.AttachHost(nullptr);
    dialog_ = nullptr;
    return result;
}

}  // namespace velmo::test
