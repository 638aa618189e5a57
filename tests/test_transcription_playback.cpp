// The transcription window's playing driven through its real widgets on the private sound
// server: loading problems, Play, pause and back 5, Back 10 and 20, Stop, the pictures and the bar
// following the sound both ways, and the keys with and without keyboard support.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/PictureJumpRow.h"
#include "playback/RecordingPicker.h"
#include "playback/TranscriptionWindow.h"
#include "playback/TypingOutput.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"
#include "ui/ClickLabel.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

// Opens a transcription window on small made-up recordings, works it by mouse clicks, key presses
// and direct timer ticks, and compares what the window says of itself with the player's mode and
// position. Recordings are written under speech_ before a window loads them. Tests that need real
// playing begin with PARLARA_REQUIRE_PULSE, and the others get by on recordings that are silent or
// never played. Where a message may come up, a ScopedDialogs object has to exist before the step
// that raises it, because the checks read the messages from there.
class TestTranscriptionPlayback : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test function and every data row, so no row sees the
    // recordings or drafts of another.
    void init() {
        env_ = std::make_unique<TranscriptionFixture>();
        speech_ = env_->speech;
    }
    // Runs after a failed row too. The windows are closed while the fixture they were opened from
    // still exists.
    void cleanup() {
        closeAllWindows();
        env_.reset();
    }
    void loadProblems_data();
    void loadProblems();
    void escapeAndBackBeforePlay();
    void keysWithKeyboardSupport();
    void noButtonKeysWithoutKeyboardSupport();
    void backWhilePausedKeepsThePauseButtonDown();
    void soundThatStandsStillIsGivenUp();
    void pictureAndBarFollowThePlay();
    void picturesFollowTheSoundBack_data();
    void picturesFollowTheSoundBack();
    void finishWhilePlaying();

  private:
    std::unique_ptr<TranscriptionFixture> env_;
    QString speech_;
    // The caller owns the window. An empty path opens it with no recording loaded, so the list of
    // recordings is up first.
    std::unique_ptr<TranscriptionWindow> open(const QString& recording) {
        return env_->open(recording);
    }
};

void TestTranscriptionPlayback::loadProblems_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("timing");    // "-": none; "dir": a folder in its place
    QTest::addColumn<QByteArray>("sound");  // written as the sound file when not null
    QTest::addColumn<QString>("message");
    QTest::newRow("no timing file") << 2 << "-" << QByteArray() << "";
    QTest::newRow("empty timing line") << 2 << "" << QByteArray() << "";
    QTest::newRow("unreadable timing")
        << 2 << "dir" << QByteArray()
        << "Sorry - could not load that recording, please try another. Error ";
    // A damaged timing line: the words every reader of it gives; picture 1 stays throughout.
    const QString mixedUp =
        "The pictures of this recording are mixed up. Please tell your teacher.\nThe timing "
        "file is damaged: ";
    QTest::newRow("NaN") << 2 << " 1 nan " << QByteArray()
                         << mixedUp + "\"nan\" is not a time (Type mismatch).";
    QTest::newRow("negative") << 2 << " -1 " << QByteArray()
                              << mixedUp + "\"-1\" is not a time (Type mismatch).";
    QTest::newRow("decreasing") << 2 << " 1.5 0.5 " << QByteArray()
                                << mixedUp + "\"0.5\" comes after \"1.5\" but is earlier.";
    QTest::newRow("empty sound") << 0 << " " << QByteArray("") << "The sound file is damaged.";
    QTest::newRow("damaged sound")
        << 0 << " " << QByteArray("RIFF\x10\0\0\0WAVEjunk", 16) << "The sound file is damaged.";
}

void TestTranscriptionPlayback::loadProblems() {
    QFETCH(int, seconds);
    QFETCH(QString, timing);
    QFETCH(QByteArray, sound);
    QFETCH(QString, message);
    WholeWindowSeam seamItself;
    ScriptedDialogs* seam = &seamItself;
    setDialogs(seam);
    const auto uninstall = qScopeGuard([] { setDialogs(nullptr); });
    const QByteArray line = timing.toUtf8();
    const QString rec = makeRecording(speech_, "Odd", seconds, 2,
                                      timing == "-" || timing == "dir" ? nullptr : line.data());
    if (timing == "dir") QDir().mkpath(rec + "/timing");
    if (!sound.isNull()) writeFile(rec + "/Odd.wav", sound);
    auto w = open(rec);
    // The bar stands still and empty (a bar without a range would run a busy animation).
    QProgressBar* bar = w->pbWhereAreWe;
    QVERIFY(bar->maximum() > bar->minimum());
    QCOMPARE(bar->value(), bar->minimum());
    const QImage before = bar->grab().toImage();
    runFor(400);
    QCOMPARE(bar->grab().toImage(), before);
    if (message.isEmpty()) {
        QVERIFY(seam->shown.empty());
    } else {
        QCOMPARE(seam->shown.size(), size_t(1));
        QVERIFY2(seam->shown[0].text.startsWith(message), qPrintable(seam->shown[0].text));
    }
    if (timing == "dir") {
        QVERIFY(seam->shown[0].text.endsWith(" in procedure GetTiming of Form frmTypeIt."));
    }
    // A damaged line places no picture but the first: one button, not buttons in a wrong place.
    if (message.contains("timing file is damaged")) QCOMPARE(w->picPictures->count(), 1);
    // Each message came over the whole window, never a half-drawn one.
    QCOMPARE(seamItself.halfDrawn, QStringList{});
    // Whatever was wrong, the window can be typed in and left, and the first picture stays.
    QVERIFY(w->txtTypeMe->isVisible());
    QVERIFY(w->imgFinished->isVisible());
    QCOMPARE(w->imgMainPic->pixmap().toImage().pixel(10, 10), pictureColour(1));
    for (int tick = 0; tick < 3; ++tick) w->TimerTick();
    QCOMPARE(w->imgMainPic->pixmap().toImage().pixel(10, 10), pictureColour(1));
}

// Before Play, Escape and both back buttons change nothing: no pause is noted for later, the sound
// stays stopped and the buttons stay up.
void TestTranscriptionPlayback::escapeAndBackBeforePlay() {
    const QString rec = makeRecording(speech_, "Trip", 4, 1, " ");
    auto w = open(rec);
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    QTest::mouseClick(w->imgBackBack, Qt::LeftButton);
    QVERIFY(!w->Paused());
    QVERIFY(!w->Playing());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeStopped);
    QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseUp"));
    QCOMPARE(w->imgBack->shownPicture(), QString("imgTypeBackUp"));
}

// With keyboard support a pupil gets through by keys alone: the list takes the player's keys,
// Tab leaves the typing box for the letter keys and then the buttons (the one with the focus has
// its ring), Enter and Space press them.
void TestTranscriptionPlayback::keysWithKeyboardSupport() {
    opts().KbdSupport = true;
    makeRecording(speech_, "Ant", 0, 1, " ");  // no sound: Play says so, which shows it ran
    makeRecording(speech_, "Bee", 0, 1, " ");
    ScopedDialogs seam;
    {
        auto w = open(QString());
        // Escape in the list leaves for the menu. Everything is then closed, so that the second
        // window starts alone.
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(visibleWindow("frmSplash"));
        closeAllWindows();
    }
    auto w = open(QString());
    // Each key goes to whatever has the focus at that moment, so a Tab decides where the next key
    // lands. A QVERIFY that fails in here returns from the lambda only: the test is marked as
    // failed but runs on.
    const auto key = [&w](int k, Qt::KeyboardModifiers mods = {}) {
        QVERIFY(w->focusWidget());
        QTest::keyClick(w->focusWidget(), Qt::Key(k), mods);
    };
    QCOMPARE(w->focusWidget(), w->picGetStory->lstGetStory);
    for (QLabel* hint : {w->picGetStory->imgUpArrow, w->picGetStory->ImgDownArrow,
                         w->picGetStory->imgEnter, w->picGetStory->imgEsc}) {
        QVERIFY(hint && hint->isVisible());
    }
    key(Qt::Key_Return);  // nothing chosen yet
    QVERIFY(w->picGetStory->isVisible());
    key(Qt::Key_Down);
    QCOMPARE(w->picGetStory->lblGetStory->text(), QString("Ant"));
    // Down to Bee and Up again, which ends on Ant as before.
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    QCOMPARE(w->picGetStory->lblGetStory->text(), QString("Ant"));
    key(Qt::Key_Return);
    QVERIFY(!w->picGetStory->isVisible());
    QCOMPARE(w->Recording, speech_ + "/Ant.story");
    QCOMPARE(w->focusWidget(), w->txtTypeMe);
    // This first message comes from loading the recording. Play adds a second one below, which is
    // how the test knows that Enter pressed the button.
    QCOMPARE(seam->texts(), QStringList{"Could not find a sound file to play for this recording."});

    QTest::keyClicks(w->txtTypeMe, "Hi");
    key(Qt::Key_Tab);  // the letter keys first, one stop
    QCOMPARE(w->focusWidget(), w->keys->lblAddKeys[1]);
    key(Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), w->imgPlay);
    QVERIFY(focusRingShown(w->imgPlay));
    key(Qt::Key_Return);
    QCOMPARE(seam->shown.size(), size_t(2));  // Play ran
    // The back buttons only work while the sound plays: Tab passes them by.
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Tab);
        order << w->focusWidget()->objectName();
    }
    QCOMPARE(order,
             (QStringList{"imgPause", "imgStop", "imgSave", "imgPrint", "imgCopy", "imgFinished"}));
    QVERIFY(!focusRingShown(w->imgPlay));
    // The seventh Tab after Play goes round from the last button to the typing box. The text is
    // still "Hi", so none of the Tabs was typed into it.
    key(Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), w->txtTypeMe);
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("Hi"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w->focusWidget(), w->imgFinished);
    key(Qt::Key_Space);  // "Have you saved your work?" - Yes
    QCOMPARE(seam->titles().last(), QString("Have you saved your work?"));
    QVERIFY(!w->isVisible());
    QVERIFY(visibleWindow("frmSplash"));
}

void TestTranscriptionPlayback::noButtonKeysWithoutKeyboardSupport() {
    opts().KbdSupport = false;
    const QString rec = makeRecording(speech_, "Trip", 0, 1, " ");
    // The recording has no sound, so loading it brings up a message, and the seam is there to take
    // it.
    ScopedDialogs seam;
    auto w = open(QString());
    QTest::keyClick(w->focusWidget(), Qt::Key_Down);
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    w->ConfirmRecording(rec);
    // Here Tab is a character like the others: it goes into the text and the focus stays.
    QTest::keyClicks(w->txtTypeMe, "a\tb");
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("a\tb"));
    QCOMPARE(w->focusWidget(), w->txtTypeMe);
    // No picture button takes the focus, so neither Tab nor a click can draw the keys away from
    // the typing.
    for (PictureButton* b : w->findChildren<PictureButton*>()) {
        QVERIFY2(b->focusPolicy() == Qt::NoFocus, qPrintable(b->objectName()));
    }
}

// Paused() and the player's mode are two separate things here. Back during a pause starts the
// sound again but leaves Paused() true and the button down. The next Escape then ends the pause
// while the sound plays on, and only the one after that stops the sound.
void TestTranscriptionPlayback::backWhilePausedKeepsThePauseButtonDown() {
    PARLARA_REQUIRE_PULSE();
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 30, 1, " ");
    auto w = open(rec);
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    QCOMPARE(w->imgPlay->shownPicture(), QString("imgTypePlayDown"));
    runFor(1200);
    // Escape while typing pauses, and the letters typed around it still arrive.
    QTest::keyClicks(w->txtTypeMe, "ab");
    // Held down, Escape pauses once: its repeats do not resume.
    QTest::keyPress(w->txtTypeMe, Qt::Key_Escape);
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an automatic repeat, which QTest::keyPress does not
        // do. With three repeats after the press, a window that took each one as a new Escape
        // would switch four times and end up playing, so the check on Paused() would catch it.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w->txtTypeMe, &repeat);
    }
    QTest::keyRelease(w->txtTypeMe, Qt::Key_Escape);
    QTest::keyClicks(w->txtTypeMe, "c");
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("abc"));
    QVERIFY(w->Paused());
    // During a pause the player reports the same mode as after Stop. Only the window's Paused()
    // tells the two apart.
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeStopped);
    QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseDown"));

    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModePlaying);
    QVERIFY(w->Paused());
    QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseDown"));
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(!w->Paused());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModePlaying);
    QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseUp"));
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(w->Paused());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeStopped);
    QTest::mouseClick(w->imgStop, Qt::LeftButton);
    QVERIFY(!w->Playing());
    QVERIFY(!w->Paused());
    QVERIFY(seam->shown.empty());
}

// Speakers that take no sound: Play gives up after a few seconds and says so, the window is
// ready again, and with working speakers neither playing on nor a long pause is taken for it.
void TestTranscriptionPlayback::soundThatStandsStillIsGivenUp() {
    PARLARA_REQUIRE_PULSE();
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 20, 1, " ");
    auto w = open(rec);
    auto stuck = std::make_unique<StuckSpeakers>();
    QVERIFY(stuck->ok());
    TypeIntoBox(w->txtTypeMe, "kept");
    const int giveUpMs = w->transport().startTimeoutMs;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!seam->shown.empty(), giveUpMs + 4000);
    QVERIFY2(clock.elapsed() >= giveUpMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(seam->titles(), QStringList{"The sound did not start"});
    QCOMPARE(seam->texts(), QStringList{"Parlara could not play the sound. Please ask your "
                                        "teacher to check the speakers."});
    QVERIFY(!w->Playing());
    QVERIFY(!w->Paused());
    QCOMPARE(w->imgPlay->shownPicture(), QString("imgTypePlayUp"));
    QVERIFY(!w->imgBack->isEnabled());
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("kept"));
    runFor(1500);
    QCOMPARE(seam->shown.size(), size_t(1));

    stuck.reset();
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    runFor(giveUpMs + 1500);
    QVERIFY(w->Playing());
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(w->Paused());
    runFor(giveUpMs + 1500);
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(!w->Paused());
    runFor(1500);
    QVERIFY(w->Playing());
    QCOMPARE(seam->shown.size(), size_t(1));
}

// While the sound plays, the small picture changes at its time and the bar follows the sound.
void TestTranscriptionPlayback::pictureAndBarFollowThePlay() {
    PARLARA_REQUIRE_PULSE();
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 4, 2, " 2.5 ");
    auto w = open(rec);
    const auto shownColour = [&w] { return w->imgMainPic->pixmap().toImage().pixel(100, 100); };
    QCOMPARE(shownColour(), pictureColour(1));
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    QTRY_VERIFY_WITH_TIMEOUT(shownColour() == pictureColour(2), 5000);
    const qint64 at = w->MMControlPlayOnly->Position();
    // The second picture is due at 2500 ms. The limits allow it to be up to 1.1 seconds early or
    // 0.7 seconds late.
    QVERIFY2(at >= 1400 && at < 3200, qPrintable(QString::number(at)));
    const int bar = w->pbWhereAreWe->value();
    // The position was read first and no events run in between, so a bar set at an earlier tick
    // cannot be ahead of it.
    QVERIFY2(bar >= 1400 && bar <= at, qPrintable(QString("bar %1, position %2").arg(bar).arg(at)));
    // Nobody presses Stop: the 4 second recording runs out and the window has to notice. The last
    // picture stays up after that.
    QTRY_VERIFY_WITH_TIMEOUT(!w->Playing(), 4000);
    QCOMPARE(shownColour(), pictureColour(2));
    QVERIFY(seam->shown.empty());
}

// The pictures begin at 0, 5 and 10 s, so every row starts on picture 3. Going back from 12.5 s by
// 10 gives 2.5 s, picture 1; from 27 s by 20 gives 7 s, picture 2; from 13 s by 5 gives 8 s,
// picture 2.
void TestTranscriptionPlayback::picturesFollowTheSoundBack_data() {
    QTest::addColumn<int>("atMs");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("picture");  // the picture of the position the sound went back to
    QTest::newRow("Back 10 from 12.5 s") << 12500 << "back 10" << 1;
    QTest::newRow("Back 20 from 27 s") << 27000 << "back 20" << 2;
    QTest::newRow("pause and back 5 from 13 s") << 13000 << "pause" << 2;
}

// Going back, the small picture goes back with the sound, and the next one comes at its time.
void TestTranscriptionPlayback::picturesFollowTheSoundBack() {
    PARLARA_REQUIRE_PULSE();
    QFETCH(int, atMs);
    QFETCH(QString, action);
    QFETCH(int, picture);
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 30, 3, " 5 10 ");
    auto w = open(rec);
    const auto shown = [&w] { return w->imgMainPic->pixmap().toImage().pixel(100, 100); };
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    // The sound moves on to the point, and the pictures follow it there.
    MediaPlayer& mp = *w->MMControlPlayOnly;
    // The player is moved directly and not through the window, so the window can learn of the jump
    // only from the sound's position.
    mp.setWait(true);
    mp.Command("stop");
    mp.setFrom(atMs);
    mp.Command("play");
    // Called by hand, so that the check does not depend on when the window's own timer fires.
    for (int tick = 0; tick < 3; ++tick) w->TimerTick();
    QCOMPARE(shown(), pictureColour(3));

    if (action == "pause") {
        // The first Escape pauses and the second resumes, and it is this pair that takes the sound
        // back 5 seconds.
        QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
        QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    } else {
        QTest::mouseClick(action == "back 10" ? w->imgBack : w->imgBackBack, Qt::LeftButton);
    }
    QVERIFY(mp.Mode() == MediaPlayer::kModePlaying);
    // Checked without waiting: the picture must have gone back with the click or key itself, not
    // at some later tick.
    QCOMPARE(shown(), pictureColour(picture));
    QTRY_COMPARE_WITH_TIMEOUT(shown(), pictureColour(picture + 1), 6000);
    const qint64 at = mp.Position();
    // Half a second before the next picture's time: 5000 - 500 = 4500 after picture 1, and 10000 -
    // 500 = 9500 after picture 2. With the 1600 added below, it may come up to 1.1 seconds late.
    const qint64 due = picture == 1 ? 4500 : 9500;
    QVERIFY2(at >= due && at < due + 1600, qPrintable(QString::number(at)));
    QVERIFY(seam->shown.empty());
}

void TestTranscriptionPlayback::finishWhilePlaying() {
    PARLARA_REQUIRE_PULSE();
    const QString rec = makeRecording(speech_, "Trip", 20, 1, " ");
    // The window deletes itself when closed, so the unique_ptr has to let go of it or it would be
    // deleted twice. The QPointer turns null when the window is gone, which is what the end of the
    // test waits for.
    QPointer<TranscriptionWindow> w = open(rec).release();
    w->setAttribute(Qt::WA_DeleteOnClose);
    TypeIntoBox(w->txtTypeMe, "Not saved yet");
    // Writes the draft now, so the file checks below do not depend on when the window would do it.
    w->KeepDraft();
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModePlaying);
    {
        ScopedDialogs seam;
        seam->answer(1);  // No
        QTest::mouseClick(w->imgFinished, Qt::LeftButton);
        QCOMPARE(seam->titles(), QStringList{"Have you saved your work?"});
        QCOMPARE(seam->shown[0].text,
                 QString("Click Yes if you have and you want to go to the menu screen. Click No "
                         "to go back and save your work."));
        QVERIFY(seam->shown[0].yes && seam->shown[0].no && !seam->shown[0].ok);
        QVERIFY(w->isVisible());
        // Asking to finish stops the sound even though the answer was No. The window, the typing
        // and the draft all stay.
        QVERIFY(!w->Playing());
        QVERIFY(w->MMControlPlayOnly->Mode() != MediaPlayer::kModePlaying);
        QCOMPARE(w->txtTypeMe->toPlainText(), QString("Not saved yet"));
        QVERIFY(QFile::exists(drafts::PathFor(rec)));
    }
    ScopedDialogs seam;
    seam->answer(0);  // Yes
    QTest::mouseClick(w->imgFinished, Qt::LeftButton);
    // A window with WA_DeleteOnClose is deleted later, from the event loop, so this has to wait
    // and not check at once.
    QTRY_VERIFY(w.isNull());
    // Never saved: the typing waits in the draft.
    QVERIFY(QFile::exists(drafts::PathFor(rec)));
    QWidget* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "frmSplash" && top->isVisible()) menu = top;
    }
    QVERIFY(menu);
    menu->close();
}

// QTEST_MAIN sets up a QApplication, which widgets cannot do without. The .moc file is included
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTranscriptionPlayback)
#include "test_transcription_playback.moc"
