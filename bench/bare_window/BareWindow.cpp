// The floor that Qt sets for the game's start-up: a window of the game's size that shows one
// picture from a QImage, with nothing else to read or build before its first frame.
// velmo_bare_window --menu puts a menu bar with two menus above it, as the game window has:
// the floor of a window that shows text. velmo_bare_window --bounce is that window with a line
// of text of the status line's 34 pixels under the picture, grown as far as the window manager
// lets it, the picture smoothly scaled to fit, a timer of 50 ms and one cell of the picture drawn
// anew and repainted on the tick after more than 100 ms have passed since it last changed, as the
// game's selected ball bounces on its clock at its usual delay: the floor of the game's bouncing
// ball at any window size.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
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

// The picture scaled by one factor to fit, centred; one cell of it changes on the game's clock.
class BouncingPicture : public QWidget {
  public:
    explicit BouncingPicture(QImage picture) : picture_(std::move(picture)) {
        setMinimumSize(picture_.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&timer_, &QTimer::timeout, this, [this] { Bounce(); });
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.start(50);
        clock_.start();
    }
    QSize sizeHint() const override { return picture_.size(); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRectF target = Target();
        if (!target.contains(QRectF(event->rect()))) painter.fillRect(event->rect(), Qt::black);
        const double factor = target.width() / picture_.width();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, factor != std::round(factor));
        painter.drawImage(target, picture_);
    }

  private:
    static constexpr QRect CELL{171, 194, 40, 40};

    QRectF Target() const {
        const double factor = std::max(1.0, std::min(double(width()) / picture_.width(),
                                                     double(height()) / picture_.height()));
        const double w = picture_.width() * factor, h = picture_.height() * factor;
        return {(width() - w) / 2, (height() - h) / 2, w, h};
    }
    void Bounce() {
        if (clock_.elapsed() - changed_ <= 100) return;
        changed_ = clock_.elapsed();
        up_ = !up_;
        for (int y = CELL.top(); y <= CELL.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            for (int x = CELL.left(); x <= CELL.right(); ++x)
                row[x] =
                    (y - CELL.top() + (up_ ? 2 : 0)) % 16 < 8 ? qRgb(200, 40, 40) : qRgb(0, 0, 0);
        }
        const QRectF target = Target();
        const double factor = target.width() / picture_.width();
        const QRect cell =
            QRectF(target.left() + CELL.left() * factor, target.top() + CELL.top() * factor,
                   CELL.width() * factor, CELL.height() * factor)
                .toAlignedRect();
        // A smoothly scaled cell reaches into the pixels around it; a whole factor's does not.
        update(factor == std::round(factor) ? cell : cell.adjusted(-1, -1, 1, 1));
    }

    QImage picture_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 changed_ = 0;
    bool up_ = false;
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
    if (argc > 1 && std::strcmp(argv[1], "--bounce") == 0) {
        QMainWindow window;
        window.setWindowTitle("Bare window");
        window.menuBar()->addMenu("&Game");
        window.menuBar()->addMenu("&Help");
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(new BouncingPicture(Picture()));
        auto* status = new QLabel("A line of text where the game says what happens");
        status->setFixedHeight(34);
        layout->addWidget(status);
        window.setCentralWidget(central);
        window.show();
        return application.exec();
    }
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
