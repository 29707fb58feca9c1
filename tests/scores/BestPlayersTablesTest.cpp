// Where a new result lands in a best-players table, and what moves down to make room.
#include <gtest/gtest.h>

#include "scores/BestPlayersTables.h"

using namespace velmo;

namespace {

// Places count from 0, and expectedPlace is NO_PLACE when the result stays out; `after` then
// repeats `before`.
struct PlaceCase {
    const char* name;
    std::vector<PlayerEntry> before;  // the first places; the rest hold default entries
    int32_t score, bestShot;
    int expectedPlace;
    std::vector<PlayerEntry> after;  // the first places afterwards
};

// Takes at most ten entries, since the loop writes them by index into a table of fixed size.
BestPlayersTable TableOf(const std::vector<PlayerEntry>& first) {
    BestPlayersTable table;
    table.fill(DefaultPlayerEntry());
    for (size_t i = 0; i < first.size(); ++i) table[i] = first[i];
    return table;
}

// Ten places 100, 90, ..., 10, all with best shot 4.
std::vector<PlayerEntry> Descending() {
    std::vector<PlayerEntry> places;
    for (int i = 0; i < PLACE_COUNT; ++i)
        places.push_back({"p" + std::to_string(i), 100 - 10 * i, 4});
    return places;
}

// Works on a copy and needs ten places to start with, because index 9 is assigned and not
// appended.
std::vector<PlayerEntry> WithTenth(std::vector<PlayerEntry> places, PlayerEntry tenth) {
    places[9] = tenth;
    return places;
}

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceResultTest : public testing::TestWithParam<PlaceCase> {};

}  // namespace

TEST_P(PlaceResultTest, InsertsAboveTheFirstPlaceItBeats) {
    const PlaceCase& c = GetParam();
    BestPlayersTables tables;
    tables.Of(2) = TableOf(c.before);
    // Copied before the call, so that a result for level 2 which touched Easy or Normal's other
    // neighbour Hard would show.
    BestPlayersTables others = tables;
    EXPECT_EQ(PlaceResult(tables, 2, "new", c.score, c.bestShot), c.expectedPlace);
    EXPECT_EQ(tables.Of(2), TableOf(c.after));
    EXPECT_EQ(tables.Of(1), others.Of(1));
    EXPECT_EQ(tables.Of(3), others.Of(3));
}

// In the first case 40 with best shot 5 loses to "a" on score and to "b" on best shot, then beats
// "c" with 4, which gives place 2 and moves "c" and "d" down. In the negative case -1 loses to
// nine zeros and beats -5 at place 9; compared unsigned it would be 4294967295 and land at place
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceResultTest,
    testing::Values(
        PlaceCase{"EqualScoreSortsByBestShot",
                  {{"a", 50, 5}, {"b", 40, 6}, {"c", 40, 4}, {"d", 30, 2}},
                  40,
                  5,
                  2,
                  {{"a", 50, 5}, {"b", 40, 6}, {"new", 40, 5}, {"c", 40, 4}, {"d", 30, 2}}},
        PlaceCase{"TieGoesBelowTheExistingEntry",
                  {{"a", 50, 5}, {"b", 40, 6}},
                  40,
                  6,
                  2,
                  {{"a", 50, 5}, {"b", 40, 6}, {"new", 40, 6}}},
        PlaceCase{"TieWithTheTenthPlaceDoesNotEnter", Descending(), 10, 4, NO_PLACE, Descending()},
        PlaceCase{"TenthPlaceOnlyOverwritesTheTenth", Descending(), 10, 5, 9,
                  WithTenth(Descending(), {"new", 10, 5})},
        PlaceCase{"DefaultTableRefusesTwoAndTwo", {}, 2, 2, NO_PLACE, {}},
        PlaceCase{"DefaultTableRefusesALowerBestShot", {}, 2, 1, NO_PLACE, {}},
        PlaceCase{"DefaultTableTakesTwoAndThreeFirst", {}, 2, 3, 0, {{"new", 2, 3}}},
        PlaceCase{"DefaultTableTakesThreeFirst", {}, 3, 0, 0, {{"new", 3, 0}}},
        // Compared as signed values: -1 ranks below 0 and above -5.
        PlaceCase{"NegativeScoresCompareSigned",
                  WithTenth(std::vector<PlayerEntry>(10, {"z", 0, 0}), {"m", -5, 0}), -1, 9, 9,
                  WithTenth(std::vector<PlayerEntry>(10, {"z", 0, 0}), {"new", -1, 9})}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(PlaceResult, WorksOnThePlacesInTheOrderRead) {
    // A hand-made table out of order is not sorted first: the first place the result beats wins.
    BestPlayersTables tables;
    // The search runs from the top and stops at the first entry with less: 10 beats the 5 at place
    // 0, so the 90 further down is not even considered and simply moves along.
    tables.Of(1) = TableOf({{"low", 5, 0}, {"high", 90, 0}});
    EXPECT_EQ(PlaceResult(tables, 1, "new", 10, 0), 0);
    EXPECT_EQ(tables.Of(1), TableOf({{"new", 10, 0}, {"low", 5, 0}, {"high", 90, 0}}));
}
