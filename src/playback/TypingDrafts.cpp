#include "playback/TypingDrafts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/OwnFiles.h"
#include "platform/ComputerName.h"

namespace parlara::drafts {

namespace {

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

const QStringList& ownFolder() {
    static const QStringList parts{"parlara", "typing drafts"};
    return parts;
}

// Every run of "/" as one, as the program's paths are cleaned.
QString cleaned(QString path) {
    static const QRegularExpression runs("/{2,}");
    return path.replace(runs, "/");
}

QString keyFor(const QString& recordingFolder) {
    const QByteArray key = cleaned(recordingFolder).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
}

// This computer's draft: a home folder on the school's share is the same on every computer, also
// on two at once, so each computer keeps its own.
QString nameFor(const QString& recordingFolder) {
    return keyFor(recordingFolder) + "." + platform::ComputerName() + ".txt";
}
// A draft kept before drafts were named by computer.
QString olderNameFor(const QString& recordingFolder) {
    return keyFor(recordingFolder) + ".txt";
}

std::optional<QByteArray> readDraft(const QString& name) {
    return ReadOwnFile(dataFolder(), ownFolder(), name, kLargestDraftBytes);
}

// Another computer's draft of the recording, the newest first: the account typed there last.
std::optional<QByteArray> otherComputersDraft(const QString& recordingFolder) {
    const QDir folder(Folder());
    const QFileInfoList others = folder.entryInfoList({keyFor(recordingFolder) + ".*.txt"},
                                                      QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo& other : others) {
        if (other.fileName() == nameFor(recordingFolder)) continue;
        if (auto bytes = readDraft(other.fileName()); bytes && !bytes->isEmpty()) return bytes;
    }
    return std::nullopt;
}

}  // namespace

QString Folder() {
    return cleaned(dataFolder() + "/" + ownFolder().join('/'));
}

QString PathFor(const QString& recordingFolder) {
    return Folder() + "/" + nameFor(recordingFolder);
}

std::optional<QString> Load(const QString& recordingFolder) {
    auto bytes = readDraft(nameFor(recordingFolder));
    if (!bytes || bytes->isEmpty()) bytes = readDraft(olderNameFor(recordingFolder));
    if (!bytes || bytes->isEmpty()) bytes = otherComputersDraft(recordingFolder);
    if (!bytes || bytes->isEmpty()) return std::nullopt;
    return QString::fromUtf8(*bytes);
}

bool Keep(const QString& recordingFolder, const QString& text) {
    if (text.isEmpty()) {
        Clear(recordingFolder);
        return true;
    }
    return WriteOwnFile(dataFolder(), ownFolder(), nameFor(recordingFolder), text.toUtf8());
}

void Clear(const QString& recordingFolder) {
    // This computer's only: another computer may be typing the same recording right now.
    RemoveOwnFile(dataFolder(), ownFolder(), nameFor(recordingFolder));
    RemoveOwnFile(dataFolder(), ownFolder(), olderNameFor(recordingFolder));
}

}  // namespace parlara::drafts
