// The status line's text: one sentence of what just happened in the game, replaced by the
// next, decided from the session's events. Whoever shows it (the window's line, later a screen
// reader) hears every sentence said, a repeated one too, so that a second refusal is heard.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameEvents.h"

namespace velmo {

class CStatusLine {
  public:
    using Listener = std::function<void(const std::string& text)>;

    // Whether the player has made a jump move before, in any game: until then a game starts
    // with the tip toward jumps, and a step shows it again.
    void Start(bool jumpSeen) { jumpSeen_ = jumpSeen; }
    bool JumpSeen() const { return jumpSeen_; }

    const std::string& Text() const { return text_; }
    void Subscribe(Listener listener);
    void Hear(const GameEvent& event);

  private:
    void Say(std::string text);

    std::string text_;
    bool jumpSeen_ = false;
    std::vector<Listener> listeners_;
};

}  // namespace velmo
