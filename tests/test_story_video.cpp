/*
 * Builds small recordings on disk, exports them as MP4 videos and judges the result from outside:
 * streams, length, pixel colours, the pitch of the sound, and what lies in the target folder
 * afterwards. One test gives BuildTimeline its timing fields directly; the others that make a
 * video go through exportVideo and look at the outcome, the reason or notes, and the file. Failed
 * and cancelled exports are judged by folder listings, so their targets lie in folders that hold
 * nothing else of interest. The tests share one temporary folder and keep apart in it by using
 * different recording and file names.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Files.h"
#include "support/MetafileBuilder.h"
#include "support/SmallDisk.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/Unprivileged.h"
#include "support/VideoFixtures.h"
#include "video/StoryTimeline.h"
#include "video/StoryVideo.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// Strongly different colours: lossy YUV and JPEG coding shifts a pixel's value a little, and the
// sampled pixel must still tell which picture is on screen.
const QColor kRed(230, 30, 30);
const QColor kBlue(30, 60, 220);
const QColor kOrange(250, 150, 20);
const QColor kPurple(140, 40, 160);

using Starts = QList<QPair<int, double>>;

// Reduces the shots to pairs of picture index and start second, so that one QCOMPARE covers a
// whole timeline. The index counts from 0, so picture01 is 0. The doubles inside the pairs are
// compared without a tolerance.
Starts startsOf(const Timeline& t) {
    Starts out;
    for (const Shot& s : t.shots) out.append({s.picture, s.start});
    return out;
}

StoryVideoResult exportVideo(const QString& folder, const QString& target,
                             const QString& standIn = {}, const VideoProgress& progress = {}) {
    return ExportStoryVideo({folder, target, standIn, {}}, progress);
}

}  // namespace

// Test data columns are stored by meta type, so addColumn and QFETCH need this one declared. The
// macro specialises a Qt template and therefore stands outside the namespaces.
Q_DECLARE_METATYPE(std::optional<QStringList>)

class TestStoryVideo : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs these slots in the order they are declared here. A slot ending in _data
    // supplies the rows for the slot of the same name without that ending.
    void timeline_data();
    void timeline();
    void picturesComeAtTheirTimes();
    void whatTheFramesShow_data();
    void whatTheFramesShow();
    void everyRecordingQualityIsHeard_data();
    void everyRecordingQualityIsHeard();
    void badInputLeavesNothing_data();
    void badInputLeavesNothing();
    void timesBeyondTheSoundAreLeftOutWithANote();
    void unwritableFolderLeavesNothing();
    void fullDiskLeavesNothing();
    void cancelLeavesNothing();
    void anOldVideoIsReplacedOnlyByAWholeOne();
    void proposedPathIsInTheVideosFolder();

  private:
    // Lives as long as the test object, so it is shared by the tests and by the rows of one test.
    // What a row leaves here is still there for the next one, unless it is removed or named after
    // its row.
    QTemporaryDir dir_;
};

// Where a row has fields, the first and the last are "0", and between them stand the starts of
// picture 2, picture 3 and so on. An F() without a value means that there is no timing file, which
// is not the same as an empty list.
void TestStoryVideo::timeline_data() {
    QTest::addColumn<std::optional<QStringList>>("fields");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<double>("soundSeconds");
    QTest::addColumn<Starts>("starts");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("error");
    using F = std::optional<QStringList>;
    QTest::newRow("no pictures: the stand-in")
        << F(QStringList{"0", "2", "0"}) << 0 << 60.0 << Starts{{kStandInShot, 0}} << ""
        << "";
    QTest::newRow("no timing file: picture 1 throughout")
        << F() << 3 << 60.0 << Starts{{0, 0}} << ""
        << "";
    QTest::newRow("finished on the first picture")
        << F(QStringList{"0", "0"}) << 1 << 60.0 << Starts{{0, 0}} << ""
        << "";
    QTest::newRow("three pictures at exact times")
        << F(QStringList{"0", "12.345", "30", "0"}) << 3 << 60.0
        << Starts{{0, 0}, {1, 12.345}, {2, 30}} << ""
        << "";
    // Three starts, 0, 5 and 10, meet two pictures. The start at 10 has nothing to show, so
    // picture 2 stays to the end, and no note is made of it.
    QTest::newRow("fewer pictures than times: the last stays")
        << F(QStringList{"0", "5", "10", "0"}) << 2 << 60.0 << Starts{{0, 0}, {1, 5}} << ""
        << "";
    // Pictures 3 and 4 have no start and so get no shot. This too passes without a note.
    QTest::newRow("more pictures than times")
        << F(QStringList{"0", "5", "0"}) << 4 << 60.0 << Starts{{0, 0}, {1, 5}} << ""
        << "";
    // The comma must give the same number as a point would, whatever the locale of the computer
    // that reads the file.
    QTest::newRow("a comma as decimal separator")
        << F(QStringList{"0", "7,5", "0"}) << 2 << 60.0 << Starts{{0, 0}, {1, 7.5}} << ""
        << "";
    // Starts may be equal but not fall. Picture 2 keeps its shot in the list although it lasts 10
    // - 10 = 0 seconds.
    QTest::newRow("equal times: the picture between is shown for no time")
        << F(QStringList{"0", "10", "10", "0"}) << 3 << 60.0 << Starts{{0, 0}, {1, 10}, {2, 10}}
        << ""
        << "";
    QTest::newRow("an earlier time is damage")
        << F(QStringList{"0", "10", "4", "0"}) << 3 << 60.0 << Starts{} << ""
        << "The timing file is damaged: \"4\" comes after \"10\" but is earlier.";
    // The order is checked for times that no picture uses as well: 4 would be the start of a third
    // picture, and there are only two.
    QTest::newRow("an earlier time beyond the pictures is damage too")
        << F(QStringList{"0", "10", "4", "0"}) << 2 << 60.0 << Starts{} << ""
        << "The timing file is damaged: \"4\" comes after \"10\" but is earlier.";
    // A plain text-to-number conversion can accept "nan", and comparisons with it are false, so a
    // check for earlier times alone would let it through.
    QTest::newRow("NaN") << F(QStringList{"0", "nan", "0"}) << 2 << 60.0 << Starts{} << ""
                         << "The timing file is damaged: \"nan\" is not a time (Type mismatch).";
    // -1 is also earlier than 3, but the message expected is the one for a bad time, so the sign
    // has to be judged before the order.
    QTest::newRow("negative")
        << F(QStringList{"0", "3", "-1", "0"}) << 3 << 60.0 << Starts{} << ""
        << "The timing file is damaged: \"-1\" is not a time (Type mismatch).";
    // With 80 s of sound, 95 and 99 both come too late. The note gives the time of the first one,
    // 95.0, and the range of pictures left out.
    QTest::newRow("times beyond the sound")
        << F(QStringList{"0", "5", "95", "99", "0"}) << 4 << 80.0 << Starts{{0, 0}, {1, 5}}
        << "Picture 3 is due at 95.0 s, after the sound ends at 80.0 s: the video leaves out "
           "pictures 3 to 4."
        << "";
    // Half a second beyond the end is already too late. A single picture gets the wording "leaves
    // it out" instead of a range.
    QTest::newRow("the last time just beyond the sound")
        << F(QStringList{"0", "80.5", "0"}) << 2 << 80.0 << Starts{{0, 0}}
        << "Picture 2 is due at 80.5 s, after the sound ends at 80.0 s: the video leaves it out."
        << "";
    QTest::newRow("a field that is not a time")
        << F(QStringList{"0", "abc", "0"}) << 2 << 60.0 << Starts{{0, 0}} << ""
        << "The timing file is damaged: \"abc\" is not a time (Type mismatch).";
}

void TestStoryVideo::timeline() {
    QFETCH(std::optional<QStringList>, fields);
    QFETCH(int, pictures);
    QFETCH(double, soundSeconds);
    QFETCH(Starts, starts);
    QFETCH(QString, note);
    QFETCH(QString, error);
    const Timeline t = BuildTimeline(fields, pictures, soundSeconds);
    QCOMPARE(t.error, error);
    // A damaged timing file ends the check here: the starts and notes of such a timeline are not
    // looked at.
    if (!error.isEmpty()) return;
    QCOMPARE(startsOf(t), starts);
    // An empty expected note stands for no notes. Two notes would come out joined by a bar, which
    // no row expects, so an extra note fails the test.
    QCOMPARE(t.notes.join('|'), note);
}

void TestStoryVideo::picturesComeAtTheirTimes() {
    // A wide red picture, then a tall blue one at 2 s, over a 4 s tone.
    const QString folder =
        makeRecording(dir_.path(), "Two colours", 4.0,
                      {"-r", "16000", "-c", "1", "-e", "ima-adpcm"}, QByteArray(" 2 \r\n"));
    writePlainPicture(folder + "/picture01.bmp", kRed, {400, 300});
    writePlainPicture(folder + "/picture02.bmp", kBlue, {300, 600});
    const QString video = dir_.filePath("two-colours.mp4");
    const StoryVideoResult result = exportVideo(folder, video);
    QCOMPARE(result.outcome, StoryVideoResult::Made);
    // Both pictures start within the 4 s of sound, so there is nothing to report.
    QVERIFY(result.notes.isEmpty());

    const QJsonObject probe = probeVideo(video);
    // The order counts too: the checks of width, height and pixel format below read stream 0 and
    // need it to be the picture.
    QCOMPARE(streamCodecs(probe), (QStringList{"h264", "aac"}));
    const QJsonObject picture = probe["streams"].toArray()[0].toObject();
    QCOMPARE(picture["width"].toInt(), 1280);
    QCOMPARE(picture["height"].toInt(), 720);
    QCOMPARE(picture["pix_fmt"].toString(), QString("yuv420p"));
    // The length cannot be expected to be exact, as AAC codes sound in whole frames. One of 1024
    // samples at 16 kHz lasts 0.064 s, well within the 0.2 s allowed.
    QVERIFY2(std::abs(probedSeconds(probe) - 4.0) <= 0.2,
             qPrintable(QString::number(probedSeconds(probe))));
    // The index comes first, so that the video plays while it downloads.
    const QStringList boxes = mp4Boxes(video);
    // indexOf gives -1 for a missing box. Without the first condition a file with no moov would
    // pass, since -1 is less than the position of mdat.
    QVERIFY2(boxes.indexOf("moov") >= 0 && boxes.indexOf("moov") < boxes.indexOf("mdat"),
             qPrintable(boxes.join(' ')));

    // Fitted and centred, not stretched: 960 x 720 of red, then 360 x 720 of blue.
    struct Look {
        // Seconds from the start of the video.
        double at;
        // Pixels in the 1280 x 720 frame, counted from the top left.
        QPoint point;
        QColor colour;
    };
    // Points lie about 10 pixels either side of the picture edges. Red is 960 wide, so its bars
    // are (1280 - 960) / 2 = 160 wide: x = 170 is picture, 150 and 1130 are background. Blue is
    // 360 wide with bars of 460: 470 is picture, 450 is background.
    const Look looks[] = {
        {0.0, {640, 360}, kRed},
        {1.0, {640, 360}, kRed},
        {1.0, {170, 100}, kRed},
        {1.0, {150, 100}, kVideoBackground},
        {1.0, {1130, 600}, kVideoBackground},
        {1.7, {640, 360}, kRed},
        {2.0, {640, 360}, kBlue},
        {3.0, {470, 360}, kBlue},
        {3.0, {450, 360}, kVideoBackground},
        {3.8, {640, 360}, kBlue},
    };
    // The change is pinned from both sides: the frame at 1.7 s is still red, and the one at
    // exactly 2.0 s must already be blue.
    for (const Look& look : looks) {
        const QImage frame = frameAt(video, look.at);
        QCOMPARE(frame.size(), QSize(1280, 720));
        const QColor seen = frame.pixelColor(look.point);
        QVERIFY2(alike(seen, look.colour), qPrintable(QString("at %1 s, (%2, %3): %4, expected %5")
                                                          .arg(look.at)
                                                          .arg(look.point.x())
                                                          .arg(look.point.y())
                                                          .arg(seen.name(), look.colour.name())));
    }
}

void TestStoryVideo::whatTheFramesShow_data() {
    QTest::addColumn<QStringList>("pictures");  // "name:colour"
    QTest::addColumn<QByteArray>("timing");     // "-" for no timing file
    QTest::addColumn<QColor>("early");          // at 1 s
    QTest::addColumn<QColor>("late");           // at 3 s
    QTest::newRow("no timing file: picture 1 throughout")
        << QStringList{"picture01.bmp", "picture02.bmp"} << QByteArray("-") << kRed << kRed;
    QTest::newRow("no pictures: the stand-in")
        << QStringList{} << QByteArray(" \r\n") << kPurple << kPurple;
    // Picture 2 is a WMF, so its orange appears only if the export can draw metafiles as well as
    // pixel images.
    QTest::newRow("a metafile drawn as the player draws it")
        << QStringList{"picture01.bmp", "picture02.wmf"} << QByteArray(" 2 \r\n") << kRed
        << kOrange;
    QTest::newRow("a GIF and a JPEG") << QStringList{"picture01.gif", "picture02.jpg"}
                                      << QByteArray(" 2 \r\n") << kRed << kOrange;
}

void TestStoryVideo::whatTheFramesShow() {
    QFETCH(QStringList, pictures);
    QFETCH(QByteArray, timing);
    QFETCH(QColor, early);
    QFETCH(QColor, late);
    // The row's tag makes the recording and video names differ within the shared folder. "Frames "
    // takes 7 of the 24 characters, so a new row's tag must differ from the others in its first
    // 17.
    const QString name = QString("Frames %1").arg(QTest::currentDataTag()).left(24);
    // "-" becomes nullopt, which asks for no timing file. Any other bytes, even only white space,
    // are passed on as the content of one.
    const QString folder =
        makeRecording(dir_.path(), name, 4.0, {"-r", "16000", "-c", "1", "-e", "ima-adpcm"},
                      timing == "-" ? std::nullopt : std::optional<QByteArray>(timing));
    // Two colours serve at most two pictures in a row: the first is painted red and the second
    // orange, whatever the file type.
    const QColor colours[] = {kRed, kOrange};
    for (int i = 0; i < pictures.size(); ++i) {
        writePlainPicture(folder + "/" + pictures[i], colours[i], {320, 240});
    }
    const QString standIn = dir_.filePath("nopictures.gif");
    writePlainPicture(standIn, kPurple, {200, 200});
    const QString video = dir_.filePath(name + ".mp4");
    QCOMPARE(exportVideo(folder, video, standIn).outcome, StoryVideoResult::Made);
    // Both samples lie a full second away from the change at 2 s. The centre of the frame is
    // inside any fitted and centred picture, so its shape does not matter here.
    const QColor seenEarly = frameAt(video, 1.0).pixelColor(640, 360);
    const QColor seenLate = frameAt(video, 3.0).pixelColor(640, 360);
    QVERIFY2(alike(seenEarly, early) && alike(seenLate, late),
             qPrintable(seenEarly.name() + " then " + seenLate.name()));
}

// The format lists are arguments for writing the sound: -r is the rate, -c the channels, -b the
// bits of a sample and -e the encoding.
void TestStoryVideo::everyRecordingQualityIsHeard_data() {
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<int>("channels");
    QTest::newRow("low: 4-bit ADPCM, 16 kHz mono")
        << QStringList{"-r", "16000", "-c", "1", "-e", "ima-adpcm"} << 1;
    QTest::newRow("medium: 8-bit, 44.1 kHz mono")
        << QStringList{"-r", "44100", "-c", "1", "-b", "8", "-e", "unsigned"} << 1;
    QTest::newRow("high: 16-bit, 44.1 kHz stereo")
        << QStringList{"-r", "44100", "-c", "2", "-b", "16"} << 2;
    // 11111 Hz is not among the standard AAC rates, which go from 11025 to 12000, so the sound
    // cannot be passed to the encoder at its own rate.
    QTest::newRow("a rate AAC does not take (11 kHz resampled)")
        << QStringList{"-r", "11111", "-c", "1", "-b", "16"} << 1;
}

void TestStoryVideo::everyRecordingQualityIsHeard() {
    QFETCH(QStringList, format);
    QFETCH(int, channels);
    const QString folder = makeRecording(dir_.path(), "Tone", 3.0, format);
    writePlainPicture(folder + "/picture01.jpg", kRed, {640, 480});
    const QString video = dir_.filePath("tone.mp4");
    const StoryVideoResult result = exportVideo(folder, video);
    QVERIFY2(result.outcome == StoryVideoResult::Made, qPrintable(result.reason));
    const QJsonObject probe = probeVideo(video);
    QCOMPARE(streamCodecs(probe), (QStringList{"h264", "aac"}));
    QVERIFY2(std::abs(probedSeconds(probe) - 3.0) <= 0.2,
             qPrintable(QString::number(probedSeconds(probe))));
    QCOMPARE(probe["streams"].toArray()[1].toObject()["channels"].toInt(channels), channels);

    const QString wav = dir_.filePath("heard.wav");
    QVERIFY(decodeSound(video, wav));
    int rate = 0;
    // Leaves out the first and last 200 ms of the 3 s tone, where the start and the padding of the
    // coded sound could disturb the measurement.
    const QVector<float> heard = readMono(wav, 200, 2800, &rate);
    // Loudness comes before pitch, because the pitch of silence means nothing. Silence gives 0,
    // and a full-scale sine about 0.71.
    QVERIFY(rms(heard) > 0.2);
    const double pitch = pitchHz(heard, rate);
    // The pitch shows whether rate and channels were understood. A 16 kHz sound played as 44.1 kHz
    // would give 440 x 44100 / 16000, about 1213 Hz, and stereo samples read as mono would give
    // 220 Hz.
    QVERIFY2(std::abs(pitch - 440) < 5, qPrintable(QString::number(pitch)));
    // The next row builds "Tone" again in the same place and must not find this row's sound in it.
    QDir(folder).removeRecursively();
}

// The reason column holds a part of the message. Rows about folders leave out the path in front,
// which lies in a temporary folder and differs from run to run.
void TestStoryVideo::badInputLeavesNothing_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a damaged sound") << "sound"
                                     << "The sound file \"Bad.wav\" is damaged: it cannot be read "
                                        "as a sound.";
    QTest::newRow("a damaged picture") << "picture"
                                       << "The picture \"picture02.jpg\" is damaged: ";
    // Opening a FIFO for reading normally waits until someone writes to it. An export that opened
    // picture 2 without looking at what the link leads to would hang instead of failing.
    QTest::newRow("a link to a FIFO")
        << "fifo"
        << "The picture \"picture02.jpg\" is damaged: This is not a picture file.";
    QTest::newRow("a picture too complex to draw")
        << "complex"
        << "The picture \"picture02.wmf\" is damaged: The picture is too complex to draw.";
    QTest::newRow("a cut-off picture")
        << "cut"
        << "The picture \"picture02.jpg\" is damaged: The picture file is cut off.";
    QTest::newRow("a damaged timing file")
        << "timing"
        << "The timing file is damaged: \"x1\" is not a time (Type mismatch).";
    QTest::newRow("no sound file") << "nosound"
                                   << "The recording \"Bad\" holds no sound file.";
    QTest::newRow("a folder that is not a recording") << "name"
                                                      << "is not a recording: its name "
                                                         "does not end in \".story\".";
    QTest::newRow("no such folder") << "missing"
                                    << "is not a recording: there is no such folder.";
    QTest::newRow("the target is a folder") << "target folder"
                                            << "out.mp4\" is a folder.";
    QTest::newRow("the target's folder is missing") << "no target folder"
                                                    << "The video cannot be saved in ";
}

// Starts from a good recording with two pictures and spoils one thing, chosen by name. A name
// without a branch below would leave the recording good, and the row would then fail because the
// video is made.
void TestStoryVideo::badInputLeavesNothing() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    // Each row has its own folder, as rows rename, replace and delete parts of the recording.
    QTemporaryDir work;
    QString folder =
        makeRecording(work.path(), "Bad", 3.0, {"-r", "16000", "-c", "1"}, QByteArray(" 1 \r\n"));
    writePlainPicture(folder + "/picture01.jpg", kRed, {640, 480});
    writePlainPicture(folder + "/picture02.jpg", kBlue, {640, 480});
    // Kept apart from the recording, so that its listing shows just what the export leaves behind.
    const QString out = work.path() + "/videos";
    QDir().mkpath(out);
    QString target = out + "/out.mp4";
    // Both words of a WAV header are present, but WAVE sits at byte 10 instead of 8, and no format
    // or data chunk follows.
    if (damage == "sound") writeFile(folder + "/Bad.wav", "RIFF junk WAVE and more junk");
    if (damage == "picture") {
        QFile f(folder + "/picture02.jpg");
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.resize(300);  // the header stays, the picture is gone
    }
    if (damage == "fifo") {
        // The real picture has to go first: QFile::link does not overwrite a file that exists.
        QFile::remove(folder + "/picture02.jpg");
        QCOMPARE(mkfifo(QFile::encodeName(work.path() + "/fifo").constData(), 0600), 0);
        QVERIFY(QFile::link(work.path() + "/fifo", folder + "/picture02.jpg"));
    }
    if (damage == "complex") {
        // More clipping than the renderer's budget allows.
        MetafileBuilder m({0, 0, 1000, 700});
        // The right edge runs from 1000 down to 501 and then starts over, so each clip differs
        // from the one before it, and the area they have in common never becomes empty.
        for (int i = 0; i < 50'001; ++i) m.intersectClip({0, 0, 1000 - i % 500, 700});
        QFile::remove(folder + "/picture02.jpg");
        writeFile(folder + "/picture02.wmf", m.bytes());
    }
    // Keeps 60 percent of the file, so the header and part of the image data remain. JPEG decoders
    // often fill up such a picture with only a warning, but here it must count as an error.
    if (damage == "cut")
        QVERIFY(QFile::resize(folder + "/picture02.jpg",
                              QFileInfo(folder + "/picture02.jpg").size() * 6 / 10));
    if (damage == "timing") writeFile(folder + "/timing", " x1 \r\n");
    if (damage == "nosound") QFile::remove(folder + "/Bad.wav");
    if (damage == "name") {
        QVERIFY(QDir().rename(folder, work.path() + "/Bad"));
        folder = work.path() + "/Bad";
    }
    if (damage == "missing") folder = work.path() + "/Gone.story";
    // Makes a folder under the very name the video should get.
    if (damage == "target folder") QDir().mkpath(target);
    if (damage == "no target folder") target = out + "/not here/out.mp4";
    // Listed after the damage is done, since the "target folder" row puts out.mp4 itself into this
    // folder.
    const QStringList before = entries(out);

    const StoryVideoResult result = exportVideo(folder, target);
    QCOMPARE(result.outcome, StoryVideoResult::Failed);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY(!result.reason.contains('\n'));
    // The reason must read as one sentence on one line. A double stop would appear if a decoder's
    // message, ending in its own stop, were built into ours.
    QVERIFY2(result.reason.endsWith('.') && !result.reason.contains(".."),
             qPrintable(result.reason));
    QCOMPARE(entries(out), before);
    // In the excepted row the target is the folder made above, which must survive the failed
    // export.
    if (damage != "target folder") QVERIFY(!QFile::exists(target));
}

// Follows the rule for late times through a real folder. Picture 2 comes at 1 s and picture 3 at
// 7.5 s, while the sound file lasts 3 s, so the export still succeeds with two pictures and one
// note.
void TestStoryVideo::timesBeyondTheSoundAreLeftOutWithANote() {
    const QString folder = makeRecording(dir_.path(), "Cut short", 3.0, {"-r", "16000", "-c", "1"},
                                         QByteArray(" 1 7.5 \r\n"));
    for (const char* name : {"picture01.bmp", "picture02.bmp", "picture03.bmp"}) {
        writePlainPicture(folder + "/" + name, kRed, {64, 48});
    }
    const QString video = dir_.filePath("cut-short.mp4");
    const StoryVideoResult result = exportVideo(folder, video);
    QCOMPARE(result.outcome, StoryVideoResult::Made);
    QCOMPARE(result.notes, QStringList{"Picture 3 is due at 7.5 s, after the sound ends at 3.0 s: "
                                       "the video leaves it out."});
    // The sound decides the length.
    QVERIFY(std::abs(probedSeconds(probeVideo(video)) - 3.0) <= 0.2);
}

void TestStoryVideo::unwritableFolderLeavesNothing() {
    const QString folder = makeRecording(dir_.path(), "Locked out", 2.0);
    writePlainPicture(folder + "/picture01.bmp", kRed, {64, 48});
    const QString out = dir_.filePath("read-only");
    QDir().mkpath(out);
    makeReadOnly(out);
    // The other user must be able to pass through the shared folder and read the recording.
    // Otherwise the export would fail for a different reason than the one tested. The target
    // folder stays read-only.
    openToAll(dir_.path());
    for (const QString& f : entries(folder)) openToAll(folder + "/" + f);
    openToAll(folder);
    // The child reports 0 when the export failed for the folder's rights and left nothing.
    const int status = runUnprivileged([&] {
        // Runs in the child, where a failed QCOMPARE would not reach the parent's test result. So
        // the checks end in a bool and an exit status, and the reason is printed as a warning.
        const StoryVideoResult r = exportVideo(folder, out + "/out.mp4");
        const bool told =
            r.outcome == StoryVideoResult::Failed &&
            r.reason == "The video cannot be saved in \"" + out + "\": Permission denied.";
        if (!told) qWarning() << r.outcome << r.reason;
        return told && entries(out).isEmpty() ? 0 : 1;
    });
    QCOMPARE(status, 0);
}

void TestStoryVideo::fullDiskLeavesNothing() {
    SmallDisk disk(256);
    PARLARA_REQUIRE_SMALL_DISK(disk);
    // Noise makes a frame far larger than the disk.
    const QString folder = makeRecording(dir_.path(), "Too big", 6.0);
    QImage noise(1600, 1200, QImage::Format_RGB32);
    // Each colour channel follows a pattern of its own, with values below 256, so neighbouring
    // pixels differ and the encoder finds little to save.
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb(x * y % 251, (x ^ y) % 253, (x + 3 * y) % 241));
    }
    noise.save(folder + "/picture01.bmp");
    const StoryVideoResult result = exportVideo(folder, disk.file("full.mp4"));
    QCOMPARE(result.outcome, StoryVideoResult::Failed);
    QVERIFY2(result.reason.contains("No space left on device"), qPrintable(result.reason));
    // The listing must be empty, so an unfinished file under a temporary name would fail here too.
    QCOMPARE(entries(disk.path()), QStringList{});
}

void TestStoryVideo::cancelLeavesNothing() {
    const QString folder = makeRecording(dir_.path(), "Stopped", 20.0);
    writePlainPicture(folder + "/picture01.bmp", kRed, {64, 48});
    const QString out = dir_.filePath("cancelled");
    QDir().mkpath(out);
    double last = 0;
    bool forward = true;
    // Notes whether progress ever goes back, and asks for a stop by returning false from one half
    // on.
    const StoryVideoResult result = exportVideo(folder, out + "/out.mp4", {}, [&](double done) {
        forward = forward && done >= last;
        last = done;
        return done < 0.5;
    });
    QCOMPARE(result.outcome, StoryVideoResult::Cancelled);
    QVERIFY(forward);
    // The export has to stop soon after the first refusal. This also needs reports in steps finer
    // than a tenth, which the 20 s of sound leave room for.
    QVERIFY(last >= 0.5 && last < 0.6);
    QCOMPARE(entries(out), QStringList{});
}

void TestStoryVideo::anOldVideoIsReplacedOnlyByAWholeOne() {
    const QString folder = makeRecording(dir_.path(), "Again", 2.0);
    writePlainPicture(folder + "/picture01.bmp", kRed, {64, 48});
    const QString video = dir_.filePath("again.mp4");
    // Not a video at all, so its bytes show at once whether the file was touched. The first export
    // below is refused only when progress reaches 1.0, the last moment before the old file would
    // be replaced.
    writeFile(video, "an older video");
    // Stopped at the very end: the older video stays as it was.
    QCOMPARE(exportVideo(folder, video, {}, [](double done) { return done < 1.0; }).outcome,
             StoryVideoResult::Cancelled);
    QCOMPARE(readFile(video), QByteArray("an older video"));
    QCOMPARE(exportVideo(folder, video).outcome, StoryVideoResult::Made);
    QCOMPARE(streamCodecs(probeVideo(video)), (QStringList{"h264", "aac"}));
    // Looks for unfinished files by the ".part-" in their names. The folder is shared, so one left
    // here by an earlier test would show as well.
    QVERIFY(!entries(dir_.path()).join(' ').contains(".part-"));
}

void TestStoryVideo::proposedPathIsInTheVideosFolder() {
    QTemporaryDir home;
    // qgetenv gives an empty value both for an unset and for an empty variable, so for
    // XDG_CONFIG_HOME a flag records which it was.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    // No Videos folder: the home folder.
    const QString without = ProposedVideoPath("Anna's story");
    // The three proposals build on each other: first there is no Videos folder, then there is one,
    // then the folders file names another. The order of these steps matters.
    QDir().mkpath(home.path() + "/Videos");
    const QString with = ProposedVideoPath("Anna's story");
    // A Videos folder named in the user's folders file.
    writeFile(home.path() + "/.config/user-dirs.dirs", "XDG_VIDEOS_DIR=\"$HOME/Filme\"\n");
    QDir().mkpath(home.path() + "/Filme");
    const QString named = ProposedVideoPath("Anna's story");
    // The environment is put back before the comparisons. A failing QCOMPARE leaves the function
    // at once, and HOME would then go on pointing to a deleted temporary folder.
    qputenv("HOME", oldHome);
    if (hadConfig) {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    QCOMPARE(without, home.path() + "/Anna's story.mp4");
    QCOMPARE(with, home.path() + "/Videos/Anna's story.mp4");
    // The Videos folder still exists at this point, so the folder named in the user's file must
    // win over it.
    QCOMPARE(named, home.path() + "/Filme/Anna's story.mp4");
}

// The class has Q_OBJECT and is defined in a .cpp file, so the code that moc makes for it is
// included here, after the class.
QTEST_MAIN(TestStoryVideo)
#include "test_story_video.moc"
