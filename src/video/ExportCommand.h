#pragma once

namespace parlara {

// The terminal command `parlara --export-video FOLDER.story OUT.mp4`: makes the video of one
// recording without showing any window (no display needed). Exit status 0 when made, 1 with a
// one-line reason when not, 2 for wrong arguments.
bool IsExportVideoCommand(int argc, char** argv);
int RunExportVideoCommand(int argc, char** argv);

}  // namespace parlara
