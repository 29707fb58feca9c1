#include "scores/PlayerNameTemplate.h"

#include "platform/MessageBox.h"
#include "platform/Translate.h"

namespace velmo {

const DialogTemplate& PlayerNameTemplate() {
    static const DialogTemplate t{
        IDD_PLAYER_NAME,
        Tr("Game over ! Enter your name..."),
        166,
        71,
        "MS Sans Serif",
        8,
        {
            // The field scrolls, so a name may be longer than the field is wide.
            {ControlKind::Edit, IDC_PLAYER_NAME, "", 7, 17, 152, 14, STYLE_AUTOHSCROLL, 0,
             NAME_TEXT_LIMIT},
            {ControlKind::PushButton, IDCANCEL, "", 153, 58, 6, 6, STYLE_HIDDEN},
            {ControlKind::PushButton, IDOK, Tr("OK"), 7, 43, 152, 21},
        },
    };
    return t;
}

}  // namespace velmo
