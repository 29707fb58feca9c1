// The player's language, chosen at start as every gettext program chooses it: LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG.
#pragma once

#include <string>

namespace velmo {

// Takes the C library's locale from the environment and finds the game's catalogues in
// `localeFolder` (<folder>/<language>/LC_MESSAGES/velmo.mo), read as UTF-8 whatever the
// locale's own character set. Numbers the game writes into its files do not follow the locale:
// the archive writes its own bytes.
void StartLanguage(const std::string& localeFolder);

// The language of the catalogue in use as its header names it ("de", "pt_BR"); empty when the
// game speaks English, for want of a catalogue or by choice.
std::string CatalogueLanguage();

}  // namespace velmo
