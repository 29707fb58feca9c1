/*
 * Looks texts up in the program's gettext catalogue and shapes the result. TrLine cuts one line
 * out of what Tr returns; Fill does no lookup and works on the text it is handed.
 */
#include "platform/Translate.h"

#include <libintl.h>

#include <vector>

namespace velmo {

const char* Tr(const char* text) {
    return *text == '\0' ? text : dgettext(TEXT_DOMAIN, text);
}

const char* TrN(const char* one, const char* many, unsigned long n) {
    return dngettext(TEXT_DOMAIN, one, many, n);
}

std::string TrLine(const char* text, size_t line) {
    std::string_view rest = Tr(text);
    for (; line > 0 && rest.find('\n') != std::string_view::npos; --line)
        rest.remove_prefix(rest.find('\n') + 1);
    if (line > 0) return {};
    return std::string(rest.substr(0, rest.find('\n')));
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> value(values);
    std::string out;
    // One pass over the text, so a "%1" inside an inserted value is not expanded again. With two
    // values "%3" is copied as it stands.
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next == '%') {
            out += '%';
            ++i;
        } else if (text[i] == '%' && next >= '1' && next <= '9' &&
                   size_t(next - '1') < value.size()) {
            out += value[size_t(next - '1')];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace velmo
