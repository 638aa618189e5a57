// A recording made by clicking through the window as a pupil would, against the real sound
// server fed with speech: the saved folder is checked file by file.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "platform/AudioSettle.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

// A file that cannot be opened gives the text "<missing>" rather than nothing, so a failed
// comparison against a real file shows in its message that the file was not there.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Clicks five pixels in from the top left corner, where QTest would otherwise take the middle of
// the control.
void clickButton(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace

class TestRecordingE2E : public QObject {
    Q_OBJECT

  private slots:
    void cleanupTestCase() { platform::LetAudioSettle(); }
    // The quality is the setting the row records with, the rate what the saved WAV must then
    // report: quality 1 must give 16000, quality 3 must give 44100.
    void recordNameAndCheckFolder_data() {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("rate");
        QTest::newRow("low quality") << 1 << 16000;
        QTest::newRow("high quality") << 3 << 44100;
    }
    void recordNameAndCheckFolder() {
        QFETCH(int, quality);
        QFETCH(int, rate);
        PARLARA_REQUIRE_PULSE();
        test::TempAppFolder dir;
        const QString sample = QString(PARLARA_APP_DIR) + "/parlara picture sets";
        const QString set = sample + "/In the kitchen.storypics";
        QVERIFY2(QFileInfo(set).isDir(), qPrintable(set));
        const QString saved = dir.file("parlara saved speech");
        opts().PictureSetsFolder = sample;
        opts().SavedSpeechFolder = saved;
        opts().EndingsFolder = dir.file("endings");
        opts().RecordQuality = quality;
        opts().UseSequence = true;

        const QString speech = dir.file("speech.wav");
        QVERIFY(test::makeSpeech(speech,
                                 "Here is the shopping. Mum has eggs and flour and "
                                 "sugar. Now we crack the eggs into a big bowl. Oops, "
                                 "the flour is everywhere! The cake goes into the oven."));
        test::MicFeeder mic;
        QVERIFY(mic.file(speech));
        test::runFor(300);

        ScopedDialogs d;
        auto* w = new RecordingWindow;
        w->show();
        // Exactly one entry must match, since the click below takes the first one found.
        const auto items =
            w->lstCurrentStoryPicFolders->findItems("In the kitchen", Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // The click goes to the viewport because visualItemRect gives its rectangle in the
        // viewport's coordinates, not the list's.
        QTest::mouseClick(w->lstCurrentStoryPicFolders->viewport(), Qt::LeftButton, {},
                          w->lstCurrentStoryPicFolders->visualItemRect(items.first()).center());
        clickButton(w->imgOK_new_story);
        // Kept now, because the check after the ending needs this path to prove that the working
        // folder is gone.
        const QString temp = app().CurrentRecordingFolder;

        QElapsedTimer clock;
        QTest::mouseClick(w->imgStartMessage, Qt::LeftButton);
        clock.start();
        // The sound's time line begins with the first sound the server delivers: measure from
        // there.
        QTRY_VERIFY_WITH_TIMEOUT(w->capture().CapturePosition() > 0, 3000);
        // The clock's reading when the sound stood at zero. With the clock at 250 ms and the
        // capture at 40 ms the origin is 210, and a picture change at 1760 ms then counts as 1.55
        // s of sound.
        const qint64 origin = clock.elapsed() - w->capture().CapturePosition();
        test::runFor(1500);
        QTRY_VERIFY_WITH_TIMEOUT(w->imgNextPicMessage->isVisible(), 2000);
        // Read before the click, so that the time spent handling it is not counted.
        const double t1 = (clock.elapsed() - origin) / 1000.0;
        QTest::mouseClick(w->imgNextPicMessage, Qt::LeftButton);
        test::runFor(600);  // paused: not part of the sound
        QVERIFY(w->Paused);
        clickButton(w->ImgRecord);
        // Started afresh after the pause, so t2 adds only recorded time: 1.55 s before the pause
        // and 1.45 s after it make 3.0 s, whatever the pause lasted.
        clock.restart();
        test::runFor(1400);
        QTRY_VERIFY_WITH_TIMEOUT(w->imgNextPicMessage->isVisible(), 2000);
        const double t2 = t1 + clock.elapsed() / 1000.0;
        QTest::mouseClick(w->imgNextPicMessage, Qt::LeftButton);
        test::runFor(400);
        clickButton(w->ImgRecord);
        clock.restart();
        test::runFor(1000);

        // The answers are lined up before the click that ends the recording, as they are needed
        // while that click is handled. The script types the name and returns the naming window's
        // own result; a dialog of another kind is rejected.
        d->answer(MsgAnswer::Yes).answer(ScriptedDialogs::DialogScript([](QDialog* dialog) {
            auto* naming = qobject_cast<NamingWindow*>(dialog);
            if (!naming) return int(QDialog::Rejected);
            naming->show();
            QTest::keyClicks(naming->txtStoryName, "Holiday");
            clickButton(naming->imgFinished);
            return naming->result();
        }));
        clickButton(w->imgEndNow);
        // Read after the click returns, so the time taken by ending and naming is in it; the
        // length check below therefore allows 0.25 s, against 0.1 s for the picture times.
        const double total = t2 + clock.elapsed() / 1000.0;
        // Objects waiting on deleteLater go now, before the folders are looked at; processEvents
        // alone would not be sure to delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mic.stop();

        QCOMPARE(d->titles(),
                 (QStringList{"Stop recording?", "Parlara", "You have finished recording!"}));
        const QString rec = saved + "/Holiday.story";
        QCOMPARE(app().ChosenRecording, rec);
        QVERIFY(!QFileInfo::exists(temp));
        // Hidden entries are listed too, so a leftover dot file beside the story would also fail
        // the check.
        QCOMPARE(QDir(saved).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Holiday.story"});
        QCOMPARE(
            QDir(rec).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"Holiday.wav", "picture set.txt", "picture01.gif", "picture02.jpg",
                         "picture03.gif", "timing"}));
        // Pictures are copied byte for byte, renamed by their place in the set and keeping their
        // extension: "02 cracking eggs.jpg" becomes picture02.jpg.
        QCOMPARE(readFile(rec + "/picture01.gif"), readFile(set + "/01 the shopping.gif"));
        QCOMPARE(readFile(rec + "/picture02.jpg"), readFile(set + "/02 cracking eggs.jpg"));
        QCOMPARE(readFile(rec + "/picture03.gif"), readFile(set + "/03 oops.gif"));

        const QByteArray line = readFile(rec + "/timing");
        QVERIFY2(line.startsWith(' ') && line.endsWith(" \r\n"), line.constData());
        QCOMPARE(line.count("\r\n"), 1);
        // Three pictures have two changes between them, hence two times. Untrimmed, the spaces at
        // both ends would add empty fields to the split.
        const QStringList fields = QString::fromLatin1(line.trimmed()).split(' ');
        QCOMPARE(fields.size(), 2);
        const double f1 = fields.at(0).toDouble(), f2 = fields.at(1).toDouble();
        qInfo("times %.3f %.3f, measured %.3f %.3f, total %.3f", f1, f2, t1, t2, total);
        QVERIFY2(qAbs(f1 - t1) < 0.1, qPrintable(QString::number(f1 - t1)));
        // This is the time that shows a pause counted by mistake: the first one alone lasts at
        // least 0.6 s, far beyond the 0.1 s allowed.
        QVERIFY2(qAbs(f2 - t2) < 0.1, qPrintable(QString::number(f2 - t2)));

        const test::SoundInfo info = test::soundInfo(rec + "/Holiday.wav");
        QVERIFY(info.ok);
        QCOMPARE(info.rate, rate);
        QVERIFY2(qAbs(info.lengthMs() / 1000.0 - total) < 0.25,
                 qPrintable(QString::number(info.lengthMs())));
        // The pupil's speech is there, in every stretch between the pictures.
        int r = 0;
        const QVector<float> all = test::readMono(rec + "/Holiday.wav", 0, -1, &r);
        QVERIFY2(test::rms(all) > 0.02, qPrintable(QString::number(test::rms(all))));
        // The saved picture times cut the sound here, turned from seconds into milliseconds. A
        // silent stretch fails on its own even when the level of the whole file is high enough.
        for (const auto& [from, to] : {std::pair{0.2, f1}, std::pair{f1, f2}}) {
            const double level =
                test::rms(test::readMono(rec + "/Holiday.wav", from * 1000, to * 1000));
            QVERIFY2(level > 0.01, qPrintable(QString::number(level)));
        }
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    }
};

QTEST_MAIN(TestRecordingE2E)
#include "test_recording_e2e.moc"
