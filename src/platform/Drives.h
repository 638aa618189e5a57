#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
// The drive type of the mount that holds an absolute path; 1 when no mount holds it.
int DriveTypeOf(const QList<Mount>& mounts, const QString& absolutePath);
// The mount points of storage a user could choose, once each, in mount order: pseudo file
// systems and everything under /proc, /sys and /dev/pts are left out.
QStringList DriveRoots(const QList<Mount>& mounts);

}  // namespace parlara::platform
