#pragma once

#include <QString>
#include <QStringList>

namespace parlara {

// Recordings cut short by a crash, a kill or a lost display: the capture's stream file
// ("capture-XXXXXX.wav") is still in the recording folder. While a program records, it holds an
// advisory lock on that file, so a recording in progress (on this or another computer sharing the
// folder) is never taken for an unfinished one.

inline constexpr const char* kStreamFilePattern = "capture-*.wav";

// Takes the lock on a stream file; the returned handle (-1 when refused or missing) keeps it
// until ReleaseStreamLock.
int LockStreamFile(const QString& path);
void ReleaseStreamLock(int handle);

// Brings the RIFF, "fact" and "data" sizes of a WAV file in line with the data actually in it
// (a partial last frame or block is cut off). False with a reason when it is no WAV file.
bool RepairWavHeader(const QString& path, QString* why = nullptr);

// Repairs every unfinished recording directly inside the saved speech folder: the sound's header
// is repaired and the sound named after the folder ("<slice>.story" gets "<slice>.wav"); a
// missing timing file is written as a single space (picture 1 throughout); the folder keeps its
// name. Returns the names of the recordings kept.
QStringList RecoverUnfinishedRecordings(const QString& savedSpeechFolder);

// "Parlara found a recording that was not finished and kept it as "<name>"." (one line each).
QString RecoveryMessage(const QStringList& names);

// Repairs recordings left unfinished by a program that ended mid-recording and says once what
// was kept, in a box of this title.
inline constexpr const char* kRecoveryTitle = "Unfinished recording kept";
void KeepUnfinishedRecordings();

}  // namespace parlara
