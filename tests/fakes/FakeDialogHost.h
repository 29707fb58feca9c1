// A dialog host for tests: control state in a map, clicks and typing by control id.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogHost.h"

namespace velmo::test {

class FakeWindow;

struct FakeControl {
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    int textLimit = 0;  // characters, as the template gives it; 0 for none
};

struct DrawnText {
    int x, y;
    std::string text;
    FontSpec font;
    Pixel color;
    TextAlign align;
};

struct DrawnPixels {
    int x, y, width, height;
    std::vector<Pixel> pixels;  // row by row, width * height
};

class FakeDialogHost : public IDialogHost {
  public:
    FakeDialogHost(const DialogTemplate& dialogTemplate, FakeWindow& window);

    std::string GetText(int id) override { return Control(id).text; }
    void SetText(int id, const std::string& text) override;
    bool GetCheck(int id) override { return Control(id).checked; }
    void SetCheck(int id, bool checked) override { Control(id).checked = checked; }
    void Enable(int id, bool enabled) override { Control(id).enabled = enabled; }
    void FocusAndSelectAll(int id) override { focused = id; }
    void EndDialog(int result) override {
        ended = true;
        this->result = result;
    }
    int MessageBox(const MessageBoxRequest& request) override;
    void Invalidate() override { ++invalidations; }
    void SetFaceColor(Pixel color) override { faceColor = color; }
    void DescribeTables(const std::vector<TableWords>& described) override { tables = described; }
    void DrawPixels(int x, int y, const Pixel* pixels, int width, int height, int stride) override;
    void DrawText(int x, int y, const std::string& text, const FontSpec& font, Pixel color,
                  TextAlign align) override {
        texts.push_back({x, y, text, font, color, align});
    }

    // Player actions. Click runs the handler a real button, check box or radio button would:
    // check boxes toggle first, radio buttons check themselves and uncheck their group.
    // Typing or pasting into an edit stops at its text limit, as in a real one.
    void Type(int id, const std::string& text) { SetText(id, text); }
    void Click(int id);
    void PressEnter();   // the default button
    void PressEscape();  // the cancel action
    void Paint();        // runs OnPaint, recording what it draws

    // Runs the dialog modally: OnInitDialog, the script, then Cancel when still open.
    int Run(CDialog& dialog, const std::function<void(CDialog&, FakeDialogHost&)>& script);

    FakeControl& Control(int id);
    bool Has(int id) const { return controls_.count(id) != 0; }

    bool ended = false;
    int result = IDCANCEL;
    int focused = 0;
    int invalidations = 0;
    std::optional<Pixel> faceColor;  // unset: the host's own
    std::vector<TableWords> tables;  // as last described
    std::vector<MessageBoxRequest> messages;
    std::vector<DrawnText> texts;
    std::vector<DrawnPixels> pictures;

  private:
    const DialogTemplate& template_;
    FakeWindow& window_;
    CDialog* dialog_ = nullptr;
    std::map<int, FakeControl> controls_;
};

}  // namespace velmo::test
