#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace parlara {

// When each picture of a recording comes on screen in its video.
struct Shot {
    int picture = 0;     // index in the recording's pictures; kStandInShot for the stand-in
    double start = 0;    // seconds of sound
    QString timingText;  // the timing field it came from (empty for the first picture)
};
inline constexpr int kStandInShot = -1;

struct Timeline {
    QList<Shot> shots;  // in the order shown, starts never decreasing
    QStringList notes;  // what the teacher should know about a video that was made anyway
    QString error;      // why no video can be made; empty when one can
};

// The shots of a recording: picture 1 from the start and picture j + 1 from timing field j, as
// far as there are pictures; picture 1 throughout without a timing file; the stand-in without
// pictures. Times are exact (not rounded to whole seconds like the player's timer); pictures due
// after the sound's end are left out with a note (with every later one, which waits for it). A
// damaged timing line (TimingDamage) is an error, in the words the player's windows give.
Timeline BuildTimeline(const std::optional<QStringList>& timingFields, int pictureCount,
                       double soundSeconds);

}  // namespace parlara
