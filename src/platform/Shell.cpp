#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace parlara::platform {

bool OpenWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace parlara::platform
