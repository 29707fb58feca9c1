// What a message box shows and which button closed it.
#pragma once

#include <string>

namespace velmo {

enum class MsgIcon { None, Information, Warning, Question, Exclamation };
enum class MsgButtons { Ok, YesNo };

// Button codes as the game compares them: OK and Cancel double as dialog results.
enum MsgResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    bool defaultNo = false;  // Enter answers No: for a question whose Yes loses the player's data
};

}  // namespace velmo
