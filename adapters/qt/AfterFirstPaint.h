// Work that may wait until the window has drawn its first frame, and should not delay it: run
// once on the window's thread, after the first paint of any widget has been handled.
#pragma once

#include <functional>

namespace velmo {

void AfterFirstPaint(std::function<void()> work);

}  // namespace velmo
