// Message boxes: Enter gives each question's default answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "adapters/qt/QtMessageBox.h"

using namespace velmo;

namespace {

// The key press is queued before the box opens because ShowMessageBox returns only once the box is
// answered; the zero timer fires inside the box's own event loop, when the box is already the
// active modal widget.
int AnswerWithEnter(const MessageBoxRequest& request) {
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    return ShowMessageBox(nullptr, request);
}

}  // namespace

TEST(MessageBox, EnterGivesTheDefaultAnswer) {
    // Both Yes/No questions get the same Enter, so only the trailing true in the second request
    // moves the default from IDYES to IDNO.
    struct Case {
        MessageBoxRequest request;
        int answer;
    } cases[] = {
        {{"Do you want to cancel current game ?", "Attention", MsgIcon::Question,
          MsgButtons::YesNo},
         IDYES},
        {{"Are you sure you want to clear the table?", "Attention", MsgIcon::Question,
          MsgButtons::YesNo, true},
         IDNO},
        {{"Save game is absent", "Attention", MsgIcon::Information, MsgButtons::Ok}, IDOK},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswerWithEnter(c.request), c.answer) << c.request.text;
}
