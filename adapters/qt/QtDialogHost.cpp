#include "adapters/qt/QtDialogHost.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "adapters/qt/PaintedTable.h"
#include "adapters/qt/QtFonts.h"
#include "adapters/qt/QtGameWindow.h"
#include "adapters/qt/QtGroupFrame.h"
#include "adapters/qt/QtText.h"
#include "adapters/qt/ResourcePixmap.h"
#include "adapters/qt/TextRoom.h"
#include "platform/FieldNames.h"

namespace velmo {

namespace {

constexpr const char* TEMPLATE_TEXT = "templateText";  // a label's text with its access marks

// A language whose texts need more room than the template's gets a dialog wider by steps of
// this much, up to the widest; only past that does a text's font narrow.
constexpr double WIDEN_STEP = 0.05;
constexpr double WIDEST = 2.0;

// Dialog units to pixels, horizontal ones stretched by `widen`.
int DluX(int units, double widen = 1.0) {
    return int(std::lround(units * DLU_X_PIXELS * widen));
}
int DluY(int units) {
    return int(std::lround(units * DLU_Y_PIXELS));
}

// A picture keeps its size, about the place its middle moves to.
QRect PixelRect(const ControlTemplate& c, double widen) {
    QRect rect(QPoint(DluX(c.x, widen), DluY(c.y)),
               QPoint(DluX(c.x + c.width, widen) - 1, DluY(c.y + c.height) - 1));
    if (c.kind != ControlKind::Picture || widen == 1.0) return rect;
    QRect kept = PixelRect(c, 1.0);
    return kept.translated(rect.center().x() - kept.center().x(), 0);
}

QLabel* MakeLabel(const ControlTemplate& c, QWidget* parent) {
    auto* label = new QLabel(parent);
    // A label one line high keeps its text on that line: our stand-in face runs a little wider
    // than the one the layout was drawn for, and a wrapped second line would be cut off. Such a
    // label gets the room it needs once the dialog's controls are placed.
    label->setWordWrap(c.height >= 16);
    label->setAlignment(Qt::AlignTop |
                        (c.kind == ControlKind::StaticCenter ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setProperty(TEMPLATE_TEXT, ToQString(c.text));
    label->setText(WithoutAccessMarks(ToQString(c.text)));
    if (c.style & STYLE_BORDER) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The width a caption needs in the window's title bar: its text in the desktop's title font
// and the window buttons beside it.
int CaptionWidth(const QString& caption) {
    constexpr int TITLE_BAR_ROOM_LINES = 5;  // buttons, icon and padding, in heights of the font
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) + TITLE_BAR_ROOM_LINES * metrics.height();
}

// A control of a dialog made wider than its template: one that spans the template from margin
// to margin stretches with it, one nearer the right edge moves with that edge.
QRect Widened(const QRect& rect, const ControlTemplate& c, int templateWidth, int extra) {
    int leftMargin = c.x, rightMargin = templateWidth - c.x - c.width;
    if (extra == 0 || rightMargin > leftMargin) return rect;
    if (rightMargin == leftMargin) return rect.adjusted(0, 0, extra, 0);
    return rect.translated(extra, 0);
}

// The platform's look of a field that shows a value it does not take: the dialog's face behind
// the text, as in a disabled field, but the text as readable as ever.
void LookReadOnly(QLineEdit& edit) {
    QPalette palette = edit.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    edit.setPalette(palette);
}

}  // namespace

CQtDialogHost::CQtDialogHost(CDialog& dialog, CQtGameWindow& owner, QWidget* parent)
    : QDialog(parent), dialog_(dialog), owner_(owner) {
    Build();
}

CQtDialogHost::~CQtDialogHost() = default;

void CQtDialogHost::Build() {
    const DialogTemplate& t = dialog_.Template();
    setWindowTitle(ToQString(t.caption));
    setFont(DialogFont(t.fontName, t.fontPoints));
    for (size_t i = 0; i < t.controls.size(); ++i) {
        QWidget* widget = BuildControl(i);
        const ControlTemplate& c = t.controls[i];
        if (c.style & STYLE_HIDDEN) widget->hide();
        if (c.style & STYLE_DISABLED) widget->setEnabled(false);
        if (c.style & STYLE_VERBATIM) KeepVerbatim(*widget);
        if (c.id != CONTROL_NO_ID) controls_[c.id] = widget;
        widgets_.push_back(widget);
    }
    Layout();
    // A frame drawn around controls must lie beneath them, whatever the template's order.
    for (size_t i = 0; i < t.controls.size(); ++i)
        if (t.controls[i].kind == ControlKind::GroupBox) widgets_[i]->lower();
}

// As wide as the template where the texts fit it, else wider by steps until they do. A dialog
// never narrows again, so that it keeps its size while the texts it shows change.
void CQtDialogHost::Layout() {
    for (;; widen_ += WIDEN_STEP) {
        const bool widest = widen_ + WIDEN_STEP / 2 > WIDEST;
        Place(widen_);
        if (GiveTextsRoom(*this, widest ? Narrowing::Allowed : Narrowing::Refused) || widest)
            return;
    }
}

// The template's rectangles with horizontal units stretched by `widen`, the dialog wide enough
// for its caption too; every control in the dialog's own font.
void CQtDialogHost::Place(double widen) {
    const DialogTemplate& t = dialog_.Template();
    const int extra = std::max(0, CaptionWidth(windowTitle()) - DluX(t.width, widen));
    setFixedSize(DluX(t.width, widen) + extra, DluY(t.height));
    for (size_t i = 0; i < widgets_.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        if (widgets_[i]->font() != font()) widgets_[i]->setFont(font());
        widgets_[i]->setGeometry(Widened(PixelRect(c, widen), c, t.width, extra));
    }
}

int CQtDialogHost::WidenedX(int x) const {
    return int(std::lround(x * widen_));
}

QWidget* CQtDialogHost::BuildControl(size_t index) {
    const ControlTemplate& c = dialog_.Template().controls[index];
    QString text = ToQString(c.text);
    auto clicked = [this, index] { Clicked(index); };
    switch (c.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(false);  // Enter is handled here, as the dialog's keys
            button->setDefault(c.kind == ControlKind::DefPushButton);
            connect(button, &QPushButton::clicked, this, clicked);
            return button;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            edit->setAccessibleName(ToQString(FieldName(dialog_.Template(), index)));
            edit->setReadOnly(c.style & STYLE_READONLY);
            if (edit->isReadOnly()) LookReadOnly(*edit);
            if (c.textLimit > 0) edit->setMaxLength(c.textLimit);
            return edit;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(text, this);
            connect(box, &QCheckBox::clicked, this, clicked);
            return box;
        }
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(text, this);
            radio->setAutoExclusive(false);  // the template's groups decide, see Clicked
            connect(radio, &QRadioButton::clicked, this, clicked);
            return radio;
        }
        case ControlKind::GroupBox:
            return new CQtGroupFrame(text, this);
        case ControlKind::StaticLeft:
        case ControlKind::StaticCenter:
            return MakeLabel(c, this);
        case ControlKind::Picture: {
            QLabel* picture = MakeLabel(c, this);
            picture->setPixmap(ResourcePixmap(c.resource));
            return picture;
        }
    }
    return new QWidget(this);
}

int CQtDialogHost::Run() {
    dialog_.AttachHost(this);
    RunHandler([this] { dialog_.OnInitDialog(); });
    if (!ended_) exec();
    dialog_.OnDestroy();
    dialog_.AttachHost(nullptr);
    return result_;
}

// A dialog that the program's end meets closes as through its close box, so that it hands back
// what a cancel gives (the name dialog's "Anonymous").
void CQtDialogHost::RunHandler(const std::function<void()>& handler) {
    handler();
    if (ended_ || !(owner_.QuitRequested() || owner_.EndedBySignal())) return;
    dialog_.OnCancel();
    if (!ended_) EndDialog(IDCANCEL);
}

QWidget* CQtDialogHost::Control(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

// A radio group runs from a radio button with STYLE_GROUP (or the first of a run of radio
// buttons) to the next such start or the first control of another kind.
std::vector<size_t> CQtDialogHost::RadioGroup(size_t index) const {
    const std::vector<ControlTemplate>& cs = dialog_.Template().controls;
    auto isRadio = [&](size_t i) { return cs[i].kind == ControlKind::RadioButton; };
    size_t first = index;
    while (first > 0 && !(cs[first].style & STYLE_GROUP) && isRadio(first - 1)) --first;
    std::vector<size_t> group;
    for (size_t i = first; i < cs.size() && isRadio(i); ++i) {
        if (i != first && (cs[i].style & STYLE_GROUP)) break;
        group.push_back(i);
    }
    return group;
}

void CQtDialogHost::Clicked(size_t index) {
    const std::vector<ControlTemplate>& cs = dialog_.Template().controls;
    const ControlTemplate& c = cs[index];
    if (c.kind == ControlKind::RadioButton) {
        for (size_t i : RadioGroup(index))
            if (auto* radio = qobject_cast<QRadioButton*>(Control(cs[i].id)))
                radio->setChecked(i == index);
    }
    int id = c.id;
    RunHandler([this, id] {
        if (id == IDOK)
            dialog_.OnOK();
        else if (id == IDCANCEL)
            dialog_.OnCancel();
        else
            dialog_.OnCommand(id);
    });
}

QPushButton* CQtDialogHost::DefaultButton() const {
    for (const ControlTemplate& c : dialog_.Template().controls)
        if (c.kind == ControlKind::DefPushButton) return qobject_cast<QPushButton*>(Control(c.id));
    return nullptr;
}

// Enter presses the focused push button, else the default button; a dialog without one
// takes it as OK.
void CQtDialogHost::PressEnter() {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* target = focused && focused->parent() == this ? focused : DefaultButton();
    if (!target) return RunHandler([this] { dialog_.OnOK(); });
    if (target->isEnabled() && target->isVisible()) target->click();
}

void CQtDialogHost::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return PressEnter();
    if (event->key() == Qt::Key_Escape) return reject();
    QDialog::keyPressEvent(event);
}

void CQtDialogHost::accept() {
    RunHandler([this] { dialog_.OnOK(); });
}

void CQtDialogHost::reject() {
    RunHandler([this] { dialog_.OnCancel(); });
}

std::string CQtDialogHost::GetText(int id) {
    QWidget* w = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return FromQString(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return FromQString(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(w)) return FromQString(box->title());
    if (auto* label = qobject_cast<QLabel*>(w))
        return FromQString(label->property(TEMPLATE_TEXT).toString());
    return {};
}

// A text that changes outside a field may need a wider dialog.
void CQtDialogHost::SetText(int id, const std::string& text) {
    QWidget* w = Control(id);
    QString q = ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->setText(q);
    if (GetText(id) == text) return;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(q);
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(q);
    else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setProperty(TEMPLATE_TEXT, q);
        label->setText(WithoutAccessMarks(q));
    } else
        return;
    Layout();
}

bool CQtDialogHost::GetCheck(int id) {
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    return button && button->isChecked();
}

// A push button that is checked looks pressed in, and stays so until it is unchecked.
void CQtDialogHost::SetCheck(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    if (!button) return;
    if (qobject_cast<QPushButton*>(button)) button->setCheckable(true);
    if (button->isCheckable()) button->setChecked(checked);
}

void CQtDialogHost::Enable(int id, bool enabled) {
    if (QWidget* w = Control(id)) w->setEnabled(enabled);
}

void CQtDialogHost::FocusAndSelectAll(int id) {
    QWidget* w = Control(id);
    if (!w) return;
    w->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
}

void CQtDialogHost::EndDialog(int result) {
    ended_ = true;
    result_ = result;
    done(result);
}

int CQtDialogHost::MessageBox(const MessageBoxRequest& request) {
    return owner_.DialogMessageBox(isVisible() ? this : parentWidget(), request);
}

void CQtDialogHost::Invalidate() {
    update();
}

// Buttons take the face too, as on the desktops whose dialogs had one colour throughout.
void CQtDialogHost::SetFaceColor(Pixel color) {
    QPalette face = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        face.setColor(role, QColor::fromRgb(color));
    setPalette(face);
}

void CQtDialogHost::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_ = &painter;
    dialog_.OnPaint();
    painter_ = nullptr;
}

void CQtDialogHost::DrawPixels(int x, int y, const Pixel* pixels, int width, int height,
                               int stride) {
    if (!painter_ || width <= 0 || height <= 0) return;
    QImage image(reinterpret_cast<const uchar*>(pixels), width, height,
                 qsizetype(stride) * qsizetype(sizeof(Pixel)), QImage::Format_RGB32);
    painter_->drawImage(WidenedX(x), y, image);
}

void CQtDialogHost::DrawText(int x, int y, const std::string& text, const FontSpec& font,
                             Pixel color, TextAlign align) {
    if (!painter_) return;
    QFont qfont = PaintFont(font);
    QFontMetrics metrics(qfont);
    QString shown = ToQString(text);
    x = WidenedX(x);
    if (align == TextAlign::Right) x -= metrics.horizontalAdvance(shown);
    painter_->setFont(qfont);
    painter_->setPen(QColor::fromRgb(color));
    painter_->drawText(QPoint(x, y + metrics.ascent()), shown);
}

void CQtDialogHost::DescribeTables(const std::vector<TableWords>& tables) {
    while (tables_.size() > tables.size()) {
        delete tables_.back();
        tables_.pop_back();
    }
    for (size_t i = 0; i < tables.size(); ++i) {
        if (i == tables_.size()) {
            tables_.push_back(new CQtPaintedTable(this));
            tables_.back()->show();
        }
        tables_[i]->SetWords(tables[i]);
    }
}

}  // namespace velmo
