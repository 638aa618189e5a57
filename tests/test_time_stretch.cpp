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
    void speedChangesWhileRunning_data();
    void speedChangesWhileRunning();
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

void TestTimeStretch::speedChangesWhileRunning_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("remakeMs");  // each change remakes this much already handed out
    QTest::newRow("in place, 16 kHz") << 16000 << 0;
    QTest::newRow("in place, 44.1 kHz") << 44100 << 0;
    QTest::newRow("remade from 200 ms back, 16 kHz") << 16000 << 200;
    QTest::newRow("remade from 200 ms back, 44.1 kHz") << 44100 << 200;
}

// The speed changed while the stretcher runs, as a child drags the slider, in place or remade
// from what was handed out (what a sound server holds): a steady tone goes on without a gap or a
// jump, and pips of a second sound are mapped back onto their own times.
void TestTimeStretch::speedChangesWhileRunning() {
    QFETCH(int, rate);
    QFETCH(int, remakeMs);
    const int64_t frames = rate * 8;
    // Pips: 40 ms of tone every 500 ms, starting at 250 ms.
    std::vector<int16_t> tone(static_cast<size_t>(frames)), pips(static_cast<size_t>(frames), 0);
    for (int64_t i = 0; i < frames; ++i) {
        const auto v = int16_t(16000 * std::sin(2 * M_PI * 440 * double(i) / rate));
        tone[size_t(i)] = v;
        if (i % (rate / 2) >= rate / 4 && i % (rate / 2) < rate / 4 + rate / 25)
            pips[size_t(i)] = v;
    }
    const QList<int> speeds = {100, 90, 75, 60, 50, 65, 80, 100, 125, 150, 100};
    for (const std::vector<int16_t>* sound : {&tone, &pips}) {
        int64_t read = 0;
        const TimeStretcher::Source source = [&](int16_t* in, int64_t n) {
            n = std::min(n, frames - read);
            std::copy_n(sound->begin() + read, n, in);
            read += n;
            return n;
        };
        TimeStretcher stretcher;
        QVERIFY(stretcher.start(rate, 1, speeds.first()));
        // A change every 300 ms of output, in requests of 30 ms.
        QVector<float> out;
        std::vector<int16_t> piece(static_cast<size_t>(rate));
        for (int step = 0; read < frames && out.size() < rate * 30; ++step) {
            const int percent = speeds.value(step / 10, 100);
            if (step % 10 == 0 && remakeMs > 0 && out.size() > rate * remakeMs / 1000) {
                // What was handed out from there on is dropped and made again at once, as a sound
                // server's queue is.
                const int64_t from = out.size() - rate * remakeMs / 1000;
                const int64_t in = stretcher.inputFrameAt(from);
                const int64_t lead = std::min(stretcher.restartLead(), in);
                read = in - lead;
                stretcher.restartAt(from, in, percent, lead, source);
                out.resize(from);
                const int64_t again =
                    stretcher.produce(piece.data(), rate * remakeMs / 1000, source);
                for (int64_t i = 0; i < again; ++i) out.append(piece[size_t(i)] / 32768.0f);
            } else if (step % 10 == 0) {
                stretcher.setPercent(percent);
            }
            const int64_t got = stretcher.produce(piece.data(), rate * 3 / 100, source);
            for (int64_t i = 0; i < got; ++i) out.append(piece[size_t(i)] / 32768.0f);
            if (got == 0) break;
        }
        QVERIFY(out.size() > rate * 4);
        if (sound == &tone) {
            const QVector<float> middle = out.mid(rate / 2, out.size() - rate);
            // A 440 Hz tone at 0.49 moves at most 0.085 from one sample to the next at 16 kHz.
            const Breaks b = breaks(middle, rate, 0.01);
            QVERIFY2(b.largestStep < 0.12 * 16000 / rate && b.longestQuietMs < 3,
                     qPrintable(
                         QString("step %1, quiet %2 ms").arg(b.largestStep).arg(b.longestQuietMs)));
            continue;
        }
        int found = 0;
        // A pip begins where the sound rises after 100 ms without a sample above 0.05.
        for (int i = 0, lastLoud = -rate; i < out.size(); ++i) {
            const bool begins = std::fabs(out[i]) >= 0.05 && i - lastLoud > rate / 10;
            if (std::fabs(out[i]) >= 0.05) lastLoud = i;
            if (!begins) continue;
            const double heardAsMs = stretcher.inputFrameAt(i) * 1000.0 / rate;
            const double ownMs = 250 + 500 * std::round((heardAsMs - 250) / 500);
            QVERIFY2(
                std::fabs(heardAsMs - ownMs) < 15,
                qPrintable(QString("a pip of %1 ms mapped to %2 ms").arg(ownMs).arg(heardAsMs)));
            ++found;
        }
        QVERIFY2(found >= 12, qPrintable(QString::number(found)));
    }
}

QTEST_GUILESS_MAIN(TestTimeStretch)
#include "test_time_stretch.moc"
