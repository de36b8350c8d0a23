// Reaching the window system before the toolkit starts, and the program's
// name and icon on the desktop.
#include "platform/desktop.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/forms.h"
#include "platform/surface.h"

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

void TApplication::SetAppId(const std::string& id) {
    const QString name = QString::fromStdString(id);
    QGuiApplication::setDesktopFileName(name);
    std::vector<std::pair<QString, int>> pictures;  // each picture and its width
    int largest = 0;
    for (QDirIterator it(":/icons", QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (!path.endsWith("/" + name + ".png")) continue;
        const int width = QImageReader(path).size().width();
        pictures.emplace_back(path, width);
        largest = std::max(largest, width);
    }
    // The window system asks for the icon in each of its sizes at the
    // window's scale k; a size whose k-fold has no picture would be scaled up
    // from the largest at every start, so at scale k it is left out.
    const int k = layoutScale();
    QIcon icon;
    for (const auto& [path, width] : pictures)
        if (width * k <= largest) icon.addFile(path);
    if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
}
