/*
 * Drives the options window as a teacher would, with clicks, keys and scripted dialogs, then
 * compares the options in memory, the files on disk and the widgets with what is expected. Qt Test
 * calls init and cleanup around every test function, and around each row of a _data function, so
 * every run starts from its own temporary application folder. A test sets opts() and creates
 * recordings first and then calls open(), because the window takes its first state from them.
 * Dialogs are answered through ScopedDialogs, whose answers are queued before the click that needs
 * them. The window under test, the main menu and the options are shared through global functions,
 * not passed around.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <functional>

#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/OptionsFile.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "ui/MainMenu.h"
#include "ui/PasswordPrompt.h"
#include "ui/Screens.h"

using namespace parlara;
using test::flushDeletes;
using test::visibleWindow;

namespace {

// Catches what the window asks the file manager to open; `opens` says whether one could.
struct OpenedFolders {
    // The hook captures this object's address, so the object must stay where it is, uncopied, for
    // as long as a click can open a folder. It is made after open(), since it needs the window to
    // hang the hook on.
    explicit OpenedFolders(OptionsWindow* w, bool opens = true) {
        w->shellOpen = [this, opens](const QString& path) {
            paths << path;
            return opens;
        };
    }
    // The paths in the order they were asked for; a path is noted even when `opens` is false, so a
    // test can tell a failed opening from one never tried.
    QStringList paths;
};

// Answers the password prompt with the given text.
ScriptedDialogs::DialogScript typePassword(const QString& text) {
    // The text is captured by value because the script runs later, when the prompt appears. Any
    // other dialog gets -1, so a script that meets the wrong window does not type into it. The
    // prompt is shown here and its button clicked by code, and the result is read after that click
    // has set it.
    return [text](QDialog* dialog) {
        auto* prompt = qobject_cast<PasswordPrompt*>(dialog);
        if (!prompt) return -1;
        prompt->show();
        QTest::keyClicks(prompt->Text1, text);
        prompt->Command1->click();
        return prompt->result();
    };
}

}  // namespace

// Private slots are what Qt Test finds and runs, so a new test must be declared in that section; a
// slot named like a test plus _data supplies its rows. Helpers such as open() stay outside the
// slots, or they would be run as tests.
class TestOptionsWindow : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void loadingShowsTheOptionsAndChangesNothing();
    void eachControlChangesItsFieldOnly_data();
    void eachControlChangesItsFieldOnly();
    void passwordBoxFollowsUseThis();
    void qualityOutsideTheButtons();
    void tabEntersQualityAtTheChosenOne_data();
    void tabEntersQualityAtTheChosenOne();
    void noTitleWithScreenSwitch();
    void fontRoundsHalfToEven_data();
    void fontRoundsHalfToEven();
    void coloursAndCancelledDialogs();
    void saveAndUse_data();
    void saveAndUse();
    void deleteRecording_data();
    void deleteRecording();
    void deleteQuestionShowsInvisibleCharacters();
    void deleteLeavesAFolderThatKeepsASubFolder_data();
    void deleteLeavesAFolderThatKeepsASubFolder();
    void openRecordingAndOpenAll();
    void aFolderThatCannotBeOpenedIsNamed();
    void deletingALinkedRecordingKeepsWhatItLinksTo();
    void fontDialogOpensOnTheCurrentFont();
    void fontNotInstalled_data();
    void fontNotInstalled();
    void teachersGuide();
    void missingSavedSpeechFolder();
    void mainMenuOpensItBehindThePassword();
    void networkOptionsHideAndReturn();
    void languageForTheClass();

  private:
    OptionsWindow* open();
    // Owns the temporary application folder; replaced in init and released in cleanup, so no test
    // sees another's files.
    std::unique_ptr<test::TempAppFolder> env_;
    // The recordings folder as it stood at init. A test that points SavedSpeechFolder elsewhere
    // does not change this copy.
    QString speech_;
};

// speech_ is read only after the admin folder is set up, so that it names this test's own folder.
// The password "quince" is the one the gate tests count on, and the factory lets the main menu
// reach the real window under the name frmOptions.
void TestOptionsWindow::init() {
    env_ = std::make_unique<test::TempAppFolder>();
    test::useAdminFolder(env_->path());
    speech_ = opts().SavedSpeechFolder;
    SetPassword("quince");
    SetScreenFactory("frmOptions", CreateOptionsWindow);
}

// Windows are closed before the folder goes, so none is left open on files that have vanished. The
// factory is taken out as well, which leaves the registration to the next init.
void TestOptionsWindow::cleanup() {
    test::closeAllWindows();
    SetScreenFactory("frmOptions", nullptr);
    env_.reset();
}

// The cast relies on the factory making an OptionsWindow. Callers get a plain pointer and do not
// delete it: the window goes by its own button or by closeAllWindows in cleanup.
OptionsWindow* TestOptionsWindow::open() {
    auto* w = static_cast<OptionsWindow*>(CreateOptionsWindow());
    w->show();
    return w;
}

void TestOptionsWindow::loadingShowsTheOptionsAndChangesNothing() {
    Options& o = opts();
    o.CanEndEarly = false;
    o.UseSequence = true;
    o.KbdSupport = true;
    o.ChangeRes = false;
    o.MovingWindows = true;
    o.UsePassword = true;
    o.RecordQuality = 2;
    o.TypeFontName = "Liberation Serif";
    o.TypeFontSize = 17;
    // The lowest byte holds red and the highest of the three holds blue. Using one pure colour for
    // each field means that reading the bytes in the opposite order would swap red and blue in the
    // sample and fail below.
    o.TypeFontColour = 0x0000FF;  // red
    o.TypeBackColour = 0xFF0000;  // blue
    // Three folders but two recordings: "notes" lacks the .story ending and must not be listed.
    // "apple" is expected before "Zoo", which a plain comparison of character codes would put the
    // other way round, since capitals come first there.
    QDir(speech_).mkpath("Zoo.story");
    QDir(speech_).mkpath("apple.story");
    QDir(speech_).mkpath("notes");
    // Filled in beforehand so that the check at the end can see opening the window empty it.
    app().ChosenRecording = "/x/y.story";
    const Options before = o;

    OptionsWindow* w = open();
    // Filling in the controls can fire the same signals as a click, so the whole structure is
    // compared: loading must not write anything back.
    QCOMPARE(opts(), before);
    QCOMPARE(w->windowTitle(), QString("Parlara Options"));
    QVERIFY(!w->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!w->chkCanEndEarly->isChecked());
    QVERIFY(w->chkUseSequence->isChecked());
    QVERIFY(w->chkKbdSupport->isChecked());
    QVERIFY(!w->chkChangeRes->isChecked());
    QVERIFY(w->chkMovingWindows->isChecked());
    QVERIFY(w->chkUsePassword->isChecked());
    // The box can be used because UsePassword is on, but it stays empty although init set a
    // password: the stored one is not shown.
    QVERIFY(w->txtPassword->isEnabled());
    QVERIFY(w->txtPassword->text().isEmpty());
    QCOMPARE(w->txtPassword->echoMode(), QLineEdit::Password);
    QVERIFY(!w->optRecordQuality[1]->isChecked());
    QVERIFY(w->optRecordQuality[2]->isChecked());
    QVERIFY(!w->optRecordQuality[3]->isChecked());
    QCOMPARE(w->lblShowfont->text(), QString("Liberation Serif"));
    QCOMPARE(w->lblShowfont->font().family(), QString("Liberation Serif"));
    QCOMPARE(w->lblShowfont->font().pointSize(), 17);
    QCOMPARE(w->lblShowfont->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(w->lblShowfont->palette().color(QPalette::Window), QColor(Qt::blue));
    QCOMPARE(w->lstGetStory->count(), 2);
    QCOMPARE(w->lstGetStory->item(0)->text(), QString("apple"));
    QCOMPARE(w->lstGetStory->item(1)->text(), QString("Zoo"));
    QVERIFY(app().ChosenRecording.isEmpty());
    // Texts of the window as teachers read them.
    QCOMPARE(w->optRecordQuality[3]->text(), QString("High: 10 mins= 100 MB.  (CD quality)"));
    QCOMPARE(w->chkMovingWindows->toolTip(),
             QString("Allows pupils to drag windows on the desktop"));
    QCOMPARE(w->findChild<QGroupBox*>("frmRecordQuality")->title(), QString("Recording quality"));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
}

// Each lambda states the field's value after one click, so the rows depend on the options init
// leaves: CanEndEarly starts true and becomes false, KbdSupport starts false and becomes true. If
// a default changes, its row must change too.
void TestOptionsWindow::eachControlChangesItsFieldOnly_data() {
    using Change = std::function<void(Options&)>;
    // The object name of the widget, index included for the quality buttons; the test finds the
    // control by it.
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byKey");  // the space bar instead of the mouse
    QTest::addColumn<Change>("change");
    QTest::newRow("end early") << "chkCanEndEarly" << false
                               << Change([](Options& o) { o.CanEndEarly = false; });
    QTest::newRow("sequence") << "chkUseSequence" << true
                              << Change([](Options& o) { o.UseSequence = false; });
    QTest::newRow("keyboard") << "chkKbdSupport" << false
                              << Change([](Options& o) { o.KbdSupport = true; });
    QTest::newRow("screen") << "chkChangeRes" << true
                            << Change([](Options& o) { o.ChangeRes = true; });
    QTest::newRow("moving") << "chkMovingWindows" << false
                            << Change([](Options& o) { o.MovingWindows = true; });
    QTest::newRow("password") << "chkUsePassword" << false
                              << Change([](Options& o) { o.UsePassword = true; });
    QTest::newRow("medium") << "optRecordQuality(2)" << false
                            << Change([](Options& o) { o.RecordQuality = 2; });
    QTest::newRow("high") << "optRecordQuality(3)" << true
                          << Change([](Options& o) { o.RecordQuality = 3; });
}

void TestOptionsWindow::eachControlChangesItsFieldOnly() {
    QFETCH(QString, control);
    QFETCH(bool, byKey);
    using Change = std::function<void(Options&)>;
    // QFETCH insists on the very type the column was added with, so this alias and the one in the
    // _data function must stay the same.
    QFETCH(Change, change);
    OptionsWindow* w = open();
    const Options before = opts();
    Options expected = before;
    // The change is made to a copy of all the options, so comparing whole structures also catches
    // a control that touches a second field.
    change(expected);
    auto* button = w->findChild<QAbstractButton*>(control);
    QVERIFY(button);
    if (byKey) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        // Without a position the click would land in the middle of the widget, which on a wide
        // check box can lie beyond its text, where it does not react. Six pixels in from the left
        // edge hits the box itself.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    QCOMPARE(opts(), expected);
    // A second click on a box puts the field back.
    if (qobject_cast<QCheckBox*>(button)) {
        // Radio buttons are left out because clicking the chosen one again keeps it chosen. After
        // two clicks a check box must leave all the options as they were at the start.
        button->click();
        QCOMPARE(opts(), before);
    }
}

// The password box has to be right at loading as well as after each click, in both directions, and
// the option has to move together with it.
void TestOptionsWindow::passwordBoxFollowsUseThis() {
    opts().UsePassword = false;
    OptionsWindow* w = open();
    QVERIFY(!w->txtPassword->isEnabled());
    w->chkUsePassword->click();
    QVERIFY(w->txtPassword->isEnabled());
    QVERIFY(opts().UsePassword);
    w->chkUsePassword->click();
    QVERIFY(!w->txtPassword->isEnabled());
    QVERIFY(!opts().UsePassword);
}

// A stored quality with no button is kept, not corrected: with 7 no button is checked, the label
// shows the 7 and the field stays 7. Choosing button 1 then stores 1 and hides the label.
void TestOptionsWindow::qualityOutsideTheButtons() {
    opts().RecordQuality = 7;
    OptionsWindow* w = open();
    // The button array is used from index 1, so that the index equals the stored quality.
    for (int i = 1; i <= 3; ++i) QVERIFY(!w->optRecordQuality[i]->isChecked());
    QVERIFY(w->lblOtherQuality->isVisible());
    QVERIFY(w->lblOtherQuality->text().contains("7"));
    QCOMPARE(opts().RecordQuality, 7);
    w->optRecordQuality[1]->click();
    QCOMPARE(opts().RecordQuality, 1);
    QVERIFY(!w->lblOtherQuality->isVisible());
}

void TestOptionsWindow::tabEntersQualityAtTheChosenOne_data() {
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("entered");  // the button Tab enters at
    QTest::newRow("low") << 1 << 1;
    QTest::newRow("medium") << 2 << 2;
    QTest::newRow("high") << 3 << 3;
    // With no button chosen, Tab still needs a way into the group, and that is the first button.
    QTest::newRow("none of these") << 7 << 1;
}

void TestOptionsWindow::tabEntersQualityAtTheChosenOne() {
    QFETCH(int, quality);
    QFETCH(int, entered);
    opts().RecordQuality = quality;
    OptionsWindow* w = open();
    // Keyboard focus is reported only for the active window, so the test waits for activation
    // before it sends Tab.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The check box that comes just before the quality buttons in the tab order; moving it in the
    // layout breaks this test.
    w->chkUseSequence->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->chkUseSequence, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->optRecordQuality[entered]);
    // Arriving by Tab must not choose anything: with quality 7 the focus sits on button 1 while
    // the option is still 7.
    QCOMPARE(opts().RecordQuality, quality);
}

void TestOptionsWindow::noTitleWithScreenSwitch() {
    // No title bar (on an 800 x 600 screen it would push the bottom buttons off), but its own
    // title for the window manager, which would otherwise name it after the program.
    opts().ChangeRes = true;
    OptionsWindow* w = open();
    QCOMPARE(w->windowTitle(), QString("Parlara Options"));
    QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The field follows the box; the title bar waits for the next opening.
    w->chkChangeRes->click();
    QVERIFY(!opts().ChangeRes);
}

// The two halves together pin down the rule: rounding up would make 10.5 into 11, and cutting off
// would make 11.5 into 11, while half to even gives 10 and 12. The other rows show that ordinary
// values go to the nearest whole number.
void TestOptionsWindow::fontRoundsHalfToEven_data() {
    QTest::addColumn<double>("chosen");
    QTest::addColumn<int>("stored");
    QTest::newRow("10.5") << 10.5 << 10;
    QTest::newRow("11.5") << 11.5 << 12;
    QTest::newRow("12.4") << 12.4 << 12;
    QTest::newRow("9") << 9.0 << 9;
}

void TestOptionsWindow::fontRoundsHalfToEven() {
    QFETCH(double, chosen);
    QFETCH(int, stored);
    OptionsWindow* w = open();
    QFont font("Liberation Mono");
    font.setPointSizeF(chosen);
    ScopedDialogs seam;
    // Queued before the click, because the dialog opens and is answered inside it; when mouseClick
    // returns, the options already hold the result.
    seam->answer(font);
    Options expected = opts();
    expected.TypeFontName = "Liberation Mono";
    expected.TypeFontSize = stored;
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(seam->shown.size(), size_t(1));
    QCOMPARE(seam->shown[0].kind, ShownMessage::Font);
    QCOMPARE(opts(), expected);
    QCOMPARE(w->lblShowfont->text(), QString("Liberation Mono"));
    QCOMPARE(w->lblShowfont->font().family(), QString("Liberation Mono"));
    QCOMPARE(w->lblShowfont->font().pointSize(), stored);
}

void TestOptionsWindow::coloursAndCancelledDialogs() {
    OptionsWindow* w = open();
    const QString shownBefore = w->lblShowfont->text();
    const Options before = opts();
    ScopedDialogs seam;  // no answers: every dialog is cancelled
    w->Command2->click();
    w->Command3->click();
    w->Command4->click();
    QCOMPARE(seam->shown.size(), size_t(3));
    QCOMPARE(opts(), before);
    QCOMPARE(w->lblShowfont->text(), shownBefore);

    // Answers are used in the order they were queued, so the first colour goes to Command3, the
    // letters, and the second to Command4, the background.
    seam->answer(QColor(0x12, 0x34, 0x56)).answer(QColor(0xAB, 0xCD, 0xEF));
    w->Command3->click();
    w->Command4->click();
    Options expected = before;
    // Red 0x12 goes in the low byte, green 0x34 in the middle and blue 0x56 on top, which gives
    // 0x563412. Three different bytes make any swap visible.
    expected.TypeFontColour = 0x563412;
    expected.TypeBackColour = 0xEFCDAB;
    QCOMPARE(opts(), expected);
    QCOMPARE(w->lblShowfont->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    QCOMPARE(w->lblShowfont->palette().color(QPalette::Window), QColor(0xAB, 0xCD, 0xEF));
    // Converting there and back must give the same colour; 1, 2, 3 again tells the channels apart.
    QCOMPARE(ColourFromOption(OptionFromColour(QColor(1, 2, 3))), QColor(1, 2, 3));
}

// Each row pairs a spelling in other letter cases that must be let in with a password that must be
// refused. Where a new one is typed, the refused one is the old "quince", which shows that it was
// really replaced.
void TestOptionsWindow::saveAndUse_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("gateAccepts");
    QTest::addColumn<QString>("gateRefuses");
    QTest::newRow("none typed keeps the password") << ""
                                                   << "QUINCE"
                                                   << "Lemon";
    QTest::newRow("capitals typed") << "Lemon Tree"
                                    << "lemon tree"
                                    << "quince";
    QTest::newRow("small letters typed") << "pear"
                                         << "PEAR"
                                         << "quince";
}

void TestOptionsWindow::saveAndUse() {
    QFETCH(QString, typed);
    QFETCH(QString, gateAccepts);
    QFETCH(QString, gateRefuses);
    const QString storedBefore = opts().Password;
    OptionsWindow* w = open();
    // Must come before the typing: this click switches the option on and enables the box, and a
    // disabled box takes no keys.
    w->chkUsePassword->click();
    w->chkKbdSupport->click();
    QTest::keyClicks(w->txtPassword, typed);
    // Becomes null when the window is destroyed, which a plain pointer could not show. Deletion is
    // put off to the event loop, so flushDeletes has to run before the check.
    QPointer<OptionsWindow> alive(w);
    ScopedDialogs seam;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    flushDeletes();
    QVERIFY(seam->shown.empty());
    QVERIFY(!alive);
    QVERIFY(CurrentMainMenu() && CurrentMainMenu()->isVisible());
    if (typed.isEmpty()) QCOMPARE(opts().Password, storedBefore);

    // The file holds exactly the options in memory, password included.
    QCOMPARE(env_->read("parlara.options"), SerializeOptions(opts()));
    // Filled from the file alone, so the two boxes ticked above are seen to have been saved and
    // not merely held in memory.
    Options reread;
    QVERIFY(ParseOptions(env_->read("parlara.options"), reread, nullptr).number == 0);
    QVERIFY(reread.UsePassword && reread.KbdSupport);

    // The gate takes the password in any letter case.
    seam->answer(typePassword(gateRefuses)).answer(typePassword(gateAccepts));
    // Each call uses up one script: the refused password answers the first prompt and the accepted
    // one the second.
    QVERIFY(!PasswordAccepted());
    QVERIFY(PasswordAccepted());
}

// listAfter is compared both with the list in the window and with the folders on disk, so the two
// cannot drift apart unnoticed.
void TestOptionsWindow::deleteRecording_data() {
    QTest::addColumn<QString>("select");  // empty: nothing selected
    QTest::addColumn<int>("answer");      // to the question: 0 Yes, 1 No
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("listAfter");
    const QStringList all{"Ann", "Bob"};
    QTest::newRow("nothing selected")
        << "" << 0 << QStringList{"You need to choose a recording from the list to delete."} << all;
    QTest::newRow("answered No") << "Bob" << 1 << QStringList{"Click Yes to delete 'Bob'"} << all;
    QTest::newRow("answered Yes") << "Bob" << 0 << QStringList{"Click Yes to delete 'Bob'"}
                                  << QStringList{"Ann"};
}

void TestOptionsWindow::deleteRecording() {
    QFETCH(QString, select);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, listAfter);
    for (const char* name : {"Ann", "Bob"}) {
        // Names with and without an ending, and a hidden one. A deletion that passed over hidden
        // files would leave the folder non-empty, and a non-empty folder cannot be removed.
        for (const char* file : {"x.wav", "picture01.jpg", "timing", ".hidden"}) {
            test::writeFile(speech_ + "/" + name + ".story/" + file, "data");
        }
    }
    OptionsWindow* w = open();
    if (!select.isEmpty()) {
        w->lstGetStory->setCurrentItem(w->lstGetStory->findItems(select, Qt::MatchExactly)[0]);
    }
    ScopedDialogs seam;
    seam->answer(answer);
    QTest::mouseClick(w->comDeleteStory, Qt::LeftButton);
    QCOMPARE(seam->texts(), messages);
    // Reading the first entry is sound because the comparison above, which ends the test when it
    // fails, expects one message in every row.
    const ShownMessage& m = seam->shown[0];
    QCOMPARE(m.kind, ShownMessage::Mine);
    QCOMPARE(m.title, QString(select.isEmpty() ? "Problem..." : "Delete Recording..."));
    // True just for a message with Yes and No and without OK. One line thus demands a question
    // when something is selected and rules it out when nothing is.
    QCOMPARE(m.yes && m.no && !m.ok, !select.isEmpty());
    QStringList shown;
    for (int i = 0; i < w->lstGetStory->count(); ++i) shown << w->lstGetStory->item(i)->text();
    QCOMPARE(shown, listAfter);
    QStringList onDisk;
    // ".story" has six characters, so "Ann.story" becomes "Ann" and can be compared with the names
    // in the list.
    for (const QString& e : test::entries(speech_)) onDisk << e.chopped(6);
    QCOMPARE(onDisk, listAfter);
    // Deleting Bob must not reach into Ann: all four of her files are still there, the hidden one
    // included.
    QCOMPARE(test::entries(speech_ + "/Ann.story").size(), 4);
}

// A recording's name, as its folder holds it, is quoted with its invisible characters shown: an
// override cannot make the question name another recording.
void TestOptionsWindow::deleteQuestionShowsInvisibleCharacters() {
    // U+202E makes the text after it display from right to left and U+200B has no width, so on
    // screen the name would pass for a different one.
    test::writeFile(speech_ + QString::fromUtf8("/Ann\u202Enna\u200B.story/timing"), "1");
    OptionsWindow* w = open();
    w->lstGetStory->setCurrentRow(0);
    ScopedDialogs seam;
    seam->answer(1);  // No
    w->comDeleteStory->click();
    QCOMPARE(seam->texts(), QStringList{"Click Yes to delete 'Ann<U+202E>nna<U+200B>'"});
}

void TestOptionsWindow::deleteLeavesAFolderThatKeepsASubFolder_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a sub-folder") << "folder";
    QTest::newRow("a link to a folder outside") << "link";
}

// What is not the recording's own (a sub-folder, a link to a folder, which is never followed) is
// left, and the message says what is left and why; nothing outside the recording is deleted.
void TestOptionsWindow::deleteLeavesAFolderThatKeepsASubFolder() {
    QFETCH(QString, kind);
    // Stands for a folder that belongs to somebody else; it is linked to in one row and must keep
    // its file in both.
    QTemporaryDir outside;
    test::writeFile(outside.filePath("keep.txt"), "data");
    const QString story = speech_ + "/Cy.story";
    test::writeFile(story + "/Cy.wav", "data");
    test::writeFile(story + "/picture01.gif", "data");
    if (kind == "folder") {
        test::writeFile(story + "/extra/keep.txt", "data");
    } else {
        QVERIFY(QFile::link(outside.path(), story + "/extra"));
    }
    OptionsWindow* w = open();
    w->lstGetStory->setCurrentRow(0);
    ScopedDialogs seam;
    // No answer is queued, yet the deletion goes ahead: an unanswered question counts as Yes here,
    // whereas unanswered font and colour dialogs are cancelled.
    w->comDeleteStory->click();
    // The first message is the question and the second the report of what was left.
    QCOMPARE(seam->shown.size(), size_t(2));
    const ShownMessage& m = seam->shown[1];
    QCOMPARE(m.kind, ShownMessage::Plain);
    QCOMPARE(m.buttons, MsgButtons::Ok);
    const QString why =
        kind == "folder"
            ? QString(
                  "\"extra\", a folder: Parlara deletes only the files of a recording, never "
                  "a folder inside it.")
            : "\"extra\", a link to the folder " + outside.path() +
                  ": Parlara never deletes through a link, so that nothing outside the recording "
                  "is touched.";
    QCOMPARE(m.text,
             "Error 75 (Path/File access error) Parlara couldn't delete that folder "
             "completely. It may contain system files like 'thumbs.db'\n\nLeft in " +
                 story + ":\n" + why);
    // The recording's own two files are gone even though the folder could not be removed: what can
    // be deleted is deleted, and the rest stays.
    QCOMPARE(test::entries(story), QStringList{"extra"});
    // In the link row this listing goes through the link, so it also shows that the link still
    // leads to an untouched folder.
    QCOMPARE(test::entries(story + "/extra"), QStringList{"keep.txt"});
    QCOMPARE(test::readFile(outside.filePath("keep.txt")), QByteArray("data"));
    // The recording stays in the list because its folder still exists.
    QCOMPARE(w->lstGetStory->count(), 1);
    QCOMPARE(w->lstGetStory->item(0)->text(), QString("Cy"));
}

void TestOptionsWindow::openRecordingAndOpenAll() {
    QDir(speech_).mkpath("My trip.story");
    OptionsWindow* w = open();
    OpenedFolders opened(w);
    ScopedDialogs seam;
    // Nothing is selected yet, so the window must explain itself and not ask for any folder.
    w->comOpenStory->click();
    QCOMPARE(seam->texts(), QStringList{"You need to choose a recording from the list to open."});
    QCOMPARE(seam->shown[0].title, QString("Problem..."));
    QVERIFY(opened.paths.isEmpty());
    w->lstGetStory->setCurrentRow(0);
    w->comOpenStory->click();
    w->comOpenAll->click();
    QCOMPARE(opened.paths, (QStringList{speech_ + "/My trip.story", speech_}));
    // Still the one message from the first click: an opening that succeeds says nothing.
    QCOMPARE(seam->shown.size(), size_t(1));
}

// With no file manager to open it, the recording's folder is named for the teacher to find.
void TestOptionsWindow::aFolderThatCannotBeOpenedIsNamed() {
    QDir(speech_).mkpath("My trip.story");
    OptionsWindow* w = open();
    OpenedFolders opened(w, false);
    ScopedDialogs seam;
    w->lstGetStory->setCurrentRow(0);
    w->comOpenStory->click();
    w->comOpenAll->click();
    // The same two requests are made as when opening works; only the answer differs, and each
    // refusal brings its own message.
    QCOMPARE(opened.paths, (QStringList{speech_ + "/My trip.story", speech_}));
    QCOMPARE(seam->titles(), (QStringList{"Parlara", "Parlara"}));
    QCOMPARE(seam->shown[0].icon, MsgIcon::Exclamation);
    QVERIFY(
        seam->texts()[0].startsWith("Parlara could not open this folder in the file manager:\n" +
                                    speech_ + "/My trip.story\n"));
    // The line break straight after the path matters: the first message also contains this folder,
    // but followed by the recording's name.
    QVERIFY(seam->texts()[1].contains("file manager:\n" + speech_ + "\n"));
}

// A listed recording that is a link to another folder: deleting it takes the link away and
// leaves every file of that folder where it is.
void TestOptionsWindow::deletingALinkedRecordingKeepsWhatItLinksTo() {
    QTemporaryDir elsewhere;
    // Two of the names, Trap.wav and timing, are those a recording would have, so a deletion that
    // followed the link would take them for its own.
    for (const char* file : {"notes.txt", "Trap.wav", "timing"}) {
        test::writeFile(elsewhere.filePath(file), "precious");
    }
    QVERIFY(QFile::link(elsewhere.path(), speech_ + "/Trap.story"));
    OptionsWindow* w = open();
    QCOMPARE(w->lstGetStory->count(), 1);
    w->lstGetStory->setCurrentRow(0);
    ScopedDialogs seam;
    seam->answer(0);
    w->comDeleteStory->click();
    QCOMPARE(seam->texts(), QStringList{"Click Yes to delete 'Trap'"});
    // Checked apart from exists(), which looks through a link and would also be false if the link
    // were still there and its target gone.
    QVERIFY(!QFileInfo(speech_ + "/Trap.story").isSymLink());
    QVERIFY(!QFileInfo::exists(speech_ + "/Trap.story"));
    QCOMPARE(test::entries(elsewhere.path()), (QStringList{"Trap.wav", "notes.txt", "timing"}));
    QCOMPARE(w->lstGetStory->count(), 0);
}

// The font dialog opens on the pupils' font and size, so choosing only another family keeps
// the size.
void TestOptionsWindow::fontDialogOpensOnTheCurrentFont() {
    opts().TypeFontName = "Liberation Serif";
    opts().TypeFontSize = 20;
    OptionsWindow* w = open();
    ScopedDialogs seam;
    w->Command2->click();
    QCOMPARE(seam->shown.size(), size_t(1));
    QCOMPARE(seam->shown[0].kind, ShownMessage::Font);
    // For a font dialog the recorded text gives the family and size it opened on.
    QCOMPARE(seam->shown[0].text, QString("Liberation Serif, 20 pt"));
    QCOMPARE(opts().TypeFontSize, 20);  // cancelled: nothing changes
}

// A stored family that is not installed ("Arial" on Debian): the dialog opens on the family
// really used for it (the one the sample shows, installed), and the stored family changes only
// when the teacher picks another one.
void TestOptionsWindow::fontNotInstalled_data() {
    QTest::addColumn<QString>("picked");  // "used": the family the dialog opened on
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("stored");
    // The family used in place of Arial depends on the machine, so the rows say "used" and the
    // test puts in the real name.
    QTest::newRow("OK without a change") << "used" << 14 << "Arial";
    QTest::newRow("only another size") << "used" << 20 << "Arial";
    QTest::newRow("another family") << "Liberation Mono" << 14 << "Liberation Mono";
}

void TestOptionsWindow::fontNotInstalled() {
    QFETCH(QString, picked);
    QFETCH(int, size);
    QFETCH(QString, stored);
    // The rows make sense only where Arial is missing, so the test stops here on a machine that
    // has it.
    QVERIFY(!QFontDatabase::families().contains("Arial"));
    opts().TypeFontName = "Arial";
    opts().TypeFontSize = 14;
    OptionsWindow* w = open();
    // QFont::family() gives the name that was asked for, here Arial; QFontInfo gives the family
    // really used to draw it.
    const QString used = QFontInfo(w->lblShowfont->font()).family();
    QVERIFY2(QFontDatabase::families().contains(used), qPrintable(used));
    ScopedDialogs seam;
    QFont answer(picked == "used" ? used : picked);
    answer.setPointSize(size);
    seam->answer(answer);
    w->Command2->click();
    QCOMPARE(seam->shown.size(), size_t(1));
    QCOMPARE(seam->shown[0].text, QString("%1, 14 pt").arg(used));
    // Getting back the family it opened on does not count as a choice: with "used" and 20 the
    // options end up as Arial, 20. Picking Liberation Mono does replace the name.
    QCOMPARE(opts().TypeFontName, stored);
    QCOMPARE(opts().TypeFontSize, size);
    QCOMPARE(w->lblShowfont->text(), stored);
}

// The teacher's guide opens from the options window, with its text, and closes by Escape.
void TestOptionsWindow::teachersGuide() {
    app().ApplicationFolder = PARLARA_APP_DIR;  // where the build lays out the guide
    OptionsWindow* w = open();
    QCOMPARE(w->cmdGuide->text(), QString("Teacher's guide"));
    w->cmdGuide->click();
    QWidget* guide = visibleWindow("frmGuide");
    QVERIFY(guide);
    auto* text = guide->findChild<QTextBrowser*>("txtGuide");
    QVERIFY(text);
    const QString shown = text->toPlainText();
    for (const char* part : {"Setting up", "network", "Picture sets", "Where recordings live",
                             "When a drive or network folder is missing"}) {
        QVERIFY2(shown.contains(part), part);
    }
    // Every picture the guide names is found beside it.
    int pictures = 0;
    // Pictures in a rich text document are pieces of text with an image format, so each piece of
    // each block is looked at.
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            ++pictures;
            const QString name = f.toImageFormat().name();
            // Loaded through the browser so that the name is resolved as it is for display; a
            // missing or unreadable file gives a null image.
            const QVariant data = text->loadResource(QTextDocument::ImageResource, QUrl(name));
            QVERIFY2(!QImage::fromData(data.toByteArray()).isNull(), qPrintable(name));
        }
    }
    // Without this a guide with no pictures at all would pass, as the loop above would have
    // nothing to check.
    QVERIFY(pictures >= 1);
    QVERIFY(guide->width() <= 800 && guide->height() <= 600);
    w->cmdGuide->click();  // one guide, shown again
    int guides = 0;
    // Hidden windows are counted as well, so a second guide cannot go unnoticed by being out of
    // sight.
    for (QWidget* top : QApplication::topLevelWidgets()) guides += top->objectName() == "frmGuide";
    QCOMPARE(guides, 1);
    QTest::keyClick(guide, Qt::Key_Escape);
    flushDeletes();
    QVERIFY(!visibleWindow("frmGuide"));
}

// With a recordings folder that is not there, the list is empty, but the chosen recording is kept,
// unlike when the folder can be read. The other controls go on working, and "open all" still asks
// for the configured path.
void TestOptionsWindow::missingSavedSpeechFolder() {
    const QString gone = env_->file("gone");
    opts().SavedSpeechFolder = gone;
    app().ChosenRecording = "/kept.story";
    OptionsWindow* w = open();
    QCOMPARE(w->lstGetStory->count(), 0);
    QCOMPARE(app().ChosenRecording, QString("/kept.story"));
    OpenedFolders opened(w);
    w->comOpenAll->click();
    QCOMPARE(opened.paths, QStringList{gone});
    w->chkKbdSupport->click();
    QVERIFY(opts().KbdSupport);
}

void TestOptionsWindow::mainMenuOpensItBehindThePassword() {
    opts().UsePassword = true;
    ShowMainMenu();
    MainMenu* menu = CurrentMainMenu();
    ScopedDialogs seam;
    // "Quince" against the stored "quince": the gate ignores letter case. The script must be
    // waiting before the click, since the prompt appears during it.
    seam->answer(typePassword("Quince"));
    QTest::mouseClick(menu->cmdOptions, Qt::LeftButton);
    flushDeletes();
    // The cast makes sure that the window under that name is the real one, made by the factory
    // registered in init.
    QVERIFY(qobject_cast<OptionsWindow*>(visibleWindow("frmOptions")));
    QVERIFY(menu->isHidden());
}

void TestOptionsWindow::networkOptionsHideAndReturn() {
    OptionsWindow* w = open();
    w->chkKbdSupport->click();
    w->chkUsePassword->click();
    // The box accepts keys because the click before it switched the password on.
    QTest::keyClicks(w->txtPassword, "typed");
    w->Command5->click();
    QWidget* network = visibleWindow("frmNetworking");
    QVERIFY(network);
    // Hidden and not closed: the typed but unsaved password lives only in this window's box, so
    // the same window has to come back for the text to survive.
    QVERIFY(w->isHidden());
    network->findChild<QPushButton*>("Command2")->click();
    flushDeletes();
    QVERIFY(!visibleWindow("frmNetworking"));
    QVERIFY(w->isVisible());
    QVERIFY(w->chkKbdSupport->isChecked());
    QCOMPARE(w->txtPassword->text(), QString("typed"));
    QVERIFY(opts().KbdSupport);
}

// "Language of Parlara": the desktop's or a shipped one, kept beside the options file (which
// keeps its 29 lines); the menu shown next is made anew in it.
void TestOptionsWindow::languageForTheClass() {
    UseLanguage(QString());
    ShowMainMenu();
    // Watches the old menu, which must be destroyed; updating its texts in place would not satisfy
    // the check further down.
    QPointer<MainMenu> before = CurrentMainMenu();
    OptionsWindow* w = open();
    QCOMPARE(w->cboLanguage->currentData().toString(), QString());
    // One entry for each shipped language and one more for the desktop's.
    QCOMPARE(w->cboLanguage->count(), int(ShippedLanguages().size()) + 1);
    QCOMPARE(w->cboLanguage->itemText(w->cboLanguage->findData("de")), QString("Deutsch"));
    QCOMPARE(w->cboLanguage->itemText(w->cboLanguage->findData("pl")), QString("Polski"));
    w->cboLanguage->setCurrentIndex(w->cboLanguage->findData("pl"));
    ScopedDialogs seam;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    flushDeletes();
    QVERIFY(seam->shown.empty());
    QCOMPARE(LanguageInUse(), QString("pl"));
    QCOMPARE(ReadLanguageChoice(env_->path()).language, QString("pl"));
    QCOMPARE(env_->read("parlara.options").count('\n'), 29);
    QVERIFY(!before);
    QVERIFY(CurrentMainMenu() && CurrentMainMenu()->isVisible());
    QCOMPARE(CurrentMainMenu()->cmdOptions->text(), QString("Ustawienia"));

    // Back to the desktop's: the file says so, and a window opened now shows it chosen.
    w = open();
    QCOMPARE(w->cboLanguage->currentData().toString(), QString("pl"));
    // The first entry is the desktop's; saving it must replace the "pl" stored by the first half.
    w->cboLanguage->setCurrentIndex(0);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    flushDeletes();
    QCOMPARE(LanguageChoice(), QString());
    QCOMPARE(ReadLanguageChoice(env_->path()).language, QString());
    QVERIFY(env_->read("parlara.language").contains("Desktop"));
    // The language holds for the whole program, and init and cleanup do not set it, so it is put
    // back here for the tests that follow.
    UseLanguage(QString());
}

// Provides main() with a QApplication, which the widgets need. The include after it brings in the
// code moc generates for a Q_OBJECT class defined in a .cpp file, and it has to come after the
// class.
QTEST_MAIN(TestOptionsWindow)
#include "test_options_window.moc"
