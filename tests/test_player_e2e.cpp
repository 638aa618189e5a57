// From recording to listening against the real sound server: a pupil records a story through
// the recording window, names it, and the naming window opens the player on it; the player
// plays it to the end with the pictures changing at their times.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "platform/AudioSettle.h"
#include "playback/PlayerWindow.h"
#include "playback/RecordingPicker.h"
#include "playback/StoryFollower.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"
#include "ui/Screens.h"

using namespace parlara;

namespace {

void clickButton(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

PlayerWindow* shownPlayer() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<PlayerWindow*>(w); p && p->isVisible()) return p;
    }
    return nullptr;
}

}  // namespace

class TestPlayerE2E : public QObject {
    Q_OBJECT

  private slots:
    void cleanupTestCase() { platform::LetAudioSettle(); }

    void recordNameAndListen() {
        PARLARA_REQUIRE_PULSE();
        test::TempAppFolder dir;
        const QString sample = QString(PARLARA_APP_DIR) + "/parlara picture sets";
        const QString saved = dir.file("parlara saved speech");
        opts().PictureSetsFolder = sample;
        opts().SavedSpeechFolder = saved;
        opts().EndingsFolder = dir.file("endings");
        opts().RecordQuality = 3;
        opts().UseSequence = true;
        SetScreenFactory("frmPlayStory", CreatePlayerWindow);

        const QString speech = dir.file("speech.wav");
        QVERIFY(test::makeSpeech(speech,
                                 "Here is the shopping. Now we crack the eggs. Oops, "
                                 "the flour is everywhere! The cake goes in the oven."));
        test::MicFeeder mic;
        QVERIFY(mic.file(speech));
        test::runFor(300);

        ScopedDialogs d;
        auto* rec = new RecordingWindow;
        rec->show();
        const auto items =
            rec->lstCurrentStoryPicFolders->findItems("In the kitchen", Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(rec->lstCurrentStoryPicFolders->viewport(), Qt::LeftButton, {},
                          rec->lstCurrentStoryPicFolders->visualItemRect(items.first()).center());
        clickButton(rec->imgOK_new_story);
        QTest::mouseClick(rec->imgStartMessage, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(rec->capture().CapturePosition() > 0, 3000);
        // Two changes of picture, at about 1.6 s and 3.2 s of sound.
        for (int change = 0; change < 2; ++change) {
            test::runFor(1500);
            QTRY_VERIFY_WITH_TIMEOUT(rec->imgNextPicMessage->isVisible(), 2000);
            QTest::mouseClick(rec->imgNextPicMessage, Qt::LeftButton);
            test::runFor(300);
            clickButton(rec->ImgRecord);
        }
        test::runFor(1500);
        d->answer(MsgAnswer::Yes).answer(ScriptedDialogs::DialogScript([](QDialog* dialog) {
            auto* naming = qobject_cast<NamingWindow*>(dialog);
            if (!naming) return int(QDialog::Rejected);
            naming->show();
            QTest::keyClicks(naming->txtStoryName, "Cake");
            clickButton(naming->imgFinished);
            return naming->result();
        }));
        clickButton(rec->imgEndNow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mic.stop();

        // The naming window opened the player on the new recording, without the picker.
        const QString folder = saved + "/Cake.story";
        QCOMPARE(app().ChosenRecording, folder);
        PlayerWindow* w = shownPlayer();
        QVERIFY(w);
        QVERIFY(!w->picGetStory->isVisible());
        QCOMPARE(w->SoundFile, folder + "/Cake.wav");
        QCOMPARE(w->TimingFields().size(), 4);
        QCOMPARE(w->filListPics.size(), 3);
        QCOMPARE(w->PictureIndex(), 1);

        // Play to the end, noting the position at every change of picture.
        test::SpeakerMonitor listener(dir.file("heard.wav"));
        QVERIFY(listener.start());
        test::runFor(300);
        clickButton(w->imgPlay);
        QVERIFY(w->Playing);
        QList<qint64> changes;
        int index = w->PictureIndex();
        QElapsedTimer clock;
        clock.start();
        while (w->Playing && clock.elapsed() < 15000) {
            test::runFor(20);
            if (w->PictureIndex() != index) {
                index = w->PictureIndex();
                changes << w->MMControlPlayOnly->Position();
            }
        }
        listener.stop();
        QVERIFY(!w->Playing);
        QCOMPARE(changes.size(), 2);
        for (int k = 0; k < 2; ++k) {
            FsError unread;
            const qint64 dueSecond = TimingFieldSeconds(w->TimingFields().at(k + 1), &unread);
            QCOMPARE(unread.number, 0);
            // Due at the first tick whose position rounds to that second: never before
            // (dueSecond - 0.5) s, and at most a tick after.
            const qint64 at = changes.at(k);
            qInfo("picture %d due at second %lld, shown at %lld ms", k + 2, dueSecond, at);
            QVERIFY2(at >= dueSecond * 1000 - 500 && at <= dueSecond * 1000 + 1600,
                     qPrintable(QString::number(at)));
        }
        // The end resets the buttons and closes the sound.
        QCOMPARE(w->imgPlay->shownPicture(), QString("imgPlayUp"));
        QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeNotOpen);
        QCOMPARE(w->PictureIndex(), 3);
        // What the pupil said reached the speakers (at the 50 % the player sets; the null sink
        // is otherwise exact silence).
        const double heard = test::rms(test::readMono(listener.path()));
        QVERIFY2(heard > 0.001, qPrintable(QString::number(heard)));
        QCOMPARE(d->titles(),
                 (QStringList{"Stop recording?", "Parlara", "You have finished recording!"}));
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
        SetScreenFactory("frmPlayStory", {});
    }
};

QTEST_MAIN(TestPlayerE2E)
#include "test_player_e2e.moc"
