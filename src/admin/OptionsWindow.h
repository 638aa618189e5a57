#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace parlara {

class AccentKeyFrame;

// Colours of the options are 0x00BBGGRR.
QColor ColourFromOption(qint32 value);
qint32 OptionFromColour(const QColor& colour);

// Deletes the files directly inside a recording folder (hidden ones too) and removes the folder.
// False, with the error's number and description, when anything stayed behind.
bool DeleteRecordingFolder(const QString& folder, int* errorNumber, QString* description);
// What a deletion left in a recording folder and why, one line each (links are named with where
// they lead, never followed); empty when nothing is left.
QString LeftInRecordingFolder(const QString& folder);

// The teachers' options window: every control changes its option at once; "Save and use"
// writes the options file and returns to the main menu. It also deletes and opens recordings
// and leads to network setup.
class OptionsWindow : public QWidget {
    Q_OBJECT
  public:
    // Which pointer file names the admin folder (network setup may have changed it).
    void ShowPointerInUse();
    explicit OptionsWindow(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QCheckBox* chkCanEndEarly;
    QCheckBox* chkUseSequence;
    QGroupBox* frmRecordQuality;
    QRadioButton* optRecordQuality[4] = {};  // 1 to 3 are used
    QLabel* lblOtherQuality;
    QGroupBox* frmTypeFont;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* lblShowfont;
    QLabel* lblPointerInUse;
    AccentKeyFrame* frmAccentKeys;
    QGroupBox* Frame2;
    QCheckBox* chkKbdSupport;
    QGroupBox* Frame4;
    QCheckBox* chkUsePassword;
    QLineEdit* txtPassword;
    QGroupBox* Frame3;
    QCheckBox* chkChangeRes;
    QCheckBox* chkMovingWindows;
    QLabel* lblScreenWay;  // whether this computer switches the screen or fills it
    QGroupBox* frmManageStories;
    QLabel* Label6;
    QListWidget* lstGetStory;
    QPushButton* comDeleteStory;
    QPushButton* comOpenStory;
    QPushButton* comOpenAll;
    QPushButton* comSaveVideo;
    QPushButton* Command5;
    QPushButton* cmdGuide;  // the teacher's guide
    QPushButton* cmdClassRecordings;
    QPushButton* Command1;
    QLabel* lblLanguage;
    QComboBox* cboLanguage;  // the desktop's language, then each shipped one

    // How folders are opened in the file manager (tests replace it); false when they could not.
    std::function<bool(const QString&)> shellOpen;

    // Points the recording list at the saved speech folder and fills it (clearing the chosen
    // recording); empty when the folder is missing.
    void UpDateStoryList();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void build();
    void Form_Load();
    void ShowFontExample();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void comDeleteStory_Click();
    void comOpenStory_Click();
    void comOpenAll_Click();
    void comSaveVideo_Click();
    void Command5_Click();
    void Command1_Click();
    QString recordingFolder(const QString& name) const;
    // The recording is being made: says so (and lists again); true then.
    bool stillBeingMade(const QString& folder);

    bool loading_ = false;
    bool leaving_ = false;
};

// Creates the options window (not yet shown).
QWidget* CreateOptionsWindow();

}  // namespace parlara
