#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

namespace parlara {

class PictureButton;

// ---- The listing rule, as plain functions ----

// The full paths of the sub-folders of a folder (hidden ones too), in ascending name order
// (letter case ignored); empty when the folder cannot be read.
QStringList FolderListing(const QString& folder);
// The names the recording list shows for a folder listing: every entry whose last six characters
// are exactly ".story", without its path and those six characters, in the listing's order.
QStringList StoryListNames(const QStringList& listing);
// The recording a listed name stands for: <saved speech folder>/<name>.story, cleaned.
QString ChosenRecordingPath(const QString& savedSpeechFolder, const QString& name);

// How a window dresses its picker and reports a failure to read the saved speech folder.
struct PickerLook {
    QString unit;         // the window's name in error reports, e.g. "frmPlayStory"
    QString procedure;    // the procedure named in the error report
    QString errorPrefix;  // a sentence before the report, or empty
    QString headingName;  // object name of the heading label
    QString heading;
    QColor background;
    QPixmap picture;  // painted over the background when not null
    QString panelTip;
    QString listTip;
    QString okTip;
    QString backTip;
    bool keyHints = false;  // the arrow, Enter and Esc hints beside the panel (keyboard support)
};
// The player's picker; `withBackground` gives it the shared panel picture.
PickerLook PlayerPickerLook(bool withBackground);

// The recording picker panel ("picGetStory"): lists the saved recordings; the pupil clicks one
// and presses the green OK button. Shared by the player and the transcription window:
//
//   picker = new RecordingPicker(PlayerPickerLook(opts().ShowBackground), this);
//   picker->move(249, 99);
//   picker->PointAt(opts().SavedSpeechFolder);   // once, when the window loads
//   connect(picker, &RecordingPicker::confirmed, this, &MyWindow::LoadTheRecording);
//   connect(picker, &RecordingPicker::goBack, this, &MyWindow::BackToMenu);
//   ... HideMyPlayControls(); picker->GetStory();
//
// confirmed() comes after ChosenRecording was set and the panel hidden; goBack() after the back
// button was released. The window closes itself and shows the main menu on goBack().
class RecordingPicker : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kSize{300, 400};

    explicit RecordingPicker(const PickerLook& look, QWidget* parent);

    QLabel* heading;  // object name from the look ("Label1" in the player)
    QListWidget* lstGetStory;
    QLabel* lblGetStory;
    PictureButton* imgOK_new_story;
    PictureButton* imgGoBack;
    // Key hints, children of the parent window beside the panel; null without keyHints.
    QLabel* imgUpArrow = nullptr;
    QLabel* ImgDownArrow = nullptr;
    QLabel* imgEnter = nullptr;
    QLabel* imgEsc = nullptr;

    // Points the folder listing at the saved speech folder and reads it (not again while the
    // window is open).
    void PointAt(const QString& savedSpeechFolder);
    QStringList listing() const { return listing_; }

    // Refills the list from the listing, in the desktop language's alphabetical order, with no
    // name chosen. A folder that cannot be read is reported (the look's error report) and leaves
    // the list empty.
    void UpDateStoryList();
    // Shows the picker: fills the list, clears ChosenRecording, shows the panel with the focus
    // in the list. (The window hides its playing controls itself.)
    void GetStory();
    // The green OK button: chooses the recording named in lblGetStory.
    void Confirm();

  signals:
    void confirmed();
    void goBack();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void placeHints();
    void showHints(bool show);

    PickerLook look_;
    QString folder_;
    QStringList listing_;
};

}  // namespace parlara
