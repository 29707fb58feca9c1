// The line the program ends with when Qt can start no window system, from Qt's own words.
#include "adapters/qt/PlatformStart.h"

#include <gtest/gtest.h>

using namespace velmo;

namespace {

// Found but not loaded: the expected reason then blames the display for xcb and Wayland, while
// another platform such as eglfs just "cannot start".
constexpr const char* LOAD_XCB =
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";
// Not found: the reason says Qt lacks the platform and names no display.
constexpr const char* FIND_WAYLAND = "Could not find the Qt platform plugin \"wayland\" in \"\"";

TEST(PlatformStartTest, TheLineNamesEachPlatformTriedAndItsDisplay) {
    // Three strings follow Qt's messages in a report. For xcb the first wins over the second, so
    // "far:1" is named rather than ":5"; with both empty, no display is set. The last names the
    // Wayland display, and "wayland-0" stands in when it is empty. Two failed platforms give two
    // reasons in message order, joined by "; ".
    struct Case {
        PlatformStartReport report;
        std::string reason;
    } cases[] = {
        {{{"could not connect to display ", LOAD_XCB}, "", "", ""},
         "no X display is set (DISPLAY is empty)"},
        {{{LOAD_XCB}, "", ":5", ""}, "the X display \":5\" cannot be reached"},
        {{{LOAD_XCB}, "far:1", ":5", ""}, "the X display \"far:1\" cannot be reached"},
        {{{FIND_WAYLAND, LOAD_XCB}, "", ":5", ""},
         "Qt has no platform \"wayland\"; the X display \":5\" cannot be reached"},
        {{{"Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."},
          "",
          "",
          ""},
         "the Wayland display \"wayland-0\" cannot be reached"},
        {{{"Could not load the Qt platform plugin \"wayland-egl\" in \"\" even though it was "
           "found."},
          "",
          "",
          "wayland-1"},
         "the Wayland display \"wayland-1\" cannot be reached"},
        {{{"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it was found."},
          "",
          "",
          ""},
         "Qt's platform \"eglfs\" cannot start"},
        {{{}, "", ":5", ""}, "Qt could start no window system"},
    };
    for (const Case& c : cases) {
        // The prefix is the same even for a report without messages, so each case holds only the
        // reason.
        EXPECT_EQ(PlatformFailureLine(c.report), "velmo: cannot open the game window: " + c.reason);
    }
}

}  // namespace
