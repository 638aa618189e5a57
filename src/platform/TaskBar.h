#pragma once

class QWidget;

namespace parlara::platform {

// Keeps a window out of the desktop's task bar: every time it is shown it carries the
// skip-taskbar hint (X11's _NET_WM_STATE_SKIP_TASKBAR). Elsewhere nothing changes.
void KeepOutOfTaskBar(QWidget* window);

}  // namespace parlara::platform
