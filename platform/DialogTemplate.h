// A dialog template: the dialog's caption, size and controls, positions in dialog units.
#pragma once

#include <string>
#include <vector>

namespace velmo {

enum class ControlKind {
    PushButton,
    DefPushButton,  // runs on Enter
    Edit,
    CheckBox,
    RadioButton,
    GroupBox,
    StaticLeft,
    StaticCenter,
    Picture,  // shows bitmap resource `resource`
};

enum ControlStyle : unsigned {
    STYLE_NONE = 0,
    STYLE_READONLY = 1u << 0,  // edit that cannot be typed into
    STYLE_HIDDEN = 1u << 1,
    STYLE_GROUP = 1u << 2,        // first control of a radio group
    STYLE_AUTOHSCROLL = 1u << 3,  // edit scrolls horizontally
    STYLE_DISABLED = 1u << 4,
    STYLE_BORDER = 1u << 5,
    STYLE_VERBATIM = 1u << 6,  // a name shown as it is in every language, not a translated text
};

constexpr int CONTROL_NO_ID = -1;

struct ControlTemplate {
    ControlKind kind;
    int id;  // CONTROL_NO_ID for labels and boxes without one
    std::string text;
    int x, y, width, height;  // dialog units
    unsigned style = STYLE_NONE;
    int resource = 0;   // bitmap resource of a Picture
    int textLimit = 0;  // most characters an edit takes, typed or pasted; 0 for the host's own
};

// Names the game writes into its files: far above any real name, and within what every reader
// of those files takes.
constexpr int NAME_TEXT_LIMIT = 1000;

struct DialogTemplate {
    int id;
    std::string caption;
    int width, height;  // dialog units
    std::string fontName;
    int fontPoints;
    std::vector<ControlTemplate> controls;
};

// Dialog units to pixels with the base units of the 8-point dialog font.
constexpr double DLU_X_PIXELS = 1.5;
constexpr double DLU_Y_PIXELS = 1.625;

}  // namespace velmo
