// What a dialog's logic asks of the window that shows it, by control id.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/MessageBox.h"
#include "platform/TableWords.h"

namespace velmo {

// A font as the dialogs ask for it: the character cell height in pixels, the weight (400
// normal, 700 bold and above) and a face name; the host may stand in a similar face.
struct FontSpec {
    int cellHeight = 13;
    int weight = 400;
    std::string face;
};

// Where a drawn text lies against its x: starting there, or ending there.
enum class TextAlign { Left, Right };

class IDialogHost {
  public:
    virtual ~IDialogHost() = default;

    virtual std::string GetText(int id) = 0;
    virtual void SetText(int id, const std::string& text) = 0;
    virtual bool GetCheck(int id) = 0;
    virtual void SetCheck(int id, bool checked) = 0;
    virtual void Enable(int id, bool enabled) = 0;
    virtual void FocusAndSelectAll(int id) = 0;

    // Ends the modal run with this result; also valid inside initialisation, before showing.
    virtual void EndDialog(int result) = 0;

    virtual int MessageBox(const MessageBoxRequest& request) = 0;

    // Asks for a repaint of the whole client area (the background erased).
    virtual void Invalidate() = 0;

    // The colour of the dialog's face, behind its controls and what it paints.
    virtual void SetFaceColor(Pixel color) = 0;

    // Painting, valid only inside CDialog::OnPaint. Positions are client pixels of the dialog as
    // its template lays it out (a host that shows it wider for a longer language spreads them as
    // it spreads the controls); text positions are the top of the text and its left or right
    // end, drawn without background.
    virtual void DrawPixels(int x, int y, const Pixel* pixels, int width, int height,
                            int stride) = 0;
    virtual void DrawText(int x, int y, const std::string& text, const FontSpec& font, Pixel color,
                          TextAlign align) = 0;

    // The tables the dialog paints, in words, in place of those told before; a host that has
    // no screen reader to tell may keep none.
    virtual void DescribeTables(const std::vector<TableWords>& /*tables*/) {}
};

}  // namespace velmo
