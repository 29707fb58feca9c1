#include "app/StatusSentences.h"

#include "app/Wording.h"

namespace velmo {

namespace {

template <class... Alternatives>
struct Overloaded : Alternatives... {
    using Alternatives::operator()...;
};
template <class... Alternatives>
Overloaded(Alternatives...) -> Overloaded<Alternatives...>;

std::string Number(long n) {
    return std::to_string(n);
}

// A move of one ball always scores one point, so the count of balls chooses the form.
std::string MoveSentence(const MoveMade& move) {
    if (move.kind == MoveKind::Step) return "A step: no points";
    const long balls = long(move.jumped.size());
    return FillIn(Plural(balls, "%1 ball jumped: %2 point", "%1 balls jumped: %2 points"),
                  {Number(balls), Number(move.points)});
}

std::string HintSentence(const HintShown& hint) {
    const char* sentence =
        hint.complete
            ? Plural(hint.balls,
                     "Best move: %1 ball, %2 point. A left press (or Space) on the route's end "
                     "plays it",
                     "Best move: %1 balls, %2 points. A left press (or Space) on the route's end "
                     "plays it")
            : Plural(hint.balls,
                     "Best move found before the search was cut short: %1 ball, %2 point. A left "
                     "press (or Space) on the route's end plays it",
                     "Best move found before the search was cut short: %1 balls, %2 points. A "
                     "left press (or Space) on the route's end plays it");
    return FillIn(sentence, {Number(hint.balls), Number(hint.score)});
}

std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

std::string RefusalSentence(RefusalReason reason, int32_t minimumBalls) {
    switch (reason) {
        case RefusalReason::OtherColour:
            return "A ball of another colour is in the way: a route jumps balls of one colour";
        case RefusalReason::TwoInARow:
            return "Two balls side by side: a ball jumps only single balls";
        case RefusalReason::NotStraight:
            return "A segment runs straight along a row or a column";
        case RefusalReason::JumpsNothing:
            return "This segment jumps no ball";
        case RefusalReason::TooFewBalls:
            return FillIn(Plural(minimumBalls, "Too few balls: a move must jump at least %1 ball",
                                 "Too few balls: a move must jump at least %1 balls"),
                          {Number(minimumBalls)});
    }
    return {};
}

// A new event without a sentence of its own says nothing and leaves the last one standing.
std::optional<std::string> StatusSentence(const GameEvent& event) {
    using Said = std::optional<std::string>;
    return std::visit(
        Overloaded{
            [](const MoveMade& move) -> Said { return MoveSentence(move); },
            [](const RouteRefused& refused) -> Said {
                return RefusalSentence(refused.reason, refused.minimumBalls);
            },
            [](const HintShown& hint) -> Said { return HintSentence(hint); },
            [](const NoHintFound& none) -> Said {
                return none.complete ? "No jump move on this board"
                                     : "No jump move found before the search was cut short";
            },
            [](const GameSaved& saved) -> Said {
                return FillIn(saved.written ? "Game saved to %1" : "Game not saved to %1",
                              {FileName(saved.path)});
            },
            [](const GameLoaded&) -> Said { return "Game loaded"; },
            [](const KeptGameTakenUp&) -> Said { return "Your last game is back"; },
            [](const MoveUndone&) -> Said { return "Move undone"; },
            [](const MoveRedone&) -> Said { return "Move redone"; },
            [](const GameEnded& ended) -> Said {
                return FillIn(Plural(ended.score, "Game over: a final score of %1 point",
                                     "Game over: a final score of %1 points"),
                              {Number(ended.score)});
            },
            [](const auto&) -> Said { return std::nullopt; },
        },
        event);
}

}  // namespace velmo
