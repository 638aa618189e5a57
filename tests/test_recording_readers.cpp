// Every reader of a recording folder, each beside the files kept with a recording that are not
// its story (the typing, the set's name, the teacher's answer) and a stray file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/FolderHandle.h"
#include "core/RecordingFolder.h"
#include "playback/ClassList.h"
#include "playback/RecordingPicker.h"
#include "recording/KeptRecordings.h"
#include "sound/Recovery.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"
#include "video/StoryVideo.h"

using namespace parlara;
using namespace parlara::test;

namespace {

constexpr double kStorySeconds = 1.0;
// Far from the story's length, so that a reader that takes it for the story is seen to.
constexpr double kAnswerSeconds = 4.0;

// A 4 second tone, the shape of a teacher's spoken answer.
QByteArray answerSound(const QString& scratch) {
    static QByteArray bytes;
    if (bytes.isEmpty()) {
        const QString made = makeRecording(scratch, "answer source", kAnswerSeconds);
        bytes = readFile(made + "/answer source.wav");
    }
    return bytes;
}

// The story "Zoe" (one second, two pictures) in `parent`, with the extra file beside its own.
QString storyWith(const QString& parent, const QString& extra, const QString& scratch,
                  const QString& name = "Zoe") {
    const QString folder = makeRecording(parent, name, kStorySeconds, {"-r", "16000", "-c", "1"},
                                         QByteArray("0 0.5 \r\n"));
    writePlainPicture(folder + "/picture01.jpg", Qt::red, {64, 48});
    writePlainPicture(folder + "/picture02.jpg", Qt::blue, {64, 48});
    if (extra == kAnswerLockName) {
        QDir().mkdir(folder + "/" + extra);  // a folder, as a teacher's save holds it
        return folder;
    }
    writeFile(folder + "/" + extra, extra == kAnswerSoundName
                                        ? answerSound(scratch)
                                        : QByteArray("Zoe\xc3\xa9 went to the park.\r\n"));
    return folder;
}

double secondsOf(const QString& wav) {
    return runTool("soxi", {"-D", wav}).trimmed().toDouble();
}

}  // namespace

class TestRecordingReaders : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }

    void init() {
        saved_ = std::make_unique<QTemporaryDir>();
        QVERIFY(saved_->isValid());
    }

    void player_data() { extras(); }
    void player() {
        QFETCH(QString, extra);
        const QString folder = storyWith(saved_->path(), extra, scratch_.path());
        QCOMPARE(RecordingSoundFile(folder), folder + "/Zoe.wav");
        QCOMPARE(RecordingPictures(folder),
                 QStringList({folder + "/picture01.jpg", folder + "/picture02.jpg"}));
        QCOMPARE(ReadTimingFields(folder).value_or(QStringList{"<none>"}),
                 ParseTimingFields("0 0.5 \r\n"));
    }

    void pictureCounting_data() { extras(); }
    void pictureCounting() {
        QFETCH(QString, extra);
        const QString folder = storyWith(saved_->path(), extra, scratch_.path());
        QCOMPARE(PictureFilesIn(folder).size(), 2);
    }

    void pickers_data() { extras(); }
    void pickers() {
        QFETCH(QString, extra);
        storyWith(saved_->path(), extra, scratch_.path());
        // The file beside the recordings too: it is never listed as one.
        writeFile(saved_->path() + "/" + extra, "not a recording");
        QCOMPARE(StoryListNames(FolderListing(saved_->path())), QStringList({"Zoe"}));
        QCOMPARE(ListRecordings(saved_->path()), QStringList({saved_->path() + "/Zoe.story"}));
    }

    void startUpRepair_data() { extras(); }
    void startUpRepair() {
        QFETCH(QString, extra);
        // A recording the program was making when it ended: its stream under a temporary name.
        const QString folder = storyWith(saved_->path(), extra, scratch_.path(), "aierj");
        QVERIFY(QFile::rename(folder + "/aierj.wav", folder + "/capture-1234.wav"));
        const QByteArray extraBytes = readFile(folder + "/" + extra);
        QCOMPARE(RecoverUnfinishedRecordings(saved_->path()), QStringList({"aierj"}));
        QCOMPARE(RecordingSoundFile(folder), folder + "/aierj.wav");
        QCOMPARE(secondsOf(folder + "/aierj.wav"), kStorySeconds);
        QCOMPARE(readFile(folder + "/" + extra), extraBytes);
    }

    void keptRecordings_data() { extras(); }
    void keptRecordings() {
        QFETCH(QString, extra);
        const QString folder = storyWith(saved_->path(), extra, scratch_.path());
        const KeptRecording kept =
            KeepRecordingOnThisComputer(FolderHandle(folder), "Zoe", {"0", "0.5", ""}, {});
        QVERIFY2(kept.sound, qPrintable(kept.why));
        QCOMPARE(secondsOf(kept.folder + "/" + KeptName("Zoe") + ".wav"), kStorySeconds);
        QCOMPARE(RecordingPictures(kept.folder).size(), 2);
        QDir(kept.folder).removeRecursively();
    }

    void video_data() { extras(); }
    void video() {
        QFETCH(QString, extra);
        const QString folder = storyWith(saved_->path(), extra, scratch_.path());
        const QString target = scratch_.path() + "/Zoe.mp4";
        const StoryVideoResult made = ExportStoryVideo({folder, target, {}, {}});
        QVERIFY2(made.outcome == StoryVideoResult::Made, qPrintable(made.reason));
        QVERIFY(qAbs(probedSeconds(probeVideo(target)) - kStorySeconds) < 0.5);
        QFile::remove(target);
    }

  private:
    static void extras() {
        QTest::addColumn<QString>("extra");
        QTest::newRow("typing") << QString(kTypingFileName);
        QTest::newRow("answer") << QString(kAnswerSoundName);
        QTest::newRow("set") << QString(kPictureSetFileName);
        QTest::newRow("heard") << QString(kHeardFileName);
        QTest::newRow("written answer") << QString(kAnswerNoteName);
        QTest::newRow("answer lock") << QString(kAnswerLockName);
        QTest::newRow("stray") << QString("Thumbs.db");
    }

    QTemporaryDir data_;
    QTemporaryDir scratch_;
    std::unique_ptr<QTemporaryDir> saved_;
};

QTEST_MAIN(TestRecordingReaders)
#include "test_recording_readers.moc"
