#pragma once

namespace parlara::platform {

// Lets the sound server connection finish the work that stopped streams leave behind. Qt 6.4's
// PulseAudio backend can abort or crash at exit when its connection is torn down while such work
// is pending; call this after the last audio object is gone and before the application ends.
void LetAudioSettle();

}  // namespace parlara::platform
