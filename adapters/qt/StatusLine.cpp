#include "adapters/qt/StatusLine.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "adapters/qt/QtFonts.h"
#include "adapters/qt/QtText.h"
#include "platform/Translate.h"

namespace velmo {

namespace {

constexpr int MARGIN = 4;
// Two lines of the menus' 11-pixel font (13 pixels apart) and a margin above and below: fixed,
// not measured, so that the window has the same height on every platform and font setup.
constexpr int HEIGHT = 2 * 13 + 2 * MARGIN;

// The line as a status bar named "Status" whose text is the last thing the game said.
class StatusLineInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit StatusLineInterface(CQtStatusLine* line)
        : QAccessibleWidget(line, QAccessible::StatusBar), line_(*line) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Said() : QAccessibleWidget::text(t);
    }
    // QAccessibleTextInterface: the words, without a cursor or a selection.
    QString text(int start, int end) const override { return Said().mid(start, end - start); }
    int characterCount() const override { return int(Said().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(offset, characterCount());
        return {};
    }

  private:
    const QString& Said() const { return line_.Announced(); }
    CQtStatusLine& line_;
};

QAccessibleInterface* StatusLineFactory(const QString&, QObject* object) {
    auto* line = dynamic_cast<CQtStatusLine*>(object);
    return line ? new StatusLineInterface(line) : nullptr;
}

}  // namespace

CQtStatusLine::CQtStatusLine(QWidget* parent) : QLabel(parent) {
    setFont(DesktopFont());
    setAccessibleName(ToQString(Tr("Status")));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(MARGIN, 0, MARGIN, 0);
    setTextFormat(Qt::PlainText);
    setFixedHeight(HEIGHT);
}

void CQtStatusLine::InstallFactory() {
    QAccessible::installFactory(StatusLineFactory);
}

// The whole text is replaced, so that a reader hears it whole, the same words again too.
void CQtStatusLine::Announce(const QString& said) {
    const QString before = std::exchange(announced_, said);
    QAccessibleTextUpdateEvent event(this, 0, before, said);
    QAccessible::updateAccessibility(&event);
}

}  // namespace velmo
