// The skin wizard as the player meets it: what is typed at once goes into its first field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "QtTestWindow.h"
#include "adapters/qt/QtDialogHost.h"
#include "skins/SkinWizardDialog.h"

using namespace velmo;
using namespace velmo::test;

TEST(SkinWizard, TypingAtOnceFillsTheFirstField) {
    TestWindow window;
    CSkinWizardDialog dialog;
    CQtDialogHost host(dialog, window, nullptr);
    int firstField = 0;
    for (const ControlTemplate& c : dialog.Template().controls)
        if (c.kind == ControlKind::Edit && firstField == 0) firstField = c.id;
    ASSERT_NE(firstField, 0);
    std::string typed;
    QTimer::singleShot(0, [&, firstField] {
        if (QWidget* focused = host.focusWidget()) QTest::keyClicks(focused, "night");
        typed = host.GetText(firstField);
        host.EndDialog(IDCANCEL);
    });
    host.Run();
    EXPECT_EQ(typed, "night");
}
