#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

#include "core/FolderHandle.h"
#include "core/RecordingFolder.h"
#include "core/SerialWorker.h"
#include "recording/KeptRecordings.h"
#include "recording/RecordingKeys.h"
#include "sound/Capture.h"
#include "sound/Recovery.h"
#include "ui/ClickLabel.h"

class QListWidget;

namespace parlara {

class PictureButton;

// A folder or file list that is never shown: its folder and its sorted entries.
struct Listing {
    QString Path;
    QStringList List;
};

// The recording window: the pupil chooses a picture set, then talks about its pictures one at a
// time while the sound is recorded into a new recording folder.
class RecordingWindow : public QWidget {
    Q_OBJECT

  public:
    explicit RecordingWindow(QWidget* parent = nullptr);
    ~RecordingWindow() override;

    static constexpr const char* Title = QT_TR_NOOP("Here's where you record things");

    // Chooser.
    QWidget* picChoosePicSet;
    QLabel* Label13;
    QListWidget* lstCurrentStoryPicFolders;
    QLabel* lblChoseThisStory;
    PictureButton* imgOK_new_story;
    PictureButton* imgGoBack;
    QLabel* imgUpArrow;
    QLabel* ImgDownArrow;
    QLabel* imgEnter;
    QLabel* imgEsc;
    Listing dirFolderOfFolders;
    Listing filePictureFolder;

    // Recording.
    QLabel* imgMainPic;
    QSize picGetPicSize;  // the shown picture's own size
    ClickLabel* imgStartMessage;
    ClickLabel* imgNextPicMessage;
    ClickLabel* imgFinishedStoryMessage;
    PictureButton* imgPause;
    PictureButton* ImgRecord;
    QLabel* imgPauseGrey;
    QLabel* imgRecordGrey;
    QLabel* imgNextGrey;
    QLabel* imgAnimateRecording;
    QLabel* imgAnimatePaused;
    PictureButton* imgEndNow;
    QLabel* imgSpeechBut;
    QLabel* imgSpace;
    QLabel* imgP;
    QLabel* imgR;
    QLabel* imgEsc2;
    QWidget* shpHideBackground;
    QTimer* timerRecord;
    QTimer* timStage;

    // State.
    QStringList PictureOrder;
    QStringList TimingList;
    int PictureNumber = 1;
    QString CurrentPicture;
    bool NotStarted = true;
    bool Finished = false;
    bool Paused = false;
    int StageTicks = 0;
    int SignFrame = 0;
    QPoint PictureHome;

    Capture& capture() { return capture_; }

    void FillPictureSetList();
    void PickSet(const QString& name);
    void ConfirmSet();
    void GoBack();
    void PrepareRecording();
    void ShowNextPicture();
    void ShowPicture(const QString& path);
    void MarkFinished();
    void StageTick();
    void ShowNextPictureMessage();
    void TakeNextPicture();
    void StartRecording();
    void TogglePause();
    void ResumeRecording();
    void SignTick();
    void EndNow();
    void FinishRecording();
    void HandleKey(int key);
    // What the key table does with the key in the window's present state.
    RecordingKey KeyAction(int key) const;
    // The capture stopped by itself (microphone gone, disk full): tell the pupil, then finish.
    void CaptureInterrupted();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildChooser();
    void buildRecordingControls();
    void pauseAction();
    void showRecordingSign();
    void leaveToMenu();
    // Keeps the sound and timing of a recording left without finishing.
    void keepUnfinishedRecording();
    // The recording's folder has gone (a drive pulled out, the share's client gone), as the last
    // look found it; each call starts another look, away from the window's thread.
    bool recordingFolderGone() const;
    // The same, looked at now.
    bool recordingFolderGoneNow() const;
    // The share has stopped answering: the recording goes on on this computer, and says so.
    void ShareNotAnswering();
    // Keeps what the pupil has recorded on this computer and says where; true when kept.
    bool keepOnThisComputer(const QString& name = {});
    // Keeps it so and goes back to the main menu: the pupil is never left stuck.
    void endKeptOnThisComputer();
    QList<ShownPicture> picturesShown() const;
    bool visible(const QWidget* w) const { return w->isVisibleTo(this); }

    Capture capture_;
    // Open on the recording's folder while it is made: what it holds stays reachable through it
    // when the folder's path goes away.
    FolderHandle folderHandle_;
    // Shows every computer that the recording's folder is in use until it is named.
    FolderLease folderLease_;
    // The recording's sound and pictures also on this computer while it is made (see
    // MakeLocalCopyFolder).
    QString localCopy_;
    struct FolderLook {
        std::atomic<bool> looking{false};
        std::atomic<bool> gone{false};
    };
    std::shared_ptr<FolderLook> folderLook_ = std::make_shared<FolderLook>();
    QLabel* lblShareLost = nullptr;
    // "Saving your recording": shown while the end of the recording is written.
    QLabel* lblSaving = nullptr;
    void showSaving(bool shown);
    // The share stopped answering after the sound was saved (while the recording was named).
    bool shareSilent_ = false;
    // The share's writes of the recording once it is under way (timing, picture copies), one
    // after another away from the window's thread.
    std::unique_ptr<SerialWorker> shareJobs_ = std::make_unique<SerialWorker>();
    // Copies the picture shown into the recording's folder and the local copy.
    void savePictureCopies(int number);
    void pictureCopyFailed(const QString& target, const FsError& error);
    // Waits for those writes to end; false (the share counted lost) when they did not in time.
    bool drainShareJobs();
    QPixmap background_;
    bool leaving_ = false;
    bool finishing_ = false;
    bool saved_ = false;
};

// Creates the recording window (not yet shown).
QWidget* CreateRecordingWindow();

}  // namespace parlara
