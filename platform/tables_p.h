// The table window's view, for the layer's own simulation of input.
#pragma once

class QWidget;
class TTableWindow;

QWidget* tableViewOf(const TTableWindow& window);
QWidget* tableFrameOf(const TTableWindow& window);
QWidget* tableLineOf(const TTableWindow& window);
