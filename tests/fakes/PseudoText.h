// What a text looks like in the pseudo-language that the build makes for the tests.
#pragma once

#include <string>

namespace velmo::test {

// Each line of the text inside its brackets, blanks aside: a text marked for translation.
bool Bracketed(const std::string& text);

}  // namespace velmo::test
