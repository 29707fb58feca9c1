// velmo_key_latency WINDOW-ID KEYSYM [SETTLE-MS [WATCH-MS]]
// How long a window takes to show what a key does: waits until the window has drawn nothing for
// SETTLE-MS milliseconds (default 300), presses and releases KEYSYM (an X key name such as "h"
// or "F2") as the keyboard would, and watches what the window draws, as the X server's damage
// reports tell it, until it settles again or for WATCH-MS milliseconds (default 10000; a ball
// that bounces never settles). Prints one JSON object: the milliseconds from the press to the
// first drawing and to the last one watched, whether the window settled, the pixels of the first
// drawing and the rectangles drawn in all. Exit code 1 when the window draws nothing within 10 s
// or does not settle before the press.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int NOTHING_DRAWN_MS = 10000, SETTLE_LIMIT_MS = 30000;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The next damage report within `timeoutMs`, or false. Only the window's damage is selected.
bool NextDamage(Display* display, int damageEvent, double timeoutMs, XDamageNotifyEvent& out) {
    const Clock::time_point until =
        Clock::now() + std::chrono::microseconds(long(timeoutMs * 1000));
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify) continue;
            out = reinterpret_cast<XDamageNotifyEvent&>(event);
            return true;
        }
        const double left = Ms(Clock::now(), until);
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left) + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: velmo_key_latency WINDOW-ID KEYSYM [SETTLE-MS [WATCH-MS]]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0, major = 0, minor = 0, opcode = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &opcode, &major, &major, &minor))
        return 1;
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[2]));
    const double settle = argc >= 4 ? std::atof(argv[3]) : 300;
    const double watch = argc == 5 ? std::atof(argv[4]) : 10000;
    if (!key) return 2;
    // Each report tells one drawn rectangle, so the first drawing's size is known.
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);

    XDamageNotifyEvent damage{};
    const Clock::time_point quietFrom = Clock::now();
    while (NextDamage(display, damageEvent, settle, damage))
        if (Ms(quietFrom, Clock::now()) > SETTLE_LIMIT_MS) return 1;

    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    const Clock::time_point pressed = Clock::now();
    XTestFakeKeyEvent(display, key, False, 20);
    XFlush(display);
    if (!NextDamage(display, damageEvent, NOTHING_DRAWN_MS, damage)) return 1;
    const double first = Ms(pressed, Clock::now());
    long firstPixels = long(damage.area.width) * damage.area.height, rectangles = 1;
    double last = first;
    // Reports of one drawing arrive together: those within a millisecond count with the first.
    while (NextDamage(display, damageEvent, 1, damage)) {
        firstPixels += long(damage.area.width) * damage.area.height;
        ++rectangles;
        last = Ms(pressed, Clock::now());
    }
    bool settled = false;
    while (!settled && Ms(pressed, Clock::now()) < watch) {
        settled = !NextDamage(display, damageEvent, settle, damage);
        if (settled) break;
        last = Ms(pressed, Clock::now());
        ++rectangles;
    }
    std::printf(
        "{\"first_drawn_ms\": %.3f, \"last_drawn_ms\": %.3f, \"settled\": %s, "
        "\"first_pixels\": %ld, \"rectangles\": %ld}\n",
        first, last, settled ? "true" : "false", firstPixels, rectangles);
    XCloseDisplay(display);
    return 0;
}
