/*
 * Lets a pupil try the speakers with a known sound, make a short test recording with a level bar,
 * and hear it back. The known sound plays through MMControlPlayOnly, and its method waits until it
 * is over; the recording and its playback belong to capture_ and are followed by timers. Samples
 * reach ballistics_ through a tap set in the constructor, and timLevel reads them for the bar and
 * ends a recording that grows too long. A second press, Play, an interruption, the limit and
 * closing all go through stopMeter, so button, sign and bar change together.
 */
#include "recording/MicrophoneCheckWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "core/Files.h"
#include "core/Globals.h"
#include "ui/LevelMeterBar.h"
#include "sound/MediaPlayer.h"
#include "ui/Fonts.h"
#include "ui/MainMenu.h"
#include "ui/PictureButton.h"
#include "ui/WindowFrames.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

// 25 redraws a second; the length limit of a recording is checked at the same pace.
constexpr int kLevelTickMs = 40;
// Used twice: as the pace of watchPlaying, and in PlayTestSound as how far short of its end a
// sound may stop and still count as played. A change here alters both.
constexpr int kPlayWatchMs = 200;
// Narrow enough to stand beside the 600-pixel main menu on a 1024-pixel screen.
constexpr QSize kWindowSize{412, 470};
// Becomes null by itself when the window is deleted, so the next request makes a new one.
QPointer<MicrophoneCheckWindow> theCheck;

// The object name is what style sheet rules such as QLabel#lblRecordingSign match; the colours
// come from the window's sheet.
QLabel* text(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFont(NamedFont("Comic Sans MS", 12));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* greenButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(NamedFont("Comic Sans MS", 12, true));
    button->setFixedSize(160, 56);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

MicrophoneCheckWindow::MicrophoneCheckWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmCheckMic");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr(Title));
    setFixedSize(kWindowSize);
    // Where rules set the same property with equal weight, the later one wins: the focus rule
    // stands after the checked one, so a Record button that is down still shows the focus colour
    // on its border. The disabled rule is what greys the buttons while the test sound plays.
    setStyleSheet(
        "QWidget#frmCheckMic { background: #DDF5D6; }"
        "QLabel { color: #24402A; }"
        "QPushButton { background: #3DBE4C; color: white; border: 3px solid #23812F;"
        "  border-radius: 16px; }"
        "QPushButton:hover { background: #4CD35B; }"
        "QPushButton:pressed, QPushButton:checked { background: #2A9A37; }"
        "QPushButton:checked { border: 3px solid #17561F; padding-top: 4px; }"
        "QLabel#lblRecordingSign { background: #EF5350; color: #2B3A55; border: 2px solid "
        "  #2B3A55; border-radius: 12px; padding: 0 10px; }"
        "QPushButton:focus { border-color: #F2B705; }"
        "QPushButton:disabled { background: #A7C9AA; border-color: #8AA88D; }");

    Label3 = text(this, "Label3",
                  tr("First check that your speakers are working. Click this button, if you hear "
                     "nothing you need to check leads,volume etc."));
    Command3 = greenButton(this, "Command3", tr("Check speakers"));
    Label1 = text(this, "Label1", tr("Press the record button and say a few words."));
    Command1 = greenButton(this, "Command1", tr("Record"));
    Command1->setCheckable(true);
    // As the recording window's sign: a red label with a blinking dot, its word translatable.
    lblRecordingSign = new QLabel(this);
    lblRecordingSign->setObjectName("lblRecordingSign");
    lblRecordingSign->setFont(NamedFont("Comic Sans MS", 11, true));
    lblRecordingSign->setFixedHeight(28);
    // The hidden sign still takes up its room, so the texts and buttons do not jump when a
    // recording starts or stops.
    QSizePolicy keepPlace = lblRecordingSign->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lblRecordingSign->setSizePolicy(keepPlace);
    lblRecordingSign->hide();
    Label2 = text(this, "Label2", tr("Press the play button to listen back to what you recorded."));
    Command2 = greenButton(this, "Command2", tr("Play"));
    levelMeter = new LevelMeterBar(this);
    levelMeter->setObjectName("levelMeter");
    levelMeter->setFixedHeight(34);
    lblStatus = text(this, "lblStatus", QString());
    // A label's own sheet outranks the window's, which would otherwise give this line the ordinary
    // text colour.
    lblStatus->setStyleSheet("color: #B3261E; font-weight: bold;");
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setMinimumHeight(44);
    imgFinished = new PictureButton("imgFinished", "imgFinishedUP", "imgFinishedDOWN",
                                    tr("Close the microphone check"), this);
    imgFinished->setFocusPolicy(Qt::TabFocus);
    connect(imgFinished, &PictureButton::clicked, this, &QWidget::close);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 14);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(Command3, 0, 1, Qt::AlignVCenter);
    auto* recordColumn = new QVBoxLayout;
    recordColumn->setSpacing(4);
    recordColumn->addWidget(Label1);
    recordColumn->addWidget(lblRecordingSign, 0, Qt::AlignLeft);
    grid->addLayout(recordColumn, 1, 0);
    grid->addWidget(Command1, 1, 1, Qt::AlignVCenter);
    grid->addWidget(levelMeter, 2, 0, 1, 2);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(Command2, 3, 1, Qt::AlignVCenter);
    grid->addWidget(lblStatus, 4, 0, 1, 2);
    grid->addWidget(imgFinished, 5, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    // The three rows with instructions share the spare height; the bar, the status line and the
    // close button get no share of it.
    for (int row : {0, 1, 3}) grid->setRowStretch(row, 1);

    MMControlPlayOnly = new MediaPlayer(this);
    MMControlPlayOnly->setObjectName("MMControlPlayOnly");

    timLevel = new QTimer(this);
    timLevel->setObjectName("timLevel");
    timLevel->setInterval(kLevelTickMs);
    connect(timLevel, &QTimer::timeout, this, &MicrophoneCheckWindow::showLevel);
    timPlayWatch = new QTimer(this);
    timPlayWatch->setObjectName("timPlayWatch");
    timPlayWatch->setInterval(kPlayWatchMs);
    connect(timPlayWatch, &QTimer::timeout, this, &MicrophoneCheckWindow::watchPlaying);
    timSign = new QTimer(this);
    timSign->setObjectName("timSign");
    timSign->setInterval(1000);  // the recording window's sign blinks once a second
    connect(timSign, &QTimer::timeout, this, &MicrophoneCheckWindow::blinkSign);
    connect(&capture_, &Capture::interrupted, this, &MicrophoneCheckWindow::recordingInterrupted);
    // Started before the tap is set, because both onSamples and showLevel read it and elapsed()
    // has no defined value on a timer that was never started.
    clock_.start();
    capture_.setSampleTap([this](const int16_t* samples, qint64 frames, int channels) {
        onSamples(samples, frames, channels);
    });

    connect(Command3, &QPushButton::clicked, this, &MicrophoneCheckWindow::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &MicrophoneCheckWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MicrophoneCheckWindow::Command2_Click);
    setTabOrder(Command3, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, imgFinished);

    CentreOnScreen(this);
}

MicrophoneCheckWindow::~MicrophoneCheckWindow() {
    // The tap holds `this` and feeds ballistics_ and clock_. Both are declared after capture_ and
    // so are destroyed before it: a tap still in place could reach members that are gone.
    capture_.setSampleTap({});
    capture_.CloseCapture();
}

void MicrophoneCheckWindow::PlayTestSound(const QString& path) {
    // Events handled below may delete the window; after them no member may be touched until this
    // pointer has been checked.
    QPointer<MicrophoneCheckWindow> self(this);
    // Disabling the window takes the keyboard focus away: a pupil using keys gets it back.
    const QPointer<QWidget> focused = focusWidget();
    setEnabled(false);
    playingTestSound_ = true;
    say("");
    MMControlPlayOnly->setFileName(CleanPath(path));
    // If opening or playing fails, `cut` stays false and no line is shown. Otherwise, with a sound
    // of 3000 ms, a stop at 2750 counts as cut (2750 + 200 < 3000), and one at 2850 does not.
    const bool opened = MMControlPlayOnly->Command("open");
    MMControlPlayOnly->setWait(true);
    const bool played = MMControlPlayOnly->Command("play");
    // A sound that ended before its end, or never ended: the speakers went away meanwhile.
    const bool cut = opened && played &&
                     (MMControlPlayOnly->Mode() == MediaPlayer::kModePlaying ||
                      MMControlPlayOnly->Position() + kPlayWatchMs < MMControlPlayOnly->Length());
    MMControlPlayOnly->setWait(true);
    MMControlPlayOnly->Command("close");
    // Clicks and keys still queued are handled while the window is disabled, and so are dropped
    // instead of pressing a button afterwards.
    QCoreApplication::processEvents();
    if (!self) return;
    if (cut) say(kSpeakersStopped);
    // Cleared before close() below, since closeEvent refuses to close while it is set. The focus,
    // too, can return only once the window is enabled.
    playingTestSound_ = false;
    setEnabled(true);
    if (focused) focused->setFocus(Qt::OtherFocusReason);
    if (closeWhenDone_) close();
}

void MicrophoneCheckWindow::Command3_Click() {
    PlayTestSound(JoinPath(app().ApplicationFolder, TestSoundName));
}

void MicrophoneCheckWindow::Command1_Click() {
    say("");
    timPlayWatch->stop();
    if (capture_.state() == Capture::State::Recording) {
        // A second press stops, as a child expects; Play then plays what was said.
        capture_.PauseCapture();
        capture_.StopCapture();
        stopMeter();
        return;
    }
    // The previous test recording, or its playback, ends here before a new one starts.
    capture_.CloseCapture();
    capture_.StartCapture(opts().RecordQuality);
    ballistics_.reset();
    timLevel->start();
    // The click has already toggled the checkable button. Setting it from the real state lets it
    // spring up again when recording could not start.
    showRecording(capture_.state() == Capture::State::Recording);
}

void MicrophoneCheckWindow::showRecording(bool recording) {
    Command1->setChecked(recording);
    Command1->setToolTip(recording ? tr("Press again to stop recording") : QString());
    // blinkSign draws first and flips afterwards, so each recording begins with the filled dot and
    // turns hollow at the first tick, a second later.
    signLit_ = true;
    blinkSign();
    lblRecordingSign->setVisible(recording);
    if (recording) {
        timSign->start();
    } else {
        timSign->stop();
    }
}

void MicrophoneCheckWindow::blinkSign() {
    lblRecordingSign->setText(QString(QChar(signLit_ ? 0x25CF : 0x25CB)) + ' ' + tr("Recording"));
    signLit_ = !signLit_;
}

void MicrophoneCheckWindow::Command2_Click() {
    say("");
    // Play may be pressed in the middle of a recording: that is ended first, and stopMeter below
    // releases the Record button.
    capture_.PauseCapture();
    capture_.StopCapture();
    const bool playing = capture_.PlayCaptureFromStart();
    stopMeter();
    if (playing) {
        timPlayWatch->start();
    } else if (capture_.state() == Capture::State::Stopped) {
        say(kSpeakersStopped);  // something was recorded, but nothing can play it
    }
}

// Takes the untranslated text, marked with QT_TR_NOOP in the header, and looks it up at the moment
// it is shown.
void MicrophoneCheckWindow::say(const char* line) {
    lblStatus->setText(tr(line));
}

// Puts the display back but leaves capture_ alone; a later Play or Record still makes its own
// calls to stop or close it.
void MicrophoneCheckWindow::recordingInterrupted() {
    stopMeter();
    say(kMicrophoneStopped);
}

void MicrophoneCheckWindow::watchPlaying() {
    if (capture_.state() != Capture::State::Playing) {
        timPlayWatch->stop();  // played to its end, or stopped by Record
        return;
    }
    // Still meant to play, but the player stopped by itself: the speakers went away.
    const MediaPlayer* player = capture_.player();
    if (!player || player->Mode() != MediaPlayer::kModePlaying) {
        timPlayWatch->stop();
        capture_.StopCapture();
        say(kSpeakersStopped);
    }
}

void MicrophoneCheckWindow::onSamples(const int16_t* samples, qint64 frames, int channels) {
    // The count is of single values, not frames: 480 frames of 2 channels make 960. The loudest
    // value of any channel therefore drives the one bar.
    ballistics_.feed(PeakDbfs(samples, frames * channels), clock_.elapsed());
}

void MicrophoneCheckWindow::showLevel() {
    if (capture_.state() == Capture::State::Recording &&
        capture_.CapturePosition() >= RecordingLimitMs) {
        // Kept for Play; removed when the window closes or the next Record starts.
        capture_.PauseCapture();
        capture_.StopCapture();
        stopMeter();
        say(kMinuteIsUp);
        return;
    }
    // One reading of the clock serves both values, and it is the clock that onSamples stamps with,
    // so level and peak are worked out for the same moment.
    const qint64 now = clock_.elapsed();
    levelMeter->setLevels(ballistics_.level(now), ballistics_.peak(now));
}

void MicrophoneCheckWindow::stopMeter() {
    showRecording(false);
    timLevel->stop();
    ballistics_.reset();
    // With timLevel stopped nothing redraws the bar, so it is emptied by hand; otherwise the last
    // loudness would stay on it.
    levelMeter->setLevels(kSilenceDbfs, kSilenceDbfs);
}

void MicrophoneCheckWindow::closeEvent(QCloseEvent* e) {
    // The test sound's wait runs inside this window: it closes once the sound has ended.
    if (playingTestSound_) {
        closeWhenDone_ = true;
        e->ignore();
        return;
    }
    // Needed here as well as in the destructor: the microphone and the timers stop at once,
    // without waiting for the window to be deleted.
    stopMeter();
    timPlayWatch->stop();
    capture_.CloseCapture();
    // The menu goes back where it was, unless someone moved it since.
    if (movedMenu_ && movedMenu_->pos() == menuMovedTo_) movedMenu_->move(menuHome_);
    QWidget::closeEvent(e);
}

void MicrophoneCheckWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Goes through closeEvent like the close button, so the menu is put back in the same way.
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void MicrophoneCheckWindow::PlaceBesideMenu() {
    QWidget* menu = CurrentMainMenu();
    if (!menu || !menu->isVisible()) return CentreOnScreen(this);
    SetCompanionWindowFrame(this, menu->window());
    const QRect home = menu->frameGeometry();
    // The menu's place is remembered only if it has to move. If it goes from x = 212 to x = 0,
    // closing finds it at 0 and returns it to 212; if it was dragged to 50 meanwhile, it stays
    // there.
    const BesidePlacement place = PlaceBeside(ScreenAreaOf(menu), home, frameGeometry().size());
    if (place.other.topLeft() != home.topLeft()) {
        movedMenu_ = menu;
        menuHome_ = home.topLeft();
        menuMovedTo_ = place.other.topLeft();
        menu->move(menuMovedTo_);
    }
    move(place.window.topLeft());
}

QWidget* CreateMicrophoneCheckWindow() {
    // One window: a second press shows it again rather than starting a second test recording.
    if (theCheck) return theCheck;
    // Has no parent to own it; WA_DeleteOnClose frees it when it closes.
    theCheck = new MicrophoneCheckWindow();
    theCheck->PlaceBesideMenu();
    return theCheck;
}

}  // namespace parlara
