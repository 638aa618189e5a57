#pragma once

#include <QRect>

namespace parlara {

// Where the main menu's parts go for the height a screen leaves it: the drawn 600 x 600 menu
// where there is room, its gaps and title closed up on a shorter screen (960 x 540 at scale 2)
// so that every button stays whole and of its full size.
struct MenuLayout {
    int height;       // of the menu
    QRect title;      // the title picture
    int firstRow;     // top of the first pupil panel
    int rowStep;      // from one panel's top to the next
    int teacherTop;   // top of the two teacher buttons
    int finishedTop;  // top of the finish button
};

MenuLayout MenuLayoutFor(int availableHeight);

}  // namespace parlara
