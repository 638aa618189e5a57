/*
 * Runs a test body where folder permissions are enforced and sets the folder modes such a body
 * meets. Root passes over permission bits, so the body then runs in a forked child under another
 * user.
 */
#include "support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

namespace parlara::test {

namespace {
constexpr uid_t kNobody = 65534;
}

int runUnprivileged(const std::function<int()>& body) {
    // In this process the body's changes to variables last; those made in the child are lost with
    // it.
    if (geteuid() != 0) return body();
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // The user goes last: once root is given up, the groups could no longer be changed.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(100);
        // Just the low eight bits survive an exit status: 256 comes back as 0 and -1 as 255.
        _exit(body() & 0xff);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void makeReadOnly(const QString& folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

void openToAll(const QString& folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

}  // namespace parlara::test
