/*
 * Points gettext at the game's catalogues, which must come before the language in use is read back
 * from a catalogue's header.
 */
#include "platform/Language.h"

#include <libintl.h>

#include <clocale>
#include <string_view>

#include "platform/Translate.h"

namespace velmo {

void StartLanguage(const std::string& localeFolder) {
    std::setlocale(LC_ALL, "");
    bindtextdomain(TEXT_DOMAIN, localeFolder.c_str());
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
}

std::string CatalogueLanguage() {
    // The catalogue's header is the translation of the empty id.
    const std::string_view header = dgettext(TEXT_DOMAIN, "");
    constexpr std::string_view FIELD = "Language: ";
    size_t at = header.find(FIELD);
    if (at == std::string_view::npos) return {};
    at += FIELD.size();
    // "Language: de\n" gives "de"; without a newline, npos - at exceeds what remains and substr
    // stops at the header's end.
    return std::string(header.substr(at, header.find('\n', at) - at));
}

}  // namespace velmo
