/*
 * Asks where to save, has one recording made into a video on a worker thread, and meanwhile runs a
 * modal progress dialog on the calling thread. The worker publishes its progress and its end
 * through atomics, and the calling thread raises a stop flag that is read at each progress report.
 * The result is a plain object, so the worker must be joined before it is read. A refused target
 * and a failed export end in the same message box.
 */
#include "admin/SaveAsVideo.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"
#include "video/StoryVideo.h"
#include "video/VideoTarget.h"

namespace parlara {

namespace {

constexpr const char* kTitle = QT_TRANSLATE_NOOP("SaveAsVideo", "Save as video");
constexpr const char* kProgressTitle = QT_TRANSLATE_NOOP("SaveAsVideo", "Making a video");

// The context must equal the one in the QT_TRANSLATE_NOOP marks above, or the lookup finds nothing
// and the English text is shown.
QString translated(const char* text) {
    return QCoreApplication::translate("SaveAsVideo", text);
}
constexpr int kSteps = 1000;

void failed(const QString& name, const QString& reason, QWidget* parent) {
    dialogs().messageBox(parent, translated(kTitle),
                         QCoreApplication::translate("SaveAsVideo",
                                                     "The video of \"%1\" could not be "
                                                     "made. %2 Nothing was saved.")
                             .arg(ShownText(name), ShownText(reason)),
                         MsgIcon::Exclamation, MsgButtons::Ok);
}

}  // namespace

void SaveRecordingAsVideo(const QString& recordingFolder, QWidget* parent) {
    const QString name = RecordingName(recordingFolder);
    const QString target =
        dialogs().getSaveFileName(parent, translated(kTitle), ProposedVideoPath(name),
                                  QCoreApplication::translate("SaveAsVideo", "Videos (*.mp4)"));
    if (target.isEmpty()) return;

    StoryVideoRequest request;
    request.recordingFolder = recordingFolder;
    request.target = target;
    request.standInPicture = StandInPicture({app().AdminFolder, app().ApplicationFolder});
    request.savedSpeechFolders = {opts().SavedSpeechFolder};
    // Refused before anything is made: the save dialog only asked whether to replace a file.
    const QString refused = VideoTargetRefusal(target, recordingFolder, request.savedSpeechFolders);
    if (!refused.isEmpty()) return failed(name, refused, parent);

    // The video is made on a thread of its own so that the window keeps painting and Cancel
    // is heard; the bar follows it.
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    // Not atomic: the worker writes it, and this thread reads it after join(), which makes the
    // write visible here.
    StoryVideoResult result;
    // The lambda holds references to locals of this function, so the function must not return
    // before the thread is joined.
    std::thread maker([&] {
        result = ExportStoryVideo(request, [&](double part) {
            // A part of 0.25 moves the bar to 250 of 1000.
            done = static_cast<int>(part * kSteps);
            return !stop;
        });
        // Set after the result is assigned, so the dialog is not accepted while the export is
        // still running.
        finished = true;
    });

    QProgressDialog progress(
        QCoreApplication::translate("SaveAsVideo", "Making the video of \"%1\"...")
            .arg(ShownText(name)),
        QCoreApplication::translate("SaveAsVideo", "Cancel"), 0, kSteps, parent);
    progress.setObjectName("dlgSaveVideo");
    progress.setWindowTitle(translated(kProgressTitle));
    // With these two left on, a bar reaching 1000 would reset and hide the dialog even if the
    // export had not returned yet.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(420);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, &QDialog::reject);
    QTimer follow;
    // Runs on the window's thread, so the worker never touches a widget; the end is noticed at the
    // next tick.
    QObject::connect(&follow, &QTimer::timeout, &progress, [&] {
        progress.setValue(done);
        if (finished) progress.accept();
    });
    follow.start(50);
    dialogs().execDialog(&progress);
    follow.stop();
    stop = true;  // Cancel, or a dialog closed some other way
    // After Cancel this waits until the export returns. Destroying a thread that was not joined
    // would end the program.
    maker.join();

    // The export's outcome decides, not the way the dialog closed: a Cancel that comes after the
    // last look at the stop flag can still end in a finished video.
    switch (result.outcome) {
        case StoryVideoResult::Made: {
            QString text =
                QCoreApplication::translate("SaveAsVideo", "The video of \"%1\" is saved as %2")
                    .arg(ShownText(name), ShownText(target));
            for (const QString& note : result.notes) text += "\n\n" + note;
            dialogs().messageBox(parent, translated(kTitle), text, MsgIcon::Information,
                                 MsgButtons::Ok);
            break;
        }
        case StoryVideoResult::Cancelled:
            break;
        case StoryVideoResult::Failed:
            failed(name, result.reason, parent);
            break;
    }
}

}  // namespace parlara
