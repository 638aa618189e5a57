// How long the picture loader takes to draw, or to refuse, metafiles at the edge of the
// renderer's budget, at the pupils' picture size (600 x 425) and whole (as the organiser saves
// them): the longest a worker is busy with one picture. Prints figures; not a test.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>

#include "../tests/support/MetafileBuilder.h"
#include "pictures/PictureShow.h"

using namespace parlara;
using test::MetafileBuilder;

namespace {

MetafileBuilder frame(int pen) {
    MetafileBuilder m({0, 0, 1000, 700});
    m.pen(Qt::black, pen).select(0).brush(Qt::red).select(1);
    return m;
}

// Corners strewn over the whole picture (a tangle) or round shapes as clip art has them.
QByteArray polygons(int count, int corners, int pen, bool tangled) {
    MetafileBuilder m = frame(pen);
    QRandomGenerator random(26);
    for (int i = 0; i < count; ++i) {
        const QPoint centre(50 + random.bounded(900), 50 + random.bounded(600));
        const int radius = 20 + random.bounded(80);
        QVector<QPoint> points;
        for (int k = 0; k < corners; ++k) {
            const double a = 2 * M_PI * k / corners;
            points << (tangled
                           ? QPoint(random.bounded(1000), random.bounded(700))
                           : centre + QPoint(int(radius * std::cos(a)), int(radius * std::sin(a))));
        }
        m.polygon(points);
    }
    return m.bytes();
}

QByteArray clips(bool exclude) {
    MetafileBuilder m = frame(1);
    QRandomGenerator random(3000);
    for (int i = 0; i < 3000; ++i) {
        const QRect r(random.bounded(950), random.bounded(650), 1 + random.bounded(50),
                      1 + random.bounded(50));
        exclude ? m.excludeClip(r) : m.intersectClip(r.adjusted(-950, -650, 950, 650));
    }
    m.rectangle({0, 0, 1000, 700});
    return m.bytes();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const std::pair<const char*, std::function<QByteArray()>> cases[] = {
        {"3000 intersected clipping rectangles", [] { return clips(false); }},
        {"3000 excluded clipping rectangles", [] { return clips(true); }},
        {"300 round shapes, 40 corners, wide pen", [] { return polygons(300, 40, 60, false); }},
        {"2000 round shapes, 30 corners, thin pen", [] { return polygons(2000, 30, 5, false); }},
        {"5 tangles of 300 corners, thin pen", [] { return polygons(5, 300, 1, true); }},
        {"20 tangles of 300 corners, wide pen", [] { return polygons(20, 300, 60, true); }},
        {"20 tangles of 30,000 corners, wide pen", [] { return polygons(20, 30000, 60, true); }},
    };
    std::printf("%-42s %14s %14s\n", "metafile", "600 x 425 (ms)", "whole (ms)");
    for (const auto& [name, build] : cases) {
        QFile f(dir.filePath("bench.wmf"));
        f.open(QIODevice::WriteOnly);
        f.write(build());
        f.close();
        QElapsedTimer clock;
        clock.start();
        const FittedPicture shown = LoadFittedPicture(f.fileName());
        const qint64 fitted = clock.restart();
        QString error;
        const bool whole = !LoadWholePicture(f.fileName(), &error).isNull();
        const qint64 wholeMs = clock.elapsed();
        std::printf("%-42s %8lld %-5s %8lld %-5s\n", name, fitted, shown.ok() ? "drawn" : "refused",
                    wholeMs, whole ? "drawn" : "refused");
    }
    return 0;
}
