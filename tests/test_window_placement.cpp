// Where windows go: wholly on the screen, centred on its current size, the microphone check
// beside the main menu where there is room.
#include <QtTest>

#include "ui/WindowPlacement.h"

using namespace parlara;

Q_DECLARE_METATYPE(BesidePlacement)

class TestWindowPlacement : public QObject {
    Q_OBJECT

  private slots:
    void centredWithin_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("fits, centred")
            << QRect(0, 0, 800, 600) << QSize(520, 520) << QRect(140, 40, 520, 520);
        QTest::newRow("whole screen")
            << QRect(0, 0, 800, 600) << QSize(800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("screen with a panel at the top")
            << QRect(0, 30, 800, 570) << QSize(792, 568) << QRect(4, 31, 792, 568);
        // Too large for the screen: its top-left corner stays on it, so its title and its
        // first controls can still be reached.
        QTest::newRow("too large")
            << QRect(0, 0, 800, 600) << QSize(860, 668) << QRect(0, 0, 860, 668);
        QTest::newRow("second screen")
            << QRect(1024, 0, 800, 600) << QSize(400, 200) << QRect(1224, 200, 400, 200);
    }
    void centredWithin() {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        QCOMPARE(CentredWithin(area, size), placed);
    }

    void movedWithin_data() {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("moved");
        QTest::newRow("already on it") << QRect(10, 10, 100, 100) << QRect(10, 10, 100, 100);
        // Placed for a 1024 x 768 screen after the switch to 800 x 600.
        QTest::newRow("off the bottom right")
            << QRect(252, 124, 600, 600) << QRect(200, 0, 600, 600);
        QTest::newRow("off the top left") << QRect(-30, -34, 300, 200) << QRect(0, 0, 300, 200);
    }
    void movedWithin() {
        QFETCH(QRect, rect);
        QFETCH(QRect, moved);
        QCOMPARE(MovedWithin(QRect(0, 0, 800, 600), rect), moved);
    }

    void beside_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("menu");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("menuAfter");
        const QSize check(412, 470);
        // The 600 x 600 menu centred on each screen; the check is 412 x 470, 8 pixels apart.
        QTest::newRow("room on the right")
            << QRect(0, 0, 1920, 1080) << QRect(660, 240, 600, 600)
            << QRect(QPoint(1268, 304), check) << QRect(660, 240, 600, 600);
        QTest::newRow("room on the left only")
            << QRect(0, 0, 1920, 1080) << QRect(1300, 240, 600, 600)
            << QRect(QPoint(880, 304), check) << QRect(1300, 240, 600, 600);
        QTest::newRow("room for both if the menu moves aside")
            << QRect(0, 0, 1024, 768) << QRect(212, 84, 600, 600) << QRect(QPoint(610, 148), check)
            << QRect(2, 84, 600, 600);
        QTest::newRow("no room: centred, over the menu")
            << QRect(0, 0, 800, 600) << QRect(100, 0, 600, 600) << QRect(QPoint(194, 65), check)
            << QRect(100, 0, 600, 600);
    }
    void beside() {
        QFETCH(QRect, area);
        QFETCH(QRect, menu);
        QFETCH(QRect, window);
        QFETCH(QRect, menuAfter);
        const BesidePlacement p = PlaceBeside(area, menu, QSize(412, 470));
        QCOMPARE(p.window, window);
        QCOMPARE(p.other, menuAfter);
        QVERIFY(area.contains(p.window));
        QVERIFY(area.contains(p.other));
        if (area.width() >= 600 + 8 + 412) QVERIFY(!p.window.intersects(p.other));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
