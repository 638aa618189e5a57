#pragma once

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "core/SerialWorker.h"
#include "playback/TeacherAnswer.h"
#include "sound/Capture.h"
#include "sound/LevelMeter.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace parlara {

class LevelMeterBar;
class MediaPlayer;

// The teacher answers one recording (from "Class recordings"): a short spoken reply recorded
// with the level meter showing, and a written note. Nothing reaches the recording folder before
// Save; the reply waits in a folder of this computer until then, so a folder that refuses or a
// sound server that goes away loses nothing.
class AnswerWindow : public QWidget {
    Q_OBJECT
  public:
    AnswerWindow(const QString& recordingFolder, QWidget* parent = nullptr);
    ~AnswerWindow() override;

    QLabel* lblAnswerFor;
    QLabel* lblSpoken;
    QPushButton* cmdRecord;
    QPushButton* cmdStop;
    QPushButton* cmdListen;
    LevelMeterBar* levelMeter;
    QPlainTextEdit* txtNote;
    QLabel* lblStatus;
    QPushButton* cmdSave;
    QPushButton* cmdCloseAnswer;
    QTimer* timLevel;
    MediaPlayer* MMAnswer;

    const QString& folder() const { return folder_; }
    // A reply or a note not saved yet.
    bool unsaved() const;
    Capture& capture() { return capture_; }
    // Saves the answer (as cmdSave does) away from the window's thread: a share that does not
    // answer never stops the window. The window says how it ended.
    void Save();
    bool saving() const { return saving_; }

  signals:
    // The recording's answer was saved: lists showing it read it again.
    void answerSaved(const QString& recordingFolder);

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void record();
    void stop();
    void listen();
    void tick();
    void recordingInterrupted();
    void keepRecorded();
    void showState();
    void say(const QString& text, bool problem = false);
    // `replacing`: over the answer as it stands by then (the teacher chose to replace another's).
    void startSave(bool replacing);
    void saveEnded(AnswerSaved result, const QString& why, const AnswerStamp& after,
                   const TeacherAnswer& now, bool replacing);

    QString folder_;
    TeacherAnswer saved_;  // the answer the teacher began from (or last saved)
    QString draftSound_;   // a reply recorded and not yet saved
    QString savedNote_;
    QTemporaryDir drafts_;
    Capture capture_;
    LevelBallistics ballistics_;
    QElapsedTimer clock_;
    std::unique_ptr<SerialWorker> saver_;
    bool saving_ = false;
    bool closeWhenSaved_ = false;
};

}  // namespace parlara
