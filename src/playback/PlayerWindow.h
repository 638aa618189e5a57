#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "playback/StoryFollower.h"
#include "sound/StallWatch.h"

namespace parlara {

class MediaPlayer;
class PictureButton;
class PupilAnswer;
class RecordingPicker;
class VolumePanel;

// The story player: plays a saved recording and shows its pictures in step with the sound, as
// they changed while the pupil was speaking. Opens on the recording picker unless a recording
// has been chosen (ChosenRecording), as after naming a new one.
class PlayerWindow : public QWidget {
    Q_OBJECT

  public:
    explicit PlayerWindow(QWidget* parent = nullptr);
    ~PlayerWindow() override;

    static constexpr const char* Title = QT_TR_NOOP("Listen to what you said");
    // The start of a sound is given up after this long without the position moving (also when
    // it stands still later while playing).
    static constexpr int kStartGiveUpMs = 4000;

    QLabel* imgMainPic;
    PictureButton* imgPlay;
    PictureButton* imgPause;
    PictureButton* imgStop;
    PictureButton* imgExit;
    VolumePanel* picVolControl;
    RecordingPicker* picGetStory;
    QWidget* shpHideBackground;
    QTimer* timePics;
    MediaPlayer* MMControlPlayOnly;
    QLabel* imgEsc2;
    QLabel* imgEnterPlay;
    QLabel* imgEnterStop;
    QLabel* imgP;
    QLabel* imgLeftArrow;
    QLabel* imgRightArrow;
    PupilAnswer* answerForPupil;  // "Your teacher's answer", for an answered recording

    // State.
    QString SoundFile;
    QStringList filListPics;  // picture file names in ascending order
    PictureFollower follower;
    bool Playing = false;
    bool Paused = false;
    QPoint PictureHome;
    QSize picGetPicSize;  // the shown picture's own size

    const QStringList& TimingFields() const { return follower.fields(); }
    int PictureIndex() const { return follower.PictureIndex; }

    void LoadNewStory();
    void GetStory();
    void LoadMainPic(const QString& path);
    void ResetPlayButtons();
    void HidePlayControls();
    void ShowPlayControls();
    void Play();
    void Pause();
    void Stop();
    void Exit();
    void TimerTick();
    // A key with keyboard support; false when the key table leaves it to the focused control.
    bool HandleKey(int key);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    bool GetTiming();
    PlayerKeyState keyState() const;
    // A key the window's table uses (keyboard support on); true when it was used.
    bool keyOfTheWindow(QKeyEvent* key);
    void showFirstPicture();
    // Gives up a sound that does not play: closes it, says so, ready for Play again.
    void soundDidNotStart();
    void showEnterHint(bool play);
    bool visible(const QWidget* w) const { return w->isVisibleTo(this); }
    QString chosenFolder() const;

    QPixmap background_;
    bool leaving_ = false;
    bool ticking_ = false;
    int generation_ = 0;  // counts Stop and close, so a start loop knows it was overtaken
    StallWatch stall_;
};

// Creates the player window (not yet shown).
QWidget* CreatePlayerWindow();

}  // namespace parlara
