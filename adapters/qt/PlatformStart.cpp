#include "adapters/qt/PlatformStart.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/Translate.h"

namespace velmo {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// The watch's state: Qt's message handler is a plain function.
struct Watch {
    QtMessageHandler previous = nullptr;
    std::string displayOption;
    std::vector<HeldMessage> held;
};
std::optional<Watch> watch;

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Why one platform failed, from Qt's words about it.
std::string PlatformFailure(const std::string& platform, bool found,
                            const PlatformStartReport& report) {
    if (!found) return Fill(Tr("Qt has no platform \"%1\""), {platform});
    if (platform == "xcb") {
        std::string display =
            report.displayOption.empty() ? report.x11Display : report.displayOption;
        if (display.empty()) return Tr("no X display is set (DISPLAY is empty)");
        return Fill(Tr("the X display \"%1\" cannot be reached"), {display});
    }
    if (platform.rfind("wayland", 0) == 0) {
        std::string display = report.waylandDisplay.empty() ? "wayland-0" : report.waylandDisplay;
        return Fill(Tr("the Wayland display \"%1\" cannot be reached"), {display});
    }
    return Fill(Tr("Qt's platform \"%1\" cannot start"), {platform});
}

// Puts Qt's handler back and hands it what was held, in order.
void EndWatch() {
    qInstallMessageHandler(watch->previous);
    std::vector<HeldMessage> held = std::move(watch->held);
    watch.reset();
    for (const HeldMessage& message : held) {
        QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        watch->held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    if (!text.contains("Qt platform plugin")) {
        EndWatch();  // a fatal message ends the program: the destructor never runs
        qt_message_output(type, context, text);
        return;
    }
    PlatformStartReport report{
        {}, watch->displayOption, EnvOrEmpty("DISPLAY"), EnvOrEmpty("WAYLAND_DISPLAY")};
    for (const HeldMessage& message : watch->held)
        report.messages.push_back(message.text.toStdString());
    std::fprintf(stderr, "%s\n", PlatformFailureLine(report).c_str());
    std::fflush(stderr);
    std::_Exit(1);  // nothing of the game has started that an exit would need to end
}

}  // namespace

std::string PlatformFailureLine(const PlatformStartReport& report) {
    std::string reasons;
    for (const std::string& message : report.messages) {
        // qt.qpa.plugin's words: Could not find / Could not load the Qt platform plugin "xcb" ...
        const std::string marker = "Qt platform plugin \"";
        size_t at = message.find(marker);
        if (at == std::string::npos) continue;
        size_t start = at + marker.size();
        size_t end = message.find('"', start);
        if (end == std::string::npos) continue;
        bool found = message.find("Could not find") == std::string::npos;
        if (!reasons.empty()) reasons += "; ";
        reasons += PlatformFailure(message.substr(start, end - start), found, report);
    }
    if (reasons.empty()) reasons = Tr("Qt could start no window system");
    // TRANSLATORS: %1 is why, one reason or several joined by "; ".
    return Fill(Tr("velmo: cannot open the game window: %1"), {reasons});
}

CPlatformStartWatch::CPlatformStartWatch(std::string displayOption) {
    watch.emplace();
    watch->displayOption = std::move(displayOption);
    watch->previous = qInstallMessageHandler(Handle);
}

CPlatformStartWatch::~CPlatformStartWatch() {
    if (watch) EndWatch();
}

}  // namespace velmo
