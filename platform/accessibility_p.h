// The layer's side of accessibility, private to the toolkit layer.
#pragma once

#include <QPoint>

class TControl;

// Makes the toolkit ask the layer for the accessible interface of every
// control's widget. Run once, when the application object is made.
void installAccessibility();
// The control got the keyboard focus: tells a screen reader its focused item,
// after the toolkit has told of the control itself.
void accessibleFocusIn(TControl* c);
// For a control whose items have hints: shows the hint of the item at pos
// (widget coordinates) and returns true; otherwise returns false.
bool showItemHint(TControl* c, const QPoint& pos, const QPoint& globalPos);
