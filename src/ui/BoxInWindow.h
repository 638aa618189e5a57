#pragma once

class QDialog;
class QWidget;

namespace parlara {

// Shows a box of the dialog seam and waits for its answer (QDialog::exec), prepared as
// PrepareBox says. On native Wayland the compositor puts a box where it likes (GNOME's mutter 43
// in the first free spot of the screen, not over its window): there a box whose window is large
// enough is drawn inside that window instead, centred, over a sheet that dims the window and
// keeps its clicks, keys and keyboard focus from it until the box is answered.
int ExecBox(QDialog* box, QWidget* parent);

}  // namespace parlara
