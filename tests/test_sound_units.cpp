// Sound pieces that need no sound server: format figures, the volume rule, the WAV writer and
// the media player control's answers for files it cannot play.
#include <sndfile.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "sound/Capture.h"
#include "sound/MediaPlayer.h"
#include "sound/Mixer.h"
#include "sound/SoundFileReader.h"
#include "sound/WavStreamWriter.h"
#include "support/SoundFixtures.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// A sine of the frequency, interleaved over the channels.
std::vector<int16_t> sine(int rate, int channels, double hz, int frames, double amplitude = 0.5) {
    // The cast comes before the product, so the size is worked out in size_t and not in int.
    std::vector<int16_t> out(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        // At amplitude 0.5 the peak is 0.5 * 32767 = 16383.5, stored as 16384. An amplitude above
        // 1 would no longer fit int16_t.
        const auto v = static_cast<int16_t>(
            std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
        // All channels carry the same value, so level and pitch can be checked on a mono reading
        // of a stereo file.
        for (int c = 0; c < channels; ++c) out[static_cast<size_t>(i) * channels + c] = v;
    }
    return out;
}

}  // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row and takes its values with QFETCH. A column name must therefore match in both.
class TestSoundUnits : public QObject {
    Q_OBJECT

  private slots:
    void captureFormat_data();
    void captureFormat();
    void qualityFormats_data();
    void qualityFormats();
    void volumeRule_data();
    void volumeRule();
    void volumeControlTypes();
    void writerRoundTrip_data();
    void writerRoundTrip();
    void writerHeaderWhileWriting();
    void writerRefusesFormats();
    void playerBadFiles_data();
    void playerBadFiles();
    void captureWithoutRecording();
    void readerSilenceAfterSound_data();
    void readerSilenceAfterSound();
};

// The alignment is channels * bits / 8, with a half rounded to the even neighbour. The byte rate
// comes from the unrounded figure: 12-bit mono at 8000 Hz gives 8000 * 1.5 = 12000, although its
// alignment is 2.
void TestSoundUnits::captureFormat_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("bytesPerSec");
    // Half a byte per frame rounds to alignment 0, yet the byte rate is still 16000 * 0.5 = 8000.
    // Code that divides by the alignment has to allow for this 0.
    QTest::newRow("4-bit mono: 0.5 rounds to even 0") << 4 << 1 << 16000 << 0 << 8000;
    QTest::newRow("8-bit mono") << 8 << 1 << 44100 << 1 << 44100;
    QTest::newRow("16-bit stereo") << 16 << 2 << 44100 << 4 << 176400;
    QTest::newRow("4-bit stereo: 1") << 4 << 2 << 22050 << 1 << 22050;
    QTest::newRow("12-bit mono: 1.5 rounds to even 2") << 12 << 1 << 8000 << 2 << 12000;
    // This row tells the rounding rules apart: rounding halves up would give 3 here, while 1.5 in
    // the row above becomes 2 either way.
    QTest::newRow("20-bit mono: 2.5 rounds to even 2") << 20 << 1 << 8000 << 2 << 20000;
}

void TestSoundUnits::captureFormat() {
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(int, rate);
    const CaptureFormat f = MakeCaptureFormat(bits, channels, rate);
    QTEST(f.alignment, "alignment");
    // QTEST needs the value to have the column's type, hence the cast to int.
    QTEST(static_cast<int>(f.bytesPerSec), "bytesPerSec");
}

void TestSoundUnits::qualityFormats_data() {
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("hasFormat");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::newRow("1 low") << 1 << true << 4 << 1 << 16000;
    QTest::newRow("2 medium") << 2 << true << 8 << 1 << 44100;
    QTest::newRow("3 high") << 3 << true << 16 << 2 << 44100;
    // Only 1 to 3 name a quality. The zeros after false just fill the columns, because the test
    // returns before it compares them.
    QTest::newRow("0 none") << 0 << false << 0 << 0 << 0;
    QTest::newRow("4 none") << 4 << false << 0 << 0 << 0;
}

void TestSoundUnits::qualityFormats() {
    QFETCH(int, quality);
    QFETCH(bool, hasFormat);
    CaptureFormat f;
    QCOMPARE(FormatForQuality(quality, &f), hasFormat);
    if (!hasFormat) return;
    QTEST(f.bits, "bits");
    QTEST(f.channels, "channels");
    QTEST(f.samplesPerSec, "rate");
}

// The expected value is minimum + (maximum - minimum) * percent / 100, with a half rounded to the
// even neighbour.
void TestSoundUnits::volumeRule_data() {
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("value");
    QTest::newRow("65535 at 50: 32767.5 to even") << qint64(0) << qint64(65535) << 50 << 32768;
    // Also a tie: 6553.5 lies between 6553 and 6554, and the even one is taken.
    QTest::newRow("65535 at 10") << qint64(0) << qint64(65535) << 10 << 6554;
    QTest::newRow("65535 at 30: 19660.5 to even") << qint64(0) << qint64(65535) << 30 << 19660;
    QTest::newRow("65535 at 100") << qint64(0) << qint64(65535) << 100 << 65535;
    QTest::newRow("65535 at 0") << qint64(0) << qint64(65535) << 0 << 0;
    // On a range of 0 to 100 the percentage must come back unchanged.
    for (int p : {0, 1, 37, 50, 99, 100}) {
        QTest::addRow("0..100 at %d", p) << qint64(0) << qint64(100) << p << p;
    }
    QTest::newRow("pulse norm at 50") << qint64(0) << qint64(65536) << 50 << 32768;
    // The percentage applies to the span and not to the maximum: 100 + 25 % of 200 = 150.
    QTest::newRow("offset range") << qint64(100) << qint64(300) << 25 << 150;
}

void TestSoundUnits::volumeRule() {
    MixerControl control;
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(int, percent);
    control.lMinimum = minimum;
    control.lMaximum = maximum;
    QTEST(static_cast<int>(VolumeValueForPercent(control, static_cast<int16_t>(percent))), "value");
}

void TestSoundUnits::volumeControlTypes() {
    // Without a connection nothing is found or set, and nothing crashes.
    MixerHandle closed;
    MixerControl control;
    QVERIFY(!GetVolumeControl(closed, kComponentTypeDstSpeakers, kControlTypeVolume, &control));
    // The lookup failed, so the range is set by hand for the two calls that follow.
    control.lMaximum = 65536;
    QVERIFY(!SetVolumeControl(closed, control, 100));
    QVERIFY(!ApplyVolumePercent(closed, control, 50));
}

void TestSoundUnits::writerRoundTrip_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<int>("frames");
    // The subtype is the encoding libsndfile should report for the bit depth: 4 bits are written
    // as IMA ADPCM, 8 as unsigned PCM and 16 as signed PCM.
    QTest::newRow("IMA ADPCM 16 kHz") << 4 << 1 << 16000 << int(SF_FORMAT_IMA_ADPCM) << 40000;
    QTest::newRow("IMA ADPCM, one short block")
        << 4 << 1 << 16000 << int(SF_FORMAT_IMA_ADPCM) << 100;
    QTest::newRow("8-bit 44.1 kHz") << 8 << 1 << 44100 << int(SF_FORMAT_PCM_U8) << 50000;
    QTest::newRow("16-bit stereo") << 16 << 2 << 44100 << int(SF_FORMAT_PCM_16) << 50000;
    QTest::newRow("16-bit mono") << 16 << 1 << 44100 << int(SF_FORMAT_PCM_16) << 44100;
}

// Writes a 500 Hz tone, then reads the file back through the test's own helpers to check its
// format, length, level and pitch.
void TestSoundUnits::writerRoundTrip() {
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, frames);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.wav");
    WavStreamWriter writer;
    // The writer's format lists rate, channels, bits, the reverse of the table and of
    // MakeCaptureFormat. All three are ints, so a swapped order would still compile.
    QVERIFY(writer.open(path, {rate, channels, bits}));
    const auto data = sine(rate, channels, 500, frames);
    // In uneven pieces, as the microphone delivers them.
    int done = 0;
    // The sizes run 1, 4, 13, 40, 121, 364, 96 and so on, and stay between 1 and 997. Pieces thus
    // end at irregular places inside the codec's blocks.
    for (int piece = 1; done < frames; piece = piece * 3 % 997 + 1) {
        const int n = std::min(piece, frames - done);
        // The pointer moves by samples (frames * channels), while the count passed to write is in
        // frames.
        QVERIFY(writer.write(data.data() + static_cast<size_t>(done) * channels, n));
        done += n;
    }
    QCOMPARE(writer.framesWritten(), qint64(frames));
    QVERIFY(writer.close());

    const SoundInfo info = soundInfo(path);
    QVERIFY(info.ok);
    QFETCH(int, subtype);
    QCOMPARE(info.format, SF_FORMAT_WAV | subtype);
    QCOMPARE(info.rate, rate);
    QCOMPARE(info.channels, channels);
    // Block codecs pad their last block; never by more than 32 ms.
    QVERIFY2(info.frames >= frames && info.lengthMs() - frames * 1000.0 / rate < 32,
             qPrintable(QString("%1 frames for %2").arg(info.frames).arg(frames)));
    // 100 frames at 16 kHz are below the limit of 1600, so the short row is checked for format and
    // length only; the level and pitch checks are for longer sounds.
    if (frames < rate / 10) return;
    int r = 0;
    // Reading stops at the length that was fed, so padding in the last block cannot lower the
    // level.
    const QVector<float> mono = readMono(path, 0, frames * 1000.0 / rate, &r);
    // A sine's RMS is its peak divided by the square root of 2, here about 0.354.
    QVERIFY(std::fabs(rms(mono) - 0.5 / std::sqrt(2.0)) < 0.02);
    QVERIFY(std::fabs(pitchHz(mono, r) - 500) < 5);
}

void TestSoundUnits::writerHeaderWhileWriting() {
    // A crash after a flush leaves a file that libsndfile reads up to the flush.
    for (int bits : {4, 16}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("stream.wav");
        WavStreamWriter writer;
        QVERIFY(writer.open(path, {16000, 1, bits}));
        const auto data = sine(16000, 1, 300, 16000);
        QVERIFY(writer.write(data.data(), 16000));
        writer.flush();
        // The writer is still open here, so the header is read as a crash would leave it, without
        // the work of close.
        const SoundInfo info = soundInfo(path);
        QVERIFY2(info.ok, qPrintable(QString("bits %1").arg(bits)));
        // One second was written. The lower limit lets slightly less than 50 ms (800 frames) wait
        // in an unfinished block; the upper one forbids a header that claims more than was
        // written.
        QVERIFY2(info.lengthMs() > 950 && info.lengthMs() <= 1000,
                 qPrintable(QString("%1 ms").arg(info.lengthMs())));
    }
}

void TestSoundUnits::writerRefusesFormats() {
    QTemporaryDir dir;
    WavStreamWriter writer;
    QVERIFY(!writer.open(dir.filePath("a.wav"), {16000, 2, 4}));   // 4-bit is mono only
    QVERIFY(!writer.open(dir.filePath("b.wav"), {44100, 1, 12}));  // no such encoding
    QVERIFY(!writer.open(dir.filePath("c.wav"), {0, 1, 16}));
    // The writer does not create a missing folder.
    QVERIFY(!writer.open(dir.filePath("missing/d.wav"), {44100, 1, 16}));
    QVERIFY(!writer.isOpen());
    // With no file open, write must refuse before it touches the data, since the pointer is null.
    QVERIFY(!writer.write(nullptr, 10));
}

void TestSoundUnits::playerBadFiles_data() {
    QTest::addColumn<QByteArray>("contents");
    // The missing and the empty file have the same contents, so this column tells them apart.
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("text") << QByteArray("this is not a sound\n") << true;
    // The length is given because the text holds zero bytes; without it QByteArray would stop at
    // the first one.
    QTest::newRow("truncated header") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) << true;
    // A well-formed header that promises data but holds none.
    QByteArray noData("RIFF", 4);
    noData += QByteArray(
        "\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00"
        "\x44\xac\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00data\x00\x00\x00\x00",
        40);
    QTest::newRow("no frames") << noData << true;
}

void TestSoundUnits::playerBadFiles() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad sound.wav");
    if (exists) {
        // The file object ends with this block, which closes it, so the contents are on disk
        // before the player opens the path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    MediaPlayer player;
    player.setTimeFormat(0);
    player.setFileName(path);
    player.setWait(true);
    QVERIFY(!player.Command("open"));
    QCOMPARE(player.Length(), qint64(0));
    QCOMPARE(player.Position(), qint64(0));
    QCOMPARE(player.Mode(), MediaPlayer::kModeNotOpen);
    QVERIFY(!player.Wait());  // Wait held for that one command only
    // After the failed open these commands are refused too, and none of them changes the mode.
    for (const char* word : {"play", "pause", "stop", "seek"}) {
        QVERIFY2(!player.Command(word), word);
        QCOMPARE(player.Mode(), MediaPlayer::kModeNotOpen);
    }
    // Closing succeeds with nothing open, unlike CloseCapture, which returns false in that case.
    QVERIFY(player.Command("close"));
    QVERIFY(!player.Command("rewind"));
}

// First checks a closed capture, which refuses each call, then one that is opened but never
// records.
void TestSoundUnits::captureWithoutRecording() {
    Capture capture;
    QCOMPARE(capture.state(), Capture::State::Closed);
    QVERIFY(!capture.CloseCapture());  // nothing open: harmless
    QVERIFY(!capture.PauseCapture());
    QVERIFY(!capture.ResumeCapture());
    QVERIFY(!capture.StopCapture());
    QVERIFY(!capture.PlayCaptureFromStart());
    QVERIFY(!capture.SetCaptureFormat(16, 2, 44100));  // only while open
    QCOMPARE(capture.CapturePosition(), qint64(0));
    QTemporaryDir dir;
    QVERIFY(!capture.SaveCapture(dir.filePath("story.wav")));
    // The refused save must not leave an empty file behind.
    QVERIFY(!QFile::exists(dir.filePath("story.wav")));

    QVERIFY(capture.OpenCapture(dir.path()));
    QVERIFY(!capture.OpenCapture(dir.path()));  // a second open is refused
    // MakeCaptureFormat works out figures for 4-bit stereo and 12-bit mono, but a capture accepts
    // neither.
    QVERIFY(!capture.SetCaptureFormat(4, 2, 16000));
    QVERIFY(!capture.SetCaptureFormat(12, 1, 8000));
    QCOMPARE(capture.format().bits, 16);  // a refused format changes nothing
    QVERIFY(capture.SetCaptureFormat(4, 1, 16000));
    QCOMPARE(capture.format().alignment, 0);
    QCOMPARE(capture.format().bytesPerSec, 8000);
    QVERIFY(capture.CloseCapture());
    QCOMPARE(capture.state(), Capture::State::Closed);
    // The folder began empty, so a count of 0 shows that closing without saving leaves no file
    // there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

// Both columns count frames: where reading starts in a sound of 2000, and how much silence
// follows. The rows should hand out 2800, 1300, 800 and 2000 frames.
void TestSoundUnits::readerSilenceAfterSound_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("tail");
    QTest::newRow("whole sound, silence after") << 0 << 800;
    QTest::newRow("from the middle") << 1500 << 800;
    // 2000 is one past the last frame, and seeking there must succeed.
    QTest::newRow("from the end: silence only") << 2000 << 800;
    QTest::newRow("no silence asked") << 0 << 0;
}

void TestSoundUnits::readerSilenceAfterSound() {
    // The sound's last part must reach the speakers before the player stops: the reader hands
    // out the whole sound, then exactly the silence asked for, then nothing.
    QFETCH(int, from);
    QFETCH(int, tail);
    constexpr int kFrames = 2000;
    QTemporaryDir dir;
    const QString path = dir.filePath("tone.wav");
    WavStreamWriter writer;
    // With 16-bit mono a frame is one sample of 2 bytes, so the byte counts below are halved to
    // get frames.
    QVERIFY(writer.open(path, {8000, 1, 16}));
    const auto tone = sine(8000, 1, 500, kFrames, 0.9);
    QVERIFY(writer.write(tone.data(), kFrames));
    QVERIFY(writer.close());

    SoundFileReader reader;
    QVERIFY(reader.openFile(path));
    reader.setTrailingSilence(tail);
    QVERIFY(reader.seekFrame(from));
    std::vector<int16_t> got;
    char buffer[700];  // an odd size: reads end inside the sound and inside the silence
    // The guard turns a reader that never ends into a failed check below instead of a hang.
    for (int guard = 0; guard < 1000 && !reader.atEnd(); ++guard) {
        const qint64 n = reader.read(buffer, sizeof buffer);
        QVERIFY(n >= 0);
        if (n == 0) break;
        QCOMPARE(n % 2, qint64(0));
        const auto* samples = reinterpret_cast<const int16_t*>(buffer);
        got.insert(got.end(), samples, samples + n / 2);
    }
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.read(buffer, sizeof buffer), qint64(0));
    QCOMPARE(got.size(), size_t(kFrames - from + tail));
    // framesRead counts sound only, from the seek onwards, while framesHanded adds the silence:
    // from frame 1500 they give 500 and 1300.
    QCOMPARE(reader.framesRead(), int64_t(kFrames - from));
    QCOMPARE(reader.framesHanded(), int64_t(kFrames - from + tail));
    // An exact match is possible because 16-bit PCM is stored without loss.
    QVERIFY(std::equal(got.begin(), got.begin() + (kFrames - from), tone.begin() + from));
    QVERIFY(
        std::all_of(got.begin() + (kFrames - from), got.end(), [](int16_t v) { return v == 0; }));
    // Playing again from the start hands out the silence again.
    QVERIFY(reader.seekFrame(0));
    QVERIFY(!reader.atEnd());
    // The count is in bytes and includes the silence: (2000 + 800) * 2 = 5600 in the first row.
    QCOMPARE(reader.bytesAvailable(), qint64(kFrames + tail) * 2);
}

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestSoundUnits)
#include "test_sound_units.moc"
