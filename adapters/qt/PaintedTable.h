// A table that a dialog paints, for the desktop's assistive technology: an empty widget over
// the painted rows (it draws nothing and lets every press through) whose accessible object is
// a table of named cells under column heads. Qt asks for that object only once a screen reader
// listens.
#pragma once

#include <QWidget>

#include "platform/TableWords.h"

namespace velmo {

class CQtPaintedTable : public QWidget {
  public:
    explicit CQtPaintedTable(QWidget* dialog);

    // Lets Qt find the tables' interfaces when it asks for them; loads nothing.
    static void InstallFactory();

    // Takes the words anew and tells a listening reader which cells changed.
    void SetWords(const TableWords& words);
    const TableWords& Words() const { return words_; }

  private:
    TableWords words_;
};

}  // namespace velmo
