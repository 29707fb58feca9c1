// A whole sentence from its pattern, so that a translation may put the values where its language
// wants them: "{1}" to "{9}" stand for the values in their order.
#pragma once

#include <initializer_list>
#include <string>

namespace velmo {

std::string Sentence(const char* pattern, std::initializer_list<std::string> values);

}  // namespace velmo
