// The time-stretcher on its own, without a sound server: a tone that begins after a silence comes
// out at its own pitch, as much longer or shorter as the speed says, and where the speed puts it
// (the stretcher's own delay taken off, so the speakers' clock maps onto the recording's time).
#include <QtTest>
#include <cmath>
#include <vector>

#include "sound/TimeStretch.h"
#include "support/SoundFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// `silenceMs` of silence, then `toneMs` of a 440 Hz tone, interleaved 16-bit.
std::vector<int16_t> silenceThenTone(int rate, int channels, int silenceMs, int toneMs) {
    const int64_t silent = int64_t(rate) * silenceMs / 1000;
    const int64_t tone = int64_t(rate) * toneMs / 1000;
    std::vector<int16_t> s(size_t((silent + tone) * channels), 0);
    for (int64_t i = 0; i < tone; ++i) {
        const auto v = int16_t(16000 * std::sin(2 * M_PI * 440 * double(i) / rate));
        for (int c = 0; c < channels; ++c) s[size_t((silent + i) * channels + c)] = v;
    }
    return s;
}

}  // namespace

class TestTimeStretch : public QObject {
    Q_OBJECT

  private slots:
    void toneKeepsItsPitchAndTakesItsTime_data();
    void toneKeepsItsPitchAndTakesItsTime();
    void startsAgainFromTheBeginning();
};

void TestTimeStretch::toneKeepsItsPitchAndTakesItsTime_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("readsOf");  // the most frames the sound gives at a time; 0: all asked
    QTest::newRow("50 %, 44.1 kHz mono") << 44100 << 1 << 50 << 0;
    QTest::newRow("75 %, 44.1 kHz stereo") << 44100 << 2 << 75 << 0;
    QTest::newRow("150 %, 44.1 kHz mono") << 44100 << 1 << 150 << 0;
    QTest::newRow("50 %, 16 kHz mono (what pupils record)") << 16000 << 1 << 50 << 0;
    QTest::newRow("125 %, 16 kHz mono") << 16000 << 1 << 125 << 0;
    QTest::newRow("150 %, a sound that comes in short reads") << 16000 << 1 << 150 << 100;
}

void TestTimeStretch::toneKeepsItsPitchAndTakesItsTime() {
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, percent);
    QFETCH(int, readsOf);
    const std::vector<int16_t> sound = silenceThenTone(rate, channels, 1000, 2000);
    const int64_t soundFrames = int64_t(sound.size()) / channels;
    int64_t read = 0;
    const TimeStretcher::Source source = [&](int16_t* in, int64_t frames) {
        int64_t n = std::min(frames, soundFrames - read);
        if (readsOf) n = std::min<int64_t>(n, readsOf);
        std::copy_n(sound.begin() + read * channels, n * channels, in);
        read += n;
        return n;
    };
    TimeStretcher stretcher;
    QVERIFY(stretcher.start(rate, channels, percent));
    // Asked for in pieces of the sizes a sound server asks for.
    std::vector<int16_t> out;
    std::vector<int16_t> piece(size_t(rate) * channels);
    for (int64_t asked = rate / 4;; asked = asked == rate / 4 ? 4410 : rate / 4) {
        const int64_t got = stretcher.produce(piece.data(), asked, source);
        QVERIFY(got >= 0 && got <= asked);
        out.insert(out.end(), piece.begin(), piece.begin() + got * channels);
        if (got < asked) break;
        QVERIFY2(out.size() < size_t(rate) * channels * 20, "the output never ends");
    }
    QCOMPARE(read, soundFrames);

    QVector<float> first(int(out.size() / size_t(channels)));
    for (int i = 0; i < first.size(); ++i) first[i] = out[size_t(i) * channels] / 32768.0f;
    const double scale = 100.0 / percent;
    const double start = firstSoundMs(first, rate, 0.1);
    const double end = lastSoundMs(first, rate, 0.1);
    const QString where = QString("tone from %1 to %2 ms").arg(start).arg(end);
    QVERIFY2(std::fabs(start - 1000 * scale) < 25, qPrintable(where));
    QVERIFY2(std::fabs(end - 3000 * scale) < 40, qPrintable(where));
    // The whole sound comes out, and not much more than it.
    const double outMs = first.size() * 1000.0 / rate;
    QVERIFY2(outMs >= 3000 * scale - 40 && outMs < 3000 * scale + 400,
             qPrintable(where + QString(", %1 ms in all").arg(outMs)));
    const int from = int((start + 200) * rate / 1000), to = int((end - 200) * rate / 1000);
    const double hz = pitchHz(first.mid(from, to - from), rate);
    QVERIFY2(std::fabs(hz - 440) < 440 * 0.02, qPrintable(QString::number(hz)));
}

// A second start (another play, at another speed) begins the sound afresh: nothing of the first
// play comes out, and the new one lines up as the first did.
void TestTimeStretch::startsAgainFromTheBeginning() {
    const int rate = 16000;
    const std::vector<int16_t> sound = silenceThenTone(rate, 1, 500, 1000);
    TimeStretcher stretcher;
    for (int percent : {150, 50}) {
        QVERIFY(stretcher.start(rate, 1, percent));
        int64_t read = 0;
        const TimeStretcher::Source source = [&](int16_t* in, int64_t frames) {
            const int64_t n = std::min<int64_t>(frames, int64_t(sound.size()) - read);
            std::copy_n(sound.begin() + read, n, in);
            read += n;
            return n;
        };
        // Stopped halfway through the first time.
        const int64_t wanted = percent == 150 ? rate / 2 : rate * 2;
        std::vector<int16_t> out(static_cast<size_t>(wanted));
        QCOMPARE(stretcher.produce(out.data(), wanted, source), wanted);
        QVector<float> f(int(out.size()));
        for (int i = 0; i < f.size(); ++i) f[i] = out[size_t(i)] / 32768.0f;
        const double start = firstSoundMs(f, rate, 0.1);
        QVERIFY2(std::fabs(start - 500 * 100.0 / percent) < 25, qPrintable(QString::number(start)));
    }
}

QTEST_GUILESS_MAIN(TestTimeStretch)
#include "test_time_stretch.moc"
