#pragma once

#include <QFont>

namespace parlara {

// Fonts are asked for by the names the windows use ("Comic Sans MS", "MS Sans Serif"); where
// those are not installed, the closest free fonts stand in for them.
void InstallFontSubstitutes();

// A font of the given family and size with its stand-ins installed.
QFont NamedFont(const QString& family, qreal pointSize, bool bold = false);

}  // namespace parlara
