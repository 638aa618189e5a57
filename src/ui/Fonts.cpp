/*
 * Builds fonts by family name after registering substitute families with Qt.
 */
#include "ui/Fonts.h"

#include <QStringList>

namespace parlara {

void InstallFontSubstitutes() {
    // The initialiser of the static runs on the first call only, so NamedFont() can call this for
    // every font.
    static const bool installed = [] {
        QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "Comic Sans"});
        QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
        return true;
    }();
    (void)installed;
}

QFont NamedFont(const QString& family, qreal pointSize, bool bold) {
    InstallFontSubstitutes();
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace parlara
