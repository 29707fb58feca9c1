// Boards drawn as text for tables of turns: nine rows of nine cells, the board before a turn and
// after it side by side in one raw string, one row of each picture per line.
//   '.'      an empty cell               '0'-'6'  a ball of that colour
//   'n'      an empty cell where a coming ball (colour 6) lands; read, never shown
//   '@'      the selected ball           'A'-'G'  a ball marked as jumped ('A' is colour 0)
//   '+'      a route point               '?'      anything else: a tentative mark, a mark on an
//                                                 empty cell, a value that is no ball
// Include it wherever a GameState is compared: a failure then prints the board, not its bytes.
#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "game/Route.h"
#include "ui/AnimationState.h"

namespace velmo::test {

// The pictures of `text` from left to right, each as its nine rows ending in '\n'. Blank lines
// and the spaces around and between pictures are skipped.
inline std::vector<std::string> Pictures(std::string_view text) {
    std::vector<std::string> pictures;
    int rows = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        const std::vector<std::string> row{std::istream_iterator<std::string>(words), {}};
        if (row.empty()) continue;
        if (pictures.empty()) pictures.resize(row.size());
        EXPECT_EQ(row.size(), pictures.size()) << "pictures on row " << rows;
        for (size_t i = 0; i < row.size() && i < pictures.size(); ++i) {
            EXPECT_EQ(row[i].size(), size_t(BOARD_SIZE)) << "picture " << i << ", row " << rows;
            pictures[i] += row[i] + '\n';
        }
        ++rows;
    }
    EXPECT_EQ(rows, BOARD_SIZE) << "rows";
    return pictures;
}

// A game in progress on a picture of balls, whose coming balls land on its 'n' cells (in
// reading order) and nowhere else.
inline GameState GameOnPicture(const std::string& picture) {
    GameState s;
    s.gameIdle = false;
    int coming = 0;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const size_t at = size_t(row * (BOARD_SIZE + 1) + col);
            const char c = at < picture.size() ? picture[at] : '.';
            if (c >= '0' && c <= '6') {
                s.Cell(col, row) = c - '0';
            } else if (c == 'n' && coming < MAX_NEXT_BALLS) {
                s.nextCol[coming] = col;
                s.nextRow[coming] = row;
                s.nextColor[coming++] = 6;
            } else {
                EXPECT_EQ(c, '.') << "cell " << col << ", " << row;
            }
        }
    }
    return s;
}

// The board with its selection, marks and route, as the later pictures show it.
inline std::string PictureOf(const GameState& s) {
    std::string out;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const int32_t v = s.Cell(col, row), m = s.Mark(col, row);
            bool point = false;
            for (int i = 0; i < RouteLength(s); ++i) point |= RoutePoint(s, i) == CellPos{col, row};
            if (v == EMPTY_CELL && m == MARK_NONE)
                out += point ? '+' : '.';
            else if (point || !IsBallColor(v) || (m != MARK_NONE && m != MARK_JUMPED))
                out += '?';
            else if (s.ballSelected && s.selCol == col && s.selRow == row)
                out += m == MARK_NONE ? '@' : '?';
            else
                out += char((m == MARK_JUMPED ? 'A' : '0') + v);
        }
        out += '\n';
    }
    return out;
}

inline void PrintTo(const AnimationState& a, std::ostream* os) {
    *os << "active " << a.appActive << ", bounce " << a.bounceFrame << " at " << a.bounceLastTick
        << "/" << a.bounceCheckTick << ", crosses " << a.crossFrame << " at " << a.crossLastTick
        << "/" << a.crossCheckTick;
}

}  // namespace velmo::test

namespace velmo {

inline void PrintTo(const GameState& s, std::ostream* os) {
    *os << "\n" << test::PictureOf(s) << "idle " << s.gameIdle;
    *os << ", selected " << s.ballSelected << " at " << s.selCol << "," << s.selRow << ", route";
    for (int i = 0; i < RouteLength(s); ++i)
        *os << " " << s.waypointCol[i] << "," << s.waypointRow[i];
    *os << ", jump colour " << s.jumpColor << ", score " << s.score << ", best " << s.bestShot
        << ", coming";
    for (int i = 0; i < MAX_NEXT_BALLS; ++i)
        *os << " " << s.nextColor[i] << "@" << s.nextCol[i] << "," << s.nextRow[i];
}

inline void PrintTo(const AnimationState& a, std::ostream* os) {
    *os << "active " << a.appActive << ", bounce " << a.bounceFrame << " at " << a.bounceLastTick
        << "/" << a.bounceCheckTick << ", crosses " << a.crossFrame << " at " << a.crossLastTick
        << "/" << a.crossCheckTick;
}

}  // namespace velmo
