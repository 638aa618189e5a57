#pragma once

#include <QString>

namespace parlara::platform {

// Opens a local folder or file with the desktop's default handler; never through a shell. False
// when there is no handler (no opener, or the opener found nothing to show it with).
bool OpenWithDesktop(const QString& path);

}  // namespace parlara::platform
