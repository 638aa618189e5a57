#pragma once

class QDialog;
class QWidget;

namespace parlara {

// How boxes and pupil windows sit on a desktop's window manager (mutter, GNOME Shell on X11 and
// on Wayland).

// Qt runs natively on Wayland: the program cannot place its windows, and Qt draws title bars
// itself, always with minimise and maximise buttons.
bool NativeWayland();

// The window a box belongs to: that of `parent`, else the open modal box, the active window or
// the last visible top-level window (nullptr when there is none).
QWidget* BoxOwner(QWidget* parent);

// Every box and dialog belongs to its window: a child of it (so transient for it, which makes
// the window manager keep it above and centre it there), modal, and with no minimise or
// maximise (a minimised box leaves its window waiting for an answer nobody can give). On native
// Wayland it has no title bar of Qt's (whose minimise would be there).
void PrepareBox(QDialog* box, QWidget* parent);

// A pupil window's frame: a title bar only when `caption` (pupil windows movable), never with
// minimise or maximise. On native Wayland, where Qt's title bar would bring both, it stays
// without one and a drag on its background moves it.
void SetPupilWindowFrame(QWidget* window, bool caption);

// A window that goes beside `other` (the microphone check beside the menu). On native Wayland,
// where the program cannot put it there: transient for `other`, so that the compositor keeps it
// above `other` (never lost behind it), without Qt's title bar (whose minimise would lose it),
// and moved by a drag on its background, off `other` where it covers it. Elsewhere unchanged.
void SetCompanionWindowFrame(QWidget* window, QWidget* other);

// On native Wayland, where Qt's own title bar (on teacher windows) offers minimise and nothing
// but the Activities overview brings a minimised window back: a window minimised there is shown
// again at once (a box's wait would end if it were, so boxes are left alone).
void KeepWindowsFromMinimising();

}  // namespace parlara
