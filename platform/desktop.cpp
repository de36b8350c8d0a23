// Reaching the window system before the toolkit starts, and the program's
// name and icon on the desktop.
#include "platform/desktop.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QWindow>
#include <algorithm>
#include <cctype>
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
bool checkX11(std::vector<TDisplayFinding>& findings) {
    const std::string display = env("DISPLAY");
    if (display.empty()) {
        findings.push_back({TDisplayFinding::dfNoDisplay, ""});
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
        findings.push_back({TDisplayFinding::dfX11Refused, display});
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
bool checkWayland(std::vector<TDisplayFinding>& findings) {
    if (!env("WAYLAND_SOCKET").empty()) return true;
    std::string path = env("WAYLAND_DISPLAY");
    if (path.empty()) path = "wayland-0";
    if (path.front() != '/') {
        const std::string runtime = env("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            findings.push_back({TDisplayFinding::dfNoRuntimeFolder, ""});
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
    if (!ok) findings.push_back({TDisplayFinding::dfNoWayland, path});
    return ok;
}

// The window systems the toolkit has a plugin for, by the keys the plugins
// declare (read from their metadata; nothing is loaded), in lower case and
// sorted: where the toolkit would look, QT_QPA_PLATFORM_PLUGIN_PATH and
// QT_PLUGIN_PATH first.
std::vector<std::string> availablePlatforms() {
    QStringList folders;
    const std::string own = env("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.empty()) folders << QString::fromStdString(own);
    for (const QString& p : QString::fromStdString(env("QT_PLUGIN_PATH")).split(':', Qt::SkipEmptyParts))
        folders << p + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    std::vector<std::string> keys;
    for (const QString& folder : folders) {
        for (QDirIterator it(folder, {"*.so"}, QDir::Files); it.hasNext();) {
            const QJsonObject meta = QPluginLoader(it.next()).metaData().value("MetaData").toObject();
            for (const auto& key : meta.value("Keys").toArray()) keys.push_back(key.toString().toLower().toStdString());
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

std::string lowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

TDisplayProblem displayProblem() {
    TDisplayProblem problem;
    std::vector<TDisplayFinding>& findings = problem.findings;
    std::vector<std::string> unknown;
    std::vector<std::string> available;
    for (const std::string& asked : platformsToTry()) {
        if (asked.empty()) continue;
        const std::string name = lowerCase(asked);
        if (name == "xcb") {
            if (checkX11(findings)) return {};
        } else if (name.starts_with("wayland")) {
            if (checkWayland(findings)) return {};
        } else {
            // Offscreen, VNC, a framebuffer: nothing to reach beforehand,
            // but the toolkit must have it, or it aborts.
            if (available.empty()) available = availablePlatforms();
            if (std::binary_search(available.begin(), available.end(), name)) return {};
            unknown.push_back(asked);
        }
    }
    if (findings.empty()) {
        if (!unknown.empty()) {
            problem.unknownPlatforms = std::move(unknown);
            problem.availablePlatforms = std::move(available);
        }
        return problem;
    }
    // WAYLAND_DISPLAY alone does not make the toolkit try Wayland: it does so
    // on a Wayland session or when asked. The display it names is looked at
    // all the same, since the learner who set it expects it to be used.
    const bool waylandTried = std::any_of(findings.begin(), findings.end(), [](const TDisplayFinding& f) {
        return f.kind == TDisplayFinding::dfNoWayland;
    });
    if (!waylandTried && env("QT_QPA_PLATFORM").empty() && !env("WAYLAND_DISPLAY").empty() && checkWayland(findings))
        findings.push_back({TDisplayFinding::dfWaylandSessionOnly, env("WAYLAND_DISPLAY")});
    return problem;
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
    explicit X11Icon(std::span<const TIconPicture> pictures) : pictures_(pictures) {}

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
        if (c == nullptr || pictures_.empty()) return;
        if (atom_ == 0) {
            const char name[] = "_NET_WM_ICON";
            xcb_intern_atom_reply_t* r =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
            atom_ = r != nullptr ? r->atom : 0;
            std::free(r);
            if (atom_ == 0) return;
        }
        // Each picture's size and then its pixels, appended straight from
        // the program's own table, which is not copied first.
        uint8_t mode = XCB_PROP_MODE_REPLACE;
        for (const TIconPicture& p : pictures_) {
            const uint32_t size[2] = {static_cast<uint32_t>(p.size), static_cast<uint32_t>(p.size)};
            xcb_change_property(c, mode, static_cast<xcb_window_t>(window), atom_, XCB_ATOM_CARDINAL, 32, 2, size);
            mode = XCB_PROP_MODE_APPEND;
            xcb_change_property(c, mode, static_cast<xcb_window_t>(window), atom_, XCB_ATOM_CARDINAL, 32,
                                static_cast<uint32_t>(p.size) * static_cast<uint32_t>(p.size), p.argb);
        }
        xcb_flush(c);
        // The pictures are read-only pages of the program file: once sent,
        // they need not stay in memory, and are read again should another
        // window ask for them.
        const long page = sysconf(_SC_PAGESIZE);
        for (const TIconPicture& p : pictures_) {
            const auto begin = reinterpret_cast<uintptr_t>(p.argb);
            const uintptr_t end = begin + sizeof(uint32_t) * static_cast<size_t>(p.size) * static_cast<size_t>(p.size);
            const uintptr_t first = (begin + static_cast<uintptr_t>(page) - 1) / static_cast<uintptr_t>(page) *
                                    static_cast<uintptr_t>(page);
            const uintptr_t last = end / static_cast<uintptr_t>(page) * static_cast<uintptr_t>(page);
            if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
        }
    }

    std::span<const TIconPicture> pictures_;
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
