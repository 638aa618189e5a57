#pragma once

#include <QString>
#include <optional>

namespace parlara::drafts {

// Drafts of the typing, one per recording, in the user's own data folder, so that a crash or a
// closed window loses at most the last few seconds. A draft is a regular file of the program's
// own folder: never read or written through a link, read only up to a bound, replaced atomically.

// Far above anything typed or pasted into the box (a 10 MB paste is kept); a larger file there
// is no draft of ours and is not read.
inline constexpr qint64 kLargestDraftBytes = 32 << 20;

// The folder that holds them: "<XDG data home>/parlara/typing drafts". Each computer keeps its
// own draft of a recording ("<key>.<computer>.txt"): a home folder on the school's share may be
// in use on two computers at once, and neither overwrites the other's.
QString Folder();
// This computer's draft of the recording.
QString PathFor(const QString& recordingFolder);
// The draft of the recording, if there is one: this computer's, else one kept before drafts were
// named by computer, else the newest of another computer's (the account typed there last).
std::optional<QString> Load(const QString& recordingFolder);
// Keeps the text (atomically); an empty text removes the draft. False when it could not be kept.
bool Keep(const QString& recordingFolder, const QString& text);
void Clear(const QString& recordingFolder);

}  // namespace parlara::drafts
