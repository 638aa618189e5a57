#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace parlara {

class FolderHandle;

// A recording whose folder went away while it was made (a USB drive pulled out, the network
// lost) is kept on this computer, in the user's own data folder, and listed once at start-up.

// "<the user's data folder>/parlara/kept recordings".
QString KeptRecordingsFolder();

// A picture the pupil has seen: its number in the recording and the picture set's file.
struct ShownPicture {
    int number = 0;
    QString source;
};

struct KeptRecording {
    QString folder;      // the new "<name> kept on <computer>.story"; empty when nothing was kept
    bool sound = false;  // its sound came along
    QString why;         // what went wrong, if anything
};

// While a recording is made, a copy of its sound and pictures on this computer
// ("<kept recordings>/.being recorded/<name>-<process>"): what can still be kept when the
// recording's folder (a network share) can no longer be read at all. Empty when none was made.
QString MakeLocalCopyFolder(const QString& name);
// Removes such a copy once the recording is safe (or kept).
void RemoveLocalCopyFolder(const QString& folder);
// Removes the copies of programs that are no longer running.
void RemoveLeftOverLocalCopies();
// The sound file of a local copy.
QString LocalCopySound(const QString& localCopyFolder);

// The kept recording's name: "<name> kept on <computer>", so that it is never taken for the
// recording of the same name that its recordings folder may still hold.
QString KeptName(const QString& name);

// Keeps the recording that `recording` (a handle on its folder, whose path is gone) holds: in a
// new folder "<name>.story" of the kept recordings folder go its sound as "<name>.wav" (the
// finished sound, else the sound as it was being recorded, its header brought in line with what
// came along), its picture copies, the pictures shown that it lacks (from their picture set when
// that is still there), and the timing file written from `timing`.
// What the recording's folder no longer gives comes from its local copy, when there is one. Kept
// with its sound, it is marked to go back to `returnTo` (its recordings folder) at a later start.
KeptRecording KeepRecordingOnThisComputer(const FolderHandle& recording, const QString& name,
                                          const QStringList& timing,
                                          const QList<ShownPicture>& shown,
                                          const QString& localCopy = QString(),
                                          bool sourcesReadable = true,
                                          const QString& returnTo = QString());
// Removes a kept recording from this computer (once it is safe elsewhere), with its mark of
// having been listed, so that a later one of its name is listed again.
bool RemoveKeptRecording(const QString& keptFolder);

// The kept recordings that no start has listed yet (their folders), now marked as listed.
QStringList KeptRecordingsNotListedYet();
// At start-up: lists those in the errors window, for the teacher, once, after the `returned`
// lines (kept recordings now back in their recordings folder).
void ListKeptRecordingsOnce(const QStringList& returned = {});

}  // namespace parlara
