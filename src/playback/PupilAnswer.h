#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace parlara {

class ClickLabel;
class MediaPlayer;

// "Your teacher's answer" in the story player: a large picture button, shown only for a
// recording the teacher answered, that plays the spoken reply and shows the written note on a
// card over the picture. A recording without an answer shows nothing new.
class PupilAnswer : public QObject {
    Q_OBJECT
  public:
    // The controls go into the player window at the right of the picture.
    explicit PupilAnswer(QWidget* window);
    ~PupilAnswer() override;

    QPushButton* cmdTeacherAnswer;
    QLabel* lblTeacherAnswer;  // the button's words, beneath it
    ClickLabel* lblTeacherNote;
    QLabel* imgAnswerKey;  // with keyboard support: the key that plays the answer
    MediaPlayer* MMTeacherAnswer;

    // Shows the button when the recording has an answer; hides everything otherwise.
    void ShowFor(const QString& recordingFolder);
    void Hide();
    // Stops the reply and takes the note away (the story is about to play).
    void Stop();
    // With keyboard support: the answer's key plays it while its button shows. True when the
    // key was the answer's.
    bool HandleKey(int key);

  signals:
    // The reply is about to play: the story stops first.
    void aboutToPlay();

  private:
    void play();

    QString sound_;
    QString note_;
};

}  // namespace parlara
