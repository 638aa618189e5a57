#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "playback/ClassList.h"

class QWidget;

namespace parlara {

// The videos of the chosen rows, in one folder: "<name>.mp4" each, after the pupil; a name that
// only letter case tells from one before it (the same file on a USB stick or a share) gets
// " (2)", " (3)"...
QStringList ClassVideoTargets(const QList<ClassRow>& rows, const QString& folder);

// "Save as video" for several rows at once: asks for the folder, refuses it when it lies in a
// recording (before anything is made), asks once before replacing videos already there, makes
// them behind one progress bar with Cancel, and says at the end what was saved and what was not
// and why. True when a row was found gone or changed, so that the list should be read again.
bool SaveClassVideos(const QList<ClassRow>& rows, QWidget* parent);

}  // namespace parlara
