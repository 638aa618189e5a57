/*
 * Runs a sound server from a script in a scratch folder and plays a tone into its virtual
 * microphone. Server and feeder get the same environment(), whose paths lie in that folder, and
 * this is how the feeder finds this server and not the desktop's. start() must succeed before
 * feedTone() can; kill() works from the process ids the script leaves in "pids".
 */
#include "support/PrivateSoundServer.h"

#include <QFile>
#include <csignal>

#include "support/SoundFixtures.h"

namespace parlara::test {

PrivateSoundServer::Kind PrivateSoundServer::defaultKind() {
    return qgetenv("PARLARA_TEST_SOUND_SERVER") == "pulseaudio" ? Kind::PulseAudio : Kind::PipeWire;
}

PrivateSoundServer::PrivateSoundServer(Kind kind) : kind_(kind) {}

PrivateSoundServer::~PrivateSoundServer() {
    // The feeder is a process of its own that kill() does not look after, so it is ended first.
    if (feeder_ && feeder_->state() != QProcess::NotRunning) {
        feeder_->kill();
        feeder_->waitForFinished(3000);
    }
    kill();
}

QString PrivateSoundServer::address() const {
    return "unix:" + dir_.path() + "/xdg/pulse/native";
}

QProcessEnvironment PrivateSoundServer::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir_.path() + "/xdg");
    env.insert("PULSE_RUNTIME_PATH", dir_.path() + "/xdg/pulse");
    env.insert("PULSE_SERVER", address());
    // A second server on the desktop's session bus would find "org.PulseAudio1" taken and exit.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return env;
}

bool PrivateSoundServer::start() {
    const QString kind = kind_ == Kind::PipeWire ? "pipewire" : "pulseaudio";
    server_ = std::make_unique<QProcess>();
    server_->setProcessEnvironment(environment());
    server_->setStandardOutputFile(dir_.path() + "/server.log");
    server_->setStandardErrorFile(dir_.path() + "/server.log", QIODevice::Append);
    server_->start("bash",
                   {PARLARA_SOURCE_DIR "/tests/support/sound_server.sh", kind, dir_.path()});
    if (!server_->waitForStarted(5000)) {
        problem_ = "bash did not start: " + server_->errorString();
        return false;
    }
    // Waits for the script's "ready" file, for at most 200 rounds, and gives up at once when the
    // script ends. The log then becomes the problem text.
    for (int i = 0; i < 200 && server_->state() == QProcess::Running; ++i) {
        if (QFile::exists(dir_.path() + "/ready")) return true;
        runFor(100);
    }
    QFile log(dir_.path() + "/server.log");
    log.open(QIODevice::ReadOnly);
    problem_ = kind + " did not answer: " + QString::fromUtf8(log.readAll());
    return false;
}

bool PrivateSoundServer::running() const {
    return server_ && server_->state() == QProcess::Running;
}

void PrivateSoundServer::kill() {
    // Nothing to do when it was not started or has already ended, so the destructor may follow a
    // test's own kill().
    if (!running()) return;
    QFile pids(dir_.path() + "/pids");
    if (pids.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : pids.readAll().split('\n')) {
            // An empty or unreadable line gives 0. The test for a positive number matters: kill()
            // with 0 would signal the test's own process group, and with -1 every process it may
            // signal.
            const pid_t pid = line.trimmed().toInt();
            if (pid > 0) ::kill(pid, SIGKILL);
        }
    }
    // With its servers gone the script should end too; if it has not after five seconds, it is
    // killed itself.
    if (!server_->waitForFinished(5000)) {
        server_->kill();
        server_->waitForFinished(5000);
    }
}

bool PrivateSoundServer::feedTone(double hz, double amplitude) {
    feeder_ = std::make_unique<QProcess>();
    feeder_->setProcessEnvironment(environment());
    // Raw samples carry no header, so the format, rate and channels must be the same on both sides
    // of the pipe. The tone lasts 600 seconds at most.
    feeder_->start("bash", {"-c", QString("sox -q -n -r 44100 -c 2 -b 16 -e signed -t raw - "
                                          "synth 600 sine %1 vol %2 | pacat --playback "
                                          "--device=micsink --format=s16le --rate=44100 "
                                          "--channels=2 --latency-msec=50")
                                      .arg(hz)
                                      .arg(amplitude)});
    const bool ok = feeder_->waitForStarted(3000);
    runFor(2500);  // a fresh null sink renders ahead, then runs in real time
    // Looked at after the pause, so a pipeline that started but soon failed, for want of sox or a
    // server, counts as a failure.
    return ok && feeder_->state() == QProcess::Running;
}

}  // namespace parlara::test
