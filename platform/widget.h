// The Qt widget behind every control: it shows the control's retained surface,
// asks the control to draw itself whole when the window system needs that, and
// turns Qt's input events into the control's mouse hooks. Private to the layer.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/graphics.h"

class TControl;
class QCoreApplication;
class QSinglePointEvent;

// A rectangle of layout pixels as Qt counts it: right and bottom are the last
// pixels inside, one less than a TRect's.
inline QRect qtRect(const TRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// The code of OnKeyDown for a toolkit key (Backtab is Tab, Enter is Return);
// 0 for keys the program has no use for.
uint16_t keyCodeOf(int key);
// The toolkit key that a code of OnKeyDown stands for.
Qt::Key toolkitKeyOf(uint16_t code);

// The layout pixel under the mouse for a mouse event of widget w: on X11 from
// the event's position in screen pixels, rounded down (x11_pointer.cpp).
QPoint layoutPos(const QWidget* w, const QSinglePointEvent* e);

// Has the application note, on X11, each pointer event's position in screen
// pixels, so that mouse positions are rounded down to layout pixels.
void watchPointer(QCoreApplication* app);

class TControlWidget : public QWidget {
public:
    TControlWidget(TControl* control, QWidget* parent);
    ~TControlWidget() override;

    // The next paint event draws the control whole through its paint hook.
    void requestFullPaint();
    // The program drew on the control's surface outside a paint event.
    void drawn(const QRect& r);
    // For a window about to be drawn whole: its next paint draws all of it,
    // under its controls too, which then draw over it. Clipping the window's
    // own drawing around each of its controls costs more than the pixels it
    // saves; after that paint the controls hide the window beneath them
    // again, so that one drawn alone leaves the window untouched.
    void drawWholeNext();
    TControl* control() const { return control_; }

    // Gives up the press that a control holds, if one does: the control is
    // told, and the press's release, should it still come, does nothing.
    static void cancelPress();
    // Whether a control holds a press: a button went down on it and has not
    // come up, nor was the press given up.
    static bool pressHeld() { return pressHolder_ != nullptr; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // Tab and Shift+Tab are keys like the others: the toolkit moves no focus.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void paintUnretained(const QRect& area);
    void showRetained(QPainter& p, const QRect& r) const;
    void paintOver(QPainter& p, const QRect& area);
    void paintMarks(QPainter& p, const QRect& area);
    void preparePainter(QPainter& p, int scale) const;
    void showInBands(QPainter& p, const QRect& target, const QImage& image, const QRect& source) const;
    void fillSolid(QPainter& p, const QRect& target, QRgb colour) const;
    QRect withMargin(const QRect& part) const;
    void showBand(QPainter& p, const QRect& shown, const QRect& band, const QImage& image) const;
    TControl* control_;
    bool needFull_ = true;
    QRegion pending_;  // what the program drew since the last update
    bool inPaint_ = false;
    bool leftPressed_ = false;
    quint64 lastPressTime_ = ~quint64(0);
    // The widget that took the first press of the buttons held now, and
    // those buttons, as its presses and releases have told them.
    static TControlWidget* pressHolder_;
    static Qt::MouseButtons heldButtons_;
    // After a cancelled press the toolkit still sends every move to the
    // widget that was pressed, until it sees a button go down and up again.
    // Such moves are handed to the control under the mouse; this is the one
    // they were last handed to, which has been told the mouse entered it.
    bool handOnStrayMove(QMouseEvent* e);
    static TControlWidget* strayHover_;
    void setControlsOpaque(bool opaque);
    bool drawingWhole_ = false;
};
