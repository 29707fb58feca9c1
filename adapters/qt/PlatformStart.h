// Qt answers a window system it cannot reach with an abort and the advice to reinstall. The
// player needs one line instead that names the display Qt tried, before the game writes
// anything.
#pragma once

#include <string>
#include <vector>

namespace velmo {

// What the line is made of: Qt's messages up to its fatal one, and the displays Qt looks at.
struct PlatformStartReport {
    std::vector<std::string> messages;
    std::string displayOption;   // Qt's -display from the command line
    std::string x11Display;      // $DISPLAY
    std::string waylandDisplay;  // $WAYLAND_DISPLAY
};

// "velmo: cannot open the game window: " and, for each platform Qt tried, why it failed.
std::string PlatformFailureLine(const PlatformStartReport& report);

// Lives across the construction of the QApplication. Qt's messages meanwhile are held back;
// when no platform starts, PlatformFailureLine goes to standard error and the program ends with
// code 1. Otherwise the destructor hands the held messages on as Qt would have shown them.
class CPlatformStartWatch {
  public:
    explicit CPlatformStartWatch(std::string displayOption);
    ~CPlatformStartWatch();
    CPlatformStartWatch(const CPlatformStartWatch&) = delete;
    CPlatformStartWatch& operator=(const CPlatformStartWatch&) = delete;
};

}  // namespace velmo
