#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "playback/ClassList.h"
#include "playback/StoryFollower.h"
#include "playback/TypingPlayback.h"
#include "sound/MediaPlayer.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace parlara {

class PictureJumpRow;
class SpeedPanel;

// The row `step` places from `current` (Ctrl+Down +1, Ctrl+Up -1), passing over the recordings
// still being made; nothing at either end. No current row: the first (or the last) that can be
// played.
std::optional<int> NeighbourRecording(const QList<ClassRow>& rows, int current, int step);
// Notes the tick in every row of that folder; true when one changed.
bool NoteHeard(QList<ClassRow>& rows, const QString& folder, bool heard);

// The listening half of "Class recordings": the chosen recording plays with its pictures in
// step (the player's follower, the speed panel and the picture row of the transcription window),
// its typing beside it, read-only, and the teacher's tick "heard". A recording still being made
// is neither played nor ticked. Keys from anywhere in the window: Ctrl+Space plays and pauses,
// Ctrl+Down and Ctrl+Up ask for the next and the previous row (stepRow), Alt+H ticks, F5 and F6
// change the speed, F7 and F8 go to the picture before and the next.
class ClassListenPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ClassListenPanel(QWidget* parent);
    ~ClassListenPanel() override;
    static constexpr QSize kSize{756, 236};

    QLabel* imgListenPic;
    QPushButton* cmdPlay;  // "Play", and "Pause" while playing
    QPushButton* cmdStop;
    QPushButton* cmdBack5;
    QPushButton* cmdBack10;
    QPushButton* cmdBack20;
    SpeedPanel* picSpeedControl;
    QProgressBar* pbListenWhere;
    PictureJumpRow* picPictures;
    QPlainTextEdit* txtTyping;
    QCheckBox* chkHeard;
    QLabel* lblListenNote;
    QTimer* timeListen;
    MediaPlayer* mpListen;

    // Shows the recording (its first picture, typing and tick) without playing it; the same
    // recording again keeps playing. An empty folder shows none.
    void ShowRecording(QString folder, bool beingRecorded);
    // Plays the recording shown: from the start, or on when paused; nothing while it plays.
    void Play();
    void PlayOrPause();
    void Back(int seconds);
    void Stop();
    void JumpToPicture(int entry);
    void Tick();
    // Sets or clears the tick as the teacher asked; a refusal is told and the tick stays.
    void SetHeard(bool heard);

    // The panel's controls in the order Tab reaches them.
    QList<QWidget*> TabOrder() const;
    const QString& Shown() const { return folder_; }
    bool Playing() const { return transport_.Playing(); }
    bool Paused() const { return transport_.Paused(); }
    const PictureFollower& follower() const { return follower_; }

  signals:
    // The tick of this recording is now so on disk: the list shows it.
    void heardChanged(const QString& folder, bool heard);
    // The teacher asked for the next (+1) or the previous (-1) row.
    void stepRow(int step);

  protected:
    void hideEvent(QHideEvent* e) override;

  private:
    void buildControls();
    void addKeys();
    void clear(const QString& note);
    // Whether the recording may be played or ticked now; says why not.
    bool mayUse();
    void playFrom(int entry);
    void startTry();
    void report(TypingTransport::Start result);
    void showEntry(int entry);
    void showPictureOfThePosition();
    void updateButtons();

    TypingTransport transport_;
    PictureFollower follower_;
    QString folder_;
    QStringList pictureFiles_;
    bool beingRecorded_ = false;
    QString heardPressedFor_;  // the recording shown when the tick was pressed
    QTimer startWait_;         // tries the start of the sound without holding the window up
    qint64 startFrom_ = 0;
    int startTries_ = 0;
};

}  // namespace parlara
