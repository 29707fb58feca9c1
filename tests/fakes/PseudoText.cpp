/*
 * Checks a text line by line, passing over blank lines, so a text without any other line passes.
 */
#include "fakes/PseudoText.h"

#include <sstream>

namespace velmo::test {

bool Bracketed(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Only spaces are set aside; a tab outside the brackets fails the line.
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const size_t last = line.find_last_not_of(' ');
        if (line[first] != '[' || line[last] != ']') return false;
    }
    return true;
}

}  // namespace velmo::test
