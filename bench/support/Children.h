#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// Programs a benchmark starts and measures from outside: the floors (paplay, parecord, a bare Qt
// window) and Parlara itself, timed and weighed the same way.
namespace parlara::bench {

// CLOCK_MONOTONIC in nanoseconds.
int64_t NowNs();

class Child {
  public:
    Child() = default;
    ~Child();  // kills and reaps a child still running
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Starts the program (looked up on PATH) with the environment plus `env` (NAME=value
    // entries); its standard error comes back through readLine(), its output is dropped.
    bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
    // The next line of standard error that starts with `prefix`, without it; false when none
    // came in time or the program ended.
    bool waitForLine(const std::string& prefix, int timeoutMs, std::string* rest = nullptr);
    // CPU time of all its threads so far, in seconds.
    double cpuSeconds() const;
    // A field of /proc/<pid>/status in kB ("VmRSS", "VmHWM").
    long statusKb(const char* field) const;
    void signal(int sig) const;
    // Waits for the end (reading its standard error meanwhile); the CPU seconds it used in all,
    // or -1 when it did not end in time (it is then killed).
    double wait(int timeoutMs);

    pid_t pid() const { return pid_; }
    int64_t startedNs() const { return startedNs_; }

  private:
    bool readSome(int timeoutMs);

    pid_t pid_ = -1;
    int err_ = -1;
    int pidfd_ = -1;
    int64_t startedNs_ = 0;
    std::string buffer_;
};

// Sleeps until the monotonic clock reaches the time.
void SleepUntilNs(int64_t ns);

// Median of the values (0 when there are none).
double Median(std::vector<double> v);

// The 1-minute load average, for the report of the conditions a figure was taken under.
double LoadAverage();

}  // namespace parlara::bench
