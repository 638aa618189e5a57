#include "playback/StoryFollower.h"

#include <QtCore/qnamespace.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "core/Files.h"
#include "recording/RecordingFolder.h"

namespace parlara {

namespace {

constexpr double kLongestSeconds = 24 * 3600;

}  // namespace

std::optional<qint64> TimingSeconds(const QString& field) {
    static const QRegularExpression number(QStringLiteral("^\\d+([.,]\\d*)?$|^[.,]\\d+$"));
    if (!number.match(field).hasMatch()) return std::nullopt;
    bool ok = false;
    const double seconds = QString(field).replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > kLongestSeconds) {
        return std::nullopt;
    }
    return RoundHalfEven(seconds);
}

qint64 PlaySecond(qint64 positionMs) {
    return RoundHalfEven(static_cast<double>(positionMs) / 1000.0);
}

StoryTiming ReadStoryTiming(const QString& recordingFolder) {
    StoryTiming result;
    const QString path = JoinPath(recordingFolder, kTimingFileName);
    if (!ItemExists(path)) {
        result.missing = true;
        return result;
    }
    const std::optional<QStringList> fields =
        QFileInfo(path).isFile() ? ReadTimingFields(recordingFolder) : std::nullopt;
    if (!fields) {
        result.errorNumber = 75;
        result.errorDescription = "Path/File access error";
        return result;
    }
    result.fields = *fields;
    if (result.fields.size() < 2) {
        result.errorNumber = 9;
        result.errorDescription = "Subscript out of range";
    } else if (!TimingSeconds(result.fields.at(1))) {
        result.errorNumber = 13;
        result.errorDescription = "Type mismatch";
    }
    return result;
}

void PictureFollower::reset(const QStringList& fields) {
    fields_ = fields;
    PictureIndex = -1;
    NextChangeSecond = secondsOf(1);
}

void PictureFollower::firstShown() {
    PictureIndex = 1;
    NextChangeSecond = secondsOf(1);
}

qint64 PictureFollower::secondsOf(int field) const {
    return TimingSeconds(fields_.value(field)).value_or(0);
}

std::optional<int> PictureFollower::due(qint64 positionMs) const {
    if (PictureIndex < 0 || PictureIndex >= fields_.size() - 1) return std::nullopt;
    if (PlaySecond(positionMs) < NextChangeSecond) return std::nullopt;
    return PictureIndex;
}

void PictureFollower::after(bool found) {
    if (found) ++PictureIndex;
    NextChangeSecond = secondsOf(PictureIndex);
}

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
