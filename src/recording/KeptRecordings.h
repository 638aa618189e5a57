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
    QString folder;      // the new "<name>.story"; empty when nothing could be kept
    bool sound = false;  // its sound came along
    QString why;         // what went wrong, if anything
};

// Keeps the recording that `recording` (a handle on its folder, whose path is gone) holds: in a
// new folder "<name>.story" of the kept recordings folder go its sound as "<name>.wav" (the
// finished sound, else the sound as it was being recorded, its header brought in line with what
// came along), its picture copies, the pictures shown that it lacks (from their picture set when
// that is still there), and the timing file written from `timing`.
KeptRecording KeepRecordingOnThisComputer(const FolderHandle& recording, const QString& name,
                                          const QStringList& timing,
                                          const QList<ShownPicture>& shown);

// The kept recordings that no start has listed yet (their folders), now marked as listed.
QStringList KeptRecordingsNotListedYet();
// At start-up: lists those in the errors window, for the teacher, once.
void ListKeptRecordingsOnce();

}  // namespace parlara
