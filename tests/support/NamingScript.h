#pragma once

#include <QtTest>

#include "core/Dialogs.h"
#include "recording/NamingWindow.h"

namespace parlara::test {

// Answers the naming window as a pupil does: types the name and presses Enter.
inline ScriptedDialogs::DialogScript nameIt(const QString& name) {
    return [name](QDialog* d) {
        auto* naming = qobject_cast<NamingWindow*>(d);
        if (!naming) return int(QDialog::Rejected);
        naming->show();
        QTest::keyClicks(naming->txtStoryName, name);
        QTest::keyClick(naming->txtStoryName, Qt::Key_Return);
        return naming->result();
    };
}

}  // namespace parlara::test
