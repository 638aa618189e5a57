/*
 * Runs a pulseaudio process whose socket, runtime folder and log lie in a temporary folder, and
 * reaches it through the environment that environment() builds. start() has to succeed before
 * feedTone(), which plays into the sink behind the virtual microphone. Failures of start() leave
 * their reason in problem_.
 */
#include "support/PrivateSoundServer.h"

#include <QDir>
#include <QFile>

#include "support/SoundFixtures.h"

namespace parlara::test {

namespace {

// False also when pactl cannot be started or gives no answer within five seconds.
bool pactl(const QProcessEnvironment& env, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start("pactl", args);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

PrivateSoundServer::PrivateSoundServer() = default;

// The feeder goes first, as it is a client of the server, and both are ended before the members
// are destroyed and the temporary folder with them.
PrivateSoundServer::~PrivateSoundServer() {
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
    const QString runtime = dir_.path() + "/xdg";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = environment();
    // PULSE_SERVER tells clients where to connect; this process is the server itself.
    env.remove("PULSE_SERVER");
    server_ = std::make_unique<QProcess>();
    server_->setProcessEnvironment(env);
    server_->setStandardOutputFile(dir_.path() + "/pulse.log");
    server_->setStandardErrorFile(dir_.path() + "/pulse.log", QIODevice::Append);
    // Without a daemon fork the child process is the server, so state() and kill() act on it
    // directly. With -n only the modules named here are loaded, and micsink must come before the
    // source that takes its monitor as master.
    server_->start(
        "pulseaudio",
        {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--log-target=stderr",
         "-L", "module-native-protocol-unix auth-anonymous=1", "-L",
         "module-null-sink sink_name=speakers", "-L", "module-null-sink sink_name=micsink", "-L",
         "module-remap-source source_name=virtmic master=micsink.monitor"});
    if (!server_->waitForStarted(5000)) {
        problem_ = "pulseaudio did not start: " + server_->errorString();
        return false;
    }
    // A started process may not have its socket yet, so it is asked up to 100 times with 100 ms
    // between, and given up early once it has ended.
    for (int i = 0; i < 100; ++i) {
        if (pactl(environment(), {"info"})) {
            pactl(environment(), {"set-default-sink", "speakers"});
            pactl(environment(), {"set-default-source", "virtmic"});
            return true;
        }
        if (server_->state() == QProcess::NotRunning) break;
        runFor(100);
    }
    QFile log(dir_.path() + "/pulse.log");
    log.open(QIODevice::ReadOnly);
    problem_ = "pulseaudio did not answer: " + QString::fromUtf8(log.readAll());
    return false;
}

bool PrivateSoundServer::running() const {
    return server_ && server_->state() == QProcess::Running;
}

// Does nothing when the server never started or is already gone, so it may be called again, as the
// destructor does.
void PrivateSoundServer::kill() {
    if (!running()) return;
    server_->kill();
    server_->waitForFinished(5000);
}

bool PrivateSoundServer::feedTone(double hz, double amplitude) {
    // Replacing an earlier feeder destroys its QProcess, which kills that process.
    feeder_ = std::make_unique<QProcess>();
    feeder_->setProcessEnvironment(environment());
    feeder_->start("bash", {"-c", QString("sox -q -n -r 44100 -c 2 -b 16 -e signed -t raw - "
                                          "synth 600 sine %1 vol %2 | pacat --playback "
                                          "--device=micsink --format=s16le --rate=44100 "
                                          "--channels=2 --latency-msec=50")
                                      .arg(hz)
                                      .arg(amplitude)});
    const bool ok = feeder_->waitForStarted(3000);
    runFor(2500);  // a fresh null sink renders ahead, then runs in real time
    // A pipeline that could not connect has ended by now, so still running is the sign that the
    // tone flows. It stops by itself after the 600 seconds given to sox.
    return ok && feeder_->state() == QProcess::Running;
}

}  // namespace parlara::test
