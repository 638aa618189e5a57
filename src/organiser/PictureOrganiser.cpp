/*
 * Builds a fixed-size window that lists the picture sets and steps through the pictures of the
 * chosen one. Choosing a set reads its files into filPics.List; a picture then goes through
 * LoadThisPic, which decodes and fits it, and CentreMainPic, which places it. SetChosen guards the
 * actions that need a set. The Save button's enabled state doubles as the record that a new
 * picture is waiting, and it also decides how LoadThisPic decodes.
 */
#include "organiser/PictureOrganiser.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/FolderOpening.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"
#include "pictures/PictureShow.h"
#include "ui/Fonts.h"
#include "ui/PictureButton.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

// The style sheets below spell out the same colour as text, so a change here has to be made there
// too.
const QColor kNavy("#2B3A55");
// Where the picture area stands in the window.
constexpr QPoint kPictureHome{180, 32};
// Small enough to lie wholly, frame and all, on an 800 x 600 screen.
constexpr QSize kWindowSize{792, 568};

// `style` is added after the common style, so it wins where the two disagree: "font: bold 12pt
// 'Arial';" replaces the 10pt font, while the colour stays. The parent owns the label.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& at,
              const QString& style = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setWordWrap(true);
    l->setStyleSheet("color: #2B3A55; font: 10pt 'Arial';" + style);
    return l;
}

// With tab focus only, a click on a button does not take the keyboard from the set list.
PictureButton* button(QWidget* parent, const QString& name, const QString& up, const QString& down,
                      const QString& tip, QPoint at) {
    auto* b = new PictureButton(name, up, down, tip, parent);
    b->move(at);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::TabFocus);  // a teacher without a mouse reaches every button
    return b;
}

}  // namespace

PictureOrganiser::PictureOrganiser(QWidget* parent) : QWidget(parent, Qt::Window) {
    InstallFontSubstitutes();
    setObjectName(Unit);
    setWindowTitle(tr(Caption));
    // The window deletes itself once closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWindowSize);
    setAcceptDrops(true);
    // Opening a folder goes through this member, which OpenSelected and OpenAll hand on, so
    // another function can take its place.
    shellOpen = [](const QString& path) { return ShellOpen(path); };
    clashDraw = DrawClashNumber;

    // These create the widgets that the lines below hide, disable and measure, so they have to run
    // first.
    buildSetColumn();
    buildPictureArea();
    buildSavePanel();
    buildNewSetPanel();
    CentreOnScreen(this);

    // Opening.
    const QString setsFolder = opts().PictureSetsFolder;
    // The label's home corner is noted before anything moves it. CentreMainPic and the dashed
    // frame both count from it.
    MainPicTop = imgMainPic->y();
    MainPicLeft = imgMainPic->x();
    SetChosen = false;
    setSaveActive(false);
    imgOpenSelected->setEnabled(false);
    picSavePicture->hide();
    picNewSet->hide();
    imgMainPic->hide();
    if (!ItemExists(setsFolder)) {
        // Shown once the window is on screen, so the message stands in front of it.
        QMetaObject::invokeMethod(
            this,
            [this, setsFolder] {
                // The queued call belongs to this window and is dropped if the window is destroyed
                // first. The folder is captured by value because the constructor has returned by
                // the time this runs.
                dialogs().messageBox(
                    this, tr("Parlara picture set problem"),
                    tr("Parlara could not find the folder %1 where it expected to find your "
                       "picture sets. It may have been moved or deleted. To fix this problem you "
                       "will need to go to the Network Options screen.")
                        .arg(ShownText(setsFolder)),
                    MsgIcon::Information, MsgButtons::Ok);
            },
            Qt::QueuedConnection);
        // The list stays empty and SetChosen stays false, so the actions that need a set answer
        // with BrowsingProblem.
        return;
    }
    // FillSetList reads this path, so it is set first.
    dirPics.Path = setsFolder;
    FillSetList();
    lstCurrentStoryPicFolders->setFocus();
}

void PictureOrganiser::buildSetColumn() {
    Label7 = label(this, "Label7", tr("Select a picture set to browse..."), {12, 6, 156, 34},
                   "font-weight: bold;");
    lstCurrentStoryPicFolders = new QListWidget(this);
    lstCurrentStoryPicFolders->setObjectName("lstCurrentStoryPicFolders");
    lstCurrentStoryPicFolders->setGeometry(12, 42, 156, 228);
    lstCurrentStoryPicFolders->setStyleSheet(
        "QListWidget { font: 11pt 'Arial'; color: #2B3A55; border: 2px solid #2B3A55;"
        " border-radius: 6px; background: white; }"
        "QListWidget::item:selected { background: #FFD54F; color: #2B3A55; }");
    lstCurrentStoryPicFolders->setAccessibleName(tr("Picture sets"));
    // A click chooses; Enter chooses for keyboard users.
    connect(lstCurrentStoryPicFolders, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseSet(item->text()); });
    // Depending on the desktop, a click can activate an item as well, so one set may be chosen
    // twice in a row. That does no more than start it at its first picture again.
    connect(lstCurrentStoryPicFolders, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChooseSet(item->text()); });

    Label5 = label(this, "Label5", tr("You are browsing:"), {12, 276, 156, 18});
    lblCurrentPicSet = label(this, "lblCurrentPicSet", tr("nothing"), {12, 294, 156, 22},
                             "font: bold 12pt 'Arial';");
    Label9 = label(this, "Label9",
                   tr("Open picture set folders in the file manager to access files directly"),
                   {12, 320, 156, 48});
    imgOpenSelected = button(this, "imgOpenSelected", "imgOpenSelectedUp", "imgOpenSelectedDown",
                             tr("Open the chosen picture set's folder"), {24, 370});
    imgOpenAll = button(this, "imgOpenAll", "imgOpenAll(0)", "imgOpenAll(1)",
                        tr("Open top level of story folders in the file manager"), {24, 406});
    connect(imgOpenSelected, &PictureButton::clicked, this, &PictureOrganiser::OpenSelected);
    connect(imgOpenAll, &PictureButton::clicked, this, &PictureOrganiser::OpenAll);

    imgDeletePic =
        button(this, "imgDeletePic", "imgDeletePicUp", "imgDeletePicDown",
               tr("Take the shown picture out of the set (it is kept in \"hidden\")"), {24, 478});
    imgRestorePics = button(this, "imgRestorePics", "imgRestorePicUp", "imgRestoreDown",
                            tr("Bring back every picture taken out of the set"), {24, 514});
    // The check is made here at the button, before the call; NextPicture, PreviousPicture and
    // OpenSelected make it inside the method.
    connect(imgDeletePic, &PictureButton::clicked, this,
            [this] { SetChosen ? DeletePic() : BrowsingProblem(); });
    connect(imgRestorePics, &PictureButton::clicked, this,
            [this] { SetChosen ? RestorePics() : BrowsingProblem(); });
}

void PictureOrganiser::buildPictureArea() {
    Label6 = label(this, "Label6",
                   tr("Drag and drop new pictures here... Click 'Save picture' to add them "),
                   {kPictureHome.x(), 8, 600, 22}, "font: italic 10pt 'Arial';");
    imgMainPic = new QLabel(this);
    imgMainPic->setObjectName("imgMainPic");
    imgMainPic->setGeometry(QRect(kPictureHome, kFrameCanvas));
    // The label stretches its picture to its own size, so the proportions are right only after
    // ReSizePic has given the label the fitted size.
    imgMainPic->setScaledContents(true);
    imgMainPic->setAccessibleName(tr("Picture"));

    imgPrev = button(this, "imgPrev", "imgPrevUp", "imgPrevDown", tr("Previous picture"),
                     {kPictureHome.x(), 462});
    imgNext = button(this, "imgNext", "imgNextUp", "imgNextDown", tr("Next picture"),
                     {kPictureHome.x() + 530, 462});
    connect(imgPrev, &PictureButton::clicked, this, &PictureOrganiser::PreviousPicture);
    connect(imgNext, &PictureButton::clicked, this, &PictureOrganiser::NextPicture);
    lblPicNumber = label(this, "lblPicNumber", tr("Picture Number"),
                         {kPictureHome.x() + 80, 462, 440, 22}, "font: bold 12pt 'Arial';");
    lblPicNumber->setAlignment(Qt::AlignCenter);
    lblPicName = label(this, "lblPicName", tr("Picture File Name"),
                       {kPictureHome.x() + 80, 484, 440, 20}, "font: 8pt 'Arial'; color: #555555;");
    lblPicName->setAlignment(Qt::AlignCenter);
    // The helper turns wrapping on. A long path could then break into lines that a label 20 pixels
    // high cannot show.
    lblPicName->setWordWrap(false);

    Label10 =
        label(this, "Label10", tr("Use these buttons to add pictures and create new picture sets:"),
              {kPictureHome.x(), 508, 600, 20}, "font-weight: bold;");
    imgPaste = button(this, "imgPaste", "imgPasteUp", "imgPasteDown",
                      tr("Paste a picture from the clipboard"), {kPictureHome.x(), 530});
    imgSavePics = button(this, "imgSavePics", "imgSavePicsUp", "imgSavePicsDown",
                         tr("Save the new picture into the set"), {kPictureHome.x() + 150, 530});
    imgNewSet = button(this, "imgNewSet", "imgNewSetUp", "imgNewSetDown",
                       tr("Create a new picture set"), {kPictureHome.x() + 300, 530});
    // Placed from the right edge: 792 - 12 - 105 = 675.
    imgFinished = button(this, "imgFinished", "imgFinishedUP", "imgFinishedDOWN",
                         tr("Back to the main menu"), {kWindowSize.width() - 12 - 105, 530});
    connect(imgPaste, &PictureButton::clicked, this, &PictureOrganiser::PastePicture);
    connect(imgSavePics, &PictureButton::clicked, this, &PictureOrganiser::OpenSavePanel);
    connect(imgNewSet, &PictureButton::clicked, this, &PictureOrganiser::OpenNewSetPanel);
    connect(imgFinished, &PictureButton::clicked, this, &PictureOrganiser::Finish);
}

void PictureOrganiser::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor("#FFF8E1"));
    // The picture region, so the place to drop pictures shows while it is empty.
    p.setPen(QPen(kNavy, 1, Qt::DashLine));
    p.setBrush(QColor("#FFFDF5"));
    // Leaves one clear pixel all round. The canvas starts at x = 180 and the left line is drawn at
    // 178; on the right, drawRect puts its line one pixel past the rectangle's width, which makes
    // up for the smaller adjustment there.
    p.drawRect(QRect(QPoint(MainPicLeft, MainPicTop), kFrameCanvas).adjusted(-2, -2, 1, 1));
}

// A close from the window's frame is spontaneous and brings the menu back here. Finish has shown
// the menu itself before it calls close(), which is not spontaneous, so the menu is not asked for
// twice.
void PictureOrganiser::closeEvent(QCloseEvent* e) {
    // ExitProgram closes every window (not spontaneously) and shows nothing.
    if (e->spontaneous()) ShowMainMenu();
    QWidget::closeEvent(e);
}

void PictureOrganiser::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape) return QWidget::keyPressEvent(e);
    // An open panel goes first, as its Back button would; then the window itself.
    if (picSavePicture->isVisible()) return CloseSavePanel();
    if (picNewSet->isVisible()) return CloseNewSetPanel();
    Finish();
}

void PictureOrganiser::Finish() {
    // The menu comes up before this window goes, so that there is no moment without a window; by
    // default Qt ends the program when the last one closes.
    ShowMainMenu();
    close();
}

// The button is the only record consulted. isEnabled also answers false while the whole window is
// disabled, so disabling the window would hide a waiting picture from this check.
bool PictureOrganiser::NewPictureWaiting() const {
    return imgSavePics->isEnabled();
}

void PictureOrganiser::setSaveActive(bool active) {
    imgSavePics->setPictures(active ? "imgSavePicsUp" : "imgSavePicsOff", "imgSavePicsDown");
    imgSavePics->setEnabled(active);
}

// Reads the folder afresh and replaces the whole list. The list's selection is lost with it, while
// SetChosen and the name under "You are browsing" stay as they were.
void PictureOrganiser::FillSetList() {
    dirPics.List = SubFolders(dirPics.Path);
    lstCurrentStoryPicFolders->clear();
    lstCurrentStoryPicFolders->addItems(PictureSetNames(dirPics.List));
}

// With no set chosen the path is empty and so is the list. PicIndex is not touched, so after files
// have gone it may point past the end.
void PictureOrganiser::refreshPictures() {
    filPics.List = filPics.Path.isEmpty() ? QStringList() : PictureFilesIn(filPics.Path);
}

QString PictureOrganiser::picturePath(int index) const {
    // value() gives an empty string for an index out of range, so the result is then just the
    // folder with a slash, where at() would be an invalid access.
    return filPics.Path + "/" + filPics.List.value(index);
}

// The list shows names without their ending, which is put back here: "Farm" becomes
// "Farm.storypics" inside the sets folder.
void PictureOrganiser::ChooseSet(const QString& name) {
    // Override cursors stack, so each way out has to reach the restore at the end; a return added
    // in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app().CurrentPictureSetFolder = CleanPath(dirPics.Path + "/" + name + ".storypics");
    filPics.Path = app().CurrentPictureSetFolder;
    SetChosen = true;
    refreshPictures();
    lblCurrentPicSet->setText(name);
    // Loaded first even when the set has pictures: an empty set goes on showing it, and if the
    // first picture fails to load, this is the image reportLoadFailure falls back on.
    LoadThisPic(CleanPath(app().AdminFolder + "/nopictures.gif"));
    // The place in the set left before belongs to that set: an empty one starts at its own
    // beginning, so Previous and Next have nothing to go to.
    PicIndex = 0;
    if (!filPics.List.isEmpty()) {
        LoadThisPic(picturePath(0));
        ShowPicNumber();
        setSaveActive(false);
        picSavePicture->hide();
    } else {
        lblPicNumber->setText(tr(kNoPicturesYet));
    }
    imgOpenSelected->setEnabled(true);
    imgMainPic->show();
    // Comes after the last load, because the offset depends on the size that load gave the label.
    CentreMainPic();
    QApplication::restoreOverrideCursor();
}

// The path and the name label change before decoding, so after a failure they name the file that
// failed while the image is still the earlier one. On success picGetPicSize holds the decoded
// image and PicOwnSize the picture's own size, which may be larger than that image.
void PictureOrganiser::LoadThisPic(const QString& path) {
    imgMainPic->hide();
    const QString clean = CleanPath(path);
    ShownPicPath = clean;
    lblPicName->setText(clean);
    const QImage before = picGetPicSize;
    const QSize beforeSize = PicOwnSize;

    QImage loaded;
    QSize own;
    QString error;
    if (NewPictureWaiting()) {
        // It may be saved: decode it whole.
        loaded = LoadWholePicture(clean, &error);
        own = loaded.size();
    } else {
        const FittedPicture fitted = LoadFittedPicture(clean, kFrameCanvas);
        loaded = fitted.image;
        own = fitted.natural;
        error = fitted.error;
    }
    if (loaded.isNull()) {
        picGetPicSize = before;
        PicOwnSize = beforeSize;
        // The number depends only on whether the file exists: 481 when it is there but did not
        // load, 53 when it is not.
        reportLoadFailure(clean, QFileInfo::exists(clean) ? 481 : 53,
                          error.isEmpty() ? tr("Invalid picture") : error);
        return;
    }
    picGetPicSize = loaded;
    PicOwnSize = own;
    // Only a waiting picture is framed. Its size is taken again afterwards, since the framed image
    // is the one to be fitted from here on.
    if (NeedsFraming(own) && NewPictureWaiting()) {
        picGetPicSize = FramePicture(loaded);
        PicOwnSize = picGetPicSize.size();
    }
    // ReSizePic fits into whatever size the label has. Without this reset each picture would be
    // squeezed into the space the one before it took up.
    imgMainPic->resize(kFrameCanvas);
    ReSizePic(imgMainPic);
}

// Puts the label back at its home and full size with the last good picture, if there is one, and
// reads the set again in case the file has gone. The message comes last, so the window behind it
// is already up to date.
void PictureOrganiser::reportLoadFailure(const QString& path, int number,
                                         const QString& description) {
    Q_UNUSED(path);
    imgMainPic->setGeometry(QRect(QPoint(MainPicLeft, MainPicTop), kFrameCanvas));
    if (!picGetPicSize.isNull()) imgMainPic->setPixmap(QPixmap::fromImage(picGetPicSize));
    imgMainPic->show();
    refreshPictures();
    dialogs().messageBox(
        this, tr("Parlara"),
        //: %3 is a procedure's name and %4 a form's name: both stay as they are.
        tr("Error %1 (%2) trying to '%3' on Form %4. This means "
           "there was some problem loading this particular picture. If you have tried to "
           "drag it in, it may be the wrong format (acceptable are:.bmp, .gif, .jpg). If "
           "it's already part of a picture set, you should remove it using Open selected.")
            .arg(number)
            .arg(description, QStringLiteral("LoadThisPic"),
                 QStringLiteral("Organise Picture Sets")),
        MsgIcon::None, MsgButtons::Ok);
}

// The box's size goes in as the space available and comes out as the fitted size, so a caller must
// set it anew each time. The position is left alone; CentreMainPic does that part.
void PictureOrganiser::ReSizePic(QLabel* box) {
    box->hide();
    box->resize(FitPicture(PicOwnSize, box->size()));
    box->setPixmap(QPixmap::fromImage(picGetPicSize));
    box->show();
}

void PictureOrganiser::CentreMainPic() {
    // Counted from the home corner and not from where the label is now, so repeated calls do not
    // make it drift.
    imgMainPic->move(QPoint(MainPicLeft, MainPicTop) + CentreOffset(imgMainPic->size()));
}

void PictureOrganiser::ShowPicNumber() {
    // The index counts from 0 and the text from 1: index 0 in a set of 12 reads "Picture 1 of 12".
    lblPicNumber->setText(tr("Picture %1 of %2").arg(PicIndex + 1).arg(filPics.List.size()));
}

void PictureOrganiser::BrowsingProblem() {
    MyMessageBox(
        tr("Browsing Problem"),
        tr("You must select a picture set to browse from the list on the left, or create a "
           "new one before you can do this."),
        false, false, true, this);
}

// The index must lie within the list; the two callers check that. Moving on gives up a new picture
// that was waiting: Save goes off and its panel is hidden.
void PictureOrganiser::showSetPicture(int index) {
    imgMainPic->hide();
    PicIndex = index;
    LoadThisPic(picturePath(PicIndex));
    ShowPicNumber();
    setSaveActive(false);
    picSavePicture->hide();
    CentreMainPic();
}

void PictureOrganiser::NextPicture() {
    if (!SetChosen) return BrowsingProblem();
    // Stops at the last picture without going round. The size is signed, so an empty set gives -1
    // here and index 0 returns at once.
    if (PicIndex >= filPics.List.size() - 1) return;
    showSetPicture(PicIndex + 1);
}

void PictureOrganiser::PreviousPicture() {
    if (!SetChosen) return BrowsingProblem();
    if (PicIndex <= 0) return;
    showSetPicture(PicIndex - 1);
}

void PictureOrganiser::OpenSelected() {
    // The button is off until a set is chosen; this check covers a call that does not come through
    // it.
    if (!SetChosen) return BrowsingProblem();
    OpenFolderOrSay(CleanPath(app().CurrentPictureSetFolder), this, shellOpen);
}

void PictureOrganiser::OpenAll() {
    // Takes the folder from the options and not from dirPics.Path, which stays unset when the
    // constructor stops early.
    OpenFolderOrSay(CleanPath(opts().PictureSetsFolder), this, shellOpen);
}

QWidget* CreatePictureOrganiser() {
    // Has no parent and is not shown here. It frees itself on closing, so the caller must not
    // delete it after that.
    return new PictureOrganiser;
}

}  // namespace parlara
