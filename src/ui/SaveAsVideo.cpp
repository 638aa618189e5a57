/*
 * Makes videos of recordings on a worker thread while a progress dialog runs on the window's
 * thread. SaveRecordingAsVideo asks for the target, has it checked and hands a single request to
 * MakeVideosBehindProgress, which also takes whole batches. The two threads talk through atomics:
 * the worker publishes its progress and its end, a timer copies them into the dialog, and the stop
 * flag travels the other way. The results belong to the worker until it has been joined.
 */
#include "ui/SaveAsVideo.h"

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

// Only marked for translation here; the text is looked up when translated() runs, under the same
// "SaveAsVideo" context.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("SaveAsVideo", "Save as video");
constexpr const char* kProgressTitle = QT_TRANSLATE_NOOP("SaveAsVideo", "Making a video");

QString translated(const char* text) {
    return QCoreApplication::translate("SaveAsVideo", text);
}
// The bar's full length, shared by the whole batch: with four videos each one fills 250 steps.
constexpr int kSteps = 1000;

// The reason stands between two sentences of the message, so it has to be a full sentence itself.
void failed(const QString& name, const QString& reason, QWidget* parent) {
    dialogs().messageBox(parent, translated(kTitle),
                         QCoreApplication::translate("SaveAsVideo",
                                                     "The video of \"%1\" could not be "
                                                     "made. %2 Nothing was saved.")
                             .arg(ShownText(name), ShownText(reason)),
                         MsgIcon::Exclamation, MsgButtons::Ok);
}

}  // namespace

QList<StoryVideoResult> MakeVideosBehindProgress(const QList<StoryVideoRequest>& requests,
                                                 const VideoCheck& check, QWidget* parent) {
    const int count = int(requests.size());
    QList<StoryVideoResult> results(count);
    // Whatever the worker never reaches keeps this outcome: if Cancel comes during the second of
    // three videos, the third is still reported as Cancelled.
    for (StoryVideoResult& r : results) r.outcome = StoryVideoResult::Cancelled;
    if (count == 0) return results;
    auto label = [&](int i) {
        const QString name = ShownText(RecordingName(requests.at(i).recordingFolder));
        if (count == 1) {
            return QCoreApplication::translate("SaveAsVideo", "Making the video of \"%1\"...")
                .arg(name);
        }
        //: %1 is the pupil's recording, %2 of %3 counts the videos of the batch.
        return QCoreApplication::translate("SaveAsVideo",
                                           "Making the video of \"%1\" (%2 of %3)...")
            .arg(name)
            .arg(i + 1)
            .arg(count);
    };

    // The videos are made on a thread of their own so that the window keeps painting and Cancel
    // is heard; the bar follows them all.
    std::atomic<int> done{0};
    std::atomic<int> current{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    // The thread uses this function's locals by reference, so it must be joined before they go out
    // of scope.
    std::thread maker([&] {
        for (int i = 0; i < count && !stop; ++i) {
            current = i;
            StoryVideoResult result;
            // An empty check lets every recording through. A refusal fills in only the reason, and
            // the loop goes on to the next video.
            if (const QString refused = check ? check(i) : QString(); !refused.isEmpty()) {
                result.reason = refused;
            } else {
                result = ExportStoryVideo(requests.at(i), [&](double part) {
                    // Places the part done of this video within the whole batch: halfway through
                    // the second of four is (1 + 0.5) * 1000 / 4 = 375.
                    done = static_cast<int>((i + part) * kSteps / count);
                    // False asks the export to break off; this is how Cancel reaches a video
                    // already being made.
                    return !stop;
                });
            }
            // Moves the bar to the end of this video's share even if it was refused or failed;
            // after the second of four it stands at 500.
            done = (i + 1) * kSteps / count;
            results[i] = result;  // read only after the join
        }
        finished = true;
    });

    QProgressDialog progress(label(0), QCoreApplication::translate("SaveAsVideo", "Cancel"), 0,
                             kSteps, parent);
    progress.setObjectName("dlgSaveVideo");
    progress.setWindowTitle(translated(kProgressTitle));
    // Without these two the dialog would reset and hide itself on reaching 1000, possibly before
    // the worker has stored its last result. Only the finished flag closes it after a full run.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(420);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, &QDialog::reject);
    QTimer follow;
    int shown = 0;
    // Runs on the window's thread, the only one that may touch the dialog; the worker just sets
    // the atomics. The label is rebuilt only when another video has begun.
    QObject::connect(&follow, &QTimer::timeout, &progress, [&] {
        progress.setValue(done);
        if (current != shown) progress.setLabelText(label(shown = current));
        if (finished) progress.accept();
    });
    follow.start(50);
    // Returns when the worker has finished, on Cancel, or at once if the program is already
    // ending; the lines below serve all three.
    dialogs().execDialog(&progress);
    follow.stop();
    stop = true;  // Cancel, or a dialog closed some other way
    // Waits for the running export to give up or finish. Destroying a thread that was not joined
    // would end the program, and the results may be read only from here on.
    maker.join();
    return results;
}

void SaveRecordingAsVideo(const QString& recordingFolder, QWidget* parent) {
    const QString name = RecordingName(recordingFolder);
    const QString target =
        dialogs().getSaveFileName(parent, translated(kTitle), ProposedVideoPath(name),
                                  QCoreApplication::translate("SaveAsVideo", "Videos (*.mp4)"));
    // The save dialog was cancelled, so nothing is said.
    if (target.isEmpty()) return;

    StoryVideoRequest request;
    request.recordingFolder = recordingFolder;
    request.target = target;
    request.standInPicture = StandInPicture({app().AdminFolder, app().ApplicationFolder});
    request.savedSpeechFolders = {opts().SavedSpeechFolder};
    // Refused before anything is made: the save dialog only asked whether to replace a file.
    const QString refused = VideoTargetRefusal(target, recordingFolder, request.savedSpeechFolders);
    if (!refused.isEmpty()) return failed(name, refused, parent);

    // No check is passed because the target was examined just above. One request gives one result,
    // so value(0) is that video's.
    const StoryVideoResult result = MakeVideosBehindProgress({request}, {}, parent).value(0);
    switch (result.outcome) {
        case StoryVideoResult::Made: {
            QString text =
                QCoreApplication::translate("SaveAsVideo", "The video of \"%1\" is saved as %2")
                    .arg(ShownText(name), ShownText(target));
            // A video can be made and still carry notes; each gets a paragraph of its own below
            // the message.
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
