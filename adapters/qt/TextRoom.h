// Room for texts in a dialog laid out from a template. The templates were drawn for a narrower
// face than the one that stands in for it here, so a text may need more width than its
// control has; it gets it where its line has space, keeping clear of its neighbours.
#pragma once

class QWidget;

namespace velmo {

// The blank kept between a text and the next control or frame on its line, in pixels.
constexpr int TEXT_GAP = 3;

// Where the painted text of a one-line label, check box or radio button ends, in pixels from
// the control's left edge; 0 for other controls and for those without text.
int TextEnd(const QWidget& control);

// Whether the control's own rectangle holds its text: a push button's between its margins, a
// frame's title on its top line, a wrapping label's lines; true for other controls.
bool Holds(const QWidget& control);

// Marks a control whose text is a name, the same in every language: where its line lacks room
// it takes a narrower font, as it always has, and never asks for a wider dialog.
void KeepVerbatim(QWidget& control);

// Whether a text with no room on its line may take a narrower font.
enum class Narrowing { Refused, Allowed };

// Gives the one-line left-aligned texts among the dialog's controls the width they need and a gap
// to their neighbours: a text grows to its right where its line is free (moving a little right
// off a control it touches), else it moves left into free space before it; only where its line
// has no such room does its font narrow, if allowed. Frames and hidden controls are no
// neighbours; a text inside a frame stays inside it. Returns whether every text of the dialog
// has its room in its own font, the other controls' too (see Holds).
bool GiveTextsRoom(QWidget& dialog, Narrowing narrowing);

}  // namespace velmo
