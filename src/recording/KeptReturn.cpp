#include "recording/KeptReturn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThreadPool>

#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"
#include "recording/KeptRecordings.h"
#include "recording/NamingRules.h"

namespace parlara {

namespace {

// Beside the kept recordings, one file for each (named as its folder): the recordings folder it
// belongs to. (Not in the kept folder itself, which a teacher may copy by hand.)
constexpr const char* kReturnMarks = ".to return";
constexpr qint64 kMarkLimit = 64 << 10;
constexpr int kNamesToTry = 50;

QString cleanFolder(const QString& folder) {
    QString clean = CleanPath(folder + "/");
    return clean.chopped(1);
}

// The two files hold the same bytes.
bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    if (fa.size() != fb.size()) return false;
    for (;;) {
        const QByteArray ba = fa.read(1 << 20), bb = fb.read(1 << 20);
        if (ba != bb) return false;
        if (ba.isEmpty()) return fa.atEnd() && fb.atEnd();
    }
}

// Not shown: a kept recording that did not go back is listed as kept, and tried again later.
QString errorWords(const QString& what, const QString& path) {
    return what + ": " + path;
}

}  // namespace

QString ReturnMarkOf(const QString& keptFolder) {
    return JoinPath(JoinPath(KeptRecordingsFolder(), kReturnMarks),
                    QFileInfo(keptFolder).fileName());
}

void MarkForReturn(const QString& keptFolder, const QString& recordingsFolder) {
    if (keptFolder.isEmpty() || recordingsFolder.isEmpty()) return;
    QDir().mkpath(JoinPath(KeptRecordingsFolder(), kReturnMarks));
    QFile mark(ReturnMarkOf(keptFolder));
    if (mark.open(QIODevice::WriteOnly)) mark.write(cleanFolder(recordingsFolder).toUtf8());
}

ReturnedRecording ReturnKeptRecording(const QString& keptFolder, const QString& recordingsFolder) {
    ReturnedRecording r;
    r.kept = keptFolder;
    const QString saved = cleanFolder(recordingsFolder);
    // Its own files only: no link is followed out of it.
    const QStringList files =
        QDir(keptFolder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    // 1. A copy in a hidden folder there, no list's recording until it is whole and named.
    const QString tag = QString::number(QRandomGenerator::global()->generate(), 36);
    const QString stage = JoinPath(saved, ".returning-" + tag);
    if (!QDir().mkdir(stage)) {
        r.why = errorWords(QStringLiteral("cannot make a folder"), stage);
        return r;
    }
    auto fail = [&](const QString& why) {
        QDir(stage).removeRecursively();
        r.why = why;
        return r;
    };
    for (const QString& file : files) {
        const QString from = JoinPath(keptFolder, file), to = JoinPath(stage, file);
        if (!QFile::copy(from, to)) {
            return fail(errorWords(QStringLiteral("cannot copy"), to));
        }
        // Kept here privately; there, teachers and other computers read it.
        SetUsualPermissions(to);
        // Read back from the share: what arrived is what is kept here.
        if (!sameBytes(from, to)) {
            return fail(errorWords(QStringLiteral("the copy differs"), to));
        }
    }
    // 2. Its name, claimed as a pupil's is: a name in use is never replaced.
    const QString name = RecordingName(keptFolder);
    SaveOutcome out;
    for (int n = 1; n <= kNamesToTry; ++n) {
        r.name = n == 1 ? name : QString("%1 (%2)").arg(name).arg(n);
        out = SaveRecordingUnderName(stage, saved, r.name);
        if (!out.taken) break;
    }
    if (!out.ok) {
        return fail(out.taken ? QStringLiteral("no free name") : out.error.description);
    }
    // 3. Checked once more under its name; only then does it go from here.
    const QString named = out.finalFolder;
    for (const QString& file : files) {
        const bool sound = file.endsWith(".wav", Qt::CaseInsensitive) &&
                           file.compare(kAnswerSoundName, Qt::CaseInsensitive) != 0;
        const QString there = JoinPath(named, sound ? r.name + ".wav" : file);
        if (!sameBytes(JoinPath(keptFolder, file), there)) {
            r.why = errorWords(QStringLiteral("the copy differs"), there);
            return r;  // named there, and still kept here
        }
    }
    r.returned = RemoveKeptRecording(keptFolder);
    if (!r.returned) {
        r.why = errorWords(QStringLiteral("cannot remove"), keptFolder);
    }
    return r;
}

QList<ReturnedRecording> ReturnKeptRecordings(const QString& recordingsFolder) {
    QList<ReturnedRecording> done;
    const QString saved = cleanFolder(recordingsFolder);
    if (saved.isEmpty() || !IsFolder(saved)) return done;
    for (const QString& kept : ListRecordings(KeptRecordingsFolder())) {
        QByteArray mark;
        if (!ReadRegularFile(ReturnMarkOf(kept), &mark, kMarkLimit)) continue;
        if (cleanFolder(QString::fromUtf8(mark)) != saved) continue;
        // One without its sound holds nothing to hear: its sound is there already.
        if (RecordingSoundFile(kept).isEmpty()) continue;
        done << ReturnKeptRecording(kept, saved);
    }
    return done;
}

void ReturnKeptRecordingsThenList() {
    const QString saved = opts().SavedSpeechFolder;
    // The global pool is waited for when the application ends: a copy is never cut off.
    QThreadPool::globalInstance()->start([saved] {
        const QList<ReturnedRecording> done = ReturnKeptRecordings(saved);
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) return;
        QMetaObject::invokeMethod(
            application,
            [done] {
                QStringList lines;
                for (const ReturnedRecording& r : done) {
                    if (!r.returned) continue;
                    lines << QCoreApplication::translate(
                                 "KeptRecordings",
                                 "A recording that was kept on this computer while the recordings "
                                 "folder could not be reached is back in the recordings folder, "
                                 "as \"%1\".")
                                 .arg(ShownText(r.name));
                }
                ListKeptRecordingsOnce(lines);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace parlara
