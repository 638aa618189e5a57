// The organiser's panels: adding pictures (drops, paste, save panel), taking pictures out and
// bringing them back, and new sets.
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <cerrno>
#include <cstring>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RegularFiles.h"
#include "core/ShownText.h"
#include "organiser/PictureOrganiser.h"
#include "pictures/DroppedPictures.h"
#include "pictures/PictureShow.h"
#include "ui/PictureButton.h"

namespace parlara {

namespace {

QWidget* panel(QWidget* parent, const QString& name, const QRect& at) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setGeometry(at);
    w->setAttribute(Qt::WA_StyledBackground);
    // The frame rule is bound to the object name. A plain QWidget rule would also match the
    // labels, boxes and buttons inside and draw a frame round each of them. The name must
    // therefore stay usable as a style sheet ID.
    w->setStyleSheet("QWidget#" + name +
                     " { background: #E3F2FD; border: 3px solid #2B3A55; border-radius: 10px; }"
                     "QLabel { color: #2B3A55; font: 11pt 'Arial'; border: none; }"
                     "QLineEdit { font: 13pt 'Arial'; padding: 2px; }"
                     "QCheckBox { color: #2B3A55; font: 10pt 'Arial'; }");
    return w;
}

// A bold label carries its own style sheet, which wins over the panel's rule for the font; the
// colour still comes from the panel, because the label's own sheet does not set one.
QLabel* panelLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at,
                   bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    if (bold) l->setStyleSheet("font: bold 12pt 'Arial';");
    return l;
}

// The flag ok picks the pair of pictures, up and down. With Qt::TabFocus a button can be reached
// with Tab but takes no focus from a mouse click, so the text box keeps the keyboard while the
// teacher clicks.
PictureButton* panelButton(QWidget* parent, const QString& name, bool ok, const QString& tip,
                           QPoint at) {
    auto* b = ok ? new PictureButton(name, "imgOK_Green_up", "imgOK_Green_Down", tip, parent)
                 : new PictureButton(name, "imgBackUp", "imgBackDown", tip, parent);
    b->move(at);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Only marked for translation here. The context named must match the class, because tr() in
// DropFiles looks the texts up under it; with another context the English text would be shown.
const char* const kDropTitle =
    QT_TRANSLATE_NOOP("parlara::PictureOrganiser", "You tried to drag in a file...");
const char* const kDropText = QT_TRANSLATE_NOOP(
    "parlara::PictureOrganiser",
    "Sorry, we couldn't use that file. Possibly it wasn't a graphic file-type we could "
    "recognise (.bmp, .gif, .jpg) or the program had problems handling it. ");

}  // namespace

// imgMainPic must already exist and have its place, since the panel's position is worked out from
// it once, here. The children are placed relative to the panel. The new-set panel starts at the
// same corner, which is why opening either panel also raises it.
void PictureOrganiser::buildSavePanel() {
    picSavePicture =
        panel(this, "picSavePicture", {imgMainPic->x() + 90, imgMainPic->y() + 110, 420, 200});
    panelLabel(picSavePicture, "Label2", tr("Save this picture into the current picture set"),
               {14, 10, 392, 22}, true);
    panelLabel(picSavePicture, "Label1", tr("Saving as..."), {14, 42, 120, 22});
    txtSaveFilename = new QLineEdit(picSavePicture);
    txtSaveFilename->setObjectName("txtSaveFilename");
    txtSaveFilename->setGeometry(14, 66, 392, 32);
    txtSaveFilename->setAccessibleName(tr("File name of the new picture"));
    // Lets eventFilter see each key before the box does, for Return and for characters a file name
    // may not hold.
    txtSaveFilename->installEventFilter(this);
    chkSaveJpg = new QCheckBox(tr("Save as .jpg - use less disc space."), picSavePicture);
    chkSaveJpg->setObjectName("chkSaveJpg");
    chkSaveJpg->setGeometry(14, 104, 392, 24);
    // SaveAsJpg outlives the panel: SavePicture takes the extension and the writer from it, and
    // DropSeveral uses it for files dropped together, even if the panel is not open at that
    // moment.
    connect(chkSaveJpg, &QCheckBox::toggled, this, [this](bool on) { SaveAsJpg = on; });
    imgOK_Save =
        panelButton(picSavePicture, "imgOK_Save", true, tr("Save the picture"), {294, 138});
    imgBack_no_save = panelButton(picSavePicture, "imgBack_no_save", false,
                                  tr("Back without saving"), {354, 138});
    connect(imgOK_Save, &PictureButton::clicked, this, &PictureOrganiser::SavePicture);
    connect(imgBack_no_save, &PictureButton::clicked, this, &PictureOrganiser::CloseSavePanel);
}

void PictureOrganiser::buildNewSetPanel() {
    picNewSet = panel(this, "picNewSet", {imgMainPic->x() + 90, imgMainPic->y() + 110, 420, 170});
    panelLabel(picNewSet, "Label3", tr("Create a new picture set"), {14, 10, 392, 22}, true);
    panelLabel(picNewSet, "Label4", tr("Enter a name for your new picture set"), {14, 40, 392, 22});
    txtNewSet = new QLineEdit(picNewSet);
    txtNewSet->setObjectName("txtNewSet");
    txtNewSet->setGeometry(14, 66, 392, 32);
    txtNewSet->setAccessibleName(tr("Name of the new picture set"));
    txtNewSet->installEventFilter(this);
    imgNewSet_OK = panelButton(picNewSet, "imgNewSet_OK", true, tr("Create the set"), {294, 110});
    imgBack_NoNewSet =
        panelButton(picNewSet, "imgBack_NoNewSet", false, tr("Back without a new set"), {354, 110});
    connect(imgNewSet_OK, &PictureButton::clicked, this, &PictureOrganiser::CreateNewSet);
    connect(imgBack_NoNewSet, &PictureButton::clicked, this, &PictureOrganiser::CloseNewSetPanel);
}

// Handles the keys of both name boxes. Return or Enter does the work of the panel's OK button, and
// returning true ends the key there, so neither the box nor the organiser's own key handling gets
// it as well. Everything not dealt with goes on to QWidget.
bool PictureOrganiser::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == txtSaveFilename || watched == txtNewSet) && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            PictureButton* ok = watched == txtSaveFilename ? imgOK_Save : imgNewSet_OK;
            ok->setHeld(true);
            ok->setHeld(false);
            watched == txtSaveFilename ? SavePicture() : CreateNewSet();
            return true;
        }
        const QString text = key->text();
        // Only a key press that yields a single character is tested; keys without text, such as
        // the arrows, pass. Text pasted into the box does not come through here character by
        // character, so SavePicture and CreateNewSet clean the whole name again.
        if (text.size() == 1 && IsRefusedNameCharacter(text.at(0))) return true;
    }
    return QWidget::eventFilter(watched, e);
}

// A drag without URLs is left unaccepted, so Qt offers no drop for it. The action is set to copy
// because after a move the program the file came from might delete its original.
void PictureOrganiser::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

void PictureOrganiser::dragMoveEvent(QDragMoveEvent* e) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

// Web addresses among the URLs are left out. If nothing local remains, DropFiles still gets the
// empty list and tells the teacher that the file could not be used.
void PictureOrganiser::dropEvent(QDropEvent* e) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
    QStringList paths;
    for (const QUrl& url : e->mimeData()->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    DropFiles(paths);
}

// The order of the tests matters: without a chosen set there is nowhere to save, several files go
// their own way, and the empty list is caught before first() is called on it. A single accepted
// file is not written here; it is loaded and "Save picture" is made active, and SavePicture writes
// it later.
void PictureOrganiser::DropFiles(const QStringList& paths) {
    if (!SetChosen) return BrowsingProblem();
    if (paths.size() > 1) return DropSeveral(paths);
    if (paths.isEmpty() || !DropAccepted(paths.first())) {
        dialogs().messageBox(this, tr(kDropTitle), tr(kDropText), MsgIcon::Exclamation,
                             MsgButtons::Ok);
        // Takes off one override cursor if one is set; with none set Qt does nothing.
        QApplication::restoreOverrideCursor();
        return;
    }
    setSaveActive(true);
    LoadThisPic(paths.first());
    lblPicNumber->setText(tr("Dragged picture file - unsaved"));
    CentreMainPic();
}

void PictureOrganiser::DropSeveral(const QStringList& paths) {
    if (SetGone()) return;
    // Taken all at once, in the order dropped: one panel per picture would be a long way round.
    const QList<DroppedPicture> done =
        AddDroppedPictures(paths, CleanPath(app().CurrentPictureSetFolder), SaveAsJpg);
    // The list has to be read again before the search below, or the names just saved would not be
    // in it.
    refreshPictures();
    // Ends as the name of the last file that was saved, not the last one dropped: with three files
    // of which the third is refused, it is the second's new name. If none was saved it stays
    // empty, and the message gets the warning icon instead of the information icon.
    QString last;
    for (const DroppedPicture& p : done) {
        if (!p.saved.isEmpty()) last = p.saved;
    }
    if (const int at = int(filPics.List.indexOf(last)); at >= 0) showSetPicture(at);
    dialogs().messageBox(
        this, tr("Pictures dragged in"), DroppedPicturesReport(done, lblCurrentPicSet->text()),
        last.isEmpty() ? MsgIcon::Exclamation : MsgIcon::Information, MsgButtons::Ok);
}

void PictureOrganiser::PastePicture() {
    if (!SetChosen) return BrowsingProblem();
    imgMainPic->hide();
    lblPicName->clear();
    lblPicNumber->setText(tr("Pasted from clipboard - unsaved"));
    const QImage pasted = QApplication::clipboard()->image();
    if (pasted.isNull()) {
        dialogs().messageBox(
            this, tr("Clipboard problem"),
            tr("Parlara editor was unable to load a picture from the clipboard. This "
               "may be because there was no picture on the clipboard. Try copying "
               "your source picture again. "),
            MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    // SavePicture writes picGetPicSize, so a small picture framed here is also saved with its
    // frame. PicOwnSize is taken after the framing and so gives the framed size, not the size on
    // the clipboard.
    picGetPicSize = NeedsFraming(pasted.size()) ? FramePicture(pasted) : pasted;
    PicOwnSize = picGetPicSize.size();
    imgMainPic->resize(kFrameCanvas);
    ReSizePic(imgMainPic);
    setSaveActive(true);
    CentreMainPic();
}

// The suggested name is worked out afresh at each opening, so a name typed earlier and abandoned
// is replaced. It comes without an extension, because SavePicture adds one according to the tick
// box.
void PictureOrganiser::OpenSavePanel() {
    if (!SetChosen) return BrowsingProblem();
    picSavePicture->show();
    picSavePicture->raise();
    imgOK_Save->reset();
    imgBack_no_save->reset();
    txtSaveFilename->setFocus();
    NewPicName = NextFreePicName(filPics.Path);
    txtSaveFilename->setText(NewPicName);
}

void PictureOrganiser::SavePicture() {
    // Refused characters pasted into the box are taken out, so the file lands in the set.
    const QString name = CleanedName(txtSaveFilename->text());
    // Trimmed for this test only: a name of nothing but spaces is refused, while spaces around
    // other characters are kept in the file name.
    if (name.trimmed().isEmpty()) {
        // A bare ".bmp" would be a hidden file on Linux: saved but never shown.
        showWarning(tr("Saving as..."), tr("Please type a name for the picture."), this);
        return;
    }
    if (IsHiddenName(name)) {
        showWarning(
            tr("Saving as..."),
            tr("A picture's name cannot begin with a full stop: the picture would be hidden "
               "and no list would show it. Please choose another name."),
            this);
        return;
    }
    // The extension is part of the clash test: "cat" becomes cat.bmp or cat.jpg, so an existing
    // cat.jpg raises no question when a bitmap is saved. Any answer but Yes returns with the panel
    // still open, so another name can be typed.
    const QString path = CleanPath(filPics.Path + "/" + name + (SaveAsJpg ? ".jpg" : ".bmp"));
    if (ItemExists(path) &&
        dialogs().messageBox(this, tr("Saving as..."),
                             tr("There is already a picture called %1 in this set. Replace it?")
                                 .arg(ShownText(QFileInfo(path).fileName())),
                             MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return;
    }
    bool written = true;
    if (SaveAsJpg) {
        // The report is a set of bits. Any bit set is shown to the teacher, but only
        // JpgSaveFileError means that no picture was written; with other bits alone the save goes
        // on as a success.
        const int report = SaveJpgPicture(picGetPicSize, path, 100);
        if (report != 0) {
            dialogs().messageBox(this, tr("Parlara"),
                                 tr("Error Returned\r\r%1").arg(JpgReportText(report)),
                                 MsgIcon::None, MsgButtons::Ok);
        }
        written = !(report & JpgSaveFileError);
    } else {
        QString error;
        written = SaveBmpPicture(picGetPicSize, path, &error);
        if (!written) {
            showPlain(tr("Parlara could not save the picture as %1 (%2). Try another name, or "
                         "check that the set's folder can be written.")
                          .arg(ShownText(path), ShownText(error)),
                      this);
        }
    }
    refreshPictures();
    // A picture that was not written is not reported as added; the panel stays for another try.
    if (!written) {
        lblPicNumber->setText(tr("Picture not saved"));
        return;
    }
    lblPicNumber->setText(tr("Picture added"));
    picSavePicture->hide();
}

// Only hides the panel. A waiting picture goes on waiting, and the panel can be opened again for
// it.
void PictureOrganiser::CloseSavePanel() {
    picSavePicture->hide();
}

// True means the set's folder is gone and the organiser has been put back to having no set, so the
// caller must stop at once. The message comes first because it needs the set's name from
// lblCurrentPicSet, which is then overwritten. Clearing SetChosen makes dropping, pasting and
// saving ask for a set again.
bool PictureOrganiser::SetGone() {
    const QString set = app().CurrentPictureSetFolder;
    if (IsFolder(set)) return false;
    // Removed while it was browsed (in the file manager, from another computer): said, never
    // made again by what the teacher does next.
    dialogs().messageBox(this, tr("Parlara picture set problem"),
                         tr("The picture set %1 is no longer in %2. It may have been moved or "
                            "deleted. The list of picture sets has been read again.")
                             .arg(ShownText(lblCurrentPicSet->text()), ShownText(dirPics.Path)),
                         MsgIcon::Information, MsgButtons::Ok);
    FillSetList();
    SetChosen = false;
    filPics = {};
    PicIndex = 0;
    app().CurrentPictureSetFolder.clear();
    lblCurrentPicSet->setText(tr("nothing"));
    lblPicNumber->setText(tr("Picture Number"));
    lblPicName->clear();
    imgMainPic->hide();
    imgOpenSelected->setEnabled(false);
    setSaveActive(false);
    picSavePicture->hide();
    return true;
}

// Does one of two things. While a new picture waits to be saved, it is given up and the set's
// current picture comes back, with nothing changed on disk. Otherwise the shown picture is moved
// into "hidden", from where RestorePics can fetch it.
void PictureOrganiser::DeletePic() {
    if (SetGone()) return;
    const QString set = app().CurrentPictureSetFolder;
    if (NewPictureWaiting()) {
        // An empty set has no picture to go back to; the new picture stays on show.
        if (filPics.List.isEmpty()) return;
        if (PicIndex > filPics.List.size() - 1) PicIndex = int(filPics.List.size()) - 1;
        LoadThisPic(picturePath(PicIndex));
        ShowPicNumber();
        CentreMainPic();
        return;
    }
    // Only "hidden" itself is made (never the set's folder), and a refusal says why.
    const QString hidden = CleanPath(set + "/hidden");
    // Tested before the folder is made or used, since a link that leads to a folder would
    // otherwise pass for the set's own.
    if (hiddenIsLink(set)) return;
    // mkdir makes one level only, so if the set's folder vanished after SetGone looked, this fails
    // instead of making the set again. errno is read straight away, before another call can change
    // it.
    if (!ItemExists(hidden) && ::mkdir(QFile::encodeName(hidden).constData(), 0777) != 0) {
        const NumberedError why = NumberedFileError(errno);
        showError(why.number, why.description, "DeletePic", Unit, true, this);
        return;
    }
    if (filPics.List.size() < 2) {
        MyMessageBox(tr("Delete Pictures Problem"),
                     tr("You must have at least one picture in a folder."), false, false, true,
                     this);
        return;
    }
    QString reason;
    int number = 0;
    if (!MoveWithoutReplacing(ShownPicPath, CleanPath(set + "/hidden"), clashDraw, &reason,
                              &number)) {
        const NumberedError why = NumberedFileError(number);
        showError(why.number, why.description, "DeletePic", Unit, true, this);
        return;
    }
    refreshPictures();
    // After the move the same index stands for the following picture. Only when the last one was
    // taken does it step back: with five pictures and index 4, four remain and the index becomes
    // 3. The test for at least two pictures above keeps one to go to.
    if (PicIndex > filPics.List.size() - 1) PicIndex = int(filPics.List.size()) - 1;
    LoadThisPic(picturePath(PicIndex));
    ShowPicNumber();
    CentreMainPic();
}

// True means the teacher has been told and the caller must not move anything. A missing "hidden"
// is no link and gives false; DeletePic then makes the folder and RestorePics has nothing to do.
bool PictureOrganiser::hiddenIsLink(const QString& set) {
    // Pictures move only into and out of the set's own folder, never where a link leads.
    if (!IsSymLink(CleanPath(set + "/hidden"))) return false;
    showPlain(tr("The folder \"hidden\" of this picture set is a link to another place: %1\n"
                 "Parlara moves pictures only into a set's own \"hidden\" folder, so nothing "
                 "was moved. Replace the link with an ordinary folder to take pictures out.")
                  .arg(ShownText(CleanPath(set + "/hidden"))),
              this);
    return true;
}

void PictureOrganiser::RestorePics() {
    if (SetGone()) return;
    const QString set = app().CurrentPictureSetFolder;
    if (hiddenIsLink(set)) return;
    if (!ItemExists(CleanPath(set + "/hidden/"))) return;
    const QStringList failed = RestoreHiddenPictures(set, clashDraw);
    // Some files may have come back even if others failed, so after the message the list is still
    // read again.
    if (!failed.isEmpty()) {
        showPlain(
            tr("These files could not be brought back and are still in the folder \"hidden\":\n"
               "%1")
                .arg(ShownLines(failed)),
            this);
    }
    refreshPictures();
    if (!filPics.List.isEmpty()) {
        // Pictures brought back shift the places in the sorted list, so the old index may now mean
        // another picture; browsing starts again at the first.
        LoadThisPic(picturePath(0));
        PicIndex = 0;
        ShowPicNumber();
        CentreMainPic();
    }
}

// Needs no chosen set, unlike the save panel, so the very first set can be made from here.
void PictureOrganiser::OpenNewSetPanel() {
    txtNewSet->clear();
    picNewSet->show();
    picNewSet->raise();
    imgNewSet_OK->reset();
    imgBack_NoNewSet->reset();
    txtNewSet->setFocus();
}

void PictureOrganiser::CreateNewSet() {
    // Refused characters pasted into the box are taken out, so the set lands among the others.
    const QString name = CleanedName(txtNewSet->text());
    if (name.isEmpty()) return;
    if (IsHiddenName(name)) {
        showWarning(
            tr("Create a new picture set"),
            tr("A picture set's name cannot begin with a full stop: the set would be hidden "
               "and no list would show it. Please choose another name."),
            this);
        return;
    }
    if (dirPics.Path.isEmpty()) {
        // Opened without its picture sets folder: there is nowhere defined to put a set.
        dialogs().messageBox(this, tr("Parlara picture set problem"),
                             tr("Parlara could not find the folder %1 where it expected to find "
                                "your picture sets. It may have been moved or deleted. To fix "
                                "this problem you will need to go to the Network Options screen.")
                                 .arg(ShownText(opts().PictureSetsFolder)),
                             MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    // The suffix marks the folder, while the list shows the bare name: "Animals" becomes the
    // folder Animals.storypics, and the loop below looks for a row reading "Animals".
    const QString folder = CleanPath(dirPics.Path + "/" + name + ".storypics");
    MakeAnyDirectory(folder + "/");
    // Success is judged by whether the folder is there, not by who made it. The name of an
    // existing set therefore leads to that set being opened, with its pictures kept.
    if (!QFileInfo(folder).isDir()) {
        showPlain(tr("Parlara could not create the picture set folder %1. Try another name, or "
                     "check that the picture sets folder can be written.")
                      .arg(ShownText(folder)),
                  this);
        return;
    }
    FillSetList();
    for (int i = 0; i < lstCurrentStoryPicFolders->count(); ++i) {
        if (lstCurrentStoryPicFolders->item(i)->text() == name) {
            lstCurrentStoryPicFolders->setCurrentRow(i);
        }
    }
    app().CurrentPictureSetFolder = folder;
    filPics.Path = folder;
    SetChosen = true;
    refreshPictures();
    // Holds for a new, empty set; if the folder already had pictures, ShowPicNumber below puts the
    // number in its place.
    lblPicNumber->setText(tr(kNoPicturesYet));
    lblCurrentPicSet->setText(name);
    lblPicName->clear();
    if (!filPics.List.isEmpty()) {
        LoadThisPic(picturePath(0));
        PicIndex = 0;
        ShowPicNumber();
        setSaveActive(false);
        picSavePicture->hide();
    }
    imgOpenSelected->setEnabled(true);
    imgMainPic->hide();
    picNewSet->hide();
}

void PictureOrganiser::CloseNewSetPanel() {
    picNewSet->hide();
}

}  // namespace parlara
