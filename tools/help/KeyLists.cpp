// velmo_key_lists html|man TEMPLATE OUTPUT [LANGUAGE LOCALE_FOLDER]: the help page or the
// manual page with the command keys listed where the template's marker line stands, taken from
// the game's command table so that each key is written once; in LANGUAGE, as the game's
// catalogues in LOCALE_FOLDER say it, when one is given.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameCommands.h"
#include "platform/Language.h"
#include "platform/Translate.h"

using namespace velmo;

namespace {

// The menu's texts as the player reads them, without the access keys' marks: "&Game", and
// the "(&G)" that languages without the key's letter put after the text.
std::string Plain(const char* text) {
    const std::string marked = std::regex_replace(Tr(text), std::regex(R"(\(&[^)]\))"), "");
    std::string plain;
    for (size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size()) ++i;  // "&&" is one "&"
        plain += marked[i];
    }
    return plain;
}

// A translation may hold what the page's own language would read as markup.
std::string Html(const std::string& text) {
    std::string html;
    for (char c : text) {
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else
            html += c;
    }
    return html;
}

// A line of Japanese has no spaces to break at: roff may break after its commas and full stops.
bool EndsInCjkStop(const std::string& text) {
    return text.ends_with("\u3001") || text.ends_with("\u3002");
}

std::string Roff(const std::string& text) {
    std::string roff;
    bool lineStart = true;
    for (char c : text) {
        if (lineStart && (c == '.' || c == '\'')) roff += "\\&";
        if (c != '\n' && EndsInCjkStop(roff)) roff += "\\:";
        roff += c == '\\' ? std::string("\\e") : std::string(1, c);
        lineStart = c == '\n';
    }
    return roff;
}

// The language's way of listing: "Escape, Ctrl+Q" for a command's keys, "Game, Exit" for a menu
// and its item.
std::string Listed(const std::string& first, const std::string& second) {
    // TRANSLATORS: two items of a list; on the help page's and the manual page's key lists,
    // the two keys of one command ("Escape, Ctrl+Q") and a menu with its item ("Game, Exit").
    return Fill(Tr("%1, %2"), {first, second});
}

std::string KeyNames(const GameCommand& command) {
    std::string names;
    for (const KeyChord& key : command.keys) {
        if (key.code == NO_KEY) continue;
        names = names.empty() ? KeyName(key) : Listed(names, KeyName(key));
    }
    return names;
}

std::string HelpRows() {
    std::string rows;
    for (const GameCommand* command : CommandsByKey()) {
        std::string what = Listed(Plain(command->menu ? command->menu : ""), Plain(command->text));
        if (command->helpNote)
            // TRANSLATORS: a row of the help page's key list: the menu item, then what it does
            // ("Game, Hint: the best jump move on the board").
            what = Fill(Tr("%1: %2"), {what, Tr(command->helpNote)});
        if (command->keyOnly) what = Tr(command->helpNote);
        rows += "<tr><td>" + Html(KeyNames(*command)) + "</td><td>" + Html(what) + "</td></tr>\n";
    }
    return rows;
}

// A roff argument; the quotes keep one with spaces whole.
std::string Argument(const std::string& text) {
    return text.find(' ') == std::string::npos ? text : '"' + text + '"';
}

// The manual's keys in bold, and between two of them, in roman, what the language lists them
// with.
std::string ManualKeys(const GameCommand& command) {
    if (command.keys[1].code == NO_KEY) return ".B " + Roff(KeyName(command.keys[0]));
    std::vector<std::pair<std::string, bool>> parts;  // the text, and whether it is a key
    for (char c : Fill(Tr("%1, %2"), {"\x01", "\x02"})) {
        const bool key = c == '\x01' || c == '\x02';
        const std::string text = key ? KeyName(command.keys[c == '\x02']) : std::string(1, c);
        if (!parts.empty() && parts.back().second == key)
            parts.back().first += text;
        else
            parts.emplace_back(text, key);
    }
    std::string line = parts.front().second ? ".BR" : ".RB";
    for (const auto& [text, key] : parts) line += " " + Argument(Roff(text));
    return line;
}

std::string ManualRows() {
    std::string rows;
    for (const GameCommand* command : CommandsByKey())
        rows += ".TP\n" + ManualKeys(*command) + "\n" +
                Roff(command->manualText ? Tr(command->manualText) : "") + "\n";
    return rows;
}

// The build's catalogues, whatever locale the build runs in.
void Speak(const char* language, const char* localeFolder) {
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANGUAGE", language, 1);
    StartLanguage(localeFolder);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 4 || argc == 6 ? argv[1] : "";
    if (kind != "html" && kind != "man") {
        std::cerr << "usage: velmo_key_lists html|man TEMPLATE OUTPUT [LANGUAGE LOCALE_FOLDER]\n";
        return 2;
    }
    if (argc == 6) Speak(argv[4], argv[5]);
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
