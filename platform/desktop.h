// How the program meets the desktop before and around its window: whether a
// window system can be reached at all, and the name and icon it is known by.
#pragma once

#include <cstdint>
#include <string>

// Says, in one line, why no window could be shown: the window system that the
// toolkit would use cannot be reached, and which variable to check. Empty when
// a window can be shown. Runs before the toolkit starts, which would otherwise
// abort on its own.
std::string displayProblem();

// One picture of the program's icon: size x size pixels, row by row, each
// 0xAARRGGBB (not premultiplied), as the window system takes them.
struct TIconPicture {
    int size;
    const uint32_t* argb;
};
