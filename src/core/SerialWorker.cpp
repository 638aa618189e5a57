#include "core/SerialWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace parlara {

struct SerialWorker::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<std::function<void()>> jobs;
    bool stop = false;
    quint64 posted = 0;
    quint64 finished = 0;
    QElapsedTimer clock;
    std::atomic<qint64> busySince{-1};  // ms on the clock; -1 while no job runs
};

SerialWorker::SerialWorker() : state_(std::make_shared<State>()) {
    state_->clock.start();
    thread_ = std::thread([state = state_] {
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->wake.wait(lock, [&] { return state->stop || !state->jobs.empty(); });
            if (state->jobs.empty()) return;  // stopped, and nothing left
            std::function<void()> job = std::move(state->jobs.front());
            state->jobs.pop_front();
            state->busySince = state->clock.elapsed();
            lock.unlock();
            job();
            lock.lock();
            state->busySince = -1;
            ++state->finished;
            state->done.notify_all();
        }
    });
}

SerialWorker::~SerialWorker() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
    }
    state_->wake.notify_all();
    // A share that answers finishes its last writes within moments; one already waited on for
    // half a second is not waited for again.
    if (!stuck(500) && drain(3000)) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void SerialWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(state_->mutex);
        state_->jobs.push_back(std::move(job));
        ++state_->posted;
    }
    state_->wake.notify_one();
}

bool SerialWorker::stuck(int patienceMs) const {
    const qint64 since = state_->busySince;
    return since >= 0 && state_->clock.elapsed() - since > patienceMs;
}

bool SerialWorker::drain(int ms) {
    std::unique_lock lock(state_->mutex);
    const quint64 target = state_->posted;
    return state_->done.wait_for(lock, std::chrono::milliseconds(ms),
                                 [&] { return state_->finished >= target; });
}

bool SerialWorker::drainLive(int patienceMs, const std::function<bool()>& giveUp) {
    quint64 target = 0;
    {
        std::lock_guard lock(state_->mutex);
        target = state_->posted;
    }
    auto finished = [&] {
        std::lock_guard lock(state_->mutex);
        return state_->finished >= target;
    };
    bool done = finished();
    auto over = [&] { return done || stuck(patienceMs) || (giveUp && giveUp()); };
    // Its own turns of the event loop rather than a loop's exec(): a program told to end has
    // every loop's exec() return at once, and its last save still waits here.
    QTimer wake;  // the wait below never sleeps for long
    wake.start(10);
    while (!over()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        done = finished();
    }
    return done;
}

}  // namespace parlara
