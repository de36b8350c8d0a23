// The program's icon, built into it from icon.svg: one square picture for
// each installed size, smallest first.
#pragma once

#include <span>

#include "platform/desktop.h"

std::span<const TIconPicture> norvantIcon();
