#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace parlara {

// The rules of the picture row of the transcription window, as plain functions.

// Where each picture of a recording begins, in ms of the sound, from its timing fields (an empty
// field read as "0"; field j is the time of picture j + 1, the last field only marks the end). A
// picture has a place when the timing names its time and its file is there, so a recording
// without timing, or with one picture, has one: picture 1 at 0. The times never go back (a
// damaged later time, or one that cannot be read, begins with the picture before it), and each
// lies at or just after its field, so that the pictures follow the sound from there.
QList<qint64> PictureStarts(const QStringList& timingFields, int pictureFiles);

// The picture `step` places from `current` (F7 -1, F8 +1), if there is one: at the first or
// last picture the key does nothing. A row that marks none counts from the first.
std::optional<int> NeighbourPicture(int current, int count, int step);

// "m:ss" of a time in the sound, whole seconds rounded as the play position is.
QString MinutesSeconds(qint64 ms);

// The tooltip of picture `number` (from 1) that begins at `startMs`.
QString PictureTip(int number, qint64 startMs);

}  // namespace parlara
