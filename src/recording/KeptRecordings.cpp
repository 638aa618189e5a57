#include "recording/KeptRecordings.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include "core/Files.h"
#include "core/FolderHandle.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"
#include "pictures/PictureShow.h"
#include "recording/KeptReturn.h"
#include "recording/NamingRules.h"
#include "sound/Recovery.h"
#include "ui/FolderProblemsWindow.h"

namespace parlara {

namespace {

// The names of the kept recordings some start has listed already, one a line.
constexpr const char* kListedFile = "listed";
// A folder of that name in the markers' folder: that kept recording was listed.
constexpr const char* kListedMarkers = ".listed";
constexpr qint64 kListedReadLimit = 1 << 20;
constexpr const char* kLocalCopies = ".being recorded";
constexpr const char* kLocalCopySound = "sound.wav";

QString localCopiesFolder() {
    return JoinPath(KeptRecordingsFolder(), kLocalCopies);
}

bool isPictureName(const QString& name) {
    const QString lower = name.toLower();
    for (const char* ext : {".gif", ".jpg", ".wmf", ".bmp"}) {
        if (lower.endsWith(ext)) return true;
    }
    return false;
}

// A new folder "<name>.story" (or "<name> (2).story", ...) in the kept recordings folder.
QString newKeptFolder(const QString& name, QString* why) {
    const QString kept = KeptRecordingsFolder();
    if (!QDir().mkpath(kept)) {
        *why = QCoreApplication::translate("KeptRecordings", "cannot make %1").arg(kept);
        return {};
    }
    for (int n = 1; n < 1000; ++n) {
        const QString base = n == 1 ? name : QString("%1 (%2)").arg(name).arg(n);
        const QString folder = JoinPath(kept, base + kRecordingSuffix);
        if (QDir().mkdir(folder)) return folder;
        if (!QFileInfo::exists(folder)) break;
    }
    *why = QCoreApplication::translate("KeptRecordings", "cannot make a folder in %1").arg(kept);
    return {};
}

// The sound to keep: the finished one, else the one that was being recorded, else any.
QString soundToKeep(const QStringList& files) {
    if (files.contains(kStorySoundName)) return kStorySoundName;
    QString any;
    for (const QString& name : files) {
        if (!name.endsWith(".wav", Qt::CaseInsensitive)) continue;
        if (name.compare(kAnswerSoundName, Qt::CaseInsensitive) == 0) continue;
        if (name.startsWith("capture-")) return name;
        if (any.isEmpty()) any = name;
    }
    return any;
}

}  // namespace

QString KeptRecordingsFolder() {
    return CleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     "/parlara/kept recordings");
}

QString MakeLocalCopyFolder(const QString& name) {
    const QString folder =
        JoinPath(localCopiesFolder(), QString("%1-%2").arg(name).arg(::getpid()));
    QDir(folder).removeRecursively();  // a process number given again
    return QDir().mkpath(folder) ? folder : QString();
}

void RemoveLocalCopyFolder(const QString& folder) {
    if (!folder.isEmpty() && folder.startsWith(localCopiesFolder() + "/")) {
        QDir(folder).removeRecursively();
    }
}

void RemoveLeftOverLocalCopies() {
    const QDir dir(localCopiesFolder());
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 pid = entry.section('-', -1).toLongLong();
        if (pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) == 0) continue;  // recording
        QDir(dir.filePath(entry)).removeRecursively();
    }
}

QString LocalCopySound(const QString& localCopyFolder) {
    return localCopyFolder.isEmpty() ? QString() : JoinPath(localCopyFolder, kLocalCopySound);
}

QString KeptName(const QString& name) {
    const QString computer = CleanRecordingName(QSysInfo::machineHostName()).trimmed();
    return QCoreApplication::translate("KeptRecordings", "%1 kept on %2")
        .arg(name, computer.isEmpty()
                       ? QCoreApplication::translate("KeptRecordings", "this computer")
                       : computer);
}

KeptRecording KeepRecordingOnThisComputer(const FolderHandle& recording, const QString& name,
                                          const QStringList& timing,
                                          const QList<ShownPicture>& shown,
                                          const QString& localCopy, bool sourcesReadable,
                                          const QString& returnTo) {
    KeptRecording kept;
    const QString keptName = KeptName(name);
    kept.folder = newKeptFolder(keptName, &kept.why);
    if (kept.folder.isEmpty()) return kept;
    const QStringList files = recording.files();
    const QString sound = soundToKeep(files);
    const QString target = JoinPath(kept.folder, keptName + ".wav");
    if (!sound.isEmpty()) kept.sound = recording.copyOut(sound, target, &kept.why);
    const QString copied = LocalCopySound(localCopy);
    if (!kept.sound && !copied.isEmpty() && QFileInfo(copied).size() > 0) {
        // The folder cannot be read (its share's client is gone): the copy made here meanwhile.
        QFile::remove(target);
        kept.sound = QFile::copy(copied, target);
    }
    // A stream's header may lag behind its data, or not have reached the drive at all.
    if (kept.sound) {
        RepairWavHeader(target);
        kept.why.clear();
    } else if (kept.why.isEmpty()) {
        kept.why = QCoreApplication::translate("KeptRecordings", "no sound was found");
    }
    for (const QString& file : files) {
        if (isPictureName(file) || file == kPictureSetFileName) {
            recording.copyOut(file, JoinPath(kept.folder, file));
        }
    }
    for (const ShownPicture& picture : shown) {
        const QString name = PictureCopyName(picture.number, picture.source);
        const QString copy = JoinPath(kept.folder, name);
        if (QFileInfo::exists(copy)) continue;
        if (!localCopy.isEmpty() && QFile::copy(JoinPath(localCopy, name), copy)) continue;
        // Never one the program would not show (its stand-in came with the recording's files).
        if (sourcesReadable && PictureRefusal(picture.source).isEmpty()) {
            SaveCurrentPicture(picture.source, kept.folder, picture.number);
        }
    }
    WriteTimingFile(kept.folder, timing);
    if (kept.sound) MarkForReturn(kept.folder, returnTo);
    return kept;
}

bool RemoveKeptRecording(const QString& keptFolder) {
    if (!QDir(keptFolder).removeRecursively()) return false;
    QDir(JoinPath(KeptRecordingsFolder(), kListedMarkers)).rmdir(QFileInfo(keptFolder).fileName());
    QFile::remove(ReturnMarkOf(keptFolder));
    return true;
}

QStringList KeptRecordingsNotListedYet() {
    const QString kept = KeptRecordingsFolder();
    const QStringList folders = ListRecordings(kept);
    if (folders.isEmpty()) return {};
    // Listed before markers were used.
    QByteArray contents;
    ReadRegularFile(JoinPath(kept, kListedFile), &contents, kListedReadLimit);
    const QStringList listed = QString::fromUtf8(contents).split('\n', Qt::SkipEmptyParts);
    // Each recording is listed by whichever start makes its marker folder first: a home folder on
    // the school's share may be in use on two computers at once, and a list read and written
    // again by both would lose one's entries.
    const QString markers = JoinPath(kept, kListedMarkers);
    QDir().mkpath(markers);
    QStringList fresh;
    for (const QString& folder : folders) {
        const QString folderName = QFileInfo(folder).fileName();
        if (listed.contains(folderName)) continue;
        const QByteArray marker = QFile::encodeName(JoinPath(markers, folderName));
        if (::mkdir(marker.constData(), 0700) == 0) fresh << folder;
    }
    return fresh;
}

void ListKeptRecordingsOnce(const QStringList& returned) {
    RemoveLeftOverLocalCopies();
    const QStringList fresh = KeptRecordingsNotListedYet();
    if (fresh.isEmpty() && returned.isEmpty()) return;
    AppState& s = app();
    for (const QString& line : returned) s.StartupProblems += "\n" + line;
    for (const QString& folder : fresh) {
        // Said as it is: a kept folder without sound holds nothing to hear.
        const bool sound = !RecordingSoundFile(folder).isEmpty();
        s.StartupProblems +=
            "\n" +
            (sound ? QCoreApplication::translate(
                         "KeptRecordings",
                         "A recording was kept on this computer because its recordings folder "
                         "could not be reached: %1 (copy it into the recordings folder to hear "
                         "it; the recordings folder may also hold what was recorded there, under "
                         "its first name).")
                   : QCoreApplication::translate(
                         "KeptRecordings",
                         "A recording was kept on this computer because its recordings folder "
                         "could not be reached: %1 (its sound is not there: it stayed in the "
                         "recordings folder, under the recording's first name)."))
                .arg(ShownText(folder));
    }
    ShowFolderProblems();
}

}  // namespace parlara
