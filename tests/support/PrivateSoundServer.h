#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace parlara::test {

// A sound server of the test's own, laid out like the one of scripts/test.sh (speakers, and the
// virtual microphone "virtmic" fed through "micsink"; tests/support/sound_server.sh starts it),
// so that a test may kill it without taking the shared server from later tests.
class PrivateSoundServer {
  public:
    // PipeWire with its PulseAudio service, as desktops run it; or a plain PulseAudio.
    enum class Kind { PipeWire, PulseAudio };
    // The test command's choice: PARLARA_TEST_SOUND_SERVER=pulseaudio, else PipeWire.
    static Kind defaultKind();

    explicit PrivateSoundServer(Kind kind = defaultKind());
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Starts it and waits until it answers; false (and problem()) when it did not.
    bool start();
    // Kills it as a crash would (SIGKILL) and waits until it is gone.
    void kill();
    bool running() const;
    QString problem() const { return problem_; }
    // "unix:<socket>", for PULSE_SERVER.
    QString address() const;
    // The system environment with this server as the one to use.
    QProcessEnvironment environment() const;
    // Feeds a tone into the virtual microphone in real time until the server or the feeder ends.
    bool feedTone(double hz, double amplitude = 0.5);

  private:
    Kind kind_;
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> feeder_;
    QString problem_;
};

}  // namespace parlara::test
