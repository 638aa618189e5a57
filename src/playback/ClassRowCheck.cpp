#include "playback/ClassRowCheck.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/ShownText.h"

namespace parlara {

RowCheck CheckClassRow(const ClassRow& row) {
    const QFileInfo folder(row.folder);
    if (!folder.isDir()) return RowCheck::Gone;
    std::optional<QDateTime> shareNow;
    const ClassRow now = ReadClassRow(row.folder, &shareNow);
    if (now.beingRecorded) return RowCheck::BeingRecorded;
    // The sound is the recording: another one under the same name has another sound (a sound
    // that is made once and never written again), and a listed sound that went is a change too.
    if (row.lengthMs >= 0 && (now.lengthMs != row.lengthMs || now.made != row.made)) {
        return RowCheck::Changed;
    }
    if (row.beingRecorded) return RowCheck::Changed;  // finished since: the list is out of date
    return RowCheck::Same;
}

QString RowCheckProblem(const ClassRow& row, RowCheck check) {
    const QString name = ShownText(row.name);
    switch (check) {
        case RowCheck::Same:
            return {};
        case RowCheck::Gone:
            return QCoreApplication::translate(
                       "ClassRowCheck",
                       "\"%1\" is no longer in the saved speech folder: it may have been deleted "
                       "or renamed on another computer.")
                .arg(name);
        case RowCheck::Changed:
            return QCoreApplication::translate(
                       "ClassRowCheck",
                       "\"%1\" has changed since the list was read (another computer may have "
                       "renamed or replaced it).")
                .arg(name);
        case RowCheck::BeingRecorded:
            return QCoreApplication::translate(
                       "ClassRowCheck", "\"%1\" is being recorded on another computer just now.")
                .arg(name);
    }
    return {};
}

}  // namespace parlara
