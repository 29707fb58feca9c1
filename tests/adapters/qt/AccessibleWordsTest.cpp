// What the window's own widgets tell a screen reader: the status line as a status bar whose text
// is what the game last said; a painted table as a table of named cells under its column heads.
// Offscreen Qt has no bridge to hear their events: the accessibility run hears them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "adapters/qt/PaintedTable.h"
#include "adapters/qt/StatusLine.h"

using namespace velmo;

TEST(StatusLineWords, TheLineIsAStatusBarWhoseTextIsWhatTheGameLastSaid) {
    CQtStatusLine::InstallFactory();
    CQtStatusLine line(nullptr);
    line.setText("2 balls jumped: 3 points");  // what shows, beside what is said
    line.Announce("Jumped 2 balls to row 5, column 6: 3 points");
    line.Announce("Not allowed at row 1, column 2: not in a straight line");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&line);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::StatusBar);
    EXPECT_EQ(reader->text(QAccessible::Name), "Status");
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()),
              "Not allowed at row 1, column 2: not in a straight line");
}

TEST(PaintedTableWords, ATableOfNamedCellsUnderItsHeadsOnItsRowsBand) {
    CQtPaintedTable::InstallFactory();
    QWidget dialog;
    dialog.resize(400, 300);
    auto* painted = new CQtPaintedTable(&dialog);
    TableWords words{"Normal difficulty",
                     {"Rank", "Name", "Score", "Best shot"},
                     {{"1", "Ann", "70", "6"}, {"2", "Tarsk", "2", "2"}},
                     {144, 68, 244, 42},
                     false};
    painted->SetWords(words);
    dialog.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(painted);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Normal difficulty");
    EXPECT_TRUE(table->state().offscreen) << "not the table painted now";
    QAccessibleTableInterface* rows = table->tableInterface();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->columnCount(), 4);
    QAccessibleInterface* cell = rows->cellAt(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "Tarsk");
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    const QList<QAccessibleInterface*> head = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(head.size(), 1);
    EXPECT_EQ(head[0]->text(QAccessible::Name), "Name");
    EXPECT_EQ(head[0]->role(), QAccessible::ColumnHeader);
    const QPoint origin = dialog.mapToGlobal(QPoint(144, 68));
    EXPECT_EQ(cell->rect(), QRect(origin + QPoint(61, 21), QSize(61, 21))) << "its row's band";

    words.rows[1] = {"2", "Bob", "5", "3"};
    words.shown = true;
    painted->SetWords(words);
    EXPECT_EQ(cell->text(QAccessible::Name), "Bob");
    EXPECT_FALSE(table->state().offscreen);
}
