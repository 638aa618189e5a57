#pragma once

#include <QString>

namespace parlara::test {

// A saved recording "<name>.story" in the folder: a tone of the given length as "<name>.wav"
// (none when seconds is 0), `pictures` small pictures "picture01.bmp"... of different colours,
// and the timing line (no timing file when it is null). Returns the recording's folder.
QString makeRecording(const QString& savedSpeechFolder, const QString& name, int seconds,
                      int pictures, const char* timingLine);

// The colour of picture n (from 1) as makeRecording draws it.
unsigned pictureColour(int n);

}  // namespace parlara::test
