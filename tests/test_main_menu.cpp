/*
 * Drives the main menu as a user would, with simulated clicks and key presses, and checks which
 * screen appears, what happens to the menu, and which messages or password prompts come up. Tests
 * run in a fresh folder with global options set up for it, and find screens by their object names.
 * Dialogs go to scripted answers registered before the click that raises them, so a prompt is
 * worked from inside a lambda while the test waits in the click. After a click that may close
 * windows, pending deletions are flushed before the state is checked.
 */
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/Password.h"
#include "platform/DesktopIdentity.h"
#include "recording/NamingWindow.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "ui/FolderProblemsWindow.h"
#include "ui/MainMenu.h"
#include "ui/PasswordPrompt.h"
#include "ui/PictureButton.h"
#include "ui/Screens.h"

using namespace parlara;
using test::flushDeletes;
using test::visibleWindow;

namespace {

// Presses near the top left corner, at (5, 5), instead of the widget's centre, which is where
// QTest clicks when no point is given.
void click(PictureButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
}

// Leaves a screen by its own go-back button, so the screen must have a PictureButton named
// imgGoBack. The checks here return from this helper alone: on a failure the test is marked
// failed, but the caller's next lines still run.
void clickBack(const QString& screen) {
    QWidget* w = visibleWindow(screen);
    QVERIFY2(w, qPrintable(screen));
    auto* back = w->findChild<PictureButton*>("imgGoBack");
    QVERIFY(back);
    click(back);
    flushDeletes();
}

// Compared as a whole with the prompt's label text, so a change of wording, quotes or spacing in
// the prompt has to be made here too.
const QString kDamagedHash =
    "The stored password is damaged: no password can open this. See \"Resetting the "
    "teacher password\" in the teacher's guide.";

}  // namespace

// Qt Test runs init() and cleanup() around each row of a test, so rows share no folder or window.
// A slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestMainMenu : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void countsStoryFoldersExactly_data();
    void countsStoryFoldersExactly();
    void noRecordingsMessage_data();
    void noRecordingsMessage();
    void recordingScreensCloseTheMenu_data();
    void recordingScreensCloseTheMenu();
    void recordingWindowHidesTheMenu();
    void micCheckOpensBesideTheMenu();
    void passwordGate_data();
    void passwordGate();
    void wrongTriesWaitLonger();
    void focusBackAfterPromptClosed_data();
    void focusBackAfterPromptClosed();
    void teacherButtonsTakeKeys_data();
    void teacherButtonsTakeKeys();
    void comesBackWithFocusOnFirstPupilButton_data();
    void comesBackWithFocusOnFirstPupilButton();
    void finishedEndsTheProgram();
    void registeredScreenReplacesPlaceholder();
    void windowsKeepTheirColours();
    void tiedToItsDesktopEntry();

  private:
    MainMenu* makeMenu();
    std::unique_ptr<test::TempAppFolder> env_;
    // The saved speech folder as it stood after init(). Tests point the option elsewhere and
    // compare with this to see whether the menu put it back.
    QString speech_;
};

void TestMainMenu::init() {
    // The order matters: the folder must exist before its path is handed on, and speech_ is read
    // last, once the options have been set up for that folder.
    env_ = std::make_unique<test::TempAppFolder>();
    test::useAdminFolder(env_->path());
    speech_ = opts().SavedSpeechFolder;
}

void TestMainMenu::cleanup() {
    // Windows go first, while the folder they may still use exists. A menu left over here would be
    // found by the next test's makeMenu(), so its absence is checked.
    test::closeAllWindows();
    QVERIFY(!CurrentMainMenu());
    env_.reset();
}

// Goes through the program's own entry point instead of constructing a MainMenu, so
// CurrentMainMenu() knows the menu. The pointer is not owned by the test, and it dangles once the
// menu has closed; use a QPointer where that can happen.
MainMenu* TestMainMenu::makeMenu() {
    ShowMainMenu();
    return CurrentMainMenu();
}

void TestMainMenu::countsStoryFoldersExactly_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QStringList{} << QStringList{} << 0;
    QTest::newRow("two stories") << QStringList{"Trip.story", "zoo.story"} << QStringList{} << 2;
    // Only Trip.story counts: the ending is matched with its case, so .STORY and .Story are passed
    // over.
    QTest::newRow("case counts") << QStringList{"Trip.story", "trip.STORY", "Zoo.Story"}
                                 << QStringList{} << 1;
    // The file entry "b.story/x" brings a folder b.story into being, which counts beside a.story.
    // The plain file old.story does not, which makes 2.
    QTest::newRow("files are not recordings")
        << QStringList{"a.story"} << QStringList{"old.story", "b.story/x"} << 2;
    // Only "my trip.part2.story" counts. An extra dot in the name does no harm, while "story" and
    // "x story" lack the dot before the ending and "x.story.bak" ends in something else.
    QTest::newRow("only the ending counts")
        << QStringList{"my trip.part2.story", "story", "x.story.bak", "notes", "x story"}
        << QStringList{} << 1;
}

void TestMainMenu::countsStoryFoldersExactly() {
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(int, count);
    for (const QString& f : folders) QVERIFY(QDir(speech_).mkpath(f));
    for (const QString& f : files) env_->write("parlara saved speech/" + f, "x");
    MainMenu* menu = makeMenu();
    // A value no row expects: a count that did nothing, or added to the old number, would show at
    // once.
    menu->RecordingCount = 99;
    menu->CountRecordings();
    QCOMPARE(menu->RecordingCount, count);
    QCOMPARE(menu->dirStoryList.Path, speech_);

    // A saved speech folder that has gone counts nothing.
    opts().SavedSpeechFolder = env_->file("gone");
    // The earlier count must not survive when the folder cannot be read: in the row with two
    // stories the number goes from 2 to 0.
    menu->CountRecordings();
    QCOMPARE(menu->RecordingCount, 0);
}

void TestMainMenu::noRecordingsMessage_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("folder");  // "empty": no recordings in it; "gone": its drive pulled
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    for (const char* button : {"imgListen", "imgType"}) {
        QTest::addRow("%s, none saved", button) << button << "empty"
                                                << "No Recordings!"
                                                << "You haven't saved any recordings yet";
        // This text ends in a line break because the message goes on with the folder's path, known
        // only at run time; the test appends it.
        QTest::addRow("%s, folder gone", button)
            << button << "gone"
            << "Recordings cannot be reached"
            << "The recordings folder cannot be reached. Please tell your teacher.\n";
    }
}

void TestMainMenu::noRecordingsMessage() {
    QFETCH(QString, button);
    QFETCH(QString, folder);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The folder is not empty, yet holds no recording: one name is unrelated, one has the ending
    // in the wrong case, and one lacks the dot.
    for (const char* f : {"notes", "trip.STORY", "story"}) QVERIFY(QDir(speech_).mkpath(f));
    // The drive that held the admin folder was pulled: its recordings are there, out of reach,
    // and the new menu's check of the folders puts the application folder's in their place.
    if (folder == "gone") {
        QVERIFY(QDir(app().ApplicationFolder).mkpath("parlara saved speech"));
        opts().SavedSpeechFolder = env_->file("drive/parlara saved speech");
        // Taken before the menu is made, since the menu's folder check replaces the option. The
        // message must name the folder that was lost, not the one put in its place.
        text += opts().SavedSpeechFolder;
    }
    ScopedDialogs seam;
    MainMenu* menu = makeMenu();
    // A marker for the check at the end: a refused click must leave the chosen recording alone,
    // whereas a click that opens a screen clears it.
    app().ChosenRecording = "/somewhere/Trip.story";
    click(menu->findChild<PictureButton*>(button));
    QCOMPARE(seam->shown.size(), size_t(1));
    const ShownMessage& m = seam->shown.front();
    QCOMPARE(m.kind, ShownMessage::Mine);
    QCOMPARE(m.title, title);
    QCOMPARE(m.text, text);
    // A plain notice, with OK as the one way out and no question to answer.
    QVERIFY(!m.yes && !m.no && m.ok);
    flushDeletes();
    QCOMPARE(CurrentMainMenu(), menu);
    QVERIFY(menu->isVisible());
    QVERIFY(!visibleWindow("frmPlayStory") && !visibleWindow("frmTypeIt"));
    QCOMPARE(app().ChosenRecording, QString("/somewhere/Trip.story"));
}

void TestMainMenu::recordingScreensCloseTheMenu_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("listen") << "imgListen"
                            << "frmPlayStory";
    QTest::newRow("type") << "imgType"
                          << "frmTypeIt";
}

void TestMainMenu::recordingScreensCloseTheMenu() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QVERIFY(QDir(speech_).mkpath("Trip.story"));
    ScopedDialogs seam;
    // A QPointer turns null when the menu is deleted, which is how the test below tells a closed
    // menu from a hidden one.
    QPointer<MainMenu> menu = makeMenu();
    app().ChosenRecording = "/somewhere/else.story";
    click(menu->findChild<PictureButton*>(button));
    flushDeletes();
    QVERIFY(seam->shown.empty());
    QVERIFY(visibleWindow(screen));
    // The earlier choice is cleared, so the new screen does not start with a recording picked
    // before.
    QVERIFY(app().ChosenRecording.isEmpty());
    QVERIFY(!menu);  // closed, not hidden

    // Coming back creates the menu anew, which checks the folders again.
    opts().SavedSpeechFolder = env_->file("moved away");
    clickBack(screen);
    QVERIFY(CurrentMainMenu() && CurrentMainMenu()->isVisible());
    QCOMPARE(opts().SavedSpeechFolder, speech_);
    QVERIFY(!visibleWindow(screen));
}

void TestMainMenu::recordingWindowHidesTheMenu() {
    MainMenu* menu = makeMenu();
    // The menu counts as an open window: leaving the screen in front of it must not end the
    // program, though the menu has no taskbar entry.
    QVERIFY(menu->testAttribute(Qt::WA_QuitOnClose));
    click(menu->imgStartTelling);
    flushDeletes();
    QVERIFY(visibleWindow("frmTellYourStoryHere"));
    QCOMPARE(CurrentMainMenu(), menu);
    QVERIFY(menu->isHidden());

    // A hidden menu comes back unchanged: no second folder check.
    const QString elsewhere = env_->file("moved away");
    // The same probe as for the closed menu, with the opposite result expected: the missing path
    // must still be there after coming back, because showing a hidden menu runs no check.
    opts().SavedSpeechFolder = elsewhere;
    clickBack("frmTellYourStoryHere");
    QCOMPARE(CurrentMainMenu(), menu);
    QVERIFY(menu->isVisible());
    QCOMPARE(opts().SavedSpeechFolder, elsewhere);
}

// Unlike the recording window, the microphone check leaves the menu on show, so going back has
// nothing to restore and the same menu object must still be current.
void TestMainMenu::micCheckOpensBesideTheMenu() {
    MainMenu* menu = makeMenu();
    click(menu->imgCheckMic);
    QVERIFY(visibleWindow("frmCheckMic"));
    QVERIFY(menu->isVisible());
    clickBack("frmCheckMic");
    QCOMPARE(CurrentMainMenu(), menu);
    QVERIFY(menu->isVisible());
}

void TestMainMenu::passwordGate_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("usePassword");
    QTest::addColumn<QString>("stored");  // "hash:" + text, or a plain stored value
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");  // "click", "key" (Enter key) or "cancel"
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("said");  // what the prompt says when it stays open

    const QString opt = "cmdOptions", org = "cmdOrgPics";
    // A null string stands for "the prompt said nothing". In the rows with the password off it is
    // not compared at all, since no prompt appears.
    const QString none, wrong = "That is not the password.";
    QTest::newRow("off: options at once") << opt << false << "hash:quince"
                                          << ""
                                          << "" << false << true << "" << none;
    QTest::newRow("off: organiser at once") << org << false << "hash:quince"
                                            << ""
                                            << "" << false << true << "" << none;
    // Case is ignored, and the password kept after entry is the lower-case form: "QuINCE" typed
    // gives "quince".
    QTest::newRow("right, other case") << opt << true << "hash:quince"
                                       << "QuINCE"
                                       << "click" << true << true << "quince" << none;
    QTest::newRow("right, Enter key") << org << true << "hash:quince"
                                      << "QUINCE"
                                      << "key" << true << true << "quince" << none;
    // A password stored as plain text, not as a hash, is still accepted, and it too is compared
    // without regard to case: "Quince" against "qUINCE".
    QTest::newRow("plain stored, other case") << org << true << "Quince"
                                              << "qUINCE"
                                              << "click" << true << true << "quince" << none;
    QTest::newRow("wrong") << opt << true << "hash:quince"
                           << "apple"
                           << "click" << true << false << "" << wrong;
    // A beginning of the right password is not enough: "quinc" must fail against "quince".
    QTest::newRow("wrong organiser") << org << true << "hash:quince"
                                     << "quinc"
                                     << "key" << true << false << "" << wrong;
    // Typing the right password has no effect until it is confirmed; Cancel leaves the screen shut
    // and nothing entered.
    QTest::newRow("right but cancelled") << opt << true << "hash:quince"
                                         << "quince"
                                         << "cancel" << true << false << "" << none;
    QTest::newRow("empty stored, Enter") << opt << true << ""
                                         << ""
                                         << "click" << true << true << "" << none;
    QTest::newRow("empty stored, Cancel") << org << true << ""
                                          << ""
                                          << "cancel" << true << true << "" << none;
    QTest::newRow("empty hashed, Cancel") << opt << true << "hash:"
                                          << ""
                                          << "cancel" << true << true << "" << none;
    // Cut in the options file: even the right password cannot match, and the teacher is told.
    QTest::newRow("damaged stored hash") << opt << true << "$argon2id$v=19$m=65536,t=2,p=1$c2Fs"
                                         << "quince"
                                         << "click" << true << false << "" << kDamagedHash;
}

void TestMainMenu::passwordGate() {
    QFETCH(QString, button);
    QFETCH(bool, usePassword);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, prompted);
    QFETCH(bool, opens);
    QFETCH(QString, entered);
    QFETCH(QString, said);
    opts().UsePassword = usePassword;
    if (stored.startsWith("hash:")) {
        // Drops the five characters of "hash:" and stores the rest through the program's own
        // hashing. Other values go into the option unchanged, as if read from the options file.
        SetPassword(stored.mid(5));
    } else {
        opts().Password = stored;
    }
    // A value from an earlier entry, so that the rows which expect nothing entered prove that the
    // prompt clears it and does not merely leave it unset.
    app().EnteredPassword = "left over";

    ScopedDialogs seam;
    QString caption, enteredAtClose, saidOpen;
    // Runs in place of the user while the menu waits for the prompt. Results are carried out in
    // captured variables and compared later, since a QVERIFY in here would return from the lambda
    // without a value. The -1 returned on a surprise is neither QDialog::Accepted nor
    // QDialog::Rejected.
    seam->answer(ScriptedDialogs::DialogScript([&](QDialog* dialog) {
        auto* prompt = qobject_cast<PasswordPrompt*>(dialog);
        if (!prompt) return -1;
        caption = prompt->windowTitle();
        // Must come before the answers: the later isVisible() test can tell an accepted prompt
        // from one still open only if it was shown at all.
        prompt->show();
        QTest::keyClicks(prompt->Text1, typed);
        if (prompt->Text1->echoMode() != QLineEdit::Password) return -1;
        if (answer == "click") prompt->Command1->click();
        if (answer == "key") QTest::keyClick(prompt->Text1, Qt::Key_Return);
        if (answer == "cancel") prompt->Command2->click();
        if (prompt->isVisible()) {  // stays open for another try: given up
            auto* problem = prompt->findChild<QLabel*>("lblProblem");
            saidOpen = problem ? problem->text() : "?";
            prompt->Command2->click();
        }
        // Read here, while the prompt is being answered, because the menu clears the value before
        // the test's own checks run.
        enteredAtClose = app().EnteredPassword;
        if (!prompt->Text1->text().isEmpty()) return -1;  // the box keeps no copy
        return prompt->result();
    }));

    MainMenu* menu = makeMenu();
    menu->findChild<QPushButton*>(button)->click();
    flushDeletes();
    const QString screen = button == "cmdOptions" ? "frmOptions" : "frmBrowsPics";
    QCOMPARE(seam->shown.size(), size_t(prompted ? 1 : 0));
    if (prompted) {
        QCOMPARE(seam->shown.front().kind, ShownMessage::Dialog);
        QCOMPARE(caption, QString("Parlara Teacher Password"));
        QCOMPARE(enteredAtClose, entered);
        QCOMPARE(saidOpen, said);
    }
    // With the password in use nothing may remain after the gate, whether it opened or not. With
    // it off no prompt runs, so the "left over" marker is allowed to stay.
    QVERIFY(app().EnteredPassword.isEmpty() || !usePassword);
    QCOMPARE(bool(visibleWindow(screen)), opens);
    // The menu hides exactly when a screen opens. After a refused or cancelled prompt it stays on
    // show.
    QCOMPARE(menu->isHidden(), opens);
    QCOMPARE(CurrentMainMenu(), menu);  // hidden, never closed
}

// Wrong tries are slowed from the third in a row on: a growing wait, during which the prompt
// stays live (Cancel works) and which closing and opening it again does not shorten.
void TestMainMenu::wrongTriesWaitLonger() {
    // Two free tries, then 1, 2 and 4 seconds. Doubling on to the twelfth try would give 512
    // seconds; the expected 60 shows that the wait is capped.
    QCOMPARE((QList<int>{WrongPasswordWaitSeconds(1), WrongPasswordWaitSeconds(2),
                         WrongPasswordWaitSeconds(3), WrongPasswordWaitSeconds(4),
                         WrongPasswordWaitSeconds(5), WrongPasswordWaitSeconds(12)}),
             (QList<int>{0, 0, 1, 2, 4, 60}));
    opts().UsePassword = true;
    SetPassword("quince");
    MainMenu* menu = makeMenu();
    ScopedDialogs seam;
    QStringList said;
    QList<bool> enterTaken;
    // Each call adds one entry to both lists, so position n in said and enterTaken belongs to the
    // same moment. The lists are compared as a whole after both prompts.
    auto tryOnce = [&](PasswordPrompt* prompt, const QString& typed) {
        QTest::keyClicks(prompt->Text1, typed);
        QTest::keyClick(prompt->Text1, Qt::Key_Return);
        said << prompt->lblProblem->text();
        enterTaken << prompt->Command1->isEnabled();
    };
    qint64 waitedMs = 0, longestStep = 0;
    // First prompt: three wrong tries, the third starting a 1 second wait, then a fourth that
    // starts 2 seconds, then Cancel. That gives the first four entries.
    seam->answer(ScriptedDialogs::DialogScript([&](QDialog* dialog) {
        auto* prompt = qobject_cast<PasswordPrompt*>(dialog);
        prompt->show();
        for (int i = 0; i < 3; ++i) tryOnce(prompt, "apple");
        // The window answers all through the wait; the next try is taken after about 1 s.
        QElapsedTimer clock;
        clock.start();
        // The 5 second limit turns a prompt that stays locked into a failed check instead of an
        // endless loop.
        while (!prompt->Command1->isEnabled() && clock.elapsed() < 5000) {
            QElapsedTimer step;
            step.start();
            QTest::qWait(20);
            // A 20 ms wait that returns much later means the event loop was blocked, for instance
            // by a sleep inside the prompt. The longest one is checked against 300 ms below.
            longestStep = std::max(longestStep, step.elapsed());
        }
        waitedMs = clock.elapsed();
        tryOnce(prompt, "pear");
        prompt->Command2->click();  // Cancel works while waiting
        return prompt->result();
    }));
    // Second prompt, opened straight after the first. Its first entry is what the prompt shows
    // before anything is typed, which proves that the wait outlived the closed window.
    seam->answer(ScriptedDialogs::DialogScript([&](QDialog* dialog) {
        auto* prompt = qobject_cast<PasswordPrompt*>(dialog);
        prompt->show();
        said << prompt->lblProblem->text();
        enterTaken << prompt->Command1->isEnabled();
        tryOnce(prompt, "quince");  // during the wait: not taken
        QElapsedTimer clock;
        clock.start();
        while (!prompt->Command1->isEnabled() && clock.elapsed() < 5000) QTest::qWait(20);
        // The same word was already typed during the wait. Had it stayed in the box, this would
        // read "quincequince" and fail, so the refused try must leave nothing behind.
        tryOnce(prompt, "quince");
        return prompt->result();
    }));
    menu->cmdOptions->click();
    QVERIFY(!visibleWindow("frmOptions"));
    // The wait is nominally 1 second; the wide limits allow for timer steps and a slow machine.
    QVERIFY2(waitedMs > 700 && waitedMs < 2500, qPrintable(QString::number(waitedMs)));
    QVERIFY2(longestStep < 300, qPrintable(QString::number(longestStep)));
    menu->cmdOptions->click();
    flushDeletes();
    const QString wrong = "That is not the password.";
    const QString wait1 = wrong + "\nPlease wait 1 second before the next try.";
    const QString wait2 = wrong + "\nPlease wait 2 seconds before the next try.";
    QCOMPARE(said.size(), 7);
    QCOMPARE(said.mid(0, 5), (QStringList{wrong, wrong, wait1, wait2, wait2}));
    // The remaining seconds may have counted down from 2 to 1 by the time this try was recorded,
    // so both texts are right.
    QVERIFY2(said[5] == wait1 || said[5] == wait2, qPrintable(said[5]));  // reopened, waiting
    // Recorded after the successful try: once the wait is over the second line is gone, and
    // accepting the password does not rewrite the label.
    QCOMPARE(said[6], wrong);
    QCOMPARE(enterTaken, (QList<bool>{true, true, false, false, false, false, true}));
    QVERIFY(visibleWindow("frmOptions"));
    // A right password ends the row of wrong ones, here four, so the next mistake gets its two
    // free tries again.
    QCOMPARE(app().WrongPasswordTries, 0);
}

void TestMainMenu::focusBackAfterPromptClosed_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("close");  // how the prompt is left
    for (const char* button : {"cmdOptions", "cmdOrgPics"}) {
        // Both ways of leaving are tried from both teacher buttons, because a wrong try first
        // changes the prompt's state and Escape does not.
        for (const char* close : {"Escape", "wrong, then Cancel"}) {
            QTest::addRow("%s, %s", button, close) << button << close;
        }
    }
}

// A prompt that closes without opening anything gives the focus back to the first pupil button,
// so that the next Enter starts a recording instead of asking for the password again.
void TestMainMenu::focusBackAfterPromptClosed() {
    QFETCH(QString, button);
    QFETCH(QString, close);
    opts().UsePassword = true;
    SetPassword("quince");
    ScopedDialogs seam;
    seam->answer(ScriptedDialogs::DialogScript([&](QDialog* dialog) {
        auto* prompt = qobject_cast<PasswordPrompt*>(dialog);
        prompt->show();
        if (close == "Escape") {
            QTest::keyClick(prompt->Text1, Qt::Key_Escape);
        } else {
            QTest::keyClicks(prompt->Text1, "apple");
            QTest::keyClick(prompt->Text1, Qt::Key_Return);
            prompt->Command2->click();
        }
        return prompt->result();
    }));
    MainMenu* menu = makeMenu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    auto* used = menu->findChild<QWidget*>(button);
    // Focus is moved as the Tab key would move it, so the test starts from a keyboard user's
    // position on the teacher's button.
    used->setFocus(Qt::TabFocusReason);
    QTest::keyClick(used, Qt::Key_Return);
    flushDeletes();
    QCOMPARE(seam->shown.size(), size_t(1));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->focusWidget(), menu->imgStartTelling);
    // focusWidget() names the window's focus child even when the window is inactive, so the check
    // above passes early. The ring is looked for only once the menu is active again.
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QVERIFY(test::focusRingShown(menu->imgStartTelling));
}

void TestMainMenu::teacherButtonsTakeKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("screen");
    for (const auto& [button, screen] :
         {std::pair{"cmdOptions", "frmOptions"}, std::pair{"cmdOrgPics", "frmBrowsPics"}}) {
        for (const auto& [name, key] :
             {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter},
              std::pair{"Space", Qt::Key_Space}}) {
            // The column is declared as int, and test data must be streamed in the declared type,
            // so the key is converted here and back to Qt::Key in the test.
            QTest::addRow("%s, %s", button, name) << button << int(key) << screen;
        }
    }
}

// A keyboard user presses the focused teacher button as the pupils' buttons: Enter or Space.
void TestMainMenu::teacherButtonsTakeKeys() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, screen);
    opts().UsePassword = false;
    ScopedDialogs seam;
    MainMenu* menu = makeMenu();
    auto* b = menu->findChild<QPushButton*>(button);
    QVERIFY(b);
    // Space presses any QPushButton, but Return and Enter depend on autoDefault, which is on by
    // default only for buttons inside a QDialog. All three keys are therefore tried, the keypad's
    // Enter included.
    QTest::keyClick(b, Qt::Key(key));
    flushDeletes();
    QVERIFY(visibleWindow(screen));
    QVERIFY(menu->isHidden());
}

void TestMainMenu::comesBackWithFocusOnFirstPupilButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("after Options") << "cmdOptions"
                                   << "frmOptions";
    QTest::newRow("after Organise pictures") << "cmdOrgPics"
                                             << "frmBrowsPics";
    QTest::newRow("after recording") << "imgStartTelling"
                                     << "frmTellYourStoryHere";
}

// Whichever button was used last, the menu comes back with the focus (and its ring) on the first
// pupil button, so that Enter starts a recording, never the teacher's password prompt.
void TestMainMenu::comesBackWithFocusOnFirstPupilButton() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    opts().UsePassword = false;
    ScopedDialogs seam;
    MainMenu* menu = makeMenu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(menu->focusWidget(), menu->imgStartTelling);
    auto* used = menu->findChild<QWidget*>(button);
    QVERIFY(used);
    used->setFocus(Qt::TabFocusReason);
    QTest::keyClick(used, Qt::Key_Return);
    flushDeletes();
    QVERIFY(menu->isHidden());
    clickBack(screen);
    QVERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(menu->focusWidget(), menu->imgStartTelling);
    QVERIFY(test::focusRingShown(menu->imgStartTelling));

    // Switched on only now: if the focus had stayed on a teacher button, this Return would raise a
    // prompt, and the dialog seam would record it.
    opts().UsePassword = true;
    QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
    flushDeletes();
    QVERIFY(visibleWindow("frmTellYourStoryHere"));
    QVERIFY(seam->shown.empty());  // no password prompt
}

// The microphone check is opened first because it stands beside the menu: a window left open would
// keep the program running. The test has no application loop of its own to see end, so it checks
// that both windows are gone.
void TestMainMenu::finishedEndsTheProgram() {
    MainMenu* menu = makeMenu();
    click(menu->imgCheckMic);
    QVERIFY(visibleWindow("frmCheckMic"));
    click(menu->imgFinished);
    flushDeletes();
    QVERIFY(!CurrentMainMenu());
    QVERIFY(!visibleWindow("frmCheckMic"));
}

void TestMainMenu::registeredScreenReplacesPlaceholder() {
    int made = 0;
    SetScreenFactory("frmTellYourStoryHere", [&made] {
        ++made;
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setObjectName("frmTellYourStoryHere");
        // Makes closing delete the window, since the test keeps no owner for it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setProperty("real", true);
        return w;
    });
    MainMenu* menu = makeMenu();
    click(menu->imgStartTelling);
    // Taken out before the first check, because a failing check returns at once. A factory left
    // registered would reach later tests and hold a reference to the local variable made, which no
    // longer exists by then.
    SetScreenFactory("frmTellYourStoryHere", nullptr);
    QCOMPARE(made, 1);
    QWidget* screen = visibleWindow("frmTellYourStoryHere");
    QVERIFY(screen && screen->property("real").toBool());
    // The substitute has no go-back button, so finding none confirms that the placeholder was not
    // built instead.
    QVERIFY(!screen->findChild<PictureButton*>("imgGoBack"));
}

// Each window's style sheet names the window by its object name: a sheet that names it by
// anything else leaves the window plain grey.
void TestMainMenu::windowsKeepTheirColours() {
    struct Case {
        const char* window;
        std::function<QWidget*()> make;
        QPoint at;
        QColor colour;
    };
    // The points are in window coordinates and must fall on bare background, away from child
    // widgets. The two password rows look at both sides of the border: x = 1 lies on it, x = 6
    // already inside.
    const std::vector<Case> cases{
        {"naming window", [] { return new NamingWindow; }, {4, 160}, QColor("#FFFFC0")},
        {"errors window", [] { return new FolderProblemsWindow; }, {4, 4}, QColor("#fff7e0")},
        {"password border", [] { return new PasswordPrompt; }, {1, 100}, QColor("#2B3A55")},
        {"password inside", [] { return new PasswordPrompt; }, {6, 200}, QColor("#FFF8E1")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w(c.make());
        // The window is never shown, so its style sheet has to be applied explicitly before grab()
        // paints it into an image.
        w->ensurePolished();
        const QColor seen = w->grab().toImage().pixelColor(c.at);
        // An exact match with no tolerance: a blended or antialiased pixel would fail.
        QVERIFY2(seen == c.colour, qPrintable(QString("%1: %2 at (%3, %4), expected %5")
                                                  .arg(c.window, seen.name())
                                                  .arg(c.at.x())
                                                  .arg(c.at.y())
                                                  .arg(c.colour.name())));
    }
}

// The windows carry the program's icon and name the desktop entry that is installed.
void TestMainMenu::tiedToItsDesktopEntry() {
    // The id is kept without its ending: ".desktop" is added below to find the entry in the source
    // tree's packaging folder. Renaming the id or the file alone breaks this check.
    platform::TieToDesktopEntry();
    QCOMPARE(QGuiApplication::desktopFileName(), QString(platform::kDesktopId));
    QVERIFY(QFile::exists(QString(PARLARA_SOURCE_DIR "/packaging/") + platform::kDesktopId +
                          ".desktop"));
    // A QIcon built from a missing picture can still look valid, so a pixmap is actually asked
    // for.
    QVERIFY(!QApplication::windowIcon().pixmap(64).isNull());
}

// Creates the QApplication that widgets need before running the slots. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
