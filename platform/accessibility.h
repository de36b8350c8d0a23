// What a control tells a screen reader: its role, name, description, text and
// state, and for a control that shows several things (a list, a group of
// buttons) one item for each. The window fills these in; the layer hands them
// to the toolkit's accessibility, which a screen reader reads through the
// desktop's accessibility bus.
//
// The layer reads the description whenever a screen reader asks, so what it
// hears is always current. After the window changed something that a screen
// reader should hear about at once, it calls TControl::AccessibleChanged: the
// layer compares with what it told last and sends one event per difference
// (name, description, text, state, and each item added, removed or changed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"

enum TAccessibleRole : uint8_t {
    arDefault,       // what the toolkit says of a plain widget
    arWindow,        // the form
    arPushButton,    // a button that acts when pressed
    arToggleButton,  // a button that stays down until pressed again
    arRadioButton,   // one of a group of which one is chosen
    arRadioGroup,    // a control whose items are the radio buttons of one group
    arLabel,         // a caption that names something else
    arField,         // a read-only text field; its text is the caption
    arList,          // a control whose items are list items
    arListItem,
    arStatusBar,  // a line that says what happened; its text is Text
    arLink,       // a picture that opens a web page
};

// One item of a control.
struct TAccessibleItem {
    std::string name;
    std::string description;
    TRect rect{};          // in the control's coordinates; empty when not shown
    bool checked = false;  // a radio item that is chosen
    bool operator==(const TAccessibleItem&) const = default;
};

struct TAccessibleInfo {
    TAccessibleRole role = arDefault;
    // Empty: the control's caption.
    std::string name;
    // Empty: the control's hint.
    std::string description;
    // The text of a status bar.
    std::string text;
    // The role of the items, how many there are and item i (from 0); no
    // counter, no items. One at a time: a screen reader asks about one item
    // at a time, and the toolkit's bridge checks the count for every event
    // and call about one.
    TAccessibleRole itemRole = arListItem;
    std::function<size_t()> countItems;
    std::function<TAccessibleItem(size_t i)> item;
    // The item that has the keyboard focus while the control has it; -1 none.
    int focusedItem = -1;
    // The items' descriptions are their tooltips, each over its own rectangle.
    bool itemHints = false;
};

// Every item of a control, in order.
inline std::vector<TAccessibleItem> listItems(const TAccessibleInfo& a) {
    std::vector<TAccessibleItem> v;
    const size_t n = a.countItems ? a.countItems() : 0;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) v.push_back(a.item(i));
    return v;
}
