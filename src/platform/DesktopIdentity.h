#pragma once

namespace parlara::platform {

// The id of the desktop entry, the icon and the AppStream metainfo.
inline constexpr const char* kDesktopId = "io.github.parlara.Parlara";

// Ties the program's windows to its desktop entry (Wayland app id, X11 startup notification)
// and gives them the program's icon.
void TieToDesktopEntry();

}  // namespace parlara::platform
