// The organiser's plain operations: set listing, names, fitting and framing, drops, saving,
// and moves that never replace a file.
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "core/RecordingFolder.h"
#include "pictures/PictureSets.h"
#include "pictures/PictureShow.h"
#include "support/TestEnv.h"

using namespace parlara;
using parlara::test::entries;
using parlara::test::writeFile;

namespace {

// A name may contain a slash: "000000.bmp/x" is passed further down to make 000000.bmp a folder,
// so this relies on writeFile creating missing parent folders.
void touch(const QString& folder, const QStringList& names) {
    for (const QString& name : names) writeFile(folder + "/" + name, "x");
}

// A scripted clash draw: the numbers given, then the last one again.
ClashDraw drawing(QList<int> numbers) {
    // The index lives in the closure, which is why the lambda is mutable. {5, 5, 7} yields 5, 5,
    // 7, 7 and so on; an empty list yields 0, because QList::value returns a default for the index
    // -1.
    return [numbers, i = 0]() mutable {
        return numbers.value(std::min<int>(i++, numbers.size() - 1));
    };
}

}  // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data only fills the table
// for its namesake, which then runs once per row. Tests that write files make their own
// QTemporaryDir, deleted when the slot returns, so no test depends on another or on their order. A
// failed QCOMPARE or QVERIFY leaves the slot at once.
class TestPictureSets : public QObject {
    Q_OBJECT

  private slots:
    void setListing() {
        QTemporaryDir dir;
        for (const char* name : {"Animals.storypics", "Animals.STORYPICS", "Animals",
                                 "beach.storypics", "Only hidden.storypics/hidden"}) {
            // mkpath creates both levels of "Only hidden.storypics/hidden", so that set exists
            // without a picture directly in it.
            QDir(dir.path()).mkpath(name);
        }
        touch(dir.path() + "/Only hidden.storypics/hidden", {"a.jpg", "b.gif"});
        touch(dir.path(), {"loose.storypics"});  // a file, not a set
        // The three Animals folders collapse into one name, the suffix being cut in either case.
        // The order ignores case: by character code "Only hidden" would come before "beach".
        QCOMPARE(PictureSetNames(SubFolders(dir.path())),
                 QStringList({"Animals", "beach", "Only hidden"}));
        // A set whose pictures all lie in "hidden" has none.
        QCOMPARE(PictureFilesIn(dir.path() + "/Only hidden.storypics"), QStringList());
        // An empty path must list nothing. QDir takes "" as the current directory, so without
        // special care the working folder's own subfolders would appear here.
        QCOMPARE(SubFolders(""), QStringList());
    }

    void nextFreePicName_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("empty set") << QStringList() << "000000";
        // Names advance in tens and both extensions count together: 000000 is taken by the jpg and
        // 000010 by the bmp, which leaves 000020.
        QTest::newRow("jpg and bmp taken") << QStringList({"000000.jpg", "000010.bmp"}) << "000020";
        // The lowest free number wins, not the one after the highest.
        QTest::newRow("a gap is used") << QStringList({"000010.jpg"}) << "000000";
        QTest::newRow("other extensions do not block")
            << QStringList({"000000.gif", "000000.wmf", "000000.JPEG"}) << "000000";
        // Here 000000.bmp is a directory holding x, and it still takes the number.
        QTest::newRow("a folder of that name blocks") << QStringList({"000000.bmp/x"}) << "000010";
    }

    void nextFreePicName() {
        QFETCH(QStringList, present);
        QFETCH(QString, proposal);
        QTemporaryDir dir;
        touch(dir.path(), present);
        QCOMPARE(NextFreePicName(dir.path()), proposal);
    }

    // Past 032760 a 16-bit count would wrap; the proposal goes on instead.
    void nextFreePicNameWhenAllSixDigitNamesAreTaken() {
        QTemporaryDir dir;
        QStringList names;
        for (int n = 0; n <= 32760; n += 10) {
            // Multiples of 20 become jpg and the rest bmp, so a search that looked at only one
            // extension would stop early, at 000000 or 000010. The last name made is 032760.jpg,
            // and the next step, 32770, is beyond the signed 16-bit maximum of 32767.
            names << QString("%1.%2").arg(n, 6, 10, QChar('0')).arg(n % 20 ? "bmp" : "jpg");
        }
        touch(dir.path(), names);
        QCOMPARE(NextFreePicName(dir.path()), QString("032770"));
    }

    void fitSizes_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QPoint>("offset");
        // The smaller ratio decides: 600/300 is 2 and 425/200 is 2.125, so the picture doubles to
        // 600 x 400. The 25 spare rows halve to 12.5, cut to 12.
        QTest::newRow("300 x 200 grows to the width")
            << QSize(300, 200) << QSize(600, 400) << QPoint(0, 12);
        // Offsets are cut, not rounded: (600 - 425) / 2 is 87.5 and gives 87, where rounding to
        // even would give 88.
        QTest::newRow("1000 x 1000 shrinks to the height")
            << QSize(1000, 1000) << QSize(425, 425) << QPoint(87, 0);
        // Sizes, unlike offsets, are rounded: 300 * 425/600 is 212.5, and rounding half up would
        // give 213. The left offset is then (600 - 212) / 2 = 194.
        QTest::newRow("300 x 600, 212.5 rounds to even")
            << QSize(300, 600) << QSize(212, 425) << QPoint(194, 0);
        QTest::newRow("600 x 425 as it is") << QSize(600, 425) << QSize(600, 425) << QPoint(0, 0);
    }

    void fitSizes() {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QFETCH(QPoint, offset);
        QCOMPARE(FitPicture(picture, kFrameCanvas), shown);
        QCOMPARE(CentreOffset(shown, kFrameCanvas), offset);
    }

    void framing() {
        QCOMPARE(NeedsFraming({200, 150}), true);
        // Both sides must be small for framing. 549 x 399 still qualifies, while a width of 560 or
        // a height of exactly 400 rules it out even when the other side is only 100.
        QCOMPARE(NeedsFraming({549, 399}), true);
        QCOMPARE(NeedsFraming({560, 100}), false);
        QCOMPARE(NeedsFraming({100, 400}), false);
        QCOMPARE(NeedsFraming({800, 600}), false);
        QImage small(200, 150, QImage::Format_RGB32);
        small.fill(Qt::red);
        // Framing keeps the picture at its own size on a white canvas, unlike FitPicture, which
        // would enlarge it. It covers columns 200 to 399 and rows 137 to 286; the checks below
        // take two opposite corners, then pixels just outside the left, top and right edges.
        const QImage framed = FramePicture(small);
        QCOMPARE(framed.size(), QSize(600, 425));
        // Left 300 - 100, top 212.5 - 75 in whole pixels.
        QCOMPARE(framed.pixelColor(200, 137), QColor(Qt::red));
        QCOMPARE(framed.pixelColor(399, 286), QColor(Qt::red));
        QCOMPARE(framed.pixelColor(199, 137), QColor(Qt::white));
        QCOMPARE(framed.pixelColor(300, 136), QColor(Qt::white));
        QCOMPARE(framed.pixelColor(400, 212), QColor(Qt::white));
        QCOMPARE(framed.pixelColor(5, 5), QColor(Qt::white));
    }

    void dropAcceptance_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("photo.JPG") << "/home/t/photo.JPG" << true;
        QTest::newRow("gif") << "/home/t/cat.gif" << true;
        QTest::newRow("bmp") << "/home/t/cat.Bmp" << true;
        // ".jpeg" is refused although its content could be the same as that of a ".jpg".
        QTest::newRow("photo.jpeg") << "/home/t/photo.jpeg" << false;
        QTest::newRow("drawing.wmf") << "/home/t/drawing.wmf" << false;
        QTest::newRow("notes.txt") << "/home/t/notes.txt" << false;
        // The extension counts anywhere in the path: ".gif" inside the folder name is enough,
        // though the file is a txt. Matching only the end of the path would break this row.
        QTest::newRow("folder holding .gif") << "/home/t/old.gifs/notes.txt" << true;
    }

    void dropAcceptance() {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(DropAccepted(path), accepted);
    }

    void namesAreCleaned() {
        // Forbidden characters, the comma among them, are dropped and not replaced, so the letters
        // close up.
        QCOMPARE(CleanedName("a/b\\c:d*e?f\"g<h>i|j,k"), QString("abcdefghijk"));
        // Only the slash goes; dots are kept.
        QCOMPARE(CleanedName("../up"), QString("..up"));
        QCOMPARE(CleanedName(QString("tab\there")), QString("tabhere"));
        QCOMPARE(CleanedName("Farm animals 2"), QString("Farm animals 2"));
    }

    void savingAsBmpAndJpeg() {
        QTemporaryDir dir;
        QImage picture(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Red follows x and green follows y, so a flipped, mirrored or shifted picture
                // would not compare equal.
                picture.setPixelColor(x, y, QColor(x * 255 / 640, y * 255 / 480, 128));
            }
        }
        const QString bmp = dir.filePath("000000.bmp");
        QString error;
        QVERIFY2(SaveBmpPicture(picture, bmp, &error), qPrintable(error));
        QCOMPARE(QImageReader(bmp).format(), QByteArray("bmp"));
        // BMP loses nothing, so the match is exact. The conversion is needed because QImage
        // equality also compares the pixel format, and the loader may choose another one.
        QCOMPARE(QImage(bmp).convertToFormat(QImage::Format_RGB32), picture);

        const QString jpg = dir.filePath("000010.jpg");
        QCOMPARE(SaveJpgPicture(picture, jpg, 100), 0);
        QCOMPARE(QImageReader(jpg).format(), QByteArray("jpeg"));
        const QImage back = QImage(jpg).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(back.size(), picture.size());
        int worst = 0;
        // Every seventh pixel each way gives 92 x 69 samples, and since 7 does not divide JPEG's
        // 8-pixel blocks, they fall on varying places within them.
        for (int y = 0; y < back.height(); y += 7) {
            for (int x = 0; x < back.width(); x += 7) {
                const QColor a = back.pixelColor(x, y), b = picture.pixelColor(x, y);
                // The largest difference in any single channel is kept, as JPEG is lossy even at
                // quality 100 and an exact match cannot be asked for.
                worst = std::max({worst, std::abs(a.red() - b.red()),
                                  std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            }
        }
        QVERIFY2(worst <= 6, qPrintable(QString::number(worst)));  // quality 100
    }

    void jpegReportBits_data() {
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("report");
        QTest::newRow("written") << true << 100 << true << 0 << "";
        // The result is a sum of bits: 1 for an empty picture, 2 for a bad quality, 4 for a failed
        // save. No picture gives 1 + 4 = 5, and the report has one line per bit, lowest first,
        // each ended by \r.
        QTest::newRow("no picture")
            << false << 100 << true << 5 << "Empty Picture\rSave File Error\r";
        // 2 + 4 = 6: a quality of 101 is refused, not lowered to 100.
        QTest::newRow("bad quality")
            << true << 101 << true << 6 << "Bad Quality %\rSave File Error\r";
        QTest::newRow("folder gone") << true << 100 << false << 4 << "Save File Error\r";
    }

    void jpegReportBits() {
        QFETCH(bool, withPicture);
        QFETCH(int, quality);
        QFETCH(bool, folderExists);
        QFETCH(int, bits);
        QFETCH(QString, report);
        QTemporaryDir dir;
        QImage picture;
        if (withPicture) {
            picture = QImage(20, 20, QImage::Format_RGB32);
            picture.fill(Qt::blue);
        }
        // The folder "gone" is never created, and saving is expected to fail there instead of
        // making it.
        const QString path = dir.filePath(folderExists ? "a.jpg" : "gone/a.jpg");
        QCOMPARE(SaveJpgPicture(picture, path, quality), bits);
        QCOMPARE(JpgReportText(bits), report);
        // A file exists exactly when no bit is set, so a refused save must not leave an empty or
        // partial one behind.
        QCOMPARE(QFile::exists(path), bits == 0);
    }

    void bmpFailureIsReported() {
        QTemporaryDir dir;
        QImage picture(10, 10, QImage::Format_RGB32);
        QString error;
        QVERIFY(!SaveBmpPicture(picture, dir.filePath("gone/a.bmp"), &error));
        QVERIFY(!error.isEmpty());
        // A null picture fails even though the folder exists, and must leave no file.
        QVERIFY(!SaveBmpPicture(QImage(), dir.filePath("b.bmp"), &error));
        QVERIFY(!QFile::exists(dir.filePath("b.bmp")));
    }

    // A move never replaces a file: a taken name gets the prefix, a taken prefix is drawn again.
    void movesNeverReplace() {
        QTemporaryDir dir;
        const QString set = dir.path(), hidden = dir.path() + "/hidden";
        writeFile(set + "/cat.jpg", "new cat");
        writeFile(hidden + "/cat.jpg", "old cat");
        writeFile(hidden + "/duplicate 5cat.jpg", "older cat");
        // cat.jpg is taken in hidden, so numbers are drawn: "duplicate 5cat.jpg" is taken on both
        // draws of 5, and 7 is free. The contents checked below show that neither older file was
        // overwritten.
        QVERIFY(MoveWithoutReplacing(set + "/cat.jpg", hidden, drawing({5, 5, 7})));
        QCOMPARE(entries(hidden),
                 QStringList({"cat.jpg", "duplicate 5cat.jpg", "duplicate 7cat.jpg"}));
        QCOMPARE(test::readFile(hidden + "/cat.jpg"), QByteArray("old cat"));
        QCOMPARE(test::readFile(hidden + "/duplicate 5cat.jpg"), QByteArray("older cat"));
        QCOMPARE(test::readFile(hidden + "/duplicate 7cat.jpg"), QByteArray("new cat"));
        // A missing source is an error with its reason.
        QString reason;
        int number = 0;
        QVERIFY(!MoveWithoutReplacing(set + "/none.jpg", hidden, drawing({1}), &reason, &number));
        // The number handed back is the system's errno value, ENOENT for a missing file.
        QCOMPARE(number, ENOENT);
        QVERIFY(!reason.isEmpty());
        QVERIFY(DrawClashNumber() >= 0 && DrawClashNumber() < 2000);
    }

    void restoreBringsEverythingBackAndEnds() {
        QTemporaryDir dir;
        const QString set = dir.path(), hidden = dir.path() + "/hidden";
        writeFile(set + "/a.jpg", "set a");
        writeFile(set + "/duplicate 1a.jpg", "set dup");
        writeFile(hidden + "/a.jpg", "hidden a");
        writeFile(hidden + "/b.bmp", "hidden b");
        writeFile(hidden + "/notes.txt", "notes");
        writeFile(hidden + "/duplicate 3c.gif", "kept prefix");
        // Every draw gives 1, whose prefixed name is taken: a.jpg cannot come back.
        const QStringList failed = RestoreHiddenPictures(set, drawing({1}));
        QCOMPARE(failed.size(), 1);
        // Each failure is the file name, a colon and the reason.
        QVERIFY(failed.first().startsWith("a.jpg: "));
        QCOMPARE(entries(hidden), QStringList({"a.jpg"}));
        QCOMPARE(entries(set), QStringList({"a.jpg", "b.bmp", "duplicate 1a.jpg",
                                            "duplicate 3c.gif", "hidden", "notes.txt"}));
        QCOMPARE(test::readFile(set + "/a.jpg"), QByteArray("set a"));
        // With a free number it comes back prefixed.
        QVERIFY(RestoreHiddenPictures(set, drawing({1, 1, 42})).isEmpty());
        QCOMPARE(test::readFile(set + "/duplicate 42a.jpg"), QByteArray("hidden a"));
        QCOMPARE(entries(hidden), QStringList());
        // A set folder that does not exist has nothing to bring back, which is no failure.
        QVERIFY(RestoreHiddenPictures(dir.path() + "/no set", drawing({1})).isEmpty());
    }
};

// Supplies main(), which creates the Qt application object and runs the slots. The moc include
// after it is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPictureSets)
#include "test_picture_sets.moc"
