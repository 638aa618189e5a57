/*
 * Drives the network setup window with clicks and keys, then compares three things with what they
 * were or should be: the options in memory, the files stpath.stp and parlara.options, and the
 * messages shown. A test starts from a fresh temporary install built by init, reaches the window
 * through the options window with openNetwork, and ends in cleanup. The global options and
 * application state are shared with the program code, so a test that needs other starting settings
 * has to put them there before it opens the window. Tests about drives mount small file systems,
 * and skip the rows that need a mount where mounting is refused.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "admin/FolderChoosers.h"
#include "admin/NetworkSetupWindow.h"
#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "support/SmallDisk.h"
#include "support/TestEnv.h"
#include "support/Windows.h"

using namespace parlara;
using test::flushDeletes;
using test::visibleWindow;

namespace {

// Tells a file left alone from one written again with the same bytes: saving through a new file
// that is renamed into place gives the path another inode, which comparing contents would not
// show. A path that cannot be examined gives 0.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

bool remountReadOnly(const QString& mountPoint) {
    // QProcess::execute gives the exit code, or a negative number when the program crashed or
    // could not be started, so comparing with 0 counts all of these as failure.
    return QProcess::execute("mount", {"-o", "remount,ro", mountPoint}) == 0;
}

// A small memory file system mounted for one test (tests run as root).
class Tmpfs {
  public:
    // A refused mount is not an error here: the object still has its plain directory, and the test
    // asks mounted() to decide whether to skip.
    Tmpfs() {
        mounted_ =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=4m", "tmpfs", dir_.path()}) == 0;
    }
    // The body of a destructor runs before the members go, so the file system is unmounted first
    // and dir_ then removes an ordinary directory. A directory that is still a mount point cannot
    // be removed.
    ~Tmpfs() { unmount(); }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    bool makeReadOnly() { return remountReadOnly(dir_.path()); }
    void unmount() {
        if (mounted_) QProcess::execute("umount", {dir_.path()});
        // Cleared so that a second call does nothing: driveThatWentAway unmounts early and the
        // destructor calls this again.
        mounted_ = false;
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Chooses an entry of a drive list with the arrow keys, as a teacher would.
void chooseDrive(QComboBox* drives, const QString& drive) {
    const int target = drives->findText(drive);
    QVERIFY2(target >= 0, qPrintable(drive));
    // Starts on a neighbour so that one key press lands on the wanted entry: for target 3 it
    // selects 2 and presses Down, for target 0 it selects 1 and presses Up. The last step has to
    // be a key because a combo box emits activated only for a choice made by the user, not for
    // setCurrentIndex.
    drives->setCurrentIndex(target > 0 ? target - 1 : 1);
    drives->setFocus();
    QTest::keyClick(drives, target > 0 ? Qt::Key_Down : Qt::Key_Up);
}

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

// QtTest finds the tests through the private slots and runs them in the order declared.
// initTestCase runs once; init and cleanup run around each test, and again for each row that a
// matching _data slot supplies, so rows do not see each other's changes to the install.
class TestNetworkSetup : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadingShowsWhereThingsAre();
    void cancelChangesNothing();
    void myDocumentsFolder();
    void typedFolderForRecordings();
    void folderChosenForRecordings();
    void unwritableRecordingsFolder_data();
    void unwritableRecordingsFolder();
    void applicationFolderAlreadyInUse();
    void applicationFolderFromElsewhere();
    void newFolder_data();
    void newFolder();
    void newFolderAlreadyInUse();
    void refusedCharacters();
    void tabEntersAtTheChosenType_data();
    void tabEntersAtTheChosenType();
    void newFolderNotWritable_data();
    void newFolderNotWritable();
    void applicationFolderNotWritable_data();
    void applicationFolderNotWritable();
    void secondDrive();
    void driveThatWentAway();

  private:
    NetworkSetupWindow* openNetwork();
    // Sets up a fresh single-computer install whose data lives in `admin`.
    void install(const QString& admin);
    // Made anew by init and dropped by cleanup, which removes the install of the test that has
    // just run.
    std::unique_ptr<test::TempAppFolder> env_;
    // Lives as long as the test object, not one test: what a test leaves in its Documents folder
    // is still there for the next one.
    QTemporaryDir home_;
    // The folder of env_. After init it serves as both the application folder and the admin
    // folder; tests that need the two apart change one of them themselves.
    QString app_;
    // A QPointer turns null when the window is deleted, so it does not dangle after cleanup has
    // closed the windows.
    QPointer<OptionsWindow> options_;
};

void TestNetworkSetup::initTestCase() {
    // The documents folder of this "user".
    qputenv("HOME", home_.path().toUtf8());
    // On Linux the place of the documents folder can be set in a file in the configuration
    // directory. Pointing that inside home_ as well keeps the settings of the account running the
    // tests from moving Documents elsewhere.
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
    QDir(home_.path()).mkpath("Documents");
}

// The order matters: install writes below the path that the new TempAppFolder supplies.
void TestNetworkSetup::init() {
    env_ = std::make_unique<test::TempAppFolder>();
    app_ = env_->path();
    install(app_);
}

// Resets the options first so nothing is left of an earlier test, then lets useAdminFolder set the
// folders, and only then reads them from `o`, which is a reference to the global options. The two
// files are written last, so they agree with memory. applicationFolderFromElsewhere calls this a
// second time with another admin folder; the files already in the application folder then stay
// there.
void TestNetworkSetup::install(const QString& admin) {
    Options& o = opts();
    o = Options();
    test::useAdminFolder(admin);
    o.TypeFontName = "Liberation Serif";  // tells a loaded options file from the defaults
    test::writeFile(o.PictureSetsFolder + "/animals.storypics/cat.gif", "GIF89a cat");
    test::writeFile(o.SavedSpeechFolder + "/Ann.story/Ann.wav", "RIFF ann");
    test::writeFile(o.SavedSpeechFolder + "/Ann.story/timing", " 2.5 \r\n");
    // An ordinary folder among the recordings: it has to appear in the folder list but not in the
    // list of recordings, which loadingShowsWhereThingsAre checks.
    QDir(o.SavedSpeechFolder).mkpath("notes");
    QDir().mkpath(o.SymbolsFolder);
    QDir().mkpath(o.EndingsFolder);
    QVERIFY(WriteAdminPathFile());
    QVERIFY(SaveOptions());
}

void TestNetworkSetup::cleanup() {
    // Windows go before the folder they show, and before the next init replaces the options they
    // work on.
    test::closeAllWindows();
    env_.reset();
}

// Opens the window as a user does, from the options window, which hides meanwhile and is shown
// again when the network window closes. The result is null if no visible window has that name or
// if it is of another class.
NetworkSetupWindow* TestNetworkSetup::openNetwork() {
    options_ = static_cast<OptionsWindow*>(CreateOptionsWindow());
    options_->show();
    options_->Command5->click();
    return qobject_cast<NetworkSetupWindow*>(visibleWindow("frmNetworking"));
}

void TestNetworkSetup::loadingShowsWhereThingsAre() {
    // A copy taken before the window opens. Filling in its controls must not count as the user
    // choosing something, so the options have to be equal afterwards.
    const Options before = opts();
    NetworkSetupWindow* w = openNetwork();
    QVERIFY(w);
    QVERIFY(options_->isHidden());
    QCOMPARE(opts(), before);
    QCOMPARE(w->windowTitle(), QString("Parlara Networking"));
    QCOMPARE(w->lblBasePath->text(), app_);
    QCOMPARE(w->lblBasePath->toolTip(), app_);
    QCOMPARE(w->DirAdminFolder->path(), app_);
    QCOMPARE(w->txtNewAdminFolder->text(), app_);
    QCOMPARE(w->drvAdminFolder->drive(), DriveOf(app_));
    // The index is the kind of location: 0 the documents folder, 1 a typed folder, 2 a folder
    // picked from the list. Only the controls of the chosen kind are enabled, so here the text box
    // and its button are off and the two lists are on.
    QVERIFY(w->optStoryLocationType[2]->isChecked());
    QVERIFY(!w->txtOwnPaths->isEnabled() && w->txtOwnPaths->text().isEmpty());
    QVERIFY(!w->cmdUseManualStory->isEnabled());
    QVERIFY(w->dirStories->isEnabled() && w->drvStories->isEnabled());
    QCOMPARE(w->dirStories->path(), before.SavedSpeechFolder);
    QCOMPARE(w->lblSavedStoryPath->text(), before.SavedSpeechFolder);
    QCOMPARE(w->lstGetStory, QStringList{"Ann.story"});
    // The two buttons take turns: as long as nothing has changed only Command2, which cancels, is
    // enabled; after a change only Command1, which accepts, is. The other tests use this pair to
    // see whether the window thinks something was changed.
    QVERIFY(!w->Command1->isEnabled());
    QVERIFY(w->Command2->isEnabled());
    // The folder list shows the way down to its folder, then the folders inside it.
    QStringList rows;
    for (int i = 0; i < w->dirStories->count(); ++i) rows << w->dirStories->folderAt(i);
    QVERIFY(rows.contains(app_));
    // Only the last three rows are fixed. The number of rows above them depends on how deep the
    // temporary folder lies.
    QCOMPARE(rows.mid(rows.size() - 3),
             QStringList({before.SavedSpeechFolder, before.SavedSpeechFolder + "/Ann.story",
                          before.SavedSpeechFolder + "/notes"}));
}

void TestNetworkSetup::cancelChangesNothing() {
    const Options before = opts();
    // The bytes of both files are kept as well as the options, so that a save which left memory
    // unchanged would still be noticed.
    const QByteArray pointer = env_->read("stpath.stp"), file = env_->read("parlara.options");
    ScopedDialogs seam;
    NetworkSetupWindow* w = openNetwork();
    // Browsing the admin folders is not a change.
    w->DirAdminFolder->setCurrentRow(0);
    // Return opens the selected row, here the topmost folder of the list, so the browsing really
    // leaves the admin folder before Cancel is pressed.
    QTest::keyClick(w->DirAdminFolder, Qt::Key_Return);
    QVERIFY(w->Command2->isEnabled());
    w->Command2->click();
    flushDeletes();
    QVERIFY(!visibleWindow("frmNetworking"));
    QVERIFY(options_->isVisible());
    QCOMPARE(opts(), before);
    QCOMPARE(app().AdminFolder, app_);
    QCOMPARE(env_->read("stpath.stp"), pointer);
    QCOMPARE(env_->read("parlara.options"), file);
    QVERIFY(seam->shown.empty());
}

void TestNetworkSetup::myDocumentsFolder() {
    ScopedDialogs seam;
    NetworkSetupWindow* w = openNetwork();
    // Clicks near the left edge, on the round mark. The centre of a wide radio button can lie
    // beyond its text, where a click does not count.
    QTest::mouseClick(w->optStoryLocationType[0], Qt::LeftButton, {}, QPoint(6, 10));
    QVERIFY(opts().UseMyDocuments && !opts().UseManualLocation);
    // This folder ends in a slash, while the folders below the admin folder are kept without one.
    // Comparisons here are of plain text, so the slash matters.
    QCOMPARE(opts().SavedSpeechFolder, home_.path() + "/Documents/");
    QCOMPARE(opts().SavedSpeechFolder, SpecialFolder(5));
    QVERIFY(!w->dirStories->isEnabled() && !w->drvStories->isEnabled());
    QVERIFY(!w->txtOwnPaths->isEnabled());
    QVERIFY(w->Command1->isEnabled() && !w->Command2->isEnabled());
    w->Command1->click();
    flushDeletes();
    QVERIFY(seam->shown.empty());
    QVERIFY(!visibleWindow("frmNetworking"));
    QVERIFY(options_->isVisible());
    QCOMPARE(options_->lstGetStory->count(), 0);  // the documents folder holds no recordings
    // The options window writes the choice; a fresh start uses the documents folder again.
    options_->Command1->click();
    Options reread;
    // Deliberately not the documents folder used above. Reading the saved file with this one must
    // give this path back, which shows that the file carries the choice and not the place it stood
    // for when saved.
    const QString docs = "/somebody/Documents/";
    QVERIFY(ParseOptions(env_->read("parlara.options"), reread, &docs).number == 0);
    QVERIFY(reread.UseMyDocuments);
    QCOMPARE(reread.SavedSpeechFolder, docs);
}

void TestNetworkSetup::typedFolderForRecordings() {
    QTemporaryDir typed;
    // An existing folder: a missing one is warned about (unwritableRecordingsFolder).
    QVERIFY(QDir(typed.path()).mkdir("class 4b"));
    NetworkSetupWindow* w = openNetwork();
    // Choosing this kind keeps the folder in use and offers it in the text box as a starting
    // point, so nothing moves until the button beside the box is pressed.
    w->optStoryLocationType[1]->click();
    QVERIFY(opts().UseManualLocation && !opts().UseMyDocuments);
    QVERIFY(w->txtOwnPaths->isEnabled() && w->cmdUseManualStory->isEnabled());
    QCOMPARE(w->txtOwnPaths->text(), app_ + "/parlara saved speech");
    QVERIFY(!w->dirStories->isEnabled());
    w->txtOwnPaths->clear();
    QTest::keyClicks(w->txtOwnPaths, typed.path() + "//class 4b");
    QTest::mouseClick(w->cmdUseManualStory, Qt::LeftButton);
    // Two slashes typed in a row become one, and a closing slash is added. The box, the label and
    // the options must all show this same form.
    const QString expected = typed.path() + "/class 4b/";
    QCOMPARE(w->txtOwnPaths->text(), expected);
    QCOMPARE(opts().SavedSpeechFolder, expected);
    QCOMPARE(w->lblSavedStoryPath->text(), expected);
    QVERIFY(w->Command1->isEnabled() && !w->Command2->isEnabled());
    ScopedDialogs seam;
    w->Command1->click();
    flushDeletes();
    QVERIFY(seam->shown.empty());
    QVERIFY(options_->isVisible());
}

void TestNetworkSetup::folderChosenForRecordings() {
    // Made before the window opens, so that the list already holds it when it is filled.
    QDir(app_).mkpath("parlara saved speech/class 5");
    NetworkSetupWindow* w = openNetwork();
    int row = -1;
    for (int i = 0; i < w->dirStories->count(); ++i) {
        if (w->dirStories->folderAt(i).endsWith("/class 5")) row = i;
    }
    QVERIFY(row >= 0);
    const QRect at = w->dirStories->visualItemRect(w->dirStories->item(row));
    // The single click selects the row and the double click then opens it. Positions are given
    // relative to the viewport, because that is the widget that receives mouse events in a list.
    QTest::mouseClick(w->dirStories->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(w->dirStories->viewport(), Qt::LeftButton, {}, at.center());
    const QString chosen = app_ + "/parlara saved speech/class 5";
    QCOMPARE(w->dirStories->path(), chosen);
    QCOMPARE(opts().SavedSpeechFolder, chosen);
    QCOMPARE(w->lblSavedStoryPath->text(), chosen);
    QVERIFY(w->Command1->isEnabled() && !w->Command2->isEnabled());
    w->Command1->click();
    flushDeletes();
    QVERIFY(options_->isVisible());
    QCOMPARE(options_->lstGetStory->count(), 0);
}

// The kind of location decides how serious an unwritable folder is: one picked from the list keeps
// the window open until it is changed, while a typed one only brings a warning and the window
// closes. The column "stays" holds this difference.
void TestNetworkSetup::unwritableRecordingsFolder_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("folder");  // inside the application folder
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stays");
    const QString problem =
        "Parlara can't save into the saved recordings folder you have chosen. "
        "This needs to be changed before you finish here.";
    const QString unchecked =
        "Parlara was unable to check the location you have set for saving as you are not logged "
        "on as a pupil. To check it yourself you should log on as a pupil and try the Parlara "
        "screen.";
    // A folder inside a folder that does not exist cannot be written to.
    QTest::newRow("chosen folder") << 2 << "gone/away/"
                                   << "Parlara problem" << problem << true;
    QTest::newRow("typed folder") << 1 << "gone/away/"
                                  << "Save location warning" << unchecked << false;
    // Nor can a folder not made yet, even in a writable folder: it is the folder that is tested.
    QTest::newRow("typed folder not made yet") << 1 << "class 4b/"
                                               << "Save location warning" << unchecked << false;
}

void TestNetworkSetup::unwritableRecordingsFolder() {
    QFETCH(int, type);
    QFETCH(QString, folder);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, stays);
    NetworkSetupWindow* w = openNetwork();
    w->optStoryLocationType[type]->click();
    // Set directly, and after the kind was chosen: the folder list cannot offer a folder that does
    // not exist, so this is how the check behind Command1 is made to meet one.
    opts().SavedSpeechFolder = app_ + "/" + folder;
    ScopedDialogs seam;
    w->Command1->click();
    flushDeletes();
    QCOMPARE(seam->texts(), QStringList{text});
    QCOMPARE(seam->shown[0].title, title);
    QCOMPARE(seam->shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(bool(visibleWindow("frmNetworking")), stays);
    // Exactly one of the two windows is visible: either the network window stayed, or it closed
    // and the options window came back.
    QCOMPARE(options_->isVisible(), !stays);
}

void TestNetworkSetup::applicationFolderAlreadyInUse() {
    const QString pointer = env_->file("stpath.stp"), file = env_->file("parlara.options");
    // The message alone would not show that nothing was written. Equal inodes show that neither
    // file was replaced, not even by one with the same contents.
    const ino_t pointerInode = inodeOf(pointer), fileInode = inodeOf(file);
    const QByteArray pointerBytes = test::readFile(pointer);
    ScopedDialogs seam;
    NetworkSetupWindow* w = openNetwork();
    w->cmdUseAppDir->click();
    QCOMPARE(seam->texts(), QStringList{"Everything is fine."});
    QCOMPARE(seam->shown[0].title, QString("Parlara admin message"));
    QCOMPARE(seam->shown[0].icon, MsgIcon::Information);
    QCOMPARE(inodeOf(pointer), pointerInode);
    QCOMPARE(inodeOf(file), fileInode);
    QCOMPARE(test::readFile(pointer), pointerBytes);
    QCOMPARE(opts().PictureSetsFolder, app_ + "/parlara picture sets");
    QVERIFY(w->Command1->isEnabled() && !w->Command2->isEnabled());
}

void TestNetworkSetup::applicationFolderFromElsewhere() {
    QTemporaryDir share;
    // Takes the recording out of the application folder, so that if it is there after the click it
    // can only have been copied from the share.
    QVERIFY(QDir(app_ + "/parlara saved speech/Ann.story").removeRecursively());
    install(share.path());  // the pointer file names the share
    // The options file that init left in the application folder. The second install saved its own
    // on the share, so these bytes must survive the button press.
    const QByteArray appOptions = env_->read("parlara.options");
    ScopedDialogs seam;
    NetworkSetupWindow* w = openNetwork();
    QCOMPARE(w->lblBasePath->text(), share.path());
    w->cmdUseAppDir->click();
    const QString speech = app_ + "/parlara saved speech";
    QCOMPARE(seam->texts(), (QStringList{"Parlara's admin. folder is: " + app_,
                                         "Parlara's Saved Speech folder is: " + speech}));
    QCOMPARE(seam->titles(), QStringList(2, "Parlara Admin/Save folder"));
    QCOMPARE(app().AdminFolder, app_);
    QCOMPARE(ParsePointerFile(env_->read("stpath.stp")), app_);
    QCOMPARE(opts().SavedSpeechFolder, speech);
    QCOMPARE(opts().PictureSetsFolder, app_ + "/parlara picture sets");
    QCOMPARE(opts().SymbolsFolder, app_ + "/symbols");
    // On loading, the label holds the bare path; after this button it gets these words in front,
    // and after cmdNewAdminDir slightly different ones (see newFolder). The tool tip keeps the
    // bare path.
    QCOMPARE(w->lblBasePath->text(), "Current admin path is: " + app_);
    QCOMPARE(w->lblBasePath->toolTip(), app_);
    QCOMPARE(w->lblSavedStoryPath->text(), speech);
    QCOMPARE(w->DirAdminFolder->path(), app_);
    // Nothing is copied and nothing saved here.
    QCOMPARE(env_->read("parlara.options"), appOptions);
    QVERIFY(!QFileInfo::exists(speech + "/Ann.story"));
}

void TestNetworkSetup::newFolder_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("recordings in the admin folder") << 2;
    QTest::newRow("recordings in documents") << 0;
}

// Moves the admin folder and follows the move through to the next start of the program. With
// recordings in the admin folder (type 2) the recordings are copied and their folder changes too;
// with recordings in documents (type 0) the setting stays and no recording is copied.
void TestNetworkSetup::newFolder() {
    QFETCH(int, type);
    QTemporaryDir share;
    // Neither "school" nor the folder inside it exists, so both levels have to be made. The double
    // slash is there to be cleaned: everything afterwards is compared with `moved`, which has one.
    const QString target = share.path() + "/school//parlara admin";
    const QString moved = share.path() + "/school/parlara admin";
    const QString oldSpeech = app_ + "/parlara saved speech";
    if (type == 0) {
        opts().UseMyDocuments = true;
        opts().SavedSpeechFolder = SpecialFolder(5);
    }
    const QString speechBefore = opts().SavedSpeechFolder;
    ScopedDialogs seam;
    NetworkSetupWindow* w = openNetwork();
    w->txtNewAdminFolder->selectAll();
    QTest::keyClicks(w->txtNewAdminFolder, target);
    QTest::mouseClick(w->cmdNewAdminDir, Qt::LeftButton);

    // The first message ends in a slash although the admin folder is stored without one. The
    // second appears only when the recordings move along.
    QStringList expected{"Created Directory: " + moved + "/"};
    if (type == 2) {
        expected << "The saved speech folder has been changed to " + moved +
                        "/parlara saved speech. If this is not pupil writeable, change the "
                        "settings in the right-hand box.";
    }
    QCOMPARE(seam->texts(), expected);
    QCOMPARE(seam->shown[0].title, QString("Parlara Save setup"));
    QCOMPARE(w->txtNewAdminFolder->text(), moved);
    QCOMPARE(app().AdminFolder, moved);
    QCOMPARE(ParsePointerFile(env_->read("stpath.stp")), moved);
    QCOMPARE(w->lblBasePath->text(), "Current admin folder is: " + moved);
    QCOMPARE(w->DirAdminFolder->path(), moved);
    QVERIFY(w->Command1->isEnabled() && !w->Command2->isEnabled());
    const Options& o = opts();
    QCOMPARE(o.PictureSetsFolder, moved + "/parlara picture sets");
    QCOMPARE(test::readFile(moved + "/parlara picture sets/animals.storypics/cat.gif"),
             QByteArray("GIF89a cat"));
    QCOMPARE(o.SymbolsFolder, moved + "/symbols");  // copied along, as the endings are
    QCOMPARE(o.EndingsFolder, moved + "/endings");
    if (type == 2) {
        QCOMPARE(o.SavedSpeechFolder, moved + "/parlara saved speech");
        QCOMPARE(test::entries(moved + "/parlara saved speech"), QStringList{"Ann.story"});
        QCOMPARE(test::readFile(moved + "/parlara saved speech/Ann.story/Ann.wav"),
                 QByteArray("RIFF ann"));
        QCOMPARE(w->lblSavedStoryPath->text(), o.SavedSpeechFolder);
        QCOMPARE(w->dirStories->path(), o.SavedSpeechFolder);
    } else {
        QCOMPARE(o.SavedSpeechFolder, speechBefore);
        QCOMPARE(test::entries(moved + "/parlara saved speech"), QStringList{});
    }
    // The originals stay where they were.
    QVERIFY(QFileInfo::exists(oldSpeech + "/Ann.story/Ann.wav"));
    QVERIFY(QFileInfo::exists(app_ + "/parlara picture sets/animals.storypics/cat.gif"));
    // The options are saved in the new folder.
    QCOMPARE(test::readFile(moved + "/parlara.options"), SerializeOptions(o));

    // "Save and use" here and in the options window, then a fresh start of the program.
    w->Command1->click();
    flushDeletes();
    options_->Command1->click();
    flushDeletes();
    // A copy is needed because `o` refers to the global options, which resetAppState is about to
    // clear.
    const Options saved = o;
    resetAppState();
    // The reset forgets this folder too, and Initialise needs it to find the pointer file that
    // leads to the new admin folder.
    app().ApplicationFolder = app_;
    seam->shown.clear();
    Initialise();
    QCOMPARE(seam->texts(), QStringList{});
    QCOMPARE(app().AdminFolder, moved);
    Options loaded = opts();
    // The documents folder is worked out again on loading rather than read from the file, as
    // myDocumentsFolder shows, so for this row the path is left out of the comparison and the
    // other options are compared.
    if (type == 0) loaded.SavedSpeechFolder = saved.SavedSpeechFolder;
    QCOMPARE(loaded, saved);
    CheckFolders();
    QCOMPARE(app().StartupProblems, QString());
}

void TestNetworkSetup::newFolderAlreadyInUse() {
    // Removed so the test can see that the button still makes missing folders when the admin
    // folder itself stays the same and neither file is rewritten.
    QDir(app_ + "/parlara picture sets").removeRecursively();
    const ino_t pointerInode = inodeOf(env_->file("stpath.stp"));
    const QByteArray file = env_->read("parlara.options");
    ScopedDialogs seam;
    NetworkSetupWindow* w = openNetwork();
    QCOMPARE(w->txtNewAdminFolder->text(), app_);
    w->cmdNewAdminDir->click();
    QCOMPARE(seam->texts(), QStringList{"Your previous admin path and your new one are the same: " +
                                        app_ + ". No change required"});
    QCOMPARE(seam->shown[0].title, QString("Parlara admin message"));
    QCOMPARE(w->txtNewAdminFolder->text(), app_ + "/");
    QVERIFY(QFileInfo(app_ + "/parlara picture sets").isDir());
    QCOMPARE(inodeOf(env_->file("stpath.stp")), pointerInode);
    QCOMPARE(env_->read("parlara.options"), file);
    QCOMPARE(app().AdminFolder, app_);
}

void TestNetworkSetup::tabEntersAtTheChosenType_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("documents") << 0;
    QTest::newRow("typed") << 1;
    QTest::newRow("chosen") << 2;
}

// Tab enters the location types at the one in use, both ways, and passing through changes
// nothing (the arrow keys would choose on the way).
void TestNetworkSetup::tabEntersAtTheChosenType() {
    QFETCH(int, type);
    // Type 2 has no flag of its own: it is in force when both of these are false.
    opts().UseMyDocuments = type == 0;
    opts().UseManualLocation = type == 1;
    const Options before = opts();
    NetworkSetupWindow* w = openNetwork();
    QApplication::setActiveWindow(w);
    // The application has a focus widget only while one of its windows is active, so the key
    // presses have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->cmdNewAdminDir->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->cmdNewAdminDir, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->optStoryLocationType[type]);
    QWidget* next = w->optStoryLocationType[type]->nextInFocusChain();
    // Looks for the next widget where Tab could stop, passing those that do not take focus by Tab
    // or are disabled. Which ones are enabled depends on the type: the typed-path box for type 1,
    // the lists for type 2, neither for type 0. Shift+Tab from the widget found must lead back to
    // the chosen button.
    while (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled()) {
        next = next->nextInFocusChain();
    }
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w->optStoryLocationType[type]);
    QCOMPARE(opts(), before);
    QVERIFY(w->Command2->isEnabled());
}

void TestNetworkSetup::refusedCharacters() {
    NetworkSetupWindow* w = openNetwork();
    w->txtNewAdminFolder->clear();
    QTest::keyClicks(w->txtNewAdminFolder, "/srv/a?b*c<d>e|f,g\"h\\i:j k");
    // Colons and spaces are kept and the other signs typed among the letters are dropped.
    QCOMPARE(w->txtNewAdminFolder->text(), QString("/srv/abcdefghi:j k"));
    // Typing in the middle keeps the cursor where it was.
    w->txtNewAdminFolder->setCursorPosition(5);
    // The cursor stands after "/srv/" at position 5. The refused "?" must leave it there, and "x"
    // then goes in at 5 and moves it to 6. If the cleaning sent the cursor to the end, the "x"
    // would land after the "k".
    QTest::keyClicks(w->txtNewAdminFolder, "?x");
    QCOMPARE(w->txtNewAdminFolder->text(), QString("/srv/xabcdefghi:j k"));
    QCOMPARE(w->txtNewAdminFolder->cursorPosition(), 6);
    // A folder path keeps its slash and colon, whereas CleanRecordingName drops both from the name
    // of a recording.
    QCOMPARE(WithoutRefusedFolderCharacters("a/b:c"), QString("a/b:c"));
}

void TestNetworkSetup::newFolderNotWritable_data() {
    QTest::addColumn<QString>("folder");  // "%RO" stands for a read-only drive
    QTest::newRow("read-only drive") << "%RO";
    QTest::newRow("inside a read-only drive") << "%RO/new";
    QTest::newRow("a file") << "%APP/parlara.options";
    QTest::newRow("relative path") << "school/admin";
}

void TestNetworkSetup::newFolderNotWritable() {
    QFETCH(QString, folder);
    // Mounted for every row, but only the rows with "%RO" depend on it, so the others run even
    // where mounting is refused.
    Tmpfs readOnly;
    if (folder.contains("%RO")) {
        if (!readOnly.mounted() || !readOnly.makeReadOnly()) QSKIP("needs root to mount");
    }
    // Done only now because the mount point has a new name in each run; the data rows can only
    // hold placeholders.
    folder.replace("%RO", readOnly.path()).replace("%APP", app_);
    const QByteArray pointer = env_->read("stpath.stp");
    const Options before = opts();
    ScopedDialogs seam;
    NetworkSetupWindow* w = openNetwork();
    w->txtNewAdminFolder->setText(folder);
    w->cmdNewAdminDir->click();
    QCOMPARE(seam->texts(), QStringList{"The folder you have chosen does not have write access. "
                                        "The new path has not been saved."});
    QCOMPARE(seam->shown[0].kind, ShownMessage::Mine);
    QCOMPARE(seam->shown[0].title, QString("Not a writable folder"));
    QVERIFY(seam->shown[0].ok && !seam->shown[0].yes && !seam->shown[0].no);
    QCOMPARE(app().AdminFolder, app_);
    QCOMPARE(opts(), before);
    QCOMPARE(env_->read("stpath.stp"), pointer);
    QCOMPARE(w->DirAdminFolder->path(), app_);
    // A refused folder does not count as a change, so Cancel is still the enabled button.
    QVERIFY(!w->Command1->isEnabled() && w->Command2->isEnabled());
}

void TestNetworkSetup::applicationFolderNotWritable_data() {
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("reason");  // the error number the teacher is told about
    // Refused before anything is made or copied.
    QTest::newRow("read-only") << false << "cmdNewAdminDir" << EROFS;
    // Writable when checked, but the pointer file itself cannot be written.
    QTest::newRow("full") << true << "cmdNewAdminDir" << ENOSPC;
    QTest::newRow("full, application folder") << true << "cmdUseAppDir" << ENOSPC;
}

// Puts the application folder on a small drive of its own while the admin folder stays at app_,
// then makes the pointer file impossible to write. Whatever the button had begun, the options, the
// pointer file and the window must be as before.
void TestNetworkSetup::applicationFolderNotWritable() {
    QFETCH(bool, full);
    QFETCH(QString, button);
    QFETCH(int, reason);
    test::SmallDisk appDrive;
    PARLARA_REQUIRE_SMALL_DISK(appDrive);
    app().ApplicationFolder = appDrive.path();
    // Has to come before the drive is filled or made read-only, as it could not be written
    // afterwards.
    QVERIFY(WriteAdminPathFile());  // names the admin folder, as on a network
    const QByteArray pointer = test::readFile(appDrive.file("stpath.stp"));
    QCOMPARE(ParsePointerFile(pointer), app_);
    QVERIFY(full ? appDrive.fill() : remountReadOnly(appDrive.path()));
    QTemporaryDir share;
    const Options before = opts();
    ScopedDialogs seam;
    // A read-only one offers the folder to this account alone: declined here.
    if (!full) seam->answers.emplace_back(std::in_place_type<MsgAnswer>, MsgAnswer::No);
    NetworkSetupWindow* w = openNetwork();
    w->txtNewAdminFolder->setText(share.path());
    w->findChild<QPushButton*>(button)->click();
    QCOMPARE(seam->shown.size(), size_t(full ? 1 : 2));
    const ShownMessage& m = seam->shown[0];
    QCOMPARE(m.title, QString("Parlara Save setup"));
    QCOMPARE(m.icon, full ? MsgIcon::Exclamation : MsgIcon::Question);
    QVERIFY2(m.text.contains(appDrive.path()), qPrintable(m.text));
    // The expected words are made from the error number by the system itself, so the test does not
    // depend on their exact wording.
    const QString why = " (" + QString::fromLocal8Bit(std::strerror(reason)) + ")";
    QVERIFY2(m.text.contains(why), qPrintable(m.text));
    if (full) {
        QVERIFY2(
            m.text.endsWith("Nothing has been changed: the admin folder is still " + app_ + "."),
            qPrintable(m.text));
    } else {
        // Then the words for the school's administrator.
        QCOMPARE(seam->shown[1].kind, ShownMessage::Dialog);
        QCOMPARE(seam->shown[1].text, QString("frmForAdministrator"));
    }
    QCOMPARE(app().AdminFolder, app_);
    QCOMPARE(opts(), before);
    QCOMPARE(test::readFile(appDrive.file("stpath.stp")), pointer);
    QCOMPARE(w->DirAdminFolder->path(), app_);
    QCOMPARE(w->dirStories->path(), before.SavedSpeechFolder);
    QCOMPARE(w->lblSavedStoryPath->text(), before.SavedSpeechFolder);
    // Nothing copied or saved into the folder that was not taken.
    QVERIFY(!QFileInfo::exists(share.path() + "/parlara picture sets/animals.storypics"));
    QVERIFY(!QFileInfo::exists(share.path() + "/parlara saved speech/Ann.story"));
    QVERIFY(!QFileInfo::exists(share.path() + "/parlara.options"));
    // Only the read-only row, refused before anything is made, can ask for an untouched folder.
    // For the full drive the checks above look just for copied or saved files.
    if (!full) QCOMPARE(test::entries(share.path()), QStringList());
}

void TestNetworkSetup::secondDrive() {
    Tmpfs drive;
    if (!drive.mounted()) QSKIP("needs root to mount");
    QCOMPARE(DriveType(drive.path()), 6);
    // The drive has to be mounted before the window opens, since both drive lists are checked for
    // it straight after.
    QVERIFY(DriveList().split('\n').contains(drive.path()));
    ScopedDialogs seam;
    NetworkSetupWindow* w = openNetwork();
    QVERIFY(items(w->drvAdminFolder).contains(drive.path()));
    QVERIFY(items(w->drvStories).contains(drive.path()));
    chooseDrive(w->drvAdminFolder, drive.path());
    QCOMPARE(w->drvAdminFolder->drive(), drive.path());
    QCOMPARE(w->DirAdminFolder->path(), drive.path());
    QCOMPARE(w->txtNewAdminFolder->text(), drive.path());
    w->txtNewAdminFolder->setFocus();
    // Puts the cursor at the end without selecting, so the typed "/parlara" is added to the
    // drive's path instead of replacing it.
    w->txtNewAdminFolder->end(false);
    QTest::keyClicks(w->txtNewAdminFolder, "/parlara");
    QTest::keyClick(w->cmdNewAdminDir, Qt::Key_Space);
    const QString moved = drive.path() + "/parlara";
    // The same two messages as in newFolder: the folder was created, and the saved speech folder
    // moved with it.
    QCOMPARE(seam->texts().size(), 2);
    QCOMPARE(app().AdminFolder, moved);
    QCOMPARE(w->drvAdminFolder->drive(), drive.path());
    QCOMPARE(DriveOf(opts().SavedSpeechFolder), drive.path());
    QVERIFY(QFileInfo::exists(moved + "/parlara saved speech/Ann.story/Ann.wav"));
    QVERIFY(QFileInfo::exists(moved + "/parlara.options"));

    // The next start finds the moved folder on the other drive through the pointer file.
    const Options saved = opts();
    resetAppState();
    app().ApplicationFolder = app_;
    seam->shown.clear();
    Initialise();
    QVERIFY(seam->shown.empty());
    QCOMPARE(app().AdminFolder, moved);
    QCOMPARE(opts(), saved);
}

void TestNetworkSetup::driveThatWentAway() {
    auto drive = std::make_unique<Tmpfs>();
    if (!drive->mounted()) QSKIP("needs root to mount");
    const QString gone = drive->path();
    NetworkSetupWindow* w = openNetwork();
    QVERIFY(items(w->drvStories).contains(gone));
    // The list was filled while the drive was mounted, so it still offers it. The directory itself
    // remains, so the refusal has to come from its no longer being a mounted drive and not from a
    // missing path.
    drive->unmount();
    const QString before = w->dirStories->path();
    ScopedDialogs seam;
    chooseDrive(w->drvStories, gone);
    QCOMPARE(seam->texts(), QStringList{"Not able to access that drive."});
    QCOMPARE(seam->shown[0].title, QString("Sorry"));
    QCOMPARE(seam->shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(w->dirStories->path(), before);
    // The drive list must go back as well as the folder list, or the two would show different
    // places.
    QCOMPARE(w->drvStories->drive(), DriveOf(before));
    QVERIFY(!w->Command1->isEnabled());
}

// Widgets need a QApplication, which this macro creates; the naming tests use the variant without
// a GUI. The include after it brings in the generated code for the class, needed here because a
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestNetworkSetup)
#include "test_network_setup.moc"
