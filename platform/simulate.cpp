// Input and screen read-back through the window system interface.
#include "platform/simulate.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/widget.h"

namespace simulate {

namespace {

// A widget gets its window handle only once its native window exists; asking for winId makes one,
// so a form that was never shown can still receive events.
QWindow* windowOf(TForm* form) {
    QWidget* w = form->Widget();
    if (w->windowHandle() == nullptr) w->winId();
    return w->windowHandle();
}

// The left button and any value not listed come out as left.
Qt::MouseButton toQt(TMouseButton b) {
    switch (b) {
        case mbRight: return Qt::RightButton;
        case mbMiddle: return Qt::MiddleButton;
        case mbExtra1: return Qt::BackButton;
        case mbExtra2: return Qt::ForwardButton;
        default: return Qt::LeftButton;
    }
}

// Pending events run first, so that repaints already asked for are in the picture.
QImage grab(TForm* form) {
    processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(form->Widget()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void mouseMove(TForm* form, int x, int y) {
    QTest::mouseMove(windowOf(form), QPoint(x, y));
    processEvents();
}

void mousePress(TForm* form, TMouseButton button, int x, int y) {
    QTest::mousePress(windowOf(form), toQt(button), Qt::NoModifier, QPoint(x, y));
    processEvents();
}

void mouseRelease(TForm* form, TMouseButton button, int x, int y) {
    QTest::mouseRelease(windowOf(form), toQt(button), Qt::NoModifier, QPoint(x, y));
    processEvents();
}

void processEvents() {
    // Events posted by the handlers that run in the middle step are delivered by the last one.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
}

TColor screenPixel(TForm* form, int x, int y) {
    const QImage img = grab(form);
    // Outside the picture the result is 0, the same as a black pixel.
    if (!img.rect().contains(x, y)) return 0;
    const QRgb v = img.pixel(x, y);
    // QRgb keeps red in the high colour byte, TColor in the low one: 0xFF123456 becomes
    // 0x00563412.
    return static_cast<TColor>(qRed(v)) | (static_cast<TColor>(qGreen(v)) << 8) |
           (static_cast<TColor>(qBlue(v)) << 16);
}

// Writes PNG whatever the path's extension; false if saving fails.
bool saveScreen(TForm* form, const std::string& path) { return grab(form).save(QString::fromStdString(path), "PNG"); }

}  // namespace simulate
