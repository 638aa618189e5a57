/*
 * Runs the program's start-up in scratch folders and checks what it says, which admin folder it
 * settles on, which files it writes and which windows it opens. Most tests prepare pointer,
 * options and data folders, then call Initialise, CheckFolders or the whole parlara::main, and
 * read the outcome from app(), opts(), the files and the dialogs recorded by ScopedDialogs. app()
 * and opts() are shared by the whole process, so a second start within one test resets them and
 * names the application folder again first. Cases that depend on file rights run through
 * runUnprivileged and report back by a number.
 */
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <chrono>
#include <thread>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "platform/Display.h"
#include "support/TestEnv.h"
#include "support/Unprivileged.h"
#include "ui/FolderProblemsWindow.h"
#include "ui/IntroWindow.h"

using namespace parlara;

namespace {

// The tests compare these texts whole, so a change of wording in the program has to be made here
// too.
const QString kSinglePc =
    "Parlara is currently set up for a single PC. If you are running on a network, please refer "
    "to the Network Options via the Options screen and the teacher's guide (its button is in the "
    "Options screen).";
const QString kNoOptions = "Could not find your options file - starting with defaults.";
// Not a message of its own: it follows kNoOptions after an empty line, in the same box, when the
// options of a folder in use are gone.
const QString kGuarded =
    "Until a teacher saves the options again, Options and Organise pictures ask for the teacher "
    "password built into Parlara (see the teacher's guide).";
// The four texts from here on are lines of app().StartupProblems, not message boxes. Each one is
// preceded by a line break, so the expected strings begin with "\n" even when there is a single
// problem.
const QString kSetsMoved =
    "Unable to find the picture sets folder in the current location. Changing to original "
    "installed location.";
const QString kSetsGone =
    "Unable to find picture sets folder in the original location. Recommend you re-install Parlara";
const QString kSpeechMoved =
    "Unable to find the save recordings folder in the current location. Changing to original "
    "installed location.";
const QString kSpeechGone =
    "Unable to find save recordings folder in the original location. Recommend you re-install "
    "Parlara";

// Closing a window may only schedule its deletion. Outside an event loop nothing would carry that
// out, so the pending deletions are delivered by hand.
void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Finds the window among the visible ones only, since one that was closed can linger as a hidden
// top-level widget until its deletion is delivered. Gives null when no problems are on show, which
// several tests rely on.
FolderProblemsWindow* errorsWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* e = qobject_cast<FolderProblemsWindow*>(w); e && e->isVisible()) return e;
    }
    return nullptr;
}

}  // namespace

// Each test makes its own application folder and its own dialog recorder, so no row depends on
// files left by an earlier one. Windows are the exception: they belong to the process and are
// cleared by cleanup().
class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // Without it an errors window left open would be found by errorsWindow() in the next test.
    void cleanup() { closeAllWindows(); }

    // A first start with no pointer file: the application folder becomes the admin folder, a
    // pointer naming it is written, and the options file is written anew.
    void noPointerFile() {
        test::TempAppFolder folder;
        folder.write("parlara.options", "\"stale\"\r\n");  // replaced by the defaults
        ScopedDialogs seam;
        Initialise();
        QCOMPARE(seam->texts(), QStringList{kSinglePc});
        QCOMPARE(seam->shown[0].title, QString("Parlara"));
        QCOMPARE(seam->shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(app().AdminFolder, folder.path());
        QCOMPARE(ParsePointerFile(folder.read("stpath.stp")), folder.path());
        // The exact bytes matter as well as the parsed value: the path in double quotes, ended by
        // CR LF.
        QCOMPARE(folder.read("stpath.stp"), ("\"" + folder.path() + "\"\r\n").toUtf8());
        const QByteArray options = folder.read("parlara.options");
        // The stale file had one line end; 29 show that a complete options file took its place.
        QCOMPARE(options.count("\r\n"), 29);
        QCOMPARE(opts().PictureSetsFolder, folder.path() + "/parlara picture sets");
        QCOMPARE(opts().SavedSpeechFolder, folder.path() + "/parlara saved speech");
        QCOMPARE(app().ExtraKeys.size(), 65);
    }

    // Pointer files and what start-up shows for each.
    void pointerCases_data() {
        // The rows are built before the test has its temporary folder, so the path is put in for
        // "%A" later.
        QTest::addColumn<QByteArray>("pointer");  // "%A" stands for the admin folder
        QTest::addColumn<bool>("adminHasOptions");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("usesAdmin");
        QTest::newRow("existing folder")
            << QByteArray("\"%A\"\r\n") << true << QStringList{} << true;
        QTest::newRow("existing folder, no options")
            << QByteArray("\"%A\"\r\n") << false << QStringList{kNoOptions} << true;
        // In this row and the next the admin folder does hold options, yet they must not be used:
        // only the pointer's value leads there, and here it has none.
        QTest::newRow("no value") << QByteArray("\r\n") << true << QStringList{kSinglePc} << false;
        QTest::newRow("empty file") << QByteArray() << true << QStringList{kSinglePc} << false;
    }
    // Writes the row's pointer, starts the program once and checks which folder won. The options
    // in the admin folder carry the font Verdana while the defaults say Arial, so the font in
    // effect tells which options were taken.
    void pointerCases() {
        QFETCH(QByteArray, pointer);
        QFETCH(bool, adminHasOptions);
        QFETCH(QStringList, messages);
        QFETCH(bool, usesAdmin);
        QTemporaryDir admin;
        test::TempAppFolder folder;
        folder.write("stpath.stp", pointer.replace("%A", admin.path().toUtf8()));
        if (adminHasOptions) {
            Options o;
            o.PictureSetsFolder = admin.path() + "/sets";
            o.TypeFontName = "Verdana";
            QFile f(admin.path() + "/parlara.options");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(SerializeOptions(o));
        }
        ScopedDialogs seam;
        Initialise();
        QCOMPARE(seam->texts(), messages);
        QCOMPARE(app().AdminFolder, usesAdmin ? admin.path() : folder.path());
        if (usesAdmin && adminHasOptions) QCOMPARE(opts().TypeFontName, QString("Verdana"));
        // A pointer without a value is mended: it now names the application folder, so the next
        // start finds one.
        if (!usesAdmin) {
            QCOMPARE(ParsePointerFile(folder.read("stpath.stp")), folder.path());
            QCOMPARE(opts().TypeFontName, QString("Arial"));
        }
    }

    // An admin folder that cannot be reached (a drive not plugged in, a network not there yet)
    // passes: the pointer file keeps naming it, this run uses the application folder's data
    // without replacing any file, says which folder it could not reach, and keeps the teachers'
    // windows behind a password (the built-in one at least).
    void unreachableAdminFolderPasses_data() {
        // The password column is the one that must work afterwards. "lemon" is in the local
        // options of two rows but counts only where UsePassword is on too; the other rows fall
        // back to "quince".
        QTest::addColumn<QByteArray>("pointer");  // "%A" stands for a scratch folder
        QTest::addColumn<bool>("localOptions");   // the application folder has its own
        QTest::addColumn<bool>("localPassword");  // and they have the password on ("lemon")
        QTest::addColumn<QString>("password");    // that lets a teacher in afterwards
        QTest::addColumn<QString>("font");
        const QByteArray drive("\"%A/drive/parlara\"\r\n");
        QTest::newRow("drive not there, no local options") << drive << false << false << "quince"
                                                           << "Arial";
        QTest::newRow("local options, password off") << drive << true << false << "quince"
                                                     << "Verdana";
        QTest::newRow("local options, password on") << drive << true << true << "lemon"
                                                    << "Verdana";
        // The path exists but is a plain file, which must count as unreachable just like a missing
        // folder.
        QTest::newRow("names a file")
            << QByteArray("\"%A/a file\"\r\n") << false << false << "quince"
            << "Arial";
    }
    // Goes through two starts: one while the named folder is away, and one after it has come back.
    // The first must leave the files as they were, or the second could not find its way back.
    void unreachableAdminFolderPasses() {
        QFETCH(QByteArray, pointer);
        QFETCH(bool, localOptions);
        QFETCH(bool, localPassword);
        QFETCH(QString, password);
        QFETCH(QString, font);
        QTemporaryDir scratch;
        test::writeFile(scratch.filePath("a file"), "not a folder");
        test::TempAppFolder folder;
        const QByteArray named = pointer.replace("%A", scratch.path().toUtf8());
        folder.write("stpath.stp", named);
        // Stays empty in the rows without local options; the later comparison then also shows that
        // no defaults were written into the application folder.
        QByteArray local;
        if (localOptions) {
            Options o;
            o.PictureSetsFolder = folder.file("parlara picture sets");
            o.SavedSpeechFolder = folder.file("parlara saved speech");
            o.TypeFontName = "Verdana";
            o.UsePassword = localPassword;
            o.Password = "lemon";
            local = SerializeOptions(o);
            folder.write("parlara.options", local);
        }
        const QString unreachable = ParsePointerFile(named);
        ScopedDialogs seam;
        Initialise();
        // One message in all: the hint about a single PC must not appear, because a network folder
        // was set and is merely away. The box has an OK button and no Yes or No, so there is
        // nothing to decide.
        QCOMPARE(seam->shown.size(), size_t(1));
        const ShownMessage& m = seam->shown[0];
        QCOMPARE(m.kind, ShownMessage::Mine);
        QCOMPARE(m.title, QString("Unable to find admin folder"));
        QVERIFY(m.ok && !m.yes && !m.no);
        QVERIFY2(m.text.startsWith("Parlara could not reach the admin folder you set:\n" +
                                   unreachable + "\n"),
                 qPrintable(m.text));
        QVERIFY(m.text.contains("This time Parlara uses its own folder " + folder.path()));
        // Nothing replaced: the pointer still names the folder, the local options are as they were.
        QCOMPARE(folder.read("stpath.stp"), named);
        // UsePassword is on in memory during this run even where the file says off; comparing the
        // bytes shows that this was not saved.
        QCOMPARE(folder.read("parlara.options"), local);
        QCOMPARE(app().AdminFolder, folder.path());
        QCOMPARE(app().UnreachableAdminFolder, unreachable);
        QCOMPARE(opts().TypeFontName, font);
        QCOMPARE(opts().PictureSetsFolder, folder.path() + "/parlara picture sets");
        // Holds for every row. With "local options, password off" the file has UsePassword off and
        // the password "lemon"; the run turns the password on and takes "quince", as a password
        // nobody was using may be unknown to the teacher.
        QVERIFY(opts().UsePassword);
        QVERIFY(PasswordMatches(password));
        // An empty entry must not pass, even in the rows where no options were found.
        QVERIFY(!PasswordMatches(""));
        // The folders inside the application folder are the ones in use now and they exist, so the
        // unreachable admin folder is not reported a second time as a folder problem.
        CheckFolders();
        QCOMPARE(app().StartupProblems, QString());

        // Back at the next start: the named folder is used again, without a word.
        if (QFileInfo(unreachable).isFile()) return;
        // Making the subfolders also makes the missing "drive/parlara" above them, which is how
        // the drive is plugged in again here. In the row that names a file this could not work,
        // hence the return before it.
        QVERIFY(QDir().mkpath(unreachable + "/parlara picture sets"));
        QVERIFY(QDir().mkpath(unreachable + "/parlara saved speech"));
        Options there;
        // A third font, neither the default Arial nor the local Verdana, so that only the options
        // of the returned folder can give it.
        there.TypeFontName = "Liberation Mono";
        test::writeFile(unreachable + "/parlara.options", SerializeOptions(there));
        // Imitates a new start in the same process: the state of the first run, with its
        // unreachable folder and forced password, is dropped before Initialise runs again.
        resetAppState();
        app().ApplicationFolder = folder.path();
        // The recorder still holds the message of the first start; without clearing it the check
        // for silence would fail.
        seam->shown.clear();
        Initialise();
        QCOMPARE(seam->texts(), QStringList{});
        QCOMPARE(app().AdminFolder, unreachable);
        QCOMPARE(app().UnreachableAdminFolder, QString());
        QCOMPARE(opts().TypeFontName, QString("Liberation Mono"));
        // The forced password lasted for the one run only: the returned folder's own options have
        // it off.
        QVERIFY(!opts().UsePassword);
    }

    // An admin folder whose name holds double quotes is found again at the next start.
    void quotedAdminFolder() {
        QTemporaryDir root;
        // The name has quotes in the middle and one at its very end, where it meets the closing
        // quote of the pointer file. A reader that stops at the first quote, or strips every quote
        // at the end, would get another path.
        const QString admin = root.path() + "/the \"admin\" folder\"";
        QVERIFY(QDir().mkpath(admin));
        test::TempAppFolder folder;
        {
            ScopedDialogs seam;
            // The pointer is written by the program's own writer, so writing and reading are
            // tested as a pair. AdminFolder is set first because the pointer and the options saved
            // below belong to that folder.
            app().AdminFolder = admin;
            QVERIFY(WriteAdminPathFile());
            DefaultStartup();
            opts().TypeFontName = "Verdana";
            QVERIFY(SaveOptions());
            QVERIFY(seam->shown.empty());
        }
        resetAppState();
        app().ApplicationFolder = folder.path();
        ScopedDialogs seam;
        Initialise();
        QCOMPARE(seam->texts(), QStringList{});
        QCOMPARE(app().AdminFolder, admin);
        QCOMPARE(opts().TypeFontName, QString("Verdana"));
        QCOMPARE(opts().PictureSetsFolder, admin + "/parlara picture sets");
    }

    // A pointer or options "file" that is a FIFO is not read (it would block start-up): the
    // pointer counts as yielding no value, the options run on the defaults and stay as they are.
    void fifoSettingsFiles() {
        test::TempAppFolder folder;
        // Opening a FIFO for reading waits until somebody opens it for writing. Nobody does here,
        // so a start that opened it plainly would hang instead of failing a check.
        QVERIFY(::mkfifo(QFile::encodeName(folder.file("stpath.stp")).constData(), 0644) == 0);
        {
            ScopedDialogs seam;
            Initialise();
            QCOMPARE(seam->texts(), QStringList{kSinglePc});
            QCOMPARE(app().AdminFolder, folder.path());
            // The pointer can be read back now, so the FIFO was replaced by a regular file. The
            // options FIFO below is treated the other way and has to stay.
            QCOMPARE(ParsePointerFile(folder.read("stpath.stp")), folder.path());
        }
        // The first start wrote an options file under this name, and mkfifo fails if the name
        // exists.
        QFile::remove(folder.file("parlara.options"));
        QVERIFY(::mkfifo(QFile::encodeName(folder.file("parlara.options")).constData(), 0644) == 0);
        resetAppState();
        app().ApplicationFolder = folder.path();
        ScopedDialogs seam;
        Initialise();
        // First comes the error from LoadOptions, then the notice that the defaults are used. The
        // pointer is good by now, so the hint about a single PC is not repeated.
        QCOMPARE(seam->texts().size(), 2);
        QCOMPARE(seam->texts()[0],
                 "Error 75 (Path/File access error: Not a regular file) in "
                 "procedure LoadOptions of Module admin");
        QVERIFY(seam->texts()[1].startsWith(
            "Could not load your options file - starting with defaults.\n\n"));
        QCOMPARE(opts().TypeFontName, QString("Arial"));
        // Something that exists but is neither a regular file nor a folder: the FIFO is still
        // there and no defaults were written over it.
        const QFileInfo options(folder.file("parlara.options"));
        QVERIFY(options.exists() && !options.isFile() && !options.isDir());
    }

    // Picture sets and saved speech "folders" that are files are treated as missing.
    void foldersThatAreFiles() {
        test::TempAppFolder folder;
        folder.write("sets", "not a folder");
        folder.write("speech", "not a folder");
        opts().PictureSetsFolder = folder.file("sets");
        // The slash at the end is deliberate: a path written like a folder's must still be
        // recognised as that of a file.
        opts().SavedSpeechFolder = folder.file("speech/");
        CheckFolders();
        // Only the "moved" lines are expected, because the default folders exist in this
        // application folder and can be used instead.
        QCOMPARE(app().StartupProblems, "\n" + kSetsMoved + "\n" + kSpeechMoved);
        QCOMPARE(opts().PictureSetsFolder, folder.path() + "/parlara picture sets");
        QCOMPARE(opts().SavedSpeechFolder, folder.path() + "/parlara saved speech");
    }

    // Missing folders and the problems listed for them, in order.
    void checkFolders_data() {
        // "Configured" is the folder the options name, in a separate place; "default" is the one
        // inside the application folder that CheckFolders falls back to.
        QTest::addColumn<bool>("setsConfigured");
        QTest::addColumn<bool>("setsDefault");
        QTest::addColumn<bool>("speechConfigured");
        QTest::addColumn<bool>("speechDefault");
        QTest::addColumn<QString>("problems");
        QTest::newRow("all present") << true << true << true << true << QString();
        QTest::newRow("sets missing, default there")
            << false << true << true << true << "\n" + kSetsMoved;
        QTest::newRow("sets missing, no default")
            << false << false << true << true << "\n" + kSetsMoved + "\n" + kSetsGone;
        QTest::newRow("speech missing twice")
            << true << true << false << false << "\n" + kSpeechMoved + "\n" + kSpeechGone;
        QTest::newRow("both missing")
            << false << true << false << true << "\n" + kSetsMoved + "\n" + kSpeechMoved;
    }
    // Makes just the folders the row asks for, runs the check and compares the problem list, the
    // resulting paths and the errors window. The application folder is made with false so that the
    // default folders are there only when a row wants them.
    void checkFolders() {
        QFETCH(bool, setsConfigured);
        QFETCH(bool, setsDefault);
        QFETCH(bool, speechConfigured);
        QFETCH(bool, speechDefault);
        QFETCH(QString, problems);
        test::TempAppFolder folder(false);
        QTemporaryDir elsewhere;
        const QString app_ = folder.path();
        if (setsDefault) QDir(app_).mkpath("parlara picture sets");
        if (speechDefault) QDir(app_).mkpath("parlara saved speech");
        if (setsConfigured) QDir(elsewhere.path()).mkpath("sets");
        if (speechConfigured) QDir(elsewhere.path()).mkpath("speech");
        opts().PictureSetsFolder = elsewhere.path() + "/sets";
        opts().SavedSpeechFolder = elsewhere.path() + "/speech";

        CheckFolders();
        QCOMPARE(app().StartupProblems, problems);
        // The path moves to the default even if that is missing too. In "sets missing, no default"
        // the options end up naming a folder that does not exist, and the second line of the
        // problems says so.
        QCOMPARE(opts().PictureSetsFolder,
                 setsConfigured ? elsewhere.path() + "/sets" : app_ + "/parlara picture sets");
        QCOMPARE(opts().SavedSpeechFolder,
                 speechConfigured ? elsewhere.path() + "/speech" : app_ + "/parlara saved speech");
        FolderProblemsWindow* errors = errorsWindow();
        // The window appears exactly when there is something to list; with every folder present it
        // must not be made visible.
        QCOMPARE(errors != nullptr, !problems.isEmpty());
        if (errors) {
            QCOMPARE(errors->windowTitle(), QString("OOPS - problems"));
            QCOMPARE(errors->Text1->toPlainText(), problems);
            QCOMPARE(errors->findChild<QPushButton*>("Command1")->text(), QString("Quit Parlara"));
            errors->findChild<QPushButton*>("Command2")->click();
            QVERIFY(!errors->isVisible() || errorsWindow() == nullptr);
        }
    }

    // An installation the user cannot write to: the data goes to a folder of the user's own under
    // XDG_DATA_HOME, seeded with the installed picture sets, and the installation stays as it was.
    void readOnlyApplicationFolder() {
        QTemporaryDir root;
        // QTemporaryDir makes its folder for the owner alone, so another user could not even reach
        // the folders inside it.
        test::openToAll(root.path());
        const QString appDir = root.path() + "/opt-parlara";
        const QString home = root.path() + "/home";
        QDir().mkpath(appDir + "/parlara picture sets/Park.storypics");
        QFile pic(appDir + "/parlara picture sets/Park.storypics/01.gif");
        QVERIFY(pic.open(QIODevice::WriteOnly));
        pic.write("GIF89a");
        pic.close();
        QDir().mkpath(appDir + "/endings");
        QDir().mkpath(home);
        test::openToAll(home);
        // Comes after everything has been put in place, as the installation is not meant to be
        // writable from here on.
        test::makeReadOnly(appDir);
        const QString data = home + "/data/parlara";

        // Twice: the first start seeds the user's folder, the second finds it without a word.
        for (int run = 0; run < 2; ++run) {
            // The checks inside use return numbers, since the QtTest macros return without a value
            // and cannot stand in a function that gives an int. A failure shows the number of the
            // check that stopped: 4, for example, means the picture was not copied.
            int result = test::runUnprivileged([&] {
                resetAppState();
                qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
                app().ApplicationFolder = appDir;
                ScopedDialogs seam;
                Initialise();
                if (app().AdminFolder != data) return 1;
                if (seam->texts() != (run == 0 ? QStringList{kSinglePc} : QStringList{})) return 2;
                if (!QFileInfo::exists(data + "/parlara.options")) return 3;
                if (!QFileInfo::exists(data + "/parlara picture sets/Park.storypics/01.gif"))
                    return 4;
                if (!QFileInfo(data + "/parlara saved speech").isDir()) return 5;
                CheckFolders();
                // Where the data lives is said once, when the folder is first made.
                if (run == 0 && !app().StartupProblems.contains(data)) return 6;
                if (run == 1 && !app().StartupProblems.isEmpty()) return 7;
                return 0;
            });
            QCOMPARE(result, 0);
        }
        // The pointer could not be written beside the program, so the second run found the user's
        // folder without one.
        QVERIFY(!QFileInfo::exists(appDir + "/stpath.stp"));

        // A pointer file naming a folder that is gone: the message names where the data is.
        QFile pointer(appDir + "/stpath.stp");
        QVERIFY(pointer.open(QIODevice::WriteOnly));
        pointer.write(("\"" + root.path() + "/gone\"\r\n").toUtf8());
        pointer.close();
        const int result = test::runUnprivileged([&] {
            resetAppState();
            qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
            app().ApplicationFolder = appDir;
            ScopedDialogs seam;
            Initialise();
            if (app().AdminFolder != data) return 1;
            if (seam->shown.size() != 1) return 2;
            const QString text = seam->shown[0].text;
            // The usual wording would be untrue here: the run does not start in the application
            // folder, so the text has to name the user's folder instead.
            if (text.contains("Starting in application folder.") || !text.contains(data)) return 3;
            return 0;
        });
        QCOMPARE(result, 0);
    }

    // Fresh options hold the shipped password's hash made at the build (no 64 MiB hash at a first
    // start), and it opens them; a password a teacher sets, even the same one, gets its own salt.
    void freshOptionsOpenWithTheShippedPassword() {
        QStringList hashes;
        for (int i = 0; i < 2; ++i) {
            test::TempAppFolder folder;
            ScopedDialogs seam;
            Initialise();
            // The stored password is on the 26th line of the options file, index 25 after
            // splitting at the line ends.
            const QStringList lines =
                QString::fromUtf8(folder.read("parlara.options")).split("\r\n");
            QVERIFY(lines.size() > 26);
            QVERIFY(lines[25].contains("$argon2id$"));
            hashes << lines[25];
            QVERIFY(PasswordMatches("quince"));
            // Capitals make no difference when the password is typed.
            QVERIFY(PasswordMatches("QUINCE"));
            QVERIFY(!PasswordMatches("quince2"));
        }
        // Setting the same word twice must give two different stored texts, which only happens if
        // each call uses a new salt. The word still opens both.
        SetPassword("quince");
        const QString setByTeacher = opts().Password;
        QVERIFY(PasswordMatches("quince"));
        SetPassword("quince");
        QVERIFY(opts().Password != setByTeacher);
        QVERIFY(!hashes.contains(setByTeacher));
        QVERIFY(!hashes.contains(opts().Password));
    }

    // A missing options file in an admin folder that is in use is a file another computer is
    // replacing: looked for again, never replaced by defaults. A new admin folder gets them.
    void optionsFileMissing_data() {
        QTest::addColumn<bool>("folderInUse");
        QTest::addColumn<int>("backAfterMs");  // -1: never
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("kbdSupport");       // the teacher's options are in effect
        QTest::addColumn<QByteArray>("fileAfter");  // "<defaults>" for the written defaults
        // The file returns after 300 ms, so the start has to go on looking at least that long
        // before it gives up. It then says nothing and the teacher's bytes are left alone.
        QTest::newRow("in use, back after a moment")
            << true << 300 << QStringList{} << true << QByteArray("<teacher>");
        QTest::newRow("in use, gone") << true << -1 << QStringList{kNoOptions + "\n\n" + kGuarded}
                                      << false << QByteArray("<missing>");
        QTest::newRow("new folder")
            << false << -1 << QStringList{kNoOptions} << false << QByteArray("<defaults>");
    }
    // Plays the part of another computer with a thread that puts the options file in place while
    // Initialise is waiting for it. Rows with -1 start no thread.
    void optionsFileMissing() {
        QFETCH(bool, folderInUse);
        QFETCH(int, backAfterMs);
        QFETCH(QStringList, messages);
        QFETCH(bool, kbdSupport);
        QFETCH(QByteArray, fileAfter);
        QTemporaryDir admin;
        // A data folder already present is what tells a folder in use from a new one, which here
        // is completely empty.
        if (folderInUse) QVERIFY(QDir(admin.path()).mkpath("parlara saved speech"));
        test::TempAppFolder folder;
        folder.write("stpath.stp", SerializePointerFile(admin.path()));
        Options teacher;
        teacher.KbdSupport = true;
        teacher.TypeFontName = "Verdana";
        const QByteArray teachers = SerializeOptions(teacher);
        const QString file = admin.path() + "/parlara.options";
        std::thread otherComputer;
        if (backAfterMs >= 0) {
            otherComputer = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(backAfterMs));
                WriteFileAtomically(file, teachers);  // as that computer's save does
            });
        }
        ScopedDialogs seam;
        Initialise();
        // Joined before the first check: a failed QCOMPARE leaves the function at once, and
        // destroying a thread that is still joinable ends the whole program. The thread also
        // refers to local variables here.
        if (otherComputer.joinable()) otherComputer.join();
        QCOMPARE(seam->texts(), messages);
        QCOMPARE(opts().KbdSupport, kbdSupport);
        // readFile gives the text "<missing>" for a file that is not there, so that row can be
        // compared like the others.
        const QByteArray after = test::readFile(file);
        // Lost settings of a folder in use never open the teacher's windows without a password.
        QCOMPARE(opts().UsePassword, fileAfter == "<missing>");
        if (fileAfter == "<teacher>") QCOMPARE(after, teachers);
        if (fileAfter == "<missing>") QCOMPARE(after, QByteArray("<missing>"));
        if (fileAfter == "<defaults>") {
            Options written;
            QCOMPARE(ParseOptions(after, written, nullptr).number, 0);
            QCOMPARE(written.TypeFontName, QString("Arial"));
        }
    }

    // An options file that may not be read is reported as such, not as missing.
    void optionsFileWithoutRights() {
        // Calls LoadOptions directly rather than a whole start, so the first message recorded is
        // the one about reading the file.
        QTemporaryDir admin;
        test::openToAll(admin.path());
        const QString file = admin.path() + "/parlara.options";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(SerializeOptions(Options()));
        }
        // Leaves the owner the right to write and nobody the right to read. The file is visible in
        // its folder but cannot be opened for reading, which is the difference from a missing one.
        QFile::setPermissions(file, QFileDevice::WriteOwner);
        const int result = test::runUnprivileged([&] {
            resetAppState();
            app().AdminFolder = admin.path();
            ScopedDialogs seam;
            LoadOptions();
            // Checked first because shown[0] must not be touched while the list is empty.
            if (seam->shown.empty()) return 1;
            if (seam->shown[0].text !=
                "Error 70 (Permission denied) in procedure LoadOptions of Module admin")
                return 2;
            return 0;
        });
        QCOMPARE(result, 0);
    }

    // A menu made anew checks the folders again: the same problems fill the one errors window.
    void oneErrorsWindow() {
        test::TempAppFolder folder(false);
        QDir(folder.path()).mkpath("parlara picture sets");
        opts().PictureSetsFolder = folder.path() + "/parlara picture sets";
        opts().SavedSpeechFolder = folder.path() + "/gone";
        ScopedDialogs seam;
        CheckFolders();
        // After the first call the options already name the default folder, which is missing as
        // well, so this call finds the same two problems again. They must replace the text in the
        // window, not be added to it or open a second one.
        CheckFolders();
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<FolderProblemsWindow*>(w) && w->isVisible()) ++shown;
        }
        QCOMPARE(shown, 1);
        QCOMPARE(errorsWindow()->Text1->toPlainText(), "\n" + kSpeechMoved + "\n" + kSpeechGone);
    }

    // "Quit Parlara" ends the program from wherever it stands and puts the display mode back,
    // even when the switch at start-up failed.
    void quitRestoresDisplay() {
        // Stands in for the real display: it notes the calls in order and answers each change with
        // NoSuchMode, so the switch at start-up fails.
        struct Modes : platform::DisplayModes {
            QStringList calls;
            platform::ModeChange change(int w, int h) override {
                calls << QString("change %1x%2").arg(w).arg(h);
                return platform::ModeChange::NoSuchMode;
            }
            void restore() override { calls << "restore"; }
            int colourDepth() override { return 24; }
        } modes;
        platform::setDisplayModes(&modes);
        test::TempAppFolder folder(false);
        QDir(folder.path()).mkpath("parlara picture sets");  // saved speech missing: errors shown
        ScopedDialogs seam;
        parlara::main();
        // The first start only supplies options to change. ChangeRes is then saved to the file,
        // because the second start takes its settings from there.
        opts().ChangeRes = true;
        SaveOptions();
        closeAllWindows();
        parlara::main();  // a second start that reads ChangeRes
        QCOMPARE(modes.calls, QStringList{"change 800x600"});
        // Set although the change failed. Quitting relies on this flag, and so the display is
        // restored in any case.
        QVERIFY(app().ResolutionChanged);
        FolderProblemsWindow* errors = errorsWindow();
        QVERIFY(errors);
        // The click is queued and happens once the event loop below runs; clicked directly, the
        // button would ask to quit before there was a loop to end.
        QTimer::singleShot(0, errors->Command1, &QPushButton::click);
        QCOMPARE(test::runUntilQuit(), 0);
        QCOMPARE(modes.calls, (QStringList{"change 800x600", "restore"}));
        QVERIFY(!app().ResolutionChanged);
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());
        // modes is a local object, so it must be taken out of use before the function ends.
        platform::setDisplayModes(nullptr);
    }

    // The counterpart of quitting: Command2 closes the errors window and the program stays alive.
    void continueKeepsProgramRunning() {
        test::TempAppFolder folder(false);
        QDir(folder.path()).mkpath("parlara picture sets");
        ScopedDialogs seam;
        parlara::main();
        FolderProblemsWindow* errors = errorsWindow();
        QVERIFY(errors);
        // Closing the last counted window ends the event loop with 0; the program must go on.
        QTimer::singleShot(0, errors->Command2, &QPushButton::click);
        // The 7 can only come from this timer. Had closing the window ended the loop, exec() would
        // have returned 0 before the 500 ms were over.
        QTimer::singleShot(500, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
        QVERIFY(!errorsWindow());
    }

    void introduction_data() {
        QTest::addColumn<int>("key");  // 0: a click on the picture
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    // Starts the whole program, leaves the introduction by the row's click or key, and expects the
    // introduction to be deleted and the menu to be in its place.
    void introduction() {
        QFETCH(int, key);
        QCOMPARE(IntroWindow::VersionText(1, 0, 4), QString("1 - 0 - 4"));
        test::TempAppFolder folder;
        ScopedDialogs seam;
        parlara::main();
        IntroWindow* intro = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* i = qobject_cast<IntroWindow*>(w); i && i->isVisible()) intro = i;
        }
        QVERIFY(intro);
        QCOMPARE(intro->findChild<QLabel*>("lblVersion")->text(), QString("1 - 0 - 0"));
        QCOMPARE(intro->width(), intro->height());
        QVERIFY(QFileInfo::exists(folder.file("stpath.stp")));
        QVERIFY(QFileInfo::exists(folder.file("parlara.options")));
        QVERIFY(!errorsWindow());  // every folder present: nothing to report

        // A QPointer turns null when its object is deleted, so the check below can tell a deleted
        // window from one merely hidden, without touching freed memory.
        QPointer<IntroWindow> guard(intro);
        if (key == 0) {
            QTest::mouseClick(intro->findChild<QLabel*>("Label1"), Qt::LeftButton);
        } else {
            QTest::keyClick(intro, Qt::Key(key));
        }
        // No event loop is running, so the deletion the window asked for on closing has to be
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QWidget* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The menu is recognised by its object name, so renaming that object breaks this test.
            if (w->objectName() == "frmSplash" && w->isVisible()) menu = w;
        }
        QVERIFY(menu);
    }
};

// Supplies the real main() with a QApplication, which the windows need. It is also why the tests
// write parlara::main() in full.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
