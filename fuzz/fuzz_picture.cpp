// The picture loader, as the recording window and the player use it.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "pictures/PictureShow.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image format plug-ins (GIF, JPEG) are found through the application's library paths.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFile input(data, size);
    const parlara::FittedPicture picture = parlara::LoadFittedPicture(input.path());
    if (picture.ok()) {
        FUZZ_CHECK(picture.fitted.width() <= parlara::kPictureArea.width());
        FUZZ_CHECK(picture.fitted.height() <= parlara::kPictureArea.height());
    }
    return 0;
}
