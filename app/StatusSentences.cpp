/*
 * Puts game events into translated sentences. StatusSentence visits the event and runs the handler
 * for its type; moves, refusals and hints go on to helpers of their own. Where a number bends the
 * wording, TrN picks the form first and Fill then sets the numbers in.
 */
#include "app/StatusSentences.h"

#include "platform/Translate.h"

namespace velmo {

namespace {

// Joins the handlers given to std::visit into one callable, so that overload resolution picks
// among them by the event's type.
template <class... Alternatives>
struct Overloaded : Alternatives... {
    using Alternatives::operator()...;
};
// Lets Overloaded{...} take its base types from the lambdas listed, whose types have no names to
// write out.
template <class... Alternatives>
Overloaded(Alternatives...) -> Overloaded<Alternatives...>;

std::string Number(long n) {
    return std::to_string(n);
}

// A move of one ball always scores one point, so the count of balls chooses the form.
std::string MoveSentence(const MoveMade& move) {
    // A step returns here, so the count below is taken for jump moves only.
    if (move.kind == MoveKind::Step) return Tr("A step: no points");
    const long balls = long(move.jumped.size());
    return Fill(TrN("%1 ball jumped: %2 point", "%1 balls jumped: %2 points", (unsigned long)balls),
                {Number(balls), Number(move.points)});
}

// The count of balls chooses the form, as for a move played.
std::string HintSentence(const HintShown& hint) {
    // A search cut short may have missed a better move, so its sentence claims only the best one
    // found.
    const char* sentence =
        hint.complete
            ? TrN("Best move: %1 ball, %2 point. A left press (or Space) on the route's end "
                  "plays it",
                  "Best move: %1 balls, %2 points. A left press (or Space) on the route's end "
                  "plays it",
                  (unsigned long)hint.balls)
            : TrN("Best move found before the search was cut short: %1 ball, %2 point. A left "
                  "press (or Space) on the route's end plays it",
                  "Best move found before the search was cut short: %1 balls, %2 points. A "
                  "left press (or Space) on the route's end plays it",
                  (unsigned long)hint.balls);
    return Fill(sentence, {Number(hint.balls), Number(hint.score)});
}

std::string FileName(const std::string& path) {
    // In "/games/a.vsv" the last slash is at 6, so the text from 7 on, "a.vsv", is returned.
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which returns the whole
    // name.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

std::string RefusalSentence(RefusalReason reason, int32_t minimumBalls) {
    switch (reason) {
        case RefusalReason::OtherColour:
            return Tr("A ball of another colour is in the way: a route jumps balls of one colour");
        case RefusalReason::TwoInARow:
            return Tr("Two balls side by side: a ball jumps only single balls");
        case RefusalReason::NotStraight:
            return Tr("A segment runs straight along a row or a column");
        case RefusalReason::JumpsNothing:
            return Tr("This segment jumps no ball");
        case RefusalReason::TooFewBalls:
            return Fill(TrN("Too few balls: a move must jump at least %1 ball",
                            "Too few balls: a move must jump at least %1 balls",
                            (unsigned long)minimumBalls),
                        {Number(minimumBalls)});
    }
    // Reached only by a value without a case above. StatusSentence would pass this on as an empty
    // sentence, which blanks the line instead of leaving the last one standing.
    return {};
}

// A new event without a sentence of its own says nothing and leaves the last one standing.
std::optional<std::string> StatusSentence(const GameEvent& event) {
    using Said = std::optional<std::string>;
    // The last handler takes any type, but a handler naming the event's exact type wins over it
    // wherever it stands in the list. Without it, an event that has no handler would not compile.
    return std::visit(
        Overloaded{
            [](const MoveMade& move) -> Said { return MoveSentence(move); },
            [](const RouteRefused& refused) -> Said {
                return RefusalSentence(refused.reason, refused.minimumBalls);
            },
            [](const HintShown& hint) -> Said { return HintSentence(hint); },
            [](const NoHintFound& none) -> Said {
                // Only a complete search proves that there is no jump; one cut short says just
                // that none was found.
                return none.complete ? Tr("No jump move on this board")
                                     : Tr("No jump move found before the search was cut short");
            },
            [](const GameSaved& saved) -> Said {
                return Fill(saved.written ? Tr("Game saved to %1") : Tr("Game not saved to %1"),
                            {FileName(saved.path)});
            },
            [](const GameLoaded&) -> Said { return Tr("Game loaded"); },
            [](const KeptGameTakenUp&) -> Said { return Tr("Your last game is back"); },
            [](const MoveUndone&) -> Said { return Tr("Move undone"); },
            [](const MoveRedone&) -> Said { return Tr("Move redone"); },
            [](const GameEnded& ended) -> Said {
                // The score itself chooses the form here: 1 takes the singular, 0 or 25 the plural
                // in English.
                return Fill(
                    TrN("Game over: a final score of %1 point",
                        "Game over: a final score of %1 points", (unsigned long)ended.score),
                    {Number(ended.score)});
            },
            [](const auto&) -> Said { return std::nullopt; },
        },
        event);
}

}  // namespace velmo
