#pragma once

#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "pictures/PictureSets.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace parlara {

class PictureButton;

// What the picture label says while the chosen set holds no picture.
inline constexpr const char* kNoPicturesYet =
    QT_TRANSLATE_NOOP("parlara::PictureOrganiser", "No pictures yet");

// A folder or file list that is never shown: its folder and its sorted entries.
struct FolderListing {
    QString Path;
    QStringList List;
};

// The organiser of picture sets, for teachers: browse a set picture by picture, bring in new
// pictures (dropped or pasted) and save them as bitmap or JPEG, take pictures out into the set's
// "hidden" folder and bring them back, and create sets.
class PictureOrganiser : public QWidget {
    Q_OBJECT

  public:
    explicit PictureOrganiser(QWidget* parent = nullptr);

    static constexpr const char* Caption = QT_TR_NOOP("Organise picture sets");
    static constexpr const char* Unit = "frmBrowsPics";

    // Set list and folder buttons.
    QLabel* Label7;
    QListWidget* lstCurrentStoryPicFolders;
    QLabel* Label5;
    QLabel* lblCurrentPicSet;
    QLabel* Label9;
    PictureButton* imgOpenSelected;
    PictureButton* imgOpenAll;
    // Picture area and browsing.
    QLabel* Label6;
    QLabel* imgMainPic;
    QLabel* lblPicNumber;
    QLabel* lblPicName;
    PictureButton* imgPrev;
    PictureButton* imgNext;
    PictureButton* imgDeletePic;
    PictureButton* imgRestorePics;
    QLabel* Label10;
    PictureButton* imgPaste;
    PictureButton* imgSavePics;
    PictureButton* imgNewSet;
    PictureButton* imgFinished;
    // Save panel.
    QWidget* picSavePicture;
    QLineEdit* txtSaveFilename;
    QCheckBox* chkSaveJpg;
    PictureButton* imgOK_Save;
    PictureButton* imgBack_no_save;
    // New-set panel.
    QWidget* picNewSet;
    QLineEdit* txtNewSet;
    PictureButton* imgNewSet_OK;
    PictureButton* imgBack_NoNewSet;

    // Working lists and pictures.
    FolderListing dirPics;
    FolderListing filPics;
    QImage picGetPicSize;  // the picture last loaded (decoded at display size when only browsed)
    QSize PicOwnSize;      // its own size in pixels

    // State.
    bool SetChosen = false;
    int PicIndex = 0;
    QString ShownPicPath;
    int MainPicTop = 0;
    int MainPicLeft = 0;
    bool SaveAsJpg = false;
    QString NewPicName;

    // How folders are opened in the file browser (tests replace it); false when it could not.
    std::function<bool(const QString&)> shellOpen;
    // The clash prefix's draw (tests replace it).
    ClashDraw clashDraw;

    void FillSetList();
    void ChooseSet(const QString& name);
    void LoadThisPic(const QString& path);
    void ReSizePic(QLabel* box);
    void CentreMainPic();
    void ShowPicNumber();
    void BrowsingProblem();
    void NextPicture();
    void PreviousPicture();
    void OpenSelected();
    void OpenAll();
    // Adding pictures.
    // One file waits on show for "Save picture"; several are all saved at once (DropSeveral).
    void DropFiles(const QStringList& paths);
    void PastePicture();
    void OpenSavePanel();
    void SavePicture();
    void CloseSavePanel();
    // Removing, restoring, new sets.
    void DeletePic();
    void RestorePics();
    void OpenNewSetPanel();
    void CreateNewSet();
    void CloseNewSetPanel();
    // Back to the main menu ("Finished", Escape).
    void Finish();

    // "Save picture" active: a dropped or pasted picture waits to be saved.
    bool NewPictureWaiting() const;

  protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void buildSetColumn();
    void buildPictureArea();
    void buildSavePanel();
    void buildNewSetPanel();
    void refreshPictures();
    void setSaveActive(bool active);
    // Several files dropped at once: each saved in order under the next free name, then said.
    void DropSeveral(const QStringList& paths);
    // When the chosen set's folder is gone: says so, reads the list again and chooses nothing.
    bool SetGone();
    void showSetPicture(int index);
    void showFittedPicture();
    void reportLoadFailure(const QString& path, int number, const QString& description);
    QString picturePath(int index) const;
    // The set's "hidden" is a link: said, and nothing is moved.
    bool hiddenIsLink(const QString& set);

    QImage shownBefore_;
    QSize shownBeforeSize_;
    bool hasPictureArea_ = false;
};

// Creates the organiser (not yet shown).
QWidget* CreatePictureOrganiser();

}  // namespace parlara
