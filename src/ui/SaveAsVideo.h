#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "video/StoryVideo.h"

class QWidget;

namespace parlara {

// "Save as video" for a recording: asks where (proposing "<name>.mp4" in the Videos folder),
// makes the video behind a progress bar with Cancel, and says where it is or why it failed.
void SaveRecordingAsVideo(const QString& recordingFolder, QWidget* parent);

// Why a recording may not be made now, asked on the worker just before its video is begun;
// empty when it may.
using VideoCheck = std::function<QString(int index)>;

// Makes the videos one after another on a thread of their own behind one progress bar with
// Cancel ("dlgSaveVideo") for them all, so that the window keeps painting. A video that fails
// is one result and the next is made; Cancel stops the running one at once (nothing of it is
// left) and marks every one not made as Cancelled. One result per request, in order.
QList<StoryVideoResult> MakeVideosBehindProgress(const QList<StoryVideoRequest>& requests,
                                                 const VideoCheck& check, QWidget* parent);

}  // namespace parlara
