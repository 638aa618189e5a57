#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace parlara {

// Where windows go on the screen. Every window lies wholly on the screen it is shown on: after
// the switch to 800 x 600 a window placed for the old size would hang off the new one.

// A rectangle of the size centred on the area, then moved in so that it lies wholly on it (a
// size larger than the area keeps its top-left corner on the area's).
QRect CentredWithin(const QRect& area, QSize size);
// The same rectangle moved by the least amount so that it lies wholly on the area.
QRect MovedWithin(const QRect& area, const QRect& rect);

// Centres the window on the current size of its screen (the primary screen before it is shown)
// and keeps it whole on the screen from then on (KeepWholeOnScreen).
void CentreOnScreen(QWidget* window);
// Whenever the window is shown, moved or resized: its frame, title bar included, is kept on the
// screen's available area; a window whose frame is larger than the area loses its title bar.
void KeepWholeOnScreen(QWidget* window);
// The area windows may take on the window's screen (the primary one before it is shown).
QRect ScreenAreaOf(const QWidget* window);

// Where a window of `size` goes beside `other` on the area: to its right where there is room,
// else to its left; `other` may be moved to make room when the two fit side by side. Without
// room for both the window is centred on the area, over `other`.
struct BesidePlacement {
    QRect window;
    QRect other;
};
BesidePlacement PlaceBeside(const QRect& area, const QRect& other, QSize size, int gap = 8);

// After the display mode changed: lets the window system tell the program the primary screen's
// new size before any window is placed (at most `timeoutMs`).
void WaitForScreenSize(QSize size, int timeoutMs = 3000);

}  // namespace parlara
