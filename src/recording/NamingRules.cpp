#include "recording/NamingRules.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "core/Files.h"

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
    if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
    return QFile::remove(path);
}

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

SaveOutcome SaveRecordingUnderName(const QString& recordingFolder, const QString& savedSpeechFolder,
                                   const QString& name) {
    SaveOutcome out;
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

    // 1. The sound: "story.wav", or the one an earlier attempt already renamed.
    QString sound = JoinPath(folder, kStorySoundName);
    if (!QFileInfo::exists(sound)) sound = RecordingSoundFile(folder);
    const QString soundTarget = JoinPath(folder, name + ".wav");
    if (!sound.isEmpty() && sound != soundTarget && !renameKeep(sound, soundTarget, &out.error)) {
        return out;
    }
    out.hasSound = !sound.isEmpty();

    // Undoes step 1 when the folder cannot take its name, so the next attempt starts afresh.
    auto soundBack = [&] {
        if (!sound.isEmpty() && sound != soundTarget) renameKeep(soundTarget, sound, nullptr);
    };

    // The pupil chose the temporary name itself: the folder has its name already.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(folder).absoluteFilePath()) {
        out.ok = true;
        out.finalFolder = folder;
        return out;
    }

    // 2. An old recording of that name steps aside (hidden, not a recording for any list).
    QString aside;
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        const QString tag = QString::number(QRandomGenerator::global()->generate(), 36);
        aside = JoinPath(savedSpeechFolder, ".replaced-" + tag);
        if (!renameKeep(target, aside, &out.error)) {
            soundBack();
            return out;
        }
    }
    // 3. The new recording takes the name; on failure the old one comes back.
    if (!renameKeep(folder, target, &out.error)) {
        if (!aside.isEmpty()) renameKeep(aside, target, nullptr);
        soundBack();
        return out;
    }
    if (!aside.isEmpty()) removeEntry(aside);
    out.ok = true;
    out.finalFolder = target;
    return out;
}

}  // namespace parlara
