#include "platform/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>

namespace parlara::platform {

void TieToDesktopEntry() {
    QGuiApplication::setDesktopFileName(kDesktopId);
    QApplication::setWindowIcon(QIcon(":/icon/parlara.svg"));
}

}  // namespace parlara::platform
