#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "playback/StoryFollower.h"
#include "playback/TypingPlayback.h"
#include "sound/MediaPlayer.h"

class QProgressBar;
class QTextEdit;

namespace parlara {

class AccentKeys;
class PictureButton;
class PictureJumpRow;
class RecordingPicker;
class SpeedPanel;
class VolumePanel;

// The transcription window: the pupil picks a recording, plays it, goes back 5, 10 or 20
// seconds, and types out what was said, with on-screen keys for accented letters; the typing
// can be saved, printed and copied, and a draft of it survives a crash.
class TranscriptionWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TranscriptionWindow(QWidget* parent = nullptr);
    ~TranscriptionWindow() override;

    static constexpr const char* Title = QT_TR_NOOP("Type your story");
    static constexpr QSize PictureBox{264, 193};

    // Playback.
    QLabel* imgMainPic;
    PictureButton* imgPlay;
    PictureButton* imgPause;
    PictureButton* imgBack;
    PictureButton* imgBackBack;
    PictureButton* imgStop;
    QProgressBar* pbWhereAreWe;
    PictureJumpRow* picPictures;  // the recording's pictures under the bar
    QLabel* Label1;
    VolumePanel* picVolControl;
    SpeedPanel* picSpeedControl;  // slower or faster, the pitch kept
    RecordingPicker* picGetStory;
    QWidget* shpHideBackground;
    QTimer* timePics;
    MediaPlayer* MMControlPlayOnly;

    // Typing.
    QTextEdit* txtTypeMe;
    AccentKeys* keys;
    PictureButton* imgCopy;
    PictureButton* imgSave;
    PictureButton* imgPrint;
    QLabel* shapeButtonBack;
    PictureButton* imgFinished;
    QLabel* lblDraftNote;

    // State.
    QString Recording;  // the cleaned folder of the chosen recording
    QStringList TimingFields;
    QStringList filListPics;  // full paths of the recording's pictures
    PictureFollower pictures;
    QPoint PictureHome;

    TypingTransport& transport() { return transport_; }
    bool Playing() const { return transport_.Playing(); }
    bool Paused() const { return transport_.Paused(); }

    // The confirmation of the picker: loads the chosen recording (ChosenRecording) and shows
    // the typing controls.
    void StoryConfirmed();
    // Chooses the recording as the picker would, then confirms it.
    void ConfirmRecording(const QString& recordingFolder);
    void LoadStoryForTyping();
    // Reads the timing; gives what to tell the pupil about it (at the load, not at every Play).
    QString GetTiming();
    void LoadMainPic(const QString& path);
    void ResetPlayButtons();
    void HidePlayControls();
    void ShowPlayControls();
    void Play();
    void PauseAction();
    void BackAction(int seconds);
    void StopAction();
    // Goes to where the picture at this entry (from 0) was shown: playing, the sound plays on
    // from there; paused, it moves there and stays paused; stopped, it plays from there.
    void JumpToPicture(int entry);
    // The previous (-1) or next (+1) picture of the one shown.
    void StepPicture(int step);
    void TimerTick();

    void SetUpTypingBox();
    void SaveTyping();
    void PrintTyping();
    void CopyTyping();
    void FinishTyping();
    // Keeps the draft now (the window does it a few seconds after the last change).
    void KeepDraft();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // A picture button of this window, hidden until its state shows it.
    PictureButton* hiddenButton(const char* name, const char* up, const char* down,
                                const QString& tip, QPoint at);
    void buildPlayControls();
    void buildTypingControls();
    void watchKeys();
    // The window's own keys: Escape pauses; with keyboard support the picker's Enter and Escape.
    // True when the key was used up.
    bool keyOfTheWindow(QKeyEvent* key);
    void showFirstPicture();
    // Play from the picture at this entry (0: from the start, as Play).
    void playFrom(int entry);
    // The picture at this entry is shown now, and the bar stands at its time.
    void showChosenPicture(int entry);
    void reportStart(TypingTransport::Start result);
    // Tells what the load found wrong, once the window is whole.
    void reportLoad();
    // Ends a wait of Play for the sound to start (Stop, close).
    void endStartWait();
    // The sound jumped (a go-back, a resume): the picture that belongs to the new position.
    void showPictureOfThePosition();
    void updateBackButtons();
    void textChanged();
    void putBackDraft();
    void leaveToMenu();

    TypingTransport transport_;
    QTimer draftTimer_;
    QPixmap background_;
    bool leaving_ = false;
    std::optional<QString> savedText_;  // the typing as last saved
    int startWait_ = 0;  // counts Play, Stop and close, so that a waiting Play knows it was ended
    bool startWaiting_ = false;
    QString loadTimingProblem_;  // found by the load, told by reportLoad
    TypingTransport::Start loadSoundProblem_ = TypingTransport::Start::Nothing;
};

// Creates the transcription window (not yet shown).
QWidget* CreateTranscriptionWindow();

}  // namespace parlara
