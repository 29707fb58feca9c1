/*
 * Sorts the arguments, in one pass from left to right, into our own options, Qt's and errors.
 * ReadCommandLine tries our options first, then asks QtOptionOf, and whatever neither knows is an
 * error. An error does not stop the pass, so a later --help is still seen, and the action is
 * chosen only once the pass is over. Of Qt's values only the display is copied out; the arguments
 * themselves are never changed.
 */
#include "app/CommandLine.h"
#include "platform/Translate.h"

#include <optional>
#include <string_view>

namespace velmo {

const char* const USAGE = TrNoop(
    "Usage: velmo [--game-folder DIR] [--help] [--version] [Qt options]\n"
    "A puzzle game of coloured balls on a 9 by 9 board.\n"
    "The game reads and writes its files (options, best players, saved games, skins, music and\n"
    "sounds) in its game folder: the current folder when it holds the skin \"standart.vsn\",\n"
    "else $XDG_DATA_HOME/velmo (~/.local/share/velmo), which gets the installed game files\n"
    "it lacks; files already there are kept.\n"
    "\n"
    "  --game-folder DIR  play in DIR, created and given the game files it lacks\n"
    "  -h, --help         show this text and exit\n"
    "  --version          show the version and exit\n"
    "Qt's own options (-platform NAME, -display DISPLAY, -style NAME, ...) are passed to Qt.\n");

namespace {

// Where an option's value stands: nowhere, in the following argument, after "=" in the same
// argument, or in either of the last two places.
enum class Value { None, Next, Equals, NextOrEquals };

struct QtOption {
    std::string_view name;  // without its dash
    Value value;
};

// The options QApplication documents. Qt takes each with one dash or two, and the "=" form
// only where its documentation gives one.
constexpr QtOption QT_OPTIONS[] = {
    {"platform", Value::Next},        {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},   {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next}, {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},    {"session", Value::Next},
    {"display", Value::Next},         {"geometry", Value::Next},
    {"style", Value::NextOrEquals},   {"stylesheet", Value::NextOrEquals},
    {"qmljsdebugger", Value::Equals}, {"dialogs", Value::Equals},
    {"fontengine", Value::Equals},    {"reverse", Value::None},
    {"widgetcount", Value::None},
};

constexpr std::string_view GAME_FOLDER = "--game-folder";

// The Qt option an argument names ("-style", "--style=fusion"), or none.
std::optional<QtOption> QtOptionOf(std::string_view arg, bool& withEquals) {
    if (arg.size() < 2 || arg[0] != '-') return std::nullopt;
    // One dash or two come off, so "-style=fusion" and "--style=fusion" both leave "style=fusion",
    // which is split at its first "=".
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    size_t equals = arg.find('=');
    withEquals = equals != std::string_view::npos;
    std::string_view name = arg.substr(0, equals);
    for (const QtOption& option : QT_OPTIONS) {
        if (option.name != name) continue;
        // The form must suit the option: "-style=fusion" fits, while "-platform=NAME",
        // "-reverse=1" and a bare "-dialogs" do not and end as unknown options.
        bool fits = withEquals
                        ? option.value == Value::Equals || option.value == Value::NextOrEquals
                        : option.value != Value::Equals;
        if (fits) return option;
    }
    return std::nullopt;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool help = false;
    bool version = false;
    // Only the first error is kept: "--bogus stray" reports '--bogus'.
    auto fail = [&line](std::string error) {
        if (line.error.empty()) line.error = std::move(error);
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasNext = i + 1 < args.size();
        bool withEquals = false;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == GAME_FOLDER || arg.rfind(std::string(GAME_FOLDER) + "=", 0) == 0) {
            // The "=" form is cut after 14 characters, the option's 13 and the sign. An option at
            // the line's end, or with nothing after "=", gives an empty folder and so an error.
            // Given twice, the last folder wins.
            std::string folder = arg == GAME_FOLDER ? (hasNext ? args[++i] : "")
                                                    : arg.substr(GAME_FOLDER.size() + 1);
            if (folder.empty())
                fail(Tr("option '--game-folder' needs a folder"));
            else
                line.gameFolder = folder;
        } else if (std::optional<QtOption> option = QtOptionOf(arg, withEquals)) {
            if (withEquals || option->value == Value::None) continue;
            if (!hasNext) {
                fail(Fill(Tr("option '%1' needs a value"), {arg}));
                continue;
            }
            if (option->name == "display") line.display = args[i + 1];
            // Steps over the value, which would otherwise be read as an argument of its own and
            // refused.
            ++i;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is no option and falls to the branch below, as does an empty argument.
            fail(Fill(Tr("unknown option '%1'"), {arg}));
        } else {
            fail(Fill(Tr("unexpected argument '%1'"), {arg}));
        }
    }
    // Nothing set here leaves the default, Play.
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (!line.error.empty())
        line.action = CommandLine::Action::UsageError;
    return line;
}

}  // namespace velmo
