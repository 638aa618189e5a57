#include "playback/PictureJumps.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/RecordingFolder.h"
#include "playback/StoryFollower.h"

namespace parlara {

QList<qint64> PictureStarts(const QStringList& timingFields, int pictureFiles) {
    const qsizetype timed = std::max<qsizetype>(timingFields.size() - 1, 1);
    const qsizetype count = std::max<qsizetype>(1, std::min<qsizetype>(pictureFiles, timed));
    QList<qint64> starts{0};
    for (qsizetype j = 1; j < count; ++j) {
        // Up to the next whole ms: the position rounds to the field's whole second or later.
        // An unreadable field reads as 0 and so begins with the picture before it.
        const double ms = std::ceil(TimingFieldTime(timingFields.at(j)) * 1000.0 - 1e-6);
        starts << std::max(starts.back(), static_cast<qint64>(ms));
    }
    return starts;
}

std::optional<int> NeighbourPicture(int current, int count, int step) {
    const int to = std::max(current, 0) + step;
    if (to < 0 || to >= count) return std::nullopt;
    return to;
}

QString MinutesSeconds(qint64 ms) {
    const qint64 seconds = PlaySecond(std::max<qint64>(ms, 0));
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

QString PictureTip(int number, qint64 startMs) {
    return QCoreApplication::translate("PictureJumps", "Go to where picture %1 was shown (%2)")
        .arg(number)
        .arg(MinutesSeconds(startMs));
}

}  // namespace parlara
