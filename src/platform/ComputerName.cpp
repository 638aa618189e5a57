/*
 * Builds a name for files out of the host name and the first 12 characters of the machine id, once
 * per run; later calls return the same string.
 */
#include "platform/ComputerName.h"

#include <QSysInfo>

namespace parlara::platform {

QString ComputerName() {
    static const QString name = [] {
        QString host = QSysInfo::machineHostName();
        const QString machine = QString::fromLatin1(QSysInfo::machineUniqueId()).left(12);
        QString out;
        for (QChar c : host + (machine.isEmpty() ? QString() : "-" + machine)) {
            const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9') || c == '-' || c == '_';
            // "pc 3.lan" comes out as "pc_3_lan".
            out += kept ? c : QChar('_');
        }
        return out.isEmpty() ? QString("computer") : out;
    }();
    return name;
}

}  // namespace parlara::platform
