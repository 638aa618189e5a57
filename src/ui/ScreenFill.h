#pragma once

#include <QSize>

class QWidget;

namespace parlara {

// The pupils' 800 x 600 screen where the display mode cannot be switched (Wayland, Xwayland, no
// 800 x 600 mode): every window is drawn larger by one factor, so that 800 x 600 fills the
// screen's available area, over a backdrop of the menu's sky that covers the rest.

// How the pupils get their 800 x 600 screen on this computer.
enum class PupilScreen { Switch, Fill };
PupilScreen PupilScreenWay();

// The factor that makes `design` fill `available` without leaving it.
qreal FillFactor(QSize available, QSize design = QSize(800, 600));

// Scales every window so that 800 x 600 fills the primary screen's available area and shows the
// backdrop (not on native Wayland). Call before any window is shown; once a run.
void FillScreenForPupils();
// Where the screen's available area is smaller than 800 x 600 (1920 x 1080 at scale 2 is 960 x
// 540), scales every window down so that 800 x 600 fits it, and every window is whole on it.
// Call before any window is shown; once a run.
void FitWindowsToScreen();

// The backdrop shown by FillScreenForPupils (nullptr when none).
QWidget* ScreenBackdrop();

}  // namespace parlara
