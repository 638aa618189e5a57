/*
 * Runs the window in which a pupil chooses a picture set, talks about its pictures one by one and
 * finishes or leaves the recording. The constructor builds the controls hidden, sets up two timers
 * and opens on the list of sets. From then on clicks, keys and the stage timer lead to the same
 * few handlers, and what a key does is worked out from which prompts and buttons are visible, so
 * showing or hiding a control also changes the keyboard. PictureNumber, NotStarted, Finished,
 * Paused and leaving_ carry the state between the handlers. Closing ends in a discarded, kept or
 * saved recording, depending on how far the pupil has come.
 */
#include "recording/RecordingWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/ShownText.h"
#include "pictures/PictureShow.h"
#include "platform/TaskBar.h"
#include "ui/ArtWords.h"
#include "ui/ImageStore.h"
#include "ui/PictureButton.h"
#include "ui/PictureLoader.h"
#include "ui/WindowFrames.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

constexpr const char* kUnit = "frmTellYourStoryHere";

// Renders the named drawing from the program's resources at exactly `size`. The transparent fill
// has to come first: a new QPixmap holds undefined pixels, which would show wherever the drawing
// paints nothing.
QPixmap art(const QString& name, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    DrawArt(p, ":/art/recording/" + name + ".svg", QRectF(QPointF(), QSizeF(size)));
    return pixmap;
}

// A picture that only shows: it lets the mouse through to what lies beneath.
QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    // Its size on the window: size() counts device pixels (half as many again at scale 1.5),
    // and a label that large would centre the picture below the window's bottom edge.
    label->setFixedSize(pixmap.deviceIndependentSize().toSize());
    label->move(at);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

QLabel* storePicture(QWidget* parent, const QString& name, const QString& storeName, QPoint at) {
    return picture(parent, name, Graphics().picture(storeName), at);
}

// A clickable strip of 400 by 75. It starts hidden and must stay so until its action is allowed,
// since KeyAction takes a visible prompt to mean that its key may act.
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

// The order of creation is the stacking order, because a later sibling widget lies above an
// earlier one: grey places first, then the plain cover, then the recording controls, then the
// chooser. Moving a block changes what covers what.
RecordingWindow::RecordingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(kUnit);
    // Closing destroys the window, so nothing may use a pointer to it after close() has taken
    // effect.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(800, 600);
    const Options& o = opts();
    setWindowTitle(PupilWindowHasCaption(o) ? tr(Title) : QString());
    SetPupilWindowFrame(this, PupilWindowHasCaption(o));
    platform::KeepOutOfTaskBar(this);
    background_ = art("background", {800, 600});

    // Beneath everything: the grey places of the buttons and of the prompt strip.
    imgRecordGrey = picture(this, "imgRecordGrey", art("greyRecord", {102, 101}), {8, 452});
    imgPauseGrey = picture(this, "imgPauseGrey", art("greyPause", {102, 101}), {114, 452});
    imgNextGrey = picture(this, "imgNextGrey", art("greyStrip", {400, 75}), {312, 472});
    // Covers the whole window, grey places included, with the plain colour when the background is
    // switched off. The controls built after it stay visible on top.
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
    // TimePerStage counts quarter minutes: at 4 the ticks come at 15, 30, 45 and 60 seconds and
    // the fourth brings the next-picture prompt. At 0 the timer ticks each second and the first
    // tick already satisfies the comparison in StageTick, so the prompt comes after about one
    // second.
    timStage->setInterval(o.TimePerStage != 0 ? 15000 : 1000);
    connect(timStage, &QTimer::timeout, this, &RecordingWindow::StageTick);

    if (o.KbdSupport) {
        // Has to follow both build calls: findChildren sees only the widgets that exist by now,
        // and one added later would get its keys without passing the window's key table.
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
        for (QLabel* hint : {imgUpArrow, ImgDownArrow, imgEnter, imgEsc}) hint->show();
    }
    connect(&capture_, &Capture::interrupted, this, &RecordingWindow::CaptureInterrupted);
    connect(&capture_, &Capture::shareStalled, this, &RecordingWindow::ShareNotAnswering);
    // Taken before a picture is shown, while the label still stands at its built position;
    // ShowPicture passes it on as the fixed point for each picture.
    PictureHome = imgMainPic->pos();
    CentreOnScreen(this);
    FillPictureSetList();
    lstCurrentStoryPicFolders->setFocus();
}

// closeEvent does these two steps as well, but returns before them when a save is under way, so
// they are repeated here. The capture is closed before the local copy folder is removed.
RecordingWindow::~RecordingWindow() {
    capture_.CloseCapture();
    RemoveLocalCopyFolder(localCopy_);
}

// Everything built here starts hidden. The next-picture and finished prompts share one place, and
// the start prompt overlaps it, so raise() in MarkFinished decides which of them the pupil can
// click.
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
    // picture() lets the mouse through; this label has to take it back, or its tooltip would not
    // appear.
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
        // The same colour as shpHideBackground (#FFFFC0), so no edge shows between the two.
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

// PictureNumber counts from 1 and names the picture about to be shown, so the list is read at one
// less; afterwards it names the one to follow. In a set of three, number 3 shows entry 2 and
// becomes 4, and as 4 is more than 3 the finished prompt comes up with the last picture. An ending
// picture brings it at once, even with pictures left in the list.
void RecordingWindow::ShowNextPicture() {
    const QString path = JoinPath(filePictureFolder.Path, PictureOrder.value(PictureNumber - 1));
    ShowPicture(path);
    app().PictureNumber = PictureNumber;
    savePictureCopies(PictureNumber);
    // The window may be on its way out once the copies have been dealt with; prompts and timers
    // must then stay as they are.
    if (leaving_) return;
    if (IsEndingPicture(CurrentPicture, opts().EndingsFolder)) MarkFinished();
    ++PictureNumber;
    app().PictureNumber = PictureNumber;
    if (PictureNumber > PictureOrder.size()) MarkFinished();
    // The first picture can be shown before the pupil starts; the stage clock must not run until
    // then.
    if (NotStarted) return;
    StageTicks = 0;
    // Stopping and starting gives the new picture a full first interval, not the rest of the
    // previous one.
    timStage->stop();
    timStage->start();
    if (!Paused) pauseAction();
}

// May run twice for one picture, when an ending is also the last of the set; it only sets and
// shows things, so the second call changes nothing.
void RecordingWindow::MarkFinished() {
    Finished = true;
    imgFinishedStoryMessage->show();
    if (NotStarted) {
        // A one-picture set: starting comes first, so its prompt (and hint) stay on top.
        imgStartMessage->raise();
    } else {
        imgFinishedStoryMessage->raise();
        // QRect's bottom() is the last row inside: 472 + 75 - 1 = 546, so the hint stands at 548,
        // one row clear of the prompt.
        imgSpace->move(imgFinishedStoryMessage->x(),
                       imgFinishedStoryMessage->geometry().bottom() + 2);
    }
    if (opts().KbdSupport) imgSpace->show();
}

// Ticks that arrive while paused are dropped, not made up for later. Once the threshold is
// reached, each further tick shows the prompt again, which does no harm.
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

// Clicks and keys both come here, so the visible prompt is the guard: it is hidden below, and a
// second click finds nothing to take. The folder is checked before the capture or the timing list
// is touched.
void RecordingWindow::TakeNextPicture() {
    if (!visible(imgNextPicMessage)) return;
    if (recordingFolderGone()) return endKeptOnThisComputer();
    // Paused before the position is read, so that the noted time is the point where the sound
    // stops for this picture.
    capture_.PauseCapture();
    NotePictureTime(TimingList, capture_.CapturePosition());
    // Kept current, so a recording cut short by a crash still places its pictures; written away
    // from the window's thread.
    if (!capture_.shareLost()) {
        // The job holds its own copies of the folder and the list, so pictures noted later cannot
        // change what the worker is writing.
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
    // Hidden a second time because ShowNextPicture ran in between and may have changed which
    // controls show.
    imgPause->hide();
}

// Repeats from a key held down are ignored; otherwise holding Space could run on from one prompt
// into the next.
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
            // A repeat does nothing but is still swallowed, so a held key that the window uses
            // does not leak into the focused control.
            if (!key->isAutoRepeat()) HandleKey(key->key());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Gathers the state afresh for each key press, mostly from what is visible at that moment, and
// leaves the choice to RecordingKeyAction. Nothing is cached, so a handler that shows or hides a
// control needs no further step to change the keys.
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

// Asks the key table itself, so it can be called with any key; one without a use in this state
// falls through to None.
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
    // Set before anything else: closeEvent then does not take this for a close from the desktop,
    // and ShowNextPicture stops early.
    leaving_ = true;
    ShowMainMenu();
    close();
}

// Sorts out who is closing the window. A close from the desktop is refused while recording or
// saving, and before that discards the folder and returns to the menu. A close by the program
// keeps an unfinished recording, or leaves a running save to end by itself. The paths that go on
// share the clean-up at the end.
void RecordingWindow::closeEvent(QCloseEvent* e) {
    const bool recording = !NotStarted && !saved_;
    if (e->spontaneous() && !leaving_) {
        // The pupil window has no close button; a close from the desktop acts as the way back
        // before recording and is refused once the pupil talks (finish leads on).
        if (recording || finishing_) {
            e->ignore();
            return;
        }
        // With the chooser gone a set has been confirmed, so there may be a recording folder to
        // discard; its lease is let go first.
        if (!visible(picChoosePicSet)) {
            folderLease_.release();
            DiscardRecordingFolder(app().CurrentRecordingFolder);
        }
        ShowMainMenu();
    } else if (recording && !finishing_) {
        keepUnfinishedRecording();
    } else if (finishing_ && !saved_) {
        // Told to end while the sound is being saved: that save ends it (see FinishRecording).
        QWidget::closeEvent(e);
        // Returns before the clean-up: the capture, the lease and the local copy still belong to
        // the save in progress.
        return;
    }
    timerRecord->stop();
    timStage->stop();
    capture_.CloseCapture();
    folderLease_.release(!capture_.shareLost());
    RemoveLocalCopyFolder(localCopy_);
    // Emptied so that the destructor, which follows, does not name the same folder again.
    localCopy_.clear();
    QWidget::closeEvent(e);
}

QWidget* CreateRecordingWindow() {
    // Has no parent and deletes itself on closing, so the caller must not delete it or keep the
    // pointer beyond that.
    return new RecordingWindow();
}

}  // namespace parlara
