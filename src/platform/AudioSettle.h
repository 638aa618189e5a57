#pragma once

namespace parlara::platform {

// Lets the windows closed last go (their deletion waits for the event loop, which has ended by
// now), so that their connections to the sound server end before the application object does.
// It waits for nothing else: the sound code ends its streams and connections itself, at once.
// Call it after the main loop and before the application ends.
void LetAudioSettle();

}  // namespace parlara::platform
