#pragma once

#include <QString>

namespace parlara::platform {

// Opens a local folder or file with the desktop's default handler; never through a shell.
bool OpenWithDesktop(const QString& path);

}  // namespace parlara::platform
