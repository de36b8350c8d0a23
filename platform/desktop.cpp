// Reaching the window system before the toolkit starts, and the program's
// name and icon on the desktop.
#include "platform/desktop.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/forms.h"

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? v : "";
}

// The window systems the toolkit tries, in its order: the ones QT_QPA_PLATFORM
// lists, or else Wayland on a Wayland session and X11 after it. Options after
// a colon ("xcb:foo") are dropped.
std::vector<std::string> platformsToTry() {
    std::vector<std::string> names;
    const std::string chosen = env("QT_QPA_PLATFORM");
    if (chosen.empty()) {
        if (env("XDG_SESSION_TYPE").find("wayland") != std::string::npos) names.emplace_back("wayland");
        names.emplace_back("xcb");
        return names;
    }
    size_t start = 0;
    while (start <= chosen.size()) {
        size_t end = chosen.find(';', start);
        if (end == std::string::npos) end = chosen.size();
        const std::string entry = chosen.substr(start, end - start);
        names.push_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return names;
}

// What was found wrong with one window system, and the variable to check.
struct Finding {
    std::string what;
    std::string check;
};

// The connection that showed the X server answering. It stays open until the
// toolkit has made its own: an X server whose last client leaves resets
// itself, and on a server with no other client (a virtual one, a bare X
// session) the toolkit's connection would wait some 50 ms for that.
xcb_connection_t* x11Probe = nullptr;

void closeX11Probe() {
    if (x11Probe != nullptr) xcb_disconnect(x11Probe);
    x11Probe = nullptr;
}

// An X server answers on DISPLAY and lets us in.
bool checkX11(std::vector<Finding>& findings) {
    const std::string display = env("DISPLAY");
    if (display.empty()) {
        findings.push_back({"DISPLAY is not set", "DISPLAY"});
        return false;
    }
    closeX11Probe();
    // A server that is resetting, or one whose predecessor on the same display
    // is still going away, can turn a first connection down; a second try a
    // moment later tells that from a display that is not there.
    xcb_connection_t* c = nullptr;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) usleep(100 * 1000);
        c = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(c) == 0) break;
        xcb_disconnect(c);
        c = nullptr;
    }
    if (c == nullptr) {
        findings.push_back({"the X display '" + display + "' cannot be opened", "DISPLAY"});
        return false;
    }
    // Routines added here run once the application object has its window
    // system, that is after the toolkit has connected.
    x11Probe = c;
    qAddPreRoutine(closeX11Probe);
    return true;
}

// A Wayland compositor listens on the socket that WAYLAND_DISPLAY names (by
// default wayland-0 in XDG_RUNTIME_DIR), or has handed over one already.
bool checkWayland(std::vector<Finding>& findings) {
    if (!env("WAYLAND_SOCKET").empty()) return true;
    std::string path = env("WAYLAND_DISPLAY");
    if (path.empty()) path = "wayland-0";
    if (path.front() != '/') {
        const std::string runtime = env("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            findings.push_back({"XDG_RUNTIME_DIR is not set", "XDG_RUNTIME_DIR"});
            return false;
        }
        path = runtime + "/" + path;
    }
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    bool ok = path.size() < sizeof(addr.sun_path);
    if (ok) {
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ok = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
        if (fd >= 0) close(fd);
    }
    if (!ok) findings.push_back({"no Wayland display answers at '" + path + "'", "WAYLAND_DISPLAY"});
    return ok;
}

}  // namespace

std::string displayProblem() {
    std::vector<Finding> findings;
    for (const std::string& name : platformsToTry()) {
        if (name.empty()) continue;
        if (name == "xcb") {
            if (checkX11(findings)) return "";
        } else if (name == "wayland") {
            if (checkWayland(findings)) return "";
        } else {
            // Offscreen, VNC, a framebuffer: nothing to reach beforehand.
            return "";
        }
    }
    if (findings.empty()) return "";
    std::string what, check;
    for (const Finding& f : findings) {
        what += (what.empty() ? "" : ", and ") + f.what;
        if (check.find(f.check) == std::string::npos) check += (check.empty() ? "" : " and ") + f.check;
    }
    return "Norvant needs a graphical session, but " + what + "; check " + check;
}

namespace {

// The icon on X11, where the toolkit would take it as pixmaps, convert every
// size twice and send it twice for each window: _NET_WM_ICON, each picture as
// its width, its height and its pixels, written onto each window by the
// program itself. The property is in the screen's own pixels, so at every
// scale it offers each picture at its own size, none of them resampled, and
// the window system takes the size it needs.
class X11Icon : public QObject {
public:
    explicit X11Icon(std::span<const TIconPicture> pictures) {
        for (const TIconPicture& p : pictures) {
            data_.push_back(static_cast<uint32_t>(p.size));
            data_.push_back(static_cast<uint32_t>(p.size));
            data_.insert(data_.end(), p.argb, p.argb + static_cast<size_t>(p.size) * static_cast<size_t>(p.size));
        }
    }

    // The toolkit, which has no icon of its own to give, clears the property
    // as it makes each widget's window and then tells the window of its (empty)
    // icon: that is when a top-level window gets the program's icon.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowIconChange) return false;
        auto* w = qobject_cast<QWindow*>(o);
        if (w != nullptr && w->handle() != nullptr && w->isTopLevel() && w->icon().isNull() &&
            (w->type() == Qt::Window || w->type() == Qt::Dialog))
            put(w->winId());
        return false;
    }

private:
    void put(WId window) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
        if (c == nullptr || data_.empty()) return;
        if (atom_ == 0) {
            const char name[] = "_NET_WM_ICON";
            xcb_intern_atom_reply_t* r =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
            atom_ = r != nullptr ? r->atom : 0;
            std::free(r);
            if (atom_ == 0) return;
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), atom_, XCB_ATOM_CARDINAL, 32,
                            static_cast<uint32_t>(data_.size()), data_.data());
    }

    std::vector<uint32_t> data_;
    xcb_atom_t atom_ = 0;
};

}  // namespace

void TApplication::SetAppId(const std::string& id, std::span<const TIconPicture> icon) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(id));
    // Elsewhere (Wayland) the desktop entry's icon is the window's.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    static X11Icon* setter = nullptr;
    if (setter != nullptr) return;
    setter = new X11Icon(icon);
    setter->setParent(qApp);
    qApp->installEventFilter(setter);
}
