/*
 * Turns the bar-separated filter string of a file dialog into description and pattern pairs, and
 * these into the toolkit's single list. A separate helper completes a typed path with a default
 * extension.
 */
#include "platform/FileFilter.h"

#include <algorithm>

namespace velmo {

namespace {

std::vector<std::string> SplitAtBars(const std::string& filter) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar = filter.find('|'); bar != std::string::npos; bar = filter.find('|', start)) {
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(filter.substr(start));
    return parts;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test comes first, as the subtraction would wrap for a tail longer than the text.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The toolkit's form of a pattern list: blank-separated, and "*.*", which is every file to the
// game, files without a dot too, becomes "*", since to the toolkit it needs a dot.
std::string ToolkitPatterns(const std::string& patterns) {
    std::string list;
    size_t start = 0;
    // The piece after the last ';' is still handled: `end` becomes npos in that round, and the
    // loop stops after it.
    for (size_t end = 0; end != std::string::npos; start = end + 1) {
        end = patterns.find(';', start);
        std::string one = patterns.substr(start, end == std::string::npos ? end : end - start);
        if (!list.empty()) list += ' ';
        list += one == "*.*" ? "*" : one;
    }
    return list;
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter) {
    std::vector<std::string> parts = SplitAtBars(filter);
    std::vector<FileFilterEntry> entries;
    // "A|*.a||" splits into "A", "*.a", "", "": the first pair is kept and the empty second one
    // ends the list. A last part without a partner is never read.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty()) break;
        entries.push_back({parts[i], parts[i + 1]});
    }
    return entries;
}

std::string NameFilterList(const std::string& filter) {
    std::string list;
    for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
        std::string named = "(" + entry.patterns + ")";  // as the description names them
        std::replace(named.begin(), named.end(), ';', ' ');
        const std::string patterns = "(" + ToolkitPatterns(entry.patterns) + ")";
        std::string item = entry.description;
        // "All Files (*.*)" with "*.*" ends with its own patterns, so they are swapped for the
        // toolkit's form: "All Files (*)". Appending instead would show the patterns twice.
        if (EndsWith(item, named))
            item.replace(item.size() - named.size(), named.size(), patterns);
        else if (!EndsWith(item, patterns))
            item += " " + patterns;
        if (!list.empty()) list += ";;";
        list += item;
    }
    return list;
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
    if (extension.empty()) return path;
    size_t nameStart = path.find_last_of('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    // The search for a dot starts at the name, so one in a folder doesn't count: "/a.b/game" with
    // "vsv" becomes "/a.b/game.vsv". A path ending in '/' has no name to extend and stays as it
    // is.
    if (nameStart == path.size() || path.find('.', nameStart) != std::string::npos) return path;
    return path + "." + extension;
}

}  // namespace velmo
