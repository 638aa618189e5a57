/*
 * Runs the pupils' listening window from the choice of a recording to the end of its sound. The
 * picker leaves its choice in app().ChosenRecording; LoadNewStory turns that into a sound path,
 * timing fields and picture names, and Play opens the sound and waits until it is heard. From then
 * on a one-second timer hands the sound's position to the follower and changes the picture when
 * one is due. Buttons and keys end in the same Play, Pause, Stop and Exit, which share Playing,
 * Paused and generation_. Waits and messages let other events run, so that state may have changed
 * when they return.
 */
#include "playback/PlayerWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QSvgRenderer>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"
#include "pictures/PictureShow.h"
#include "platform/TaskBar.h"
#include "playback/PupilAnswer.h"
#include "playback/RecordingPicker.h"
#include "playback/VolumePanel.h"
#include "sound/MediaPlayer.h"
#include "ui/ImageStore.h"
#include "ui/OwnMessageBox.h"
#include "ui/PictureButton.h"
#include "ui/PictureLoader.h"
#include "ui/WindowFrames.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

constexpr const char* kUnit = "frmPlayStory";
// Only marked for translation here; tr() looks it up where it is used, and the context named here
// has to match the class for that to succeed.
constexpr const char* kProblemTitle =
    QT_TRANSLATE_NOOP("parlara::PlayerWindow", "Problem with your recording...");

// The constructor gets the tip without its outer spaces, the tooltip as written: "Click to play "
// keeps its last space only there.
PictureButton* button(QWidget* parent, const QString& name, const QString& up, const QString& down,
                      const QString& tip, QPoint at) {
    auto* b = new PictureButton(name, up, down, tip.trimmed(), parent);
    b->setToolTip(tip);
    b->move(at);
    return b;
}

}  // namespace

// Makes every control first and only then loads a recording or opens the picker, because both
// paths show, hide and fill those controls.
PlayerWindow::PlayerWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(kUnit);
    // A closed window is deleted, which is why Play holds a QPointer to it while it waits.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(798, 598);
    // No minimise, maximise or close box. A plain window, not a tool window: with the main
    // menu closed it is the program's last window and must keep the program running; the
    // task bar is told to leave it out instead.
    const Options& o = opts();
    setWindowTitle(PupilWindowHasCaption(o) ? tr(Title) : QString());
    SetPupilWindowFrame(this, PupilWindowHasCaption(o));
    platform::KeepOutOfTaskBar(this);

    // The drawing is rendered once here and only copied in paintEvent. The fill comes first
    // because a new QPixmap starts with undefined pixels.
    background_ = QPixmap(size());
    background_.fill(Qt::transparent);
    {
        QPainter p(&background_);
        QSvgRenderer(QStringLiteral(":/art/playback/background.svg")).render(&p);
    }
    shpHideBackground = new QWidget(this);
    shpHideBackground->setObjectName("shpHideBackground");
    shpHideBackground->setGeometry(rect());
    shpHideBackground->setStyleSheet("background: #C0FFC0;");
    shpHideBackground->setAttribute(Qt::WA_StyledBackground);
    shpHideBackground->hide();

    imgMainPic = new QLabel(this);
    imgMainPic->setObjectName("imgMainPic");
    imgMainPic->setGeometry(QRect(QPoint(100, 32), kPictureArea));
    imgMainPic->setScaledContents(true);
    imgMainPic->hide();

    //: Tooltip of the play button; a pupil reads it.
    imgPlay = button(this, "imgPlay", "imgPlayUp", "imgPlayDown", tr("Click to play "), {70, 478});
    imgPause = button(this, "imgPause", "imgPauseUp", "imgPauseDown",
                      tr("Click to pause or un-pause "), {212, 478});
    imgStop =
        button(this, "imgStop", "imgStopUp", "imgStopDown", tr("Click here to stop"), {320, 478});
    imgExit = button(this, "imgExit", "imgFinishedUP", "imgFinishedDOWN", tr("Go back to the menu"),
                     {688, 0});
    connect(imgPlay, &PictureButton::clicked, this, &PlayerWindow::Play);
    connect(imgPause, &PictureButton::clicked, this, &PlayerWindow::Pause);
    connect(imgStop, &PictureButton::clicked, this, &PlayerWindow::Stop);
    connect(imgExit, &PictureButton::clicked, this, &PlayerWindow::Exit);
    imgExit->hide();
    answerForPupil = new PupilAnswer(this);
    connect(answerForPupil, &PupilAnswer::aboutToPlay, this, &PlayerWindow::Stop);

    picVolControl = new VolumePanel(PlayerVolumeLook(), this);
    picVolControl->move(528, 485);

    imgEnterPlay = NewKeyHint(this, "imgEnterPlay", "imgEnter", {6, 513});
    imgP = NewKeyHint(this, "imgP", "imgP", {178, 513});
    imgEnterStop = NewKeyHint(this, "imgEnterStop", "imgEnter", {426, 513});
    imgLeftArrow = NewKeyHint(this, "imgLeftArrow", "imgArrowLeft", {492, 513});
    imgRightArrow = NewKeyHint(this, "imgRightArrow", "imgArrowRight", {754, 513});
    imgEsc2 = NewKeyHint(this, "imgEsc2", "imgEsc", {654, 0});

    picGetStory = new RecordingPicker(PlayerPickerLook(o.ShowBackground), this);
    picGetStory->move(249, 99);
    // Confirm stores the choice in app().ChosenRecording before it emits, so the signal carries no
    // argument and LoadNewStory reads the choice from there.
    connect(picGetStory, &RecordingPicker::confirmed, this, &PlayerWindow::LoadNewStory);
    connect(picGetStory, &RecordingPicker::goBack, this, &PlayerWindow::Exit);

    timePics = new QTimer(this);
    timePics->setObjectName("timePics");
    timePics->setInterval(1000);
    // Pictures change on this tick, and a coarse Qt timer may be about 5 percent off, 50 ms in
    // each second.
    timePics->setTimerType(Qt::PreciseTimer);
    connect(timePics, &QTimer::timeout, this, &PlayerWindow::TimerTick);

    MMControlPlayOnly = new MediaPlayer(this);
    MMControlPlayOnly->setObjectName("MMControlPlayOnly");

    CentreOnScreen(this);

    // Opening.
    picVolControl->SetUp();
    if (o.KbdSupport) {
        // findChildren also goes into the picker and the volume panel. A control made after this
        // loop gets no filter, so its keys would reach it before the window.
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    }
    shpHideBackground->setVisible(!o.ShowBackground);
    ResetPlayButtons();
    timePics->stop();
    picGetStory->PointAt(o.SavedSpeechFolder);
    // Taken before any picture loads: each one is placed from this corner within kPictureArea, not
    // from where the label stands at that moment.
    PictureHome = imgMainPic->pos();
    if (!app().ChosenRecording.isEmpty()) {
        LoadNewStory();
    } else {
        GetStory();
    }
}

// The player is a child object, deleted only after this body has run, so it can still take the
// command.
PlayerWindow::~PlayerWindow() {
    MMControlPlayOnly->Command("close");
}

// Worked out anew on each call, since the picker empties and sets the global while this window
// stays open.
QString PlayerWindow::chosenFolder() const {
    return CleanPath(app().ChosenRecording);
}

void PlayerWindow::GetStory() {
    HidePlayControls();
    picGetStory->GetStory();
}

// Empties the follower before anything can fail, so that no timing of an earlier recording
// remains. Each failure ends with a message and the picker; the timer and the play controls start
// only when the timing is good.
void PlayerWindow::LoadNewStory() {
    follower.reset({});
    const QString folder = chosenFolder();
    // Comes before the checks, as their messages take this window for their parent. With a
    // recording already chosen, it runs from within the constructor.
    show();
    const QString sound = RecordingSoundFile(folder);
    // A final slash stands for "no sound file": for a folder "/speech/Dog.story" without sound
    // this is "/speech/Dog.story/", which Play recognises and reports.
    SoundFile = sound.isEmpty() ? folder + "/" : sound;
    const StoryTiming timing = ReadStoryTiming(folder);
    if (timing.missing) {
        MyMessageBox(
            tr("Play  Problem"),
            tr("There was a problem loading your recording (no timing information). Please "
               "choose another"),
            false, false, true, this);
        GetStory();
        return;
    }
    // Timing that is present but not ok has two causes: a nonzero errorNumber is shown as an
    // error, while 0 means damaged content, which has its own message.
    if (!timing.ok()) {
        if (timing.errorNumber != 0) {
            showError(timing.errorNumber, timing.errorDescription, "LoadNewStory", kUnit, true,
                      this);
        } else {
            showPlain(TimingDamageMessage(timing.damage), this);
        }
        // The pupil may choose another recording or go back from the picker.
        GetStory();
        return;
    }
    follower.reset(timing.fields);
    filListPics = PictureFilesIn(folder);
    MMControlPlayOnly->setTimeFormat(0);
    MMControlPlayOnly->setFileName(SoundFile);
    // A Paused left over from before would make the next Play resume instead of opening the new
    // sound.
    Playing = false;
    Paused = false;
    // Runs from loading until the window closes; Stop leaves it going, so ticks also come while
    // nothing plays.
    timePics->start();
    if (opts().KbdSupport) {
        for (QLabel* hint : {imgEsc2, imgEnterPlay, imgP, imgLeftArrow, imgRightArrow}) {
            hint->show();
        }
        imgEnterStop->hide();
    }
    ShowPlayControls();
    answerForPupil->ShowFor(folder);
    showFirstPicture();
}

// Play calls this to hand the fields to the follower afresh, so that a repeated play follows the
// pictures from the start. Missing or empty timing returns false and leaves the follower as it
// was.
bool PlayerWindow::GetTiming() {
    const StoryTiming timing = ReadStoryTiming(chosenFolder());
    if (timing.missing || timing.fields.isEmpty()) return false;
    follower.reset(timing.fields);
    return true;
}

void PlayerWindow::showFirstPicture() {
    const QString p = CleanPath(chosenFolder() + "/" + filListPics.value(0));
    if (ItemExists(p)) {
        LoadMainPic(p);
        follower.firstShown();
    }
}

void PlayerWindow::LoadMainPic(const QString& path) {
    // A path ending in a slash names no picture file; the picture now shown stays.
    if (path.endsWith('/')) return;
    imgMainPic->hide();
    // Drawn away from the window's thread: a slow picture never stops the sound or the window.
    ShowPictureIn(
        imgMainPic, PictureHome, kPictureArea, path, [this, path](const FittedPicture& shown) {
            // Runs once the picture is ready or has failed, perhaps after LoadMainPic has
            // returned, so path is captured by value. A failure leaves an invalid QSize as the
            // picture's size.
            picGetPicSize = shown.ok() ? shown.natural : QSize();
            if (shown.ok()) return;
            showPlain(PictureProblemForPupil(tr("%1: %2").arg(
                          errorText(481, tr("Invalid picture"), "LoadMainPic", kUnit, true),
                          ShownText(path))),
                      this);
        });
}

// Changes only how the buttons look; Playing and Paused are for the caller to set.
void PlayerWindow::ResetPlayButtons() {
    imgPause->setHeld(false);
    imgPlay->setHeld(false);
    imgStop->setHeld(false);
}

void PlayerWindow::HidePlayControls() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{imgPause, imgPlay, imgStop, picVolControl, imgExit}) {
        w->hide();
    }
    for (QLabel* hint : {imgEsc2, imgEnterPlay, imgEnterStop, imgP, imgLeftArrow, imgRightArrow}) {
        hint->hide();
    }
    // Also closes a teacher's reply that is sounding, so it does not play on behind the picker.
    answerForPupil->Hide();
}

void PlayerWindow::ShowPlayControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{imgPause, imgPlay, imgStop, imgExit}) {
        w->show();
    }
    // Kept out of the loop because the panel shows only where the volume can be set; keyState
    // passes its visibility on to the key table.
    picVolControl->setVisible(picVolControl->VolumeAvailable);
    // The keys belong to the window (its key table, with keyboard support), not to a button:
    // without keyboard support Enter and Space must not play.
    setFocus(Qt::OtherFocusReason);
}

// Enter has two hints, one beside Play and one beside Stop, and exactly one of them shows,
// according to what the key would do now.
void PlayerWindow::showEnterHint(bool play) {
    if (!opts().KbdSupport) return;
    imgEnterPlay->setVisible(play);
    imgEnterStop->setVisible(!play);
}

// While paused this resumes through Pause, and while playing it does nothing. Otherwise it starts
// from the first picture with the sound opened anew.
void PlayerWindow::Play() {
    if (Paused) {
        Pause();
        return;
    }
    if (Playing) return;
    // The counterpart of aboutToPlay, which stops the story when a reply starts.
    answerForPupil->Stop();
    GetTiming();
    showFirstPicture();
    if (SoundFile.endsWith('/') || !ItemExists(SoundFile)) {
        MyMessageBox(tr(kProblemTitle),
                     tr("Could not find a sound file to play for this recording."), false, false,
                     true, this);
        return;
    }
    MediaPlayer& mp = *MMControlPlayOnly;
    mp.setTimeFormat(0);
    mp.setFileName(SoundFile);
    mp.setWait(true);
    mp.Command("open");
    // A length of 0 or 1 leaves nothing to play, so the start loop is not entered.
    if (mp.Length() <= 1) {
        MyMessageBox(tr(kProblemTitle), tr("The sound file is damaged."), false, false, true, this);
        return;
    }
    // Sends "play" until the sound is heard, letting the windows run between tries; a Stop or
    // a close meanwhile ends the loop, and a sound that never starts is given up.
    const int generation = ++generation_;
    // WaitSeconds lets the window be closed and deleted. The pointer is tested before generation_,
    // because reading a member of a deleted window would be invalid.
    const QPointer<PlayerWindow> self(this);
    QElapsedTimer clock;
    clock.start();
    do {
        mp.Command("play");
        WaitSeconds(0.005f);
        // If this start took number 5, a Stop during the wait makes generation_ 6 and the loop
        // returns before it can set Playing again. A second Play in the first wait raises it too
        // and takes over.
        if (!self || generation != generation_) return;
        ResetPlayButtons();
        // Set before the sound is heard, so that another Play during the later waits returns at
        // once.
        Playing = true;
        // Field 0 belongs to the first picture, so field 1 is the time of the first change.
        follower.NextChangeSecond = TimingFieldSeconds(TimingFields().value(1));
        imgPlay->setHeld(true);
    } while (mp.Position() == 0 && clock.elapsed() < kStartGiveUpMs);
    // Still 0 here means that the 4000 ms ran out, at most about 800 tries with waits of 5 ms.
    if (mp.Position() == 0) {
        soundDidNotStart();
        return;
    }
    stall_.restart(mp.Position());
    showEnterHint(false);
}

void PlayerWindow::soundDidNotStart() {
    MediaPlayer& mp = *MMControlPlayOnly;
    mp.setWait(true);
    mp.Command("stop");
    mp.Command("close");
    // The state is put at rest before the message opens: ticks can run while it is up, and with
    // Playing still true they could report the same sound again.
    Playing = false;
    Paused = false;
    ResetPlayButtons();
    showEnterHint(true);
    MyMessageBox(SoundDidNotStartTitle(), SoundDidNotStartText(), false, false, true, this);
}

// The same command pauses and resumes, with Paused flipping each time; Play relies on this to
// resume.
void PlayerWindow::Pause() {
    MMControlPlayOnly->Command("pause");
    Paused = !Paused;
    imgPause->setHeld(Paused);
    // The watch is not asked while paused. Without a restart, a pause of 10 seconds could count
    // against the 4 second limit on resuming.
    stall_.restart(MMControlPlayOnly->Position());
}

// Also runs before each teacher's reply, so it is called when nothing plays too. The count goes up
// first, which ends a start loop still waiting in Play.
void PlayerWindow::Stop() {
    ++generation_;
    ResetPlayButtons();
    MMControlPlayOnly->setWait(true);
    MMControlPlayOnly->Command("stop");
    MMControlPlayOnly->setWait(true);
    MMControlPlayOnly->Command("seek");
    Playing = false;
    Paused = false;
    showEnterHint(true);
}

void PlayerWindow::Exit() {
    // Set before the menu opens, so that a close from the desktop in the meantime does not open it
    // a second time.
    leaving_ = true;
    ShowMainMenu();
    close();
}

void PlayerWindow::TimerTick() {
    // A message shown from a tick lets further ticks run; they wait for it.
    if (ticking_) return;
    ticking_ = true;
    MediaPlayer& mp = *MMControlPlayOnly;
    if (mp.Position() >= mp.Length()) {
        ResetPlayButtons();
        mp.setWait(true);
        mp.Command("close");
        // The position of a finished sound stands still as well; with Playing false the stall test
        // below passes it over.
        Playing = false;
        showEnterHint(true);
    }
    // Speakers that take no sound (a stuck device) leave the position standing after the start:
    // that sound never really started.
    if (Playing && !Paused && mp.Mode() == MediaPlayer::kModePlaying &&
        stall_.stalled(mp.Position(), kStartGiveUpMs)) {
        soundDidNotStart();
        // This early return has to lower the flag itself; left up, it would make every later tick
        // return at once.
        ticking_ = false;
        return;
    }
    // The entry is used directly as an index: 2 is the third name in filListPics. The follower
    // hears the outcome whether or not the file was found.
    if (const std::optional<int> entry = follower.due(mp.Position())) {
        const QString p = CleanPath(chosenFolder() + "/" + filListPics.value(*entry));
        const bool found = ItemExists(p);
        if (found) LoadMainPic(p);
        follower.after(found);
    }
    ticking_ = false;
}

PlayerKeyState PlayerWindow::keyState() const {
    PlayerKeyState s;
    s.pickerVisible = visible(picGetStory);
    // LoadNewStory shows this hint and HidePlayControls hides it, so it tells the key table
    // whether a recording is loaded.
    s.pauseHintVisible = visible(imgP);
    s.volumeVisible = visible(picVolControl);
    s.sliderValue = picVolControl->Slider1->value();
    s.playing = Playing;
    return s;
}

bool PlayerWindow::HandleKey(int key) {
    switch (PlayerKeyAction(key, keyState())) {
        case PlayerKey::Exit:
            Exit();
            return true;
        case PlayerKey::ConfirmPicker:
            picGetStory->Confirm();
            return true;
        case PlayerKey::Pause:
            Pause();
            return true;
        case PlayerKey::VolumeUp:
        case PlayerKey::VolumeDown:
            // The one matched case that can still return false: the panel decides whether it used
            // the key.
            return picVolControl->StepForKey(key);
        case PlayerKey::Play:
            Play();
            return true;
        case PlayerKey::Stop:
            Stop();
            return true;
        case PlayerKey::None:
            break;
    }
    return false;
}

bool PlayerWindow::keyOfTheWindow(QKeyEvent* key) {
    if (!opts().KbdSupport) return false;
    // A held key acts once; only the volume arrows step on while held.
    const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
    if (key->isAutoRepeat() && !arrow) {
        // A repeat of a key in the table is used up without acting. Holding the pause key would
        // otherwise pause and resume in turn, and passing it on would let the focused control act
        // on it.
        return PlayerKeyAction(key->key(), keyState()) != PlayerKey::None;
    }
    if (answerForPupil->HandleKey(key->key())) return true;
    return HandleKey(key->key());
}

// Serves keys pressed while the window itself has the focus, as after ShowPlayControls. A key that
// a control ignores also travels up to here.
void PlayerWindow::keyPressEvent(QKeyEvent* e) {
    if (keyOfTheWindow(e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* e) {
    // With keyboard support the window sees keys before its controls; what its table does not
    // use in this state goes on to the control.
    if (e->type() == QEvent::KeyPress && keyOfTheWindow(static_cast<QKeyEvent*>(e))) return true;
    return QWidget::eventFilter(watched, e);
}

void PlayerWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opts().ShowBackground) {
        p.drawPixmap(0, 0, background_);
    } else {
        // The same green as shpHideBackground (#C0FFC0); change both together.
        p.fillRect(rect(), QColor(0xC0, 0xFF, 0xC0));
    }
}

void PlayerWindow::closeEvent(QCloseEvent* e) {
    // Until the deletion happens, the QPointer in Play is still set, and only this number tells
    // its loop to end.
    ++generation_;
    // Stopped before the sound is closed, so that no further tick asks a closed player for its
    // position.
    timePics->stop();
    MMControlPlayOnly->Command("close");
    answerForPupil->Stop();
    picVolControl->Release();
    // Closed by the desktop: the pupil still needs the menu.
    if (e->spontaneous() && !leaving_) ShowMainMenu();
    QWidget::closeEvent(e);
}

// The window has no parent and deletes itself on closing, so a pointer kept by the caller is
// invalid from then on.
QWidget* CreatePlayerWindow() {
    return new PlayerWindow();
}

}  // namespace parlara
