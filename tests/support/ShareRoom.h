#pragma once

// The classroom of the network share tests: the test's own Samba share (see SmbShare.h) with an
// application folder that every computer uses, and what the tests do with it (computers started
// as share_actor, recordings laid out on the server, what arrived checked there). Each test
// program holds one room.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/RecordingFolder.h"
#include "support/ClassScenario.h"
#include "support/SmbShare.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"

#ifndef PARLARA_SHARE_ACTOR
#error "a share test is built with PARLARA_SHARE_ACTOR (see tests/smb.cmake)"
#endif

namespace parlara::test {

inline const QString kStopRecording = "Stop recording?";
inline const QString kFinished = "You have finished recording!";
inline const QString kReplace = "Do you want to replace a recording?";
inline const QString kKept = "Unfinished recording kept";

// What the actor saw, with its whole output when it is not what was expected.
// The titles seen come first in the message: a long output is cut at its end.
#define COMPARE_SEEN(output, expected)                                                \
    QVERIFY2(parlara::test::Titles(output) == (expected),                             \
             qPrintable("seen: " + parlara::test::Titles(output).join(" | ") + "\n" + \
                        QString::fromUtf8(output)))

// Files the program keeps only while it records.
inline QStringList leftovers(const QString& folder) {
    QStringList found;
    QDirIterator it(folder,
                    {"capture-*", ".replaced-*", ".claim-*", ".clock-*", ".returning-*",
                     "parlara.options.*", "timing.*", "*.part-*"},
                    QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next().mid(folder.size() + 1);
    return found;
}

// A test class's second base (after QObject): the room and its helpers.
class ShareRoom {
  protected:
    std::unique_ptr<SmbShare> share_;
    QString app_;
    MicFeeder mic_;

    // The share with `computers` computers; then PARLARA_REQUIRE_SHARE(*share_) and furnish().
    void openRoom(int computers) { share_ = std::make_unique<SmbShare>(computers); }
    // One application folder for every computer, as a network install has it.
    bool furnish() {
        app_ = share_->scratch("app");
        if (!QDir().mkpath(app_)) return false;
        writeFile(app_ + "/stpath.stp", SerializePointerFile(admin()));
        return true;
    }

    // As every computer sees it, and as the server holds it.
    QString admin() const { return share_->path() + "/admin"; }
    QString saved() const { return admin() + "/parlara saved speech"; }
    QString serverAdmin() const { return share_->serverFolder() + "/admin"; }
    QString serverSaved() const { return serverAdmin() + "/parlara saved speech"; }
    // A computer's own kept recordings, on its own disk.
    QString keptFolder(int computer) const {
        return share_->scratch(QString("computer-%1/data").arg(computer)) +
               "/parlara/kept recordings";
    }

    void freshAdminFolder() { PrepareClassAdminFolder(*share_, app_, PARLARA_APP_DIR); }

    std::unique_ptr<QProcess> actor(int computer, const QStringList& args,
                                    const QProcessEnvironment& extra = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Each computer keeps its own recordings ("kept recordings") on its own disk.
        env.insert("XDG_DATA_HOME", share_->scratch(QString("computer-%1/data").arg(computer)));
        for (const QString& name : extra.keys()) env.insert(name, extra.value(name));
        return share_->start(computer, PARLARA_SHARE_ACTOR, QStringList{app_} + args, env);
    }

    // The program's start on a computer (its own kept recordings with it); its exit code (-1 when
    // it did not end in time) and what it said.
    int startOn(int computer, QByteArray* out) {
        auto p = actor(computer, {"start"});
        if (!p->waitForFinished(60000)) p->kill();
        p->waitForFinished(5000);
        *out = p->readAll();
        return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    }

    // Its output once it has ended (it is killed when it takes longer).
    static QByteArray finish(QProcess& p, int timeoutMs = 90000) {
        if (!p.waitForFinished(timeoutMs)) p.kill();
        p.waitForFinished(5000);
        const QByteArray out = p.readAll();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning("an actor ended with %d:\n%s", p.exitCode(), out.constData());
        }
        return out;
    }

    static bool waitForLine(QProcess& p, QByteArray* out, const QByteArray& word, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            *out += p.readAll();
            if (out->contains("\n" + word) || out->startsWith(word)) return true;
        }
        return false;
    }

    // A finished recording under a temporary name, as the recording window leaves it.
    void finishedRecording(const QString& slice, const QByteArray& sound) {
        const QString folder = serverSaved() + "/" + slice + ".story";
        writeFile(folder + "/story.wav", sound);
        writeFile(folder + "/timing", " \r\n");
        writeFile(folder + "/picture01.gif", "GIF89a " + sound);
    }

    // A stream left as a capture leaves it (its sizes not yet written), with a lease of another
    // computer beside it, renewed at `renewed`.
    void leasedStream(const QString& slice, const QDateTime& renewed) {
        const QString folder = serverSaved() + "/" + slice + ".story";
        QByteArray wav(
            "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0"
            "\x02\0\x10\0data\0\0\0\0",
            44);
        wav += QByteArray(16000, '\x10');
        writeFile(folder + "/capture-AbCdEf.wav", wav);
        writeFile(folder + "/capture-AbCdEf.lease",
                  "Parlara is recording here\nhost=elsewhere\nmachine=0123\nboot=4567\npid=1\n");
        QFile lease(folder + "/capture-AbCdEf.lease");
        QVERIFY(lease.open(QIODevice::ReadWrite));
        QVERIFY(lease.setFileTime(renewed, QFileDevice::FileModificationTime));
    }

    void checkRecording(const QString& name, double lengthMs) {
        const QString folder = serverSaved() + "/" + name + ".story";
        QStringList files = entries(folder);
        QVERIFY2(files.contains(name + ".wav") && files.contains("timing") &&
                     files.contains("picture01.gif"),
                 qPrintable(folder + ": " + files.join(", ")));
        const SoundInfo info = soundInfo(folder + "/" + name + ".wav");
        QVERIFY(info.ok);
        QVERIFY2(
            qAbs(info.lengthMs() - lengthMs) < 300,
            qPrintable(
                QString("%1: %2 ms, recorded %3").arg(name).arg(info.lengthMs()).arg(lengthMs)));
        QVERIFY(rms(readMono(folder + "/" + name + ".wav")) > 0.05);
        const QStringList fields = ReadTimingFields(folder).value_or(QStringList());
        QCOMPARE(fields.size(), RecordingPictures(folder).size() + 1);
    }
};

}  // namespace parlara::test
