// The speed slider of the transcription window driven through its real widgets: by the mouse
// (the slider found by its object name), by F5 and F6 with keyboard support, the key hints, a
// fresh 100 % at every opening, and the pictures and bar following the recording's time at 50 %
// on the private sound server.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTextEdit>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/SpeedPanel.h"
#include "playback/TranscriptionWindow.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

namespace {

QSlider* speedSlider(QWidget* w) {
    return w->findChild<QSlider*>("sldSpeed");
}

QString speedShown(QWidget* w) {
    return w->findChild<QLabel*>("lblSpeed")->text();
}

// A key press as the keyboard sends it, `repeats` more while held, then its release.
void holdKey(QWidget* to, Qt::Key key, int repeats) {
    QTest::keyPress(to, key);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(to, &repeat);
    }
    QTest::keyRelease(to, key);
}

}  // namespace

class TestTranscriptionSpeed : public QObject {
    Q_OBJECT

  private slots:
    void init() { env_ = std::make_unique<TranscriptionFixture>(); }
    void cleanup() {
        closeAllWindows();
        env_.reset();
    }
    void snapping_data();
    void snapping();
    void sliderByMouse();
    void keysWithKeyboardSupport();
    void noSpeedKeysWithoutKeyboardSupport();
    void picturesAndBarFollowTheRecordingAtHalfSpeed();

  private:
    std::unique_ptr<TranscriptionFixture> env_;
};

void TestTranscriptionSpeed::snapping_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("speed");
    QTest::newRow("on a step") << 85 << 85;
    QTest::newRow("below a half step") << 62 << 60;
    QTest::newRow("a half step up") << 67 << 65;
    QTest::newRow("below the slowest") << 20 << 50;
    QTest::newRow("above the fastest") << 153 << 150;
}

void TestTranscriptionSpeed::snapping() {
    QFETCH(int, value);
    QFETCH(int, speed);
    QCOMPARE(SnapSpeed(value), speed);
}

// The slider is there with the play controls, named for screen readers, starts at 100 % each
// time the window opens, rests on steps of 5 and sets the sound's speed.
void TestTranscriptionSpeed::sliderByMouse() {
    const QString rec = makeRecording(env_->speech, "Trip", 0, 1, " ");
    ScopedDialogs seam;
    {
        auto w = env_->open(QString());
        QSlider* slider = speedSlider(w.get());
        QVERIFY(slider);
        QVERIFY(!slider->isVisible());  // not while the recording is chosen
        w->ConfirmRecording(rec);
        QVERIFY(slider->isVisible());
        QCOMPARE(slider->accessibleName(), QString("Speed"));
        QCOMPARE(slider->minimum(), 50);
        QCOMPARE(slider->maximum(), 150);
        QCOMPARE(slider->value(), 100);
        QCOMPARE(speedShown(w.get()), QString("100 %"));
        QCOMPARE(w->findChild<QLabel*>("lblSlower")->text(), QString("Slower"));
        QCOMPARE(w->findChild<QLabel*>("lblFaster")->text(), QString("Faster"));
        // A click on the groove's left end, then a drag that passes between the steps.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(4, slider->height() / 2));
        QVERIFY(slider->value() < 100 && slider->value() % 5 == 0);
        QCOMPARE(w->MMControlPlayOnly->Speed(), slider->value());
        slider->setValue(73);
        QCOMPARE(slider->value(), 75);
        QCOMPARE(speedShown(w.get()), QString("75 %"));
        QCOMPARE(w->MMControlPlayOnly->Speed(), 75);
        // Typing never moves it.
        QTest::keyClicks(w->txtTypeMe, "a-+");
        QCOMPARE(slider->value(), 75);
        w->close();
    }
    auto again = env_->open(rec);
    QCOMPARE(speedSlider(again.get())->value(), 100);
    QCOMPARE(again->MMControlPlayOnly->Speed(), 100);
    QCOMPARE(seam->shown.size(), size_t(2));  // the recording has no sound: said at each load
}

void TestTranscriptionSpeed::keysWithKeyboardSupport() {
    opts().KbdSupport = true;
    const QString rec = makeRecording(env_->speech, "Trip", 0, 1, " ");
    ScopedDialogs seam;
    auto w = env_->open(QString());
    // While the recording is chosen the keys do nothing.
    QTest::keyClick(w->focusWidget(), Qt::Key_F5);
    QCOMPARE(speedSlider(w.get())->value(), 100);
    w->ConfirmRecording(rec);
    const QString hints = w->Label1->text();
    for (const char* key :
         {"Escape", "F5 slower", "F6 faster", "F7 picture before", "F8 next picture"}) {
        QVERIFY2(hints.contains(key), qPrintable(hints));
    }
    QTest::keyClicks(w->txtTypeMe, "ab");
    QTest::keyClick(w->txtTypeMe, Qt::Key_F5);
    QCOMPARE(speedSlider(w.get())->value(), 95);
    QCOMPARE(speedShown(w.get()), QString("95 %"));
    QCOMPARE(w->MMControlPlayOnly->Speed(), 95);
    holdKey(w->txtTypeMe, Qt::Key_F6, 3);  // held, it steps on
    QCOMPARE(speedSlider(w.get())->value(), 115);
    // From a button with the focus too (past the letter keys), and no further than the ends.
    QTest::keyClick(w->txtTypeMe, Qt::Key_Tab);
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), w->imgPlay);
    holdKey(w->imgPlay, Qt::Key_F6, 20);
    QCOMPARE(speedSlider(w.get())->value(), 150);
    holdKey(w->imgPlay, Qt::Key_F5, 40);
    QCOMPARE(speedSlider(w.get())->value(), 50);
    QCOMPARE(w->MMControlPlayOnly->Speed(), 50);
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("ab"));
    QCOMPARE(seam->shown.size(), size_t(1));  // only the missing sound, said at the load
}

void TestTranscriptionSpeed::noSpeedKeysWithoutKeyboardSupport() {
    opts().KbdSupport = false;
    const QString rec = makeRecording(env_->speech, "Trip", 0, 1, " ");
    ScopedDialogs seam;
    auto w = env_->open(rec);
    QCOMPARE(w->Label1->text(), QString("You can use the Escape key to pause and un-pause."));
    QTest::keyClick(w->txtTypeMe, Qt::Key_F5);
    QTest::keyClick(w->txtTypeMe, Qt::Key_F6);
    QTest::keyClick(w->txtTypeMe, Qt::Key_F6);
    QCOMPARE(speedSlider(w.get())->value(), 100);
    QCOMPARE(w->MMControlPlayOnly->Speed(), 100);
}

// At 50 % the bar and the pictures keep to the recording's time: picture 2, due at 3 s of the
// recording (2.5 s in whole seconds), comes after 5 s of playing, not 2.5.
void TestTranscriptionSpeed::picturesAndBarFollowTheRecordingAtHalfSpeed() {
    PARLARA_REQUIRE_PULSE();
    // A listener keeps the null speakers playing in real time (alone, they run ahead and wait).
    SpeakerMonitor listener(env_->dataFile("listener.wav"));
    QVERIFY(listener.start());
    runFor(700);
    ScopedDialogs seam;
    const QString rec = makeRecording(env_->speech, "Trip", 6, 2, " 3 ");
    auto w = env_->open(rec);
    const auto shown = [&w] { return w->imgMainPic->pixmap().toImage().pixel(10, 10); };
    speedSlider(w.get())->setValue(50);
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    QElapsedTimer clock;
    clock.start();
    // Measured once the sound runs: a fresh null sink may hold it back for a moment at first.
    runFor(1000);
    const qint64 t1 = clock.elapsed(), p1 = w->MMControlPlayOnly->Position();
    runFor(3000);
    const qint64 t2 = clock.elapsed(), at = w->MMControlPlayOnly->Position();
    QVERIFY2(std::abs((at - p1) - (t2 - t1) / 2) < 100,
             qPrintable(QString("the position moved %1 ms in %2 ms").arg(at - p1).arg(t2 - t1)));
    // The bar follows at the one-second tick.
    const int bar = w->pbWhereAreWe->value();
    QVERIFY2(bar >= at - 700 && bar <= at,
             qPrintable(QString("bar %1, position %2").arg(bar).arg(at)));
    QVERIFY(at < 2500);
    QCOMPARE(shown(), pictureColour(1));
    QTRY_VERIFY_WITH_TIMEOUT(shown() == pictureColour(2), 4000);
    QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(w->MMControlPlayOnly->Position() >= 2500);
    QVERIFY(seam->shown.empty());
}

QTEST_MAIN(TestTranscriptionSpeed)
#include "test_transcription_speed.moc"
