/*
 * Turns each game event into at most one text and hands it to the listeners. Until a jump has been
 * seen, the tip takes the place of a step's or a new game's own words.
 */
#include "app/StatusLine.h"

#include <utility>

#include "app/StatusSentences.h"
#include "platform/Translate.h"

namespace velmo {

void CStatusLine::Subscribe(Listener listener) {
    listeners_.push_back(std::move(listener));
}

void CStatusLine::Hear(const GameEvent& event) {
    const auto* move = std::get_if<MoveMade>(&event);
    // Set before the tip is decided, so the first jump is told with its points.
    if (move && move->kind != MoveKind::Step) jumpSeen_ = true;
    const bool tip = !jumpSeen_ && (std::holds_alternative<GameStarted>(event) || move);
    if (tip) return Say(Tr(FIRST_GAMES_TIP));
    if (std::holds_alternative<GameStarted>(event)) return Say({});  // the last game's words go
    if (std::optional<std::string> sentence = StatusSentence(event)) Say(std::move(*sentence));
}

void CStatusLine::Say(std::string text) {
    text_ = std::move(text);
    for (const Listener& listener : listeners_) listener(text_);
}

}  // namespace velmo
