/*
 * Keeps a recording's folder on disk: makes it under a random temporary name, fills it with
 * numbered picture copies and a timing line, finds it again later, and can delete it. Folder names
 * end in kRecordingSuffix, and the listing and naming functions recognise recordings by that
 * ending alone. NotePictureTime, TimingLine and WriteTimingFile take positions from memory to
 * disk, and ReadTimingFields with TimingFieldSeconds brings them back. Failures are returned as a
 * bool or an empty value, with details in an optional FsError.
 */
#include "recording/RecordingFolder.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "core/Files.h"

namespace parlara {

namespace {

FsError errnoError(int err) {
    return {err, QString::fromLocal8Bit(std::strerror(err))};
}

// Callers may pass null when they don't want the details, so errors go through here rather than
// through a bare dereference.
void setError(FsError* error, FsError value) {
    if (error) *error = std::move(value);
}

// Stops at one character, so the root "/" survives instead of becoming an empty path.
QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

}  // namespace

qint64 RoundHalfEven(double value) {
    return static_cast<qint64>(std::nearbyint(value));
}

QString TemporarySlice(double r1, double r2) {
    const QString pool = QString::fromLatin1(kTemporaryNamePool);
    const qint64 start = RoundHalfEven(1 + 110 * r1);
    const qint64 length = RoundHalfEven(5 + 5 * r2);
    return pool.mid(start - 1, length);
}

// Returns the new folder's path with a trailing slash, or an empty string with the last mkdir
// error. A caller can pass its own draw to make the names predictable.
QString MakeTemporaryRecordingFolder(const QString& savedSpeechFolder, FsError* error,
                                     const std::function<double()>& draw) {
    const QString saved = withoutTrailingSlash(CleanPath(savedSpeechFolder));
    MakeAnyDirectory(saved + "/");
    auto next = draw ? draw : [] { return QRandomGenerator::global()->generateDouble(); };
    FsError last = errnoError(EEXIST);
    auto tryMake = [&](const QString& slice) -> QString {
        const QString path = CleanPath(saved + "/" + slice + kRecordingSuffix);
        // mkdir(2) fails when the folder exists: no two recordings ever share a folder.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return path + "/";
        // errno is kept straight after the failed mkdir, because the loops below decide by it
        // whether another name is worth trying.
        last = errnoError(errno);
        return {};
    };
    for (int attempt = 0; attempt < 200; ++attempt) {
        const QString made = tryMake(TemporarySlice(next(), next()));
        if (!made.isEmpty()) return made;
        if (last.number != EEXIST) break;  // the folder cannot be written: drawing again won't help
    }
    // Reached with EEXIST only after 200 draws that all hit existing folders. The search then
    // covers 111 starts times 6 lengths, 666 slices at most.
    if (last.number == EEXIST) {
        // Many leftovers: go through every slice the pool offers before giving up.
        const QString pool = QString::fromLatin1(kTemporaryNamePool);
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

// Pads to two digits, so copies sort in the order shown: picture 7 from "cat.jpg" becomes
// "picture07.jpg" and picture 12 becomes "picture12.jpg". The extension is taken as the last four
// characters, dot included.
QString PictureCopyName(int pictureNumber, const QString& sourcePath) {
    const QString base = pictureNumber > 9 ? "picture" : "picture0";
    return base + QString::number(pictureNumber) + sourcePath.right(4);
}

bool SaveCurrentPicture(const QString& picturePath, const QString& recordingFolder,
                        int pictureNumber, QString* targetPath, FsError* error) {
    const QString target = JoinPath(recordingFolder, PictureCopyName(pictureNumber, picturePath));
    // Set before anything can fail, so the caller can name the intended file in its error message.
    if (targetPath) *targetPath = target;
    QFile source(picturePath);
    if (!source.exists()) {
        setError(error, errnoError(ENOENT));
        return false;
    }
    // Copy beside the target first, so a failed copy never leaves half a picture.
    const QString part = target + ".part";
    // QFile::copy refuses to overwrite, so a part file left by an earlier attempt would block this
    // one.
    QFile::remove(part);
    if (!source.copy(part)) {
        setError(error, {static_cast<int>(source.error()), source.errorString()});
        QFile::remove(part);
        return false;
    }
    // QFile::rename won't replace an existing file either, so an older copy goes first, and only
    // once the new one is complete.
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

// Seconds with up to three decimals and no trailing zeros: 2050 gives "2.05", 2500 gives "2.5" and
// 3000 gives "3". Padding to three digits keeps 50 ms from reading as ".5". Negative positions
// count as 0.
QString TimingText(qint64 positionMs, QChar decimalPoint) {
    if (positionMs < 0) positionMs = 0;
    QString text = QString::number(positionMs / 1000);
    QString fraction = QString::number(positionMs % 1000).rightJustified(3, '0');
    while (fraction.endsWith('0')) fraction.chop(1);
    if (!fraction.isEmpty()) text += decimalPoint + fraction;
    return text;
}

// The last entry is the open slot for the current picture. It is filled here and a new empty one
// is appended, so the list ends in an empty entry after each call.
void NotePictureTime(QStringList& timingList, qint64 positionMs) {
    if (timingList.isEmpty()) timingList = NewTimingList();
    timingList.last() = TimingText(positionMs, TimingDecimalPoint());
    timingList.append(QString());
}

// An open last slot shows up as a trailing space: {"2.5", ""} becomes "2.5 " before the line end.
QByteArray TimingLine(const QStringList& timingList) {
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

// A folder that is already gone counts as discarded. Only files directly inside are removed, so a
// subfolder makes rmdir fail and the result false.
bool DiscardRecordingFolder(const QString& recordingFolder) {
    const QString folder = withoutTrailingSlash(CleanPath(recordingFolder));
    if (folder.isEmpty() || !ItemExists(folder)) return true;
    QDir dir(folder);
    bool ok = true;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The removal stands before "&& ok" so that one failure doesn't stop the remaining files
        // from being deleted.
        ok = dir.remove(name) && ok;
    }
    return QDir().rmdir(folder) && ok;
}

// More than six characters are required because RecordingName cuts six off and must have something
// left to return.
bool IsRecordingFolderName(const QString& folderName) {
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
    return result;
}

QString RecordingSoundFile(const QString& recordingFolder) {
    const QDir dir(recordingFolder);
    const QStringList sounds = dir.entryList({"*.wav"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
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

// Gives nullopt when the file can't be opened, as distinct from an empty file, which yields the
// single field "0". Empty fields become "0", so "2.5 " reads back as "2.5" and "0".
std::optional<QStringList> ReadTimingFields(const QString& recordingFolder) {
    QFile file(JoinPath(recordingFolder, kTimingFileName));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    QStringList fields = QString::fromUtf8(line).split(' ');
    for (QString& field : fields) {
        if (field.isEmpty()) field = "0";
    }
    return fields;
}

// Takes the leading number and ignores what follows it: "2,5" is read as 2.5 and rounds to 2,
// while "3.5" rounds to 4. A field without a number gives 0.
qint64 TimingFieldSeconds(const QString& field) {
    // Recordings made under other number settings use the other separator.
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d*(?:[.,]\\d*)?)"));
    const QString number = leading.match(field).captured(1).replace(',', '.');
    bool ok = false;
    const double seconds = number.toDouble(&ok);
    return ok ? RoundHalfEven(seconds) : 0;
}

}  // namespace parlara
