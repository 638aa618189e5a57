// parlara-soundcheck: checks a machine's sound through Parlara's own capture, player and mixer.
//   parlara-soundcheck record SECONDS QUALITY OUT.wav [--pause-at MS --pause-for MS]
//   parlara-soundcheck play FILE
//   parlara-soundcheck volume PERCENT
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "platform/AudioSettle.h"
#include "platform/PulseVolume.h"
#include "sound/Capture.h"
#include "sound/MediaPlayer.h"
#include "sound/Mixer.h"

using namespace parlara;

namespace {

// Runs one of three sound commands, writing results to standard output and failures to standard
// error. main picks the command, hands it the remaining arguments and lets the audio settle before
// returning its exit code: 0 for success, 1 for a failure, 2 for wrong usage and 3 for no sound
// server. Recording and playing wait in local event loops, since main never runs the application's
// own.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// Hands the code back, so a caller can report and leave in one return statement.
int fail(const QString& message, int code = 1) {
    QTextStream(stderr) << "parlara-soundcheck: " << message << Qt::endl;
    return code;
}

int usage() {
    return fail(
        "usage:\n"
        "  parlara-soundcheck record SECONDS QUALITY OUT.wav [--pause-at MS --pause-for MS]\n"
        "  parlara-soundcheck play FILE\n"
        "  parlara-soundcheck volume PERCENT",
        2);
}

// Qt's audio devices list nothing without a server; libpulse tells why.
bool serverReachable(QString* why) {
    // A connection of its own, made only to learn whether the server answers and, if not, the
    // reason.
    platform::PulseVolume server;
    if (server.connect()) return true;
    *why = server.lastError();
    return false;
}

// Tells a missing server apart from other failures.
int failOrNoServer(const QString& message) {
    // The server is tried only after something has failed. The caller's message is used when it
    // answers; otherwise its absence is reported with code 3.
    QString why;
    if (!serverReachable(&why)) return fail("no sound server: " + why, 3);
    return fail(message);
}

int record(const QStringList& args) {
    if (args.size() < 3) return usage();
    bool okSeconds = false, okQuality = false;
    const double seconds = args[0].toDouble(&okSeconds);
    const int quality = args[1].toInt(&okQuality);
    const QString target = QFileInfo(args[2]).absoluteFilePath();
    // A negative pauseAt means that no pause was asked for.
    qint64 pauseAt = -1, pauseFor = 0;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--pause-at")
            pauseAt = args[i + 1].toLongLong();
        else if (args[i] == "--pause-for")
            pauseFor = args[i + 1].toLongLong();
        else
            return usage();
    }
    if (!okSeconds || !okQuality || seconds <= 0) return usage();

    Capture capture;
    // The capture gets the folder of the target file, which is why the path was made absolute
    // first.
    if (!capture.StartCapture(quality, QFileInfo(target).absolutePath())) {
        return failOrNoServer("cannot record: " + capture.lastError());
    }
    // Waits, but not past the moment the recording stops by itself.
    QEventLoop interrupted;
    // Ends whichever wait is running when the recording stops by itself.
    QObject::connect(&capture, &Capture::interrupted, &interrupted, &QEventLoop::quit);
    auto wait = [&](qint64 ms) {
        // Catches an interruption that came while no loop was running, whose signal nobody would
        // have heard. It also makes all later waits return at once.
        if (capture.interruption() != Capture::Interruption::None || ms <= 0) return;
        // After an interruption this timer may still be pending, but it cannot cut a later wait
        // short, as none will start.
        QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, &interrupted,
                           &QEventLoop::quit);
        interrupted.exec();
    };
    const qint64 total = static_cast<qint64>(seconds * 1000);
    // Pause time is not counted in the total: 10 seconds with a pause at 4000 for 2000 waits 4000,
    // 2000 and then 6000 ms. A pause at or beyond the end is left out.
    if (pauseAt >= 0 && pauseAt < total) {
        wait(pauseAt);
        capture.PauseCapture();
        const qint64 atPause = capture.CapturePosition();
        wait(pauseFor);
        // The two positions show whether the capture stood still during the pause.
        out() << "paused at " << atPause << " ms, after the pause " << capture.CapturePosition()
              << " ms" << Qt::endl;
        capture.ResumeCapture();
        wait(total - pauseAt);
    } else {
        wait(total);
    }
    // Paused before the figures are read, so that position and frame count belong to the same
    // moment.
    capture.PauseCapture();
    const qint64 position = capture.CapturePosition();
    const qint64 frames = capture.framesWritten();
    const bool cut = capture.interruption() != Capture::Interruption::None;
    // Kept before saving, which may put its own error in its place.
    const QString why = capture.lastError();
    if (!capture.SaveCapture(target)) return fail("cannot save: " + capture.lastError());
    out() << "frames " << frames << Qt::endl;
    out() << position << Qt::endl;
    // An interrupted recording is saved and reported first, and only then counts as a failure.
    if (cut) {
        return fail(QString("recording stopped after %1 ms: %2; the sound so far is saved in %3")
                        .arg(position)
                        .arg(why, target));
    }
    return 0;
}

int play(const QStringList& args) {
    if (args.size() != 1) return usage();
    MediaPlayer player;
    player.setTimeFormat(0);
    player.setFileName(QFileInfo(args[0]).absoluteFilePath());
    player.setWait(true);
    if (!player.Command("open")) return fail("cannot open: " + player.lastError());
    out() << "length " << player.Length() << Qt::endl;
    if (!player.Command("play")) return failOrNoServer("cannot play: " + player.lastError());
    QTimer report;
    report.setTimerType(Qt::PreciseTimer);
    QObject::connect(&report, &QTimer::timeout,
                     [&] { out() << "position " << player.Position() << Qt::endl; });
    report.start(250);
    QEventLoop loop;
    QObject::connect(&player, &MediaPlayer::finished, &loop, &QEventLoop::quit);
    // A time limit in case the finished signal never comes: a length of 3000 gives up after 8
    // seconds.
    QTimer::singleShot(static_cast<int>(player.Length()) + 5000, &loop, &QEventLoop::quit);
    // A sound that is no longer playing may have sent its signal already, and the loop would then
    // wait for the full limit.
    if (player.Mode() == MediaPlayer::kModePlaying) loop.exec();
    report.stop();
    // The player's mode decides, since the loop ends the same way on the signal and on the time
    // limit.
    const bool ended = player.Mode() != MediaPlayer::kModePlaying;
    out() << "position " << player.Position() << Qt::endl;
    player.Command("close");
    return ended ? 0 : fail("the sound did not end in time");
}

int volume(const QStringList& args) {
    bool ok = false;
    // With no argument, value(0) is an empty string, which fails the conversion and so leads to
    // the usage text.
    const int percent = args.value(0).toInt(&ok);
    if (args.size() != 1 || !ok || percent < 0 || percent > 100) return usage();
    MixerHandle mixer;
    if (!mixer.open()) return fail("no sound server: " + mixer.server().lastError(), 3);
    MixerControl control;
    if (!GetVolumeControl(mixer, kComponentTypeDstSpeakers, kControlTypeVolume, &control)) {
        return fail("no speakers volume control");
    }
    // The range check above keeps the percentage within 0 to 100, so the narrowing loses nothing.
    const int32_t value = VolumeValueForPercent(control, static_cast<int16_t>(percent));
    if (!SetVolumeControl(mixer, control, value)) return fail("the volume was refused");
    out() << control.sinkName << " " << value << Qt::endl;
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return usage();
    const QString what = args[0];
    // Unknown commands are turned away here, so the last branch below can only mean volume.
    if (what != "record" && what != "play" && what != "volume") return usage();
    int code = what == "record" ? record(args.mid(1))
               : what == "play" ? play(args.mid(1))
                                : volume(args.mid(1));
    // Runs after the command has returned and its local sound objects are gone, but while the
    // application object still exists.
    parlara::platform::LetAudioSettle();
    return code;
}
