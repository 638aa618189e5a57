#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace parlara {

// The player's rules as plain functions: reading the timing, following the pictures with the
// sound, and the keys.

// A timing field is read in whole seconds by TimingFieldSeconds (core/RecordingFolder.h),
// the one reader every window uses.
// The play position in whole seconds (halves to even): 2500 ms gives 2, 3500 ms gives 4.
qint64 PlaySecond(qint64 positionMs);

// What reading a recording's timing file gave: the fields, or why they could not be had.
struct StoryTiming {
    bool missing = false;      // no timing file
    QStringList fields;        // split at single spaces, an empty field read as "0"
    int errorNumber = 0;       // else the failure to report: 75 unreadable, 9 fewer than two
    QString errorDescription;  // fields
    QString damage;            // or why its times cannot place the pictures (TimingDamage)
    bool ok() const { return !missing && errorNumber == 0 && damage.isEmpty(); }
};
StoryTiming ReadStoryTiming(const QString& recordingFolder);
// What a pupil's window says of a damaged timing line: a sentence for the pupil, then the
// words every reader of the file gives.
QString TimingDamageMessage(const QString& damage);
// What the player and the transcription window say when the sound does not start (no sound
// server, speakers that take nothing): the recording is fine.
QString SoundDidNotStartTitle();
QString SoundDidNotStartText();

// Follows the pictures with the sound, one change at most per tick. Field j of the timing is
// the time of the picture at entry j of the picture list; the last field marks the end.
class PictureFollower {
  public:
    // New fields; nothing shown yet (PictureIndex -1).
    void reset(const QStringList& fields);
    // The first picture was shown: the next one (entry 1) is due at field 1.
    void firstShown();
    // The entry of the picture list due at this play position, if any. It may lie past the
    // list's end (fewer pictures than times): then nothing is shown but the time is used up.
    std::optional<int> due(qint64 positionMs) const;
    // After due() gave an entry: `found` when the picture (or the past-the-end entry) was
    // there and shown, so the next one becomes due at its own time.
    void after(bool found);
    // The sound jumped (a go-back, a resume from further back): the entry of the picture that
    // belongs to this position, which then counts as shown, so the following pictures come at
    // their own times again. Entry 0 before the first change.
    int jumpTo(qint64 positionMs);
    // The pupil chose the picture at this entry and it is shown: the next one comes at its time.
    void showing(int entry);

    int PictureIndex = -1;  // entry of the next picture to show; -1 before any
    qint64 NextChangeSecond = 0;
    const QStringList& fields() const { return fields_; }

  private:
    // A field that cannot be read is due at once, so later pictures still come in order.
    qint64 secondsOf(int field) const;
    QStringList fields_;
};

// What a key does in the player (keyboard support on). The rows are tried in order; a key
// that matches none is left to the focused control.
enum class PlayerKey { None, Exit, ConfirmPicker, Pause, VolumeUp, VolumeDown, Play, Stop };
struct PlayerKeyState {
    bool pickerVisible = false;
    bool pauseHintVisible = false;  // imgP
    bool volumeVisible = false;
    int sliderValue = 0;
    bool playing = false;
};
PlayerKey PlayerKeyAction(int key, const PlayerKeyState& state);

}  // namespace parlara
