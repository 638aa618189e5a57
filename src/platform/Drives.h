#pragma once

#include <QList>
#include <QString>

namespace parlara::platform {

struct Mount {
    QString mountPoint;
    QString fsType;
    QString source;
};

// Parses /proc/self/mountinfo text (octal escapes in paths decoded).
QList<Mount> ParseMountInfo(const QString& text);
// The mounts of this machine, re-read on each call.
QList<Mount> CurrentMounts();
// False for proc, sys, cgroup and other file systems that hold no storage.
bool IsStorage(const Mount& m);
// The drive type number of a mount (see DriveType).
int MountType(const Mount& m);
// The mount that holds an absolute path: the one with the longest matching mount point.
const Mount* MountOf(const QList<Mount>& mounts, const QString& absolutePath);

}  // namespace parlara::platform
