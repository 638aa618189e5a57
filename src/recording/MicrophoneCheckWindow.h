#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "sound/Capture.h"
#include "sound/LevelMeter.h"

namespace parlara {

class LevelMeterBar;
class MediaPlayer;
class PictureButton;

// A test recording stops by itself after this long: it would otherwise grow for as long as the
// window stays open.
inline constexpr int kTestRecordingLimitMs = 60 * 1000;

// The microphone check: the pupil plays a known sound to check the speakers, records a few
// words while a bar shows how loud they are, and listens to them again. Its test recording is
// its own: it never touches a recording of the recording window, and nothing is saved. One short
// line in the window says when the test recording stopped by itself or the sound went away.
class MicrophoneCheckWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MicrophoneCheckWindow(QWidget* parent = nullptr);
    ~MicrophoneCheckWindow() override;

    static constexpr const char* Title = QT_TR_NOOP("Check your microphone");
    static constexpr const char* TestSoundName = "speakers work.wav";

    QLabel* Label3;
    QPushButton* Command3;
    QLabel* Label1;
    QPushButton* Command1;     // stays down while it records; a second press stops
    QLabel* lblRecordingSign;  // blinks while the test recording grows
    QLabel* Label2;
    QPushButton* Command2;
    LevelMeterBar* levelMeter;
    QLabel* lblStatus;
    PictureButton* imgFinished;
    QTimer* timLevel;
    QTimer* timPlayWatch;
    QTimer* timSign;
    MediaPlayer* MMControlPlayOnly;

    // How long a test recording may grow (tests shorten it).
    int RecordingLimitMs = kTestRecordingLimitMs;
    static constexpr const char* kMicrophoneStopped =
        QT_TR_NOOP("The microphone has stopped working. Please tell your teacher.");
    static constexpr const char* kSpeakersStopped =
        QT_TR_NOOP("The speakers have stopped working. Please tell your teacher.");
    static constexpr const char* kMinuteIsUp =
        QT_TR_NOOP("That was a minute, so the test recording has stopped. Press Play to hear it.");

    // Opens beside the main menu where the screen has room, moving the menu aside if that makes
    // room for both; it puts the menu back when it closes.
    void PlaceBesideMenu();

    // Plays the sound file to its end with the window disabled (it stays painted).
    void PlayTestSound(const QString& path);
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

    Capture& capture() { return capture_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void onSamples(const int16_t* samples, qint64 frames, int channels);
    void showLevel();
    void stopMeter();
    // Shows whether the test recording is growing: Record's look and the sign.
    void showRecording(bool recording);
    void blinkSign();
    void say(const char* line);
    void recordingInterrupted();
    void watchPlaying();

    Capture capture_;
    LevelBallistics ballistics_;
    QElapsedTimer clock_;
    bool playingTestSound_ = false;
    bool closeWhenDone_ = false;
    bool signLit_ = true;
    QPointer<QWidget> movedMenu_;
    QPoint menuHome_, menuMovedTo_;
};

// The microphone check: the one that is open, or a new one placed beside the menu (not yet
// shown).
QWidget* CreateMicrophoneCheckWindow();

}  // namespace parlara
