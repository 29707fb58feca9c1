#include "ui/PictureDescription.h"

#include <algorithm>

#include "platform/Translate.h"
#include "ui/Layout.h"

namespace velmo {

namespace {

std::string ColourWords(const BallNames* balls, int colour) {
    if (balls) return (*balls)[colour].colour;
    return Fill("colour %1", {std::to_string(colour + 1)});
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
    parts.push_back(IsBallColor(ball) ? BallWords(in.balls, ball) : std::string("empty"));
    if (IsBallColor(ball) && s.Mark(col, row) != MARK_NONE) parts.push_back("will be jumped");
    if (in.options.ShowsNextOnField())
        for (int i = 0; i < ComingCount(s); ++i)
            if (s.nextCol[i] == col && s.nextRow[i] == row && IsBallColor(s.nextColor[i]))
                parts.push_back(Fill("coming ball: %1", {ColourWords(in.balls, s.nextColor[i])}));
    if (s.ballSelected && s.selCol == col && s.selRow == row) parts.push_back("selected");
    if (IsWaypoint(s, col, row)) parts.push_back("route point");
    return parts;
}

}  // namespace

std::string BallWords(const BallNames* balls, int colour) {
    if (!IsBallColor(colour)) return "";
    if (!balls) return Fill("ball of colour %1", {std::to_string(colour + 1)});
    return Fill("%1 ball with a %2", {(*balls)[colour].colour, (*balls)[colour].symbol});
}

std::string CellWords(const WordSources& in, int col, int row) {
    std::string what;
    for (const std::string& part : CellParts(in, col, row))
        what = what.empty() ? part : Fill("%1, %2", {what, part});
    return Fill("Row %1, column %2: %3", {std::to_string(row + 1), std::to_string(col + 1), what});
}

void DescribePicture(const WordSources& in, PictureWords& out) {
    const GameState& s = in.state;
    out.boardName = "Board";
    out.rows = out.columns = BOARD_SIZE;
    out.cells.clear();
    for (int row = 0; row < BOARD_SIZE; ++row)
        for (int col = 0; col < BOARD_SIZE; ++col) out.cells.push_back(CellWords(in, col, row));
    out.cursorShown = in.cursor.shown;
    out.cursorRow = in.cursor.row;
    out.cursorColumn = in.cursor.col;
    const auto number = [&](int32_t v) { return s.gameIdle ? std::string() : std::to_string(v); };
    out.score = {"Score", number(s.score)};
    out.bestShot = {"Best shot", number(s.bestShot)};
    out.comingBallsName = "Coming balls";
    out.comingBalls.clear();
    if (in.options.ShowsNextOnPanel())
        for (int i = 0; i < ComingCount(s); ++i)
            out.comingBalls.push_back(BallWords(in.balls, s.nextColor[i]));
    static const char* const buttonNames[PANEL_BUTTON_COUNT] = {"Start", "Options", "Quick Save",
                                                                "Quick Load", "Exit"};
    out.buttons.resize(PANEL_BUTTON_COUNT);
    for (int i = 0; i < PANEL_BUTTON_COUNT; ++i) out.buttons[i].name = buttonNames[i];
    out.statusName = "Status";
}

}  // namespace velmo
