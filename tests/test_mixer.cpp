// The speakers' volume through Mixer against the real private sound server, checked with
// pactl; and what happens without a server.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "platform/PulseVolume.h"
#include "sound/Mixer.h"
#include "support/SoundFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// The default sink's volume of every channel, as pactl reports it.
QList<int> sinkVolumes() {
    const QString text = runTool("pactl", {"get-sink-volume", "@DEFAULT_SINK@"});
    QList<int> values;
    // "Volume: front-left: 32768 /  50% / -18.06 dB,   front-right: 32768 / ..."
    static const QRegularExpression re(R"(:\s*(\d+)\s*/\s*\d+%)");
    // Each match is one channel: from "front-left: 32768 /  50%" it keeps 32768, and the dB figure
    // is passed over because no percentage follows it. Output that does not match gives an empty
    // list.
    for (auto it = re.globalMatch(text); it.hasNext();) values << it.next().captured(1).toInt();
    return values;
}

}  // namespace

class TestMixer : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void setsTheSpeakers_data();
    void setsTheSpeakers();
    void onlySpeakersVolume();
    void refusesValuesOutOfRange();
    void noServerNoControl();

  private:
    // Opened once in initTestCase and shared by the tests after it, so a volume set in one test
    // lasts into the next.
    MixerHandle mixer_;
    MixerControl control_;
};

void TestMixer::initTestCase() {
    PARLARA_REQUIRE_PULSE();
    QVERIFY(mixer_.open());
    QVERIFY(GetVolumeControl(mixer_, kComponentTypeDstSpeakers, kControlTypeVolume, &control_));
    QCOMPARE(control_.sinkName, QString("speakers"));
    QCOMPARE(control_.lMinimum, 0);
    QCOMPARE(control_.lMaximum, 65536);  // PA_VOLUME_NORM: 100 % without amplification
    QVERIFY(control_.channels >= 1);
}

void TestMixer::cleanupTestCase() {
    // Leaves the server at 100 % whatever the last test set. A mixer that did not open is left
    // alone.
    if (mixer_.isOpen()) ApplyVolumePercent(mixer_, control_, 100);
}

void TestMixer::setsTheSpeakers_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("value");
    // The value is percent * 65536 / 100, rounded to the nearest whole number: 50 gives exactly
    // 32768, while 30 must round up to 19661 and not be cut to 19660.
    QTest::newRow("50") << 50 << 32768;
    QTest::newRow("30") << 30 << 19661;  // 19660.8
    QTest::newRow("10") << 10 << 6554;   // 6553.6
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("100") << 100 << 65536;
}

void TestMixer::setsTheSpeakers() {
    QFETCH(int, percent);
    QFETCH(int, value);
    // The sum is checked by itself first, so a wrong sum can be told from a value the server did
    // not take.
    QCOMPARE(VolumeValueForPercent(control_, static_cast<int16_t>(percent)), value);
    QVERIFY(ApplyVolumePercent(mixer_, control_, static_cast<int16_t>(percent)));
    const QList<int> volumes = sinkVolumes();
    QCOMPARE(volumes.size(), control_.channels);
    for (int v : volumes) QCOMPARE(v, value);
}

void TestMixer::onlySpeakersVolume() {
    MixerControl other;
    // Each lookup changes one half of the pair that works in initTestCase, so the refusal rests on
    // that half.
    QVERIFY(!GetVolumeControl(mixer_, 7, kControlTypeVolume, &other));
    QVERIFY(!GetVolumeControl(mixer_, kComponentTypeDstSpeakers, 0x50030002, &other));
    // A second window's handle works beside the first and is released with it.
    {
        MixerHandle second;
        QVERIFY(second.open());
        MixerControl c;
        QVERIFY(GetVolumeControl(second, kComponentTypeDstSpeakers, kControlTypeVolume, &c));
        QVERIFY(ApplyVolumePercent(second, c, 30));
    }
    // The second handle left 19661 behind, so reading 32768 shows that the first still writes
    // after the second has gone.
    QVERIFY(ApplyVolumePercent(mixer_, control_, 50));
    QCOMPARE(sinkVolumes().value(0), 32768);
}

void TestMixer::refusesValuesOutOfRange() {
    QVERIFY(ApplyVolumePercent(mixer_, control_, 50));
    // One step past each end of 0 to 65536; 150 % would come to 98304.
    QVERIFY(!SetVolumeControl(mixer_, control_, -1));
    QVERIFY(!SetVolumeControl(mixer_, control_, 65537));
    QVERIFY(!ApplyVolumePercent(mixer_, control_, 150));
    QCOMPARE(sinkVolumes().value(0), 32768);  // a refused value changes nothing
}

void TestMixer::noServerNoControl() {
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/parlara-no-server");
    QElapsedTimer clock;
    clock.start();
    MixerHandle handle;
    const bool opened = handle.open();
    MixerControl c;
    const bool found = GetVolumeControl(handle, kComponentTypeDstSpeakers, kControlTypeVolume, &c);
    // Put back before the checks, because a failed QVERIFY leaves the function at once. A null
    // array means the variable was not set at all, which is different from set but empty.
    if (saved.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
    QVERIFY(!opened);
    QVERIFY(!found);
    QVERIFY(!handle.server().lastError().isEmpty());
    QVERIFY(clock.elapsed() < 3000);
}

QTEST_GUILESS_MAIN(TestMixer)
#include "test_mixer.moc"
