#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>

#include "core/SerialWorker.h"

class QLabel;
class QLineEdit;

namespace parlara {

class PictureButton;
class FolderLease;

// The naming window: the pupil names the finished recording, which then becomes
// "<name>.story" with "<name>.wav" in the saved speech folder. It can only be left by saving.
class NamingWindow : public QDialog {
    Q_OBJECT
  public:
    explicit NamingWindow(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* txtStoryName;
    PictureButton* imgFinished;

    void ConfirmRecordingName();
    // True when the recording was saved with its sound (the player can open it).
    bool savedWithSound() const { return savedWithSound_; }
    // Saving the sound failed (part of it, or all): the pupil is not told it was all recorded.
    void setSoundIncomplete(bool incomplete) { soundIncomplete_ = incomplete; }

    // After this many failed saves the recording is kept under its temporary name.
    static constexpr int kAttemptsBeforeKeeping = 3;

    // Where the recording's folder has gone (a drive pulled out), or its share stopped answering
    // (`answering` false), this keeps it elsewhere under the name the pupil typed and says where;
    // true when it did. The window then closes instead of asking again.
    std::function<bool(const QString& name, bool answering)> keepElsewhere;
    // The recording folder's lease: let go of just before the folder is renamed, and taken again
    // when the name was not given; until it has its name, no other computer may take it.
    FolderLease* lease = nullptr;
    // A name is being saved (away from the window's thread): the window waits, and says so.
    bool saving() const { return saving_; }

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void DoSave(const QString& name, bool replace = false);
    void showSaving(bool shown);
    // Asks whether the recording of that name may be replaced; true for Yes.
    bool AgreesToReplace();
    void keepUnderTemporaryName();
    bool savedWithSound_ = false;
    bool soundIncomplete_ = false;
    int failures_ = 0;
    bool saving_ = false;
    // The renames on the recordings folder, which may be a share that stops answering.
    std::unique_ptr<SerialWorker> worker_ = std::make_unique<SerialWorker>();
    std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace parlara
