// The file dialogs' filter strings and default extensions, as plain strings.
#pragma once

#include <string>
#include <vector>

namespace velmo {

struct FileFilterEntry {
    std::string description;  // "Velmo Save Files (*.vsv)"
    std::string patterns;     // "*.vsv", several joined by ';'
};

// "Desc|*.a;*.b|All (*.*)|*.*||" as pairs; a pair left without pattern or an empty
// description ends the list.
std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter);

// The toolkit's form, "Desc (*.a *.b);;All (*)": each description followed by its patterns in
// parentheses, unless it already ends with exactly those; "*.*" becomes "*", every file.
std::string NameFilterList(const std::string& filter);

// The path with "." + extension added when its file name has no extension of its own.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

}  // namespace velmo
