/*
 * Keeps one draft text per recording in a file whose name is derived from the recording's folder
 * path. Load, Keep and Clear pass the same data folder, sub-folder parts and derived name to the
 * own-file helpers, so what one writes the others find. No draft stays in memory between calls.
 */
#include "playback/TypingDrafts.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/OwnFiles.h"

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

// The hash makes 40 hex digits of a path of whatever length, so no "/" of it reaches the file
// name. Cleaning comes first so that "/a//b" and "/a/b" share one draft.
QString nameFor(const QString& recordingFolder) {
    const QByteArray key = cleaned(recordingFolder).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
           ".txt";
}

}  // namespace

QString Folder() {
    return cleaned(dataFolder() + "/" + ownFolder().join('/'));
}

QString PathFor(const QString& recordingFolder) {
    return Folder() + "/" + nameFor(recordingFolder);
}

std::optional<QString> Load(const QString& recordingFolder) {
    const auto bytes =
        ReadOwnFile(dataFolder(), ownFolder(), nameFor(recordingFolder), kLargestDraftBytes);
    // An empty file counts as no draft, in line with Keep.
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
    RemoveOwnFile(dataFolder(), ownFolder(), nameFor(recordingFolder));
}

}  // namespace parlara::drafts
