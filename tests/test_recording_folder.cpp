// The recording folder: names of copies, the timing line, the temporary folder and the readers.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/RecordingFolder.h"

using namespace parlara;

namespace {

// Creates the parent folders first, so a test can write straight into a set or recording that does
// not exist yet. The QFile destructor flushes and closes, so the bytes are on disk when this
// returns. A failed QVERIFY leaves only this helper: the test is marked failed, but its caller
// goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives "<missing>" for a file that cannot be opened, so a comparison tells a missing file from an
// empty one.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Plays back a fixed list of draws, then repeats the last one.
std::function<double()> draws(QList<double> values) {
    // The position is shared because copying a std::function copies its captures: with a plain
    // int, each copy would start again at the first draw.
    auto index = std::make_shared<int>(0);
    return [values, index] {
        // The index stops at the last value: draws({0, 0, 0.5, 0.5}) gives 0, 0, 0.5, 0.5 and then
        // 0.5 for good. The list must hold at least one value, or the index would be -1.
        const double v = values.at(std::min<int>(*index, values.size() - 1));
        ++*index;
        return v;
    };
}

}  // namespace

// QtTest runs the private slots. A slot ending in _data fills the table for the slot of the same
// name, which then runs once for each row, so the column names and types in addColumn and QFETCH
// must agree. Tests that touch the disk make their own QTemporaryDir, so no row sees another's
// files.
class TestRecordingFolder : public QObject {
    Q_OBJECT

  private slots:
    void pictureCopyName_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 1 << "/sets/Park.storypics/dog.jpg"
                               << "picture01.jpg";
        QTest::newRow("ninth") << 9 << "/sets/x/a.gif"
                               << "picture09.gif";
        QTest::newRow("tenth") << 10 << "/sets/x/a.bmp"
                               << "picture10.bmp";
        // Two digits are the least width, not a limit: 9 becomes 09, while 100 keeps its three
        // digits.
        QTest::newRow("hundredth") << 100 << "/sets/x/a.wmf"
                                   << "picture100.wmf";
        // The ending is carried over from the source as it is spelled, not put into lower case.
        QTest::newRow("case kept") << 1 << "/sets/x/Lake.JPG"
                                   << "picture01.JPG";
    }
    void pictureCopyName() {
        QFETCH(int, number);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(PictureCopyName(number, source), expected);
    }

    void timingLine_data() {
        QTest::addColumn<QList<qint64>>("changes");
        QTest::addColumn<QByteArray>("line");
        // The line opens with a space and each time is followed by one, so without changes just
        // the opening space is left before the line end.
        QTest::newRow("no change") << QList<qint64>{} << QByteArray(" \r\n");
        QTest::newRow("one change") << QList<qint64>{7500} << QByteArray(" 7.5 \r\n");
        QTest::newRow("two changes")
            << QList<qint64>{12345, 30000} << QByteArray(" 12.345 30 \r\n");
        // Times are written in the order they were noted, neither sorted nor merged: 250, 250 and
        // 1 ms become 0.25, 0.25 and 0.001 seconds.
        QTest::newRow("equal times")
            << QList<qint64>{250, 250, 1} << QByteArray(" 0.25 0.25 0.001 \r\n");
        QTest::newRow("zero and tenth") << QList<qint64>{0, 100} << QByteArray(" 0 0.1 \r\n");
    }
    void timingLine() {
        QFETCH(QList<qint64>, changes);
        QFETCH(QByteArray, line);
        QStringList list = NewTimingList();
        for (qint64 ms : changes) NotePictureTime(list, ms);
        QCOMPARE(TimingLine(list), line);
        QTemporaryDir dir;
        QVERIFY(WriteTimingFile(dir.path() + "/", list));
        QCOMPARE(readFile(dir.path() + "/timing"), line);
        // What a reader makes of it: k + 2 fields, the empty ones read as "0".
        const auto fields = ReadTimingFields(dir.path());
        QVERIFY(fields.has_value());
        // Splitting at the spaces gives one empty field before the first time and one after the
        // last: " 12.345 30 " has two changes and four fields.
        QCOMPARE(fields->size(), changes.size() + 2);
        QCOMPARE(fields->first(), QString("0"));
        QCOMPARE(fields->last(), QString("0"));
    }

    void timingReader_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<qint64>>("seconds");
        QTest::newRow("example") << QByteArray(" 12.345 30 \r\n") << QList<qint64>{0, 12, 30, 0};
        // Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4. Ordinary rounding
        // would give 3 for the first.
        QTest::newRow("halves to even") << QByteArray(" 2.5 3.5 \r\n") << QList<qint64>{0, 2, 4, 0};
        // A comma counts as the decimal separator: 7,5 is 7.5 and rounds to 8, and 8,25 rounds
        // down to 8.
        QTest::newRow("comma separator")
            << QByteArray(" 7,5 8,25 \r\n") << QList<qint64>{0, 8, 8, 0};
        QTest::newRow("single space") << QByteArray(" \r\n") << QList<qint64>{0, 0};
        QTest::newRow("only the first line")
            << QByteArray(" 4 \r\n 9 9 9 \r\n") << QList<qint64>{0, 4, 0};
        // With no space after the last time there is no empty end field, so two values come back
        // instead of three.
        QTest::newRow("no line end") << QByteArray(" 1.4") << QList<qint64>{0, 1};
        // A field with no leading number counts as 0, and text after a number is ignored: 6.6abc
        // is read as 6.6 and rounds to 7.
        QTest::newRow("junk reads 0") << QByteArray(" x 6.6abc ") << QList<qint64>{0, 0, 7, 0};
    }
    void timingReader() {
        QFETCH(QByteArray, file);
        QFETCH(QList<qint64>, seconds);
        QTemporaryDir dir;
        writeFile(dir.path() + "/timing", file);
        const auto fields = ReadTimingFields(dir.path());
        QVERIFY(fields.has_value());
        QList<qint64> got;
        for (const QString& f : *fields) got << TimingFieldSeconds(f);
        QCOMPARE(got, seconds);
    }

    // Fields that are no time a sound can have are unreadable, reported as the reader reports.
    void unreadableTimingFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("error");
        QTest::newRow("time") << "12.5" << qint64(12) << 0;
        QTest::newRow("3.5 to even") << "3.5" << qint64(4) << 0;
        QTest::newRow("12.345") << "12.345" << qint64(12) << 0;
        QTest::newRow("comma separator") << "7,5" << qint64(8) << 0;
        QTest::newRow("empty field read as 0") << "0" << qint64(0) << 0;
        QTest::newRow("empty") << "" << qint64(0) << 13;
        // The exponent is not read: the number ends at the "e", which leaves 1 and so no overflow.
        QTest::newRow("exponent: its leading number") << "1e400" << qint64(1) << 0;
        QTest::newRow("leading number") << "6.6abc" << qint64(7) << 0;
        // A day, 24 * 3600 = 86400 seconds, is the largest time accepted; 86401 below is already
        // an overflow (6), not a type mismatch (13).
        QTest::newRow("a day") << "86400" << qint64(86400) << 0;
        QTest::newRow("letters") << "x" << qint64(0) << 13;
        QTest::newRow("separator alone") << "." << qint64(0) << 13;
        QTest::newRow("negative") << "-5" << qint64(0) << 13;
        QTest::newRow("over a day") << "86401" << qint64(0) << 6;
        QTest::newRow("21 digits") << "123456789012345678901" << qint64(0) << 6;
        // 400 nines exceed what a double can hold, and must still be reported as too large rather
        // than as no number.
        QTest::newRow("beyond double") << QString(400, '9') << qint64(0) << 6;
        // The length of the text alone is no overflow: 1.999... is a small number and rounds to 2.
        QTest::newRow("long fraction") << "1." + QString(400, '9') << qint64(2) << 0;
    }
    void unreadableTimingFields() {
        QFETCH(QString, field);
        QFETCH(qint64, seconds);
        QFETCH(int, error);
        FsError err;
        QCOMPARE(TimingFieldSeconds(field, &err), seconds);
        QCOMPARE(err.number, error);
        // The description is filled exactly when there is an error number, so a caller may test
        // either.
        QCOMPARE(err.description.isEmpty(), error == 0);
    }

    // One reading of a timing line for every reader: a time that cannot be one, or that goes
    // back, is damage; equal times in a row (a change noted while paused) and the end field are
    // not.
    void timingDamage_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("damage");
        QTest::newRow("one picture") << " "
                                     << "";
        QTest::newRow("times in order") << " 2.5 7 30 "
                                        << "";
        QTest::newRow("equal times in a row") << " 4 4 9 "
                                              << "";
        // No space follows the x, so it is the last field, and the last field is not checked as a
        // time.
        QTest::newRow("the end field is no time") << " 4 x"
                                                  << "";
        QTest::newRow("decreasing")
            << " 10 4 "
            << "The timing file is damaged: \"4\" comes after \"10\" but is earlier.";
        // The comparison needs the exact times: 7.5 rounds to 8, so in whole seconds it would look
        // equal to the 8 before it and the step back would go unseen.
        QTest::newRow("decreasing later")
            << " 1 8 8 7.5 "
            << "The timing file is damaged: \"7.5\" comes after \"8\" but is earlier.";
        QTest::newRow("negative")
            << " 3 -2 "
            << "The timing file is damaged: \"-2\" is not a time (Type mismatch).";
        // Some number parsers accept "nan", and every ordering comparison with NaN is false, so a
        // range check alone could let it through.
        QTest::newRow("NaN")
            << " nan "
            << "The timing file is damaged: \"nan\" is not a time (Type mismatch).";
        QTest::newRow("over a day")
            << " 1 90000 "
            << "The timing file is damaged: \"90000\" is not a time (Overflow).";
    }
    void timingDamage() {
        QFETCH(QString, line);
        QFETCH(QString, damage);
        QCOMPARE(TimingDamage(ParseTimingFields(line.toUtf8())), damage);
    }

    // A "timing" that is no regular file is refused at once (a FIFO would block the reader).
    void timingFileNotRegular() {
        QTemporaryDir dir;
        QVERIFY(::mkfifo(QFile::encodeName(dir.path() + "/timing").constData(), 0644) == 0);
        FsError err;
        QVERIFY(!ReadTimingFields(dir.path(), &err).has_value());
        QCOMPARE(err.number, 54);
        // The FIFO has to go first, because the folder made next takes the same name.
        QDir(dir.path()).remove("timing");
        QDir(dir.path()).mkdir("timing");
        // Cleared so that the 54 checked below comes from the second call and is not left over
        // from the first.
        err = {};
        QVERIFY(!ReadTimingFields(dir.path(), &err).has_value());
        QCOMPARE(err.number, 54);
    }

    void noTimingFileIsRefused() {
        QTemporaryDir dir;
        QVERIFY(!ReadTimingFields(dir.path()).has_value());
    }

    void temporarySlice() {
        const QString pool = kTemporaryNamePool;
        QCOMPARE(pool.size(), 130);
        QCOMPARE(TemporarySlice(0, 0), pool.left(5));
        // Draws just under 1 give the far end of the range: start 110 and length 10, which still
        // ends inside the 130 characters.
        QCOMPARE(TemporarySlice(0.99999, 0.99999), pool.mid(110, 10));
        // The fixed seed gives the same 2000 slices on each run, so a failure can be repeated.
        QRandomGenerator rng(7);
        for (int i = 0; i < 2000; ++i) {
            const QString slice = TemporarySlice(rng.generateDouble(), rng.generateDouble());
            QVERIFY2(slice.size() >= 5 && slice.size() <= 10, qPrintable(slice));
            QVERIFY(pool.contains(slice));
        }
    }

    // A folder of the drawn name exists already (another pupil's recording): never reused.
    void temporaryFolderIsExclusive() {
        QTemporaryDir saved;
        const QString taken = saved.path() + "/" + TemporarySlice(0, 0) + ".story";
        writeFile(taken + "/story.wav", "other pupil");
        FsError error;
        // The first pair of draws leads to the taken name and the second pair to a free one, so
        // success here needs a second try.
        const QString made =
            MakeTemporaryRecordingFolder(saved.path(), &error, draws({0, 0, 0.5, 0.5}));
        QCOMPARE(made, saved.path() + "/" + TemporarySlice(0.5, 0.5) + ".story/");
        QVERIFY(QFileInfo(made).isDir());
        QCOMPARE(readFile(taken + "/story.wav"), QByteArray("other pupil"));
        // Every draw lands on a taken name: another slice of the pool is found all the same.
        const QString again = MakeTemporaryRecordingFolder(saved.path(), &error, draws({0, 0}));
        QVERIFY(!again.isEmpty());
        QVERIFY(again != taken + "/" && again != made);
        QVERIFY(again.endsWith(".story/"));
        // Three folders: the one taken from the start and the two made here. A failed try leaves
        // none behind.
        QCOMPARE(QDir(saved.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
    }

    void temporaryFolderInMissingSavedSpeechFolder() {
        QTemporaryDir root;
        // Neither "new" nor "saved" exists, so the whole path has to be made, not just the last
        // folder. With no draws passed, the function uses its own.
        const QString made = MakeTemporaryRecordingFolder(root.path() + "/new/saved");
        QVERIFY(made.startsWith(root.path() + "/new/saved/"));
        QVERIFY(QFileInfo(made).isDir());
    }

    void temporaryFolderCannotBeMade() {
        QTemporaryDir root;
        writeFile(root.path() + "/plainfile", "x");
        FsError error;
        // A plain file stands where the folder should be, so nothing can be made inside it.
        // Failure shows as an empty path together with a filled error.
        QCOMPARE(MakeTemporaryRecordingFolder(root.path() + "/plainfile", &error), QString());
        QVERIFY(error.number != 0);
        QVERIFY(!error.description.isEmpty());
    }

    void saveCurrentPicture() {
        QTemporaryDir dir;
        const QString source = dir.path() + "/set/Lake.JPG";
        // The length is given explicitly: two raw bytes plus the 14 characters after them make 16.
        writeFile(source, QByteArray("\xff\xd8 picture bytes", 16));
        QDir().mkpath(dir.path() + "/rec.story");
        // A picture03.JPG is already there, so the copy has to replace it, and the listing below
        // shows that no helper file stays beside it.
        writeFile(dir.path() + "/rec.story/picture03.JPG", "old");
        QString target;
        QVERIFY(SaveCurrentPicture(source, dir.path() + "/rec.story/", 3, &target));
        QCOMPARE(target, dir.path() + "/rec.story/picture03.JPG");
        QCOMPARE(readFile(target), readFile(source));
        QCOMPARE(QDir(dir.path() + "/rec.story").entryList(QDir::Files),
                 QStringList{"picture03.JPG"});

        FsError error;
        QVERIFY(!SaveCurrentPicture(dir.path() + "/set/gone.gif", dir.path() + "/rec.story/", 4,
                                    &target, &error));
        // The target name is set even when the copy fails, so a caller can name the file in a
        // message, but no file of that name may exist.
        QCOMPARE(target, dir.path() + "/rec.story/picture04.gif");
        QVERIFY(error.number != 0);
        QVERIFY(!QFile::exists(target));
    }

    // Only regular files whose real path lies inside the set are copied, with ordinary rights.
    void hostilePictureCopies_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("copied");
        QTest::newRow("private picture") << "private" << true;
        QTest::newRow("link inside the set") << "inner link" << true;
        QTest::newRow("link to a private file outside") << "outer link" << false;
        QTest::newRow("link to /dev/zero") << "device link" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        // The link text climbs out of the set and returns. What counts is where the path ends once
        // resolved, not whether it contains "..".
        QTest::newRow("link up and back in") << "round link" << true;
    }
    void hostilePictureCopies() {
        QFETCH(QString, kind);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        const QString set = dir.path() + "/Park.storypics";
        const QString secret = dir.path() + "/secret.txt";
        writeFile(set + "/a.gif", "GIF89a picture");
        writeFile(secret, "the teacher's notes");
        // Both files are readable by their owner alone, so the rights check below can tell a fresh
        // file from one that inherited 0600.
        QFile::setPermissions(set + "/a.gif", QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner);
        const QString shown = set + "/b.gif";
        auto link = [&](const QString& target) {
            // The target is stored as written, and a relative one is resolved from the folder of
            // the link: "a.gif" means the picture beside b.gif.
            QVERIFY(::symlink(QFile::encodeName(target).constData(),
                              QFile::encodeName(shown).constData()) == 0);
        };
        if (kind == "private") QVERIFY(QFile::copy(set + "/a.gif", shown));
        if (kind == "inner link") link("a.gif");
        if (kind == "outer link") link(secret);
        if (kind == "device link") link("/dev/zero");
        if (kind == "fifo") QVERIFY(::mkfifo(QFile::encodeName(shown).constData(), 0600) == 0);
        if (kind == "round link") link("../Park.storypics/a.gif");
        QDir().mkpath(dir.path() + "/rec.story");
        QString target;
        FsError error;
        QCOMPARE(SaveCurrentPicture(shown, dir.path() + "/rec.story/", 1, &target, &error), copied);
        QCOMPARE(QFileInfo::exists(target), copied);
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would
        // fail the test.
        QCOMPARE(QDir(dir.path() + "/rec.story")
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 copied ? QStringList{"picture01.gif"} : QStringList{});
        if (copied) {
            QCOMPARE(readFile(target), QByteArray("GIF89a picture"));
            // umask can be read only by setting it, so it is put to 0 for a moment and restored at
            // once.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
            // With a mask of 022, for example, this expects 0666 & ~022 = 0644.
            QCOMPARE(st.st_mode & 07777, 0666 & ~mask);  // not the source's 0600
            QVERIFY(!QFileInfo(target).isSymLink());
        } else {
            QCOMPARE(error.number, 75);
        }
    }

    void endingPicture_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("endings");
        QTest::addColumn<bool>("ending");
        QTest::newRow("inside") << "/app/endings/The End.gif"
                                << "/app/endings" << true;
        // Upper and lower case are treated alike when the picture's path is matched against the
        // endings folder.
        QTest::newRow("other case") << "/APP/Endings/end.gif"
                                    << "/app/endings" << true;
        QTest::newRow("elsewhere") << "/app/sets/Park.storypics/a.gif"
                                   << "/app/endings" << false;
        QTest::newRow("empty endings folder") << "/app/sets/a.gif"
                                              << "" << true;
    }
    void endingPicture() {
        QFETCH(QString, picture);
        QFETCH(QString, endings);
        QFETCH(bool, ending);
        QCOMPARE(IsEndingPicture(picture, endings), ending);
    }

    void discardRecordingFolder() {
        QTemporaryDir saved;
        const QString rec = saved.path() + "/abcde.story/";
        writeFile(rec + "picture01.gif", "x");
        // A folder can be removed only when empty, so a hidden file that was overlooked would keep
        // the recording in place.
        writeFile(rec + ".hidden", "y");
        QVERIFY(DiscardRecordingFolder(rec));
        QVERIFY(!QFileInfo::exists(rec));
        QVERIFY(QFileInfo(saved.path()).isDir());
        QVERIFY(DiscardRecordingFolder(rec));  // gone already: nothing to do
    }

    void readers() {
        QTemporaryDir saved;
        const QString s = saved.path();
        for (const char* name : {"b.story", "A.story", "kjnsirug.story", "x.STORY", "plain"}) {
            QDir().mkpath(s + "/" + name);
        }
        // The name fits but this is a file, so the list must leave it out. "plain" and "x.STORY"
        // are folders whose ending does not match exactly.
        writeFile(s + "/file.story", "not a folder");
        QCOMPARE(ListRecordings(s),
                 (QStringList{s + "/A.story", s + "/b.story", s + "/kjnsirug.story"}));
        // A trailing slash does not matter, while a folder without the exact .story ending has no
        // recording name at all.
        QCOMPARE(RecordingName(s + "/kjnsirug.story/"), QString("kjnsirug"));
        QCOMPARE(RecordingName(s + "/x.STORY"), QString());

        const QString rec = s + "/b.story";
        QCOMPARE(RecordingSoundFile(rec), QString());
        for (const char* name :
             {"picture11.jpg", "picture10.GIF", "picture100.bmp", "picture02.wmf", "zeta.wav",
              "Alpha.wav", "notes.txt", "shot.png"}) {
            writeFile(rec + "/" + name, "x");
        }
        // With several sounds the first by name is taken, although zeta.wav was written earlier.
        QCOMPARE(RecordingSoundFile(rec), rec + "/Alpha.wav");
        // The order is that of the names as text, not of the numbers: picture100 comes before
        // picture11, because the characters are compared one by one. Here the ending may be in
        // capitals, as in .GIF.
        QCOMPARE(RecordingPictures(rec),
                 (QStringList{rec + "/picture02.wmf", rec + "/picture10.GIF",
                              rec + "/picture100.bmp", rec + "/picture11.jpg"}));
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestRecordingFolder)
#include "test_recording_folder.moc"
