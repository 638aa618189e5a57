// The naming rules: the key filter, cleaning pasted names and saving under a name.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "recording/NamingRules.h"
#include "support/TestEnv.h"
using namespace parlara;
using parlara::test::entries;
using parlara::test::readFile;
using parlara::test::writeFile;

namespace {

// A finished temporary recording: its sound, its timing and one picture.
QString finishedRecording(const QString& saved, const QString& slice = "kjnsirug",
                          bool withSound = true) {
    const QString folder = saved + "/" + slice + ".story/";
    if (withSound) writeFile(folder + "story.wav", "RIFF new sound");
    writeFile(folder + "timing", " \r\n");
    writeFile(folder + "picture01.gif", "GIF new");
    return folder;
}

}  // namespace

class TestNamingRules : public QObject {
    Q_OBJECT

  private slots:
    void cleanName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("slash") << "my/story"
                               << "mystory";
        QTest::newRow("every refused") << "a\\b/c:d*e?f<g>h|i,j\"k"
                                       << "abcdefghijk";
        QTest::newRow("control characters") << "tab\there\nnow"
                                            << "tabherenow";
        QTest::newRow("letters of any language") << "Ünïcode élève 日本"
                                                 << "Ünïcode élève 日本";
        QTest::newRow("only refused") << ",,\""
                                      << "";
    }
    void cleanName() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(CleanRecordingName(typed), kept);
        for (QChar c : kept) QVERIFY(!IsRefusedNameChar(c));
    }

    void saveUnderNewName() {
        QTemporaryDir saved;
        const QString temp = finishedRecording(saved.path());
        const SaveOutcome out = SaveRecordingUnderName(temp, saved.path() + "/", "Holiday");
        QVERIFY2(out.ok, qPrintable(out.error.description));
        QVERIFY(out.hasSound);
        QCOMPARE(out.finalFolder, saved.path() + "/Holiday.story");
        QCOMPARE(entries(saved.path()), QStringList{"Holiday.story"});
        QCOMPARE(entries(out.finalFolder), (QStringList{"Holiday.wav", "picture01.gif", "timing"}));
        QCOMPARE(readFile(out.finalFolder + "/Holiday.wav"), QByteArray("RIFF new sound"));
    }

    // A recording of that name is there (another computer may have saved it a moment ago):
    // nothing is replaced without the pupil's word, and nothing changes.
    void nameTakenIsNotReplaced() {
        QTemporaryDir saved;
        const QString temp = finishedRecording(saved.path());
        writeFile(saved.path() + "/Holiday.story/Holiday.wav", "another pupil's sound");
        const SaveOutcome out = SaveRecordingUnderName(temp, saved.path(), "Holiday");
        QVERIFY(!out.ok);
        QVERIFY(out.taken);
        QCOMPARE(readFile(saved.path() + "/Holiday.story/Holiday.wav"),
                 QByteArray("another pupil's sound"));
        QCOMPARE(entries(saved.path()), (QStringList{"Holiday.story", "kjnsirug.story"}));
        QCOMPARE(entries(temp), (QStringList{"picture01.gif", "story.wav", "timing"}));
    }

    // Replaced with the pupil's word: the old recording goes only once the new one has taken its
    // place.
    void replaceOldRecording() {
        QTemporaryDir saved;
        const QString temp = finishedRecording(saved.path());
        writeFile(saved.path() + "/Holiday.story/Holiday.wav", "old sound");
        writeFile(saved.path() + "/Holiday.story/picture01.jpg", "old picture");
        writeFile(saved.path() + "/Holiday.story/picture02.jpg", "old picture");
        const SaveOutcome out = SaveRecordingUnderName(temp, saved.path(), "Holiday", true);
        QVERIFY2(out.ok, qPrintable(out.error.description));
        QCOMPARE(entries(saved.path()), QStringList{"Holiday.story"});  // nothing hidden left
        QCOMPARE(entries(out.finalFolder), (QStringList{"Holiday.wav", "picture01.gif", "timing"}));
        QCOMPARE(readFile(out.finalFolder + "/Holiday.wav"), QByteArray("RIFF new sound"));
    }

    // Names the file system refuses: nothing changes, the old recording stays.
    void refusedNames_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("sound name too long") << 300;
        QTest::newRow("folder name too long") << 250;  // "<name>.wav" fits, "<name>.story" not
    }
    void refusedNames() {
        QFETCH(int, length);
        QTemporaryDir saved;
        const QString temp = finishedRecording(saved.path());
        const QString longName(length, 'a');
        const SaveOutcome out = SaveRecordingUnderName(temp, saved.path(), longName);
        QVERIFY(!out.ok);
        QCOMPARE(out.error.number, ENAMETOOLONG);
        QVERIFY(!out.error.description.isEmpty());
        QCOMPARE(entries(saved.path()), QStringList{"kjnsirug.story"});
        // Refused before anything was renamed.
        QCOMPARE(entries(temp), (QStringList{"picture01.gif", "story.wav", "timing"}));
        // A later attempt with a good name finds the sound whatever it was called by then.
        const SaveOutcome again = SaveRecordingUnderName(temp, saved.path(), "Holiday");
        QVERIFY2(again.ok, qPrintable(again.error.description));
        QCOMPARE(entries(again.finalFolder),
                 (QStringList{"Holiday.wav", "picture01.gif", "timing"}));
        QCOMPARE(readFile(again.finalFolder + "/Holiday.wav"), QByteArray("RIFF new sound"));
    }

    // The folder cannot take its name (here: the saved speech folder is gone): the sound gets
    // its old name back, so the recording is as it was.
    void folderStepFailsUndoesSound() {
        QTemporaryDir saved;
        const QString temp = finishedRecording(saved.path());
        const SaveOutcome out = SaveRecordingUnderName(temp, saved.path() + "/gone", "Holiday");
        QVERIFY(!out.ok);
        QCOMPARE(out.error.number, ENOENT);
        QCOMPARE(entries(temp), (QStringList{"picture01.gif", "story.wav", "timing"}));
    }

    // The longest name that fits, in bytes of the file name, cut at whole characters.
    void fitName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::newRow("short") << "Holiday" << 249 << "Holiday";
        QTest::newRow("ascii") << QString(300, 'x') << 249 << QString(249, 'x');
        QTest::newRow("two-byte letters")
            << QString(200, QChar(0xE9)) << 249 << QString(124, QChar(0xE9));
        QTest::newRow("four-byte characters")
            << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(70) << 249
            << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(62);
        QTest::newRow("exactly full") << QString(249, 'y') << 249 << QString(249, 'y');
    }
    void fitName() {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QCOMPARE(FitRecordingName(name, limit), kept);
    }

    // Room for "<name>.story" in a folder of an ordinary file system.
    void nameLimitHere() {
        QTemporaryDir saved;
        const int limit = RecordingNameByteLimit(saved.path());
        QCOMPARE(limit, 255 - 6);
        const QString temp = finishedRecording(saved.path());
        const SaveOutcome out = SaveRecordingUnderName(temp, saved.path(), QString(limit, 'z'));
        QVERIFY2(out.ok, qPrintable(out.error.description));
    }

    void noSoundAtAll() {
        QTemporaryDir saved;
        const QString temp = finishedRecording(saved.path(), "abcde", false);
        const SaveOutcome out = SaveRecordingUnderName(temp, saved.path(), "Quiet");
        QVERIFY(out.ok);
        QVERIFY(!out.hasSound);
        QCOMPARE(entries(out.finalFolder), (QStringList{"picture01.gif", "timing"}));
    }

    // The pupil types the temporary name itself: the recording must not replace itself away.
    void nameOfTheTemporaryFolder() {
        QTemporaryDir saved;
        const QString temp = finishedRecording(saved.path(), "kjnsirug");
        const SaveOutcome out = SaveRecordingUnderName(temp, saved.path(), "kjnsirug");
        QVERIFY2(out.ok, qPrintable(out.error.description));
        QCOMPARE(out.finalFolder, saved.path() + "/kjnsirug.story");
        QCOMPARE(entries(out.finalFolder),
                 (QStringList{"kjnsirug.wav", "picture01.gif", "timing"}));
    }

    void recordingFolderGone() {
        QTemporaryDir saved;
        writeFile(saved.path() + "/Holiday.story/Holiday.wav", "old sound");
        const SaveOutcome out =
            SaveRecordingUnderName(saved.path() + "/gone.story/", saved.path(), "Holiday");
        QVERIFY(!out.ok);
        QCOMPARE(out.error.number, ENOENT);
        QCOMPARE(readFile(saved.path() + "/Holiday.story/Holiday.wav"), QByteArray("old sound"));
    }
};

QTEST_GUILESS_MAIN(TestNamingRules)
#include "test_naming_rules.moc"
