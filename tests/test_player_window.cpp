// The story player driven through its controls on fixture recordings, with scripted dialogs;
// playing goes to the real private sound server.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QtTest>
#include <cmath>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "platform/AudioSettle.h"
#include "playback/PlayerWindow.h"
#include "playback/RecordingPicker.h"
#include "playback/VolumePanel.h"
#include "sound/MediaPlayer.h"
#include "sound/WavStreamWriter.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

// Entry i fills picture i + 1 in makeRecording, so a recording can have at most four pictures. The
// same index tells playsWithPicturesInStep which picture is on show.
const QList<QColor> kColours{Qt::red, Qt::green, Qt::blue, Qt::yellow};

void click(PictureButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
}

// Needs the window to be visible as well as to have the name, so one that is closed but not yet
// deleted counts as gone. A null result is what the tests use to show that a window has left the
// screen.
QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

// A closed window that deletes itself does so through a posted event, and no event loop need run
// before the next check. Sending the deferred deletes here finishes them at once, so no old window
// can be found by name later. The list is returned by value, so closing windows does not disturb
// the loop.
void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The colour in the middle of the picture shown; invalid when none is shown.
QColor shownColour(const PlayerWindow* w) {
    if (!w->imgMainPic->isVisible()) return {};
    const QImage image = w->imgMainPic->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
}

// Each channel may be off by up to 39, because the pictures are saved as JPEG, which is lossy, and
// are scaled for showing. Any two entries of kColours differ by 255 in at least one channel (red
// and yellow in green, for instance), so the allowance cannot mix them up. An invalid first
// colour, which is what shownColour gives when no picture is visible, matches nothing.
bool near(const QColor& a, const QColor& b) {
    return a.isValid() && qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

// Writes a 440 Hz tone as 16 kHz, 16-bit mono. One sample is one frame here, so 3.5 seconds makes
// 56000 of either. The peak of 12000 is a little over a third of full scale, so nothing clips. The
// result is true only if both the write and the close succeed.
bool writeTone(const QString& path, double seconds) {
    WavStreamWriter w;
    if (!w.open(path, {16000, 1, 16})) return false;
    std::vector<int16_t> data(static_cast<size_t>(16000 * seconds));
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440 * double(i) / 16000));
    }
    return w.write(data.data(), static_cast<int64_t>(data.size())) && w.close();
}

}  // namespace

// Each test builds its recordings in a fresh folder, opens the window on one of them or on the
// picker, and drives it with clicks, keys or direct calls of TimerTick. ScopedDialogs collects the
// messages, so comparing the whole list of texts also proves that no further message came up.
class TestPlayerWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;
    // The saved speech folder inside the current test's temporary folder. init() sets it, and the
    // recording paths are built from it, so it is valid only while `dir` lives.
    QString saved;

    // A recording "<name>.story" with one plain picture per colour, the timing line and a tone
    // of the given length (no sound file when negative).
    QString makeRecording(const QString& name, int pictures, const QByteArray& timing,
                          double seconds) {
        const QString folder = saved + "/" + name + ".story";
        // Also creates the saved speech folder itself when this is the first recording of the
        // test.
        QDir().mkpath(folder);
        for (int i = 0; i < pictures; ++i) {
            QImage image(320, 240, QImage::Format_RGB32);
            image.fill(kColours.at(i));
            // The number is padded to two digits with zeros: i = 0 gives picture01.jpg.
            image.save(folder + QString("/picture%1.jpg").arg(i + 1, 2, 10, QChar('0')));
        }
        // Null and empty differ here: QByteArray() leaves the timing file out, while
        // QByteArray("") writes one with nothing in it. loadProblems relies on both cases.
        if (!timing.isNull()) test::writeFile(folder + "/timing", timing);
        if (seconds > 0) writeTone(folder + "/" + name + ".wav", seconds);
        return folder;
    }

    // The choice is stored before the window is constructed, since it decides whether the window
    // loads a recording or starts on the picker (an empty choice). The caller does not delete the
    // window: cleanup() closes whatever is still open.
    PlayerWindow* open(const QString& chosen = {}) {
        app().ChosenRecording = chosen;
        auto* w = new PlayerWindow;
        w->show();
        return w;
    }

  private slots:
    // Runs before every test function and every data row, so no recording is left over from the
    // one before. The folders have to be set before a test calls open().
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        saved = dir->file("parlara saved speech");
        opts().SavedSpeechFolder = saved;
        opts().PictureSetsFolder = dir->file("parlara picture sets");
        opts().ShowBackground = true;
    }
    // Runs after a failed test too. The windows go first, so that none is still using a recording
    // when its folder is removed.
    void cleanup() {
        closeAll();
        dir.reset();
    }
    void cleanupTestCase() { platform::LetAudioSettle(); }

    void opensOnThePicker() {
        makeRecording("Trip", 1, " \r\n", 1);
        makeRecording("Zoo", 1, " \r\n", 1);
        ScopedDialogs d;
        auto* w = open();
        QCOMPARE(w->objectName(), QString("frmPlayStory"));
        QCOMPARE(w->size(), QSize(798, 598));
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        // A tool window would let the program end as soon as the main menu closes.
        QCOMPARE(w->windowType(), Qt::Window);
        QVERIFY(w->picGetStory->isVisible());
        QCOMPARE(w->picGetStory->lstGetStory->count(), 2);
        // With the picker up there is nothing to play yet, so the play controls stay hidden and
        // the picture timer stands still until a recording is loaded.
        for (QWidget* c : std::initializer_list<QWidget*>{w->imgPlay, w->imgPause, w->imgStop,
                                                          w->imgExit, w->picVolControl}) {
            QVERIFY2(!c->isVisible(), qPrintable(c->objectName()));
        }
        QVERIFY(!w->timePics->isActive());
        QVERIFY(!w->shpHideBackground->isVisible());
        QCOMPARE(w->imgPlay->toolTip(), QString("Click to play "));
        QCOMPARE(w->imgPause->toolTip(), QString("Click to pause or un-pause "));
        QCOMPARE(w->imgStop->toolTip(), QString("Click here to stop"));
        QCOMPARE(w->imgExit->toolTip(), QString("Go back to the menu"));
        QVERIFY(d->shown.empty());

        // Choosing loads the recording.
        w->picGetStory->lstGetStory->setCurrentRow(1);
        click(w->picGetStory->imgOK_new_story);
        // Row 1 is the second recording, Zoo, so this also checks the order of the list. The
        // choice is kept as the full path of the folder, not as the name shown.
        QCOMPARE(app().ChosenRecording, saved + "/Zoo.story");
        QVERIFY(!w->picGetStory->isVisible());
        QVERIFY(w->imgPlay->isVisible() && w->imgExit->isVisible());
        QVERIFY(w->timePics->isActive());
        QVERIFY(near(shownColour(w), Qt::red));
    }

    void captionAndBackground_data() {
        QTest::addColumn<bool>("moving");
        QTest::addColumn<bool>("changeRes");
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("title");
        QTest::newRow("moving") << true << false << true << "Listen to what you said";
        QTest::newRow("fixed") << false << false << false << "";
        // Movable windows are on in this row as well, yet no title is expected: the change of
        // resolution wins over the moving setting.
        QTest::newRow("800x600") << true << true << true << "";
    }
    void captionAndBackground() {
        QFETCH(bool, moving);
        QFETCH(bool, changeRes);
        QFETCH(bool, background);
        QFETCH(QString, title);
        opts().MovingWindows = moving;
        opts().ChangeRes = changeRes;
        opts().ShowBackground = background;
        auto* w = open();
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(bool(w->windowFlags() & Qt::FramelessWindowHint), title.isEmpty());
        QCOMPARE(w->shpHideBackground->isVisible(), !background);
        // grab() renders the window into a picture. The corner is compared only when the
        // background is hidden, for only then must it have the plain cover colour.
        const QImage shot = w->grab().toImage();
        if (!background) QCOMPARE(shot.pixelColor(5, 5), QColor(0xC0, 0xFF, 0xC0));
    }

    void opensTheChosenRecording() {
        const QString rec = makeRecording("Trip", 3, " 12.345 30 \r\n", 1);
        ScopedDialogs d;
        auto* w = open(rec);
        QVERIFY(!w->picGetStory->isVisible());
        // The blanks at both ends of the line give the "0" fields 0 and 3, so the times start at
        // field 1. That is why the bad values in loadProblems sit at field 1 or later.
        QCOMPARE(w->TimingFields(), (QStringList{"0", "12.345", "30", "0"}));
        QCOMPARE(w->PictureIndex(), 1);
        // The time 12.345 counts as whole second 12, as changes of picture are kept in rounded
        // seconds.
        QCOMPARE(w->follower.NextChangeSecond, 12);
        QCOMPARE(w->filListPics, (QStringList{"picture01.jpg", "picture02.jpg", "picture03.jpg"}));
        QCOMPARE(w->SoundFile, rec + "/Trip.wav");
        // 320 x 240 fills the width: 600 x 450 would be too high, so 567 x 425, centred.
        QCOMPARE(w->imgMainPic->geometry(), QRect(116, 32, 567, 425));
        QVERIFY(near(shownColour(w), Qt::red));
        QVERIFY(!w->Playing && !w->Paused);
        QVERIFY(d->shown.empty());
    }

    void loadProblems_data() {
        QTest::addColumn<QByteArray>("timing");  // null: no timing file
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("no timing") << QByteArray() << "Play  Problem"
                                   << "There was a problem loading your recording (no timing "
                                      "information). Please choose another";
        QTest::newRow("empty timing")
            << QByteArray("") << "Parlara"
            << "Error 9 (Subscript out of range) in procedure LoadNewStory of Form frmPlayStory";
        // A damaged timing line: the words every reader of it gives, after one for the pupil.
        const QString mixedUp =
            "The pictures of this recording are mixed up. Please tell your teacher.\n";
        QTest::newRow("field 1 not a number")
            << QByteArray(" soon \r\n") << "Parlara"
            << mixedUp + "The timing file is damaged: \"soon\" is not a time (Type mismatch).";
        // Some number parsers, Qt's own among them, accept "nan" as a number, so being parsed is
        // not enough. It stands in the second time to show that the whole line is checked on
        // loading and not just the first change.
        QTest::newRow("a later field NaN")
            << QByteArray(" 1 nan \r\n") << "Parlara"
            << mixedUp + "The timing file is damaged: \"nan\" is not a time (Type mismatch).";
        QTest::newRow("negative")
            << QByteArray(" 1 -4 \r\n") << "Parlara"
            << mixedUp + "The timing file is damaged: \"-4\" is not a time (Type mismatch).";
        // Both times are good numbers by themselves; only their order is wrong. The message names
        // the later field first and then the one it should have followed.
        QTest::newRow("decreasing")
            << QByteArray(" 10 4 \r\n") << "Parlara"
            << mixedUp + "The timing file is damaged: \"4\" comes after \"10\" but is earlier.";
    }
    void loadProblems() {
        QFETCH(QByteArray, timing);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // A second, sound recording gives the picker something else to offer. The count of 2
        // further down shows that the bad one stays in the list.
        makeRecording("Good", 1, " \r\n", 1);
        const QString rec = makeRecording("Bad", 1, timing, 1);
        ScopedDialogs d;
        auto* w = open(rec);
        QCOMPARE(d->texts(), QStringList{text});
        QCOMPARE(d->titles(), QStringList{title});
        // The pupil is offered the picker again.
        QVERIFY(w->picGetStory->isVisible());
        // The failed choice is forgotten, so the bad recording does not remain the chosen one.
        QVERIFY(app().ChosenRecording.isEmpty());
        QCOMPARE(w->picGetStory->lstGetStory->count(), 2);
        QVERIFY(!w->imgPlay->isVisible());
        QVERIFY(!w->timePics->isActive());
    }

    void playProblems_data() {
        QTest::addColumn<QByteArray>("sound");  // null: no ".wav" at all
        QTest::addColumn<QString>("text");
        QTest::newRow("no wav") << QByteArray()
                                << "Could not find a sound file to play for this recording.";
        QTest::newRow("empty wav") << QByteArray("") << "The sound file is damaged.";
        // The length is given because the literal holds zero bytes, at the first of which the text
        // would otherwise end: 4 for RIFF, 4 for the size, 4 for WAVE and 8 of junk make 20. The
        // header looks right, but no format or sound data follows it.
        QTest::newRow("broken wav")
            << QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20) << "The sound file is damaged.";
    }
    void playProblems() {
        QFETCH(QByteArray, sound);
        QFETCH(QString, text);
        const QString rec = makeRecording("Trip", 2, " 1 \r\n", -1);
        if (!sound.isNull()) test::writeFile(rec + "/Trip.wav", sound);
        ScopedDialogs d;
        auto* w = open(rec);
        // Loading a recording with a missing or broken sound says nothing; the message comes with
        // Play. The single text expected below proves both.
        click(w->imgPlay);
        QCOMPARE(d->texts(), QStringList{text});
        QCOMPARE(d->titles(), QStringList{"Problem with your recording..."});
        QVERIFY(!w->Playing);
        QCOMPARE(w->imgPlay->shownPicture(), QString("imgPlayUp"));
        QVERIFY(w->imgPlay->isVisible());
    }

    // Speakers that take no sound (the default sink is a pipe nobody reads: the server accepts a
    // moment of sound, then nothing more): the window says the sound did not start and is ready
    // again within a few seconds; with working speakers, Play plays.
    void soundThatNeverStarts() {
        PARLARA_REQUIRE_PULSE();
        // The sound has to outlast the give-up time plus the 1.5 s played further down, or Playing
        // would end by itself.
        const QString rec = makeRecording("Trip", 2, " 1 \r\n", 20);
        ScopedDialogs d;
        auto* w = open(rec);
        // The speakers are blocked after the recording is loaded and before Play, so the sound
        // opens on the blocked sink.
        auto stuck = std::make_unique<test::StuckSpeakers>();
        QVERIFY(stuck->ok());
        QElapsedTimer clock;
        clock.start();
        click(w->imgPlay);
        QTRY_COMPARE_WITH_TIMEOUT(d->titles(), QStringList{"The sound did not start"},
                                  PlayerWindow::kStartGiveUpMs + 4000);
        // The clock was started before the click, so a smaller value would mean that the window
        // gave up too early. The wait above sets the upper limit.
        QVERIFY2(clock.elapsed() >= PlayerWindow::kStartGiveUpMs,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(d->texts(),
                 QStringList{"Parlara could not play the sound. Please ask your teacher "
                             "to check the speakers."});
        QVERIFY(!w->Playing);
        QVERIFY(!w->Paused);
        QCOMPARE(w->imgPlay->shownPicture(), QString("imgPlayUp"));
        // Giving up closes the sound as well, so the next Play opens it afresh instead of going on
        // with the stuck one.
        QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeNotOpen);
        QVERIFY(w->imgPlay->isVisible() && w->imgStop->isVisible());

        // The working speakers must be back before the click, as Play opens the sound at once.
        stuck.reset();
        click(w->imgPlay);
        QVERIFY(w->Playing);
        // Playing on for longer than the give-up time with a working sound says nothing (the
        // position moves on, though a loaded machine may lag behind the clock).
        test::runFor(PlayerWindow::kStartGiveUpMs + 1500);
        QVERIFY(w->Playing);
        QVERIFY2(w->MMControlPlayOnly->Position() > 1000,
                 qPrintable(QString::number(w->MMControlPlayOnly->Position())));
        // The one message is still the one from the blocked speakers.
        QCOMPARE(d->shown.size(), size_t(1));
    }

    // A pause longer than the give-up time is no stalled sound.
    void longPauseIsNoStall() {
        PARLARA_REQUIRE_PULSE();
        const QString rec = makeRecording("Trip", 2, " 1 \r\n", 10);
        ScopedDialogs d;
        auto* w = open(rec);
        click(w->imgPlay);
        QVERIFY(w->Playing);
        click(w->imgPause);
        // The position stands still for longer than the give-up time here, which is just how a
        // stalled sound looks. Only the pause tells the two apart.
        test::runFor(PlayerWindow::kStartGiveUpMs + 1500);
        click(w->imgPause);
        QVERIFY(!w->Paused);
        const qint64 resumedAt = w->MMControlPlayOnly->Position();
        test::runFor(1500);
        QVERIFY(w->Playing);
        QVERIFY(w->MMControlPlayOnly->Position() > resumedAt);
        QVERIFY(d->shown.empty());
    }

    void picturesAndTheirSize() {
        // Made without pictures, so that the test can add its own: an upright bitmap and a JPEG
        // that is no picture.
        const QString rec = makeRecording("Tall", 0, " 1 \r\n", 1);
        QImage tall(100, 200, QImage::Format_RGB32);
        tall.fill(Qt::magenta);
        tall.save(rec + "/picture01.bmp");
        test::writeFile(rec + "/picture02.jpg", "not a picture");
        ScopedDialogs d;
        auto* w = open(rec);
        // Upright: 212.5 rounds to 212 wide; (600 - 212) / 2 = 194 to the right.
        QCOMPARE(w->imgMainPic->geometry(), QRect(294, 32, 212, 425));
        QCOMPARE(w->picGetPicSize, QSize(100, 200));
        // Opening the window showed only picture01, so the broken file is first met here. The
        // single message below confirms that it was not read earlier.
        w->LoadMainPic(rec + "/picture02.jpg");
        QCOMPARE(d->texts(),
                 QStringList{"This picture cannot be shown. Please tell your teacher.\n"
                             "Error 481 (Invalid picture) in procedure LoadMainPic of Form "
                             "frmPlayStory: " +
                             rec + "/picture02.jpg"});
        QVERIFY(!w->imgMainPic->isVisible());
        // A path naming the folder (a picture past the list's end) changes nothing.
        w->LoadMainPic(rec + "/");
        QCOMPARE(d->shown.size(), size_t(1));
    }

    void noPicturesNoMessage() {
        const QString rec = makeRecording("Bare", 0, " 1 \r\n", 1);
        ScopedDialogs d;
        auto* w = open(rec);
        QVERIFY(!w->imgMainPic->isVisible());
        QCOMPARE(w->PictureIndex(), 1);
        // Makes the change due at second 0, so one tick called by hand brings it about with no
        // sound playing. The index moves on to 2 although there is no picture to show.
        w->follower.NextChangeSecond = 0;
        w->TimerTick();
        QCOMPARE(w->PictureIndex(), 2);
        QVERIFY(!w->imgMainPic->isVisible());
        QVERIFY(d->shown.empty());
    }

    // Pause before any sound: the first Play only clears it, the next one plays; while no sound
    // is open every tick gives the buttons their released pictures.
    void pauseBeforeAnySound() {
        PARLARA_REQUIRE_PULSE();
        const QString rec = makeRecording("Trip", 2, " 1 \r\n", 2);
        ScopedDialogs d;
        auto* w = open(rec);
        click(w->imgPause);
        QVERIFY(w->Paused);
        QCOMPARE(w->imgPause->shownPicture(), QString("imgPauseDown"));
        // The tick releases the button's picture but leaves Paused set, which is why the next
        // click on Play is used up in clearing it.
        w->TimerTick();
        QCOMPARE(w->imgPause->shownPicture(), QString("imgPauseUp"));
        click(w->imgPlay);
        QVERIFY(!w->Paused);
        QVERIFY(!w->Playing);
        QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeNotOpen);
        click(w->imgPlay);
        QVERIFY(w->Playing);
        // Read straight after the click with no waiting between, so Play has to return with the
        // position already past 0.
        QVERIFY(w->MMControlPlayOnly->Position() > 0);
        QCOMPARE(w->imgPlay->shownPicture(), QString("imgPlayDown"));
        QVERIFY(d->shown.empty());
    }

    // Plays to the end with the pictures in step; the end resets the buttons; Play starts again
    // with picture 1; Stop goes back to the start.
    void playsWithPicturesInStep() {
        PARLARA_REQUIRE_PULSE();
        test::SpeakerMonitor listener(dir->file("heard.wav"));
        QVERIFY(listener.start());
        const QString rec = makeRecording("Trip", 3, " 1.5 2.6 \r\n", 3.5);
        ScopedDialogs d;
        auto* w = open(rec);
        QVERIFY(w->picVolControl->isVisible());
        click(w->imgPlay);
        QVERIFY(w->Playing);
        // Note the play position whenever the picture changes.
        QList<QPair<int, qint64>> changes;  // colour index, position
        int current = 0;
        QElapsedTimer clock;
        clock.start();
        // The 8 seconds are a limit for a sound that never ends: the check after the loop then
        // fails instead of the test hanging.
        while (w->Playing && clock.elapsed() < 8000) {
            test::runFor(20);
            for (int i = 0; i < 3; ++i) {
                // `current` starts at 0 because picture 1 is on show already; only a change to
                // another colour is noted, not every look at the same picture.
                if (i != current && near(shownColour(w), kColours.at(i))) {
                    changes << qMakePair(i, w->MMControlPlayOnly->Position());
                    current = i;
                }
            }
        }
        QVERIFY(!w->Playing);
        QCOMPARE(changes.size(), 2);
        // Picture 2 is due at second 2 (1.5 rounds to 2), picture 3 at second 3 (2.6): each comes
        // at the first tick at or after its second, so within one tick of it.
        const qint64 due[] = {1500, 2500};
        // Rounded to whole seconds, second 2 begins at 1500 ms and second 3 at 2500 ms. Picture 2
        // may thus come between 1500 and 2600 ms, and picture 3 between 2500 and 3600 ms.
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(changes.at(k).first, k + 1);
            const qint64 at = changes.at(k).second;
            QVERIFY2(at >= due[k] && at <= due[k] + 1100, qPrintable(QString::number(at)));
        }
        QCOMPARE(w->imgPlay->shownPicture(), QString("imgPlayUp"));
        QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeNotOpen);

        click(w->imgPlay);  // again from the beginning, with picture 1
        QVERIFY(w->Playing);
        QVERIFY(near(shownColour(w), Qt::red));
        QCOMPARE(w->PictureIndex(), 1);
        // Stopped at picture 2, Play starts again with picture 1.
        QTRY_VERIFY_WITH_TIMEOUT(near(shownColour(w), Qt::green), 4000);
        click(w->imgStop);
        click(w->imgPlay);
        QVERIFY(w->Playing);
        QVERIFY(near(shownColour(w), Qt::red));
        QCOMPARE(w->PictureIndex(), 1);
        // Well short of the 1500 ms at which picture 2 is due, so a change now could only be left
        // over from the play that was stopped.
        test::runFor(600);
        QVERIFY(near(shownColour(w), Qt::red));
        click(w->imgStop);
        QVERIFY(!w->Playing);
        QCOMPARE(w->MMControlPlayOnly->Position(), 0);
        QCOMPARE(w->imgPlay->shownPicture(), QString("imgPlayUp"));
        QVERIFY(d->shown.empty());
        // The recording is ended before it is read back below.
        listener.stop();
        // The sound reached the speakers.
        QVERIFY(test::rms(test::readMono(listener.path())) > 0.01);
    }

    void keysWithKeyboardSupport() {
        PARLARA_REQUIRE_PULSE();
        opts().KbdSupport = true;
        const QString rec = makeRecording("Trip", 2, " 1 \r\n", 3);
        ScopedDialogs d;
        auto* w = open(rec);
        for (QLabel* hint :
             {w->imgEsc2, w->imgEnterPlay, w->imgP, w->imgLeftArrow, w->imgRightArrow}) {
            QVERIFY2(hint->isVisible(), qPrintable(hint->objectName()));
        }
        QVERIFY(!w->imgEnterStop->isVisible());
        // Keys go where the window's focus is, as a real keyboard's do.
        const auto key = [w](int k) {
            // focusWidget() is null when nothing in the window has the focus; the key then goes to
            // the window itself.
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key(k));
        };
        QSlider* slider = w->picVolControl->Slider1;
        QCOMPARE(slider->value(), 50);
        // Steps of 10 within the table's limits only, also once the slider was used by mouse.
        const struct {
            // A step that would pass a limit is refused, not shortened: 85 goes to 95, but 90
            // stays at 90 rather than moving to 95, and 9 stays at 9 rather than falling to 0.
            int from;
            int key;
            int to;
        } steps[] = {{85, Qt::Key_Right, 95}, {95, Qt::Key_Right, 95}, {90, Qt::Key_Right, 90},
                     {10, Qt::Key_Left, 0},   {0, Qt::Key_Left, 0},    {9, Qt::Key_Left, 9}};
        // The second round clicks the slider before each key, as a slider that has the focus could
        // otherwise handle the arrow keys itself, with its own step.
        for (const bool clicked : {false, true}) {
            for (const auto& step : steps) {
                slider->setValue(step.from);
                if (clicked) QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(1, 1));
                // Set again because the click may have moved the slider away from the starting
                // value.
                slider->setValue(step.from);
                key(step.key);
                QVERIFY2(slider->value() == step.to,
                         qPrintable(QString("%1 from %2 gave %3%4")
                                        .arg(step.key == Qt::Key_Right ? "Right" : "Left")
                                        .arg(step.from)
                                        .arg(slider->value())
                                        .arg(clicked ? " after a click on the slider" : "")));
            }
        }

        key(Qt::Key_Return);
        QVERIFY(w->Playing);
        QVERIFY(w->imgEnterStop->isVisible() && !w->imgEnterPlay->isVisible());
        // A held Enter acts once: it does not stop the sound it just started.
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the press as an auto-repeat, which keyClick does not do, so
            // the events are built by hand.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(w->focusWidget() ? w->focusWidget() : w, &repeat);
        }
        QVERIFY(w->Playing);
        key(Qt::Key_P);
        QVERIFY(w->Paused);
        QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModePaused);
        // Enter during a pause stops the sound and clears the pause; it does not resume.
        key(Qt::Key_Return);
        QVERIFY(!w->Playing && !w->Paused);
        QVERIFY(w->imgEnterPlay->isVisible());

        key(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shownWindow("frmPlayStory"));
        QVERIFY(shownWindow("frmSplash"));
        QVERIFY(d->shown.empty());
    }

    // Without keyboard support the window takes no keys, whether the recording was chosen in
    // the list or opened at once; keys go where the window's focus is.
    void noKeysWithoutKeyboardSupport_data() {
        QTest::addColumn<bool>("fromTheList");
        QTest::newRow("chosen in the list") << true;
        QTest::newRow("opened at once") << false;
    }
    void noKeysWithoutKeyboardSupport() {
        QFETCH(bool, fromTheList);
        opts().KbdSupport = false;
        const QString rec = makeRecording("Trip", 1, " \r\n", 1);
        ScopedDialogs d;
        auto* w = open(fromTheList ? QString() : rec);
        if (fromTheList) {
            QListWidget* list = w->picGetStory->lstGetStory;
            // The mouse events of an item view go to its viewport, and visualItemRect() is in the
            // viewport's coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            click(w->picGetStory->imgOK_new_story);
        }
        QVERIFY(w->imgPlay->isVisible());
        for (const int k :
             {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_P, Qt::Key_Right}) {
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key(k));
        }
        QVERIFY(!w->Playing);
        QVERIFY(!w->Paused);
        // The Right key must not have moved the slider: it stays at its starting value, which is
        // 50, or 0 when the volume cannot be set.
        QCOMPARE(w->picVolControl->Slider1->value(), w->picVolControl->VolumeAvailable ? 50 : 0);
        QVERIFY(shownWindow("frmPlayStory"));
        QVERIFY(!w->imgEnterPlay->isVisible());
        QVERIFY(d->shown.empty());
    }

    void exitAndBackShowTheMenu() {
        const QString rec = makeRecording("Trip", 1, " \r\n", 1);
        for (bool fromPicker : {true, false}) {
            auto* w = open(fromPicker ? QString() : rec);
            click(fromPicker ? w->picGetStory->imgGoBack : w->imgExit);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!shownWindow("frmPlayStory"));
            QVERIFY(shownWindow("frmSplash"));
            // Closes the menu that the first way out has opened, so that the second pass cannot
            // find it and succeed by mistake.
            closeAll();
        }
    }
};

// The widgets need a QApplication, which this main creates, unlike the variant without a GUI. The
// private slots then run as tests, except for init, cleanup and cleanupTestCase and those ending
// in _data, which supply the rows for the test of the same name.
QTEST_MAIN(TestPlayerWindow)
#include "test_player_window.moc"
