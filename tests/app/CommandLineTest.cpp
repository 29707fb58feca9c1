// The command line: our options, Qt's options passed through, and what wins over what.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using Action = CommandLine::Action;

// Each row's arguments start after the program name, so an empty list is a plain start. A later
// --game-folder replaces an earlier one. An option that needs a value takes the next argument
// whatever it looks like: in "--game-folder -h" the folder is "-h", and the "-h" after
// -qwindowtitle is a title, not a call for help. Help wins over version, and both win over an
// unknown option that stands before them.
TEST(CommandLineTest, ReadsOurOptionsAndLetsQtOptionsThrough) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string gameFolder;
        // Filled from Qt's display option, with one dash or two; the other Qt options in the rows
        // leave both this and the folder empty.
        std::string display;
    } cases[] = {
        {{}, Action::Play, "", ""},
        {{"--game-folder", "games"}, Action::Play, "games", ""},
        {{"--game-folder=/tmp/g"}, Action::Play, "/tmp/g", ""},
        {{"--game-folder", "a", "--game-folder", "b"}, Action::Play, "b", ""},
        {{"--game-folder", "-h"}, Action::Play, "-h", ""},
        {{"-platform", "offscreen", "--game-folder", "g"}, Action::Play, "g", ""},
        {{"--platform", "xcb", "-display", ":3"}, Action::Play, "", ":3"},
        {{"--display", ":4"}, Action::Play, "", ":4"},
        {{"-style", "fusion", "-style=fusion", "--stylesheet=a.qss", "-stylesheet", "a.qss"},
         Action::Play,
         "",
         ""},
        {{"-reverse", "--widgetcount", "-qmljsdebugger=port:1234", "-qwindowtitle", "-h"},
         Action::Play,
         "",
         ""},
        {{"-platformpluginpath", "p", "-platformtheme", "t", "-plugin", "x", "-session", "s"},
         Action::Play,
         "",
         ""},
        {{"-qwindowgeometry", "100x100", "-geometry", "1x1", "-qwindowicon", "i.png"},
         Action::Play,
         "",
         ""},
        {{"-dialogs=none", "-fontengine=freetype"}, Action::Play, "", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"-h"}, Action::Help, "", ""},
        {{"--bogus", "-h"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"--version", "--help"}, Action::Help, "", ""},
        {{"--bogus", "--version"}, Action::Version, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        CommandLine line = ReadCommandLine(c.args);
        // If a row is refused by mistake, the printed error names the argument that was to blame.
        EXPECT_EQ(line.action, c.action) << line.error;
        EXPECT_EQ(line.gameFolder, c.gameFolder);
        EXPECT_EQ(line.display, c.display);
    }
}

// A word without a leading dash, and a lone "-", is an unexpected argument and not an unknown
// option. An empty folder counts as none, whether it is an argument of its own or the nothing
// after "=".
TEST(CommandLineTest, NamesTheFirstArgumentItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-bogus", "--other"}, "unknown option '-bogus'"},
        {{"-help"}, "unknown option '-help'"},
        {{"-platform=xcb"}, "unknown option '-platform=xcb'"},  // Qt would ignore it unread
        {{"-reverse=1"}, "unknown option '-reverse=1'"},
        {{"-qmljsdebugger", "1234"}, "unknown option '-qmljsdebugger'"},
        {{"game"}, "unexpected argument 'game'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--game-folder"}, "option '--game-folder' needs a folder"},
        {{"--game-folder", ""}, "option '--game-folder' needs a folder"},
        {{"--game-folder="}, "option '--game-folder' needs a folder"},
        {{"-platform"}, "option '-platform' needs a value"},
        {{"--style"}, "option '--style' needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        CommandLine line = ReadCommandLine(c.args);
        EXPECT_EQ(line.action, Action::UsageError);
        // The whole text is compared because it also tells which argument was picked: "-bogus
        // --other" must name -bogus.
        EXPECT_EQ(line.error, c.error);
    }
}

}  // namespace
}  // namespace velmo
