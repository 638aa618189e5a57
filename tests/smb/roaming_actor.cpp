// One computer of a classroom where the pupil's home folder lies on the school's share: the files
// the program keeps in the account's own data folder, written as the program writes them. The
// roaming home test runs one of these on each of two computers at once, for the same account.
//
//   roaming_actor type <recording folder> <rounds> <word>   keeps a draft <rounds> times
//       DRAFT <the draft read back>
//   roaming_actor keep <name> <word> <at, epoch ms>         keeps a recording whose folder went
//       KEPT <folder>                                       away
//   roaming_actor list <at, epoch ms>                       the kept recordings a start lists
//       LISTED <folder>
#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "core/Files.h"
#include "core/FolderHandle.h"
#include "playback/TypingDrafts.h"
#include "recording/KeptRecordings.h"

using namespace parlara;

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void waitUntil(qint64 at) {
    while (QDateTime::currentMSecsSinceEpoch() < at) QThread::msleep(1);
}

int type(const QString& recording, int rounds, const QString& word) {
    for (int i = 0; i < rounds; ++i) {
        if (!drafts::Keep(recording, QString("%1 %2").arg(word).arg(i))) say("KEEP FAILED");
    }
    say("DRAFT " + drafts::Load(recording).value_or("<none>"));
    return 0;
}

int keep(const QString& name, const QString& word, qint64 at) {
    QTemporaryDir gone;
    WriteFileAtomically(gone.filePath("story.wav"), ("RIFF " + word).toUtf8());
    WriteFileAtomically(gone.filePath("picture01.gif"), "GIF89a");
    const FolderHandle handle(gone.path());
    waitUntil(at);
    const KeptRecording kept = KeepRecordingOnThisComputer(handle, name, {"", ""}, {});
    say("KEPT " + kept.folder);
    return kept.folder.isEmpty() ? 1 : 0;
}

int list(qint64 at) {
    waitUntil(at);
    for (const QString& folder : KeptRecordingsNotListedYet()) say("LISTED " + folder);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    const QString part = args.value(1);
    if (part == "type" && args.size() == 5) return type(args[2], args[3].toInt(), args[4]);
    if (part == "keep" && args.size() == 5) return keep(args[2], args[3], args[4].toLongLong());
    if (part == "list" && args.size() == 3) return list(args[2].toLongLong());
    return 64;
}
