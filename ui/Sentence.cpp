/*
 * Copies the pattern into a new string, replacing each numbered marker that has a value.
 */
#include "ui/Sentence.h"

#include <vector>

namespace velmo {

std::string Sentence(const char* pattern, std::initializer_list<std::string> values) {
    const std::vector<std::string> v(values);
    std::string out;
    for (const char* c = pattern; *c; ++c) {
        // With two values, "{3}" gives index 2, which fails the test below, so its characters are
        // copied as text.
        const size_t index = c[0] == '{' && c[1] >= '1' && c[1] <= '9' && c[2] == '}'
                                 ? size_t(c[1] - '1')
                                 : v.size();
        if (index < v.size()) {
            out += v[index];
            c += 2;
        } else {
            out += *c;
        }
    }
    return out;
}

}  // namespace velmo
