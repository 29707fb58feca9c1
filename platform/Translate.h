// The texts a player sees, in the player's language: the "velmo" catalogue of GNU gettext, whose
// message ids are the English texts. Without a catalogue for the language the English stands.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmo {

inline constexpr const char* TEXT_DOMAIN = "velmo";

// The text in the player's language; "" stays "" (the catalogue's header has that id).
const char* Tr(const char* text);
// The form for n of the language's plural forms; English takes `one` for 1 only.
const char* TrN(const char* one, const char* many, unsigned long n);
// Marks a text kept in a table for the catalogue; Tr translates it where it is shown.
constexpr const char* TrNoop(const char* text) {
    return text;
}

// One line of the translated text, counted from 0; empty past its last line. For a sentence
// that a dialog shows on labels of one line each.
std::string TrLine(const char* text, size_t line);

// The text with %1 to %9 replaced by the values in their order, so that a translation may put
// them where its language wants them; "%%" is one "%".
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace velmo
