/*
 * Shows a MessageBoxRequest as a modal QMessageBox and turns the button that closed it into IDOK,
 * IDYES or IDNO.
 */
#include "adapters/qt/QtMessageBox.h"

#include <QMessageBox>

#include "adapters/qt/QtText.h"

namespace velmo {

namespace {

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Warning:
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int ShowMessageBox(QWidget* parent, const MessageBoxRequest& request) {
    bool yesNo = request.buttons == MsgButtons::YesNo;
    QMessageBox box(IconOf(request.icon), ToQString(request.caption), ToQString(request.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // paths and names are shown as they are
    // The default button is the one Enter presses; defaultNo counts only for a Yes/No box.
    box.setDefaultButton(!yesNo              ? QMessageBox::Ok
                         : request.defaultNo ? QMessageBox::No
                                             : QMessageBox::Yes);
    int answer = box.exec();
    // An OK box gives IDOK however it was closed, so the answer matters only for a question, where
    // anything but Yes becomes IDNO.
    if (!yesNo) return IDOK;
    return answer == QMessageBox::Yes ? IDYES : IDNO;
}

}  // namespace velmo
