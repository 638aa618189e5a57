#include "recording/NamingRules.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "core/Files.h"
#include "sound/Recovery.h"

namespace parlara {

namespace {

const QString kRefused = QStringLiteral("\\/:*?<>|,\"");

QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

// Renames without replacing; the error keeps the system's number.
bool renameKeep(const QString& from, const QString& to, FsError* error) {
    FsError e;
    if (RenameNoReplace(from, to, &e.description, &e.number)) return true;
    if (error) *error = e;
    return false;
}

bool removeEntry(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        // A share refuses to delete files that were closed a moment ago: each is tried again.
        bool ok = true;
        for (const QFileInfo& entry :
             QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            ok = removeEntry(entry.filePath()) && ok;
        }
        return RemoveRetrying(path) && ok;
    }
    return RemoveRetrying(path);
}

// Makes the folder; 0, or the system's error (EEXIST when it is there already).
int claimFolder(const QString& path) {
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0 ? 0 : errno;
}

// Names that differ only by letter case are one name, as the share takes them when it opens one.
QString nameKey(const QString& folderName) {
    return folderName.normalized(QString::NormalizationForm_C).toCaseFolded();
}

// Another folder whose name differs from "<name>.story" only by letter case; empty when none.
QString caseTwin(const QString& savedSpeechFolder, const QString& name) {
    const QString own = name + kRecordingSuffix;
    const QString key = nameKey(own);
    for (const QString& entry :
         QDir(savedSpeechFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry != own && nameKey(entry) == key) return JoinPath(savedSpeechFolder, entry);
    }
    return QString();
}

// While a name is being claimed, no other computer claims the same name in another letter case:
// the share creates "Joël" and "joël" side by side when both come at the same moment. The lock is
// a folder named after the case-folded name (made atomically, also on a share).
constexpr int kStaleClaimSeconds = 30;
class NameLock {
  public:
    NameLock(const QString& savedSpeechFolder, const QString& name) {
        const QByteArray key = QCryptographicHash::hash(nameKey(name + kRecordingSuffix).toUtf8(),
                                                        QCryptographicHash::Sha1);
        path_ = JoinPath(savedSpeechFolder, ".claim-" + key.toHex().left(20));
        QElapsedTimer clock;
        clock.start();
        bool staleChecked = false;
        for (;;) {
            if (claimFolder(path_) == 0) {
                held_ = true;
                return;
            }
            if (errno != EEXIST) return;  // no lock to be had: the claim alone decides
            if (clock.elapsed() >= kBusyRetryMs) {
                // Left by a program that ended while naming: taken away once it is old.
                const QDateTime made = QFileInfo(path_).lastModified().toUTC();
                if (staleChecked || !made.isValid() ||
                    made.secsTo(ShareClockNow(savedSpeechFolder)) < kStaleClaimSeconds) {
                    return;
                }
                staleChecked = true;
                RemoveRetrying(path_);
                clock.restart();
                continue;
            }
            QThread::msleep(20);
        }
    }
    ~NameLock() {
        if (held_) RemoveRetrying(path_);
    }
    NameLock(const NameLock&) = delete;
    NameLock& operator=(const NameLock&) = delete;

  private:
    QString path_;
    bool held_ = false;
};

}  // namespace

bool IsRefusedNameChar(QChar c) {
    return kRefused.contains(c);
}

QString CleanRecordingName(const QString& name) {
    QString result;
    for (QChar c : name) {
        if (!IsRefusedNameChar(c) && !c.isNonCharacter() && c.category() != QChar::Other_Control) {
            result += c;
        }
    }
    return result;
}

int RecordingNameByteLimit(const QString& savedSpeechFolder) {
    long max = ::pathconf(QFile::encodeName(savedSpeechFolder).constData(), _PC_NAME_MAX);
    if (max <= 0) max = 255;
    return int(max) - int(std::strlen(kRecordingSuffix));
}

QString FitRecordingName(const QString& name, int maxBytes) {
    qsizetype bytes = 0, end = 0;
    while (end < name.size()) {
        // A character and, when it is a surrogate pair, its second half go together.
        const qsizetype len = name.at(end).isHighSurrogate() && end + 1 < name.size() ? 2 : 1;
        const qsizetype charBytes = QStringView(name).mid(end, len).toUtf8().size();
        if (bytes + charBytes > maxBytes) break;
        bytes += charBytes;
        end += len;
    }
    return name.left(end);
}

QString RecordingTarget(const QString& savedSpeechFolder, const QString& name) {
    return CleanPath(savedSpeechFolder + "/" + name + kRecordingSuffix);
}

bool NameSoundAfterFolder(const QString& recordingFolder) {
    const QString folder = withoutTrailingSlash(CleanPath(recordingFolder));
    const QString named = JoinPath(folder, RecordingName(folder) + ".wav");
    const QString sound = JoinPath(folder, kStorySoundName);
    if (QFileInfo::exists(sound)) return RenameNoReplace(sound, named);
    return QFileInfo::exists(named);
}

SaveOutcome SaveRecordingUnderName(const QString& recordingFolder, const QString& savedSpeechFolder,
                                   const QString& name, bool replace,
                                   const std::atomic<bool>* abandoned) {
    SaveOutcome out;
    auto given = [abandoned] { return abandoned && abandoned->load(); };
    const FsError givenUp{ECANCELED, QString::fromLocal8Bit(std::strerror(ECANCELED))};
    const QString folder = withoutTrailingSlash(CleanPath(recordingFolder));
    const QString target = RecordingTarget(savedSpeechFolder, name);
    if (!QFileInfo(folder).isDir()) {
        out.error = {ENOENT, QString::fromLocal8Bit(std::strerror(ENOENT))};
        return out;
    }
    if (QFile::encodeName(name).size() > RecordingNameByteLimit(savedSpeechFolder)) {
        out.error = {ENAMETOOLONG, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))};
        return out;
    }

    // The sound: "story.wav", or the one an earlier attempt already renamed.
    QString sound = JoinPath(folder, kStorySoundName);
    if (!QFileInfo::exists(sound)) sound = RecordingSoundFile(folder);
    const QString soundTarget = JoinPath(folder, name + ".wav");
    out.hasSound = !sound.isEmpty();

    // The pupil chose the temporary name itself: the folder has its name already.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(folder).absoluteFilePath()) {
        if (!sound.isEmpty() && sound != soundTarget &&
            !renameKeep(sound, soundTarget, &out.error)) {
            return out;
        }
        out.ok = true;
        out.finalFolder = folder;
        return out;
    }

    // 1. The name is claimed by making its folder, which fails where it exists (on a network
    // share too): two pupils choosing one name at once never both get it. A name that differs
    // only by letter case is the same name.
    const NameLock lock(savedSpeechFolder, name);
    QString aside;
    QString existing = caseTwin(savedSpeechFolder, name);
    int claim = existing.isEmpty() ? claimFolder(target) : EEXIST;
    if (existing.isEmpty()) existing = target;
    if (claim == EEXIST) {
        if (!replace) {
            out.taken = true;  // the pupil is asked first; nothing has changed
            return out;
        }
        // The pupil agreed: the old recording steps aside (hidden, not a recording for any list)
        // until the new one stands. Gone meanwhile is as good.
        const QString tag = QString::number(QRandomGenerator::global()->generate(), 36);
        aside = JoinPath(savedSpeechFolder, ".replaced-" + tag);
        FsError moved;
        if (!renameKeep(existing, aside, &moved)) {
            if (moved.number != ENOENT) {
                out.error = moved;
                return out;
            }
            aside.clear();
        }
        claim = claimFolder(target);
        if (claim == EEXIST) {
            // Another pupil took the name in this very moment: that recording stays, and the one
            // this pupil agreed to replace is gone as agreed. The pupil is asked again.
            if (!aside.isEmpty()) removeEntry(aside);
            out.taken = true;
            return out;
        }
    }
    // Undoes what was done when the recording cannot take the name.
    auto undo = [&](const FsError& error) {
        out.error = error;
        RemoveRetrying(target);  // only the empty claim: a folder with anything in it stays
        if (!aside.isEmpty()) renameKeep(aside, existing, nullptr);
        return out;
    };
    if (claim != 0) return undo({claim, QString::fromLocal8Bit(std::strerror(claim))});
    // The pupil's program kept the recording elsewhere while this waited on the share.
    if (given()) return undo(givenUp);

    // 2. The sound takes the name.
    if (!sound.isEmpty() && sound != soundTarget && !renameKeep(sound, soundTarget, &out.error)) {
        return undo(out.error);
    }
    // 3. The recording takes the place of its empty claim.
    FsError moved;
    if (given()) {
        if (!sound.isEmpty() && sound != soundTarget) renameKeep(soundTarget, sound, nullptr);
        return undo(givenUp);
    }
    if (!RenameReplacing(folder, target, &moved.description, &moved.number)) {
        if (!sound.isEmpty() && sound != soundTarget) renameKeep(soundTarget, sound, nullptr);
        return undo(moved);
    }
    if (!aside.isEmpty()) removeEntry(aside);
    out.ok = true;
    out.finalFolder = target;
    return out;
}

}  // namespace parlara
