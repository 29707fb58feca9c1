// The words on the five panel buttons, in the order of the panel's buttons. The marker puts each
// into the catalogue with the context its translators see; the art reads the translations back
// from the compiled catalogues.
#pragma once

namespace art {

// The catalogue's context of every button label.
inline constexpr const char* BUTTON_LABEL_CONTEXT = "panel button";

constexpr const char* TrButtonLabel(const char* /*context*/, const char* text) {
    return text;
}

inline constexpr const char* BUTTON_LABELS[5] = {
    // TRANSLATORS: the words of the five panel buttons are drawn on buttons 72 pixels wide;
    // a label longer than about nine letters is drawn smaller to fit.
    TrButtonLabel("panel button", "Start"),      TrButtonLabel("panel button", "Options"),
    TrButtonLabel("panel button", "Quick Save"), TrButtonLabel("panel button", "Quick Load"),
    TrButtonLabel("panel button", "Exit"),
};

}  // namespace art
