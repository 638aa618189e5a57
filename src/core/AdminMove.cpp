#include "core/AdminMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <cerrno>
#include <optional>

#include "core/AccentKeySets.h"
#include "core/Admin.h"
#include "core/Files.h"
#include "core/OptionsFile.h"
#include "core/RecordingFolder.h"
#include "core/RegularFiles.h"
#include "core/SystemSettings.h"
#include "platform/DisplayModeRecord.h"

namespace parlara {

namespace {

constexpr const char* kPictureSets = "parlara picture sets";
constexpr const char* kSavedSpeech = "parlara saved speech";
constexpr const char* kNoPictures = "nopictures.gif";
// Every name a move puts into the new folder; only these are ever replaced or tidied there.
const QStringList& movedNames() {
    static const QStringList names{kPictureSets, "symbols",        "endings",          kNoPictures,
                                   kSavedSpeech, kOptionsFileName, kAccentKeysFileName};
    return names;
}
constexpr const char* kReplaced = ".replaced";
const QByteArray kNoteHeader = "parlara move 1";
// Room kept free beyond the copies, for the options and the folders' own entries.
constexpr qint64 kSpareBytes = 1 << 20;

QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

bool exists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
bool isRealFolder(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Where a path leads once links are resolved, also for a folder not made yet (its nearest
// existing parent resolved, the rest as written).
QString resolved(const QString& path) {
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QString rest;
    while (!QFileInfo::exists(existing) && existing != "/") {
        rest = "/" + QFileInfo(existing).fileName() + rest;
        existing = QFileInfo(existing).path();
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}
bool inside(const QString& path, const QString& folder) {
    const QString p = resolved(path), f = resolved(folder);
    return p == f || p.startsWith(f == "/" ? f : f + "/");
}

// Bytes of the regular files below the path, links not followed.
qint64 bytesIn(const QString& path, bool loose = false) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    if (S_ISREG(st.st_mode)) return st.st_size;
    if (!S_ISDIR(st.st_mode)) return 0;
    qint64 total = 0;
    const QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (loose && isRealFolder(path + "/" + name) && !IsRecordingFolderName(name)) continue;
        total += bytesIn(path + "/" + name);
    }
    return total;
}

// Free bytes where the folder is (or would be made); -1 when the file system does not say.
qint64 roomAt(const QString& folder) {
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    while (!QFileInfo::exists(existing) && existing != "/") existing = QFileInfo(existing).path();
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(existing).constData(), &fs) != 0 || fs.f_blocks == 0) {
        return -1;  // a network share that reports no size: room unknown
    }
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

QString megabytes(qint64 bytes) {
    //: %1 is a number of megabytes.
    return QCoreApplication::translate("AdminMove", "%1 MB")
        .arg(QString::number((bytes + (1 << 20) - 1) >> 20));
}

// Copies folders, regular files (each checked) and links (as links, never followed: a link
// out of the folder is not copied through). FIFOs, sockets and devices hold nothing to copy.
class Copier {
  public:
    explicit Copier(const std::function<bool(qint64, const QString&)>& copied) : copied_(copied) {}
    QString problem;

    // Copies what the path is to a new `to`.
    bool item(const QString& from, const QString& to, bool loose = false) {
        struct stat st {};
        if (::lstat(QFile::encodeName(from).constData(), &st) != 0) return fail(errno, from);
        if (S_ISLNK(st.st_mode)) return link(from, to);
        if (S_ISDIR(st.st_mode)) return tree(from, to, loose);
        if (S_ISREG(st.st_mode)) return file(from, to);
        return true;
    }
    // Copies what `from` holds into the existing folder `to`, leaving what `to` holds already.
    bool addMissing(const QString& from, const QString& to) {
        const QStringList names = QDir(from).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            const QString a = from + "/" + name, b = to + "/" + name;
            if (!exists(b)) {
                if (!item(a, b)) return false;
            } else if (isRealFolder(a) && isRealFolder(b) && !addMissing(a, b)) {
                return false;
            }
        }
        return true;
    }

  private:
    bool fail(int error, const QString& path) {
        problem = SystemErrorText(error) + ": " + path;
        return false;
    }
    bool file(const QString& from, const QString& to) {
        int error = 0;
        const qint64 before = done_;
        const bool ok = CopyRegularFile(from, to, nullptr, &error, [&](qint64 bytes) {
            done_ = before + bytes;
            return !copied_ || copied_(done_, from);
        });
        return ok || fail(error, from);
    }
    bool link(const QString& from, const QString& to) {
        const QString target = readLink(from);
        if (target.isEmpty()) return fail(errno, from);
        if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(to).constData()) !=
            0) {
            return fail(errno, from);
        }
        return true;
    }
    static QString readLink(const QString& path) {
        char buf[4096];
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
        return n > 0 ? QFile::decodeName(QByteArray(buf, int(n))) : QString();
    }
    bool tree(const QString& from, const QString& to, bool loose) {
        if (::mkdir(QFile::encodeName(to).constData(), 0777) != 0) return fail(errno, to);
        const QStringList names = QDir(from).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            const QString a = from + "/" + name;
            // Of the saved speech folder: the recordings and the files beside them.
            if (loose && isRealFolder(a) && !IsRecordingFolderName(name)) continue;
            if (!item(a, to + "/" + name)) return false;
        }
        return true;
    }

    const std::function<bool(qint64, const QString&)>& copied_;
    qint64 done_ = 0;
};

// Removes a file, a link (itself) or a folder with all it holds, never following links.
void removeEntry(const QString& path) {
    if (isRealFolder(path)) {
        QDir(path).removeRecursively();
    } else {
        ::unlink(QFile::encodeName(path).constData());
    }
}

bool renameEntry(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::syncfs(fd);  // the copies' data and the folders' entries, before the pointer switches
    ::close(fd);
}

QString pointerPath() {
    return JoinPath(app().ApplicationFolder, kPointerFileName);
}
// The note of a move lies beside the pointer file it switches.
QString notePath(const QString& pointer = pointerPath()) {
    return JoinPath(QFileInfo(pointer).path(), kMoveNoteName);
}

// What a move under way keeps beside the pointer file, so that a move cut short can be undone.
struct MoveNote {
    QString target, staging;
    bool madeTarget = false;
    QStringList existed;  // the moved names that stood in the target before
    QString host;         // the computer and the program that moves
    qint64 pid = 0;

    QByteArray text() const {
        QByteArray t = kNoteHeader + "\n";
        t += "host " + host.toUtf8() + "\n";
        t += "pid " + QByteArray::number(pid) + "\n";
        t += "target " + target.toUtf8() + "\n";
        t += "staging " + staging.toUtf8() + "\n";
        t += QByteArray("made ") + (madeTarget ? "yes" : "no") + "\n";
        for (const QString& name : existed) t += "existed " + name.toUtf8() + "\n";
        return t;
    }
    static std::optional<MoveNote> parse(const QByteArray& text) {
        QList<QByteArray> lines = text.split('\n');
        if (lines.isEmpty() || lines.takeFirst() != kNoteHeader) return std::nullopt;
        MoveNote n;
        for (const QByteArray& line : lines) {
            const qsizetype space = line.indexOf(' ');
            if (space < 0) continue;
            const QByteArray key = line.left(space);
            const QString value = QString::fromUtf8(line.mid(space + 1));
            if (key == "host") n.host = value;
            if (key == "pid") n.pid = value.toLongLong();
            if (key == "target") n.target = value;
            if (key == "staging") n.staging = value;
            if (key == "made") n.madeTarget = value == "yes";
            if (key == "existed" && movedNames().contains(value)) n.existed << value;
        }
        // Only a staging folder of a move, directly inside a full target path, is ever touched.
        if (!n.target.startsWith('/') || n.target.contains('\n') ||
            QFileInfo(n.staging).path() != n.target ||
            !QFileInfo(n.staging).fileName().startsWith(".parlara-move-")) {
            return std::nullopt;
        }
        return n;
    }
};

// Puts the new folder back as it was before the move: what the move placed there is removed,
// what it set aside comes back, and the staging folder goes.
void undoMove(const MoveNote& note) {
    for (const QString& name : movedNames()) {
        const QString placed = note.target + "/" + name;
        const QString aside = note.staging + "/" + kReplaced + "/" + name;
        if (note.existed.contains(name)) {
            if (exists(aside)) {
                removeEntry(placed);
                renameEntry(aside, placed);
            }
        } else {
            removeEntry(placed);
        }
    }
    removeEntry(note.staging);
    if (note.madeTarget) QDir().rmdir(note.target);  // only when nothing else came to be there
}

}  // namespace

QString PlanAdminMove(const QString& newFolder, AdminMovePlan* plan) {
    const AppState& s = app();
    const Options& o = s.options;
    plan->from = withoutTrailingSlash(CleanPath(s.AdminFolder));
    plan->to = withoutTrailingSlash(CleanPath(newFolder));
    plan->items.clear();
    const bool recordingsHere = !o.UseMyDocuments && !o.UseManualLocation;
    auto add = [&](const QString& source, const QString& name, bool loose = false) {
        if (!source.isEmpty() && exists(source)) plan->items.push_back({source, name, loose});
    };
    add(o.PictureSetsFolder, kPictureSets);
    add(o.SymbolsFolder, "symbols");
    add(o.EndingsFolder, "endings");
    add(JoinPath(plan->from, kNoPictures), kNoPictures);
    // The class's accent keys go as they are (a damaged file too: it is the teacher's to mend).
    add(JoinPath(plan->from, kAccentKeysFileName), kAccentKeysFileName);
    if (recordingsHere) add(o.SavedSpeechFolder, kSavedSpeech, true);

    plan->options = o;
    plan->options.PictureSetsFolder = JoinPath(plan->to, kPictureSets);
    plan->options.SymbolsFolder = JoinPath(plan->to, "symbols");
    plan->options.EndingsFolder = JoinPath(plan->to, "endings");
    if (recordingsHere) plan->options.SavedSpeechFolder = JoinPath(plan->to, kSavedSpeech);

    // Into its own sub-folder the copy would go on copying itself: refused before anything.
    QStringList around{plan->from};
    for (const auto& item : plan->items) {
        if (isRealFolder(item.source)) around << item.source;
    }
    for (const QString& folder : around) {
        if (inside(plan->to, folder)) {
            return QCoreApplication::translate("AdminMove",
                                               "it lies inside %1, whose data it would hold. "
                                               "Please choose a folder outside it.")
                .arg(folder);
        }
    }
    plan->bytes = 0;
    for (const auto& item : plan->items) plan->bytes += bytesIn(item.source, item.loose);
    const qint64 room = roomAt(plan->to);
    if (room >= 0 && room < plan->bytes + kSpareBytes) {
        return QCoreApplication::translate(
                   "AdminMove",
                   "there is not enough room there: the data needs %1, and %2 are free.")
            .arg(megabytes(plan->bytes + kSpareBytes), megabytes(room));
    }
    return {};
}

AdminMoveOutcome MoveAdminFolder(const AdminMovePlan& plan,
                                 const std::function<bool(qint64, const QString&)>& copied,
                                 const std::function<void(const QString&)>& reached) {
    AdminMoveOutcome out;
    auto step = [&](const QString& name) {
        if (reached) reached(name);
    };
    MoveNote note;
    note.target = plan.to;
    note.madeTarget = plan.made || !exists(plan.to);
    note.host = QSysInfo::machineHostName();
    note.pid = QCoreApplication::applicationPid();
    note.staging =
        plan.to + "/.parlara-move-" + QString::number(QRandomGenerator::global()->generate(), 16);
    for (const QString& name : movedNames()) {
        if (exists(plan.to + "/" + name)) note.existed << name;
    }
    QString why;
    const QString pointer = plan.pointerFile.isEmpty() ? pointerPath() : plan.pointerFile;
    const QString noteFile = notePath(pointer);
    if (!plan.pointerFile.isEmpty()) MakeAnyDirectory(QFileInfo(pointer).path() + "/");
    // Written before anything is made, so that a move cut short is always undone.
    if (!WriteFileAtomically(noteFile, note.text(), &why)) {
        out.problem =
            QCoreApplication::translate("AdminMove", "the folder %1 cannot be written (%2)")
                .arg(QFileInfo(pointer).path(), why);
        return out;
    }
    step("noted");
    Copier copier(copied);
    auto failed = [&](const QString& problem) {
        undoMove(note);
        QFile::remove(noteFile);
        out.problem = problem;
        return out;
    };
    MakeAnyDirectory(plan.to + "/");
    if (!isRealFolder(plan.to) || ::mkdir(QFile::encodeName(note.staging).constData(), 0777) != 0) {
        return failed(SystemErrorText(errno) + ": " + note.staging);
    }
    for (const auto& item : plan.items) {
        if (!copier.item(item.source, note.staging + "/" + item.name, item.loose)) {
            return failed(copier.problem);
        }
    }
    for (const char* name : {kPictureSets, kSavedSpeech}) {
        const QString folder = note.staging + "/" + name;
        if (!exists(folder) && ::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            return failed(SystemErrorText(errno) + ": " + folder);
        }
    }
    // What the new folder held already under those names stays, beside what is moved in.
    for (const QString& name : note.existed) {
        const QString there = plan.to + "/" + name, staged = note.staging + "/" + name;
        if (isRealFolder(there) && isRealFolder(staged) && !copier.addMissing(there, staged)) {
            return failed(copier.problem);
        }
    }
    if (!WriteFileAtomically(note.staging + "/" + kOptionsFileName, SerializeOptions(plan.options),
                             &why)) {
        return failed(why + ": " + note.staging + "/" + kOptionsFileName);
    }
    syncFolder(note.staging);
    step("copied");

    // Into place: what stood there is set aside (and comes back should anything fail).
    const QString aside = note.staging + "/" + kReplaced;
    if (::mkdir(QFile::encodeName(aside).constData(), 0777) != 0) {
        return failed(SystemErrorText(errno) + ": " + aside);
    }
    for (const QString& name : movedNames()) {
        const QString staged = note.staging + "/" + name, there = plan.to + "/" + name;
        if (!exists(staged)) continue;
        if (exists(there) && !renameEntry(there, aside + "/" + name)) {
            return failed(SystemErrorText(errno) + ": " + there);
        }
        if (!renameEntry(staged, there)) return failed(SystemErrorText(errno) + ": " + there);
        step("placed " + name);
    }
    syncFolder(plan.to);

    // The switch: from here on the new folder is the one in use.
    if (!WriteFileAtomically(pointer, SerializePointerFile(plan.to), &why)) {
        return failed(QCoreApplication::translate("AdminMove", "the file %1 cannot be written (%2)")
                          .arg(pointer, why));
    }
    step("switched");
    removeEntry(note.staging);
    QFile::remove(noteFile);
    out.moved = true;
    return out;
}

namespace {
void tidyMoveOf(const QString& pointerFile) {
    QByteArray text;
    if (!ReadWholeRegularFile(notePath(pointerFile), 1 << 16, &text)) return;
    const std::optional<MoveNote> note = MoveNote::parse(text);
    // A move under way (by another Parlara of this computer), or one from another computer
    // sharing the application folder, is that program's to finish or undo.
    if (note && (note->host != QSysInfo::machineHostName() ||
                 (note->pid != QCoreApplication::applicationPid() &&
                  platform::ParlaraProcessRuns(note->pid)))) {
        return;
    }
    if (note) {
        QByteArray pointer;
        const bool switched = ReadWholeRegularFile(pointerFile, 1 << 20, &pointer) &&
                              withoutTrailingSlash(ParsePointerFile(pointer)) == note->target;
        // Switched: the move was whole, only its staging folder is left. Not switched: the
        // data in use is wholly where it was, and the half-made copy goes.
        if (switched) {
            removeEntry(note->staging);
        } else {
            undoMove(*note);
        }
    }
    QFile::remove(notePath(pointerFile));
}
}  // namespace

void TidyAfterInterruptedMove() {
    // The application folder's pointer, and the account's own where a move switched that one.
    for (const QString& pointer : {pointerPath(), AccountPointerFile()}) tidyMoveOf(pointer);
}

}  // namespace parlara
