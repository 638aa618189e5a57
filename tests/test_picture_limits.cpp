// Pictures that would take for ever or take all memory: metafiles beyond the renderer's budget,
// a sparse file of gigabytes with a metafile's signature, a photo of 30000 x 30000 pixels. Each
// is drawn or refused with a reason, at once, by the loader every window uses.
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <functional>

#include "pictures/MetafileRenderer.h"
#include "pictures/PictureShow.h"
#include "support/MetafileBuilder.h"

using namespace parlara;
using parlara::test::MetafileBuilder;

namespace {

using Build = std::function<QByteArray()>;

// A frame of 1000 x 700 logical units with a red brush and the given pen.
MetafileBuilder frame(int penWidth = 1) {
    MetafileBuilder m({0, 0, 1000, 700});
    m.pen(Qt::black, penWidth).select(0).brush(Qt::red).select(1);
    return m;
}

QByteArray clipRecords(bool exclude) {
    MetafileBuilder m = frame();
    QRandomGenerator random(3000);
    for (int i = 0; i < 3000; ++i) {
        const QRect r(random.bounded(950), random.bounded(650), 1 + random.bounded(50),
                      1 + random.bounded(50));
        exclude ? m.excludeClip(r) : m.intersectClip(r.adjusted(-950, -650, 950, 650));
    }
    m.rectangle({0, 0, 1000, 700});
    return m.bytes();
}

// Polygons of corners strewn over the whole picture: every row of pixels is crossed by a
// tangle of long edges.
QByteArray tangledPolygons(int polygons, int points) {
    MetafileBuilder m = frame(60);
    QRandomGenerator random(30000);
    for (int i = 0; i < polygons; ++i) {
        QVector<QPoint> corners;
        for (int k = 0; k < points; ++k)
            corners << QPoint(random.bounded(1000), random.bounded(700));
        m.polygon(corners);
    }
    return m.bytes();
}

// A line of a wide pen zigzagging far above and below the picture: every row it crosses costs,
// inside the picture or not (found by the fuzzer: 12 s for 107 corners).
QByteArray farReachingLine() {
    MetafileBuilder m = frame(120);
    QRandomGenerator random(77);
    QVector<QPoint> corners;
    for (int k = 0; k < 80; ++k) {
        corners << QPoint(random.bounded(1000), random.bounded(60000) - 30000);
    }
    m.polygon(corners, true);
    return m.bytes();
}

// Round shapes as clip art has them, outlined with the same wide pen.
QByteArray roundShapes(int shapes, int points) {
    MetafileBuilder m = frame(60);
    QRandomGenerator random(40);
    for (int i = 0; i < shapes; ++i) {
        const QPoint centre(50 + random.bounded(900), 50 + random.bounded(600));
        const int radius = 20 + random.bounded(80);
        QVector<QPoint> corners;
        for (int k = 0; k < points; ++k) {
            const double a = 2 * M_PI * k / points;
            corners << centre + QPoint(int(radius * std::cos(a)), int(radius * std::sin(a)));
        }
        m.polygon(corners);
    }
    return m.bytes();
}

void put32(QByteArray& b, quint32 v) {
    char c[4];
    qToBigEndian(v, c);
    b.append(c, 4);
}

// A valid PNG of the given size, one bit a pixel, all black: small on disk, huge when decoded.
QByteArray hugePng(int width, int height) {
    auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray c;
        put32(c, quint32(data.size()));
        QByteArray body = QByteArray(type) + data;
        c += body;
        // CRC-32 as PNG computes it.
        quint32 crc = 0xFFFFFFFFu;
        for (char ch : body) {
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        put32(c, crc ^ 0xFFFFFFFFu);
        return c;
    };
    QByteArray header;
    put32(header, quint32(width));
    put32(header, quint32(height));
    header += QByteArray("\x01\x00\x00\x00\x00", 5);  // 1 bit, grey, no interlace
    const QByteArray rows(qsizetype(height) * (1 + (width + 7) / 8), '\0');
    const QByteArray zlib = qCompress(rows, 9).mid(4);  // without Qt's length in front
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) +
           chunk("IEND", {});
}

}  // namespace

Q_DECLARE_METATYPE(Build)

class TestPictureLimits : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString file(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(bytes);
        return f.fileName();
    }

  private slots:
    // Metafiles that took minutes are drawn or refused by the budget at once, shown in a
    // window (fitted) and saved whole alike.
    void slowMetafiles_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("3000 intersected clipping rectangles")
            << Build([] { return clipRecords(false); }) << true;
        QTest::newRow("3000 excluded clipping rectangles")
            << Build([] { return clipRecords(true); }) << true;
        QTest::newRow("20 polygons of 30,000 corners, wide pen")
            << Build([] { return tangledPolygons(20, 30000); }) << false;
        QTest::newRow("20 polygons of 300 corners, wide pen")
            << Build([] { return tangledPolygons(20, 300); }) << false;
        QTest::newRow("a wide line reaching far outside the picture")
            << Build([] { return farReachingLine(); }) << false;
        QTest::newRow("300 round shapes of 40 corners, wide pen")
            << Build([] { return roundShapes(300, 40); }) << true;
    }
    void slowMetafiles() {
        QFETCH(Build, build);
        QFETCH(bool, drawn);
        const QString path = file("slow.wmf", build());
        const FittedPicture shown = LoadFittedPicture(path);
        QCOMPARE(shown.ok(), drawn);
        QString wholeError;
        const QImage whole = LoadWholePicture(path, &wholeError);
        QCOMPARE(!whole.isNull(), drawn);
        if (!drawn) {
            QCOMPARE(shown.error, QString(kMetafileTooComplex));
            QCOMPARE(wholeError, QString(kMetafileTooComplex));
        }
    }

    // Each limit of the budget ends a drawing that goes beyond it; within them it is drawn.
    void budgetLimits_data() {
        QTest::addColumn<QString>("limit");
        for (const char* limit : {"none", "records", "points", "clipOperations", "clipRectangles",
                                  "work", "milliseconds"}) {
            QTest::newRow(limit) << limit;
        }
    }
    void budgetLimits() {
        QFETCH(QString, limit);
        MetafileBuilder m = frame();
        m.excludeClip({10, 10, 100, 100}).excludeClip({300, 300, 100, 100});
        m.polygon({{0, 0}, {1000, 0}, {1000, 700}, {0, 700}});
        MetafileBudget budget;
        if (limit == "records") budget.records = 5;
        if (limit == "points") budget.points = 3;
        if (limit == "clipOperations") budget.clipOperations = 1;
        if (limit == "clipRectangles") budget.clipRectangles = 2;
        if (limit == "work") budget.work = 100;
        if (limit == "milliseconds") budget.milliseconds = -1;
        QString error;
        const QImage image = RenderMetafile(m.bytes(), {200, 140}, &error, budget);
        if (limit == "none") {
            QVERIFY2(!image.isNull(), qPrintable(error));
            QCOMPARE(image.pixelColor(150, 20).name(), QColor(Qt::red).name());
            QCOMPARE(image.pixelColor(10, 10).name(), QColor(Qt::white).name());  // excluded
        } else {
            QVERIFY(image.isNull());
            QCOMPARE(error, QString(kMetafileTooComplex));
        }
    }

    // Files too large to be pictures are refused from their size, before anything is decoded
    // or read into memory.
    void hugeFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("20 GB sparse file with a metafile's signature")
            << "sparse.wmf"
            << "The metafile is too large to be a picture.";
        QTest::newRow("JPEG of 402 MB (sparse)") << "long.jpg"
                                                 << "The file is too large to be a picture.";
        QTest::newRow("30000 x 30000 PNG named .jpg")
            << "huge.jpg"
            << "The picture is too large (30000 x 30000 pixels).";
    }
    void hugeFiles() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QString path;
        if (name == "sparse.wmf") {
            MetafileBuilder m = frame();
            m.rectangle({0, 0, 1000, 700});
            path = file(name, m.bytes());
            QVERIFY(QFile::resize(path, 20LL << 30));
        } else if (name == "long.jpg") {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::blue);
            path = dir.filePath(name);
            QVERIFY(image.save(path, "JPG"));
            QVERIFY(QFile::resize(path, 402LL << 20));
        } else {
            path = file(name, hugePng(30000, 30000));
        }
        const FittedPicture shown = LoadFittedPicture(path);
        QVERIFY(!shown.ok());
        QCOMPARE(shown.error, reason);
        QString error;
        QVERIFY(LoadWholePicture(path, &error).isNull());
        QCOMPARE(error, reason);
        QFile::remove(path);
    }
};

QTEST_MAIN(TestPictureLimits)
#include "test_picture_limits.moc"
