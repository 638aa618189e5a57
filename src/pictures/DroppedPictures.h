#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace parlara {

// What became of one of several picture files dropped on the organiser at once.
struct DroppedPicture {
    QString source;  // the dropped file
    QString saved;   // the name it was saved under in the set, or empty
    QString reason;  // why it was not taken, when it was not
};

// Saves each file into the set, in the order given, under the next free name
// (NextFreePicName), as JPEG or bitmap; a small picture is framed as a single drop is. A file
// that is not a picture the organiser takes, cannot be read or cannot be written is passed over
// with its reason; the others are still taken.
QList<DroppedPicture> AddDroppedPictures(const QStringList& files, const QString& setFolder,
                                         bool jpeg);

// The one message for the teacher: what was added (each file and its new name), then what was
// not taken and why.
QString DroppedPicturesReport(const QList<DroppedPicture>& pictures, const QString& setName);

}  // namespace parlara
