/*
 * Starts a program with its standard error on a pipe, follows it from outside and collects its CPU
 * time when it ends. start() fills in the process id, the pipe and a pidfd; waitForLine() takes
 * lines from a buffer that readSome() fills; wait() reaps the process and resets all three
 * handles. A positive pid_ therefore means a child not yet reaped, which the other methods and the
 * destructor rely on. Deadlines use the monotonic clock, so changes to the wall clock do not move
 * them.
 */
#include "Children.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace parlara::bench {

int64_t NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void SleepUntilNs(int64_t ns) {
    timespec t{};
    t.tv_sec = ns / 1000000000;
    t.tv_nsec = ns % 1000000000;
    // The time is absolute, so a sleep cut short by a signal resumes with the same target and does
    // not drift. The error is the return value, not errno.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An even count averages the two middle values: 1, 2, 3, 10 gives 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

Child::~Child() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait(5000);
    }
}

bool Child::start(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on descriptor
    // 2 does not carry the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(env.begin(), env.end(), [&](const std::string& x) {
            // The "=" is part of the comparison, so an entry for PATH is replaced by "PATH=/x" but
            // not by "PATHEXT=/x".
            return x.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced) environment.push_back(entry);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> args, envp;
    // These pointers lead into argv and environment, which must stay unchanged until the spawn is
    // done.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    // Taken before the spawn, so times measured from it include the cost of creating the process.
    startedNs_ = NowNs();
    const int rc = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    // The parent's write end is closed next: while it was open, reading would never reach the end
    // of the pipe.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        pid_ = -1;
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(rc));
        return false;
    }
    err_ = pipeFds[0];
    // A pidfd turns readable when the process ends, so poll can wait for that and the pipe
    // together.
    pidfd_ = int(syscall(SYS_pidfd_open, pid_, 0));
    return true;
}

bool Child::readSome(int timeoutMs) {
    pollfd fds[2] = {{err_, POLLIN, 0}, {pidfd_, POLLIN, 0}};
    if (poll(fds, err_ >= 0 ? 2 : 1, timeoutMs) <= 0) return false;
    // POLLHUP counts too: the writer is gone, but read() still hands out what is left before it
    // returns 0.
    if (err_ >= 0 && (fds[0].revents & (POLLIN | POLLHUP))) {
        char chunk[4096];
        const ssize_t n = ::read(err_, chunk, sizeof chunk);
        if (n > 0) {
            buffer_.append(chunk, size_t(n));
            return true;
        }
        ::close(err_);
        err_ = -1;
    }
    return err_ >= 0;
}

// Lines without the prefix are consumed on the way, so a later call cannot find them.
bool Child::waitForLine(const std::string& prefix, int timeoutMs, std::string* rest) {
    const int64_t deadline = NowNs() + int64_t(timeoutMs) * 1000000;
    for (;;) {
        size_t end;
        while ((end = buffer_.find('\n')) != std::string::npos) {
            const std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (line.compare(0, prefix.size(), prefix) == 0) {
                if (rest) *rest = line.substr(prefix.size());
                return true;
            }
        }
        // Checked only after the buffer is searched, so a line already received is found even with
        // a timeout of 0.
        const int64_t left = (deadline - NowNs()) / 1000000;
        if (left <= 0 || err_ < 0) return false;
        // Without a pipe to read, only the end of the program wakes the poll.
        if (!readSome(int(left))) {
            if (err_ < 0) return false;
        }
    }
}

double Child::cpuSeconds() const {
    clockid_t clock;
    timespec t{};
    if (pid_ <= 0 || clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &t) != 0) {
        return -1;
    }
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long Child::statusKb(const char* field) const {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid_));
    FILE* f = std::fopen(path, "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        // The colon makes the name match whole. "VmRSS:  5120 kB" gives 5120, as strtol skips the
        // blanks and stops at the unit.
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            kb = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

void Child::signal(int sig) const {
    // The guard matters: kill() with -1 would signal every process this user may reach.
    if (pid_ > 0) ::kill(pid_, sig);
}

double Child::wait(int timeoutMs) {
    if (pid_ <= 0) return -1;
    const int64_t deadline = NowNs() + int64_t(timeoutMs) * 1000000;
    rusage usage{};
    int status = 0;
    bool ended = false;
    while (!ended) {
        // WNOHANG returns 0 while the child runs; usage is filled in when it is reaped.
        ended = wait4(pid_, &status, WNOHANG, &usage) == pid_;
        if (ended) break;
        const int64_t left = (deadline - NowNs()) / 1000000;
        if (left <= 0) {
            ::kill(pid_, SIGKILL);
            // Blocks until the killed child is reaped, leaving no zombie. ended stays false, so
            // the result is -1.
            wait4(pid_, &status, 0, &usage);
            break;
        }
        // Its standard error is read on, so it never blocks on a full pipe while ending.
        pollfd fds[2] = {{pidfd_, POLLIN, 0}, {err_, POLLIN, 0}};
        // Without a pidfd nothing signals the end, so wait4 is tried again at least every 10 ms.
        const int64_t nap = pidfd_ >= 0 ? left : std::min<int64_t>(left, 10);
        if (poll(fds, err_ >= 0 ? 2 : 1, int(nap)) > 0 && err_ >= 0 &&
            (fds[1].revents & (POLLIN | POLLHUP))) {
            char chunk[4096];
            // What is read here is dropped, not added to buffer_.
            if (::read(err_, chunk, sizeof chunk) <= 0) {
                ::close(err_);
                err_ = -1;
            }
        }
    }
    if (err_ >= 0) ::close(err_);
    if (pidfd_ >= 0) ::close(pidfd_);
    err_ = pidfd_ = -1;
    // From here a second wait() returns -1 and the destructor does nothing.
    pid_ = -1;
    if (!ended) return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace parlara::bench
