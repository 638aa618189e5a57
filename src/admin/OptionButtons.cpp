/*
 * Settles the stop in a first pass, then gives it the Tab bit and clears that bit on the others,
 * leaving their click focus as it was.
 */
#include "admin/OptionButtons.h"

#include <QAbstractButton>

namespace parlara {

void TabStopOnSelected(const QList<QAbstractButton*>& buttons) {
    if (buttons.isEmpty()) return;
    QAbstractButton* stop = buttons.front();
    for (QAbstractButton* b : buttons) {
        if (b->isChecked()) stop = b;
    }
    for (QAbstractButton* b : buttons) {
        const Qt::FocusPolicy p = b->focusPolicy();
        b->setFocusPolicy(b == stop ? Qt::FocusPolicy(p | Qt::TabFocus)
                                    : Qt::FocusPolicy(p & ~Qt::TabFocus));
    }
}

}  // namespace parlara
