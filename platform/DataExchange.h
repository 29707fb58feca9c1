// Moving values between a dialog's fields and its controls, with the checks and messages of
// integer edit fields.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/DialogHost.h"

namespace velmo {

inline constexpr const char* PROGRAM_NAME = "Velmo";  // caption of the exchange's messages

// A signed decimal integer with blanks and tabs around it; only the first 31 characters count.
// Nothing when the text is no integer. Values beyond 32 bits come back beyond 32 bits (held at
// a bound far outside them), so a range check refuses them instead of seeing a wrapped value.
std::optional<int64_t> ParseEditInteger(const std::string& text);

class CDataExchange {
  public:
    // `saveAndValidate`: true takes the controls' values in, false shows the fields' values.
    CDataExchange(IDialogHost& host, bool saveAndValidate)
        : host_(host), saveAndValidate_(saveAndValidate) {}

    // After the first failure every later exchange is skipped.
    bool Failed() const { return failed_; }

    // Taking in: text that is no integer, or a value outside [low, high], shows its message,
    // focuses the edit with its text selected and fails; `value` is then left as it was.
    void Integer(int editId, int32_t& value, int32_t low = std::numeric_limits<int32_t>::min(),
                 int32_t high = std::numeric_limits<int32_t>::max());

  private:
    void Fail(int editId, const std::string& message);

    IDialogHost& host_;
    bool saveAndValidate_;
    bool failed_ = false;
};

}  // namespace velmo
