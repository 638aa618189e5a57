// The microphone check's level meter: what it reads from samples, and how its bar moves.
#include <QtTest>
#include <cmath>
#include <vector>

#include "sound/LevelMeter.h"

using namespace parlara;

namespace {

// Makes a tone as interleaved 16-bit samples, with the same value in each channel. The defaults
// give 44100 * 40 / 1000 = 1764 frames, or 3528 samples in stereo.
std::vector<int16_t> sine(double amplitude, double hz = 440, int channels = 2, int rate = 44100,
                          int ms = 40) {
    std::vector<int16_t> s;
    const int frames = rate * ms / 1000;
    for (int i = 0; i < frames; ++i) {
        // Scaled by 32767, not 32768, so that amplitude 1.0 still fits a 16-bit sample at its
        // positive peak.
        const double v = amplitude * 32767.0 * std::sin(2 * M_PI * hz * i / rate);
        for (int c = 0; c < channels; ++c) s.push_back(static_cast<int16_t>(std::lround(v)));
    }
    return s;
}

}  // namespace

class TestLevelMeter : public QObject {
    Q_OBJECT

  private slots:
    void peakOfSamples_data() {
        QTest::addColumn<QVector<int>>("samples");
        QTest::addColumn<double>("dbfs");
        QTest::addColumn<double>("tolerance");
        auto v = [](const std::vector<int16_t>& s) { return QVector<int>(s.begin(), s.end()); };
        QTest::newRow("silence") << v(std::vector<int16_t>(1764, 0)) << kSilenceDbfs << 0.0;
        QTest::newRow("nothing") << QVector<int>() << kSilenceDbfs << 0.0;
        // Half scale is 20 * log10(0.5), about -6.02 dB; the tolerance allows for samples that
        // miss the exact top of the wave.
        QTest::newRow("440 Hz at half scale, stereo") << v(sine(0.5)) << -6.02 << 0.1;
        QTest::newRow("440 Hz at half scale, mono 16 kHz")
            << v(sine(0.5, 440, 1, 16000)) << -6.02 << 0.1;
        QTest::newRow("full scale") << v(sine(1.0)) << 0.0 << 0.01;
        // The magnitude 32768 does not fit in 16 bits, so negating this sample in its own type
        // would go wrong. It must read as exactly full scale.
        QTest::newRow("lowest negative sample") << QVector<int>{0, -32768, 0} << 0.0 << 0.0;
        QTest::newRow("one click in silence") << QVector<int>{0, 0, 3277, 0} << -20.0 << 0.01;
        // One step of 32768 is 20 * log10(1 / 32768), about -90.31 dB.
        QTest::newRow("least bit") << QVector<int>{1, -1} << -90.31 << 0.01;
    }
    void peakOfSamples() {
        QFETCH(QVector<int>, samples);
        QFETCH(double, dbfs);
        QFETCH(double, tolerance);
        std::vector<int16_t> s(samples.begin(), samples.end());
        const double got = PeakDbfs(s.data(), static_cast<qint64>(s.size()));
        QVERIFY2(std::abs(got - dbfs) <= tolerance, qPrintable(QString::number(got)));
    }

    void barFraction() {
        QCOMPARE(MeterFraction(kSilenceDbfs), 0.0);
        QCOMPARE(MeterFraction(kMeterFloorDbfs), 0.0);
        // A value that is not a number fails ordinary range comparisons, so it needs its own case
        // to end as an empty bar.
        QCOMPARE(MeterFraction(std::nan("")), 0.0);
        QCOMPARE(MeterFraction(-30.0), 0.5);
        QCOMPARE(MeterFraction(0.0), 1.0);
        QCOMPARE(MeterFraction(3.0), 1.0);
    }

    // Up at once, held for a moment (a steady sound comes in pieces, some servers hand over two
    // at a time), then down at the fall rate; the peak mark waits longer before it falls.
    void ballistics() {
        constexpr qint64 hold = LevelBallistics::kLevelHoldMs;
        LevelBallistics b;
        QCOMPARE(b.level(0), kSilenceDbfs);
        QVERIFY(!b.loudEnough(0));
        b.feed(-6, 1000);
        QCOMPARE(b.level(1000), -6.0);
        QVERIFY(b.loudEnough(1000));
        b.feed(-6, 1040);  // the next piece of a steady sound: it reads steady
        QCOMPARE(b.level(1040 + hold), -6.0);
        b.feed(kSilenceDbfs,
               1080);  // silence after the word: after the hold the bar falls smoothly
        QCOMPARE(b.level(1080 + hold), -6.0 - LevelBallistics::kFallDbPerSecond * 0.04);
        QCOMPARE(b.level(2040 + hold), -36.0);
        QVERIFY(!b.loudEnough(2040 + hold));
        QCOMPARE(b.level(10000), kSilenceDbfs);
        QCOMPARE(b.peak(1040 + LevelBallistics::kPeakHoldMs), -6.0);
        QCOMPARE(b.peak(1040 + LevelBallistics::kPeakHoldMs + 1000), -36.0);
        // A louder sound takes the peak at once; a quieter one leaves it held.
        b.feed(-20, 3100);
        QCOMPARE(b.peak(3100), -20.0);
        b.feed(-40, 3200);
        QCOMPARE(b.peak(3200), -20.0);
        QCOMPARE(b.level(3200 + hold), -23.0);
        b.reset();
        QCOMPARE(b.level(3100), kSilenceDbfs);
        QCOMPARE(b.peak(3100), kSilenceDbfs);
    }
};

QTEST_APPLESS_MAIN(TestLevelMeter)
#include "test_level_meter.moc"
