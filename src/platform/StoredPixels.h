#pragma once

#include <QImage>
#include <QResource>
#include <QString>

namespace parlara::platform {

// A picture compiled into the program as its bare pixels (tools/introart writes them at the
// build, 32 bits a pixel in the machine's order, square): shown without being decoded and
// without Qt loading its image readers (all of them, with their libraries, at the first read).
// A null image when the resource is missing or not of that form.
inline QImage StoredPixels(const QString& resource, int side, QImage::Format format) {
    const QResource stored(resource);
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression ||
        stored.size() != qint64(side) * side * 4) {
        return {};
    }
    // The pixels stay where they are, in the program's own read-only memory.
    return QImage(stored.data(), side, side, side * 4, format);
}

}  // namespace parlara::platform
