/*
 * Words the game's events for a listener who cannot see the board. AnnouncementOf tries one event
 * type after another and returns at the first match, with cells spoken through Place and refusals
 * through RefusalWords. An event that matches none takes the status line's sentence, or an empty
 * string where that has none.
 */
#include "app/TurnAnnouncements.h"

#include "app/StatusSentences.h"
#include "platform/Translate.h"
#include "ui/PictureDescription.h"

namespace velmo {

namespace {

// Cells count from 0 and the spoken places from 1: row 0, col 4 is told as "row 1, column 5".
std::string Place(CellPos cell) {
    return Fill(Tr("row %1, column %2"),
                {std::to_string(cell.row + 1), std::to_string(cell.col + 1)});
}

// Covers the same reasons as RefusalSentence but adds the refused cell, so a new reason needs its
// words in both.
std::string RefusalWords(const RouteRefused& r) {
    switch (r.reason) {
        case RefusalReason::OtherColour:
            return Fill(Tr("Not allowed at %1: a ball of another colour is in the way"),
                        {Place(r.cell)});
        case RefusalReason::TwoInARow:
            return Fill(Tr("Not allowed at %1: two balls in a row cannot be jumped"),
                        {Place(r.cell)});
        case RefusalReason::NotStraight:
            return Fill(Tr("Not allowed at %1: not in a straight line"), {Place(r.cell)});
        case RefusalReason::JumpsNothing:
            return Fill(Tr("Not allowed at %1: that jumps no ball"), {Place(r.cell)});
        case RefusalReason::TooFewBalls:
            return Fill(TrN("Not allowed at %1: a move jumps at least %2 ball",
                            "Not allowed at %1: a move jumps at least %2 balls",
                            (unsigned long)r.minimumBalls),
                        {Place(r.cell), std::to_string(r.minimumBalls)});
    }
    return "";
}

}  // namespace

std::string AnnouncementOf(const GameEvent& event, const BallNames* balls) {
    if (const auto* m = std::get_if<MoveMade>(&event)) {
        if (m->kind == MoveKind::Step) return Fill(Tr("Moved to %1"), {Place(m->to)});
        return Fill(TrN("Jumped %1 ball to %2: %3 points", "Jumped %1 balls to %2: %3 points",
                        (unsigned long)m->jumped.size()),
                    {std::to_string(m->jumped.size()), Place(m->to), std::to_string(m->points)});
    }
    if (const auto* b = std::get_if<BallsLanded>(&event)) {
        std::string where;
        // The list so far goes in as %1 and the next ball as %2, so three balls join as "a, b" and
        // then "a, b, c". The first ball stands alone, without a comma.
        for (const LandedBall& ball : b->balls) {
            const std::string one =
                // TRANSLATORS: a ball and its place, as in "orange ball with a circle at row 1,
                // column 2"; "%1, %2" joins such items into one list.
                Fill(Tr("%1 at %2"), {BallWords(balls, ball.color), Place(ball.cell)});
            where = where.empty() ? one : Fill(Tr("%1, %2"), {where, one});
        }
        return where.empty() ? "" : Fill(Tr("New balls: %1"), {where});
    }
    if (const auto* r = std::get_if<RouteRefused>(&event)) return RefusalWords(*r);
    // The check for an empty route must come before back(), which is undefined on an empty vector.
    // Only the route's last point is spoken.
    if (const auto* h = std::get_if<HintShown>(&event))
        return h->points.empty() ? ""
                                 : Fill(Tr("Hint: the ball at %1, to %2"),
                                        {Place(h->ball), Place(h->points.back())});
    if (std::holds_alternative<NoHintFound>(event)) return Tr("No jump move on the board");
    // StatusSentence has nothing for a game's start, so without this line it would pass unspoken.
    if (std::holds_alternative<GameStarted>(event)) return Tr("New game");
    if (const auto* e = std::get_if<GameEnded>(&event))
        return Fill(Tr("Game over: %1 points, best shot %2"),
                    {std::to_string(e->score), std::to_string(e->bestShot)});
    return StatusSentence(event).value_or("");
}

}  // namespace velmo
