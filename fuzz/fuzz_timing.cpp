// The timing file reader: every field reads as a time from 0 to a day, or as unreadable, and a
// line called undamaged places its pictures in order.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "core/RecordingFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList fields = parlara::ParseTimingFields(file);
    FUZZ_CHECK(!fields.isEmpty());
    for (const QString& field : fields) {
        FUZZ_CHECK(!field.isEmpty());
        parlara::FsError error;
        const qint64 seconds = parlara::TimingFieldSeconds(field, &error);
        FUZZ_CHECK(seconds >= 0 && seconds <= qint64(parlara::kLongestTimingSeconds));
        FUZZ_CHECK(error.number == 0 || seconds == 0);
    }
    // A line without damage places every picture: readable times that never go back.
    if (parlara::TimingDamage(fields).isEmpty()) {
        double previous = 0;
        for (qsizetype j = 1; j + 1 < fields.size(); ++j) {
            parlara::FsError error;
            const double time = parlara::TimingFieldTime(fields[j], &error);
            FUZZ_CHECK(error.number == 0 && time >= previous);
            previous = time;
        }
    }
    return 0;
}
