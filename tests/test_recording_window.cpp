// The recording window driven through its controls and keys, with scripted dialogs.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "pictures/PictureShow.h"
#include "platform/AudioSettle.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "support/NamingScript.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"
#include "ui/PictureButton.h"

using namespace parlara;
using parlara::test::entries;
using parlara::test::nameIt;
using parlara::test::readFile;

namespace {

// A top-level window of the given name that is shown.
QWidget* shownWindow(const QString& name) {
    // topLevelWidgets also lists windows that are hidden or closed but not yet deleted, so the
    // name alone is not enough. A null result means that no such window is on show, which some
    // tests check for.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

// Closing may merely schedule a window's deletion, and outside an event loop that deletion would
// wait. Sending the posted DeferredDelete events carries it out now, before cleanup removes the
// folder the windows work in.
void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Picture buttons act on release.
// A one-bit bitmap of that size, its pixels a sparse run of zeros.
void writeBitmap(const QString& path, int width, int height) {
    // Each bitmap row is padded to a whole number of 32-bit words. At one bit a pixel a width of
    // 12000 gives 12031 / 32 = 375 words, so 1500 bytes; a width of 33 would take 2 words, 8
    // bytes.
    const int row = (width + 31) / 32 * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while the fields of a bitmap header are
    // little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The pixels start at byte 62: 14 bytes of file header, 40 of information header and two
    // palette entries of 4 bytes, black and white. The field order is fixed by the format, and the
    // width of each cast decides how many bytes are written, so neither can change freely.
    out << quint32(62 + row * height) << quint32(0) << quint32(62) << quint32(40) << qint32(width)
        << qint32(height) << quint16(1) << quint16(1) << quint32(0) << quint32(row * height)
        << qint32(2835) << qint32(2835) << quint32(2) << quint32(0) << quint32(0)
        << quint32(0xFFFFFF);
    // Just the 62 header bytes are written; resize then extends the file with zeros, which read as
    // black pixels. For 12000 x 12000 that makes 62 + 1500 * 12000 = 18,000,062 bytes without
    // building them in memory.
    test::writeFile(path, bytes);
    QFile::resize(path, 62 + qint64(row) * height);
}

// mouseClick sends the press and the release together. The point is given because the default
// would be the middle of the widget.
void clickButton(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace

// Drives a real RecordingWindow and checks its public controls and fields, the files it leaves and
// the messages it shows. QtTest runs init before and cleanup after each test and each data row, so
// every run starts with its own temporary folder. The usual path is makeSet, options, openWindow,
// choose, then confirming. Where a dialog is to open, its answer is queued before the click or key
// that opens it, because the dialog runs inside that event.
class TestRecordingWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;
    // Paths inside dir, worked out anew by init and of no use once cleanup has reset it. init does
    // not create these folders itself: makeSet makes its part of the first.
    QString sets, saved;

    // A picture set with pictures of the given names (jpg, gif via bmp bytes, bmp...).
    void makeSet(const QString& set, const QStringList& pictures) {
        // mkpath also creates the missing folder above. With an empty picture list this leaves a
        // set without pictures, to which a test can add files of its own.
        const QString folder = sets + "/" + set;
        QDir().mkpath(folder);
        // Size and colour change with the position in the list, so that copies can be told apart:
        // the first picture is 200 wide, the second 230, the third 260, all 120 high. Reordering a
        // test's list therefore changes its sizes.
        int shade = 40;
        for (const QString& name : pictures) {
            QImage image(160 + shade, 120, QImage::Format_RGB32);
            image.fill(QColor(shade, 120, 200));
            shade += 30;
            const QString ext = QFileInfo(name).suffix().toLower();
            // Qt writes no GIF: such a file holds a BMP, which the readers take by content.
            image.save(folder + "/" + name, ext == "jpg" ? "JPG" : "BMP");
        }
    }

    // The window has no parent and is left to closeAll. Tests that look at it after it may have
    // gone hold it in a QPointer, which turns null when the window is deleted.
    RecordingWindow* openWindow() {
        auto* w = new RecordingWindow;
        w->show();
        return w;
    }

    // Picks a set as a pupil would, with a click on its row. The set is given as listed, without
    // ".storypics". The rectangle of a row is in the coordinates of the viewport, so the click
    // goes there and not to the list itself. A failed check leaves this helper alone: the test is
    // marked as failed, but its next lines still run.
    void choose(RecordingWindow* w, const QString& set) {
        const auto items = w->lstCurrentStoryPicFolders->findItems(set, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        const QRect r = w->lstCurrentStoryPicFolders->visualItemRect(items.first());
        QTest::mouseClick(w->lstCurrentStoryPicFolders->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->lblChoseThisStory->text(), set);
    }

    // Read afresh at each call, since the value is set once a choice is confirmed. The path ends
    // in "/", so file names are appended to it directly.
    QString recordingFolder() const { return app().CurrentRecordingFolder; }

  private slots:
    void cleanupTestCase() { platform::LetAudioSettle(); }
    // The options are set before a window exists. A test that needs other values changes them in
    // its own body, in most cases before openWindow.
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        sets = dir->file("parlara picture sets");
        saved = dir->file("parlara saved speech");
        opts().PictureSetsFolder = sets;
        opts().SavedSpeechFolder = saved;
        // No folder is made here, so no picture counts as an ending until finishedBeforeStart
        // points this option at the picture sets.
        opts().EndingsFolder = dir->file("endings");
        opts().KbdSupport = true;
    }
    // QtTest calls this after a failed test too, so no window is left over for the next one. The
    // windows go first, while their folder still exists.
    void cleanup() {
        closeAll();
        dir.reset();
    }

    void chooserListsPictureSets() {
        makeSet("Animals.storypics", {"a.jpg"});
        makeSet("Park.storypics", {"a.jpg"});
        // The ending is matched with its case: "Zoo.StoryPics" is left out of the expected list
        // just as "plain" is, which has no such ending.
        makeSet("Zoo.StoryPics", {"a.jpg"});
        makeSet("plain", {"a.jpg"});
        // Without this the window would have an empty title (see captionRule), and the title check
        // below would fail.
        opts().MovingWindows = true;
        auto* w = openWindow();
        QStringList names;
        for (int i = 0; i < w->lstCurrentStoryPicFolders->count(); ++i) {
            names << w->lstCurrentStoryPicFolders->item(i)->text();
        }
        QCOMPARE(names, (QStringList{"Animals", "Park"}));
        QCOMPARE(w->windowTitle(), QString(RecordingWindow::Title));
        QVERIFY(w->picChoosePicSet->isVisible());
        QVERIFY(w->imgEnter->isVisible());
        choose(w, "Park");
        // Clicking a row is enough to set the folder; nothing has been confirmed yet.
        QCOMPARE(app().CurrentPictureSetFolder, sets + "/Park.storypics");
    }

    void captionRule_data() {
        QTest::addColumn<bool>("changeRes");
        QTest::addColumn<bool>("moving");
        QTest::addColumn<bool>("caption");
        QTest::newRow("moving") << false << true << true;
        QTest::newRow("not moving") << false << false << false;
        // Both options are on here, which shows which one wins: a switched screen mode takes the
        // caption away even when windows may move.
        QTest::newRow("screen mode switched") << true << true << false;
    }
    void captionRule() {
        QFETCH(bool, changeRes);
        QFETCH(bool, moving);
        QFETCH(bool, caption);
        opts().ChangeRes = changeRes;
        opts().MovingWindows = moving;
        auto* w = openWindow();
        // An empty title stands for a window without a caption.
        QCOMPARE(w->windowTitle().isEmpty(), !caption);
    }

    // Confirming without a usable choice never starts a recording.
    void confirmRefused_data() {
        // case_ picks the preparation in the test body, titles lists the expected messages in
        // order, and windowStays tells whether the chooser is still there afterwards or the splash
        // window has taken its place.
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("windowStays");
        QTest::newRow("nothing picked") << "none" << QStringList{} << true;
        QTest::newRow("empty set") << "empty" << QStringList{"Empty Picture Set"} << true;
        QTest::newRow("set folder gone") << "gone" << QStringList{"Empty Picture Set"} << true;
        QTest::newRow("saved speech folder unwritable")
            << "unwritable" << QStringList{"Parlara problem"} << false;
    }
    void confirmRefused() {
        QFETCH(QString, case_);
        QFETCH(QStringList, titles);
        QFETCH(bool, windowStays);
        makeSet("Empty.storypics", {});
        // The empty set does hold a file, but a .png does not count as a picture of a set. The
        // test thus covers a folder without usable pictures, not merely a bare one.
        dir->write("parlara picture sets/Empty.storypics/photo.png", "png");
        makeSet("Park.storypics", {"a.jpg"});
        if (case_ == "unwritable") {
            // A plain file stands where the parent folder should be, so creating the speech folder
            // fails whatever rights the user running the tests has.
            dir->write("a file", "x");
            opts().SavedSpeechFolder = dir->file("a file") + "/speech";
        }
        ScopedDialogs d;
        QPointer<RecordingWindow> w = openWindow();
        if (case_ == "empty") choose(w, "Empty");
        if (case_ == "unwritable") choose(w, "Park");
        // The folder must vanish after the choice and before the confirmation: removed earlier,
        // the set would not be in the list to click.
        if (case_ == "gone") {
            choose(w, "Park");
            QVERIFY(QDir(sets + "/Park.storypics").removeRecursively());
        }
        clickButton(w->imgOK_new_story);
        QCOMPARE(d->titles(), titles);
        for (const ShownMessage& m : d->shown) QCOMPARE(m.icon, MsgIcon::Exclamation);
        if (case_ == "empty") {
            QCOMPARE(d->texts().first(),
                     QString("The picture set you have chosen doesn't have any pictures in it.  "
                             "Please choose another."));
        }
        // A window that closed itself is deleted here, if its deletion was scheduled. The next
        // check asks for null first, so it never touches a deleted window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!w.isNull() && w->isVisible(), windowStays);
        if (windowStays) QVERIFY(w->picChoosePicSet->isVisible());
        if (!windowStays) QVERIFY(shownWindow("frmSplash"));
        // A refusal leaves no half-made recording folder behind.
        QCOMPARE(entries(saved), QStringList());
    }

    // Sequence on: name order, copies numbered as shown; one set of three pictures.
    void prepareShowsFirstPicture() {
        // The pictures are created out of name order, so that sorting shows. a.gif is second in
        // the list and so 230 wide. Fitted into the 600 x 425 picture area it is scaled by 600 /
        // 230 = 2.609, which makes it 313 high, and (425 - 313) / 2 = 56 centres it.
        makeSet("Park.storypics", {"b.jpg", "a.gif", "c.bmp"});
        opts().UseSequence = true;
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        QTest::keyClick(w, Qt::Key_Return);  // Enter confirms with keyboard support
        QVERIFY(!w->picChoosePicSet->isVisible());
        QCOMPARE(w->PictureOrder, (QStringList{"a.gif", "b.jpg", "c.bmp"}));
        // The folder already has its place among the saved recordings, under a temporary name,
        // before the pupil has said a word.
        const QString rec = recordingFolder();
        QVERIFY(rec.startsWith(saved + "/") && rec.endsWith(".story/"));
        // The folder's lease tells every computer that it is being made.
        const QStringList files = entries(rec);
        QCOMPARE(files.size(), 3);
        // This index relies on name order, in which "capture-" comes before "picture".
        QVERIFY2(files.at(0).startsWith("capture-") && files.at(0).endsWith(".lease"),
                 qPrintable(files.join(", ")));
        // One picture of the three has been copied so far: the others follow as they are shown.
        // The copy takes a number for its name and keeps its ending.
        QCOMPARE(files.mid(1), (QStringList{"picture set.txt", "picture01.gif"}));
        // The set's name, for the teacher's class list.
        QCOMPARE(readFile(rec + "picture set.txt"), QByteArray("Park\r\n"));
        QCOMPARE(readFile(rec + "picture01.gif"), readFile(sets + "/Park.storypics/a.gif"));
        QVERIFY(w->imgStartMessage->isVisible());
        QVERIFY(w->imgSpace->isVisible());
        // The Space hint shares the left edge of the prompt that Space would act on, here the
        // start prompt.
        QCOMPARE(w->imgSpace->x(), w->imgStartMessage->x());
        QVERIFY(!w->imgFinishedStoryMessage->isVisible());
        QVERIFY(!w->imgPause->isVisible());
        QVERIFY(!w->ImgRecord->isVisible());
        QVERIFY(w->imgEndNow->isVisible());
        // a.gif is 230 by 120: shown 600 x 313, moved down by 56.
        QCOMPARE(w->imgMainPic->geometry(), QRect(96, 16 + 56, 600, 313));
        // The first picture is on show, yet the number is already 2: at this point it is one ahead
        // of the picture seen.
        QCOMPARE(w->PictureNumber, 2);
        QVERIFY(d->shown.empty());
    }

    // A one-picture set and an ending picture are finished at once; Space starts first.
    void finishedBeforeStart_data() {
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<bool>("endingsEverywhere");
        QTest::newRow("one picture") << QStringList{"only.jpg"} << false;
        QTest::newRow("ending picture") << QStringList{"a.jpg", "b.jpg"} << true;
    }
    void finishedBeforeStart() {
        QFETCH(QStringList, pictures);
        QFETCH(bool, endingsEverywhere);
        makeSet("Set.storypics", pictures);
        // With the sets folder as the endings folder, the first picture of the set counts as an
        // ending. So the story is finished at once although the set has two pictures.
        if (endingsEverywhere) opts().EndingsFolder = sets;
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Set");
        clickButton(w->imgOK_new_story);
        QVERIFY(w->Finished);
        QVERIFY(w->imgStartMessage->isVisible());
        QVERIFY(w->imgFinishedStoryMessage->isVisible());
        // A click on the finished prompt before the start changes nothing.
        QTest::mouseClick(w->imgFinishedStoryMessage, Qt::LeftButton);
        QVERIFY(w->NotStarted);
        QVERIFY(d->shown.empty());
        // Both prompts are visible, and the first Space goes to the start. It takes a second Space
        // to finish.
        QTest::keyClick(w, Qt::Key_Space);
        QVERIFY(!w->NotStarted);
        QVERIFY(!w->imgStartMessage->isVisible());
        QVERIFY(w->imgSpace->isVisible());  // finishing is next
        QVERIFY(w->imgRecordGrey->isVisible());
        // The naming dialog opens inside the next key press, so its answer has to be waiting
        // beforehand.
        d->answer(nameIt("Short"));
        QTest::keyClick(w, Qt::Key_Space);
        QCOMPARE(d->shown.front().kind, ShownMessage::Dialog);
        QVERIFY(QFileInfo(saved + "/Short.story/timing").exists());
        // The pupil never moved on to another picture, so the timing holds no times, just the
        // blank and the line end.
        QCOMPARE(readFile(saved + "/Short.story/timing"), QByteArray(" \r\n"));
    }

    // One picture: the start prompt stays on top (seen and clicked) until recording starts; the
    // Space hint stands by whichever prompt is live.
    void onePictureStartPromptOnTop() {
        makeSet("Set.storypics", {"only.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Set");
        clickButton(w->imgOK_new_story);
        QVERIFY(w->imgFinishedStoryMessage->isVisible());
        const QPoint start = w->imgStartMessage->geometry().center();
        // Without an overlap at this point the next check would prove nothing, as the start prompt
        // would be the sole widget there.
        QVERIFY(w->imgFinishedStoryMessage->geometry().contains(start));  // they overlap there
        // childAt gives the topmost visible child, the one a pupil sees and would hit with the
        // mouse.
        QCOMPARE(w->childAt(start), static_cast<QWidget*>(w->imgStartMessage));
        QCOMPARE(w->imgSpace->x(), w->imgStartMessage->x());
        QVERIFY(w->imgSpace->y() > w->imgStartMessage->geometry().bottom());
        // A click where the start prompt shows starts the recording.
        QTest::mouseClick(w->childAt(start), Qt::LeftButton);
        QVERIFY(!w->NotStarted);
        // Once the start prompt is gone, the middle of the finish prompt must belong to that
        // prompt, and the Space hint must have moved to it.
        const QPoint finish = w->imgFinishedStoryMessage->geometry().center();
        QCOMPARE(w->childAt(finish), static_cast<QWidget*>(w->imgFinishedStoryMessage));
        QVERIFY(w->imgSpace->isVisible());
        QCOMPARE(w->imgSpace->x(), w->imgFinishedStoryMessage->x());
        QVERIFY(w->imgSpace->y() > w->imgFinishedStoryMessage->geometry().bottom());
    }

    // Keys the table does not use in the state at hand reach the focused control.
    void unusedKeysReachControls() {
        makeSet("Animals.storypics", {"a.jpg"});
        makeSet("Park.storypics", {"a.jpg"});
        makeSet("Rain.storypics", {"a.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        // The list may have no current row; the placeholder then shows up in a failed comparison,
        // where a null item would crash.
        auto current = [w] {
            auto* item = w->lstCurrentStoryPicFolders->currentItem();
            return item ? item->text() : QString("<none>");
        };
        // P means pause during a recording. In the chooser it has to reach the list, whose
        // built-in search jumps to the first name starting with the letter.
        QTest::keyClick(w->lstCurrentStoryPicFolders, Qt::Key_P);
        QCOMPARE(current(), QString("Park"));
        QTest::qWait(QApplication::keyboardInputInterval() + 100);  // a new search, not "PR"
        QTest::keyClick(w->lstCurrentStoryPicFolders, Qt::Key_R);
        QCOMPARE(current(), QString("Rain"));
        // The choice follows the current row without a click.
        QCOMPARE(w->lblChoseThisStory->text(), QString("Rain"));
        QVERIFY(w->picChoosePicSet->isVisible());
        QVERIFY(d->shown.empty());
    }

    // A pupil chooses with the arrow keys and Enter alone, the first set too.
    void chooseByKeysAlone_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("set");
        QTest::newRow("enter") << QList<int>{Qt::Key_Return} << "Animals";
        QTest::newRow("down, enter") << QList<int>{Qt::Key_Down, Qt::Key_Return} << "Park";
        QTest::newRow("down, up, enter")
            << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return} << "Animals";
    }
    void chooseByKeysAlone() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, set);
        makeSet("Animals.storypics", {"a.jpg"});
        makeSet("Park.storypics", {"a.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        // The keys go to the list, which has the first set at hand without a click: Enter alone
        // takes "Animals", and one Down leads to "Park". The OK button differs, since with nothing
        // picked it does nothing (see confirmRefused).
        for (int key : keys) QTest::keyClick(w->lstCurrentStoryPicFolders, Qt::Key(key));
        QVERIFY(!w->picChoosePicSet->isVisible());
        QCOMPARE(app().CurrentPictureSetFolder, sets + "/" + set + ".storypics");
        QVERIFY(w->imgStartMessage->isVisible());
    }

    // The stage timer never offers the next picture early (15 s stages).
    void stageTimerIsPrecise() {
        // One tick of the 15 second timer makes a whole stage. The test waits for it in real time,
        // so it takes at least that long.
        opts().TimePerStage = 1;
        makeSet("Park.storypics", {"a.jpg", "b.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        QElapsedTimer clock;
        // The clock starts before the key press, so the time measured can't come out shorter than
        // the stage itself.
        clock.start();
        QTest::keyClick(w, Qt::Key_Space);
        QVERIFY(!w->NotStarted);
        QTRY_VERIFY_WITH_TIMEOUT(w->imgNextPicMessage->isVisible(), 20000);
        // A coarse Qt timer may fire up to 5% early, 750 ms in 15 seconds, and would fail here.
        // The bound leaves 5 ms for rounding.
        QVERIFY2(clock.elapsed() >= 14995, qPrintable(QString::number(clock.elapsed())));
    }

    void keyboardSupport_data() {
        QTest::addColumn<bool>("kbd");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    // Both rows go through the same steps and compare each result with kbd. Where a key does
    // nothing because support is off, a click does the step instead, so that the later keys meet
    // the same state.
    void keyboardSupport() {
        QFETCH(bool, kbd);
        opts().KbdSupport = kbd;
        makeSet("Park.storypics", {"a.jpg", "b.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        QCOMPARE(w->imgUpArrow->isVisible(), kbd);
        choose(w, "Park");
        QTest::keyClick(w->lstCurrentStoryPicFolders, Qt::Key_Return);
        QCOMPARE(w->picChoosePicSet->isVisible(), !kbd);
        if (!kbd) clickButton(w->imgOK_new_story);
        QCOMPARE(w->imgSpace->isVisible(), kbd);
        QCOMPARE(w->imgEsc2->isVisible(), kbd);
        QTest::keyClick(w, Qt::Key_Space);
        QCOMPARE(w->NotStarted, !kbd);
        if (!kbd) QTest::mouseClick(w->imgStartMessage, Qt::LeftButton);
        QCOMPARE(w->imgP->isVisible(), kbd);
        QCOMPARE(w->imgR->isVisible(), kbd);
        QTest::keyClick(w, Qt::Key_P);
        QCOMPARE(w->Paused, kbd);
        QTest::keyClick(w, Qt::Key_R);
        // This holds in both rows: R resumes the recording, or P never paused it.
        QVERIFY(!w->Paused);
        // Queued before Escape, since the question opens inside the key press. With keyboard
        // support off no question comes and the answer stays unused.
        d->answer(MsgAnswer::No);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(d->titles(), kbd ? QStringList{"Stop recording?"} : QStringList{});
        QVERIFY(w->isVisible());
    }

    void escapeInChooserGoesBack() {
        QPointer<RecordingWindow> w = openWindow();
        QTest::keyClick(w->lstCurrentStoryPicFolders, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Either outcome counts as gone: deleted, or still there but hidden.
        QVERIFY(w.isNull() || !w->isVisible());
        QVERIFY(shownWindow("frmSplash"));
    }

    void canEndEarlyOff() {
        opts().CanEndEarly = false;
        makeSet("Park.storypics", {"a.jpg", "b.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        QVERIFY(!w->imgEndNow->isVisible());
        QVERIFY(!w->imgEsc2->isVisible());
        // Escape is tried before and after the start, as the two states could treat it
        // differently. Neither may ask a question or end the recording.
        QTest::keyClick(w, Qt::Key_Escape);
        QTest::keyClick(w, Qt::Key_Space);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QVERIFY(d->shown.empty());
        QVERIFY(QFileInfo(recordingFolder()).isDir());
    }

    // Ending before the start keeps nothing: the saved speech folder is as before.
    void endNowBeforeStart() {
        makeSet("Park.storypics", {"a.jpg", "b.jpg"});
        // An older recording lies beside the new one, so that a clean-up that removes too much is
        // noticed.
        QDir().mkpath(saved + "/Older.story");
        ScopedDialogs d;
        QPointer<RecordingWindow> w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        // The older recording and the folder just made for this one.
        QCOMPARE(entries(saved).size(), 2);
        clickButton(w->imgEndNow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(entries(saved), QStringList{"Older.story"});
        QVERIFY(w.isNull() || !w->isVisible());
        QVERIFY(shownWindow("frmSplash"));
        QVERIFY(d->shown.empty());
    }

    // "Stop recording?": No goes on recording with the stage count kept; Yes finishes.
    void stopRecordingNoThenYes() {
        makeSet("Park.storypics", {"a.jpg", "b.jpg", "c.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        QTest::mouseClick(w->imgStartMessage, Qt::LeftButton);
        w->StageTicks = 0;
        // Five ticks are needed for a stage, so the two below leave it unfinished. Calling
        // StageTick directly spares the 15 second waits.
        opts().TimePerStage = 5;
        w->StageTick();
        w->StageTick();
        d->answer(MsgAnswer::No);
        clickButton(w->imgEndNow);
        QCOMPARE(d->titles(), QStringList{"Stop recording?"});
        QCOMPARE(d->texts().first(),
                 QString("You can stop recording and save your work, but you cannot come back "
                         "and continue recording it. Are you sure you want to stop?"));
        QVERIFY(w->isVisible());
        QVERIFY(!w->Paused);
        QVERIFY(w->timStage->isActive());
        // Still 2: asking the question neither resets the count nor adds to it.
        QCOMPARE(w->StageTicks, 2);
        // The answers are used in order, Yes for the question and the name for the dialog that
        // follows it.
        d->answer(MsgAnswer::Yes).answer(nameIt("Holiday"));
        QTest::keyClick(w, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The list runs from the start of the test, so the question refused earlier is in it as
        // well. From here on the window may be deleted, and w is no longer used.
        QCOMPARE(d->titles(), (QStringList{"Stop recording?", "Stop recording?", "Parlara",
                                           "You have finished recording!"}));
        QCOMPARE(d->shown.at(2).kind, ShownMessage::Dialog);
        // The temporary folder has become the named one: a leftover would show as a second entry.
        QCOMPARE(entries(saved), QStringList{"Holiday.story"});
        QCOMPARE(app().ChosenRecording, saved + "/Holiday.story");
        QVERIFY(shownWindow("frmPlayStory"));
        QVERIFY(!shownWindow("frmTellYourStoryHere"));
    }

    // Moving on: a new picture comes with the recording paused; the time is noted.
    void takeNextPicture_data() {
        QTest::addColumn<bool>("pauseAvailable");
        QTest::newRow("pause available") << true;
        QTest::newRow("no pause button") << false;
    }
    void takeNextPicture() {
        QFETCH(bool, pauseAvailable);
        opts().PauseAvailable = pauseAvailable;
        // A stage takes two ticks, 30 seconds in real use. The test calls StageTick itself, so the
        // first tick must offer nothing and the second the next picture.
        opts().TimePerStage = 2;
        makeSet("Park.storypics", {"a.jpg", "b.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        QCOMPARE(w->timStage->interval(), 15000);
        QTest::mouseClick(w->imgStartMessage, Qt::LeftButton);
        QCOMPARE(w->imgPause->isVisible(), pauseAvailable);
        QCOMPARE(w->ImgRecord->isVisible(), pauseAvailable);
        QVERIFY(w->imgAnimateRecording->isVisible());
        if (pauseAvailable) {
            // Ticks while paused do not count.
            clickButton(w->imgPause);
            QVERIFY(w->Paused);
            QVERIFY(w->imgAnimatePaused->isVisible());
            QCOMPARE(w->imgPause->shownPicture(), QString("imgPauseDown"));
            QCOMPARE(w->ImgRecord->shownPicture(), QString("ImgRecordUp"));
            w->StageTick();
            w->StageTick();
            QCOMPARE(w->StageTicks, 0);
            clickButton(w->ImgRecord);
            QVERIFY(!w->Paused);
            QCOMPARE(w->ImgRecord->shownPicture(), QString("ImgRecordDown"));
        }
        w->StageTick();
        QVERIFY(!w->imgNextPicMessage->isVisible());
        w->StageTick();
        QVERIFY(w->imgNextPicMessage->isVisible());
        QCOMPARE(w->imgSpace->x(), w->imgNextPicMessage->x());
        QTest::keyClick(w, Qt::Key_Space);
        // Moving on pauses by itself, whether or not the pause button is offered.
        QVERIFY(w->Paused);
        QVERIFY(w->imgAnimatePaused->isVisible());
        QVERIFY(!w->imgAnimateRecording->isVisible());
        QVERIFY(!w->imgPause->isVisible());
        QVERIFY(!w->imgNextPicMessage->isVisible());
        QVERIFY(w->imgNextGrey->isVisible());
        // The second of two pictures is on show, so there is nothing left to move on to.
        QVERIFY(w->Finished);
        QVERIFY(w->imgFinishedStoryMessage->isVisible());
        QVERIFY(w->imgSpace->isVisible());
        QCOMPARE(w->TimingList.size(), 3);
        // The sound streams into the recording folder beside the copies (written away from the
        // window's thread once the recording is under way).
        QTRY_COMPARE(entries(recordingFolder()).filter(".jpg"),
                     (QStringList{"picture01.jpg", "picture02.jpg"}));
        QStringList files = entries(recordingFolder());
        // Exactly one sound file: neither pausing nor a new picture starts another.
        QCOMPARE(files.filter(QRegularExpression("^capture-.*\\.wav$")).size(), 1);
        // The record button is always the way on, also without the pause button.
        QVERIFY(w->ImgRecord->isVisible());
        // Without the pause button, R must still end the pause that came with the picture.
        QTest::keyClick(w, Qt::Key_R);
        QVERIFY(!w->Paused);
        QCOMPARE(w->imgPause->isVisible(), pauseAvailable);
        w->StageTick();
        QVERIFY(!w->imgNextPicMessage->isVisible());  // finished: no next picture
        QVERIFY(d->shown.empty());
    }

    void signsBlink() {
        makeSet("Park.storypics", {"a.jpg", "b.jpg"});
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        QTest::mouseClick(w->imgStartMessage, Qt::LeftButton);
        QVERIFY(w->timerRecord->isActive());
        QCOMPARE(w->timerRecord->interval(), 1000);
        const QImage first = w->imgAnimateRecording->pixmap().toImage();
        // The ticks are called by hand to save the seconds. No events are handled between these
        // lines, so the running timer cannot slip in a tick of its own and upset the count.
        w->SignTick();
        w->SignTick();
        const QImage second = w->imgAnimateRecording->pixmap().toImage();
        QVERIFY(first != second);
        w->SignTick();
        QCOMPARE(w->imgAnimateRecording->pixmap().toImage(), first);
    }

    // A picture that cannot be read shows a stand-in; its copy is kept all the same.
    void damagedPicture() {
        makeSet("Park.storypics", {});
        // The name passes as a picture, so the set is accepted; the fault shows when the file is
        // read.
        dir->write("parlara picture sets/Park.storypics/broken.jpg", "not a picture");
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        QVERIFY(w->imgMainPic->isVisible());
        QCOMPARE(w->imgMainPic->geometry(), QRect(96, 16, 600, 425));
        QVERIFY(!w->imgMainPic->pixmap().isNull());
        QCOMPARE(readFile(recordingFolder() + "picture01.jpg"), QByteArray("not a picture"));
        QVERIFY(d->shown.empty());
    }

    // A picture the program will not show is not copied into the recording either (a sparse
    // metafile of gigabytes would fill the shared folder): the recording keeps the stand-in the
    // pupil saw, under the picture's number.
    void refusedPictureNotCopied_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a metafile over 64 MB behind a valid header") << "a.wmf";
        QTest::newRow("a bitmap of 12000 x 12000 pixels") << "a.bmp";
    }
    void refusedPictureNotCopied() {
        QFETCH(QString, name);
        makeSet("Park.storypics", {});
        const QString path = sets + "/Park.storypics/" + name;
        if (name.endsWith(".wmf")) {
            test::writePlainPicture(path, Qt::red, {400, 300});
            // One byte over the limit, so the test also fails if the limit itself moves up. The
            // header stays valid, which leaves the size as the reason for refusal.
            QVERIFY(QFile::resize(path, kLargestMetafileBytes + 1));  // sparse
        } else {
            // At one bit a pixel the file is about 18 MB, yet it stands for 144 million pixels. It
            // is the picture's dimensions that are tested here, not a huge file.
            writeBitmap(path, 12000, 12000);
        }
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        // Beside the folder's lease (the recording is being made).
        QCOMPARE(entries(recordingFolder()).filter(QRegularExpression("^(?!capture-.*\\.lease$)")),
                 (QStringList{"picture set.txt", "picture01.jpg"}));
        QCOMPARE(QImage(recordingFolder() + "picture01.jpg").size(), kPictureArea);
        QVERIFY(d->shown.empty());
    }

    // The program ends while the pupil talks: the recording stays, complete, under its
    // temporary name.
    void closedWhileRecordingKeepsIt() {
        makeSet("Park.storypics", {"a.jpg", "b.jpg"});
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgOK_new_story);
        QTest::mouseClick(w->imgStartMessage, Qt::LeftButton);
        // Taken before closing, because the checks below need the path once the window has closed.
        const QString rec = recordingFolder();
        w->close();
        // Closing has to write the timing as well, without the pupil finishing or naming the
        // story.
        QVERIFY(QFileInfo(rec + "timing").exists());
        QVERIFY(QFileInfo(rec + "picture01.jpg").exists());
    }
};

// Supplies main, with the application object that widgets need. The test class is declared in a
// .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TestRecordingWindow)
#include "test_recording_window.moc"
