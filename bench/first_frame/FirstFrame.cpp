// velmo_first_frame [--stable-ms N] [--timeout-s N] -- PROGRAM [ARGS...]
// Starts PROGRAM and watches the root window of $DISPLAY: prints "PID MILLISECONDS", the time
// from the exec to the first picture that differs from the screen before the start and then
// stays unchanged for N milliseconds (default 500). PROGRAM is left running. Exit code 1 when
// PROGRAM ends first or no such picture comes within the timeout (default 30 s), 2 on misuse.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

// A fingerprint of the whole screen (FNV-1a over its pixel bytes).
uint64_t ScreenFingerprint(Display* display, Window root, int width, int height) {
    XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return 0;
    uint64_t hash = 1469598103934665603ull;
    size_t bytes = size_t(image->bytes_per_line) * size_t(image->height);
    for (size_t i = 0; i < bytes; ++i) hash = (hash ^ uint8_t(image->data[i])) * 1099511628211ull;
    XDestroyImage(image);
    return hash;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    int stableMs = 500, timeoutS = 30, first = 1;
    for (; first < argc; ++first) {
        std::string_view arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--stable-ms" && first + 1 < argc) {
            stableMs = std::atoi(argv[++first]);
        } else if (arg == "--timeout-s" && first + 1 < argc) {
            timeoutS = std::atoi(argv[++first]);
        } else {
            std::fprintf(stderr, "unknown argument %s\n", argv[first]);
            return 2;
        }
    }
    if (first >= argc) {
        std::fprintf(
            stderr,
            "usage: velmo_first_frame [--stable-ms N] [--timeout-s N] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    const uint64_t empty = ScreenFingerprint(display, root, attributes.width, attributes.height);

    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        dup2(2, 1);  // our standard output carries only the result, and closes when we end
        execvp(argv[first], argv + first);
        _exit(127);
    }
    uint64_t shown = empty;
    Clock::time_point since = start;
    for (;;) {
        Clock::time_point now = Clock::now();
        uint64_t screen = ScreenFingerprint(display, root, attributes.width, attributes.height);
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its first frame\n", argv[first]);
            return 1;
        }
        if (screen != shown) {
            shown = screen;
            since = now;
        } else if (screen != empty && Ms(now - since) >= stableMs) {
            std::printf("%d %.1f\n", int(pid), Ms(since - start));
            return 0;
        }
        if (Ms(now - start) > timeoutS * 1000.0) {
            std::fprintf(stderr, "no stable frame within %d s\n", timeoutS);
            kill(pid, SIGTERM);
            return 1;
        }
        usleep(1000);
    }
}
