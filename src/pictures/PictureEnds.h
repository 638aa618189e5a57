#pragma once

#include <QByteArray>

namespace parlara {

// Whether a JPEG, GIF or BMP file holds all that its own structure says it does: a copy cut
// short (a USB stick pulled out) decodes without complaint into grey or black. Other contents
// are not judged here (true).
bool PictureIsWhole(const QByteArray& bytes);

}  // namespace parlara
