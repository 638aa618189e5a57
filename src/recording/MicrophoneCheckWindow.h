#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "sound/Capture.h"
#include "sound/LevelMeter.h"

namespace parlara {

class LevelMeterBar;
class MediaPlayer;

// The microphone check: the pupil plays a known sound to check the speakers, records a few
// words while a bar shows how loud they are, and listens to them again. Its test recording is
// its own: it never touches a recording of the recording window, and nothing is saved.
class MicrophoneCheckWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MicrophoneCheckWindow(QWidget* parent = nullptr);
    ~MicrophoneCheckWindow() override;

    static constexpr const char* Title = "Check your microphone";
    static constexpr const char* TestSoundName = "speakers work.wav";

    QLabel* Label3;
    QPushButton* Command3;
    QLabel* Label1;
    QPushButton* Command1;
    QLabel* Label2;
    QPushButton* Command2;
    LevelMeterBar* levelMeter;
    QTimer* timLevel;
    MediaPlayer* MMControlPlayOnly;

    // Plays the sound file to its end with the window disabled (it stays painted).
    void PlayTestSound(const QString& path);
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

    Capture& capture() { return capture_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void onSamples(const int16_t* samples, qint64 frames, int channels);
    void showLevel();
    void stopMeter();

    Capture capture_;
    LevelBallistics ballistics_;
    QElapsedTimer clock_;
    bool playingTestSound_ = false;
    bool closeWhenDone_ = false;
};

// Creates the microphone check (not yet shown).
QWidget* CreateMicrophoneCheckWindow();

}  // namespace parlara
