// Files written onto a full disk (a small tmpfs of the test's own): every write is checked, the
// old file stays whole and the failure is reported, never taken for success.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QtTest>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "recording/RecordingWindow.h"
#include "sound/Capture.h"
#include "support/SmallDisk.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"

using namespace parlara;

class TestFullDisk : public QObject {
    Q_OBJECT

  private slots:
    void atomicWriteKeepsOldFile_data() {
        QTest::addColumn<int>("newSize");
        // Small texts sit in the write buffer until the flush; large ones fail in write().
        QTest::newRow("options-sized") << 900;
        // One byte is less than the 700 already there, yet it must fail as well: the new file
        // needs space of its own while the old one still exists. Emptying the old file first would
        // make room, but would lose it.
        QTest::newRow("one byte") << 1;
        QTest::newRow("larger than the buffer") << 100000;
    }
    void atomicWriteKeepsOldFile() {
        QFETCH(int, newSize);
        // The size is in KiB, as the sum needed / 1024 in roomForAFewMinutes shows.
        test::SmallDisk disk(512);
        PARLARA_REQUIRE_SMALL_DISK(disk);
        const QString path = disk.file("parlara.options");
        const QByteArray old(700, 'o');
        QVERIFY(WriteFileAtomically(path, old));
        QVERIFY(disk.fill());

        QString why;
        QVERIFY(!WriteFileAtomically(path, QByteArray(newSize, 'n'), &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(test::readFile(path), old);
        // Nothing is left beside it.
        QCOMPARE(test::entries(disk.path()), (QStringList{".filler", "parlara.options"}));

        // The same write succeeds once there is room, so the failure came from the full disk alone
        // and left nothing behind that blocks the next try.
        disk.makeRoom();
        QVERIFY(WriteFileAtomically(path, QByteArray(newSize, 'n')));
        QCOMPARE(test::readFile(path), QByteArray(newSize, 'n'));
    }

    void saveOptionsReportsFullDisk() {
        test::TempAppFolder folder;
        test::SmallDisk disk(512);
        PARLARA_REQUIRE_SMALL_DISK(disk);
        // Options are saved in the admin folder, so this puts them on the small disk.
        app().AdminFolder = disk.path();
        opts().KbdSupport = true;
        QVERIFY(SaveOptions());
        const QByteArray saved = test::readFile(disk.file(kOptionsFileName));
        // Guards the last comparison: had the first save left an almost empty file, finding it
        // unchanged would prove little.
        QVERIFY(saved.size() > 100);
        QVERIFY(disk.fill());

        ScopedDialogs d;
        // The options now differ from the saved ones, so a file that had been rewritten after all
        // would not match the old bytes.
        opts().KbdSupport = false;
        QVERIFY(!SaveOptions());
        QCOMPARE(d->shown.size(), size_t(1));
        QVERIFY2(d->shown[0].text.startsWith(
                     "Parlara was trying to save its current options, but had a problem: Error "),
                 qPrintable(d->shown[0].text));
        QCOMPARE(test::readFile(disk.file(kOptionsFileName)), saved);
    }

    void timingFileKeepsLastGoodLine() {
        test::SmallDisk disk(512);
        PARLARA_REQUIRE_SMALL_DISK(disk);
        QStringList timing = NewTimingList();
        NotePictureTime(timing, 1500);
        QVERIFY(WriteTimingFile(disk.path(), timing));
        QVERIFY(disk.fill());
        NotePictureTime(timing, 4250);
        FsError error;
        QVERIFY(!WriteTimingFile(disk.path(), timing, &error));
        QVERIFY(error.number != 0);
        // 1500 is written as 1.5. The later 4250 is in the list but must not reach the file, not
        // even in part.
        QCOMPARE(test::readFile(disk.file("timing")), QByteArray(" 1.5 \r\n"));
    }

    void roomForAFewMinutes_data() {
        QTest::addColumn<int>("quality");
        QTest::addColumn<qint64>("bytesPerSecond");
        QTest::newRow("low") << 1 << qint64(8000);
        QTest::newRow("medium") << 2 << qint64(44100);
        QTest::newRow("high") << 3 << qint64(176400);
        // A quality outside 1 to 3, as a hand-edited options file may hold, still gets a rate
        // instead of a need of zero.
        QTest::newRow("edited file") << 7 << qint64(88200);
    }
    void roomForAFewMinutes() {
        QFETCH(int, quality);
        QFETCH(qint64, bytesPerSecond);
        qint64 needed = 0;
        // Only the amount needed is wanted here. The answer itself depends on the machine's own
        // disk and is ignored.
        RoomToRecord("/", quality, &needed);
        // Three minutes of sound plus a reserve below 8 MiB. For low quality that is more than
        // 8000 * 180 = 1,440,000 bytes.
        QVERIFY(needed > bytesPerSecond * 60 * 3);
        QVERIFY(needed < bytesPerSecond * 60 * 3 + (8 << 20));
        test::SmallDisk disk(int(needed / 1024) + 128);
        PARLARA_REQUIRE_SMALL_DISK(disk);
        QVERIFY(RoomToRecord(disk.path(), quality));
        QVERIFY(disk.fill(needed - 64 * 1024));
        QVERIFY(!RoomToRecord(disk.path(), quality));
    }

    void recordingRefusedWithoutRoom() {
        test::TempAppFolder folder;
        // 1024 KiB are 1,048,576 bytes, less than the 1,440,000 that three minutes need even at
        // the lowest quality, so the disk is too small without being filled.
        test::SmallDisk disk(1024);
        PARLARA_REQUIRE_SMALL_DISK(disk);
        const QString saved = disk.file("parlara saved speech");
        QDir().mkpath(saved);
        opts().PictureSetsFolder = QString(PARLARA_APP_DIR) + "/parlara picture sets";
        opts().SavedSpeechFolder = saved;
        opts().RecordQuality = 1;
        ScopedDialogs d;
        auto* w = new RecordingWindow;
        w->show();
        const auto items =
            w->lstCurrentStoryPicFolders->findItems("In the kitchen", Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        w->lstCurrentStoryPicFolders->setCurrentItem(items.first());
        QTest::mouseClick(w->imgOK_new_story, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(d->titles(), QStringList{"Parlara problem"});
        QVERIFY2(d->texts().first().startsWith(
                     "There is not enough room left on the disk to save a recording. Please ask "
                     "your teacher to make some room: Parlara needs at least "),
                 qPrintable(d->texts().first()));
        // Nothing was started: no recording folder, back to the menu.
        QVERIFY(test::entries(saved).isEmpty());
        QVERIFY(!w->isVisible());
        // Closes whatever windows the refusal opened in place of this one, so none outlives the
        // test.
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
    }
};

QTEST_MAIN(TestFullDisk)
#include "test_full_disk.moc"
