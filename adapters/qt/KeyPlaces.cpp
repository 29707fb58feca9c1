#include "adapters/qt/KeyPlaces.h"

#include <string_view>
#include <utility>

namespace velmo {

namespace {

// The keycodes that X11 and Wayland hand on are the Linux input numbers of the keys, 8 higher;
// the number does not change with the layout. Each row of letters from its first key.
constexpr int KEYCODE_OFFSET = 8;
constexpr std::pair<int, std::string_view> LETTER_ROWS[] = {
    {16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}};

bool OfAnotherScript(int key) {
    if (key <= 0x7f || key >= Qt::Key_Escape) return false;  // ASCII, or no character
    const QChar::Script script = QChar::script(char32_t(key));
    return script != QChar::Script_Latin && script != QChar::Script_Common &&
           script != QChar::Script_Inherited;
}

}  // namespace

int LatinKeyAtPlace(const QKeyEvent& event) {
    if (!OfAnotherScript(event.key())) return event.key();
    const int place = int(event.nativeScanCode()) - KEYCODE_OFFSET;
    for (const auto& [first, letters] : LETTER_ROWS)
        if (place >= first && place < first + int(letters.size())) return letters[place - first];
    return event.key();
}

}  // namespace velmo
