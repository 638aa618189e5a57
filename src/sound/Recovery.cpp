#include "sound/Recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThreadPool>
#include <QtEndian>
#include <thread>
#include <utility>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"

namespace parlara {

namespace {

// "RIFF", a 32-bit size and "WAVE" take 4 bytes each, so the first chunk starts at byte 12.
constexpr qint64 kRiffHeader = 12;
constexpr qint64 kLeaseReadLimit = 4096;

// No bounds check here: the caller makes sure that `at` + 4 lies within the bytes.
quint32 le32(const QByteArray& b, qint64 at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, qint64 at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Overwrites four bytes in place and leaves the rest of the file as it is; a short write counts as
// a failure.
bool put32(QFile& f, qint64 at, quint32 value) {
    uchar bytes[4];
    qToLittleEndian(value, bytes);
    return f.seek(at) && f.write(reinterpret_cast<const char*>(bytes), 4) == 4;
}

// The start of a process of this computer in clock ticks after boot (field 22 of its stat
// file); 0 when there is no such process.
qint64 processStart(qint64 pid) {
    QByteArray stat;
    if (pid <= 0 || !ReadRegularFile(QString("/proc/%1/stat").arg(pid), &stat, 4096)) return 0;
    // The name in parentheses may hold spaces: fields are counted after its closing one.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // The first field left is number 3, so field 22 stands at index 22 - 3 = 19. A line with fewer
    // fields gives 0, the same as no process.
    return fields.size() > 19 ? fields.at(19).toLongLong() : 0;
}

// The way back from LeaseFileOf(). The ending is cut off unchecked, so the path must end in
// ".lease".
QString streamOfLease(const QString& leasePath) {
    return leasePath.chopped(int(qstrlen(".lease"))) + ".wav";
}

// ReadLease() takes these lines apart again: a key renamed here must be renamed there. The first
// line holds no '=' and is skipped by it.
QByteArray leaseText(const LeaseHolder& h) {
    return QString("Parlara is recording here\nhost=%1\nmachine=%2\nboot=%3\npid=%4\nstarted=%5\n")
        .arg(h.host, h.machine, h.boot)
        .arg(h.pid)
        .arg(h.started)
        .toUtf8();
}

// Writes the lease through one short-lived handle, closed at once (the share refuses to delete
// a file that is held open). Never makes the file: a renewal that comes after the lease was
// dropped leaves it dropped.
bool writeLease(const QString& leasePath) {
    const int fd = ::open(QFile::encodeName(leasePath).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const QByteArray text = leaseText(ThisProgram());
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size() &&
                    ::ftruncate(fd, text.size()) == 0;
    return ::close(fd) == 0 && ok;
}

// A lease of its own in the folder: "capture-XXXXXX.lease", written.
QString makeLease(const QString& folder) {
    const QString leasePath = CreateUniqueFile(folder + "/capture-XXXXXX.lease", 6);
    if (leasePath.isEmpty()) return QString();
    SetUsualPermissions(leasePath);
    if (!writeLease(leasePath)) {
        RemoveRetrying(leasePath);
        return QString();
    }
    return leasePath;
}

}  // namespace

// "/r/capture-a1.wav" gives "/r/capture-a1.lease"; a path without ".wav" just gets the ending
// added.
QString LeaseFileOf(const QString& streamPath) {
    QString lease = streamPath;
    if (lease.endsWith(".wav")) lease.chop(4);
    return lease + ".lease";
}

QString MakeLeasedStreamFile(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return QString();
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString leasePath = makeLease(folder);
        if (leasePath.isEmpty()) return QString();
        const QString stream = streamOfLease(leasePath);
        QFile file(stream);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            SetUsualPermissions(stream);
            return stream;
        }
        RemoveRetrying(leasePath);
        if (!QFileInfo::exists(stream)) return QString();
        // A stream of that name without this lease (left by a crash): another name.
    }
    return QString();
}

// The write sets a new modification time, which is what StreamMayBeLive() measures. It would also
// make a removed lease anew, so no renewal may follow DropLease().
bool RenewLease(const QString& streamPath) {
    return writeLease(LeaseFileOf(streamPath));
}

void DropLease(const QString& streamPath) {
    RemoveRetrying(LeaseFileOf(streamPath));
}

// Lines without '=' and unknown keys are passed over, a repeated key takes its last value, and a
// number that cannot be read becomes 0. Empty contents give an empty machine id, which
// KnownDeadHere() never calls dead, so such a lease is judged by its age alone.
LeaseHolder ReadLease(const QByteArray& contents) {
    LeaseHolder h;
    for (const QByteArray& line : contents.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1)).trimmed();
        if (key == "host") h.host = value;
        if (key == "machine") h.machine = value;
        if (key == "boot") h.boot = value;
        if (key == "pid") h.pid = value.toLongLong();
        if (key == "started") h.started = value.toLongLong();
    }
    return h;
}

LeaseHolder ThisProgram() {
    // Filled once, at the first call, also when several threads ask together; each renewal thus
    // writes the same text.
    static const LeaseHolder self = [] {
        LeaseHolder h;
        h.host = QSysInfo::machineHostName();
        h.machine = QString::fromLatin1(QSysInfo::machineUniqueId());
        h.boot = QString::fromLatin1(QSysInfo::bootUniqueId());
        h.pid = ::getpid();
        h.started = processStart(h.pid);
        return h;
    }();
    return self;
}

bool KnownDeadHere(const LeaseHolder& holder) {
    const LeaseHolder self = ThisProgram();
    // Process numbers and boot ids mean something on their own computer only, so this test must
    // come first. Without a machine id of our own nothing can be known, and the lease's age
    // decides.
    if (self.machine.isEmpty() || holder.machine != self.machine) return false;  // elsewhere
    if (holder.boot != self.boot) return true;  // this computer has started again since
    // A pid may have been given to another process since: its start tells them apart.
    const qint64 started = processStart(holder.pid);
    // If the lease says pid 4321 started at 9000 and pid 4321 now has the start 15000, the number
    // was given out again and the writer is gone.
    return started == 0 || started != holder.started;
}

// Lease ages are measured against the clock that stamped them. With a local clock two minutes
// ahead, a lease renewed 5 seconds ago would look 125 seconds old and a running recording would be
// taken for a dead one.
QDateTime ShareClockNow(const QString& folder) {
    const QString probe = CreateUniqueFile(folder + "/.clock-XXXXXX");
    if (probe.isEmpty()) return QDateTime::currentDateTimeUtc();
    const QDateTime now = QFileInfo(probe).lastModified().toUTC();
    RemoveRetrying(probe);
    return now.isValid() ? now : QDateTime::currentDateTimeUtc();
}

bool LeaseMayBeLive(const QString& leasePath, const QDateTime& shareNow) {
    QByteArray contents;
    if (!ReadRegularFile(leasePath, &contents, kLeaseReadLimit)) return false;  // gone
    if (KnownDeadHere(ReadLease(contents))) return false;
    const QDateTime renewed = QFileInfo(leasePath).lastModified().toUTC();
    if (!renewed.isValid()) return false;
    const qint64 age = renewed.secsTo(shareNow);
    return age < kLeaseStaleSeconds && age > -kLeaseStaleSeconds;
}

bool StreamMayBeLive(const QString& streamPath, const QDateTime& shareNow) {
    return LeaseMayBeLive(LeaseFileOf(streamPath), shareNow);
}

bool IsTemporaryRecordingName(const QString& name) {
    static const QString pool = QString::fromLatin1(kTemporaryNamePool);
    return name.size() >= 5 && name.size() <= 10 && pool.contains(name);
}

bool RecordingBeingMade(const QString& recordingFolder, QDateTime* shareNow) {
    const QString folder = CleanPath(recordingFolder + "/").chopped(1);
    // Only a folder under a temporary name is ever written: named ones cost no look inside.
    if (!IsTemporaryRecordingName(RecordingName(folder))) return false;
    const QStringList leases = QDir(folder).entryList({kLeaseFilePattern}, QDir::Files);
    if (leases.isEmpty()) return false;
    QDateTime now;
    if (!shareNow) shareNow = &now;
    if (!shareNow->isValid()) *shareNow = ShareClockNow(QFileInfo(folder).path());
    for (const QString& lease : leases) {
        if (LeaseMayBeLive(JoinPath(folder, lease), *shareNow)) return true;
    }
    return false;
}

QStringList WithoutRecordingsBeingMade(const QStringList& recordingFolders) {
    QStringList out;
    QDateTime shareNow;
    for (const QString& folder : recordingFolders) {
        if (!RecordingBeingMade(folder, &shareNow)) out << folder;
    }
    return out;
}

QString MakeFolderLease(const QString& folder) {
    return folder.isEmpty() ? QString() : makeLease(CleanPath(folder + "/").chopped(1));
}

bool FolderLease::take(const QString& folder) {
    release();
    adopt(MakeFolderLease(folder));
    return held();
}

void FolderLease::adopt(const QString& leasePath) {
    release();
    path_ = leasePath;
    if (path_.isEmpty()) return;
    timer_.setInterval(kLeaseRenewMs);
    QObject::disconnect(&timer_, nullptr, nullptr, nullptr);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        // One renewal at a time, on a thread of the pool: a share that does not answer never
        // stops the window.
        if (renewing_->exchange(true)) return;
        // Not the global pool: the program's end never waits for a share.
        std::thread([path = path_, busy = renewing_] {
            writeLease(path);
            busy->store(false);
        }).detach();
    });
    timer_.start();
}

QString FolderLease::letGo() {
    timer_.stop();
    return std::exchange(path_, QString());
}

void FolderLease::release(bool wait) {
    timer_.stop();
    if (path_.isEmpty()) return;
    if (wait) {
        RemoveRetrying(path_);
    } else {
        std::thread([path = path_] { RemoveRetrying(path); }).detach();
    }
    path_.clear();
}

bool RepairWavHeader(const QString& path, QString* why) {
    auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return refuse(f.errorString());
    const qint64 size = f.size();
    const QByteArray head = f.read(std::min<qint64>(size, 4096));
    if (head.size() < kRiffHeader + 8 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        return refuse(QCoreApplication::translate("Recovery", "not a WAV file"));
    }
    qint64 at = kRiffHeader, factAt = -1, dataAt = -1;
    int blockAlign = 0, samplesPerBlock = 0;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const quint32 length = le32(head, at + 4);
        if (id == "data") {
            dataAt = at;
            break;  // its size is what is being repaired
        }
        if (id == "fmt " && length >= 16 && at + 8 + 16 <= head.size()) {
            blockAlign = le16(head, at + 8 + 12);
            if (le16(head, at + 8) == 0x0011 && length >= 20 && at + 8 + 20 <= head.size()) {
                samplesPerBlock = le16(head, at + 8 + 18);  // IMA ADPCM
            }
        } else if (id == "fact" && length >= 4) {
            factAt = at;
        }
        at += 8 + qint64(length) + (length & 1);  // in 64 bits: a 32-bit sum can wrap to 0
    }
    if (dataAt < 0 || blockAlign <= 0)
        return refuse(QCoreApplication::translate("Recovery", "no sound data in the file"));
    const qint64 dataStart = dataAt + 8;
    const qint64 dataBytes = std::max<qint64>(0, size - dataStart) / blockAlign * blockAlign;
    if (dataBytes > 0xFFFFFFFFLL - dataStart)
        return refuse(QCoreApplication::translate("Recovery", "the file is too large"));
    if (dataStart + dataBytes < size && !f.resize(dataStart + dataBytes)) {
        return refuse(f.errorString());
    }
    bool ok = put32(f, 4, static_cast<quint32>(dataStart + dataBytes - 8)) &&
              put32(f, dataAt + 4, static_cast<quint32>(dataBytes));
    if (factAt >= 0) {
        const qint64 frames =
            samplesPerBlock > 0 ? dataBytes / blockAlign * samplesPerBlock : dataBytes / blockAlign;
        ok = put32(f, factAt + 8, static_cast<quint32>(frames)) && ok;
    }
    ok = f.flush() && ok;
    if (!ok) return refuse(f.errorString());
    return true;
}

QStringList TemporaryRecordingFolders(const QString& savedSpeechFolder) {
    QStringList folders;
    // One listing of the saved speech folder, however many recordings it holds.
    const QStringList entries =
        QDir(savedSpeechFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (!IsRecordingFolderName(entry)) continue;
        if (IsTemporaryRecordingName(entry.chopped(int(qstrlen(kRecordingSuffix))))) {
            folders << JoinPath(savedSpeechFolder, entry);
        }
    }
    return folders;
}

namespace {

// Repairs one stream whose writer is gone and names it after its folder. True when this call
// gave it its name.
bool keepStream(const QString& folder, const QString& stream) {
    // The repair comes before the rename, so a sound never gets its final name with a header still
    // wrong.
    if (!RepairWavHeader(stream)) return false;
    // Named after the folder; a name already taken gets a number.
    const QString base = JoinPath(folder, RecordingName(folder));
    for (int n = 1; n < 100; ++n) {
        const QString sound = n == 1 ? base + ".wav" : QString("%1 (%2).wav").arg(base).arg(n);
        int err = 0;
        // The rename never replaces a file and decides between computers: once one has moved the
        // stream, it is gone for the others. The lease goes only after that; if the program ends
        // in between, the next pass clears it.
        if (RenameNoReplace(stream, sound, nullptr, &err)) {
            DropLease(stream);
            return true;
        }
        if (err != EEXIST) return false;  // gone (another computer kept it first) or refused
    }
    return false;
}

void tellKept(const QStringList& kept) {
    if (kept.isEmpty()) return;
    dialogs().messageBox(nullptr, QCoreApplication::translate("Recovery", kRecoveryTitle),
                         RecoveryMessage(kept), MsgIcon::Information, MsgButtons::Ok);
}

}  // namespace

QStringList RecoverUnfinishedRecordings(const QString& savedSpeechFolder) {
    QStringList kept;
    QDateTime shareNow;  // asked for once, and only when a lease must be judged
    auto live = [&](const QString& stream) {
        // A stream without a lease is settled here, without making a probe file on the share.
        if (!QFileInfo::exists(LeaseFileOf(stream))) return false;
        if (!shareNow.isValid()) shareNow = ShareClockNow(savedSpeechFolder);
        return StreamMayBeLive(stream, shareNow);
    };
    for (const QString& folder : TemporaryRecordingFolders(savedSpeechFolder)) {
        const QDir dir(folder);
        bool found = false;
        for (const QString& name : dir.entryList({kStreamFilePattern}, QDir::Files, QDir::Name)) {
            const QString stream = JoinPath(folder, name);
            if (!live(stream) && keepStream(folder, stream)) found = true;
        }
        // A lease left without its stream (its program ended between the two removals).
        for (const QString& name : dir.entryList({kLeaseFilePattern}, QDir::Files)) {
            const QString stream = streamOfLease(JoinPath(folder, name));
            // A lease is made before its stream, so one standing alone may belong to a recording
            // just starting; live() keeps it from being removed.
            if (!QFileInfo::exists(stream) && !live(stream)) DropLease(stream);
        }
        // Where no stream was kept, the folder gets no timing file and is not reported. A stream
        // that failed keeps its capture name and is tried again at the next pass.
        if (!found) continue;
        if (!QFileInfo::exists(JoinPath(folder, kTimingFileName))) {
            WriteTimingFile(folder, NewTimingList());
        }
        // Added once for each folder, however many streams were kept in it.
        kept << RecordingName(folder);
    }
    return kept;
}

int RemoveStaleWriteProbes(const QString& folder) {
    static const QRegularExpression probeName(QString("^%1[A-Za-z0-9]{6}$").arg(kWriteProbePrefix));
    QDateTime shareNow;
    int removed = 0;
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({QString(kWriteProbePrefix) + "??????"}, QDir::Files)) {
        // Only what the check makes: another program's file of that name has something in it.
        if (!probeName.match(file.fileName()).hasMatch() || file.isSymLink() || file.size() != 0) {
            continue;
        }
        if (!shareNow.isValid()) shareNow = ShareClockNow(folder);
        const QDateTime made = file.lastModified().toUTC();
        if (made.isValid() && made.secsTo(shareNow) >= kLeaseStaleSeconds &&
            RemoveRetrying(file.filePath())) {
            ++removed;
        }
    }
    return removed;
}

QString RecoveryMessage(const QStringList& names) {
    QStringList lines;
    for (const QString& name : names) {
        lines << QCoreApplication::translate(
                     "Recovery",
                     "Parlara found a recording that was not finished and kept it as \"%1\".")
                     .arg(ShownText(name));
    }
    return lines.join('\n');
}

void KeepUnfinishedRecordings() {
    RemoveStaleWriteProbes(opts().SavedSpeechFolder);
    tellKept(RecoverUnfinishedRecordings(opts().SavedSpeechFolder));
}

void KeepUnfinishedRecordingsInBackground() {
    const QString saved = opts().SavedSpeechFolder;
    // The global pool is waited for when the application ends: a repair is never cut off.
    QThreadPool::globalInstance()->start([saved] {
        RemoveStaleWriteProbes(saved);
        const QStringList kept = RecoverUnfinishedRecordings(saved);
        QCoreApplication* application = QCoreApplication::instance();
        if (kept.isEmpty() || !application) return;
        QMetaObject::invokeMethod(
            application, [kept] { tellKept(kept); }, Qt::QueuedConnection);
    });
}

}  // namespace parlara
