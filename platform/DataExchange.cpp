/*
 * Moves a 32-bit integer between a dialog's edit and a variable, in the direction fixed when the
 * exchange was built. Taking in, the text is parsed into 64 bits, compared with the range and only
 * then narrowed and stored. The first failure sets a flag that makes each later call return at
 * once, so the player sees one message and the focus stays on the edit it is about.
 */
#include "platform/DataExchange.h"
#include "platform/Translate.h"

#include <algorithm>

namespace velmo {

namespace {
constexpr size_t LOOKED_AT = 31;
constexpr int64_t BEYOND_32_BITS = int64_t(1) << 40;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::optional<int64_t> ParseEditInteger(const std::string& text) {
    const std::string s = text.substr(0, LOOKED_AT);
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (i == s.size() || !IsDigit(s[i])) return std::nullopt;
    int64_t value = 0;
    // Capped after each digit, so 31 digits cannot overflow: the largest intermediate is 2^40 * 10
    // + 9, far inside 64 bits.
    for (; i < s.size() && IsDigit(s[i]); ++i)
        value = std::min(value * 10 + (s[i] - '0'), BEYOND_32_BITS);
    while (i < s.size() && IsBlank(s[i])) ++i;
    if (i != s.size()) return std::nullopt;
    return negative ? -value : value;
}

void CDataExchange::Fail(int editId, const std::string& message) {
    failed_ = true;
    host_.MessageBox({message, PROGRAM_NAME, MsgIcon::Exclamation, MsgButtons::Ok});
    host_.FocusAndSelectAll(editId);
}

void CDataExchange::Integer(int editId, int32_t& value, int32_t low, int32_t high) {
    if (failed_) return;
    if (!saveAndValidate_) return host_.SetText(editId, std::to_string(value));
    std::optional<int64_t> read = ParseEditInteger(host_.GetText(editId));
    if (!read) return Fail(editId, Tr("Please enter an integer."));
    if (*read < low || *read > high)
        return Fail(editId, Fill(Tr("Please enter an integer between %1 and %2."),
                                 {std::to_string(low), std::to_string(high)}));
    value = int32_t(*read);
}

}  // namespace velmo
