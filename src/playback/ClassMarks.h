#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace parlara {

// What the teacher reads and marks of one recording in "Class recordings": the pupil's typing
// and the tick "heard", as plain functions over the recording folder.

// Whether the teacher ticked the recording as heard: its "heard.txt" is a regular file (a link
// of that name does not count, as it is never written through).
bool RecordingHeard(const QString& recordingFolder);
// The typing kept beside the recording ("typing.txt", UTF-8); nothing when there is none.
std::optional<QString> RecordingTyping(const QString& recordingFolder);

// The contents of "heard.txt": when the tick was set, as an ISO date and time with its offset.
QByteArray HeardFileBytes(const QDateTime& when);

// How setting or clearing the tick went. Only Done changed anything.
enum class HeardOutcome { Done, Gone, BeingRecorded, Refused };
struct HeardResult {
    HeardOutcome outcome = HeardOutcome::Done;
    QString detail;  // why the file system refused
};
// Sets (writes "heard.txt" atomically, never through a link) or clears (takes it out) the tick.
// A folder that is no longer there, or a recording still being made (its lease is live), is
// left alone.
HeardResult MarkHeard(const QString& recordingFolder, bool heard,
                      const QDateTime& when = QDateTime::currentDateTime());
// What the teacher is told when the tick could not be changed; empty for Done.
QString HeardProblemText(const QString& recordingName, bool heard, const HeardResult& result);

}  // namespace parlara
