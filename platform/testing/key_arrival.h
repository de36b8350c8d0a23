// A key clicked at a Qt window and awaited there, as a hand waits for the
// window to answer one key before it presses the next. With a screen reader
// attached, the toolkit's bridge holds each key from the window system until
// the reader's bus has let it pass, and then hands the window a copy of it;
// without one the key is there at once. Header-only and Qt's alone, for the
// test library and for the bench's stock-widget floor, which links none of
// the program.
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace key_arrival {

// Handles events until `done` or the time is up; false when it is up.
inline bool processEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake;  // a waiting loop never sleeps through its deadline
    wake.start(20);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
    }
    return true;
}

// Sees a key's release arrive at a window.
class TKeyArrival : public QObject {
public:
    TKeyArrival(QWindow* window, Qt::Key key) : window_(window), key_(key) { window_->installEventFilter(this); }
    ~TKeyArrival() override { window_->removeEventFilter(this); }
    bool arrived = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == key_) arrived = true;
        return false;
    }

private:
    QWindow* window_;
    Qt::Key key_;
};

// The key pressed and released at the window; false when its release did not
// arrive within the time.
inline bool clickAndAwait(QWindow* window, Qt::Key key, Qt::KeyboardModifiers mods, int timeoutMs = 10000) {
    TKeyArrival arrival(window, key);
    QTest::keyClick(window, key, mods);
    return processEventsUntil([&arrival] { return arrival.arrived; }, timeoutMs);
}

}  // namespace key_arrival
