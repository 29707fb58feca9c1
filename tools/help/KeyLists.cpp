// velmo_key_lists html|man TEMPLATE OUTPUT: the help page or the manual page with the command
// keys listed where the template's marker line stands, taken from the game's command table so
// that each key is written once.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/GameCommands.h"

using namespace velmo;

namespace {

// The menu's texts as the player reads them, without the access keys' marks.
std::string Plain(const char* text) {
    std::string plain;
    for (const char* c = text; *c; ++c)
        if (*c != '&') plain += *c;
    return plain;
}

std::string KeyNames(const GameCommand& command, const std::string& separator) {
    std::string names;
    for (const KeyChord& key : command.keys) {
        if (key.code == NO_KEY) continue;
        names += (names.empty() ? "" : separator) + KeyName(key);
    }
    return names;
}

std::string HelpRows() {
    std::string rows;
    for (const GameCommand* command : CommandsByKey()) {
        std::string what = Plain(command->menu ? command->menu : "") + ", " + Plain(command->text);
        if (command->helpNote) what += std::string(": ") + command->helpNote;
        if (command->keyOnly) what = command->helpNote;
        rows += "<tr><td>" + KeyNames(*command, ", ") + "</td><td>" + what + "</td></tr>\n";
    }
    return rows;
}

std::string ManualRows() {
    std::string rows;
    for (const GameCommand* command : CommandsByKey()) {
        const bool one = command->keys[1].code == NO_KEY;
        const std::string keys =
            one ? ".B " + KeyName(command->keys[0]) : ".BR " + KeyNames(*command, " \", \" ");
        rows += ".TP\n" + keys + "\n" + (command->manualText ? command->manualText : "") + "\n";
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 4 ? argv[1] : "";
    if (kind != "html" && kind != "man") {
        std::cerr << "usage: velmo_key_lists html|man TEMPLATE OUTPUT\n";
        return 2;
    }
    const std::string marker = kind == "html" ? "<!-- command keys -->" : ".\\\" command keys";
    std::ifstream in(argv[2]);
    std::ostringstream out;
    bool placed = false;
    for (std::string line; std::getline(in, line);) {
        if (line != marker) {
            out << line << '\n';
            continue;
        }
        out << (kind == "html" ? HelpRows() : ManualRows());
        placed = true;
    }
    if (!in.eof() || !placed) {
        std::cerr << argv[2] << ": cannot be read, or has no line \"" << marker << "\"\n";
        return 1;
    }
    std::ofstream(argv[3]) << out.str();
    return 0;
}
