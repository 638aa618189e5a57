/*
 * Compares the picture store with a table of expected names, sizes and pressed forms. Two data
 * functions turn the table into rows, so a new picture needs only a line there to be checked. Each
 * name is checked both as a drawing and as the pixmap made from it, and the two forms of a button
 * must look different. The store's own list of names must equal the table, so neither can grow
 * without the other. The remaining tests cover a doubled pixel ratio and names the store does not
 * know.
 */
#include <QImage>
#include <QSvgRenderer>
#include <QtTest>

#include "ui/ImageStore.h"

using namespace parlara;

namespace {

// One line of the table. The two forms share one width and height, so a pressed form of another
// size cannot be written here and would fail its own row.
struct Picture {
    const char* name;
    int width;
    int height;
    const char* pressed;  // the pressed form, or nullptr for a single picture
};

// Every picture a screen may ask the store for, with its size.
const Picture kExpected[] = {
    {"imgStartTellingUp", 342, 48, "imgStartTellingDOWN"},
    {"imgListenUP", 342, 48, "imgListenDOWN"},
    {"imgTypeUP", 342, 48, "imgTypeDOWN"},
    {"imgCheckMicUP", 342, 48, "imgCheckMicDOWN"},
    {"imgFinishedUP", 105, 30, "imgFinishedDOWN"},
    {"imgBackUp", 47, 47, "imgBackDown"},
    {"imgOK_Green_up", 47, 47, "imgOK_Green_Down"},
    {"ImgRecordUp", 102, 101, "ImgRecordDown"},
    {"imgPauseUp", 102, 101, "imgPauseDown"},
    {"imgPlayUp", 102, 101, "imgPlayDown"},
    {"imgStopUp", 102, 101, "imgStopDown"},
    {"imgEndnowUP", 105, 30, "imgEndnowDOWN"},
    {"imgSpeechOn", 47, 47, "imgSpeechOff"},
    {"imgTypePlayUp", 50, 50, "imgTypePlayDown"},
    {"imgTypeStopUp", 50, 50, "imgTypeStopDown"},
    {"imgTypeBackUp", 50, 50, "imgTypeBackDown"},
    {"imgTypeBackBackUp", 50, 50, "imgTypeBackBackDown"},
    {"imgRecordPauseUp", 51, 50, "imgRecordPauseDown"},
    {"imgSaveUP", 130, 30, "imgSaveDOWN"},
    {"imgPrintUP", 130, 30, "imgPrintDOWN"},
    {"imgCopyUp", 130, 30, "imgCopyDOWN"},
    {"imgNextUp", 70, 40, "imgNextDown"},
    {"imgPrevUp", 70, 40, "imgPrevDown"},
    {"imgOpenSelectedUp", 130, 30, "imgOpenSelectedDown"},
    {"imgOpenAll(0)", 130, 30, "imgOpenAll(1)"},
    {"imgPasteUp", 130, 30, "imgPasteDown"},
    {"imgSavePicsUp", 130, 30, "imgSavePicsDown"},
    {"imgDeletePicUp", 130, 30, "imgDeletePicDown"},
    {"imgRestorePicUp", 130, 30, "imgRestoreDown"},
    {"imgNewSetUp", 130, 30, "imgNewSetDown"},
    {"imgOpenStory(0)", 140, 40, "imgOpenStory(1)"},
    {"imgDeleteStory(0)", 140, 40, "imgDeleteStory(1)"},
    {"imgButton(0)", 91, 47, "imgButton_Down(0)"},
    {"imgButton(1)", 91, 47, "imgButton_Down(1)"},
    {"imgButton(2)", 91, 47, "imgButton_Down(2)"},
    {"imgSavePicsOff", 130, 30, nullptr},
    {"imgRecording(0)", 124, 28, nullptr},
    {"imgRecording(1)", 124, 28, nullptr},
    {"imgPaused(0)", 124, 28, nullptr},
    {"imgPaused(1)", 124, 28, nullptr},
    {"imgEnter", 60, 30, nullptr},
    {"imgEsc", 30, 30, nullptr},
    {"imgP", 30, 30, nullptr},
    {"imgSpace", 400, 30, nullptr},
    {"imgArrowRight", 30, 30, nullptr},
    {"imgArrowLeft", 30, 30, nullptr},
    {"imgArrowUp", 30, 30, nullptr},
    {"imgArrowDown", 30, 30, nullptr},
    {"imgPicBoxBG", 300, 400, nullptr},
    {"imgKey", 28, 28, nullptr},
    {"imgKeyCapital", 28, 28, nullptr},
    {"imgButtonBackdrop", 446, 46, nullptr},
};

// Share of pixels that are not fully transparent.
double coverage(const QImage& image) {
    // Any alpha above zero counts as a whole pixel, so soft edges count in full. The comparison
    // adds 0 or 1.
    qint64 opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0;
    }
    // The cast makes this a floating-point division. An image without pixels gives 0.0 / 0, which
    // is not a number and so fails the caller's "> 0.5".
    return double(opaque) / (image.width() * image.height());
}

}  // namespace

class TestImageStore : public QObject {
    Q_OBJECT
  private slots:
    void everyPicture_data();
    void everyPicture();
    void pressedDiffersFromReleased_data();
    void pressedDiffersFromReleased();
    void sharpAtHighPixelRatio();
    void storeHoldsNothingElse();
    void unknownNameGivesNothing();
};

void TestImageStore::everyPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Picture& p : kExpected) {
        QTest::newRow(p.name) << QString(p.name) << QSize(p.width, p.height);
        // The pressed form gets a row of its own, so a failure names the exact picture.
        if (p.pressed) QTest::newRow(p.pressed) << QString(p.pressed) << QSize(p.width, p.height);
    }
}

void TestImageStore::everyPicture() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY(ImageStore::contains(name));
    QCOMPARE(ImageStore::pictureSize(name), size);

    // The drawing itself is there, readable, and drawn for this size.
    QSvgRenderer art(ImageStore::resourcePath(name));
    // A missing or unreadable drawing fails here, with its path in the message, before any pixels
    // are looked at.
    QVERIFY2(art.isValid(), qPrintable(ImageStore::resourcePath(name)));
    QCOMPARE(art.defaultSize(), size);

    // At ratio 1 a pixel of the pixmap is a pixel of the table, so the sizes can be compared
    // directly.
    const QPixmap pixmap = Graphics().picture(name, 1);
    QCOMPARE(pixmap.size(), size);
    const QImage image = pixmap.toImage();
    // Without an alpha channel each pixel would read as opaque and the corner checks below could
    // not pass.
    QVERIFY(image.hasAlphaChannel());
    // Rounded corners let the window show through; the picture itself is not empty.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size.width() - 1, size.height() - 1)), 0);
    // For a 47 x 47 picture, 2209 pixels, at least 1105 must show something.
    QVERIFY(coverage(image) > 0.5);
}

void TestImageStore::pressedDiffersFromReleased_data() {
    QTest::addColumn<QString>("released");
    QTest::addColumn<QString>("pressed");
    for (const Picture& p : kExpected) {
        if (p.pressed) QTest::newRow(p.name) << QString(p.name) << QString(p.pressed);
    }
    // The animation frames stand in the table as single pictures, so their pairs are added by
    // hand.
    QTest::newRow("recording frames") << "imgRecording(0)"
                                      << "imgRecording(1)";
    QTest::newRow("paused frames") << "imgPaused(0)"
                                   << "imgPaused(1)";
}

void TestImageStore::pressedDiffersFromReleased() {
    QFETCH(QString, released);
    QFETCH(QString, pressed);
    const QImage up = Graphics().picture(released, 1).toImage();
    const QImage down = Graphics().picture(pressed, 1).toImage();
    // Images of different sizes also count as unequal, so the sizes are compared first; the next
    // check then speaks of the drawing alone.
    QCOMPARE(up.size(), down.size());
    QVERIFY(up != down);
}

void TestImageStore::sharpAtHighPixelRatio() {
    const QPixmap twice = Graphics().picture("imgListenUP", 2);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    // 342 x 48 doubled is 684 x 96 real pixels, while the size in window units below stays 342 x
    // 48.
    QCOMPARE(twice.size(), QSize(684, 96));
    QCOMPARE(twice.deviceIndependentSize(), QSizeF(342, 48));
    // Drawn anew at that size, not a blown-up copy: the finer picture has more distinct edges.
    const QImage fine = twice.toImage();
    // Scaled to the same 684 x 96, so a difference cannot come from the size.
    const QImage coarse = Graphics().picture("imgListenUP", 1).toImage().scaled(684, 96);
    QVERIFY(fine != coarse);
}

void TestImageStore::storeHoldsNothingElse() {
    QStringList expected;
    for (const Picture& p : kExpected) {
        expected << p.name;
        if (p.pressed) expected << p.pressed;
    }
    QStringList names = ImageStore::names();
    // Both lists are sorted because only their contents matter. A missing, extra or repeated name
    // makes them unequal.
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
}

void TestImageStore::unknownNameGivesNothing() {
    QVERIFY(!ImageStore::contains("imgNoSuchPicture"));
    QVERIFY(Graphics().picture("imgNoSuchPicture").isNull());
    // A size counts as empty when either side is zero or less, so 0 x 0 and an invalid size both
    // pass.
    QVERIFY(ImageStore::pictureSize("imgNoSuchPicture").isEmpty());
    // The store has "imgListenUP"; names must match in case as well.
    QVERIFY(!ImageStore::contains("imglistenup"));
}

QTEST_MAIN(TestImageStore)
#include "test_image_store.moc"
