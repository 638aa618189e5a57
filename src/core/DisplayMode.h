#pragma once

namespace parlara {

// The switch of the primary display to the pupils' 800 x 600 and back.

// Switches to the first listed mode of the size at the current colour depth, noting the current
// mode for RestoreResolution; a refusal is told in a box titled "Parlara". No such mode: nothing
// changes and nothing is said. True when the display now shows that mode.
bool ChangeResolution(int width, int height);
// Puts back the mode noted by ChangeResolution; says nothing.
void RestoreResolution();
// Puts back a mode an earlier run left switched (it was killed, or the power went), when the
// display is still as that run left it; says nothing.
void RestoreLeftOverResolution();
// Colour planes times bits per pixel of the screen.
int ScreenColourDepth();
// True when the display really switches to a listed mode of that size; false on Wayland, on
// Xwayland (whose modes are only pretended) and where no such mode is listed.
bool ScreenCanSwitch(int width, int height);

}  // namespace parlara
