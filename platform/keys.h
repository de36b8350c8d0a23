// The keyboard's vocabulary of the toolkit layer: the shift state of key and
// mouse events and the key codes of OnKeyDown. Standard library only, so that
// the window's rules can name keys without any toolkit.
#pragma once

#include <cstdint>

using TShiftState = uint8_t;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
// A key event that is the toolkit's repeat of a held key.
constexpr TShiftState ssRepeat = 64;

// Key codes of OnKeyDown: letters and digits are their upper-case ASCII codes.
constexpr uint16_t vkTab = 0x09;
constexpr uint16_t vkReturn = 0x0D;
constexpr uint16_t vkEscape = 0x1B;
constexpr uint16_t vkSpace = 0x20;
constexpr uint16_t vkEnd = 0x23;
constexpr uint16_t vkHome = 0x24;
constexpr uint16_t vkLeft = 0x25;
constexpr uint16_t vkUp = 0x26;
constexpr uint16_t vkRight = 0x27;
constexpr uint16_t vkDown = 0x28;
constexpr uint16_t vkApps = 0x5D;  // the Menu key
constexpr uint16_t vkF10 = 0x79;
