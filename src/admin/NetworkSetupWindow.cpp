/*
 * Lets a teacher set the admin folder in the left column and the saved recordings folder in the
 * right one. Form_Load fills both from app() and remembers the folders that Cancel, a refusal or a
 * failed move puts back. The right column writes into the options in use at once, while on the
 * left picking or typing a folder does nothing until one of the two buttons is clicked. The first
 * change turns Cancel off through changed(), which leaves Command1_Click, with its check of the
 * recordings folder, as the way back to the options window.
 */
#include "admin/NetworkSetupWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <memory>

#include "admin/AdministratorWords.h"
#include "admin/FolderChoosers.h"
#include "admin/OptionButtons.h"
#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/AdminMove.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/ShownText.h"
#include "core/SystemSettings.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

// Names of folders on disk, not texts for the teacher, so they are not translated.
constexpr const char* kSavedSpeech = "parlara saved speech";
constexpr const char* kPictureSets = "parlara picture sets";

// The rectangle counts from the parent's corner, so for the labels in a frame it is relative to
// that frame. Text sits at the top because many rectangles are taller than their text.
QLabel* label(const QString& name, const QString& text, const QRect& at, QWidget* parent,
              bool wrap = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* button(const QString& name, const QString& text, const QRect& at, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(at);
    return b;
}

void inform(QWidget* parent, const QString& title, const QString& text) {
    dialogs().messageBox(parent, title, text, MsgIcon::Information, MsgButtons::Ok);
}

QString withoutTrailingSlash(QString path) {
    // One slash at the end goes, so "/srv/school/" becomes "/srv/school". The size test keeps the
    // root "/" from turning into an empty path.
    if (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

QString pointerFilePath() {
    return JoinPath(app().ApplicationFolder, kPointerFileName);
}

// Why a new file cannot be made beside the pointer file; empty text when one can.
QString pointerFolderProblem() {
    // Really making a file tells more than reading permissions would. Qt replaces the six X with
    // random characters, and the probe is deleted when it goes out of scope.
    QTemporaryFile probe(JoinPath(app().ApplicationFolder, "ttoXXXXXX"));
    return probe.open() ? QString() : probe.errorString();
}

// " (reason)", or nothing when there is no reason to give.
QString because(const QString& reason) {
    // The space is part of the result, so messages place it directly behind a word and read well
    // with or without a reason.
    return reason.isEmpty() ? QString() : " (" + reason + ")";
}

}  // namespace

QString WithoutRefusedFolderCharacters(const QString& text) {
    // The last two are the double quote and the backslash. Slashes stay, as they part the folders
    // of a path.
    static const QString refused = "*?<>|,\"\\";
    QString out;
    for (QChar c : text) {
        if (!refused.contains(c)) out += c;
    }
    return out;
}

// The options window may be null, so it is tested before each use. This window has no parent and
// deletes itself on closing: it has to be made with new and not be touched after close().
NetworkSetupWindow::NetworkSetupWindow(OptionsWindow* options)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      options_(options) {
    setObjectName("frmNetworking");
    setWindowTitle(tr("Parlara Networking"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Small enough to lie wholly, frame and all, on an 800 x 600 screen.
    setFixedSize(780, 556);
    // The widgets and their connections must exist before Form_Load, which fills them; pointing
    // the admin folder list there also fills the text field through pathChanged.
    build();
    Form_Load();
    CentreOnScreen(this);
}

void NetworkSetupWindow::build() {
    Label2 = label("Label2", tr("If Parlara is working the way you want, don't touch any of this."),
                   {10, 6, 760, 20}, this);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);

    Frame1 = new QGroupBox(tr("Admin folder (pupil-readable, teacher-writable)"), this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(10, 28, 375, 482);
    lblBasePath = label("lblBasePath", QString(), {10, 22, 355, 32}, Frame1, true);
    Label4 = label("Label4",
                   tr("To run Parlara on a network, you must set its administration folder to a "
                      "pupil-readable/teacher-writable area.  You need to be able to write once to "
                      "its application folder to do this. On a stand-alone machine, or if your "
                      "network allows writing in the application folder, all you do is click 'Use "
                      "application folder'."),
                   {10, 56, 355, 86}, Frame1, true);
    cmdUseAppDir = button("cmdUseAppDir", tr("Use application folder"), {10, 146, 190, 28}, Frame1);
    Label3 = label("Label3", tr("Select a Network Admin folder:"), {10, 180, 355, 18}, Frame1);
    drvAdminFolder = new DriveChooser("drvAdminFolder", Frame1);
    drvAdminFolder->setGeometry(10, 198, 355, 26);
    DirAdminFolder = new FolderListBox("DirAdminFolder", Frame1);
    DirAdminFolder->setGeometry(10, 226, 355, 80);
    txtNewAdminFolder = new QLineEdit(Frame1);
    txtNewAdminFolder->setObjectName("txtNewAdminFolder");
    txtNewAdminFolder->setGeometry(10, 310, 355, 26);
    Label14 =
        label("Label14", tr("You can type in a folder location here - it will be created for you."),
              {10, 338, 355, 32}, Frame1, true);
    Label1 = label("Label1",
                   tr("When you click the button below, all picture sets will be copied to the new "
                      "location. Saved speech will be copied and the saved speech location changed "
                      "if the speech folder is accessible - see the column to the right. This may "
                      "take several minutes. "),
                   {10, 372, 355, 76}, Frame1, true);
    cmdNewAdminDir = button("cmdNewAdminDir", tr("Use my new folder"), {10, 450, 190, 28}, Frame1);
    cmdNewAdminDir->setToolTip(tr("Set the new directory to that chosen in the window above"));

    Frame2 = new QGroupBox(tr("Saved Recordings folder  (pupil-writable)"), this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(395, 28, 375, 482);
    lblSavedStoryPath = label("lblSavedStoryPath", QString(), {10, 22, 355, 32}, Frame2, true);
    Label5 = label("Label5",
                   tr("The Saved Speech folder is where pupils speech and pictures are saved when "
                      "they have been recorded. The default location is in the admin folder - if "
                      "that's pupil-writable it's a useful place to put it. However, it can be "
                      "located using any of the following options. "),
                   {10, 56, 355, 98}, Frame2, true);
    // QT_TR_NOOP only marks the texts for translation and tr translates them in the loop. The
    // index is the meaning of a button everywhere in this class: 0 the pupil's Documents folder, 1
    // a typed location, 2 a folder from the list.
    const char* types[] = {QT_TR_NOOP("Use each pupil's Documents folder"),
                           QT_TR_NOOP("Enter full folder location manually: "),
                           QT_TR_NOOP("Choose an existing folder location below:")};
    const int typeY[] = {156, 200, 260};
    for (int i = 0; i < 3; ++i) {
        optStoryLocationType[i] = new QRadioButton(tr(types[i]), Frame2);
        optStoryLocationType[i]->setObjectName(QString("optStoryLocationType(%1)").arg(i));
        optStoryLocationType[i]->setGeometry(10, typeY[i], 355, 22);
    }
    Label15 = label("Label15", tr("Automatically creates folder in pupil's area."),
                    {30, 178, 335, 18}, Frame2);
    txtOwnPaths = new QLineEdit(Frame2);
    txtOwnPaths->setObjectName("txtOwnPaths");
    txtOwnPaths->setGeometry(30, 224, 250, 26);
    cmdUseManualStory = button("cmdUseManualStory", tr("Use it"), {286, 222, 79, 30}, Frame2);
    drvStories = new DriveChooser("drvStories", Frame2);
    drvStories->setGeometry(30, 284, 335, 26);
    dirStories = new FolderListBox("dirStories", Frame2);
    dirStories->setGeometry(30, 314, 335, 160);

    Command1 = button("Command1", tr("Save and use"), {480, 516, 140, 32}, this);
    Command2 = button("Command2", tr("Cancel"), {630, 516, 140, 32}, this);

    for (int i = 0; i < 3; ++i) {
        // The signal is clicked and not toggled, because ShowStoryLocationType checks buttons
        // itself and that must not count as a change by the teacher.
        connect(optStoryLocationType[i], &QRadioButton::clicked, this,
                [this, i] { optStoryLocationType_Click(i); });
    }
    connect(cmdUseManualStory, &QPushButton::clicked, this,
            &NetworkSetupWindow::cmdUseManualStory_Click);
    connect(drvStories, &DriveChooser::driveChosen, this, &NetworkSetupWindow::drvStories_Change);
    connect(dirStories, &FolderListBox::pathChanged, this, &NetworkSetupWindow::dirStories_Change);
    connect(drvAdminFolder, &DriveChooser::driveChosen, this,
            &NetworkSetupWindow::drvAdminFolder_Change);
    // setText does not send textEdited, so a folder picked in the list arrives unfiltered; only
    // typed or pasted text goes through the filter below.
    connect(DirAdminFolder, &FolderListBox::pathChanged, txtNewAdminFolder, &QLineEdit::setText);
    connect(txtNewAdminFolder, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString kept = WithoutRefusedFolderCharacters(text);
        if (kept == text) return;
        // The cursor is read before setText moves it to the end, then set back by the characters
        // dropped to its left. With "/srv?/a" and the cursor at 5, "/srv?" loses one character and
        // the cursor lands at 4, behind "/srv".
        const int cursor = txtNewAdminFolder->cursorPosition();
        const int dropped = int(text.left(cursor).size() -
                                WithoutRefusedFolderCharacters(text.left(cursor)).size());
        txtNewAdminFolder->setText(kept);
        txtNewAdminFolder->setCursorPosition(cursor - dropped);
    });
    connect(cmdUseAppDir, &QPushButton::clicked, this, &NetworkSetupWindow::cmdUseAppDir_Click);
    connect(cmdNewAdminDir, &QPushButton::clicked, this, &NetworkSetupWindow::cmdNewAdminDir_Click);
    connect(Command1, &QPushButton::clicked, this, &NetworkSetupWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &NetworkSetupWindow::Command2_Click);
}

void NetworkSetupWindow::Form_Load() {
    AppState& s = app();
    lblBasePath->setText(s.AdminFolder);
    lblBasePath->setToolTip(s.AdminFolder);
    pointAdminChoosers(s.AdminFolder);
    ShowStoryLocationType();
    const Options& o = s.options;
    // The list is pointed only when the folder was chosen from it; for the other two kinds it is
    // disabled and need not follow.
    if (!o.UseMyDocuments && !o.UseManualLocation) {
        pointStoryChoosers(o.SavedSpeechFolder);
        ListRecordingFolders();
    }
    lblSavedStoryPath->setText(o.SavedSpeechFolder);
    // Set after the choosers have been pointed: the window opens with nothing to save and Cancel
    // available.
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    // Both admin folder buttons take this value afresh when clicked, while the speech folder below
    // stays as it was when the window opened.
    PreviousAdminFolder = s.AdminFolder;
    PreviousSavedSpeechFolder = o.SavedSpeechFolder;
}

// The kind is held in two flags, and both being false means a folder from the list. The tests run
// in order, so with both flags set the typed location would be the one shown.
void NetworkSetupWindow::ShowStoryLocationType() {
    const Options& o = opts();
    auto show = [this](int index, bool choosers, bool typed) {
        optStoryLocationType[index]->setChecked(true);
        drvStories->setEnabled(choosers);
        dirStories->setEnabled(choosers);
        txtOwnPaths->setEnabled(typed);
        // The typed field shows the stored folder when it is the kind in use and is emptied
        // otherwise, so no stale path stands in a disabled field.
        txtOwnPaths->setText(typed ? CleanPath(opts().SavedSpeechFolder) : QString());
        cmdUseManualStory->setEnabled(typed);
    };
    if (!o.UseMyDocuments && !o.UseManualLocation) show(2, true, false);
    if (o.UseMyDocuments) show(0, false, false);
    if (o.UseManualLocation) show(1, false, true);
    TabStopOnSelected({optStoryLocationType[0], optStoryLocationType[1], optStoryLocationType[2]});
}

void NetworkSetupWindow::ListRecordingFolders() {
    // Emptied first, so a missing folder leaves an empty list and not the names of the folder
    // before.
    lstGetStory.clear();
    const QDir dir(opts().SavedSpeechFolder);
    // An empty path needs its own test, because QDir takes it for the current directory, which
    // exists.
    if (opts().SavedSpeechFolder.isEmpty() || !dir.exists()) return;
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        // The ending is compared with its case: "Cat.story" is listed, "Cat.STORY" is not.
        if (name.endsWith(".story")) lstGetStory << name;
    }
}

// Called once something has been altered; after it only Form_Load would set the two buttons back.
void NetworkSetupWindow::changed() {
    Command1->setEnabled(true);
    Command2->setEnabled(false);
}

void NetworkSetupWindow::optStoryLocationType_Click(int index) {
    changed();
    Options& o = opts();
    o.UseMyDocuments = index == 0;
    o.UseManualLocation = index == 1;
    // Only the Documents choice brings a folder with it. The other two keep the stored one until a
    // path is confirmed with "Use it" or a folder is opened in the list.
    if (index == 0) o.SavedSpeechFolder = SpecialFolder(5);
    ShowStoryLocationType();
}

void NetworkSetupWindow::cmdUseManualStory_Click() {
    // The cleaned path goes back into the field first and is read from there, so field, option and
    // label agree.
    txtOwnPaths->setText(CleanPath(txtOwnPaths->text() + "/"));
    opts().SavedSpeechFolder = txtOwnPaths->text();
    lblSavedStoryPath->setText(opts().SavedSpeechFolder);
    changed();
}

void NetworkSetupWindow::drvStories_Change(const QString& drive) {
    openDrive(drvStories, dirStories, drive);
}

void NetworkSetupWindow::dirStories_Change(const QString& folder) {
    // The list also reports when pointStoryChoosers moves it. Without this return, showing a
    // missing folder would store its nearest existing parent as the teacher's choice.
    if (quietChoosers_) return;
    lblSavedStoryPath->setText(folder);
    opts().SavedSpeechFolder = folder;
    changed();
}

void NetworkSetupWindow::drvAdminFolder_Change(const QString& drive) {
    openDrive(drvAdminFolder, DirAdminFolder, drive);
}

// Serves both pairs of drive and folder lists. If the drive cannot be read, the drive list goes
// back to the drive of the folder still shown, so that the two never disagree; setDriveOf does not
// report this as a choice, so the warning cannot repeat itself.
void NetworkSetupWindow::openDrive(DriveChooser* drives, FolderListBox* folders,
                                   const QString& drive) {
    if (!DriveReadable(drive)) {
        showWarning(tr("Sorry"), tr("Not able to access that drive."), this);
        drives->setDriveOf(folders->path());
        return;
    }
    folders->setPath(drive);
}

// Needs no quiet flag as the recordings side does, since a new folder in this list only fills the
// text field.
void NetworkSetupWindow::pointAdminChoosers(const QString& folder) {
    drvAdminFolder->setDriveOf(folder);
    DirAdminFolder->setPath(folder);
}

void NetworkSetupWindow::pointStoryChoosers(const QString& folder) {
    // The program pointing the list is no choice of the teacher's: the stored folder stays.
    quietChoosers_ = true;
    drvStories->setDriveOf(folder);
    dirStories->setPath(folder);
    quietChoosers_ = false;
}

// The folder is not passed along, so the new one has to be in app() before the call. The message
// already says that the old folder still holds, which becomes true only when the caller puts it
// back on false.
bool NetworkSetupWindow::writePointerFile() {
    QString problem;
    if (WriteAdminPathFile(&problem)) return true;
    showWarning(tr("Parlara Save setup"),
                tr("Parlara couldn't write the file %1, which tells it where its admin folder "
                   "is%2. Nothing has been changed: the admin folder is still %3.")
                    .arg(ShownText(pointerFilePath()), ShownText(because(problem)),
                         ShownText(PreviousAdminFolder)),
                this);
    return false;
}

// Switches app() to the application folder on trial, then tests whether that can be written and
// recorded, and undoes the trial if not. No data is moved here, unlike with a new folder.
void NetworkSetupWindow::cmdUseAppDir_Click() {
    AppState& s = app();
    Options& o = s.options;
    // Taken before the trial below overwrites the folder; undo and the messages depend on it.
    PreviousAdminFolder = s.AdminFolder;
    const QString previousSpeech = o.SavedSpeechFolder;
    changed();
    // Without the slash at the end the path can be compared with the previous folder and joined
    // with "/" below.
    s.AdminFolder = withoutTrailingSlash(CleanPath(s.ApplicationFolder));
    const QString speech = CleanPath(s.AdminFolder + "/" + kSavedSpeech);
    // Reads s.AdminFolder when it is called, not here, so it also fits the account's own folder if
    // the choice ends there.
    auto useAdminFolders = [&] {
        o.PictureSetsFolder = CleanPath(s.AdminFolder + "/" + kPictureSets);
        o.SymbolsFolder = CleanPath(s.AdminFolder + "/symbols");
        o.EndingsFolder = CleanPath(s.AdminFolder + "/endings");
        CheckFolders();
    };
    // With both folders already in place there is nothing to test or write; only the folders below
    // the admin folder are set again.
    if (o.SavedSpeechFolder == speech && PreviousAdminFolder == s.AdminFolder) {
        inform(this, tr("Parlara admin message"), tr("Everything is fine."));
        useAdminFolders();
        return;
    }
    // A Documents or typed location does not depend on the admin folder and is left alone.
    if (!o.UseMyDocuments && !o.UseManualLocation) {
        o.SavedSpeechFolder = speech;
        pointStoryChoosers(speech);
        lblSavedStoryPath->setText(speech);
    }
    auto undo = [&] {
        s.AdminFolder = PreviousAdminFolder;
        // The choosers are moved back only if the speech folder was really altered above.
        if (o.SavedSpeechFolder != previousSpeech) {
            o.SavedSpeechFolder = previousSpeech;
            pointStoryChoosers(previousSpeech);
            lblSavedStoryPath->setText(previousSpeech);
        }
    };
    // An installed application folder nobody may write: its data is each account's own.
    if (!OkToWrite(s.AdminFolder, true)) {
        // Undone before the question, so that useAccountFolder starts from the former folder and a
        // refusal leaves exactly that.
        undo();
        if (!useAccountFolder()) return;
        if (!o.UseMyDocuments && !o.UseManualLocation) {
            // Worked out anew, because speech was made for the application folder and the admin
            // folder is now the account's own.
            o.SavedSpeechFolder = CleanPath(s.AdminFolder + "/" + kSavedSpeech);
            pointStoryChoosers(o.SavedSpeechFolder);
            lblSavedStoryPath->setText(o.SavedSpeechFolder);
        }
    } else if (!writePointerFile()) {
        undo();
        return;
    }
    // Comes after the last exit, so a refused folder never gets into the options for pictures,
    // symbols and endings.
    useAdminFolders();
    pointAdminChoosers(s.AdminFolder);
    // The account's own folder where the application folder cannot be written.
    const QString adminShown =
        s.AdminFolder == AccountDataFolder() ? s.AdminFolder : s.ApplicationFolder;
    inform(this, tr("Parlara Admin/Save folder"),
           tr("Parlara's admin. folder is: %1").arg(adminShown));
    inform(this, tr("Parlara Admin/Save folder"),
           tr("Parlara's Saved Speech folder is: %1").arg(o.SavedSpeechFolder));
    lblBasePath->setText(tr("Current admin path is: %1").arg(s.AdminFolder));
    lblBasePath->setToolTip(s.AdminFolder);
}

// Goes from checks that touch nothing to steps that do: the form of the path, the pointer file, a
// first plan, making the folder, a write test, a second plan and at last the move. Keep that
// order, as the messages for the early exits say that nothing has been changed.
void NetworkSetupWindow::cmdNewAdminDir_Click() {
    AppState& s = app();
    PreviousAdminFolder = s.AdminFolder;
    txtNewAdminFolder->setText(CleanPath(txtNewAdminFolder->text() + "/"));
    const QString typed = txtNewAdminFolder->text();
    // The form without a slash serves for comparing and planning, the typed one for messages and
    // sub-folders.
    const QString target = withoutTrailingSlash(typed);
    auto refuse = [&] {
        MyMessageBox(tr("Not a writable folder"),
                     tr("The folder you have chosen does not have write access. The new path has "
                        "not been saved."),
                     false, false, true, this);
        s.AdminFolder = PreviousAdminFolder;
        pointAdminChoosers(s.AdminFolder);
    };
    // Only a full path names a folder: an empty box or a relative path is not one to write to.
    if (!target.startsWith('/')) return refuse();
    // When the folder is the one in use, the pointer check and both plans are skipped.
    const bool moving = PreviousAdminFolder != target;
    // Without the pointer file the move would be lost at the next start: check before anything.
    // An application folder nobody may write: the folder can be this account's.
    bool forAccount = false;
    if (moving) {
        const QString problem = pointerFolderProblem();
        if (!problem.isEmpty()) {
            if (!offerForThisAccount(target, ShownText(because(problem)))) return;
            // Remembered until the plan is final; the move then names the account's pointer file.
            forAccount = true;
        }
    }
    if (QFileInfo::exists(target) && !QFileInfo(target).isDir()) return refuse();  // a file
    // A move that cannot be made (into its own sub-folder, too little room) is refused before
    // anything is made or copied.
    AdminMovePlan plan;
    if (moving) {
        const QString problem = PlanAdminMove(target, &plan);
        // Nothing has been made or copied yet, so false picks the message that does not speak of
        // copies removed.
        if (!problem.isEmpty()) return notMoved(problem, false);
    }
    bool made = false;
    if (!QFileInfo::exists(target)) {
        MakeAnyDirectory(CleanPath(target + "/"));
        // Judged by what is on disk after the attempt. It is true only for a folder this click has
        // made, so a later failure does not remove one that was there before.
        made = QFileInfo(target).isDir();
        if (made)
            inform(this, tr("Parlara Save setup"),
                   tr("Created Directory: %1").arg(ShownText(typed)));
    }
    // Also catches a folder that could not be made, since it is still missing here.
    if (!QFileInfo(target).isDir() || !OkToWrite(target, true, this)) return refuse();
    // From here on Cancel is off, even if the second plan below refuses the move.
    changed();
    if (!moving) {
        // The same folder again: nothing is copied and no pointer is written, only missing
        // sub-folders are made.
        for (const char* name : {kSavedSpeech, kPictureSets}) {
            const QString folder = CleanPath(typed + "/" + name);
            if (!ItemExists(folder)) MakeAnyDirectory(folder + "/");
        }
        inform(this, tr("Parlara admin message"),
               tr("Your previous admin path and your new one are the same: %1. No change "
                  "required")
                   .arg(ShownText(target)));
        return;
    }
    // Counted again: the folder may have been made since, on another drive than its parent.
    const QString problem = PlanAdminMove(target, &plan);
    if (!problem.isEmpty()) {
        // rmdir removes an empty folder only and no parent of it, so nothing that has come to lie
        // in it is lost.
        if (made) QDir().rmdir(target);
        return notMoved(problem, true);
    }
    // Filled in after the last planning, so that PlanAdminMove cannot overwrite it.
    plan.made = made;
    if (forAccount) plan.pointerFile = AccountPointerFile();
    moveAdminFolder(plan);
    // moveAdminFolder returns nothing; that it worked shows in the admin folder now being the
    // plan's. After a failure notMoved has put the former one back, and forAccount is set only
    // when the two differ.
    if (forAccount && s.AdminFolder == plan.to) {
        s.Pointer = PointerSource::Account;
        s.PointerFile = plan.pointerFile;
        ShowAdministratorWords(this,
                               tr("%1 is now the admin folder of this account (named in %2).")
                                   .arg(ShownText(plan.to), ShownText(plan.pointerFile)),
                               plan.to);
    }
}

// The problem must be a whole sentence with its full stop, because the next one follows directly.
// With afterChange the message adds that copies were removed, so it is for calls made after the
// folder step.
void NetworkSetupWindow::notMoved(const QString& problem, bool afterChange) {
    // The message reads the wanted folder from the text field, so it has to come before
    // pointAdminChoosers, which can replace that text.
    showWarning(tr("Parlara Save setup"),
                (afterChange ? tr("Parlara couldn't move its data to %1: %2 What was copied has "
                                  "been removed. Nothing has been changed: the admin folder is "
                                  "still %3.")
                             : tr("Parlara couldn't move its data to %1: %2 Nothing has been "
                                  "changed: the admin folder is still %3."))
                    .arg(ShownText(withoutTrailingSlash(txtNewAdminFolder->text())),
                         ShownText(problem), ShownText(PreviousAdminFolder)),
                this);
    app().AdminFolder = PreviousAdminFolder;
    pointAdminChoosers(PreviousAdminFolder);
}

void NetworkSetupWindow::moveAdminFolder(const AdminMovePlan& plan) {
    AppState& s = app();
    // Nothing is switched until everything is copied and checked; on any failure the teacher
    // stays here with the admin folder as it was (and a folder made for the move is gone).
    const AdminMoveOutcome outcome = runMove(plan);
    // The outcome's problem comes without a full stop, which notMoved expects.
    if (!outcome.moved) return notMoved(outcome.problem + ".", true);

    Options& o = s.options;
    s.AdminFolder = plan.to;
    // o refers to the options in use, so this replaces them all with those planned for the new
    // place, and the test of the two flags below already reads the new values.
    o = plan.options;
    lblBasePath->setText(tr("Current admin folder is: %1").arg(s.AdminFolder));
    lblBasePath->setToolTip(s.AdminFolder);
    pointAdminChoosers(s.AdminFolder);
    if (!o.UseMyDocuments && !o.UseManualLocation) {
        pointStoryChoosers(o.SavedSpeechFolder);
        lblSavedStoryPath->setText(o.SavedSpeechFolder);
        inform(this, tr("Changing saved speech location"),
               tr("The saved speech folder has been changed to %1. If this is not pupil "
                  "writeable, change the settings in the right-hand box.")
                   .arg(s.AdminFolder + "/" + kSavedSpeech));
    }
}

AdminMoveOutcome NetworkSetupWindow::runMove(const AdminMovePlan& plan) {
    // A copy that takes longer than half a second shows how far it got, and can be cancelled.
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> progress;
    // Called as the copying goes on: true lets it continue and false stops it. It holds references
    // to the locals of this function, so it must not be kept after the move.
    auto copied = [&](qint64 bytes, const QString& file) {
        if (!progress && clock.elapsed() > 500) {
            // The scale runs to 1000 and not to the number of bytes, which may not fit the int Qt
            // counts in.
            progress = std::make_unique<QProgressDialog>(QString(), tr("Cancel"), 0, 1000, this);
            progress->setWindowTitle(tr("Parlara"));
            progress->setWindowModality(Qt::ApplicationModal);
            // The half second has already been waited for above, so Qt should add no delay of its
            // own.
            progress->setMinimumDuration(0);
            // At its maximum Qt would hide it by itself, which must not read as a cancel: the
            // checks and the switch still follow the last byte.
            progress->setAutoClose(false);
            progress->setAutoReset(false);
            progress->show();
        }
        if (!progress) return true;
        progress->setLabelText(tr("Copying %1").arg(file));
        // With 12000000 bytes planned and 3000000 copied the bar stands at 250. The limit holds if
        // more is copied than was counted, and a plan of 0 bytes is not divided by.
        progress->setValue(plan.bytes > 0 ? int(std::min<qint64>(1000, bytes * 1000 / plan.bytes))
                                          : 0);
        // The copying runs in the window's own thread, so a click on Cancel and the redrawing get
        // their turn only here. The dialog is modal for the whole program, which keeps a second
        // move from being started meanwhile.
        QCoreApplication::processEvents();
        // Cancelled, or closed by the program ending: the move is undone.
        return !progress->wasCanceled() && progress->isVisible() && !ProgramIsEnding();
    };
    AdminMoveOutcome outcome = MoveAdminFolder(plan, copied);
    // Only a click on Cancel gets this wording; a move that failed by itself keeps its own reason.
    if (!outcome.moved && progress && progress->wasCanceled()) {
        outcome.problem = tr("the copying was stopped");
    }
    return outcome;
}

// The choices are in app() before this click, so it only checks the recordings folder and leaves.
void NetworkSetupWindow::Command1_Click() {
    const Options& o = opts();
    if (!OkToWrite(o.SavedSpeechFolder, true, this)) {
        // A folder from the list must be writable from here, or the teacher stays. A Documents or
        // typed location may be open to pupils only, so there a failed test gives a warning and
        // the window still closes.
        if (!o.UseMyDocuments && !o.UseManualLocation) {
            showWarning(tr("Parlara problem"),
                        tr("Parlara can't save into the saved recordings folder you have chosen. "
                           "This needs to be changed before you finish here."),
                        this);
            return;
        }
        showWarning(
            tr("Save location warning"),
            tr("Parlara was unable to check the location you have set for saving as you are "
               "not logged on as a pupil. To check it yourself you should log on as a pupil "
               "and try the Parlara screen."),
            this);
    }
    if (options_) options_->UpDateStoryList();
    leave();
}

// Can be clicked only until the first change, as changed() turns the button off; the remembered
// folders are put back all the same.
void NetworkSetupWindow::Command2_Click() {
    app().AdminFolder = PreviousAdminFolder;
    opts().SavedSpeechFolder = PreviousSavedSpeechFolder;
    leave();
}

void NetworkSetupWindow::leave() {
    // Set before close(), because closeEvent runs inside that call and reads it.
    leaving_ = true;
    close();
}

void NetworkSetupWindow::closeEvent(QCloseEvent* e) {
    // No control box: a change can only be left through "Save and use".
    if (e->spontaneous() && !leaving_) {
        // A close from the window system, such as a key of the window manager, is spontaneous and
        // refused. One from the program passes even without leaving_, but then the options window
        // is not brought back.
        e->ignore();
        return;
    }
    if (options_ && leaving_) {
        // The pointer file in use may have changed in this window, so its display is renewed
        // before the options window appears.
        options_->ShowPointerInUse();
        options_->show();
        options_->raise();
        options_->activateWindow();
    }
    QWidget::closeEvent(e);
}

}  // namespace parlara
