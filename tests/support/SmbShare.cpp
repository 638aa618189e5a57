/*
 * Builds a private Samba server and several simulated client machines out of Linux namespaces, and
 * lets a test break and mend single connections. The order of construction matters: first the room
 * (network and process namespace), then smbd inside it, then for each computer a mount namespace
 * with a FUSE client, because the later steps enter what the earlier ones made through roomPid_
 * and namespacePid. The first failing step leaves its reason in unavailable_ or problem_ and ends
 * construction, so process pointers may be null afterwards. The functions that disturb a link look
 * up their targets afresh in /proc, by child lists and socket inodes, and act on them with
 * signals.
 */
#include "support/SmbShare.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

namespace parlara::test {

namespace {

// Used by smbpasswd, by the probe login and in the smbnetfs configuration; the three must agree or
// the login fails.
constexpr const char* kPassword = "classroom";
// Bounds each wait loop on its own, so bringing up the whole share may take several times as long.
constexpr int kStartTimeoutMs = 20000;

// The second search is for the sbin folders, which a PATH may leave out. An empty result means
// neither search found the tool; the constructor checks for that before it launches anything.
QString tool(const QString& name) {
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty()) found = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
    return found;
}

QString user() {
    return qEnvironmentVariable("USER", "root");
}

// Every process started here dies with the test process, also when it crashes.
void dieWithParent() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// "mnt:[4026531841]": the namespace itself, whichever process is in it.
QByteArray namespaceOf(pid_t pid, const char* kind) {
    // readlink() writes no terminator, so the length comes from its result. An empty return means
    // the link could not be read, for instance because the process has ended.
    char target[64] = {};
    const QByteArray link = QString("/proc/%1/ns/%2").arg(pid).arg(kind).toLatin1();
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    return n > 0 ? QByteArray(target, int(n)) : QByteArray();
}

// The first child of a process once it has entered a namespace of that kind other than ours
// (nsenter and unshare fork first and enter afterwards); 0 when none did in time.
pid_t childInNewNamespace(pid_t parent, const char* kind) {
    // A child that was forked but has not entered its namespace yet still shows the test's own
    // link, so the two are compared until they differ.
    const QByteArray ours = namespaceOf(::getpid(), kind);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kStartTimeoutMs) {
        QFile children(QString("/proc/%1/task/%1/children").arg(parent));
        if (children.open(QIODevice::ReadOnly)) {
            // The file holds process ids separated by spaces: "812 813 " gives 812, and an empty
            // file gives 0, which means asking again.
            const pid_t child = pid_t(children.readAll().trimmed().split(' ').value(0).toInt());
            if (child > 0) {
                const QByteArray theirs = namespaceOf(child, kind);
                if (!theirs.isEmpty() && theirs != ours) return child;
            }
        }
        QThread::msleep(20);
    }
    return 0;
}

// The last 1500 bytes at most, to be appended to a problem text. A log that cannot be opened gives
// an empty string, so callers need no check.
QString tail(const QString& logFile) {
    QFile f(logFile);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray all = f.readAll();
    return QString::fromLocal8Bit(all.right(1500));
}

}  // namespace

SmbShare::SmbShare(int computers) {
    if (::geteuid() != 0) {
        unavailable_ = "needs root for a Samba server and namespaces of its own";
        return;
    }
    // Opening it tells more than its existence would: the device node can be there and still
    // refuse.
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0) {
        unavailable_ = "no usable /dev/fuse here: the SMB client (smbnetfs) needs FUSE";
        return;
    }
    ::close(fuse);
    for (const char* name : {"smbd", "smbpasswd", "smbclient", "smbnetfs", "unshare", "nsenter",
                             "ip", "mount", "fusermount"}) {
        if (tool(name).isEmpty()) {
            problem_ = QString("%1 is missing (see scripts/test-packages.txt)").arg(name);
            return;
        }
    }
    // Must come before the first launch(), which sends the output of its process to a file in this
    // folder.
    QDir().mkpath(scratch("logs"));
    if (!startRoom() || !startServer()) return;
    // Sized once, before startComputer() takes references into it. computers() therefore reports
    // the requested number even when one of them fails to start.
    computers_.resize(size_t(computers));
    for (int n = 1; n <= computers; ++n) {
        if (!startComputer(n)) return;
    }
}

// Unmounting comes first because nsenter needs the holder alive to reach its mount namespace. The
// scratch folder is the first member declared and so the last destroyed, after the processes
// writing into it have been waited for.
SmbShare::~SmbShare() {
    for (Computer& c : computers_) {
        if (c.namespacePid > 0 && c.client) {
            QProcess::execute(tool("nsenter"), {"-t", QString::number(c.namespacePid), "-m", "--",
                                                tool("fusermount"), "-u", scratch("mnt")});
        }
    }
    // The room's first process takes every process of the room with it.
    std::vector<QProcess*> all{room_.get(), server_.get()};
    for (Computer& c : computers_) {
        all.push_back(c.client.get());
        all.push_back(c.holder.get());
    }
    for (QProcess* p : all) {
        if (p && p->state() != QProcess::NotRunning) p->kill();
    }
    // Waiting is a second pass, so that the killed processes end side by side rather than each
    // being waited for before the next is killed.
    for (QProcess* p : all) {
        if (p) p->waitForFinished(5000);
    }
}

// The folder "mnt" is the same on disk for each computer, but each one mounts its own client there
// in its own mount namespace. In the test's namespace nothing is mounted on it, so this path leads
// to the share only for programs started with start() or run().
QString SmbShare::path() const {
    return scratch("mnt") + "/127.0.0.1/class";
}

QString SmbShare::serverFolder() const {
    return scratch("server/class");
}

QString SmbShare::scratch(const QString& name) const {
    return dir_.filePath(name);
}

// The first reason is kept: later failures tend to be consequences of it.
void SmbShare::fail(const QString& why) {
    if (problem_.isEmpty()) problem_ = why;
}

// Returns the process even when it did not start; callers look at its state. The log is named
// after the program and the time, as in "nsenter-1700000000000.log", and opened for appending, so
// two launches within one millisecond share a log instead of erasing each other's. The object name
// carries the log's path for tail().
std::unique_ptr<QProcess> SmbShare::launch(const QStringList& command) const {
    auto p = std::make_unique<QProcess>();
    // Runs in the child between fork and exec; the setting survives the exec of an ordinary
    // program but is not passed on to processes which that program forks.
    p->setChildProcessModifier(dieWithParent);
    const QString log = scratch("logs/" + QFileInfo(command.value(0)).fileName() + "-" +
                                QString::number(QDateTime::currentMSecsSinceEpoch()) + ".log");
    p->setStandardOutputFile(log, QIODevice::Append);
    p->setStandardErrorFile(log, QIODevice::Append);
    p->setObjectName(log);
    p->start(command.value(0), command.mid(1));
    p->waitForStarted(5000);
    return p;
}

// A new process namespace holds only for children, hence --fork. The child, "sleep", does not
// inherit the parent-death signal, so --kill-child makes it end with unshare. As the first process
// of the namespace, its end makes the kernel kill the others in it.
bool SmbShare::startRoom() {
    room_ =
        launch({tool("unshare"), "--pid", "--fork", "--kill-child", "--net", "sleep", "infinity"});
    roomPid_ = room_->state() == QProcess::Running
                   ? childInNewNamespace(pid_t(room_->processId()), "net")
                   : 0;
    if (roomPid_ == 0) {
        // Gives a failing unshare time to exit, so that its message is in the log before tail()
        // reads it.
        room_->waitForFinished(2000);
        unavailable_ = "namespaces are refused here (unshare --pid --net): " +
                       tail(room_->objectName()).trimmed();
        return false;
    }
    const int up = QProcess::execute(tool("nsenter"), {"-t", QString::number(roomPid_), "-n",
                                                       tool("ip"), "link", "set", "lo", "up"});
    if (up != 0) fail("the room's loopback did not come up");
    return up == 0;
}

// Writes the configuration, adds the account, launches smbd and returns true only after a real
// login. The account needs the configuration first, since that names the password database.
bool SmbShare::startServer() {
    const QString state = scratch("state");
    for (const char* sub : {"private", "lock", "state", "cache", "pid", "ncalrpc"}) {
        QDir().mkpath(state + "/" + sub);
    }
    QDir().mkpath(serverFolder());
    const QString conf = scratch("smb.conf");
    QFile f(conf);
    if (!f.open(QIODevice::WriteOnly)) {
        fail("cannot write " + conf);
        return false;
    }
    // The four values are filled in by one arg() call, so a path that itself contains something
    // like "%2" is not replaced again.
    f.write(QString("[global]\n"
                    "  interfaces = lo\n  bind interfaces only = yes\n"
                    "  server min protocol = SMB2\n"
                    "  private dir = %1/private\n  lock directory = %1/lock\n"
                    "  state directory = %1/state\n  cache directory = %1/cache\n"
                    "  pid directory = %1/pid\n  ncalrpc dir = %1/ncalrpc\n"
                    "  passdb backend = tdbsam:%1/private/passdb.tdb\n"
                    "  log file = %2/smbd.log\n"
                    "  load printers = no\n  printing = bsd\n  printcap name = /dev/null\n"
                    "  disable spoolss = yes\n"
                    "[class]\n  path = %3\n  read only = no\n  valid users = %4\n")
                .arg(state, scratch("logs"), serverFolder(), user())
                .toUtf8());
    f.close();

    QProcess passwd;
    // With -s the password is read from standard input, once to set and once to confirm, hence the
    // two lines below. With -c the account goes into this server's database and not the machine's
    // own.
    passwd.start(tool("smbpasswd"), {"-s", "-a", "-c", conf, user()});
    passwd.waitForStarted();
    passwd.write(QByteArray(kPassword) + "\n" + kPassword + "\n");
    passwd.closeWriteChannel();
    if (!passwd.waitForFinished(20000) || passwd.exitCode() != 0) {
        fail("smbpasswd: " + QString::fromLocal8Bit(passwd.readAllStandardError()));
        return false;
    }

    const QString room = QString::number(roomPid_);
    // smbd makes a session of its own: a server in the test run's process group may signal that
    // group as it shuts down (a whole test run once ended with SIGTERM during this test).
    server_ = launch(
        {tool("nsenter"), "-t", room, "-n", "-p", "--", tool("smbd"), "-s", conf, "--foreground"});
    QElapsedTimer clock;
    clock.start();
    // Logging in and listing the share proves more than an open port: the server, the account and
    // the folder have to work together. The probe reads /dev/null as its configuration, so the
    // machine's smb.conf has no say.
    while (clock.elapsed() < kStartTimeoutMs) {
        QProcess probe;
        probe.start(tool("nsenter"),
                    {"-t", room, "-n", "--", tool("smbclient"), "-s", "/dev/null", "-U",
                     user() + "%" + kPassword, "//127.0.0.1/class", "-c", "ls"});
        if (probe.waitForFinished(10000) && probe.exitCode() == 0) return true;
        // Checked after a failed probe, so that a dead server ends the wait early.
        if (server_->state() != QProcess::Running) break;
        QThread::msleep(200);
    }
    fail("the Samba server did not answer: " + tail(server_->objectName()) +
         tail(scratch("logs/smbd.log")));
    return false;
}

bool SmbShare::startComputer(int n) {
    Computer& c = computers_[size_t(n - 1)];
    const QString home = scratch(QString("computer-%1").arg(n));
    QDir().mkpath(home + "/.smb");
    QDir().mkpath(scratch("mnt"));
    // A machine of its own: a program tells its own computer's recordings from others' by it.
    const QString id = home + "/machine-id";
    // An MD5 in hex has the 32 digits of a machine id. The number makes it differ between
    // computers and the scratch path between shares.
    const QByteArray machine =
        QCryptographicHash::hash(QString("computer %1 %2").arg(n).arg(dir_.path()).toUtf8(),
                                 QCryptographicHash::Md5)
            .toHex();
    QFile m(id);
    if (!m.open(QIODevice::WriteOnly) || m.write(machine + "\n") < 0) {
        fail("cannot write " + id);
        return false;
    }
    m.close();
    // The machine id is put in place by the computer's first process itself, inside its own
    // mount namespace: nothing is ever mounted in the test's.
    c.holder = launch({tool("nsenter"), "-t", QString::number(roomPid_), "-n", "-p", "--",
                       tool("unshare"), "-m", "--propagation", "private", "sh", "-c",
                       "for f in /etc/machine-id /var/lib/dbus/machine-id; do"
                       " if [ -e $f ]; then mount --bind \"$0\" $f || exit 3; fi; done;"
                       " exec sleep infinity",
                       id});
    // The id is the one seen from the test's own process namespace, so later nsenter calls can use
    // it as their target. A new mount namespace does not yet mean that the shell has made its bind
    // mounts; the loop below waits for those.
    c.namespacePid = childInNewNamespace(pid_t(c.holder->processId()), "mnt");
    const QString nsenter = tool("nsenter");
    const QString ns = QString::number(c.namespacePid);
    QString idFile;  // one the program reads, if the machine has one
    for (const char* file : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        if (idFile.isEmpty() && QFileInfo::exists(file)) idFile = file;
    }
    QElapsedTimer clock;
    clock.start();
    // Without a machine id file there is nothing to bind over, so having the namespace is enough.
    bool ownMachine = c.namespacePid > 0 && idFile.isEmpty();
    while (c.namespacePid > 0 && !ownMachine && clock.elapsed() < kStartTimeoutMs &&
           c.holder->state() == QProcess::Running) {
        QProcess cat;
        cat.start(nsenter, {"-t", ns, "-m", "--", "cat", idFile});
        // Read from inside the namespace: until the bind mount is made, cat prints the real
        // machine's id and the comparison fails. If a mount is refused the shell exits with 3, the
        // holder stops and the loop ends early.
        ownMachine = cat.waitForFinished(5000) && cat.readAll().trimmed() == machine;
        if (!ownMachine) QThread::msleep(20);
    }
    if (!ownMachine) {
        fail(QString("computer %1 got no mount namespace and machine of its own: %2")
                 .arg(n)
                 .arg(tail(c.holder->objectName())));
        return false;
    }

    return startClient(n);
}

// Kept apart from startComputer() so that restartClient() can renew the client alone, while the
// mount namespace and machine id stay as they are.
bool SmbShare::startClient(int n) {
    Computer& c = computers_[size_t(n - 1)];
    const QString home = scratch(QString("computer-%1").arg(n));
    const QString nsenter = tool("nsenter");
    const QString ns = QString::number(c.namespacePid);
    QElapsedTimer clock;
    const QString config = home + "/.smb/smbnetfs.conf";
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) {
        fail("cannot write " + config);
        return false;
    }
    f.write(QString("smb_query_browsers \"false\"\nuse_libsecret \"false\"\n"
                    "auth \"127.0.0.1/class\" \"%1\" \"%2\"\n")
                .arg(user(), kPassword)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);  // smbnetfs refuses others' eyes

    // Its own HOME keeps one computer's client files apart from another's. With -f smbnetfs stays
    // in the foreground, so the state of this process shows whether the client still lives.
    c.client = launch({nsenter, "-t", ns, "-m", "-n", "-p", "--", "env", "HOME=" + home,
                       tool("smbnetfs"), scratch("mnt"), "-f", "-o", "config=" + config});
    clock.restart();
    // The question is asked inside the mount namespace, since only there does the share's folder
    // appear.
    while (clock.elapsed() < kStartTimeoutMs) {
        if (QProcess::execute(nsenter, {"-t", ns, "-m", "--", "test", "-d", path()}) == 0) {
            return true;
        }
        if (c.client->state() != QProcess::Running) break;
        QThread::msleep(200);
    }
    fail(
        QString("computer %1 does not see the share: %2").arg(n).arg(tail(c.client->objectName())));
    return false;
}

// Lists the client's process tree level by level, parents before their children: nsenter 900 with
// child 901 and its worker 902 gives {900, 901, 902}. Empty when no client was ever launched; at()
// throws for a computer that does not exist.
std::vector<pid_t> SmbShare::clientFamily(int n) const {
    const Computer& c = computers_.at(size_t(n - 1));
    if (!c.client) return {};
    // nsenter forks into the process namespace: the client itself is its descendant.
    std::vector<pid_t> family{pid_t(c.client->processId())};
    // The client's own workers are children of any of its threads.
    for (size_t i = 0; i < family.size(); ++i) {
        const QDir tasks(QString("/proc/%1/task").arg(family[i]));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile children(tasks.filePath(task) + "/children");
            if (!children.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray& child : children.readAll().trimmed().split(' ')) {
                // Appending while the outer loop runs is what makes it descend further. It walks
                // by index because push_back may move the elements.
                if (child.toInt() > 0) family.push_back(pid_t(child.toInt()));
            }
        }
    }
    return family;
}

// The whole family is collected before the first kill, because children of a dead process get
// another parent and could no longer be found below the client. Descendants are killed before the
// processes that started them.
void SmbShare::killClient(int n) {
    const std::vector<pid_t> family = clientFamily(n);
    for (auto it = family.rbegin(); it != family.rend(); ++it) ::kill(*it, SIGKILL);
    if (computers_.at(size_t(n - 1)).client)
        computers_.at(size_t(n - 1)).client->waitForFinished(5000);
}

namespace {

// The socket inodes a process holds.
QSet<QByteArray> socketsOf(pid_t pid) {
    QSet<QByteArray> found;
    const QDir fds(QString("/proc/%1/fd").arg(pid));
    // These links point to no real file, and entryList() lists broken links only with
    // QDir::System.
    for (const QString& fd :
         fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        // symLinkTarget() returns an absolute path such as "/proc/77/fd/socket:[12345]", hence
        // contains(); the two section() calls cut out "12345".
        if (target.contains("socket:[")) {
            found << target.section('[', 1).section(']', 0, 0).toLatin1();
        }
    }
    return found;
}

// One end's view of a connection. On a loopback both ends are listed, as two entries with the
// ports swapped.
struct TcpLink {
    int localPort = 0;
    int remotePort = 0;
};

// The TCP connections of the room's network, by socket inode.
QHash<QByteArray, TcpLink> tcpLinks(pid_t inRoom) {
    // /proc/PID/net shows the network namespace of that process, so one process of the room is
    // enough to read the connections of all.
    QHash<QByteArray, TcpLink> links;
    for (const char* table : {"tcp", "tcp6"}) {
        QFile f(QString("/proc/%1/net/%2").arg(inRoom).arg(table));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (const QByteArray& line : lines.mid(1)) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 10) continue;
            TcpLink link;
            // Field 1 is the local address, 2 the remote one and 9 the inode. Ports are in hex:
            // "0100007F:01BD" gives 0x01BD = 445.
            link.localPort = fields.at(1).split(':').value(1).toInt(nullptr, 16);
            link.remotePort = fields.at(2).split(':').value(1).toInt(nullptr, 16);
            links.insert(fields.at(9), link);
        }
    }
    return links;
}

}  // namespace

// Pairs the two ends of each connection by port. If the client holds a socket from 50000 to 445,
// the smbd wanted is the one holding the socket from 445 to 50000. A listening socket has remote
// port 0 and so matches no client.
std::vector<pid_t> SmbShare::serversOf(int n) const {
    const std::vector<pid_t> family = clientFamily(n);
    if (family.empty()) return {};
    const QHash<QByteArray, TcpLink> links = tcpLinks(family.back());
    QSet<int> clientPorts;
    for (pid_t pid : family) {
        for (const QByteArray& inode : socketsOf(pid)) {
            const auto it = links.find(inode);
            if (it != links.end() && it->remotePort == 445) clientPorts << it->localPort;
        }
    }
    std::vector<pid_t> servers;
    const QByteArray room = namespaceOf(roomPid_, "net");
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        const pid_t pid = pid_t(entry.toInt());
        // Names in /proc that are not numbers become 0 and are skipped. Comparing network
        // namespaces leaves out an smbd that the machine itself runs.
        if (pid <= 0 || namespaceOf(pid, "net") != room) continue;
        QFile comm(QString("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "smbd") continue;
        for (const QByteArray& inode : socketsOf(pid)) {
            const auto it = links.find(inode);
            if (it != links.end() && it->localPort == 445 && clientPorts.contains(it->remotePort)) {
                servers.push_back(pid);
                break;
            }
        }
    }
    return servers;
}

// A stopped process keeps its sockets open, so the client sees neither a close nor a reset, just
// no more answers.
void SmbShare::cutLink(int n) {
    for (pid_t server : serversOf(n)) ::kill(server, SIGSTOP);
}

// The stopped processes are looked up again, not remembered, which relies on both ends still
// holding the connection's sockets.
void SmbShare::restoreLink(int n) {
    for (pid_t server : serversOf(n)) ::kill(server, SIGCONT);
}

bool SmbShare::restartClient(int n) {
    Computer& c = computers_.at(size_t(n - 1));
    // With -z the mount is detached even while programs still have files open on it. The result is
    // ignored, as the new client's own start decides success.
    QProcess::execute(tool("nsenter"), {"-t", QString::number(c.namespacePid), "-m", "--",
                                        tool("fusermount"), "-u", "-z", scratch("mnt")});
    return startClient(n);
}

// Enters only the mount namespace: the program sees the computer's files but stays in the test's
// network and process namespaces. `env` replaces the whole environment, and error output is merged
// into standard output. The caller owns the process; destroying it while it runs kills the
// program.
std::unique_ptr<QProcess> SmbShare::start(int n, const QString& program,
                                          const QStringList& arguments,
                                          const QProcessEnvironment& env) const {
    auto p = std::make_unique<QProcess>();
    p->setChildProcessModifier(dieWithParent);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    // nsenter enters the computer's mount namespace and then becomes the program itself.
    QStringList args{"-t", QString::number(computers_.at(size_t(n - 1)).namespacePid), "-m", "--",
                     program};
    p->start(tool("nsenter"), args + arguments);
    p->waitForStarted(5000);
    return p;
}

// The result is -1 for a crash as well as for a timeout. `output` also receives what a program
// wrote before it was stopped.
int SmbShare::run(int n, const QString& program, const QStringList& arguments, QByteArray* output,
                  int timeoutMs) const {
    auto p = start(n, program, arguments, QProcessEnvironment::systemEnvironment());
    const bool ended = p->waitForFinished(timeoutMs);
    if (!ended) p->kill();
    // After a kill this waits for the end; for a process that has already finished it returns at
    // once.
    p->waitForFinished(5000);
    if (output) *output = p->readAll();
    return ended && p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
}

}  // namespace parlara::test
