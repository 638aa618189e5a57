#pragma once

#include <QString>
#include <atomic>

#include "core/RecordingFolder.h"

namespace parlara {

// Characters a recording's name may not hold: they would not name an entry directly inside the
// saved speech folder.
bool IsRefusedNameChar(QChar c);
// A name with the refused characters (and control characters) taken out; used for pasted text.
QString CleanRecordingName(const QString& name);
// How many bytes a name may take so that "<name>.story" fits the file system of the folder.
int RecordingNameByteLimit(const QString& savedSpeechFolder);
// The name cut, at whole characters, to at most `maxBytes` bytes of the file name.
QString FitRecordingName(const QString& name, int maxBytes);
// "<saved speech folder>/<name>.story", cleaned.
QString RecordingTarget(const QString& savedSpeechFolder, const QString& name);

// Names the finished sound ("story.wav") after its folder, as every kept recording has it:
// "<slice>.story" gets "<slice>.wav". True when the folder's sound has that name now.
bool NameSoundAfterFolder(const QString& recordingFolder);

struct SaveOutcome {
    bool ok = false;
    bool taken = false;     // another recording has the name: nothing was changed
    QString finalFolder;    // the recording's folder after the save (no trailing "/")
    bool hasSound = false;  // a sound file went with it
    FsError error;
};

// Gives the finished recording in `recordingFolder` its name: the sound becomes "<name>.wav" and
// the folder "<name>.story". The name is claimed atomically: when a recording has it already (also
// one another computer saved a moment ago), nothing changes and the outcome says `taken`, unless
// the pupil agreed to `replace` it; the old recording then goes only once the new one has taken
// its place. A name that cannot fit is refused before anything is renamed; on any other failure
// the sound and the old recording are back as they were; so too when `abandoned` is set before the
// last rename (the program stopped waiting for a share that did not answer).
SaveOutcome SaveRecordingUnderName(const QString& recordingFolder, const QString& savedSpeechFolder,
                                   const QString& name, bool replace = false,
                                   const std::atomic<bool>* abandoned = nullptr);

}  // namespace parlara
