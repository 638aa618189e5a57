#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace parlara {

// Runs jobs one after another on a thread of its own, so that the caller never waits on a network
// share that has stopped answering (its writes then block for as long as the share's client
// waits). A job that has been running for longer than the caller's patience says so.
class SerialWorker {
  public:
    SerialWorker();
    // Lets the queued jobs finish, waiting for them only while the worker is not stuck; a stuck
    // thread is let go and ends by itself once its share answers (or with the program).
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> job);
    // A job has been running for longer than `patienceMs`.
    bool stuck(int patienceMs) const;
    // Waits until every job posted so far has run; false when that took longer than `ms`.
    bool drain(int ms);
    // The same while the caller's event loop runs, so that its windows answer meanwhile: false
    // when a job has run for longer than `patienceMs`, or as soon as `giveUp` says so.
    bool drainLive(int patienceMs, const std::function<bool()>& giveUp = {});

  private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace parlara
