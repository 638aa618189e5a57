/*
 * Maps a key and a snapshot of the window's state to one action, without touching the window
 * itself.
 */
#include "recording/RecordingKeys.h"

#include <Qt>

namespace parlara {

RecordingKey RecordingKeyAction(int key, const RecordingKeyState& s) {
    if (!s.kbdSupport) return RecordingKey::None;
    const bool esc = key == Qt::Key_Escape;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool space = key == Qt::Key_Space;
    // The chooser rows come before the Esc row at the end, so Esc in the chooser goes back even
    // when ending early is allowed.
    if (esc && s.chooserVisible) return RecordingKey::GoBack;
    if (enter && s.chooserVisible) return RecordingKey::ConfirmSet;
    // Start is tested first of the three Space rows: with a one-picture set the start and finished
    // prompts show together, and Space must then start the recording.
    if (space && s.startVisible) return RecordingKey::StartRecording;
    if (space && s.nextVisible) return RecordingKey::TakeNextPicture;
    if (space && s.finishedVisible) return RecordingKey::FinishRecording;
    // Before the start there is nothing to pause: P is left to the chooser's list.
    if (key == Qt::Key_P && s.pauseAvailable && s.recordingStarted) {
        return RecordingKey::TogglePause;
    }
    if (key == Qt::Key_R && s.recordVisible) return RecordingKey::ResumeRecording;
    if (esc && s.canEndEarly) return RecordingKey::EndNow;
    return RecordingKey::None;
}

}  // namespace parlara
