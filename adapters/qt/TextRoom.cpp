/*
 * Fits texts into a dialog whose controls already have their places. GiveTextsRoom builds a Room,
 * which splits the dialog's direct children into frames and controls and visits the controls from
 * left to right. For a text it may move, FreeLine finds the open pixels between neighbours and
 * frame edges, and Place sets position, width and, if it must, font from what TextEnd measures.
 * The rest are only checked by Holds. The order matters, because each control is placed against
 * the final position of those before it.
 */
#include "adapters/qt/TextRoom.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <vector>

#include "adapters/qt/QtGroupFrame.h"
#include "adapters/qt/QtText.h"

namespace velmo {

namespace {

constexpr int FRAME_WIDTH = 2;          // the etched line of a frame
constexpr int FRAME_GAP = 2;            // the line's light half already sets a text apart
constexpr int SMALLEST_PIXEL_SIZE = 8;  // still readable
constexpr int SAME_LINE_OVERLAP = 3;    // rows that touch by less are not one line
constexpr const char* VERBATIM = "verbatim";

bool IsOneLineLeftLabel(const QWidget& w) {
    auto* label = qobject_cast<const QLabel*>(&w);
    return label && !label->wordWrap() && label->pixmap().isNull() &&
           (label->alignment() & Qt::AlignLeft) && label->frameShape() == QFrame::NoFrame;
}

bool IsCheck(const QWidget& w) {
    return qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w);
}

// Rows 0 to 12 and 11 to 23 share two pixels, 12 - 11 + 1, and so are separate lines; a third
// shared pixel would make them one.
bool OnOneLine(const QRect& a, const QRect& b) {
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1 >= SAME_LINE_OVERLAP;
}

// The frame whose inside holds the control's centre, the smallest when frames nest.
const CQtGroupFrame* FrameAround(const QWidget& control,
                                 const std::vector<CQtGroupFrame*>& frames) {
    const CQtGroupFrame* around = nullptr;
    for (const CQtGroupFrame* frame : frames) {
        QRect r = frame->geometry();
        if (!r.contains(control.geometry().center())) continue;
        if (!around || r.width() * r.height() < around->width() * around->height()) around = frame;
    }
    return around;
}

struct Line {
    int left, right;  // the first and last pixel a text may cover
};

class Room {
  public:
    explicit Room(QWidget& dialog) : dialog_(dialog) {
        for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Unlike !isVisible(), isHidden() stays false for children that only wait for their
            // dialog to show, so this also works before then.
            if (w->isHidden()) continue;
            if (auto* frame = dynamic_cast<CQtGroupFrame*>(w))
                frames_.push_back(frame);
            else
                controls_.push_back(w);
        }
        std::sort(controls_.begin(), controls_.end(),
                  [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    }

    bool Give(Narrowing narrowing) {
        // Place and Holds stand before "&& roomy" below so that they still run for every control
        // after one has failed.
        bool roomy = true;
        for (QWidget* w : controls_) {
            if ((IsOneLineLeftLabel(*w) || IsCheck(*w)) && TextEnd(*w) > 0)
                roomy = Place(*w, narrowing) && roomy;
            else
                roomy = Holds(*w) && roomy;
        }
        for (const CQtGroupFrame* frame : frames_) roomy = Holds(*frame) && roomy;
        return roomy;
    }

  private:
    // Neighbours on the left have their final places already, those on the right not yet.
    Line FreeLine(const QWidget& w) const {
        QRect r = w.geometry();
        Line line{TEXT_GAP, dialog_.width() - 1 - TEXT_GAP};
        if (const CQtGroupFrame* frame = FrameAround(w, frames_)) {
            QRect f = frame->geometry();
            line = {f.left() + FRAME_WIDTH + FRAME_GAP, f.right() - FRAME_WIDTH - FRAME_GAP};
        }
        for (const QWidget* other : controls_) {
            QRect o = other->geometry();
            if (other == &w || !OnOneLine(r, o)) continue;
            // Sides are judged from this control's centre, as neighbouring rectangles may overlap;
            // one that spans the centre limits neither side.
            if (o.left() >= r.center().x())
                line.right = std::min(line.right, o.left() - 1 - TEXT_GAP);
            if (o.right() <= r.center().x()) {
                // A left neighbour blocks only as far as its text, so the blank tail of its
                // rectangle is free: at x 10 with a text end of 40 it ends at 49, and this line
                // starts at 53.
                int end = TextEnd(*other) > 0 ? o.left() + TextEnd(*other) - 1 : o.right();
                line.left = std::max(line.left, end + 1 + TEXT_GAP);
            }
        }
        return line;
    }

    // Whether the text found its room without a narrower font.
    bool Place(QWidget& w, Narrowing narrowing) {
        Line line = FreeLine(w);
        QRect r = w.geometry();
        int need = TextEnd(w);
        // The text fits to the right of where it starts. A control at 50 that needs 60 on a line
        // from 53 to 120 moves to 53; its right edge stays unless the text needs more.
        if (r.left() + need - 1 <= line.right) {
            // Clear of the control before it where the line has room for that too.
            int left = std::max(r.left(), std::min(line.left, line.right + 1 - need));
            w.setGeometry(left, r.top(), std::max(r.right() + 1 - left, need), r.height());
            return true;
        }
        // A verbatim text counts as roomy even when it is too wide, so it passes the refusal
        // below, narrows its font and still does not make the result false.
        const bool verbatim = w.property(VERBATIM).toBool();
        const bool roomy = need <= line.right - line.left + 1 || verbatim;
        if (!roomy && narrowing == Narrowing::Refused) return false;
        QFont font = w.font();
        // The width is measured again at each size until the text fits or the size reaches 8. This
        // needs a font sized in pixels: pixelSize() is -1 for one set in points, which ends the
        // loop at once.
        while (need > line.right - line.left + 1 && font.pixelSize() > SMALLEST_PIXEL_SIZE) {
            font.setPixelSize(font.pixelSize() - 1);
            w.setFont(font);
            need = TextEnd(w);
        }
        // Moves left no further than needed: a control at 80 that needs 50 on a line from 20 to
        // 119 goes to 70. If the text is still too wide, line.left wins and it runs past the right
        // end.
        int left = std::max(line.left, std::min(r.left(), line.right + 1 - need));
        w.setGeometry(left, r.top(), need, r.height());
        return roomy;
    }

    QWidget& dialog_;
    std::vector<CQtGroupFrame*> frames_;
    std::vector<QWidget*> controls_;
};

}  // namespace

void KeepVerbatim(QWidget& control) {
    control.setProperty(VERBATIM, true);
}

bool Holds(const QWidget& control) {
    if (auto* frame = dynamic_cast<const CQtGroupFrame*>(&control)) {
        QRect title = frame->TitleRect();
        // Asks for as much blank after the title as before it: a title from 6 to 55 needs a frame
        // at least 62 wide.
        return title.isEmpty() || title.right() + title.left() <= frame->width() - 1;
    }
    if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return QFontMetrics(button->font()).horizontalAdvance(WithoutAccessMarks(button->text())) <=
               contents.width();
    }
    auto* label = qobject_cast<const QLabel*>(&control);
    if (!label || label->text().isEmpty() || !label->pixmap().isNull()) return true;
    QRect inside = label->contentsRect();
    if (!label->wordWrap())
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= inside.width();
    QRect needed =
        QFontMetrics(label->font())
            .boundingRect(inside, int(label->alignment()) | Qt::TextWordWrap, label->text());
    return needed.width() <= inside.width() && needed.height() <= inside.height();
}

int TextEnd(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) return 0;
        return QFontMetrics(label->font()).horizontalAdvance(label->text());
    }
    auto* button = qobject_cast<const QAbstractButton*>(&control);
    QString shown = button ? WithoutAccessMarks(button->text()) : QString();
    // A control that is no button has an empty text here and returns before the null pointer is
    // used.
    if (!IsCheck(control) || shown.isEmpty()) return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button)
                                      ? QStyle::SE_CheckBoxContents
                                      : QStyle::SE_RadioButtonContents;
    // The style puts the text after the indicator: contents that start at 20 and a text 45 wide
    // give 65.
    QRect text = button->style()->subElementRect(contents, &option, button);
    return text.left() + QFontMetrics(button->font()).horizontalAdvance(shown);
}

bool GiveTextsRoom(QWidget& dialog, Narrowing narrowing) {
    return Room(dialog).Give(narrowing);
}

}  // namespace velmo
