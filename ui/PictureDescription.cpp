#include "ui/PictureDescription.h"

#include <algorithm>

#include "platform/Translate.h"
#include "ui/Layout.h"

namespace velmo {

namespace {

std::string ColourWords(const BallNames* balls, int colour) {
    if (balls) return Tr((*balls)[colour].colour);
    // TRANSLATORS: a ball's colour on a skin that names none, as in "coming ball: colour 3".
    return Fill(Tr("colour %1"), {std::to_string(colour + 1)});
}

bool IsWaypoint(const GameState& s, int col, int row) {
    const int count = std::clamp<int>(s.waypointCount, 0, MAX_WAYPOINTS);
    for (int i = 0; i < count; ++i)
        if (s.waypointCol[i] == col && s.waypointRow[i] == row) return true;
    return false;
}

int ComingCount(const GameState& s) {
    return s.gameIdle ? 0 : std::clamp<int>(s.curBallsPerTurn, 0, MAX_NEXT_BALLS);
}

// What the cell shows, each part as the picture lays it over the one before.
std::vector<std::string> CellParts(const WordSources& in, int col, int row) {
    const GameState& s = in.state;
    const int32_t ball = s.Cell(col, row);
    std::vector<std::string> parts;
    // TRANSLATORS: a cell of the board read out: "empty", "selected", "will be jumped", "route
    // point" and "coming ball: ..." follow what the cell holds, as in "Row 3, column 5: orange
    // ball with a circle, selected".
    parts.push_back(IsBallColor(ball) ? BallWords(in.balls, ball) : Tr("empty"));
    if (IsBallColor(ball) && s.Mark(col, row) != MARK_NONE) parts.push_back(Tr("will be jumped"));
    if (in.options.ShowsNextOnField())
        for (int i = 0; i < ComingCount(s); ++i)
            if (s.nextCol[i] == col && s.nextRow[i] == row && IsBallColor(s.nextColor[i]))
                parts.push_back(
                    Fill(Tr("coming ball: %1"), {ColourWords(in.balls, s.nextColor[i])}));
    if (s.ballSelected && s.selCol == col && s.selRow == row) parts.push_back(Tr("selected"));
    if (IsWaypoint(s, col, row)) parts.push_back(Tr("route point"));
    return parts;
}

// The panel's five digits.
Rect NumberRect(int left, int top, int digitWidth, int digitHeight) {
    return {left, top, 5 * digitWidth, digitHeight};
}

Rect ComingBallRect(const Layout& l, int i) {
    return {l.nextPanelLeft + i * (l.nextBallWidth + 1), l.nextPanelTop, l.nextBallWidth,
            l.nextBallHeight};
}

}  // namespace

std::string BallWords(const BallNames* balls, int colour) {
    if (!IsBallColor(colour)) return "";
    if (!balls) return Fill(Tr("ball of colour %1"), {std::to_string(colour + 1)});
    return Tr((*balls)[colour].ball);
}

std::string CellWords(const WordSources& in, int col, int row) {
    std::string what;
    for (const std::string& part : CellParts(in, col, row))
        what = what.empty() ? part : Fill(Tr("%1, %2"), {what, part});
    return Fill(Tr("Row %1, column %2: %3"),
                {std::to_string(row + 1), std::to_string(col + 1), what});
}

void DescribePicture(const WordSources& in, PictureWords& out) {
    const GameState& s = in.state;
    const Layout l;
    out.board = {Tr("Board"), {l.boardLeft, l.boardTop, l.boardWidth, l.boardHeight}};
    out.rows = out.columns = BOARD_SIZE;
    out.cells.clear();
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col)
            out.cells.push_back({CellWords(in, col, row), l.CellRect(col, row)});
    out.cursorShown = in.cursor.shown;
    out.cursorRow = in.cursor.row;
    out.cursorColumn = in.cursor.col;
    const auto number = [&](int32_t v) { return s.gameIdle ? std::string() : std::to_string(v); };
    out.score = {
        {Tr("Score"), NumberRect(l.scoreLeft, l.scoreTop, l.scoreDigitWidth, l.scoreDigitHeight)},
        number(s.score)};
    out.bestShot = {{Tr("Best shot"), NumberRect(l.bestShotLeft, l.bestShotTop,
                                                 l.bestShotDigitWidth, l.bestShotDigitHeight)},
                    number(s.bestShot)};
    out.comingBalls.clear();
    if (in.options.ShowsNextOnPanel())
        for (int i = 0; i < ComingCount(s); ++i)
            out.comingBalls.push_back({BallWords(in.balls, s.nextColor[i]), ComingBallRect(l, i)});
    const Rect first = ComingBallRect(l, 0), last = ComingBallRect(l, MAX_NEXT_BALLS - 1);
    out.comingBallsPanel = {
        Tr("Coming balls"),
        {first.left, first.top, last.left + last.width - first.left, first.height}};
    static const char* const buttonNames[PANEL_BUTTON_COUNT] = {
        // TRANSLATORS: the panel's buttons as a screen reader names them; their pictures say
        // the same words.
        TrNoop("Start"),      TrNoop("Options"), TrNoop("Quick Save"),
        TrNoop("Quick Load"), TrNoop("Exit"),
    };
    out.buttons.resize(PANEL_BUTTON_COUNT);
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i) {
        out.buttons[i].name = Tr(buttonNames[i]);
        out.buttons[i].rect = l.buttonRects[i];
    }
}

}  // namespace velmo
