#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <memory>

namespace parlara {

// Recordings cut short by a crash, a kill or a lost display: the capture's stream file
// ("capture-XXXXXX.wav") is still in the recording folder.
//
// A recording in progress shows itself by a lease file beside its stream ("capture-XXXXXX.lease")
// that names the computer and the program and is renewed every few seconds. Locks would not do:
// on a network share they hold on one computer only. A stream is unfinished when its lease is
// gone, has not been renewed for a minute (by the share's own clock), or names a program of this
// computer that is no longer running.

inline constexpr const char* kStreamFilePattern = "capture-*.wav";
inline constexpr const char* kLeaseFilePattern = "capture-*.lease";
inline constexpr int kLeaseRenewMs = 5000;
inline constexpr int kLeaseStaleSeconds = 60;

// "capture-XXXXXX.lease" for "capture-XXXXXX.wav".
QString LeaseFileOf(const QString& streamPath);
// Makes a lease and then its new empty stream file "capture-XXXXXX.wav" in the folder (the lease
// first, so that no other computer ever sees the stream without it). The stream's path; empty
// when the folder refuses either.
QString MakeLeasedStreamFile(const QString& folder);
// Writes the lease again, which tells every computer that the recording goes on.
bool RenewLease(const QString& streamPath);
// Removes the lease of a stream that is finished (saved, discarded or kept).
void DropLease(const QString& streamPath);

// What a lease says about its writer.
struct LeaseHolder {
    QString host;     // for people reading the file
    QString machine;  // this computer's machine id
    QString boot;     // and boot id
    qint64 pid = 0;
    qint64 started = 0;  // the process's start, in clock ticks after boot
};
LeaseHolder ReadLease(const QByteArray& contents);
// This program, as its lease names it.
LeaseHolder ThisProgram();
// The writer is a program of this computer that is no longer running.
bool KnownDeadHere(const LeaseHolder& holder);

// The time on the share's own clock (a file's modification time is set by the share), or this
// computer's clock where no file can be made there.
QDateTime ShareClockNow(const QString& folder);
// The lease is held: it is there, renewed within a minute of `shareNow` (a lease dated more
// than a minute ahead of the share's clock is junk, as stale as an old one), and does not name a
// dead program of this computer.
bool LeaseMayBeLive(const QString& leasePath, const QDateTime& shareNow);
// The stream may still be written: its lease is held.
bool StreamMayBeLive(const QString& streamPath, const QDateTime& shareNow);

// A name of the temporary name pool ("rxznvplml"), as a recording has it until it is named.
bool IsTemporaryRecordingName(const QString& name);
// A recording that is being made, here or on another computer: a folder under a temporary name
// holding a held lease. Lists leave it out, and it is never deleted, opened or exported. The
// share's clock is asked once per `shareNow` (pass the same one for a whole list).
bool RecordingBeingMade(const QString& recordingFolder, QDateTime* shareNow = nullptr);
// The recordings of a list that are not being made.
QStringList WithoutRecordingsBeingMade(const QStringList& recordingFolders);

// Holds a lease on a recording's folder from its making until it is named, renewed away from the
// window's thread: every computer then knows that the folder is in use.
class FolderLease : public QObject {
  public:
    FolderLease() = default;
    ~FolderLease() override { release(); }
    // Takes a lease in the folder (releasing any held before); false when none could be made.
    bool take(const QString& folder);
    // Stops renewing the lease and hands over its file, untouched, for a worker to remove (empty
    // when none is held).
    QString letGo();
    // Renews the lease a worker made in its folder (see MakeFolderLease).
    void adopt(const QString& leasePath);
    // Removes the lease; without `wait`, on a thread of its own (a share that does not answer).
    void release(bool wait = true);
    bool held() const { return !path_.isEmpty(); }

  private:
    QString path_;
    QTimer timer_;
    std::shared_ptr<std::atomic<bool>> renewing_ = std::make_shared<std::atomic<bool>>(false);
};

// Makes a lease in the folder, as FolderLease::take does, on any thread; its file, or empty.
QString MakeFolderLease(const QString& folder);

// Brings the RIFF, "fact" and "data" sizes of a WAV file in line with the data actually in it
// (a partial last frame or block is cut off). False with a reason when it is no WAV file.
bool RepairWavHeader(const QString& path, QString* why = nullptr);

// The folders where a stream can be left: recordings still under a temporary name
// ("<slice>.story", a slice of the temporary name pool). A recording is named only after its
// sound was saved, so named recordings are never looked into.
QStringList TemporaryRecordingFolders(const QString& savedSpeechFolder);

// Repairs every unfinished recording in the saved speech folder: the sound's header is repaired
// and the sound named after the folder ("<slice>.story" gets "<slice>.wav"); a missing timing
// file is written as a single space (picture 1 throughout); the folder keeps its name. Returns
// the names of the recordings this call repaired (a stream another computer repaired first, or
// one that could not be renamed, is not among them).
QStringList RecoverUnfinishedRecordings(const QString& savedSpeechFolder);

// Removes the write check's probes that a share refused to let go ("ttoXXXXXX", empty, older
// than a minute by the share's clock) from the folder; how many went.
int RemoveStaleWriteProbes(const QString& folder);

// "Parlara found a recording that was not finished and kept it as "<name>"." (one line each).
QString RecoveryMessage(const QStringList& names);

// Repairs recordings left unfinished by a program that ended mid-recording and says once what
// was kept, in a box of this title.
inline constexpr const char* kRecoveryTitle =
    QT_TRANSLATE_NOOP("Recovery", "Unfinished recording kept");
void KeepUnfinishedRecordings();
// The same off the window thread, so the start answers keys at once however many recordings the
// share holds; the box comes when the repair is done.
void KeepUnfinishedRecordingsInBackground();

}  // namespace parlara
