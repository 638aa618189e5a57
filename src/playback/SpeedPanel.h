#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QSlider;

namespace parlara {

// The speed the slider stands for: the nearest step of 5 between 50 and 150 percent.
int SnapSpeed(int value);

// The key hints of the transcription window's typing view: with keyboard support they name
// every key of the window and how to reach the letter keys.
QString TypingKeyHints(bool keyboardSupport);

// The speed panel of the transcription window ("picSpeedControl"): "Slower" and "Faster" at the
// ends of a slider (sldSpeed, accessible name "Speed", 50 to 150 percent in steps of 5) with the
// percentage shown above it. It starts at 100 % and tells each new speed:
//
//   auto* speed = new SpeedPanel(this);
//   connect(speed, &SpeedPanel::speedChanged, player, &MediaPlayer::setSpeed);
//   speed->StepForKey(Qt::Key_F5);   // one step slower (F6: faster)
class SpeedPanel : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kSize{220, 60};
    static constexpr int kStep = 5;

    explicit SpeedPanel(QWidget* parent);

    QSlider* sldSpeed;
    QLabel* lblSlower;
    QLabel* lblFaster;
    QLabel* lblSpeed;  // "100 %"

    int Percent() const;
    // F5 steps slower and F6 faster, as far as the ends; true when the key is one of them (used
    // up even at an end).
    bool StepForKey(int key);

  signals:
    void speedChanged(int percent);

  private:
    void onSlider(int value);
};

}  // namespace parlara
