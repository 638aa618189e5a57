// The picture loader, as the recording window and the player use it: the metafile renderer runs
// with its budget, lettering included.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "pictures/MetafileRenderer.h"
#include "pictures/PictureShow.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A windowed application (offscreen): the renderer draws lettering only where fonts are.
    // The image format plug-ins (GIF, JPEG) are found through its library paths.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFile input(data, size);
    const parlara::FittedPicture picture = parlara::LoadFittedPicture(input.path());
    if (picture.ok()) {
        FUZZ_CHECK(picture.fitted.width() <= parlara::kPictureArea.width());
        FUZZ_CHECK(picture.fitted.height() <= parlara::kPictureArea.height());
        FUZZ_CHECK(picture.image.size() == picture.fitted);
    } else {
        FUZZ_CHECK(!picture.error.isEmpty());
    }
    return 0;
}
