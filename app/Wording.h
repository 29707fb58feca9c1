// How the game's sentences take their numbers and names: each sentence is one whole message
// with numbered placeholders, and a message that counts something comes in a form per count.
// A translation catalogue answers here in place of the English messages, through these two.
#pragma once

#include <initializer_list>
#include <string>

namespace velmo {

// The form of a message for `count`: `one` for 1, `other` otherwise, as in English; the
// catalogue's plural rule takes over with a translation.
const char* Plural(long count, const char* one, const char* other);

// `message` with %1, %2 ... replaced by the values in order; a placeholder without a value,
// and any other %, stays as it is.
std::string FillIn(const std::string& message, std::initializer_list<std::string> values);

}  // namespace velmo
