#include "recording/MicrophoneCheckWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "core/Files.h"
#include "core/Globals.h"
#include "recording/LevelMeterBar.h"
#include "sound/MediaPlayer.h"
#include "ui/Fonts.h"

namespace parlara {

namespace {

constexpr int kLevelTickMs = 40;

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
    button->setFixedSize(170, 56);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

MicrophoneCheckWindow::MicrophoneCheckWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmCheckMic");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title);
    setFixedSize(540, 380);
    setStyleSheet(
        "QWidget#frmCheckMic { background: #DDF5D6; }"
        "QLabel { color: #24402A; }"
        "QPushButton { background: #3DBE4C; color: white; border: 3px solid #23812F;"
        "  border-radius: 16px; }"
        "QPushButton:hover { background: #4CD35B; }"
        "QPushButton:pressed { background: #2A9A37; }"
        "QPushButton:focus { border-color: #F2B705; }"
        "QPushButton:disabled { background: #A7C9AA; border-color: #8AA88D; }");

    Label3 = text(this, "Label3",
                  "First check that your speakers are working. Click this button, if you hear "
                  "nothing you need to check leads,volume etc.");
    Command3 = greenButton(this, "Command3", "Check speakers");
    Label1 = text(this, "Label1", "Press the record button and say a few words.");
    Command1 = greenButton(this, "Command1", "Record");
    Label2 = text(this, "Label2", "Press the play button to listen back to what you recorded.");
    Command2 = greenButton(this, "Command2", "Play");
    levelMeter = new LevelMeterBar(this);
    levelMeter->setObjectName("levelMeter");
    levelMeter->setFixedHeight(34);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(Command3, 0, 1, Qt::AlignVCenter);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Command1, 1, 1, Qt::AlignVCenter);
    grid->addWidget(levelMeter, 2, 0, 1, 2);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(Command2, 3, 1, Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
    for (int row : {0, 1, 3}) grid->setRowStretch(row, 1);

    MMControlPlayOnly = new MediaPlayer(this);
    MMControlPlayOnly->setObjectName("MMControlPlayOnly");

    timLevel = new QTimer(this);
    timLevel->setObjectName("timLevel");
    timLevel->setInterval(kLevelTickMs);
    connect(timLevel, &QTimer::timeout, this, &MicrophoneCheckWindow::showLevel);
    clock_.start();
    capture_.setSampleTap([this](const int16_t* samples, qint64 frames, int channels) {
        onSamples(samples, frames, channels);
    });

    connect(Command3, &QPushButton::clicked, this, &MicrophoneCheckWindow::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &MicrophoneCheckWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MicrophoneCheckWindow::Command2_Click);
    setTabOrder(Command3, Command1);
    setTabOrder(Command1, Command2);

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        move(s->availableGeometry().center() - rect().center());
    }
}

MicrophoneCheckWindow::~MicrophoneCheckWindow() {
    capture_.setSampleTap({});
    capture_.CloseCapture();
}

void MicrophoneCheckWindow::PlayTestSound(const QString& path) {
    QPointer<MicrophoneCheckWindow> self(this);
    // Disabling the window takes the keyboard focus away: a pupil using keys gets it back.
    const QPointer<QWidget> focused = focusWidget();
    setEnabled(false);
    playingTestSound_ = true;
    MMControlPlayOnly->setFileName(CleanPath(path));
    MMControlPlayOnly->Command("open");
    MMControlPlayOnly->setWait(true);
    MMControlPlayOnly->Command("play");
    MMControlPlayOnly->setWait(true);
    MMControlPlayOnly->Command("close");
    QCoreApplication::processEvents();
    if (!self) return;
    playingTestSound_ = false;
    setEnabled(true);
    if (focused) focused->setFocus(Qt::OtherFocusReason);
    if (closeWhenDone_) close();
}

void MicrophoneCheckWindow::Command3_Click() {
    PlayTestSound(JoinPath(app().ApplicationFolder, TestSoundName));
}

void MicrophoneCheckWindow::Command1_Click() {
    capture_.CloseCapture();
    capture_.StartCapture(opts().RecordQuality);
    ballistics_.reset();
    timLevel->start();
}

void MicrophoneCheckWindow::Command2_Click() {
    capture_.PauseCapture();
    capture_.StopCapture();
    capture_.PlayCaptureFromStart();
    stopMeter();
}

void MicrophoneCheckWindow::onSamples(const int16_t* samples, qint64 frames, int channels) {
    ballistics_.feed(PeakDbfs(samples, frames * channels), clock_.elapsed());
}

void MicrophoneCheckWindow::showLevel() {
    const qint64 now = clock_.elapsed();
    levelMeter->setLevels(ballistics_.level(now), ballistics_.peak(now));
}

void MicrophoneCheckWindow::stopMeter() {
    timLevel->stop();
    ballistics_.reset();
    levelMeter->setLevels(kSilenceDbfs, kSilenceDbfs);
}

void MicrophoneCheckWindow::closeEvent(QCloseEvent* e) {
    // The test sound's wait runs inside this window: it closes once the sound has ended.
    if (playingTestSound_) {
        closeWhenDone_ = true;
        e->ignore();
        return;
    }
    stopMeter();
    capture_.CloseCapture();
    QWidget::closeEvent(e);
}

QWidget* CreateMicrophoneCheckWindow() {
    return new MicrophoneCheckWindow();
}

}  // namespace parlara
