#include "core/RecordingFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "core/Files.h"
#include "core/NameOrder.h"

namespace parlara {

namespace {

constexpr int kBadFileMode = 54;
constexpr int kPathAccessError = 75;
constexpr qint64 kTimingReadLimit = 1 << 20;

FsError errnoError(int err) {
    return {err, QString::fromLocal8Bit(std::strerror(err))};
}

void setError(FsError* error, FsError value) {
    if (error) *error = std::move(value);
}

QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

}  // namespace

QString TemporarySlice(double r1, double r2) {
    const QString pool = QString::fromLatin1(kTemporaryNamePool);
    // Start counts from 1. Draws of 0.5 and 0.5 give start 56 and length 8, as 7.5 rounds to the
    // even 8. Rounding makes 111 and 10 the largest values, ending at character 120; the pool is
    // longer, so no slice is cut short.
    const qint64 start = RoundHalfEven(1 + 110 * r1);
    const qint64 length = RoundHalfEven(5 + 5 * r2);
    return pool.mid(start - 1, length);
}

QString MakeTemporaryRecordingFolder(const QString& savedSpeechFolder, FsError* error,
                                     const std::function<double()>& draw) {
    const QString saved = withoutTrailingSlash(CleanPath(savedSpeechFolder));
    // The result is not checked here: if the saved speech folder is still missing, the mkdir below
    // fails and supplies the error.
    MakeAnyDirectory(saved + "/");
    auto next = draw ? draw : [] { return QRandomGenerator::global()->generateDouble(); };
    FsError last = errnoError(EEXIST);
    // Returns the new folder's path, or an empty text with the reason left in `last`, which
    // decides below whether another slice is worth trying.
    auto tryMake = [&](const QString& slice) -> QString {
        const QString path = CleanPath(saved + "/" + slice + kRecordingSuffix);
        // mkdir(2) fails when the folder exists: no two recordings ever share a folder.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return path + "/";
        last = errnoError(errno);
        return {};
    };
    for (int attempt = 0; attempt < 200; ++attempt) {
        const QString made = tryMake(TemporarySlice(next(), next()));
        if (!made.isEmpty()) return made;
        if (last.number != EEXIST) break;  // the folder cannot be written: drawing again won't help
    }
    if (last.number == EEXIST) {
        // Many leftovers: go through every slice the pool offers before giving up.
        const QString pool = QString::fromLatin1(kTemporaryNamePool);
        // Covers the same ranges that TemporarySlice can draw, 111 starts by 6 lengths, so at most
        // 666 tries.
        for (int start = 1; start <= 111; ++start) {
            for (int length = 5; length <= 10; ++length) {
                const QString made = tryMake(pool.mid(start - 1, length));
                if (!made.isEmpty()) return made;
            }
        }
    }
    setError(error, last);
    return {};
}

QString PictureCopyName(int pictureNumber, const QString& sourcePath) {
    // The padding to two digits makes name order follow picture order up to 99: "picture09" sorts
    // before "picture10". RecordingPictures depends on this, as it lists by name.
    const QString base = pictureNumber > 9 ? "picture" : "picture0";
    return base + QString::number(pictureNumber) + sourcePath.right(4);
}

namespace {

// The picture's real path when it is a regular file lying inside its own folder (its picture
// set), else empty and the error: a link out of the set (to a private file, a device) must never
// land in the shared recordings.
QString pictureInsideItsSet(const QString& picturePath, FsError* error) {
    const QFileInfo shown(picturePath);
    if (!shown.exists()) {
        setError(error, errnoError(ENOENT));
        return {};
    }
    const QString real = shown.canonicalFilePath();
    const QString set = QFileInfo(shown.absolutePath()).canonicalFilePath();
    if (real.isEmpty() || set.isEmpty() || !real.startsWith(set + "/")) {
        setError(error, {kPathAccessError,
                         QCoreApplication::translate("RecordingFolder",
                                                     "Path/File access error: the picture lies "
                                                     "outside its picture set")});
        return {};
    }
    if (!QFileInfo(real).isFile()) {
        setError(error, {kPathAccessError,
                         QCoreApplication::translate(
                             "RecordingFolder", "Path/File access error: not a regular file")});
        return {};
    }
    return real;
}

// Copies a regular file into a new file made with ordinary permissions; every write checked.
bool copyRegularFile(const QString& from, const QString& to, FsError* error) {
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        setError(error, errnoError(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        setError(error, {kPathAccessError,
                         QCoreApplication::translate(
                             "RecordingFolder", "Path/File access error: not a regular file")});
        return false;
    }
    const FsError tooLarge{
        kPathAccessError,
        QCoreApplication::translate("RecordingFolder",
                                    "Path/File access error: too large to be a picture")};
    if (st.st_size > kLargestPictureFileBytes) {
        ::close(in);
        setError(error, tooLarge);
        return false;
    }
    QFile out(to);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::NewOnly);  // 0666 less the umask
    char buf[65536];
    qint64 total = 0;
    while (ok) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // A file that grows while it is copied is bounded all the same.
        if (n < 0 || (total += n) > kLargestPictureFileBytes) {
            setError(error, n < 0 ? errnoError(errno) : tooLarge);
            ::close(in);
            return false;
        }
        if (n == 0) break;
        ok = out.write(buf, n) == n;
    }
    ::close(in);
    ok = ok && out.flush();
    if (!ok) setError(error, {static_cast<int>(out.error()), out.errorString()});
    out.close();
    return ok;
}

}  // namespace

bool SaveCurrentPicture(const QString& picturePath, const QString& recordingFolder,
                        int pictureNumber, QString* targetPath, FsError* error) {
    const QString target = JoinPath(recordingFolder, PictureCopyName(pictureNumber, picturePath));
    // Set before anything is checked, so the caller learns the intended path even when the copy
    // fails.
    if (targetPath) *targetPath = target;
    const QString source = pictureInsideItsSet(picturePath, error);
    if (source.isEmpty()) return false;
    // Copy beside the target first, so a failed copy never leaves half a picture.
    const QString part = target + ".part";
    QFile::remove(part);
    if (!copyRegularFile(source, part, error)) {
        QFile::remove(part);
        return false;
    }
    // QFile::rename does not replace an existing file, so the old picture has to go first. That
    // waits until the copy is complete, so a failed copy leaves the old picture in place.
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        setError(error, errnoError(EACCES));
        QFile::remove(part);
        return false;
    }
    return true;
}

bool IsEndingPicture(const QString& picturePath, const QString& endingsFolder) {
    return CleanPath(picturePath).toLower().contains(CleanPath(endingsFolder).toLower());
}

QChar TimingDecimalPoint() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

QString TimingText(qint64 positionMs, QChar decimalPoint) {
    if (positionMs < 0) positionMs = 0;
    QString text = QString::number(positionMs / 1000);
    // The padding keeps the place value: 7050 ms gives "7" and "050", which shortens to "05" and
    // so to 7.05. Unpadded it would read 7.5. A whole second loses all three zeros and gets no
    // decimal point.
    QString fraction = QString::number(positionMs % 1000).rightJustified(3, '0');
    while (fraction.endsWith('0')) fraction.chop(1);
    if (!fraction.isEmpty()) text += decimalPoint + fraction;
    return text;
}

void NotePictureTime(QStringList& timingList, qint64 positionMs) {
    if (timingList.isEmpty()) timingList = NewTimingList();
    // The last entry is always the open one. From two empty entries, a change at 7500 ms gives "",
    // "7.5", "" and one at 12345 ms gives "", "7.5", "12.345", "" (with a point as separator).
    timingList.last() = TimingText(positionMs, TimingDecimalPoint());
    timingList.append(QString());
}

QByteArray TimingLine(const QStringList& timingList) {
    // Empty entries still get their separating space, so "", "7.5", "" becomes " 7.5 " and each
    // field keeps its position when the line is split at every space.
    return timingList.join(' ').toUtf8() + "\r\n";
}

bool WriteTimingFile(const QString& recordingFolder, const QStringList& timingList,
                     FsError* error) {
    QString text;
    if (!WriteFileAtomically(JoinPath(recordingFolder, kTimingFileName), TimingLine(timingList),
                             &text)) {
        setError(error, {EIO, text});
        return false;
    }
    return true;
}

namespace {

constexpr qint64 kSetNoteReadLimit = 64 << 10;

// The name stands as a link, or as something other than a regular file.
bool linkOrOdd(const QString& path, bool mayBeMissing) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return !(mayBeMissing && errno == ENOENT);
    return S_ISLNK(st.st_mode) || !S_ISREG(st.st_mode);
}

bool realFolder(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The note's path in a real folder, where no link or odd file has its name; empty, with the
// error, otherwise.
QString notePath(const QString& recordingFolder, const QString& name, FsError* error) {
    const QString folder = withoutTrailingSlash(CleanPath(recordingFolder));
    const QString path = JoinPath(folder, name);
    if (realFolder(folder) && !linkOrOdd(path, true)) return path;
    setError(error, {kPathAccessError,
                     QCoreApplication::translate("RecordingFolder",
                                                 "Path/File access error: not a regular file")});
    return {};
}

}  // namespace

bool WriteRecordingNote(const QString& recordingFolder, const QString& name,
                        const QByteArray& contents, FsError* error) {
    const QString path = notePath(recordingFolder, name, error);
    if (path.isEmpty()) return false;
    // Written beside and renamed over the name: a link planted meanwhile is replaced, not followed.
    QString text;
    if (!WriteFileAtomically(path, contents, &text)) {
        setError(error, {EIO, text});
        return false;
    }
    return true;
}

bool RemoveRecordingNote(const QString& recordingFolder, const QString& name, FsError* error) {
    const QString path = notePath(recordingFolder, name, error);
    if (path.isEmpty()) return false;
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        setError(error, errnoError(errno));
        return false;
    }
    return true;
}

std::optional<QByteArray> ReadRecordingNote(const QString& recordingFolder, const QString& name,
                                            qint64 maxBytes) {
    const QString folder = withoutTrailingSlash(CleanPath(recordingFolder));
    const QString path = JoinPath(folder, name);
    if (!realFolder(folder) || linkOrOdd(path, false)) return std::nullopt;
    QByteArray contents;
    if (!ReadRegularFile(path, &contents, maxBytes)) return std::nullopt;
    return contents;
}

bool WritePictureSetNote(const QString& recordingFolder, const QString& setName, FsError* error) {
    return WriteRecordingNote(recordingFolder, kPictureSetFileName, setName.toUtf8() + "\r\n",
                              error);
}

std::optional<QString> ReadPictureSetNote(const QString& recordingFolder) {
    const auto bytes = ReadRecordingNote(recordingFolder, kPictureSetFileName, kSetNoteReadLimit);
    if (!bytes) return std::nullopt;
    const QString name = QString::fromUtf8(bytes->split('\n').first()).trimmed();
    if (name.isEmpty()) return std::nullopt;
    return name;
}

bool DiscardRecordingFolder(const QString& recordingFolder) {
    const QString folder = withoutTrailingSlash(CleanPath(recordingFolder));
    if (folder.isEmpty() || !ItemExists(folder)) return true;
    // A link put in its place is taken away itself; what it points to is none of ours.
    if (IsSymLink(folder)) return QFile::remove(folder);
    QDir dir(folder);
    bool ok = true;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        ok = dir.remove(name) && ok;
    }
    // A teacher's answer lock left by a computer that went away (never a link: rmdir refuses one).
    dir.rmdir(kAnswerLockName);
    return QDir().rmdir(folder) && ok;
}

bool IsRecordingFolderName(const QString& folderName) {
    // The suffix has six characters, so a folder called just ".story", with no name before it, is
    // not a recording.
    return folderName.size() > 6 && folderName.endsWith(kRecordingSuffix, Qt::CaseSensitive);
}

QString RecordingName(const QString& folderPath) {
    const QString name = QFileInfo(withoutTrailingSlash(folderPath)).fileName();
    return IsRecordingFolderName(name) ? name.chopped(6) : QString();
}

QStringList ListRecordings(const QString& savedSpeechFolder) {
    QStringList result;
    const QDir dir(savedSpeechFolder);
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        if (IsRecordingFolderName(name)) result << JoinPath(savedSpeechFolder, name);
    }
    // Compared by bare name, so the ".story" suffix has no part in the order: otherwise "Lucas"
    // and "Lucas B" would be compared as "Lucas.story" and "Lucas B.story".
    SortInLanguageOrder(result, RecordingName);
    return result;
}

QString RecordingSoundFile(const QString& recordingFolder) {
    const QDir dir(recordingFolder);
    QStringList sounds = dir.entryList({"*.wav"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // "answer.wav" sorts before almost every pupil's name: it must never be taken for the story.
    sounds.removeIf([](const QString& name) {
        return name.compare(kAnswerSoundName, Qt::CaseInsensitive) == 0;
    });
    return sounds.isEmpty() ? QString() : JoinPath(recordingFolder, sounds.first());
}

QStringList PictureFilesIn(const QString& folder) {
    // Patterns match extensions in any letter case; entries in case-insensitive name order.
    return QDir(folder).entryList({"*.gif", "*.jpg", "*.wmf", "*.bmp"}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

QStringList RecordingPictures(const QString& recordingFolder) {
    QStringList result;
    for (const QString& name : PictureFilesIn(recordingFolder)) {
        result << JoinPath(recordingFolder, name);
    }
    return result;
}

std::optional<QStringList> ReadTimingFields(const QString& recordingFolder, FsError* error) {
    const QString path = JoinPath(recordingFolder, kTimingFileName);
    QByteArray contents;
    int err = 0;
    QString text;
    // Only the first line counts; a timing line of a hundred pictures is well under 4 KB.
    if (!ReadRegularFile(path, &contents, kTimingReadLimit, &err, &text)) {
        // A missing timing file is an ordinary case: the result is empty and the error stays
        // unset, which is how a caller tells it from a file that cannot be read.
        if (err != ENOENT) setError(error, {err == EINVAL ? kBadFileMode : err, text});
        return std::nullopt;
    }
    return ParseTimingFields(contents);
}

}  // namespace parlara
