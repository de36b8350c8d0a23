// The Qt widget behind every control: its paint, its input events and its
// drawing in bands.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/accessibility_p.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/surface.h"
#include "platform/theme.h"
#include "platform/widget.h"

namespace {

TMouseButton toMouseButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton: return mbRight;
        case Qt::MiddleButton: return mbMiddle;
        case Qt::BackButton: return mbExtra1;
        case Qt::ForwardButton: return mbExtra2;
        default: return mbLeft;
    }
}

TShiftState toShiftState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::AltModifier) s |= ssAlt;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

}  // namespace

// --- the widget ---------------------------------------------------------

TControlWidget::TControlWidget(TControl* control, QWidget* parent) : QWidget(parent), control_(control) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// A widget that goes while it holds a press (its window closed with a button
// down) leaves no holder behind: the next press elsewhere must not tell it.
// Nor does one that goes while the mouse is known to be over it from a stray
// move: the next stray move must not tell it that the mouse left.
TControlWidget::~TControlWidget() {
    if (strayHover_ == this) strayHover_ = nullptr;
    if (pressHolder_ != this) return;
    pressHolder_ = nullptr;
    heldButtons_ = Qt::NoButton;
}

void TControlWidget::requestFullPaint() {
    needFull_ = true;
    update();
}

namespace {

const QEvent::Type drawnType = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

// Each canvas call changes a few pixels; the rectangles are gathered and
// handed to Qt as one update once the program's handler has returned, which
// is before the window system's repaint, so the drawing still shows at once.
// Where each layout pixel is k x k screen pixels they are kept as they are;
// on a screen that resamples, their bounding rectangle is, grown by a layout
// pixel, so that no screen pixel shared by two of them, nor one that the
// changed pixels are mixed into, is left out of the repaint.
void TControlWidget::drawn(const QRect& r) {
    if (inPaint_ || r.isEmpty()) return;
    if (pending_.isEmpty()) QCoreApplication::postEvent(this, new QEvent(drawnType));
    if (devicePixelRatio() == layoutScale())
        pending_ |= r;
    else
        pending_ = pending_.boundingRect().united(r.adjusted(-1, -1, 1, 1));
}

TControlWidget* TControlWidget::pressHolder_ = nullptr;
Qt::MouseButtons TControlWidget::heldButtons_;

void TControlWidget::cancelPress() {
    TControlWidget* holder = pressHolder_;
    if (holder == nullptr) return;
    pressHolder_ = nullptr;
    heldButtons_ = Qt::NoButton;
    holder->leftPressed_ = false;
    holder->control_->MouseCancel();
    // The press may have acted already (a delete acts on the press): its input
    // ends here, as its release would have ended it.
    TControl* control = holder->control_;
    TForm* form = control->Owner() != nullptr ? control->Owner() : dynamic_cast<TForm*>(control);
    if (form != nullptr) form->InputDone();
}

bool TControlWidget::event(QEvent* e) {
    if (e->type() == drawnType) {
        update(pending_);
        pending_ = QRegion();
        return true;
    }
    // While a button is held: the window losing the mouse to another (it is
    // unmapped, or another program takes the pointer), the pressed control
    // being hidden, or a grab that takes the mouse from it, means that the
    // release will not come here. Minimising is seen in changeEvent.
    switch (e->type()) {
        case QEvent::WindowDeactivate: cancelPress(); break;
        case QEvent::Hide:
        case QEvent::UngrabMouse:
            if (pressHolder_ == this) cancelPress();
            break;
        default: break;
    }
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        if (showItemHint(control_, help->pos(), help->globalPos())) return true;
        // The control's hint, as the toolkit would show it, broken into lines
        // that fit the screen.
        if (!toolTip().isEmpty()) {
            QToolTip::showText(help->globalPos(), tooltipText(control_->Hint(), this), this, QRect(), toolTipDuration());
            return true;
        }
    }
    return QWidget::event(e);
}

// The window's own controls, not its other child widgets (a message box and
// its parts): the widget class declares no meta-object of its own, so the
// toolkit's findChildren would take every widget for one.
void TControlWidget::setControlsOpaque(bool opaque) {
    for (QObject* o : children())
        if (auto* c = dynamic_cast<TControlWidget*>(o)) c->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TControlWidget::drawWholeNext() {
    if (!isWindow()) return;
    setControlsOpaque(false);
    drawingWhole_ = true;
}

void TControlWidget::paintEvent(QPaintEvent* e) {
    if (drawingWhole_) {
        drawingWhole_ = false;
        // Once this paint, the controls' included, is done.
        QTimer::singleShot(0, this, [this] { setControlsOpaque(true); });
    }
    if (!control_->RetainsPixels()) {
        needFull_ = false;  // it is drawn whole in every paint
        paintUnretained(e->rect());
        return;
    }
    if (needFull_) {
        needFull_ = false;
        inPaint_ = true;
        control_->Paint();
        inPaint_ = false;
    }
    // The surface holds k x k device pixels per layout pixel; on a screen
    // whose pixel ratio is k this is a plain copy, on any other the toolkit
    // resamples it.
    // Only the rectangles that changed are shown, each on its own, where the
    // copy is plain; a resampled copy is shown over their bounding rectangle,
    // so that its filtering sees the same neighbours whatever changed.
    const TSurface& s = *control_->surface_;
    QPainter p(this);
    preparePainter(p, s.scale);
    // Each is clipped to itself: Qt copies whole rows only inside a clip that
    // is one rectangle, and goes pixel by pixel through any other.
    const QRegion& region = e->region();
    const bool plain = devicePixelRatio() == s.scale;
    const bool several = plain && region.rectCount() > 1;
    const QRect overArea = qtRect(control_->OverArea());
    for (const QRect& r : plain ? region : QRegion(region.boundingRect())) {
        if (several) p.setClipRect(r);
        const QRect over = overArea.intersected(r);
        if (over.isEmpty()) {
            showRetained(p, r);
        } else {
            for (const QRect& part : QRegion(r).subtracted(over)) showRetained(p, part);
            paintOver(p, over);
        }
        paintMarks(p, r);
    }
}

// The surface's own pixels of a layout rectangle.
void TControlWidget::showRetained(QPainter& p, const QRect& r) const {
    const TSurface& s = *control_->surface_;
    if (s.image.isNull())
        fillSolid(p, r, s.solid);
    else
        showInBands(p, r, s.image, s.toDevice(r));
}

namespace {

// A band of the drawing over a control: tall enough that a drawing over all
// of it (the element overview) is drawn in a few bands, small against the
// control's own pixels.
constexpr int overBandBytes = 256 * 1024;

}  // namespace

// The control's drawing over its pixels in `area`, a band of rows at a time.
// Each band starts as the surface's pixels there, read in place: the first
// drawing on it other than a fill of all of it takes a copy of the band's
// own. The text cells it shows are noted for the tests.
void TControlWidget::paintOver(QPainter& p, const QRect& area) {
    const TSurface& s = *control_->surface_;
    const int k = s.scale;
    const int rows =
        std::max(1, static_cast<int>(overBandBytes / std::max<qsizetype>(qsizetype(area.width()) * 4 * k * k, 1)));
    TSurface band;
    band.scale = k;
    TCanvas canvas(&band);
    inPaint_ = true;
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect shown(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
        const QRect b = withMargin(shown);
        band.endPainting();
        band.area = b;
        band.solid = s.solid;
        if (s.image.isNull()) {
            band.image = QImage();
        } else {
            const QRect d = s.toDevice(b);
            const int bpp = s.image.depth() / 8;
            band.image = QImage(s.image.constScanLine(d.top()) + bpp * d.left(), d.width(), d.height(),
                                s.image.bytesPerLine(), s.image.format());
        }
        band.textCells.clear();
        if (TSurface::recordText) band.copyTextCells(s, b, b.topLeft());
        control_->PaintOver(&canvas);
        band.endPainting();
        if (band.image.isNull())
            fillSolid(p, shown, band.solid);
        else
            showBand(p, shown, b, band.image);
        if (TSurface::recordText)
            for (const TSurface::TextCell& c : band.textCells) TSurface::listOnce(control_->surface_->overCells, c);
    }
    inPaint_ = false;
}

// Qt shares large image operations out to a pool of threads, whose start
// costs more than the work here; so every picture reaches the screen in bands
// of rows small enough that Qt does each in this thread.
namespace {

constexpr int bandBytes = 60 * 1024;

// Device rows per band for rows of `bytesPerRow`, a whole number of layout rows.
int bandRowsFor(qsizetype bytesPerRow, int k) {
    const int rows = static_cast<int>(bandBytes / std::max<qsizetype>(bytesPerRow, 1));
    return std::max(k, rows / k * k);
}

}  // namespace

void TControlWidget::keyPressEvent(QKeyEvent* e) {
    TForm* form = control_->Owner() != nullptr ? control_->Owner() : dynamic_cast<TForm*>(control_);
    const uint16_t key = keyCodeOf(e->key());
    if (form == nullptr || key == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    // The buttons held are the ones whose presses the layer holds: a press
    // that was cancelled no longer counts, whatever Qt still believes.
    TShiftState shift = toShiftState(e->modifiers(), heldButtons_);
    if (e->key() == Qt::Key_Backtab) shift |= ssShift;
    if (e->isAutoRepeat()) shift |= ssRepeat;
    form->KeyDown(key, shift);
    form->InputDone();
}

// A right click shows the control's menu. The Menu key is a key like the others
// (the window's OnKeyDown decides), so the toolkit's keyboard menu event does nothing.
void TControlWidget::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    if (e->reason() != QContextMenuEvent::Mouse || control_->PopupMenu == nullptr) return;
    control_->PopupMenu->Popup(control_, e->pos().x(), e->pos().y());
}

void TControlWidget::closeEvent(QCloseEvent* e) {
    auto* form = dynamic_cast<TForm*>(control_);
    bool canClose = true;
    if (form != nullptr && form->OnCloseQuery) form->OnCloseQuery(form, canClose);
    if (canClose)
        e->accept();
    else
        e->ignore();
}

void TControlWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    accessibleFocusIn(control_);
}

// Below a ratio of 1 the toolkit's painter does not scale (it draws one
// device pixel per unit) and places a widget at its own position in the
// window, unscaled, while the window and its widgets are smaller by the
// ratio: the painter is given that ratio here, and the widget's place in the
// window as the window's pixels hold it.
void TControlWidget::preparePainter(QPainter& p, int scale) const {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (devicePixelRatio() != scale) p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal r = devicePixelRatio();
    if (r < 1) {
        const QPoint at = mapTo(window(), QPoint(0, 0));
        p.setWorldTransform(QTransform(r, 0, 0, r, (r - 1) * at.x(), (r - 1) * at.y()));
    }
}

// Shows the device pixels `source` of the image on the layout rectangle
// `target`, each band a view of the image's own rows.
void TControlWidget::showInBands(QPainter& p, const QRect& target, const QImage& image, const QRect& source) const {
    const QRect src = source.intersected(image.rect());
    if (src.isEmpty()) return;
    const int k = std::max(1, source.width() / std::max(target.width(), 1));
    const int bpp = image.depth() / 8;
    const int rows = bandRowsFor(static_cast<qsizetype>(src.width()) * bpp, k);
    // Where the screen's pixel ratio is k, the painter is put in device
    // pixels (where 1/k times k is exactly 1), so that Qt copies the rows as
    // they are instead of going through its scaling, which gives the same
    // pixels at a far higher cost.
    const bool plain = k > 1 && devicePixelRatio() == k && 1.0 / k * k == 1.0;
    if (plain) p.setWorldTransform(QTransform::fromScale(1.0 / k, 1.0 / k));
    for (int y = src.top(); y <= src.bottom(); y += rows) {
        const int h = std::min(rows, src.bottom() + 1 - y);
        if (plain) {
            const QImage band(image.constScanLine(y) + bpp * src.left(), src.width(), h, image.bytesPerLine(),
                              image.format());
            p.drawImage(QPoint(target.left() * k + src.left() - source.left(), target.top() * k + y - source.top()),
                        band);
            continue;
        }
        // Resampled, each screen pixel is mixed from the image's pixels
        // around it: the band is drawn with a margin of the image's own
        // pixels, where it has them, so that a pixel at the band's edge is
        // mixed from the same neighbours whichever part was shown, and a
        // part shown again looks as it did. The margin shows the surface's
        // own pixels around the band, which the screen shows there anyway.
        const int m = 2 * k;
        const int x0 = std::max(0, src.left() - m), x1 = std::min(image.width(), src.right() + 1 + m);
        const int y0 = std::max(0, y - m), y1 = std::min(image.height(), y + h + m);
        const QImage wide(image.constScanLine(y0) + bpp * x0, x1 - x0, y1 - y0, image.bytesPerLine(), image.format());
        const QPointF at(target.left() + (x0 - source.left()) / double(k),
                         target.top() + (y0 - source.top()) / double(k));
        p.drawImage(QRectF(at, QSizeF((x1 - x0) / double(k), (y1 - y0) / double(k))), wide);
    }
    if (plain) p.setWorldTransform(QTransform());
}

// An opaque colour over the rectangle; drawn over, not copied, which Qt
// does on its fastest path and which is the same for an opaque colour. Qt
// fills in this thread at any size, so a fill needs no bands.
void TControlWidget::fillSolid(QPainter& p, const QRect& target, QRgb colour) const {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(target, QColor::fromRgb(colour));
    p.setCompositionMode(QPainter::CompositionMode_Source);
}

// Resampled, each screen pixel is mixed from the pixels around it: a band
// drawn for the screen holds a margin of the control's pixels around the
// part shown, so that the part's edge is mixed from the same neighbours
// whichever band or part shows it. Where the screen's ratio is the scale, no
// margin.
QRect TControlWidget::withMargin(const QRect& part) const {
    if (devicePixelRatio() == control_->surface_->scale) return part;
    return part.adjusted(-2, -2, 2, 2).intersected(QRect(0, 0, control_->Width(), control_->Height()));
}

// Shows the part `shown` of a band drawn over `band` (withMargin(shown)),
// whose image is `image`: its margin is mixed into the part's edge and not
// shown itself.
void TControlWidget::showBand(QPainter& p, const QRect& shown, const QRect& band, const QImage& image) const {
    if (band == shown) {
        showInBands(p, band, image, image.rect());
        return;
    }
    p.save();
    p.setClipRect(shown, Qt::IntersectClip);
    showInBands(p, band, image, image.rect());
    p.restore();
}

// A control that keeps no pixels is drawn whole in every paint event, a band
// of rows at a time: each band is drawn on a small image, shown and dropped,
// so that no picture of the whole control is ever held. A band that stays
// one colour with a few fills over it (a background with frame lines) is
// shown as those fills, without an image, and the band after it may be
// twice as tall, up to a bound: such a stretch is drawn in a few bands.
void TControlWidget::paintUnretained(const QRect& area) {
    TSurface& s = *control_->surface_;
    s.scale = layoutScale();
    const int k = s.scale;
    // A band drawn through Paint is several copy bands tall: Paint draws all
    // of the control each time, and a text that crosses bands is drawn once
    // for each of them.
    constexpr int copyBandsPerBand = 2;
    const int bandRows =
        std::max(1, bandRowsFor(static_cast<qsizetype>(area.width()) * 4 * k * k, 1) * copyBandsPerBand);
    constexpr int mostBands = 16;  // the tallest band, in bands of bandRows
    QPainter p(this);
    preparePainter(p, k);
    inPaint_ = true;
    // Fills are kept apart from an image only where the band's pixels reach
    // the screen one for one: a band resampled to another ratio would blend
    // their edges.
    s.fillsApart = devicePixelRatio() == k;
    int rows = bandRows;
    for (int top = area.top(); top <= area.bottom();) {
        const QRect shown(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
        const QRect band = withMargin(shown);
        top += shown.height();
        // The band starts white and without an image: a control whose band is
        // one fill is shown as that colour, and one that draws on it more
        // gets its image made once, of the colour it was filled with.
        s.endPainting();
        if (!s.image.isNull() && s.image.isDetached()) s.spare = std::move(s.image);
        s.image = QImage();
        s.solid = qRgb(255, 255, 255);
        s.fills.clear();
        s.area = band;
        control_->Paint();
        if (s.image.isNull()) {
            fillSolid(p, shown, s.solid);
            for (const TSurface::Fill& f : s.fills)
                fillSolid(p,
                          QRect(band.left() + f.device.left() / k, band.top() + f.device.top() / k,
                                f.device.width() / k, f.device.height() / k),
                          f.rgb);
            rows = std::min(rows * 2, bandRows * mostBands);
        } else {
            showBand(p, shown, band, s.image);
            rows = bandRows;
        }
    }
    inPaint_ = false;
    s.endPainting();
    s.image = QImage();
    s.spare = QImage();
    s.fills.clear();
    s.fillsApart = false;
    s.area = QRect();
    paintMarks(p, area);
}

void TControlWidget::showEvent(QShowEvent*) { requestFullPaint(); }

void TControlWidget::resizeEvent(QResizeEvent*) {
    if (control_->RetainsPixels()) control_->surface_->resize(width(), height());
    requestFullPaint();
}

void TControlWidget::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && isWindow()) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(e);
        const bool wasMinimized = change->oldState() & Qt::WindowMinimized;
        if (wasMinimized && !(windowState() & Qt::WindowMinimized)) {
            if (auto* form = dynamic_cast<TForm*>(control_)) form->RepaintAll();
        }
        if (windowState() & Qt::WindowMinimized) cancelPress();
    }
    QWidget::changeEvent(e);
}

void TControlWidget::mousePressEvent(QMouseEvent* e) {
    // A press of a button that is held already: its release was lost.
    if (heldButtons_ & e->button()) cancelPress();
    if (pressHolder_ == nullptr) pressHolder_ = this;
    heldButtons_ |= e->button();
    lastPressTime_ = e->timestamp();
    if (TForm* form = control_->Owner() != nullptr ? control_->Owner() : dynamic_cast<TForm*>(control_))
        form->MousePressed();
    const TMouseButton b = toMouseButton(e->button());
    if (b == mbLeft) leftPressed_ = true;
    const QPoint pos = layoutPos(this, e);
    control_->MouseDown(b, toShiftState(e->modifiers(), e->buttons()), pos.x(), pos.y());
}

// A second press in quick succession arrives as a press and then a double
// click; the press has been handled, so the double click adds nothing. Where
// the press did not come first, the double click counts as the press.
void TControlWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->timestamp() != lastPressTime_) mousePressEvent(e);
}

TControlWidget* TControlWidget::strayHover_ = nullptr;

bool TControlWidget::handOnStrayMove(QMouseEvent* e) {
    if (pressHolder_ != nullptr || e->buttons() != Qt::NoButton) {
        strayHover_ = nullptr;
        return false;
    }
    QWidget* top = window();
    QWidget* at = top->childAt(mapTo(top, e->position().toPoint()));
    auto* under = dynamic_cast<TControlWidget*>(at != nullptr ? at : top);
    if (under == nullptr) return false;
    // The usual case: the toolkit sends moves to the widget under the mouse.
    if (under == this && strayHover_ == nullptr) return false;
    // The toolkit sends its own enter and leave once it lets go; until
    // then the controls passed over are told here.
    TControlWidget* last = strayHover_ != nullptr ? strayHover_ : this;
    if (under != last) {
        last->control_->CMMouseLeave();
        under->control_->CMMouseEnter();
    }
    strayHover_ = under == this ? nullptr : under;
    if (under == this) return false;
    const QPointF p = under == top ? mapTo(top, e->position()) : under->mapFrom(top, mapTo(top, e->position()));
    under->control_->MouseMove(toShiftState(e->modifiers(), Qt::NoButton), static_cast<int>(std::floor(p.x())),
                               static_cast<int>(std::floor(p.y())));
    return true;
}

void TControlWidget::mouseMoveEvent(QMouseEvent* e) {
    // A move with none of the held buttons down: their release was lost.
    if (pressHolder_ != nullptr && !(e->buttons() & heldButtons_)) cancelPress();
    if (handOnStrayMove(e)) return;
    const QPoint pos = layoutPos(this, e);
    control_->MouseMove(toShiftState(e->modifiers(), e->buttons()), pos.x(), pos.y());
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* e) {
    // The release of a cancelled press does nothing.
    if (pressHolder_ != this) return;
    heldButtons_ &= ~e->button();
    if (heldButtons_ == Qt::NoButton) pressHolder_ = nullptr;
    const TMouseButton b = toMouseButton(e->button());
    const QPoint pos = layoutPos(this, e);
    const bool click = b == mbLeft && leftPressed_ && rect().contains(pos);
    if (b == mbLeft) leftPressed_ = false;
    control_->MouseUp(b, toShiftState(e->modifiers(), e->buttons()), pos.x(), pos.y());
    if (click) control_->Click();
    TForm* form = control_->Owner() != nullptr ? control_->Owner() : dynamic_cast<TForm*>(control_);
    if (form != nullptr) form->InputDone();
}

void TControlWidget::enterEvent(QEnterEvent* e) {
    control_->CMMouseEnter();
    if (heldButtons_ != Qt::NoButton) return;
    const QPoint pos = layoutPos(this, e);
    control_->MouseMove(toShiftState(QGuiApplication::keyboardModifiers(), Qt::NoButton), pos.x(), pos.y());
}
void TControlWidget::leaveEvent(QEvent*) { control_->CMMouseLeave(); }
