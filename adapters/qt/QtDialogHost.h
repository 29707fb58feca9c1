// Shows any dialog template as Qt widgets and runs its logic modally: controls by id, the
// radio groups, Enter on the default button, Escape and the close box as Cancel, painting.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogHost.h"

class QPushButton;

namespace velmo {

class CQtGameWindow;
class CQtPaintedTable;

class CQtDialogHost : public QDialog, public IDialogHost {
  public:
    CQtDialogHost(CDialog& dialog, CQtGameWindow& owner, QWidget* parent);
    ~CQtDialogHost() override;

    // OnInitDialog, the modal run unless the dialog has ended already, then OnDestroy. After a
    // quit request the dialog is never shown: its OnCancel follows its OnInitDialog. Returns
    // the result the dialog ended with (IDCANCEL when it was closed otherwise).
    int Run();

    // The control with this id, null when the template has none.
    QWidget* Control(int id) const;

    // IDialogHost.
    std::string GetText(int id) override;
    void SetText(int id, const std::string& text) override;
    bool GetCheck(int id) override;
    void SetCheck(int id, bool checked) override;
    void Enable(int id, bool enabled) override;
    void FocusAndSelectAll(int id) override;
    void EndDialog(int result) override;
    int MessageBox(const MessageBoxRequest& request) override;
    void Invalidate() override;
    void SetFaceColor(Pixel color) override;
    void DrawPixels(int x, int y, const Pixel* pixels, int width, int height, int stride) override;
    void DrawText(int x, int y, const std::string& text, const FontSpec& font, Pixel color,
                  TextAlign align) override;
    void DescribeTables(const std::vector<TableWords>& tables) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void accept() override;
    void reject() override;  // Escape and the close box

  private:
    void Build();
    void Layout();
    void Place(double widen);
    // A position that the dialog paints, in the template's pixels, in the dialog's.
    int WidenedX(int x) const;
    QWidget* BuildControl(size_t index);
    void Clicked(size_t index);
    void PressEnter();
    // A handler of the dialog; a quit asked before or during it ends the dialog through its
    // OnCancel.
    void RunHandler(const std::function<void()>& handler);
    std::vector<size_t> RadioGroup(size_t index) const;
    QPushButton* DefaultButton() const;

    CDialog& dialog_;
    CQtGameWindow& owner_;
    std::vector<QWidget*> widgets_;  // in the template's order
    double widen_ = 1.0;             // the dialog's width against its template's
    std::map<int, QWidget*> controls_;
    std::vector<CQtPaintedTable*> tables_;  // children, over what the dialog paints
    QPainter* painter_ = nullptr;
    bool ended_ = false;
    int result_ = IDCANCEL;
};

}  // namespace velmo
