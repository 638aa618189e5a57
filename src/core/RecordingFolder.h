#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace parlara {

// The on-disk form of a recording: "<name>.story" in the saved speech folder holding the sound,
// the picture copies "picture01.<ext>"... and the one-line timing file "timing".

inline constexpr const char* kTemporaryNamePool =
    "aierjflegjflkjnsirughlarjnlajnr347youhroweiutoahbvyeg6540987sdnvqerxznvplmlkjbvh8oylrifoiwl57"
    "tyoijhglskjgnmnblskdfughiow54typoiuhn";
inline constexpr const char* kRecordingSuffix = ".story";
inline constexpr const char* kTimingFileName = "timing";
inline constexpr const char* kStorySoundName = "story.wav";
// Files kept beside a recording that are not part of its story: the pupil's typing, the set its
// pictures came from, the teacher's spoken answer.
inline constexpr const char* kTypingFileName = "typing.txt";
inline constexpr const char* kPictureSetFileName = "picture set.txt";
inline constexpr const char* kAnswerSoundName = "answer.wav";
// An empty folder held for a moment while a teacher saves an answer.
inline constexpr const char* kAnswerLockName = "answer.lock";

// A failure of the file system: the number and description shown in error reports.
struct FsError {
    int number = 0;
    QString description;
};

// Rounds to the nearest whole number, halves to the even number.
qint64 RoundHalfEven(double value);

// The slice of the name pool for two draws in [0, 1): start 1 + 110 r1, length 5 + 5 r2.
QString TemporarySlice(double r1, double r2);

// Makes a new "<slice>.story" in the saved speech folder. The folder is created exclusively: a
// slice whose folder exists already (another pupil's recording) is never reused. Returns the
// folder's path with a trailing "/", or an empty text (and the error) when none could be made.
// `draw` gives numbers in [0, 1); the system's generator when empty.
QString MakeTemporaryRecordingFolder(const QString& savedSpeechFolder, FsError* error = nullptr,
                                     const std::function<double()>& draw = {});

// No picture file is larger (a bitmap of 100 megapixels at 32 bits and its headers): a larger file
// is neither read nor copied.
inline constexpr qint64 kLargestPictureFileBytes = (400LL << 20) + (1 << 20);

// "picture01.jpg"... from the picture's number and the last four characters of its path.
QString PictureCopyName(int pictureNumber, const QString& sourcePath);

// Copies the picture shown into the recording folder under its number, replacing a file of that
// name; a source larger than kLargestPictureFileBytes is refused. Returns the target path; false
// and the error when the copy failed.
bool SaveCurrentPicture(const QString& picturePath, const QString& recordingFolder,
                        int pictureNumber, QString* targetPath = nullptr, FsError* error = nullptr);

// A picture from the endings folder ends a recording (an empty endings folder matches every path).
bool IsEndingPicture(const QString& picturePath, const QString& endingsFolder);

// Seconds as the shortest decimal text that gives them back ("12.345", "7.5", "30").
QString TimingText(qint64 positionMs, QChar decimalPoint = QChar('.'));
// The decimal separator of the user's number settings.
QChar TimingDecimalPoint();

// Stores the time of a change of picture in the last entry and appends an empty one.
void NotePictureTime(QStringList& timingList, qint64 positionMs);
// A fresh timing list: two empty entries.
inline QStringList NewTimingList() {
    return {QString(), QString()};
}

// The timing line with its CR LF.
QByteArray TimingLine(const QStringList& timingList);
// Writes "timing" in the recording folder (replacing it).
bool WriteTimingFile(const QString& recordingFolder, const QStringList& timingList,
                     FsError* error = nullptr);

// Replaces the file `name` of the recording folder atomically. Refused when the folder or the
// name is a link or the name is anything but a regular file: nothing is ever written through one.
bool WriteRecordingNote(const QString& recordingFolder, const QString& name,
                        const QByteArray& contents, FsError* error = nullptr);
// Takes the file `name` out of the recording folder (true when it is not there); refused, as the
// write is, when the folder or the name is a link or the name is not a regular file.
bool RemoveRecordingNote(const QString& recordingFolder, const QString& name,
                         FsError* error = nullptr);
// Reads the regular file `name` of the recording folder, never through a link, up to maxBytes.
std::optional<QByteArray> ReadRecordingNote(const QString& recordingFolder, const QString& name,
                                            qint64 maxBytes);
// Notes the picture set's name in the recording folder, and reads it back (nothing when the
// recording has no such note, as older ones have not).
bool WritePictureSetNote(const QString& recordingFolder, const QString& setName,
                         FsError* error = nullptr);
std::optional<QString> ReadPictureSetNote(const QString& recordingFolder);

// Deletes the files of the folder and removes it. False when anything stayed behind.
bool DiscardRecordingFolder(const QString& recordingFolder);

// ---- Readers (recording list, player, transcription window, options window) ----

// "Holiday.story" is a recording named "Holiday" (exact case); other names are not recordings.
bool IsRecordingFolderName(const QString& folderName);
QString RecordingName(const QString& folderPath);
// The recording folders directly inside the saved speech folder, in the desktop language's
// alphabetical order of their names.
QStringList ListRecordings(const QString& savedSpeechFolder);
// The first "*.wav" in ascending name order, the teacher's answer left aside; empty when there is
// none.
QString RecordingSoundFile(const QString& recordingFolder);
// The picture files ("*.gif;*.jpg;*.wmf;*.bmp", any letter case) in ascending name order.
QStringList RecordingPictures(const QString& recordingFolder);
// The fields of the first line of "timing", split at every space, an empty field read as "0".
// Nothing when the folder has no timing file; nothing and the error when "timing" exists but
// cannot be read (no rights; not a regular file, error 54).
std::optional<QStringList> ReadTimingFields(const QString& recordingFolder,
                                            FsError* error = nullptr);
// The fields of the first line of a timing file's contents.
QStringList ParseTimingFields(const QByteArray& contents);
// The longest time a timing field may hold.
inline constexpr double kLongestTimingSeconds = 24 * 60 * 60;
// A field as whole seconds (halves to even); accepts either decimal separator and reads its
// leading number. A field that is not a number (error 13, "Type mismatch") or not a time from 0
// to a day (error 6, "Overflow") is unreadable: 0, and the error is set for the reader to report.
qint64 TimingFieldSeconds(const QString& field, FsError* error = nullptr);
// The same field as exact seconds, read and refused by the same rules.
double TimingFieldTime(const QString& field, FsError* error = nullptr);
// Why the times of a timing line cannot place its pictures, in the words every reader shows;
// empty when they can. Each time (field 1 to the one before the last) must be a time and none
// earlier than the one before it; equal times in a row are a change noted while paused.
QString TimingDamage(const QStringList& fields);

// The picture files of a folder, as a picture set lists them.
QStringList PictureFilesIn(const QString& folder);

}  // namespace parlara
