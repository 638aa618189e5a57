#pragma once

#include <QString>

#include "recording/RecordingFolder.h"

namespace parlara {

// Characters a recording's name may not hold: they would not name an entry directly inside the
// saved speech folder.
bool IsRefusedNameChar(QChar c);
// A name with the refused characters (and control characters) taken out; used for pasted text.
QString CleanRecordingName(const QString& name);
// "<saved speech folder>/<name>.story", cleaned.
QString RecordingTarget(const QString& savedSpeechFolder, const QString& name);

struct SaveOutcome {
    bool ok = false;
    QString finalFolder;    // the recording's folder after the save (no trailing "/")
    bool hasSound = false;  // a sound file went with it
    FsError error;
};

// Gives the finished recording in `recordingFolder` its name: the sound becomes "<name>.wav" and
// the folder "<name>.story". A recording of that name already there is replaced only once the new
// one has taken its place; on any failure the old one is back where it was. A sound renamed by an
// earlier, failed attempt is found again, so a later attempt with another name works.
SaveOutcome SaveRecordingUnderName(const QString& recordingFolder, const QString& savedSpeechFolder,
                                   const QString& name);

}  // namespace parlara
