// The volume panel against the real private sound server (checked with pactl), its key rule,
// and what happens without a server.
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QtTest>

#include "core/Globals.h"
#include "playback/VolumePanel.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// The default sink's volume of the first channel, as pactl reports it.
int sinkVolume() {
    const QString text = runTool("pactl", {"get-sink-volume", "@DEFAULT_SINK@"});
    static const QRegularExpression re(R"(:\s*(\d+)\s*/\s*\d+%)");
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void setSinkVolume(const QString& percent) {
    runTool("pactl", {"set-sink-volume", "@DEFAULT_SINK@", percent});
}

}  // namespace

class TestVolumePanel : public QObject {
    Q_OBJECT

  private slots:
    void keyRule_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("after");  // -1: nothing happens
        QTest::newRow("right at 85") << 85 << int(Qt::Key_Right) << 95;
        QTest::newRow("right at 88") << 88 << int(Qt::Key_Right) << 98;
        QTest::newRow("right at 89") << 89 << int(Qt::Key_Right) << -1;
        QTest::newRow("right at 100") << 100 << int(Qt::Key_Right) << -1;
        QTest::newRow("left at 10") << 10 << int(Qt::Key_Left) << 0;
        QTest::newRow("left at 9") << 9 << int(Qt::Key_Left) << -1;
        QTest::newRow("left at 0") << 0 << int(Qt::Key_Left) << -1;
        QTest::newRow("up is not ours") << 50 << int(Qt::Key_Up) << -1;
    }
    void keyRule() {
        QFETCH(int, value);
        QFETCH(int, key);
        QFETCH(int, after);
        QCOMPARE(SliderAfterKey(value, key).value_or(-1), after);
    }

    void looks() {
        QWidget window;
        VolumePanel panel(PlayerVolumeLook(), &window);
        QCOMPARE(panel.objectName(), QString("picVolControl"));
        QCOMPARE(panel.toolTip(), QString("Drag the bar to change the volume"));
        QCOMPARE(panel.Slider1->toolTip(), QString("Drag the bar to change the volume"));
        QCOMPARE(panel.Slider1->minimum(), 0);
        QCOMPARE(panel.Slider1->maximum(), 100);
        QVERIFY(!panel.imgVolTri->pixmap().isNull());
        QVERIFY(!panel.isVisibleTo(&window));
    }

    // Opening sets the speakers to 50 % whatever they were; the slider, the keys and
    // VolFromPercent set them at once; VolumePercent stays as opening set it.
    void setsTheSpeakers() {
        PARLARA_REQUIRE_PULSE();
        test::TempAppFolder folder;
        setSinkVolume("80%");
        QWidget window;
        auto* panel = new VolumePanel(PlayerVolumeLook(), &window);
        QVERIFY(panel->SetUp());
        QVERIFY(panel->VolumeAvailable);
        QCOMPARE(app().VolumePercent, 50);
        QCOMPARE(panel->Slider1->value(), 50);
        QCOMPARE(sinkVolume(), 32768);

        panel->Slider1->setValue(30);  // as a drag does
        QCOMPARE(sinkVolume(), 19661);
        panel->VolFromPercent(10);
        QCOMPARE(panel->Slider1->value(), 10);
        QCOMPARE(sinkVolume(), 6554);
        QVERIFY(panel->StepForKey(Qt::Key_Left));
        QCOMPARE(panel->Slider1->value(), 0);
        QCOMPARE(sinkVolume(), 0);
        QVERIFY(!panel->StepForKey(Qt::Key_Left));
        QTest::keyClick(panel->Slider1, Qt::Key_End);  // the slider's own keys work too
        QCOMPARE(sinkVolume(), 65536);
        QCOMPARE(app().VolumePercent, 50);

        // A second panel (the other window) sets 50 % again and works beside the first.
        VolumePanel other(PlayerVolumeLook(), &window);
        QVERIFY(other.SetUp());
        QCOMPARE(sinkVolume(), 32768);
        panel->Release();
        QVERIFY(!panel->mixer().isOpen());
        other.VolFromPercent(100);
        QCOMPARE(sinkVolume(), 65536);
    }

    void noServerNoPanel() {
        test::TempAppFolder folder;
        const QByteArray saved = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/parlara-no-server");
        QWidget window;
        VolumePanel panel(PlayerVolumeLook(), &window);
        QElapsedTimer clock;
        clock.start();
        const bool found = panel.SetUp();
        const qint64 took = clock.elapsed();
        panel.VolFromPercent(70);  // still moves the slider, reaches no server
        if (saved.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", saved);
        QVERIFY(!found);
        QVERIFY(!panel.VolumeAvailable);
        QCOMPARE(app().VolumePercent, 0);
        QCOMPARE(panel.Slider1->value(), 70);
        QVERIFY(took < 3000);
    }
};

QTEST_MAIN(TestVolumePanel)
#include "test_volume_panel.moc"
