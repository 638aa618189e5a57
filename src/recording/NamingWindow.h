#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;

namespace parlara {

class PictureButton;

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

    // Where the recording's folder has gone (a drive pulled out), this keeps it elsewhere under
    // the name the pupil typed and says where; true when it did. The window then closes instead
    // of asking again.
    std::function<bool(const QString& name)> keepElsewhere;
    // Lets go of the recording's folder before it is renamed (false) and takes it again when the
    // name was not given (true): until it has its name, no other computer may take it.
    std::function<void(bool)> holdFolder;

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void DoSave(const QString& name);
    // Asks whether the recording of that name may be replaced; true for Yes.
    bool AgreesToReplace();
    void keepUnderTemporaryName();
    bool savedWithSound_ = false;
    bool soundIncomplete_ = false;
    int failures_ = 0;
};

}  // namespace parlara
