// One teacher's computer answering a recording on the school's share: the answer test runs one of
// these on each of two computers at once, for the same recording.
//
//   answer_actor save <recording folder> <teacher> <at, epoch ms>
//       reads the answer as it stands, then at the moment given saves its own (a sound and a
//       note of the teacher's name)
//       RESULT <AnswerSaved as a number>
#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "core/Files.h"
#include "playback/TeacherAnswer.h"

using namespace parlara;

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int save(const QString& recording, const QString& teacher, qint64 at) {
    const AnswerStamp seen = ReadAnswerStamp(recording);
    QTemporaryDir drafts;
    const QString sound = drafts.filePath("reply.wav");
    // Large enough that a write of one and a write of the other could interleave.
    if (!WriteFileAtomically(sound, ("RIFF" + teacher.toUtf8()).leftJustified(200000, '.'))) {
        say("DRAFT FAILED");
        return 1;
    }
    while (QDateTime::currentMSecsSinceEpoch() < at) QThread::msleep(1);
    QString why;
    const AnswerSaved result = SaveTeacherAnswer(recording, {sound, "From " + teacher}, seen, &why);
    say(QString("RESULT %1 %2").arg(int(result)).arg(why));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.value(1) == "save" && args.size() == 5) {
        return save(args[2], args[3], args[4].toLongLong());
    }
    say("usage: answer_actor save <recording folder> <teacher> <at, epoch ms>");
    return 2;
}
