// velmo_window_latency WINDOW-ID SPAN-MS
// How soon a window answers the desktop while it is busy: for SPAN-MS milliseconds from the
// start, sends it the window manager's _NET_WM_PING every 5 ms and times each reply; 3/8 in,
// grows the window by 200 by 150 pixels and times until its new corner shows what it shows
// once the window has settled; 5/8 in, paints a patch near the window's bottom edge (below a
// game's board) magenta and asks for its repaint as an uncovered window does (an expose),
// timing until the patch shows the window's own picture again. Then waits up to 20 s for what is
// still outstanding. Prints one JSON object: the replies' median and largest delay, the pings sent
// and never answered, the expose's and the resize's time (-1: never), all in milliseconds. Needs no
// window manager.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PING_PERIOD_MS = 5, GROW_X = 200, GROW_Y = 150, PATCH = 16;
constexpr unsigned long MAGENTA = 0xff00ff;

// A window that is gone or off the screen answers a read with an error: the sample is lost, not
// the run.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

unsigned long PixelAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0ul;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

struct Probe {
    Display* display = nullptr;
    Window window = 0;
    Window root = 0;
    Atom protocols = 0, ping = 0;
    Clock::time_point start = Clock::now();
    std::map<long, Clock::time_point> pending;  // ping number -> sent
    std::vector<double> delays;

    void SendPing(long number) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping);
        event.xclient.data.l[1] = number;  // echoed by the reply; the timestamp field
        event.xclient.data.l[2] = long(window);
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        pending[number] = Clock::now();
    }

    void ReadReplies() {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != ClientMessage || event.xclient.message_type != protocols ||
                Atom(event.xclient.data.l[0]) != ping)
                continue;
            auto sent = pending.find(event.xclient.data.l[1]);
            if (sent == pending.end()) continue;
            delays.push_back(Ms(sent->second, Clock::now()));
            pending.erase(sent);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmo_window_latency WINDOW-ID SPAN-MS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    XSetErrorHandler(IgnoreError);
    Probe probe;
    probe.display = display;
    probe.window = Window(std::strtoul(argv[1], nullptr, 0));
    probe.root = DefaultRootWindow(display);
    probe.protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    probe.ping = XInternAtom(display, "_NET_WM_PING", False);
    const double span = std::atof(argv[2]);
    XSelectInput(display, probe.root, StructureNotifyMask);  // as replies are sent
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, probe.window, &attributes)) return 1;
    const int width = attributes.width, height = attributes.height;
    GC gc = XCreateGC(display, probe.window, 0, nullptr);
    XSetForeground(display, gc, MAGENTA);

    long pings = 0;
    double exposeMs = -1, exposeAt = -1, resizeAt = -1;
    std::vector<std::pair<double, unsigned long>> corner;  // (ms after the resize, pixel)
    const Clock::time_point deadline = probe.start + std::chrono::milliseconds(long(span) + 20000);
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
        const double t = Ms(probe.start, now);
        if (t < span && t >= pings * PING_PERIOD_MS) probe.SendPing(pings++);
        if (exposeAt < 0 && t >= span * 5 / 8) {
            XFillRectangle(display, probe.window, gc, width / 2, height - 2 * PATCH, PATCH, PATCH);
            XSync(display, False);
            exposeAt = Ms(probe.start, Clock::now());
            XClearArea(display, probe.window, width / 2, height - 2 * PATCH, PATCH, PATCH, True);
            XFlush(display);
        }
        if (exposeAt >= 0 && exposeMs < 0 &&
            PixelAt(display, probe.window, width / 2 + PATCH / 2, height - 3 * PATCH / 2) !=
                MAGENTA)
            exposeMs = Ms(probe.start, Clock::now()) - exposeAt;
        if (resizeAt < 0 && t >= span * 3 / 8) {
            XResizeWindow(display, probe.window, unsigned(width + GROW_X),
                          unsigned(height + GROW_Y));
            XFlush(display);
            resizeAt = Ms(probe.start, Clock::now());
        }
        if (resizeAt >= 0)
            corner.emplace_back(
                Ms(probe.start, Clock::now()) - resizeAt,
                PixelAt(display, probe.window, width + GROW_X - 3, height + GROW_Y - 3));
        probe.ReadReplies();
        const bool settled =
            !corner.empty() && corner.back().first > 1000 &&
            std::all_of(corner.end() - std::min<size_t>(corner.size(), 200), corner.end(),
                        [&](auto& c) { return c.second == corner.back().second; });
        if (t >= span && probe.pending.empty() && exposeMs >= 0 && settled) break;
        usleep(500);
    }
    // The resize is taken from the first sample on which the corner showed its settled pixel
    // for good.
    double resizeMs = -1;
    for (size_t i = corner.size(); i-- > 0 && corner[i].second == corner.back().second;)
        resizeMs = corner[i].first;
    std::vector<double> delays = probe.delays;
    std::sort(delays.begin(), delays.end());
    const double median = delays.empty() ? -1 : delays[delays.size() / 2];
    const double largest = delays.empty() ? -1 : delays.back();
    std::printf(
        "{\"ping_median_ms\": %.2f, \"ping_max_ms\": %.2f, \"pings\": %ld, \"unanswered\": %zu, "
        "\"expose_ms\": %.2f, \"resize_ms\": %.2f}\n",
        median, largest, pings, probe.pending.size(), exposeMs, resizeMs);
    XFreeGC(display, gc);
    XCloseDisplay(display);
    return 0;
}
