// Hand-made Windows metafiles drawn by our renderer: colours and fills at known points.
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "pictures/MetafileReading.h"
#include "pictures/MetafileRenderer.h"
#include "pictures/MetafileText.h"
#include "pictures/PictureShow.h"
#include "support/MetafileBuilder.h"

using namespace parlara;
using parlara::test::MetafileBuilder;

namespace {

// Far enough apart that none of these falls within countNear's tolerance of another.
const QColor kRed(255, 0, 0), kGreen(0, 160, 0), kBlue(0, 0, 255), kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

using Build = std::function<void(MetafileBuilder&)>;
// Points of the 100 x 100 picture and the colour each must have.
using Expect = QList<QPair<QPoint, QColor>>;

// Lets build write the records, then renders the bytes at the given size. A failure gives a null
// image and logs the reason; the caller's own checks then fail.
QImage draw(const Build& build, QSize size = {100, 100}) {
    MetafileBuilder m;
    build(m);
    QString error;
    const QImage image = RenderMetafile(m.bytes(), size, &error);
    if (image.isNull()) qWarning() << error;
    return image;
}

// A red solid brush and no outline.
void redFill(MetafileBuilder& m) {
    // Puts the pen in object slot 0 and the brush in slot 1, so an object created afterwards is
    // number 2.
    m.pen(Qt::black, 1, 5).select(0).brush(kRed).select(1);
}

// A pixel counts when red, green and blue are each less than 40 away, which takes in slightly
// blended edge pixels; alpha is ignored. The area must lie inside the image, and its bounds are
// inclusive: {5, 30, 90, 40} covers x 5 to 94 and y 30 to 69.
int countNear(const QImage& image, const QColor& c, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                std::abs(p.blue() - c.blue()) < 40) {
                ++n;
            }
        }
    }
    return n;
}

}  // namespace

// Lets Qt Test carry these types in data columns; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Expect)

class TestMetafileRenderer : public QObject {
    Q_OBJECT

  private slots:
    void shapes_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<Expect>("expect");
        // The 6 wide pen is centred on the edge at x 20, covering about 17 to 23, so (20, 50) is
        // outline and (50, 50) is fill.
        QTest::newRow("rectangle filled, thick outline") << Build([](MetafileBuilder& m) {
            m.pen(kBlue, 6).select(0).brush(kRed).select(1).rectangle({20, 20, 60, 60});
        }) << Expect{{{50, 50}, kRed}, {{20, 50}, kBlue}, {{80, 50}, kBlue}, {{10, 10}, kWhite}};
        // The radius is 40 around (50, 50). (14, 14) lies about 51 away and stays white, while
        // (50, 12) lies 38 away and is filled.
        QTest::newRow("ellipse leaves its box's corners") << Build([](MetafileBuilder& m) {
            redFill(m), m.ellipse({10, 10, 80, 80});
        }) << Expect{{{50, 50}, kRed}, {{14, 14}, kWhite}, {{50, 12}, kRed}};
        QTest::newRow("rounded rectangle") << Build([](MetafileBuilder& m) {
            redFill(m), m.roundRect({10, 10, 80, 80}, 40, 40);
        }) << Expect{{{50, 50}, kRed}, {{12, 12}, kWhite}, {{50, 12}, kRed}, {{12, 50}, kRed}};
        // The slanted side is x + y = 100: (20, 20) adds up to 40 and is inside, (80, 80) to 160
        // and is outside.
        QTest::newRow("polygon") << Build([](MetafileBuilder& m) {
            redFill(m), m.polygon({{0, 0}, {100, 0}, {0, 100}});
        }) << Expect{{{20, 20}, kRed}, {{80, 80}, kWhite}};
        QTest::newRow("polyline draws no fill") << Build([](MetafileBuilder& m) {
            m.pen(kBlue, 10).select(0).brush(kRed).select(1);
            // The last argument leaves the line open. (60, 70) lies inside the triangle the three
            // points would make, close to its third side, so white there rules out both a fill and
            // a closing line.
            m.polygon({{0, 50}, {100, 50}, {100, 90}}, true);
        }) << Expect{{{50, 50}, kBlue}, {{50, 30}, kWhite}, {{60, 70}, kWhite}};
        QTest::newRow("line to") << Build([](MetafileBuilder& m) {
            m.pen(kGreen, 8).select(0).moveTo({0, 30}).lineTo({100, 30});
        }) << Expect{{{50, 30}, kGreen}, {{50, 60}, kWhite}};
        // Both squares run the same way round. From the centre a ray crosses two edges, an even
        // number, so alternate fill leaves it out; the windings add up to 2, not zero, so winding
        // fill includes it.
        const QVector<QVector<QPoint>> nested{{{10, 10}, {90, 10}, {90, 90}, {10, 90}},
                                              {{30, 30}, {70, 30}, {70, 70}, {30, 70}}};
        QTest::newRow("poly-polygon, alternate fill leaves the hole")
            << Build(
                   [nested](MetafileBuilder& m) { redFill(m), m.fillMode(1).polyPolygon(nested); })
            << Expect{{{20, 20}, kRed}, {{50, 50}, kWhite}};
        QTest::newRow("poly-polygon, winding fill fills the hole")
            << Build(
                   [nested](MetafileBuilder& m) { redFill(m), m.fillMode(2).polyPolygon(nested); })
            << Expect{{{20, 20}, kRed}, {{50, 50}, kRed}};
        // From 3 o'clock counter-clockwise to 12 o'clock: the upper right quarter.
        QTest::newRow("pie") << Build([](MetafileBuilder& m) {
            // The three white points catch an arc drawn clockwise, which would fill the other
            // three quarters.
            redFill(m), m.arcLike(0x081A, {0, 0, 100, 100}, {100, 50}, {50, 0});
        }) << Expect{{{70, 30}, kRed}, {{30, 30}, kWhite}, {{30, 70}, kWhite}, {{70, 70}, kWhite}};
        QTest::newRow("chord") << Build([](MetafileBuilder& m) {
            // The straight side runs from (100, 50) to (50, 0), along y = x - 50. (80, 20) lies
            // between it and the curve; (60, 40) lies on the centre's side, which a pie would fill
            // but a chord does not.
            redFill(m), m.arcLike(0x0830, {0, 0, 100, 100}, {100, 50}, {50, 0});
        }) << Expect{{{80, 20}, kRed}, {{60, 40}, kWhite}};
        QTest::newRow("arc is an outline only") << Build([](MetafileBuilder& m) {
            m.pen(kBlue, 6).select(0).brush(kRed).select(1);
            m.arcLike(0x0817, {0, 0, 100, 100}, {100, 50}, {50, 0});
        }) << Expect{{{50, 2}, kBlue}, {{70, 30}, kWhite}};
        QTest::newRow("hatched brush on an opaque background") << Build([](MetafileBuilder& m) {
            // A fixed point may hit a hatch line or a gap, so the invalid colour is only a filler:
            // shapes() recognises this row by the start of its name and counts pixels instead.
            // Renaming the row would send it to the point checks.
            m.pen(Qt::black, 1, 5).select(0).brush(kBlue, 2, 4).select(1);
            m.bkMode(true).bkColour(kYellow).rectangle({0, 0, 100, 100});
        }) << Expect{{{50, 50}, QColor()}};  // counted below
        QTest::newRow("null brush draws only the outline") << Build([](MetafileBuilder& m) {
            m.pen(kBlue, 6).select(0).brush(kRed, 1).select(1).rectangle({20, 20, 60, 60});
        }) << Expect{{{50, 50}, kWhite}, {{20, 50}, kBlue}};
    }

    void shapes() {
        QFETCH(Build, build);
        QFETCH(Expect, expect);
        const QImage image = draw(build);
        QCOMPARE(image.size(), QSize(100, 100));
        if (QByteArray(QTest::currentDataTag()).startsWith("hatched")) {
            QVERIFY(countNear(image, kBlue, image.rect()) > 500);
            QVERIFY(countNear(image, kYellow, image.rect()) > 3000);
            return;
        }
        for (const auto& [point, colour] : expect) {
            // Compares #rrggbb exactly, with no tolerance, so the expected points have to keep
            // clear of blended edges.
            QCOMPARE(image.pixelColor(point).name(), colour.name());
        }
    }

    void windowViewportStateAndClipping_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<Expect>("expect");
        QTest::newRow("window origin and extent map logical units")
            << Build([](MetafileBuilder& m) {
                   // 200 units span 100 pixels, so 1000 to 1100 becomes pixel 0 to 50: 25 is
                   // inside and 75 is outside.
                   m.windowOrg(1000, 1000).windowExt(200, 200);
                   redFill(m), m.rectangle({1000, 1000, 100, 100});
               })
            << Expect{{{25, 25}, kRed}, {{75, 75}, kWhite}, {{75, 25}, kWhite}};
        QTest::newRow("negative extent flips") << Build([](MetafileBuilder& m) {
            // Pixel y is (y - 100) * 100 / -100, or 100 - y, so logical 0 to 30 lands between rows
            // 70 and 100.
            m.windowOrg(0, 100).windowExt(100, -100);
            redFill(m), m.rectangle({0, 0, 100, 30});  // the bottom 30 of the picture
        }) << Expect{{{50, 90}, kRed}, {{50, 10}, kWhite}};
        QTest::newRow("viewport places the window") << Build([](MetafileBuilder& m) {
            // The whole window is squeezed into the 50 pixel square at (50, 50), half a pixel to a
            // unit, so only the lower right quarter turns red.
            m.windowOrg(0, 0).windowExt(100, 100).viewportOrg(50, 50).viewportExt(50, 50);
            redFill(m), m.rectangle({0, 0, 100, 100});
        }) << Expect{{{75, 75}, kRed}, {{25, 25}, kWhite}, {{75, 25}, kWhite}};
        QTest::newRow("restoring the saved state brings back its brush")
            << Build([](MetafileBuilder& m) {
                   // Blue is object 2, after redFill's two, and is selected only after the save;
                   // -1 goes back to the latest save, which had red selected.
                   redFill(m), m.saveDC().brush(kBlue).select(2).restoreDC(-1);
                   m.rectangle({0, 0, 100, 100});
               })
            << Expect{{{50, 50}, kRed}};
        QTest::newRow("restoring the saved state lifts a later clip")
            << Build([](MetafileBuilder& m) {
                   // Clipping is part of the saved state. Were the 10 x 10 clip still in force,
                   // (50, 50) would be white.
                   redFill(m), m.saveDC().intersectClip({0, 0, 10, 10}).restoreDC(-1);
                   m.rectangle({0, 0, 100, 100});
               })
            << Expect{{{50, 50}, kRed}};
        QTest::newRow("intersected clipping rectangle") << Build([](MetafileBuilder& m) {
            redFill(m), m.intersectClip({0, 0, 50, 100}).rectangle({0, 0, 100, 100});
        }) << Expect{{{25, 50}, kRed}, {{75, 50}, kWhite}};
        QTest::newRow("excluded clipping rectangle") << Build([](MetafileBuilder& m) {
            redFill(m), m.excludeClip({25, 25, 50, 50}).rectangle({0, 0, 100, 100});
        }) << Expect{{{50, 50}, kWhite}, {{10, 10}, kRed}, {{90, 90}, kRed}};
        QTest::newRow("a deleted object's place is taken by the next one")
            << Build([](MetafileBuilder& m) {
                   m.pen(Qt::black, 1, 5).select(0).brush(kRed).select(1);
                   // Deleting object 1 frees its number and the green brush takes it over, so
                   // select(1) finds green. If numbers only counted up, green would be object 2
                   // and this selection would miss it.
                   m.deleteObject(1).brush(kGreen).select(1).rectangle({0, 0, 100, 100});
               })
            << Expect{{{50, 50}, kGreen}};
        QTest::newRow("unknown and damaged records are skipped") << Build([](MetafileBuilder& m) {
            m.record(0x0999, {1, 2, 3});    // no such record
            m.record(0x0324, {500, 1, 1});  // a polygon promising 500 points
            m.record(0x02FC, {});           // a brush without its fields
            m.select(7);                    // no such object
            m.pen(Qt::black, 1, 5).brush(kRed);
            // These numbers treat the brush without fields as object 0, so the pen is 1 and the
            // good brush is 2.
            m.select(1).select(2).rectangle({0, 0, 100, 100});
        }) << Expect{{{50, 50}, kRed}};
    }

    void windowViewportStateAndClipping() {
        QFETCH(Build, build);
        QFETCH(Expect, expect);
        const QImage image = draw(build);
        QVERIFY(!image.isNull());
        for (const auto& [point, colour] : expect) {
            QCOMPARE(image.pixelColor(point).name(), colour.name());
        }
    }

    void textTakesFontColourAndBackground() {
        const QImage image = draw([](MetafileBuilder& m) {
            m.font(-40, "Liberation Sans", 700).select(0).textColour(kRed).bkMode(true);
            m.bkColour(kYellow).textAlign(0).textOut({5, 30}, "HH");
        });
        // Top-aligned at y 30: letters below it in red on yellow, nothing above.
        QVERIFY(countNear(image, kRed, {5, 30, 90, 40}) > 150);
        QVERIFY(countNear(image, kYellow, {5, 30, 90, 40}) > 150);
        QCOMPARE(countNear(image, kRed, {0, 0, 100, 25}), 0);

        const QImage transparent = draw([](MetafileBuilder& m) {
            m.font(-40).select(0).textColour(kBlue).bkMode(false).bkColour(kYellow);
            m.textAlign(24).textOut({5, 60}, "HH");  // baseline
        });
        QVERIFY(countNear(transparent, kBlue, {5, 20, 90, 40}) > 150);
        QCOMPARE(countNear(transparent, kYellow, transparent.rect()), 0);
        // The anchor is the baseline at y 60 and H has no descender, so there is no blue from row
        // 62 down; the rows between leave room for edge smoothing.
        QCOMPARE(countNear(transparent, kBlue, {0, 62, 100, 38}), 0);
    }

    // Text records are written in the code page of their font's character set.
    void textIsReadByItsCharacterSet_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("charset");
        QTest::addColumn<QString>("text");
        QTest::newRow("Western quotes, dash, euro")
            << QByteArray("\x92\x93\x96\x80") << 0 << QString::fromUtf8("’“–€");
        QTest::newRow("default set is Western")
            << QByteArray("\x92 \x80") << 1 << QString::fromUtf8("’ €");
        // The literal is split because a hex escape swallows all the hex digits after it: written
        // together, the d would become part of the escape before it.
        QTest::newRow("Central European") << QByteArray(
                                                 "\xa5\xea \xa3\xf3"
                                                 "d\x9f")
                                          << 238 << QString::fromUtf8("Ąę Łódź");
        QTest::newRow("Cyrillic") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2") << 204
                                  << QString::fromUtf8("Привет");
        QTest::newRow("Greek") << QByteArray("\xe1\xe2\xe3") << 161 << QString::fromUtf8("αβγ");
        QTest::newRow("Turkish") << QByteArray("\xfe\xf0\xdd") << 162 << QString::fromUtf8("şğİ");
        QTest::newRow("Hebrew") << QByteArray("\xf9\xec\xe5\xed") << 177
                                << QString::fromUtf8("שלום");
        QTest::newRow("Arabic") << QByteArray("\xd3\xe1\xc7\xe3") << 178
                                << QString::fromUtf8("سلام");
        QTest::newRow("Baltic") << QByteArray("\xe0\xe8") << 186 << QString::fromUtf8("ąč");
        // A letter and its combining mark come out as the one letter they make.
        QTest::newRow("Vietnamese")
            << QByteArray("Vi\xd2t") << 163 << QString::fromUtf8("V\xe1\xbb\x89t");
        QTest::newRow("Thai") << QByteArray("\xca\xc7\xd1\xca\xb4\xd5") << 222
                              << QString::fromUtf8("สวัสดี");
        QTest::newRow("Japanese") << QByteArray("\x93\xfa\x96\x7b") << 128
                                  << QString::fromUtf8("日本");
        QTest::newRow("Simplified Chinese")
            << QByteArray("\xd6\xd0\xce\xc4") << 134 << QString::fromUtf8("中文");
        QTest::newRow("Korean") << QByteArray("\xc7\xd1\xb1\xdb") << 129
                                << QString::fromUtf8("한글");
        QTest::newRow("Traditional Chinese")
            << QByteArray("\xa4\xa4\xa4\xe5") << 136 << QString::fromUtf8("中文");
        // Plain Latin letters come out as Greek, so the character set decides the meaning even of
        // bytes below 128.
        QTest::newRow("symbol set")
            << QByteArray("abg\xe5 \xb3") << 2 << QString::fromUtf8("αβγ∑ ≥");
        QTest::newRow("Mac") << QByteArray("caf\x8e") << 77 << QString::fromUtf8("café");
        // A first byte with no second one after it becomes the replacement character U+FFFD
        // instead of being dropped.
        QTest::newRow("a cut double-byte letter")
            << QByteArray("A\x93") << 128 << QString::fromUtf8("A\xEF\xBF\xBD");
    }
    void textIsReadByItsCharacterSet() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, charset);
        QFETCH(QString, text);
        QCOMPARE(DecodeMetafileText(bytes, charset), text);
        // Read back from a metafile, through the font its text is drawn in.
        MetafileBuilder m;
        m.pen(Qt::black).select(0).font(-20, "Liberation Sans", 400, charset).select(1);
        // The second font, object 2, is made without asking for a character set, and each text
        // must be decoded by the font selected when it is written. In the symbol row, "plain"
        // would come out in Greek letters if the first font still applied.
        m.textOut({5, 50}, bytes).font(-20).select(2).textOut({5, 80}, "plain");
        QCOMPARE(MetafileTexts(m.bytes()), (QStringList{text, "plain"}));
    }

    // What is drawn is the text as its character set reads: the same pixels as the letters
    // drawn directly in that font.
    void textIsDrawnAsItsCharacterSetSays_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("charset");
        QTest::addColumn<QString>("text");
        QTest::newRow("Central European") << QByteArray(
                                                 "\xa5\xea \xa3\xf3"
                                                 "d\x9f")
                                          << 238 << QString::fromUtf8("Ąę Łódź");
        QTest::newRow("Western") << QByteArray("\x91\x93x\x94 \x96 \x80") << 0
                                 << QString::fromUtf8("‘“x” – €");
        QTest::newRow("symbol set") << QByteArray("abgp") << 2 << QString::fromUtf8("αβγπ");
    }
    void textIsDrawnAsItsCharacterSetSays() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, charset);
        QFETCH(QString, text);
        const QSize size(240, 60);
        // The frame and the image are both 240 x 60, so one unit is one pixel and the font is not
        // scaled.
        MetafileBuilder m({0, 0, 240, 60});
        // Alignment 24 puts the anchor on the baseline, as QPainter::drawText does with a point,
        // so both pictures use (10, 44).
        m.font(-32, "Liberation Sans", 400, charset).select(0).bkMode(false).textAlign(24);
        m.textOut({10, 44}, bytes);
        const QImage drawn = RenderMetafile(m.bytes(), size);
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        // These hints affect how edges are blended, so if the renderer's own hints change, these
        // may have to follow for the pixels to match.
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font("Liberation Sans");
        font.setPixelSize(32);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 44), text);
        p.end();
        // Without this check, two empty pictures would agree and pass.
        QVERIFY(countNear(drawn, Qt::black, drawn.rect()) > 50);
        int differing = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Adds 1 for each unequal pixel; fewer than 20 of the 14400 may differ.
                differing += drawn.pixel(x, y) != expected.pixel(x, y);
            }
        }
        QVERIFY2(differing < 20, qPrintable(QString("%1 pixels differ").arg(differing)));
    }

    // A window extent of negative height turns the shapes over, never the letters: text drawn
    // that way looks as it does with a positive extent and the anchor mirrored.
    void negativeExtentKeepsTextUpright() {
        auto picture = [](bool flipped) {
            MetafileBuilder m;
            // Turns logical y into pixel 100 - y, so the anchor at 50 stays at 50 and the bar at
            // 90 to 100 lands on the top 10 rows, where the other picture has it.
            if (flipped) m.windowOrg(0, 100).windowExt(100, -100);
            m.pen(Qt::black, 1, 5).select(0).brush(kBlue).select(1);
            m.rectangle(flipped ? QRect(0, 90, 100, 10) : QRect(0, 0, 100, 10));
            m.font(-30).select(2).bkMode(false).textColour(kRed).textAlign(24);
            m.textOut({10, 50}, "Fy");  // 50 from the top either way
            return RenderMetafile(m.bytes(), {100, 100});
        };
        const QImage upright = picture(false);
        const QImage flipped = picture(true);
        QCOMPARE(flipped.pixelColor(50, 5).name(), kBlue.name());  // the bar is at the top
        QVERIFY(countNear(upright, kRed, upright.rect()) > 40);
        // The whole images must be equal: upside-down letters or a shift of one pixel would fail.
        QCOMPARE(flipped, upright);
    }

    // Neither a placeable header nor a window extent: the frame is what the records draw on.
    void withoutAnyFrameTheRecordsGiveIt() {
        MetafileBuilder m({}, 96, false);
        // The rectangle alone sets the bounds, as the ellipse drawn next lies inside it.
        m.pen(Qt::black, 1, 5).select(0).brush(kRed).select(1).rectangle({10, 10, 50, 30});
        m.brush(kBlue).select(2).ellipse({20, 20, 10, 10});
        const QByteArray bytes = m.bytes();
        const MetafileInfo info = ReadMetafileInfo(bytes);
        QVERIFY2(info.ok(), qPrintable(info.error));
        QCOMPARE(info.bounds, QRect(10, 10, 50, 30));
        QCOMPARE(info.size, QSize(50, 30));
        const QImage image = RenderMetafile(bytes, info.size);
        // Picture points are logical points less (10, 10): (3, 3) is (13, 13) in the rectangle,
        // and (15, 15) is (25, 25), the ellipse's centre.
        QCOMPARE(image.pixelColor(3, 3).name(), kRed.name());
        QCOMPARE(image.pixelColor(46, 26).name(), kRed.name());
        QCOMPARE(image.pixelColor(15, 15).name(), kBlue.name());
    }

    // A wide pen draws round ends and corners unless its style asks for square, flat, bevel or
    // mitre ones.
    void widePenEndsAndJoins_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("outerCorner");  // beyond the corner's round
        QTest::addColumn<QColor>("pastTheEnd");   // on the line, just past its end
        QTest::addColumn<QColor>("endCorner");    // beside that, where only a square end reaches
        QTest::newRow("defaults: round") << 0 << kWhite << kBlue << kWhite;
        QTest::newRow("mitre joins, flat ends") << 0x2200 << kBlue << kWhite << kWhite;
        QTest::newRow("bevel joins, square ends") << 0x1100 << kWhite << kBlue << kBlue;
    }
    void widePenEndsAndJoins() {
        QFETCH(int, style);
        QFETCH(QColor, outerCorner);
        QFETCH(QColor, pastTheEnd);
        QFETCH(QColor, endCorner);
        const QImage image = draw([style](MetafileBuilder& m) {
            // The line starts at (20, 80), turns at (20, 20) and is 10 wide on each side of its
            // path.
            m.pen(kBlue, 20, style).select(0).polygon({{20, 80}, {20, 20}, {80, 20}}, true);
        });
        QCOMPARE(image.pixelColor(20, 50).name(), kBlue.name());
        // 9 left of the turn and 9 above it is about 12.7 away, beyond a round of 10 and outside a
        // bevel, while a mitre fills the corner out to (10, 10).
        QCOMPARE(image.pixelColor(11, 11).name(), outerCorner.name());
        // 6 past the end: inside a round or square end, beyond a flat one.
        QCOMPARE(image.pixelColor(20, 86).name(), pastTheEnd.name());
        // 8 past the end and 8 to the side is about 11.3 away, so a round end misses it, while a
        // square one, reaching 10 both ways, covers it.
        QCOMPARE(image.pixelColor(12, 88).name(), endCorner.name());
    }

    // Metafiles written by LibreOffice and Inkscape (tests/data/metafiles, with how they were
    // made): their text read by its fonts' character sets, their wide pens' joins and ends.
    void metafilesOfRealDrawingPrograms() {
        const QString folder = QString(PARLARA_SOURCE_DIR) + "/tests/data/metafiles/";
        auto read = [&](const QString& name) {
            QFile f(folder + name);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray office = read("libreoffice-lettering.wmf");
        QVERIFY(!office.isEmpty());
        QCOMPARE(MetafileTexts(office),
                 (QStringList{QString::fromUtf8("Ąę Łódź"), QString::fromUtf8("‘a’ “b” – €5")}));
        const MetafileInfo info = ReadMetafileInfo(office);
        QVERIFY2(info.ok(), qPrintable(info.error));
        const QImage lettering = RenderMetafile(office, info.size);
        QVERIFY(countNear(lettering, kRed, lettering.rect()) > 3000);              // the red box
        QVERIFY(countNear(lettering, QColor(0, 128, 0), lettering.rect()) > 100);  // green text

        for (const char* name : {"inkscape-mitre.wmf", "inkscape-round.wmf"}) {
            const QByteArray ink = read(name);
            const MetafileInfo inkInfo = ReadMetafileInfo(ink);
            QVERIFY2(inkInfo.ok(), qPrintable(inkInfo.error));
            QCOMPARE(inkInfo.size, QSize(400, 200));
            const QImage image = RenderMetafile(ink, inkInfo.size);
            const bool round = QByteArray(name).contains("round");
            // The polyline (160,70)-(160,20)-(230,20), 16 wide: its outer corner and its open end.
            QCOMPARE(image.pixelColor(160, 45).name(), kBlue.name());
            // 7 left of the turn and 7 above it is about 9.9 away: outside a round of 8, inside a
            // mitre corner.
            QCOMPARE(image.pixelColor(153, 13).name(), (round ? kWhite : kBlue).name());
            // 5 past the open end at y 70, so a round end covers it and a flat end does not.
            QCOMPARE(image.pixelColor(160, 75).name(), (round ? kBlue : kWhite).name());
            QVERIFY(countNear(image, kRed, image.rect()) > 3000);
        }
    }

    void bitmapsStretchIntoPlace() {
        // Four different colours show up a picture that is mirrored, has its channels swapped or
        // is upside down, which is easily done as bitmap rows are usually stored bottom first.
        QImage quads(2, 2, QImage::Format_RGB32);
        quads.setPixelColor(0, 0, kRed);
        quads.setPixelColor(1, 0, kGreen);
        quads.setPixelColor(0, 1, kBlue);
        quads.setPixelColor(1, 1, kYellow);
        for (bool blt : {false, true}) {
            const QImage image = draw([&](MetafileBuilder& m) {
                m.bitmap({0, 0, 100, 100}, quads, blt);
            });
            QVERIFY(!image.isNull());
            // Each source pixel becomes a 50 x 50 block; the points keep 30 away from the seams,
            // where smoothing may blend colours.
            QCOMPARE(image.pixelColor(20, 20).name(), kRed.name());
            QCOMPARE(image.pixelColor(80, 20).name(), kGreen.name());
            QCOMPARE(image.pixelColor(20, 80).name(), kBlue.name());
            QCOMPARE(image.pixelColor(80, 80).name(), kYellow.name());
        }
    }

    void sizeFromTheHeaders() {
        // Placeable: 1440 units an inch, 2 x 1 inches is 192 x 96 pixels.
        MetafileBuilder placeable({0, 0, 2880, 1440}, 1440);
        QCOMPARE(ReadMetafileInfo(placeable.bytes()).size, QSize(192, 96));
        // Without the placeable header the window's extent gives it.
        MetafileBuilder plain({}, 96, false);
        plain.windowOrg(0, 0).windowExt(300, 200);
        redFill(plain);
        plain.rectangle({0, 0, 150, 200});
        const QByteArray bytes = plain.bytes();
        QCOMPARE(ReadMetafileInfo(bytes).size, QSize(300, 200));
        const QImage image = RenderMetafile(bytes, {300, 200});
        // One unit is one pixel here and the rectangle ends at x 150, so 70 is red and 230 is
        // background.
        QCOMPARE(image.pixelColor(70, 100).name(), kRed.name());
        QCOMPARE(image.pixelColor(230, 100).name(), kWhite.name());
        // Nothing to go by: a clear reason, no picture.
        MetafileBuilder sizeless({}, 96, false);
        QString error;
        QVERIFY(RenderMetafile(sizeless.bytes(), {100, 100}, &error).isNull());
        QVERIFY(!error.isEmpty());
    }

    void damagedFilesGiveAReasonNotACrash() {
        MetafileBuilder m;
        redFill(m);
        m.rectangle({0, 0, 100, 100});
        const QByteArray whole = m.bytes();
        // 3, 10 and 30 end inside the headers (22 bytes for the placeable one, then 18), 45 among
        // the first records, and the last cut loses the final 7 bytes.
        for (int cut : {3, 10, 30, 45, int(whole.size()) - 7}) {
            QString error;
            const QImage image = RenderMetafile(whole.left(cut), {100, 100}, &error);
            // Either outcome is accepted, since the records before the cut may still make a
            // picture; what may not happen is a null image with no reason.
            QVERIFY2(!image.isNull() || !error.isEmpty(), qPrintable(QString::number(cut)));
        }
        QVERIFY(!LooksLikeMetafile("GIF89a"));
        QVERIFY(LooksLikeMetafile(whole.left(6)));
    }

    // The loader every window uses shows metafiles whatever their extension's case.
    void theLoaderDrawsMetafiles() {
        QTemporaryDir dir;
        MetafileBuilder m({0, 0, 400, 200});
        redFill(m);
        m.rectangle({0, 0, 200, 200});
        QFile f(dir.filePath("Clip.WMF"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m.bytes());
        f.close();
        const FittedPicture shown = LoadFittedPicture(f.fileName());
        QVERIFY2(shown.ok(), qPrintable(shown.error));
        QCOMPARE(shown.natural, QSize(400, 200));
        // Enlarged by 1.5 with its 2 to 1 shape kept, while natural still tells the size in the
        // file. The red half ends at 200 * 1.5 = 300, between the points at 150 and 450.
        QCOMPARE(shown.fitted, QSize(600, 300));
        QCOMPARE(shown.image.size(), QSize(600, 300));
        QCOMPARE(shown.image.pixelColor(150, 150).name(), kRed.name());
        QCOMPARE(shown.image.pixelColor(450, 150).name(), kWhite.name());
        const QImage whole = LoadWholePicture(f.fileName());
        // This loader leaves the picture at its own size, without the fitting.
        QCOMPARE(whole.size(), QSize(400, 200));
    }
};

QTEST_MAIN(TestMetafileRenderer)
#include "test_metafile_renderer.moc"
