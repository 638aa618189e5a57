/*
 * Reads the kernel's mount table and answers from it which mount holds a path, what drive type
 * number that mount has, and which mount points can be offered as drives. The table is parsed into
 * a plain list that the caller keeps and passes to the lookups, so several questions can be
 * answered from one consistent reading. Nothing is cached here; changes to the mounts show only
 * after a new reading.
 */
#include "platform/Drives.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace parlara::platform {

namespace {

// Works on bytes, so that escaped parts of a UTF-8 character join up again before decoding. "\040"
// is octal 40, which is 32, a space; a backslash without three octal digits after it is copied as
// it is.
QString unescape(const QString& field) {
    QByteArray raw = field.toUtf8(), out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 3 < raw.size()) {
            bool ok = false;
            int code = raw.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        out += raw[i];
    }
    return QString::fromUtf8(out);
}

bool isRemovableDevice(const QString& source) {
    if (!source.startsWith("/dev/")) return false;
    // Follows links to the real device node, whose name is what /sys uses; a node that does not
    // exist keeps its given name.
    QString dev = QFileInfo(source).canonicalFilePath();
    if (dev.isEmpty()) dev = source;
    QString name = dev.mid(dev.lastIndexOf('/') + 1);
    // A partition's removable flag lives on its parent disk.
    for (QString base = name; !base.isEmpty(); base.chop(1)) {
        QFile f("/sys/block/" + base + "/removable");
        if (f.open(QIODevice::ReadOnly)) return f.readAll().trimmed() == "1";
        if (!base.back().isDigit() && base != name) break;
    }
    return false;
}

}  // namespace

QList<Mount> ParseMountInfo(const QString& text) {
    QList<Mount> mounts;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        // id parent major:minor root mountpoint options [optional...] - fstype source superopts
        const QStringList f = line.split(' ');
        // The number of optional fields varies, so the type and source are found from the lone
        // dash. In "25 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw" the dash is field 7, the type
        // field 8 and the source field 9. Splitting must come before unescaping, or a decoded
        // space would shift the fields.
        int dash = f.indexOf("-");
        if (f.size() < 5 || dash < 0 || dash + 2 >= f.size()) continue;
        mounts.append({unescape(f[4]), f[dash + 1], unescape(f[dash + 2])});
    }
    return mounts;
}

QList<Mount> CurrentMounts() {
    QFile f("/proc/self/mountinfo");
    // With this stand-alone root entry every absolute path still has a mount, and its type comes
    // out as 3.
    if (!f.open(QIODevice::ReadOnly)) return {{"/", "unknown", ""}};
    return ParseMountInfo(QString::fromUtf8(f.readAll()));
}

bool IsStorage(const Mount& m) {
    static const QSet<QString> pseudo = {
        "proc",    "sysfs",       "cgroup",     "cgroup2", "devpts",   "mqueue",   "debugfs",
        "tracefs", "securityfs",  "pstore",     "bpf",     "configfs", "fusectl",  "hugetlbfs",
        "autofs",  "binfmt_misc", "rpc_pipefs", "nsfs",    "efivarfs", "devtmpfs", "selinuxfs"};
    return !pseudo.contains(m.fsType);
}

// The order decides overlaps: a network share under /media gives 4 and a disc there 5, not 2.
int MountType(const Mount& m) {
    static const QSet<QString> remote = {
        "nfs",           "nfs4",     "cifs", "smb3",  "smbfs",           "fuse.sshfs",
        "fuse.smbnetfs", "9p",       "afs",  "ncpfs", "fuse.gvfsd-fuse", "davfs",
        "ceph",          "glusterfs"};
    if (remote.contains(m.fsType)) return 4;
    if (m.fsType == "iso9660" || m.fsType == "udf") return 5;
    if (m.fsType == "tmpfs" || m.fsType == "ramfs") return 6;
    if (m.mountPoint.startsWith("/media/") || m.mountPoint.startsWith("/run/media/")) return 2;
    if (isRemovableDevice(m.source)) return 2;
    if (!IsStorage(m)) return 0;
    return 3;
}

// The result points into the given list, so it must not outlive or be used after a change to it.
// Null when nothing matches.
const Mount* MountOf(const QList<Mount>& mounts, const QString& absolutePath) {
    const Mount* best = nullptr;
    for (const Mount& m : mounts) {
        const QString& mp = m.mountPoint;
        // The slash test keeps "/homework" out of a mount at "/home".
        bool inside = absolutePath == mp || mp == "/" ||
                      (absolutePath.size() > mp.size() && absolutePath.startsWith(mp) &&
                       absolutePath.at(mp.size()) == '/');
        // Later entries mount over earlier ones at the same point.
        if (inside && (!best || mp.size() >= best->mountPoint.size())) best = &m;
    }
    return best;
}

int DriveTypeOf(const QList<Mount>& mounts, const QString& absolutePath) {
    const Mount* m = MountOf(mounts, absolutePath);
    return m ? MountType(*m) : 1;
}

QStringList DriveRoots(const QList<Mount>& mounts) {
    // The added slash keeps "/system" from counting as under "/sys".
    auto under = [](const QString& path, const QString& tree) {
        return path == tree || path.startsWith(tree + "/");
    };
    QStringList roots;
    for (const Mount& m : mounts) {
        const QString& mp = m.mountPoint;
        if (!IsStorage(m) || under(mp, "/proc") || under(mp, "/sys") || under(mp, "/dev/pts")) {
            continue;
        }
        if (!roots.contains(mp)) roots << mp;
    }
    return roots;
}

}  // namespace parlara::platform
