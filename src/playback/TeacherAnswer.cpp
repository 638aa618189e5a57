#include "playback/TeacherAnswer.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <optional>

#include "core/Files.h"
#include "core/RecordingFolder.h"
#include "playback/ClassList.h"
#include "sound/Recovery.h"

namespace parlara {

namespace {

// Three minutes at the best quality (44100 Hz stereo 16-bit) with room to spare.
constexpr qint64 kAnswerSoundReadLimit = 48LL << 20;

bool lstatOf(const QString& path, struct stat* st) {
    return ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

enum class Lock { Taken, Busy, Failed };

// The lock is a folder: on a share, making a folder is the one claim every computer sees at once
// (a file made with O_EXCL is not exclusive there). A lock left by a computer that went away is
// taken over once stale.
Lock takeLock(const QString& folder, QString* why) {
    const QString path = JoinPath(folder, kAnswerLockName);
    const QByteArray name = QFile::encodeName(path);
    // A share may report no time for a folder just made: such a lock counts as fresh.
    const QDateTime plausible(QDate(2000, 1, 1), QTime(0, 0));
    QElapsedTimer waited;
    waited.start();
    while (true) {
        if (::mkdir(name.constData(), 0777) == 0) return Lock::Taken;
        const int err = errno;
        struct stat st {};
        if (err != EEXIST || !lstatOf(path, &st)) {
            if (why) *why = QString::fromLocal8Bit(std::strerror(err));
            return Lock::Failed;
        }
        const QDateTime made = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
        // The share's clock is read beside the recording, not inside it.
        if (made > plausible &&
            made.secsTo(ShareClockNow(QFileInfo(folder).path())) > kAnswerLockStaleSeconds) {
            RemoveRetrying(path);
            continue;
        }
        if (waited.elapsed() >= kAnswerLockWaitMs) return Lock::Busy;
        QThread::msleep(50);
    }
}

// Writes the note, or removes it when blank (a link of its name goes, never what it names).
bool writeNote(const QString& folder, const QString& note, QString* why) {
    const QString path = JoinPath(folder, kAnswerNoteName);
    if (note.trimmed().isEmpty()) {
        struct stat st {};
        if (!lstatOf(path, &st) || RemoveRetrying(path)) return true;
        if (why)
            *why =
                QCoreApplication::translate("TeacherAnswer", "the old note could not be removed");
        return false;
    }
    FsError error;
    if (WriteRecordingNote(folder, kAnswerNoteName, note.toUtf8(), &error)) return true;
    if (why) *why = error.description;
    return false;
}

bool writeSound(const QString& folder, const QString& newSound, QString* why) {
    QByteArray bytes;
    QString text;
    if (!ReadRegularFile(newSound, &bytes, kAnswerSoundReadLimit, nullptr, &text)) {
        if (why) *why = text;
        return false;
    }
    FsError error;
    if (WriteRecordingNote(folder, kAnswerSoundName, bytes, &error)) return true;
    if (why) *why = error.description;
    return false;
}

}  // namespace

AnswerStamp ReadAnswerStamp(const QString& recordingFolder) {
    AnswerStamp stamp;
    struct stat st {};
    const QString sound = JoinPath(recordingFolder, kAnswerSoundName);
    if (lstatOf(sound, &st)) {
        stamp.soundSize = S_ISREG(st.st_mode) ? st.st_size : -2;
        QByteArray bytes;
        if (S_ISREG(st.st_mode) && ReadRegularFile(sound, &bytes, kAnswerSoundReadLimit)) {
            stamp.soundHash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        }
    }
    if (lstatOf(JoinPath(recordingFolder, kAnswerNoteName), &st)) {
        stamp.noteSize = S_ISREG(st.st_mode) ? st.st_size : -2;
        stamp.note = ReadRecordingNote(recordingFolder, kAnswerNoteName, kAnswerNoteReadLimit)
                         .value_or(QByteArray());
    }
    return stamp;
}

TeacherAnswer ReadTeacherAnswer(const QString& recordingFolder, bool withStamp) {
    TeacherAnswer answer;
    const QString sound = JoinPath(recordingFolder, kAnswerSoundName);
    struct stat st {};
    if (lstatOf(sound, &st) && S_ISREG(st.st_mode) && st.st_size > 0) answer.sound = sound;
    if (withStamp) {
        answer.stamp = ReadAnswerStamp(recordingFolder);
        answer.note = QString::fromUtf8(answer.stamp.note);
    } else {
        answer.note = QString::fromUtf8(
            ReadRecordingNote(recordingFolder, kAnswerNoteName, kAnswerNoteReadLimit)
                .value_or(QByteArray()));
    }
    return answer;
}

AnswerSaved SaveTeacherAnswer(const QString& recordingFolder, const AnswerDraft& draft,
                              const AnswerStamp& seen, QString* why, AnswerStamp* now) {
    const QString folder = CleanPath(recordingFolder);
    if (!IsFolder(folder) || IsSymLink(folder)) {
        if (why)
            *why = QCoreApplication::translate("TeacherAnswer", "the recording is no longer there");
        return AnswerSaved::Failed;
    }
    // Its sound still streaming (as the list reads it), or its pupil still naming it.
    std::optional<QDateTime> shareNow;
    if (ReadClassRow(folder, &shareNow).beingRecorded || RecordingBeingMade(folder, nullptr)) {
        return AnswerSaved::BeingRecorded;
    }
    QString text;
    switch (takeLock(folder, &text)) {
        case Lock::Taken:
            break;
        case Lock::Busy:
            return AnswerSaved::Busy;
        case Lock::Failed:
            if (why) *why = text;
            return AnswerSaved::Failed;
    }
    AnswerSaved result = AnswerSaved::Saved;
    if (!(ReadAnswerStamp(folder) == seen)) {
        result = AnswerSaved::ChangedMeanwhile;
    } else {
        // The note first: it is small, and a sound refused then leaves the old sound whole.
        const bool ok = writeNote(folder, draft.note, &text) &&
                        (draft.newSound.isEmpty() || writeSound(folder, draft.newSound, &text));
        if (!ok) {
            result = AnswerSaved::Failed;
            if (why) *why = text;
        }
        if (now) *now = ReadAnswerStamp(folder);
    }
    RemoveRetrying(JoinPath(folder, kAnswerLockName));
    return result;
}

}  // namespace parlara
