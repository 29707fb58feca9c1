// Stored names keep their backslashes ("sound\click.wav"); they become host paths only when a
// file is opened.
#pragma once

#include <string>

namespace velmo {

// Backslashes become '/'. When that path does not exist, each component is matched without
// regard to letter case against the folder that holds it; the first match is taken. A path
// that matches nothing comes back with '/' separators and its letters as given.
std::string HostPath(const std::string& storedName);

// True when both name the same existing folder, also one reached through a symbolic link.
bool SameFolder(const std::string& a, const std::string& b);

// Lexically normalised absolute form ("a/./b/../c" -> "a/c"), for comparing folders.
std::string NormalisePath(const std::string& path);

}  // namespace velmo
