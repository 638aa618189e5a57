// The organiser's Next: from the button's release to the picture painted, in a set of
// 24-megapixel JPEGs (target under 150 ms); and a 200-record clip-art metafile drawn at
// 600 x 425 (target under 20 ms). Prints figures; not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "../tests/support/MetafileBuilder.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "organiser/PictureOrganiser.h"
#include "pictures/MetafileRenderer.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

// Paints a gradient and 300 discs, so the JPEG has edges and colours to decode, and shifts the
// hues by seed so the photos differ. At a width of 6000 the radii run from 150 to 449. The width
// must be at least 20, or the remainder below divides by zero.
void writePhoto(const QString& path, QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor::fromHsv(seed * 40 % 360, 120, 240));
    sky.setColorAt(1, QColor("#FFD54F"));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromHsv((i * 37 + seed * 11) % 360, 160, 220));
        p.setPen(Qt::NoPen);
        const int r = size.width() / 40 + (i * 13) % (size.width() / 20);
        p.drawEllipse(QPoint((i * 7919) % size.width(), (i * 104729) % size.height()), r, r);
    }
    p.end();
    image.save(path, "JPG", 90);
}

// Takes the timings by value, so sorting leaves the caller's order alone. The list must not be
// empty. For an even count the median is the upper of the middle two: of 10 timings, the sixth.
// The target is printed but not judged.
void report(const char* what, std::vector<double> ms, double target) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-48s median %7.2f ms  worst %7.2f ms  (target under %.0f ms)\n", what,
                ms[ms.size() / 2], ms.back(), target);
}

// Clip art of about 200 records: shapes, fills, text and a bitmap.
QByteArray clipArt() {
    parlara::test::MetafileBuilder m({0, 0, 6000, 4250}, 1440);
    m.windowOrg(0, 0).windowExt(6000, 4250).bkMode(false);
    m.pen(QColor(40, 40, 80), 20).select(0).font(-300, "Liberation Sans", 700).select(1);
    QImage bitmap(64, 64, QImage::Format_RGB32);
    bitmap.fill(QColor(200, 120, 40));
    m.bitmap({100, 100, 800, 800}, bitmap);
    for (int i = 0; i < 36; ++i) {
        m.brush(QColor::fromHsv(i * 10, 200, 230)).select(2);
        // Lays the shapes out in a 6 x 6 grid of 1000 x 700 cells: i = 8 lands at x = 2000, y =
        // 700. The last cell's shape ends at 5900 x 4100, inside the 6000 x 4250 picture.
        const int x = (i % 6) * 1000, y = (i / 6) * 700;
        switch (i % 4) {
            case 0:
                m.ellipse({x, y, 900, 600});
                break;
            case 1:
                m.polygon({{x, y + 600}, {x + 450, y}, {x + 900, y + 600}});
                break;
            case 2:
                m.roundRect({x, y, 900, 600}, 200, 200);
                break;
            default:
                m.arcLike(0x081A, {x, y, 900, 600}, {x + 900, y + 300}, {x + 450, y});
                break;
        }
        // The pen and the font hold slots 0 and 1. Freeing slot 2 lets the next brush take it
        // again, which the fixed select(2) above relies on.
        m.deleteObject(2);
        m.textColour(QColor(20, 20, 20)).textOut({x + 50, y + 50}, "Clip art");
    }
    return m.bytes();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ScopedDialogs dialogs;
    QTemporaryDir dir;
    const QString sets = dir.filePath("sets");
    const QString folder = sets + "/Photos.storypics";
    QDir().mkpath(folder);
    const int count = 6;
    for (int i = 0; i < count; ++i) {
        writePhoto(folder + QString("/%1.jpg").arg(i), {6000, 4000}, i);
    }
    opts().PictureSetsFolder = sets;
    app().AdminFolder = dir.path();

    auto* w = new PictureOrganiser;
    w->show();
    QCoreApplication::processEvents();
    w->ChooseSet("Photos");
    std::vector<double> next;
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i < count; ++i) {
            // A press first, so the release acts as in a real click.
            const QPointF at(5, 5), global = w->imgNext->mapToGlobal(at);
            QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                              {});
            QApplication::sendEvent(w->imgNext, &press);
            // Whatever the press sets off is finished here, before the clock starts, so the figure
            // covers the release alone.
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            // The set of buttons still held is empty, because a release event no longer counts the
            // button that has just gone up.
            QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {});
            QApplication::sendEvent(w->imgNext, &release);
            w->imgMainPic->repaint();  // painted now, not at the next event
            next.push_back(clock.nsecsElapsed() / 1e6);
        }
        w->ChooseSet("Photos");
    }
    report("Organiser Next, 24-megapixel JPEG", next, 150);

    const QByteArray art = clipArt();
    int records = 0;
    // Counts the records by hopping from one to the next. They start after the 22-byte placeable
    // header and the 18-byte metafile header, at byte 40. A record opens with its length as a
    // 32-bit count of 16-bit words, so a length of 5 moves on 10 bytes.
    for (qsizetype at = 22 + 18; at + 6 <= art.size();) {
        const quint32 words = qFromLittleEndian<quint32>(art.constData() + at);
        // A record's length and function number alone take 3 words. Stopping at less also keeps a
        // length of 0 from holding the loop on the same byte for good.
        if (words < 3) break;
        at += qsizetype(words) * 2;
        ++records;
    }
    std::vector<double> drawn;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QImage image = RenderMetafile(art, {600, 425});
        drawn.push_back(clock.nsecsElapsed() / 1e6);
        // A metafile that can't be drawn ends the run with exit code 1 and no metafile figure,
        // rather than reporting the time of a failure.
        if (image.isNull()) return 1;
    }
    const QByteArray label =
        QString("Clip-art metafile, %1 records, 600 x 425").arg(records).toUtf8();
    report(label.constData(), drawn, 20);
    w->close();
    return 0;
}
