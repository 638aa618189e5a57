/*
 * Keeps the tick "heard" as the mere presence of a file in the recording's folder: the tick is
 * read by looking for that file, never by parsing it. MarkHeard checks the folder, then whether
 * the recording is still being made, and only then writes or removes the file. HeardProblemText
 * turns its result into a sentence for the teacher. No state is held here between calls.
 */
#include "playback/ClassMarks.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>

#include "core/Files.h"
#include "core/RecordingFolder.h"
#include "playback/ClassList.h"

namespace parlara {

namespace {

// Far above a lesson's typing; a larger file is shown up to here.
constexpr qint64 kTypingShowLimit = 4 << 20;

// lstat does not follow a link, so a path that is itself a symbolic link to a folder gives false,
// as does any lstat failure; MarkHeard reports both as Gone.
bool isFolder(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool RecordingHeard(const QString& recordingFolder) {
    struct stat st {};
    const QString path = JoinPath(recordingFolder, kHeardFileName);
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QString> RecordingTyping(const QString& recordingFolder) {
    const auto bytes = ReadRecordingNote(recordingFolder, kTypingFileName, kTypingShowLimit);
    if (!bytes) return std::nullopt;
    // Invalid UTF-8 becomes replacement characters instead of failing the read.
    QString text = QString::fromUtf8(*bytes);
    text.replace("\r\n", "\n");
    return text;
}

QByteArray HeardFileBytes(const QDateTime& when) {
    // The conversion keeps the instant but fixes the offset in the value: ISODate prints none for
    // a plain local time. Two hours ahead of UTC, 14:05 ends in "14:05:00+02:00".
    return when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate).toUtf8() + "\r\n";
}

HeardResult MarkHeard(const QString& recordingFolder, bool heard, const QDateTime& when) {
    if (!isFolder(recordingFolder)) return {HeardOutcome::Gone, {}};
    if (RecordingBeingMade(recordingFolder)) return {HeardOutcome::BeingRecorded, {}};
    FsError error;
    const bool ok =
        heard ? WriteRecordingNote(recordingFolder, kHeardFileName, HeardFileBytes(when), &error)
              : RemoveRecordingNote(recordingFolder, kHeardFileName, &error);
    if (ok) return {HeardOutcome::Done, {}};
    // Gone while it was written.
    if (!isFolder(recordingFolder)) return {HeardOutcome::Gone, {}};
    return {HeardOutcome::Refused, error.description};
}

QString HeardProblemText(const QString& recordingName, bool heard, const HeardResult& result) {
    switch (result.outcome) {
        case HeardOutcome::Done:
            return {};
        case HeardOutcome::Gone:
            //: %1 is the recording's name.
            return QCoreApplication::translate(
                       "ClassMarks",
                       "The recording \"%1\" is no longer there: another computer may have moved "
                       "or deleted it. Nothing was changed.")
                .arg(recordingName);
        case HeardOutcome::BeingRecorded:
            return QCoreApplication::translate(
                       "ClassMarks",
                       "\"%1\" is still being recorded. It can be heard and ticked once the pupil "
                       "has finished.")
                .arg(recordingName);
        case HeardOutcome::Refused:
            // The wording depends on `heard`, so it is chosen below.
            break;
    }
    //: %1 is the recording's name, %2 why the folder refused (for example that it is read-only).
    const QString text =
        heard
            ? QCoreApplication::translate("ClassMarks",
                                          "Could not note that \"%1\" was heard (%2). The "
                                          "recording is as it was; the folder may be read-only.")
            : QCoreApplication::translate("ClassMarks",
                                          "Could not take away the tick \"heard\" of \"%1\" (%2). "
                                          "The recording is as it was; the folder may be "
                                          "read-only.");
    // Both markers are filled in one call: with chained calls, a recording named "Test %2" would
    // have its own "%2" replaced by the detail.
    return text.arg(recordingName, result.detail);
}

}  // namespace parlara
