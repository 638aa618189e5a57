#pragma once

#include <sys/types.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace parlara::test {

// A school's network share, for tests: a Samba server on a loopback of its own and a few
// "computers", each a mount namespace with its own SMB client (smbnetfs over FUSE) that mounts the
// share at the same path, and its own machine id. Programs started on a computer see the share
// there as a school computer sees its network drive.
//
// It keeps to itself: the server and its clients live in a network namespace of their own (its
// 127.0.0.1:445 is nobody else's) and a process namespace of their own, so that everything they
// started ends with them; every file lies in a scratch folder; every process it starts is killed
// when the test process dies, also when it dies by a crash.
class SmbShare {
  public:
    explicit SmbShare(int computers);
    ~SmbShare();
    SmbShare(const SmbShare&) = delete;
    SmbShare& operator=(const SmbShare&) = delete;

    // Why the machine cannot run the share at all (no /dev/fuse, no namespaces, not root): the
    // test skips with it. Empty otherwise.
    const QString& unavailable() const { return unavailable_; }
    // Why the share did not come up although the machine should allow it (with the logs).
    const QString& problem() const { return problem_; }
    bool running() const { return unavailable_.isEmpty() && problem_.isEmpty(); }

    int computers() const { return int(computers_.size()); }
    // Where every computer sees the share.
    QString path() const;
    // The share's folder on the server itself, for checking what really arrived.
    QString serverFolder() const;
    // A scratch folder for the test's own files (outside the share).
    QString scratch(const QString& name) const;

    // Starts a program on computer `n` (1-based) with the given environment.
    std::unique_ptr<QProcess> start(int n, const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& env) const;
    // Runs a program there to its end; its exit code (-1 when it did not end in time).
    int run(int n, const QString& program, const QStringList& arguments,
            QByteArray* output = nullptr, int timeoutMs = 60000) const;

    // The computer's SMB client dies (killed), as a client process can: the share's mount point
    // then refuses everything there. restartClient() mounts it again.
    void killClient(int n);
    bool restartClient(int n);
    // The computer's link to the server stops carrying anything (the server's processes for its
    // connections are stopped), as a network cable pulled out; restoreLink() puts it back.
    void cutLink(int n);
    void restoreLink(int n);

  private:
    struct Computer {
        std::unique_ptr<QProcess> holder;  // nsenter, whose child holds the mount namespace
        pid_t namespacePid = 0;
        std::unique_ptr<QProcess> client;  // smbnetfs
    };
    bool startRoom();
    bool startServer();
    bool startComputer(int n);
    bool startClient(int n);
    std::unique_ptr<QProcess> launch(const QStringList& command) const;
    void fail(const QString& why);
    // The server's processes that serve computer n's connections.
    std::vector<pid_t> serversOf(int n) const;
    std::vector<pid_t> clientFamily(int n) const;

    QTemporaryDir dir_;
    QString unavailable_;
    QString problem_;
    std::unique_ptr<QProcess> room_;  // unshare; its child is the first process of the room
    pid_t roomPid_ = 0;
    std::unique_ptr<QProcess> server_;
    std::vector<Computer> computers_;
};

}  // namespace parlara::test

// Skips where the machine cannot run a share; fails when it should have run but did not.
#define PARLARA_REQUIRE_SHARE(share)                                                            \
    do {                                                                                        \
        if (!(share).unavailable().isEmpty()) QSKIP(qPrintable((share).unavailable()));         \
        if (!(share).problem().isEmpty()) QFAIL(qPrintable("SMB share: " + (share).problem())); \
    } while (0)
