// The sound file reader, as the player uses it: open, read through, seek, read again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "sound/SoundFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFile input(data, size);
    parlara::SoundFileReader reader;
    if (!reader.openFile(input.path())) return 0;
    FUZZ_CHECK(reader.channels() > 0 && reader.channels() <= 8 && reader.sampleRate() > 0);
    std::vector<char> buffer(4096);
    // A damaged header may claim a huge length: read a bounded amount.
    for (int i = 0; i < 64 && !reader.atEnd(); ++i) {
        const qint64 got = reader.read(buffer.data(), static_cast<qint64>(buffer.size()));
        FUZZ_CHECK(got >= 0 && got <= static_cast<qint64>(buffer.size()));
        if (got == 0) break;
    }
    reader.seekFrame(reader.frames() / 2);
    reader.read(buffer.data(), static_cast<qint64>(buffer.size()));
    return 0;
}
