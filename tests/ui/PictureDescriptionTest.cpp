// The picture in words: each cell named for all it shows, the panel's numbers and coming balls,
// the buttons with the commands they run, and what each turn did, said once.
#include <gtest/gtest.h>

#include "app/GameCommands.h"
#include "fakes/BoardGame.h"

using namespace velmo;
using namespace velmo::test;

namespace {

#define ROW_ "........."
const char* const BOARD[9] = {ROW_, ROW_, ROW_, ROW_, "3.2.2....", ROW_, ROW_, "0........", ROW_};

PictureWords Words(BoardGame& t) {
    PictureWords words;
    Handlers(t.g).DescribePicture(words);
    return words;
}

const std::string& Cell(const PictureWords& w, int col, int row) {
    return w.cells.at(row * 9 + col).name;
}

std::vector<std::string> Names(const std::vector<PartWords>& parts) {
    std::vector<std::string> names;
    for (const PartWords& part : parts) names.push_back(part.name);
    return names;
}

void ComeAt(BoardGame& t, int i, int colour, int col, int row) {
    t.State().nextColor[i] = colour;
    t.State().nextCol[i] = col;
    t.State().nextRow[i] = row;
}

}  // namespace

TEST(PictureWords, NameEachCellForAllItShowsOnAShippedSkin) {
    BoardGame t(BOARD, "night.vsn");
    ComeAt(t, 0, 4, 8, 8);
    ComeAt(t, 1, 1, 3, 4);
    ComeAt(t, 2, 6, 0, 0);
    t.State().score = 120;
    t.State().bestShot = 45;
    t.MousePressAt({'L', 0, 4});
    t.MousePressAt({'R', 3, 4});  // a route point behind the first green ball
    const PictureWords w = Words(t);
    ASSERT_EQ(w.rows, 9);
    ASSERT_EQ(w.columns, 9);
    ASSERT_EQ(w.cells.size(), 81u);
    const struct {
        int col, row;
        const char* words;
    } cells[] = {
        {0, 4, "Row 5, column 1: yellow ball with a diamond, selected"},
        {2, 4, "Row 5, column 3: bluish green ball with a square, will be jumped"},
        {3, 4, "Row 5, column 4: empty, coming ball: sky blue, route point"},
        {4, 4, "Row 5, column 5: bluish green ball with a square"},
        {0, 7, "Row 8, column 1: orange ball with a circle"},
        {8, 8, "Row 9, column 9: empty, coming ball: blue"},
        {0, 0, "Row 1, column 1: empty, coming ball: reddish purple"},
        {5, 2, "Row 3, column 6: empty"},
    };
    for (const auto& c : cells) EXPECT_EQ(Cell(w, c.col, c.row), c.words);
    EXPECT_EQ(w.score.name, "Score");
    EXPECT_EQ(w.score.value, "120");
    EXPECT_EQ(w.bestShot.name, "Best shot");
    EXPECT_EQ(w.bestShot.value, "45");
    EXPECT_EQ(Names(w.comingBalls),
              (std::vector<std::string>{"blue ball with a star", "sky blue ball with a triangle",
                                        "reddish purple ball with a heart"}));
    ASSERT_EQ(w.buttons.size(), 5u);
    EXPECT_EQ(w.buttons[BUTTON_START].name, "Start");
    EXPECT_EQ(w.buttons[BUTTON_START].command, ID_NEW_GAME);
    EXPECT_EQ(w.buttons[BUTTON_QUICK_LOAD].name, "Quick Load");
    EXPECT_EQ(w.buttons[BUTTON_EXIT].command, ID_EXIT);
}

// A player's skin names no colours: its balls are numbered from 1; coming balls the options hide
// are not told of, and between games the panel shows no numbers.
TEST(PictureWords, NumberTheColoursOfAPlayersSkinAndTellOnlyWhatShows) {
    BoardGame t(BOARD);
    ComeAt(t, 0, 1, 8, 8);
    PictureWords w = Words(t);
    EXPECT_EQ(Cell(w, 0, 4), "Row 5, column 1: ball of colour 4");
    EXPECT_EQ(Cell(w, 8, 8), "Row 9, column 9: empty, coming ball: colour 2");
    EXPECT_EQ(w.comingBalls.at(0).name, "ball of colour 2");
    RecordsOf(*t.g).options.showNextOnField = 0;
    RecordsOf(*t.g).options.showNextOnPanel = 0;
    w = Words(t);
    EXPECT_EQ(Cell(w, 8, 8), "Row 9, column 9: empty");
    EXPECT_TRUE(w.comingBalls.empty());
    t.State().gameIdle = true;
    w = Words(t);
    EXPECT_EQ(w.score.value, "");
    EXPECT_EQ(w.bestShot.value, "");
}

// The cursor's cell is told with the words, and each turn's result once, in its order.
TEST(PictureWords, TellTheCursorAndEachTurnsResultOnce) {
    BoardGame t(BOARD, "standart.vsn");
    Handlers(t.g).OnKeyDown(VK_RIGHT);  // shows the cursor where it was
    Handlers(t.g).OnKeyDown(VK_RIGHT);
    PictureWords w = Words(t);
    EXPECT_TRUE(w.cursorShown);
    EXPECT_EQ(w.cursorRow, 4);
    EXPECT_EQ(w.cursorColumn, 5);
    t.MousePressAt({'L', 0, 4});
    t.MousePressAt({'L', 5, 4});
    w = Words(t);
    ASSERT_GE(w.announcements.size(), 2u);
    EXPECT_EQ(w.announcements[0], "Jumped 2 balls to row 5, column 6: 3 points");
    EXPECT_EQ(w.announcements[1].rfind("New balls: ", 0), 0u) << w.announcements[1];
    EXPECT_TRUE(Words(t).announcements.empty()) << "said once";
    // An event with no words of its own says what the status line shows of it.
    Handlers(t.g).OnCommand(ID_QUICK_SAVE);
    EXPECT_EQ(Words(t).announcements, std::vector<std::string>{"Game saved to velmo.vsv"});
}

// Each part says where the picture draws it, so that a reader's highlight lands on it: the
// board's cells of 40 pixels from (11, 34), the five digits of each number, the coming balls
// of 19 pixels a pixel apart, the buttons of 72 by 25 on the lower panel.
TEST(PictureWords, PlaceEachPartWhereThePictureDrawsIt) {
    BoardGame t(BOARD, "standart.vsn");
    const PictureWords w = Words(t);
    const struct {
        const char* what;
        Rect rect, expected;
    } parts[] = {
        {"board", w.board.rect, {11, 34, 360, 360}},
        {"first cell", w.cells.at(0).rect, {11, 34, 40, 40}},
        {"row 5, column 3", w.cells.at(4 * 9 + 2).rect, {91, 194, 40, 40}},
        {"last cell", w.cells.at(80).rect, {331, 354, 40, 40}},
        {"score", w.score.rect, {17, 6, 80, 21}},
        {"best shot", w.bestShot.rect, {285, 6, 80, 21}},
        {"coming balls", w.comingBallsPanel.rect, {121, 7, 139, 19}},
        {"first coming ball", w.comingBalls.at(0).rect, {121, 7, 19, 19}},
        {"third coming ball", w.comingBalls.at(2).rect, {161, 7, 19, 19}},
        {"Start", w.buttons.at(BUTTON_START).rect, {9, 400, 72, 25}},
        {"Exit", w.buttons.at(BUTTON_EXIT).rect, {301, 400, 72, 25}},
    };
    for (const auto& p : parts) {
        EXPECT_EQ(p.rect.left, p.expected.left) << p.what;
        EXPECT_EQ(p.rect.top, p.expected.top) << p.what;
        EXPECT_EQ(p.rect.width, p.expected.width) << p.what;
        EXPECT_EQ(p.rect.height, p.expected.height) << p.what;
    }
}
