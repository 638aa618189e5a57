#pragma once

#include <QPixmap>
#include <QString>

namespace parlara {

// A small key picture in the style of the recording window's key pictures (a yellow cap with
// dark edges), drawn at run time around a text that comes from translation: 30 pixels high, as
// wide as the text needs and at least square.
QPixmap KeyCapPicture(const QString& text, qreal devicePixelRatio = 1.0);

}  // namespace parlara
