/*
 * Reads a recording's timing fields, decides from the play position which picture is due, and maps
 * the player's keys to actions. ReadStoryTiming supplies the fields that PictureFollower::reset
 * takes. After firstShown(), each tick asks due() and reports back through after(); jumpTo() and
 * showing() set the place anew. PictureIndex and NextChangeSecond move together, so that due()
 * compares against the time of the entry it returns.
 */
#include "playback/StoryFollower.h"

#include <QtCore/qnamespace.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/Files.h"
#include "core/RecordingFolder.h"

namespace parlara {

qint64 PlaySecond(qint64 positionMs) {
    return RoundHalfEven(static_cast<double>(positionMs) / 1000.0);
}

StoryTiming ReadStoryTiming(const QString& recordingFolder) {
    StoryTiming result;
    const QString path = JoinPath(recordingFolder, kTimingFileName);
    // Tested first, so that an absent file is told apart from one that is there but cannot be
    // read.
    if (!ItemExists(path)) {
        result.missing = true;
        return result;
    }
    const std::optional<QStringList> fields =
        QFileInfo(path).isFile() ? ReadTimingFields(recordingFolder) : std::nullopt;
    if (!fields) {
        result.errorNumber = 75;
        result.errorDescription =
            QCoreApplication::translate("StoryFollower", "Path/File access error");
        return result;
    }
    result.fields = *fields;
    if (result.fields.size() < 2) {
        result.errorNumber = 9;
        result.errorDescription =
            QCoreApplication::translate("StoryFollower", "Subscript out of range");
    } else {
        // Damaged times leave errorNumber at 0 and the fields filled in; ok() is false through the
        // damage text alone.
        result.damage = TimingDamage(result.fields);
    }
    return result;
}

QString TimingDamageMessage(const QString& damage) {
    return QCoreApplication::translate(
               "TimingFile",
               "The pictures of this recording are mixed up. Please tell your teacher.") +
           '\n' + damage;
}

QString SoundDidNotStartTitle() {
    return QCoreApplication::translate("SoundDidNotStart", "The sound did not start");
}

QString SoundDidNotStartText() {
    return QCoreApplication::translate(
        "SoundDidNotStart",
        "Parlara could not play the sound. Please ask your teacher to check the speakers.");
}

// With the index at -1, due() gives nothing until firstShown(), jumpTo() or showing() sets a
// place.
void PictureFollower::reset(const QStringList& fields) {
    fields_ = fields;
    PictureIndex = -1;
    NextChangeSecond = secondsOf(1);
}

void PictureFollower::firstShown() {
    PictureIndex = 1;
    NextChangeSecond = secondsOf(1);
}

// value() gives an empty string for an index past the end, so callers need no range check.
qint64 PictureFollower::secondsOf(int field) const {
    return TimingFieldSeconds(fields_.value(field));
}

std::optional<int> PictureFollower::due(qint64 positionMs) const {
    // The last field is no picture's time: with four fields, entries 1 and 2 can come due, but 3
    // cannot.
    if (PictureIndex < 0 || PictureIndex >= fields_.size() - 1) return std::nullopt;
    if (PlaySecond(positionMs) < NextChangeSecond) return std::nullopt;
    return PictureIndex;
}

// When not found, the index stays, so the same entry is due again at the next tick.
void PictureFollower::after(bool found) {
    if (found) ++PictureIndex;
    NextChangeSecond = secondsOf(PictureIndex);
}

// With fields 0 5 9 12, a jump to 6000 ms returns entry 1 and makes entry 2 due at second 9.
int PictureFollower::jumpTo(qint64 positionMs) {
    const qint64 second = PlaySecond(positionMs);
    // Field j is the time of entry j; the last field only marks the end.
    int shown = 0;
    while (shown + 1 < fields_.size() - 1 && secondsOf(shown + 1) <= second) ++shown;
    PictureIndex = shown + 1;
    NextChangeSecond = secondsOf(PictureIndex);
    return shown;
}

void PictureFollower::showing(int entry) {
    PictureIndex = entry + 1;
    NextChangeSecond = secondsOf(PictureIndex);
}

// Order matters: Escape wins in every state, and Enter confirms an open picker before it can play
// or stop. At a volume limit, such as Right at 89, the arrow gives None.
PlayerKey PlayerKeyAction(int key, const PlayerKeyState& s) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape) return PlayerKey::Exit;
    if (enter && s.pickerVisible) return PlayerKey::ConfirmPicker;
    if (key == Qt::Key_P && s.pauseHintVisible) return PlayerKey::Pause;
    if (key == Qt::Key_Right && s.volumeVisible && s.sliderValue < 89) return PlayerKey::VolumeUp;
    if (key == Qt::Key_Left && s.volumeVisible && s.sliderValue > 9) return PlayerKey::VolumeDown;
    if (enter && !s.pickerVisible) return s.playing ? PlayerKey::Stop : PlayerKey::Play;
    return PlayerKey::None;
}

}  // namespace parlara
