#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace parlara {

struct AdminMovePlan;
struct AdminMoveOutcome;
class DriveChooser;
class FolderListBox;
class OptionsWindow;

// Refuses the characters that cannot be part of a folder name typed for the administration
// folder: * ? < > | , " and the backslash.
QString WithoutRefusedFolderCharacters(const QString& text);

// Network setup: moves the administration folder (and rewrites the pointer file) and chooses
// where recordings are saved. Opened from the options window, which it shows again on closing.
class NetworkSetupWindow : public QWidget {
    Q_OBJECT
  public:
    explicit NetworkSetupWindow(OptionsWindow* options);

    QLabel* Label2;
    QGroupBox* Frame1;
    QLabel* lblBasePath;
    QLabel* Label4;
    QPushButton* cmdUseAppDir;
    QLabel* Label3;
    DriveChooser* drvAdminFolder;
    FolderListBox* DirAdminFolder;
    QLineEdit* txtNewAdminFolder;
    QLabel* Label14;
    QLabel* Label1;
    QPushButton* cmdNewAdminDir;
    QGroupBox* Frame2;
    QLabel* lblSavedStoryPath;
    QLabel* Label5;
    QRadioButton* optStoryLocationType[3];
    QLabel* Label15;
    QLineEdit* txtOwnPaths;
    QPushButton* cmdUseManualStory;
    DriveChooser* drvStories;
    FolderListBox* dirStories;
    QPushButton* Command1;
    QPushButton* Command2;

    QString PreviousAdminFolder;
    QString PreviousSavedSpeechFolder;
    // The folder names of the recordings in the saved speech folder, filled on loading.
    QStringList lstGetStory;

    void ShowStoryLocationType();
    void ListRecordingFolders();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void build();
    void Form_Load();
    void optStoryLocationType_Click(int index);
    void cmdUseManualStory_Click();
    void drvStories_Change(const QString& drive);
    void dirStories_Change(const QString& folder);
    void drvAdminFolder_Change(const QString& drive);
    // Points a folder list at a chosen drive; a drive that cannot be read is refused.
    void openDrive(DriveChooser* drives, FolderListBox* folders, const QString& drive);
    void cmdUseAppDir_Click();
    void cmdNewAdminDir_Click();
    // An application folder that cannot be written: offers the folder to this account alone and
    // gives the words for the school's administrator (`reason`: why it cannot be written, as
    // " (reason)"). True when the teacher takes it.
    bool offerForThisAccount(const QString& folder, const QString& reason);
    // "Use application folder" there: the account's own data folder, offered likewise.
    bool useAccountFolder();
    // Moves the data to the new folder, all or nothing, and says how it went.
    void moveAdminFolder(const AdminMovePlan& plan);
    // Says why the data was not moved and leaves the admin folder as it was.
    void notMoved(const QString& problem, bool afterChange);
    AdminMoveOutcome runMove(const AdminMovePlan& plan);
    void Command1_Click();
    void Command2_Click();
    void changed();
    // Points a drive list and its folder list at a folder, quietly for the recordings' list.
    void pointAdminChoosers(const QString& folder);
    void pointStoryChoosers(const QString& folder);
    bool writePointerFile();
    void leave();

    QPointer<OptionsWindow> options_;
    bool quietChoosers_ = false;
    bool leaving_ = false;
};

}  // namespace parlara
