// How the program meets the desktop before and around its window: whether a
// window system can be reached at all, and the name and icon it is known by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What keeps the toolkit from showing a window, found before it starts,
// which would otherwise abort on its own. The program says it in its words.
struct TDisplayFinding {
    enum TKind : uint8_t {
        dfNoDisplay,           // DISPLAY is not set
        dfX11Refused,          // the X display `display` cannot be opened
        dfNoRuntimeFolder,     // XDG_RUNTIME_DIR, where the Wayland socket is, is not set
        dfNoWayland,           // no Wayland compositor answers at `display`
        dfWaylandSessionOnly,  // `display` (WAYLAND_DISPLAY) is used on a Wayland session only
    };
    TKind kind;
    std::string display;
};
struct TDisplayProblem {
    std::vector<TDisplayFinding> findings;
    // Only when nothing was found above: the window systems QT_QPA_PLATFORM
    // asked for that the toolkit has not, and the ones it has.
    std::vector<std::string> unknownPlatforms, availablePlatforms;
    bool Any() const { return !findings.empty() || !unknownPlatforms.empty(); }
};
TDisplayProblem displayProblem();

// One picture of the program's icon: size x size pixels, row by row, each
// 0xAARRGGBB (not premultiplied), as the window system takes them.
struct TIconPicture {
    int size;
    const uint32_t* argb;
};
