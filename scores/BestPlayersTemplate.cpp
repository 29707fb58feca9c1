#include "scores/BestPlayersTemplate.h"

#include "platform/MessageBox.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

// The blanks line the heads up with the rows that the dialog paints below them.
std::string ColumnHeads() {
    // TRANSLATORS: the heads of the table's columns; keep each word's first letter where the
    // English has it, so that it stands over its column.
    return Tr("  N       Name                            Score      BestShot");
}

}  // namespace

const DialogTemplate& BestPlayersTemplate() {
    static const DialogTemplate t{
        IDD_BEST_PLAYERS,
        Tr("Velmo Best Players !!!"),
        273,
        234,
        "MS Sans Serif",
        8,
        {
            {ControlKind::DefPushButton, IDOK, Tr("OK"), 96, 213, 84, 14},
            {ControlKind::PushButton, IDC_CLEAR, Tr("Clear"), 180, 213, 84, 14},
            {ControlKind::GroupBox, IDC_TABLE_FRAME, "", 96, 21, 167, 153},
            {ControlKind::StaticCenter, IDC_LEVEL_TEXT, "", 96, 7, 167, 15},
            {ControlKind::StaticLeft, CONTROL_NO_ID, ColumnHeads(), 99, 30, 161, 11},
            {ControlKind::StaticCenter, IDC_MESSAGE_TEXT, "", 95, 174, 168, 14},
            {ControlKind::PushButton, IDC_EASY, Tr("Easy"), 96, 191, 55, 19},
            {ControlKind::PushButton, IDC_NORMAL, Tr("Normal"), 152, 191, 55, 19},
            {ControlKind::PushButton, IDC_HARD, Tr("Hard"), 208, 191, 55, 19},
        },
    };
    return t;
}

}  // namespace velmo
