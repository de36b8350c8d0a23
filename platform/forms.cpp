// The form, the application object and opening a web page.
#include "platform/forms.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "platform/surface.h"
#include "platform/widget.h"

// --- form --------------------------------------------------------------

TForm::TForm() : TControl(nullptr) {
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
        w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    }
    if (position_ == poScreenCenter) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect avail = screen->availableGeometry();
            SetBounds(avail.x() + (avail.width() - Width()) / 2, avail.y() + (avail.height() - Height()) / 2,
                      Width(), Height());
        }
    }
    w->show();
}

void TForm::Close() { Widget()->close(); }
void TForm::Minimize() { Widget()->showMinimized(); }
void TForm::Restore() { Widget()->showNormal(); }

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

void TForm::RepaintAll() {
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

void TApplication::Initialize() {
    if (impl_->app) return;
    // One layout pixel is one screen pixel, whatever the screen says. Qt reads
    // these settings only while the application object is made; afterwards
    // they are put back as they were, so that whatever the program starts (the
    // browser for the logo's page) gets the user's own.
    static const char* const scaling[] = {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR",
                                          "QT_SCREEN_SCALE_FACTORS",   "QT_AUTO_SCREEN_SCALE_FACTOR",
                                          "QT_DEVICE_PIXEL_RATIO",     "QT_USE_PHYSICAL_DPI"};
    std::vector<std::pair<bool, QByteArray>> saved;
    for (const char* name : scaling) saved.emplace_back(qEnvironmentVariableIsSet(name), qgetenv(name));
    for (const char* name : scaling) qunsetenv(name);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The toolkit reads options of its own from the command line; it gets the
    // program's name and nothing else.
    static int argc = 1;
    static char name[] = "norvant";
    static char* argv[] = {name, nullptr};
    impl_->app = std::make_unique<QApplication>(argc, argv);
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i].first) qputenv(scaling[i], saved[i].second);
        else qunsetenv(scaling[i]);
    }
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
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

void OpenURL(const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode)); }
