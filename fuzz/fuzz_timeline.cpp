// The video's timeline from a timing file: for any fields, picture count and length of sound,
// either an error or shots in order, each picture once, starting within the sound.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzInput.h"
#include "core/RecordingFolder.h"
#include "video/StoryTimeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace parlara;
    if (size < 4) return 0;
    // The first bytes: whether there is a timing file, the pictures, the sound's length.
    const bool timingFile = data[0] & 1;
    const int pictures = data[1] % 40;
    quint16 tenths = 0;
    std::memcpy(&tenths, data + 2, 2);
    const double seconds = tenths / 10.0;
    const QByteArray file(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    std::optional<QStringList> fields;
    if (timingFile) fields = ParseTimingFields(file);
    const Timeline t = BuildTimeline(fields, pictures, seconds);
    if (!t.error.isEmpty()) return 0;
    FUZZ_CHECK(!t.shots.isEmpty() && t.shots[0].start == 0);
    if (pictures == 0) {
        FUZZ_CHECK(t.shots.size() == 1 && t.shots[0].picture == kStandInShot);
        return 0;
    }
    for (qsizetype i = 0; i < t.shots.size(); ++i) {
        FUZZ_CHECK(t.shots[i].picture == int(i));
        FUZZ_CHECK(std::isfinite(t.shots[i].start));
        if (i > 0) {
            FUZZ_CHECK(t.shots[i].start >= t.shots[i - 1].start);
            FUZZ_CHECK(t.shots[i].start < seconds);
        }
    }
    FUZZ_CHECK(t.shots.size() <= pictures);
    return 0;
}
