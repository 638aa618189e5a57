// The teacher's class list as plain data: the rows of a small class, sorted and filtered.
#include <sys/time.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/RecordingFolder.h"
#include "playback/ClassList.h"
#include "sound/Recovery.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// Sets both the access and the modification time, in whole seconds. The tests' times come from
// at(), which has no seconds, so a row's time can be compared exactly. A failed QVERIFY here marks
// the test as failed but returns from this helper alone; the caller goes on.
void setTime(const QString& path, const QDateTime& when) {
    const timeval times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    QVERIFY(::utimes(QFile::encodeName(path).constData(), times) == 0);
}

// A local time in January 2027, the one month all the finished stories share, so a case needs to
// give just the day and the time.
QDateTime at(int day, int hour, int minute) {
    return QDateTime(QDate(2027, 1, day), QTime(hour, minute));
}

// Keeps the order of the rows, so one comparison checks both which rows are there and how they are
// sorted.
QStringList namesOf(const QList<ClassRow>& rows) {
    QStringList names;
    for (const ClassRow& row : rows) names << row.name;
    return names;
}

}  // namespace

// Lets the column and the filter be stored in Qt Test's data tables and fetched again with QFETCH.
Q_DECLARE_METATYPE(ClassColumn)
Q_DECLARE_METATYPE(ClassFilter)

class TestClassList : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString saved_;
    // Read once in initTestCase and shared by the tests after it. It is a snapshot: what a test
    // later does to the folders does not show in it, and a test that reorders rows must work on a
    // copy.
    QList<ClassRow> rows_;
    // The stream of the story still being made. Its lease has to be held while rows_ is read, or
    // that row would come out as an ordinary one.
    QString liveStream_;

    // A story of `seconds`, its pictures, its set (none: an older recording) and what the
    // teacher and the pupil added, finished at `made`.
    void story(const QString& name, double seconds, int pictures, const QString& set,
               const QByteArray& typing, const QStringList& extras, const QDateTime& made) {
        const QString folder = makeRecording(saved_, name, seconds, {"-r", "8000", "-c", "1"});
        for (int n = 1; n <= pictures; ++n) {
            // The number is padded to two digits, so the first picture is picture01.jpg.
            writePlainPicture(QString("%1/picture%2.jpg").arg(folder).arg(n, 2, 10, QChar('0')),
                              Qt::green, {32, 24});
        }
        if (!set.isEmpty()) QVERIFY(WritePictureSetNote(folder, set));
        // Null and empty differ here: {} writes no typing file at all, while an empty but non-null
        // text would write an empty one.
        if (!typing.isNull()) writeFile(folder + "/" + kTypingFileName, typing);
        for (const QString& extra : extras) writeFile(folder + "/" + extra, "x");
        // The time goes on the sound file, and comes last so that no earlier step can overwrite
        // it. It is what the row's "made" is checked against.
        setTime(folder + "/" + name + ".wav", made);
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        saved_ = dir_.filePath("speech");
        story("Ann", 2, 3, "Zoo", "The lion sleeps.\r\n", {kHeardFileName}, at(3, 10, 0));
        story("bob", 1, 1, {}, {}, {kAnswerSoundName}, at(4, 9, 30));
        // This typing file exists but holds just spaces, line ends and a dash, so the row must say
        // "No" for typed.
        story(QString::fromUtf8("Élodie"), 5, 2, "Park", "  \r\n - \r\n", {kAnswerNoteName},
              at(4, 9, 0));
        // Still being made by a pupil: its stream under its lease, and a lease long dead beside
        // another one.
        const QString live = saved_ + "/aierj.story";
        QVERIFY(QDir().mkpath(live));
        QVERIFY(WritePictureSetNote(live, "Park"));
        liveStream_ = MakeLeasedStreamFile(live);
        QVERIFY(!liveStream_.isEmpty());
        // A recording whose program ended before it was named: its stream under a lease that has
        // not been renewed for an hour.
        story("kjnsi", 3, 1, "Zoo", {}, {}, at(2, 14, 5));
        const QString kjnsi = saved_ + "/kjnsi.story";
        const QString dead = MakeLeasedStreamFile(kjnsi);
        QVERIFY(!dead.isEmpty());
        // The empty place is then taken by the finished sound: the stream keeps its name and lease
        // file but now holds three seconds. A rename leaves the modification time alone, so the
        // row still shows 2 January, 14:05.
        QVERIFY(QFile::remove(dead));
        QVERIFY(QFile::rename(kjnsi + "/kjnsi.wav", dead));
        setTime(LeaseFileOf(dead), QDateTime::currentDateTime().addSecs(-3600));
        rows_ = ReadClassList(saved_);
    }
    // Needed when aRecordingBeingMade was not run or failed before it dropped the lease itself.
    void cleanupTestCase() { DropLease(liveStream_); }

    // The index is the row's place in name order. Index 0, the story still being made, has its own
    // test below. The second text is left blank because the day and time depend on the desktop's
    // format.
    void rowsOfTheClass_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QDateTime>("made");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("typed out and heard")
            << 1 << at(3, 10, 0)
            << QStringList{"Ann", "", "0:02", "Zoo", "3", "Yes (3 words)", "Yes", "No"};
        QTest::newRow("older, without its set; answered aloud")
            << 2 << at(4, 9, 30)
            << QStringList{"bob", "", "0:01", "unknown", "1", "No", "No", "Yes"};
        QTest::newRow("typing without words; answered in writing")
            << 3 << at(4, 9, 0)
            << QStringList{QString::fromUtf8("Élodie"), "", "0:05", "Park", "2", "No", "No", "Yes"};
        QTest::newRow("a dead lease is no recording being made")
            << 4 << at(2, 14, 5) << QStringList{"kjnsi", "", "0:03", "Zoo", "1", "No", "No", "No"};
    }
    void rowsOfTheClass() {
        QFETCH(int, index);
        QFETCH(QDateTime, made);
        QFETCH(QStringList, texts);
        // Checked before the index is used, so a missing or misplaced row fails here with the
        // names shown, not as a puzzling difference in another pupil's texts.
        QCOMPARE(namesOf(rows_),
                 (QStringList{"aierj", "Ann", "bob", QString::fromUtf8("Élodie"), "kjnsi"}));
        const ClassRow& row = rows_.at(index);
        QCOMPARE(row.made, made);
        QStringList shown = ClassRowTexts(row);
        shown[1].clear();  // the day and time in the desktop's own format, checked above
        QCOMPARE(shown, texts);
        QVERIFY(!row.beingRecorded);
    }

    void aRecordingBeingMade() {
        const ClassRow& row = rows_.at(0);
        QVERIFY(row.beingRecorded);
        QCOMPARE(ClassRowTexts(row).mid(0, 4),
                 (QStringList{"aierj", "being recorded", "being recorded", "Park"}));
        // Its lease gone (the pupil finished or the program ended): an ordinary row.
        DropLease(liveStream_);
        std::optional<QDateTime> now;
        // The folder is read afresh because rows_ still holds the earlier answer. rows_ stays as
        // it was, so the sorting and filter tests below still meet a row being recorded.
        QVERIFY(!ReadClassRow(row.folder, &now).beingRecorded);
    }

    // Rows alike in the sorted column follow by name, A to Z, in both directions: with most
    // pictures first, bob and kjnsi have one each and bob still comes first. An unknown time
    // counts as the latest, so aierj is last when ascending and first when descending.
    void sorted_data() {
        QTest::addColumn<ClassColumn>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("names");
        const QString e = QString::fromUtf8("Élodie");
        QTest::newRow("names, language order")
            << ClassColumn::Name << true << QStringList{"aierj", "Ann", "bob", e, "kjnsi"};
        QTest::newRow("names, backwards")
            << ClassColumn::Name << false << QStringList{"kjnsi", e, "bob", "Ann", "aierj"};
        QTest::newRow("made, unknown last")
            << ClassColumn::Made << true << QStringList{"kjnsi", "Ann", e, "bob", "aierj"};
        QTest::newRow("made, newest first")
            << ClassColumn::Made << false << QStringList{"aierj", "bob", e, "Ann", "kjnsi"};
        QTest::newRow("length") << ClassColumn::Length << true
                                << QStringList{"bob", "Ann", "kjnsi", e, "aierj"};
        QTest::newRow("set, unknown last, alike by name")
            << ClassColumn::PictureSet << true << QStringList{"aierj", e, "Ann", "kjnsi", "bob"};
        QTest::newRow("pictures, most first")
            << ClassColumn::Pictures << false << QStringList{"Ann", e, "bob", "kjnsi", "aierj"};
        QTest::newRow("typed") << ClassColumn::Typed << false
                               << QStringList{"Ann", "aierj", "bob", e, "kjnsi"};
        QTest::newRow("not heard first")
            << ClassColumn::Heard << true << QStringList{"aierj", "bob", e, "kjnsi", "Ann"};
        QTest::newRow("answered first")
            << ClassColumn::Answered << false << QStringList{"bob", e, "aierj", "Ann", "kjnsi"};
    }
    void sorted() {
        QFETCH(ClassColumn, column);
        QFETCH(bool, ascending);
        QFETCH(QStringList, names);
        // A copy, since SortClassRows sorts in place and later tests expect rows_ in name order.
        QList<ClassRow> rows = rows_;
        std::reverse(rows.begin(), rows.end());  // the order it came in does not count
        SortClassRows(rows, column, ascending);
        QCOMPARE(namesOf(rows), names);
    }

    // A condition given as {} is left off, which is not the same as asking for recordings whose
    // set is unknown. The rows that pass keep their order.
    void filtered_data() {
        QTest::addColumn<ClassFilter>("filter");
        QTest::addColumn<QStringList>("names");
        const QString e = QString::fromUtf8("Élodie");
        QTest::newRow("nothing") << ClassFilter{} << QStringList{"aierj", "Ann", "bob", e, "kjnsi"};
        QTest::newRow("a set") << ClassFilter{QString("Zoo"), {}, {}}
                               << QStringList{"Ann", "kjnsi"};
        QTest::newRow("set unknown") << ClassFilter{QString(""), {}, {}} << QStringList{"bob"};
        // The time of day does not count: 9:30 and 9:00 both match. aierj has no finished time and
        // so belongs to no day.
        QTest::newRow("a day") << ClassFilter{{}, QDate(2027, 1, 4), {}} << QStringList{"bob", e};
        QTest::newRow("find, case ignored") << ClassFilter{{}, {}, "AN"} << QStringList{"Ann"};
        QTest::newRow("find inside a name") << ClassFilter{{}, {}, "lod"} << QStringList{e};
        // The conditions must all hold: Park leaves aierj and Élodie, the day drops aierj, and "o"
        // is found in Élodie.
        QTest::newRow("all at once")
            << ClassFilter{QString("Park"), QDate(2027, 1, 4), "o"} << QStringList{e};
        QTest::newRow("none left")
            << ClassFilter{QString("Zoo"), QDate(2027, 1, 4), {}} << QStringList{};
    }
    void filtered() {
        QFETCH(ClassFilter, filter);
        QFETCH(QStringList, names);
        QCOMPARE(namesOf(FilterClassRows(rows_, filter)), names);
    }

    // Each choice comes once: sets by name with the unknown one last, days newest first. bob and
    // Élodie share 4 January, so three days remain, and aierj adds none.
    void choicesOfTheFilters() {
        QCOMPARE(ClassPictureSets(rows_), (QStringList{"Park", "Zoo", ""}));
        QCOMPARE(ClassDays(rows_),
                 (QList<QDate>{QDate(2027, 1, 4), QDate(2027, 1, 3), QDate(2027, 1, 2)}));
    }

    // Words are parted by white space, non-breaking spaces included, and a piece of marks alone is
    // not counted. An apostrophe does not split, and a number counts: l'été, est, là and 2027 make
    // four.
    void wordsOfATyping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("spaces and lines") << " \r\n\t " << 0;
        QTest::newRow("marks alone") << "- ... !" << 0;
        QTest::newRow("sentence") << "Mi perro está, y ya." << 5;
        QTest::newRow("lines and non-breaking spaces")
            << QString::fromUtf8("l'été\r\nest\xc2\xa0là 2027") << 4;
    }
    void wordsOfATyping() {
        QFETCH(QString, text);
        QFETCH(int, words);
        QCOMPARE(CountWords(text), words);
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestClassList)
#include "test_class_list.moc"
