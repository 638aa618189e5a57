// Picture order, fitting and centring, and decoding at display size.
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "pictures/PictureShow.h"

using namespace parlara;

// Checks the pure picture logic first (order, fitted size, offset) and then the loaders that read
// real files. Random orders are tested by passing a draw function, so seeded or constant draws
// make each run repeatable. The file tests write their own pictures into a fresh temporary folder
// and read them back through LoadFittedPicture, LoadWholePicture or both. Expected sizes rest on a
// display area of 600 x 425, which bounds the fitted size and centres the offset. The slots share
// no state, so they can run alone or in any order.
class TestPictureShow : public QObject {
    Q_OBJECT

  private slots:
    void sequenceKeepsNameOrder() {
        const QStringList names{"a.gif", "b.jpg", "c.bmp"};
        QCOMPARE(BuildPictureOrder(names, true), names);
        QCOMPARE(BuildPictureOrder({}, false), QStringList());
        // A lone picture has no other place to go, so it is the one count for which the random
        // order may leave a picture where it was.
        QCOMPARE(BuildPictureOrder({"only.gif"}, false), QStringList{"only.gif"});
    }

    // With two pictures the swap is the only order that moves both, so the result must not depend
    // on the draw, whatever the seed.
    void twoPicturesAlwaysReversed() {
        for (quint32 seed = 0; seed < 200; ++seed) {
            QRandomGenerator rng(seed);
            QCOMPARE(BuildPictureOrder({"A", "B"}, false, [&] { return rng.generateDouble(); }),
                     (QStringList{"B", "A"}));
        }
    }

    void threePicturesGiveTheTwoCyclicOrders() {
        QSet<QString> seen;
        for (quint32 seed = 0; seed < 300; ++seed) {
            QRandomGenerator rng(seed);
            const QString order = BuildPictureOrder({"A", "B", "C"}, false, [&] {
                                      return rng.generateDouble();
                                  }).join("");
            // Of the six orders of three pictures, four leave at least one in its own place. The
            // two that remain, BCA and CAB, are the only ones allowed.
            QVERIFY2(order == "BCA" || order == "CAB", qPrintable(order));
            seen << order;
        }
        // Both orders must turn up across the seeds; a shuffle stuck on one of them would pass the
        // check inside the loop.
        QCOMPARE(seen.size(), 2);
    }

    // A draw of exactly 1 - epsilon must still never pick the picture's own place.
    void extremeDrawsStayInRange() {
        QCOMPARE(BuildPictureOrder({"A", "B", "C"}, false, [] { return 0.999999999999; }).join(""),
                 QString("CAB"));
        // The lowest and highest draws lead to different orders, so together these two checks
        // reach both permitted results.
        QCOMPARE(BuildPictureOrder({"A", "B", "C"}, false, [] { return 0.0; }).join(""),
                 QString("BCA"));
    }

    void noPictureKeepsItsPlace_data() {
        QTest::addColumn<int>("count");
        for (int n : {2, 4, 5, 9, 30}) QTest::addRow("%d pictures", n) << n;
    }
    void noPictureKeepsItsPlace() {
        QFETCH(int, count);
        QStringList names;
        // Each name is its own index as text, which lets the cycle walk below turn a picture back
        // into a place with toInt().
        for (int i = 0; i < count; ++i) names << QString::number(i);
        for (quint32 seed = 0; seed < 500; ++seed) {
            QRandomGenerator rng(seed);
            const QStringList order =
                BuildPictureOrder(names, false, [&] { return rng.generateDouble(); });
            QCOMPARE(order.size(), count);
            // The right size with no duplicates means that no picture was lost or shown twice.
            QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), count);
            for (int i = 0; i < count; ++i) QVERIFY(order.at(i) != names.at(i));
            // One single cycle: following "shown at i" from picture 0 visits every picture.
            int at = 0, steps = 0;
            // Moving every picture is not enough: 1,0,3,2 does that, yet the walk from 0 is back
            // after 2 steps instead of 4. The limit on steps ends the walk if it never returns to
            // 0, and the count check then fails.
            do {
                at = order.at(at).toInt();
                ++steps;
            } while (at != 0 && steps <= count);
            QCOMPARE(steps, count);
        }
    }

    void fitAndCentre_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<QPoint>("offset");
        // The smaller of the two scales wins: 600/300 is 2 and 425/300 is about 1.417, giving 425
        // x 425. The spare width of 175 is halved and rounded down to 87.
        QTest::newRow("300x300 grows") << QSize(300, 300) << QSize(425, 425) << QPoint(87, 0);
        QTest::newRow("1200x400 wide") << QSize(1200, 400) << QSize(600, 200) << QPoint(0, 112);
        QTest::newRow("exact area") << QSize(600, 425) << QSize(600, 425) << QPoint(0, 0);
        QTest::newRow("portrait") << QSize(425, 600) << QSize(301, 425) << QPoint(149, 0);
        // Sizes round to the nearest pixel, unlike offsets: 4000 * 425 / 3000 is 566.67 and
        // becomes 567, then the spare 33 gives an offset of 16.
        QTest::newRow("4:3 photo") << QSize(4000, 3000) << QSize(567, 425) << QPoint(16, 0);
        QTest::newRow("tiny") << QSize(12, 10) << QSize(510, 425) << QPoint(45, 0);
        QTest::newRow("tall strip") << QSize(10, 1000) << QSize(4, 425) << QPoint(298, 0);
        QTest::newRow("wide strip") << QSize(6000, 10) << QSize(600, 1) << QPoint(0, 212);
        // A picture with a zero side has no scale; the expected result is the invalid QSize(), for
        // which no offset is checked.
        QTest::newRow("empty") << QSize(0, 10) << QSize() << QPoint(0, 0);
    }
    void fitAndCentre() {
        QFETCH(QSize, picture);
        QFETCH(QSize, fitted);
        QFETCH(QPoint, offset);
        QCOMPARE(FitPicture(picture), fitted);
        if (fitted.isValid()) QCOMPARE(CentreOffset(fitted), offset);
    }

    void decodesAtDisplaySize_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("jpeg") << "jpg" << QSize(2000, 1000) << QSize(600, 300);
        QTest::newRow("bmp") << "bmp" << QSize(300, 300) << QSize(425, 425);
    }
    void decodesAtDisplaySize() {
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(QSize, shown);
        QTemporaryDir dir;
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The upper-case ending checks that names such as PIC.JPG load too; the format is passed
        // to save() separately.
        const QString path = dir.path() + "/pic." + format.toUpper();
        QVERIFY(image.save(path, format.toLatin1()));
        const FittedPicture p = LoadFittedPicture(path);
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.natural, size);
        QCOMPARE(p.fitted, shown);
        // The decoded image must already have the fitted size, so it can be drawn without further
        // scaling.
        QCOMPARE(p.image.size(), shown);
        QCOMPARE(p.offset, CentreOffset(shown));
    }

    // Qt writes no GIF: a 1 x 2 picture made by hand.
    void gifAtDisplaySize() {
        QTemporaryDir dir;
        QFile f(dir.path() + "/tall.gif");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The length is given because the data holds zero bytes; without it QByteArray would stop
        // at the first one.
        f.write(
            QByteArray("GIF89a\x01\x00\x02\x00\xf0\x00\x00\xff\x00\x00\x00\x00\x00\x21"
                       "\xf9\x04\x00\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x02\x00\x00"
                       "\x02\x02\x04\x0a\x00\x3b",
                       43));
        f.close();
        const FittedPicture p = LoadFittedPicture(f.fileName());
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.natural, QSize(1, 2));
        QCOMPARE(p.image.size(), QSize(212, 425));  // 212.5 rounds to the even 212
        QCOMPARE(p.offset, QPoint(194, 0));
        // Row 300 of 425 falls in the lower of the two source rows, so this fails if only the
        // first row was decoded.
        QCOMPARE(p.image.pixelColor(100, 300), QColor(Qt::red));
    }

    void unreadablePicture_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The space after \xe0 matters: a hex escape takes every hex digit that follows, so it
        // would swallow the b of "broken".
        QTest::newRow("damaged jpeg") << QByteArray("\xff\xd8\xff\xe0 broken", 11);
        QTest::newRow("empty file") << QByteArray();
        // A marker, not file content: the test sees it and writes nothing, so the path does not
        // exist.
        QTest::newRow("missing file") << QByteArray("<missing>");
    }
    void unreadablePicture() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.path() + "/bad.jpg";
        if (bytes != "<missing>") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const FittedPicture p = LoadFittedPicture(path);
        QVERIFY(!p.ok());
        QVERIFY(!p.error.isEmpty());
    }

    // A picture cut short (an interrupted copy) is damaged, though its decoder would fill the
    // rest with grey or black; the whole file reads.
    void cutOffPictures_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("JPEG") << "jpeg";
        QTest::newRow("progressive JPEG") << "progressive";
        QTest::newRow("GIF") << "gif";
        QTest::newRow("BMP") << "bmp";
    }
    void cutOffPictures() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is saved.
        QPainter(&image).fillRect(QRect(40, 40, 200, 150), QColor(200, 40, 90));
        const QString source = dir.filePath("source.png");
        QVERIFY(image.save(source));
        const QString path = dir.filePath(kind == "gif"   ? "p.gif"
                                          : kind == "bmp" ? "p.bmp"
                                                          : "p.jpg");
        if (kind == "jpeg" || kind == "progressive") {
            QImageWriter writer(path, "JPG");
            writer.setProgressiveScanWrite(kind == "progressive");
            QVERIFY(writer.write(image));
        } else if (kind == "bmp") {
            QVERIFY(image.save(path, "BMP"));
        } else {
            // Qt writes no GIF and no restart markers: FFmpeg does.
            QStringList args{"-v", "error", "-y", "-i", source};
            if (kind == "restarts")
                args << "-huffman"
                     << "0";
            QProcess ffmpeg;
            ffmpeg.start("ffmpeg", args << path);
            // The GIF row needs ffmpeg on the path; if it cannot start, the row fails rather than
            // being skipped.
            QVERIFY(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0);
        }
        // Reading the whole file first shows that the later failure comes from the cut and not
        // from the encoder.
        QVERIFY2(LoadFittedPicture(path).ok(), qPrintable(LoadFittedPicture(path).error));
        QVERIFY(!LoadWholePicture(path).isNull());

        QFile file(path);
        // Multiplying before dividing matters in whole numbers: 1000 * 6 / 10 keeps 600 bytes,
        // while 6 / 10 on its own would be 0.
        QVERIFY(file.resize(file.size() * 6 / 10));
        const FittedPicture cut = LoadFittedPicture(path);
        QVERIFY(!cut.ok());
        QCOMPARE(cut.error, QString("The picture file is cut off."));
        QString error;
        QVERIFY(LoadWholePicture(path, &error).isNull());
        QCOMPARE(error, QString("The picture file is cut off."));
    }

    // Every picture that comes with the program reads whole.
    void samplePicturesAreWhole() {
        QDirIterator it(PARLARA_APP_DIR, {"*.gif", "*.jpg", "*.bmp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int pictures = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QString error;
            QVERIFY2(!LoadWholePicture(path, &error).isNull(), qPrintable(path + ": " + error));
            ++pictures;
        }
        // Guards against a wrong or empty folder, where the loop would check nothing and still
        // pass.
        QVERIFY(pictures > 5);
    }
};

QTEST_GUILESS_MAIN(TestPictureShow)
#include "test_picture_show.moc"
