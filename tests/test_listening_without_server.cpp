// The story player and the transcription window on a computer whose sound server is gone: both
// open, say plainly that the sound did not start, stay usable and lead back to the menu.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/PlayerWindow.h"
#include "playback/TranscriptionWindow.h"
#include "playback/VolumePanel.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// Looks for the menu by object name among the top-level windows. A menu that exists but is hidden
// does not count.
bool menuShown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmSplash" && w->isVisible()) return true;
    }
    return false;
}

void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // A window that deletes itself on closing only posts that deletion. Sending it here destroys
    // such windows before cleanup removes the folders.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestListeningWithoutServer : public QObject {
    Q_OBJECT

    std::unique_ptr<TempAppFolder> dir_;
    std::unique_ptr<QTemporaryDir> data_;
    QString speech_;

  private slots:
    void init() {
        dir_ = std::make_unique<TempAppFolder>();
        data_ = std::make_unique<QTemporaryDir>();
        // Gives each test a fresh data folder, so what one test leaves there does not reach the
        // next.
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        speech_ = dir_->file("parlara saved speech");
        opts().SavedSpeechFolder = speech_;
        opts().PictureSetsFolder = dir_->file("parlara picture sets");
    }
    void cleanup() {
        // The windows go first, while the folders they were opened on still exist.
        closeAll();
        data_.reset();
        dir_.reset();
    }

    void player() {
        const QString rec = makeRecording(speech_, "Trip", 5, 2, " 2 ");
        ScopedDialogs seam;
        // The player takes its recording from this shared value, so it is set before the window is
        // made. The transcription window is given its recording by ConfirmRecording instead.
        app().ChosenRecording = rec;
        // Becomes null if the window deletes itself on leaving, which lets the check after Exit
        // accept either a deleted or a hidden window.
        QPointer<PlayerWindow> w = new PlayerWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(seam->shown.empty());
        QVERIFY(w->imgPlay->isVisible());
        QVERIFY(!w->picVolControl->isVisible());       // no speakers volume to set
        QVERIFY(!w->findChild<QSlider*>("sldSpeed"));  // the speed is the typing window's

        // Started before the click, because a click that itself waited for the sound would not
        // count towards the timeout of the comparison below.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w->imgPlay, Qt::LeftButton, {}, QPoint(5, 5));
        // The list must hold exactly this one title, so a different or additional message does not
        // match.
        QTRY_COMPARE_WITH_TIMEOUT(seam->titles(), QStringList{"The sound did not start"},
                                  PlayerWindow::kStartGiveUpMs + 4000);
        QVERIFY2(clock.elapsed() < PlayerWindow::kStartGiveUpMs + 4000,
                 qPrintable(QString::number(clock.elapsed())));
        // After giving up, the player must be back where it began: not playing, Play offered again
        // and the sound not open.
        QVERIFY(!w->Playing);
        QCOMPARE(w->imgPlay->shownPicture(), QString("imgPlayUp"));
        QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeNotOpen);

        QTest::mouseClick(w->imgExit, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(w.isNull() || !w->isVisible());
        QVERIFY(menuShown());
    }

    void transcriptionWindow() {
        const QString rec = makeRecording(speech_, "Trip", 5, 2, " 2 ");
        ScopedDialogs seam;
        QPointer<TranscriptionWindow> w = new TranscriptionWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->ConfirmRecording(rec);
        QVERIFY(seam->shown.empty());
        QVERIFY(!w->picVolControl->isVisible());
        // The speed can be set all the same, and Play at half speed says what Play says.
        auto* speed = w->findChild<QSlider*>("sldSpeed");
        QVERIFY(speed && speed->isVisible());
        speed->setValue(50);
        QCOMPARE(w->MMControlPlayOnly->Speed(), 50);

        QTest::mouseClick(w->imgPlay, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(seam->titles(), QStringList{"The sound did not start"},
                                  w->transport().startTimeoutMs + 4000);
        // What the player says: the recording is fine, the speakers are not.
        QCOMPARE(seam->texts(), QStringList{"Parlara could not play the sound. Please ask your "
                                            "teacher to check the speakers."});
        QVERIFY(!w->Playing());
        QCOMPARE(w->imgPlay->shownPicture(), QString("imgTypePlayUp"));
        // Typing goes on without the sound.
        QTest::keyClicks(w->txtTypeMe, "still here");
        QCOMPARE(w->txtTypeMe->toPlainText(), QString("still here"));

        // "Have you saved your work?" takes the first button offered: Yes.
        QTest::mouseClick(w->imgFinished, Qt::LeftButton);
        QTRY_VERIFY(w.isNull() || !w->isVisible());
        QVERIFY(menuShown());
    }

    // Play waits for the sound, which never comes; whatever the pupil does meanwhile ends that
    // wait, and nothing touches the window once it is gone.
    void transcriptionWaitEndedByThePupil_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("Finished, then Yes") << "finish" << QStringList{"Have you saved your work?"};
        QTest::newRow("Stop") << "stop" << QStringList{};
        QTest::newRow("Play again")
            << "play" << QStringList{"The sound did not start"};  // the new wait's
        QTest::newRow("window closed") << "close" << QStringList{};
    }
    void transcriptionWaitEndedByThePupil() {
        QFETCH(QString, action);
        QFETCH(QStringList, titles);
        const QString rec = makeRecording(speech_, "Trip", 5, 2, " 2 ");
        ScopedDialogs seam;
        QPointer<TranscriptionWindow> w = new TranscriptionWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->ConfirmRecording(rec);
        TypeIntoBox(w->txtTypeMe, "typed while waiting");
        const int giveUpMs = w->transport().startTimeoutMs;
        QTimer::singleShot(400, w.data(), [&] {
            if (action == "finish") {
                QTest::mouseClick(w->imgFinished, Qt::LeftButton);
            } else if (action == "stop") {
                QTest::mouseClick(w->imgStop, Qt::LeftButton);
            } else if (action == "play") {
                QTest::mouseClick(w->imgPlay, Qt::LeftButton);
            } else {
                w->close();
            }
        });
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w->imgPlay, Qt::LeftButton);
        // The wait ended at the pupil's action, not at the give-up.
        if (action != "play") {
            QVERIFY2(clock.elapsed() < giveUpMs, qPrintable(QString::number(clock.elapsed())));
        }
        runFor(giveUpMs + 500);
        flushDeletes();
        QCOMPARE(seam->titles(), titles);
        const bool gone = action == "finish" || action == "close";
        QCOMPARE(w.isNull() || !w->isVisible(), gone);
        if (action == "finish") QVERIFY(menuShown());
        if (!gone) {
            QVERIFY(!w->Playing());
            QCOMPARE(w->imgPlay->shownPicture(), QString("imgTypePlayUp"));
            QVERIFY(w->MMControlPlayOnly->Mode() != MediaPlayer::kModePlaying);
        }
    }
};

// Written by hand instead of with the QTest macro, because the variable must be set before the
// application object exists. PulseAudio clients read the server's address from it, and this socket
// does not exist, so connecting fails.
int main(int argc, char** argv) {
    // Before anything reaches for the sound server.
    qputenv("PULSE_SERVER", "unix:/nonexistent/parlara-no-server");
    QApplication app(argc, argv);
    TestListeningWithoutServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_listening_without_server.moc"
