// The words the art carries: the five panel buttons' labels, in the order of the panel's
// buttons, and the title of the best players' picture. The marker puts each into the catalogue
// with the context its translators see; the art reads the translations back from the compiled
// catalogues.
#pragma once

namespace art {

constexpr const char* TrArtWord(const char* /*context*/, const char* text) {
    return text;
}

// The catalogue's context of every button label.
inline constexpr const char* BUTTON_LABEL_CONTEXT = "panel button";

inline constexpr const char* BUTTON_LABELS[5] = {
    // TRANSLATORS: the words of the five panel buttons are drawn on buttons 72 pixels wide;
    // a label longer than about nine letters is drawn smaller to fit.
    TrArtWord("panel button", "Start"),      TrArtWord("panel button", "Options"),
    TrArtWord("panel button", "Quick Save"), TrArtWord("panel button", "Quick Load"),
    TrArtWord("panel button", "Exit"),
};

inline constexpr const char* TABLE_TITLE_CONTEXT = "best players picture";
// TRANSLATORS: the title in capitals under the trophy beside the best players' table, 118
// pixels wide; a longer word is drawn smaller to fit.
inline constexpr const char* TABLE_TITLE = TrArtWord("best players picture", "BEST");

}  // namespace art
