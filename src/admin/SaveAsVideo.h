#pragma once

#include <QString>

class QWidget;

namespace parlara {

// "Save as video" for a recording: asks where (proposing "<name>.mp4" in the Videos folder),
// makes the video behind a progress bar with Cancel, and says where it is or why it failed.
void SaveRecordingAsVideo(const QString& recordingFolder, QWidget* parent);

}  // namespace parlara
