// The floor that Qt sets for the game's start-up: a window of the game's size that shows one
// picture from a QImage, with nothing else to read or build before its first frame.
// velmo_bare_window --menu puts a menu bar with two menus above it, as the game window has:
// the floor of a window that shows text.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstring>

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
    if (argc > 1 && std::strcmp(argv[1], "--menu") == 0) {
        QMainWindow window;
        window.menuBar()->addMenu("&Game");
        window.menuBar()->addMenu("&Help");
        window.setCentralWidget(new PictureWindow(Picture()));
        window.show();
        return application.exec();
    }
    PictureWindow window(Picture());
    window.show();
    return application.exec();
}
