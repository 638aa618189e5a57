/*
 * Makes one video for each chosen row, all in one folder. SaveClassVideos settles every target
 * path first, lets one refused path stop the whole batch, asks about videos already there, and
 * only then builds the requests. Each row is checked again through CheckClassRow just before its
 * video is begun, and the outcomes are gathered into one closing message. The lists are matched by
 * index alone, so their order must stay the same from step to step.
 */
#include "playback/ClassVideos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <atomic>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/ShownText.h"
#include "playback/ClassRowCheck.h"
#include "ui/SaveAsVideo.h"
#include "video/StoryVideo.h"
#include "video/VideoTarget.h"

namespace parlara {

namespace {

// Shared by the refusal, the question and the closing report; a function, so the text is
// translated when a box is shown.
QString title() {
    return QCoreApplication::translate("ClassVideos", "Save as video");
}

}  // namespace

// Entry i of the result belongs to row i. Rows "Anna", "anna", "Anna" give "Anna.mp4", "anna
// (2).mp4", "Anna (3).mp4": the third finds both the plain name and " (2)" taken.
QStringList ClassVideoTargets(const QList<ClassRow>& rows, const QString& folder) {
    QStringList targets;
    QSet<QString> taken;  // names folded to one letter case
    for (const ClassRow& row : rows) {
        QString name = row.name + ".mp4";
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n) {
            name = QString("%1 (%2).mp4").arg(row.name).arg(n);
        }
        // Numbered names are remembered too, so a later row really called "Anna (2)" cannot get
        // the same file.
        taken.insert(name.toCaseFolded());
        targets << JoinPath(folder, name);
    }
    return targets;
}

bool SaveClassVideos(const QList<ClassRow>& chosen, QWidget* parent) {
    if (chosen.isEmpty()) {
        MyMessageBox(QCoreApplication::translate("ClassVideos", "Problem..."),
                     QCoreApplication::translate(
                         "ClassVideos",
                         "You need to choose one or more recordings from the list to save as "
                         "videos."),
                     false, false, true, parent);
        return false;
    }
    const QString folder = dialogs().getExistingDirectory(
        parent, QCoreApplication::translate("ClassVideos", "Choose the folder for the videos"),
        VideosFolder());
    // No folder chosen ends it without a message, and the list need not be read again.
    if (folder.isEmpty()) return false;

    const QStringList savedSpeech{opts().SavedSpeechFolder};
    const QStringList targets = ClassVideoTargets(chosen, folder);
    // Refused before anything is made: one folder for them all.
    for (int i = 0; i < chosen.size(); ++i) {
        // A non-empty text is the reason for refusing; the first one found is shown and ends the
        // batch.
        const QString refused = VideoTargetRefusal(targets.at(i), chosen.at(i).folder, savedSpeech);
        if (refused.isEmpty()) continue;
        dialogs().messageBox(
            parent, title(),
            QCoreApplication::translate("ClassVideos",
                                        "The videos could not be made. %1 Nothing was saved.")
                .arg(ShownText(refused)),
            MsgIcon::Exclamation, MsgButtons::Ok);
        return false;
    }

    // Videos already there are replaced only when the teacher says so, all at once.
    int existing = 0;
    for (const QString& target : targets) existing += QFileInfo::exists(target);
    // With no video there yet nothing is asked, and this stays true so that the loop below leaves
    // no row out.
    bool replace = true;
    if (existing > 0) {
        const MsgAnswer answer = dialogs().messageBox(
            parent, title(),
            //: Yes replaces them, No keeps them and makes only the others.
            QCoreApplication::translate(
                "ClassVideos", "%n of these videos are already in that folder. Replace them?",
                nullptr, existing),
            MsgIcon::Question, MsgButtons::YesNoCancel);
        // Anything but Yes or No, such as Cancel, stops here, before a video is begun.
        if (answer != MsgAnswer::Yes && answer != MsgAnswer::No) return false;
        replace = answer == MsgAnswer::Yes;
    }

    // These two grow together and leave out the kept rows, so from here on an index means a place
    // in `rows`, not in `chosen`. With A, B, C chosen and B kept, index 1 is C.
    QList<ClassRow> rows;
    QList<StoryVideoRequest> requests;
    QStringList kept;
    const QString standIn = StandInPicture({app().AdminFolder, app().ApplicationFolder});
    for (int i = 0; i < chosen.size(); ++i) {
        if (!replace && QFileInfo::exists(targets.at(i))) {
            kept << ShownText(QFileInfo(targets.at(i)).fileName());
            continue;
        }
        rows << chosen.at(i);
        requests << StoryVideoRequest{chosen.at(i).folder, targets.at(i), standIn, savedSpeech};
    }
    // Asked of each recording just before its video is begun: the list may be old by then.
    std::atomic<bool> listOld{false};
    // The callback holds references to `rows` and `listOld`, so it must not be called after this
    // function has returned.
    const QList<StoryVideoResult> results = MakeVideosBehindProgress(
        requests,
        [&](int i) {
            const RowCheck check = CheckClassRow(rows.at(i));
            // A row being recorded gets a problem text as well, but does not by itself make the
            // list old.
            if (check == RowCheck::Gone || check == RowCheck::Changed) listOld = true;
            return RowCheckProblem(rows.at(i), check);
        },
        parent);

    int made = 0, cancelled = 0;
    QStringList failures, notes;
    // Counts the results, each read together with the row at the same index.
    for (int i = 0; i < results.size(); ++i) {
        const QString name = ShownText(rows.at(i).name);
        switch (results.at(i).outcome) {
            case StoryVideoResult::Made:
                ++made;
                for (const QString& note : results.at(i).notes) notes << name + ": " + note;
                break;
            case StoryVideoResult::Cancelled:
                ++cancelled;
                break;
            case StoryVideoResult::Failed:
                // Both values go in with one arg() call, so a "%2" inside a name stays as it is.
                failures << QString("\"%1\": %2").arg(name, ShownText(results.at(i).reason));
                break;
        }
    }
    // The first part is there even when nothing was made; the others are added only when they have
    // something to tell. A blank line parts them.
    QStringList parts;
    parts << QCoreApplication::translate("ClassVideos", "%n video(s) saved in %1.", nullptr, made)
                 .arg(ShownText(folder));
    if (!failures.isEmpty()) {
        parts << QCoreApplication::translate("ClassVideos",
                                             "%n video(s) could not be made:", nullptr,
                                             int(failures.size())) +
                     "\n" + failures.join('\n');
    }
    if (cancelled > 0)
        parts << QCoreApplication::translate("ClassVideos", "Cancelled: %n video(s) not made.",
                                             nullptr, cancelled);
    if (!kept.isEmpty()) {
        parts << QCoreApplication::translate("ClassVideos", "Kept as they were:") + "\n" +
                     kept.join('\n');
    }
    if (!notes.isEmpty()) parts << notes.join('\n');
    // Only failures bring the warning icon; cancelled or kept videos do not.
    dialogs().messageBox(parent, title(), parts.join("\n\n"),
                         failures.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation,
                         MsgButtons::Ok);
    return listOld;
}

}  // namespace parlara
