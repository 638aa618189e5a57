// The options file reader. Whatever it reads must be saved and read back unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "core/OptionsFile.h"

// Parses the input as options; if that succeeds and all its texts can be stored, saves, parses and
// saves again, and demands that both saved forms are identical.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    parlara::Options options;
    const QString documents = "/home/pupil/Documents/";
    // The first byte's lowest bit decides: "a" (97) passes the folder, "b" (98) passes null.
    const bool useDocuments = size > 0 && (data[0] & 1);
    const parlara::ReadError error =
        parlara::ParseOptions(file, options, useDocuments ? &documents : nullptr);
    if (error.number != 0 || !parlara::UnstorableOptionsText(options).isEmpty()) return 0;
    const QByteArray saved = parlara::SerializeOptions(options);
    parlara::Options again;
    FUZZ_CHECK(parlara::ParseOptions(saved, again, nullptr).number == 0);
    FUZZ_CHECK(parlara::SerializeOptions(again) == saved);
    return 0;
}
