#include "video/VideoTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

#include "core/RecordingFolder.h"

namespace parlara {

namespace {

// A recording folder: where links lead to (empty when it does not exist) and its name.
struct Protected {
    QString real;
    QString name;
};

QString realPath(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

bool within(const QString& path, const QString& folder) {
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + "/"));
}

// The innermost folder along the path that is named as a recording.
QString recordingAlong(QString path) {
    while (!path.isEmpty() && path != "/") {
        const QFileInfo info(path);
        if (IsRecordingFolderName(info.fileName())) return path;
        const QString up = info.path();
        if (up == path) break;
        path = up;
    }
    return {};
}

QString refusal(const QString& folder, const QString& recording) {
    return QCoreApplication::translate("StoryVideo",
                                       "The video cannot be saved in \"%1\": that folder belongs "
                                       "to the recording \"%2\", and a recording is never "
                                       "written to.")
        .arg(folder, recording);
}

}  // namespace

QString VideoTargetRefusal(const QString& target, const QString& recordingFolder,
                           const QStringList& savedSpeechFolders) {
    const QFileInfo info(target);
    const QString folder = QDir::cleanPath(info.absolutePath());
    // The folder as written and where its links lead. (A target that is itself a link is
    // replaced, not written through.)
    const QStringList places{folder, realPath(folder)};

    std::vector<Protected> recordings;
    auto protect = [&](const QString& path) {
        recordings.push_back({realPath(path), RecordingName(path)});
    };
    protect(recordingFolder);
    QStringList speech = savedSpeechFolders;
    speech << QFileInfo(QDir::cleanPath(recordingFolder)).path();
    for (const QString& saved : speech) {
        if (saved.isEmpty()) continue;
        for (const QString& recording : ListRecordings(saved)) protect(recording);
    }

    for (const QString& place : places) {
        if (place.isEmpty()) continue;
        const QString named = recordingAlong(place);
        if (!named.isEmpty()) return refusal(folder, RecordingName(named));
        for (const Protected& recording : recordings) {
            if (within(place, recording.real)) return refusal(folder, recording.name);
        }
    }
    return {};
}

}  // namespace parlara
