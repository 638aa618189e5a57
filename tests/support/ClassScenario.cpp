/*
 * Plays a school class on a network share: one pupil process per computer records at the same
 * time, a teacher process lists the recordings and saves options, and one pupil's client is killed
 * while another's link is cut. The processes report in lines on their output, which RunClass
 * gathers in a ClassRun and the small parsing functions take apart by leading word.
 * PrepareClassAdminFolder lays out the options and folders that the actors load at their start, so
 * it has to come before RunClass.
 */
#include "support/ClassScenario.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/Password.h"
#include "support/SmbShare.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"

namespace parlara::test {

namespace {

QString serverAdmin(const SmbShare& share) {
    // The admin folder by its path on the server; the actors reach the same folder through
    // share.path().
    return share.serverFolder() + "/admin";
}

std::unique_ptr<QProcess> startActor(SmbShare& share, const QString& actor, int computer,
                                     const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Each computer keeps its own recordings ("kept recordings") on its own disk.
    env.insert("XDG_DATA_HOME", share.scratch(QString("computer-%1/data").arg(computer)));
    return share.start(computer, actor, args, env);
}

// Reads what it said so far into `out`; true once a line starting with the word came.
bool heard(QProcess& p, QByteArray* out, const QByteArray& word) {
    *out += p.readAll();
    // `out` keeps everything read so far, so a word once heard stays heard in later calls.
    return out->startsWith(word) || out->contains("\n" + word);
}

}  // namespace

// A gap counts when it ends after `from`, even if it began earlier: signs at 1000, 1250 and 4250
// with `from` 1200 give 250 and 3000, so 3000. Silence after the last sign is not measured, and
// fewer than two signs give 0.
qint64 LongestGap(const QByteArray& output, qint64 from) {
    qint64 last = 0, longest = 0;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.startsWith("ALIVE ")) continue;
        const qint64 at = line.mid(6).toLongLong();
        if (last > 0 && at > from) longest = std::max(longest, at - last);
        last = at;
    }
    return longest;
}

// Takes the first matching line only; the space after the word keeps "SAVE" from matching "SAVED
// ...". Empty when there is no such line.
QString Said(const QByteArray& output, const QByteArray& word) {
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(word + " ")) return QString::fromUtf8(line.mid(word.size() + 1));
    }
    return {};
}

QStringList Titles(const QByteArray& output) {
    QStringList out;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("MESSAGE ")) out << QString::fromUtf8(line.mid(8)).section('|', 0, 0);
    }
    return out;
}

void PrepareClassAdminFolder(const SmbShare& share, const QString& applicationFolder,
                             const QString& builtApp) {
    const QString admin = share.path() + "/admin";
    // Files are laid down through the server's path, while the options name the folders by the
    // share's path, as the computers see them.
    const QString serverSaved = serverAdmin(share) + "/parlara saved speech";
    QDir(serverAdmin(share)).removeRecursively();
    QDir().mkpath(serverSaved);
    for (const char* name : {"symbols", "endings"}) QDir().mkpath(serverAdmin(share) + "/" + name);
    QProcess cp;
    // The admin folder exists by now, so cp puts the picture sets inside it under their own name.
    cp.start("cp", {"-r", builtApp + "/parlara picture sets", serverAdmin(share)});
    cp.waitForFinished(30000);
    Options o;
    o.PictureSetsFolder = admin + "/parlara picture sets";
    o.SymbolsFolder = admin + "/symbols";
    o.EndingsFolder = admin + "/endings";
    o.SavedSpeechFolder = admin + "/parlara saved speech";
    o.KbdSupport = true;
    o.Password = HashPassword("quince");
    writeFile(serverAdmin(share) + "/parlara.options", SerializeOptions(o));
    QDir().mkpath(applicationFolder);
    writeFile(applicationFolder + "/stpath.stp", SerializePointerFile(admin));
}

ClassRun RunClass(SmbShare& share, const QString& actor, const QString& applicationFolder,
                  const ClassPlan& plan) {
    ClassRun run;
    QElapsedTimer clock;
    clock.start();
    const int teacher = plan.pupils + 1;
    // Pupils 1 and 2 clash over a name, the last is killed and the one before it loses its link;
    // with fewer than four these roles would overlap. The teacher needs one computer more.
    if (share.computers() < teacher || plan.pupils < 4) {
        run.problem = "the share has too few computers for the class";
        return run;
    }
    // The two names differing by case are confirmed at the same moment, once both have talked.
    const QString clashAt =
        QString::number(QDateTime::currentMSecsSinceEpoch() + (plan.seconds + 20) * 1000);
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int n = 1; n <= plan.pupils; ++n) {
        PupilRun pupil;
        pupil.computer = n;
        pupil.name = n == 1 ? plan.clashA : n == 2 ? plan.clashB : QString("Pupil %1").arg(n);
        pupil.clientKilled = n == plan.pupils;
        pupil.linkCut = n == plan.pupils - 1;
        QStringList args{applicationFolder, "pupil", pupil.name, QString::number(plan.seconds)};
        if (n <= 2) args << clashAt;
        processes.push_back(startActor(share, actor, n, args));
        run.pupils.push_back(pupil);
        QThread::msleep(100);
    }
    auto everyone = [&](const QByteArray& word, int timeoutMs) {
        QElapsedTimer wait;
        wait.start();
        for (;;) {
            bool all = true;
            for (size_t i = 0; i < processes.size(); ++i) {
                processes[i]->waitForReadyRead(20);
                // heard() stands before `&& all` so that each process's output is drained even
                // when an earlier one has not spoken yet.
                all = heard(*processes[i], &run.pupils[i].output, word) && all;
            }
            if (all) return true;
            if (wait.elapsed() > timeoutMs) return false;
        }
    };
    if (!everyone("RECORDING", 90000)) {
        run.problem = "not every pupil started recording";
        return run;
    }
    for (PupilRun& pupil : run.pupils) {
        // From "/x/abc.story/" the part before the final slash is "abc.story"; without its last
        // six characters it is "abc".
        pupil.slice = Said(pupil.output, "RECORDING").section('/', -2, -2).chopped(6);
    }
    // The teacher looks at the recordings while everyone records, and saves the options.
    auto managing = startActor(share, actor, teacher, {applicationFolder, "manage"});
    managing->waitForFinished(60000);
    run.managed = managing->readAll();
    auto saving = startActor(share, actor, teacher, {applicationFolder, "teacher", "3", "300"});

    runFor(3000);  // a few seconds into everyone's recording
    // Taken before the kill and the cut, so a stall they cause ends after it and is counted by
    // LongestGap.
    const qint64 troubleAt = QDateTime::currentMSecsSinceEpoch();
    PupilRun& killed = run.pupils.back();
    PupilRun& cut = run.pupils[run.pupils.size() - 2];
    share.killClient(killed.computer);
    share.cutLink(cut.computer);
    QProcess& cutProcess = *processes[size_t(cut.computer - 1)];
    QElapsedTimer wait;
    wait.start();
    // The link stays cut until this pupil is told the recording was kept, its process ends or the
    // time runs out.
    while (wait.elapsed() < (plan.seconds + 60) * 1000 &&
           !heard(cutProcess, &cut.output, "MESSAGE Your recording was kept") &&
           cutProcess.state() == QProcess::Running) {
        cutProcess.waitForReadyRead(50);
    }
    share.restoreLink(cut.computer);

    for (size_t i = 0; i < processes.size(); ++i) {
        QProcess& p = *processes[i];
        if (!p.waitForFinished((plan.seconds + 90) * 1000)) p.kill();
        p.waitForFinished(5000);
        // Appends only what heard() has not already read.
        run.pupils[i].output += p.readAll();
        run.pupils[i].longestGapMs = LongestGap(run.pupils[i].output, troubleAt);
    }
    saving->waitForFinished(60000);
    run.saved = saving->readAll();
    share.restartClient(killed.computer);
    run.elapsedMs = clock.elapsed();
    return run;
}

// Each kept line gets a line break, the empty piece after a final break too: "A\nALIVE 1\nB\n"
// becomes "A\nB\n\n".
QByteArray WithoutSignsOfLife(const QByteArray& output) {
    QByteArray seen;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.startsWith("ALIVE ")) seen += line + '\n';
    }
    return seen;
}

}  // namespace parlara::test
