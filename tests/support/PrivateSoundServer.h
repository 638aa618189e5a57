#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace parlara::test {

// A PulseAudio of the test's own, laid out like the one of scripts/test.sh (speakers, and the
// virtual microphone "virtmic" fed through "micsink"), so that a test may kill it without taking
// the shared server from later tests.
class PrivateSoundServer {
  public:
    PrivateSoundServer();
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
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> feeder_;
    QString problem_;
};

}  // namespace parlara::test
