#include "recording/RecordingWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QSvgRenderer>
#include <thread>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "pictures/PictureShow.h"
#include "platform/TaskBar.h"
#include "ui/ImageStore.h"
#include "ui/PictureButton.h"
#include "ui/PictureLoader.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

constexpr const char* kUnit = "frmTellYourStoryHere";

QPixmap art(const QString& name, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QSvgRenderer(":/art/recording/" + name + ".svg").render(&p, QRectF(QPointF(), QSizeF(size)));
    return pixmap;
}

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

// A picture that only shows: it lets the mouse through to what lies beneath.
QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    label->move(at);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

QLabel* storePicture(QWidget* parent, const QString& name, const QString& storeName, QPoint at) {
    return picture(parent, name, Graphics().picture(storeName), at);
}

ClickLabel* prompt(QWidget* parent, const QString& name, const QString& artName, const QString& tip,
                   QPoint at) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setPixmap(art(artName, {400, 75}));
    label->setFixedSize(400, 75);
    label->move(at);
    label->setToolTip(tip);
    label->setAccessibleName(tip);
    label->setCursor(Qt::PointingHandCursor);
    label->hide();
    return label;
}

}  // namespace

RecordingWindow::RecordingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(kUnit);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(800, 600);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const Options& o = opts();
    setWindowTitle(PupilWindowHasCaption(o) ? tr(Title) : QString());
    if (!PupilWindowHasCaption(o)) setWindowFlag(Qt::FramelessWindowHint);
    platform::KeepOutOfTaskBar(this);
    background_ = art("background", {800, 600});

    // Beneath everything: the grey places of the buttons and of the prompt strip.
    imgRecordGrey = picture(this, "imgRecordGrey", art("greyRecord", {102, 101}), {8, 452});
    imgPauseGrey = picture(this, "imgPauseGrey", art("greyPause", {102, 101}), {114, 452});
    imgNextGrey = picture(this, "imgNextGrey", art("greyStrip", {400, 75}), {312, 472});
    shpHideBackground = new QWidget(this);
    shpHideBackground->setObjectName("shpHideBackground");
    shpHideBackground->setGeometry(rect());
    shpHideBackground->setStyleSheet("background: #FFFFC0;");
    shpHideBackground->setAttribute(Qt::WA_StyledBackground);
    shpHideBackground->setVisible(!o.ShowBackground);

    buildRecordingControls();
    buildChooser();

    timerRecord = new QTimer(this);
    timerRecord->setObjectName("timerRecord");
    timerRecord->setInterval(1000);
    connect(timerRecord, &QTimer::timeout, this, &RecordingWindow::SignTick);
    timStage = new QTimer(this);
    timStage->setObjectName("timStage");
    timStage->setTimerType(Qt::PreciseTimer);  // a coarse 15 s stage came 0.4 s early
    timStage->setInterval(o.TimePerStage != 0 ? 15000 : 1000);
    connect(timStage, &QTimer::timeout, this, &RecordingWindow::StageTick);

    if (o.KbdSupport) {
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
        for (QLabel* hint : {imgUpArrow, ImgDownArrow, imgEnter, imgEsc}) hint->show();
    }
    connect(&capture_, &Capture::interrupted, this, &RecordingWindow::CaptureInterrupted);
    connect(&capture_, &Capture::shareStalled, this, &RecordingWindow::ShareNotAnswering);
    PictureHome = imgMainPic->pos();
    CentreOnScreen(this);
    FillPictureSetList();
    lstCurrentStoryPicFolders->setFocus();
}

RecordingWindow::~RecordingWindow() {
    capture_.CloseCapture();
    RemoveLocalCopyFolder(localCopy_);
}

void RecordingWindow::buildRecordingControls() {
    imgMainPic = new QLabel(this);
    imgMainPic->setObjectName("imgMainPic");
    imgMainPic->setGeometry(QRect(QPoint(96, 16), kPictureArea));
    imgMainPic->setScaledContents(true);
    imgMainPic->hide();

    imgStartMessage = prompt(this, "imgStartMessage", "startPrompt",
                             tr("Click here when you are ready to start recording"), {192, 456});
    imgNextPicMessage = prompt(this, "imgNextPicMessage", "nextPicturePrompt",
                               tr("Click here when you're ready for a new picture"), {312, 472});
    imgFinishedStoryMessage =
        prompt(this, "imgFinishedStoryMessage", "finishedPrompt",
               tr("Click here when you've finished telling your story"), {312, 472});
    connect(imgStartMessage, &ClickLabel::clicked, this, &RecordingWindow::StartRecording);
    connect(imgNextPicMessage, &ClickLabel::clicked, this, &RecordingWindow::TakeNextPicture);
    connect(imgFinishedStoryMessage, &ClickLabel::clicked, this, [this] {
        // Before the start (a one-picture set) there is nothing to finish yet: the start
        // prompt beside it leads on.
        if (!NotStarted) FinishRecording();
    });

    ImgRecord = new PictureButton("ImgRecord", "ImgRecordUp", "ImgRecordDown",
                                  tr("Start recording again"), this);
    ImgRecord->move(8, 452);
    ImgRecord->setToolTip(tr("Click here to start recording"));
    ImgRecord->hide();
    connect(ImgRecord, &PictureButton::clicked, this, &RecordingWindow::ResumeRecording);
    imgPause = new PictureButton("imgPause", "imgPauseUp", "imgPauseDown",
                                 tr("Pause the recording"), this);
    imgPause->move(114, 452);
    imgPause->setToolTip(tr("Click here to pause your recording"));
    imgPause->hide();
    connect(imgPause, &PictureButton::clicked, this, &RecordingWindow::TogglePause);

    imgAnimateRecording = storePicture(this, "imgAnimateRecording", "imgRecording(0)", {8, 564});
    imgAnimatePaused = storePicture(this, "imgAnimatePaused", "imgPaused(0)", {8, 564});

    imgEndNow = new PictureButton("imgEndNow", "imgEndnowUP", "imgEndnowDOWN",
                                  tr("End the recording now"), this);
    imgEndNow->move(200, 566);
    imgEndNow->setToolTip(tr("Click to go back to the menu"));
    imgEndNow->hide();
    connect(imgEndNow, &PictureButton::clicked, this, &RecordingWindow::EndNow);

    imgSpeechBut = storePicture(this, "imgSpeechBut", "imgSpeechOn", {24, 16});
    imgSpeechBut->setToolTip(tr("Switch speech on and off."));
    imgSpeechBut->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    imgSpace = storePicture(this, "imgSpace", "imgSpace", {192, 533});
    imgP = storePicture(this, "imgP", "imgP", {186, 446});
    imgR = picture(this, "imgR", art("keyR", {30, 30}), {80, 446});
    imgEsc2 = storePicture(this, "imgEsc2", "imgEsc", {166, 566});
}

void RecordingWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opts().ShowBackground) {
        p.drawPixmap(0, 0, background_);
    } else {
        p.fillRect(rect(), QColor(255, 255, 192));
    }
}

void RecordingWindow::ShowPicture(const QString& path) {
    imgMainPic->hide();
    CurrentPicture = CleanPath(path);
    // Drawn away from the window's thread: a slow picture never stops the pupil's window.
    ShowPictureIn(imgMainPic, PictureHome, kPictureArea, CurrentPicture,
                  [this](const FittedPicture& shown) {
                      picGetPicSize = shown.ok() ? shown.natural : QSize();
                      if (shown.ok()) return;
                      // Damaged or gone: a friendly stand-in; the pupil talks on and the
                      // recording goes on.
                      imgMainPic->setPixmap(art("pictureMissing", kPictureArea));
                      imgMainPic->show();
                  });
}

void RecordingWindow::ShowNextPicture() {
    const QString path = JoinPath(filePictureFolder.Path, PictureOrder.value(PictureNumber - 1));
    ShowPicture(path);
    app().PictureNumber = PictureNumber;
    savePictureCopies(PictureNumber);
    if (leaving_) return;
    if (IsEndingPicture(CurrentPicture, opts().EndingsFolder)) MarkFinished();
    ++PictureNumber;
    app().PictureNumber = PictureNumber;
    if (PictureNumber > PictureOrder.size()) MarkFinished();
    if (NotStarted) return;
    StageTicks = 0;
    timStage->stop();
    timStage->start();
    if (!Paused) pauseAction();
}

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
        tr("%1.    Current Picture Displayed:%2     Tried to save as: %3")
            .arg(errorText(error.number, error.description, "SaveCurrentPicture", kUnit, true),
                 CurrentPicture, target),
        this);
}

bool RecordingWindow::drainShareJobs() {
    if (capture_.shareLost()) return false;
    if (shareJobs_->drain(Capture::kShareStallMs)) return true;
    capture_.markShareLost();
    return false;
}

void RecordingWindow::MarkFinished() {
    Finished = true;
    imgFinishedStoryMessage->show();
    if (NotStarted) {
        // A one-picture set: starting comes first, so its prompt (and hint) stay on top.
        imgStartMessage->raise();
    } else {
        imgFinishedStoryMessage->raise();
        imgSpace->move(imgFinishedStoryMessage->x(),
                       imgFinishedStoryMessage->geometry().bottom() + 2);
    }
    if (opts().KbdSupport) imgSpace->show();
}

void RecordingWindow::StageTick() {
    if (NotStarted || Finished || Paused) return;
    ++StageTicks;
    if (StageTicks >= opts().TimePerStage) ShowNextPictureMessage();
}

void RecordingWindow::ShowNextPictureMessage() {
    imgNextPicMessage->show();
    if (opts().KbdSupport) {
        imgSpace->move(imgNextPicMessage->x(), imgNextPicMessage->geometry().bottom() + 2);
        imgSpace->show();
    }
}

void RecordingWindow::TakeNextPicture() {
    if (!visible(imgNextPicMessage)) return;
    if (recordingFolderGone()) return endKeptOnThisComputer();
    capture_.PauseCapture();
    NotePictureTime(TimingList, capture_.CapturePosition());
    // Kept current, so a recording cut short by a crash still places its pictures; written away
    // from the window's thread.
    if (!capture_.shareLost()) {
        shareJobs_->post([folder = app().CurrentRecordingFolder, timing = TimingList] {
            WriteTimingFile(folder, timing);
        });
    }
    imgNextPicMessage->hide();
    imgAnimateRecording->hide();
    imgPause->hide();
    timStage->stop();
    imgP->hide();
    ShowNextPicture();
    // The finished prompt that may have come keeps its hint.
    if (!Finished) imgSpace->hide();
    imgPause->hide();
}

void RecordingWindow::keyPressEvent(QKeyEvent* e) {
    if (!e->isAutoRepeat()) HandleKey(e->key());
    e->accept();
}

bool RecordingWindow::eventFilter(QObject* watched, QEvent* e) {
    // Keys reach the window's handler before its controls when keyboard support is on; what the
    // key table does not use in this state goes on to the focused control.
    if (e->type() == QEvent::KeyPress && opts().KbdSupport) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (KeyAction(key->key()) != RecordingKey::None) {
            if (!key->isAutoRepeat()) HandleKey(key->key());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

RecordingKey RecordingWindow::KeyAction(int key) const {
    const Options& o = opts();
    RecordingKeyState s;
    s.kbdSupport = o.KbdSupport;
    s.chooserVisible = visible(picChoosePicSet);
    s.startVisible = visible(imgStartMessage);
    s.nextVisible = visible(imgNextPicMessage);
    s.finishedVisible = visible(imgFinishedStoryMessage);
    s.pauseAvailable = o.PauseAvailable;
    s.recordVisible = visible(ImgRecord);
    s.canEndEarly = o.CanEndEarly;
    s.recordingStarted = !NotStarted && !visible(picChoosePicSet);
    return RecordingKeyAction(key, s);
}

void RecordingWindow::HandleKey(int key) {
    switch (KeyAction(key)) {
        case RecordingKey::GoBack:
            GoBack();
            break;
        case RecordingKey::ConfirmSet:
            // The set the arrow keys stand on is the one chosen, the first one too.
            if (lblChoseThisStory->text().isEmpty() && lstCurrentStoryPicFolders->currentItem()) {
                lstCurrentStoryPicFolders->currentItem()->setSelected(true);
            }
            ConfirmSet();
            break;
        case RecordingKey::StartRecording:
            StartRecording();
            break;
        case RecordingKey::TakeNextPicture:
            TakeNextPicture();
            break;
        case RecordingKey::FinishRecording:
            FinishRecording();
            break;
        case RecordingKey::TogglePause:
            TogglePause();
            break;
        case RecordingKey::ResumeRecording:
            ResumeRecording();
            break;
        case RecordingKey::EndNow:
            EndNow();
            break;
        case RecordingKey::None:
            break;
    }
}

void RecordingWindow::leaveToMenu() {
    leaving_ = true;
    ShowMainMenu();
    close();
}

void RecordingWindow::closeEvent(QCloseEvent* e) {
    const bool recording = !NotStarted && !saved_;
    if (e->spontaneous() && !leaving_) {
        // The pupil window has no close button; a close from the desktop acts as the way back
        // before recording and is refused once the pupil talks (finish leads on).
        if (recording || finishing_) {
            e->ignore();
            return;
        }
        if (!visible(picChoosePicSet)) {
            folderLease_.release();
            DiscardRecordingFolder(app().CurrentRecordingFolder);
        }
        ShowMainMenu();
    } else if (recording && !finishing_) {
        keepUnfinishedRecording();
    }
    timerRecord->stop();
    timStage->stop();
    capture_.CloseCapture();
    folderLease_.release(!capture_.shareLost());
    RemoveLocalCopyFolder(localCopy_);
    localCopy_.clear();
    QWidget::closeEvent(e);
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
                                    picturesShown(), localCopy_, false);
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

QList<ShownPicture> RecordingWindow::picturesShown() const {
    QList<ShownPicture> shown;
    for (int number = 1; number < PictureNumber && number <= PictureOrder.size(); ++number) {
        shown.append({number, JoinPath(filePictureFolder.Path, PictureOrder.value(number - 1))});
    }
    return shown;
}

bool RecordingWindow::keepOnThisComputer() {
    timStage->stop();
    timerRecord->stop();
    // Nothing on the window may say it still records or offers a next picture.
    const std::initializer_list<QWidget*> signs = {imgNextPicMessage, imgFinishedStoryMessage,
                                                   imgAnimateRecording, imgAnimatePaused, imgSpace};
    for (QWidget* sign : signs) sign->hide();
    // The sound stays in the file it was recorded into, which the folder's handle still reaches.
    capture_.PauseCapture();
    capture_.CloseCapture();
    const bool shareLost = capture_.shareLost();
    folderLease_.release(!shareLost);
    saved_ = true;
    const QString folder = CleanPath(app().CurrentRecordingFolder + "/").chopped(1);
    const QString name = RecordingName(folder);
    // A share that does not answer is not read: what this computer has is kept.
    const KeptRecording kept =
        KeepRecordingOnThisComputer(shareLost ? FolderHandle() : std::move(folderHandle_), name,
                                    TimingList, picturesShown(), localCopy_, !shareLost);
    folderHandle_.close();
    RemoveLocalCopyFolder(localCopy_);
    localCopy_.clear();
    app().ChosenRecording.clear();
    if (kept.folder.isEmpty()) {
        MyMessageBox(tr("Your recording could not be kept"),
                     tr("The place your recording was being saved to has gone, and Parlara could "
                        "not keep it on this computer either (%1). Please tell your teacher.")
                         .arg(kept.why),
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
                         .arg(kept.folder) +
                     where,
                 false, false, true, this);
    return true;
}

void RecordingWindow::endKeptOnThisComputer() {
    if (leaving_) return;
    keepOnThisComputer();
    leaveToMenu();
}

QWidget* CreateRecordingWindow() {
    return new RecordingWindow();
}

}  // namespace parlara
