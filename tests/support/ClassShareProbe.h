#pragma once

#include <QString>

// A class's recordings on a network share and the Class recordings window looking at them from
// one computer, for the share test and the benchmark (support/SmbShare.h).

namespace parlara::test {

// Writes `count` recordings "Pupil 0001", "Pupil 0002"... into the folder, as pupils leave them:
// a one-second sound, two pictures, the timing line, the set's note, every third typed out.
bool MakeClassRecordings(const QString& speechFolder, int count);

// The window on a computer of the share, driven offscreen; it tells what it saw on its output:
//   <program> --class-window list <saved speech folder> <video folder> <go file>
//     "FIRST <ms> <rows> <still reading 0|1>" when the first rows show (ms from the window's
//     making), "ALL <ms> <rows> <longest ms the window's thread did not answer>" when every row
//     is read, then "LISTED"; once <go file> exists it chooses "Pupil 0005" to "Pupil 0007",
//     saves them as videos and says every message ("MESSAGE <title>|<text>"), then "DONE".
//   <program> --class-window stuck <saved speech folder>
//     with a share that does not answer: types in Find, says "ANSWERED <find text> <still
//     reading 0|1>", closes the window while its reader waits, says "CLOSED" and ends.
bool IsClassWindowProbe(int argc, char** argv);
int RunClassWindowProbe(int argc, char** argv);

}  // namespace parlara::test
