// The pointer file reader. A folder it reads must be written and read back unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "core/OptionsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString folder = parlara::ParsePointerFile(file);
    if (folder.contains('\n') || folder.contains('\r')) return 0;  // refused when writing
    FUZZ_CHECK(parlara::ParsePointerFile(parlara::SerializePointerFile(folder)) == folder);
    return 0;
}
