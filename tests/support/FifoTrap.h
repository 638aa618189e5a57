#pragma once
// A FIFO that no program writes to: a reader that opens it without O_NONBLOCK waits for ever.
// The trap tells whether something waited on it, and lets such a reader go on so that the test
// itself ends: after a grace it opens the FIFO for writing whenever a reader holds it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace parlara::test {

class FifoTrap {
  public:
    explicit FifoTrap(const QString& path) : path_(QFile::encodeName(path)) {
        made_ = ::mkfifo(path_.constData(), 0666) == 0;
        watcher_ = std::thread([this] { watch(); });
    }
    ~FifoTrap() {
        stop_ = true;
        watcher_.join();
    }
    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;

    bool made() const { return made_; }
    // Whether a reader waited on the FIFO until the trap let it go.
    bool caughtAReader() const { return caught_; }

  private:
    void watch() {
        using namespace std::chrono;
        const auto start = steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(milliseconds(100));
            // A reader that opens without waiting holds the FIFO for a moment only, at the
            // start: one that still holds it after the grace is waiting for a writer.
            if (steady_clock::now() - start < milliseconds(1500)) continue;
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            caught_ = true;
            ::close(fd);  // the waiting reader reads the end of the file and goes on
        }
    }

    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> caught_{false};
    std::thread watcher_;
};

}  // namespace parlara::test
