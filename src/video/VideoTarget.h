#pragma once

#include <QString>
#include <QStringList>

namespace parlara {

// Why a video may not be saved as `target`; empty when it may. A video never goes into a
// recording (the one it is made from or any other): not into a folder named as a recording, nor
// into a recording folder of the saved speech folders (the recording's own folder counts as one),
// whichever links lead there. Checked before anything is written.
QString VideoTargetRefusal(const QString& target, const QString& recordingFolder,
                           const QStringList& savedSpeechFolders);

}  // namespace parlara
