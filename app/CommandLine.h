// The program's command line: our own options, and Qt's documented ones, which Qt reads itself
// when it starts its platform and which must therefore pass through untouched.
#pragma once

#include <string>
#include <vector>

namespace velmo {

extern const char* const USAGE;

struct CommandLine {
    enum class Action { Play, Help, Version, UsageError };
    Action action = Action::Play;
    std::string gameFolder;  // from --game-folder; empty when not given
    std::string display;     // from Qt's -display; empty when not given
    std::string error;       // for UsageError, e.g. "unknown option '--bogus'"
};

// Reads the arguments after the program's name. --help, -h and --version win over any usage
// error anywhere on the line, so that they are always answered.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

}  // namespace velmo
