// Work that must not slow what the game's thread is doing now: run once that thread has handled
// every event there is and is about to wait for the next, so that what it drew is on its way to
// the screen.
#pragma once

#include <QObject>
#include <functional>

namespace velmo {

// Calls `call` once, on the game's thread, the next time its event loop would wait; never once
// `context` is gone.
void CallWhenIdle(QObject& context, std::function<void()> call);

}  // namespace velmo
