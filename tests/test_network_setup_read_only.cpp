/*
 * Clicks through the network setup window while the application folder lies on a read-only mount,
 * then checks pointer files, copied folders, global state and the messages shown. A test prepares
 * the disk, the admin folder and a pointer file, calls startOnce so that Initialise picks the
 * pointer, and only then opens the window. Dialog answers have to be queued on the ScopedDialogs
 * seam before the click that raises them. Disk, system folder and account data are rebuilt for
 * each row, so no pointer carries over.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "admin/AdministratorWords.h"
#include "admin/GuideWindow.h"
#include "admin/NetworkSetupWindow.h"
#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/SystemSettings.h"
#include "support/SmallDisk.h"
#include "support/TestEnv.h"
#include "support/Windows.h"

using namespace parlara;
using test::visibleWindow;

// Network setup on an installed application folder that no account may write (a read-only mount
// here, which binds root too): the folder is offered to this account, and the teacher is given the
// words for the school's administrator.

namespace {

// What the words box showed, read by the script that answers it.
struct WordsSeen {
    QString text, line;
    bool lineShown = false;
};

// The returned script runs while the dialog is open and writes through the pointer, so the
// WordsSeen has to outlive the click that raises the box. A dialog of another type is rejected and
// leaves the struct empty, which makes the later text checks fail.
ScriptedDialogs::DialogScript readWords(WordsSeen* seen) {
    return [seen](QDialog* d) {
        auto* box = qobject_cast<AdministratorWordsDialog*>(d);
        if (!box) return int(QDialog::Rejected);
        seen->text = box->txtForAdministrator->toPlainText();
        seen->line = box->txtPointerLine->text();
        // isHidden asks about the line box itself; isVisible would also be false while the dialog
        // around it is off the screen.
        seen->lineShown = !box->txtPointerLine->isHidden();
        // Copy comes before OK, which ends the dialog; the clipboard is compared with the words
        // once the click on the setup window has returned.
        box->cmdCopy->click();
        box->cmdOK->click();
        return box->result();
    };
}

}  // namespace

class TestNetworkSetupReadOnly : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each data row. The data folder must be made again because cleanup removes it
    // while home_ lives on, and XDG_DATA_HOME has to be set before startOnce so the account's
    // pointer is looked up under home_.
    void init() {
        env_ = std::make_unique<test::TempAppFolder>();
        qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
        QDir(home_.path()).mkpath("data");
    }
    // Windows are closed before the folders they work on go away. Removing the data folder keeps
    // one row's account pointer from being found by the next row's start.
    void cleanup() {
        test::closeAllWindows();
        disk_.reset();
        env_.reset();
        QDir(home_.path() + "/data").removeRecursively();
    }

    // "Use my new folder": the folder for this account, or nothing changed; the words for the
    // administrator either way; with the school's pointer in use only those words.
    void newFolderForThisAccount_data() {
        QTest::addColumn<QString>("named");  // which pointer names the first admin folder
        QTest::addColumn<int>("answer");     // MsgAnswer
        QTest::newRow("taken") << "account" << int(MsgAnswer::Yes);
        QTest::newRow("declined") << "account" << int(MsgAnswer::No);
        // In this row and the next the Yes is not queued: a pointer that outranks the account's is
        // in use, so no question is expected.
        QTest::newRow("set for every computer") << "system" << int(MsgAnswer::Yes);
        QTest::newRow("named in the application folder") << "application" << int(MsgAnswer::Yes);
    }
    void newFolderForThisAccount() {
        QFETCH(QString, named);
        QFETCH(int, answer);
        QTemporaryDir first, share;
        // The application pointer has to be written inside this call, since nothing can be added
        // to the disk after its remount.
        installReadOnly(named == "application" ? first.path() : QString());
        makeAdmin(first.path());
        const QString accountPointer = home_.path() + "/data/parlara/stpath.stp";
        if (named == "account") test::writeFile(accountPointer, SerializePointerFile(first.path()));
        if (named == "system") {
            QVERIFY(QDir().mkpath(env_->systemFolder()));
            test::writeFile(env_->systemFolder() + "/stpath.stp",
                            SerializePointerFile(first.path()));
        }
        const bool offered = named == "account";
        const QByteArray appPointer = test::readFile(disk_->file("stpath.stp"));
        ScopedDialogs seam;
        QCOMPARE(startOnce(seam), QStringList{});
        QCOMPARE(app().AdminFolder, first.path());
        WordsSeen words;
        // Answers are used in the order queued: the question first, then the words box. Without an
        // offer, the words box has to be the first dialog to come up.
        if (offered) seam->answer(MsgAnswer(answer));
        seam->answer(readWords(&words));
        NetworkSetupWindow* w = openNetwork();
        w->txtNewAdminFolder->setText(share.path());
        w->cmdNewAdminDir->click();

        const QByteArray accountBefore = test::readFile(accountPointer);
        const bool taken = offered && answer == int(MsgAnswer::Yes);
        QStringList kinds;
        for (const ShownMessage& m : seam->shown) kinds << m.title;
        if (!offered) {
            // Only the administrator can change a pointer read before the account's.
            QCOMPARE(kinds, QStringList{"For the school's administrator"});
            QVERIFY2(words.text.contains(app().PointerFile) &&
                         words.text.contains("Nothing has been changed"),
                     qPrintable(words.text));
        } else {
            // The question has to come first and the words box last; other messages may lie
            // between them, so the list is not compared as a whole.
            const ShownMessage& question = seam->shown[0];
            QCOMPARE(question.icon, MsgIcon::Question);
            QCOMPARE(question.buttons, MsgButtons::YesNo);
            QVERIFY2(question.text.contains(disk_->path()) &&
                         question.text.contains(share.path()) &&
                         question.text.contains(accountPointer),
                     qPrintable(question.text));
            QCOMPARE(kinds.last(), QString("For the school's administrator"));
        }
        // The exact line of the school's pointer file, alone and in the words, and copied.
        const QString line = "\"" + share.path() + "\"";
        // The line is the folder in double quotes, as the pointer file holds it: /srv/x becomes
        // "/srv/x".
        QCOMPARE(words.line, line);
        QVERIFY(words.lineShown);
        QVERIFY2(words.text.contains("\n" + line + "\n"), qPrintable(words.text));
        QVERIFY(words.text.contains(env_->systemFolder() + "/stpath.stp"));
        QCOMPARE(QApplication::clipboard()->text(), words.text);

        QCOMPARE(test::readFile(disk_->file("stpath.stp")), appPointer);
        QCOMPARE(app().AdminFolder, taken ? share.path() : first.path());
        // The test never puts the cat picture into the share, so its presence there shows that the
        // click copied the picture sets.
        QCOMPARE(
            QFileInfo::exists(share.path() + "/parlara picture sets/animals.storypics/cat.gif"),
            taken);
        if (!taken) {
            QCOMPARE(test::readFile(accountPointer), accountBefore);
            QCOMPARE(test::entries(share.path()), QStringList{});
            return;
        }
        QCOMPARE(ParsePointerFile(test::readFile(accountPointer)), share.path());
        // Back in the options window, which says so at once.
        w->Command1->click();
        auto* back = qobject_cast<OptionsWindow*>(visibleWindow("frmOptions"));
        QVERIFY(back);
        QCOMPARE(back->lblPointerInUse->text(),
                 "Admin folder set for this account only: " + accountPointer);
        QVERIFY(!QFileInfo::exists(home_.path() + "/data/parlara/stpath.move"));
        // The account's next start finds it, without a word.
        test::closeAllWindows();
        // startOnce resets the global state, so the share can only come back through the account's
        // pointer file.
        QCOMPARE(startOnce(seam), QStringList{});
        QCOMPARE(app().AdminFolder, share.path());
        QCOMPARE(app().Pointer, PointerSource::Account);
        QCOMPARE(opts().PictureSetsFolder, share.path() + "/parlara picture sets");
        // And the options window and the guide say which pointer is in use.
        auto* options = static_cast<OptionsWindow*>(CreateOptionsWindow());
        QCOMPARE(options->lblPointerInUse->text(),
                 "Admin folder set for this account only: " + accountPointer);
        QVERIFY(options->lblPointerInUse->toolTip().contains(accountPointer));
        GuideWindow* guide = ShowTeachersGuide();
        QVERIFY2(guide->lblPointerInUse->text().contains(accountPointer),
                 qPrintable(guide->lblPointerInUse->text()));
    }

    // "Use application folder": the account's own data folder, seeded from the application folder;
    // an account pointer that named a share goes.
    void applicationFolderForThisAccount() {
        QTemporaryDir share;
        installReadOnly(QString());
        makeAdmin(share.path());
        const QString own = home_.path() + "/data/parlara";
        test::writeFile(own + "/stpath.stp", SerializePointerFile(share.path()));
        ScopedDialogs seam;
        QCOMPARE(startOnce(seam), QStringList{});
        QCOMPARE(app().Pointer, PointerSource::Account);
        WordsSeen words;
        seam->answer(MsgAnswer::Yes).answer(readWords(&words));
        NetworkSetupWindow* w = openNetwork();
        w->cmdUseAppDir->click();
        QCOMPARE(seam->shown[0].icon, MsgIcon::Question);
        QVERIFY2(seam->shown[0].text.contains(own), qPrintable(seam->shown[0].text));
        QCOMPARE(seam->shown[1].title, QString("For the school's administrator"));
        QVERIFY(!words.lineShown);
        QVERIFY(words.text.contains(env_->systemFolder() + "/stpath.stp"));
        QCOMPARE(app().AdminFolder, own);
        QCOMPARE(opts().PictureSetsFolder, own + "/parlara picture sets");
        QCOMPARE(opts().SavedSpeechFolder, own + "/parlara saved speech");
        QVERIFY(QFileInfo::exists(own + "/parlara picture sets/animals.storypics/cat.gif"));
        // With this pointer left in place, the next start would go back to the share.
        QVERIFY(!QFileInfo::exists(own + "/stpath.stp"));
        // mid(2) skips the question and the words box; exactly these two messages must follow, in
        // this order.
        QCOMPARE(seam->texts().mid(2), (QStringList{"Parlara's admin. folder is: " + own,
                                                    "Parlara's Saved Speech folder is: " + own +
                                                        "/parlara saved speech"}));
    }

    // With the school's pointer in use, "Use application folder" changes nothing: the words say
    // who can.
    void applicationFolderSetForEveryComputer() {
        QTemporaryDir share;
        installReadOnly(QString());
        makeAdmin(share.path());
        QVERIFY(QDir().mkpath(env_->systemFolder()));
        test::writeFile(env_->systemFolder() + "/stpath.stp", SerializePointerFile(share.path()));
        ScopedDialogs seam;
        QCOMPARE(startOnce(seam), QStringList{});
        QCOMPARE(app().Pointer, PointerSource::System);
        // A copy from before the click; the options and the label in the window are held against
        // it.
        const Options before = opts();
        WordsSeen words;
        seam->answer(readWords(&words));
        NetworkSetupWindow* w = openNetwork();
        w->cmdUseAppDir->click();
        QCOMPARE(seam->titles(), QStringList{"For the school's administrator"});
        QVERIFY2(words.text.contains(env_->systemFolder() + "/stpath.stp") &&
                     words.text.contains("Nothing has been changed"),
                 qPrintable(words.text));
        QCOMPARE(app().AdminFolder, share.path());
        QCOMPARE(opts(), before);
        QCOMPARE(w->lblSavedStoryPath->text(), before.SavedSpeechFolder);
        QVERIFY(!QFileInfo::exists(home_.path() + "/data/parlara/stpath.stp"));
    }

  private:
    // An application folder on a disk of its own, remounted read-only; its pointer names
    // `admin` (none when empty).
    void installReadOnly(const QString& admin) {
        // Files go onto the disk while it is still writable, and the remount is the last step. An
        // application pointer also needs its target, so makeAdmin fills that folder first.
        disk_ = std::make_unique<test::SmallDisk>(2048);
        QVERIFY(disk_->problem().isEmpty());
        const QString appFolder = disk_->path();
        test::writeFile(appFolder + "/parlara picture sets/animals.storypics/cat.gif",
                        "GIF89a cat");
        QDir(appFolder).mkpath("parlara saved speech");
        QDir(appFolder).mkpath("symbols");
        QDir(appFolder).mkpath("endings");
        if (!admin.isEmpty()) {
            makeAdmin(admin);
            test::writeFile(appFolder + "/stpath.stp", SerializePointerFile(admin));
        }
        // The remount needs root rights, and plain permission bits would not hold root back.
        QVERIFY(QProcess::execute("mount", {"-o", "remount,ro", appFolder}) == 0);
    }
    // Builds an admin folder that startOnce takes without a message: one picture, the speech
    // folder and an options file whose two folder paths point inside admin. The other options stay
    // at the defaults of Options.
    void makeAdmin(const QString& admin) {
        test::writeFile(admin + "/parlara picture sets/animals.storypics/cat.gif", "GIF89a cat");
        QDir(admin).mkpath("parlara saved speech");
        Options o;
        o.PictureSetsFolder = admin + "/parlara picture sets";
        o.SavedSpeechFolder = admin + "/parlara saved speech";
        test::writeFile(admin + "/parlara.options", SerializeOptions(o));
    }
    // Acts out a program start. Both folders are set after the reset and before Initialise, which
    // needs them to find the pointer files. The older messages are cleared first, so only those of
    // this start are returned.
    QStringList startOnce(ScopedDialogs& seam) {
        seam->shown.clear();
        const QString system = env_->systemFolder();
        resetAppState();
        app().ApplicationFolder = disk_->path();
        SetSystemSettingsFolderForTests(system);
        Initialise();
        return seam->texts();
    }
    // Goes the way a user does, through the options window and its Command5 button. The result is
    // null if no visible frmNetworking of the right type is found.
    NetworkSetupWindow* openNetwork() {
        auto* options = static_cast<OptionsWindow*>(CreateOptionsWindow());
        options->show();
        options->Command5->click();
        return qobject_cast<NetworkSetupWindow*>(visibleWindow("frmNetworking"));
    }

    // disk_ is null until installReadOnly runs, and startOnce uses it, so a test has to install
    // first. home_ is made once for the whole run.
    std::unique_ptr<test::TempAppFolder> env_;
    std::unique_ptr<test::SmallDisk> disk_;
    QTemporaryDir home_;
};

QTEST_MAIN(TestNetworkSetupReadOnly)
#include "test_network_setup_read_only.moc"
