#pragma once

#include "core/Globals.h"

namespace parlara {

// What a key does in the recording window, by the window's state. The rows are tried in order
// and the first that matches acts; a key no row uses (None) belongs to the focused control.
enum class RecordingKey {
    None,
    GoBack,           // Esc in the chooser
    ConfirmSet,       // Enter in the chooser
    StartRecording,   // Space under the start prompt
    TakeNextPicture,  // Space under the next-picture prompt
    FinishRecording,  // Space under the finished prompt
    TogglePause,      // P
    ResumeRecording,  // R while the record button shows
    EndNow,           // Esc once a set is chosen
};

struct RecordingKeyState {
    bool kbdSupport = false;
    bool chooserVisible = false;
    bool startVisible = false;
    bool nextVisible = false;
    bool finishedVisible = false;
    bool pauseAvailable = false;
    bool recordVisible = false;
    bool canEndEarly = false;
    bool recordingStarted = false;  // the pupil has started talking
};

// `key` is a Qt::Key (letters compare in either case).
RecordingKey RecordingKeyAction(int key, const RecordingKeyState& state);

}  // namespace parlara
