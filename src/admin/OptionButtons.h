#pragma once

#include <QList>

class QAbstractButton;

namespace parlara {

// Gives a group of option buttons one Tab stop, on the selected button (the first when none is),
// so that Tab enters the group where the choice is; the arrow keys move within it. Qt otherwise
// enters at the first button, where space or an arrow key would change the choice.
void TabStopOnSelected(const QList<QAbstractButton*>& buttons);

}  // namespace parlara
