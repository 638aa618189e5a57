// The recording window's writes to the recordings folder once the pupil talks, which never wait
// on the window's thread for a share that has stopped answering, and the keeping of a recording
// on this computer when the folder cannot be reached.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QSvgRenderer>
#include <thread>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/ShownText.h"
#include "pictures/PictureShow.h"
#include "recording/NamingRules.h"
#include "recording/RecordingWindow.h"
#include "ui/PictureButton.h"
#include "ui/PictureLoader.h"

namespace parlara {

namespace {

constexpr const char* kUnit = "frmTellYourStoryHere";

// A picture the program will not show is not copied (a huge sparse file would fill the shared
// folder): the recording keeps the stand-in in its place, and later pictures keep their numbers.
bool saveStandIn(const QString& folder, int number, QString* target, FsError* error) {
    *target = JoinPath(folder, PictureCopyName(number, "stand-in.jpg"));
    // Without its words: a picture in a recording holds none (they would stay in one language).
    QImage image(kPictureArea, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer stand(QString(":/art/recording/pictureMissing.svg"));
    QPainter painter(&image);
    painter.scale(kPictureArea.width() / stand.viewBoxF().width(),
                  kPictureArea.height() / stand.viewBoxF().height());
    stand.render(&painter, "picture", stand.boundsOnElement("picture"));
    painter.end();
    QSaveFile file(*target);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "JPG") && file.commit()) return true;
    *error = {75, file.errorString()};
    return false;
}

// The shown picture's copy in the folder: the picture itself, or the stand-in for one the program
// refuses to show. (Away from the window's thread too: nothing here needs it.)
bool copyPicture(const QString& picture, const QString& folder, int number, QString* target,
                 FsError* error) {
    return PictureRefusal(picture).isEmpty()
               ? SaveCurrentPicture(picture, folder, number, target, error)
               : saveStandIn(folder, number, target, error);
}

}  // namespace

void RecordingWindow::savePictureCopies(int number) {
    // A share that does not answer is not written to (nor read for the local copy).
    if (capture_.shareLost()) return;
    const QString picture = CurrentPicture, folder = app().CurrentRecordingFolder;
    const QString local = localCopy_;
    if (NotStarted) {
        // Before the recording starts: the pupil waits for the first picture anyway.
        QString target, localTarget;
        FsError error, localError;
        const bool ok = copyPicture(picture, folder, number, &target, &error);
        // Read again from its set: the one on the share may not be readable later.
        if (!local.isEmpty()) copyPicture(picture, local, number, &localTarget, &localError);
        if (!ok) pictureCopyFailed(target, error);
        return;
    }
    QPointer<RecordingWindow> self(this);
    shareJobs_->post([self, picture, folder, local, number] {
        QString target;
        FsError error;
        if (!local.isEmpty()) copyPicture(picture, local, number, &target, &error);
        if (copyPicture(picture, folder, number, &target, &error)) return;
        QMetaObject::invokeMethod(
            qApp,
            [self, target, error] {
                if (self) self->pictureCopyFailed(target, error);
            },
            Qt::QueuedConnection);
    });
}

void RecordingWindow::pictureCopyFailed(const QString& target, const FsError& error) {
    if (leaving_ || saved_) return;
    if (recordingFolderGoneNow()) return endKeptOnThisComputer();
    showPlain(
        PictureProblemForPupil(
            //: %1 is a technical error line, %2 and %3 are file paths; for the teacher.
            tr("%1.    Current Picture Displayed:%2     Tried to save as: %3")
                .arg(errorText(error.number, error.description, "SaveCurrentPicture", kUnit, true),
                     ShownText(CurrentPicture), ShownText(target))),
        this);
}

bool RecordingWindow::drainShareJobs() {
    if (capture_.shareLost()) return false;
    if (shareJobs_->drain(Capture::kShareStallMs)) return true;
    capture_.markShareLost();
    return false;
}

void RecordingWindow::keepUnfinishedRecording() {
    // The program is ending while the pupil talks: what was said stays under the temporary
    // name, complete with its timing, for the teacher to find; its sound is named after the
    // folder, as in every kept recording.
    capture_.PauseCapture();
    const QString folder = CleanPath(app().CurrentRecordingFolder + "/").chopped(1);
    if (!drainShareJobs()) {
        // The share does not answer: kept on this computer, without a word on the way out.
        capture_.CloseCapture();
        KeepRecordingOnThisComputer(FolderHandle(), RecordingName(folder), TimingList,
                                    picturesShown(), localCopy_, false, opts().SavedSpeechFolder);
        saved_ = true;
        return;
    }
    capture_.SaveCapture(JoinPath(folder, RecordingName(folder) + ".wav"));
    WriteTimingFile(app().CurrentRecordingFolder, TimingList);
    saved_ = true;
}

bool RecordingWindow::recordingFolderGone() const {
    const QString folder = app().CurrentRecordingFolder;
    // A share that does not answer is not gone: the recording goes on here and is kept here.
    if (folder.isEmpty() || capture_.shareLost()) return false;
    if (!folderLook_->looking.exchange(true)) {
        std::thread([look = folderLook_, folder] {
            look->gone = !FolderReachable(folder);
            look->looking = false;
        }).detach();
    }
    return folderLook_->gone;
}

bool RecordingWindow::recordingFolderGoneNow() const {
    const QString folder = app().CurrentRecordingFolder;
    if (folder.isEmpty() || capture_.shareLost()) return false;
    return folderLook_->gone || !FolderReachable(folder);
}

void RecordingWindow::ShareNotAnswering() {
    if (!lblShareLost) {
        lblShareLost = new QLabel(this);
        lblShareLost->setObjectName("lblShareLost");
        lblShareLost->setGeometry(96, 16, 608, 70);
        lblShareLost->setWordWrap(true);
        lblShareLost->setAlignment(Qt::AlignCenter);
        lblShareLost->setStyleSheet(
            "background: #FFF3B0; color: #2B3A55; border: 3px solid #E0A000; border-radius: 10px;"
            " font: bold 15pt 'Comic Sans MS';");
        lblShareLost->setText(
            tr("The school network is not answering. Keep talking: your "
               "recording goes on, on this computer."));
    }
    lblShareLost->show();
    lblShareLost->raise();
}

void RecordingWindow::showSaving(bool shown) {
    if (!lblSaving) {
        lblSaving = new QLabel(this);
        lblSaving->setObjectName("lblSaving");
        lblSaving->setGeometry(220, 466, 360, 70);
        lblSaving->setAlignment(Qt::AlignCenter);
        lblSaving->setStyleSheet(
            "background: #E4F6D8; color: #2B3A55; border: 3px solid #5AA02C; border-radius: 10px;"
            " font: bold 18pt 'Comic Sans MS';");
        //: Written to its folder (saved), not recorded: the recording has ended.
        lblSaving->setText(tr("Saving your recording..."));
    }
    lblSaving->setVisible(shown);
    if (!shown) return;
    lblSaving->raise();
    // The recording has ended: nothing on the window offers to go on with it.
    const std::initializer_list<QWidget*> controls = {imgNextPicMessage,
                                                      imgFinishedStoryMessage,
                                                      imgPause,
                                                      ImgRecord,
                                                      imgPauseGrey,
                                                      imgRecordGrey,
                                                      imgNextGrey,
                                                      imgEndNow,
                                                      imgAnimateRecording,
                                                      imgAnimatePaused,
                                                      imgSpace,
                                                      imgP,
                                                      imgR,
                                                      imgEsc2};
    for (QWidget* control : controls) control->hide();
}

QList<ShownPicture> RecordingWindow::picturesShown() const {
    QList<ShownPicture> shown;
    for (int number = 1; number < PictureNumber && number <= PictureOrder.size(); ++number) {
        shown.append({number, JoinPath(filePictureFolder.Path, PictureOrder.value(number - 1))});
    }
    return shown;
}

bool RecordingWindow::keepOnThisComputer(const QString& typedName) {
    timStage->stop();
    timerRecord->stop();
    // Nothing on the window may say it still records or offers a next picture.
    const std::initializer_list<QWidget*> signs = {imgNextPicMessage, imgFinishedStoryMessage,
                                                   imgAnimateRecording, imgAnimatePaused, imgSpace};
    for (QWidget* sign : signs) sign->hide();
    // The sound stays in the file it was recorded into, which the folder's handle still reaches.
    capture_.PauseCapture();
    capture_.CloseCapture();
    const bool shareLost = capture_.shareLost() || shareSilent_;
    folderLease_.release(!shareLost);
    saved_ = true;
    const QString folder = CleanPath(app().CurrentRecordingFolder + "/").chopped(1);
    const QString name = RecordingName(folder);
    // A share that does not answer is not read: what this computer has is kept, under the name
    // the pupil typed, else the temporary one.
    const KeptRecording kept = KeepRecordingOnThisComputer(
        shareLost ? FolderHandle() : std::move(folderHandle_),
        typedName.isEmpty() ? name : typedName, TimingList, picturesShown(), localCopy_, !shareLost,
        opts().SavedSpeechFolder);
    folderHandle_.close();
    RemoveLocalCopyFolder(localCopy_);
    localCopy_.clear();
    app().ChosenRecording.clear();
    if (kept.folder.isEmpty()) {
        MyMessageBox(tr("Your recording could not be kept"),
                     tr("The place your recording was being saved to has gone, and Parlara could "
                        "not keep it on this computer either (%1). Please tell your teacher.")
                         .arg(ShownText(kept.why)),
                     false, false, true, this);
        return false;
    }
    // Where the sound is, said as it is; and the recordings folder may still hold the recording
    // under its first name, which the kept one does not share.
    const QString where =
        NotStarted   ? QString()
        : kept.sound ? tr(" The recordings folder may also still hold it, as \"%1\".").arg(name)
                     : tr(" Its sound could not be kept here: what was recorded is in the "
                          "recordings folder, as \"%1\".")
                           .arg(name);
    MyMessageBox(tr("Your recording was kept"),
                 tr("Your recording was kept on this computer in %1. Please tell your teacher.")
                         .arg(ShownText(kept.folder)) +
                     where,
                 false, false, true, this);
    return true;
}

void RecordingWindow::endKeptOnThisComputer() {
    if (leaving_) return;
    keepOnThisComputer();
    leaveToMenu();
}

}  // namespace parlara
