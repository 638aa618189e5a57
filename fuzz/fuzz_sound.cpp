// The sound file reader, as the player uses it: open, read through, seek, read again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "sound/SoundFileReader.h"

// The decoders behind libsndfile (mpg123 above all) write a line to stderr for every damaged
// frame: gigabytes in a few minutes, no switch in libsndfile to quiet them. libFuzzer's own
// -close_fd_mask=2 keeps its reports and the sanitizers' (on a copy of stderr) and closes the
// rest; added to the flags here, so every run of this target has it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static char quiet[] = "-close_fd_mask=2";
    args.insert(args.begin() + 1, quiet);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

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
