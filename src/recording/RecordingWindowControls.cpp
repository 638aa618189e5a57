// The chooser and the recording controls of the recording window.
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPointer>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "pictures/PictureSets.h"
#include "pictures/PictureShow.h"
#include "recording/NamingRules.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "ui/ImageStore.h"
#include "ui/PictureButton.h"
#include "ui/Screens.h"

namespace parlara {

namespace {

// Takes the pupil from choosing a picture set through starting, pausing and ending a recording to
// giving it a name. ConfirmSet checks the choice and hands over to PrepareRecording, which makes
// the temporary folder and resets the state; StartRecording then starts the sound. FinishRecording
// stops the sound, writes the timing through shareJobs_, saves the sound and runs the naming
// dialog. NotStarted, Paused, finishing_ and saved_ tell the handlers which stage the window is
// in, so a late click or tick returns without effect. When the folder is found gone or the share
// lost, control goes to endKeptOnThisComputer instead.
constexpr const char* kUnit = "frmTellYourStoryHere";

// The chooser's panel: the shared background picture when backgrounds are shown.
class ChooserPanel : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (opts().ShowBackground) {
            p.drawPixmap(0, 0, Graphics().picture("imgPicBoxBG"));
        } else {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor("#2B3A55"), 3));
            p.setBrush(QColor("#FFF8E1"));
            // The pen is 3 wide and centred on the outline, so 1.5 pixels fall outside it; the
            // inset of 2 keeps the border within the widget. A 300 by 400 panel gets a 296 by 396
            // frame.
            p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 24, 24);
        }
    }
};

}  // namespace

void RecordingWindow::buildChooser() {
    picChoosePicSet = new ChooserPanel(this);
    picChoosePicSet->setObjectName("picChoosePicSet");
    picChoosePicSet->setGeometry(250, 100, 300, 400);
    picChoosePicSet->setToolTip(tr("Click the kind of story your want to tell"));

    Label13 = new QLabel(tr("Choose something to talk about "), picChoosePicSet);
    Label13->setObjectName("Label13");
    Label13->setGeometry(16, 18, 268, 60);
    Label13->setWordWrap(true);
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setStyleSheet("color: #2B3A55; font: bold 17pt 'Comic Sans MS';");

    lstCurrentStoryPicFolders = new QListWidget(picChoosePicSet);
    lstCurrentStoryPicFolders->setObjectName("lstCurrentStoryPicFolders");
    lstCurrentStoryPicFolders->setGeometry(20, 84, 260, 200);
    lstCurrentStoryPicFolders->setToolTip(tr("Click the pictures you want to use"));
    lstCurrentStoryPicFolders->setStyleSheet(
        "QListWidget { background: white; border: 3px solid #2B3A55; border-radius: 10px;"
        " color: #2B3A55; font: bold 15pt 'Comic Sans MS'; padding: 4px; }"
        "QListWidget::item { padding: 4px; border-radius: 6px; }"
        "QListWidget::item:selected { background: #FFD54F; color: #2B3A55; }");
    // The signal also comes when the selection is emptied, for example by refilling the list; the
    // earlier pick then stays as it was.
    connect(lstCurrentStoryPicFolders, &QListWidget::itemSelectionChanged, this, [this] {
        const auto items = lstCurrentStoryPicFolders->selectedItems();
        if (!items.isEmpty()) PickSet(items.first()->text());
    });

    lblChoseThisStory = new QLabel(picChoosePicSet);
    lblChoseThisStory->setObjectName("lblChoseThisStory");
    lblChoseThisStory->setGeometry(20, 290, 260, 40);
    lblChoseThisStory->setAlignment(Qt::AlignCenter);
    lblChoseThisStory->setStyleSheet("color: #7E57C2; font: bold 16pt 'Comic Sans MS';");

    imgGoBack = new PictureButton("imgGoBack", "imgBackUp", "imgBackDown", tr("Back to the menu"),
                                  picChoosePicSet);
    imgGoBack->move(24, 338);
    imgGoBack->setToolTip(tr("Click to go back to the menu"));
    connect(imgGoBack, &PictureButton::clicked, this, &RecordingWindow::GoBack);
    imgOK_new_story = new PictureButton("imgOK_new_story", "imgOK_Green_up", "imgOK_Green_Down",
                                        tr("Use these pictures"), picChoosePicSet);
    imgOK_new_story->move(229, 338);
    imgOK_new_story->setToolTip(tr("Click when you have made your choice"));
    connect(imgOK_new_story, &PictureButton::clicked, this, &RecordingWindow::ConfirmSet);

    // The hints belong to the window, not to the panel, because they stand beside it (the panel
    // ends at x = 550). Hiding the panel therefore does not hide them, and ConfirmSet does so
    // itself.
    imgUpArrow = NewKeyHint(this, "imgUpArrow", "imgArrowUp", {560, 200});
    ImgDownArrow = NewKeyHint(this, "ImgDownArrow", "imgArrowDown", {560, 340});
    imgEnter = NewKeyHint(this, "imgEnter", "imgEnter", {560, 446});
    imgEsc = NewKeyHint(this, "imgEsc", "imgEsc", {210, 446});
}

// Keeps the full paths in dirFolderOfFolders and shows the names that PictureSetNames makes of
// them. No row number links the two: PickSet builds the path again from the name shown.
void RecordingWindow::FillPictureSetList() {
    dirFolderOfFolders.Path = opts().PictureSetsFolder;
    dirFolderOfFolders.List.clear();
    for (const QString& name :
         QDir(dirFolderOfFolders.Path)
             .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        dirFolderOfFolders.List << JoinPath(dirFolderOfFolders.Path, name);
    }
    lstCurrentStoryPicFolders->clear();
    lstCurrentStoryPicFolders->addItems(PictureSetNames(dirFolderOfFolders.List));
    // The first set is where the arrow keys start (marked, not yet picked).
    if (lstCurrentStoryPicFolders->count() > 0) {
        // NoUpdate moves the current row without selecting it, so PickSet is not called and OK
        // does nothing until the pupil has picked a set.
        lstCurrentStoryPicFolders->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
}

// Rebuilds the set's folder from the name shown: "Farm" under "D:/Sets" gives
// "D:/Sets/Farm.storypics". The label is also the mark that a set has been picked, since
// ConfirmSet tests its text, so path and label must be set together.
void RecordingWindow::PickSet(const QString& name) {
    app().CurrentPictureSetFolder = CleanPath(dirFolderOfFolders.Path + "/" + name + ".storypics");
    lblChoseThisStory->setText(name);
}

void RecordingWindow::GoBack() {
    leaveToMenu();
}

// The checks run before anything on the window changes. A folder that cannot be written or a full
// disk sends the pupil back to the menu, as another set would not help; no pick or an empty set
// leaves the chooser open for another try. The visibility test ignores a second OK once the panel
// is hidden.
void RecordingWindow::ConfirmSet() {
    if (!visible(picChoosePicSet)) return;
    const Options& o = opts();
    if (!OkToWrite(o.SavedSpeechFolder, true, this)) {
        showWarning(tr("Parlara problem"),
                    tr("Parlara can't save into the saved recordings folder you have chosen in "
                       "Network options. This needs to be changed before you can make recordings - "
                       "sorry."),
                    this);
        GoBack();
        return;
    }
    if (lblChoseThisStory->text().isEmpty()) return;
    qint64 needed = 0;
    if (!RoomToRecord(o.SavedSpeechFolder, o.RecordQuality, &needed)) {
        // The bytes needed are rounded up to whole millions, so the text does not ask for too
        // little: 52,000,001 bytes are shown as 53 MB.
        showWarning(tr("Parlara problem"),
                    tr("There is not enough room left on the disk to save a recording. "
                       "Please ask your teacher to make some room: Parlara needs at least "
                       "%1 MB free in the saved recordings folder.")
                        .arg((needed + 999999) / 1000000),
                    this);
        GoBack();
        return;
    }
    filePictureFolder.Path = app().CurrentPictureSetFolder;
    filePictureFolder.List = PictureFilesIn(filePictureFolder.Path);
    if (filePictureFolder.List.isEmpty()) {
        showWarning(tr("Empty Picture Set"),
                    tr("The picture set you have chosen doesn't have any pictures in it.  Please "
                       "choose another."),
                    this);
        return;
    }
    picChoosePicSet->hide();
    for (QLabel* hint : {imgUpArrow, ImgDownArrow, imgEnter, imgEsc}) hint->hide();
    imgEndNow->reset();
    imgEndNow->setVisible(o.CanEndEarly);
    imgEsc2->setVisible(o.KbdSupport && o.CanEndEarly);
    imgSpeechBut->setVisible(o.UseVerbalPrompts);
    imgPause->hide();
    imgP->hide();
    // The order holds names relative to filePictureFolder.Path, which picturesShown joins to them
    // again; the two must stay from the same set for the whole recording.
    PictureOrder = BuildPictureOrder(filePictureFolder.List, o.UseSequence);
    PrepareRecording();
}

void RecordingWindow::PrepareRecording() {
    // This is the number of the picture to come, not of the one on show: picturesShown lists the
    // numbers below it. At 1 nothing has been shown yet, at 3 it lists pictures 1 and 2.
    PictureNumber = 1;
    TimingList = NewTimingList();
    StageTicks = 0;
    Finished = false;
    // While this is true savePictureCopies copies at once; later it queues the copies on
    // shareJobs_.
    NotStarted = true;
    FsError error;
    app().CurrentRecordingFolder = MakeTemporaryRecordingFolder(opts().SavedSpeechFolder, &error);
    if (app().CurrentRecordingFolder.isEmpty()) {
        // Nothing recorded yet: better back to the menu than talking into nowhere.
        showError(error.number, error.description, "PrepareRecording", kUnit, true, this);
        GoBack();
        return;
    }
    folderHandle_ = FolderHandle(app().CurrentRecordingFolder);
    // A look still running for an earlier folder holds the old object and writes its answer there.
    // Reusing the object would let that late answer mark the new folder as gone.
    folderLook_ = std::make_shared<FolderLook>();
    folderLease_.take(app().CurrentRecordingFolder);
    // The previous copy must go before localCopy_ is overwritten, as its path is kept nowhere else
    // in the window.
    RemoveLocalCopyFolder(localCopy_);
    localCopy_ = MakeLocalCopyFolder(RecordingName(app().CurrentRecordingFolder));
    // For the teacher's class list; a recording without it shows its set as unknown.
    WritePictureSetNote(app().CurrentRecordingFolder, lblChoseThisStory->text());
    imgStartMessage->show();
    if (opts().KbdSupport) {
        imgSpace->move(imgStartMessage->x(), imgStartMessage->geometry().bottom() + 3);
        imgSpace->show();
    }
    ShowNextPicture();
    imgPause->hide();
    ImgRecord->hide();
    imgR->hide();
    imgP->hide();
    Paused = false;
    NotStarted = true;
    imgPause->reset();
    imgPause->setToolTip(tr("Click here to pause your recording"));
    ImgRecord->setHeld(true);
    ImgRecord->setToolTip(tr("You are already recording"));
}

// Works once per prepared recording: afterwards NotStarted is false and the start message is
// hidden, so a second click or key press does nothing.
void RecordingWindow::StartRecording() {
    if (!NotStarted || !visible(imgStartMessage)) return;
    if (recordingFolderGone()) {
        // Nothing said yet, but the pictures seen and the way back are the pupil's.
        return endKeptOnThisComputer();
    }
    const Options& o = opts();
    Paused = false;
    if (o.PauseAvailable) {
        imgPause->show();
        ImgRecord->show();
        imgP->setVisible(o.KbdSupport);
        imgR->setVisible(o.KbdSupport);
    }
    capture_.setKeepUnsaved(true);
    capture_.setLocalCopy(LocalCopySound(localCopy_));
    capture_.StartCapture(o.RecordQuality, app().CurrentRecordingFolder);
    // The folder has a timing file from the start, even if the recording is cut short;
    // FinishRecording writes it again with the list as it stands at the end.
    WriteTimingFile(app().CurrentRecordingFolder, TimingList);
    imgStartMessage->hide();
    imgSpace->hide();
    if (Finished) {
        // A one-picture set: finishing is next, its prompt comes to the top with the hint.
        imgFinishedStoryMessage->raise();
        imgSpace->move(imgFinishedStoryMessage->x(),
                       imgFinishedStoryMessage->geometry().bottom() + 2);
        imgSpace->setVisible(o.KbdSupport);
    }
    // From here on the pause, finish and interruption handlers respond, and SignTick begins to
    // watch the folder.
    NotStarted = false;
    // Counting starts afresh with the sound, and restarting the timer gives the first tick its
    // full interval, so the time spent on the start message does not count.
    StageTicks = 0;
    timStage->stop();
    timStage->start();
    showRecordingSign();
    timerRecord->start();
    for (QLabel* grey : {imgPauseGrey, imgRecordGrey, imgNextGrey}) grey->show();
}

// Changes the looks only; Paused and the capture are the caller's task. The record button is held
// here and the pause button in pauseAction, so one of the two is held at a time.
void RecordingWindow::showRecordingSign() {
    imgAnimatePaused->hide();
    imgAnimateRecording->show();
    imgPause->reset();
    imgPause->setToolTip(tr("Click here to pause your recording"));
    ImgRecord->setHeld(true);
    ImgRecord->setToolTip(tr("You are already recording"));
}

// Has no guard of its own: callers must make sure that a recording is running and not yet
// finishing. It sets the flag, the signs and the capture together, so they cannot disagree.
void RecordingWindow::pauseAction() {
    Paused = true;
    imgAnimateRecording->hide();
    imgAnimatePaused->show();
    imgPause->setHeld(true);
    imgPause->setToolTip(tr("Click here to start recording again"));
    ImgRecord->reset();
    ImgRecord->setToolTip(tr("Click here to start recording"));
    if (!opts().PauseAvailable) {
        // No pause button: the record button is the way on after the pause at a new picture.
        ImgRecord->show();
        imgR->setVisible(opts().KbdSupport);
    }
    capture_.PauseCapture();
}

// Goes either way, depending on Paused. Before the start there is no sound to pause, and while
// finishing a resume would let the sound run on during the save.
void RecordingWindow::TogglePause() {
    if (NotStarted || finishing_) return;
    if (Paused) {
        capture_.ResumeCapture();
        Paused = false;
        showRecordingSign();
    } else {
        pauseAction();
    }
}

// Goes one way only: called while the sound is already running it does nothing, where TogglePause
// would pause. Without the pause option it also hides the record button again, which pauseAction
// had brought up as the way on.
void RecordingWindow::ResumeRecording() {
    if (!Paused || NotStarted || finishing_) return;
    capture_.ResumeCapture();
    Paused = false;
    showRecordingSign();
    if (opts().PauseAvailable) {
        imgPause->show();
        imgP->setVisible(opts().KbdSupport);
    } else {
        ImgRecord->hide();
        imgR->hide();
    }
}

// Watches the share and the folder before it moves the sign on. A share that is merely silent is
// marked lost, after which recordingFolderGone answers false and the recording goes on; a folder
// that has really gone ends it here.
void RecordingWindow::SignTick() {
    // The share's writes waiting for seconds: it does not answer.
    if (!NotStarted && !saved_ && shareJobs_->stuck(Capture::kShareStallMs)) {
        capture_.markShareLost();
    }
    // finishing_ keeps this from ending the recording while FinishRecording is waiting, since the
    // window still handles events then.
    if (!NotStarted && !finishing_ && !saved_ && recordingFolderGone()) {
        return endKeptOnThisComputer();
    }
    const QString frame = QString::number(SignFrame);
    imgAnimateRecording->setPixmap(Graphics().picture("imgRecording(" + frame + ")"));
    imgAnimatePaused->setPixmap(Graphics().picture("imgPaused(" + frame + ")"));
    // Swaps 0 and 1. Both signs get the new frame, also the hidden one, so a change between
    // recording and paused shows the right picture at once.
    SignFrame = 1 - SignFrame;
}

// Before the start there is nothing to keep, so the folder is discarded without a question. Once
// the pupil has been recording, the question comes first and the sound goes on until
// FinishRecording pauses it.
void RecordingWindow::EndNow() {
    if (visible(picChoosePicSet) || finishing_) return;
    if (visible(imgStartMessage)) {
        // The lease lies on the folder, so it is given up while the folder still exists.
        folderLease_.release();
        DiscardRecordingFolder(app().CurrentRecordingFolder);
        leaveToMenu();
        return;
    }
    // Stopped while the question is open, so the stages do not move on behind it.
    timStage->stop();
    MyMessageBox(tr("Stop recording?"),
                 tr("You can stop recording and save your work, but you cannot come back and "
                    "continue recording it. Are you sure you want to stop?"),
                 true, true, false, this);
    // Result 1 means carry on recording. StageTicks is untouched, so the stage continues from its
    // old count; any other result finishes.
    if (app().MessageBoxResult == 1) {
        timStage->start();
        return;
    }
    FinishRecording();
}

// Looks at the folder afresh instead of using the last answer, which may date from before the
// drive was pulled out. If the folder is still there, the recording is paused, explained to the
// pupil and finished in the usual way.
void RecordingWindow::CaptureInterrupted() {
    if (NotStarted || finishing_ || saved_) return;
    // A drive pulled out stops the sound too: that is no full disk, and nothing is lost.
    if (capture_.shareLost() || recordingFolderGoneNow()) return endKeptOnThisComputer();
    // Paused before the message, so the sign does not claim to record behind it.
    if (!Paused) pauseAction();
    timStage->stop();
    imgNextPicMessage->hide();
    const bool diskFull = capture_.interruption() == Capture::Interruption::DiskFull;
    MyMessageBox(diskFull ? tr("The disk is full") : tr("The microphone stopped"),
                 diskFull ? tr("There is no more room to save your recording, so Parlara has "
                               "stopped recording. What you said until now has been kept. Please "
                               "tell your teacher.")
                          : tr("The microphone has stopped working, so Parlara has stopped "
                               "recording. What you said until now has been kept. Please tell "
                               "your teacher."),
                 false, false, true, this);
    // If the recording was ended while the message was open, saved_ is already set and this call
    // returns at once.
    FinishRecording();
}

void RecordingWindow::FinishRecording() {
    if (NotStarted || finishing_ || saved_) return;
    if (capture_.shareLost() || recordingFolderGone()) return endKeptOnThisComputer();
    // Set before the first wait: events are still handled during it, and a second finish, pause or
    // end would otherwise start inside this one.
    finishing_ = true;
    imgFinishedStoryMessage->hide();
    imgSpace->hide();
    imgAnimateRecording->hide();
    timStage->stop();
    const QString folder = app().CurrentRecordingFolder;
    capture_.PauseCapture();
    // Every write on the recordings folder runs away from the window's thread, which meanwhile
    // answers and says that the recording is being saved.
    showSaving(true);
    // Shared, because the job may outlast this function when the share stalls and the wait gives
    // up. For the same reason the job holds its own copies of the folder and the list and uses
    // nothing of the window.
    auto timingError = std::make_shared<FsError>();
    shareJobs_->post([folder, timing = TimingList, timingError] {
        WriteTimingFile(folder, timing, timingError.get());
    });
    // The window can be destroyed while a wait handles events. After a wait, self must be tested
    // before any member is touched.
    QPointer<RecordingWindow> self(this);
    const bool written = shareJobs_->drainLive(
        Capture::kShareStallMs, [self] { return !self || self->capture_.shareLost(); });
    if (!self) return;
    // Writes that did not end in time count as a lost share, as in drainShareJobs; the sound is
    // then not sent there, and the recording is kept on this computer.
    if (!written) capture_.markShareLost();
    const bool soundSaved =
        !capture_.shareLost() && capture_.SaveCapture(JoinPath(folder, kStorySoundName));
    if (!self) return;
    showSaving(false);
    if (ProgramIsEnding()) {
        // Told to end while it was saved: it stays whole under its temporary name.
        saved_ = true;
        const bool lost = capture_.shareLost();
        folderLease_.release(!lost);
        if (!lost) {
            // On the share's worker, as every step on the recordings folder: the end waits no
            // longer than a write may.
            shareJobs_->post([folder] { NameSoundAfterFolder(folder); });
            shareJobs_->drainLive(Capture::kShareStallMs);
        } else {
            capture_.CloseCapture();  // the local copy's sound complete
            // The empty handle means that nothing is read from the silent share: the recording is
            // put together from the local copy, the timing and the pictures shown.
            KeepRecordingOnThisComputer(FolderHandle(), RecordingName(folder), TimingList,
                                        picturesShown(), localCopy_, false,
                                        opts().SavedSpeechFolder);
        }
        return;
    }
    // The share stopped answering as the sound was saved: it is kept here instead.
    if (capture_.shareLost()) return endKeptOnThisComputer();
    // Holds one error for the pupil, shown after the naming. A failed sound comes before a failed
    // timing file, which is reported only when the sound was saved.
    FsError failure;
    if (!soundSaved) {
        failure = {5, capture_.lastError().isEmpty() ? tr("The sound could not be saved")
                                                     : capture_.lastError()};
    }
    capture_.CloseCapture();
    // The job has ended by now, so its error can be read: a wait that gave up marks the share lost
    // and has left above.
    if (timingError->number != 0 && failure.number == 0) failure = *timingError;
    // Set before the naming dialog opens, so that SignTick no longer closes the recording beneath
    // it. A folder that goes away meanwhile is dealt with through keepElsewhere.
    saved_ = true;

    NamingWindow naming(this);
    // The success text is only for a sound saved whole.
    naming.setSoundIncomplete(!soundSaved);
    // Its folder gone while the pupil types the name: the recording stays on this computer.
    naming.keepElsewhere = [this](const QString& name, bool answering) {
        // The capture is already closed and need not know that the share fell silent during
        // naming. The flag tells keepOnThisComputer to use the local copy and leave the share
        // unread.
        if (!answering) shareSilent_ = true;
        return keepOnThisComputer(name);
    };
    // The window stays the owner; the dialog gets a pointer to the lease, which outlives it.
    naming.lease = &folderLease_;
    dialogs().execDialog(&naming);
    if (ProgramIsEnding()) {
        // Told to end while the name was typed: the recording stays whole under its temporary
        // name, its sound named after the folder, and nothing more is asked.
        if (naming.result() != QDialog::Accepted) {
            // Without an accepted name the folder keeps its temporary one, and the sound takes
            // that name, as in the branch for a program ending during the save.
            shareJobs_->post([folder] { NameSoundAfterFolder(folder); });
            shareJobs_->drainLive(Capture::kShareStallMs);
            if (!self) return;
        }
        leaving_ = true;
        close();
        return;
    }
    if (failure.number != 0) {
        showError(failure.number, failure.description, "imgFinishedStoryMessage_Click", kUnit, true,
                  this);
    }
    // From here a late report of a failed picture copy, or a call to endKeptOnThisComputer,
    // returns without a message.
    leaving_ = true;
    // The play screen needs a recording saved with its sound; otherwise the pupil goes to the main
    // menu.
    if (naming.savedWithSound()) {
        close();
        OpenScreen("frmPlayStory");
    } else {
        ShowMainMenu();
        close();
    }
}

}  // namespace parlara
