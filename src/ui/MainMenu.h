#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace parlara {

class PictureButton;

// The sub-folders of a folder as full paths, in ascending name order (a folder list that is
// never shown).
struct FolderList {
    QString Path;
    QStringList List;
    void Refresh();
};

// The main menu: four picture buttons for the pupils, the finish button, and two green
// buttons for teachers behind the password gate. Creating it runs the folder check.
class MainMenu : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Side = 600;

    explicit MainMenu(QWidget* parent = nullptr);

    // Counts the recordings (sub-folders ending in ".story") of the saved speech folder.
    void CountRecordings();

    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QLabel* Image5;
    PictureButton* imgStartTelling;
    PictureButton* imgListen;
    PictureButton* imgType;
    PictureButton* imgCheckMic;
    PictureButton* imgFinished;
    QPushButton* cmdOptions;
    QPushButton* cmdOrgPics;
    FolderList dirStoryList;
    int RecordingCount = 0;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void imgStartTelling_Click();
    void imgListen_Click();
    void imgType_Click();
    void imgCheckMic_Click();
    void imgFinished_Click();
    void cmdOptions_Click();
    void focusFirstPupilButton();
    void cmdOrgPics_Click();
    // Opens the player or the transcription window when there are recordings.
    void OpenRecordingScreen(const QString& screen);
    QPixmap background_;
};

// The main menu window while one exists (shown or hidden), else nullptr.
MainMenu* CurrentMainMenu();
// The windows' language changed: the menu is made anew, in the new language, when next shown.
void RemakeMainMenu();

}  // namespace parlara
