// The floor that Qt sets for the game's start-up: a window of the game's size that shows one
// picture from a QImage, with nothing else to read or build before its first frame.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class PictureWindow : public QWidget {
  public:
    explicit PictureWindow(QImage picture) : picture_(std::move(picture)) {
        setFixedSize(picture_.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle("Bare window");
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

  private:
    QImage picture_;
};

// Bands of colour, so that the shown picture can be told from an empty screen.
QImage Picture() {
    QImage image(382, 430, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = qRgb(x * 2 / 3, y / 2, 128);
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    PictureWindow window(Picture());
    window.show();
    return application.exec();
}
