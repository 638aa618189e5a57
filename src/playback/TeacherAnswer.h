#pragma once

#include <QByteArray>
#include <QString>

#include "core/RecordingFolder.h"

namespace parlara {

// The teacher's answer to a recording, kept in its folder: a spoken reply "answer.wav" and a
// written note "answer.txt" (UTF-8), either or both. No widgets here: the answer window and the
// pupil's player use these.

// kAnswerLockName (core/RecordingFolder.h) is held while one teacher writes an answer, so that two
// teachers' saves never interleave.
// A lock older than this (by the share's clock) was left by a computer that went away.
inline constexpr int kAnswerLockStaleSeconds = 30;
// How long a save waits for another teacher's save to end.
inline constexpr int kAnswerLockWaitMs = 2000;
// A short reply: the recording stops by itself here.
inline constexpr qint64 kLongestAnswerMs = 3 * 60 * 1000;
// The note is a few lines; a longer file is read up to here.
inline constexpr qint64 kAnswerNoteReadLimit = 64 << 10;

// The answer as it stands on disk at one moment, by its contents: a share's file times and
// numbers may change without a write, and two teachers' answers alike in every byte lose nothing.
struct AnswerStamp {
    qint64 soundSize = -1;  // -1: no spoken answer; -2: something else of that name
    QByteArray soundHash;
    qint64 noteSize = -1;
    QByteArray note;  // the note's bytes
    bool operator==(const AnswerStamp&) const = default;
};
AnswerStamp ReadAnswerStamp(const QString& recordingFolder);

struct TeacherAnswer {
    QString sound;  // the path of "answer.wav"; empty when there is no spoken answer
    QString note;   // the written note; empty when there is none
    AnswerStamp stamp;
    bool any() const { return !sound.isEmpty() || !note.trimmed().isEmpty(); }
};
// The answer of a recording folder, never read through a link; without `withStamp` its sound is
// not read through (the pupil's player only needs to know it is there).
TeacherAnswer ReadTeacherAnswer(const QString& recordingFolder, bool withStamp = true);

// What a teacher is about to save.
struct AnswerDraft {
    QString newSound;  // a new spoken answer (a WAV file elsewhere); empty keeps the one there
    QString note;      // the note as it should be; blank removes it
};

enum class AnswerSaved {
    Saved,
    ChangedMeanwhile,  // another teacher saved an answer since `seen`: nothing was written
    BeingRecorded,     // a pupil is still making the recording: it is never answered
    Busy,              // another teacher's save did not end in time: nothing was written
    Failed,            // the folder refused (gone, read-only, a link): see `why`
};

// Saves the draft as the recording's answer, but only over the answer the teacher began from
// (`seen`): one teacher's save never silently replaces another's. The spoken answer and the note
// are each written atomically (a part file renamed over the name, links refused), one teacher's
// pair at a time under the answer lock. `now` receives the answer as it stands after any write
// of this call.
AnswerSaved SaveTeacherAnswer(const QString& recordingFolder, const AnswerDraft& draft,
                              const AnswerStamp& seen, QString* why = nullptr,
                              AnswerStamp* now = nullptr);

}  // namespace parlara
