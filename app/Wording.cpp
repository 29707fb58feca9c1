/*
 * Picks a message's form by its count and fills its placeholders in one left-to-right pass, so
 * inserted values are not themselves searched.
 */
#include "app/Wording.h"

#include <vector>

namespace velmo {

const char* Plural(long count, const char* one, const char* other) {
    return count == 1 ? one : other;
}

std::string FillIn(const std::string& message, std::initializer_list<std::string> values) {
    const std::vector<std::string> v(values);
    std::string out;
    for (size_t i = 0; i < message.size(); ++i) {
        // %1 gives index 0; %0 wraps to a huge index, which like a final % fails the range test
        // below.
        const size_t n = i + 1 < message.size() ? size_t(message[i + 1] - '1') : v.size();
        if (message[i] == '%' && n < v.size()) {
            out += v[n];
            ++i;
        } else {
            out += message[i];
        }
    }
    return out;
}

}  // namespace velmo
