/*
 * Turns the timing fields into the list of shots, ending early when there are no pictures, no
 * timing file, a damaged line or a picture due once the sound is over. With an error the first
 * shot is already in the list, so a caller has to look at error before shots.
 */
#include "video/StoryTimeline.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "core/RecordingFolder.h"

namespace parlara {

namespace {

// In the interface language's form ("12.5" in English, "12,5" in German), without grouping.
QString seconds(double value) {
    QLocale language;
    language.setNumberOptions(QLocale::OmitGroupSeparator);
    return language.toString(value, 'f', 1);
}

}  // namespace

Timeline BuildTimeline(const std::optional<QStringList>& timingFields, int pictureCount,
                       double soundSeconds) {
    Timeline timeline;
    if (pictureCount <= 0) {
        timeline.shots.append({kStandInShot, 0, {}});
        return timeline;
    }
    timeline.shots.append({0, 0, {}});
    if (!timingFields) return timeline;
    // Field 0 stands for picture 1 and the last field only marks the end.
    const QStringList& fields = *timingFields;
    timeline.error = TimingDamage(fields);
    if (!timeline.error.isEmpty()) return timeline;
    // With 5 fields and 3 pictures this is min(3, 2) = 2: fields 1 and 2 start pictures 2 and 3,
    // and field 3 goes unused. Fewer than 3 fields leave picture 1 alone.
    const qsizetype lastTime = std::min<qsizetype>(fields.size() - 2, pictureCount - 1);
    double previous = 0;
    for (qsizetype j = 1; j <= lastTime; ++j) {
        const double time = TimingFieldTime(fields[j]);
        // Times of 4 and then 3 start both pictures at 4, so starts never decrease.
        const double start = std::max(time, previous);
        // A picture due exactly at the end is left out too. With j = 2 and lastTime = 4 the note
        // names pictures 3 to 5.
        if (start >= soundSeconds) {
            // Later pictures wait for this one, as they do in the player.
            const QString left =
                j == lastTime
                    ? QCoreApplication::translate("StoryTimeline", "leaves it out")
                    : QCoreApplication::translate("StoryTimeline", "leaves out pictures %1 to %2")
                          .arg(j + 1)
                          .arg(lastTime + 1);
            timeline.notes.append(
                QCoreApplication::translate(
                    "StoryTimeline",
                    "Picture %1 is due at %2 s, after the sound ends at %3 s: the video %4.")
                    .arg(j + 1)
                    .arg(seconds(time), seconds(soundSeconds), left));
            break;
        }
        timeline.shots.append({static_cast<int>(j), start, fields[j]});
        previous = start;
    }
    return timeline;
}

}  // namespace parlara
