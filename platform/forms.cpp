// The form, the application object and opening a web page.
#include "platform/forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QPaintEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <xcb/xcb.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/accessibility_p.h"
#include "platform/surface.h"
#include "platform/translation.h"
#include "platform/widget.h"

// --- form --------------------------------------------------------------

namespace {

// The room of the window manager's frame around the client area, in device
// pixels, as the application found it as it started; Show places the frame
// in the work area with it.
QSize shownFrame;

// Where a frame of `size` goes in the work area `avail` (the screen less the
// desktop's panels), in layout pixels: centred where it fits; along a side
// where it does not, at the work area's edge, so that the title bar is never
// under a panel nor off the screen. The offset is rounded down: the toolkit
// rounds positions to device pixels, and the far side stays in the area.
QPoint framePlace(const QRect& avail, const QSize& size) {
    const auto offset = [](int room, int want) { return std::max(0, (room - want) / 2); };
    return avail.topLeft() + QPoint(offset(avail.width(), size.width()), offset(avail.height(), size.height()));
}

// The window is placed before it is shown, with the frame's room guessed;
// once the window manager has framed it, the frame's real size is known, and
// the toolkit may have placed the client area, not the frame, at the corner
// it was given. The first time the frame is known the window is moved, once,
// to where that frame belongs. No frame (no window manager): nothing moves.
class FramePlacer : public QObject {
public:
    static void watch(QWidget* w) {
        auto* placer = new FramePlacer(w);
        w->installEventFilter(placer);
        // The toolkit tells no change of the frame alone: it is looked at
        // as the window moves and a few times a second meanwhile. A window
        // manager frames the window at once; after the watch the user may
        // have moved it, and it ends.
        auto* tick = new QTimer(placer);
        QObject::connect(tick, &QTimer::timeout, placer, [placer] { placer->place(); });
        tick->start(50);
        QTimer::singleShot(3000, placer, [placer] { placer->deleteLater(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Show) place();
        return false;
    }

private:
    explicit FramePlacer(QWidget* w) : QObject(w), w_(w) {}

    void place() {
        if (done_ || !w_->isVisible()) return;
        const QRect frame = w_->frameGeometry();
        if (frame.size() == w_->size()) return;  // not framed yet
        done_ = true;
        deleteLater();
        const QScreen* screen = w_->screen();
        if (screen == nullptr) return;
        const QPoint at = framePlace(screen->availableGeometry(), frame.size());
        if (at != frame.topLeft()) w_->move(at);
    }

    QWidget* w_;
    bool done_ = false;
};

}  // namespace

TForm::TForm() : TControl(nullptr) {
    Accessible.role = arWindow;
    TFont f;
    f.Height = -15;
    SetFont(f);
}

TForm::~TForm() {
    DoDestroy();
    // Controls go first, newest first, while the form's widget still exists.
    while (!owned_.empty()) delete owned_.back();
}

void TForm::Disown(TControl* c) { owned_.erase(std::remove(owned_.begin(), owned_.end(), c), owned_.end()); }

void TForm::SetBorderStyle(TFormBorderStyle b) { borderStyle_ = b; }

void TForm::Show() {
    QWidget* w = Widget();
    if (borderStyle_ == bsSingle) {
        w->setFixedSize(Width(), Height());
        // System menu, minimise and close: no maximise button.
        w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }
    if (position_ == poScreenCenter) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // The frame's room, until the window manager has framed the
            // window, is what the application expects; in layout pixels.
            const double ratio = std::max(1e-6, screen->devicePixelRatio());
            const QSize frame(static_cast<int>(std::ceil(shownFrame.width() / ratio)),
                              static_cast<int>(std::ceil(shownFrame.height() / ratio)));
            const QPoint at = framePlace(screen->availableGeometry(), QSize(Width(), Height()) + frame);
            SetBounds(at.x(), at.y(), Width(), Height());
            w->move(at);
            // Where no frame comes (no window manager, or one that draws
            // none), the frame is the client area and nothing is to be moved.
            if (shownFrame != QSize(0, 0)) FramePlacer::watch(w);
        }
    }
    if (!w->isVisible()) Widget()->drawWholeNext();
    w->show();
    if (OnShow) OnShow(this);
}

void TForm::Close() { Widget()->close(); }
void TForm::Minimize() { Widget()->showMinimized(); }
void TForm::Restore() { Widget()->showNormal(); }
void TForm::Activate() { Widget()->activateWindow(); }

void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TForm::DoDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy(this);
}

void TForm::Paint() {
    TCanvas* c = Canvas();
    c->Brush.Style = bsSolid;
    c->Brush.Color = Color();
    c->FillRect(Rect(0, 0, Width(), Height()));
    if (OnPaint) OnPaint(this);
}

// While a mouse button is held the mouse has the window: a key then shows
// no marks, which would otherwise stay on after the release.
void TForm::KeyDown(uint16_t key, TShiftState shift) {
    const bool buttonHeld = (shift & (ssLeft | ssRight | ssMiddle)) != 0;
    if (!marksShown_ && !buttonHeld) {
        marksShown_ = true;
        RepaintMarks();
    }
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TForm::MousePressed() {
    if (!marksShown_) return;
    marksShown_ = false;
    RepaintMarks();
    if (OnMarksHidden) OnMarksHidden(this);
}

// Only the screen changes: the marks are in no surface.
void TForm::RepaintMarks() {
    for (TControl* c : owned_) {
        for (const TRect& r : {c->DottedMark(), c->FrameMark()})
            if (r.right > r.left && r.bottom > r.top) c->Widget()->update(qtRect(r));
    }
}

void TForm::RepaintAll() {
    Widget()->drawWholeNext();
    Invalidate();
    for (TControl* c : owned_) c->Invalidate();
}

void FreeForm(TForm* form) {
    if (form == nullptr) return;
    form->DoDestroy();
    delete form;
}

// --- application ---------------------------------------------------------

struct TApplication::Impl {
    std::unique_ptr<QApplication> app;
};

namespace {
TApplication theApplication;
}
TApplication* Application = &theApplication;

TApplication::TApplication() : impl_(std::make_unique<Impl>()) {}
// The toolkit cannot be torn down among the program's static destructors;
// Finalize does it at the end of main.
TApplication::~TApplication() { (void)impl_->app.release(); }

void TApplication::Finalize() { impl_->app.reset(); }

void TApplication::SetMainClientSize(int width, int height) {
    mainWidth_ = width;
    mainHeight_ = height;
}

void TApplication::StartToolkit() {
    // The desktop chooses the scale (the screen's own scale, QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS); the window is drawn at that ratio rounded to a
    // whole number, so the toolkit rounds a screen's fractional ratio the same
    // way (1.5 becomes 2) unless QT_SCALE_FACTOR_ROUNDING_POLICY says otherwise.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The toolkit reads options of its own from the command line; it gets the
    // program's name and nothing else.
    static int argc = 1;
    static char name[] = "norvant";
    static char* argv[] = {name, nullptr};
    impl_->app = std::make_unique<QApplication>(argc, argv);
}

namespace {

// Room for the window manager's frame around the client area, in the
// desktop's own pixels at scale 1, where the window manager does not say
// what it gives: a title bar and the borders.
constexpr int frameWidth = 8;
constexpr int frameHeight = 40;

// The atoms of `names`, asked for together: one round trip to the server.
template <size_t N>
std::array<xcb_atom_t, N> atomsNamed(xcb_connection_t* c, const char* const (&names)[N]) {
    std::array<xcb_intern_atom_cookie_t, N> asked{};
    for (size_t i = 0; i < N; ++i)
        asked[i] = xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms{};
    for (size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, asked[i], nullptr);
        atoms[i] = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
    }
    return atoms;
}

// The 32-bit values of a property asked for with `asked`, up to what was asked.
std::vector<uint32_t> propertyValues(xcb_connection_t* c, xcb_get_property_cookie_t asked) {
    std::vector<uint32_t> values;
    xcb_get_property_reply_t* p = xcb_get_property_reply(c, asked, nullptr);
    if (p != nullptr && p->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p));
        values.assign(v, v + xcb_get_property_value_length(p) / 4);
    }
    std::free(p);
    return values;
}

// The 32-bit values of a window's property, up to `most`.
std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type, uint32_t most) {
    return propertyValues(c, xcb_get_property(c, 0, w, name, type, 0, most));
}

// The room of the frame that the window manager on an X display gives a
// window, as it says before the window is shown: {0, 0} where no window
// manager runs; nothing where one runs that does not say. Asked on the
// toolkit's own connection, which is up by now: a connection of our own
// would cost the server a second client's setup as the program starts.
std::optional<QSize> framesOnX11() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr || xcb_connection_has_error(c) != 0) return std::nullopt;
    std::optional<QSize> frame;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    static const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
                                        "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"};
    const auto [check, request, extents, supportedAtom] = atomsNamed(c, names);
    const xcb_get_property_cookie_t askedCheck = xcb_get_property(c, 0, root->root, check, XCB_ATOM_WINDOW, 0, 1);
    const xcb_get_property_cookie_t askedSupported =
        xcb_get_property(c, 0, root->root, supportedAtom, XCB_ATOM_ATOM, 0, 4096);
    const bool managed = check != XCB_ATOM_NONE && !propertyValues(c, askedCheck).empty();
    const std::vector<uint32_t> supported = propertyValues(c, askedSupported);
    if (!managed) {
        frame = QSize(0, 0);
    } else if (request != XCB_ATOM_NONE && extents != XCB_ATOM_NONE &&
               std::find(supported.begin(), supported.end(), request) != supported.end()) {
        // An unshown window of the program's kind, whose frame the window
        // manager is asked to tell; it answers at once, or not at all.
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root->root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          root->root_visual, 0, nullptr);
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = w;
        ask.type = request;
        xcb_send_event(c, 0, root->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(c);
        for (int i = 0; i < 50 && !frame; ++i) {
            const std::vector<uint32_t> e = property(c, w, extents, XCB_ATOM_CARDINAL, 4);
            // left, right, top, bottom, each at most a sensible border
            if (e.size() == 4 && std::all_of(e.begin(), e.end(), [](uint32_t v) { return v <= 1000; }))
                frame = QSize(static_cast<int>(e[0] + e[1]), static_cast<int>(e[2] + e[3]));
            else
                QThread::msleep(10);
        }
        xcb_destroy_window(c, w);
        xcb_flush(c);
    }
    return frame;
}

// The frame's room in device pixels, for a desktop at `ratio`: width, height.
// The window manager's own word where it gives it, else room for a title bar
// and borders at the desktop's scale.
QSize frameRoom(double ratio) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (const std::optional<QSize> frame = framesOnX11()) return *frame;
    return {static_cast<int>(std::ceil(frameWidth * ratio)), static_cast<int>(std::ceil(frameHeight * ratio))};
}

// Whether a client area of w x h layout pixels at `scale` device pixels each,
// with its frame, fits the available area (device pixels). The toolkit
// rounds the window's size to whole device pixels.
bool fitsAt(int w, int h, double scale, const QSize& available, const QSize& frame) {
    return std::llround(w * scale) + frame.width() <= available.width() &&
           std::llround(h * scale) + frame.height() <= available.height();
}

// The largest whole scale from 1 to `largest` at which the window fits; 1
// where none does.
int fittingScale(int w, int h, const QSize& available, int largest, const QSize& frame) {
    for (int k = largest; k > 1; --k)
        if (fitsAt(w, h, k, available, frame)) return k;
    return 1;
}

// The largest size below scale 1, in per cent, from smallestShrink up, at
// which the window fits; 0 where none does.
int fittingShrink(int w, int h, const QSize& available, const QSize& frame) {
    for (int p = 99; p >= smallestShrink; --p)
        if (fitsAt(w, h, p / 100.0, available, frame)) return p;
    return 0;
}

// Below scale 1 the toolkit's painter draws one device pixel per unit, and
// places a widget at its unscaled position in the window, while windows and
// widgets are smaller by the ratio. The window's own controls make up for
// it as they draw (TControlWidget); the toolkit's own widgets (the records
// table, dialogs, menus, tooltips) are drawn here instead: each paints the
// part asked for on a picture at scale 1, which is resampled smoothly onto
// it. Between them the widgets' pictures fill every pixel of every window.
class ShrunkPainting : public QObject {
public:
    explicit ShrunkPainting(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || drawing_ || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        const qreal r = w->devicePixelRatio();
        if (r >= 1 || dynamic_cast<TControlWidget*>(w) != nullptr) return false;
        // A margin of the widget's own pixels, so that a screen pixel at the
        // part's edge is mixed from the same neighbours whatever part is shown.
        const QRect area =
            static_cast<QPaintEvent*>(e)->region().boundingRect().adjusted(-2, -2, 2, 2).intersected(w->rect());
        if (area.isEmpty()) return true;
        // The painter on the window first: drawing the picture ends the
        // widget's own painting.
        QPainter p(w);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // The toolkit draws no widget on a picture while the widget is
        // being painted: it is not, for as long as it draws the picture.
        drawing_ = true;
        w->setAttribute(Qt::WA_WState_InPaintEvent, false);
        w->render(&picture, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
        w->setAttribute(Qt::WA_WState_InPaintEvent, true);
        drawing_ = false;
        const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
        p.setWorldTransform(QTransform(r, 0, 0, r, (r - 1) * at.x(), (r - 1) * at.y()));
        p.drawImage(area.topLeft(), picture);
        return true;
    }

private:
    bool drawing_ = false;
};

}  // namespace

void TApplication::Initialize() {
    if (impl_->app) return;
    StartToolkit();
    const QScreen* screen = QGuiApplication::primaryScreen();
    facts_.ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    const int rounded = std::max(1, static_cast<int>(std::floor(std::min(facts_.ratio, 1e6) + 0.5)));
    facts_.scale = rounded;
    const double desktopRatio =
        std::max(1.0, facts_.ratio / std::max(1.0, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()));
    shownFrame = frameRoom(desktopRatio);
    if (screen != nullptr && mainWidth_ > 0 && facts_.ratio >= 1) {
        // The available area in device pixels; the toolkit gives it in its
        // own, which are `ratio` device pixels each.
        const QSize available = (QSizeF(screen->availableGeometry().size()) * facts_.ratio).toSize();
        const int k = fittingScale(mainWidth_, mainHeight_, available, rounded, shownFrame);
        int shrink = 100;
        if (k == 1 && !fitsAt(mainWidth_, mainHeight_, 1, available, shownFrame)) {
            shrink = fittingShrink(mainWidth_, mainHeight_, available, shownFrame);
            facts_.tooSmall = shrink == 0;
            if (facts_.tooSmall) shrink = smallestShrink;
        }
        if (k < rounded || shrink < 100) {
            // The toolkit sets its scale once, as it starts: it starts again
            // with the screens' own scales off and k (or the shrink) as its
            // one factor, so that the ratio is that exactly. Below 1 each
            // control's pictures stay at scale 1 and are resampled smoothly
            // as they reach the screen.
            // An X server whose last client leaves starts afresh and refuses
            // connections meanwhile; on a display with no other client the
            // toolkit's new connection would race that reset and abort. A
            // connection of our own, held until the toolkit is back, keeps
            // the server as it is.
            xcb_connection_t* held = nullptr;
            if (QGuiApplication::platformName() == QLatin1String("xcb")) held = xcb_connect(nullptr, nullptr);
            impl_->app.reset();
            // The toolkit reads these as it starts; the programs the window
            // starts (a web browser) see them as the user set them.
            struct Saved {
                const char* name;
                std::optional<QByteArray> value;
            };
            std::vector<Saved> saved;
            for (const char* name : {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR"})
                saved.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
            qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
            qunsetenv("QT_SCREEN_SCALE_FACTORS");
            if (shrink < 100)
                qputenv("QT_SCALE_FACTOR", QByteArray::number(shrink / 100.0));
            else if (k > 1)
                qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
            else
                qunsetenv("QT_SCALE_FACTOR");
            StartToolkit();
            for (const Saved& v : saved) {
                if (v.value)
                    qputenv(v.name, *v.value);
                else
                    qunsetenv(v.name);
            }
            if (held != nullptr) xcb_disconnect(held);
            facts_.scale = k;
            facts_.shrink = shrink;
            facts_.fitted = true;
        }
    }
    if (const QScreen* s = QGuiApplication::primaryScreen()) facts_.depth = s->depth();
    // With no font at all the font system still names its generic families,
    // but no font has a glyph for a letter: every text would be empty boxes.
    // The font asked is the canvases' default one, whose engine the window
    // draws with anyway.
    facts_.fontFound = drawsLetters(TFont{});
    if (facts_.shrink < 100) impl_->app->installEventFilter(new ShrunkPainting(impl_->app.get()));
    watchPointer(impl_->app.get());
    installAccessibility();
    translateToolkit();
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    // The main form's caption is the application's name, as the desktop and
    // a screen reader say it.
    const QString title = QString::fromStdString(mainForm_->Caption());
    QGuiApplication::setApplicationName(title);
    QGuiApplication::setApplicationDisplayName(title);
    mainForm_->Show();
    impl_->app->exec();
    TForm* form = mainForm_;
    mainForm_ = nullptr;
    FreeForm(form);
}

void TApplication::ProcessMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

// The desktop's opener is run as a program of its own, with the address as its
// one argument (no shell), so that its answer is known: it ends with a failure
// where no browser could open the page. Without one, and on a window system with
// no desktop (offscreen, for tests), the toolkit answers; where no browser can be
// started it warns on standard error, and since the window's message line says so
// already, its warnings are not passed on.
bool OpenURL(TForm* owner, const std::string& url, std::function<void()> failed) {
    const QString page = QString::fromStdString(url);
    const QString platform = QGuiApplication::platformName();
    const bool desktop = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    const QString opener = desktop ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : QString();
    if (opener.isEmpty() || owner == nullptr) {
        const QtMessageHandler before = qInstallMessageHandler(dropMessage);
        const bool opened = QDesktopServices::openUrl(QUrl(page, QUrl::StrictMode));
        qInstallMessageHandler(before);
        return opened;
    }
    // The process goes with the form: a browser it started stays open.
    auto* process = new QProcess(owner->Widget());
    process->setProgram(opener);
    process->setArguments({page});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(2000)) {
        delete process;
        return false;
    }
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) && failed) failed();
                         process->deleteLater();
                     });
    return true;
}
